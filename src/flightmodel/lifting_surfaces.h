// lifting_surfaces.h -- the force accumulators, the first half of the force pass (propulsion,
// rockets, puffers and every lifting-surface element), the element force, and the downwash
// estimator used when the aircraft geometry is derived.
#pragma once

#include "aircraft/aircraft_state.h"
#include "core/records.h"
#include "flightmodel/airfoil_lookup.h"
#include "weather/weather_state.h"

namespace sylvair {

// The force accumulators, inline: the propeller and element loops call them for every quarter
// and element.
// Wind-axis force (axial forward, side right, normal up) applied at body point (x, y, z).
inline void addFaero(float axial, float side, float normal, float x, float y, float z)
{
    flt.faxilaero += axial;
    flt.fsideaero += side;
    flt.fnrmlaero += normal;
    float a1 = side * flt.sinbeta + axial * flt.cosbeta;
    float sb = side * flt.cosbeta - axial * flt.sinbeta;
    float ab = normal * flt.sinalph + a1 * flt.cosalph;
    float nb = normal * flt.cosalph - a1 * flt.sinalph;
    flt.L -= nb * y - sb * z;
    flt.M -= nb * x + ab * z;
    flt.N -= sb * x + ab * y;
}

// One body-axis force of a group (propulsive or contact) added to the group's sum, with its
// moments about the centre of gravity from its arms.
inline void add_axial(float& group, float axial, float y, float z)
{
    group += axial;
    flt.M -= axial * z;
    flt.N -= axial * y;
}

inline void add_side(float& group, float side, float x, float z)
{
    group += side;
    flt.L += side * z;
    flt.N -= side * x;
}

inline void add_normal(float& group, float normal, float x, float y)
{
    group += normal;
    flt.L -= normal * y;
    flt.M -= normal * x;
}

// Body-axis propulsive forces and their moments.
inline void addFaprop(float axial, float y, float z) { add_axial(flt.faxilprop, axial, y, z); }
inline void addFsprop(float side, float x, float z) { add_side(flt.fsideprop, side, x, z); }
inline void addFnprop(float normal, float x, float y) { add_normal(flt.fnrmlprop, normal, x, y); }

// Contact forces in the level frame turned to the heading, with body-axis arms.
inline void addFagear(float axial, float y, float z) { add_axial(flt.faxilgear, axial, y, z); }
inline void addFsgear(float side, float x, float z) { add_side(flt.fsidegear, side, x, z); }
inline void addFngear(float normal, float x, float y) { add_normal(flt.fnrmlgear, normal, x, y); }

// Clears the accumulators, runs propulsion, rockets and puffers, then every lifting surface.
void set_a1();
// Forgets the previous pass's downwash and which side's flaps keep working after an asymmetric
// failure (flight start).
void reset_lifting_surfaces();
// The cycle dump's lines of one element's force.
void dump_el_force(float clf, float cdf, int part, int element);
// Lift, drag (N) and pitching moment (N*m) of one element, turned back through its flow-direction
// change flt.deldir, whose sine and cosine are given; returns its lift coefficient. Inline: every
// wing element and propeller quarter calls it.
inline float F_el_force(float dcl, float dcd, float dcm, float sin_dir, float cos_dir, float& lift, float& drag,
                        float& moment, int part, int element)
{
    float cl, cd, cm;
    if (flt.machno >= 1.0f)
        Fco_supersonic(dcl, dcd, dcm, cl, cd, cm, part, element);
    else
        Fco_subsonic(dcl, dcd, dcm, cl, cd, cm, part, element);
    // Back into the free-stream directions.
    float clf = cd * sin_dir + cl * cos_dir;
    float cdf = cd * cos_dir - cl * sin_dir;
    float qs = pln.s[part][element] * flt.v_el[part][element] * flt.v_el[part][element] * atm.rho * 0.5f;
    lift = clf * qs;
    drag = cdf * qs;
    moment = pln.mac[part][element] * cm * qs;
    if (set.cycout && part >= 4) dump_el_force(clf, cdf, part, element);
    return cl;
}

// Downwash factor (deg per unit lift coefficient) from the vertical gap h and horizontal gap d in
// semispans, the aspect ratio A and taper ratio t of the wing that makes it.
float findspecwash(float h, float d, float A, float t);
// Bilinear interpolation on a 3 x 3 table v[row][column], columns at xs (rising), rows at ys
// (falling), extrapolating linearly outside the grid.
float interp9(float x, float y, const float xs[3], const float ys[3], const float v[3][3]);

// Downwash angle (deg) now applied to each element of parts 0..14 (fins and beyond get none).
extern float downwash_on[15][8];

}  // namespace sylvair
