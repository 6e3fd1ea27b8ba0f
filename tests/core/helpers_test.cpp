// helpers_test.cpp -- the exact edge behaviour of the shared helpers.
#include <gtest/gtest.h>

#include <cmath>

#include <cstring>
#include <iterator>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/sandbox.h"

namespace sylvair {
namespace {

using helpers = sandbox;

TEST_F(helpers, wraps_limits_and_rounding)
{
    // The span is 360 and is subtracted once only, so 725 falls to 365 and stays above the upper
    // bound; 360 itself is left unwrapped.
    EXPECT_FLOAT_EQ(fltwrap(725.0f, 0.0f, 360.0f), 365.0f);  // one wrap only
    EXPECT_FLOAT_EQ(fltwrap(-10.0f, 0.0f, 360.0f), 350.0f);
    EXPECT_FLOAT_EQ(fltwrap(360.0f, 0.0f, 360.0f), 360.0f);
    // The integer span is hi - lo + 1 = 360, so -1 wraps to 359 and 360 to 0, while 800 wraps once
    // to 440.
    EXPECT_EQ(intwrap(-1, 0, 359), 359);
    EXPECT_EQ(intwrap(360, 0, 359), 0);
    EXPECT_EQ(intwrap(800, 0, 359), 440);
    EXPECT_EQ(intlim(5, 0, 3), 3);
    EXPECT_EQ(intlim(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(fltlim(0.5f, 0.0f, 1.0f), 0.5f);

    // Halves round away from zero in both directions: 2.5 gives 3 and -2.5 gives -3.
    const struct { float x; int expected; } rounds[] = {
        {2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {0.49f, 0}, {1.5f, 2}, {-1.6f, -2}, {0.0f, 0},
    };
    for (size_t i = 0; i < std::size(rounds); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(round(rounds[i].x), rounds[i].expected);
    }

    // With up set the result is the next multiple strictly above a, so 10 gives 15 rather than 10;
    // without it, -12 goes down to -15.
    const struct { int a, step, up, expected; } nears[] = {
        {10, 5, 1, 15}, {12, 5, 0, 10}, {-12, 5, 0, -15}, {-12, 5, 1, -10}, {0, 5, 1, 5}, {3, 5, 0, 0},
    };
    for (size_t i = 0; i < std::size(nears); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(intnear(nears[i].a, nears[i].step, nears[i].up), nears[i].expected);
    }
    // Values no int can hold, or that are not numbers, are held to +-INT_SAFE or read as 0.
    const struct { float x; int expected; } wild[] = {
        {NAN, 0}, {INFINITY, 1000000000}, {-INFINITY, -1000000000}, {1e30f, 1000000000}, {-3.4e38f, -1000000000},
        {2147483647.0f, 1000000000}, {-7.9f, -7},
    };
    for (size_t i = 0; i < std::size(wild); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(flt_to_int(wild[i].x), wild[i].expected);
        // round agrees with flt_to_int on every clamped or NaN entry, but at -7.9 it rounds to -8
        // where flt_to_int truncates to -7.
        EXPECT_EQ(round(wild[i].x), i == 6 ? -8 : wild[i].expected);
    }
    EXPECT_FLOAT_EQ(fltnear(7.6f, 2.0f, 1), 8.0f);
    // Unlike intnear, the downward case here moves toward zero, so -7.6 gives -6 rather than -8.
    EXPECT_FLOAT_EQ(fltnear(7.6f, 2.0f, 0), 6.0f);
    EXPECT_FLOAT_EQ(fltnear(-7.6f, 2.0f, 0), -6.0f);

    // A value strictly inside (-5, 5) is pushed to the nearer bound, zero going to the upper one;
    // values at or beyond a bound pass through.
    const struct { float a, expected; } falls[] = {{3, 5}, {-3, -5}, {7, 7}, {5, 5}, {-5, -5}, {0, 5}};
    for (size_t i = 0; i < std::size(falls); i++) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(fallout(falls[i].a, -5.0f, 5.0f), falls[i].expected);
    }
    // Zero counts as positive.
    EXPECT_FLOAT_EQ(fltsgn(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(fltsgn(-0.1f), -1.0f);
}

TEST_F(helpers, range_and_box_bounds)
{
    EXPECT_EQ(fltbox(0.0f, 5.0f, 0.0f, 0.0f, 10.0f, 10.0f), 0);  // on the edge: strict
    EXPECT_EQ(intbox(0, 5, 0, 0, 10, 10), 1);                    // on the edge: inclusive
    EXPECT_EQ(fltbox(1.0f, 5.0f, 0.0f, 0.0f, 10.0f, 10.0f), 1);
    // Both ends of the range are inclusive, even when they coincide.
    EXPECT_EQ(intrange(3, 3, 3), 1);
    EXPECT_EQ(fltrange(3.01f, 0.0f, 3.0f), 0);
}

TEST_F(helpers, arithmetic_and_approach)
{
    // The points are (0, 5) and (20, 1), with slope -0.2; at 30 the line gives 5 - 0.2 x 30 = -1.
    EXPECT_FLOAT_EQ(interp(0, 5, 20, 1, 30), -1.0f);  // no limiting beyond the points
    EXPECT_FLOAT_EQ(signsqr(-3.0f), -9.0f);
    EXPECT_FLOAT_EQ(signsqr(3.0f), 9.0f);
    EXPECT_FLOAT_EQ(pythag(3, 4), 5.0f);
    EXPECT_FLOAT_EQ(pythag3(2, 3, 6), 7.0f);
    // Each step covers the fraction 0.1 of the remaining gap: 0 toward 10 moves by 1.
    EXPECT_FLOAT_EQ(closer_assymp(0.0f, 10.0f, 0.1f), 1.0f);
    // The short way round a circle: 350 toward 10 goes up through 360.
    EXPECT_FLOAT_EQ(closer_linear(350.0f, 10.0f, 5.0f, 0.0f, 360.0f), 355.0f);
    // 358 + 5 = 363 wraps back to 3, past the target's side of zero.
    EXPECT_FLOAT_EQ(closer_linear(358.0f, 10.0f, 5.0f, 0.0f, 360.0f), 3.0f);
    EXPECT_FLOAT_EQ(closer_linear(10.0f, 350.0f, 5.0f, 0.0f, 360.0f), 5.0f);
    // A step larger than the gap lands on the target instead of overshooting.
    EXPECT_FLOAT_EQ(closer_linear(100.0f, 102.0f, 5.0f, 0.0f, 360.0f), 102.0f);
    // Right triangle with legs 4 and 3 along x and y: half of 4 x 3 is 6.
    EXPECT_FLOAT_EQ(findarea(0, 0, 0, 4, 0, 0, 0, 3, 0), 6.0f);
    EXPECT_FLOAT_EQ(fltmax4(1, 7, 3, -2), 7.0f);
    EXPECT_FLOAT_EQ(fltmin4(1, 7, 3, -2), -2.0f);
    EXPECT_FLOAT_EQ(fltmax3(1, 7, 3), 7.0f);
    float a = 1, b = 2;
    flt_switch(a, b);
    EXPECT_EQ(a, 2.0f);
    int i = 1, j = 2;
    int_switch(i, j);
    EXPECT_EQ(j, 1);
}

TEST_F(helpers, fast_atan2_matches_the_library_in_every_quadrant)
{
    // A sweep of directions and lengths: within two units in the last place of the exact angle
    // (one unit is 2.4e-7 rad near pi).
    double worst = 0.0;
    for (int i = 0; i < 20000; i++) {
        // Angles run from about -pi up to just under +pi, and each is tried at lengths from 1e-6
        // to 3e5 so the error cannot depend on scale.
        double ang = -3.14159 + 6.28318 * i / 20000.0;
        for (float len : {1.0e-6f, 0.37f, 1.0f, 95.0f, 3.0e5f}) {
            float y = len * static_cast<float>(std::sin(ang)), x = len * static_cast<float>(std::cos(ang));
            // The reference is the double atan2 of the same float y and x, so the measured error
            // is atan2_fast's own and not the rounding of sin and cos.
            worst = std::fmax(worst, std::fabs(atan2_fast(y, x) - std::atan2(static_cast<double>(y), x)));
        }
    }
    EXPECT_LT(worst, 4.8e-7);

    // The axes, signed zeros, infinities and NaN give the library's answers.
    const float inf = INFINITY;
    const float cases[][2] = {{0.0f, 1.0f},  {-0.0f, 1.0f}, {0.0f, -1.0f}, {-0.0f, -1.0f}, {1.0f, 0.0f},
                              {-1.0f, 0.0f}, {0.0f, 0.0f},  {-0.0f, -0.0f}, {inf, 1.0f},   {1.0f, -inf},
                              {inf, inf},    {-inf, -inf},  {5.0f, 5.0f},  {-5.0f, -5.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "atan2(" << c[0] << ", " << c[1] << ")");
        float want = std::atan2(c[0], c[1]);
        EXPECT_NEAR(atan2_fast(c[0], c[1]), want, 2.5e-7f);
        // The sign test catches results such as -0 against +0 that the tolerance check alone would
        // pass.
        EXPECT_EQ(std::signbit(atan2_fast(c[0], c[1])), std::signbit(want));
    }
    EXPECT_TRUE(std::isnan(atan2_fast(NAN, 1.0f)));
    EXPECT_TRUE(std::isnan(atan2_fast(1.0f, NAN)));
}

TEST_F(helpers, circle_scan_and_its_fatal_stop)
{
    float y = -3.0f;
    int lo, hi;
    // At radius 5 and y = -3 the half-width is sqrt(25 - 9) = 4, and y is stepped on by 1 to -2.
    work_down_circle(5.0f, y, lo, hi);
    EXPECT_EQ(lo, -4);
    EXPECT_EQ(hi, 4);
    EXPECT_FLOAT_EQ(y, -2.0f);
    // y beyond the radius raises the exit alert, which the test catches to read its two text
    // lines.
    y = 6.0f;
    try {
        work_down_circle(5.0f, y, lo, hi);
        FAIL() << "expected the exit alert";
    } catch (const exit_alert_exception& e) {
        EXPECT_STREQ(e.lines[0], "y>r");
        EXPECT_STREQ(e.lines[1], "6");
    }
}

TEST_F(helpers, random_numbers_cover_their_bounds)
{
    // A fixed seed keeps the draws repeatable.
    sim_srand(7);
    int seen[8] = {};
    for (int k = 0; k < 20000; k++) {
        int v = intrand(0, 7);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 7);  // never 8
        seen[v]++;
        ASSERT_EQ(intrand(5, 5), 5);
        float f = fltrand(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
    }
    // 20000 draws over 8 values average 2500 each, so more than 1000 only fails if a value is
    // seldom or never drawn.
    for (int v = 0; v < 8; v++) EXPECT_GT(seen[v], 1000) << v;
    sim_srand(7);
    int first = sim_rand();
    sim_srand(7);
    EXPECT_EQ(sim_rand(), first);  // same seed, same sequence
}

TEST_F(helpers, frame_transforms_round_trip)
{
    // Angles are whole degrees: the pitch, heading and roll sines and cosines all come from isin
    // and icos.
    auto set_plane = [](int the, int psi, int phi) {
        con.sinPLANthe = isin(the); con.cosPLANthe = icos(the);
        con.sinPLANpsi = isin(psi); con.cosPLANpsi = icos(psi);
        con.sinPLANphi = isin(phi); con.cosPLANphi = icos(phi);
    };
    // Heading 90: the nose (forward) points east.
    set_plane(0, 90, 0);
    float e, n, u;
    // Body axes are right, forward, up; world axes are east, north, up.
    xfrm_VIEWP(0, 1, 0, e, n, u);
    EXPECT_NEAR(e, 1.0f, 1e-6f);
    EXPECT_NEAR(n, 0.0f, 1e-6f);
    // Pitch 90: the nose points up.
    set_plane(90, 0, 0);
    xfrm_VIEWP(0, 1, 0, e, n, u);
    EXPECT_NEAR(u, 1.0f, 1e-6f);
    // Roll 90 right: the right wing points down.
    set_plane(0, 0, 90);
    xfrm_VIEWP(1, 0, 0, e, n, u);
    EXPECT_NEAR(u, -1.0f, 1e-6f);
    // Body -> world -> body returns the vector.
    set_plane(20, 130, 45);
    float r, f, up;
    xfrm_VIEWP(1.5f, -2.0f, 0.7f, e, n, u);
    xfrm_VVECT(e, n, u, r, f, up);
    EXPECT_NEAR(r, 1.5f, 1e-5f);
    EXPECT_NEAR(f, -2.0f, 1e-5f);
    EXPECT_NEAR(up, 0.7f, 1e-5f);

    con.zom_pp45 = 600.0f;
    con.off_view_center_fx = 400.0f;
    con.off_view_center_fy = 284.0f;
    // Screen x is the centre plus zom_pp45 times the value: 400 + 600 x 0.5 = 700; y subtracts
    // instead: 284 - 300 = -16.
    EXPECT_EQ(XFRM_x(0.5f), 700);
    EXPECT_EQ(XFRM_y(0.5f), -16);
    EXPECT_NEAR(rx(1, 0, 90), 0.0f, 1e-6f);
    EXPECT_NEAR(rx(0, 1, 90), 1.0f, 1e-6f);
    EXPECT_NEAR(ry(1, 0, 90), -1.0f, 1e-6f);
}

TEST_F(helpers, grid_triangles)
{
    EXPECT_EQ(inside_cw_reg(0, 0, 0, 10, 0, 5, 0), 0);  // on the edge is outside
    EXPECT_EQ(inside_cw_reg(0, 0, 0, 10, 1, 5, 0), 1);  // east of a northbound edge is inside
    EXPECT_EQ(inside_cw_reg(0, 0, 0, 10, -1, 5, 0), 0);
    // The last argument widens the region so that the point on the edge counts as inside.
    EXPECT_EQ(inside_cw_reg(0, 0, 0, 10, 0, 5, 0.1f), 1);
    EXPECT_EQ(inside_cw_reg(10, 0, 0, 0, 5, 1, 0), 1);  // north of a westbound edge
    EXPECT_EQ(inside_cw_reg(10, 0, 0, 0, 5, -1, 0), 0);

    int c[6];
    // The corners come back as three (i, j) pairs: here (3, 5), (4, 4) and (3, 4).
    convert_ij_cw(3, 4, 0, c[0], c[1], c[2], c[3], c[4], c[5], 0, 1, 1);
    const int t0d0[6] = {3, 5, 4, 4, 3, 4};
    for (int k = 0; k < 6; k++) EXPECT_EQ(c[k], t0d0[k]) << k;
    convert_ij_cw(3, 4, 1, c[0], c[1], c[2], c[3], c[4], c[5], 1, 2, 2);
    const int t1d1[6] = {3, 4, 5, 6, 5, 4};
    for (int k = 0; k < 6; k++) EXPECT_EQ(c[k], t1d1[k]) << k;

    // Every triangle's corners: A right angle, B differs in i only, C in j only.
    for (int d = 0; d < 2; d++)
        for (int t = 0; t < 2; t++) {
            int ia, ja, ib, jb, ic, jc;
            convert_ij_dxy(3, 4, t, ia, ja, ib, jb, ic, jc, d);
            SCOPED_TRACE(d * 2 + t);
            EXPECT_EQ(ja, jb);
            EXPECT_EQ(ia, ic);
            EXPECT_NE(ia, ib);
            EXPECT_NE(ja, jc);
        }
    int ia, ja, ib, jb, ic, jc;
    convert_ij_dxy(3, 4, 1, ia, ja, ib, jb, ic, jc, 0);
    EXPECT_EQ(ia, 4);
    EXPECT_EQ(ja, 5);
    // The cross product of the first two vectors is +z; against a third of -z it reports facing,
    // along +z it does not.
    EXPECT_EQ(facing(1, 0, 0, 0, 1, 0, 0, 0, -1), 1);
    EXPECT_EQ(facing(1, 0, 0, 0, 1, 0, 0, 0, 1), 0);
}

TEST_F(helpers, text_and_codes)
{
    // Leading zeros are accepted, while five digits, a letter or an empty text all give -1.
    EXPECT_EQ(str_to_int("0042"), 42);
    EXPECT_EQ(str_to_int("12345"), -1);
    EXPECT_EQ(str_to_int("4a"), -1);
    EXPECT_EQ(str_to_int(""), -1);
    EXPECT_EQ(str_is_int(""), 1);
    EXPECT_EQ(char_to_int('0'), 0);
    EXPECT_EQ(char_to_int('+'), 1);
    EXPECT_EQ(char_to_int('-'), -1);
    EXPECT_EQ(int_to_char(7), '7');
    // A value beyond one digit comes back as '0'.
    EXPECT_EQ(int_to_char(12), '0');
    EXPECT_EQ(str_is_frac("1/2"), 1);
    EXPECT_EQ(str_is_frac("0/2"), 0);
    EXPECT_FLOAT_EQ(str_to_frac("3/4"), 0.75f);
    EXPECT_FLOAT_EQ(str_to_frac("3/40"), -1.0f);

    char t[32];
    int_to_str(-305, t);
    EXPECT_STREQ(t, "-305");
    int_to_str(0, t);
    EXPECT_STREQ(t, "0");
    // With the flag set a folder prefix names the ten-degree block, rounded downward: 34 to 030
    // and -81 to -090; -5 gives -010.
    return_latlon_str_ENV(34, -81, t, 1);
    EXPECT_STREQ(t, "+030-090/+034-081.env");
    return_latlon_str_ENV(34, -81, t, 0);
    EXPECT_STREQ(t, "+034-081.env");
    return_latlon_str_ENV(-5, 120, t, 1);
    EXPECT_STREQ(t, "-010+120/-005+120.env");

    int h, m;
    // 3725.9 s is 1 h 2 min 5.9 s; the leftover seconds are dropped.
    sec_to_hrs_min(3725.9f, h, m);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 2);

    int b[5];
    // 21 is binary 10101, which reads the same either way, so this checks the bit values but not
    // their order.
    int_to_bol(21, b[0], b[1], b[2], b[3], b[4]);
    const int bits21[5] = {1, 0, 1, 0, 1};
    for (int k = 0; k < 5; k++) EXPECT_EQ(b[k], bits21[k]) << k;

    int la[2], lb[2], lc[2];
    code_to_lgts(la, lb, lc, 100352);
    EXPECT_EQ(la[0], 3);
    EXPECT_EQ(lb[0], 5);
    EXPECT_EQ(lc[0], 2);
    EXPECT_EQ(la[1], 1);
    EXPECT_EQ(lb[1], 1);
    EXPECT_EQ(lc[1], 1);

    char big[400];
    C_to_C("abc", big);
    app_C(big, "def");
    EXPECT_STREQ(big, "abcdef");
    // The output may be the same buffer as the first input.
    C_plus_C(big, "!", big);
    EXPECT_STREQ(big, "abcdef!");
    char longer[600];
    std::memset(longer, 'x', sizeof longer - 1);
    longer[599] = 0;
    C_to_C(longer, big);  // a too-long text is cut at the buffer size
    // 399 characters plus the terminator fill the 400-byte buffer.
    EXPECT_EQ(std::strlen(big), 399u);
}

TEST_F(helpers, delay_waits_on_the_clock)
{
    headless_set_clock(1000);
    // Under the headless platform the clock reads exactly 1000 + 250 afterwards.
    delay(0.25f);
    EXPECT_EQ(MACIBM_clock(), 1250);
}

}  // namespace
}  // namespace sylvair
