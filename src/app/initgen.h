// initgen.h -- one-time initialisation of the general tables, windows, stars, defaults
// and output files.
#pragma once

namespace sylvair {

void initgen();
// Stores row `row` of the density table: altitude in thousands of feet, density in slug/ft^3.
void assign_hr(int row, float kft, float slugs_per_ft3);

}  // namespace sylvair
