// lights_test.cpp -- point lights: distance thinning, the blink colours, crosses and 2 x 2
// lights at the view's edges, airport lights by runway end and view direction, the glide-path
// indicators by the eye's angle, lit masts, building and terrain lights, and the night sky.
#include <gtest/gtest.h>

#include <cmath>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/gworld.h"
#include "render/lights.h"
#include "render/polygons.h"
#include "render/render_fixture.h"
#include "render/render_state.h"
#include "render/scene_polygons.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

constexpr float EYE_Z = 100.0f;

class lights : public render_test {
protected:
    void SetUp() override
    {
        render_test::SetUp();
        set_light_vis(20000.0f);
        scn.rb_cycle = 0;
        scn.draw_lights = 1;
        look(0.0f, 0.0f, EYE_Z, 0.0f, 0.0f);
        lock_view();
    }
    static void set_light_vis(float v)
    {
        atm.vis_effective = v;
        atm.vis1_lite = 0.5f * v;
        atm.vis2_lite = v;
        atm.vis3_lite = 1.5f * v;
    }
    static int at(int x, int y) { return pix[y * row + x]; }
    // Airport light i of runway 0 laid out 600 m ahead, so that it projects on its own pixel:
    // two columns apart, rows of 350 lights.
    static void spread_lights()
    {
        for (int i = 0; i < LIGHT_DIM; i++) {
            rwayx[i][0] = static_cast<float>(light_col(i) - 400);
            rwayy[i][0] = 600.0f;
            rwayz[i][0] = EYE_Z + 227.2f - static_cast<float>(light_row(i));
        }
    }
    static int light_col(int i) { return 50 + 2 * (i % 350); }
    static int light_row(int i) { return 100 + 20 * (i / 350); }
    static int light(int i) { return at(light_col(i), light_row(i)); }
};

TEST_F(lights, show_light_thins_rows_with_distance)
{
    set_light_vis(2000.0f);  // thinning from 1000 m, 2000 m and 3000 m
    struct case_row {
        float d;
        int n, shown;
    };
    static const case_row rows[] = {
        {2.9f, 0, 0},   {3.0f, 1, 1},    {999.0f, 1, 1},  {1000.0f, 1, 0}, {1000.0f, 2, 1},
        {1999.0f, 6, 1}, {2000.0f, 6, 0}, {2000.0f, 8, 1}, {2999.0f, 16, 1}, {3000.0f, 8, 0},
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.d + r.n / 100.0f);
        EXPECT_EQ(show_light(r.d, r.n), r.shown);
    }
}

TEST_F(lights, pulse_color_glows_red_over_12_of_25_cycles)
{
    static const int expected[25] = {35, 35, 21, 20, 19, 18, 36, 18, 19, 20, 21, 35,
                                     11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11};
    for (int p = 0; p < 25; p++) {
        SCOPED_TRACE(p);
        scn.rb_cycle = 0;
        EXPECT_EQ(pulse_color(p), expected[p]);
        scn.rb_cycle = 60;  // the object number and the cycle add up
        EXPECT_EQ(pulse_color(p + 15), expected[p]);
    }
}

TEST_F(lights, crosses_and_heavy_lights_stop_at_3_m_and_at_the_visibility)
{
    struct case_row {
        float depth;
        int size, cross_pixels, heavy_pixels;
    };
    static const case_row rows[] = {
        {3.0f, 1, 0, 0},        // at the near plane: neither
        {3.5f, 0, 1, 4},
        {500.0f, 3, 13, 4},
        {500.0f, -2, 5, 4},     // a negative arm gives |2 size + 1| pixels each way
        {20000.0f, 1, 0, 4},    // beyond the visibility only the heavy light
        {30000.0f, 1, 0, 0},    // beyond 1.5 visibilities neither
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.depth + r.size / 10.0f);
        lock_view();
        generalplot(0.0f, r.depth, EYE_Z, 57, r.size);
        EXPECT_EQ(pixels_of(57), r.cross_pixels);
        heavy_light(0.0f, r.depth, 0.0f, 18);
        EXPECT_EQ(pixels_of(18), r.heavy_pixels);
    }
}

TEST_F(lights, lights_at_the_view_edge_stay_inside_it)
{
    // A cross and a block on the last column, a cross on the first and a block on the top row:
    // they are cut at the edge instead of running into the next row.
    generalplot(66.5f, 100.0f, EYE_Z, 57, 3);                // column 799, row 227
    heavy_light(66.5f, 100.0f, 12.867f, 18);                 // column 799, row 150
    generalplot(-66.66f, 100.0f, EYE_Z + 20.0f, 57, 3);      // column 0, row 107
    heavy_light(0.0f, 100.0f, 37.0f, 18);                    // column 400, row 5
    EXPECT_EQ(at(799, 227), 57);
    EXPECT_EQ(at(0, 228), FILL);  // nothing wrapped round from the right edge
    EXPECT_EQ(at(1, 228), FILL);
    EXPECT_EQ(at(799, 150), 18);
    EXPECT_EQ(at(799, 151), 18);
    EXPECT_EQ(at(0, 151), FILL);
    EXPECT_EQ(at(0, 107), 57);
    EXPECT_EQ(at(400, 5), 18);
    EXPECT_EQ(at(401, 6), 18);
    EXPECT_EQ(at(400, 4), FILL);
    EXPECT_EQ(pixels_of(57), 10 + 10);  // each cross cut to 4 across and 7 up
    EXPECT_EQ(pixels_of(18), 2 + 4);
}

TEST_F(lights, airport_light_at_3_m_is_drawn_and_distant_odd_lights_drop_out)
{
    set_light_vis(2000.0f);
    rwayx[10][0] = 0.0f, rwayy[10][0] = 3.0f, rwayz[10][0] = EYE_Z;
    rwayplot(59, 10, 10, 0);
    EXPECT_EQ(at(400, 227), 59);
    for (int i = 11; i <= 12; i++) {
        rwayx[i][0] = static_cast<float>(i - 11) * 200.0f - 100.0f;
        rwayy[i][0] = 1500.0f;
        rwayz[i][0] = EYE_Z;
    }
    rwayplot(57, 11, 12, 0);
    EXPECT_EQ(pixels_of(57), 1);  // at 0.75 of the visibility only the even light
    EXPECT_EQ(at(440, 227), 57);
}

// Airport with a fully lit runway 0: taxiways, amber zone of 10 lights, approach type of the
// row; light bookkeeping as the scenery builder leaves it for n = 25.
static void lit_runway(int rwy_type, int app)
{
    env.tway[0] = 1;
    env.rwaymax1[0] = 25;
    env.rwaymax2[0] = 75;
    env.twaymax1[0] = 175;
    env.twaymax2[0] = 225;
    env.RCLSmax[0] = 125;
    env.amber1[0] = 10;
    env.amber2[0] = 15;
    env.amber3[0] = 65;
    env.amber4[0] = 60;
    env.altred1[0] = 113;
    env.altred2[0] = 112;
    env.red1[0] = 119;
    env.red2[0] = 106;
    for (int e = 0; e < 2; e++) {
        env.lgt_rwy[0][e] = rwy_type;
        env.lgt_app[0][e] = app;
    }
}

TEST_F(lights, edge_threshold_and_centreline_colours_follow_the_view_direction)
{
    spread_lights();
    lit_runway(5, 5);
    struct case_row {
        int light, towards_first, col;
    };
    static const case_row rows[] = {
        // Looking towards the first end (s = 0): its caution zone amber, the rest yellow-white.
        {0, 0, 60},   {10, 0, 60},  {11, 0, 59},  {25, 0, 59},  {50, 0, 60},  {60, 0, 60},  {61, 0, 59},
        // Approaching the first end (s = 1): the far end amber.
        {0, 1, 59},   {14, 1, 59},  {15, 1, 60},  {25, 1, 60},  {64, 1, 59},  {65, 1, 60},  {75, 1, 60},
        // Threshold green and end bar red, the other way round from the far side.
        {501, 1, 57}, {507, 1, 57}, {513, 1, 57}, {514, 1, 18}, {520, 1, 18}, {526, 1, 18},
        {501, 0, 18}, {507, 0, 18}, {526, 0, 57},
        // Centreline: white, alternating from altred1, red from red1 ...
        {100, 1, 59}, {112, 1, 59}, {113, 1, 59}, {114, 1, 18}, {118, 1, 18}, {119, 1, 18}, {120, 1, 18}, {125, 1, 18},
        // ... and seen from the other end red, alternating from red2, white from altred2.
        {100, 0, 18}, {105, 0, 18}, {106, 0, 18}, {107, 0, 59}, {111, 0, 59}, {112, 0, 59}, {125, 0, 59},
        // Taxiways blue.
        {150, 1, 61}, {175, 1, 61}, {200, 1, 61}, {225, 1, 61}, {527, 1, 61}, {560, 1, 61},
        {176, 1, FILL}, {226, 1, FILL},
    };
    for (int s = 0; s < 2; s++) {
        lock_view();
        scn.straightin[0] = s;
        plotrunwaylights(0, 1 - s);
        for (const case_row& r : rows) {
            if (r.towards_first != s) continue;
            SCOPED_TRACE(r.light * 10 + s);
            EXPECT_EQ(light(r.light), r.col);
        }
    }
}

TEST_F(lights, approach_systems_by_light_type_for_the_end_ahead)
{
    spread_lights();
    struct case_row {
        int rwy_type, app;
        int centre_rows, flasher, outer_rows, side_rows, touchdown, threshold_middle;
    };
    static const case_row rows[] = {
        {1, 1, 0, 0, 0, 0, 0, 0},
        {3, 2, 59, 0, 0, 0, 0, 57},
        {3, 3, 59, 55, 0, 0, 0, 57},
        {4, 4, 59, 55, 59, 0, 0, 57},
        {5, 5, 59, 55, 59, 18, 59, 57},
        {5, 6, 0, 55, 0, 0, 59, 0},
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.app);
        for (int e = 0; e < 2; e++) {
            lock_view();
            lit_runway(r.rwy_type, r.app);
            scn.straightin[0] = 1 - e;
            plotrunwaylights(0, e);
            int B = END_LIGHTS * e, other = END_LIGHTS * (1 - e);
            auto shown = [](int col) { return col == FILL ? 0 : col; };
            EXPECT_EQ(shown(light(B + 250)), r.centre_rows);
            EXPECT_EQ(shown(light(B + 275)), r.centre_rows);
            EXPECT_EQ(shown(light(B + 280)), r.flasher);
            EXPECT_EQ(shown(light(B + 490)), r.outer_rows);
            EXPECT_EQ(shown(light(B + 300)), r.side_rows);
            EXPECT_EQ(shown(light(B + 400)), r.touchdown);
            EXPECT_EQ(shown(light(e ? 520 : 507)), r.threshold_middle);
            // Nothing of the approach behind the view.
            EXPECT_EQ(light(other + 250), FILL);
            EXPECT_EQ(light(other + 400), FILL);
        }
    }
}

// Four indicator lights 1 km ahead of the eye, 20 m apart so that each shows on its own.
static void indicator_ahead(int type, float eye_height)
{
    msc.loc_index = 0;
    apt_z[0] = 0.0f;
    env.lgt_gls[0][0] = type;
    for (int k = 0; k < 4; k++) {
        rwayx[276 + k][0] = 20.0f * static_cast<float>(k) - 30.0f;
        rwayy[276 + k][0] = 1000.0f;
        rwayz[276 + k][0] = 0.0f;
    }
    con.VIEW_loc_z = eye_height;
}

TEST_F(lights, glide_path_indicators_by_the_angle_of_the_eye)
{
    const int W = 55, R = 18;
    struct case_row {
        float height;  // m above the field, 1 km from the first indicator light
        int type;
        int col[4];
    };
    static const case_row rows[] = {
        {69.9f, 3, {W, W, W, W}},   // 4 deg: high
        {55.0f, 3, {W, W, W, R}},   // 3.15 deg
        {52.4f, 3, {W, W, R, R}},   // 3.0 deg: on the path
        {47.2f, 3, {W, R, R, R}},   // 2.7 deg: slightly low
        {17.5f, 3, {R, R, R, R}},   // 1 deg: far below
        {69.9f, 2, {W, W, W, W}},
        {55.0f, 2, {R, R, W, W}},   // on the path the upwind bar red over the downwind white
        {40.0f, 2, {R, R, R, R}},   // 2.3 deg
        {55.0f, 1, {FILL, FILL, FILL, FILL}},
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.height * 10 + r.type);
        lock_view();
        indicator_ahead(r.type, r.height);
        look(0.0f, 0.0f, r.height, 0.0f, -3.0f);
        plotVASI(0, 0);
        for (int k = 0; k < 4; k++) {
            vpoint v = view_point(rwayx[276 + k][0], rwayy[276 + k][0], rwayz[276 + k][0]);
            int sx = 0, sy = 0;
            ASSERT_TRUE(find_pxy(v.x, v.y, v.z, sx, sy));
            EXPECT_EQ(at(sx, sy), r.col[k]) << "light " << k;
            EXPECT_EQ(at(sx + 1, sy + 1), r.col[k]) << "light " << k;
        }
    }
}

TEST_F(lights, lit_masts_of_150_m_have_ten_lights_taller_ones_fourteen)
{
    struct case_row {
        float height;
        int cycle, lights;
    };
    // A bright red phase on the short mast; on the tall one small lights and a top light at
    // its smallest.
    static const case_row rows[] = {{150.0f, 5, 10}, {150.5f, 15, 14}};
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.height);
        lock_view();
        twr_type[0] = 3.0f;
        twr_x[0] = 0.0f;
        twr_y[0] = 3000.0f;
        twr_z[0] = EYE_Z - 75.0f;
        twr_dz[0] = r.height;
        scn.rb_cycle = r.cycle;
        plot_a_tower(0);
        EXPECT_EQ(drawn_pixels(), r.lights);
    }
    // By day the short mast shows unlit grey points.
    lock_view();
    scn.draw_lights = 0;
    twr_dz[0] = 100.0f;
    plot_a_tower(0);
    EXPECT_EQ(pixels_of(82), 10);
}

TEST_F(lights, terrain_pass_draws_city_lights_and_beacon_flashes_at_night)
{
    // Ground ahead of the eye; the city lights and the beacon of airport 2 raised above the
    // horizon, where no ground is drawn over them.
    flat_grid(0.0f);
    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++) invrange[i][j] = 1;
    light_on_poly[89][81][0] = 1;
    for (int k = 0; k < 3; k++) {
        cityx[89][81][0][k] = 100.0f + 50.0f * static_cast<float>(k);
        cityy[89][81][0][k] = 2300.0f;
        cityz[89][81][0][k] = 300.0f;
    }
    beacon_index[89][82] = 2;
    beaclat[2] = (5000.0f - planey[0][0]) / (60.0f * con.nmtomtrs) + static_cast<float>(env.lat_sou);
    beaclon[2] = 0.0f;
    beacz[2] = 300.0f;
    scn.i1_plot_bound = scn.plot_i_start = 80;
    scn.i2_plot_bound = scn.plot_i_stop = 98;
    scn.j1_plot_bound = scn.plot_j_start = 80;
    scn.j2_plot_bound = scn.plot_j_stop = 90;
    scn.i_inc = scn.j_inc = 1;
    scn.vlines = 1;
    struct case_row {
        int draw_lights, cycle;
        int white, green, city_green, city_yellow;
    };
    // The beacon's phase is (10 x 2 + cycle) mod 60.
    static const case_row rows[] = {
        {1, 54, 13, 0, 2, 1},  // phase 14: the large white cross over the small one
        {1, 0, 5, 0, 2, 1},    // phase 20: the small white cross
        {1, 25, 0, 13, 2, 1},  // phase 45: green, large
        {1, 35, 0, 0, 2, 1},   // phase 55: dark
        {0, 54, 0, 0, 0, 0},   // by day neither
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.cycle + 100 * r.draw_lights);
        scn.draw_lights = r.draw_lights;
        scn.rb_cycle = r.cycle;
        lock_view();
        plot_terrain();
        EXPECT_EQ(pixels_of(55), r.white);
        EXPECT_EQ(pixels_of(57), r.green);
        EXPECT_EQ(pixels_of(53), r.city_green);
        EXPECT_EQ(pixels_of(54), r.city_yellow);
    }
}

}  // namespace
}  // namespace sylvair

namespace sylvair {
namespace {

class night_sky : public lights {
protected:
    void SetUp() override
    {
        lights::SetUp();
        // Every star far below the horizon unless a test places it.
        for (int s = 0; s < STAR_COUNT; s++) {
            sta.the[s] = -1.5f;
            sta.psi[s] = 0.0f;
        }
        scn.starmax = 1999;
        scn.the180rad = scn.phi180rad = 0.0f;
        atm.meteorite_code = 1;
        msc.prd = 0.0f;  // no meteors unless a test asks for them
    }
    static void view_heading(float deg) { scn.psi180rad = deg * con.degtorad; }
    static void view_roll(float deg)
    {
        scn.phi180rad = deg * con.degtorad;
        con.sinVIEWphi = std::sin(scn.phi180rad);
        con.cosVIEWphi = std::cos(scn.phi180rad);
    }
    static void place_star(int s, float azimuth, float elevation)
    {
        sta.psi[s] = azimuth * con.degtorad;
        sta.the[s] = elevation * con.degtorad;
    }
};

TEST_F(night_sky, stars_are_angles_on_the_sky_wrapped_round_north)
{
    view_heading(355.0f);
    place_star(1, 5.0f, 0.0f);      // 10 deg right of the view: 1.1 x 0.1745 x 600 = 115 pixels
    place_star(1999, 335.0f, 0.0f); // 20 deg left, in the grey quarter
    place_star(2, 60.0f, 0.0f);     // 65 deg right: outside the view
    plotnightsky();
    EXPECT_EQ(at(515, 227), 55);
    EXPECT_EQ(at(170, 227), 56);
    EXPECT_EQ(pixels_of(55) + pixels_of(56), 2);
    // At dusk only the first half of the table shows.
    lock_view();
    scn.starmax = 999;
    plotnightsky();
    EXPECT_EQ(at(515, 227), 55);
    EXPECT_EQ(pixels_of(56), 0);
    // Rolled 90 deg right, the star to the right of the view is seen above its centre.
    lock_view();
    view_roll(90.0f);
    plotnightsky();
    EXPECT_EQ(at(400, 112), 55);
}

TEST_F(night_sky, moon_is_a_grey_disc_cut_at_the_view_edge)
{
    view_heading(0.0f);
    place_star(0, 0.3f / con.degtorad / 1.1f, 0.2f / con.degtorad / 1.1f);  // u 0.3, v 0.2
    plotnightsky();
    EXPECT_EQ(at(580, 107), 56);
    EXPECT_EQ(at(590, 107), 56);
    EXPECT_EQ(at(580, 117), 56);
    EXPECT_EQ(at(592, 107), FILL);
    int disc = pixels_of(56);
    EXPECT_GT(disc, 300);  // about pi x 10^2
    EXPECT_LT(disc, 400);
    // Just above the view's top edge the lower part still shows, inside the view only.
    lock_view();
    place_star(0, 0.0f, (227.2f - 0.0f) / 600.0f / con.degtorad / 1.1f);
    plotnightsky();
    EXPECT_GT(pixels_of(56), 0);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 800; x++) ASSERT_EQ(at(x, y), FILL);
}

TEST_F(night_sky, meteors_streak_only_through_the_upper_view)
{
    // The heaviest shower and a frame period longer than its mean interval: a new meteor
    // every frame, at random places, some with ends outside the band.
    atm.meteorite_code = 4;
    msc.prd = 40.0f;
    for (int f = 0; f < 300; f++) plotnightsky();
    EXPECT_GT(pixels_of(56), 300);
    for (int y = 0; y < 568; y++)
        for (int x = 0; x < 800; x++)
            if (y < 5 || y > 230) {
                ASSERT_EQ(at(x, y), FILL) << x << "," << y;
            }
}

TEST_F(lights, lit_buildings_show_a_roof_ring_and_corner_lights)
{
    for (int l = 0; l < 4; l++) {
        obs_dx[3][l] = 30.0f;
        obs_dy[3][l] = 20.0f;
        obs_dz[3][l] = 20.0f * static_cast<float>(l);
    }
    obs_x[3] = 0.0f;
    obs_y[3] = 500.0f;
    obs_z[3] = 10.0f;
    look(0.0f, 300.0f, 200.0f, 0.0f, -30.0f);
    struct case_row {
        int style, draw_lights, ring, corners;
    };
    // Building 3 has the steady red obstruction light.
    static const case_row rows[] = {{90, 1, 1, 16}, {90, 0, 1, 0}, {93, 1, 0, 0}, {5, 1, 0, 16}};
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.style * 10 + r.draw_lights);
        obs_type[3] = r.style;
        scn.draw_lights = r.draw_lights;
        lock_view();
        plot_a_bldng(3);
        EXPECT_EQ(pixels_of(59) > 20, r.ring);
        EXPECT_EQ(pixels_of(18), r.corners);
    }
}

}  // namespace
}  // namespace sylvair
