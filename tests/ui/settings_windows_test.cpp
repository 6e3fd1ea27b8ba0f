// settings_windows_test.cpp -- the location and settings windows driven as a user drives them:
// clicks at their controls' edges through the click dispatch, typed text, held presses, and the
// pixels their gauges and frames leave.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "aircraft/aircraft_state.h"
#include "app/main_loop.h"
#include "atc/atc_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "flightmodel/test_aircraft.h"
#include "output/output_state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "render/render_state.h"
#include "systems/joystick.h"
#include "systems/systems_state.h"
#include "ui/location_windows.h"
#include "ui/settings_windows.h"
#include "ui/ui_fixture.h"
#include "ui/window_events.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

constexpr float FIELD_FT = 1150.0f;  // KSBD's elevation in the test database

class settings_windows : public ui_test {
protected:
    void SetUp() override
    {
        ui_test::SetUp();
        write_database("apt_dat", {airport_line("KSBD", "San Bernardino", 34.1f, -117.2f, 6, 'x', 60, 10000, 150, FIELD_FT),
                                   airport_line("KONT", "Ontario", 34.05f, -117.6f, 8, 'x', 80, 10000, 150, 944),
                                   airport_line("KRAL", "Riverside", 33.95f, -117.45f, 9, 'x', 90, 5400, 100, 819),
                                   airport_line("KLAX", "Los Angeles", 33.94f, -118.4f, 7, 'x', 70, 12000, 150, 125)});
        write_database("nav_dat", {"3 34.0 -117.0 2000 112 20 0 AAA  ALPHA VORTAC"});
        make_test_aircraft();
        load_world(33, -119);
        msc.loc_index = airport("KSBD");
    }
    static int airport(const char* id)
    {
        for (int a = 0; a <= env.aptmax; a++)
            if (std::strncmp(apt_id[a], id, 4) == 0) return a;
        return -1;
    }
    // Opens a window and paints it, as its menu command does.
    static void open(int window)
    {
        MACIBM_startwind(window, 1);
        MACIBM_invalwind(window);
    }
    // One press of the mouse at window point (x, y), through the click dispatch.
    static void click(int window, int x, int y)
    {
        msc.mx = x;
        msc.my = y;
        msc.mousedown = 1;
        handlewindowclick(window);
        msc.mousedown = 0;
    }
    static int pixel(int window, int x, int y) { return win_pixels[window][y][x]; }
    static int lit_cells(int window, int x, const int (&lower_edges)[4])
    {
        int n = 0;
        for (int y : lower_edges) n += pixel(window, x + 10, y - 6) == 12;
        return n;
    }
};

TEST_F(settings_windows, airport_id_columns_take_one_character_per_click)
{
    struct id_case {
        int x, y;
        const char* after;
    };
    const id_case cases[] = {
        {93, 16, " AAA"},                 // first column, first row: the blank
        {110, 16 + 11 * 2, "1AAA"},       // x 110 is still the first column
        {111, 16 + 11 * 11, "1AAA"},      // second column, A (already there)
        {127, 16 + 11 * 36 + 10, "1ZAA"}, // 127 is still the second column; Z is row 36
        {161, 16 + 11 * 28, "1ZAR"},      // last pixel of the fourth column
        {162, 40, "1ZAR"},                // right of the columns
        {92, 40, "1ZAR"},                 // left of them
        {100, 16 + 11 * 37, "1ZAR"},      // below the 37th row
    };
    C_to_C("KAAA", msc.apt_id_req);
    open(1);
    for (const id_case& c : cases) {
        SCOPED_TRACE(c.after);
        click(1, c.x, c.y);
        EXPECT_STREQ(msc.apt_id_req, c.after);
    }
    // The frames follow: yellow around R in the fourth column, the old A frame erased.
    EXPECT_EQ(pixel(1, 93 + 17 * 3, 16 + 11 * 28), 17);
    EXPECT_EQ(pixel(1, 93 + 17 * 3, 16 + 11 * 11), 45);
}

TEST_F(settings_windows, typing_an_identifier_goes_there_and_an_unknown_one_is_told)
{
    C_to_C("KAAA", msc.apt_id_req);
    msc.loc_index = airport("KLAX");
    open(1);
    for (int k : {int('k'), int('o'), int('n'), int('t'), int(KEY_BACKSPACE)}) key(k, 0);
    EXPECT_STREQ(msc.apt_id_req, "KON ");
    key('t', 0);
    key(KEY_RETURN, 0);
    EXPECT_EQ(mnw.up[1], 0);
    EXPECT_EQ(msc.loc_index, airport("KONT"));

    int alerts = headless_alert_count();
    open(1);
    for (int k : {int('z'), int('z'), int('z'), int('z'), int(KEY_RETURN)}) key(k, 0);
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    EXPECT_STREQ(headless_last_alert(0), "I could not find an airport with this ID anywhere in the country!");
    EXPECT_EQ(msc.loc_index, airport("KONT"));
}

TEST_F(settings_windows, airport_lists_search_by_name_or_identifier_and_scroll)
{
    open(2);
    for (int k : {'r', 'i', 'v'}) key(k, 0);
    EXPECT_EQ(msc.loc_index, airport("KRAL"));
    key('x', 0);  // "rivx" matches nothing: the list stays
    EXPECT_EQ(msc.loc_index, airport("KRAL"));
    for (int k = 0; k < 4; k++) key(KEY_BACKSPACE, 0);
    for (int k : {'k', 'l', 'a'}) key(k, 0);  // no name starts so; an identifier does
    EXPECT_EQ(msc.loc_index, airport("KLAX"));
    key(KEY_RETURN, 0);
    EXPECT_EQ(mnw.up[2], 0);
    EXPECT_EQ(msc.loc_index, airport("KLAX"));

    // Below the centre line steps on, far above steps back a page, wrapping over the list.
    int n = env.aptmax + 1, at = msc.loc_index;
    open(2);
    click(2, 100, 61 + 45);
    EXPECT_EQ(msc.loc_index, (at + 1) % n);
    click(2, 100, 61 - 20);
    EXPECT_EQ(msc.loc_index, ((at + 1 - 10) % n + n) % n);
    click(2, 340, 61 + 45);  // right of the list
    EXPECT_EQ(msc.loc_index, ((at + 1 - 10) % n + n) % n);

    // The airport browser has its own position and moves nothing.
    at = msc.loc_index;
    open(7);
    for (int k : {'o', 'n'}) key(k, 0);
    click(7, 100, 61 + 45);
    key(KEY_RETURN, 0);
    EXPECT_EQ(mnw.up[7], 0);
    EXPECT_EQ(msc.loc_index, at);
}

TEST_F(settings_windows, lat_lon_fields_step_and_stop_at_their_limits)
{
    env.lat_sou = 33;
    env.lon_wes = -119;
    open(5);
    click(5, 153 + 2, 14 + 5);  // tens of the latitude up: 34 -> 44
    EXPECT_EQ(env.lat_sou, 43);
    for (int k = 0; k < 3; k++) click(5, 153 + 2, 14 + 5);
    EXPECT_EQ(env.lat_sou, 59);  // centre at most 60
    click(5, 143 + 25, 59 + 30);  // units of the longitude down: -117.5 -> -118.5
    EXPECT_EQ(env.lon_wes, -120);
    for (int k = 0; k < 3; k++) click(5, 143 + 5, 59 + 30);
    EXPECT_EQ(env.lon_wes, round(-180.0f - 1.5f));  // centre at least -180
}

TEST_F(settings_windows, cloud_tops_and_bases_keep_their_distances)
{
    auto set_clouds = [](float base_ft, float tops_ft) {
        atm.cld_type = 1;
        atm.baseMSL = base_ft * con.fttomtrs;
        atm.topsMSL = tops_ft * con.fttomtrs;
    };
    struct cloud_case {
        const char* what;
        float base, tops;  // ft above the field before the click
        int x, y;          // the digit clicked
        float base_after, tops_after;
    };
    const cloud_case cases[] = {
        // Tops lowered below the field + 2000 ft rise to it; the base then keeps its 50 ft
        // floor and pushes the tops 2000 ft above itself.
        {"tops too low", 1000, 2500, 19 + 10 + 2, 31 + 30, 50, 2050},
        {"tops down", 1000, 5000, 19 + 10 + 2, 31 + 30, 1000, 4000},
        {"base msl near the tops", 2000, 5000, 19 + 10 + 2, 93 + 5, 3000, 5000},
        {"base msl pushes the tops", 3000, 5000, 19 + 10 + 2, 93 + 5, 4000, 6000},
        {"agl of 0 becomes 50", 100, 5000, 112 + 20 + 2, 93 + 30, 50, 5000},
    };
    open(11);
    for (const cloud_case& c : cases) {
        SCOPED_TRACE(c.what);
        set_clouds(FIELD_FT + c.base, FIELD_FT + c.tops);
        click(11, c.x, c.y);
        EXPECT_NEAR(atm.baseMSL * con.mtrstoft - FIELD_FT, c.base_after, 0.5f);
        EXPECT_NEAR(atm.topsMSL * con.mtrstoft - FIELD_FT, c.tops_after, 0.5f);
        EXPECT_NEAR(atm.baseAGL * con.mtrstoft, c.base_after, 0.5f);
    }
}

TEST_F(settings_windows, clouds_precipitation_and_lightning_go_together)
{
    atm.cld_type = 1;
    atm.rain_tstm = 3.0f;
    atm.wind_tbl = atm.burst_prob = 1.0f;
    open(11);
    click(11, 152 + 5, 51 - 10);  // clouds: overcast -> clear
    EXPECT_EQ(atm.cld_type, 0);
    EXPECT_EQ(atm.rain_tstm, 1.0f);
    click(11, 111 + 5, 247 + 5);  // precipitation: none -> light
    EXPECT_EQ(atm.rain_tstm, 2.0f);
    EXPECT_EQ(atm.cld_type, 1);
    atm.strike_up = atm.strike_lighting = 1;
    click(11, 111 + 5, 247 - 10);  // back to none: the flash in progress stops
    EXPECT_EQ(atm.rain_tstm, 1.0f);
    EXPECT_EQ(atm.strike_up + atm.strike_lighting, 0);
    click(11, 111 + 5, 313 + 5);  // turbulence one step up
    EXPECT_EQ(atm.wind_tbl, 2.0f);
    click(11, 111 + 5, 379 - 10);  // microbursts wrap from none to very high
    EXPECT_EQ(atm.burst_prob, 5.0f);
    int trend = atm.rate_change;
    click(11, 111 + 5, 445 + 5);
    EXPECT_EQ(atm.rate_change, trend % 8 + 1);
}

TEST_F(settings_windows, wind_layer_buttons_step_each_layer)
{
    for (int r = 0; r < WIND_LAYERS; r++) atm.wnddir[r] = atm.wndspd[r] = atm.shrdir[r] = atm.shrspd[r] = atm.tbl[r] = 0.0f;
    open(11);
    struct wind_case {
        int x, y;
        float* value;
        float expected;  // in display units
        float unit;      // stored per display unit
    };
    const wind_case cases[] = {
        {298, 40 * 0 + 44, &atm.wnddir[0], 100, 1},
        {308, 40 * 0 + 44, &atm.wnddir[0], 110, 1},
        {308, 40 * 0 + 69, &atm.wnddir[0], 100, 1},
        {338, 40 * 8 + 44, &atm.wndspd[8], 10, con.ktstomsc},
        {348, 40 * 8 + 69, &atm.wndspd[8], 9, con.ktstomsc},
        {378, 40 * 4 + 39, &atm.shrdir[4], 100, 1},
        {418, 40 * 4 + 49, &atm.shrspd[4], 10, con.ktstomsc},
        {458, 40 * 2 + 74, &atm.tbl[2], 0, 1},  // turbulence stays at least 0
        {458, 40 * 2 + 39, &atm.tbl[2], 1, 1},
    };
    for (const wind_case& c : cases) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        click(11, c.x, c.y);
        EXPECT_NEAR(*c.value / c.unit, c.expected, 0.01f);
    }
}

TEST_F(settings_windows, flight_mode_slider_selector_and_equipment)
{
    static const int damp_cells[4] = {86, 72, 58, 44};
    struct slider_case {
        int my;
        float damp;
        int cells;
    };
    const slider_case cases[] = {
        {33, 0.0f, 4},   // the top of the slider: no damping, four cells lit
        {63, 0.5f, 2},   // 0.526 rounds to 0.5
        {23, 0.0f, 4},   // the edge of the slider above the top line
        {95, 1.0f, 0},   // the bottom edge, beyond the line's end
        {96, 1.0f, 0},   // below the slider: unchanged
    };
    open(14);
    for (const slider_case& c : cases) {
        SCOPED_TRACE(c.my);
        click(14, 30, c.my);
        EXPECT_EQ(set.damp, c.damp);
        EXPECT_EQ(lit_cells(14, 21, damp_cells), c.cells);
    }
    set.fcon_force_rat = 1.0f;
    open(14);
    click(14, 247 + 32 + 5, 149 + 5);
    EXPECT_EQ(set.fcon_force_rat, 1.5f);
    click(14, 247 + 32 + 5, 149 + 5);
    click(14, 247 + 32 + 5, 149 + 5);  // past overdrive back to light
    EXPECT_EQ(set.fcon_force_rat, 0.5f);
    int* flags[4] = {&set.eq_ped, &set.eq_avi, &set.eq_thr, &set.eq_col};
    const int rows[4] = {249, 298, 347, 408};
    for (int k = 0; k < 4; k++) {
        int before = *flags[k];
        click(14, 17 + 4, rows[k] + 4);
        EXPECT_EQ(*flags[k], !before);
    }
}

TEST_F(settings_windows, joystick_sensitivity_null_zone_and_button_actions)
{
    struct joy_case {
        int mx, my;
        float* ratio;
        float expected;
    };
    const joy_case cases[] = {
        {30, 62, &set.joy_rat_ptch, 1.0f},    // top of the slider
        {30, 116, &set.joy_rat_ptch, 0.5f},   // bottom edge
        {60, 90, &set.joy_rat_roll, 0.75f},   // middle: a multiple of 0.125
        {100, 100, &set.joy_rat_hdng, 0.625f},
        {47, 90, &set.joy_rat_roll, 0.75f},   // between two sliders: unchanged
    };
    open(15);
    for (const joy_case& c : cases) {
        SCOPED_TRACE(c.mx * 1000 + c.my);
        click(15, c.mx, c.my);
        EXPECT_EQ(*c.ratio, c.expected);
    }
    static const int joy_cells[4] = {115, 101, 87, 73};
    EXPECT_EQ(lit_cells(15, 21, joy_cells), 0);   // pitch at 0.5
    EXPECT_EQ(lit_cells(15, 55, joy_cells), 2);   // roll at 0.75

    // A stick pushed fully forward and left with button 5 held: the null-zone box grows to its
    // full size and button 5 (input 9) is chosen for assignment.
    set.joy_rat_ptch = 1.0f;
    set.NZptch = set.NZroll = set.OS_ptch = set.OS_roll = 0.0f;
    set.controls_type = 5;
    headless_set_joysticks(1);
    headless_set_joystick(0, 1, joystick_reading{0, 0, 32767, 32767, 1u << 4, 0xffff});
    mnw.dragging_index = 15;
    drawnull();
    EXPECT_EQ(pixel(15, 92, 220), 12);
    EXPECT_EQ(pixel(15, 197, 35 + 20 * 8), 38);
    click(15, 80, 195);  // set the null zone
    EXPECT_NEAR(set.NZptch, 1.0f, 0.01f);
    EXPECT_NEAR(set.NZroll, 0.75f, 0.01f);  // the stick as the roll sensitivity shapes it
    // The action is chosen in the live part of the window, every pass.
    msc.mx = 322 + 3;
    msc.my = 35 + 15 * 19 + 3;
    msc.mousedown = 1;
    drawnull();
    msc.mousedown = 0;
    EXPECT_EQ(set.joy_response[8], 19);
    click(15, 80, 160);  // reset the null zone
    EXPECT_EQ(set.NZptch + set.NZroll, 0.0f);
    headless_set_joysticks(0);
}

TEST_F(settings_windows, fuel_and_weights_stay_within_the_tanks_and_the_maximum)
{
    pln.m_fuel = 0.01f;  // no tanks to speak of
    flt.m_fuel = 5.0f;
    open(16);
    EXPECT_EQ(flt.m_fuel, 0.0f);  // shows fraction 0 and stores 0 kg

    pln.m_fuel = 100.0f;
    flt.m_fuel = 95.0f;
    flt.m_fixed = 50.0f;
    flt.m_jettison = 0.0f;
    open(16);
    click(16, 47 + 2, 26 + 5);  // units of the fraction up: 1.95 is limited to 1
    EXPECT_FLOAT_EQ(flt.m_fuel, 100.0f);
    EXPECT_FLOAT_EQ(flt.m_total, pln.m_empty + 50.0f + 100.0f);
    click(16, 47 + 22, 26 + 30);  // hundredths down
    EXPECT_NEAR(flt.m_fuel, 99.0f, 0.01f);

    pln.m_jettison = 0.0f;
    open(17);
    click(17, 115 + 2, 71 + 5);  // a million pounds of payload is limited to the maximum mass
    EXPECT_NEAR(flt.m_fixed, pln.m_max, pln.m_max * 1e-5f);
    EXPECT_EQ(flt.m_jettison, 0.0f);
    EXPECT_NEAR(flt.m_total, pln.m_empty + pln.m_max + flt.m_fuel, 0.05f);
    int alerts = headless_alert_count();
    MACIBM_killwind(17);
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    EXPECT_STREQ(headless_last_alert(0), "Your total weight is above the maximum allowable weight for the airplane!");
}

TEST_F(settings_windows, reliability_sliders_draw_new_failures_only_on_a_new_row)
{
    open(19);
    click(19, 30, 20);  // the top: perfectly reliable, every instrument always works
    EXPECT_EQ(rel.ins_fail_rat, 0.0f);
    for (int i = 0; i <= 8; i++) EXPECT_EQ(rel.fail_type[i], 1);
    click(19, 30, 78);  // the bottom: a mean time of 5 to 10 minutes
    EXPECT_EQ(rel.ins_fail_rat, 1.0f);
    for (int i = 0; i <= 8; i++) {
        EXPECT_EQ(rel.fail_type[i], 2);
        EXPECT_GE(rel.fail_time_max[i], 5.0f);
        EXPECT_LE(rel.fail_time_max[i], 10.0f);
    }
    rel.fail_time_max[3] = 42.0f;
    click(19, 30, 78);  // the same row: nothing drawn anew
    EXPECT_EQ(rel.fail_time_max[3], 42.0f);
    click(19, 30, 77);
    EXPECT_LE(rel.fail_time_max[3], 10.0f);
    click(19, 152 + 54 + 5, 39 * 3 + 142 + 5);  // altimeter: mean time -> inoperative
    EXPECT_EQ(rel.fail_type[3], 3);
    click(19, 282 + 2, 39 * 3 + 121 + 5);  // its minutes, tens up
    EXPECT_LE(rel.fail_time_max[3], 20.0f);
    EXPECT_GE(rel.fail_time_max[3], 15.0f);

    // The equipment window's right slider draws only its own column.
    for (int i = 9; i <= 29; i++) rel.fail_type[i] = 3;
    open(20);
    click(20, 360, 20);
    EXPECT_EQ(rel.eq2_fail_rat, 0.0f);
    for (int i = 9; i <= 29; i++) EXPECT_EQ(rel.fail_type[i], i >= 19 ? 1 : 3);

    rel.total_fail_entry = 0.0f;
    open(18);
    for (int k = 0; k < 12; k++) click(18, 166 + 2, 71 + 5);
    EXPECT_EQ(rel.total_fail_entry, 9.0f);
}

TEST_F(settings_windows, sound_warning_and_simple_weather_controls)
{
    struct flag_case {
        int window, x, y;
        int* flag;
    };
    const flag_case flags[] = {
        {21, 19, 18, &msc.sound_on},   {21, 19, 41, &msc.warn_bb},         {21, 19, 64, &atc.voice_out},
        {21, 19, 87, &atc.text_out},   {22, 19, 29, &msc.warn_frame},      {22, 19, 76, &msc.warn_overspeed},
        {22, 19, 123, &msc.warn_flaps}, {11, 246, 462, &atm.change_precip}, {11, 246, 496, &atm.change_micro},
    };
    for (const flag_case& f : flags) {
        SCOPED_TRACE(f.y);
        open(f.window);
        int before = *f.flag;
        click(f.window, f.x - 2, f.y - 2);  // the corner of the box's hit area
        EXPECT_EQ(*f.flag, !before);
        click(f.window, f.x + 10, f.y + 10);  // just outside it
        EXPECT_EQ(*f.flag, !before);
    }

    scn.time = 1;
    atm.meteorite_code = 4;
    atm.rway_fric_code = 1;
    open(9);
    click(9, 16 + 68 + 5, 52 + 5);
    EXPECT_EQ(scn.time, 2);
    open(10);
    click(10, 20 + 71 + 5, 53 + 5);
    EXPECT_EQ(atm.meteorite_code, 1);
    open(12);
    click(12, 20 + 71 + 5, 53 - 10);
    EXPECT_EQ(atm.rway_fric_code, 3);

    atm.wave_length = 0.5f * con.fttomtrs;
    atm.wave_dir = 359;
    atm.wave_amp = 99.0f * con.fttomtrs;
    open(13);
    click(13, 18 + 22, 110 + 30);  // wave length down: at least 1 ft
    EXPECT_NEAR(atm.wave_length * con.mtrstoft, 1.0f, 0.001f);
    click(13, 18 + 12, 220 + 5);  // direction tens up
    EXPECT_EQ(atm.wave_dir, 369);
    click(13, 18 + 2, 55 + 5);  // height tens up: at most 99.9 ft
    EXPECT_NEAR(atm.wave_amp * con.mtrstoft, 99.9f, 0.01f);
}

TEST_F(settings_windows, world_map_click_flies_to_the_region_there)
{
    set_fltvars(START_CHOSEN);
    open(4);
    // KSBD lies at x 139.6, y 131.1 of the map.
    click(4, 140, 131);
    EXPECT_EQ(mnw.up[4], 0);
    EXPECT_EQ(env.lat_sou, 33);
    EXPECT_EQ(env.lon_wes, -119);
    EXPECT_EQ(msc.loc_index, airport("KRAL"));  // the airport nearest the region's centre
}

TEST_F(settings_windows, isometric_region_shows_the_flight_path_in_red_and_yellow)
{
    auto path_pixels = []() {
        int n = 0;
        for (int y = 11; y < 529; y++)
            for (int x = 11; x < 750; x++) n += win_pixels[25][y][x] == 17 || win_pixels[25][y][x] == 18;
        return n;
    };
    scn.draw_lights = 0;
    open(25);
    EXPECT_EQ(path_pixels(), 0);  // no recorded path: terrain only
    EXPECT_NE(pixel(25, 380, 270), scn.base_color);
    for (int k = 0; k < 20; k++) {
        pat.inited[k] = 1;
        pat.xyztpp[k][0] = planex[80][70] + 500.0f * static_cast<float>(k);
        pat.xyztpp[k][1] = planey[80][70];
        pat.xyztpp[k][2] = 1000.0f;
    }
    open(25);
    EXPECT_GT(path_pixels(), 20);
}

TEST_F(settings_windows, a_held_press_repeats_the_window_click_after_half_a_second)
{
    set.damp = 0.0f;
    rel.ins_fail_rat = 0.0f;
    open(19);
    msc.mousedown = 0;
    simulate_pass();
    msc.mx = 30;
    msc.my = 78;
    msc.mousedown = 1;
    handlewindowclick(19);
    EXPECT_EQ(rel.ins_fail_rat, 1.0f);
    rel.ins_fail_rat = 0.0f;  // would come back only through a repeated click
    simulate_pass();
    EXPECT_EQ(rel.ins_fail_rat, 0.0f);
    headless_advance_clock(600);
    simulate_pass();
    EXPECT_EQ(rel.ins_fail_rat, 1.0f);
    msc.mousedown = 0;
}

}  // namespace
}  // namespace sylvair
