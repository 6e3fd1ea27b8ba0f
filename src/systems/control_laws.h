// control_laws.h -- once a frame before the flight step: stick to surface deflections through
// the autopilot, artificial stability, failures, hydraulics and trims; touchdown automation.
#pragma once

namespace sylvair {

// Reads the stick and sets set.FC_*, every surface deflection, cyclic and tail-rotor pitch,
// the engine-cant sines and cosines, and the automatic touchdown actions.
void control();
// Switches every autopilot mode off (the autopilot-disconnect command).
void otto_disconnect();
// Forgets the previous frame's autopilot, autothrottle and touchdown state (flight start).
void reset_control_laws();

}  // namespace sylvair
