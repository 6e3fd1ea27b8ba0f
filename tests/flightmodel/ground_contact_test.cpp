// ground_contact_test.cpp -- terrain height search, the contact spring and damper, friction,
// braking, steering, side loads, crash kinds and floating, on a small flat grid.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/ground_contact.h"
#include "support/sandbox.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

// A region grid 1 km a cell on the plane z = 100 + 0.01 x + 0.02 y; a tricycle aeroplane of
// 1000 kg standing on it, heading north.
class ground_contact : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        for (int i = 0; i < GRID_I; i++)
            for (int j = 0; j < GRID_J; j++) {
                planex[i][j] = 1000.0f * i;
                planey[i][j] = 1000.0f * j;
                planez[i][j] = plane_height(planex[i][j], planey[i][j]);
                planediv[i][j] = (i + j) % 2;
            }
        pln.m_max = 1000.0f;
        pln.gearEQ = 1;
        pln.ngearx = -1.5f;
        pln.mgearx = 0.5f;
        pln.mgeary = 1.5f;
        pln.ngearz = pln.mgearz = -1.0f;
        pln.ngearcon = pln.mgearcon = 20000.0f;
        pln.ngeardmp = pln.mgeardmp = 4000.0f;
        atm.rway_fric_code = 1;
        atm.temp_SL = 59.0f;
        flt.cospsi = flt.costhe = flt.cosphi = flt.cosbeta = 1.0f;
        flt.x = 5000.0;
        flt.y = 5000.0;
    }
    static float plane_height(float x, float y) { return 100.0f + 0.01f * x + 0.02f * y; }
    // Puts the aircraft so that the contact point (body z -1) is d metres above the ground.
    void stand_at(float d)
    {
        flt.h = plane_height(5000.0f, 5000.0f) + 1.0f + d;
        flt.z = flt.h;
    }
};

TEST_F(ground_contact, height_is_the_plane_of_the_triangle_under_the_point)
{
    const struct { float x, y; } rows[] = {{5000.5f, 5000.5f}, {1234.0f, 98765.0f}, {176500.0f, 157900.0f}, {10.0f, 20.0f}};
    for (auto r : rows) {
        SCOPED_TRACE(r.x);
        float h;
        int i, j, t;
        find_local_h(r.x, r.y, h, i, j, t);
        EXPECT_NEAR(h, plane_height(r.x, r.y), 0.01f);
        EXPECT_EQ(i, static_cast<int>(r.x / 1000.0f));
        EXPECT_EQ(j, static_cast<int>(r.y / 1000.0f));
    }
    // Off the grid: the edge triangle of the first guess, its height at the nearest point of
    // the grid's box (extended 323 km east, the edge plane would give 5100 m).
    float h;
    int i, j, t;
    find_local_h(-3000.0f, 5500.0f, h, i, j, t);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(j, 5);
    EXPECT_NEAR(h, plane_height(0.0f, 5500.0f), 0.01f);
    find_local_h(500000.0f, -10.0f, h, i, j, t);
    EXPECT_EQ(i, GRID_I - 2);
    EXPECT_EQ(j, 0);
    EXPECT_NEAR(h, plane_height(planex[GRID_I - 1][0], 0.0f), 0.01f);
}

TEST_F(ground_contact, damper_acts_before_the_wheel_touches)
{
    stand_at(0.5f);
    flt.vu = -5.0f;
    handle_contact_point(1, 0.0f, 0.0f, -1.0f);  // a wheel right under the centre of gravity
    EXPECT_NEAR(flt.gearf[1], 0.5f * 20000.0f, 1.0f);  // -0.5 k + 0.2 k x 5
    EXPECT_EQ(flt.onsurface, 1);
    EXPECT_NEAR(dampedforce(100.0f, 0.0f, 1e6f, 0.0f), 5.0f * 1000.0f * con.g, 1.0f);  // limited
    EXPECT_NEAR(dampedforce(-100.0f, 0.0f, 1e6f, 0.0f), -5.0f * 1000.0f * con.g, 1.0f);
}

TEST_F(ground_contact, braking_friction_by_surface)
{
    const struct { int code; float temp, coefficient; } rows[] = {
        {1, 59, 0.9f}, {2, 59, 0.72f}, {2, 32, 0.36f}, {3, 59, 0.36f}, {3, 20, 0.18f},
    };
    set.parkbrake = 1.0f;
    stand_at(-0.1f);
    flt.vy = 10.0f;  // rolling north at 10 m/s
    for (auto r : rows) {
        SCOPED_TRACE(r.code * 100 + r.temp);
        atm.rway_fric_code = r.code;
        atm.temp_SL = r.temp;
        flt.faxilgear = 0.0f;
        handle_contact_point(2, pln.mgearx, pln.mgeary, pln.mgearz);
        EXPECT_NEAR(-flt.faxilgear / flt.gearf[2], r.coefficient, 1e-4f);
    }
}

TEST_F(ground_contact, friction_reverses_rolling_backwards_and_fades_below_one_metre_a_second)
{
    stand_at(-0.1f);
    const struct { double vy; float factor; } rows[] = {{10.0, 1.0f}, {-10.0, -1.0f}, {0.5, 0.5f}, {0.0, 0.0f}};
    for (auto r : rows) {
        SCOPED_TRACE(r.vy);
        flt.vy = r.vy;
        flt.faxilgear = 0.0f;
        handle_contact_point(0, pln.ngearx, 0.0f, pln.ngearz);
        EXPECT_NEAR(-flt.faxilgear, 0.04f * flt.gearf[0] * r.factor, 0.01f);
    }
}

TEST_F(ground_contact, rudder_brakes_the_mains_differentially_without_steering_or_toe_brakes)
{
    stand_at(-0.1f);
    flt.vy = 10.0;
    set.parkbrake = 0.5f;
    set.YK_roll = 1.0f;  // full right, no pedals
    flt.faxilgear = 0.0f;
    handle_contact_point(1, pln.mgearx, -pln.mgeary, pln.mgearz);
    float left = -flt.faxilgear / flt.gearf[1];
    flt.faxilgear = 0.0f;
    handle_contact_point(2, pln.mgearx, pln.mgeary, pln.mgearz);
    float right = -flt.faxilgear / flt.gearf[2];
    EXPECT_NEAR(left, 0.04f, 1e-4f);   // brake 0
    EXPECT_NEAR(right, 0.9f, 1e-4f);   // brake 1
    pln.nwsteerEQ = 1;                 // with steering the rudder no longer brakes
    flt.faxilgear = 0.0f;
    handle_contact_point(2, pln.mgearx, pln.mgeary, pln.mgearz);
    EXPECT_NEAR(-flt.faxilgear / flt.gearf[2], 0.04f + (0.9f - 0.04f) * 0.5f, 1e-4f);
}

TEST_F(ground_contact, side_loads_of_castering_and_tail_wheels)
{
    stand_at(-0.1f);
    flt.vx = 2.0;  // sliding sideways
    flt.vy = 0.0;
    handle_contact_point(0, pln.ngearx, 0.0f, pln.ngearz);
    EXPECT_EQ(flt.fsidegear, 0.0f);  // castering nose wheel takes no side load
    handle_contact_point(1, pln.mgearx, -pln.mgeary, pln.mgearz);
    float full = flt.fsidegear;
    EXPECT_NE(full, 0.0f);
    pln.ngearx = 4.0f;  // a tail wheel: the mains take half
    flt.fsidegear = 0.0f;
    handle_contact_point(1, pln.mgearx, -pln.mgeary, pln.mgearz);
    EXPECT_NEAR(flt.fsidegear, 0.5f * full, std::fabs(full) * 1e-4f);
}

TEST_F(ground_contact, nose_wheel_steering_sets_the_yaw_rate)
{
    stand_at(-0.1f);
    pln.nwsteerEQ = 1;
    pln.nwsteer = 30.0f;
    set.eq_ped = 1;
    set.YK_hdng = 1.0f;
    set.joy_rat_hdng = 1.0f;
    flt.v = 2.0f;
    flt.vy = 2.0;
    handle_contact_point(0, pln.ngearx, 0.0f, pln.ngearz);
    float b = 5.0f - 0.2f * 2.0f;
    EXPECT_NEAR(flt.R, 2.0f * 5.0f * b * 30.0f / 2.0f, 1e-3f);  // wheelbase 2 m, A = 5 at full pedal
    EXPECT_NEAR(flt.Rrad, flt.R * con.degtorad, 1e-6f);
    pln.nwsteerEQ = 0;  // without steering, a crawling aircraft stops turning
    flt.v = 0.5f;
    flt.R = 10.0f;
    handle_contact_point(0, pln.ngearx, 0.0f, pln.ngearz);
    EXPECT_EQ(flt.R, 0.0f);
}

TEST_F(ground_contact, crash_kinds)
{
    const struct { int on; float vu, phi; int kind; } rows[] = {
        {1, -12.0f, 0.0f, 0}, {1, -21.0f, 0.0f, 1}, {1, -5.0f, 95.0f, 0}, {1, -5.0f, 10.0f, -1}, {0, -30.0f, 0.0f, -1},
    };
    for (auto r : rows) {
        SCOPED_TRACE(r.vu);
        flt.onsurface = r.on;
        flt.vu = r.vu;
        flt.phi180 = r.phi;
        EXPECT_EQ(crash_kind(), r.kind);
    }
}

TEST_F(ground_contact, a_landplane_floats_on_its_bottom_points)
{
    // The grid is all water at sea level; a fuselage box of 8 stations, 1 m half-width.
    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++) {
            planez[i][j] = 0.0f;
            on_water[i][j][0] = on_water[i][j][1] = 1;
        }
    for (int s = 0; s < 9; s++)
        for (int p = 0; p < 8; p++) {
            pln.body_x[12][s][p] = -4.0f + s;
            pln.body_y[12][s][p] = p < 4 ? 0.25f * p : 0.25f * (8 - p);
            pln.body_z[12][s][p] = p >= 3 && p <= 5 ? -1.0f : 0.5f;
        }
    env.localh = 0.0f;
    flt.h = 0.5f;  // bottom points 0.5 m under water
    set.gear_stat[0] = set.gear_stat[1] = set.gear_stat[2] = 1;
    ::sylvair::ground_contact();
    EXPECT_EQ(flt.onsurface, 1);
    EXPECT_GT(flt.fnrmlgear, 0.0f);
    EXPECT_EQ(flt.gearf[1], 0.0f);  // the wheels play no part on water
    flt.fnrmlgear = 0.0f;
    flt.h = 2.0f;  // out of the water: no force
    ::sylvair::ground_contact();
    EXPECT_EQ(flt.fnrmlgear, 0.0f);
}

// A point plunging fast into the water is slowed, never thrown back: the damping -vv|vv| A rho
// is held to the force that stops the point within the step (1000 kg, 0.025 s; the point lies
// on the centre of mass so that no inertia shares it): 40000 N per m/s of sink.
TEST_F(ground_contact, water_damping_never_reverses_a_plunging_point)
{
    for (int s = 3; s <= 5; s++) {
        pln.body_x[12][s][4] = static_cast<float>(s - 4);
        pln.body_y[12][4][s] = 2.0f * static_cast<float>(s - 4);
    }
    pln.body_z[12][4][4] = -1.0f;
    pln.Jxx_unitmass = pln.Jyy_unitmass = 4.0f;
    flt.m_total = 1000.0f;
    msc.prd = 0.025f;
    env.localh = 0.0f;
    flt.h = 0.5f;  // the point 0.5 m under water; its patch is 1 m x 2 m
    const float buoyancy = 0.5f * 2.0f * 1000.0f * con.g;
    const struct { float vu, damping; } rows[] = {
        {-1.0f, 2000.0f},      // the square law
        {-10.0f, 200000.0f},   // still the square law, under the limit of 400000
        {-30.0f, 1200000.0f},  // the limit, not 1800000
    };
    for (const auto& r : rows) {
        flt.vu = r.vu;
        flt.fnrmlgear = 0.0f;
        handle_float_point(12, 4, 4, 0.0f, 0.0f, 0.0f);
        EXPECT_NEAR(flt.fnrmlgear - buoyancy, r.damping, 1e-4f * r.damping) << r.vu;
    }
}

// A patch steeper than 45 degrees, rising or falling (a nose dug into the water), gives no
// planing force: the planing force grows with the slope and its axial part with its square, so
// a patch standing almost on end would throw the aircraft out at thousands of m/s.
TEST_F(ground_contact, steep_float_patches_do_not_plane)
{
    for (float rise : {10.0f, -10.0f}) {
        for (int s = 0; s < 9; s++)
            for (int p = 0; p < 8; p++) {
                pln.body_x[12][s][p] = 0.1f * s;  // stations only 10 cm apart
                pln.body_y[12][s][p] = 0.3f * p;
                pln.body_z[12][s][p] = 0.1f * rise * s - 10.0f;  // slope +10 or -10
            }
        env.localh = 0.0f;
        flt.h = 0.0f;
        flt.vaxial = 20.0f;
        flt.faxilgear = flt.fnrmlgear = 0.0f;
        handle_float_point(12, 4, 4, 0.0f, 0.0f, 0.0f);
        // Only skin friction is left along the body: -0.00165 va^2 A rho.
        float area = std::fabs(0.1f * 0.3f);
        EXPECT_NEAR(flt.faxilgear, -0.00165f * 400.0f * area * 1000.0f, 0.01f) << rise;
    }
}

}  // namespace
}  // namespace sylvair
