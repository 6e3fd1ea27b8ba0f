// start_progress.h -- the progress bar drawn over the start-up picture while the program loads.
#pragma once

namespace sylvair {

void show_init();        // one tick of the bar; nothing once the flight is ready to update
void reset_show_init();  // the next tick is the first

}  // namespace sylvair
