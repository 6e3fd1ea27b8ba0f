// gworld.h -- the five off-screen 8-bit surfaces (gworlds), the lock that raster primitives
// consult, the copy into the current window and the temporary-surface pair.
#pragma once

namespace sylvair {

constexpr int GWORLD_COUNT = 5;

extern int gw_inuse[GWORLD_COUNT];
extern unsigned char* pix;       // first pixel of the locked gworld
extern int row;                  // bytes from one pixel row to the next in the locked gworld
extern int locked;               // 1 while a gworld is locked for direct pixel writing

// The temporary surface of MACIBM_startsurf3 / MACIBM_finishsurf3.
extern int surf3_x1, surf3_y1, surf3_dx, surf3_dy;
extern int surf3_blit_the_black;  // 1 copies every pixel, 0 leaves colour 11 transparent

void MACIBM_initgworld(int index, int width, int height);
void MACIBM_settogworld(int index, int width, int height, int fill, int spare);
void MACIBM_copytoport(int index, int dx, int dy, int x1, int y1, int x2, int y2, int opaque);
void MACIBM_disposegworld(int index);
void MACIBM_startsurf3(int x, int y, int w, int h, int fill, int* px, int* py, int blit_the_black);
void MACIBM_finishsurf3();
void gworld_reset();             // every slot free and unlocked (start-up)

}  // namespace sylvair
