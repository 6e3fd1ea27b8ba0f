// view_geometry.h -- the geometry of the outside view for the current mode and zoom.
#pragma once

namespace sylvair {

// Mode 0 the outside view (panel shown or full screen by set.view_is_fullscreen), 1 the
// flight-path replay. The zoom is multiplied by factor and kept in 1..1000: a factor of 0
// resets it to 1, 1 keeps it, 2 and 0.5 zoom in and out. Writes the view fields of con.
void set_mon(int mode, float factor);
void reset_view_geometry();  // the zoom back to 1 (start-up, each test)

}  // namespace sylvair
