// data_channels_test.cpp -- what the channels read, the text output's labels and rows, the
// derived selections, the selection window's clicks and the live read-out's number forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "aircraft/aircraft_state.h"
#include "app/initgen.h"
#include "core/records.h"
#include "output/data_channels.h"
#include "output/output_state.h"
#include "panel/panel_draw.h"
#include "platform/gworld.h"
#include "platform/platform.h"
#include "support/sandbox.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

class channels : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        set_rlt_grf_choices();
    }
    // The text both data-output files received from f.
    static std::string written(std::FILE* f)
    {
        std::fflush(f);
        std::rewind(f);
        std::string s;
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        return s;
    }
    void open_outputs()
    {
        sylvair_box = std::tmpfile();
        sylvair_out = std::tmpfile();
        ASSERT_NE(sylvair_box, nullptr);
        ASSERT_NE(sylvair_out, nullptr);
    }
};

TEST_F(channels, values_read_the_state_in_the_units_of_their_labels)
{
    msc.prd = 0.05f;
    atm.rho = 1.225f;
    atm.a = 340.0f;
    flt.Alpha = 4.5f;
    flt.Beta = -1.25f;
    flt.vpath = 350.0f;
    flt.thro[0] = 0.5f;
    flt.av = 51.4444f;
    flt.vu = 5.08f;
    flt.M = 100.0f;
    flt.dist = 1852.0f;
    flt.h = 304.8f;
    flt.ax = 3.0f;
    flt.ay = 4.0f;
    flt.az = -con.g;
    flt.fnrmlaero = 4448.22f;
    flt.faxilaero = -444.822f;
    flt.thrust[0] = 1000.0f;
    flt.power[0] = 100000.0f;
    flt.flap = 25;
    set.gear_handle = 1;
    flt.sbrk = 2;
    flt.ff_[1] = 0.01f;
    pln.m_empty = 453.592f;
    env.mvar = 12;
    const struct {
        int ch, slot;
        float expected, tol;
    } cases[] = {
        {0, 0, 20.0f, 1e-4f},               // frames per second
        {4, 0, 1.225f * con.medtoend, 1e-9f},  // slugs per cubic foot (the program's factor)
        {5, 0, 4.5f, 0.0f},         {5, 1, -1.25f, 0.0f},
        {7, 0, -10.0f, 1e-4f},              // path angle wrapped into -180..180
        {8, 0, 0.505f, 1e-6f},      {8, 1, 0.005f, 1e-6f},
        {13, 1, 0.5f, 1e-6f},               // flaps 25 of 50
        {14, 0, 1.0f, 0.0f},        {14, 3, 2.0f, 0.0f},
        {15, 0, 100.0f, 0.01f},             // true airspeed, knots
        {16, 0, 1000.0f, 0.1f},             // feet per minute
        {17, 0, 51.4444f / 340.0f, 1e-6f},  // Mach
        {20, 0, 100.0f * con.nmtoftlb, 1e-4f},  // pitching moment, ft*lb
        {24, 2, 12.0f, 0.0f},
        {25, 0, 6076.1f, 0.5f},     {25, 1, 1.0f, 1e-4f},
        {26, 2, 1000.0f, 0.01f},
        {27, 0, 5.0f / con.g, 1e-5f},       // load factor: (3, 4, az + g) over g
        {37, 0, 4448.22f * con.ntntolbs, 1e-3f},  // lift and drag, pounds
        {37, 1, 444.822f * con.ntntolbs, 1e-4f},
        {40, 0, 10.0f, 1e-4f},              // lift over drag
        {41, 0, 1000.0f * 51.4444f / 100000.0f, 1e-5f},
        {49, 0, 1000.0f, 0.01f},
        {50, 1, 0.01f * 2.20462f * 3600.0f, 0.05f},  // pounds per hour
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        float v[4];
        channel_values(cases[i].ch, v);
        EXPECT_NEAR(v[cases[i].slot], cases[i].expected, cases[i].tol);
    }
    // Positions a channel does not fill are empty; a channel without data has none.
    float v[4];
    channel_values(5, v);
    EXPECT_EQ(v[2], NO_VALUE);
    EXPECT_EQ(v[3], NO_VALUE);
    channel_values(55, v);
    for (float x : v) EXPECT_EQ(x, NO_VALUE);
}

TEST_F(channels, values_are_limited_and_a_ratio_over_nothing_is_the_limit)
{
    flt.M = 1e20f;
    flt.fnrmlaero = 1000.0f;
    flt.faxilaero = 0.0f;  // lift over zero drag
    float v[4];
    channel_values(20, v);
    EXPECT_EQ(v[0], 9.9e9f);
    channel_values(40, v);
    EXPECT_EQ(v[0], -9.9e9f);
    channel_values(41, v);  // no thrust and no power: 0 / 0
    EXPECT_EQ(v[0], 9.9e9f);
}

// Once a second the labels line, then every tick one row of the present values; a channel with
// two values writes exactly two fields. Both data-output files get the same text.
TEST_F(channels, text_output_labels_and_rows)
{
    open_outputs();
    set.Bdsk[5] = set.Bdsk[17] = 1;
    flt.Alpha = 4.5f;
    flt.Beta = -1.25f;
    flt.av = 102.0f;
    atm.a = 340.0f;
    msc.cntr10 = 0;
    dskoutproc();
    msc.cntr10 = 1;
    flt.Alpha = -12345.678f;
    dskoutproc();
    const char* expected =
        "\nALPH,_deg | BETA,_deg | MACH,___# | \n"
        "     4.50 |     -1.25 |      0.30 | \n"
        "-12345.68 |     -1.25 |      0.30 | \n";
    EXPECT_EQ(written(sylvair_box), expected);
    EXPECT_EQ(written(sylvair_out), expected);
}

TEST_F(channels, selections_follow_the_channel_flags)
{
    for (int ch : {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}) set.Brlt[ch] = 1;
    for (int ch : {3, 9, 30, 40, 50}) set.Bgrf[ch] = 1;
    flt.dist = 500.0f;
    grf.cntr = 17;
    set_rlt_grf_choices();
    const int rlt[10] = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20};  // the first ten
    for (int i = 0; i < 10; i++) EXPECT_EQ(set.rltsel[i], rlt[i]);
    const int grfs[4] = {3, 9, 30, 40};
    for (int i = 0; i < 4; i++) EXPECT_EQ(set.grfsel[i], grfs[i]);
    EXPECT_EQ(set.rltout, 1);
    EXPECT_EQ(set.grfout, 1);
    EXPECT_EQ(set.dskout, 0);
    EXPECT_EQ(flt.dist, 0.0f);
    EXPECT_EQ(grf.cntr, -1);
    EXPECT_EQ(grf.data3[100][2], NO_VALUE);

    for (int c = 0; c < 60; c++) set.Brlt[c] = set.Bgrf[c] = 0;
    set.Bdsk[0] = 1;
    set_rlt_grf_choices();
    EXPECT_EQ(set.rltsel[0], -1);
    EXPECT_EQ(set.grfsel[0], -1);
    EXPECT_EQ(set.dskout, 1);
    EXPECT_EQ(set.rltout + set.grfout, 0);
}

// Clicks in the selection window: the row from the mouse's y, each box by its own column; a
// fifth graph channel (or eleventh read-out) turns off the lowest-numbered other one.
TEST_F(channels, selection_window_clicks)
{
    initgen();
    MACIBM_startwind(8, 1);
    auto click = [](int x, int y) {
        msc.mx = x;
        msc.my = y;
        datclick();
    };
    click(9, 46);  // group 1, row 0: channel 0's file box
    EXPECT_EQ(set.Bdsk[0], 1);
    click(26, 46 + 15 * 4);  // row 4 holds channel 3: its graph box
    EXPECT_EQ(set.Bgrf[3], 1);
    click(26, 46 + 15 * 3);  // row 3 is a gap between blocks
    click(26, 46 + 15 * 24);  // below the last row of group 1
    click(90, 46);  // right of the boxes
    int any = 0;
    for (int c = 0; c < 60; c++) any += set.Bdsk[c] + set.Bgrf[c] + set.Brlt[c];
    EXPECT_EQ(any, 2);
    click(236 + 43, 46 + 15 * 23);  // group 2, last row: channel 39's read-out box
    EXPECT_EQ(set.Brlt[39], 1);
    click(430 + 5, 46 + 15 * 12);  // group 3, last row: channel 50's file box
    EXPECT_EQ(set.Bdsk[50], 1);
    click(430 + 5, 46 + 15 * 12);  // again: off
    EXPECT_EQ(set.Bdsk[50], 0);

    // Graph boxes of channels 40 (row 0), 41 (1), 42 (3), 43 (4): with 3 that makes five.
    for (int r : {0, 1, 3, 4}) click(430 + 26, 46 + 15 * r);
    EXPECT_EQ(set.Bgrf[3], 0);
    for (int ch : {40, 41, 42, 43}) EXPECT_EQ(set.Bgrf[ch], 1);
    // Read-outs of channels 0..9 after 39: the eleventh turns off channel 0.
    for (int r : {0, 1, 2, 4, 5, 7, 8, 9, 11, 12}) click(4 + 43, 46 + 15 * r);
    EXPECT_EQ(set.Brlt[0], 0);
    EXPECT_EQ(set.Brlt[9], 1);
    EXPECT_EQ(set.Brlt[39], 1);
    int rlt = 0;
    for (int c = 0; c < 60; c++) rlt += set.Brlt[c];
    EXPECT_EQ(rlt, 10);
}

// The live read-out writes into the view: a value of 9999 or more in the exponent form, a
// missing value not at all, a negative one with its minus bar.
TEST_F(channels, readout_number_forms)
{
    if (!gw_inuse[0]) MACIBM_initgworld(0, 800, 568);
    auto fresh = [] { MACIBM_settogworld(0, 800, 568, 11, 1); };
    auto same = [](const unsigned char* a) { return std::memcmp(a, pix, static_cast<size_t>(row) * 568) == 0; };
    static unsigned char expected[800 * 568];

    set.rltsel[0] = 4;  // air density: one value
    fresh();
    atm.rho = 12345.0f / con.medtoend;
    out_dat(OUT_READOUT, 4, 0);
    std::memcpy(expected, pix, sizeof expected);
    fresh();
    REALTIME_expnum(3, 10, 30, 12345.0f, text_col(0));
    EXPECT_TRUE(same(expected));

    fresh();
    std::memcpy(expected, pix, sizeof expected);
    out_dat(OUT_READOUT, 5, 6);  // slot 6: right-hand column; alpha and beta present ...
    EXPECT_FALSE(same(expected));
    fresh();
    out_dat(OUT_READOUT, 55, 6);  // ... a channel without data draws nothing
    EXPECT_TRUE(same(expected));

    // -12.5 with 4 digits and 1 decimal: "012.5" from x 10, the point before the last digit and
    // the minus bar 4 pixels left of the first digit.
    fresh();
    REALTIME_fltnum(3, 10, 30, -12.5f, 4, 1, 12);
    EXPECT_EQ(pix[33 * row + 6], 12);
    EXPECT_EQ(pix[33 * row + 7], 12);
    EXPECT_EQ(pix[35 * row + 28], 12);  // the point's upper-right pixel at x + 6 (n - k), y + 5
    EXPECT_EQ(pix[36 * row + 27], 12);
    EXPECT_EQ(pix[35 * row + 29], 11);
    EXPECT_EQ(pix[30 * row + 10 + 18 + 2 + 1], 12);  // the decimal digit 5 moved 2 right: its top bar
}

}  // namespace
}  // namespace sylvair
