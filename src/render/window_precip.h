// window_precip.h -- rain and snow on the windscreen.
#pragma once

namespace sylvair {

// Sets atm.rain_rat from the precipitation and the eye's height in the cloud (the rain sound
// follows it).
void set_rain_rate();
// Draws atm.rain_rat's drops (or flakes below freezing) into the view gworld.
void do_window_precip();

}  // namespace sylvair
