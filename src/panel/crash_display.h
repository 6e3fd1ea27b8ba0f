// crash_display.h -- what the pilot sees and is told when the aircraft is destroyed.
#pragma once

namespace sylvair {

// Kind 0 shatters the windscreen, any other kind flashes the window red; then the reasons
// are explained and the aircraft is set up again on the selected runway.
void bendmetal(int kind);
// Crash displays shown since the program started.
int crash_count();

}  // namespace sylvair
