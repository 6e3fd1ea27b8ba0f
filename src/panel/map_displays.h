// map_displays.h -- the map-like displays: the EFIS map of the glass panel, the Argus moving
// map, the weather radar, the full-window chart map and the stormscope, with the symbol
// pictures they share.
#pragma once

namespace sylvair {

// Display kinds of update_glass.
constexpr int GLASS_EFIS_MAP = 16;
constexpr int GLASS_ARGUS = 17;
constexpr int GLASS_RADAR = 18;
constexpr int GLASS_CHART = 19;

// Map symbol pictures 1 airport, 2 NDB, 3 VOR into ins.nav_pic (start-up).
void init_nav_pic();
// One row of picture k: ten decimal digits, most significant first for columns 0..9, a 2
// sets the pixel and a 1 leaves it clear.
void init_nav_pic_line(int k, int r, long long pattern);
// Writes the set pixels of picture k with its top-left at (x, y) into the locked surface.
void hs_plot_nav(int k, int x, int y, int col);
// Draws one map display of size w x h into off-screen slot 3 and copies it to the window,
// when anything it shows has moved or a redraw was asked for.
void update_glass(int kind, int w, int h);
// The stormscope of the supplementary instrument: recent lightning strikes around the aircraft.
void update_stormscope();
// Forgets the drawn keys and the slot's last use (start-up, each test).
void reset_map_displays();

// A symbol point (x right, y up) turned by the heading with sine s and cosine c.
int xfrmx(float s, float c, float x, float y);
int xfrmy(float s, float c, float x, float y);
// Window pixel of a world point on a chart of the given kind (19 the area chart, 18 the
// airport chart), from the chart's lower-left corner and zoom.
int pixelxfinder(float x, int kind);
int pixelyfinder(float y, int kind);

}  // namespace sylvair
