// palette.h -- the 235 program colours (palette indices 11..245): the fixed colours, the
// start-up tones, the push to the display palette, and the drawing of the bitmap resources.
#pragma once

namespace sylvair {

// Palette indices named by the program.
constexpr int COL_BLACK = 11;       // also the transparent colour of every keyed copy
constexpr int COL_GREEN = 12;
constexpr int COL_GREEN_MED = 13;
constexpr int COL_GREEN_DARK = 14;
constexpr int COL_GREEN_DIM = 15;
constexpr int COL_GREEN_DIMMER = 16;
constexpr int COL_YELLOW = 17;
constexpr int COL_RED = 18;
constexpr int COL_WHITE = 33;       // dims with the time of day
constexpr int COL_OFF_DARK = 34;
constexpr int COL_WHITE_FIXED = 55; // never dims
constexpr int COL_SKY = 62;
constexpr int COL_CLOUD_BOTTOM = 63;
constexpr int COL_CLOUD_TOP = 64;
constexpr int COL_TERRAIN = 65;     // 65 + 18 x haze + shade

constexpr int PROGRAM_COLOURS = 235;  // indices 11..245

// Program colour c is pe[c - 11]: red, green, blue and a flag byte.
extern unsigned char pe[PROGRAM_COLOURS][4];

// The adjustment for the lighting conditions that every colour given to MACIBM_assigncolor and
// every colour of a bitmap passes through (the renderer's; none until it is installed).
using colour_adjustment = void (*)(int index, float* r, float* g, float* b);
void set_colour_adjustment(colour_adjustment adjust);

void MACIBM_assigncolor(int index, float r, float g, float b);
void set_xsys_colors();
void set_startup_colors();          // the muted tones in effect while the start-up picture shows
void push_palette();                // pe to the display palette
void restore_sys_palette();

// Bitmap resources: bitmaps/<id>.bmp in the program folder, drawn into the current window.
void MACIBM_bitmap(int x, int y, int id);
int DIBNumColors(const unsigned char* header);
int PaletteSize(const unsigned char* header);
const unsigned char* FindDIBBits(const unsigned char* header);

}  // namespace sylvair
