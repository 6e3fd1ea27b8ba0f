// vessels_test.cpp -- the carrier's deck flag, arresting cables and approach aids, a ship's
// deck flag, both vessels on screen, and rain and snow on the windscreen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "platform/gworld.h"
#include "render/own_aircraft.h"
#include "render/render_fixture.h"
#include "render/render_state.h"
#include "render/scene_polygons.h"
#include "render/vessels.h"
#include "render/window_precip.h"
#include "weather/weather_state.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

class vessels : public render_test {
protected:
    void SetUp() override
    {
        render_test::SetUp();
        set_carrier_geometry();
        env.lat_sou = 33;
        env.lon_wes = -118;
        look(-300.0f, -900.0f, 200.0f, 20.0f, -10.0f);  // astern and above the carrier at the origin
        lock_view();
    }
    // The aircraft on the deck, m along the landing area from its start, at speed v (m/s).
    static void on_landing_area(float s, float v)
    {
        float a = car.appang * con.degtorad;
        flt.x = 0.0f + s * std::sin(a);
        flt.y = -150.0f + s * std::cos(a);
        flt.z = CARRIER_DECK_Z + 1.0f;
        flt.vx = v * std::sin(a);
        flt.vy = v * std::cos(a);
        flt.v = v;
    }
};

TEST_F(vessels, carrier_flags_its_deck_under_the_aircraft)
{
    struct case_row {
        float x, y;
        int over;
    };
    static const case_row rows[] = {{0, 0, 1}, {15, 140, 1}, {-35, 40, 1}, {30, 0, 0}, {0, 200, 0}, {-50, -100, 0}};
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.x * 1000 + r.y);
        env.over_carr = 0;
        flt.x = 1000.0 + r.x;
        flt.y = 2000.0 + r.y;
        carrier_deck(1000.0f, 2000.0f, 1.0f);
        EXPECT_EQ(env.over_carr, r.over);
        if (r.over) {
            EXPECT_FLOAT_EQ(env.carrz, 1.0f + CARRIER_DECK_Z);
        }
    }
    lock_view();
    draw_a_carr(0.0f, 0.0f, 0.0f);
    EXPECT_GT(drawn_pixels(), 2000);  // the carrier is on screen
}

TEST_F(vessels, hook_catches_a_cable_and_stops_the_aircraft)
{
    pln.arrestingEQ = 1;
    pln.h_eqlbm = 1.5f;
    ins.hook_down = 1;
    on_landing_area(20.0f, 60.0f);  // short of the cables
    carrier_deck(0, 0, 0);
    EXPECT_EQ(flt.wired, 0);
    on_landing_area(45.0f, 60.0f);
    carrier_deck(0, 0, 0);
    ASSERT_EQ(flt.wired, 1);
    // Run out: the deceleration brings 60 m/s to a stop within the cable's run.
    float s = 45.0f, v = 60.0f;
    for (int k = 0; k < 400 && flt.wired; k++) {
        on_landing_area(s, v);
        carrier_deck(0, 0, 0);
        if (!flt.wired) break;
        EXPECT_GT(car.trap_accel, 0.0f);
        v = std::fmax(v - car.trap_accel * 0.05f, 0.0f);
        s += v * 0.05f;
    }
    EXPECT_EQ(flt.wired, 0);
    EXPECT_LT(v, 0.5f);
    EXPECT_LT(s, 45.0f + 95.0f);
    EXPECT_EQ(car.trap_accel, 0.0f);
}

TEST_F(vessels, no_catch_without_a_lowered_hook_or_high_above_the_deck)
{
    pln.arrestingEQ = 1;
    pln.h_eqlbm = 1.5f;
    ins.hook_down = 0;
    on_landing_area(50.0f, 60.0f);
    carrier_deck(0, 0, 0);
    EXPECT_EQ(flt.wired, 0);
    ins.hook_down = 1;
    on_landing_area(50.0f, 60.0f);
    flt.z = CARRIER_DECK_Z + 20.0f;  // a bolter passing over
    carrier_deck(0, 0, 0);
    EXPECT_EQ(flt.wired, 0);
}

TEST_F(vessels, carrier_places_its_localizer_and_glide_slope)
{
    env.navmax = NAV_FILE_DIM + 1;
    place_carrier_navaids(0, 0, 0);
    EXPECT_EQ(nav_type[NAV_FILE_DIM], NAV_ILS);
    EXPECT_EQ(nav_type[NAV_FILE_DIM + 1], NAV_GS);
    EXPECT_EQ(nav_hdng[NAV_FILE_DIM], static_cast<int>(car.appang));
    EXPECT_EQ(nav_f1[NAV_FILE_DIM], nav_f1[NAV_FILE_DIM + 1]);
    EXPECT_EQ(nav_f2[NAV_FILE_DIM], nav_f2[NAV_FILE_DIM + 1]);
    EXPECT_FLOAT_EQ(nav_z[NAV_FILE_DIM], CARRIER_DECK_Z);
}

TEST_F(vessels, decks_and_carrier_aids_are_found_without_drawing)
{
    flat_grid(0.0f);  // cell (i, j) spans x 1000 (i - 89) .. 1000 (i - 88)
    env.navmax = NAV_FILE_DIM + 1;
    carr_on_poly[90][80] = 1;    // centre (1500, 1500)
    carr_on_poly[120][110] = 1;  // centre (31500, 31500)
    boat_on_poly[92][80] = 1;    // centre (3500, 1500)
    const struct { double x, y; int i, j, carr, boat; float aid_y; } rows[] = {
        {1500, 1500, 90, 80, 1, 0, 1500},         // on the first carrier's deck
        {1500, 1750, 90, 80, 0, 0, 1500},         // off its bow: nothing, its aids stay
        {3505, 1480, 92, 80, 0, 1, 1500},         // on the ship
        {30000, 30000, 119, 109, 0, 0, 31500},    // nearer the second carrier: its aids
        {31500, 31500, 120, 110, 1, 0, 31500},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.x);
        flt.x = r.x;
        flt.y = r.y;
        env.i_aircraft = r.i;
        env.j_aircraft = r.j;
        find_decks();
        EXPECT_EQ(env.over_carr, r.carr);
        EXPECT_EQ(env.over_boat, r.boat);
        // The localizer lies 200 m along the 351-degree landing area from its start 150 m aft.
        EXPECT_NEAR(y_with_lat(nav_lat[NAV_FILE_DIM]), r.aid_y - 150.0f + 200.0f * std::cos(9.0f * con.degtorad),
                    1.0f);
    }
}

TEST_F(vessels, catapult_stroke_ends_off_the_deck)
{
    flat_grid(0.0f);
    carr_on_poly[90][80] = 1;
    env.i_aircraft = 90;
    env.j_aircraft = 80;
    flt.cat_stage = 28;
    flt.x = flt.y = 1500.0;
    find_decks();
    EXPECT_EQ(flt.cat_stage, 28);
    flt.y = 1500.0 + 200.0;  // past the bow
    find_decks();
    EXPECT_EQ(flt.cat_stage, 29);
}

TEST_F(vessels, landing_roof_is_found_without_drawing)
{
    // Two lit buildings overlapping at x 40..60 and an unlit one; 30 x 20 m half-widths.
    const struct { int style; float x, top; } buildings[] = {{90, 0, 80}, {92, 50, 120}, {2, 200, 300}};
    for (int n = 0; n < 3; n++) {
        obs_type[n] = buildings[n].style;
        obs_x[n] = buildings[n].x;
        obs_y[n] = 0.0f;
        obs_z[n] = 10.0f;
        obs_dx[n][3] = 30.0f;
        obs_dy[n][3] = 20.0f;
        obs_dz[n][3] = buildings[n].top - 10.0f;
    }
    // The aircraft's height: up to 300 m over the tallest lit roof (120 m) a roof is looked for.
    const struct { double x, y, h; int over; float z; } rows[] = {
        {0, 0, 0, 1, 80}, {45, 10, 0, 1, 120}, {70, 0, 419, 1, 120}, {70, 0, 421, 0, 0}, {0, 25, 0, 0, 0},
        {200, 0, 0, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.x + r.h);
        flt.x = r.x;
        flt.y = r.y;
        flt.z = r.h;
        find_roof();
        EXPECT_EQ(env.over_obs, r.over);
        if (r.over) {
            EXPECT_FLOAT_EQ(env.obsz, r.z);
        }
    }
}

TEST_F(vessels, ship_flags_its_deck_and_centre)
{
    env.boat_the = 0.05f;
    env.boat_phi = -0.03f;
    flt.x = 505.0;
    flt.y = 480.0;
    boat_deck(500.0f, 500.0f, 0.0f);
    EXPECT_EQ(env.over_boat, 1);
    EXPECT_FLOAT_EQ(env.boat_cgx, 500.0f);
    EXPECT_FLOAT_EQ(env.boat_cgy, 500.0f);
    env.over_boat = 0;
    flt.x = 520.0;  // beside the hull
    boat_deck(500.0f, 500.0f, 0.0f);
    EXPECT_EQ(env.over_boat, 0);
}

TEST_F(vessels, rain_intensity_law_and_drops)
{
    atm.baseMSL = 1000.0f;
    atm.topsMSL = 2000.0f;
    struct case_row {
        float level, tstm, eye_z, rat;
    };
    static const case_row rows[] = {
        {0, 1, 500, 0}, {2, 3, 500, 0.5f}, {4, 5, 500, 1.0f}, {4, 5, 1500, 0.5f}, {4, 5, 2500, 0}, {8, 9, 0, 2.0f},
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.level * 100 + r.eye_z);
        atm.level = r.level;
        atm.rain_tstm = r.tstm;
        con.VIEW_loc_z = r.eye_z;
        atm.temp_SL = 60.0f;
        lock_view();
        set_rain_rate();
        do_window_precip();
        EXPECT_FLOAT_EQ(atm.rain_rat, r.rat);
        if (r.rat == 0.0f) {
            EXPECT_EQ(drawn_pixels(), 0);
        } else {
            EXPECT_GT(drawn_pixels(), 0);
        }
        EXPECT_EQ(pixels_of(55), 0);  // rain: no white flakes
    }
    atm.level = 2;
    atm.rain_tstm = 3;
    con.VIEW_loc_z = 0;
    atm.temp_SL = 30.0f;
    lock_view();
    set_rain_rate();
    do_window_precip();
    EXPECT_GT(pixels_of(55), 0);
    EXPECT_EQ(drawn_pixels(), pixels_of(55));  // snow: white flakes only
}

TEST_F(vessels, own_aircraft_is_drawn_from_its_parts)
{
    // A plain design: fuselage rings, a wing and a propeller.
    for (int st = 0; st < 9; st++)
        for (int pt = 0; pt < 8; pt++) {
            float a = static_cast<float>(pt) * 45.0f * con.degtorad;
            pln.body_x[12][st][pt] = static_cast<float>(st) - 3.0f;
            pln.body_y[12][st][pt] = 0.6f * std::sin(a);
            pln.body_z[12][st][pt] = 0.6f * std::cos(a);
        }
    pln.semilen[4] = pln.semilen[5] = 5.0f;
    pln.Croot[4] = pln.Croot[5] = pln.Ctip[4] = pln.Ctip[5] = 1.5f;
    pln.els[4] = pln.els[5] = 4;
    pln.yarm[4] = -0.6f;
    pln.yarm[5] = 0.6f;
    con.PLAN_loc_x = con.PLAN_loc_y = 0.0f;
    con.PLAN_loc_z = 100.0f;
    con.sinPLANthe = con.sinPLANpsi = con.sinPLANphi = 0.0f;
    con.cosPLANthe = con.cosPLANpsi = con.cosPLANphi = 1.0f;
    look(0.0f, -40.0f, 110.0f, 0.0f, -14.0f);  // behind and above
    lock_view();
    plot_plane();
    EXPECT_GT(pixels_of(80), 200);  // fuselage
    EXPECT_GT(pixels_of(81), 500);  // wing
    // Seen from straight below, the fuselage crosses in front of the wing.
    look(0.0f, 0.0f, 60.0f, 0.0f, 90.0f);
    lock_view();
    plot_plane();
    EXPECT_EQ(pix[227 * row + 400], 80);
    EXPECT_EQ(pix[227 * row + 340], 81);
    EXPECT_EQ(pix[227 * row + 470], 81);
    EXPECT_EQ(pix[160 * row + 340], FILL);
    // Level behind it at the chase distance of 20 semi-spans the wing is edge-on, thinner than a
    // pixel, yet its edges still show the whole span: 10.0 m (plus the two 0.6 m root arms) at
    // 100 m is 68 pixels at zoom 1.
    look(0.0f, -100.0f, 100.0f, 0.0f, 0.0f);
    lock_view();
    plot_plane();
    int left = 800, right = -1;
    for (int r = 0; r < 568; r++)
        for (int c = 0; c < 800; c++)
            if (pix[r * row + c] == 81) {
                left = std::min(left, c);
                right = std::max(right, c);
            }
    EXPECT_NEAR(right - left, 68, 3);
}

}  // namespace sylvair
