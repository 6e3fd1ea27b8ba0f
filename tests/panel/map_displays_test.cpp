// map_displays_test.cpp -- the map symbols, their placement by bearing and range in every map
// mode, the heading tape, the weather raster, the chart map's scale and the stormscope.
#include "panel/map_displays.h"

#include <cmath>
#include <cstring>

#include "panel/panel_draw.h"
#include "panel/panel_update.h"
#include "panel_fixture.h"
#include "platform/raster.h"
#include "platform/gworld.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

constexpr float LAT0 = 34.5f, LON0 = -118.0f;  // the aircraft, on a quadrant's reference meridian

class map_displays : public panel_test {
protected:
    void SetUp() override
    {
        panel_test::SetUp();
        lay_out(2, 0);
        init_nav_pic();
        env.lat_sou = 34;
        env.lon_wes = -118;
        for (int c = 0; c < 3; c++)
            for (int r = 0; r < 2; r++) env.lonwes_ref[c][r] = -118.0f + static_cast<float>(c);
        // A region of 3 x 2 degrees from the south-west corner at the origin.
        planex[GRID_I - 1][GRID_J - 1] = 3.0f * 60.0f * con.nmtomtrs;
        planey[GRID_I - 1][GRID_J - 1] = 2.0f * 60.0f * con.nmtomtrs;
        env.aptmax = 0;
        env.navmax = 0;
        flt.x = x_with_latlon(LAT0, LON0);
        flt.y = y_with_lat(LAT0);
        set_heading(0.0f);
        ins.EFIS_wxr = ins.EFIS_tcas = 0;
        atm.rain_tstm = 1.0f;
    }

    static void set_heading(float deg)
    {
        flt.psi = flt.psi180 = flt.magpsi = deg;
        flt.psi_int = static_cast<int>(deg);
        flt.sinpsi = std::sin(deg * con.degtorad);
        flt.cospsi = std::cos(deg * con.degtorad);
    }

    // An unnamed airport north and east of the aircraft by the given nautical miles.
    static void airport_at(float north_nm, float east_nm)
    {
        float lat = LAT0 + north_nm / 60.0f;
        apt_inreg[0] = 1;
        apt_type[0] = 1;
        apt_name[0][0] = 0;
        apt_lat[0][0] = lat;
        apt_lon[0][0] = LON0 + east_nm / (60.0f * std::cos(lat * con.degtorad));
    }

    static int map_x() { return ins.x_loc[9] + 200; }
    static int map_y() { return ins.y_loc[9] + 23; }

    // Bounding box of the colour-33 pixels of the EFIS map below row `from`; 0 when none.
    static int white_box(int from, int& x1, int& y1, int& x2, int& y2)
    {
        x1 = y1 = 9999;
        x2 = y2 = -1;
        for (int r = from; r < 222; r++)
            for (int c = 0; c < 180; c++)
                if (at(map_x() + c, map_y() + r) == PCOL_WHITE) {
                    x1 = std::min(x1, c), y1 = std::min(y1, r), x2 = std::max(x2, c), y2 = std::max(y2, r);
                }
        return x2 >= 0;
    }
};

TEST_F(map_displays, symbol_pictures)
{
    auto row_of = [](int k, int r) {
        std::string s;
        for (int c = 0; c < 10; c++) s += ins.nav_pic[k][c][r] ? '#' : '.';
        return s;
    };
    EXPECT_EQ(row_of(1, 0), "....##....");
    EXPECT_EQ(row_of(1, 4), "##......##");
    EXPECT_EQ(row_of(2, 3), "#...##.#..");
    EXPECT_EQ(row_of(2, 9), "..#.#.#...");
    EXPECT_EQ(row_of(3, 2), ".#########");
    EXPECT_EQ(row_of(3, 8), "....###...");
    for (int r = 0; r < 10; r++) EXPECT_EQ(row_of(0, r), "..........");
    init_nav_pic_line(1, 0, 2111111112);
    EXPECT_EQ(row_of(1, 0), "#........#");
}

// The airport symbol's corner for places around the aircraft, range 10 nm on a 180 x 222 map:
// 11.1 pixels a mile.
TEST_F(map_displays, symbols_stand_at_their_bearing_and_range)
{
    static const struct {
        int mode;
        float heading, north, east;
        int x, y;  // symbol corner, -1 not drawn
    } cases[] = {
        {2, 0.0f, 5.0f, 0.0f, 86, 52},      // north up, aircraft at the centre (90, 111)
        {2, 0.0f, 0.0f, 5.0f, 141, 107},
        {2, 0.0f, -3.0f, -4.0f, 42, 140},
        {2, 123.0f, 5.0f, 0.0f, 86, 52},    // north up whatever the heading
        {0, 90.0f, 0.0f, 5.0f, 86, 52},     // heading up: east ahead when heading east
        {0, 90.0f, 5.0f, 0.0f, 31, 107},    // and north on the left
        {1, 0.0f, 5.0f, 0.0f, 86, 79},      // arc: aircraft at row 166 (3/4 of 222)
        {1, 0.0f, 10.0f, 0.0f, -1, -1},     // 10 nm ahead is the top edge: not drawn
        {1, 0.0f, -6.0f, 0.0f, -1, -1},     // behind, below the bottom edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 1000 + static_cast<int>(c.north * 10 + c.east));
        ins.map_mode = c.mode;
        ins.map_range = 10.0f;
        set_heading(c.heading);
        airport_at(c.north, c.east);
        paint_window(MARK);
        ins.tickle_all = 1;
        update_glass(GLASS_EFIS_MAP, 180, 222);
        int x1, y1, x2, y2;
        int found = white_box(20, x1, y1, x2, y2);
        if (c.x < 0) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_NEAR(x1, c.x, 1);
        EXPECT_NEAR(y1, c.y, 1);
        EXPECT_EQ(x2 - x1, 9);
        EXPECT_EQ(y2 - y1, 9);
    }
}

TEST_F(map_displays, redraws_only_on_movement_request_or_its_cadence)
{
    ins.map_mode = 1;
    ins.map_range = 10.0f;
    msc.cntr = 1;
    ins.tickle_all = 1;
    update_glass(GLASS_EFIS_MAP, 180, 222);
    ins.tickle_all = 0;
    paint_window(MARK);
    update_glass(GLASS_EFIS_MAP, 180, 222);
    EXPECT_EQ(changed_pixels(MARK), 0);
    flt.x += 1.5f / (166.0f / (10.0f * con.nmtomtrs));  // a pixel and a half east
    update_glass(GLASS_EFIS_MAP, 180, 222);
    EXPECT_GT(changed_pixels(MARK), 0);
    paint_window(MARK);
    ins.tickle_map = 1;
    update_glass(GLASS_EFIS_MAP, 180, 222);
    EXPECT_EQ(ins.tickle_map, 0);
    EXPECT_GT(changed_pixels(MARK), 0);
    paint_window(MARK);
    msc.cntr = 8 * msc.evup;
    update_glass(GLASS_EFIS_MAP, 180, 222);
    EXPECT_GT(changed_pixels(MARK), 0);
}

// At 0.4 degrees (tape value 2) the 360 label is centred 2 pixels left of the lubber mark,
// 350 52 pixels left and 010 48 pixels right.
TEST_F(map_displays, heading_tape_labels)
{
    ins.map_mode = 0;
    set_heading(0.4f);
    paint_window(MARK);
    ins.tickle_all = 1;
    update_glass(GLASS_EFIS_MAP, 180, 222);
    // Reference labels drawn the same way into a scratch surface.
    auto label_matches = [&](int centre, int value) {
        lock_small(20, 8, PCOL_BLACK);
        ADD_bne(PCOL_WHITE, 0, 0, value);
        int same = 1;
        for (int r = 0; r < 7; r++)
            for (int c = 0; c < 13; c++) {
                int want = pix[r * row + c] == PCOL_WHITE;
                int got = at(map_x() + centre - 7 + c, map_y() + r) == PCOL_WHITE;
                same &= want == got;
            }
        MACIBM_disposegworld(4);
        return same;
    };
    EXPECT_TRUE(label_matches(90 - 2, 360));
    EXPECT_TRUE(label_matches(90 - 52, 350));
    EXPECT_TRUE(label_matches(90 + 48, 10));
    for (int r = 12; r <= 15; r++) EXPECT_EQ(at(map_x() + 90, map_y() + r), PCOL_WHITE);  // lubber mark
    EXPECT_EQ(at(map_x() + 88, map_y() + 7), PCOL_WHITE);  // the tick under 360
}

// Rain level 5 weighs a cell by 10: 0.5 is colour 16, 0.05 stays black, 2.0 is held to 21.
TEST_F(map_displays, weather_raster_colours)
{
    static const struct {
        float cell;
        int col;
    } cases[] = {{0.5f, 16}, {0.05f, PCOL_BLACK}, {0.1f, 12}, {2.0f, 21}};
    lay_out(1, 0);
    atm.rain_tstm = 5.0f;
    ins.rad_range = 10.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        for (auto& column : atm.wxr)
            for (float& v : column) v = c.cell;
        ins.tickle_all = 1;
        update_glass(GLASS_RADAR, 84, 88);
        EXPECT_EQ(at(ins.x_loc[4] - 42 + 70, ins.y_loc[4] - 56 + 40), c.col);
    }
    // The radar shows 10 nm ahead and 3.3 nm behind: a storm 6 to 9 nm north is off the
    // display when heading south.
    for (auto& column : atm.wxr)
        for (float& v : column) v = 0.0f;
    int i = static_cast<int>(flt.x / planex[GRID_I - 1][GRID_J - 1] * STORM_I);
    int j = static_cast<int>(flt.y / planey[GRID_I - 1][GRID_J - 1] * STORM_J);
    for (int dj = 20; dj <= 30; dj++) atm.wxr[i][j + dj] = 1.0f;
    set_heading(180.0f);
    ins.tickle_all = 1;
    update_glass(GLASS_RADAR, 84, 88);
    int storm = 0;
    for (int r = 0; r < 88; r++)
        for (int c = 0; c < 84; c++) storm += at(ins.x_loc[4] - 42 + c, ins.y_loc[4] - 56 + r) == 21;
    EXPECT_EQ(storm, 0);
    set_heading(0.0f);
    ins.tickle_all = 1;
    update_glass(GLASS_RADAR, 84, 88);
    storm = 0;
    for (int r = 0; r < 88; r++)
        for (int c = 0; c < 84; c++) storm += at(ins.x_loc[4] - 42 + c, ins.y_loc[4] - 56 + r) == 21;
    EXPECT_GT(storm, 0);
}

// Zoom 2 shows half the region's width across the chart window.
TEST_F(map_displays, chart_map_scale_follows_the_zoom)
{
    env.os_x_plan = 0.0f;
    env.os_y_plan = 0.0f;
    con.mtrtonrt = 414.0f / planey[GRID_I - 1][GRID_J - 1];
    mnw.dy[3] = 494;
    env.zoom_rat = 2.0f;
    atm.rain_tstm = 5.0f;
    for (auto& column : atm.wxr)
        for (float& v : column) v = 0.0f;
    int i = STORM_I / 2 - 1;  // a storm column just short of halfway across the region
    for (int j = 0; j < STORM_J; j++) atm.wxr[i][j] = 1.0f;
    paint_window(MARK);
    update_glass(GLASS_CHART, 400, 300);
    // Halfway across the region is the right edge of the window at zoom 2.
    int last = -1;
    for (int c = 0; c < 400; c++)
        if (at(c, 150) == 21) last = c;
    EXPECT_NEAR(last, 399, 1);
    EXPECT_EQ(at(10, 150), MARK);  // colour 11 is transparent on the chart
}

TEST_F(map_displays, stormscope_shows_recent_strikes_within_range)
{
    lay_out(1, 0);
    pln.supptype = 2;
    float mile = con.nmtomtrs;
    for (int k = 0; k < 60; k++) atm.strike_t_exp[k] = -1.0f;
    msc.elap_time = 100.0f;
    atm.strike_x[0] = flt.x;                           // 10 nm ahead
    atm.strike_y[0] = flt.y + 10.0f * mile;
    atm.strike_t_exp[0] = 150.0f;
    atm.strike_x[1] = flt.x + 17.6f * mile;            // 44 pixels: outside
    atm.strike_y[1] = flt.y;
    atm.strike_t_exp[1] = 150.0f;
    atm.strike_x[2] = flt.x - 8.0f * mile;             // expired
    atm.strike_y[2] = flt.y;
    atm.strike_t_exp[2] = 99.0f;
    set_heading(0.0f);
    paint_window(MARK);
    ins.tickle_str = 1;
    update_stormscope();
    EXPECT_EQ(ins.tickle_str, 0);
    int x4 = ins.x_loc[4], y0 = ins.y_loc[4] - 14;
    EXPECT_EQ(at(x4 + 1, y0 - 25), PCOL_WHITE);        // the plus sign 25 pixels up
    EXPECT_EQ(at(x4 - 20, y0 - 1), PCOL_BLACK);        // the expired strike is gone
    EXPECT_EQ(at(x4 + 44, y0 - 2), PCOL_BLACK);
    EXPECT_EQ(at(x4 + 30, y0), PCOL_GREY_LIGHT);       // the fixed cross
    // Turned right by 90 degrees, the strike ahead stands 25 pixels to the left.
    set_heading(90.0f);
    update_stormscope();
    EXPECT_EQ(at(x4 - 25, y0 - 1), PCOL_WHITE);
    EXPECT_EQ(at(x4 + 1, y0 - 25), PCOL_BLACK);
}

}  // namespace sylvair
