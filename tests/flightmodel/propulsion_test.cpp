// propulsion_test.cpp -- engine torque, propeller discs and governors, jets, mixture.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/propulsion.h"
#include "flightmodel/test_aircraft.h"
#include "support/sandbox.h"
#include "systems/systems_model.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"

namespace sylvair {
namespace {

class engines : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        make_test_aircraft();
        set_level_flight(50.0f, 1000.0f, 2.0f);
        msc.prd = 0.025f;  // one sub-step
    }
    float t0() const { return pln.pmax / pln.omegamax; }
    // The propeller turning near cruise speed with its inflow settled roughly.
    void spin_up()
    {
        flt.thro[0] = flt.throrequest[0] = 0.8f;
        flt.tac[0] = 240.0f;
        flt.proppitch[0] = 15.0f;
        flt.DVinc[0] = 10.0f;
        for (int k = 0; k < 4; k++) flt.ringDVinc[0][k] = 10.0f;
    }
};

TEST_F(engines, piston_torque_curves)
{
    flt.thro[0] = 1.0f;
    flt.mixt_powr_rat[0] = 1.0f;
    const struct { int running; float tac, crtsig, critalt, trq; } cases[] = {
        {0, 282.0f, 1.0f, 0.0f, -1.0f},         // windmilling at r = 1 drags with -T0
        {0, 171.0f, 1.0f, 0.0f, -0.25f},        // r = 0.5
        {1, 282.0f, 1.0f, 0.0f, 1.0f},          // full throttle at r = 1 gives T0
        {1, 282.0f, 0.55f, 0.0f, 0.5f},         // pr = crtsig: (0.55 - 0.1) / 0.9
        {1, 282.0f, 0.1f, 0.0f, 0.0f},          // no power where the density ratio is 0.1
        // Above its critical altitude the engine keeps full power until the density falls below
        // the critical density: pr = 0.7 + 1 - sigma_c = 0.7 + 1 - 0.7432.
        {1, 282.0f, 0.7f, 3000.0f, (0.7f + 1.0f - 0.74320f - 0.1f) / 0.9f},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        flt.eng_running[0] = cases[i].running;
        flt.tac[0] = cases[i].tac;
        atm.crtsig = cases[i].crtsig;
        pln.critalt = cases[i].critalt;
        apropengine(0);
        EXPECT_NEAR(flt.trq[0] / t0(), cases[i].trq, 1e-4f);
        EXPECT_NEAR(flt.power[0], flt.trq[0] * flt.tac[0], 1e-2f);
    }
    // A failed oil pump scales positive torque only.
    rel.oilpmp[0] = 0;
    rel.oil_rat = 0.5f;
    atm.crtsig = 1.0f;
    pln.critalt = 0.0f;
    flt.eng_running[0] = 1;
    apropengine(0);
    EXPECT_NEAR(flt.trq[0], 0.5f * t0(), 1e-2f);
}

TEST_F(engines, mixture_factors)
{
    flt.thro[0] = 0.25f;
    const struct { float crtsig, mix, powr, temp; } cases[] = {
        {1.0f, 0.7f, 1.0f, 0.5f},                 // best mixture
        {1.0f, 1.0f, 0.97f, 0.2f},                // rich: power falls 0.1, temperature 2 per unit
        {1.0f, 0.65f, 0.75f, 0.375f},             // lean of best
        {1.0f, 0.6f, 0.0f, 0.0f},                 // at the lean cut-off
        {0.6f, 1.0f, 0.93f, 0.0f},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        atm.crtsig = cases[i].crtsig;
        flt.mixt[0] = cases[i].mix;
        set_mixture();
        EXPECT_NEAR(flt.mixt_powr_rat[0], cases[i].powr, 1e-5f);
        EXPECT_NEAR(flt.mixt_temp_rat[0], cases[i].temp, 1e-5f);
    }
    pln.entype = 3;  // a fuel cut-off lever for the others
    flt.mixt[0] = 0.6f;
    set_mixture();
    EXPECT_FLOAT_EQ(flt.mixt_powr_rat[0], 1.0f);
    flt.mixt[0] = 0.4f;
    set_mixture();
    EXPECT_FLOAT_EQ(flt.mixt_powr_rat[0], 0.0f);
}

TEST_F(engines, propeller_pulls_and_governs)
{
    spin_up();
    flt.prop[0] = 250.0f;
    set_mixture();
    for (int n = 0; n < 400; n++) {  // 10 s
        flt.L = flt.M = flt.N = flt.faxilprop = flt.fsideprop = flt.fnrmlprop = 0.0f;
        props();
    }
    EXPECT_GT(flt.thrust[0], 1000.0f);
    EXPECT_GT(flt.faxilprop, 1000.0f);
    EXPECT_NEAR(flt.faxilprop, flt.thrust[0], 1.0f);
    EXPECT_NEAR(flt.tac[0], 250.0f, 5.0f);  // the governor holds the requested speed
    EXPECT_GT(flt.proppitch[0], pln.minpitch[0]);
    EXPECT_LT(flt.proppitch[0], pln.maxpitch[0]);
    EXPECT_GT(flt.DVinc[0], 0.5f);
    EXPECT_FLOAT_EQ(flt.DVinc[1], flt.DVinc[0]);  // one engine washes for both
    EXPECT_LT(flt.L, 0.0f);                        // torque reaction of a right-turning propeller
}

TEST_F(engines, cyclic_answers_the_same_whichever_way_the_disc_turns)
{
    spin_up();
    float yaw[2];
    for (int k = 0; k < 2; k++) {
        pln.propdir[0] = k == 0 ? 1 : -1;
        flt.L = flt.M = flt.N = 0.0f;
        flt.ailncyclic = 2.0f;
        aprop(0, 0.0f, 0.0f, 0.0f);
        yaw[k] = flt.N;
        flt.L = flt.M = flt.N = 0.0f;
        flt.ailncyclic = 0.0f;
        aprop(0, 0.0f, 0.0f, 0.0f);
        EXPECT_NEAR(flt.N, 0.0f, 0.5f);
    }
    EXPECT_GT(std::fabs(yaw[0]), 20.0f);
    EXPECT_NEAR(yaw[0], yaw[1], 0.05f * std::fabs(yaw[0]));
}

TEST_F(engines, jet_spool_rates)
{
    pln.entype = 3;
    pln.tmax = 20000.0f;
    pln.spooltime = 5.0f;
    flt.thro[0] = 1.0f;
    flt.n1_[0] = flt.parteqlbmthrust[0] = 0.0f;
    const float dt = msc.prd;
    ajet(0, 0, 0, 0);
    // Below N1 25 the spool-up is a slow start of 0.04 of thrust per spool time (5 s):
    // 0.008 a second, 0.0002 in the 0.025 s step.
    EXPECT_NEAR(flt.parteqlbmthrust[0], 0.0002f, 1e-7f);
    int steps = 1;
    while (flt.n1_[0] < 25.0f) {
        ajet(0, 0, 0, 0);
        steps++;
    }
    // N1 is 100 sqrt(thrust fraction): N1 25 at 0.0625, reached after 0.0625 / 0.008 = 7.81 s.
    EXPECT_NEAR(static_cast<float>(steps) * dt, 7.8125f, 2.0f * dt);
    // Above it the rate is 2 sqrt(error) per spool time: from 0.75 toward full thrust,
    // 2 x sqrt(0.25) / 5 s x 0.025 s = 0.005.
    flt.parteqlbmthrust[0] = 0.75f;
    flt.n1_[0] = 86.6f;
    ajet(0, 0, 0, 0);
    EXPECT_NEAR(flt.parteqlbmthrust[0], 0.755f, 1e-5f);

    flt.eng_running[0] = 0;  // a stopped engine spools down and its inlet drags
    float pe = flt.parteqlbmthrust[0];
    flt.Qstatic = 1000.0f;
    pln.facejet = 0.5f;
    ajet(0, 0, 0, 0);
    EXPECT_LT(flt.parteqlbmthrust[0], pe);
    EXPECT_FLOAT_EQ(flt.thrust[0], -150.0f);
}

TEST_F(engines, jet_thrust_lapse)
{
    pln.entype = 3;
    pln.tmax = 10000.0f;
    flt.parteqlbmthrust[0] = 1.0f;
    flt.n1_[0] = 100.0f;
    flt.thro[0] = 1.0f;
    pln.spooltime = 1e9f;  // hold the spool
    const struct { int bypass; float mach, lapse; } cases[] = {
        {0, 0.0f, 1.0f}, {0, 0.8f, 1.12f}, {1, 0.8f, 1.4f},
        {0, 1.2f, 2.4f * 1.44f / (0.4f * 1.44f + 2.0f) * 0.5f},
        {0, 1.4f, 2.4f * 1.96f / (0.4f * 1.96f + 2.0f) * -0.15f},  // negative: nothing limits it
        {1, 2.5f, 2.4f * 6.25f / (0.4f * 6.25f + 2.0f) * 1.5f},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        pln.bypass = cases[i].bypass;
        flt.machno = cases[i].mach;
        ajet(0, 0, 0, 0);
        EXPECT_NEAR(flt.thrust[0], 10000.0f * cases[i].lapse, 1.0f);
    }
    flt.machno = 0.0f;
    pln.bypass = 0;
    pln.burnerinc = 5000.0f;
    flt.after_burning[0] = 1;
    ajet(0, 0, 0, 0);
    EXPECT_NEAR(flt.thrust[0], 15000.0f, 1.0f);
    pln.revthrustEQ = 1;
    flt.revving_thrust[0] = 1;
    ajet(0, 0, 0, 0);
    EXPECT_NEAR(flt.thrust[0], -6000.0f, 1.0f);
}

TEST_F(engines, turboshaft_n1_rises_ten_percent_a_second)
{
    pln.is_heli = 1;
    pln.entype = 2;
    flt.eng_running[0] = 1;
    flt.n1_[0] = 0.0f;
    flt.mixt_powr_rat[0] = 1.0f;
    flt.thro[0] = 1.0f;
    flt.tac[0] = pln.omegamax;
    // Choose the power so that the N1 target is 80.
    atm.crtsig = 0.1f + 0.9f * 0.64f;
    int steps = 0;
    while (flt.n1_[0] < 79.99f && steps < 10000) {
        apropengine(0);
        steps++;
    }
    EXPECT_NEAR(static_cast<float>(steps) * msc.prd, 8.0f, 2.0f * msc.prd);
    apropengine(0);
    EXPECT_NEAR(flt.n1_[0], 80.0f, 0.01f);
}

TEST_F(engines, gauge_full_scales)
{
    EXPECT_EQ(tac_max(), gage_me(282.0f * con.rsctorpm));
    EXPECT_GT(tac_max(), 2693);  // 2693 rpm rounds up to the next scale step
    EXPECT_EQ(n1__max(), 100);
    EXPECT_EQ(mpr_max(), 30);
    EXPECT_EQ(trq_max(), gage_me(1.2f * 120000.0f / 282.0f * con.nmtoftlb));
    // Full-power piston flow: 0.42 lb/h per horsepower.
    EXPECT_EQ(ff__max(), gage_me(burnin_fuel(120000.0f) * con.kgstolbs * 3600.0f));
    EXPECT_GT(ff__max(), static_cast<int>(0.42f * 120000.0f * con.watttohp));
    pln.entype = 3;
    pln.tmax = 10000.0f;
    int dry = ff__max();
    pln.burnerinc = 5000.0f;  // an afterburner triples the flow the gauge must show
    EXPECT_GT(ff__max(), dry * 2);
}

}  // namespace
}  // namespace sylvair
