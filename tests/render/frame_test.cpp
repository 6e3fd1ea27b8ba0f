// frame_test.cpp -- the frame renderer: sweep order and bounds, building order, eye and view
// angles, per-frame flags, background, level of detail, recomputation on change, and one
// golden frame of a small hand-made scene.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/screenshot.h"
#include "render/frame.h"
#include "render/polygons.h"
#include "render/render_fixture.h"
#include "render/render_state.h"
#include "render/scene_polygons.h"
#include "render/view_geometry.h"
#include "weather/weather_state.h"
#include "world/airport_scenery.h"
#include "world/world_state.h"

namespace sylvair {

class frame : public render_test {
protected:
    void SetUp() override
    {
        render_test::SetUp();
        flat_grid(0.0f);
        // The aircraft in the middle of the region, at the grid origin.
        env.lat_sou = 33;
        env.lon_wes = -118;
        flt.lat = 34.0f;
        flt.lon = -116.5f;
        flt.x = flt.y = 0.0;
        flt.z = 100.0;
        scn.time = 1;
        atm.cld_type = 0;
        atm.vis = 10.0f * con.nmtomtrs;
        atm.temp_SL = 59.0f;
        set.view_type = 626;
        set.view_is_fullscreen = 1;
        pln.semilen[4] = 5.0f;
        con.sinPLANthe = con.sinPLANpsi = con.sinPLANphi = 0.0f;
        con.cosPLANthe = con.cosPLANpsi = con.cosPLANphi = 1.0f;
        flt.cosvpath = 1.0f;
        flt.coshpath = 1.0f;
    }
    // The view against its checksum, which is that of the picture tests/render/golden/NAME.png;
    // on a mismatch the picture goes to NAME_actual.png. SYLVAIR_WRITE_GOLDEN=1 writes the
    // reference pictures anew, to be looked at before their checksums are taken over.
    static void check_golden(const char* name, uint32_t expected)
    {
        uint32_t sum = view_checksum();
        if (std::getenv("SYLVAIR_WRITE_GOLDEN"))
            save_view_as(std::string(SYLVAIR_SOURCE_DIR) + "tests/render/golden/" + name + ".png");
        if (sum != expected) save_view((std::string(name) + "_actual").c_str());
        EXPECT_EQ(sum, expected) << "picture written to " << name << "_actual.png in the build folder";
    }
};

TEST_F(frame, sweep_runs_far_to_near_in_every_octant)
{
    env.i_viewpoint = 89;
    env.j_viewpoint = 79;
    con.VIEW_loc_x = con.VIEW_loc_y = 0.0f;
    atm.vis = 2000.0f;  // radius 3000 m: points 87..91 and 77..81
    struct case_row {
        int octant, vlines, sweepcon;
        int i1, i2, j1, j2;  // box after the cut behind the eye and the widening
    };
    static const case_row rows[] = {
        {1, 0, 1, 86, 92, 77, 82}, {2, 1, 1, 87, 92, 76, 82}, {3, 1, 2, 87, 92, 76, 82}, {4, 0, 2, 86, 92, 76, 81},
        {5, 0, 3, 86, 92, 76, 81}, {6, 1, 3, 86, 91, 76, 82}, {7, 1, 4, 86, 91, 76, 82}, {8, 0, 4, 86, 92, 77, 82},
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.octant);
        set_bounds(r.octant);
        EXPECT_EQ(scn.vlines, r.vlines);
        EXPECT_EQ(scn.sweepcon, r.sweepcon);
        EXPECT_EQ(scn.i1_plot_bound, r.i1);
        EXPECT_EQ(scn.i2_plot_bound, r.i2);
        EXPECT_EQ(scn.j1_plot_bound, r.j1);
        EXPECT_EQ(scn.j2_plot_bound, r.j2);
        // Walk the sweep: every cell of the box once, each farther along the view than the next
        // outer step, and the outer loop along the axis nearer the view direction.
        float h = (45.0f * static_cast<float>(r.octant) - 22.5f) * con.degtorad;
        float fx = std::sin(h), fy = std::cos(h);
        int cells = 0;
        float last_outer = 1e30f;
        for (int o = scn.plot_i_start; o != scn.plot_i_stop; o += scn.i_inc) {
            float outer_along = 0.0f;
            for (int n = scn.plot_j_start; n != scn.plot_j_stop; n += scn.j_inc) {
                int i = scn.vlines ? o : n, j = scn.vlines ? n : o;
                ASSERT_GE(i, r.i1);
                ASSERT_LT(i, r.i2);
                ASSERT_GE(j, r.j1);
                ASSERT_LT(j, r.j2);
                outer_along = scn.vlines ? fx * static_cast<float>(i) : fy * static_cast<float>(j);
                cells++;
            }
            EXPECT_LT(outer_along, last_outer);
            last_outer = outer_along;
        }
        EXPECT_EQ(cells, (r.i2 - r.i1) * (r.j2 - r.j1));
        EXPECT_EQ(scn.vlines ? std::fabs(fx) > std::fabs(fy) : std::fabs(fy) > std::fabs(fx), true);
    }
}

TEST_F(frame, drawing_radius_marks_points_in_range)
{
    con.VIEW_loc_x = 300.0f;
    con.VIEW_loc_y = 0.0f;
    env.i_viewpoint = 89;
    env.j_viewpoint = 79;
    atm.vis = 1000.0f;  // radius 1500 + 0 m/s, raised to one nautical mile
    set_bounds(1);
    EXPECT_EQ(invrange[89][79], 1);
    EXPECT_EQ(invrange[90][80], 1);   // 1.14 km away
    EXPECT_EQ(invrange[91][80], 0);   // 1.97 km
    EXPECT_EQ(invrange[88][78], 1);   // 1.64 km
    EXPECT_EQ(invrange[88][77], 0);   // outside the square
    EXPECT_EQ(invrange[0][79], 0);
}

TEST_F(frame, satellite_view_over_the_deck_takes_20_km_of_lattice)
{
    for (int i = 0; i < CLOUD_I; i++)
        for (int j = 0; j < CLOUD_J; j++) {
            cloudx[i][j] = 10000.0f * static_cast<float>(i);
            cloudy[i][j] = 10000.0f * static_cast<float>(j);
        }
    atm.cld_type = 1;
    scn.abovetops = 1;
    set.view_type = 614;
    con.VIEW_loc_x = 200000.0f;  // lattice cell 20 (cells 9756 m wide), 12 rows up (9697 m high)
    con.VIEW_loc_y = 120000.0f;
    set_bounds(1);
    EXPECT_EQ(scn.i1_plot_bound, 17);
    EXPECT_EQ(scn.i2_plot_bound, 23);
    EXPECT_EQ(scn.j1_plot_bound, 9);
    EXPECT_EQ(scn.j2_plot_bound, 15);
}

TEST_F(frame, buildings_in_range_are_ordered_nearest_first)
{
    con.VIEW_loc_x = con.VIEW_loc_y = 0.0f;
    atm.vis = 5000.0f;
    const float xs[5] = {3000, -1000, 1000, 6000, 0};
    const float ys[5] = {0, 0, 0, 0, 2000};
    for (int n = 0; n < 5; n++) {
        obs_type[n] = 2;
        obs_x[n] = xs[n];
        obs_y[n] = ys[n];
    }
    obs_type[4] = 0;  // an empty slot is never drawn
    twr_type[7] = 4.0f;
    twr_x[7] = 4999.0f;
    twr_type[8] = 3.0f;
    twr_x[8] = 5001.0f;
    sort_obs_twr();
    ASSERT_EQ(scn.obs_max, 2);
    EXPECT_EQ(obs_ind[0], 1);  // equal distances keep index order
    EXPECT_EQ(obs_ind[1], 2);
    EXPECT_EQ(obs_ind[2], 0);
    EXPECT_EQ(twr_inrange[7], 1);
    EXPECT_EQ(twr_inrange[8], 0);
    atm.vis = 10.0f;
    sort_obs_twr();
    EXPECT_EQ(scn.obs_max, -1);
}

TEST_F(frame, cockpit_view_angles_follow_the_aircraft)
{
    flt.the180 = 10.0f;
    flt.psi180 = 30.0f;
    flt.phi180 = 20.0f;
    struct case_row {
        int view;
        float the, psi, phi;  // deg
    };
    static const case_row rows[] = {
        {601, 10, 30, 20},  {603, 2, 30, 20},    {605, 15, -15, 5},  {608, -20, 120, 10},
        {610, -15, 165, -5}, {612, -10, 210, -20}, {626, 10, 30, 20},
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.view);
        set.view_type = r.view;
        start_looking();
        EXPECT_NEAR(scn.the180rad * con.radtodeg, r.the, 1e-3);
        EXPECT_NEAR(scn.psi180rad * con.radtodeg, r.psi, 1e-3);
        EXPECT_NEAR(scn.phi180rad * con.radtodeg, r.phi, 1e-3);
    }
}

TEST_F(frame, cockpit_eye_sits_at_the_pilot_and_outside_eyes_look_at_the_aircraft)
{
    pln.pex = -2.0f;  // 2 m ahead of the centre of gravity, 1 m up
    pln.pez = 1.0f;
    set.view_type = 601;
    start_looking();
    EXPECT_NEAR(con.VIEW_loc_x, 0.0f, 1e-4);
    EXPECT_NEAR(con.VIEW_loc_y, 2.0f, 1e-4);
    EXPECT_NEAR(con.VIEW_loc_z, 101.0f, 1e-4);

    set.view_type = 614;  // satellite: 20 km straight above from its first frame on
    start_looking();
    EXPECT_NEAR(con.VIEW_loc_z, 20000.0f, 1e-3);
    EXPECT_NEAR(scn.the180rad * con.radtodeg, -90.0f, 0.5f);
    // The spot view starts at its spot, not inside the aircraft where the cockpit eye was.
    set.view_type = 601;
    start_looking();
    msc.spotview_x = 20.0f;
    msc.spotview_y = 0.0f;
    msc.spotview_z = 100.0f;
    set.view_type = 617;
    start_looking();
    EXPECT_NEAR(con.VIEW_loc_x, 20.0f, 1e-3);
    EXPECT_NEAR(con.VIEW_loc_z, 100.0f, 1e-3);
    // Once there, it glides after a moving place a frame period at a time.
    msc.spotview_x = 30.0f;
    start_looking();
    EXPECT_NEAR(con.VIEW_loc_x, 20.0f + 10.0f * msc.prd, 1e-3);
}

TEST_F(frame, chase_eye_stays_2_m_above_the_ground)
{
    set.view_type = 619;
    flt.z = 1.0;
    flt.v = 40.0f;
    flt.sinvpath = 0.5f;  // climbing steeply: the chase point lies under the ground
    flt.cosvpath = 0.866f;
    for (int k = 0; k < 200; k++) {
        start_looking();
        ASSERT_GE(con.VIEW_loc_z, 2.0f);
    }
    EXPECT_NEAR(con.VIEW_loc_z, 2.0f, 1e-4);
}

TEST_F(frame, deck_flags_are_cleared_every_frame)
{
    env.over_carr = env.over_boat = env.over_obs = 1;
    start_looking();
    EXPECT_EQ(env.over_carr, 0);
    EXPECT_EQ(env.over_boat, 0);
    EXPECT_EQ(env.over_obs, 0);
}

TEST_F(frame, background_by_cloud_and_lightning)
{
    struct case_row {
        int cld, strike;
        float eye_z;
        int base_color;
    };
    static const case_row rows[] = {
        {0, 0, 100, COL_SKY},         {1, 0, 100, COL_CLOUD_BOTTOM}, {1, 0, 2000, COL_SKY},
        {1, 0, 1200, COL_CLOUD_BOTTOM}, {1, 1, 100, COL_WHITE_FIXED}, {1, 1, 2000, COL_SKY},
    };
    atm.baseMSL = 1000.0f;
    atm.topsMSL = 1500.0f;
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.cld * 10000 + r.strike * 5000 + r.eye_z);
        atm.cld_type = r.cld;
        atm.strike_lighting = r.strike;
        flt.z = r.eye_z;
        start_looking();
        EXPECT_EQ(scn.base_color, r.base_color);
        EXPECT_EQ(scn.abovetops, r.cld && r.eye_z > 1500.0f);
        EXPECT_EQ(scn.belowbases, r.cld && r.eye_z < 1000.0f);
        // The view is filled with the background before anything is drawn.
        EXPECT_EQ(pix[6 * row + 1], r.base_color);
    }
}

TEST_F(frame, level_of_detail_follows_visibility)
{
    struct case_row {
        float vis_nm;
        int cld;
        float eye_z;
        int level;
    };
    static const case_row rows[] = {
        {10, 0, 100, 0}, {3.5f, 0, 100, 0}, {2.5f, 0, 100, 1}, {1.5f, 0, 100, 2}, {0.9f, 0, 100, 3},
        {0.9f, 1, 3000, 0},  // above the overcast
    };
    atm.baseMSL = 1000.0f;
    atm.topsMSL = 1500.0f;
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.vis_nm);
        atm.vis = r.vis_nm * con.nmtomtrs;
        atm.cld_type = r.cld;
        flt.z = r.eye_z;
        start_looking();
        EXPECT_EQ(scn.poly_breakup, r.level);
    }
}

TEST_F(frame, ground_and_light_ranges_follow_the_visibility)
{
    // 4000 m in clear air: ground fades from 400 m to 6000 m, lights from 2000 m over 4000 m to 6000 m.
    atm.cld_type = 0;
    atm.vis = 4000.0f;
    start_looking();
    EXPECT_FLOAT_EQ(atm.vis1_grnd, 400.0f);
    EXPECT_FLOAT_EQ(atm.vis2_grnd, 6000.0f);
    EXPECT_FLOAT_EQ(atm.vis1_lite, 2000.0f);
    EXPECT_FLOAT_EQ(atm.vis2_lite, 4000.0f);
    EXPECT_FLOAT_EQ(atm.vis3_lite, 6000.0f);
    // Under an overcast in level-1 precipitation the 10 km visibility halves to 5000 m and the ranges with it.
    atm.cld_type = 1;
    atm.baseMSL = 600.0f;
    atm.topsMSL = 900.0f;
    atm.level = 1.0f;
    atm.vis = 10000.0f;
    flt.z = 100.0;
    start_looking();
    EXPECT_FLOAT_EQ(atm.vis1_grnd, 500.0f);
    EXPECT_FLOAT_EQ(atm.vis2_grnd, 7500.0f);
    EXPECT_FLOAT_EQ(atm.vis3_lite, 7500.0f);
}

TEST_F(frame, low_overcast_thins_the_visibility_near_the_base)
{
    atm.cld_type = 1;
    atm.baseMSL = 600.0f;
    atm.topsMSL = 900.0f;
    atm.level = 1.0f;
    atm.vis = 10000.0f;
    flt.z = 100.0;  // well under the base: only the precipitation level divides
    start_looking();
    EXPECT_FLOAT_EQ(atm.vis_effective, 5000.0f);
    flt.z = 590.0;  // 40 m into the last 50 m under the base
    start_looking();
    EXPECT_LE(atm.vis_effective, 5000.0f * 0.04f + 1.0f);
}

TEST_F(frame, palette_and_bounds_are_rebuilt_only_on_change)
{
    start_looking();
    pe[COL_SKY - 11][0] = 1;
    scn.i1_plot_bound = -7;
    start_looking();
    EXPECT_EQ(pe[COL_SKY - 11][0], 1);  // nothing changed
    EXPECT_EQ(scn.i1_plot_bound, -7);
    scn.time = 4;
    start_looking();
    EXPECT_NE(pe[COL_SKY - 11][0], 1);  // the time of day rebuilds the palette

    atm.vis = 3.4f * con.nmtomtrs;
    start_looking();
    scn.i1_plot_bound = -7;
    atm.vis = 3.6f * con.nmtomtrs;  // the same whole nautical mile
    start_looking();
    EXPECT_EQ(scn.i1_plot_bound, -7);
    atm.vis = 3.9f * con.nmtomtrs;
    start_looking();
    scn.i1_plot_bound = -7;
    atm.vis = 4.1f * con.nmtomtrs;
    start_looking();
    EXPECT_NE(scn.i1_plot_bound, -7);
}

TEST_F(frame, straight_in_flags_follow_the_view_heading)
{
    env.apt_list_max = 0;
    env.aptmax = 0;
    msc.loc_index = 0;
    env.rwaymax = 1;
    apt_hdng[0][0] = 60;
    apt_hdng[0][1] = 350;
    flt.psi_int = 100;
    set.view_type = 601;
    start_looking();
    EXPECT_EQ(scn.straightin[0], 1);  // 40 deg off
    EXPECT_EQ(scn.straightin[1], 0);  // 110 deg off
    flt.psi_int = 300;
    start_looking();
    EXPECT_EQ(scn.straightin[0], 0);  // 120 deg off the other way
    EXPECT_EQ(scn.straightin[1], 1);
}

// A small hand-made scene: rolling coloured ground, a runway with a marking, a building and
// a tower, seen from the cockpit.
static void small_scene()
{
    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++) {
            planez[i][j] = 150.0f * std::sin(0.7f * static_cast<float>(i)) * std::cos(0.5f * static_cast<float>(j)) +
                           (j > 90 ? 400.0f : 0.0f);
            planecol[i][j][0] = 65 + (i + j) % 10;
            planecol[i][j][1] = 75 + (i * 7 + j) % 4;
        }
    for (int i = 86; i <= 92; i++)
        for (int j = 78; j <= 83; j++) planez[i][j] = 0.0f;
    env.rwaymax = 0;
    env.apt_list_max = 0;
    msc.loc_index = 0;
    apt_hdng[0][0] = 0;
    rwy.max[0] = 10;
    const float rx[4] = {-20, 20, 20, -20}, ry[4] = {200, 200, 2200, 2200};
    for (int c = 0; c < 4; c++) {
        rwy.markx[0][c][0] = rx[c];
        rwy.marky[0][c][0] = ry[c];
        rwy.markx[10][c][0] = 0.1f * rx[c];
        rwy.marky[10][c][0] = ry[c] * 0.1f + 250.0f;
    }
    for (int n = 0; n < OBS_DIM; n++) obs_type[n] = 0;  // only the objects placed here
    for (int n = 0; n < TWR_DIM; n++) twr_type[n] = 0.0f;
    obs_type[0] = 2;
    obs_x[0] = 300.0f;
    obs_y[0] = 900.0f;
    for (int l = 0; l < 4; l++) {
        obs_dx[0][l] = 40.0f;
        obs_dy[0][l] = 25.0f;
        obs_dz[0][l] = 15.0f * static_cast<float>(l);
    }
    twr_type[0] = 4.0f;
    twr_x[0] = -400.0f;
    twr_y[0] = 1500.0f;
    twr_dz[0] = 120.0f;
    flt.z = 30.0;
    flt.the180 = -2.0f;
    flt.psi_int = 0;
    set.view_type = 626;
}

TEST_F(frame, golden_scene)
{
    small_scene();
    start_looking();
    check_golden("golden_scene", 2964176273u);
}

// The same scene at night: the runway fully lit from the approach side, the city lights of a
// few cells, a lit office block and a lit mast, the stars and the moon.
TEST_F(frame, golden_night_scene)
{
    small_scene();
    setuprunway(0.0f, 1200.0f, 0.0f, 2000.0f, 40.0f, 0, 0, 355355);
    env.rwaymax = 0;
    apt_z[0] = 0.0f;
    for (int e = 0; e < 2; e++) {  // the flasher half way along its run
        rwayx[RABBIT_LIGHT + END_LIGHTS * e][0] = scn.rabbitsx[0][e] + 5.0f * scn.rabbitdx[0][e];
        rwayy[RABBIT_LIGHT + END_LIGHTS * e][0] = scn.rabbitsy[0][e] + 5.0f * scn.rabbitdy[0][e];
    }
    for (int i = 84; i <= 94; i++)
        for (int j = 80; j <= 84; j++)
            for (int t = 0; t < 2; t++) {
                light_on_poly[i][j][t] = 1;
                for (int k = 0; k < 3; k++) {
                    float a = 0.2f + 0.3f * static_cast<float>(k), b = t ? 0.7f : 0.3f;
                    cityx[i][j][t][k] = planex[i][j] + 1000.0f * a;
                    cityy[i][j][t][k] = planey[i][j] + 1000.0f * b;
                    cityz[i][j][t][k] = 0.0f;
                }
            }
    obs_type[1] = 90;
    obs_x[1] = -500.0f;
    obs_y[1] = 2500.0f;
    for (int l = 0; l < 4; l++) {
        obs_dx[1][l] = 25.0f;
        obs_dy[1][l] = 25.0f;
        obs_dz[1][l] = 40.0f * static_cast<float>(l);
    }
    twr_type[1] = 3.0f;
    twr_x[1] = 600.0f;
    twr_y[1] = 3000.0f;
    twr_dz[1] = 200.0f;
    for (int s = 0; s < STAR_COUNT; s++) {
        sta.the[s] = static_cast<float>(s % 40) * con.degtorad;
        sta.psi[s] = static_cast<float>((s * 37) % 360) * con.degtorad;
    }
    sta.the[0] = 8.0f * con.degtorad;  // the moon, a little right of ahead
    sta.psi[0] = 12.0f * con.degtorad;
    scn.rb_cycle = 5;
    scn.time = 4;
    atm.meteorite_code = 1;
    sim_srand(5);
    start_looking();
    check_golden("golden_night_scene", 1378176780u);
}

}  // namespace sylvair

namespace sylvair {

TEST_F(frame, roof_is_drawn_only_when_seen_from_above)
{
    obs_type[3] = 90;
    obs_x[3] = 0.0f;
    obs_y[3] = 500.0f;
    obs_z[3] = 10.0f;
    for (int l = 0; l < 4; l++) {
        obs_dx[3][l] = 30.0f;
        obs_dy[3][l] = 20.0f;
        obs_dz[3][l] = 20.0f * static_cast<float>(l);
    }
    struct case_row {
        float eye_z, pitch;
        int roof;
    };
    static const case_row rows[] = {{200.0f, -30.0f, 1}, {40.0f, 0.0f, 0}};
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.eye_z);
        look(0.0f, 300.0f, r.eye_z, 0.0f, r.pitch);
        lock_view();
        plot_a_bldng(3);
        EXPECT_GT(pixels_of(80) + pixels_of(81), 100);  // walls
        EXPECT_EQ(pixels_of(82) > 100, r.roof);        // the roof only from above
    }
}

TEST_F(frame, cockpit_overlays_hud_frame_yaw_string_and_mouse_box)
{
    set.view_type = 601;
    pln.HUDtype = 0;
    pln.entype = 0;  // a glider shows its yaw string
    flt.v = 20.0f;
    flt.sinbeta = 0.0f;
    flt.cosbeta = 1.0f;
    msc.mouse_is_joy = 1;
    start_looking();
    EXPECT_EQ(pix[con.HUD_top * row + con.HUD_lft + 50], 25);  // the box of the head-up display
    EXPECT_EQ(pix[200 * row + 400], 11);                         // yaw string, black by day
    EXPECT_EQ(pix[210 * row + 350], COL_WHITE_FIXED);            // mouse-flying box
    EXPECT_EQ(pix[110 * row + 399], COL_WHITE_FIXED);            // and its cross
    pln.HUDtype = 1;  // a real head-up display has no frame
    msc.mouse_is_joy = 0;
    set.view_type = 626;
    flt.v = 0.5f;
    start_looking();
    EXPECT_NE(pix[con.HUD_top * row + con.HUD_lft + 50], 25);
    EXPECT_NE(pix[200 * row + 400], 11);
    EXPECT_NE(pix[210 * row + 350], COL_WHITE_FIXED);
}

}  // namespace sylvair

namespace sylvair {

TEST_F(frame, rain_is_heard_only_while_drops_are_drawn)
{
    atm.cld_type = 1;
    atm.baseMSL = 1000.0f;
    atm.topsMSL = 1500.0f;
    atm.level = 2.0f;
    atm.rain_tstm = 3.0f;
    start_looking();
    EXPECT_FLOAT_EQ(atm.rain_rat, 0.5f);
    flt.z = 2000.0;  // above the tops: the deck, no rain
    start_looking();
    EXPECT_EQ(atm.rain_rat, 0.0f);
    flt.z = 100.0;
    atm.rain_tstm = 1.0f;  // the rain has stopped
    start_looking();
    EXPECT_EQ(atm.rain_rat, 0.0f);
}

}  // namespace sylvair
