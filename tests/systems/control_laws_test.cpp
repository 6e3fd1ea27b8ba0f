// control_laws_test.cpp -- gain scale, autopilot laws and limits, stability blending,
// failures and hydraulics, trims, surface senses, rotor controls and touchdown automation.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "support/sandbox.h"
#include "systems/control_laws.h"
#include "systems/failures.h"
#include "systems/systems_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

// Stick deflection whose response curve gives the request x (no null zone, full sensitivity).
static float stick_for(float x) { return std::copysign(std::pow(std::fabs(x), 2.0f / 3.0f), x); }

// An aeroplane with a trimmable stabiliser, flown by the keyboard (no joystick), all systems working.
class control_laws : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        repair_all();
        rel.hyd_rat = 1.0f;
        set.controls_type = -1;
        set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = 1.0f;
        msc.prd = 0.05f;
        msc.est_Vs = 30.0f;
        pln.hstbtrimmax = 0.5f;
        pln.flyingstabEQ = 1;
        pln.xarm[8] = 4.0f;
        pln.elev_up = 20.0f;
        pln.elev_dn = 15.0f;
        control();  // forgets what earlier tests left in the autopilot's memory
    }
    void stick(float pitch, float roll, float yaw)
    {
        set.MK_ptch = stick_for(pitch);
        set.MK_roll = stick_for(roll);
        set.MK_hdng = stick_for(yaw);
    }
    static float knots(float ratio_to_stall) { return ratio_to_stall * 30.0f / con.ktstomsc; }
};

TEST_F(control_laws, automatic_inputs_weaken_with_airspeed_squared)
{
    // The low-speed pitch-rate law alone, with the aircraft pitching down at 0.4 deg/s.
    pln.ASloV = 1000.0f;
    pln.AShiV = 2000.0f;
    pln.ASp1 = 1.0f;
    flt.Q = -0.4f;
    struct row { int heli; float ratio, fc; };
    static const row rows[] = {
        {0, 0.5f, 0.4f},   // below the stall speed: full strength
        {0, 1.0f, 0.4f},
        {0, 2.0f, 0.1f},   // twice the stall speed: a quarter
        {0, 10.0f, 0.004f},  // ten times: a hundredth
        {0, 15.0f, 0.004f},
        {1, 2.0f, 0.4f},   // a helicopter's gain never weakens
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        pln.is_heli = rows[i].heli;
        flt.vind = knots(rows[i].ratio);
        control();
        EXPECT_NEAR(set.FC_ptch, rows[i].fc, 1e-5f);
    }
    rel.stbaug = 0;  // failed augmentation: the stick alone
    control();
    EXPECT_EQ(set.FC_ptch, 0.0f);
}

TEST_F(control_laws, stability_laws_blend_between_their_speeds)
{
    msc.est_Vs = 200.0f;  // keeps the gain at 1
    pln.ASloV = 100.0f;
    pln.AShiV = 200.0f;
    pln.ASp1 = pln.ASp2 = 1.0f;
    pln.ASh1 = 1.0f;
    flt.Q = -0.2f;      // rate law alone gives 0.2
    flt.Alpha = -0.6f;  // angle law alone gives 0.6
    flt.R = -0.4f;
    struct row { float vind, fc_ptch, fc_hdng; };
    static const row rows[] = {
        {50.0f, 0.2f, 0.4f}, {100.0f, 0.2f, 0.4f}, {150.0f, 0.4f, 0.2f}, {200.0f, 0.6f, 0.0f}, {250.0f, 0.6f, 0.0f},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        flt.vind = rows[i].vind;
        control();
        EXPECT_NEAR(set.FC_ptch, rows[i].fc_ptch, 1e-5f);
        EXPECT_NEAR(set.FC_hdng, rows[i].fc_hdng, 1e-5f);
    }
    flt.onsurface = 1;  // no yaw augmentation on the ground
    flt.vind = 100.0f;
    control();
    EXPECT_EQ(set.FC_hdng, 0.0f);
    EXPECT_NEAR(set.FC_ptch, 0.2f, 1e-5f);
    // The stick commands a pitch rate: a demand of 0.2 with 2 deg/s per unit asks for 0.4 deg/s.
    flt.onsurface = 0;
    flt.Q = 0.0f;
    pln.ASmaxp1 = 2.0f;
    stick(0.2f, 0.0f, 0.0f);
    control();
    EXPECT_NEAR(set.FC_ptch, 0.2f + 0.4f, 1e-4f);
}

TEST_F(control_laws, heading_select_bank_law_and_cap)
{
    ott.HDSLCT = 1;
    struct row { float v; int hdsel; float psi, phi, P, yk_roll; };
    static const row rows[] = {
        {100.0f, 90, 0.0f, 0.0f, 0.0f, 0.2811f},    // standard-rate bank atan(100 pi / 60 g) = 28.1
        {200.0f, 90, 0.0f, 0.0f, 0.0f, 0.30f},      // capped at 30
        {100.0f, 270, 0.0f, 0.0f, 0.0f, -0.2811f},  // the short way round, to the left
        {100.0f, 5, 0.0f, 0.0f, 0.0f, 0.05f},       // small errors bank by the error
        {100.0f, 350, 10.0f, 0.0f, 0.0f, -0.20f},   // across north
        {100.0f, 90, 0.0f, 10.0f, 0.0f, 0.1811f},   // already banked 10 degrees
        {100.0f, 90, 0.0f, 0.0f, 20.0f, 0.2611f},   // roll-rate damping
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        flt.v = rows[i].v;
        nav.hdsel = rows[i].hdsel;
        flt.psi = rows[i].psi;
        flt.phi180 = rows[i].phi;
        flt.P = rows[i].P;
        control();
        EXPECT_NEAR(set.YK_roll, rows[i].yk_roll, 5e-4f);
    }
    rel.otto = 0;  // a failed autopilot leaves the stick alone
    control();
    EXPECT_EQ(set.YK_roll, 0.0f);
}

TEST_F(control_laws, navigation_course_and_intercept_limit)
{
    flt.v = 100.0f;
    msc.est_Vs = 100.0f;  // keeps the gain at 1
    env.mvar = 10;
    nav.obs[0] = 90.0f;   // VOR radial, magnetic with 10 degrees east: 100 true
    nav.obs[1] = 190.0f;  // 200 true
    nav.ilscrs[0] = 200.0f;
    nav.gps_lock_crs = 300.0f;
    struct row { int nav1, supptype, ilsgs; float hdef, vind, psi, yk_roll; };
    static const row rows[] = {
        {0, 1, 9, 0.01f, 80.0f, 100.0f, 0.001f},  // 0.01 degree at 80 kt adds 0.1 degree
        {0, 1, 9, 5.0f, 80.0f, 125.0f, 0.05f},    // 50 degrees limited to a 30-degree intercept
        {0, 1, 9, -5.0f, 80.0f, 75.0f, -0.05f},
        {0, 1, 9, 0.01f, 0.0f, 100.0f, 0.08f},    // standing still counts as 1 kt
        {0, 7, 3, 0.0f, 80.0f, 195.0f, 0.05f},    // localizer course
        {0, 0, 9, 0.0f, 80.0f, 295.0f, 0.05f},    // receiver 0 follows the GPS without a second VOR
        {1, 0, 9, 0.0f, 80.0f, 195.0f, 0.05f},    // receiver 1 never does
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        const row& w = rows[i];
        ott.NAV[0] = !w.nav1;
        ott.NAV[1] = w.nav1;
        pln.supptype = w.supptype;
        nav.ilsgs[0] = nav.ilsgs[1] = w.ilsgs;
        nav.hdef[0] = nav.hdef[1] = w.hdef;
        flt.vind = w.vind;
        flt.psi = w.psi;
        control();
        EXPECT_NEAR(set.YK_roll, w.yk_roll, 1e-4f);
    }
}

TEST_F(control_laws, altitude_hold_climb_law)
{
    // The altitude hold's commanded climb gives the same trim as the vertical-speed hold at it.
    flt.v = 60.0f;
    flt.vind = knots(10.0f);  // a small gain keeps the trim off its stops
    auto trim_with = [](int alhold, float vv, float below) {
        ott.ALHOLD = ott.VVHOLD = 0;
        control();  // disengage: the next engagement starts afresh
        flt.trim = 0.0f;
        ott.ALHOLD = alhold;
        ott.VVHOLD = !alhold;
        ott.vv_hold = vv;
        ott.al_hold = 1000.0f;
        flt.h_ind = 1000.0f - below;
        control();
        return flt.trim;
    };
    struct row { float vv_hold, below, climb; };
    static const row rows[] = {
        {5.0f, 1000.0f, 5.0f},    // far below: the set vertical speed
        {5.0f, 20.0f, 1.0f},      // 20 m below: 1 m/s
        {5.0f, -20.0f, -1.0f},
        {-5.0f, 1000.0f, 5.0f},   // the limit is the size of the set vertical speed
        {5.0f, -1000.0f, -5.0f},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        float hold = trim_with(1, rows[i].vv_hold, rows[i].below);
        EXPECT_NE(hold, 0.0f);
        EXPECT_NEAR(hold, trim_with(0, rows[i].climb, 0.0f), 1e-6f);
    }
}

TEST_F(control_laws, trim_at_its_limit_decays_the_correction)
{
    // Sinking at 10 m/s with level flight asked: the correction grows 0.05 degree a frame.
    ott.VVHOLD = 1;
    ott.vv_hold = 0.0f;
    flt.vu = -10.0f;
    flt.v = 100.0f;
    flt.the180 = -60.0f;  // far nose down: the trim sits on its stop
    for (int k = 0; k < 500; k++) control();
    EXPECT_EQ(flt.trim, pln.hstbtrimmax);
    // With a 5 % decay a frame the correction settles at 0.95 degree, so one more frame (1.0
    // degree) in level attitude trims to a quarter: (1.0 - 0) x 0.5 x 0.5.
    flt.the180 = 0.0f;
    control();
    EXPECT_NEAR(flt.trim, 0.25f, 1e-3f);
    // A failed trim is not moved by the autopilot.
    rel.sttrim = 0;
    flt.trim = 0.1f;
    control();
    EXPECT_EQ(flt.trim, 0.1f);
}

TEST_F(control_laws, autothrottle_slews_toward_its_speed)
{
    ott.ASHOLD = 1;
    ott.as_hold = 100.0f;
    flt.vind = 80.0f;
    control();  // first frame: no previous airspeed
    float start = set.FC_thro;
    for (int k = 0; k < 10; k++) control();
    EXPECT_NEAR(set.FC_thro - start, 10 * 0.1f * msc.prd, 1e-5f);  // at most 0.1 per second
    set.FC_thro = 0.5f;
    for (int k = 0; k < 400; k++) control();
    // Steady at 80 kt, 20 kt slow: (100 - 80) x 0.05 + 0.5 asks for more than full.
    EXPECT_EQ(set.FC_thro, 1.0f);
    flt.vind = 110.0f;
    for (int k = 0; k < 400; k++) control();
    EXPECT_NEAR(set.FC_thro, 0.0f, 1e-6f);  // 10 kt fast asks for 0
    flt.vind = 95.0f;
    for (int k = 0; k < 400; k++) control();
    EXPECT_NEAR(set.FC_thro, 0.75f, 1e-4f);
}

TEST_F(control_laws, failures_hydraulics_and_trims)
{
    struct row { int fc_elv; float hyd; int flyingstab; float trim, pitch, fc; };
    static const row rows[] = {
        {0, 1.0f, 0, 0.3f, 0.8f, 0.3f},    // failed elevator run: the pitch trim alone
        {1, 1.0f, 0, 0.3f, 0.8f, 1.0f},    // stick and trim, limited
        {1, 0.5f, 1, 0.3f, 0.8f, 0.4f},    // half hydraulic power; the stabiliser carries the trim
        {1, 0.0f, 0, -0.2f, 0.8f, -0.2f},  // no hydraulic power
        {1, 1.0f, 1, 0.3f, -0.6f, -0.6f},
    };
    rel.stbaug = 0;
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        const row& w = rows[i];
        rel.fc_elv = w.fc_elv;
        rel.hyd_rat = w.hyd;
        pln.flyingstabEQ = w.flyingstab;
        flt.trim = w.trim;
        stick(w.pitch, 0.0f, 0.0f);
        control();
        EXPECT_NEAR(set.FC_ptch, w.fc, 1e-5f);
    }
    rel.hyd_rat = 0.5f;
    rel.fc_ail = 0;
    flt.ail_trim = 0.5f;
    flt.rud_trim = -0.4f;
    stick(0.0f, 0.6f, 0.6f);
    control();
    EXPECT_NEAR(set.FC_roll, 0.05f, 1e-5f);         // failed aileron run: a tenth of the trim
    EXPECT_NEAR(set.FC_hdng, 0.3f - 0.1f, 1e-5f);   // half the pedal, a quarter of the trim
}

TEST_F(control_laws, elevator_and_canard_sense)
{
    rel.stbaug = 0;
    pln.stabroll = 5.0f;
    struct row { float xarm8, pitch, d; };
    static const row rows[] = {
        {4.0f, 0.5f, 10.0f},    // tail, pull: trailing edge up by the up travel
        {4.0f, -0.5f, -7.5f},   // tail, push: down by the down travel
        {-3.0f, 0.5f, -7.5f},   // canard, pull: trailing edge down
        {-3.0f, -0.5f, 10.0f},  // canard, push: up
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        pln.xarm[8] = rows[i].xarm8;
        stick(rows[i].pitch, 0.2f, 0.0f);
        control();
        EXPECT_NEAR(flt.lhstbdef, rows[i].d - 1.0f, 1e-4f);  // roll share on the stabiliser
        EXPECT_NEAR(flt.rhstbdef, rows[i].d + 1.0f, 1e-4f);
    }
}

TEST_F(control_laws, ailerons_spoilers_brake_rudders_and_rudder)
{
    rel.stbaug = 0;
    pln.ailnEQ = pln.splrEQ = pln.drudEQ = 1;
    pln.ailn_up = 20.0f;
    pln.ailn_dn = 10.0f;
    pln.ailpitch = 0.5f;   // elevons
    pln.ailflaps = 0.4f;   // flaperons
    pln.splr_def = 40.0f;
    pln.drud_def = 30.0f;
    pln.rudd_def = 25.0f;
    flt.flap = 25;
    struct row { float pitch, roll, yaw; float lail, rail, lsplr, rsplr, ldrud, rdrud, rud; };
    static const row rows[] = {
        // mix = 0.5 x pitch - 25 x 0.4 x 0.02
        {0.0f, 0.5f, 0.5f, -5.0f - 0.2f, 10.0f - 0.2f, 0.0f, 20.0f, 0.0f, 15.0f, -12.5f},
        {0.4f, -0.5f, -0.2f, 10.0f, -5.0f, 20.0f, 0.0f, 6.0f, 0.0f, 5.0f},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        const row& w = rows[i];
        stick(w.pitch, w.roll, w.yaw);
        control();
        EXPECT_NEAR(flt.lailndef, w.lail, 1e-4f);
        EXPECT_NEAR(flt.railndef, w.rail, 1e-4f);
        EXPECT_NEAR(flt.lsplrdef, w.lsplr, 1e-4f);
        EXPECT_NEAR(flt.rsplrdef, w.rsplr, 1e-4f);
        EXPECT_NEAR(flt.ldruddef, w.ldrud, 1e-4f);
        EXPECT_NEAR(flt.rdruddef, w.rdrud, 1e-4f);
        EXPECT_NEAR(flt.ruddef, w.rud, 1e-4f);
    }
}

TEST_F(control_laws, rotor_controls_and_engine_cants)
{
    rel.stbaug = 0;
    pln.elevcyclic = 10.0f;
    pln.ailncyclic = 8.0f;
    stick(0.5f, -0.25f, 0.5f);
    control();  // an aeroplane without thrust vectoring has no cyclic
    EXPECT_EQ(flt.elevcyclic, 0.0f);
    EXPECT_EQ(flt.ailncyclic, 0.0f);
    pln.vectEQ = 1;  // a vectored propeller aircraft has
    control();
    EXPECT_NEAR(flt.elevcyclic, 5.0f, 1e-4f);
    pln.entype = 3;  // a vectored jet has not
    control();
    EXPECT_EQ(flt.elevcyclic, 0.0f);

    pln.is_heli = 1;
    set.eq_ped = 1;
    pln.minpitch[1] = -10.0f;
    pln.maxpitch[1] = 20.0f;
    pln.propdir[0] = -1;
    control();
    EXPECT_NEAR(flt.elevcyclic, 5.0f, 1e-4f);
    EXPECT_NEAR(flt.ailncyclic, -2.0f, 1e-4f);
    EXPECT_NEAR(flt.proppitch[1], 12.5f, 1e-4f);  // three quarters of the way to maxpitch
    pln.propdir[0] = 1;  // the other turning sense reverses the pedal
    control();
    EXPECT_NEAR(flt.proppitch[1], -2.5f, 1e-4f);

    pln.vertcant[2] = 90.0f;
    pln.sidecant[2] = -30.0f;
    control();
    EXPECT_NEAR(pln.sin_vertcant[2], 1.0f, 1e-6f);
    EXPECT_NEAR(pln.cos_vertcant[2], 0.0f, 1e-6f);
    EXPECT_NEAR(pln.sin_sidecant[2], -0.5f, 1e-6f);
    EXPECT_NEAR(pln.cos_sidecant[0], 1.0f, 1e-6f);
}

TEST_F(control_laws, helicopter_yaw_damper_without_pedals)
{
    pln.is_heli = 1;
    set.eq_ped = 0;
    rel.stbaug = 0;
    flt.Beta = 10.0f;
    flt.R = 20.0f;
    // The pedal is -0.02 per degree of yaw rate in the hover, -0.02 per degree of sideslip from
    // the stall speed on, blended linearly between.
    const struct { float ratio, pedal; } rows[] = {
        {0.0f, -0.4f},    // hover: 0.02 x 20 deg/s
        {0.25f, -0.35f},  // 0.02 x (0.25 x 10 + 0.75 x 20)
        {1.0f, -0.2f},    // 0.02 x 10 deg of sideslip
        {2.0f, -0.2f},    // the blend stops at the stall speed
    };
    for (auto r : rows) {
        SCOPED_TRACE(r.ratio);
        flt.vind = knots(r.ratio);
        control();
        EXPECT_NEAR(set.YK_hdng, r.pedal, 1e-5f);
    }
    flt.onsurface = 1;  // on the ground the pedal input is the pilot's
    control();
    EXPECT_EQ(set.YK_hdng, 0.0f);
}

TEST_F(control_laws, touchdown_automation)
{
    pln.autosbrkEQ = pln.autofbrkEQ = 1;
    flt.sbrk = -1;
    ott.HDSLCT = ott.ALHOLD = 1;
    flt.onsurface = 1;
    control();
    EXPECT_EQ(flt.sbrk, 2);
    EXPECT_EQ(set.parkbrake, 1.0f);
    EXPECT_EQ(ott.HDSLCT + ott.ALHOLD, 0);
    // Only the frame of touchdown acts.
    flt.sbrk = -1;
    set.parkbrake = 0.0f;
    ott.ALHOLD = 1;
    control();
    EXPECT_EQ(flt.sbrk, -1);
    EXPECT_EQ(set.parkbrake, 0.0f);
    EXPECT_EQ(ott.ALHOLD, 1);
    // Starting reverse thrust also deploys armed speed brakes.
    flt.revving_thrust[1] = 1;
    control();
    EXPECT_EQ(flt.sbrk, 2);
    flt.sbrk = -1;
    control();
    EXPECT_EQ(flt.sbrk, -1);
}

}  // namespace
}  // namespace sylvair
