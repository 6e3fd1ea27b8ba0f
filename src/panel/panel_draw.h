// panel_draw.h -- drawing helpers shared by every panel instrument: needles, radial marks,
// engine tapes, the fuel pointer, the small marks of the course displays, rolling drums,
// the glass-panel tapes and their digit strips. Angles are whole degrees, 0 up, clockwise.
#pragma once

namespace sylvair {

// Palette indices of the panel.
constexpr int PCOL_BLACK = 11;        // erase colour of every instrument face
constexpr int PCOL_GREEN = 12;
constexpr int PCOL_GREEN_MED = 13;
constexpr int PCOL_GREEN_DARK = 14;
constexpr int PCOL_GREEN_DIM = 15;
constexpr int PCOL_GREEN_DIMMER = 16;
constexpr int PCOL_YELLOW = 17;
constexpr int PCOL_RED = 18;
constexpr int PCOL_DARK_RED = 20;
constexpr int PCOL_GREY_DEEP = 23;    // background of digit boxes and of the glideslope scale
constexpr int PCOL_GREY_DARK = 25;
constexpr int PCOL_GREY_MID = 29;
constexpr int PCOL_GREY_LIGHT = 31;   // pitch ladder, aircraft symbols
constexpr int PCOL_WHITE = 33;
constexpr int PCOL_LIGHT_OFF = 35;    // stall light off
constexpr int PCOL_LIGHT_ON = 36;     // stall light lit
constexpr int PCOL_PALE_YELLOW = 37;
constexpr int PCOL_OLIVE = 38;
constexpr int PCOL_GLASS_SKY = 39;
constexpr int PCOL_SKY = 40;
constexpr int PCOL_GLASS_GROUND = 41;
constexpr int PCOL_GROUND = 42;
constexpr int PCOL_TAPE = 46;         // glass tape background
constexpr int PCOL_BUG = 48;          // heading bug

// A needle from (x, y) at angle a of length len. Style 10 doubles it, 11 outlines it, any
// other style draws the centre line only.
void needle(int x, int y, int a, float len, int col, int style);
// A radial mark from radius r_inner to r_outer at angle a, two pixels wide.
void pole(int x, int y, int a, float r_outer, int r_inner, int col);
// A five-column engine tape between heights old_h and new_h above y_base (0..110).
void tape(int x, int y_base, int old_h, int new_h);
// The fuel-gauge pointer at value 0..31; the scale marks at 0, 15 and 30 are left alone.
void fuel_pointer(int v, int col);
// Direct writes into the locked surface: a 2 x 2 block, the four marks at 5..20 pixels
// each side of (x, y) along (dx, dy), and the small centre cross.
void little_tick(int x, int y, int col);
void little_ticks(int x, int y, float dx, float dy, int col);
void center_tick(int x, int y, int col);
// Colour of text written over the outside view; flashing pulses green.
int text_col(int flashing);

// The digit strips of the drums and scrolling counters, built from the 5 x 7 font.
void init_tape();
// Four rolling drums 6 pixels apart showing value (0..9999.x) with the top-left at (x, y).
void v_tape_4(int x, int y, float value);
// One drum at value w (0..10; 10 shows 0 again); values outside are not drawn.
void plot_v_tape(int x, int y, float w);

// A tape scale in the locked surface; see panel_draw.cpp for the arguments.
constexpr int TAPE_VERTICAL = 21;
constexpr int TAPE_EXPONENT_LABELS = 22;
void plot_glass_tape(int col, int label_pos, int tick_pos, int first, int last, int centre, int box_top,
                     int box_bot, int value, int tick_spacing, int label_spacing, int scale, int labels_on,
                     int orientation, int label_style);
// A short scientific number (3 digits and an exponent) in the locked surface; styles 3, 4, 5.
void REALTIME_expnum(int style, int x, int y, float value, int col);
// A speed bug, 5 rows of 4 pixels centred on row y, in the locked surface.
void plot_tape_bug(int x, int y, int col);

}  // namespace sylvair
