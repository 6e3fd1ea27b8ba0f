// raster.cpp -- raster primitives. All drawing into window client areas happens here.
#include "platform/raster.h"

#include "platform/platform_state.h"

namespace sylvair {

// Window 0's client area starts below the menu bar; the window system clips to it.
void MACIBM_fillrect(int col, int x, int y, int w, int h, int)
{
    for (int r = y; r < y + h; r++) {
        int sy = r + MENU_BAR_H;
        if (sy < MENU_BAR_H || sy >= SCREEN_H) continue;
        for (int c = x; c < x + w; c++)
            if (c >= 0 && c < SCREEN_W) screen[sy][c] = static_cast<unsigned char>(col);
    }
}

}  // namespace sylvair
