// batch_pilot.h -- the pilot of sylvair-batch: throttle, mixture, flaps, gear and brakes, fixed
// stick requests, a timed controls script and the test-pilot hold loops.
#pragma once

namespace sylvair {

// Forgets every setting (a new run).
void pilot_reset();
// One flying setting from time 0 (name without "--", e.g. "throttle", "hold-ias"); returns
// null, or the reason the value is refused.
const char* pilot_option(const char* name, const char* value);
// Reads a controls script of lines "T name=value ..." ('#' starts a comment); returns null, or
// a message naming the line that is wrong.
const char* pilot_script(const char* path);
// After start-up: the factory control settings (full sensitivity, null zone 0.01), throttle
// closed, hold loops at rest, the script from its start.
void pilot_seat();
// Before the frame that starts at simulated time t (s): applies the settings due and moves the
// stick for the fixed requests and the hold loops.
void pilot_fly(double t);

}  // namespace sylvair
