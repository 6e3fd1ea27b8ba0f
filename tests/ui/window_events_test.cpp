// window_events_test.cpp -- key translation, the simulator keys, keypad and free-view limits,
// mouse state, closing windows and quitting, all through the headless message queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "aircraft/aircraft_state.h"
#include "atc/atc_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "flightmodel/flight_step.h"
#include "flightmodel/ground_contact.h"
#include "flightmodel/test_aircraft.h"
#include "output/output_state.h"
#include "panel/crash_display.h"
#include "panel/panel_state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "render/render_state.h"
#include "systems/systems_state.h"
#include "ui/menu_bar.h"
#include "ui/ui_fixture.h"
#include "ui/window_events.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

constexpr float TWO_PI = 6.2831853f;

class window_events : public ui_test {
protected:
    void SetUp() override
    {
        ui_test::SetUp();
        write_database("apt_dat", {airport_line("KSBD", "San Bernardino", 34.1f, -117.2f, 6, 'x', 60, 10000, 150, 1150)});
        write_database("nav_dat", {"3 34.0 -117.0 2000 112 20 0 AAA  ALPHA VORTAC"});
        make_test_aircraft();  // starts the tables afresh, so before the world
        load_world(33, -119);
        set.view_type = 601;
    }
    static void mouse(int kind, int x, int y)
    {
        headless_push_event(platform_event{kind, x, y, 0, 0});
        MACIBM_pump_messages();
    }
};

TEST_F(window_events, key_translation)
{
    struct key_case {
        int key, shift, kind, code;
    };
    const key_case cases[] = {
        {KEY_F1, 0, KEYS_FUNCTION, 19},      {KEY_F1, 1, KEYS_FUNCTION, 31},
        {KEY_F1 + 8, 0, KEYS_FUNCTION, 27},  {KEY_F1 + 8, 1, KEYS_FUNCTION, 39},
        {KEY_F1 + 9, 0, KEYS_NONE, 0},       // F10 is not used
        {KEY_BACKSPACE, 0, KEYS_FUNCTION, 28}, {KEY_BACKSPACE, 1, KEYS_FUNCTION, 40},
        {KEY_F1 + 10, 0, KEYS_FUNCTION, 29}, {KEY_F1 + 11, 1, KEYS_FUNCTION, 42},
        {KEY_KP0 + 5, 0, KEYS_YOKE, 207},    {KEY_KP0 + 2, 0, KEYS_YOKE, 208},
        {KEY_KP0 + 8, 0, KEYS_YOKE, 209},    {KEY_KP0 + 3, 1, KEYS_YOKE, 213},
        {KEY_KP0 + 7, 0, KEYS_CHAR, '7'},
        {KEY_UP, 0, KEYS_FREEVIEW, 27},      {KEY_LEFT, 0, KEYS_FREEVIEW, 25},
        {KEY_DOWN, 0, KEYS_FREEVIEW, 28},    {KEY_RIGHT, 1, KEYS_FREEVIEW, 26},
        {'1', 0, KEYS_CHAR, '1'},            {'1', 1, KEYS_CHAR, '!'},
        {'2', 1, KEYS_CHAR, '@'},            {'3', 1, KEYS_CHAR, '#'},
        {'0', 1, KEYS_CHAR, ')'},            {'q', 0, KEYS_CHAR, 'q'},
        {'q', 1, KEYS_CHAR, 'Q'},            {'-', 1, KEYS_CHAR, '_'},
        {'=', 1, KEYS_CHAR, '+'},            {'\\', 1, KEYS_CHAR, '|'},
        {'/', 1, KEYS_CHAR, '?'},            {',', 1, KEYS_CHAR, '<'},
        {';', 1, KEYS_CHAR, ':'},            {'`', 1, KEYS_CHAR, '~'},
        {'[', 1, KEYS_CHAR, '{'},            {' ', 1, KEYS_CHAR, ' '},
        {KEY_HOME, 0, KEYS_NONE, 0},
    };
    for (const key_case& c : cases) {
        SCOPED_TRACE(c.key);
        SCOPED_TRACE(c.shift);
        int code = -1;
        EXPECT_EQ(translate_key(c.key, c.shift, code), c.kind);
        if (c.kind != KEYS_NONE) {
            EXPECT_EQ(code, c.code);
        }
    }
}

TEST_F(window_events, q_and_e_walk_the_view_circle)
{
    struct circle_case {
        int from;
        char key;
        int to;
    };
    const circle_case cases[] = {
        {601, 'q', 605}, {605, 'q', 607}, {607, 'q', 609}, {609, 'q', 612}, {612, 'q', 610},
        {610, 'q', 608}, {608, 'q', 606}, {606, 'q', 601}, {601, 'e', 606}, {612, 'e', 609},
        {605, 'e', 601}, {619, 'q', 605}, {619, 'e', 606}, {614, 'q', 605},
    };
    for (const circle_case& c : cases) {
        SCOPED_TRACE(c.from);
        SCOPED_TRACE(c.key);
        set.view_type = c.from;
        key(c.key, 0);
        EXPECT_EQ(set.view_type, c.to);
    }
}

TEST_F(window_events, view_keys_and_the_replay_view)
{
    key('a', 0);
    EXPECT_EQ(set.view_type, 619);
    EXPECT_EQ(set.view_is_fullscreen, 0);
    key('z', 0);
    EXPECT_EQ(set.view_type, 612);
    EXPECT_EQ(set.view_is_fullscreen, 1);
    key('3', KEYMOD_SHIFT);
    EXPECT_EQ(set.view_type, 616);

    // While the replay owns the view only "," acts.
    set.view_type = 999;
    key(',', 0);
    EXPECT_EQ(scn.lamp, 1);
    key('w', 0);
    key('1', KEYMOD_SHIFT);
    EXPECT_EQ(set.view_type, 999);
    EXPECT_EQ(ott.HDSLCT, 0);
}

TEST_F(window_events, replay_camera_keys_fly_orbit_and_jump_along_the_track)
{
    set.view_type = 999;
    msc.prd = 0.1f;
    msc.x_view = msc.y_view = msc.z_view = 0.0f;
    scn.psi180rad = 0.5f * 3.14159265f;  // looking east, 30 degrees up
    scn.the180rad = 0.5235988f;
    struct step { char key; int held; float x, y, z; };
    const step steps[] = {
        {'i', 0, 86.6f, 0.0f, 50.0f},     // forward along the view, 100 m
        {'K', 0, 0.0f, 0.0f, 0.0f},       // back
        {'j', 0, 0.0f, 100.0f, 0.0f},     // left of east is north
        {'L', 0, 0.0f, 0.0f, 0.0f},
        {'I', 1, 173.2f, 0.0f, 100.0f},   // with the button held: 2000 m/s for one period
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.key);
        msc.mousedown = s.held;
        handle_simkey(s.key);
        EXPECT_NEAR(msc.x_view, s.x, 0.05f);
        EXPECT_NEAR(msc.y_view, s.y, 0.05f);
        EXPECT_NEAR(msc.z_view, s.z, 0.05f);
    }
    msc.mousedown = 0;

    // Orbit around the track's centroid at its radius.
    pat.centroid_x = 1000.0f;
    pat.centroid_y = 2000.0f;
    pat.circ_rad = 5000.0f;
    handle_simkey('c');
    float psi = 0.5f * 3.14159265f + 0.05f;
    EXPECT_NEAR(scn.psi180rad, psi, 1e-5f);
    EXPECT_NEAR(msc.x_view, 1000.0f - 5000.0f * std::sin(psi), 0.05f);
    EXPECT_NEAR(msc.y_view, 2000.0f - 5000.0f * std::cos(psi), 0.05f);

    // Jumps land on recorded points only, wrapping round the ring; the camera sits behind.
    pat.cntr_replay = 0;
    pat.inited[3] = pat.inited[7] = 1;
    pat.xyztpp[7][0] = 500.0f;
    pat.xyztpp[7][2] = 300.0f;
    pat.xyztpp[7][4] = 0.0f;  // heading north, level
    handle_simkey('f');
    EXPECT_EQ(pat.cntr_replay, 3);
    handle_simkey('F');
    EXPECT_EQ(pat.cntr_replay, 7);
    float d = 20.0f * std::max(pln.semilen[4], pln.semilen[6]);
    float c3 = std::cos(3.0f * con.degtorad), s3 = std::sin(3.0f * con.degtorad);
    EXPECT_NEAR(msc.x_view, 500.0f + d * c3 * std::sin(15.0f * con.degtorad), 0.05f);
    EXPECT_NEAR(msc.y_view, -d * c3 * std::cos(15.0f * con.degtorad), 0.05f);
    EXPECT_NEAR(msc.z_view, 300.0f + d * s3, 0.05f);
    EXPECT_NEAR(scn.psi180rad, -con.degtorad, 1e-6f);
    handle_simkey('F');  // 4 at a time from 7 comes round to 3
    EXPECT_EQ(pat.cntr_replay, 3);
    pat.inited[3] = pat.inited[7] = 0;
    handle_simkey('f');  // nothing recorded: the camera stays
    EXPECT_EQ(pat.cntr_replay, 3);
}

TEST_F(window_events, shift_1_disconnects_the_autopilot)
{
    // Heading select goes off with the rest, from any mode and from none.
    for (int from_none = 0; from_none < 2; from_none++) {
        SCOPED_TRACE(from_none);
        int on = !from_none;
        ott.HDSLCT = ott.NAV[0] = ott.ALHOLD = ott.VVHOLD = ott.GS2 = ott.ASHOLD = on;
        key('1', KEYMOD_SHIFT);
        EXPECT_EQ(ott.HDSLCT + ott.NAV[0] + ott.NAV[1] + ott.ALHOLD + ott.VVHOLD + ott.GS2 + ott.ASHOLD, 0);
    }
}

TEST_F(window_events, the_d_key_opens_the_low_enroute_chart)
{
    key('d', 0);
    EXPECT_EQ(mnw.up[3], 1);
    EXPECT_EQ(msc.map_type, 503);
}

TEST_F(window_events, a_crash_starts_the_next_flight_on_the_runway_once_the_step_is_over)
{
    msc.prd = 0.05f;
    pln.gearEQ = 1;  // stiff wheels under the centre of gravity, so that it can start on the runway
    pln.h_eqlbm = 1.0f;
    pln.ngearcon = pln.mgearcon = 50000.0f;
    pln.ngeardmp = pln.mgeardmp = 5000.0f;
    pln.m_max = 1200.0f;  // the wheels take up to five times the greatest weight
    msc.typestart = TYPESTART_RUNWAY;
    set_fltvars(START_CHOSEN);
    double x0 = flt.x, y0 = flt.y, vx0 = flt.vx, vy0 = flt.vy, vz0 = flt.vz;
    msc.typestart = TYPESTART_FINAL;  // as if this flight had begun on final
    flt.x += 200.0;
    float ground;
    int i, j, t;
    find_local_h(static_cast<float>(flt.x), static_cast<float>(flt.y), ground, i, j, t);
    flt.z = flt.h = ground - 0.3f;
    on_water[i][j][0] = on_water[i][j][1] = 0;  // dry land under the wheels
    flt.vz = flt.vu = -15.0f;  // onto the ground at 3000 ft/min
    int crashes = crash_count();
    deg2integ();
    EXPECT_EQ(crash_count(), crashes + 1);
    EXPECT_EQ(msc.typestart, TYPESTART_RUNWAY);
    // The new flight stands where a runway start puts it, untouched by the crash's forces.
    EXPECT_EQ(flt.x, x0);
    EXPECT_EQ(flt.y, y0);
    EXPECT_EQ(flt.vx, vx0);
    EXPECT_EQ(flt.vy, vy0);
    EXPECT_EQ(flt.vz, vz0);
}

// Capital letters tune the radios; the upper row's keys act only beside a VOR indicator or RMI.
TEST_F(window_events, capital_letters_tune_the_radio_stack)
{
    nav.nf[1] = 117;
    nav.nf100[1] = 0;
    nav.adf3 = 9;
    nav.tran4 = 0;
    key('h', KEYMOD_SHIFT);  // H: NAV 2 megahertz up, wrapping
    key('j', KEYMOD_SHIFT);  // J: NAV 2 fraction down, wrapping
    key('/', KEYMOD_SHIFT);  // ?: third ADF digit up
    key(',', KEYMOD_SHIFT);  // <: fourth transponder digit up
    EXPECT_EQ(nav.nf[1], 108);
    EXPECT_EQ(nav.nf100[1], 95);
    EXPECT_EQ(nav.adf3, 0);
    EXPECT_EQ(nav.tran4, 1);
    nav.nf[0] = 110;
    pln.supptype = 4;  // a GPS in place of the upper row
    key('y', KEYMOD_SHIFT);
    EXPECT_EQ(nav.nf[0], 110);
    pln.supptype = 1;
    key('y', KEYMOD_SHIFT);
    EXPECT_EQ(nav.nf[0], 111);
}

TEST_F(window_events, space_launches_an_armed_catapult_then_opens_atc)
{
    flt.cat_stage = 27;
    key(' ', 0);
    EXPECT_EQ(flt.cat_stage, 28);
    EXPECT_EQ(atc.menu_up, 0);
    key(' ', 0);
    EXPECT_EQ(atc.menu_up, 1);
    EXPECT_EQ(atc.menu_level, 5);
    key(' ', 0);
    EXPECT_EQ(atc.menu_up, 0);
}

TEST_F(window_events, keypad_control_is_limited_and_5_keeps_pitch)
{
    for (int k = 0; k < 30; k++) key(KEY_KP0 + 2, 0);
    EXPECT_FLOAT_EQ(set.MK_ptch, 1.0f);
    for (int k = 0; k < 15; k++) key(KEY_KP0 + 4, 0);
    EXPECT_FLOAT_EQ(set.MK_roll, -1.0f);
    key(KEY_KP0 + 3, 0);
    EXPECT_NEAR(set.MK_hdng, 0.1f, 1e-6f);
    key(KEY_KP0 + 8, 0);
    EXPECT_NEAR(set.MK_ptch, 0.95f, 1e-6f);
    key(KEY_KP0 + 5, 0);
    EXPECT_EQ(set.MK_roll, 0.0f);
    EXPECT_EQ(set.MK_hdng, 0.0f);
    EXPECT_NEAR(set.MK_ptch, 0.95f, 1e-6f);
    // The keypad keeps acting while a sub-window is open.
    MACIBM_startwind(9, 1);
    key(KEY_KP0 + 6, 0);
    EXPECT_NEAR(set.MK_roll, 0.1f, 1e-6f);
}

TEST_F(window_events, free_view_turns_one_frame_period_and_stays_in_range)
{
    msc.prd = 0.05f;
    msc.freeviewxy = 0.02f;
    key(KEY_RIGHT, 0);
    EXPECT_NEAR(msc.freeviewxy, TWO_PI - 0.03f, 1e-5f);
    key(KEY_LEFT, 0);
    EXPECT_NEAR(msc.freeviewxy, 0.02f, 1e-5f);
    msc.freeviewz = 1.55f;
    key(KEY_UP, 0);
    EXPECT_FLOAT_EQ(msc.freeviewz, 0.5f * 3.14159265f);
    msc.freeviewz = 0.01f;
    key(KEY_DOWN, 0);
    EXPECT_EQ(msc.freeviewz, 0.0f);
}

TEST_F(window_events, mouse_state_and_the_dragging_window)
{
    mouse(EV_MOUSE_MOVE, 300, 124);
    EXPECT_EQ(msc.mx, 300);
    EXPECT_EQ(msc.my, 100);
    msc.event = 0;
    mouse(EV_MOUSE_DOWN, 310, 134);
    EXPECT_EQ(msc.mousedown, 1);
    EXPECT_EQ(msc.dragtime, 0.0f);
    EXPECT_EQ(msc.event, 1);
    EXPECT_EQ(mnw.dragging_index, 0);
    EXPECT_EQ(msc.my, 110);
    EXPECT_EQ(headless_cursor_shown(), 0);  // flying with the mouse shows no pointer
    mouse(EV_MOUSE_UP, 310, 134);
    EXPECT_EQ(msc.mousedown, 0);
    mouse(EV_MOUSE_MOVE, 300, 10);  // over the menu bar it comes back
    EXPECT_EQ(headless_cursor_shown(), 1);

    // A click inside a sub-window's client area makes it the dragging window.
    MACIBM_startwind(9, 1);
    MACIBM_startwind(0, 1);
    mouse(EV_MOUSE_DOWN, mnw.x[9] + 20, mnw.y[9] + 40);
    EXPECT_EQ(mnw.dragging_index, 9);
    EXPECT_EQ(active_dc, 9);
    EXPECT_EQ(headless_cursor_shown(), 1);
    mouse(EV_MOUSE_UP, mnw.x[9] + 20, mnw.y[9] + 40);
}

TEST_F(window_events, closing_windows_applies_their_settings)
{
    // Instrument and equipment reliability windows put every failed part back.
    rel.ss_asi = rel.efis_2 = 0;
    MACIBM_startwind(19, 1);
    MACIBM_killwind(19);
    EXPECT_EQ(rel.ss_asi + rel.efis_2, 2);
    rel.engine[3] = rel.lagear[1] = rel.trotor = 0;
    set.gear_time[1] = 3.0f;
    MACIBM_startwind(20, 1);
    MACIBM_killwind(20);
    EXPECT_EQ(rel.engine[3] + rel.lagear[1] + rel.trotor, 3);
    EXPECT_EQ(set.gear_time[1], 0.0f);

    // Weights: an overweight aircraft is told so.
    int alerts = headless_alert_count();
    pln.m_max = 1000.0f;
    flt.m_total = 1200.0f;
    MACIBM_startwind(17, 1);
    MACIBM_killwind(17);
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    EXPECT_STREQ(headless_last_alert(2), "You SHOULD reduce your fuel or fixed load.");
    flt.m_total = 900.0f;
    MACIBM_startwind(16, 1);
    MACIBM_killwind(16);
    EXPECT_EQ(headless_alert_count(), alerts + 1);

    // The weather atmosphere redraws the thermal map from the share of thermal cells.
    for (float part : {0.0f, 1.0f}) {
        atm.thermal_part = part;
        MACIBM_startwind(11, 1);
        MACIBM_killwind(11);
        int on = 0;
        for (int i = 0; i < GRID_I; i++)
            for (int j = 0; j < GRID_J; j++) on += atm.therm_on_poly[i][j];
        EXPECT_EQ(on, part > 0.5f ? GRID_I * GRID_J : 0);
    }
}

TEST_F(window_events, closing_the_airport_by_id_window_goes_there_by_its_close_box)
{
    C_to_C("KSBD", msc.apt_id_req);
    msc.loc_index = -5;
    msc.rway_sel = 3;
    MACIBM_startwind(1, 1);
    // The close box sits at the right end of the title bar.
    int x = mnw.x[1] + mnw.dx[1] - 12, y = mnw.y[1] + 12;
    mouse(EV_MOUSE_DOWN, x, y);
    mouse(EV_MOUSE_UP, x, y);
    EXPECT_EQ(mnw.up[1], 0);
    EXPECT_EQ(msc.loc_index, 0);
    EXPECT_EQ(msc.rway_sel, 0);
}

// The next pass of the message pump ends the program silently, having saved the preferences.
void expect_the_program_ends_saving_preferences()
{
    try {
        MACIBM_pump_messages();
        ADD_FAILURE() << "the closed window did not end the program";
    } catch (const exit_alert_exception& e) {
        EXPECT_EQ(e.has_message, 0);
    }
    std::ifstream f(prefs_path);
    EXPECT_TRUE(f.good());
}

TEST_F(window_events, quitting_the_main_window_saves_the_preferences)
{
    headless_push_event(platform_event{EV_QUIT, 0, 0, 0, 0});
    expect_the_program_ends_saving_preferences();
}

TEST_F(window_events, closing_the_window_during_an_alert_ends_the_program_at_the_next_pass)
{
    headless_push_event(platform_event{EV_QUIT, 0, 0, 0, 0});
    MACIBM_alert("You just extended the flaps above Vfe.", "", "", "", 0);
    expect_the_program_ends_saving_preferences();
}

}  // namespace
}  // namespace sylvair
