// artgen.cpp -- generator of the resource pictures: each is drawn with the program's own raster
// primitives and 5 x 7 font into an off-screen surface and written as an 8-bit BMP with its
// colour table. Usage: artgen OUTPUT_FOLDER. Deterministic: no randomness, no clock.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform_state.h"
#include "platform/raster.h"
#include "render/render_state.h"
#include "output_art.h"
#include "panel_art.h"
#include "window_art.h"

namespace sylvair {

int write_bmp(const char* path, int w, int h)
{
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return 0;
    int stride = (w + 3) & ~3;
    long off = 14 + 40 + 4 * 256, size = off + static_cast<long>(stride) * h;
    auto u16 = [f](long v) { std::fputc(static_cast<int>(v & 255), f); std::fputc(static_cast<int>((v >> 8) & 255), f); };
    auto u32 = [&](long v) { u16(v & 0xffff); u16((v >> 16) & 0xffff); };
    std::fputs("BM", f);
    u32(size);
    u32(0);
    u32(off);
    u32(40);
    u32(w);
    u32(h);
    u16(1);
    u16(8);
    u32(0);
    u32(static_cast<long>(stride) * h);
    u32(2835);
    u32(2835);
    u32(256);
    u32(0);
    for (const unsigned char* c : hw_palette) {
        std::fputc(c[2], f);
        std::fputc(c[1], f);
        std::fputc(c[0], f);
        std::fputc(0, f);
    }
    for (int y = h - 1; y >= 0; y--) {
        std::fwrite(pix + y * row, 1, static_cast<size_t>(w), f);
        for (int k = w; k < stride; k++) std::fputc(0, f);
    }
    return std::fclose(f) == 0;
}

namespace {

// Colour-table indices of the pictures: the start-up picture is drawn in the program colours
// in effect while it shows (fixed colours 11..55, the muted tones 59..245, light to dark).
constexpr int BLACK = 11, RED = 18, GREY_DARK = 24, GREY = 27, GREY_LIGHT = 31, BLUE = 43, GOLD = 54, WHITE = 55;
constexpr int TONE_LIGHT = 59, TONE_DARK = 245;
constexpr int SKY_TOP = 205, SKY_HORIZON = 62;
constexpr int GROUND_NEAR = 238, GROUND_FAR = 175;
constexpr int FAR_HILLS = 120, NEAR_HILLS = 150, HILL_SHADE = 160;

// A convex polygon of up to eight vertices.
static void convex(int col, const int* xs, const int* ys, int n) { MACIBM_polyN(col, xs, ys, n - 1, 0); }

// A disc drawn as a fan of 8-vertex slices.
static void disc(int col, int cx, int cy, int r)
{
    for (int s = 0; s < 8; s++) {
        int xs[8], ys[8];
        xs[0] = cx;
        ys[0] = cy;
        for (int k = 0; k < 7; k++) {
            float a = (static_cast<float>(s) * 6.0f + static_cast<float>(k)) * 6.2831853f / 48.0f;
            xs[k + 1] = cx + static_cast<int>(std::lround(r * std::cos(a)));
            ys[k + 1] = cy + static_cast<int>(std::lround(r * std::sin(a)));
        }
        convex(col, xs, ys, 8);
    }
}

// Text in the 5 x 7 font with every pixel a block of scale x scale.
static void big_text(int x, int y, int scale, int col, const char* text)
{
    unsigned char* picture = pix;
    int picture_row = row;
    unsigned char cell[7 * 5];
    for (const char* p = text; *p; p++, x += 6 * scale) {
        // Draw the glyph on a scratch surface, then copy it up scaled.
        MACIBM_initgworld(4, 5, 7);
        MACIBM_settogworld(4, 5, 7, 0, 1);
        plot_letter(0, 0, 1, 0, *p);
        for (int r = 0; r < 7; r++)
            for (int c = 0; c < 5; c++) cell[r * 5 + c] = pix[r * row + c];
        MACIBM_disposegworld(4);
        pix = picture;
        row = picture_row;
        for (int r = 0; r < 7; r++)
            for (int c = 0; c < 5; c++)
                if (cell[r * 5 + c]) MACIBM_fillrect(col, x + c * scale, y + r * scale, scale - 1, scale - 1, 0);
    }
}

// The aircraft seen from above, banking away: a low-wing monoplane as convex pieces, rotated
// by angle (degrees) about its centre and scaled.
static void aircraft(int cx, int cy, float scale, float angle)
{
    float ca = std::cos(angle * 0.0174533f), sa = std::sin(angle * 0.0174533f);
    auto piece = [&](int col, const float (*p)[2], int n) {
        int xs[8], ys[8];
        for (int k = 0; k < n; k++) {
            float x = p[k][0] * scale, y = p[k][1] * scale;
            xs[k] = cx + static_cast<int>(std::lround(x * ca - y * sa));
            ys[k] = cy + static_cast<int>(std::lround(x * sa + y * ca));
        }
        convex(col, xs, ys, n);
    };
    // Planform in units, nose up (negative y), span along x.
    static const float wing_left[][2] = {{-4, -8}, {-4, 6}, {-52, 4}, {-54, -3}, {-50, -6}};
    static const float wing_right[][2] = {{4, -8}, {50, -6}, {54, -3}, {52, 4}, {4, 6}};
    static const float tail[][2] = {{-3, 36}, {-20, 40}, {-21, 45}, {21, 45}, {20, 40}, {3, 36}};
    static const float fuselage_front[][2] = {{-2, -28}, {2, -28}, {5, -22}, {5, 10}, {-5, 10}, {-5, -22}};
    static const float fuselage_rear[][2] = {{-5, 10}, {5, 10}, {2, 46}, {-2, 46}};
    static const float canopy[][2] = {{-3, -16}, {3, -16}, {3, -6}, {-3, -6}};
    static const float spinner[][2] = {{-2, -28}, {0, -31}, {2, -28}};
    static const float prop[][2] = {{-14, -30}, {14, -30}, {14, -29}, {-14, -29}};
    static const float edge_left[][2] = {{-4, -8}, {-50, -6}, {-51, -4}, {-4, -6}};
    static const float edge_right[][2] = {{4, -8}, {4, -6}, {51, -4}, {50, -6}};
    piece(RED, wing_left, 5);
    piece(RED, wing_right, 5);
    piece(WHITE, edge_left, 4);
    piece(WHITE, edge_right, 4);
    piece(RED, tail, 6);
    piece(BLACK, fuselage_front, 6);
    piece(BLACK, fuselage_rear, 4);
    piece(BLUE, canopy, 4);
    piece(WHITE, spinner, 3);
    piece(BLACK, prop, 4);
}

// Picture 500: the start-up picture, 800 x 580.
static int draw_startup(const char* folder)
{
    scn.time = 0;
    set_xsys_colors();
    set_startup_colors();
    push_palette();
    const int w = 800, h = 580, horizon = 390;
    MACIBM_initgworld(0, w, h);
    MACIBM_settogworld(0, w, h, SKY_TOP, 1);
    for (int y = 0; y < horizon; y++) MACIBM_hshline(SKY_TOP + (SKY_HORIZON - SKY_TOP) * y / (horizon - 1), 0, y, w);
    disc(TONE_LIGHT, 640, 300, 46);
    disc(WHITE, 640, 300, 34);
    // Far range, then nearer hills, each a row of triangles standing on the horizon.
    static const int far_peaks[][2] = {{0, 350}, {70, 330}, {150, 345}, {230, 312}, {320, 340}, {400, 322},
                                       {480, 348}, {560, 318}, {650, 338}, {730, 326}, {800, 344}};
    for (int k = 0; k + 1 < 11; k++) {
        int xs[4] = {far_peaks[k][0], far_peaks[k + 1][0], far_peaks[k + 1][0], far_peaks[k][0]};
        int ys[4] = {far_peaks[k][1], far_peaks[k + 1][1], horizon, horizon};
        convex(FAR_HILLS, xs, ys, 4);
    }
    static const int near_peaks[][2] = {{0, 372}, {90, 360}, {190, 376}, {300, 366}, {420, 380},
                                        {520, 364}, {640, 374}, {720, 362}, {800, 370}};
    for (int k = 0; k + 1 < 9; k++) {
        int xs[4] = {near_peaks[k][0], near_peaks[k + 1][0], near_peaks[k + 1][0], near_peaks[k][0]};
        int ys[4] = {near_peaks[k][1], near_peaks[k + 1][1], horizon, horizon};
        convex(k % 2 ? NEAR_HILLS : HILL_SHADE, xs, ys, 4);
    }
    for (int y = horizon; y < h; y++)
        MACIBM_hshline(GROUND_FAR + (GROUND_NEAR - GROUND_FAR) * (y - horizon) / (h - 1 - horizon), 0, y, w);
    // The runway running away to the horizon, with its centre line.
    int rx[4] = {388, 412, 560, 240}, ry[4] = {horizon, horizon, h - 1, h - 1};
    convex(GREY_DARK, rx, ry, 4);
    for (int k = 0; k < 8; k++) {
        float t0 = static_cast<float>(k) / 8.0f + 0.02f, t1 = t0 + 0.06f;
        int y0 = horizon + static_cast<int>((h - 1 - horizon) * t0 * t0);
        int y1 = horizon + static_cast<int>((h - 1 - horizon) * t1 * t1);
        int hw0 = 1 + static_cast<int>(4 * t0), hw1 = 1 + static_cast<int>(4 * t1);
        int xs[4] = {400 - hw0, 400 + hw0, 400 + hw1, 400 - hw1}, ys[4] = {y0, y0, y1, y1};
        convex(WHITE, xs, ys, 4);
    }
    aircraft(300, 250, 2.6f, 24.0f);
    big_text(196 + 5, 70 + 5, 10, TONE_DARK, "SYLVAIR");
    big_text(196, 70, 10, WHITE, "SYLVAIR");
    big_text(256, 160, 3, GOLD, "FLIGHT SIMULATOR");
    HS_plot_string(700, 560, WHITE, "HERITAGE-3", 800, 0);
    char path[600];
    std::snprintf(path, sizeof path, "%s/500.bmp", folder);
    return write_bmp(path, w, h);
}

}  // namespace
}  // namespace sylvair

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTPUT_FOLDER\n");
        return 2;
    }
    if (!sylvair::draw_startup(argv[1]) || !sylvair::draw_panel_art(argv[1]) ||
        !sylvair::draw_window_art(argv[1]) || !sylvair::draw_output_art(argv[1])) {
        std::fprintf(stderr, "artgen: cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
