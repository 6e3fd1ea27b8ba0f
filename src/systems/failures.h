// failures.h -- drawing of system failures once a second, and repairs.
#pragma once

namespace sylvair {

int failme(int index);     // 1 when system `index` fails now
void failure_pass();       // the once-a-second draw over all 30 systems
void repair_all();         // every system works again (flight reset)
void reset_failures();     // forgets when the hydraulics and the oil pump last failed (flight start)
// New mean time and failure type of a system from a reliability slider ratio 0..1.
void randomise_failure(int index, float slider);
float hydraulic_failed_at();  // s of elapsed time of the last hydraulic-system failure
float oil_failed_at();        // s of elapsed time of the last oil-pump failure

}  // namespace sylvair
