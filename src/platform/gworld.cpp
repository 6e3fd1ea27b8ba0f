// gworld.cpp -- the off-screen 8-bit surfaces: creation, lock, colour fill, copy into the
// current window and disposal. Writes gw_inuse, pix, row, locked and the surf3 record.
#include "platform/gworld.h"

#include <algorithm>
#include <cstring>

#include "platform/palette.h"
#include "platform/platform_state.h"

namespace sylvair {

int gw_inuse[GWORLD_COUNT];
unsigned char* pix;
int row;
int locked;

int surf3_x1, surf3_y1, surf3_dx, surf3_dy;
int surf3_blit_the_black;

constexpr int GWORLD_BYTES = 800 * 600;  // room of each slot, pitch included

static unsigned char gw_buf[GWORLD_COUNT][GWORLD_BYTES];
static int gw_w[GWORLD_COUNT], gw_h[GWORLD_COUNT], gw_row[GWORLD_COUNT];

static void check_index(int index)
{
    if (index < 0 || index >= GWORLD_COUNT) MACIBM_numberexitalert("Gworld index out of range!", index);
}

void gworld_reset()
{
    for (int k = 0; k < GWORLD_COUNT; k++) gw_inuse[k] = 0;
    locked = 0;
    pix = nullptr;
    row = 0;
}

void MACIBM_initgworld(int index, int width, int height)
{
    check_index(index);
    if (gw_inuse[index]) MACIBM_numberexitalert("Trying to init a gworld that is already in use!", index);
    // Rows start on 4-byte boundaries, so the pitch may exceed the width.
    int pitch = (width + 3) & ~3;
    if (width <= 0 || height <= 0 || pitch > 800 || static_cast<long>(pitch) * height > GWORLD_BYTES)
        MACIBM_numberexitalert("Can't create surface", index);
    gw_w[index] = width;
    gw_h[index] = height;
    gw_row[index] = pitch;
    gw_inuse[index] = 1;
}

void MACIBM_settogworld(int index, int width, int height, int fill, int)
{
    check_index(index);
    if (!gw_inuse[index]) MACIBM_numberexitalert("Trying to set to a gworld that is not in use!", index);
    int w = width < gw_w[index] ? width : gw_w[index];
    int h = height < gw_h[index] ? height : gw_h[index];
    for (int y = 0; y < h; y++)
        if (w > 0) std::memset(gw_buf[index] + y * gw_row[index], fill, static_cast<size_t>(w));
    pix = gw_buf[index];
    row = gw_row[index];
    locked = 1;
}

void MACIBM_copytoport(int index, int dx, int dy, int x1, int y1, int x2, int y2, int opaque)
{
    check_index(index);
    if (!gw_inuse[index]) MACIBM_numberexitalert("Trying to copy from a gworld that is not in use!", index);
    locked = 0;
    // The display refuses copies past column 800 and row 600 of the screen.
    int scr_x = wrc.left + dx + x1, scr_y = wrc.top + dy + y1;
    if (x2 > x1 + 800 - scr_x) x2 = x1 + 800 - scr_x;
    if (y2 > y1 + 600 - scr_y) y2 = y1 + 600 - scr_y;
    // The copy lands in the current window's surface and never leaves it or the slot.
    const unsigned char* src = gw_buf[index];
    int r = gw_row[index];
    int w = win_w[active_dc], h = win_h[active_dc];
    int xa = std::max({x1, 0, -dx}), xb = std::min({x2, gw_w[index], w - dx});
    if (xb <= xa) return;
    for (int y = y1 < 0 ? 0 : y1; y < y2 && y < gw_h[index]; y++) {
        int ty = dy + y;
        if (ty < 0 || ty >= h) continue;
        const unsigned char* s = src + y * r;
        unsigned char* dst = win_pixels[active_dc][ty];
        if (opaque) {
            std::memcpy(dst + dx + xa, s + xa, static_cast<size_t>(xb - xa));
            continue;
        }
        for (int x = xa; x < xb; x++)
            if (s[x] != COL_BLACK) dst[dx + x] = s[x];
    }
}

void MACIBM_disposegworld(int index)
{
    check_index(index);
    gw_inuse[index] = 0;
}

void MACIBM_startsurf3(int x, int y, int w, int h, int fill, int* px, int* py, int blit_the_black)
{
    *px -= x;
    *py -= y;
    surf3_x1 = x;
    surf3_y1 = y;
    surf3_dx = w;
    surf3_dy = h;
    surf3_blit_the_black = blit_the_black;
    MACIBM_initgworld(2, w, h);
    MACIBM_settogworld(2, w, h, fill, 1);
}

void MACIBM_finishsurf3()
{
    MACIBM_copytoport(2, surf3_x1, surf3_y1, 0, 0, surf3_dx, surf3_dy, surf3_blit_the_black);
    MACIBM_disposegworld(2);
}

}  // namespace sylvair
