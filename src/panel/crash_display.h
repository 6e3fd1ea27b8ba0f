// crash_display.h -- what the pilot sees and is told when the aircraft is destroyed.
#pragma once

namespace sylvair {

constexpr int CRASH_LOST = 2;  // the flight model's numbers ran away (not finite or beyond any flight)

// Kind 0 shatters the windscreen, any other kind flashes the window red; then the reasons
// are explained and the next start is set to the selected runway (the flight step starts it).
void bendmetal(int kind);
// Crash displays shown since the program started.
int crash_count();
void reset_crash_display();  // the count starts again (start-up, each test)

}  // namespace sylvair
