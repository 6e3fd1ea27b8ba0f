// main_loop.h -- program entry, the start-up sequence, the endless frame loop with its
// time-step adaptation and cycle counters.
#pragma once

namespace sylvair {

int WinMain(int previous_instance);  // program entry; returns 0
// Fills every shared record and array with zero bytes (not con) and puts every module's own
// state back to where a fresh program starts: start-up and every test begin here.
void clear_records();
[[noreturn]] void simulate();        // start-up, then frames forever
void simulate_start();               // the start-up sequence, without the joystick
// Finds and centres the joystick (the simulator's last start-up step; a batch flight has none).
void start_joystick();
void simulate_pass();                // one frame
// Counts an event tick (msc.cntr10, which the flight step reads for its systems' work); at the
// tenth, a second closes: the counter restarts, the frames per tick follow the period, and 1.
int count_event_tick();
// With a fixed period the loop never adapts msc.prd, so batch runs repeat exactly.
void set_fixed_period(int fixed);
// 0: the passes fly without drawing or showing the panel and the outside view (batch runs);
// what the flight needs of the view is kept up every pass all the same.
void set_drawing(int on);

}  // namespace sylvair
