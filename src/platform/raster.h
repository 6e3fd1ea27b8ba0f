// raster.h -- raster primitives in one palette colour. Each serves two targets: the locked
// gworld (direct bytes through pix and row, no clipping unless the name says so) and, while
// no gworld is locked, the current window's drawing context (clipped, window-system coverage).
#pragma once

#include <cstdint>

namespace sylvair {

// 16.16 fixed-point number used by the stepping loops.
struct Fixed {
    int32_t raw;
    Fixed() = default;
    Fixed(int v) : raw(static_cast<int32_t>(static_cast<uint32_t>(v) << 16)) {}
    Fixed(long v) : raw(static_cast<int32_t>(static_cast<uint32_t>(v) << 16)) {}
    explicit operator int() const { return raw >> 16; }
    Fixed& operator+=(Fixed b)
    {
        raw = static_cast<int32_t>(static_cast<uint32_t>(raw) + static_cast<uint32_t>(b.raw));
        return *this;
    }
};
int32_t fixed_div(int32_t a, int32_t b);  // a x 65536 / b rounded; raw -1 for b = 0
Fixed operator/(Fixed a, Fixed b);
bool operator<(Fixed a, Fixed b);

// Clip box of the clipped primitives and the polygon clipper (inclusive bounds).
extern int X_LFT, X_RGT, Y_TOP, Y_BOT;

// Polygon under construction: vertices and the box edge each lies on (0 inside, 2 left,
// 3 right, 4 top, 5 bottom).
constexpr int POLY_MAX = 24;
extern int poly_vert_max;
extern int poly_x[POLY_MAX], poly_y[POLY_MAX], clip_code[POLY_MAX];

void MACIBM_hspoint(int col, int x, int y);
void MACIBM_hshline(int col, int x, int y, int len);
void MACIBM_hsvline(int col, int x, int y, int len);
void MACIBM_line(int col, int x1, int y1, int x2, int y2, int spare);
void MACIBM_hsclippedline(int col, int x1, int y1, int x2, int y2);
void MACIBM_framerect(int col, int x, int y, int w, int h, int spare);
void MACIBM_fillrect(int col, int x, int y, int w, int h, int spare);
void MACIBM_framecircle(int col, int cx, int cy, int r);
void MACIBM_filloval(int col, int cx, int cy, int rx, int ry);
void MACIBM_fillcircle(int col, int cx, int cy, int r);
void MACIBM_arc(int col, int cx, int cy, int r1, int r2, int a1, int a2);
void MACIBM_poly3(int col, int x0, int y0, int x1, int y1, int x2, int y2, int spare);
void MACIBM_poly4(int col, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, int spare);
void MACIBM_polyN(int col, const int* xs, const int* ys, int last, int spare);
// Font 5 is the program's own 5 x 7 font; fonts 4 (system) and 6 (variable pitch) draw only
// through the window context.
void MACIBM_drstring(int col, int x, int y, const char* text, int font);

void thr_range_clip(float a, float b, float lo, float hi, float* t0, float* t1);
void thr_add_poly_point(int x, int y, int code);
void thr_walk_poly(int from, int to);
void thr_form_poly(int xa, int ya, int xb, int yb, int code_a, int code_b);
void thr_clip_poly_side(int x0, int y0, int x1, int y1);
// Closes the clipped outline (after its sides went through thr_form_poly) and fills it.
void thr_finish_poly(int col);
// Clips the polygon with vertices 0..last against the clip box and fills it.
void thr_clip_poly(int col, const int* xs, const int* ys, int last);

// Three-digit counters in the small (5 high) and big (7 high) pixel digits.
void ADD_se(int col, int background, int x, int y, int value);
void ADD_be(int col, int background, int x, int y, int value);
void ADD_sne(int col, int x, int y, int value);
void ADD_bne(int col, int x, int y, int value);
void subADD_se(int x, int y, int col, int background, int digit);
void subADD_be(int x, int y, int col, int background, int digit);
void subADD_sne(int x, int y, int col, int digit);
void subADD_bne(int x, int y, int col, int digit);

}  // namespace sylvair
