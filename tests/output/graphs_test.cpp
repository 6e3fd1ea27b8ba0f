// graphs_test.cpp -- the graph history's ring, its time axis over the pixel columns, the strip
// scales, the clicks that move the time window, and the window's drawing.
#include <gtest/gtest.h>

#include "app/initgen.h"
#include "core/records.h"
#include "output/data_channels.h"
#include "output/graphs.h"
#include "output/output_state.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "support/sandbox.h"
#include "weather/weather_state.h"

namespace sylvair {
namespace {

class graphs : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        set.Bgrf[2] = 1;  // elapsed time on strip 0
        set.Bgrf[5] = 1;  // alpha and beta on strip 1
        set_rlt_grf_choices();
        msc.prd = 0.05f;
    }
    // n frames of the flight: the clock runs, alpha follows it.
    static void record(int n)
    {
        for (int k = 0; k < n; k++) {
            msc.elap_time += msc.prd;
            flt.Alpha = msc.elap_time;
            flt.Beta = -2.0f * msc.elap_time;
            grfload();
        }
    }
};

TEST_F(graphs, history_fills_then_wraps_over_the_oldest)
{
    EXPECT_EQ(grf.cntr, -1);
    record(3);
    EXPECT_EQ(grf.cntr, 2);
    EXPECT_EQ(grf.graphstruct_full, 0);
    EXPECT_FLOAT_EQ(grf.data1[1][0], 0.1f);  // strip 0, channel 2: the clock
    EXPECT_FLOAT_EQ(grf.data2[1][1], -0.2f);  // strip 1's second value: beta
    EXPECT_EQ(grf.data3[1][1], NO_VALUE);     // channel 5 has two values
    EXPECT_EQ(grf.data1[1][2], NO_VALUE);     // strips without a channel stay empty
    EXPECT_FLOAT_EQ(grf.period[2], 0.05f);
    record(GRAPH_SAMPLES);
    EXPECT_EQ(grf.graphstruct_full, 1);
    EXPECT_EQ(grf.cntr, 2);
    EXPECT_EQ(grf.indexstart, 3);
    EXPECT_NEAR(grf.data1[2][0], 0.05f * (GRAPH_SAMPLES + 3), 1e-3f);
    record(GRAPH_SAMPLES - 3);  // the newest at the ring's end: the oldest is sample 0
    EXPECT_EQ(grf.cntr, GRAPH_SAMPLES - 1);
    EXPECT_EQ(grf.indexstart, 0);
    cleargraph();
    EXPECT_EQ(grf.cntr, -1);
    EXPECT_EQ(grf.graphstruct_full, 0);
    EXPECT_EQ(grf.data1[2][0], NO_VALUE);
    EXPECT_EQ(grf.period[2], 999.0f);
}

// Ten seconds at 50 pixels a second from the time window's left edge; after a wrap the time
// axis starts at the oldest sample still held.
TEST_F(graphs, time_axis_over_the_pixel_columns)
{
    initgen();
    MACIBM_startwind(23, 1);
    record(GRAPH_SAMPLES + 100);  // 95 s of frames: the newest is sample 99, the oldest 100
    grfplot();
    int oldest = grf.indexstart;
    EXPECT_EQ(oldest, 100);
    EXPECT_EQ(graph_sample_at(0), oldest);
    EXPECT_EQ(graph_sample_x(oldest), 105);
    // Sums of frame periods land within a sample of the exact second.
    EXPECT_NEAR(graph_sample_x(oldest + 20), 105 + 50, 1);  // one second later
    EXPECT_NEAR(graph_sample_at(50), oldest + 20, 1);
    EXPECT_NEAR(graph_sample_at(500), oldest + 200, 1);

    // A click right of the middle moves the window one second on; the boxes by ten and one.
    msc.my = 200;
    msc.mx = 400;
    grfclick();
    EXPECT_EQ(grf.lefttime, 1);
    EXPECT_NEAR(graph_sample_at(0), oldest + 20, 1);
    msc.mx = 115;  // +10 (upper half), -10 (lower)
    msc.my = 385;
    grfclick();
    EXPECT_EQ(grf.lefttime, 11);
    msc.mx = 125;
    msc.my = 410;
    grfclick();
    EXPECT_EQ(grf.lefttime, 10);
    // Limited to 0..89.
    msc.mx = 115;
    msc.my = 385;
    for (int k = 0; k < 12; k++) grfclick();
    EXPECT_EQ(grf.lefttime, 89);
    msc.mx = 20;
    msc.my = 200;
    for (int k = 0; k < 100; k++) grfclick();
    EXPECT_EQ(grf.lefttime, 0);

    // With fewer than ten seconds held, the columns past the newest sample show it.
    cleargraph();
    record(40);
    graphdata();
    EXPECT_EQ(graph_sample_at(500), grf.cntr);
    EXPECT_NEAR(graph_sample_x(grf.cntr), 105 + 50 * 39 / 20, 1);
}

// Each strip's largest value, either way, reaches 33 pixels from the zero line; lines are drawn
// at the samples' heights in their value's colour.
TEST_F(graphs, strip_scale_and_lines)
{
    initgen();
    MACIBM_startwind(23, 1);
    record(40);  // alpha 0.05 .. 2.0, beta -0.1 .. -4.0
    grfplot();
    EXPECT_FLOAT_EQ(graph_scale(1), 33.0f / 4.0f);
    EXPECT_FLOAT_EQ(graph_scale(0), 33.0f / 2.0f);
    EXPECT_EQ(graph_scale(2), 0.0f);
    // Beta of the last sample: -4 x 8.25 = -33 pixels, so 33 below the zero line at y 154.
    int x = graph_sample_x(grf.cntr);
    EXPECT_EQ(win_pixels[23][154 + 33][x], 38);
    // Alpha is half of that: 16.5 pixels up, rounded to 16 or 17; the two-pixel line covers 138.
    EXPECT_EQ(win_pixels[23][154 - 16][x], 44);

    // Small values keep a scale of 33 pixels per unit.
    for (int k = 0; k < 60; k++) set.Bgrf[k] = 0;
    set.Bgrf[3] = 1;
    set_rlt_grf_choices();
    atm.crtsig = 0.5f;
    record(5);
    grfplot();
    EXPECT_FLOAT_EQ(graph_scale(0), 33.0f);
}

}  // namespace
}  // namespace sylvair
