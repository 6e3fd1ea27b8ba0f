// flight_step.h -- one frame of flight: the atmosphere and mass of the frame, then two
// force-and-integration sub-steps; the integrators; and small motion helpers.
#pragma once

namespace sylvair {

void deg2integ();        // one frame of flight (once per main-loop pass)
void integ_v();          // rates and velocities over one sub-step
void integ_x();          // angles, position and every derived flight quantity over one sub-step
int crs_wrapped();       // 1 when the aircraft moves backwards over the ground
int flight_state_sound();  // 1 while position, speeds, attitude and rates are finite and within any flight
float the_dot_now();     // rad/s, pitch rate of ships
float phi_dot_now();     // rad/s, roll rate of ships

}  // namespace sylvair
