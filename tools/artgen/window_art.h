// window_art.h -- the background pictures of the settings and location windows.
#pragma once

namespace sylvair {

// Draws pictures 130..133, 135..141, 202, 203, 207..215 into folder; 0 when one failed.
int draw_window_art(const char* folder);

}  // namespace sylvair
