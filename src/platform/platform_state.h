// platform_state.h -- the window registry mnw, the window client surfaces with the current
// drawing context, and the 8-bit screen with its palette.
#pragma once

#include <type_traits>

#include "platform/platform.h"

namespace sylvair {

constexpr int WIN_MAX_W = 800;    // largest client surface of a window
constexpr int WIN_MAX_H = 600;

// Written by the window layer.
struct menuwindowstruct {
    int up[WINDOW_COUNT];            // 1 while window i exists
    int wind[WINDOW_COUNT];          // platform handle of window i (0 = none)
    int win_type[WINDOW_COUNT];      // 6 main, 7 captioned without close box, 8 with close box
    int x[WINDOW_COUNT], y[WINDOW_COUNT];    // screen position of the outer top-left corner
    int dx[WINDOW_COUNT], dy[WINDOW_COUNT];  // client size plus the kind's allowance
    char windowname[WINDOW_COUNT][400];      // title
    int menu[235];                   // menu handle per menu index
    int dragging_index;              // window in which the current mouse press began
};

static_assert(std::is_trivially_copyable_v<menuwindowstruct>);

extern menuwindowstruct mnw;

// A rectangle in pixels, right and bottom exclusive.
struct rectstruct {
    int left, top, right, bottom;
};

// Each window owns an 8-bit client surface of win_w x win_h pixels (pitch WIN_MAX_W).
extern unsigned char win_pixels[WINDOW_COUNT][WIN_MAX_H][WIN_MAX_W];
extern int win_w[WINDOW_COUNT], win_h[WINDOW_COUNT];
extern int active_dc;             // the window drawn into by the window-context path
extern rectstruct dc_clip;        // clip rectangle of active_dc in its client coordinates
extern rectstruct wrc;            // client rectangle of the current window in screen pixels

// Window-context pixel writes, clipped to dc_clip.
void dc_pixel(int x, int y, int col);
void dc_span(int x1, int x2, int y, int col);   // x1..x2 inclusive

// The logical screen: menu bar rows 0..23, then window 0's client area.
extern unsigned char screen[SCREEN_H][SCREEN_W];
// The hardware palette the screen is shown through (red, green, blue per index).
extern unsigned char hw_palette[256][3];

}  // namespace sylvair
