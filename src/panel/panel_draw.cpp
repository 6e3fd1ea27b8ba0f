// panel_draw.cpp -- drawing helpers of the panel instruments and the digit strips of the drums
// and scrolling counters. Writes ins.v_tape_col and ins.h_tape_col0..2.
#include "panel/panel_draw.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/platform_state.h"
#include "platform/raster.h"
#include "render/render_state.h"
#include "weather/weather_state.h"

namespace sylvair {

constexpr int DRUM_BACK = PCOL_GREY_DEEP;  // drum and scrolling-strip background
constexpr int DRUM_INK = PCOL_WHITE;

static int wrap360(int a) { return ((a % 360) + 360) % 360; }

// The lines of a needle or mark are thickened across their direction: vertically when the
// line runs mostly sideways (45..135, 225..315 degrees), else horizontally.
static void offset_line(int col, int x1, int y1, int x2, int y2, int a, int k)
{
    int across_rows = (a >= 45 && a <= 135) || (a >= 225 && a <= 315);
    int dx = across_rows ? 0 : k, dy = across_rows ? k : 0;
    MACIBM_line(col, x1 + dx, y1 + dy, x2 + dx, y2 + dy, 0);
}

void needle(int x, int y, int a, float len, int col, int style)
{
    a = wrap360(a);
    int tx = x + static_cast<int>(len * lookup_sin[a]), ty = y - static_cast<int>(len * lookup_cos[a]);
    if (style == 11) {
        offset_line(col, x, y, tx, ty, a, -1);
        offset_line(col, x, y, tx, ty, a, 2);
        return;
    }
    MACIBM_line(col, x, y, tx, ty, 0);
    if (style == 10) offset_line(col, x, y, tx, ty, a, 1);
}

void pole(int x, int y, int a, float r_outer, int r_inner, int col)
{
    a = wrap360(a);
    float s = lookup_sin[a], c = lookup_cos[a];
    int x1 = x + static_cast<int>(static_cast<float>(r_inner) * s), y1 = y - static_cast<int>(static_cast<float>(r_inner) * c);
    int x2 = x + static_cast<int>(r_outer * s), y2 = y - static_cast<int>(r_outer * c);
    MACIBM_line(col, x1, y1, x2, y2, 0);
    offset_line(col, x1, y1, x2, y2, a, 1);
}

void tape(int x, int y_base, int old_h, int new_h)
{
    old_h = intlim(old_h, 0, 110);
    new_h = intlim(new_h, 0, 110);
    if (ins.tickle_all || ins.tickle_ecam) old_h = 0;
    if (new_h == old_h) return;
    // A tape of height h covers rows y_base - h .. y_base - 1.
    int col = new_h > old_h ? PCOL_GREEN : PCOL_BLACK;
    int top = y_base - (new_h > old_h ? new_h : old_h), bottom = y_base - (new_h > old_h ? old_h : new_h);
    for (int r = top; r < bottom; r++) dc_span(x - 2, x + 2, r, col);
}

void fuel_pointer(int v, int col)
{
    int base = osrad + 514;
    for (int c = base + v - 1; c <= base + v + 1; c++) {
        int mark = c - base;
        if (mark == 0 || mark == 15 || mark == 30) continue;
        for (int r = 533; r <= 537; r++) dc_pixel(c, r, col);
    }
}

void little_tick(int x, int y, int col)
{
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 2; c++) MACIBM_hspoint(col, x + c, y + r);
}

void little_ticks(int x, int y, float dx, float dy, int col)
{
    for (int k = 5; k <= 20; k += 5) {
        float d = static_cast<float>(k);
        little_tick(x + round(d * dx) - 1, y + round(d * dy) - 1, col);
        little_tick(x - round(d * dx) - 1, y - round(d * dy) - 1, col);
    }
}

void center_tick(int x, int y, int col)
{
    for (int k = -2; k <= 2; k++) {
        MACIBM_hspoint(col, x + k, y);
        MACIBM_hspoint(col, x, y + k);
    }
}

int text_col(int flashing)
{
    static const int pulse[10] = {14, 13, 12, 12, 13, 14, 15, 16, 16, 15};
    if (flashing) return pulse[intlim(msc.cntr10, 0, 9)];
    int clear_above = atm.cld_type == 0 || flt.h > atm.topsMSL;
    return scn.time == 1 && clear_above ? PCOL_BLACK : PCOL_GREEN;
}

// Digit strips ------------------------------------------------------------------------------

// The 5 x 7 glyph of a character as on/off flags, read back from a scratch surface.
static void glyph_bits(char c, int bits[7][5])
{
    unsigned char* keep_pix = pix;
    int keep_row = row, keep_locked = locked;
    MACIBM_initgworld(2, 8, 7);
    MACIBM_settogworld(2, 8, 7, 0, 1);
    plot_letter(0, 0, 1, 0, c);
    for (int r = 0; r < 7; r++)
        for (int k = 0; k < 5; k++) bits[r][k] = pix[r * row + k] != 0;
    MACIBM_disposegworld(2);
    pix = keep_pix;
    row = keep_row;
    locked = keep_locked;
}

// Writes the glyph of c into a horizontal strip of w columns (wrapping) with its left column
// at x and top row at y.
static void strip_glyph(int (*strip)[12], int w, int x, int y, char c)
{
    int bits[7][5];
    glyph_bits(c, bits);
    for (int r = 0; r < 7; r++)
        for (int k = 0; k < 5; k++)
            if (bits[r][k] && y + r < 12) strip[((x + k) % w + w) % w][y + r] = DRUM_INK;
}

// A two-digit label centred on column x of a strip.
static void strip_label(int (*strip)[12], int w, int x, int value)
{
    strip_glyph(strip, w, x - 5, 0, static_cast<char>('0' + value / 10 % 10));
    strip_glyph(strip, w, x + 1, 0, static_cast<char>('0' + value % 10));
}

// A course strip of one column per degree: the course shown at column k is value_at(k).
static void course_strip(int (*strip)[12], int offset, int direction)
{
    for (int k = 0; k < 360; k++)
        for (int r = 0; r < 12; r++) strip[k][r] = DRUM_BACK;
    for (int k = 0; k < 360; k++) {
        int course = wrap360(direction * (k - offset));
        if (course % 5 == 0) strip[k][course % 10 == 0 ? 8 : 10] = strip[k][11] = DRUM_INK;
        if (course % 10 == 0) {
            strip[k][9] = strip[k][10] = DRUM_INK;
            strip_label(strip, 360, k, course / 10);
        }
    }
}

void init_tape()
{
    for (int d = 0; d < 10; d++) {
        int bits[7][5];
        glyph_bits(static_cast<char>('0' + d), bits);
        for (int r = 0; r < 9; r++)
            for (int k = 0; k < 5; k++)
                ins.v_tape_col[k][9 * d + r] = r >= 1 && r <= 7 && bits[r - 1][k] ? DRUM_INK : DRUM_BACK;
    }
    // Airspeed strip: knot v at column 2v + 5, ticks every knot, longer every 5, labels every 10.
    for (int w = 0; w < 200; w++)
        for (int r = 0; r < 12; r++) ins.h_tape_col0[w][r] = DRUM_BACK;
    for (int v = 0; v < 100; v++) {
        int w = (2 * v + 5) % 200;
        int top = v % 10 == 0 ? 8 : v % 5 == 0 ? 9 : 10;
        for (int r = top; r < 12; r++) ins.h_tape_col0[w][r] = DRUM_INK;
        if (v % 10 == 0) strip_label(ins.h_tape_col0, 200, w, v);
    }
    // Course strips of the course indicator: the selected course reads upright above, its
    // reciprocal below.
    course_strip(ins.h_tape_col1, 15, 1);
    course_strip(ins.h_tape_col2, 195 + 180, -1);
}

void plot_v_tape(int x, int y, float w)
{
    if (w < 0.0f || w > 10.0f) return;
    int start = intwrap(round(9.0f * w), 0, 89);
    for (int r = 0; r < 9; r++)
        for (int k = 0; k < 5; k++) dc_pixel(x + k, y + r, ins.v_tape_col[k][(start + r) % 90]);
}

void v_tape_4(int x, int y, float value)
{
    value = fltlim(value, 0.0f, 9999.99f);
    int whole = static_cast<int>(value);
    float units = static_cast<float>(whole % 10) + (value - static_cast<float>(whole));
    float tens = static_cast<float>(whole / 10 % 10), hundreds = static_cast<float>(whole / 100 % 10);
    float thousands = static_cast<float>(whole / 1000 % 10);
    // Each drum rolls during the last unit of the drum to its right.
    if (units > 9.0f) tens += units - 9.0f;
    if (tens > 9.0f) hundreds += tens - 9.0f;
    if (hundreds > 9.0f) thousands += hundreds - 9.0f;
    plot_v_tape(x, y, thousands);
    plot_v_tape(x + 6, y, hundreds);
    plot_v_tape(x + 12, y, tens);
    plot_v_tape(x + 18, y, units);
}

// Glass tapes --------------------------------------------------------------------------------

void REALTIME_expnum(int style, int x, int y, float value, int col)
{
    if (value < -0.000001f) MACIBM_hshline(col, x - 4, y + 3, 2);
    int e = 2;
    float v = std::fabs(value);
    while (v >= 999.0f) {
        v /= 10.0f;
        e++;
    }
    int n = static_cast<int>(v + 0.5f);
    int erase = style == 4;
    pixel_digit(x, y, col, PCOL_BLACK, n / 100 % 10, 1, erase);
    pixel_digit(x + 8, y, col, PCOL_BLACK, n / 10 % 10, 1, erase);
    if (style == 5) {
        pixel_digit(x + 13, y, col, PCOL_BLACK, e % 10, 0, erase);
    } else {
        pixel_digit(x + 13, y, col, PCOL_BLACK, n % 10, 1, erase);
        pixel_digit(x + 18, y, col, PCOL_BLACK, e % 10, 0, erase);
    }
    for (int r = y + 5; r <= y + 6; r++)
        for (int c = x + 5; c <= x + 6; c++) MACIBM_hspoint(col, c, r);
}

// Arguments: colour; label position (column of a vertical tape, row of a horizontal one) and
// tick position; first and last offset from the centre; the centre row or column; the two
// rows or columns bounding the readout box, where no label goes; the value at the centre; tick
// and label spacing in tape units; the scale dividing the label; labels on; orientation
// (TAPE_VERTICAL or horizontal) and label style (TAPE_EXPONENT_LABELS writes large labels in
// the exponent form).
void plot_glass_tape(int col, int label_pos, int tick_pos, int first, int last, int centre, int box_top,
                     int box_bot, int value, int tick_spacing, int label_spacing, int scale, int labels_on,
                     int orientation, int label_style)
{
    if (tick_spacing < 1 || label_spacing < 1 || scale < 1) return;
    for (int k = first; k <= last; k++) {
        int at = centre + k;
        int v = orientation == TAPE_VERTICAL ? value - k : value + k;
        if (orientation != TAPE_VERTICAL) {
            int turn = 360 * scale;
            if (v < scale) v += turn;
            if (v > turn) v -= turn;
        }
        if (v < 0 || v % tick_spacing != 0) continue;
        if (orientation == TAPE_VERTICAL)
            MACIBM_hshline(col, tick_pos, at, 4);
        else
            MACIBM_hsvline(col, at, tick_pos, 4);
        if (!labels_on || v % label_spacing != 0 || (at >= box_top && at <= box_bot)) continue;
        int number = v / scale;
        int lx = orientation == TAPE_VERTICAL ? label_pos : at - 7;
        int ly = orientation == TAPE_VERTICAL ? at - 3 : label_pos;
        if (number < 1000)
            ADD_bne(col, lx, ly, number);
        else if (label_style == TAPE_EXPONENT_LABELS)
            REALTIME_expnum(5, lx - 1, ly, static_cast<float>(number), col);
        else
            MACIBM_hshline(col, lx, at, 17);
    }
}

void plot_tape_bug(int x, int y, int col)
{
    for (int r = y - 2; r <= y + 2; r++) MACIBM_hshline(col, x, r, 4);
}

}  // namespace sylvair
