// frame.h -- one outside-view frame: eye and view angles for the selected view, cloud
// situation, palette, building order, drawing bounds, visibility, the layers in their fixed
// order, overlays and the copy to the main window.
#pragma once

namespace sylvair {

void start_looking();          // draws one frame
void set_bounds(int octant);   // drawing bounds, sweep order and current airport; octant 1..8
void sort_obs_twr();           // building order and tower visibility
// Forgets the last frame, so that the next one rebuilds the palette, the building order, the
// bounds and the view geometry (start-up).
void forget_last_frame();

}  // namespace sylvair
