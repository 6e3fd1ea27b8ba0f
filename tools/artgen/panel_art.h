// panel_art.h -- the pictures of the instrument panel, and the BMP writer artgen shares.
#pragma once

namespace sylvair {

// Writes the locked gworld's top-left w x h pixels as an 8-bit BMP with the display palette.
int write_bmp(const char* path, int w, int h);
// Draws every panel picture (ids 128, 129, 142..199, 206) and the Flight Plan window's (204)
// into folder; 0 when one failed.
int draw_panel_art(const char* folder);

// The drawing surface both picture sets paint in: one picture at a time in gworld 3.
namespace art {
extern const char* out_folder;  // where finish writes
extern int pic_w, pic_h;
extern int failed;              // a picture could not be written
void begin(int w, int h, int fill);          // a w x h picture filled with fill
void finish(int id);                         // writes it as <out_folder>/<id>.bmp
void put(int col, int x, int y);             // one pixel, clipped to the picture
void rect(int col, int x, int y, int w, int h);  // a w x h block, clipped
void bevel(int x, int y, int w, int h, int raised);  // raised or sunken frame of a w x h box
}  // namespace art

}  // namespace sylvair
