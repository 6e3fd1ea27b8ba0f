// main_loop_test.cpp -- frame counters, event tick, time-step adaptation and freezing,
// driven by the headless fake clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/main_loop.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "render/frame.h"
#include "panel/panel_state.h"
#include "render/render_state.h"
#include "ui/go_to_field.h"
#include "support/sandbox.h"
#include "weather/weather_state.h"
#include "world/nav_database.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

class main_loop : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        start();
    }
    void start()
    {
        // The main window is up before start-up, as the platform's start-up leaves it.
        set_win_params(0, "Sylvair", 800, 580, 6);
        MACIBM_startwind(0, 1);
        char saved[400];
        C_to_C(prefs_path, saved);
        prefs_path[0] = 0;  // factory settings without the first-run questions
        simulate_start();
        C_to_C(saved, prefs_path);
        set_fixed_period(0);
    }
    // Runs n passes, the clock moving ms milliseconds per pass.
    void run(int n, long ms)
    {
        for (int k = 0; k < n; k++) {
            headless_advance_clock(ms);
            simulate_pass();
        }
    }
};

TEST_F(main_loop, start_up_sets_defaults)
{
    EXPECT_EQ(msc.ready_to_update, 1);
    EXPECT_FLOAT_EQ(msc.rtrat, 1.0f);
    EXPECT_EQ(msc.typestart, 900);
    // Start-up has loaded the factory region, south-west corner 33 N 119 W, whose airport list
    // holds the start airport KSBD.
    EXPECT_EQ(env.lat_sou, 33);
    EXPECT_EQ(env.lon_wes, -119);
    EXPECT_STREQ(apt_id[msc.loc_index], "KSBD");
    int listed = 0;
    for (int k = 0; k <= env.apt_list_max; k++) listed += apt_to_index[k] == msc.loc_index;
    EXPECT_EQ(listed, 1);
    EXPECT_NEAR(set.cus_z, 1524.0f, 0.01f);
    EXPECT_NEAR(set.cus_v, 102.89f, 0.01f);
    EXPECT_STREQ(mnw.windowname[11], "Set Weather Atmosphere");
    EXPECT_EQ(mnw.dx[11], 618);
    EXPECT_EQ(mnw.x[4], 0);
    EXPECT_EQ(mnw.y[4], 75);
    // Density table: sea level and 259000 ft.
    EXPECT_NEAR(atm.hr[0][1], 1.2247f, 0.001f);
    EXPECT_NEAR(atm.hr[21][0], 259000.0f * 0.3048f, 0.1f);
    EXPECT_EQ(atm.hr[21][1], 0.0f);
    // Stars: star 0 low, the rest up to 80 degrees, none crowding star 0.
    EXPECT_GE(sta.the[0], 6.0f * con.degtorad);
    EXPECT_LE(sta.the[0], 12.0f * con.degtorad);
    for (int s = 1; s < STAR_COUNT; s++) {
        bool near0 = std::fabs(sta.the[s] - sta.the[0]) <= con.degtorad &&
                     std::fabs(sta.psi[s] - sta.psi[0]) <= con.degtorad;
        ASSERT_FALSE(near0) << s;
        ASSERT_LE(sta.the[s], 82.0f * con.degtorad);
    }
}

TEST_F(main_loop, frame_counter_wraps_after_30000)
{
    msc.prd = 0.05f;
    msc.cntr = 29998;
    run(1, 50);
    EXPECT_EQ(msc.cntr, 29999);
    run(1, 50);
    EXPECT_EQ(msc.cntr, 30000);
    run(1, 50);
    EXPECT_EQ(msc.cntr, 0);
    run(1, 50);
    EXPECT_EQ(msc.cntr, 1);
}

TEST_F(main_loop, measurement_at_the_wrap_uses_the_one_frame_elapsed)
{
    msc.prd = 0.05f;
    msc.cntr = 29990;
    run(10, 50);  // measurement at 30000 over 10 real-time passes
    EXPECT_FLOAT_EQ(msc.rtrat, 1.0f);
    run(1, 50);   // the wrap to 0 measures one pass of 50 ms
    EXPECT_EQ(msc.cntr, 0);
    EXPECT_FLOAT_EQ(msc.rtrat, 1.0f);
    EXPECT_FLOAT_EQ(msc.prd, 0.05f);
}

TEST_F(main_loop, period_adaptation)
{
    const struct {
        float prd;
        long ms_per_pass;
        float rtrat, prd_after;
        int slow;
    } rows[] = {
        {0.02f, 80, 4.0f, 0.04f, 0},                            // ratio 4 doubles the period
        {0.05f, 5, 0.2f, 0.05f * std::pow(0.2f, 0.2f), 0},      // 0.1 taken as 0.2
        {0.05f, 50, 1.0f, 0.05f, 0},
        {0.05f, 200, 4.0f, 0.07f, 1},                           // capped, running slow
        {0.05f, 2000, 5.0f, 0.07f, 1},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        msc.prd = rows[i].prd;
        msc.cntr = 0;
        msc.event = 0;
        run(10, 0);  // settle the measurement window
        msc.prd = rows[i].prd;
        run(10, rows[i].ms_per_pass);
        EXPECT_NEAR(msc.rtrat, rows[i].rtrat, 1e-4f);
        EXPECT_NEAR(msc.prd, rows[i].prd_after, 1e-6f);
        EXPECT_EQ(msc.running_slow, rows[i].slow);
    }
}

TEST_F(main_loop, a_stall_discards_one_measurement)
{
    msc.prd = 0.05f;
    msc.event = 1;
    run(10, 500);
    EXPECT_EQ(msc.event, 0);
    EXPECT_FLOAT_EQ(msc.prd, 0.05f);
    EXPECT_FLOAT_EQ(msc.rtrat, 1.0f);
}

TEST_F(main_loop, event_tick_period_follows_the_frame_period)
{
    const struct { float prd; int evup; } rows[] = {{0.05f, 2}, {0.001f, 99}, {0.1f, 1}, {0.03f, 3}};
    for (auto r : rows) {
        SCOPED_TRACE(r.prd);
        set_fixed_period(1);
        msc.prd = r.prd;
        msc.evup = 1;
        msc.cntr10 = 9;
        msc.cntr = 0;
        run(1, 0);
        EXPECT_EQ(msc.cntr10, 0);
        EXPECT_EQ(msc.evup, r.evup);
    }
    // With evup 2, ten ticks take twenty frames.
    msc.prd = 0.05f;
    msc.evup = 2;
    msc.cntr = 0;
    msc.cntr10 = 0;
    run(19, 50);
    EXPECT_EQ(msc.cntr10, 9);
    run(1, 50);
    EXPECT_EQ(msc.cntr10, 0);
}

TEST_F(main_loop, frozen_by_pause_or_an_open_sub_window)
{
    msc.prd = 0.05f;
    run(5, 50);
    int cntr = msc.cntr;
    MACIBM_startwind(14, 1);
    run(30, 50);
    EXPECT_EQ(msc.cntr, cntr);
    MACIBM_killwind(14);
    msc.paused = 1;
    run(30, 50);
    EXPECT_EQ(msc.cntr, cntr);
    msc.paused = 0;
    run(1, 50);
    EXPECT_EQ(msc.cntr, cntr + 1);
}

TEST_F(main_loop, visibility_shedding_and_its_one_time_warning)
{
    atm.vis = 10.0f * con.nmtomtrs;
    scn.belowbases = 1;
    msc.warn_frame = 1;
    start_looking();  // the first frame builds the palette, and the repaint counts as a stall
    msc.event = 0;    // forget that stall and the one of the start-up joystick alert
    int alerts = headless_alert_count();
    // Ten slow measurements in a row change nothing yet.
    for (int k = 0; k < 10; k++) {
        msc.prd = 0.07f;
        run(10, 700);
    }
    EXPECT_FLOAT_EQ(atm.vis, 10.0f * con.nmtomtrs);
    // The eleventh sheds 5 % and warns once.
    msc.prd = 0.07f;
    run(10, 700);
    EXPECT_NEAR(atm.vis, 9.5f * con.nmtomtrs, 0.01f);
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    EXPECT_STREQ(headless_last_alert(3),
                 "To avoid this warning again, reduce the visibility, or go to the 'Warnings' item in the 'Settings' menu.");
    for (int k = 0; k < 60; k++) {
        msc.prd = 0.07f;
        run(10, 700);
    }
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    // Never below about 3 nm.
    EXPECT_GT(atm.vis, 3.0f * con.nmtomtrs * 0.95f);
    EXPECT_LT(atm.vis, 3.3f * con.nmtomtrs);
}

TEST_F(main_loop, no_shedding_above_cloud_bases_or_without_warning_switch)
{
    atm.vis = 10.0f * con.nmtomtrs;
    atm.cld_type = 1;
    atm.baseMSL = -2000.0f;  // the deck lies under the aircraft: the renderer finds it above the tops
    atm.topsMSL = -1000.0f;
    msc.warn_frame = 0;
    int alerts = headless_alert_count();
    for (int k = 0; k < 20; k++) {
        msc.prd = 0.07f;
        run(10, 700);
    }
    EXPECT_FLOAT_EQ(atm.vis, 10.0f * con.nmtomtrs);
    atm.cld_type = 0;  // clear sky: shedding starts, but silently
    for (int k = 0; k < 12; k++) {
        msc.prd = 0.07f;
        run(10, 700);
    }
    EXPECT_LT(atm.vis, 10.0f * con.nmtomtrs);
    EXPECT_EQ(headless_alert_count(), alerts);
}

TEST_F(main_loop, mouse_hold_time)
{
    platform_event down{EV_MOUSE_DOWN, 100, 200, 0, 0};
    run(1, 100);
    headless_push_event(down);
    run(1, 300);
    EXPECT_EQ(msc.mousedown, 1);
    EXPECT_EQ(msc.my, 200 - MENU_BAR_H);
    EXPECT_NEAR(msc.dragtime, 0.3f, 1e-6f);
    run(2, 150);
    EXPECT_NEAR(msc.dragtime, 0.6f, 1e-6f);
}

TEST_F(main_loop, exit_alert_carries_its_lines_and_spoils_preferences)
{
    try {
        MACIBM_numberexitalert("rway_sel out of range!", 7);
        FAIL();
    } catch (const exit_alert_exception& e) {
        EXPECT_STREQ(e.lines[0], "rway_sel out of range!");
        EXPECT_STREQ(e.lines[1], "7");
        EXPECT_STREQ(e.lines[2], "");
        EXPECT_STREQ(e.lines[3], "");
    }
    std::FILE* f = std::fopen(prefs_path, "r");
    ASSERT_NE(f, nullptr);
    char text[64] = {};
    size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[n] = 0;
    EXPECT_STREQ(text, "I\n-1 version\nz\nz\nz\nz\nz\n");
}

TEST_F(main_loop, normal_exit_shows_nothing_without_logbook)
{
    int alerts = headless_alert_count();
    EXPECT_THROW(MACIBM_exitalert(nullptr, nullptr, nullptr, nullptr), exit_alert_exception);
    EXPECT_EQ(headless_alert_count(), alerts);
    msc.logtime = 1;
    msc.elap_time = 3725.0f;
    EXPECT_THROW(MACIBM_exitalert(nullptr, nullptr, nullptr, nullptr), exit_alert_exception);
    EXPECT_STREQ(headless_last_alert(0), "Logbook results:");
    EXPECT_STREQ(headless_last_alert(1), "Total time logged: 1:2.");
}

// Start-up with the sample aircraft (the trainer comes first) and the sample terrain.
class main_loop_flying : public main_loop {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        std::error_code ec;
        for (const char* folder : {"Aircraft", "airfoils", "flaps", "DATA"})
            std::filesystem::create_directory_symlink(std::filesystem::path(build_app_dir()) / folder,
                                                      std::filesystem::path(dir) / folder, ec);
        start();
    }
};

// Lined up on a runway, the heading indicator reads the runway's number: magnetic heading is
// true heading minus the east variation. Runway numbers are the magnetic heading to the nearest
// ten, and the variation table (1995, rows 30 degrees of latitude apart) gives 14 degrees at
// KSBD where the runways were numbered for about 12, so 06 (067 true) reads 052 or 053: hence 8.
// Parallel runways of one heading may be numbered apart (KLAX 06L beside 07L and 07R): a runway
// sharing its true heading with one of another number may read up to 10 off.
TEST_F(main_loop_flying, heading_indicator_reads_the_runway_number_on_every_runway_end)
{
    for (const char* id : {"KSBD", "KLAX", "KTRM"}) {
        int a = get_index_from_id(id, 1);
        ASSERT_GE(a, 0) << id;
        for (int end = 0; end < 6; end++) {
            int r = end / 2;
            if (apt_len[a][r] <= 1) continue;
            SCOPED_TRACE(std::string(id) + " end " + std::to_string(end));
            gotofield(id, end);
            run(40, 50);
            int number = end % 2 ? intwrap(apt_num[a][r] + 18, 1, 36) : apt_num[a][r];
            int shown = static_cast<int>(ins.psimag);  // the card and HSI show the whole degrees
            int off = std::abs(intwrap(shown - 10 * number, -180, 179));
            int tolerance = 8;
            for (int q = 0; q < 3; q++)
                if (q != r && apt_len[a][q] > 1 && apt_hdng[a][q] == apt_hdng[a][r] && apt_num[a][q] != apt_num[a][r])
                    tolerance = 10;
            EXPECT_LE(off, tolerance) << "reads " << shown << " for runway " << number;
            EXPECT_NEAR(flt.magpsi, fltwrap(flt.psi - static_cast<float>(env.mvar), 0.0f, 360.0f), 0.01f);
            EXPECT_GE(env.mvar, 11);  // east in Southern California
            EXPECT_LE(env.mvar, 15);
        }
    }
}

}  // namespace
}  // namespace sylvair
