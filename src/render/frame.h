// frame.h -- the outside view. Every frame, drawn or not: region moves, the eye for the selected
// view, cloud situation and frame-period change on crossing the deck, visibility, the current
// airport, ship, carrier and roof decks, rain and lightning. When a picture is wanted: palette,
// building order, drawing bounds, the layers in their fixed order, overlays and the copy to the
// main window.
#pragma once

namespace sylvair {

void update_scene();           // what the flight needs of the outside view
void start_looking();          // update_scene, then draws one frame
void set_bounds(int octant);   // drawing bounds and sweep order; octant 1..8
void sort_obs_twr();           // building order and tower visibility
// Forgets the last frame, so that the next one rebuilds the palette, the building order, the
// bounds and the view geometry (start-up).
void forget_last_frame();

}  // namespace sylvair
