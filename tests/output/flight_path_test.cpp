// flight_path_test.cpp -- recording the track into its ring of points, and clearing it.
#include <gtest/gtest.h>

#include <cmath>

#include "app/initgen.h"
#include "core/helpers.h"
#include "core/records.h"
#include "output/flight_path.h"
#include "output/output_state.h"
#include "platform/gworld.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "render/render_state.h"
#include "render/view_geometry.h"
#include "support/sandbox.h"
#include "weather/weather_state.h"

namespace sylvair {
namespace {

class flight_path : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        clear_path();
    }
    static void at(double x, double y, double z)
    {
        flt.x = x;
        flt.y = y;
        flt.z = z;
        record_path();
    }
};

TEST_F(flight_path, points_every_ten_metres_east_or_north)
{
    at(5.0, 5.0, 100.0);  // within 10 m of the empty point 0: nothing
    EXPECT_EQ(pat.cntr_record, 0);
    flt.the180 = 90.0f;
    flt.psi180 = -90.0f;
    at(10.5, 0.0, 100.0);  // the first point goes to index 1
    EXPECT_EQ(pat.cntr_record, 1);
    EXPECT_EQ(pat.inited[0], 0);
    EXPECT_EQ(pat.inited[1], 1);
    EXPECT_FLOAT_EQ(pat.xyztpp[1][0], 10.5f);
    EXPECT_FLOAT_EQ(pat.xyztpp[1][2], 100.0f);
    EXPECT_NEAR(pat.xyztpp[1][3], 1.5707963f, 1e-6f);
    EXPECT_NEAR(pat.xyztpp[1][4], -1.5707963f, 1e-6f);
    at(10.5, 0.0, 900.0);  // straight up: nothing new
    EXPECT_EQ(pat.cntr_record, 1);
    at(10.5, -11.0, 900.0);  // 11 m south
    EXPECT_EQ(pat.cntr_record, 2);
}

TEST_F(flight_path, the_ring_wraps_with_a_gap_ahead_of_the_newest_point)
{
    for (int k = 1; k <= PATH_POINTS + 2; k++) at(20.0 * k, 0.0, 0.0);
    EXPECT_EQ(pat.cntr_record, 2);
    EXPECT_EQ(pat.inited[2], 1);
    EXPECT_EQ(pat.inited[3], 0);  // the oldest point is given up for the gap
    EXPECT_EQ(pat.inited[0], 1);
    EXPECT_FLOAT_EQ(pat.xyztpp[2][0], 20.0f * (PATH_POINTS + 2));
    clear_path();
    EXPECT_EQ(pat.cntr_record, 0);
    for (int k = 0; k < PATH_POINTS; k++) ASSERT_EQ(pat.inited[k], 0);
    EXPECT_EQ(pat.xyztpp[2][0], 0.0f);
}

}  // namespace
}  // namespace sylvair

namespace sylvair {
namespace {

class replay : public flight_path {
protected:
    void SetUp() override
    {
        flight_path::SetUp();
        set_win_params(0, "Sylvair", 800, 580, 6);
        MACIBM_startwind(0, 1);
        initgen();
    }
};

// The replay clears the air, centres its circle on the track and puts the camera on it a tenth
// of the radius above; closing it brings back the forward view and the weather.
TEST_F(replay, start_and_stop)
{
    const float corners[4][2] = {{100.0f, 100.0f}, {2100.0f, 100.0f}, {2100.0f, 1100.0f}, {100.0f, 1100.0f}};
    for (const auto& c : corners) at(c[0], c[1], 500.0);
    atm.cld_type = 1;
    atm.rain_tstm = 3.0f;
    set.view_type = 619;
    start_movie();
    EXPECT_EQ(mnw.up[WIN_FLIGHT_PATH], 1);
    EXPECT_EQ(gw_inuse[1], 1);
    EXPECT_EQ(set.view_type, VIEW_FLIGHT_PATH);
    EXPECT_EQ(atm.cld_type, 0);
    EXPECT_EQ(atm.rain_tstm, 1.0f);
    EXPECT_FLOAT_EQ(pat.centroid_x, 1100.0f);
    EXPECT_FLOAT_EQ(pat.centroid_y, 600.0f);
    EXPECT_FLOAT_EQ(pat.centroid_z, 500.0f);
    EXPECT_NEAR(pat.circ_rad, std::sqrt(1000.0f * 1000.0f + 500.0f * 500.0f) + 4000.0f, 0.01f);
    EXPECT_EQ(pat.visrat, 1.0f);
    EXPECT_EQ(pat.cntr_replay, pat.cntr_record);
    EXPECT_NEAR(pythag(msc.x_view - pat.centroid_x, msc.y_view - pat.centroid_y), pat.circ_rad, 0.5f);
    EXPECT_FLOAT_EQ(msc.z_view, 500.0f + 0.1f * pat.circ_rad);
    // The camera looks at the centroid.
    EXPECT_NEAR(std::sin(scn.psi180rad) * pat.circ_rad, pat.centroid_x - msc.x_view, 0.5f);

    MACIBM_killwind(WIN_FLIGHT_PATH);  // the close box
    MACIBM_pump_messages();
    EXPECT_EQ(set.view_type, 601);
    EXPECT_EQ(set.view_is_fullscreen, 0);
    EXPECT_EQ(atm.cld_type, 1);
    EXPECT_EQ(atm.rain_tstm, 3.0f);
    EXPECT_EQ(gw_inuse[1], 0);
}

TEST_F(replay, an_empty_track_circles_point_0)
{
    start_movie();
    EXPECT_EQ(pat.centroid_x, 0.0f);
    EXPECT_EQ(pat.circ_rad, 4000.0f);
    EXPECT_FLOAT_EQ(msc.z_view, 400.0f);
    stop_movie();
    stop_movie();  // a second close changes nothing
    EXPECT_EQ(set.view_type, 601);
}

// The track goes through the view's projection: a segment 1 km ahead runs along the row of the
// horizon, two pixels thick, and one that leaves the picture is cut at its edge.
TEST_F(replay, track_projects_through_the_view)
{
    set_mon(1, 1.0f);
    con.VIEW_loc_x = con.VIEW_loc_y = con.VIEW_loc_z = 0.0f;
    con.sinVIEWpsi = con.sinVIEWthe = con.sinVIEWphi = 0.0f;
    con.cosVIEWpsi = con.cosVIEWthe = con.cosVIEWphi = 1.0f;
    MACIBM_initgworld(1, 579, 371);
    MACIBM_settogworld(1, 579, 371, 11, 1);
    auto point = [](int k, float x, float y, float z) {
        pat.inited[k] = 1;
        pat.xyztpp[k][0] = x;
        pat.xyztpp[k][1] = y;
        pat.xyztpp[k][2] = z;
    };
    point(0, 0.0f, 1000.0f, 0.0f);
    point(1, 100.0f, 1000.0f, 0.0f);     // 0.1 to the right: 60 pixels
    point(2, 5000.0f, 1000.0f, 0.0f);    // far right of the picture
    point(4, 0.0f, 1000.0f, -10.0f);     // 3 and 4: a gap, nothing joins them
    point(5, 0.0f, -500.0f, 0.0f);       // behind the camera: nothing
    plot_flight_path();
    const int horizon = 186;  // row of the view centre, 185.5 rounded
    EXPECT_EQ(pix[horizon * row + 320], 19);
    EXPECT_EQ(pix[(horizon + 1) * row + 320], 19);
    EXPECT_EQ(pix[(horizon - 1) * row + 320], 11);
    EXPECT_EQ(pix[horizon * row + 289], 11);  // left of point 0
    EXPECT_EQ(pix[horizon * row + 400], 19);  // point 1 to 2, cut at the picture's edge
    EXPECT_EQ(pix[horizon * row + 577], 19);  // the last column short of the edge
    EXPECT_EQ(pix[(horizon + 6) * row + 290], 11);  // point 4 (6 pixels down) is not joined
    MACIBM_disposegworld(1);
}

}  // namespace
}  // namespace sylvair
