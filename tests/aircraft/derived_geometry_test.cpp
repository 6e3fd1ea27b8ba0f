// derived_geometry_test.cpp -- values derived at load: element areas and chords, finite-wing
// factors, joined wings, propwash and downwash maps, gear springs and resting attitude, the
// most forward surface, panel scales; and the whole geometry report of the trainer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "aircraft/aircraft_fixture.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/propulsion.h"
#include "panel/panel_state.h"
#include "platform/platform.h"

namespace sylvair {
namespace {

using derived_geometry = aircraft_sandbox;

// Both halves of wing 1 of the trainer reshaped.
void set_wing(float semilen, float croot, float ctip, int els, int sweep)
{
    for (int p = 4; p <= 5; p++) {
        pln.semilen[p] = semilen;
        pln.Croot[p] = croot;
        pln.Ctip[p] = ctip;
        pln.els[p] = els;
        pln.sweep1[p] = pln.sweep2[p] = pln.sweepnow[p] = sweep;
        for (int i = 0; i < 8; i++) pln.ailn[p][i] = pln.flap[p][i] = 0;
    }
}

TEST_F(derived_geometry, element_areas_and_mean_chords)
{
    load(variant(0, [] { set_wing(5.0f, 2.0f, 1.0f, 5, 0); }));
    const float chords[6] = {2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f};
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        float c1 = chords[i], c2 = chords[i + 1];
        EXPECT_NEAR(pln.s[4][i], (c1 + c2) * 0.5f, 1e-5f);
        EXPECT_NEAR(pln.mac[4][i], (c1 + c2 - c1 * c2 / (c1 + c2)) * 2.0f / 3.0f, 1e-5f);
    }
    EXPECT_NEAR(pln.mac[4][0], 1.902f, 1e-3f);
}

TEST_F(derived_geometry, oswald_factor_laws_and_limits)
{
    // Rectangular wings of 5 m semispan and 1.25 m chord, aspect ratio 8 cos(sweep). The
    // straight law is 1.78 (1 - 0.045 AR^0.68) - 0.64, the swept one (from 30 degrees on)
    // 4.61 (1 - 0.045 AR^0.68) cos(sweep)^0.15 - 3.1, blended linearly in between.
    struct {
        float semilen, chord;
        int sweep;
        float e;
    } cases[] = {
        // AR 8: 8^0.68 = 4.1125, 1 - 0.045 x 4.1125 = 0.8149; 1.78 x 0.8149 - 0.64 = 0.8106.
        {5.0f, 1.25f, 0, 0.8106f},
        // AR 7.7274: term 0.8192; straight 0.8183, swept at 30 degrees 4.61 x 0.8192 x 0.9787
        // - 3.1 = 0.5961; half-way: 0.7072.
        {5.0f, 1.25f, 15, 0.7072f},
        // AR 6.1284: term 0.8456; 4.61 x 0.8456 x cos(40)^0.15 (0.9608) - 3.1 = 0.6455.
        {5.0f, 1.25f, 40, 0.6455f},
        // AR 40: 1.78 x (1 - 0.045 x 12.287) - 0.64 = 0.156, raised to the floor of 0.5.
        {20.0f, 1.0f, 0, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sweep);
        load(variant(0, [&] { set_wing(c.semilen, c.chord, c.chord, 6, c.sweep); }));
        EXPECT_NEAR(pln.e[4], c.e, 2e-3f);
    }
}

TEST_F(derived_geometry, joined_wings_share_span_and_chords)
{
    load(variant(0, [] {
        set_wing(3.0f, 2.0f, 1.5f, 4, 0);
        for (int p = 6; p <= 7; p++) {
            pln.semilen[p] = 2.5f;
            pln.Croot[p] = 1.5f;
            pln.Ctip[p] = 1.0f;
            pln.els[p] = 4;
            pln.xarm[p] = pln.xarm[4];
            pln.yarm[p] = p == 6 ? -3.0f : 3.0f;
            pln.zarm[p] = pln.zarm[4] + 0.1f;  // within 20 % of the tip chord of wing 1
            C_to_C(pln.Rafl0[4], pln.Rafl0[p]);
            C_to_C(pln.Rafl1[4], pln.Rafl1[p]);
            pln.diffRe[p] = 1;
        }
    }));
    float joined_ar = 2.0f * 5.5f / ((2.0f + 1.0f) * 0.5f);
    for (int p = 4; p <= 7; p++) EXPECT_NEAR(pln.AR[p], joined_ar, 1e-4f) << p;
}

TEST_F(derived_geometry, propwash_includes_the_disc_edge)
{
    // Wing elements 1 m wide from the centre line: element 1's centre lies at 1.5 m.
    load(variant(0, [] {
        set_wing(6.0f, 1.5f, 1.5f, 6, 0);
        for (int p = 4; p <= 5; p++) pln.dihed[p] = 0;
        pln.semilen[0] = 1.5f;
    }));
    EXPECT_EQ(pln.in_propwash[5][0][0], 1);
    EXPECT_EQ(pln.in_propwash[5][0][1], 1);  // exactly at the edge
    EXPECT_EQ(pln.in_propwash[5][0][2], 0);
    EXPECT_EQ(pln.in_propwash[4][0][1], 1);
    EXPECT_GT(pln.hi_washdir[4][0], pln.max_washdir[4][0]);
    EXPECT_LT(pln.lo_washdir[4][0], pln.max_washdir[4][0]);
}

TEST_F(derived_geometry, canard_is_upstream_of_the_wing)
{
    load(variant(0, [] { pln.xarm[8] = pln.xarm[9] = 0.5f; }));  // stabiliser ahead of the wing
    int wing_in_canard_wash = 0;
    for (int i = 0; i < pln.els[4]; i++) wing_in_canard_wash |= pln.in_wash[8][4][i];
    EXPECT_EQ(wing_in_canard_wash, 1);
    for (int i = 0; i < 8; i++) EXPECT_EQ(pln.in_wash[4][8][i], 0);
    EXPECT_GT(pln.spec_wash[8], 0.0f);
    EXPECT_EQ(pln.spec_wash[4], 0.0f);
    EXPECT_EQ(pln.fwd_foil, 8);
}

// A fuselage of square sections, 1 m^2 over its first 4 m, then narrowing linearly to half the
// width and height at 8 m: sections 1, 0.765625, 0.5625, 0.390625 and 0.25 m^2 at stations 1 m
// apart give 4 + 2.34375 m^3 by the trapezoid rule (the smooth body holds 6.333 m^3); the side
// area is 4 + 3 m^2 by the same rule.
TEST_F(derived_geometry, fuselage_volume_from_its_sections)
{
    load(variant(0, [] {
        for (int st = 0; st < 9; st++) {
            float half = st <= 4 ? 0.5f : 0.5f - 0.0625f * static_cast<float>(st - 4);
            const float y[8] = {0.0f, half, half, half, 0.0f, -half, -half, -half};
            const float z[8] = {half, half, 0.0f, -half, -half, -half, 0.0f, half};
            for (int k = 0; k < 8; k++) {
                pln.body_x[12][st][k] = static_cast<float>(st);
                pln.body_y[12][st][k] = y[k];
                pln.body_z[12][st][k] = z[k];
            }
        }
    }));
    EXPECT_NEAR(pln.fuse_vol, 6.34375f, 1e-4f);
    EXPECT_NEAR(pln.fuse_s_sid, 7.0f, 1e-4f);
}

TEST_F(derived_geometry, gear_springs_and_resting_attitude)
{
    // The trainer weighs less than 3000 lb; its design deflection follows the weight.
    load(variant(0, [] {}));
    float d = (0.2f + 0.8f * (2550.0f - 1.0f) / 2999.0f) * 0.3048f;
    float base = pln.mgearx - pln.ngearx;
    float fm = -pln.ngearx / base * pln.m_max * con.g * 0.5f;
    EXPECT_NEAR(pln.mgearcon, fm / d, 0.01f * pln.mgearcon);
    // The nose strut sinks a quarter of the design deflection under its static load: a few
    // centimetres.
    float fn_nose = pln.mgearx / base * pln.m_max * con.g;
    EXPECT_NEAR(pln.ngearcon, fn_nose / (0.25f * d), 1e-3f * pln.ngearcon);
    EXPECT_NEAR(fn_nose / pln.ngearcon, 0.068f, 0.002f);
    EXPECT_FLOAT_EQ(pln.ngeardmp, 0.2f * pln.ngearcon);
    EXPECT_NEAR(pln.the_eqlbm, 0.0f, 1e-3f);  // wheels at one height sit level
    EXPECT_NEAR(pln.h_eqlbm, 1.25f - 0.05f, 1e-4f);

    // Heavier than 3000 lb: exactly 1 ft.  A tail wheel gets its own, softer spring.
    load(variant(1, [] {}));
    fm = -pln.ngearx / (pln.mgearx - pln.ngearx) * pln.m_max * con.g * 0.5f;
    EXPECT_NEAR(pln.mgearcon, fm / 0.3048f, 1e-3f * pln.mgearcon);
    load(variant(0, [] {
        pln.ngearx = 7.0f;
        pln.mgearx = 1.5f;
    }));
    float fn = pln.mgearx / (pln.mgearx - pln.ngearx) * pln.m_max * con.g;
    EXPECT_NEAR(pln.ngearcon, fn / d, 1e-3f * pln.ngearcon);
    EXPECT_LT(pln.ngearcon, pln.mgearcon);
}

TEST_F(derived_geometry, skids_override_wheels)
{
    load(variant(3, [] {
        pln.gearEQ = 1;
        pln.ngearx = 1.0f;
        pln.mgearx = 4.0f;
        pln.ngearz = -1.0f;  // wheels would tip the nose down
        pln.mgearz = 0.5f;
    }));
    EXPECT_NEAR(fltwrap(pln.the_eqlbm, -180.0f, 180.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(pln.h_eqlbm, 1.30f - 0.5f * pln.m_max * con.g / (2.0f * pln.skidcon), 1e-3f);
}

TEST_F(derived_geometry, forward_surface_ties_go_to_the_lower_part)
{
    load(variant(0, [] { pln.xarm[8] = pln.xarm[9] = pln.xarm[4]; }));
    EXPECT_EQ(pln.fwd_foil, 4);
}

TEST_F(derived_geometry, panel_scales)
{
    load(variant(0, [] {
        pln.Vso = 47;
        pln.Vne = 163;
    }));
    EXPECT_FLOAT_EQ(pln.Vmin, 40.0f);
    EXPECT_FLOAT_EQ(pln.Vmax, 170.0f);
    EXPECT_FLOAT_EQ(ins.indtoASI, 330.0f / 130.0f);
    EXPECT_EQ(pln.ecam, 0);
    EXPECT_EQ(pln.gsx1, ins.x_loc[6] - 58);
    EXPECT_EQ(pln.ahx1_prim[10], 57);  // top row of the circle: no width
    EXPECT_EQ(thro_x[0], 667);
    EXPECT_FLOAT_EQ(ins.tactoINS, 270.0f / static_cast<float>(tac_max()));
    EXPECT_GE(tac_max(), 2700);
    EXPECT_FLOAT_EQ(ins.n1_toINS, 2.7f);
    EXPECT_EQ(en_y[2], 403);
    EXPECT_NEAR(msc.est_Vs, std::sqrt(2.0f * pln.m_max * con.g / ((1.65f + 1.29f) * 5.5f * 1.225f * 0.8f)),
                0.05f);

    load(sample_path(sample_files[2]));  // the glass-panel jet
    EXPECT_EQ(pln.ecam, 1);
    EXPECT_EQ(pln.ahx2_prim[50], 104);
    EXPECT_EQ(en_y[1], 323);
    EXPECT_EQ(thro_x[1], 674);
    EXPECT_EQ(ins.tactoINS, 0.0f);  // a jet has no shaft speed gauge
    EXPECT_GT(ins.ff_toINS, 0.0f);

    load(sample_path(sample_files[4]));  // the glider has no engine gauges
    EXPECT_EQ(ins.ff_toINS, 0.0f);
    EXPECT_EQ(ins.trqtoINS, 0.0f);
}

// The whole report of the trainer; regenerate deliberately with SYLVAIR_WRITE_GOLDEN=1.
TEST_F(derived_geometry, trainer_geometry_report_matches_the_golden_copy)
{
    std::string out = path_of("Sylvair.out");
    sylvair_out = std::fopen(out.c_str(), "w");
    ASSERT_NE(sylvair_out, nullptr);
    load(sample_path(sample_files[0]));
    std::fclose(sylvair_out);
    sylvair_out = nullptr;
    std::string golden = std::string(SYLVAIR_SOURCE_DIR) + "tests/aircraft/golden/trainer_geometry.out";
    if (std::getenv("SYLVAIR_WRITE_GOLDEN")) {
        std::FILE* g = std::fopen(golden.c_str(), "wb");
        ASSERT_NE(g, nullptr);
        std::string text = read_text(out);
        std::fwrite(text.data(), 1, text.size(), g);
        std::fclose(g);
    }
    EXPECT_EQ(read_text(out), read_text(golden));
}

// The golden report checked by hand against the trainer's file. Propeller: semi-length
// 3.16601 ft (0.96500 m), root and tip chords 0.49213 and 0.26247 ft. Wing 1: semi-length
// 18.04462 ft, chords 5.41339 and 4.23228 ft, no sweep.
TEST_F(derived_geometry, golden_report_numbers_worked_by_hand)
{
    std::string golden = read_text(std::string(SYLVAIR_SOURCE_DIR) + "tests/aircraft/golden/trainer_geometry.out");
    const char* lines[] = {
        // Four rings of 0.24125 m: the first a disc of area pi 0.24125^2 = 0.183 m^2 centred
        // at 0.1206 m (0.40 ft), the last pi (0.965^2 - 0.72375^2) = 1.280 m^2 at 2.77 ft.
        "   element number 1 (lat arm= 0.40 ft):   ring area=  0.18 square meters.\n",
        "   element number 4 (lat arm= 2.77 ft):   ring area=  1.28 square meters.\n",
        // Propeller blade: AR 2 x 3.16601 / 0.37730 = 16.78; 16.78^0.68 = 6.806,
        // e = 1.78 (1 - 0.045 x 6.806) - 0.64 = 0.595.
        "   Oswalds efficiency factor based on AR (16.78) and sweep (0 deg) is 0.59.\n",
        // Wing: AR 2 x 18.04462 / 4.82283 = 7.483; 7.483^0.68 = 3.929, e = 1.78 x 0.8232 - 0.64
        // = 0.825; lift slope 1 / (2 / (7.483 x 0.825) + 1) = 0.755.
        "Finite Wing for Left Wing #1\n   Oswalds efficiency factor based on AR (7.48) and sweep (0 deg) is 0.83.\n"
        "   Thoretical lift-slope reduction is to 76% of the 2-D value.\n",
    };
    for (const char* line : lines) EXPECT_NE(golden.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace sylvair
