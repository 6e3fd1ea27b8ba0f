// window_precip.h -- rain and snow on the windscreen.
#pragma once

namespace sylvair {

// Sets atm.rain_rat (the rain sound follows it) and draws the drops into the view gworld.
void do_window_precip();
void reset_window_precip();  // the drops' generator starts again (start-up, each test)

}  // namespace sylvair
