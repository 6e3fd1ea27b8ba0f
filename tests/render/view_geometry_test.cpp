// view_geometry_test.cpp -- view window, centre, boxes and ratio bounds per mode; the zoom.
#include <gtest/gtest.h>

#include "aircraft/aircraft_state.h"
#include "core/records.h"
#include "render/render_fixture.h"
#include "render/view_geometry.h"

namespace sylvair {

using view_geometry = render_test;

TEST_F(view_geometry, window_centre_and_boxes_per_mode)
{
    struct case_row {
        int mode, fullscreen, heli;
        float w, h, cx, cy;
        int hud_l, hud_r, hud_t, hud_b;
    };
    static const case_row rows[] = {
        {0, 0, 0, 800, 235, 400, 110, 200, 600, 10, 229},    // panel shown
        {0, 0, 1, 800, 568, 400, 110, 200, 600, 10, 229},    // helicopter keeps its chin window
        {0, 1, 0, 800, 568, 400, 227.2f, 100, 700, 10, 558}, // full screen
        {1, 0, 0, 579, 371, 289.5f, 185.5f, 100, 700, 10, 558},  // replay keeps the last box
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.mode * 10 + r.fullscreen + 2 * r.heli);
        set.view_is_fullscreen = r.fullscreen;
        pln.is_heli = r.heli;
        con.HUD_lft = 100, con.HUD_rgt = 700, con.HUD_top = 10, con.HUD_bot = 558;
        set_mon(r.mode, 0.0f);
        EXPECT_EQ(con.gwor_x_size, r.w);
        EXPECT_EQ(con.gwor_y_size, r.h);
        EXPECT_FLOAT_EQ(con.off_view_center_fx, r.cx);
        EXPECT_FLOAT_EQ(con.off_view_center_fy, r.cy);
        EXPECT_EQ(con.off_int_lft, 0);
        EXPECT_EQ(con.off_int_top, 5);
        EXPECT_EQ(con.off_int_rgt, static_cast<int>(r.w));
        EXPECT_EQ(con.off_int_bot, static_cast<int>(r.h) - 5);
        EXPECT_EQ(con.off_flt_bot, r.h - 5.0f);
        EXPECT_EQ(con.HUD_lft, r.hud_l);
        EXPECT_EQ(con.HUD_rgt, r.hud_r);
        EXPECT_EQ(con.HUD_top, r.hud_t);
        EXPECT_EQ(con.HUD_bot, r.hud_b);
        // The ratio bounds are the box edges as tangents at zoom 1 (600 pixels per unit).
        EXPECT_FLOAT_EQ(con.rat_lft, -r.cx / 600.0f);
        EXPECT_FLOAT_EQ(con.rat_rgt, (r.w - r.cx) / 600.0f);
        EXPECT_FLOAT_EQ(con.rat_top, (r.cy - (r.h - 5.0f)) / 600.0f);
        EXPECT_FLOAT_EQ(con.rat_bot, (r.cy - 5.0f) / 600.0f);
    }
}

TEST_F(view_geometry, zoom_doubles_halves_and_stays_in_1_to_1000)
{
    set_mon(0, 0.0f);
    EXPECT_FLOAT_EQ(con.zom_pp45, 600.0f);
    float expected = 1.0f;
    for (int k = 0; k < 12; k++) {
        set_mon(0, 2.0f);
        expected = expected * 2.0f > 1000.0f ? 1000.0f : expected * 2.0f;
        EXPECT_FLOAT_EQ(con.zom_pp45, 600.0f * expected);
    }
    EXPECT_FLOAT_EQ(con.zom_pp45, 600000.0f);
    EXPECT_FLOAT_EQ(con.zom_45pp, 1.0f / 600000.0f);
    set_mon(0, 1.0f);  // a view-geometry refresh keeps the zoom
    EXPECT_FLOAT_EQ(con.zom_pp45, 600000.0f);
    // The narrower view at zoom 1000 has ratio bounds 1000 times smaller.
    EXPECT_FLOAT_EQ(con.rat_rgt, 400.0f / 600000.0f);
    for (int k = 0; k < 15; k++) set_mon(0, 0.5f);
    EXPECT_FLOAT_EQ(con.zom_pp45, 600.0f);
    set_mon(0, 8.0f);
    set_mon(0, 0.0f);  // choosing a view resets the zoom
    EXPECT_FLOAT_EQ(con.zom_pp45, 600.0f);
}

}  // namespace sylvair
