// raster.cpp -- raster primitives. All pixel writes of lines, rectangles, ellipses, arcs and
// triangles happen here, into the locked gworld or the current window's client surface.
#include "platform/raster.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform_state.h"
#include "platform/text.h"

namespace sylvair {

// MACIBM_poly3 refuses corners beyond this, so a difference of two coordinates is at most 32766
// and fits the integer part of a 16.16 value; the integer products in dc_triangle also stay within
// int.
constexpr int FIXED_COORD_MAX = 16383;  // pixels; differences of two still fit 16.16

// Clip box of MACIBM_hsclippedline and the polygon clipper; thr_range_clip keeps both ends, so a
// coordinate equal to X_RGT or Y_BOT counts as inside.
int X_LFT, X_RGT, Y_TOP, Y_BOT;
// Index of the last vertex of the clipped outline, -1 when empty; clip_code is 0 for a vertex kept
// from the input, otherwise the box edge it lies on.
int poly_vert_max = -1;
int poly_x[POLY_MAX], poly_y[POLY_MAX], clip_code[POLY_MAX];

// Fixed point ------------------------------------------------------------------------------

int32_t fixed_div(int32_t a, int32_t b)
{
    // A zero divisor gives a raw -1 instead of trapping.
    if (b == 0) return -1;
    // Rounded half away from zero, as llround does, without the library call (every polygon
    // edge divides): |q| < 2^48, so its whole and fractional parts are exact.
    double q = static_cast<double>(a) * 65536.0 / static_cast<double>(b);
    // E.g. a = -2, b = 3 in raw units: q = -43690.67, truncation gives -43690 and frac -0.67 moves
    // it to -43691; a = 1, b = 3 gives 21845.33 and stays 21845.
    auto whole = static_cast<int64_t>(q);
    double frac = q - static_cast<double>(whole);
    if (frac >= 0.5) whole++;
    if (frac <= -0.5) whole--;
    return static_cast<int32_t>(whole);
}

// Raw values in, raw 16.16 quotient out: Fixed(3) / Fixed(2) is 196608 x 65536 / 131072 = 98304,
// which is 1.5.
Fixed operator/(Fixed a, Fixed b)
{
    Fixed q;
    q.raw = fixed_div(a.raw, b.raw);
    return q;
}

bool operator<(Fixed a, Fixed b) { return a.raw < b.raw; }

// Window context -------------------------------------------------------------------------------

void dc_pixel(int x, int y, int col)
{
    // dc_clip is the only bound checked, so it must lie within the window's surface.
    if (x < dc_clip.left || x >= dc_clip.right || y < dc_clip.top || y >= dc_clip.bottom) return;
    win_pixels[active_dc][y][x] = static_cast<unsigned char>(col);
}

void dc_span(int x1, int x2, int y, int col)
{
    // Ends are clamped into the clip; a span that starts right of its end, before or after
    // clamping, writes nothing.
    if (y < dc_clip.top || y >= dc_clip.bottom) return;
    if (x1 < dc_clip.left) x1 = dc_clip.left;
    if (x2 >= dc_clip.right) x2 = dc_clip.right - 1;
    if (x2 >= x1) std::memset(&win_pixels[active_dc][y][x1], col, static_cast<size_t>(x2 - x1 + 1));
}

// A pen line including both end points.
static void dc_line(int col, int x1, int y1, int x2, int y2)
{
    // Integer Bresenham with dy kept negative. (0,0) to (3,1): dx = 3, dy = -1, err = 2, and the
    // steps plot (0,0), (1,0), (2,1), (3,1).
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        dc_pixel(x1, y1, col);
        if (x1 == x2 && y1 == y2) return;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// An ellipse in the box left..right - 1, top..bottom - 1: interior in fill (when fill >= 0),
// one-pixel outline in col.
static void dc_ellipse(int col, int fill, int left, int top, int right, int bottom)
{
    // Two slots more than rows are needed for the empty guard rows, so h may be at most 2046.
    constexpr int MAX_ROWS = 2048;
    int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0 || h > MAX_ROWS - 2) return;
    // Static scratch shared by every call.
    static int span_l[MAX_ROWS], span_r[MAX_ROWS];
    // The centre sits midway between the box's first and last pixel centres: left 0, w 5 gives cx
    // = 2 and a = 2.5.
    float cx = static_cast<float>(left) + static_cast<float>(w - 1) / 2.0f;
    float cy = static_cast<float>(top) + static_cast<float>(h - 1) / 2.0f;
    float a = static_cast<float>(w) / 2.0f, b = static_cast<float>(h) / 2.0f;
    // Rows -1 and h stay empty so that the outline test can look one row beyond each end.
    span_l[0] = span_l[h + 1] = 1;
    span_r[0] = span_r[h + 1] = 0;
    for (int k = 0; k < h; k++) {
        float v = (static_cast<float>(top + k) - cy) / b;
        float half = a * std::sqrt(fltmax2(0.0f, 1.0f - v * v));
        // Only pixel centres inside the ellipse are kept, so a thin row can come out empty. With a
        // 5 x 5 box at 0,0, row 0 has v = -0.8 and half = 1.5, so x runs 1..3; row 2 has half =
        // 2.5, so x runs 0..4.
        span_l[k + 1] = static_cast<int>(std::ceil(cx - half));
        span_r[k + 1] = static_cast<int>(std::floor(cx + half));
    }
    for (int k = 1; k <= h; k++) {
        int y = top + k - 1;
        for (int x = span_l[k]; x <= span_r[k]; x++) {
            // A pixel is outline when it ends its row or lies beyond the span of the row above or
            // below, so the outline stays joined where neighbouring rows differ in width.
            int edge = x == span_l[k] || x == span_r[k] || x < span_l[k - 1] || x > span_r[k - 1] ||
                       x < span_l[k + 1] || x > span_r[k + 1];
            if (edge)
                dc_pixel(x, y, col);
            else if (fill >= 0)
                dc_pixel(x, y, fill);
        }
    }
}

// Primitives -----------------------------------------------------------------------------------

void MACIBM_hspoint(int col, int x, int y)
{
    // Draws only into a locked gworld; the point must lie inside that surface, as nothing checks
    // it.
    if (locked) pix[y * row + x] = static_cast<unsigned char>(col);
}

void MACIBM_hshline(int col, int x, int y, int len)
{
    // A negative length runs left and leaves out x itself: x = 10, len = -3 covers 7..9.
    if (len < 0) {
        x += len;
        len = -len;
    }
    if (len == 0) return;
    if (!locked) {
        // Through dc_line, which is clipped and includes both ends, so len pixels are drawn.
        MACIBM_line(col, x, y, x + len - 1, y, 0);
        return;
    }
    // The locked path is not clipped.
    std::memset(pix + y * row + x, col, static_cast<size_t>(len));
}

void MACIBM_hsvline(int col, int x, int y, int len)
{
    if (len < 0) {
        y += len;
        len = -len;
    }
    if (len == 0) return;
    if (!locked) {
        MACIBM_line(col, x, y, x, y + len - 1, 0);
        return;
    }
    unsigned char* p = pix + y * row + x;
    for (int k = 0; k < len; k++, p += row) *p = static_cast<unsigned char>(col);
}

// Without a locked gworld, a clipped pen line including both ends. With one, n steps of about one
// pixel each from x1,y1; the end point comes only after the last step and is not plotted, e.g.
// (0,0) to (3,4) takes 5 steps of (0.6, 0.8). The last argument is ignored.
void MACIBM_line(int col, int x1, int y1, int x2, int y2, int)
{
    if (!locked) {
        dc_line(col, x1, y1, x2, y2);
        return;
    }
    int dx = x2 - x1, dy = y2 - y1;
    // Truncated length: ends less than one pixel apart draw nothing on this path, while dc_line
    // would plot the point.
    int n = static_cast<int>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
    if (n == 0) return;
    Fixed sx = Fixed(dx) / Fixed(n), sy = Fixed(dy) / Fixed(n);
    Fixed x = Fixed(x1), y = Fixed(y1);
    for (int k = 0; k < n; k++) {
        pix[static_cast<int>(y) * row + static_cast<int>(x)] = static_cast<unsigned char>(col);
        x += sx;
        y += sy;
    }
}

void MACIBM_hsclippedline(int col, int x1, int y1, int x2, int y2)
{
    // Both ends inside the box: drawn with no clipping.
    if (intbox(x1, y1, X_LFT, Y_TOP, X_RGT, Y_BOT) && intbox(x2, y2, X_LFT, Y_TOP, X_RGT, Y_BOT)) {
        MACIBM_line(col, x1, y1, x2, y2, 0);
        return;
    }
    float tx0, tx1, ty0, ty1;
    thr_range_clip(static_cast<float>(x1), static_cast<float>(x2), static_cast<float>(X_LFT),
                   static_cast<float>(X_RGT), &tx0, &tx1);
    thr_range_clip(static_cast<float>(y1), static_cast<float>(y2), static_cast<float>(Y_TOP),
                   static_cast<float>(Y_BOT), &ty0, &ty1);
    // Keeps the part of the segment inside both the x and the y range; new ends are truncated to
    // whole pixels.
    float t0 = fltmax2(tx0, ty0), t1 = fltmin2(tx1, ty1);
    if (t1 <= t0) return;
    float dx = static_cast<float>(x2 - x1), dy = static_cast<float>(y2 - y1);
    MACIBM_line(col, static_cast<int>(x1 + dx * t0), static_cast<int>(y1 + dy * t0),
                static_cast<int>(x1 + dx * t1), static_cast<int>(y1 + dy * t1), 0);
}

// The two paths differ in size: in a window the outline covers x..x + w - 1 and y..y + h - 1,
// while in a locked gworld it covers x..x + w and y..y + h, one pixel more each way. The last
// argument is ignored.
void MACIBM_framerect(int col, int x, int y, int w, int h, int)
{
    if (!locked) {
        if (w <= 0 || h <= 0) return;
        dc_span(x, x + w - 1, y, col);
        dc_span(x, x + w - 1, y + h - 1, col);
        for (int r = y + 1; r < y + h - 1; r++) {
            dc_pixel(x, r, col);
            dc_pixel(x + w - 1, r, col);
        }
        return;
    }
    MACIBM_hshline(col, x, y, w + 1);
    MACIBM_hshline(col, x, y + h, w + 1);
    MACIBM_hsvline(col, x, y, h);
    MACIBM_hsvline(col, x + w, y, h);
}

// Same difference as the frame: w x h pixels in a window, (w + 1) x (h + 1) unclipped pixels in a
// locked gworld.
void MACIBM_fillrect(int col, int x, int y, int w, int h, int)
{
    if (!locked) {
        for (int r = y; r < y + h; r++) dc_span(x, x + w - 1, r, col);
        return;
    }
    for (int r = y; r <= y + h; r++) std::memset(pix + r * row + x, col, static_cast<size_t>(w + 1));
}

// Window only. The box cx - r..cx + r - 1 is 2r pixels wide, so its centre falls half a pixel left
// of and above cx, cy.
void MACIBM_framecircle(int col, int cx, int cy, int r)
{
    if (!locked) dc_ellipse(col, -1, cx - r, cy - r, cx + r, cy + r);
}

void MACIBM_filloval(int col, int cx, int cy, int rx, int ry)
{
    if (!locked) dc_ellipse(col, col, cx - rx, cy - ry, cx + rx, cy + ry);
}

// Outline and interior both come out in col.
void MACIBM_fillcircle(int col, int cx, int cy, int r) { MACIBM_filloval(col, cx, cy, r, r); }

void MACIBM_arc(int col, int cx, int cy, int r1, int r2, int a1, int a2)
{
    if (locked || a1 == a2) return;
    a1 = intwrap(a1, 0, 359);
    a2 = intwrap(a2, 0, 359);
    float from = static_cast<float>(a1);
    // When the end is not past the start, 360 is added so the sweep runs clockwise through north:
    // a1 = 350, a2 = 10 sweeps 350..370. Sine gives x and minus cosine gives y, so 0 is up and 90
    // is right.
    float to = static_cast<float>(a2 <= a1 ? a2 + 360 : a2);
    // One ring per radius from r1 to r2 inclusive fills the band between them.
    for (int r = r1; r <= r2; r++) {
        // The arc runs clockwise in compass degrees from a1 to a2; its ends come from the tables.
        dc_pixel(cx + static_cast<int>(r * lookup_sin[a1]), cy - static_cast<int>(r * lookup_cos[a1]), col);
        dc_pixel(cx + static_cast<int>(r * lookup_sin[a2]), cy - static_cast<int>(r * lookup_cos[a2]), col);
        // About half a pixel of arc per step: 0.5 / r radians, turned into degrees by the same
        // factor that turns a into radians; radius 0 steps whole degrees.
        float step = r > 0 ? 0.5f / static_cast<float>(r) / con.degtorad : 1.0f;
        for (float a = from; a <= to; a += step) {
            float rad = a * con.degtorad;
            dc_pixel(cx + round(r * std::sin(rad)), cy - round(r * std::cos(rad)), col);
        }
    }
}

// One row's run first..last (none when last < first): the library's fill is the fastest on
// the long runs of terrain polygons.
static void fill_run(unsigned char* line, int first, int last, int col)
{
    if (last >= first) std::memset(line + first, col, static_cast<size_t>(last - first + 1));
}

// Fills rows y_from..y_to - 1 between two edges stepping by their slopes.
static unsigned char* fill_half(unsigned char* line, int y_from, int y_to, Fixed& xa, Fixed sa, Fixed& xb,
                                Fixed sb, int a_is_left, int col)
{
    // Rows y_from..y_to - 1. xa and xb are references, so the long edge carries its position into
    // the second half, and the returned line pointer is the row after the last one filled.
    for (int y = y_from; y < y_to; y++) {
        int a = static_cast<int>(xa), b = static_cast<int>(xb);
        if (a_is_left)
            fill_run(line, a, b, col);
        else
            fill_run(line, b, a, col);
        xa += sa;
        xb += sb;
        line += row;
    }
    return line;
}

// A filled triangle through the window context: pixel centres inside, then the outline.
static void dc_triangle(int col, int x0, int y0, int x1, int y1, int x2, int y2)
{
    // Expects the vertices sorted by y, as MACIBM_poly3 leaves them. Each row is spanned between
    // the lowest and highest crossing of the edges that reach it; horizontal edges are skipped and
    // drawn only by the outline lines, which also keep very thin triangles visible.
    const int xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    for (int y = y0; y <= y2; y++) {
        float lo = 1e9f, hi = -1e9f;
        for (int e = 0; e < 3; e++) {
            int ax = xs[e], ay = ys[e], bx = xs[(e + 1) % 3], by = ys[(e + 1) % 3];
            if ((y < ay && y < by) || (y > ay && y > by) || ay == by) continue;
            float x = static_cast<float>(ax) + static_cast<float>((bx - ax) * (y - ay)) / static_cast<float>(by - ay);
            lo = fltmin2(lo, x);
            hi = fltmax2(hi, x);
        }
        if (hi >= lo) dc_span(static_cast<int>(std::ceil(lo)), static_cast<int>(std::floor(hi)), y, col);
    }
    dc_line(col, x0, y0, x1, y1);
    dc_line(col, x1, y1, x2, y2);
    dc_line(col, x2, y2, x0, y0);
}

// Triangles with all three y or all three x equal draw nothing. The last argument is ignored.
void MACIBM_poly3(int col, int x0, int y0, int x1, int y1, int x2, int y2, int)
{
    if ((y0 == y1 && y1 == y2) || (x0 == x1 && x1 == x2)) return;
    // Callers clip to the surface; a corner that 16.16 fixed point cannot carry is not drawn.
    for (int v : {x0, y0, x1, y1, x2, y2})
        if (v < -FIXED_COORD_MAX || v > FIXED_COORD_MAX) return;
    // Three compare-and-swap steps sort by y: (5, 1, 3) becomes (1, 5, 3), then (1, 3, 5).
    if (y1 < y0) {
        int_switch(x0, x1);
        int_switch(y0, y1);
    }
    if (y2 < y1) {
        int_switch(x1, x2);
        int_switch(y1, y2);
    }
    if (y1 < y0) {
        int_switch(x0, x1);
        int_switch(y0, y1);
    }
    if (y2 == y0) return;
    if (!locked) {
        dc_triangle(col, x0, y0, x1, y1, x2, y2);
        return;
    }
    // The long edge v0 to v2 spans the whole height; its x per row is kept in 16.16.
    Fixed sl = Fixed(x2 - x0) / Fixed(y2 - y0);
    Fixed xl = Fixed(x0);
    // The locked path fills rows y0..y2 - 1 without clipping; row y2 is left unfilled.
    unsigned char* line = pix + y0 * row;
    // Without a top half (y0 == y1) only the lower half is filled.
    if (y0 < y1) {
        Fixed ss = Fixed(x1 - x0) / Fixed(y1 - y0);
        Fixed xs = Fixed(x0);
        // Both edges start at x0 here, so the edge with the smaller slope is the left one.
        line = fill_half(line, y0, y1, xl, sl, xs, ss, sl < ss, col);
    }
    // Flat bottom: the top half already reached y2.
    if (y1 == y2) return;
    Fixed ss = Fixed(x2 - x1) / Fixed(y2 - y1);
    Fixed xs = Fixed(x1);
    // Here the edges start from different x (the long edge's position at y1 and x1), so their
    // positions, not their slopes, decide the left one.
    fill_half(line, y1, y2, xl, sl, xs, ss, xl < xs, col);
}

// Split along the diagonal v0 to v2 into (v0, v2, v3) and (v0, v1, v2); the pieces cover the
// quadrilateral only when it is convex with vertices in order.
void MACIBM_poly4(int col, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, int)
{
    MACIBM_poly3(col, x0, y0, x2, y2, x3, y3, 0);
    MACIBM_poly3(col, x0, y0, x1, y1, x2, y2, 0);
}

void MACIBM_polyN(int col, const int* xs, const int* ys, int last, int)
{
    // last is the index of the final vertex, so at most 8 vertices are drawn, as a fan from vertex
    // 0: last = 3 gives (0,1,2) and (0,2,3); last below 2 draws nothing.
    if (last > 7) return;
    for (int i = 1; i <= last - 1; i++) MACIBM_poly3(col, xs[0], ys[0], xs[i], ys[i], xs[i + 1], ys[i + 1], 0);
}

void MACIBM_drstring(int col, int x, int y, const char* text, int font)
{
    // Font 5 is drawn with its top 7 pixels above y. In a window it goes through a temporary
    // surface 6 pixels per character wide and 7 high with the transparent background, at the
    // position MACIBM_startsurf3 returns in px, py. Other fonts are drawn only in a window, 13
    // pixels above y; with a gworld locked they draw nothing.
    if (font == 5) {
        if (locked) {
            HS_plot_string(x, y - 7, col, text, 800, 0);
            return;
        }
        int len = static_cast<int>(std::strlen(text));
        if (len == 0) return;
        int px = x, py = y - 7;
        MACIBM_startsurf3(x, y - 7, 6 * len, 7, COL_BLACK, &px, &py, 0);
        HS_plot_string(px, py, col, text, 800, 0);
        MACIBM_finishsurf3();
        return;
    }
    if (!locked) draw_window_text(col, x, y - 13, text, font);
}

// Polygon clipping -----------------------------------------------------------------------------

void thr_range_clip(float a, float b, float lo, float hi, float* t0, float* t1)
{
    // t0 and t1 are the fractions along a to b where the part inside lo..hi begins and ends: a =
    // -10, b = 30, lo = 0, hi = 20 gives 0.25 and 0.75. A segment wholly outside gives t1 <= t0,
    // which callers read as nothing visible.
    if (a < b) {
        *t0 = a < lo ? (lo - a) / (b - a) : 0.0f;
        *t1 = b > hi ? (hi - a) / (b - a) : 1.0f;
    } else if (a > b) {
        *t0 = a > hi ? (a - hi) / (a - b) : 0.0f;
        *t1 = b < lo ? (a - lo) / (a - b) : 1.0f;
    } else {
        // A constant coordinate is either inside for the whole segment or not at all.
        int inside = a >= lo && a <= hi;
        *t0 = inside ? 0.0f : 1.0f;
        *t1 = inside ? 1.0f : 0.0f;
    }
}

void thr_add_poly_point(int x, int y, int code)
{
    int last = poly_vert_max;
    // An input vertex repeating the last one is skipped, so the vertex shared by two consecutive
    // sides is stored once.
    if (code == 0 && last >= 0 && clip_code[last] == 0 && poly_x[last] == x && poly_y[last] == y) return;
    if (last + 1 >= POLY_MAX) return;  // a full outline keeps its first vertices
    poly_vert_max = last + 1;
    poly_x[last + 1] = x;
    poly_y[last + 1] = y;
    clip_code[last + 1] = code;
}

// Code 0 marks a vertex that is not on the box.
enum box_edge { EDGE_LEFT = 2, EDGE_RIGHT = 3, EDGE_TOP = 4, EDGE_BOTTOM = 5 };

// Box corners in clockwise order, each with the code of the edge that follows it.
static void add_corner(int k)
{
    // Corner k clockwise from top-left; each carries the code of the edge that follows it
    // clockwise.
    switch (k & 3) {
    case 0: thr_add_poly_point(X_LFT, Y_TOP, EDGE_TOP); break;
    case 1: thr_add_poly_point(X_RGT, Y_TOP, EDGE_RIGHT); break;
    case 2: thr_add_poly_point(X_RGT, Y_BOT, EDGE_BOTTOM); break;
    default: thr_add_poly_point(X_LFT, Y_BOT, EDGE_LEFT); break;
    }
}

// Adds the box corners passed when going clockwise from the edge the outline left by to the edge
// it comes back in by: from top to left adds top-right, bottom-right and bottom-left.
void thr_walk_poly(int from, int to)
{
    // A code of 0 means the vertex is not on the box, so there is no box path to walk.
    if (from == to || from == 0 || to == 0) return;
    // Edge positions clockwise: left 0, top 1, right 2, bottom 3; the corner after edge k is k.
    auto pos = [](int code) { return code == EDGE_LEFT ? 0 : code == EDGE_TOP ? 1 : code == EDGE_RIGHT ? 2 : 3; };
    for (int k = pos(from); k != pos(to); k = (k + 1) & 3) add_corner(k);
}

void thr_form_poly(int xa, int ya, int xb, int yb, int code_a, int code_b)
{
    // When the previous piece left by a different edge than this one enters by, the corners
    // between them are added first, so the outline follows the box boundary.
    if (poly_vert_max >= 0 && code_a != clip_code[poly_vert_max]) thr_walk_poly(clip_code[poly_vert_max], code_a);
    thr_add_poly_point(xa, ya, code_a);
    thr_add_poly_point(xb, yb, code_b);
}

// Clips to the x range, then clips the shortened segment to the y range. Entry and exit record the
// box edge crossed, chosen by the segment's direction; 0 means that end is an original vertex
// inside the box.
void thr_clip_poly_side(int x0, int y0, int x1, int y1)
{
    float t0, t1;
    thr_range_clip(static_cast<float>(x0), static_cast<float>(x1), static_cast<float>(X_LFT),
                   static_cast<float>(X_RGT), &t0, &t1);
    if (t1 <= t0) return;
    int entry = t0 <= 0.0f ? 0 : x1 > x0 ? EDGE_LEFT : EDGE_RIGHT;
    int exit = t1 >= 1.0f ? 0 : x1 > x0 ? EDGE_RIGHT : EDGE_LEFT;
    float dx = static_cast<float>(x1 - x0), dy = static_cast<float>(y1 - y0);
    int nx0 = static_cast<int>(x0 + t0 * dx), ny0 = static_cast<int>(y0 + t0 * dy);
    int nx1 = static_cast<int>(x0 + t1 * dx), ny1 = static_cast<int>(y0 + t1 * dy);
    thr_range_clip(static_cast<float>(ny0), static_cast<float>(ny1), static_cast<float>(Y_TOP),
                   static_cast<float>(Y_BOT), &t0, &t1);
    if (t1 <= t0) return;
    // A y cut lies further along than the x cut, so it replaces the recorded edge.
    if (t0 > 0.0f) entry = ny1 > ny0 ? EDGE_TOP : EDGE_BOTTOM;
    if (t1 < 1.0f) exit = ny1 > ny0 ? EDGE_BOTTOM : EDGE_TOP;
    dx = static_cast<float>(nx1 - nx0);
    dy = static_cast<float>(ny1 - ny0);
    thr_form_poly(static_cast<int>(nx0 + t0 * dx), static_cast<int>(ny0 + t0 * dy), static_cast<int>(nx0 + t1 * dx),
                  static_cast<int>(ny0 + t1 * dy), entry, exit);
}

void thr_finish_poly(int col)
{
    int last = poly_vert_max;
    if (last < 0) return;
    // Outline closing on the edge it began on: a repeated first vertex is dropped. Otherwise the
    // corners from the last exit round to the first entry are added.
    if (clip_code[last] == clip_code[0]) {
        if (poly_x[last] == poly_x[0] && poly_y[last] == poly_y[0]) poly_vert_max--;
    } else {
        thr_walk_poly(clip_code[last], clip_code[0]);
    }
    // The fan fill in MACIBM_polyN takes at most 8 vertices.
    if (poly_vert_max >= 0) MACIBM_polyN(col, poly_x, poly_y, poly_vert_max, 0);
}

void thr_clip_poly(int col, const int* xs, const int* ys, int last)
{
    // Resets the outline; each side i runs to i + 1, and the final vertex last runs back to 0.
    poly_vert_max = -1;
    for (int i = 0; i <= last; i++) {
        int j = i == last ? 0 : i + 1;
        thr_clip_poly_side(xs[i], ys[i], xs[j], ys[j]);
    }
    thr_finish_poly(col);
}

// Three-digit counters -----------------------------------------------------------------------------

void subADD_se(int x, int y, int col, int background, int digit) { pixel_digit(x, y, col, background, digit, 0, 1); }
void subADD_be(int x, int y, int col, int background, int digit) { pixel_digit(x, y, col, background, digit, 1, 1); }
// The no-erase forms pass COL_BLACK, the transparent colour, and the same last argument that
// draw_counter uses when it does not erase.
void subADD_sne(int x, int y, int col, int digit) { pixel_digit(x, y, col, COL_BLACK, digit, 0, 0); }
void subADD_bne(int x, int y, int col, int digit) { pixel_digit(x, y, col, COL_BLACK, digit, 1, 0); }

// Draws the hundreds, tens and units of value in cells 6 pixels apart; erase forms clear each
// cell to the background first. Without a locked gworld it goes through a temporary surface.
static void draw_counter(int col, int background, int x, int y, int value, int big, int erase)
{
    int h = big ? 7 : 5;
    int surf = !locked;
    // In a window the counter goes through a temporary surface, filled with the background when
    // erasing and with the transparent COL_BLACK otherwise; x and y become coordinates inside that
    // surface.
    if (surf) MACIBM_startsurf3(x, y, 16, h, erase ? background : COL_BLACK, &x, &y, erase);
    // Three single digits only for 0..999: 1234 gives a first digit of 12.
    int digits[3] = {value / 100, value / 10 % 10, value % 10};
    for (int k = 0; k < 3; k++) {
        int cx = x + 6 * k;
        if (erase) {
            // Clears the cell to the background so the previous digit does not show through.
            MACIBM_fillrect(background, cx, y, 3, h - 1, 0);
            pixel_digit(cx, y, col, background, digits[k], big, 1);
        } else {
            pixel_digit(cx, y, col, COL_BLACK, digits[k], big, 0);
        }
    }
    if (surf) MACIBM_finishsurf3();
}

void ADD_se(int col, int background, int x, int y, int value) { draw_counter(col, background, x, y, value, 0, 1); }
void ADD_be(int col, int background, int x, int y, int value) { draw_counter(col, background, x, y, value, 1, 1); }
// No-erase forms draw on the transparent COL_BLACK and leave the cells uncleared.
void ADD_sne(int col, int x, int y, int value) { draw_counter(col, COL_BLACK, x, y, value, 0, 0); }
void ADD_bne(int col, int x, int y, int value) { draw_counter(col, COL_BLACK, x, y, value, 1, 0); }

}  // namespace sylvair
