// panel_art.h -- the pictures of the instrument panel, and the BMP writer artgen shares.
#pragma once

namespace sylvair {

// Writes the locked gworld's top-left w x h pixels as an 8-bit BMP with the display palette.
int write_bmp(const char* path, int w, int h);
// Draws every panel picture (ids 128, 129, 142..199, 206) and the Flight Plan window's (204)
// into folder; 0 when one failed.
int draw_panel_art(const char* folder);

}  // namespace sylvair
