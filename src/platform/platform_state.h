// platform_state.h -- the window registry mnw and the 8-bit screen with its palette.
#pragma once

#include <type_traits>

#include "platform/platform.h"

namespace sylvair {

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

// The logical screen: menu bar rows 0..23, then window 0's client area.
extern unsigned char screen[SCREEN_H][SCREEN_W];
// The hardware palette the screen is shown through (red, green, blue per index).
extern unsigned char hw_palette[256][3];

}  // namespace sylvair
