// batch_pilot_test.cpp -- the batch runner's flying settings, controls scripts and hold loops.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "aircraft/aircraft_state.h"
#include "batch_pilot.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "support/sandbox.h"
#include "systems/control_laws.h"
#include "systems/failures.h"
#include "systems/systems_state.h"

namespace sylvair {
namespace {

class batch_pilot : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        repair_all();
        rel.hyd_rat = 1.0f;
        set.controls_type = -1;
        msc.prd = 0.05f;
        pln.hstbtrimmax = 0.5f;
        pln.flyingstabEQ = 1;
        pilot_reset();
    }
    // A flap table that grows up to full deflection and stays from there on.
    static void flap_table(int full)
    {
        for (int d = 0; d <= 50; d++) {
            int k = d < full ? d : full;
            pln.clflap[d] = 0.04f * static_cast<float>(k);
            pln.cdflap[d] = 0.002f * static_cast<float>(k);
            pln.cmflap[d] = -0.008f * static_cast<float>(k);
        }
    }
    // A controls script in the sandbox; returns its path.
    std::string script(const char* text)
    {
        std::string path = std::string(dir) + "controls.txt";
        std::FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
        return path;
    }
};

TEST_F(batch_pilot, refused_settings)
{
    struct row { const char* name; const char* value; const char* why; };
    static const row rows[] = {
        {"throttle", "1.5", "throttle out of range: 1.5"},
        {"elevator", "-2", "elevator out of range: -2"},
        {"flaps", "half", "not a number for flaps: half"},
        {"gear", "sideways", "gear must be up or down"},
        {"throttle", "off", "not a number for throttle: off"},
        {"autopilot", "1", "unknown setting autopilot"},
        {"fail", "wing", "unknown failure wing"},
        {"hold-vs", "-6000", "hold-vs out of range: -6000"},
        {"throttle5", "1", "unknown setting throttle5"},
        {"throttle0", "1", "unknown setting throttle0"},
        {"flaps1", "1", "unknown setting flaps1"},
        {"prop2", "1.2", "prop2 out of range: 1.2"},
        {"prop", "feathered", "not a number for prop: feathered"},
        {"mixture3", "feather", "not a number for mixture3: feather"},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        const char* why = pilot_option(rows[i].name, rows[i].value);
        ASSERT_NE(why, nullptr);
        EXPECT_STREQ(why, rows[i].why);
    }
    EXPECT_EQ(pilot_option("hold-alt", "off"), nullptr);
    EXPECT_EQ(pilot_option("gear", "up"), nullptr);
    EXPECT_EQ(pilot_option("fail", "tail-rotor"), nullptr);
    EXPECT_EQ(pilot_option("prop4", "feather"), nullptr);
}

TEST_F(batch_pilot, script_errors_name_their_line)
{
    struct row { const char* text; const char* why; };
    static const row rows[] = {
        {"0 throttle=1\n5 brakes=0\n3 flaps=1\n", "line 3: the line must start with a time, not earlier than the line before"},
        {"# take-off\n\n0 throttle\n", "line 3: settings are name=value"},
        {"0 throttle=1 trottle=1\n", "line 1: unknown setting trottle"},
        {"x throttle=1\n", "line 1: the line must start with a time, not earlier than the line before"},
        {"0 hold-ias=2x\n", "line 1: not a number for hold-ias: 2x"},
        {"0 plan=KONT\n", "line 1: plan must be ARR/CRUISE_FT[/ifr|vfr|dvfr]"},
        {"0 plan=KONT/6000/ivr\n", "line 1: plan must be ARR/CRUISE_FT[/ifr|vfr|dvfr]"},
        {"0 atc-menu=60\n", "line 1: atc-menu out of range: 60"},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        pilot_reset();
        std::string path = script(rows[i].text);
        const char* why = pilot_script(path.c_str());
        ASSERT_NE(why, nullptr);
        EXPECT_EQ(std::string(why), path + " " + rows[i].why);
    }
    std::string longline(500, ' ');
    std::string path = script(("0 throttle=1" + longline + "\n").c_str());
    ASSERT_NE(pilot_script(path.c_str()), nullptr);
    EXPECT_NE(std::string(pilot_script(path.c_str())).find("line 1: line too long"), std::string::npos);
    EXPECT_NE(pilot_script((std::string(dir) + "missing.txt").c_str()), nullptr);
}

TEST_F(batch_pilot, settings_apply_from_their_time)
{
    pln.retractEQ = 1;
    set.gear_handle = 1;
    flap_table(50);
    ASSERT_EQ(pilot_option("throttle", "0.3"), nullptr);
    std::string path = script("0 throttle=1 brakes=0 # full power, brakes off\n"
                              "2.5 flaps=0.7 mixture=0.8\n"
                              "4 gear=up throttle=0.6\n");
    ASSERT_EQ(pilot_script(path.c_str()), nullptr);
    pilot_seat();
    set.parkbrake = 1.0f;
    pilot_fly(0.0);
    EXPECT_EQ(flt.throrequest[0], 1.0f);  // the script's time-0 line follows the command line
    EXPECT_EQ(flt.throrequest[3], 1.0f);
    EXPECT_EQ(set.parkbrake, 0.0f);
    pilot_fly(2.45);
    EXPECT_EQ(flt.flaprequest, 0);
    pilot_fly(2.5);
    EXPECT_EQ(flt.flaprequest, 35);
    EXPECT_EQ(flt.mixt[1], 0.8f);
    msc.elap_time = 4.0f;
    pilot_fly(4.0);
    EXPECT_EQ(set.gear_handle, 0);
    for (int g = 0; g < 3; g++) {
        EXPECT_GE(set.gear_time[g], 7.0f);  // each leg takes 3 to 5 s
        EXPECT_LE(set.gear_time[g], 9.0f);
    }
    EXPECT_EQ(flt.throrequest[2], 0.6f);
}

// Flaps are a share of the aircraft's own full travel: where its flap table stops growing.
TEST_F(batch_pilot, flaps_are_a_share_of_the_full_travel)
{
    std::string path = script("0 flaps=1\n1 flaps=0.5\n2 flaps=0\n");
    struct {
        int full, at_1, at_half;
    } cases[] = {{30, 30, 15}, {50, 50, 25}, {40, 40, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        flap_table(c.full);
        pilot_reset();
        ASSERT_EQ(pilot_script(path.c_str()), nullptr);
        pilot_seat();
        pilot_fly(0.0);
        EXPECT_EQ(flt.flaprequest, c.at_1);
        pilot_fly(1.0);
        EXPECT_EQ(flt.flaprequest, c.at_half);
        pilot_fly(2.0);
        EXPECT_EQ(flt.flaprequest, 0);
    }
}

// Throttles, mixtures and propeller levers one engine at a time or all together; the propeller
// levers act only where the panel has them (variable-pitch propellers on piston and turboprop
// engines), from the green arc's low rpm up, and a feathered propeller's governor wants no rpm.
TEST_F(batch_pilot, engine_levers_one_by_one)
{
    pln.numen = 2;
    pln.entype = 1;
    pln.varpitchEQ = 1;
    pln.omegamingreen = 1800.0f * con.rpmtorsc;
    pln.omegamax = 2600.0f * con.rpmtorsc;
    std::string path = script("0 throttle=0.5 throttle2=0.9 mixture=1 mixture2=0 prop=1 prop1=0\n"
                              "5 prop2=feather throttle1=1\n");
    ASSERT_EQ(pilot_script(path.c_str()), nullptr);
    pilot_seat();
    pilot_fly(0.0);
    EXPECT_EQ(flt.throrequest[0], 0.5f);
    EXPECT_EQ(flt.throrequest[1], 0.9f);
    EXPECT_EQ(flt.mixt[0], 1.0f);
    EXPECT_EQ(flt.mixt[1], 0.0f);
    EXPECT_FLOAT_EQ(flt.prop[0], pln.omegamingreen);
    EXPECT_FLOAT_EQ(flt.prop[1], pln.omegamax);
    pilot_fly(5.0);
    EXPECT_EQ(flt.throrequest[0], 1.0f);
    EXPECT_EQ(flt.throrequest[1], 0.9f);
    EXPECT_EQ(flt.prop[1], 0.0f);
    EXPECT_FLOAT_EQ(flt.prop[0], pln.omegamingreen);

    // A jet has no propeller levers.
    pln.entype = 3;
    flt.prop[0] = flt.prop[1] = 100.0f;
    pilot_reset();
    ASSERT_EQ(pilot_option("prop", "feather"), nullptr);
    pilot_seat();
    pilot_fly(0.0);
    EXPECT_EQ(flt.prop[0], 100.0f);
    EXPECT_EQ(flt.prop[1], 100.0f);
}

// An air start knows its airspeed only after the flight model's first pass: an airspeed hold
// set at time 0 takes over after it, from the attitude it finds, instead of pulling up toward
// the pitch that the missing speed asked for.
TEST_F(batch_pilot, a_hold_set_at_time_0_takes_over_after_the_first_pass)
{
    ASSERT_EQ(pilot_option("hold-ias", "90"), nullptr);
    pilot_seat();
    flt.onsurface = 0;
    flt.vind = 0.0f;  // not yet computed
    flt.the180 = 0.0f;
    flt.Q = 0.0f;
    pilot_fly(0.0);
    EXPECT_EQ(set.MK_ptch, 0.0f);
    flt.vind = 89.0f;  // the first pass: a little slow
    for (int f = 1; f < 20; f++) {
        pilot_fly(0.05 * f);
        EXPECT_LE(set.MK_ptch, 0.0f) << f;  // never a pull: the nose goes down, if at all
        EXPECT_GT(set.MK_ptch, -0.2f) << f;
    }
}

TEST_F(batch_pilot, fixed_stick_requests_reach_the_control_laws)
{
    ASSERT_EQ(pilot_option("elevator", "0.3"), nullptr);
    ASSERT_EQ(pilot_option("aileron", "-0.5"), nullptr);
    ASSERT_EQ(pilot_option("rudder", "0.05"), nullptr);
    pilot_seat();
    pilot_fly(0.0);
    control();
    EXPECT_NEAR(set.YK_ptch, 0.3f, 1e-5f);
    EXPECT_NEAR(set.YK_roll, -0.5f, 1e-5f);
    EXPECT_NEAR(set.YK_hdng, 0.05f, 1e-5f);
}

TEST_F(batch_pilot, hold_loops_move_the_stick_the_right_way)
{
    ASSERT_EQ(pilot_option("hold-ias", "75"), nullptr);
    ASSERT_EQ(pilot_option("hold-hdg", "90"), nullptr);
    pilot_seat();
    flt.psi = 60.0f;  // right of the heading wanted: steer and bank right
    flt.onsurface = 1;
    pilot_fly(0.0);  // the holds take over after the flight model's first pass
    pilot_fly(0.0);
    EXPECT_GT(set.MK_roll, 0.0f);
    flt.onsurface = 0;
    flt.vind = 60.0f;  // slow in the air: lower the nose
    flt.the180 = 5.0f;
    pilot_fly(0.05);
    EXPECT_LT(set.MK_ptch, 0.0f);
    EXPECT_GT(set.MK_roll, 0.0f);
    flt.vind = 90.0f;  // fast: raise it
    pilot_fly(0.1);
    EXPECT_GT(set.MK_ptch, 0.0f);

    // Altitude hold: below the target, climb.
    pilot_reset();
    ASSERT_EQ(pilot_option("hold-alt", "3000"), nullptr);
    pilot_seat();
    flt.h_ind = 2000.0f * con.fttomtrs;
    flt.the180 = 0.0f;
    flt.vind = 90.0f;
    flt.phi180 = 10.0f;  // banked right without a heading to hold: level the wings
    pilot_fly(0.0);
    pilot_fly(0.05);
    EXPECT_GT(set.MK_ptch, 0.0f);
    EXPECT_LT(set.MK_roll, 0.0f);
}

// With the heading held in the air, the rudder goes against a sideslip on aircraft with engines
// apart and on gliders; a single-engine aeroplane keeps its feet still; a rudder setting given
// after the heading hold keeps the rudder where it was put.
TEST_F(batch_pilot, the_rudder_centres_the_ball_where_the_pilot_uses_it)
{
    const struct { int numen, entype; bool moves; } cases[] = {{2, 2, true}, {2, 3, true}, {0, 0, true}, {1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numen);
        pilot_reset();
        pln.numen = c.numen;
        pln.entype = c.entype;
        pln.is_heli = 0;
        ASSERT_EQ(pilot_script(script("0 hold-ias=100 hold-hdg=90\n1 rudder=0.2\n").c_str()), nullptr);
        pilot_seat();
        flt.onsurface = 0;
        flt.vind = 100.0f;
        flt.av = 50.0f;
        flt.psi = 90.0f;
        flt.Beta = 5.0f;  // the nose right of the path: left rudder
        pilot_fly(0.0);
        pilot_fly(0.05);
        if (c.moves) EXPECT_LT(set.MK_hdng, -0.2f);
        else EXPECT_EQ(set.MK_hdng, 0.0f);
        pilot_fly(1.0);
        EXPECT_GT(set.MK_hdng, 0.0f);
    }
}

TEST_F(batch_pilot, autopilot_modes_and_targets)
{
    std::string path = script("0 ap-hdg=360 ap-alt=3000\n"
                              "10 ap-vs=-700\n"
                              "20 ap-alt=2000 ap-hdg=off\n");
    ASSERT_EQ(pilot_script(path.c_str()), nullptr);
    pilot_seat();
    ott.NAV[1] = 1;
    pilot_fly(0.0);
    EXPECT_EQ(ott.HDSLCT, 1);
    EXPECT_EQ(ott.NAV[1], 0);  // the lateral modes exclude each other
    EXPECT_EQ(nav.hdsel, 0);
    EXPECT_EQ(ott.ALHOLD, 1);
    EXPECT_NEAR(ott.al_hold, 914.4f, 0.01f);
    EXPECT_NEAR(ott.vv_hold, 500.0f * con.fpmtomsc, 1e-4f);  // climbs and descends at 500 ft/min
    pilot_fly(10.0);
    EXPECT_EQ(ott.ALHOLD, 0);  // and so do the vertical ones
    EXPECT_EQ(ott.VVHOLD, 1);
    EXPECT_NEAR(ott.vv_hold, -700.0f * con.fpmtomsc, 1e-4f);
    pilot_fly(20.0);
    EXPECT_EQ(ott.VVHOLD, 0);
    EXPECT_EQ(ott.ALHOLD, 1);
    EXPECT_NEAR(ott.vv_hold, -700.0f * con.fpmtomsc, 1e-4f);  // the set rate limits the descent
    EXPECT_EQ(ott.HDSLCT, 0);
}

}  // namespace
}  // namespace sylvair
