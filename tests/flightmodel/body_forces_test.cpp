// body_forces_test.cpp -- fuselage and body drag, drag devices, rockets, puffers, catapult,
// torque roll and the accelerations from the three force groups.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/body_forces.h"
#include "flightmodel/lifting_surfaces.h"
#include "flightmodel/test_aircraft.h"
#include "panel/panel_state.h"
#include "render/render_state.h"
#include "support/sandbox.h"
#include "weather/weather_state.h"

namespace sylvair {
namespace {

class bodies : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        make_test_aircraft();
        set_level_flight(50.0f, 1000.0f, 0.0f);
    }
    void clear_forces()
    {
        flt.L = flt.M = flt.N = 0.0f;
        flt.faxilaero = flt.fsideaero = flt.fnrmlaero = 0.0f;
        flt.faxilprop = flt.fsideprop = flt.fnrmlprop = 0.0f;
        flt.faxilgear = flt.fsidegear = flt.fnrmlgear = 0.0f;
    }
    // Axial body drag of set_a2 alone, N.
    float body_drag()
    {
        clear_forces();
        set_a2();
        return -flt.faxilaero;
    }
};

TEST_F(bodies, fuselage_cross_flow_saturates_at_15_degrees)
{
    const float q = 0.5f * atm.rho * 50.0f * 50.0f;  // 1531.25 Pa
    // Axial drag: the coefficient runs from 0.1 to 0.27 and the area from the front (1.2 m^2)
    // to the mean of top and side (5.5 m^2) over 90 degrees of the combined angle, each angle
    // limited to 15 degrees. At 10 degrees: 0.1189 x 1.6778 m^2 x q = 305.44 N; at 15: 0.1283
    // x 1.9167 x q = 376.64 N; at 15 and 15 (21.21 degrees): 0.1401 x 2.2135 x q = 474.76 N.
    const struct { float alpha, beta, normal, side, axial; } cases[] = {
        {10.0f, 0.0f, 0.03f, 0.0f, 305.44f}, {15.0f, 0.0f, 0.045f, 0.0f, 376.64f},
        {40.0f, 0.0f, 0.045f, 0.0f, 376.64f}, {0.0f, -30.0f, 0.0f, -0.045f, 376.64f},
        {-20.0f, 20.0f, -0.045f, 0.045f, 474.76f},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        flt.Alpha = cases[i].alpha;
        flt.Beta = cases[i].beta;
        clear_forces();
        set_a2();
        EXPECT_NEAR(flt.fnrmlaero, cases[i].normal * pln.fuse_s_top * q, 0.5f);
        EXPECT_NEAR(flt.fsideaero, cases[i].side * pln.fuse_s_sid * q, 0.5f);
        EXPECT_NEAR(flt.faxilaero, -cases[i].axial, 0.5f);
    }
}

TEST_F(bodies, nacelles_and_other_bodies)
{
    float fuse = body_drag();
    pln.nace_eq = 1;
    pln.nace_s = 0.5f;
    flt.DVinc[0] = 10.0f;
    // In the propeller's wash the nacelle meets 60 m/s: q = 2205 Pa; 0.1 x 0.5 m^2 x q = 110.25 N.
    EXPECT_NEAR(body_drag() - fuse, 220.5f, 0.5f);  // piston: twice the coefficient
    pln.entype = 2;
    EXPECT_NEAR(body_drag() - fuse, 110.25f, 0.5f);
    pln.entype = 3;  // no nacelle drag on jets
    EXPECT_NEAR(body_drag(), fuse, 0.01f);
    pln.misc_eq = 1;
    pln.misc_s = 0.3f;
    pln.misc_y = 2.0f;  // two miscellaneous bodies
    EXPECT_NEAR(body_drag() - fuse, 91.88f, 0.5f);  // 2 x 0.1 x 0.3 m^2 x 1531.25 Pa
}

TEST_F(bodies, drag_devices)
{
    float fuse = body_drag();
    pln.chuteEQ = 1;
    pln.chute_area = 10.0f;
    ins.chute_on = 1;
    EXPECT_NEAR(body_drag() - fuse, 21744.0f, 25.0f);  // 10 m^2 at 50 m/s at sea level
    ins.chute_on = 0;
    pln.fbrkEQ = 1;
    pln.speedbrake_area = 1.0f;
    flt.sbrk = 2;
    EXPECT_NEAR(body_drag() - fuse, 1883.4f, 0.5f);  // fully out: 1.23 x 1 m^2 x 1531.25 Pa
    flt.sbrk = 0;
    set.gear_handle = 1;
    pln.sgear = 0.5f;
    EXPECT_NEAR(body_drag() - fuse, 76.56f, 0.05f);  // fixed gear: 0.1 x 0.5 m^2 x 1531.25 Pa
    pln.retractEQ = 1;
    EXPECT_NEAR(body_drag() - fuse, 229.69f, 0.05f);  // retractable gear down: 0.3 x 0.5 x q
}

TEST_F(bodies, ice_halves_linear_and_quarters_angular_acceleration)
{
    clear_forces();
    flt.faxilprop = 1900.0f;
    flt.M = 500.0f;
    atm.g = 0.0f;
    pln.fuse_cd = 0.0f;
    pln.fuse_s_frn = pln.fuse_s_sid = pln.fuse_s_top = 0.0f;
    set_a2();
    float ay = flt.ay, qdot = flt.Qdot;
    EXPECT_NEAR(ay, 1900.0f / 950.0f, 1e-4f);
    EXPECT_NEAR(qdot, 500.0f / (1.6f * 950.0f) * con.radtodeg, 1e-3f);
    msc.ice = 1.0f;
    clear_forces();
    flt.faxilprop = 1900.0f;
    flt.M = 500.0f;
    set_a2();
    EXPECT_NEAR(flt.ay, ay / 2.0f, 1e-5f);
    EXPECT_NEAR(flt.Qdot, qdot / 4.0f, 1e-4f);
}

TEST_F(bodies, force_groups_turn_into_the_world_frame)
{
    pln.fuse_cd = 0.0f;
    pln.fuse_s_frn = pln.fuse_s_sid = pln.fuse_s_top = 0.0f;
    atm.g = 0.0f;
    flt.m_total = 1000.0f;
    // Heading east, rolled 90 degrees right: body "up" points south; the path climbs 30 degrees.
    flt.sinpsi = 1.0f;
    flt.cospsi = 0.0f;
    flt.sinphi = 1.0f;
    flt.cosphi = 0.0f;
    flt.sinthe = 0.0f;
    flt.costhe = 1.0f;
    flt.sinahpath = 1.0f;
    flt.cosahpath = 0.0f;
    flt.sinavpath = 0.5f;
    flt.cosavpath = std::sqrt(0.75f);
    flt.sinphi_path = 0.0f;
    flt.cosphi_path = 1.0f;
    const struct { int group, axis; float ax, ay, az; } cases[] = {
        {0, 0, 1.0f, 0.0f, 0.0f},        // thrust: east
        {0, 2, 0.0f, -1.0f, 0.0f},       // body normal: south
        {0, 1, 0.0f, 0.0f, -1.0f},       // body side (right wing): down
        {1, 0, std::sqrt(0.75f), 0.0f, 0.5f},   // wind axial: along the climbing path
        {1, 2, -0.5f, 0.0f, std::sqrt(0.75f)},  // wind normal: up and back
        {2, 0, 1.0f, 0.0f, 0.0f},        // contact axial: along the heading
        {2, 1, 0.0f, -1.0f, 0.0f},       // contact side: to the right of east is south
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        clear_forces();
        float* groups[3][3] = {{&flt.faxilprop, &flt.fsideprop, &flt.fnrmlprop},
                               {&flt.faxilaero, &flt.fsideaero, &flt.fnrmlaero},
                               {&flt.faxilgear, &flt.fsidegear, &flt.fnrmlgear}};
        *groups[cases[i].group][cases[i].axis] = 1000.0f;
        flt.Alpha = flt.Beta = 0.0f;
        flt.av = 0.0f;  // no body drag
        set_a2();
        EXPECT_NEAR(flt.ax, cases[i].ax, 1e-5f);
        EXPECT_NEAR(flt.ay, cases[i].ay, 1e-5f);
        EXPECT_NEAR(flt.az, cases[i].az, 1e-5f);
    }
}

TEST_F(bodies, catapult_holds_then_throws)
{
    flt.cat_stage = 27;
    flt.vx = 3.0;
    flt.vy = 4.0;
    clear_forces();
    flt.faxilprop = 50000.0f;
    set_a2();
    EXPECT_EQ(flt.vx, 0.0);
    EXPECT_EQ(flt.vy, 0.0);
    flt.cat_stage = 28;
    car.catang = 90.0f;
    clear_forces();
    set_a2();
    EXPECT_NEAR(flt.ax, 25.0f * 25.0f / 200.0f, 1e-4f);
    EXPECT_NEAR(flt.ay, 0.0f, 1e-4f);
}

TEST_F(bodies, cable_rockets_and_puffers)
{
    flt.wired = 1;
    car.trap_accel = 20.0f;
    clear_forces();
    set_a2();
    EXPECT_NEAR(flt.faxilgear, -950.0f * 20.0f, 0.1f);

    ins.jato_on = 1;
    pln.jatothrust = 1000.0f;
    pln.jatotheta = 30.0f;
    pln.jatox = 1.0f;
    flt.jatoleft = 0.04f;
    msc.prd = 0.025f;
    clear_forces();
    rockets_and_puffers();
    EXPECT_NEAR(flt.faxilprop, 1000.0f * std::sqrt(0.75f), 0.01f);
    EXPECT_NEAR(flt.fnrmlprop, 500.0f, 0.01f);
    EXPECT_NEAR(flt.M, -500.0f, 0.01f);
    EXPECT_EQ(ins.jato_on, 1);
    rockets_and_puffers();
    EXPECT_EQ(ins.jato_on, 0);  // burnt out

    pln.puffEQ = 1;
    pln.puffL = 100.0f;
    pln.puffM = 200.0f;
    pln.puffN = 300.0f;
    set.FC_roll = 0.5f;
    set.FC_ptch = -1.0f;
    set.FC_hdng = 1.0f;
    flt.av = 0.0f;  // regardless of airspeed
    clear_forces();
    rockets_and_puffers();
    EXPECT_FLOAT_EQ(flt.L, 50.0f);
    EXPECT_FLOAT_EQ(flt.M, -200.0f);
    EXPECT_FLOAT_EQ(flt.N, 300.0f);
}

// The torque roll grows with the engines' torque: the full-power torque T0 = pmax / omegamax
// gives 1.5 T0 per engine at the never-exceed speed, an idling engine's negative torque nothing.
TEST_F(bodies, propeller_torque_roll)
{
    flt.Qratio = 1.0f;  // at the never-exceed speed
    const float t0 = pln.pmax / pln.omegamax;
    const struct { int numen, dir0, dir1, heli; float trq0, trq1, L; } cases[] = {
        {1, 1, 1, 0, 1.0f, 0.0f, 1.5f},   {1, -1, -1, 0, 1.0f, 0.0f, -1.5f}, {2, 1, 1, 0, 1.0f, 1.0f, 3.0f},
        {2, 1, -1, 0, 1.0f, 1.0f, 0.0f},  {1, 1, 1, 1, 1.0f, 0.0f, 0.0f},    {1, 1, 1, 0, 0.5f, 0.0f, 0.75f},
        {1, 1, 1, 0, -0.2f, 0.0f, 0.0f},  {2, 1, 1, 0, 1.0f, -0.3f, 1.5f},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        pln.numen = cases[i].numen;
        pln.propdir[0] = cases[i].dir0;
        pln.propdir[1] = cases[i].dir1;
        pln.is_heli = cases[i].heli;
        flt.trq[0] = cases[i].trq0 * t0;
        flt.trq[1] = cases[i].trq1 * t0;
        clear_forces();
        flt.av = 0.0f;
        set_a2();
        EXPECT_NEAR(flt.L, cases[i].L * t0, 0.01f);
    }
}

// In sideslip the fuselage's couple turns it further from the wind, half its volume times the
// dynamic pressure times sin 2 beta, beta limited to 15 degrees as for its side force: with the
// centroid at the centre of gravity only the couple yaws it.
TEST_F(bodies, fuselage_in_sideslip_turns_away_from_the_wind)
{
    const float q = 0.5f * atm.rho * 50.0f * 50.0f;
    pln.fuse_vol = 4.0f;
    pln.fusexcent = pln.fusezcent = 0.0f;
    pln.numen = 0;
    const struct { float beta, per_volume_q; } cases[] = {
        {0.0f, 0.0f}, {10.0f, 0.5f * 0.342020f}, {-10.0f, -0.5f * 0.342020f}, {40.0f, 0.25f},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        flt.Alpha = 0.0f;
        flt.Beta = cases[i].beta;
        clear_forces();
        set_a2();
        EXPECT_NEAR(flt.N, cases[i].per_volume_q * 4.0f * q, 0.5f);
        EXPECT_NEAR(flt.L, 0.0f, 0.01f);
    }
}

}  // namespace
}  // namespace sylvair
