// systems_model_test.cpp -- surface and gear travel, slat and ground effect, fuel, ice,
// hydraulics, overspeed, weather trend, fuel flow and gauge scales.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "aircraft/aircraft_parts.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "world/world_state.h"
#include "platform/headless.h"
#include "render/render_state.h"
#include "support/sandbox.h"
#include "systems/failures.h"
#include "systems/systems_model.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"

namespace sylvair {
namespace {

// A small high-wing aeroplane: one piston engine, flaps, slats, a wing of 5 m semispan.
class systems_model : public sandbox {
protected:
    // The aeroplane's figures are all set before reset_systems_model, the last step; each test
    // then changes single fields and drives mod_evt, mod_semisec or mod_sec by hand.
    void SetUp() override
    {
        sandbox::SetUp();
        repair_all();
        pln.entype = 1;
        pln.numen = 1;
        pln.pmax = 200.0f * con.hptowatt;
        pln.omegamax = 280.0f;
        pln.flapEQ = 1;
        pln.slatEQ = 1;
        pln.asi_units = 2;
        pln.Vne = 200.0f;
        pln.Vfe = 100.0f;
        pln.m_fuel = 150.0f;
        pln.semilen[4] = pln.semilen[5] = 5.0f;
        pln.AR[4] = pln.AR[5] = 7.0f;
        pln.els[4] = pln.els[5] = 4;
        // With fwd_foil at 4, wing element 4 is the part the overspeed test expects to lose.
        pln.fwd_foil = 4;
        pln.paneltype = 1;
        msc.warn_overspeed = 1;
        msc.warn_flaps = 1;
        // A rate_change of 4 is the steady trend, so visibility stays put unless a test changes
        // it.
        atm.rate_change = 4;
        reset_systems_model();
    }
};

TEST_F(systems_model, flap_and_slat_travel)
{
    flt.flaprequest = 30;
    int events = 0;
    while (flt.flap != 30 && events < 100) {
        mod_evt();
        events++;
    }
    // Flaps move one degree per event, so 0 to 30 takes 30 events.
    EXPECT_EQ(events, 30);
    flt.slatrequest = 1.0f;
    events = 0;
    while (std::fabs(flt.slat - 1.0f) > 0.001f && events < 100) {
        mod_evt();
        events++;
    }
    // Slats move 0.02 per event, so 0 to 1 takes 50 events.
    EXPECT_EQ(events, 50);
    flt.slat = 0.985f;  // a gap of 0.015 closes in one event
    // The step stops at the request, so slat lands on exactly 1.0 and not on 1.005.
    mod_evt();
    EXPECT_EQ(flt.slat, 1.0f);
    rel.fc_flp = 0;  // failed flaps stay where they are
    flt.flaprequest = 0;
    mod_evt();
    EXPECT_EQ(flt.flap, 30);
}

TEST_F(systems_model, precipitation_level_around_the_aircraft)
{
    // Storm cells of 100 m: the region spans 601 x 401 cells from (0, 0).
    planex[0][0] = planey[0][0] = 0.0f;
    planex[GRID_I - 1][GRID_J - 1] = 60100.0f;
    planey[GRID_I - 1][GRID_J - 1] = 40100.0f;
    for (auto& column : atm.wxr)
        for (float& w : column) w = 0.0f;
    // The grid is indexed [x cell][y cell]: x = 10050 m falls in cell 100 and y = 20050 m in cell
    // 200.
    atm.wxr[100][200] = 1.0f;
    atm.wxr[102][198] = 0.5f;
    atm.wxr[103][200] = 1.0f;  // three cells east: outside the 5 x 5 block
    atm.wxr[0][0] = 1.0f;
    atm.rain_tstm = 3.0f;
    struct row { double x, y; int above_tops; float level; };
    // The expected level is the mean over the 5 x 5 block of cells, with each wet cell counting
    // twice its wxr value: (2 * 1 + 2 * 0.5) / 25 = 0.12.
    const row rows[] = {
        {10050.0, 20050.0, 0, (2.0f * 1.0f + 2.0f * 0.5f) / 25.0f},
        {10050.0, 20050.0, 1, 0.0f},            // above the cloud tops
        {50.0, 50.0, 0, 2.0f / 25.0f},          // the grid's corner: cells beyond are dry
        {-500.0, 50.0, 0, 0.0f},                // outside the region
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        flt.x = rows[i].x;
        flt.y = rows[i].y;
        scn.abovetops = rows[i].above_tops;
        // Each mod_evt recomputes atm.level from flt.x, flt.y and scn.abovetops.
        mod_evt();
        EXPECT_NEAR(atm.level, rows[i].level, 1e-6f);
    }
}

TEST_F(systems_model, gear_follows_the_handle_after_its_transit)
{
    pln.retractEQ = 1;
    set.gear_handle = 1;
    set.gear_time[0] = set.gear_time[1] = set.gear_time[2] = 5.0f;
    // The gear status follows the handle only once elap_time reaches gear_time: at 4 s of 5 gear 1
    // still reads 0, and at 5 s gears 0 and 2 read 1.
    msc.elap_time = 4.0f;
    mod_evt();
    EXPECT_EQ(set.gear_stat[1], 0);
    msc.elap_time = 5.0f;
    mod_evt();
    EXPECT_EQ(set.gear_stat[0], 1);
    EXPECT_EQ(set.gear_stat[2], 1);
}

TEST_F(systems_model, taildragger_tail_up_gets_a_quarter_brake)
{
    pln.ngearx = 4.0f;  // steerable wheel aft of the centre of gravity
    pln.the_eqlbm = 12.0f;
    // A pitch of 2 degrees, below the equilibrium of 12, counts as tail up, and an unset brake is
    // raised to 0.25.
    flt.the180 = 2.0f;
    mod_evt();
    EXPECT_FLOAT_EQ(set.parkbrake, 0.25f);
    // A full park brake is cut back to 0.95 while the tail is up.
    set.parkbrake = 1.0f;
    mod_evt();
    EXPECT_FLOAT_EQ(set.parkbrake, 0.95f);
    flt.the180 = 11.0f;  // tail down: left alone
    mod_evt();
    EXPECT_FLOAT_EQ(set.parkbrake, 0.95f);
}

TEST_F(systems_model, variable_sweep_moves_and_sets_element_sweep)
{
    pln.varsweepEQ[4] = pln.varsweepEQ[5] = 1;
    pln.sweep1[4] = pln.sweep1[5] = 20;
    pln.sweep2[4] = pln.sweep2[5] = 70;
    pln.sweep1[8] = 30;
    flt.sweerequest = 1.0f;
    // At 0.02 per event, 25 events take swee from 0 to 0.5. Element sweep is sweep1 + swee *
    // (sweep2 - sweep1) = 20 + 0.5 * 50 = 45.
    for (int k = 0; k < 25; k++) mod_evt();
    EXPECT_NEAR(flt.swee, 0.5f, 1e-4f);
    EXPECT_EQ(pln.sweepnow[4], 45);
    // Element 8 has no variable sweep, so it keeps its sweep1 of 30.
    EXPECT_EQ(pln.sweepnow[8], 30);
    pln.sweep1[4] = -10;  // forward sweep comes out in 0..359
    pln.sweep2[4] = -10;
    // Here -10 comes out as 350, which is -10 + 360.
    mod_evt();
    EXPECT_EQ(pln.sweepnow[4], 350);
}

TEST_F(systems_model, slat_effect_and_ground_effect)
{
    pln.slat_effect[4] = 1.3f;
    pln.alpha_max[4] = 15.0f;
    flt.slat = 0.5f;
    env.localh = 100.0f;
    flt.h = 100.0f + 0.5f * 5.0f;  // half a span above the ground
    mod_semisec();
    // Half-out slats scale by 1 + 0.5 * (1.3 - 1) = 1.15, and alpha_max becomes 15 * 1.15 = 17.25.
    EXPECT_FLOAT_EQ(flt.slat_effect[4], 1.15f);
    EXPECT_FLOAT_EQ(flt.alpha_max[4], 17.25f);
    // Both induced-drag values in this test fit 64r^2 / (1 + 64r^2), with r the height over the 5
    // m semispan: r = 0.5 gives 16/17, and the floor r = 0.1 gives 0.64/1.64.
    EXPECT_NEAR(flt.CDIgrndeffect[4], 16.0f / 17.0f, 1e-5f);
    EXPECT_GT(flt.CLgrndeffect[4], 1.0f);
    flt.h = 50.0f;  // below the ground: height ratio held at 0.1
    mod_semisec();
    EXPECT_NEAR(flt.CDIgrndeffect[4], 0.64f / 1.64f, 1e-5f);
    flt.h = 10000.0f;  // far above: no effect
    mod_semisec();
    EXPECT_NEAR(flt.CDIgrndeffect[4], 1.0f, 1e-5f);
    EXPECT_NEAR(flt.CLgrndeffect[4], 1.0f, 1e-4f);
}

TEST_F(systems_model, overspeed_is_punished_only_beyond_ten_percent)
{
    // With Vne at 200 the limit is 220: 219 kt passes, and 221 kt sets over_vne, raises one alert
    // and removes part 4. At 250 kt with warn_overspeed off nothing happens.
    const struct { float kt; int warn, over; } rows[] = {{219, 1, 0}, {221, 1, 1}, {250, 0, 0}};
    for (auto r : rows) {
        SCOPED_TRACE(r.kt);
        flt.over_vne = 0;
        flt.vind = r.kt;
        msc.warn_overspeed = r.warn;
        int alerts = headless_alert_count();
        mod_sec();
        EXPECT_EQ(flt.over_vne, r.over);
        EXPECT_EQ(headless_alert_count(), alerts + r.over);
        EXPECT_EQ(have_this_part(4), !r.over);
    }
    // over_vne is cleared before each row, and the last row leaves it at 0.
    EXPECT_EQ(flt.over_vne, 0);
}

TEST_F(systems_model, flap_overspeed_warns_once_per_extension)
{
    flt.vind = 120.0f;
    flt.flaprequest = 10;
    int alerts = headless_alert_count();
    // The second call at 120 kt, still above Vfe of 100, adds no alert. Taking the flap request
    // back to 0 clears over_vfe.
    mod_sec();
    mod_sec();
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    EXPECT_STREQ(headless_last_alert(0), "You just extended the flaps above Vfe.");
    flt.flaprequest = 0;
    mod_sec();
    EXPECT_EQ(flt.over_vfe, 0);
}

TEST_F(systems_model, ice_grows_in_cloud_and_melts_above_freezing)
{
    atm.cld_type = 1;
    atm.T = 263.15f;  // -10 C
    for (int k = 0; k < 10; k++) mod_sec();
    // In cloud below freezing, ice builds at 0.00333 per second, 0.0333 after 10 s. Above freezing
    // it melts at the same rate.
    EXPECT_NEAR(msc.ice, 0.0333f, 1e-5f);
    EXPECT_EQ(msc.icebld, 1);
    atm.T = 283.15f;  // +10 C
    mod_sec();
    EXPECT_NEAR(msc.ice, 0.0333f - 0.00333f, 1e-5f);
    EXPECT_EQ(msc.icebld, 0);
    pln.antiiceEQ = 1;
    ins.antiice_on = 1;
    atm.T = 263.15f;
    for (int k = 0; k < 10; k++) mod_sec();
    // With anti-ice on, ice is held at 0 and never goes negative.
    EXPECT_EQ(msc.ice, 0.0f);  // never below clean
    scn.abovetops = 1;  // clear air above the deck: no ice
    ins.antiice_on = 0;
    mod_sec();
    EXPECT_EQ(msc.ice, 0.0f);
}

TEST_F(systems_model, fuel_stays_within_the_tank)
{
    flt.m_fuel = 0.5f;
    flt.ff_[0] = 0.1f;
    msc.elap_time = 10.0f;
    // The burn is fuel flow times the time since the last call. 0.1 kg/s burns more than the 0.5
    // kg left, so the tank stops at 0.
    mod_sec();
    EXPECT_EQ(flt.m_fuel, 0.0f);
    flt.m_fuel = 200.0f;
    msc.elap_time = 11.0f;
    flt.ff_[0] = 0.0f;
    mod_sec();
    // A load above pln.m_fuel is cut to the tank's 150 kg.
    EXPECT_EQ(flt.m_fuel, 150.0f);
    flt.m_fuel = 100.0f;
    flt.ff_[0] = 0.01f;
    msc.elap_time = 13.0f;
    mod_sec();
    // Over 11 to 13 s, 0.01 kg/s burns 0.02 kg.
    EXPECT_NEAR(flt.m_fuel, 99.98f, 1e-4f);
}

TEST_F(systems_model, hydraulic_power)
{
    pln.ff_hydraulic = 1;
    pln.entype = 2;
    pln.numen = 2;
    flt.m_fuel = 100.0f;
    flt.tac[0] = flt.tac[1] = 280.0f;
    flt.mixt_powr_rat[0] = flt.mixt_powr_rat[1] = 1.0f;
    mod_sec();
    // Both engines at omegamax with full mixture give a hydraulic ratio of 0.9.
    EXPECT_NEAR(rel.hyd_rat, 0.9f, 1e-6f);
    EXPECT_EQ(rel.RAT_on, 0);
    flt.tac[0] = flt.tac[1] = 0.0f;  // both dead in the air at Vne / 2: the ram-air turbine
    flt.mixt_powr_rat[0] = flt.mixt_powr_rat[1] = 0.0f;
    flt.vind = 100.0f;
    mod_sec();
    // The ram-air turbine's share matches vind / Vne here: 100 / 200 = 0.5.
    EXPECT_NEAR(rel.hyd_rat, 0.5f, 1e-6f);
    EXPECT_EQ(rel.RAT_on, 1);
    pln.ff_hydraulic = 0;
    mod_sec();
    // Without ff_hydraulic the ratio is always 1.
    EXPECT_EQ(rel.hyd_rat, 1.0f);
}

TEST_F(systems_model, weather_trend_moves_visibility)
{
    atm.rate_change = 7;  // rapidly improving
    atm.change_vis = 1;
    atm.vis = 10000.0f;
    mod_sec();
    // One mod_sec at rate 7 scales visibility by 501/500.
    EXPECT_NEAR(atm.vis, 10000.0f * 501.0f / 500.0f, 0.01f);
    atm.rate_change = 4;  // steady
    mod_sec();
    EXPECT_NEAR(atm.vis, 10000.0f * 501.0f / 500.0f, 0.01f);
}

TEST_F(systems_model, fuel_flow_law)
{
    EXPECT_NEAR(burnin_fuel(pln.pmax), 0.0105838f, 1e-6f);  // 84 lb/h
    EXPECT_NEAR(burnin_fuel(0.0f), 0.0105838f / 100.0f, 1e-8f);
    EXPECT_NEAR(burnin_fuel(-1000.0f), 0.0105838f / 100.0f, 1e-8f);  // never below idle
    EXPECT_GT(burnin_fuel(2.0f * pln.pmax), burnin_fuel(pln.pmax));  // no limit above full power
    pln.entype = 3;
    pln.tmax = 10000.0f * con.lbstontn;
    pln.bypass = 1;
    // At full thrust with bypass 1, the jet burns 0.8 lb of fuel per pound of thrust per hour:
    // 10000 lb of thrust gives 8000 lb/h.
    EXPECT_NEAR(burnin_fuel(pln.tmax), 8000.0f * con.lbstokgs / 3600.0f, 1e-5f);
    pln.entype = 0;
    // An engine type of 0 burns nothing.
    EXPECT_EQ(burnin_fuel(1000.0f), 0.0f);
}

TEST_F(systems_model, gauge_scales)
{
    // Every full scale lies above its value, even a round one: 100 reads 110 and 0 reads 10.
    const struct { float v; int full; } rows[] = {
        {84, 90}, {100, 110}, {2500, 2600}, {2700, 3000}, {0, 10}, {101, 120}, {600000, 700000},
    };
    for (auto r : rows) {
        SCOPED_TRACE(r.v);
        EXPECT_EQ(gage_me(r.v), r.full);
    }
    int tick, major, divisor;
    // A 3000 scale ticks every 100 with a major mark every 500, and its labels are divided by 100.
    set_mod(3000, tick, major, divisor);
    EXPECT_EQ(tick, 100);
    EXPECT_EQ(major, 500);
    EXPECT_EQ(divisor, 100);
    set_mod(90, tick, major, divisor);
    EXPECT_EQ(tick, 2);
    EXPECT_EQ(divisor, 1);
}

TEST_F(systems_model, approach_flasher_runs_towards_the_runway_and_restarts_each_second)
{
    // With rwaymax at 1, runways 0 and 1 are in use; each of their two ends has its own flasher
    // start and step.
    env.rwaymax = 1;
    for (int r = 0; r < 2; r++)
        for (int e = 0; e < 2; e++) {
            scn.rabbitsx[r][e] = 1000.0f * r + 100.0f * e;
            scn.rabbitsy[r][e] = -1050.0f;
            scn.rabbitsz[r][e] = 30.0f;
            scn.rabbitdx[r][e] = 0.0f;
            scn.rabbitdy[r][e] = 50.0f;
        }
    // rb_cycle counts 0 to 60 and wraps, so 58 gives 59, 60 and then 0.
    scn.rb_cycle = 58;
    // One second of events: the flasher restarts on the first and steps 50 m on each.
    static const float expected_y[12] = {-1000, -950, -900, -850, -800, -750, -700, -650, -600, -550, -1000, -950};
    static const int expected_cycle[12] = {59, 60, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int k = 0; k < 12; k++) {
        SCOPED_TRACE(k);
        // A cntr10 of 0 marks the first event of a second. There the flasher goes back to its
        // start plus one step (-1050 + 50 = -1000 m), and each later event adds 50 m.
        msc.cntr10 = k % 10;
        mod_evt();
        EXPECT_EQ(scn.rb_cycle, expected_cycle[k]);
        for (int r = 0; r < 2; r++)
            for (int e = 0; e < 2; e++) {
                // End e's flasher is stored as light RABBIT_LIGHT + END_LIGHTS * e of runway r.
                int i = RABBIT_LIGHT + END_LIGHTS * e;
                EXPECT_FLOAT_EQ(rwayy[i][r], expected_y[k]);
                EXPECT_FLOAT_EQ(rwayx[i][r], 1000.0f * r + 100.0f * e);
                EXPECT_FLOAT_EQ(rwayz[i][r], 30.0f);
            }
    }
    EXPECT_EQ(rwayy[RABBIT_LIGHT][2], 0.0f);  // runway 2 is not in use
}

}  // namespace
}  // namespace sylvair
