// airfoil_lookup.h -- section coefficients of one blade element from the airfoil tables, with the
// Reynolds, span, finite-wing, ground-effect, compressibility and ice corrections; the supersonic
// panel method; and control-surface increments.
#pragma once

namespace sylvair {

// Control-surface kinds of set_con_eff.
constexpr int CON_PLAIN = 12;       // aileron, elevator, rudder
constexpr int CON_SPOILER = 13;
constexpr int CON_SPEEDBRAKE = 14;
constexpr int CON_DRAGRUDDER = 15;

// The section's effective angle of attack (deg) for the element's angle alpha in the table set
// [part][Reynolds k][root/tip rt]: the finite wing's and the slats' stretch about the zero-lift angle.
float effective_alpha(float alpha, int part, int k, int rt, int element);
// Section coefficients from the table set [part][Reynolds k][root/tip rt]; sets flt.stalled[part].
void anyfoil(float alpha, float& cl, float& cd, float& cm, int part, int k, int rt, int element);
// The element's final coefficients at flt.alpha / flt.v_el, plus the increments dcl, dcd, dcm.
void Fco_subsonic(float dcl, float dcd, float dcm, float& cl, float& cd, float& cm, int part, int element);
void Fco_supersonic(float dcl, float dcd, float dcm, float& cl, float& cd, float& cm, int part, int element);
// Adds one flat panel at angle (deg) to cl and cd, with the given weight.
void supersonic_flatplate(float angle, float& cl, float& cd, float mach, float weight);
// Increments of one control surface of chord ratio crat deflected def degrees (trailing edge up).
void set_con_eff(int part, int kind, float crat, float def, float& dcl, float& dcd, float& dcm);
// Angle of attack (deg) that accompanies a lift increment dcl on a part.
float induce_alpha(float dcl, int part);

}  // namespace sylvair
