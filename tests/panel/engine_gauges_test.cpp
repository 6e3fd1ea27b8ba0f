// engine_gauges_test.cpp -- needle deflections at the ends and middle of every gauge's scale,
// the layouts for one to four engines and for helicopters, the tapes, the exhaust-gas strip
// and the afterburner label.
#include "panel/engine_gauges.h"

#include <cmath>

#include "flightmodel/propulsion.h"
#include "panel/panel_draw.h"
#include "panel/panel_update.h"
#include "panel_fixture.h"
#include "platform/raster.h"

namespace sylvair {

class engine_gauges : public panel_test {
protected:
    // An aircraft with n engines of type t, laid out as the loader lays it out.
    static void engines(int t, int n, int heli = 0, int panel = 1)
    {
        pln.entype = t;
        pln.numen = n;
        pln.pmax = 400.0f * con.hptowatt;
        pln.tmax = 15000.0f;
        pln.omegamax = 2700.0f * con.rpmtorsc;
        pln.omegamingreen = 2100.0f * con.rpmtorsc;
        pln.omegamaxgreen = 2500.0f * con.rpmtorsc;
        pln.varpitchEQ = 1;
        lay_out(panel, heli);
    }

    // 1 when a white pixel lies within one pixel of radius r along compass angle a from (x, y).
    static int white_along(int x, int y, int a, float r)
    {
        a = ((a % 360) + 360) % 360;
        int px = x + static_cast<int>(r * lookup_sin[a]), py = y - static_cast<int>(r * lookup_cos[a]);
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                if (at(px + dx, py + dy) == PCOL_WHITE) return 1;
        return 0;
    }
};

// Dial needles: zero points down (180), full scale points right (90), half scale up-left (315).
TEST_F(engine_gauges, needle_deflection_at_the_ends_and_middle_of_each_scale)
{
    struct gauge {
        int type, row;
        void (*set)(float fraction);
        void (*update)(int, int, int, int);
    };
    static const gauge gauges[] = {
        {1, 1, [](float f) { flt.tac[0] = f * static_cast<float>(tac_max()) * con.rpmtorsc; }, update_tac},
        {1, 2, [](float f) { flt.mpr[0] = f * static_cast<float>(mpr_max()); }, update_mpr},
        {2, 2, [](float f) { flt.trq[0] = f * static_cast<float>(trq_max()) * con.ftlbtonm; }, update_trq},
        {3, 1, [](float f) { flt.n1_[0] = f * static_cast<float>(n1__max()); }, update_n1_},
        {3, 2, [](float f) { flt.ff_[0] = f * static_cast<float>(ff__max()) / con.kgstolbs / 3600.0f; }, update_ff_},
    };
    static const struct {
        float fraction;
        int angle;
    } points[] = {{0.0f, 180}, {0.5f, 315}, {1.0f, 90}};
    for (const gauge& g : gauges) {
        SCOPED_TRACE(g.type * 10 + g.row);
        engines(g.type, 1);
        int x = oseng + en_x[g.row][0], y = en_y[g.row];
        for (const auto& p : points) {
            SCOPED_TRACE(p.fraction);
            MACIBM_fillrect(PCOL_BLACK, x - 30, y - 30, 60, 60, 0);
            reset_engine_gauges();
            g.set(p.fraction);
            g.update(0, x, y, 10);
            EXPECT_TRUE(white_along(x, y, p.angle, 15.0f));
            EXPECT_FALSE(white_along(x, y, p.angle + 180, 15.0f));
            EXPECT_FALSE(white_along(x, y, p.angle + 90, 15.0f));
        }
    }
}

TEST_F(engine_gauges, a_needle_moves_only_beyond_its_two_degree_dead_band)
{
    engines(3, 1);
    int x = oseng + en_x[1][0], y = en_y[1];
    flt.n1_[0] = 50.0f;
    update_n1_(0, x, y, 10);
    paint_window(MARK);
    flt.n1_[0] = 50.0f + 2.0f / ins.n1_toINS;  // two degrees on
    update_n1_(0, x, y, 10);
    EXPECT_EQ(changed_pixels(MARK), 0);
    flt.n1_[0] = 50.0f + 3.0f / ins.n1_toINS;
    update_n1_(0, x, y, 10);
    EXPECT_GT(changed_pixels(MARK), 0);
}

// One and two engines have a set of dials each; three and four share one scale per row and
// stand as tapes 10 pixels apart, each redrawn on a one-pixel change.
TEST_F(engine_gauges, layout_for_one_to_four_engines)
{
    for (int n = 1; n <= 4; n++) {
        SCOPED_TRACE(n);
        engines(2, n);
        EXPECT_EQ(pln.tape, n > 2);
        for (int i = 0; i < n; i++) {
            flt.tac[i] = 0.5f * static_cast<float>(tac_max()) * con.rpmtorsc;
            flt.trq[i] = 0.25f * static_cast<float>(i + 1) * static_cast<float>(trq_max()) * con.ftlbtonm;
        }
        paint_window(PCOL_BLACK);
        ins.tickle_all = 1;
        standard_engine_init();
        standard_engine_update();
        ins.tickle_all = 0;
        for (int i = 0; i < n; i++) {
            SCOPED_TRACE(i);
            int x1 = oseng + en_x[1][i], x2 = oseng + en_x[2][i];
            if (!pln.tape) {
                EXPECT_TRUE(white_along(x1, en_y[1], 315, 15.0f));
                EXPECT_EQ(x1, oseng + (i == 0 ? 683 : 761));
                continue;
            }
            EXPECT_EQ(x1, oseng + 685 + 10 * i);
            int h = static_cast<int>(std::lround(0.25f * static_cast<float>(i + 1) * 100.0f));
            EXPECT_EQ(at(x2, en_y[2] - 1), PCOL_GREEN);
            EXPECT_EQ(at(x2 - 2, en_y[2] - h), PCOL_GREEN);
            EXPECT_EQ(at(x2 + 2, en_y[2] - h - 1), PCOL_BLACK);
            EXPECT_EQ(at(x2 + 3, en_y[2] - 1), PCOL_BLACK);  // five columns wide
        }
        if (!pln.tape) continue;
        // One scale per row, at engine 0's column: the spine left of the first tape only.
        EXPECT_EQ(at(oseng + en_x[2][0] - 4, en_y[2] - 50), PCOL_WHITE);
        EXPECT_NE(at(oseng + en_x[2][1] - 4, en_y[2] - 50), PCOL_WHITE);
        // A change of one pixel redraws the tape.
        int x = oseng + en_x[2][n - 1], h = 25 * n;
        flt.trq[n - 1] = (static_cast<float>(h) + 1.0f) / 100.0f * static_cast<float>(trq_max()) * con.ftlbtonm;
        standard_engine_update();
        EXPECT_EQ(at(x, en_y[2] - h - 1), PCOL_GREEN);
    }
}

// A helicopter's engines share one dial per row: one tachometer needle, a torque and an N1
// needle for every engine.
TEST_F(engine_gauges, helicopter_twin_shares_the_dials)
{
    engines(2, 2, 1);
    flt.tac[0] = 0.5f * static_cast<float>(tac_max()) * con.rpmtorsc;
    flt.tac[1] = 0.0f;
    flt.trq[0] = 0.5f * static_cast<float>(trq_max()) * con.ftlbtonm;
    flt.trq[1] = static_cast<float>(trq_max()) * con.ftlbtonm;
    flt.n1_[0] = 0.0f;
    flt.n1_[1] = 50.0f;
    paint_window(PCOL_BLACK);
    ins.tickle_all = 1;
    standard_engine_init();
    standard_engine_update();
    int x = oseng + en_x[0][0];
    EXPECT_TRUE(white_along(x, en_y[0], 315, 15.0f));
    EXPECT_FALSE(white_along(x, en_y[0], 180, 15.0f));  // engine 1's tachometer is not shown
    EXPECT_TRUE(white_along(x, en_y[1], 315, 15.0f));
    EXPECT_TRUE(white_along(x, en_y[1], 90, 15.0f));
    EXPECT_TRUE(white_along(x, en_y[2], 180, 15.0f));
    EXPECT_TRUE(white_along(x, en_y[2], 315, 15.0f));
}

TEST_F(engine_gauges, exhaust_gas_strip_lags_towards_the_mixture_temperature)
{
    engines(1, 1);
    msc.prd = 0.1f;
    flt.egt[0] = 0.0f;
    flt.mixt_temp_rat[0] = 1.0f;
    int x = oseng + en_x[0][0], y = en_y[0];
    paint_window(PCOL_BLACK);
    update_egt(0, x, y);
    EXPECT_FLOAT_EQ(flt.egt[0], 0.1f);
    EXPECT_EQ(at(x - 5, y + 2), PCOL_WHITE);  // trunc(x - 8 + 3)
    EXPECT_EQ(at(x - 5, y + 6), PCOL_WHITE);
    for (int k = 0; k < 200; k++) update_egt(0, x, y);
    EXPECT_NEAR(flt.egt[0], 1.0f, 1e-4f);
    EXPECT_EQ(at(x - 5, y + 2), PCOL_BLACK);
    EXPECT_TRUE(at(x + 21, y + 4) == PCOL_WHITE || at(x + 22, y + 4) == PCOL_WHITE);
}

TEST_F(engine_gauges, burn_shows_only_with_an_afterburner)
{
    engines(3, 2);
    int x = oseng + en_x[0][0], y = en_y[0];
    auto yellow_in_label = [&] {
        int n = 0;
        for (int r = y; r <= y + 14; r++)
            for (int c = x - 17; c < x + 20; c++) n += at(c, r) == PCOL_YELLOW;
        return n;
    };
    flt.after_burning[0] = 1;
    for (float inc : {0.0f, 0.1f}) {
        pln.burnerinc = inc;
        paint_window(PCOL_BLACK);
        ins.tickle_all = 1;
        updatepanel();
        EXPECT_EQ(yellow_in_label(), 0);
    }
    pln.burnerinc = 5000.0f;
    paint_window(PCOL_BLACK);
    updatepanel();
    EXPECT_GT(yellow_in_label(), 0);
    flt.after_burning[0] = 0;
    updatepanel();
    EXPECT_EQ(yellow_in_label(), 0);
}

// The panel's engine area is drawn by the static layer: faces without an ECAM.
TEST_F(engine_gauges, panel_draws_the_engine_area)
{
    engines(1, 1);
    paint_window(MARK);
    panplot();
    updatepanel();
    int x = oseng + en_x[1][0], y = en_y[1];
    EXPECT_EQ(at(x, y + 10), PCOL_WHITE);       // the needle at zero, pointing down
    EXPECT_NE(at(x - 28, en_y[0] + 5), MARK);   // the exhaust-gas strip
    EXPECT_NE(at(oseng + en_x[2][0], en_y[2]), MARK);  // manifold pressure with a variable-pitch propeller
}

}  // namespace sylvair
