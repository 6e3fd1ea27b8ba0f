// body_forces.h -- the second half of the force pass: bodies, drag devices, cable and catapult,
// torque roll and the accelerations; and the rocket and puffer step of the first half.
#pragma once

namespace sylvair {

// Rocket-assisted take-off thrust and reaction-control moments (inside set_a1).
void rockets_and_puffers();
// Body and device forces, then flt.ax/ay/az (m/s^2) and flt.Pdot/Qdot/Rdot (deg/s^2).
void set_a2();

}  // namespace sylvair
