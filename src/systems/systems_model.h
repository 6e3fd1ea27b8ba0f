// systems_model.h -- the aircraft's slower processes on the event clock: control-surface
// and gear travel, fuel, ice, hydraulics, oil, warnings, weather drift; fuel flow and gauge scales.
#pragma once

namespace sylvair {

void mod_evt();       // every event tick (about ten a second)
void mod_semisec();   // every fifth event
void mod_sec();       // every tenth event
void reset_systems_model();  // forgets the per-flight state (fuel clock, drift deadline)

float burnin_fuel(float x);  // kg/s of one engine giving shaft power x (W) or thrust x (N)
int gage_me(float v);        // full scale of a gauge whose largest reading is v
void set_mod(int full_scale, int& tick, int& major, int& divisor);

}  // namespace sylvair
