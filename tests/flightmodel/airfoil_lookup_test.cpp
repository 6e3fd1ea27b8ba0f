// airfoil_lookup_test.cpp -- table index and blending, the corrections, control increments and
// the supersonic panel method.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/airfoil_lookup.h"
#include "flightmodel/test_aircraft.h"
#include "support/sandbox.h"
#include "weather/weather_state.h"

namespace sylvair {
namespace {

using airfoil = sandbox;

// Tables whose entries equal their index, so a lookup shows where it read.
void index_tables(int s)
{
    for (int n = 0; n < 271; n++) {
        afl.cdpos[s][0][0][n] = static_cast<float>(n);
        afl.cdneg[s][0][0][n] = -static_cast<float>(n);
    }
    for (int n = 0; n < 171; n++) {
        afl.clpos[s][0][0][n] = 1000.0f + static_cast<float>(n);
        afl.clneg[s][0][0][n] = -1000.0f - static_cast<float>(n);
    }
    afl.clM[s][0][0] = 0.1f;
    afl.clB[s][0][0] = 0.05f;
    pln.al_D_al0[s] = 1.0f;
    flt.alpha_max[s] = 15.0f;
}

TEST_F(airfoil, angle_index_and_table_choice)
{
    index_tables(4);
    const struct { float alpha, zl, ratio, cl, cd; } cases[] = {
        {9.99f, 0.0f, 1.0f, 0.05f + 0.999f, 99.9f},   // linear lift below 10 degrees
        {-9.99f, 0.0f, 1.0f, 0.05f - 0.999f, -99.9f},
        {10.0f, 0.0f, 1.0f, 1000.0f, 100.0f},         // lift table entry 0
        {25.0f, 0.0f, 1.0f, 1105.0f, 205.0f},         // whole degrees beyond 20
        {95.0f, 0.0f, 1.0f, 1169.99f, 269.99f},       // clamped: 269 and 270, weight 0.99 on 270
        {-25.0f, 0.0f, 1.0f, -1105.0f, -205.0f},
        {-1.0f, 3.0f, 0.4f, 0.05f + 0.14f, -14.0f},   // alpha < 0 < alpha_e: still the neg tables
        {1.0f, -3.0f, 0.4f, 0.05f - 0.14f, 14.0f},    // alpha_e < 0 < alpha: still the pos tables
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        afl.al_zl[4][0][0] = cases[i].zl;
        pln.al_D_al0[4] = cases[i].ratio;
        float cl, cd, cm;
        anyfoil(cases[i].alpha, cl, cd, cm, 4, 0, 0, 0);
        EXPECT_NEAR(cl, cases[i].cl, 2e-3f);
        EXPECT_NEAR(cd, cases[i].cd, 2e-3f);
    }
    pln.al_D_al0[4] = 1.0f;
    float cl, cd, cm;
    anyfoil(16.0f, cl, cd, cm, 4, 0, 0, 0);
    EXPECT_EQ(flt.stalled[4], 1);
    anyfoil(14.0f, cl, cd, cm, 4, 0, 0, 0);
    EXPECT_EQ(flt.stalled[4], 0);
}

// An angle of attack that is not a number (a flight that ran away) reads the end of the tables
// instead of indexing them at INT_MIN.
TEST_F(airfoil, angle_that_is_not_a_number_stays_in_the_tables)
{
    index_tables(4);
    for (float alpha : {NAN, INFINITY, -INFINITY, 1e30f}) {
        SCOPED_TRACE(alpha);
        float cl = 0, cd = 0, cm = 0;
        anyfoil(alpha, cl, cd, cm, 4, 0, 0, 0);
        if (std::isfinite(alpha)) {
            EXPECT_NEAR(std::fabs(cd), 269.99f, 2e-3f);
        }
    }
}

TEST_F(airfoil, moment_curve_bands)
{
    index_tables(4);
    afl.cmal2[4][0][0] = -5.0f;
    afl.cmal3[4][0][0] = 8.0f;
    afl.cm1[4][0][0] = 0.1f;
    afl.cm2[4][0][0] = -0.02f;
    afl.cm3[4][0][0] = -0.04f;
    afl.cm4[4][0][0] = -0.2f;
    const struct { float alpha, cm; } cases[] = {
        {-5.0f, -0.02f}, {8.0f, -0.04f}, {1.5f, -0.03f}, {20.0f, -0.2f}, {14.0f, -0.12f},
        {-20.0f, 0.1f}, {55.0f, -0.26f}, {90.0f, -0.32f}, {-90.0f, 0.32f}, {-55.0f, 0.21f},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        float cl, cd, cm;
        anyfoil(cases[i].alpha, cl, cd, cm, 4, 0, 0, 0);
        EXPECT_NEAR(cm, cases[i].cm, 1e-5f);
    }
}

TEST_F(airfoil, slats_stretch_angle_and_lift)
{
    index_tables(4);
    pln.slat[4][0] = 1;
    flt.slat_effect[4] = 1.25f;
    float cl, cd, cm;
    anyfoil(5.0f, cl, cd, cm, 4, 0, 0, 0);  // alpha_e 4: cl (0.05 + 0.4) x 1.25
    EXPECT_NEAR(cl, 0.45f * 1.25f, 1e-5f);
    EXPECT_NEAR(cd, 40.0f, 1e-3f);
}

class subsonic : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        make_test_aircraft();
        flt.alpha[4][1] = 4.0f;
        flt.v_el[4][1] = 50.0f;
        flt.CLgrndeffect[4] = flt.CDIgrndeffect[4] = 1.0f;
        pln.cl_D_cl0[4] = 1.0f;
    }
    void coefficients(float& cl, float& cd, float& cm) { Fco_subsonic(0.0f, 0.0f, 0.0f, cl, cd, cm, 4, 1); }
};

TEST_F(subsonic, reynolds_and_span_blending)
{
    pln.diffRe[4] = 1;
    pln.diffRT[4] = 1;
    for (int rt = 0; rt < 2; rt++) {
        afl.clM[4][1][rt] = 0.2f;  // high-Reynolds tables lift twice as much
        pln.Re[4][rt][0] = 1.0f;
        pln.Re[4][rt][1] = 5.0f;
    }
    afl.clM[4][0][1] = afl.clM[4][1][1] = 0.0f;  // the tip lifts nothing
    // Chord 1.5 m in sea-level air (rho 1.225, mu 1.7894e-5, a 340.263 m/s).
    // 50 m/s: Re 1.5 x 50 x 1.225 / 1.7894e-5 = 5.134 million, limited to 5: the root reads the
    // high-Reynolds 0.8; element 1 of 4 sits at 1.5 / 4 of the span towards the tip's 0: 0.5;
    // Mach 0.14695, Prandtl-Glauert 1.010977: cl 0.505487.
    float cl, cd, cm;
    coefficients(cl, cd, cm);
    EXPECT_NEAR(cl, 0.505487f, 1e-5f);

    // 20 m/s: Re 2.053761, 0.26344 of the way from 1 to 5: root 0.4 + 0.4 x 0.26344 = 0.505376,
    // span 0.315860, Mach 0.058778, factor 1.001732: cl 0.316407.
    flt.v_el[4][1] = 20.0f;
    coefficients(cl, cd, cm);
    EXPECT_NEAR(cl, 0.316407f, 1e-5f);
}

TEST_F(subsonic, compressibility_ice_and_ground_effect)
{
    float cl0, cd0, cm0, cl, cd, cm;
    coefficients(cl0, cd0, cm0);
    EXPECT_NEAR(cl0, 0.404390f, 1e-5f);  // 0.4 at 4 degrees x Prandtl-Glauert 1.010977 at 50 m/s

    // Local Mach 0.9 scales like 0.8: cl 0.4 / 0.6 = 0.666667. Drag: table 0.008 + 0.0002 x 16 =
    // 0.0112, induced 0.4^2 / (AR 6.6667 x e 0.8 x pi) = 0.009549 (taken before the Mach factor),
    // divergence from Mdd 0.7 - 0.2 x 0.666667 = 0.566667, also at Mach 0.8: 2.5 x 0.233333^2 =
    // 0.136111; cd 0.156860.
    flt.v_el[4][1] = 0.9f * atm.a;
    coefficients(cl, cd, cm);
    EXPECT_NEAR(cl, 0.666667f, 1e-4f);
    EXPECT_NEAR(cd, 0.156860f, 1e-5f);

    flt.v_el[4][1] = 50.0f;
    msc.ice = 0.5f;
    coefficients(cl, cd, cm);
    EXPECT_NEAR(cl, cl0 / 1.25f, 1e-5f);
    EXPECT_NEAR(cd, cd0 * 3.0f, 1e-5f);
    msc.ice = 0.0f;

    flt.CLgrndeffect[4] = 1.2f;
    flt.CDIgrndeffect[4] = 0.5f;
    coefficients(cl, cd, cm);
    EXPECT_NEAR(cl, cl0 * 1.2f, 1e-5f);
    flt.alpha[4][1] = -4.0f;  // negative lift: no ground effect
    coefficients(cl, cd, cm);
    EXPECT_NEAR(cl, -cl0, 1e-5f);
}

TEST_F(airfoil, supersonic_panels_use_a_mach_floor)
{
    pln.AR[4] = 2.0f;  // half-angle 2.75 degrees
    flt.alpha[4][0] = 3.0f;
    // Two panels at 3 - 2.75 = 0.25 and 3 + 2.75 = 5.75 degrees (0.004363 and 0.100356 rad),
    // each with the linear supersonic lift 2 a / b, b = sqrt(M^2 - 1), turned by its angle:
    // cl = 0.20843 / b (+ 0.1 from the table), cd = 0.020147 / b + 0.0005, cm = -cl / 4.
    // Mach 1.1 (b 0.45826): cl 0.45483; Mach 2 (b 1.73205): 0.12034; Mach 3 (b 2.82843): 0.07369.
    const struct { float mach, cl, cd, cm; } cases[] = {
        {1.0f, 0.554831f, 0.044465f, -0.113708f},   // below the floor: taken at Mach 1.1
        {1.05f, 0.554831f, 0.044465f, -0.113708f},
        {2.0f, 0.220337f, 0.012132f, -0.030084f},
        {4.0f, 0.173691f, 0.007623f, -0.018423f},   // above the ceiling: taken at Mach 3
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        flt.machno = cases[i].mach;
        float cl, cd, cm;
        Fco_supersonic(0.1f, 0.0f, 0.0f, cl, cd, cm, 4, 0);
        EXPECT_NEAR(cl, cases[i].cl, 1e-5f);
        EXPECT_NEAR(cd, cases[i].cd, 2e-6f);
        EXPECT_NEAR(cm, cases[i].cm, 2e-6f);
    }
}

TEST_F(airfoil, control_effectiveness)
{
    const float c = 0.25f;
    const float l = (14.92f * c + 1.114f - 11.58f * c * c) * con.pi / 180.0f * 0.67f;
    const struct { int kind; float def, eff, lift_k, drag_k, mom_k; } cases[] = {
        {CON_PLAIN, 5.0f, 1.0f, 1, 1, 1},        {CON_PLAIN, 10.0f, 1.0f, 1, 1, 1},
        {CON_PLAIN, 15.0f, 0.98f, 1, 1, 1},      {CON_PLAIN, -20.0f, 0.86f, 1, 1, 1},
        {CON_PLAIN, 45.0f, 0.575f, 1, 1, 1},     {CON_PLAIN, 70.0f, 0.5f, 1, 1, 1},
        {CON_SPOILER, 45.0f, 0.575f, 2, 2, 0.5f}, {CON_SPEEDBRAKE, 30.0f, 0.68f, 0.5f, 2, 0},
        {CON_DRAGRUDDER, 30.0f, 0.68f, 0, 4, 0},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        float dcl, dcd, dcm;
        set_con_eff(4, cases[i].kind, c, cases[i].def, dcl, dcd, dcm);
        EXPECT_NEAR(dcl, -cases[i].def * l * cases[i].lift_k * cases[i].eff, 1e-6f);
        EXPECT_NEAR(dcd, std::fabs(cases[i].def) * c * 0.003f / 0.25f * cases[i].drag_k, 1e-6f);
        EXPECT_NEAR(dcm, cases[i].def * (0.75f - 0.5f * c) * l * cases[i].mom_k, 1e-6f);
    }
    float base, dcd, dcm, dcl;
    set_con_eff(4, CON_PLAIN, c, 10.0f, base, dcd, dcm);
    flt.stalled[4] = 1;
    set_con_eff(4, CON_PLAIN, c, 10.0f, dcl, dcd, dcm);
    EXPECT_NEAR(dcl, 0.2f * base, 1e-6f);
    flt.stalled[4] = 0;
    const float smooth[4] = {1.0f, 0.7f, 0.85f, 1.0f};
    for (int k = 0; k < 4; k++) {
        pln.con_smooth = k;
        set_con_eff(4, CON_PLAIN, c, 10.0f, dcl, dcd, dcm);
        EXPECT_NEAR(dcl, smooth[k] * base, 1e-6f);
    }
}

TEST_F(airfoil, induced_angle)
{
    const struct { float ar, mach, expected; } cases[] = {
        {6.0f, 0.5f, 0.3f / (6.0f * 3.14159265f) * 57.29578f},
        {1.0f, 0.5f, 0.3f / (2.0f * 3.14159265f) * 57.29578f},   // aspect ratio at least 2
        {40.0f, 0.5f, 0.3f / (20.0f * 3.14159265f) * 57.29578f}, // and at most 20
        {6.0f, 1.2f, 0.0f},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        pln.AR[4] = cases[i].ar;
        flt.machno = cases[i].mach;
        EXPECT_NEAR(induce_alpha(0.3f, 4), cases[i].expected, 1e-4f);
    }
}

}  // namespace
}  // namespace sylvair
