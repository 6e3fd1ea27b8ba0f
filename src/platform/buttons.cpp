// buttons.cpp -- check boxes, radio buttons, label selectors, digit and letter wheels, the
// file-name button and the scrolling name list, drawn in the current window.
#include "platform/buttons.h"

#include <cstring>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/file_dialog.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/raster.h"
#include "platform/text.h"

namespace sylvair {

// A press of the mouse inside the w x h box at (x, y).
static int hit(int x, int y, int w, int h)
{
    // True only while the button is down in this pass and the pointer is inside the half-open box.
    return msc.mousedown && msc.mx >= x && msc.mx < x + w && msc.my >= y && msc.my < y + h;
}

// Draws a 9 x 9 lamp: a 2-pixel light edge on top and left, a dark edge on bottom and right and a
// 5 x 5 face, in lit or unlit greens.
void block(int x, int y, int on)
{
    int light = on ? COL_GREEN : COL_GREEN_DIM;
    int face = on ? COL_GREEN_MED : COL_GREEN_DIMMER;
    int dark = on ? COL_GREEN_DARK : COL_OFF_DARK;
    MACIBM_fillrect(light, x, y, 9, 2, 0);
    MACIBM_fillrect(light, x, y, 2, 9, 0);
    MACIBM_fillrect(dark, x + 2, y + 7, 7, 2, 0);
    MACIBM_fillrect(dark, x + 7, y + 2, 2, 7, 0);
    MACIBM_fillrect(face, x + 2, y + 2, 5, 5, 0);
}

// The click area is 12 x 12, starting 2 pixels up and left of the lamp; the lamp is redrawn on
// every call, and 1 is returned only when the flag flipped.
int inboolbtn(int x, int y, int* flag)
{
    int changed = hit(x - 2, y - 2, 12, 12);
    if (changed) *flag = !*flag;
    block(x, y, *flag);
    return changed;
}

// Radio button: a click sets *variable to value only when it differs, and the lamp (inset 1 pixel)
// is lit while they are equal.
int inonebool(int x, int y, int* variable, int value)
{
    int changed = hit(x, y, 10, 10) && *variable != value;
    if (changed) *variable = value;
    block(x + 1, y + 1, *variable == value);
    return changed;
}

// A selector of n labels: above the line steps down, below steps up, wrapping.
static int intextbtn(int x, int y, const char* const labels[], int n, int a, int w, int* variable, int redraw)
{
    int changed = 0;
    // The 15-pixel column at x + a: the 20 pixels above y step back, the 15 below step forward.
    if (hit(x + a, y - 20, 15, 20)) {
        (*variable)--;
        changed = 1;
    } else if (hit(x + a, y, 15, 15)) {
        (*variable)++;
        changed = 1;
    }
    // Two labels use values 0..1, more labels use 1..n; with three labels, stepping below 1 wraps
    // to 3, and label index is value - lo.
    int lo = n == 2 ? 0 : 1, hi = n == 2 ? 1 : n;
    if (*variable < lo) *variable = hi;
    if (*variable > hi) *variable = lo;
    // Labels are drawn only on a change or a requested redraw.
    if (!changed && !redraw) return 0;
    MACIBM_fillrect(COL_BLACK, x, y - 10, w, 13, 0);
    draw_window_text(COL_GREEN, x, y - 10, labels[*variable - lo], FONT_VARIABLE);
    return 1;
}

int in2textbtn(int x, int y, const char* l1, const char* l2, int a, int w, int* variable, int redraw)
{
    const char* labels[] = {l1, l2};
    return intextbtn(x, y, labels, 2, a, w, variable, redraw);
}

int in3textbtn(int x, int y, const char* l1, const char* l2, const char* l3, int a, int w, int* variable, int redraw)
{
    const char* labels[] = {l1, l2, l3};
    return intextbtn(x, y, labels, 3, a, w, variable, redraw);
}

int in4textbtn(int x, int y, const char* l1, const char* l2, const char* l3, const char* l4, int a, int w,
               int* variable, int redraw)
{
    const char* labels[] = {l1, l2, l3, l4};
    return intextbtn(x, y, labels, 4, a, w, variable, redraw);
}

int in5textbtn(int x, int y, const char* l1, const char* l2, const char* l3, const char* l4, const char* l5, int a,
               int w, int* variable, int redraw)
{
    const char* labels[] = {l1, l2, l3, l4, l5};
    return intextbtn(x, y, labels, 5, a, w, variable, redraw);
}

int in6textbtn(int x, int y, const char* l1, const char* l2, const char* l3, const char* l4, const char* l5,
               const char* l6, int a, int w, int* variable, int redraw)
{
    const char* labels[] = {l1, l2, l3, l4, l5, l6};
    return intextbtn(x, y, labels, 6, a, w, variable, redraw);
}

int in7textbtn(int x, int y, const char* l1, const char* l2, const char* l3, const char* l4, const char* l5,
               const char* l6, const char* l7, int a, int w, int* variable, int redraw)
{
    const char* labels[] = {l1, l2, l3, l4, l5, l6, l7};
    return intextbtn(x, y, labels, 7, a, w, variable, redraw);
}

int in8textbtn(int x, int y, const char* l1, const char* l2, const char* l3, const char* l4, const char* l5,
               const char* l6, const char* l7, const char* l8, int a, int w, int* variable, int redraw)
{
    const char* labels[] = {l1, l2, l3, l4, l5, l6, l7, l8};
    return intextbtn(x, y, labels, 8, a, w, variable, redraw);
}

static float pow10f(int n)
{
    float p = 1.0f;
    for (int j = 0; j < n; j++) p *= 10.0f;
    return p;
}

// n digit columns 10 pixels wide by 35 tall; a click in column j adds 10^(n-1-j) / 10^k in the
// upper part (up to y + 16) and subtracts it lower down, then clamps to lo..hi; e.g. n = 4, k = 1:
// column 0 steps 100, column 3 steps 0.1.
int instdbtn_range(int col, int x, int y, float* value, int n, int k, int redraw, int is_signed, float lo, float hi)
{
    int changed = 0;
    if (hit(x, y, 10 * n, 35)) {
        int j = (msc.mx - x) / 10;
        float step = pow10f(n - 1 - j) / pow10f(k);
        *value += msc.my <= y + 16 ? step : -step;
        *value = fltlim(*value, lo, hi);
        changed = 1;
    }
    if (!changed && !redraw) return 0;
    fltnum(x + 3, y + 13, *value, n, k, col, 4, is_signed, 5);
    return 1;
}

int instdbtn(int col, int x, int y, float* value, int n, int k, int redraw, int is_signed)
{
    // For n = 4, k = 1 this gives 999.9; signed fields get the same range below zero.
    float m = (pow10f(n) - 1.0f) / pow10f(k);  // n nines
    return instdbtn_range(col, x, y, value, n, k, redraw, is_signed, is_signed ? -m : 0.0f, m);
}

void plot4char(int col, int x, int y, const char chars[4])
{
    int px = x + 2, py = y + 14;
    MACIBM_startsurf3(px, py, 35, 7, COL_BLACK, &px, &py, 1);
    for (int j = 0; j < 4; j++) plot_letter(px + 10 * j, py, col, 0, chars[j]);
    MACIBM_finishsurf3();
}

int in4charbtn(int col, int x, int y, char chars[4], int redraw)
{
    // Wheel offsets are not evenly spaced; the 10-pixel hit boxes do not overlap, so a click moves
    // at most one wheel.
    static const int wheel_x[4] = {0, 11, 21, 31};
    int changed = 0;
    for (int j = 0; j < 4; j++) {
        if (!hit(x + wheel_x[j], y, 10, 35)) continue;
        // Upper half goes to the previous code, lower half to the next; the code is clamped to
        // 0..36, so a wheel stops at its ends instead of wrapping.
        int code = char_to_code(chars[j]) + (msc.my <= y + 16 ? -1 : 1);
        chars[j] = code_to_char(intlim(code, 0, 36));
        changed = 1;
    }
    if (!changed && !redraw) return 0;
    plot4char(col, x, y, chars);
    return 1;
}

int instringbtn(int x, int y, char* name, char* path, int redraw, int kind)
{
    int chosen = 0;
    if (hit(x, y, 13, 13)) {
        chosen = MACIBM_open(name, path, kind);
        // The click is spent: it must not reach anything else in the window.
        msc.mx = -9;
        msc.my = -9;
    }
    if (!chosen && !redraw) return 0;
    MACIBM_fillrect(COL_BLACK, x + 17, y, 210, 13, 0);
    draw_window_text(COL_GREEN, x + 20, y, name, FONT_VARIABLE);
    return 1;
}

// Shows seven rows centred on *index, treating lowest..highest as a ring; clicking a row moves it
// to the framed middle row, and clicks far above or below jump ten.
int plot_name_list(int x, int y, const char (*names)[40], const char (*ids)[5], int* index, int lowest, int highest,
                   int clickable)
{
    struct bandstruct {
        int top, bottom, step;
    };
    // Bands are rows relative to y; row d is drawn at y + 33 + 10d, so the band holding row d
    // steps by d, and the middle row (33..43) has no band.
    static const bandstruct bands[] = {
        {-27, 3, -10}, {3, 13, -3}, {13, 23, -2}, {23, 33, -1}, {43, 53, 1}, {53, 63, 2}, {63, 73, 3}, {73, 103, 10},
    };
    int span = highest - lowest + 1;
    // An empty range draws nothing and leaves *index alone.
    if (span <= 0) return 0;
    int changed = 0;
    // The clickable width (315) is wider than the drawn list (269).
    if (clickable && msc.mousedown && msc.mx >= x && msc.mx <= x + 315) {
        for (const bandstruct& b : bands) {
            if (msc.my < y + b.top || msc.my >= y + b.bottom) continue;
            *index += b.step;
            changed = 1;
        }
    }
    *index = lowest + ((*index - lowest) % span + span) % span;
    int px = x, py = y;
    MACIBM_startsurf3(x, y, 269, 73, COL_BLACK, &px, &py, 1);
    for (int d = -3; d <= 3; d++) {
        int k = lowest + ((*index + d - lowest) % span + span) % span;
        int col = d >= -1 && d <= 1 ? COL_GREEN : d == -2 || d == 2 ? COL_GREEN_MED : COL_GREEN_DARK;
        char name[41], id[6];
        // Precision limits let entries that fill their arrays without a terminator still print.
        std::snprintf(name, sizeof name, "%.40s", names[k]);
        std::snprintf(id, sizeof id, "%.5s", ids[k]);
        // Names are clipped before the id column, which runs from px + 231 to px + 265.
        HS_plot_string(px + 10, py + 33 + 10 * d, col, name, px + 230, 0);
        HS_plot_string(px + 231, py + 33 + 10 * d, col, id, px + 265, 0);
    }
    MACIBM_finishsurf3();
    MACIBM_framerect(COL_GREEN, x + 5, y + 31, 259, 10, 0);
    return changed;
}

}  // namespace sylvair
