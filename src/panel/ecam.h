// ecam.h -- the electronic engine and systems display (ECAM) of large and glass-panel aircraft:
// five pages (4 engines, 5 fuel, 6 flight controls, 7 hydraulics, 8 failures) in a 150 x 126
// area of the ECAM block, chosen with the buttons under it or by a new failure.
#pragma once

namespace sylvair {

constexpr int ECAM_ENGINES = 4;
constexpr int ECAM_FUEL = 5;
constexpr int ECAM_CONTROLS = 6;
constexpr int ECAM_HYDRAULICS = 7;
constexpr int ECAM_FAILURES = 8;

// Clears the display and draws the static part of the page ins.ecam_mode.
void init_ecam();
// Draws the page's moving parts and clears ins.tickle_ecam; the page is drawn afresh first
// when ins.ecam_mode changed or a redraw was asked for since init_ecam last ran.
void update_ecam();
// Forgets the drawn page, values, colours and pointers (start-up, each test).
void reset_ecam();
// An upward-pointing triangle outline with its tip at (x, y).
void ecam_pointer(int x, int y, int col);
// The fuel page's endurance in hours for a fuel mass (kg) and total fuel flow (kg/s); a
// negative result means there is no flow, so no finite endurance.
float ecam_endurance(float fuel_kg, float flow_kgs);

}  // namespace sylvair
