// airport_scenery_test.cpp -- runway surfaces, markings and numbers, light positions and their
// removal on crossing surfaces, hangars and tower, and the building and tower rings.
#include <cmath>
#include <string>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/headless.h"
#include "render/render_state.h"
#include "world/airport_scenery.h"
#include "world/latlon.h"
#include "world/nav_database.h"
#include "world/terrain_region.h"
#include "world/world_fixture.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

class scenery : public world_sandbox {
protected:
    void SetUp() override
    {
        world_sandbox::SetUp();
        headless_throw_on_exit = 1;
        sim_srand(1);
        env.lat_sou = 33;
        env.lon_wes = -119;
        flt.lat = 34.0f;
        flt.lon = -117.5f;
        write_database("apt_dat", {airport_line("KAAA", "Test field", 34.0f, -117.5f, 9, 'x', 90, 8000, 150, 0)});
        write_database("nav_dat", {"3 34.0 -118.0 0 112 20 0 PDZ  PARADISE VORTAC"});
        init_country_data();
        load_region();  // no terrain files: open sea at 0 m, the field flattened
        k = msc.loc_index = 0;
        apt_z[k] = 0.0f;
        apt_twr[k] = 1;
    }
    void TearDown() override
    {
        headless_throw_on_exit = 0;
        world_sandbox::TearDown();
    }
    // Runway r of the test airport: centre offset (m east, north) from the first runway's centre.
    void set_runway(int r, float east, float north, int num, char lr, int hdng, int len, int width, int code = 0)
    {
        float y = y_with_lat(34.0f) + north;
        float x = x_with_latlon(34.0f, -117.5f) + east;
        apt_lat[k][r] = lat_with_y(y);
        apt_lon[k][r] = lon_with_xy(x, y);
        apt_num[k][r] = num;
        apt_lr[k][r] = lr;
        apt_hdng[k][r] = hdng;
        apt_len[k][r] = len;
        apt_width[k][r] = width;
        apt_lite[k][r] = code;
    }
    // The centre of runway r in the local frame.
    float cx(int r) { return x_with_latlon(apt_lat[k][r], apt_lon[k][r]); }
    float cy(int r) { return y_with_lat(apt_lat[k][r]); }
    // The character painted at across position x (fraction of W) with its first row at b0
    // (fraction of L), read back from the marking slots of runway r: 21 cells, '#' marked.
    std::string read_glyph(int r, float x, float b0, int end)
    {
        float L = static_cast<float>(apt_len[k][r]), W = static_cast<float>(apt_width[k][r]);
        float s = end ? -1.0f : 1.0f, cell = 0.066f * W / L;
        std::string g;
        for (int q = 0; q < 7; q++)
            for (int c = 0; c < 3; c++) {
                float a = (x + s * 0.033f * (c + 0.5f)) * W, b = (b0 + s * cell * (q + 0.5f)) * L;
                float px = cx(r) + rx(a, b, apt_hdng[k][r]), py = cy(r) + ry(a, b, apt_hdng[k][r]);
                bool marked = false;
                for (int m = 8; m <= rwy.max[r]; m++) {
                    float mx = 0, my = 0;
                    for (int n = 0; n < 4; n++) {
                        mx += 0.25f * rwy.markx[m][n][r];
                        my += 0.25f * rwy.marky[m][n][r];
                    }
                    if (std::fabs(mx - px) < 0.1f && std::fabs(my - py) < 0.1f) marked = true;
                }
                g += marked ? '#' : '.';
            }
        return g;
    }
    int k = 0;
};

// The glyphs as rows 0..6 run together.
const char* const G0 = "####.##.##.##.##.####";
const char* const G1 = "..#..#..#..#..#..#..#";
const char* const G2 = "####..#..###..#..####";
const char* const G3 = "###..#..####..#..####";
const char* const G6 = "####.##.#####..#..#..";
const char* const G7 = "..#..#..#..#..#..####";
const char* const G8 = "####.##.#####.##.####";
const char* const G9 = "..#..#..#####.##.####";
const char* const GL = "####..#..#..#..#..#..";
const char* const GR = "#.##.##.###.#.##.###.";
const char* const BLANK = ".....................";

TEST_F(scenery, lighting_codes_decode_per_end)
{
    struct {
        int code, gls0, rwy0, app0, gls1, rwy1, app1;
    } cases[] = {
        {0, 1, 1, 1, 1, 1, 1},
        {325, 3, 2, 5, 1, 1, 1},
        {226056, 1, 5, 6, 2, 2, 6},
        {111000, 1, 1, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        set_runway(0, 0, 0, 9, 'x', 90, 1500, 45, c.code);
        setnewlocale();
        EXPECT_EQ(env.lgt_gls[0][0], c.gls0) << c.code;
        EXPECT_EQ(env.lgt_rwy[0][0], c.rwy0) << c.code;
        EXPECT_EQ(env.lgt_app[0][0], c.app0) << c.code;
        EXPECT_EQ(env.lgt_gls[0][1], c.gls1) << c.code;
        EXPECT_EQ(env.lgt_rwy[0][1], c.rwy1) << c.code;
        EXPECT_EQ(env.lgt_app[0][1], c.app1) << c.code;
    }
}

TEST_F(scenery, light_counts_and_zones_follow_the_runway_size)
{
    struct {
        int len, width, tway, runoff, n, amber1, altred, red;
    } cases[] = {
        {1500, 45, 1, 1, 25, 10, 12, 6},  // 4921 ft by 148 ft
        {150, 45, 0, 0, 49, 2, 1, 0},     // 492 ft: 10 ft spacing, 20 ft caution zone
        {600, 20, 0, 0, 10, 4, 4, 2},     // 1969 ft: 10 lights at the lower limit
        {4500, 60, 1, 1, 49, 10, 15, 7},  // 14764 ft: 49 lights at the upper limit
    };
    for (const auto& c : cases) {
        set_runway(0, 0, 0, 9, 'x', 90, c.len, c.width);
        setnewlocale();
        int n = env.rwaymax1[0];
        EXPECT_EQ(env.tway[0], c.tway) << c.len;
        EXPECT_EQ(env.runoff[0], c.runoff) << c.len;
        EXPECT_EQ(n, c.n) << c.len;
        EXPECT_EQ(env.rwaymax2[0], n + 50);
        EXPECT_EQ(env.RCLSmax[0], n + 100);
        EXPECT_EQ(env.twaymax1[0], n + 150);
        EXPECT_EQ(env.twaymax2[0], n + 200);
        EXPECT_LT(env.twaymax2[0], LIGHT_DIM);
        EXPECT_EQ(env.amber1[0], c.amber1) << c.len;
        EXPECT_EQ(env.amber2[0], n - c.amber1);
        EXPECT_EQ(env.amber3[0], n + 50 - c.amber1);
        EXPECT_EQ(env.amber4[0], c.amber1 + 50);
        EXPECT_EQ(env.altred1[0], n + 100 - c.altred) << c.len;
        EXPECT_EQ(env.altred2[0], 100 + c.altred);
        EXPECT_EQ(env.red1[0], n + 100 - c.red) << c.len;
        EXPECT_EQ(env.red2[0], 100 + c.red);
        EXPECT_LE(rwy.max[0], MARK_DIM - 1);
    }
}

TEST_F(scenery, lights_stand_where_the_runway_is)
{
    // Runway 09 of 1500 m by 45 m heading east with full approach lights and a precision indicator.
    set_runway(0, 0, 0, 9, 'x', 90, 1500, 45, 306306);
    setnewlocale();
    float x = cx(0), y = cy(0);
    struct {
        int light;
        float east, north, up;
    } cases[] = {
        {0, -750, 23.5f, 0.5f},          // left edge, near end (left of an eastward runway is north)
        {25, 750, 23.5f, 0.5f},          // left edge, far end
        {75, 750, -23.5f, 0.5f},         // right edge, far end
        {100, -720, 0, 0},               // first centreline light 30 m in
        {250, -1250, 2.25f, 0.5f},       // approach row 500 m out
        {259, -800, 2.25f, 0.5f},        // and 50 m out
        {276, -750 + 150, 51, 1.5f},     // precision indicator, a = -W - 6
        {501, -752, 27, 0.5f},           // threshold bar from -0.6 W
        {513, -752, -27, 0.5f},          // to +0.6 W
        {526, 752, -27, 0.5f},
        {561, 1250, -2.25f, 0.5f},       // opposite end's approach row, turned round
        {811, 1300, 2.25f, 0.5f},        // its outer centre row 550 m out
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(rwayx[c.light][0], x + c.east, 0.05f) << c.light;
        EXPECT_NEAR(rwayy[c.light][0], y + c.north, 0.05f) << c.light;
        EXPECT_NEAR(rwayz[c.light][0], c.up, 0.01f) << c.light;
    }
    // The flasher starts 500 m out on the centreline and moves 50 m towards the runway each tick.
    EXPECT_NEAR(scn.rabbitsx[0][0], x - 1250, 0.05f);
    EXPECT_NEAR(scn.rabbitsy[0][0], y, 0.05f);
    EXPECT_NEAR(scn.rabbitdx[0][0], 50, 0.05f);
    EXPECT_NEAR(scn.rabbitsx[0][1], x + 1250, 0.05f);
    EXPECT_NEAR(scn.rabbitdx[0][1], -50, 0.05f);
    // The surface of an eastward runway with overruns: 1650 m by 45 m, corners clockwise from the
    // north-west.
    EXPECT_NEAR(rwy.markx[0][0][0], x + 825, 0.05f);
    EXPECT_NEAR(rwy.marky[0][0][0], y + 22.5f, 0.05f);
    EXPECT_NEAR(rwy.markx[0][2][0], x - 825, 0.05f);
    EXPECT_NEAR(rwy.marky[0][2][0], y - 22.5f, 0.05f);
}

TEST_F(scenery, runway_numbers_and_letters_read_from_each_approach)
{
    const float near_b0 = 1.0f / 36.0f - 0.5f, far_b0 = 35.0f / 36.0f - 0.5f;
    struct {
        int num;
        char lr;
        const char *near_tens, *near_units, *near_letter, *far_tens, *far_units, *far_letter;
    } cases[] = {
        {9, 'L', G0, G9, GL, G2, G7, GR},
        {36, 'x', G3, G6, nullptr, G1, G8, nullptr},
        {18, 'x', G1, G8, nullptr, G3, G6, nullptr},
        {9, 'C', G0, G9, BLANK, G2, G7, BLANK},
    };
    for (const auto& c : cases) {
        set_runway(0, 0, 0, c.num, c.lr, c.num * 10 % 360, 1500, 45);
        setnewlocale();
        float t = c.lr == 'x' ? -0.12f : -0.19f;
        EXPECT_EQ(read_glyph(0, t, near_b0, 0), c.near_tens) << c.num;
        EXPECT_EQ(read_glyph(0, t + 0.14f, near_b0, 0), c.near_units) << c.num;
        EXPECT_EQ(read_glyph(0, -t, far_b0, 1), c.far_tens) << c.num;
        EXPECT_EQ(read_glyph(0, -t - 0.14f, far_b0, 1), c.far_units) << c.num;
        if (c.near_letter) {
            EXPECT_EQ(read_glyph(0, 0.09f, near_b0, 0), c.near_letter) << c.num;
            EXPECT_EQ(read_glyph(0, -0.09f, far_b0, 1), c.far_letter) << c.num;
        }
    }
}

// Runway numbers that no database record should hold still only draw glyphs of the table.
TEST_F(scenery, runway_numbers_outside_the_compass_draw_no_glyph_beyond_the_table)
{
    for (int num : {65536, 1000000, -100, 2147483647}) {
        SCOPED_TRACE(num);
        set_runway(0, 0, 0, num, 'L', 90, 1500, 45);
        setnewlocale();
    }
}

TEST_F(scenery, three_runways_with_letters_and_a_crossing_runway_lose_their_covered_lights)
{
    set_runway(0, 0, 0, 9, 'L', 90, 2100, 45);
    set_runway(1, 0, -600, 9, 'R', 90, 2100, 45);
    set_runway(2, 0, 0, 18, 'x', 180, 1500, 45);  // crosses both at its centre line
    setnewlocale();
    EXPECT_EQ(env.rwaymax, 2);
    const float near_b0 = 1.0f / 36.0f - 0.5f, far_b0 = 35.0f / 36.0f - 0.5f;
    EXPECT_EQ(read_glyph(0, 0.09f, near_b0, 0), GL);
    EXPECT_EQ(read_glyph(0, -0.09f, far_b0, 1), GR);
    EXPECT_EQ(read_glyph(1, 0.09f, near_b0, 0), GR);
    EXPECT_EQ(read_glyph(1, -0.09f, far_b0, 1), GL);
    EXPECT_EQ(read_glyph(2, -0.12f, near_b0, 0), G1);
    EXPECT_EQ(read_glyph(2, -0.02f, far_b0, 1), G6);
    for (int r = 0; r < 3; r++) EXPECT_LE(rwy.max[r], MARK_DIM - 1);

    // Edge lights of the two eastward runways are removed where they stand on runway 18's surface
    // (45 m wide) or on its parallel taxiway (90 to 112.5 m west of its centre line), 1 m tolerance.
    for (int r = 0; r < 2; r++) {
        int n = env.rwaymax1[r];
        ASSERT_EQ(n, 34);
        int removed = 0;
        for (int i = 1; i < n; i++) {
            float east = -1050.0f + 2100.0f * i / n;
            bool covered = std::fabs(east) < 23.5f || (east > -113.5f && east < -89.0f);
            for (int side = 0; side < 2; side++) {
                int light = i + 50 * side;
                EXPECT_EQ(rwayx[light][r] == 0.0f && rwayy[light][r] == 0.0f, covered) << r << " " << light;
                removed += covered;
            }
        }
        EXPECT_GE(removed, 2);
    }
    EXPECT_EQ(rwayx[17][0], 0.0f);  // the light at the crossing itself
    // Runway 18's own left edge light 90 m south of its centre stands on 09L's taxiway; its ends stay.
    ASSERT_EQ(env.rwaymax1[2], 25);
    EXPECT_EQ(rwayx[14][2], 0.0f);
    EXPECT_NE(rwayx[13][2], 0.0f);
    EXPECT_NE(rwayx[0][2], 0.0f);
}

TEST_F(scenery, hangars_and_tower_stand_clear_of_the_runways)
{
    set_runway(0, 0, 0, 9, 'x', 90, 1500, 45);
    set_runway(1, 0, -400, 18, 'x', 180, 2500, 45);  // the longest, its buildings to the west
    setnewlocale();
    EXPECT_TRUE(in_runway123(cx(0), cy(0)));
    EXPECT_FALSE(in_runway123(cx(0), cy(0) + 5000));
    int hangars = 0, towers = 0;
    for (int n = 0; n < OBS_DIM; n++) {
        if (obs_type[n] != 93 && obs_type[n] != 1) continue;
        hangars += obs_type[n] == 93;
        towers += obs_type[n] == 1;
        EXPECT_FALSE(in_runway123(obs_x[n], obs_y[n])) << n;
        EXPECT_LT(obs_x[n], cx(1)) << n;  // heading south, right is west
    }
    EXPECT_EQ(hangars, 4);
    EXPECT_EQ(towers, 1);
    // A second visit adds nothing.
    setnewlocale();
    int again = 0;
    for (int n = 0; n < OBS_DIM; n++) again += obs_type[n] == 93 || obs_type[n] == 1;
    EXPECT_EQ(again, 5);
}

TEST_F(scenery, buildings_keep_25_m_apart_and_fill_a_ring)
{
    float x0 = x_with_latlon(34.0f, -118.0f), y0 = y_with_lat(34.0f);
    auto place = [&](float east, float north, int style) {
        float y = y0 + north;
        make_a_bldng(lat_with_y(y), lon_with_xy(x0 + east, y), 100.0f, style, 0, 0);
    };
    auto count = [] {
        int c = 0;
        for (int n = 0; n < OBS_DIM; n++) c += obs_type[n] != 0;
        return c;
    };
    place(0, 0, 5);
    place(20, 0, 5);
    EXPECT_EQ(count(), 1);
    place(30, 0, 6);
    EXPECT_EQ(count(), 2);
    // Fill the ring: the 801st building of the table takes the place of the oldest.
    int first = -1;
    for (int n = 0; n < OBS_DIM; n++)
        if (obs_type[n] == 5) first = n;
    for (int m = 0; m < OBS_DIM - 2; m++) place(100.0f + 40.0f * (m % 40), 100.0f + 40.0f * (m / 40), 2);
    EXPECT_EQ(count(), OBS_DIM);
    place(-500, -500, 93);
    EXPECT_EQ(obs_type[first], 93);
    EXPECT_NEAR(obs_dz[first][3], 6.0f, 1e-4f);

    // Towers keep 10 m apart.
    float y = y0 + 1000;
    make_a_tower(lat_with_y(y), lon_with_xy(x0, y), 150.0f, 3, 0, 0);
    make_a_tower(lat_with_y(y), lon_with_xy(x0 + 8, y), 150.0f, 4, 0, 0);
    make_a_tower(lat_with_y(y), lon_with_xy(x0 + 12, y), 90.0f, 4, 0, 0);
    int towers = 0;
    for (int n = 0; n < TWR_DIM; n++) towers += twr_type[n] != 0.0f;
    EXPECT_EQ(towers, 2);
}

}  // namespace
}  // namespace sylvair
