// flight_step_test.cpp -- whole flight steps: atmosphere, integration, the vertical and
// over-the-top rules, free fall, energy of a steady glide.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_step.h"
#include "flightmodel/test_aircraft.h"
#include "panel/crash_display.h"
#include "platform/headless.h"
#include "render/render_state.h"
#include "support/sandbox.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

class step : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        make_test_aircraft();
        msc.evup = 1;
    }
    // An aircraft without any aerodynamic part.
    void strip_aircraft()
    {
        pln.entype = 0;
        pln.numen = 0;
        for (int s = 0; s < 19; s++) pln.semilen[s] = 0.0f;
        pln.fuse_s_frn = pln.fuse_s_sid = pln.fuse_s_top = pln.fuse_cd = 0.0f;
    }
    void fly(float seconds)
    {
        int frames = static_cast<int>(seconds / msc.prd + 0.5f);
        for (int f = 0; f < frames; f++) {
            msc.cntr++;
            deg2integ();
        }
    }
};

TEST_F(step, atmosphere_of_the_frame)
{
    const struct { float h, rho, t; } cases[] = {
        {0.0f, 1.2251f, 288.15f},
        {3048.0f, 0.9046f, 268.34f},    // 10000 ft
        {11019.0f, 0.3639f, 216.94f},   // 36152 ft: the tropopause
        {79000.0f, 0.0f, 282.67f},      // above 259000 ft: no air
        {-100.0f, 1.2251f, 288.80f},    // below the table: sea-level density
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        set_level_flight(0.0f, cases[i].h, 0.0f);
        strip_aircraft();
        float prd = msc.prd;
        deg2integ();
        EXPECT_EQ(msc.prd, prd);  // halved for the sub-steps and restored
        EXPECT_NEAR(atm.rho, cases[i].rho, 0.0015f);
        EXPECT_NEAR(atm.T, cases[i].t, 0.3f);
        EXPECT_NEAR(atm.a, std::sqrt(401.8f * atm.T), 1e-3f);
        EXPECT_NEAR(atm.crtsig, atm.rho / con.rhoSL, 1e-6f);
    }
    // A hot day: the whole profile warms and the density falls.
    atm.temp_SL = 99.0f;
    set_level_flight(0.0f, 0.0f, 0.0f);
    deg2integ();
    EXPECT_NEAR(atm.T, 288.15f + 40.0f * con.dgrtodgk, 0.3f);
    EXPECT_NEAR(atm.rho, 1.2251f * 518.69f / (99.0f + 459.67f), 0.0015f);
}

// A state that runs away (not a number, or far beyond any flight) ends the flight as a crash
// once, with the crash display's alert, and the new flight starts from sound numbers.
TEST_F(step, runaway_state_is_a_crash_that_starts_a_new_flight)
{
    // Mach 3 and 5,000 deg/s are still a flight; 4,000 m/s or 30,000 deg/s are not.
    set_level_flight(50.0f, 1000.0f, 0.0f);
    flt.vx = 1000.0;
    flt.P = 5000.0f;
    EXPECT_TRUE(flight_state_sound());
    const struct { double vx, x; float P; } cases[] = {
        {NAN, 0.0, 0.0f}, {INFINITY, 0.0, 0.0f}, {0.0, 1e30, 0.0f}, {5.0e5, 0.0, 0.0f}, {4000.0, 0.0, 0.0f},
        {0.0, 0.0, 30000.0f}, {0.0, 0.0, NAN},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        set_level_flight(50.0f, 1000.0f, 0.0f);
        ASSERT_TRUE(flight_state_sound());
        flt.vx = cases[i].vx;
        flt.x = cases[i].x;
        flt.P = cases[i].P;
        int crashes = crash_count(), alerts = headless_alert_count();
        float prd = msc.prd;
        deg2integ();
        EXPECT_EQ(crash_count(), crashes + 1);
        EXPECT_GE(headless_alert_count(), alerts + 1);
        EXPECT_EQ(msc.prd, prd);
        EXPECT_TRUE(flight_state_sound());
    }
}

TEST_F(step, free_fall_matches_g_t)
{
    strip_aircraft();
    set_level_flight(0.0f, 80000.0f, 0.0f);  // no air up here
    fly(5.0f);
    EXPECT_FLOAT_EQ(atm.rho, 0.0f);
    float g = atm.g;
    EXPECT_NEAR(g, con.muearth / sqr(80000.0f + con.rearth), 0.01f);
    EXPECT_NEAR(flt.vz, -g * 5.0f, 0.01f * g * 5.0f);
    EXPECT_NEAR(80000.0f - flt.h, 0.5f * g * 25.0f, 0.02f * 0.5f * g * 25.0f);
    EXPECT_NEAR(flt.vx, 0.0, 1e-6);
    EXPECT_NEAR(flt.vy, 0.0, 1e-6);
    EXPECT_NEAR(msc.elap_time, 5.0f, 1e-3f);
}

TEST_F(step, angle_rates_and_damping)
{
    strip_aircraft();
    set_level_flight(0.0f, 80000.0f, 0.0f);
    const struct { float damp, p, q, r; } cases[] = {{0.0f, 10.0f, 10.0f, 10.0f}, {0.5f, 10.0f, 10.0f, 10.0f}};
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        set.damp = cases[i].damp;
        flt.P = cases[i].p;
        flt.Q = cases[i].q;
        flt.R = cases[i].r;
        flt.Pdot = flt.Qdot = flt.Rdot = 0.0f;
        msc.prd = 0.025f;
        integ_v();
        float k = 1.0f - cases[i].damp * 0.025f * 6.0f, kr = 1.0f - cases[i].damp * 0.025f * 3.0f;
        EXPECT_FLOAT_EQ(flt.P, 10.0f * k);
        EXPECT_FLOAT_EQ(flt.Q, 10.0f * k);
        EXPECT_FLOAT_EQ(flt.R, 10.0f * kr);
    }
    // Near the vertical the heading follows the roll rate and the bank stops.
    flt.the180 = 89.95f;
    flt.phi180 = 0.0f;
    set.damp = 0.0f;
    flt.P = 7.0f;
    flt.Q = 3.0f;
    flt.R = 2.0f;
    integ_v();
    EXPECT_FLOAT_EQ(flt.phidot, 0.0f);
    EXPECT_FLOAT_EQ(flt.psidot, 7.0f);
    EXPECT_FLOAT_EQ(flt.thedot, 3.0f - 2.0f);
    flt.phi180 = 120.0f;  // inverted: pitch follows -Q
    flt.the180 = -89.95f;
    integ_v();
    EXPECT_FLOAT_EQ(flt.thedot, -3.0f + 2.0f);
}

TEST_F(step, pitching_through_the_vertical_flips_heading_and_roll)
{
    strip_aircraft();
    set_level_flight(0.0f, 80000.0f, 85.0f);
    flt.psi = flt.psi180 = 30.0f;
    set.damp = 0.0f;
    float highest = 0.0f;
    for (int f = 0; f < 40; f++) {
        flt.Q = 40.0f;  // a steady pull
        flt.P = flt.R = 0.0f;
        msc.cntr++;
        deg2integ();
        highest = fltmax2(highest, flt.the180);
        EXPECT_LE(std::fabs(flt.the180), 90.0f);
    }
    EXPECT_GE(highest, 89.0f);
    EXPECT_LT(flt.the180, 60.0f);  // coming down the other side
    EXPECT_NEAR(flt.psi, 210.0f, 3.0f);
    EXPECT_NEAR(std::fabs(flt.phi180), 180.0f, 1e-3f);  // now on its back
}

// Close to the vertical the heading and roll rates grow without bound: a step turning them by
// more than a whole turn still leaves both in 0..360.
TEST_F(step, angles_stay_in_a_turn_when_a_step_turns_them_more_than_once)
{
    strip_aircraft();
    set_level_flight(0.0f, 80000.0f, 85.0f);
    flt.the = flt.the180 = 89.9f;
    flt.phi = 45.0f;
    set.damp = 0.0f;
    for (int f = 0; f < 5; f++) {
        flt.R = 900.0f;
        flt.P = flt.Q = 0.0f;
        msc.cntr++;
        deg2integ();
        EXPECT_GE(flt.psi, 0.0f);
        EXPECT_LE(flt.psi, 360.0f);
        EXPECT_GE(flt.phi, 0.0f);
        EXPECT_LE(flt.phi, 360.0f);
    }
}

TEST_F(step, wind_axes_roll_when_moving_backwards)
{
    strip_aircraft();
    const struct { float the, vy; float sinp, cosp; } cases[] = {
        {0.0f, 5.0f, 0.0f, 1.0f},     // forwards
        {0.0f, -5.0f, 0.0f, -1.0f},   // backwards, nose level
        {-10.0f, -5.0f, 0.0f, 1.0f},  // backwards, nose below the horizon
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        set_level_flight(0.0f, 500.0f, cases[i].the);
        flt.vy = cases[i].vy;
        flt.hpath = cases[i].vy > 0.0f ? 0.0f : 180.0f;
        deg2integ();
        EXPECT_NEAR(flt.sinphi_path, cases[i].sinp, 1e-5f);
        EXPECT_NEAR(flt.cosphi_path, cases[i].cosp, 1e-5f);
    }
    // Heading 179 and track 181 are two degrees apart, not 358.
    flt.psi180 = 179.0f;
    flt.hpath = 181.0f;
    EXPECT_EQ(crs_wrapped(), 0);
    flt.hpath = 300.0f;
    EXPECT_EQ(crs_wrapped(), 1);
}

TEST_F(step, steady_glide_keeps_its_energy)
{
    for (int i = 0; i < 4; i++) flt.eng_running[i] = 0;
    pln.entype = 0;
    pln.numen = 0;
    set_level_flight(45.0f, 1000.0f, 3.0f);
    set.damp = 0.0f;
    fly(1.0f);  // let the first transient pass
    auto energy = [] { return 0.5f * (sqr(static_cast<float>(flt.vx)) + sqr(static_cast<float>(flt.vy)) + sqr(static_cast<float>(flt.vz))) + atm.g * flt.h; };
    float e0 = energy();
    fly(3.0f);
    float e1 = energy();
    EXPECT_LT(e1, e0);                 // drag only takes energy away
    EXPECT_LT(e0 - e1, 0.02f * e0);    // but a glide loses little of it in 3 s
    EXPECT_LT(std::fabs(flt.phi180), 5.0f);
    EXPECT_LT(std::fabs(flt.P), 5.0f);
    EXPECT_GT(flt.av, 25.0f);
}

TEST_F(step, traffic_moves_and_keeps_above_the_terrain)
{
    strip_aircraft();
    set_level_flight(0.0f, 1000.0f, 0.0f);
    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++) {
            planex[i][j] = 1000.0f * static_cast<float>(i);
            planey[i][j] = 1000.0f * static_cast<float>(j);
        }
    planez[10][20] = 800.0f;
    traf_x[0][0] = 9950.0f;
    traf_y[0][0] = 20000.0f;
    traf_z[0][0] = 1000.0f;
    traf_v[0] = 100.0f;
    traf_h[0] = 90;
    flt.x = 10000.0;
    flt.y = 20000.0;
    deg2integ();
    EXPECT_NEAR(traf_x[0][0], 9955.0f, 1e-2f);
    EXPECT_FLOAT_EQ(traf_z[0][0], 1300.0f);  // raised to 500 m above its cell
    EXPECT_NEAR(traf_y[0][1], 20020.0f, 1e-2f);  // left wing light: north of an eastbound nose
    EXPECT_NEAR(traf_y[0][2], 19980.0f, 1e-2f);
    EXPECT_NEAR(traf_x[0][3], 9935.0f, 1e-2f);   // tail light behind
    EXPECT_FLOAT_EQ(traf_z[0][3], 1298.0f);
}

// One that flew beyond 30 nm comes back on the 30 nm ring, heading within 45 degrees of home.
TEST_F(step, traffic_out_of_range_is_replaced_on_the_ring)
{
    strip_aircraft();
    set_level_flight(0.0f, 1000.0f, 0.0f);
    flt.x = 10000.0;
    flt.y = 20000.0;
    for (int k = 0; k < TRAFFIC_COUNT; k++) {
        traf_x[k][0] = 10000.0f;
        traf_y[k][0] = 20000.0f + 31.0f * con.nmtomtrs;
        traf_z[k][0] = 3000.0f;
        traf_v[k] = 100.0f;
        traf_h[k] = 0;
    }
    deg2integ();
    for (int k = 0; k < TRAFFIC_COUNT; k++) {
        SCOPED_TRACE(k);
        float dx = traf_x[k][0] - static_cast<float>(flt.x), dy = traf_y[k][0] - static_cast<float>(flt.y);
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy) / con.nmtomtrs, 30.0f, 0.01f);
        float home = std::atan2(-dx, -dy) * con.radtodeg;
        EXPECT_LE(std::fabs(fltwrap(static_cast<float>(traf_h[k]) - home, -180.0f, 180.0f)), 46.0f);
    }
}

}  // namespace
}  // namespace sylvair
