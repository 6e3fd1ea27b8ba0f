// palette_test.cpp -- the program colours: limits, time of day, cockpit lights, light
// amplification, the terrain haze table, the three regimes, and bitmap resources.
#include "platform/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "aircraft/aircraft_state.h"
#include "platform_fixture.h"
#include "render/render_state.h"
#include "render/scene_palette.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"

namespace sylvair {

using palette = platform_test;

static int red(int c) { return pe[c - 11][0]; }
static int green(int c) { return pe[c - 11][1]; }
static int blue(int c) { return pe[c - 11][2]; }

TEST_F(palette, white_below_53_is_limited_to_252_and_above_reaches_255)
{
    scn.time = 1;
    set_xsys_colors();
    EXPECT_EQ(red(33), 252);
    EXPECT_EQ(red(55), 255);
    EXPECT_EQ(green(12), 204);  // 0.8 x 255
    EXPECT_EQ(pe[0][3], 4);     // every entry keeps its own hardware slot
    MACIBM_assigncolor(62, 0.36f, 0.6f, 1.2f);
    EXPECT_EQ(blue(62), 255);
    EXPECT_EQ(red(62), 92);     // 0.36 x 255 = 91.8
}

TEST_F(palette, time_of_day_and_cockpit_lights)
{
    struct casestruct {
        int time, clights, paneltype;
        int r, g, b;  // colour 37 = (1.0, 1.0, 0.6)
    };
    static const casestruct cases[] = {
        {1, 1, 1, 252, 252, 153},
        {2, 1, 1, 230, 230, 138},  // x 0.9
        {3, 0, 1, 153, 153, 92},   // x 0.6
        {3, 1, 1, 252, 179, 107},  // red kept, green and blue x 0.7
        {4, 0, 1, 26, 26, 15},     // failed lights: a tenth
        {4, 1, 1, 243, 0, 0},      // red lighting of its lightness
        {4, 1, 2, 204, 153, 92},   // warm dimming
        {4, 1, 3, 252, 252, 153},  // other panels unchanged
    };
    for (const casestruct& c : cases) {
        SCOPED_TRACE(c.time * 100 + c.clights * 10 + c.paneltype);
        scn.time = c.time;
        rel.clights = c.clights;
        pln.paneltype = c.paneltype;
        set_xsys_colors();
        EXPECT_EQ(red(37), c.r);
        EXPECT_EQ(green(37), c.g);
        EXPECT_EQ(blue(37), c.b);
        EXPECT_EQ(red(55), 255);  // never dimmed
    }
}

// Under the red cockpit lighting of a night flight, what is drawn over something else stays
// readable: lightness, not the brightest component, sets each red (that made the attitude
// indicator's sky and ground two nearly equal reds, and red "brakes" on yellow unreadable).
TEST_F(palette, night_red_lighting_keeps_what_is_drawn_over_apart)
{
    scn.time = 4;
    rel.clights = 1;
    pln.paneltype = 1;
    set_xsys_colors();
    struct { int front, back; } pairs[] = {
        {40, 42},  // attitude sky against ground
        {19, 17},  // "brakes" set: red on yellow
        {27, 11},  // "brakes" released: grey on black
        {12, 11},  // green read-outs on black
        {33, 24},  // white needles and lettering on a dark grey face
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.front);
        EXPECT_EQ(green(p.front), 0);
        int lo = std::min(red(p.front), red(p.back)), hi = std::max(red(p.front), red(p.back));
        EXPECT_GE(hi, 1.8 * lo) << red(p.front) << " on " << red(p.back);
        EXPECT_GE(hi - lo, 40);
    }
}

TEST_F(palette, light_amplification_turns_everything_green)
{
    scn.time = 1;
    scn.lamp = 1;
    set_xsys_colors();
    EXPECT_EQ(red(33), 0);
    EXPECT_EQ(green(33), 153);  // 1.0^0.4 x 0.6
    EXPECT_EQ(blue(33), 0);
    MACIBM_assigncolor(62, 0.36f, 0.6f, 1.2f);
    EXPECT_EQ(green(62), 252);  // 1.2^0.4 limited to 0.99, no 0.6 factor above 52
    MACIBM_assigncolor(62, 0.1f, 0.2f, 0.5f);
    EXPECT_EQ(green(62), 193);  // 0.5^0.4 = 0.758
}

TEST_F(palette, haze_level_9_stays_short_of_the_haze_colour)
{
    scn.time = 1;
    atm.temp_SL = 59.0f;
    set_palette_for_conditions(0);
    // Day: level ground (0.48, 0.96, 0.36), shade 0 x 0.6; haze = clear sky (0.36, 0.6, 1.2).
    float base_g = 0.96f * 0.6f, haze_g = 0.6f;
    int g9 = static_cast<int>(std::lround((base_g + (haze_g - base_g) * 10.0f / 11.0f) * 255.0f));
    EXPECT_EQ(green(65 + 18 * 9), g9);
    EXPECT_NE(green(65 + 18 * 9), green(62));
    int g0 = static_cast<int>(std::lround((base_g + (haze_g - base_g) / 11.0f) * 255.0f));
    EXPECT_EQ(green(65), g0);
    EXPECT_EQ(blue(62), 255);
    EXPECT_EQ(scn.starmax, 1999);
    EXPECT_EQ(scn.draw_lights, 0);
    // The display palette follows.
    EXPECT_EQ(hw_palette[65][1], g0);
    EXPECT_EQ(hw_palette[255][0], 255);  // a static colour of the system
}

TEST_F(palette, overcast_haze_is_the_cloud_underside)
{
    scn.time = 2;
    atm.cld_type = 1;
    atm.temp_SL = 20.0f;  // snow
    set_palette_for_conditions(0);
    EXPECT_EQ(scn.starmax, 999);
    EXPECT_EQ(scn.draw_lights, 1);
    // light 0.6 x 0.8 = 0.48; underside 0.192; snow level ground 0.528 (x 0.6 for shade 0).
    float base = 0.528f * 0.6f, haze = 0.48f * 0.4f;
    float v = (base + (haze - base) * 5.0f / 11.0f) * 255.0f;  // haze level 4
    EXPECT_EQ(red(65 + 18 * 4), static_cast<int>(std::lround(v)));
}

TEST_F(palette, above_an_overcast_every_terrain_index_is_cloud_top_grey)
{
    scn.time = 1;
    atm.cld_type = 1;
    scn.abovetops = 1;
    set_palette_for_conditions(0);
    for (int i = 65; i <= 245; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(red(i), green(i));
        EXPECT_EQ(green(i), blue(i));
    }
    EXPECT_EQ(red(65), red(64));  // 1x the cloud top
    EXPECT_EQ(red(245), 255);     // 2x of 0.672 passes 1
}

TEST_F(palette, map_regime)
{
    scn.time = 1;
    set_palette_for_conditions(1);
    EXPECT_EQ(green(65), 38);   // (0, 0.15, 0.3)
    EXPECT_EQ(green(66), 153);  // 0.6
    EXPECT_EQ(green(155), 77);  // half of it
    EXPECT_EQ(red(156), 102);
    EXPECT_EQ(red(245), 51);
}

TEST_F(palette, start_up_tones)
{
    scn.time = 0;
    set_startup_colors();
    const int rows[][4] = {{59, 173, 148, 173}, {64, 156, 132, 165}, {241, 33, 24, 33}, {245, 24, 16, 41}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r[0]);
        EXPECT_EQ(red(r[0]), r[1]);
        EXPECT_EQ(green(r[0]), r[2]);
        EXPECT_EQ(blue(r[0]), r[3]);
    }
    for (int c = 60; c <= 245; c++) EXPECT_LE(red(c), red(c - 1)) << c;
    EXPECT_EQ(red(56), 0);
    EXPECT_EQ(red(57), 255);
}

// Writes an 8-bit BMP of w x h (bottom-up) with a table of ncol entries.
static void write_bmp(const char* path, int w, int h, const unsigned char (*table)[4], int ncol,
                      const unsigned char* pixels)
{
    int stride = (w + 3) & ~3;
    std::FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    auto u16 = [f](int v) { std::fputc(v & 255, f); std::fputc((v >> 8) & 255, f); };
    auto u32 = [&](long v) { u16(static_cast<int>(v & 0xffff)); u16(static_cast<int>((v >> 16) & 0xffff)); };
    long off = 14 + 40 + 4L * ncol;
    std::fputs("BM", f);
    u32(off + static_cast<long>(stride) * h);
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
    u32(ncol);
    u32(0);
    std::fwrite(table, 4, static_cast<size_t>(ncol), f);
    for (int r = h - 1; r >= 0; r--) {
        std::fwrite(pixels + r * w, 1, static_cast<size_t>(w), f);
        for (int k = w; k < stride; k++) std::fputc(0, f);
    }
    std::fclose(f);
}

TEST_F(palette, bitmap_maps_to_the_nearest_colour_after_dimming)
{
    std::filesystem::create_directories(std::string(dir) + "bitmaps");
    scn.time = 1;
    set_xsys_colors();
    push_palette();
    // Entry 11 pure red, entry 12 pure green (stored blue, green, red), entry 1 white.
    unsigned char table[13][4] = {};
    table[1][0] = table[1][1] = table[1][2] = 255;
    table[11][2] = 255;
    table[12][1] = 255;
    const unsigned char px[6] = {11, 12, 1, 12, 11, 1};  // 3 x 2, top row first
    write_bmp((std::string(dir) + "bitmaps/300.bmp").c_str(), 3, 2, table, 13, px);
    clear_window(30);
    MACIBM_bitmap(10, 20, 300);
    EXPECT_EQ(win_pixels[0][20][10], 18);   // red
    EXPECT_EQ(win_pixels[0][20][12], 55);   // white: entries below 11 keep their colour
    EXPECT_EQ(win_pixels[0][21][10], 250);  // pure green is a static colour
    EXPECT_EQ(win_pixels[0][21][12], 55);
    EXPECT_EQ(win_pixels[0][22][10], 30);
    // At night with failed lights entry 11 dims to a tenth: the nearest is a dark colour.
    scn.time = 4;
    rel.clights = 0;
    MACIBM_bitmap(10, 20, 300);
    EXPECT_NE(win_pixels[0][20][10], 18);
    EXPECT_EQ(win_pixels[0][20][12], 55);   // entry 1 is never dimmed
    // While a gworld is locked nothing is drawn.
    clear_window(30);
    lock_small(4, 4, 11);
    MACIBM_bitmap(10, 20, 300);
    EXPECT_EQ(win_pixels[0][20][10], 30);
}

TEST_F(palette, missing_or_broken_bitmaps_are_fatal_with_the_id)
{
    EXPECT_EXIT_LINES(MACIBM_bitmap(0, 0, 777), "Can't find resource bitmap!", "777");
    std::filesystem::create_directories(std::string(dir) + "bitmaps");
    std::FILE* f = std::fopen((std::string(dir) + "bitmaps/778.bmp").c_str(), "wb");
    std::fputs("BM this is not a picture at all, only some words in a file of its name", f);
    std::fclose(f);
    EXPECT_EXIT_LINES(MACIBM_bitmap(0, 0, 778), "Can't load resource bitmap!", "778");
}

TEST_F(palette, dib_header_helpers)
{
    unsigned char h[200] = {40};
    h[14] = 8;
    EXPECT_EQ(DIBNumColors(h), 256);
    h[14] = 4;
    EXPECT_EQ(DIBNumColors(h), 16);
    EXPECT_EQ(PaletteSize(h), 64);
    EXPECT_EQ(FindDIBBits(h), h + 40 + 64);
    h[32] = 13;
    EXPECT_EQ(DIBNumColors(h), 13);
    h[32] = 0;
    h[14] = 24;
    EXPECT_EQ(DIBNumColors(h), 0);
}

}  // namespace sylvair
