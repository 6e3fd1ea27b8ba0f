// failures_test.cpp -- failure draws with fixed seeds: types, global chance, per-engine kinds.
#include <gtest/gtest.h>

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "support/sandbox.h"
#include "systems/failures.h"
#include "systems/systems_state.h"

namespace sylvair {
namespace {

// A hydraulic twin with every optional system fitted.
class failures : public sandbox {
protected:
    // Every test starts from the same state: the draws are seeded with 1 so they repeat from run
    // to run, every flag is repaired, and every failure kind is set to type 1 with a time maximum
    // of 10.
    void SetUp() override
    {
        sandbox::SetUp();
        sim_srand(1);
        repair_all();
        for (int i = 0; i < FAIL_KINDS; i++) {
            rel.fail_type[i] = 1;
            rel.fail_time_max[i] = 10.0f;
        }
        pln.numen = 2;
        pln.entype = 1;
        pln.paneltype = 1;
        pln.ailnEQ = pln.flapEQ = pln.slatEQ = pln.gearEQ = 1;
        pln.ff_hydraulic = pln.revthrustEQ = pln.antiiceEQ = 1;
        pln.ecam = 1;
        // Mode 4 is the baseline that the caution checks compare against; a failure that raises a
        // caution changes it to 8.
        ins.ecam_mode = 4;
    }
    int working_count()
    {
        // Counts 21 single flags, four per-engine flags over 4 engine slots and 3 gear legs, so a
        // fully working aircraft gives 21 + 16 + 3 = 40.
        int n = rel.vacuum + rel.ss_asi + rel.ss_ahz + rel.ss_alt + rel.ss_tsi + rel.ss_dgy + rel.ss_vvi +
                rel.fc_ail + rel.fc_elv + rel.fc_rud + rel.fc_flp + rel.fc_slt + rel.fc_thr + rel.hydsys +
                rel.stbaug + rel.symflp + rel.sttrim + rel.antice + rel.clights + rel.otto + rel.trotor;
        for (int e = 0; e < 4; e++) n += rel.engine[e] + rel.thrgov[e] + rel.revlok[e] + rel.oilpmp[e];
        for (int g = 0; g < 3; g++) n += rel.lagear[g];
        return n;
    }
};

TEST_F(failures, nothing_fails_when_always_working_and_no_global_chance)
{
    // 3600 passes with every kind on type 1 and no global chance must leave all 40 flags at 1.
    for (int k = 0; k < 3600; k++) failure_pass();
    EXPECT_EQ(working_count(), 21 + 16 + 3);
}

TEST_F(failures, inoperative_fails_on_the_first_pass)
{
    // Type 3 fails kinds 2 and 27 on the very next pass, which shows in ss_ahz and clights.
    rel.fail_type[2] = 3;
    rel.fail_type[27] = 3;
    failure_pass();
    EXPECT_EQ(rel.ss_ahz, 0);
    EXPECT_EQ(rel.clights, 0);
    EXPECT_EQ(rel.ss_asi, 1);
    EXPECT_EQ(ins.ecam_mode, 4);  // instruments and lighting raise no caution
    rel.fail_type[0] = 3;
    failure_pass();
    EXPECT_EQ(rel.vacuum, 0);
    EXPECT_EQ(ins.ecam_mode, 8);  // the vacuum does
    // The vacuum failure also sets attitude errors of either sign: pitch between 10 and 40
    // degrees, bank between 10 and 20.
    EXPECT_GE(std::fabs(rel.the_fail_err), 10.0f);
    EXPECT_LE(std::fabs(rel.the_fail_err), 40.0f);
    EXPECT_GE(std::fabs(rel.phi_fail_err), 10.0f);
    EXPECT_LE(std::fabs(rel.phi_fail_err), 20.0f);
}

TEST_F(failures, a_huge_global_chance_fails_every_eligible_system)
{
    rel.total_fail_entry = 1001.0f;
    failure_pass();
    // Per-engine kinds lose one engine each; the tail rotor is not on an aeroplane.
    int engines_lost = !rel.engine[0] + !rel.engine[1];
    EXPECT_EQ(engines_lost, 1);
    EXPECT_EQ(rel.trotor, 1);
    EXPECT_EQ(rel.hydsys, 0);
    EXPECT_EQ(rel.efis_1, 1);  // not a glass panel
    EXPECT_EQ(rel.vacuum, 0);
}

TEST_F(failures, a_twin_keeps_its_second_engine_but_not_its_oil_pump)
{
    rel.engine[0] = 0;
    rel.oilpmp[1] = 1;
    // Engine 0 is already out, so over 20 passes only oil pumps can go, and exactly one of the two
    // must.
    rel.fail_type[9] = 3;
    rel.fail_type[26] = 3;
    for (int k = 0; k < 20; k++) failure_pass();
    EXPECT_EQ(rel.engine[1], 1);
    EXPECT_EQ(!rel.oilpmp[0] + !rel.oilpmp[1], 1);
}

TEST_F(failures, mean_time_gives_its_chance_per_second)
{
    rel.fail_type[1] = 2;
    rel.fail_time_max[1] = 1.0f;  // one minute: 1/60 per call
    int fails = 0;
    const int calls = 60000;
    for (int k = 0; k < calls; k++) fails += failme(1);
    // 60000 calls at 1/60 expect 1000 failures; the spread is about sqrt(1000 x 59/60), roughly
    // 31, so 150 allows nearly five of those.
    EXPECT_NEAR(fails, calls / 60, 150);
}

TEST_F(failures, slider_settings)
{
    for (int i = 0; i < 9; i++) {
        // Setting 0 gives type 1 with a maximum between 65 and 99; setting 1 gives type 2 with a
        // maximum between 5 and 10.
        randomise_failure(i, 0.0f);
        EXPECT_EQ(rel.fail_type[i], 1);
        EXPECT_GE(rel.fail_time_max[i], 65.0f);
        EXPECT_LE(rel.fail_time_max[i], 99.0f);
    }
    randomise_failure(3, 1.0f);
    EXPECT_EQ(rel.fail_type[3], 2);
    EXPECT_GE(rel.fail_time_max[3], 5.0f);
    EXPECT_LE(rel.fail_time_max[3], 10.0f);
}

TEST_F(failures, repair_restores_everything)
{
    // A chance of 2000 must drop the count below 40, and repair_all must bring all 40 flags back.
    rel.total_fail_entry = 2000.0f;
    failure_pass();
    EXPECT_LT(working_count(), 40);
    repair_all();
    EXPECT_EQ(working_count(), 40);
}

}  // namespace
}  // namespace sylvair
