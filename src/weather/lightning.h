// lightning.h -- lightning strikes from the storm grid: the bolt, its flash and the stormscope.
#pragma once

namespace sylvair {

// The storm-grid cell (i 0..600 east, j 0..400 north) under world point (x, y); 0 when the
// point lies outside the grid or no region is loaded.
int storm_cell(float x, float y, int& i, int& j);
void start_strike();   // may strike somewhere within 20 nm of the aircraft
void build_branch(int b, float x0, float y0, float z0);  // zig-zag branch b down from (x0, y0, z0)
void manage_strike();  // once per outside-view frame: flash and end the bolt
void reset_lightning();  // empties the stormscope list (flight start)

}  // namespace sylvair
