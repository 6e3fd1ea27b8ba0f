// charts_test.cpp -- the area and airport charts: projection of known positions, the zoom and
// pan limits, a click that starts the flight at the clicked point, the airport diagram drawn at
// its runway's true heading, the elevation digits and the side of the profile's runway.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "charts/charts.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/test_aircraft.h"
#include "output/output_state.h"
#include "panel/map_displays.h"
#include "panel/panel_state.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "ui/ui_fixture.h"
#include "ui/window_events.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

class charts : public ui_test {
protected:
    void SetUp() override
    {
        ui_test::SetUp();
        write_database("apt_dat", {airport_line("KSBD", "San Bernardino", 34.1f, -117.2f, 6, 'x', 60, 10000, 150, 1150),
                                   airport_line("KLAX", "Los Angeles", 33.94f, -118.4f, 7, 'x', 70, 12000, 150, 125)});
        write_database("nav_dat", {"3 34.0 -117.0 2000 112 20 0 AAA  ALPHA VORTAC"});
        make_test_aircraft();
        load_world(33, -119);
    }
    static int airport(const char* id)
    {
        for (int a = 0; a <= env.aptmax; a++)
            if (std::strncmp(apt_id[a], id, 4) == 0) return a;
        return -1;
    }
    static void open_area(int map_type)
    {
        msc.map_type = map_type;
        MACIBM_startwind(WIN_AREA_CHART, 1);
        MACIBM_invalwind(WIN_AREA_CHART);
    }
    static void open_plate(const char* id)
    {
        msc.map_type = 999;
        msc.plate_index = airport(id);
        MACIBM_startwind(WIN_AIRPORT_CHART, 1);
        MACIBM_invalwind(WIN_AIRPORT_CHART);
    }
    static void click(int window, int x, int y)
    {
        msc.mx = x;
        msc.my = y;
        msc.mousedown = 1;
        handlewindowclick(window);
        msc.mousedown = 0;
    }
    static int pixel(int window, int x, int y) { return win_pixels[window][y][x]; }
    static int W() { return mnw.dx[WIN_AREA_CHART]; }
    static int H() { return mnw.dy[WIN_AREA_CHART]; }
    static float east() { return planex[GRID_I - 1][GRID_J - 1]; }
    static float north() { return planey[GRID_I - 1][GRID_J - 1]; }
};

TEST_F(charts, area_chart_projects_corners_airports_and_navaids)
{
    open_area(504);
    ASSERT_GT(east() - planex[0][0], 0.0f);
    float px_per_m = 414.0f / (north() - planey[0][0]);
    struct place {
        const char* name;
        float x, y;
    };
    const place places[] = {
        {"south-west corner", planex[0][0], planey[0][0]},
        {"north-east corner", east(), north()},
        {"KSBD", x_with_latlon(34.1f, -117.2f), y_with_lat(34.1f)},
        {"KLAX", x_with_latlon(33.94f, -118.4f), y_with_lat(33.94f)},
        {"ALPHA VOR", x_with_latlon(34.0f, -117.0f), y_with_lat(34.0f)},
    };
    for (const place& p : places) {
        SCOPED_TRACE(p.name);
        int px = pixelxfinder(p.x, CHART_AREA), py = pixelyfinder(p.y, CHART_AREA);
        EXPECT_NEAR(px, (p.x - planex[0][0]) * px_per_m, 1.0f);
        EXPECT_NEAR(py, (H() - 80) - (p.y - planey[0][0]) * px_per_m, 1.0f);
        float x, y;
        chart_pixel_to_world(CHART_AREA, px, py, x, y);
        EXPECT_NEAR(x, p.x, 2.0f / px_per_m);
        EXPECT_NEAR(y, p.y, 2.0f / px_per_m);
    }
    EXPECT_EQ(pixelyfinder(north(), CHART_AREA), H() - 80 - 414);
}

TEST_F(charts, each_style_draws_its_separators_in_its_colour)
{
    struct style {
        int map, line;
    };
    for (const style& st : {style{503, 11}, style{504, 11}, style{505, 31}}) {
        SCOPED_TRACE(st.map);
        open_area(st.map);
        EXPECT_EQ(pixel(WIN_AREA_CHART, 5, H() - 79), st.line);
        EXPECT_EQ(pixel(WIN_AREA_CHART, 5, H() - 3), st.line);
        MACIBM_killwind(WIN_AREA_CHART);
    }
}

TEST_F(charts, zoom_stops_at_its_limits_and_keeps_the_centre)
{
    open_area(503);
    int w = W();
    float cx = env.os_x_plan + 0.5f * (east() - planex[0][0]);
    for (int k = 0; k < 9; k++) click(WIN_AREA_CHART, w - 30, 270);
    EXPECT_NEAR(env.zoom_rat, std::pow(1.5f, 6.0f), 1e-3f);
    EXPECT_NEAR(env.os_x_plan + 0.5f * (east() - planex[0][0]) / env.zoom_rat, cx, 1.0f);
    for (int k = 0; k < 9; k++) click(WIN_AREA_CHART, w - 30, 290);
    EXPECT_FLOAT_EQ(env.zoom_rat, 1.0f);
    EXPECT_NEAR(env.os_x_plan, planex[0][0], 1.0f);
    EXPECT_NEAR(env.os_y_plan, planey[0][0], 1.0f);
}

TEST_F(charts, panning_past_the_region_snaps_back_onto_it)
{
    open_area(503);
    int w = W();
    struct pan {
        const char* name;
        int x, y;
    };
    const pan pans[] = {{"north", w - 34, 320}, {"south", w - 34, 356}, {"west", w - 52, 338}, {"east", w - 16, 338}};
    for (const pan& p : pans) {  // at zoom 1 the region fills the chart: nothing moves
        SCOPED_TRACE(p.name);
        click(WIN_AREA_CHART, p.x, p.y);
        EXPECT_NEAR(env.os_x_plan, planex[0][0], 1.0f);
        EXPECT_NEAR(env.os_y_plan, planey[0][0], 1.0f);
    }
    click(WIN_AREA_CHART, w - 30, 270);
    click(WIN_AREA_CHART, w - 30, 270);
    float ex = east() - planex[0][0], ey = north() - planey[0][0];
    float x_mid = env.os_x_plan;
    click(WIN_AREA_CHART, w - 16, 338);
    EXPECT_NEAR(env.os_x_plan, x_mid + 0.2f * ex / env.zoom_rat, 1.0f);
    for (int k = 0; k < 10; k++) click(WIN_AREA_CHART, w - 16, 338);
    EXPECT_NEAR(env.os_x_plan, east() - ex / env.zoom_rat, 1.0f);
    for (int k = 0; k < 10; k++) click(WIN_AREA_CHART, w - 34, 320);
    EXPECT_NEAR(env.os_y_plan, north() - ey / env.zoom_rat, 1.0f);
    for (int k = 0; k < 10; k++) click(WIN_AREA_CHART, w - 52, 338);
    EXPECT_NEAR(env.os_x_plan, planex[0][0], 1.0f);
}

TEST_F(charts, a_click_on_the_chart_starts_the_flight_there)
{
    open_area(504);
    set.cus_z = 3000.0f;
    set.cus_psi = 90.0f;
    int mx = 200, my = 150;
    float want_x, want_y;
    chart_pixel_to_world(CHART_AREA, mx, my, want_x, want_y);
    EXPECT_NEAR(want_x, planex[0][0] + mx / con.mtrtonrt, 2.0f / con.mtrtonrt);
    EXPECT_NEAR(want_y, planey[0][0] + (H() - 80 - my) / con.mtrtonrt, 2.0f / con.mtrtonrt);
    click(WIN_AREA_CHART, mx, my);
    EXPECT_EQ(mnw.up[WIN_AREA_CHART], 0);
    EXPECT_NEAR(set.cus_x, want_x, 1.0f);
    EXPECT_NEAR(set.cus_y, want_y, 1.0f);
    EXPECT_NEAR(flt.x, want_x, 1.0f);
    EXPECT_NEAR(flt.y, want_y, 1.0f);
    EXPECT_NEAR(flt.z, 3000.0f, 1.0f);

    open_area(504);
    click(WIN_AREA_CHART, W() - 30, 240);  // the strip above its buttons starts nothing
    EXPECT_EQ(mnw.up[WIN_AREA_CHART], 1);

    // Zoomed far out, the region is a small square in the corner: a click beside it starts
    // nothing (it gave a start thousands of miles north, beyond the pole).
    env.zoom_rat = 0.02f;
    float x, y;
    chart_pixel_to_world(CHART_AREA, mx, my, x, y);
    ASSERT_GT(y, north());
    click(WIN_AREA_CHART, mx, my);
    EXPECT_EQ(mnw.up[WIN_AREA_CHART], 1);
    EXPECT_NEAR(flt.x, want_x, 1.0f);
    EXPECT_NEAR(flt.y, want_y, 1.0f);
}

TEST_F(charts, airport_diagram_lies_along_the_runway_heading)
{
    open_plate("KSBD");
    ASSERT_EQ(mnw.up[WIN_AIRPORT_CHART], 1);
    // Runway 6 heads 60 degrees true: the diagram is black along it and paper across it.
    float s = std::sin(60.0f * con.degtorad), c = std::cos(60.0f * con.degtorad);
    for (float d : {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(pixel(WIN_AIRPORT_CHART, 297 + round(d * s), 375 - round(d * c)), 11);
    }
    for (float d : {-15.0f, 15.0f})
        EXPECT_NE(pixel(WIN_AIRPORT_CHART, 297 + round(d * c), 375 + round(d * s)), 11);
    // The chart's scale: 150 m a pixel, the airport 25950 m from the lower-left corner.
    int a = airport("KSBD");
    float ax = x_with_latlon(apt_lat[a][0], apt_lon[a][0]);
    EXPECT_EQ(pixelxfinder(ax, CHART_PLATE), 7 + round(25950.0f / 150.0f));
    EXPECT_EQ(pixelxfinder(ax + 1500.0f, CHART_PLATE) - pixelxfinder(ax, CHART_PLATE), 10);
}

TEST_F(charts, elevation_digits_are_right_aligned_without_sign)
{
    struct elev {
        float ft;
        int first_x;  // left edge of the first digit
    };
    for (const elev& e : {elev{-150.0f, 294}, elev{5280.0f, 288}, elev{7.0f, 306}}) {
        SCOPED_TRACE(e.ft);
        apt_z[airport("KLAX")] = e.ft * con.fttomtrs;
        open_plate("KLAX");
        auto inked = [](int x0, int x1) {
            for (int x = x0; x <= x1; x++)
                for (int y = 313; y < 322; y++)
                    if (win_pixels[WIN_AIRPORT_CHART][y][x] == 11) return 1;
            return 0;
        };
        EXPECT_EQ(inked(e.first_x, e.first_x + 4), 1);
        EXPECT_EQ(inked(e.first_x - 6, e.first_x - 1), 0);
        MACIBM_killwind(WIN_AIRPORT_CHART);
    }
}

TEST_F(charts, profile_runway_stands_left_for_westerly_courses)
{
    pat.gs_dest = 0;
    nav.gsx[0] = nav.gsy[0] = 0.0f;
    for (float crs : {270.0f, 90.0f}) {
        SCOPED_TRACE(crs);
        nav.ilscrs[0] = crs;
        open_area(503);
        int bottom = H() - 4, right = W() - 71;
        int left_bar = pixel(WIN_AREA_CHART, 20, bottom + 2) == 11;
        int right_bar = pixel(WIN_AREA_CHART, right - 20, bottom + 2) == 11;
        EXPECT_EQ(left_bar, crs == 270.0f);
        EXPECT_EQ(right_bar, crs == 90.0f);
        MACIBM_killwind(WIN_AREA_CHART);
    }
}

}  // namespace
}  // namespace sylvair
