// lifting_surfaces_test.cpp -- element flow (sweep, rotation, propwash, downwash), control and
// flap increments, the accumulators and the downwash estimator.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/lifting_surfaces.h"
#include "flightmodel/test_aircraft.h"
#include "support/sandbox.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"

namespace sylvair {
namespace {

class surfaces : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        make_test_aircraft();
        pln.entype = 0;  // no propeller: the surfaces alone
        pln.numen = 0;
        set_level_flight(50.0f, 1000.0f, 0.0f);
    }
};

TEST_F(surfaces, straight_wing_lifts_perpendicular_to_the_stream)
{
    for (int e = 0; e < 4; e++) pln.anginc[4][e] = pln.anginc[5][e] = 0.0f;
    pln.dihed[4] = pln.dihed[5] = 0;
    flt.Alpha = 4.0f;
    flt.sinalph = std::sin(4.0f * con.degtorad);
    flt.cosalph = std::cos(4.0f * con.degtorad);
    set_a1();
    for (int s = 4; s <= 5; s++)
        for (int e = 0; e < 4; e++) {
            EXPECT_NEAR(flt.deldir[s][e], 0.0f, 1e-4f);
            EXPECT_NEAR(flt.alpha[s][e], 4.0f, 1e-4f);
            EXPECT_NEAR(flt.v_el[s][e], 50.0f, 1e-3f);
        }
    // The wings' lift is straight up in wind axes; their drag straight back.
    EXPECT_GT(flt.fnrmlaero, 0.0f);
    EXPECT_NEAR(flt.fsideaero, 0.0f, 0.05f);
}

TEST_F(surfaces, fin_in_sideslip_pushes_the_tail_right)
{
    flt.Beta = 5.0f;
    flt.sinbeta = std::sin(5.0f * con.degtorad);
    flt.cosbeta = std::cos(5.0f * con.degtorad);
    float n_before;
    set_a1();
    EXPECT_NEAR(flt.alpha[10][0], pln.anginc[10][0] - 5.0f, 1e-3f);
    n_before = flt.N;
    EXPECT_LT(n_before, 0.0f);  // weathervane: the nose yaws back left
    flt.Beta = 0.0f;
    flt.sinbeta = 0.0f;
    flt.cosbeta = 1.0f;
    set_a1();
    EXPECT_NEAR(flt.fsideaero, 0.0f, 1e-2f);
}

TEST_F(surfaces, roll_and_pitch_rates_change_the_local_angle)
{
    const struct { float p, q; int part; float sign; } cases[] = {
        {20.0f, 0.0f, 5, 1.0f},   // rolling right raises the right wing's angle
        {20.0f, 0.0f, 4, -1.0f},  // and lowers the left wing's
        {0.0f, 10.0f, 8, 1.0f},   // pitching up raises the tail's angle
    };
    set_a1();
    float still[19][8];
    for (int s = 0; s < 19; s++)
        for (int e = 0; e < 8; e++) still[s][e] = flt.alpha[s][e];
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        flt.Prad = cases[i].p * con.degtorad;
        flt.Qrad = cases[i].q * con.degtorad;
        set_a1();
        int s = cases[i].part;
        EXPECT_GT((flt.alpha[s][1] - still[s][1]) * cases[i].sign, 0.3f);
        if (cases[i].p != 0.0f) {  // the roll effect grows along the span
            EXPECT_GT((flt.alpha[s][1] - still[s][1]) * cases[i].sign, (flt.alpha[s][0] - still[s][0]) * cases[i].sign);
        }
    }
    flt.Prad = 20.0f * con.degtorad;
    flt.Qrad = 0.0f;
    set_a1();
    EXPECT_LT(flt.L, 0.0f);  // roll damping
}

TEST_F(surfaces, propwash_peaks_at_its_direction)
{
    // The propeller's own work is left out (no engines); its wash is set by hand.
    flt.DVinc[0] = 10.0f;
    pln.entype = 1;
    pln.in_propwash[8][0][0] = 1;
    // Level flight and a level thrust line: the wash direction is 0 degrees.
    const struct { float peak, added; } cases[] = {{0.0f, 10.0f}, {-5.0f, 5.0f}, {5.0f, 5.0f}, {-12.0f, 0.0f}};
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        pln.lo_washdir[8][0] = cases[i].peak - 10.0f;
        pln.max_washdir[8][0] = cases[i].peak;
        pln.hi_washdir[8][0] = cases[i].peak + 10.0f;
        set_a1();
        EXPECT_NEAR(flt.v_el[8][0] - flt.v_el[8][1], cases[i].added, 0.05f);
    }
    pln.in_propwash[10][0][0] = 1;  // fins take the whole wash
    set_a1();
    EXPECT_NEAR(flt.v_el[10][0] - flt.v_el[10][1], 10.0f, 0.05f);
}

TEST_F(surfaces, downwash_lags_one_pass_and_buffets_when_stalled)
{
    pln.spec_wash[4] = 4.0f;
    for (int e = 0; e < 2; e++) pln.in_wash[4][8][e] = 1;
    flt.Alpha = 5.0f;
    flt.sinalph = std::sin(5.0f * con.degtorad);
    flt.cosalph = std::cos(5.0f * con.degtorad);
    set_a1();
    float d = downwash_on[8][0];
    EXPECT_LT(d, -1.0f);
    EXPECT_FLOAT_EQ(downwash_on[9][0], 0.0f);
    float a_before = flt.alpha[8][0];
    set_a1();
    EXPECT_NEAR(flt.alpha[8][0], a_before + d, 1e-4f);

    flt.alpha_max[4] = 1.0f;  // stalled: the wake varies with |sin 2t|
    msc.elap_time = 0.0f;
    set_a1();
    EXPECT_FLOAT_EQ(downwash_on[8][0], 0.0f);
    msc.elap_time = 0.25f * con.pi;
    set_a1();
    EXPECT_NEAR(downwash_on[8][0], d, std::fabs(d) * 0.3f);
}

TEST_F(surfaces, departed_forward_wing_lifts_nothing)
{
    set_a1();
    float lift = flt.fnrmlaero;
    flt.over_vne = 1;
    pln.fwd_foil = 5;
    pln.spec_wash[5] = 4.0f;
    pln.in_wash[5][9][0] = 1;
    set_a1();
    EXPECT_LT(flt.fnrmlaero, 0.7f * lift);
    EXPECT_GT(flt.L, 0.0f);  // only the left wing lifts: roll right... left wing up
    EXPECT_FLOAT_EQ(downwash_on[9][0], 0.0f);
}

TEST_F(surfaces, controls_and_flaps)
{
    set_a1();
    float lift = flt.fnrmlaero, roll = flt.L, pitch = flt.M, yaw = flt.N;
    flt.lailndef = -10.0f;  // left aileron down, right up: roll right
    flt.railndef = 10.0f;
    set_a1();
    EXPECT_GT(flt.L - roll, 50.0f);
    flt.lailndef = flt.railndef = 0.0f;
    flt.lhstbdef = flt.rhstbdef = 10.0f;  // elevator trailing edge up: nose up
    set_a1();
    EXPECT_GT(flt.M - pitch, 50.0f);
    flt.lhstbdef = flt.rhstbdef = 0.0f;
    flt.ruddef = -10.0f;  // right pedal (the control law negates it): nose right
    set_a1();
    EXPECT_GT(flt.N - yaw, 20.0f);
    flt.ruddef = 0.0f;

    flt.flap = 30;
    set_a1();
    EXPECT_GT(flt.fnrmlaero, lift * 1.2f);
    EXPECT_NEAR(flt.L, roll, 0.01f * std::fabs(roll) + 1.0f);  // both sides alike: no roll

    rel.symflp = 0;  // asymmetric failure: one side only, the same side every pass
    set_a1();
    float asym = flt.L;
    EXPECT_GT(std::fabs(asym - roll), 100.0f);
    for (int k = 0; k < 3; k++) {
        set_a1();
        EXPECT_FLOAT_EQ(flt.L, asym);
    }
}

TEST_F(surfaces, accumulator_moment_arms)
{
    const struct { int kind; float f, a, b; float L, M, N; } cases[] = {
        {0, 100.0f, 2.0f, 1.0f, 0.0f, -100.0f, -200.0f},  // axial at (y, z)
        {1, 100.0f, 2.0f, 1.0f, 100.0f, 0.0f, -200.0f},   // side at (x, z)
        {2, 100.0f, 2.0f, 1.0f, -100.0f, -200.0f, 0.0f},  // normal at (x, y)
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        for (int group = 0; group < 2; group++) {
            flt.L = flt.M = flt.N = 0.0f;
            void (*add[2][3])(float, float, float) = {{addFaprop, addFsprop, addFnprop}, {addFagear, addFsgear, addFngear}};
            add[group][cases[i].kind](cases[i].f, cases[i].a, cases[i].b);
            EXPECT_FLOAT_EQ(flt.L, cases[i].L);
            EXPECT_FLOAT_EQ(flt.M, cases[i].M);
            EXPECT_FLOAT_EQ(flt.N, cases[i].N);
        }
    }
    // Wind-axis lift at alpha 90 is a body-axis axial force.
    flt.L = flt.M = flt.N = 0.0f;
    flt.sinalph = 1.0f;
    flt.cosalph = 0.0f;
    flt.sinbeta = 0.0f;
    flt.cosbeta = 1.0f;
    addFaero(0.0f, 0.0f, 100.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(flt.M, -100.0f);
}

TEST_F(surfaces, downwash_estimator)
{
    // Right behind the wing (h = 0, d = 0.6) the factor is K1 of the table, rows by taper
    // (1, 0.5, 0.2), columns by aspect ratio (6, 9, 12).
    const struct { float A, t, expected; } cases[] = {
        {6.0f, 1.0f, 6.2f}, {9.0f, 0.5f, 5.1f}, {12.0f, 0.2f, 4.3f},
        {7.5f, 1.0f, 5.1f},  // half-way between 6.2 and 4.0
        {2.0f, 1.0f, 8.4f},  // aspect ratio limited to 3, a column below 6: 6.2 + (6.2 - 4.0)
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(findspecwash(0.0f, 0.6f, cases[i].A, cases[i].t), cases[i].expected, 1e-4f);
    }
    // Higher and further behind (h = 0.1, d = 1.6, A = 6, taper 1): K1 6.2, K2 -5.25, K3 0.8,
    // K4 1.5; base 6.2 - 0.525 = 5.675, slope 1.5 + (0.8 - 1.5) x 0.1 / 0.4 = 1.325, fall
    // 1.325 x 1.0; the factor is 5.675 - 1.0 x 1.325 = 4.35.
    EXPECT_NEAR(findspecwash(0.1f, 1.6f, 6.0f, 1.0f), 4.35f, 1e-4f);
    const float xs[3] = {0.0f, 1.0f, 2.0f}, ys[3] = {2.0f, 1.0f, 0.0f};
    const float v[3][3] = {{0, 1, 2}, {10, 11, 12}, {20, 21, 22}};
    EXPECT_NEAR(interp9(0.5f, 1.5f, xs, ys, v), 5.5f, 1e-5f);
    EXPECT_NEAR(interp9(1.5f, 0.5f, xs, ys, v), 16.5f, 1e-5f);
    EXPECT_NEAR(interp9(3.0f, -1.0f, xs, ys, v), 33.0f, 1e-5f);
}

}  // namespace
}  // namespace sylvair
