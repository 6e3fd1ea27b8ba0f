// propulsion.h -- propellers and rotors as blade-element discs, piston and turboprop engine
// torque, jet spool-up and thrust, the mixture factors and the engine-gauge full scales.
#pragma once

namespace sylvair {

// All propeller or rotor work of one force sub-step (piston and turboprop engines).
void props();
// Every jet engine of one force sub-step.
void jets();
// Torque, power, manifold pressure and turboshaft N1 of engine i, with the torque reaction.
void apropengine(int i);
// One propeller or rotor disc p with its hub at body point (x, y, z).
void aprop(int p, float x, float y, float z);
// One jet engine i at body point (x, y, z).
void ajet(int i, float x, float y, float z);
// Forgets the smoothed main-rotor moments of the previous flight (flight start).
void reset_propulsion();
// Power and temperature factors of each engine's mixture setting (once per frame).
void set_mixture();

// Full scales of the engine gauges.
int tac_max();   // rpm
int n1__max();   // percent
int mpr_max();   // manifold pressure, inHg
int trq_max();   // ft*lb
int ff__max();   // lb/h

}  // namespace sylvair
