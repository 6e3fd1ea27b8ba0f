// panel_update_test.cpp -- the incremental update rule, the gyro state, the transponder reply
// light, the thermometer, the levers and the crash display.
#include "panel/panel_update.h"

#include "flightmodel/flight_init.h"
#include "panel/crash_display.h"
#include "panel/panel_draw.h"
#include "panel_fixture.h"

namespace sylvair {

using panel_update = panel_test;

// Lets every lagged needle settle on the present state.
static void settle()
{
    for (int k = 0; k < 400; k++) updatepanel();
}

TEST_F(panel_update, an_unchanged_frame_draws_nothing_and_a_full_redraw_draws_everything)
{
    for (int type = 1; type <= 2; type++) {
        SCOPED_TRACE(type);
        lay_out(type, 0);
        flt.vind = 90.0f;
        flt.h_ind = 800.0f;
        flt.magpsi = flt.psi = 45.0f;
        msc.cntr = 1;  // off the EFIS map's periodic refresh
        panplot();
        settle();
        paint_window(MARK);
        updatepanel();
        EXPECT_EQ(changed_pixels(MARK), 0);
        ins.tickle_all = 1;
        updatepanel();
        EXPECT_EQ(ins.tickle_all, 0);
        // Every instrument and the status strip were drawn again.
        for (int i : {1, 2, 3, 6, 7}) {
            SCOPED_TRACE(i);
            int n = 0;
            for (int r = ins.y_loc[i] - 20; r <= ins.y_loc[i] + 20; r++)
                for (int c = ins.x_loc[i] - 5; c <= ins.x_loc[i] + 5; c++) n += at(c, r) != MARK;
            EXPECT_GT(n, 0);
        }
        EXPECT_NE(at(416, 4), MARK);  // status text field
    }
}

TEST_F(panel_update, a_value_change_redraws_only_its_instrument)
{
    panplot();
    settle();
    paint_window(MARK);
    flt.vind = 120.0f;
    updatepanel();
    int in_asi = 0, total = changed_pixels(MARK);
    for (int r = ins.y_loc[1] - 64; r < ins.y_loc[1] + 64; r++)
        for (int c = ins.x_loc[1] - 64; c < ins.x_loc[1] + 64; c++) in_asi += at(c, r) != MARK;
    EXPECT_GT(in_asi, 0);
    EXPECT_EQ(total, in_asi);
}

TEST_F(panel_update, vacuum_failure_slows_drifts_and_freezes_the_gyros)
{
    rel.vacuum = 0;
    rel.vac_death_time = 100.0f;
    rel.the_fail_err = 20.0f;
    rel.phi_fail_err = -40.0f;
    flt.onsurface = 0;
    struct {
        float elapsed, the_from, the_expected, phi_expected;
    } cases[] = {
        {100.0f, 5.0f, 0.0f, 0.0f},     // at the failure it still follows at once
        {190.0f, 0.0f, 2.5f, -5.0f},    // 90 s on: a quarter of the way to the drifted target
        {280.0f, 7.0f, 7.0f, 0.0f},     // 180 s on: frozen
        {400.0f, -3.0f, -3.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        msc.elap_time = c.elapsed;
        ins.the180 = c.the_from;
        ins.phi180 = 0.0f;
        update_gyros();
        EXPECT_NEAR(ins.the180, c.the_expected, 1e-4f);
        EXPECT_NEAR(ins.phi180, c.phi_expected, 1e-4f);
    }
    // Working gyros copy the flight state; a failed one keeps its last values.
    rel.vacuum = 1;
    flt.the180 = 3.0f;
    flt.phi180 = -12.0f;
    flt.magpsi = 271.0f;
    rel.ss_dgy = 0;
    ins.psimag = 90.0f;
    update_gyros();
    EXPECT_EQ(ins.the180, 3.0f);
    EXPECT_EQ(ins.phi180, -12.0f);
    EXPECT_EQ(ins.psimag, 90.0f);
}

TEST_F(panel_update, reply_light_fades_in_and_out)
{
    struct {
        float start, end;
        float times[8];
        int levels[8];
    } cases[] = {
        {10.0f, 10.1f, {9.9f, 10.0f, 10.05f, 10.099f, 10.1f, 11.0f, 11.0f, 11.0f}, {0, 1, 1, 1, 0, 0, 0, 0}},
        {10.0f, 15.0f, {10.01f, 10.1f, 10.2f, 12.5f, 14.85f, 14.95f, 15.0f, 16.0f}, {1, 2, 3, 3, 2, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        ins.reply_time1 = c.start;
        ins.reply_time2 = c.end;
        for (int k = 0; k < 8; k++) {
            SCOPED_TRACE(c.times[k]);
            msc.elap_time = c.times[k];
            update_reply_light();
            EXPECT_EQ(ins.reply_level, c.levels[k]);
        }
    }
    static const int colours[4] = {PCOL_BLACK, PCOL_OLIVE, PCOL_YELLOW, PCOL_PALE_YELLOW};
    ins.tickle_all = 1;
    msc.elap_time = 12.0f;
    update_reply_light();
    EXPECT_EQ(at(osrad + 499, 430), colours[3]);
}

TEST_F(panel_update, thermometer_marker_stays_on_its_scale)
{
    struct {
        float fahrenheit;
        int column;
    } cases[] = {{-40.0f, 726}, {120.0f, 790}, {59.0f, 767}, {-1.0f, 738}, {32.0f, 754}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fahrenheit);
        atm.T = (c.fahrenheit + 459.67f) / con.dgktodgr;
        paint_window(MARK);
        updatepanel();
        EXPECT_EQ(at(c.column, 13), PCOL_YELLOW);
        EXPECT_EQ(at(c.column + 1, 16), PCOL_YELLOW);
        EXPECT_EQ(at(c.column - 1, 13), MARK);
    }
}

TEST_F(panel_update, levers_return_their_setting_within_the_travel)
{
    pln.numen = 2;
    finish_readin2();
    ins.flap = 446;
    ins.thro[1] = 515;
    struct {
        int id, y;
        float setting;
    } cases[] = {
        {LEVER_FLAP, 446, 1.0f},     {LEVER_FLAP, 500, 0.0f},       {LEVER_FLAP, 473, 0.5f},
        {LEVER_FLAP, 300, 1.0f},     {LEVER_FLAP, 900, 0.0f},       {2174, 539, 0.5f},
        {2174, 563, 0.0f},           {1174, 539, 0.0f},             {5174, 539, 0.0f},
        {2177, 473, 0.0f},           {-174, 500, 0.0f},             {999, 500, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.y);
        EXPECT_NEAR(handle(c.id, c.y), c.setting, 1e-6f);
    }
    EXPECT_EQ(ins.flap, 500);     // stored at the bottom of its travel
    EXPECT_EQ(ins.thro[1], 563);  // the second throttle moved, not the first
    // Automatic sweep: the lever is not handled.
    pln.autosweepEQ = 1;
    ins.swee = 460;
    EXPECT_EQ(handle(LEVER_SWEEP, 480), 0.0f);
    EXPECT_EQ(ins.swee, 460);
}

TEST_F(panel_update, crash_explains_ice_and_vacuum_and_chooses_the_runway)
{
    msc.ice = 0.5f;
    rel.vacuum = 0;
    msc.typestart = TYPESTART_FINAL;
    flt.x = 1234.0;
    flt.vz = -15.0;
    int before = headless_alert_count(), crashes = crash_count();
    bendmetal(0);
    EXPECT_EQ(crash_count(), crashes + 1);
    EXPECT_EQ(headless_alert_count(), before + 2);
    EXPECT_STREQ(headless_last_alert(0), "Your vacuum system had failed before impact.");
    // The next start is on the runway; the display itself leaves the flight to the flight step.
    EXPECT_EQ(msc.typestart, TYPESTART_RUNWAY);
    EXPECT_EQ(flt.x, 1234.0);
    EXPECT_EQ(flt.vz, -15.0);
    // The windscreen cracks are drawn across the outside view.
    int cracked = 0;
    for (int r = 5; r <= 230; r++)
        for (int c = 0; c < 800; c++) cracked += at(c, r) == PCOL_WHITE;
    EXPECT_GT(cracked, 100);
}

}  // namespace sylvair
