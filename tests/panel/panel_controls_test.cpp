// panel_controls_test.cpp -- the power-quadrant levers and their keys, the switches, buttons
// and knobs of the panel, and the indicators they draw.
#include "panel/panel_controls.h"

#include <cstring>

#include "atc/atc_state.h"

#include "panel/panel_draw.h"
#include "panel/panel_update.h"
#include "systems/control_laws.h"
#include "panel_fixture.h"
#include "ui/window_events.h"
#include "world/world_state.h"

namespace sylvair {

// Fixture for the control tests: a two-engine aircraft with flaps and a working pitch trim, and
// every lever resting at its starting row. finish_readin2 is called only after all of these fields
// are set, so it sees these values rather than the base fixture's.
class panel_controls : public panel_test {
protected:
    void SetUp() override
    {
        panel_test::SetUp();
        pln.entype = 3;
        pln.numen = 2;
        pln.flapEQ = 1;
        pln.hstbtrimmax = 0.5f;
        rel.sttrim = 1;
        // All four engine slots are set, even though numen is 2, so any index a test reaches
        // starts alike: reverse lock working, throttle at row 563, and propeller and mixture at
        // 550.
        for (int e = 0; e < 4; e++) {
            rel.revlok[e] = 1;
            ins.thro[e] = 563;
            ins.prop[e] = ins.mixt[e] = 550;
        }
        ins.flap = 446;
        ins.slat = 463;
        ins.sbrk = 463;
        finish_readin2();
    }
};

TEST_F(panel_controls, throttle_drag_follows_the_lever_law)
{
    // Each case gives the aircraft options, the mouse row and how long the drag has lasted, then
    // the expected knob row and engine state. Without a burner the knob lands 7 rows above the
    // mouse (522 to 515) and asks (563 - knob) / 48. So row 539 asks 24 / 48 = 0.5. With a burner
    // only the top two rows light it, and row 539 asks 0.5 / 0.95. A reversing drag below idle
    // holds at row 551 until a second has passed.
    struct {
        float burner;
        int reversers;
        int mouse_y;
        float dragtime;
        int knob;
        float request;
        int burning, reversing;
    } cases[] = {
        {0, 0, 522, 0, 515, 1.0f, 0, 0},              // full
        {0, 0, 546, 0, 539, 0.5f, 0, 0},              // half
        {0, 0, 600, 0, 563, 0.0f, 0, 0},              // below the box: not taken, stays at idle
        {0, 0, 570, 0, 563, 0.0f, 0, 0},              // idle
        {2000, 0, 522, 0, 515, 1.0f, 1, 0},           // afterburner in the top two rows
        {2000, 0, 524, 0, 517, 1.0f, 0, 0},           // full without it
        {2000, 0, 546, 0, 539, 0.5f / 0.95f, 0, 0},
        {0, 1, 570, 0.5f, 551, 0.01f / 0.76f, 0, 0},    // held at the reverse gate
        {0, 1, 570, 1.5f, 563, 1.0f, 0, 1},           // after a second: full reverse
        {0, 1, 522, 0, 515, 1.0f, 0, 0},
    };
    // Both throttles go back to idle with no request before each case, so no case inherits the
    // previous one's lever position.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "burner " << c.burner << " rev " << c.reversers << " y " << c.mouse_y);
        pln.burnerinc = c.burner;
        pln.revthrustEQ = c.reversers;
        for (int e = 0; e < 2; e++) {
            ins.thro[e] = 563;
            flt.throrequest[e] = 0.0f;
        }
        msc.dragtime = c.dragtime;
        // osthr + 673 is the gang bar, so one drag must set both engines; the loop below checks
        // index 0 and index 1 alike.
        enginecondrag(osthr + 673, c.mouse_y);  // the gang bar takes both engines
        for (int e = 0; e < 2; e++) {
            EXPECT_EQ(ins.thro[e], c.knob);
            EXPECT_NEAR(flt.throrequest[e], c.request, 1e-4f);
            EXPECT_EQ(flt.after_burning[e], c.burning);
            EXPECT_EQ(flt.revving_thrust[e], c.reversing);
        }
    }
}

// A drag in the second engine's column moves only engine 1, leaving engine 0's knob at idle. After
// clearing revlok[0], a full-forward drag on engine 0 still asks 1.0 but sets reverse thrust on
// that engine alone.
TEST_F(panel_controls, each_throttle_column_takes_its_own_engine_and_a_failed_lock_reverses)
{
    enginecondrag(osthr + thro_x[1] + 12, 522);
    EXPECT_EQ(flt.throrequest[0], 0.0f);
    EXPECT_EQ(flt.throrequest[1], 1.0f);
    EXPECT_EQ(ins.thro[0], 563);
    rel.revlok[0] = 0;
    enginecondrag(osthr + thro_x[0] + 3, 522);
    EXPECT_EQ(flt.throrequest[0], 1.0f);
    EXPECT_EQ(flt.revving_thrust[0], 1);
    EXPECT_EQ(flt.revving_thrust[1], 0);
}

// A drag at row 458 snaps the knob to row 454, the 7-degree detent. Key '2' then steps through 7,
// 20, 35 and 50 and stops there; '1' steps back through 35, 20, 7 and 0 and stops at 0.
TEST_F(panel_controls, flap_keys_and_drags_snap_to_the_detents)
{
    enginecondrag(oseng + 660, 458);  // knob row 455
    EXPECT_EQ(ins.flap, 454);
    EXPECT_EQ(flt.flaprequest, 7);
    ins.flap = 446;
    const int down[] = {7, 20, 35, 50, 50};
    for (int want : down) {
        handle_simkey('2');
        EXPECT_EQ(flt.flaprequest, want);
    }
    const int up[] = {35, 20, 7, 0, 0};
    for (int want : up) {
        handle_simkey('1');
        EXPECT_EQ(flt.flaprequest, want);
    }
    // Without flaps the lever does nothing.
    pln.flapEQ = 0;
    handle_simkey('2');
    EXPECT_EQ(flt.flaprequest, 0);
    EXPECT_EQ(ins.flap, 446);
}

// With automatic slats, the first flap detent also moves the slat knob from row 463 to 483 and
// asks for full slats. Taking the flaps back to 0 returns both.
TEST_F(panel_controls, automatic_slats_follow_the_first_flap_detent)
{
    pln.slatEQ = pln.autoslatEQ = 1;
    handle_simkey('2');
    EXPECT_EQ(ins.slat, 483);
    EXPECT_EQ(flt.slatrequest, 1.0f);
    handle_simkey('1');
    EXPECT_EQ(ins.slat, 463);
    EXPECT_EQ(flt.slatrequest, 0.0f);
}

// Each array gives flt.sbrk after each key. '6' climbs 1, 2 and stops at 2; '5' comes back down.
// Only with autosbrkEQ does the third '5' go past 0 to -1, the armed state.
TEST_F(panel_controls, speed_brake_arms_only_when_automatic)
{
    pln.sbrkEQ = 1;
    const int keys[] = {'6', '6', '6', '5', '5', '5'};
    const int manual[] = {1, 2, 2, 1, 0, 0};
    const int automatic[] = {1, 2, 2, 1, 0, -1};
    for (int a = 0; a < 2; a++) {
        pln.autosbrkEQ = a;
        ins.sbrk = 463;
        for (int k = 0; k < 6; k++) {
            SCOPED_TRACE(testing::Message() << "auto " << a << " key " << k);
            handle_simkey(keys[k]);
            EXPECT_EQ(flt.sbrk, a ? automatic[k] : manual[k]);
        }
    }
}

// Three '5' presses arm the brakes. One control pass in the air, then one on the surface, must
// deploy them to 2, move the knob to row 483 and light the yellow brake lamp.
TEST_F(panel_controls, automatic_brakes_move_the_lever_and_light_they_set)
{
    pln.sbrkEQ = pln.autosbrkEQ = pln.autofbrkEQ = 1;
    set.controls_type = -1;
    for (int k = 0; k < 3; k++) handle_simkey('5');  // armed
    ASSERT_EQ(flt.sbrk, -1);
    flt.onsurface = 0;
    control();
    flt.onsurface = 1;  // touchdown: the armed brakes deploy, the wheel brakes set
    control();
    EXPECT_EQ(flt.sbrk, 2);
    EXPECT_EQ(ins.sbrk, 483);
    EXPECT_EQ(at(osrad + 497, 562), PCOL_YELLOW);
    handle_simkey('6');  // "more" keeps them full
    EXPECT_EQ(flt.sbrk, 2);
    handle_simkey('5');  // "less" takes them to half
    EXPECT_EQ(flt.sbrk, 1);
}

// Lever keys still act while a full-screen view covers the panel: two '2' presses reach request
// 20, with the knob at row 468.
TEST_F(panel_controls, lever_keys_step_on_behind_a_full_screen_view)
{
    set.view_is_fullscreen = 1;
    handle_simkey('2');
    handle_simkey('2');
    EXPECT_EQ(flt.flaprequest, 20);
    EXPECT_EQ(ins.flap, 468);
    handle_simkey('1');
    EXPECT_EQ(flt.flaprequest, 7);
}

// 200 wheel drags take trim from 0 to 0.5, so each call moves it 0.0025. The 200 '[' presses must
// bring it back to exactly 0. With rel.sttrim cleared, '[' leaves the trim where it is.
TEST_F(panel_controls, trim_wheel_runs_the_whole_range_in_twenty_seconds_unless_failed)
{
    for (int k = 0; k < 200; k++) enginecondrag(ostrm + 787, 564);  // 10 s nose up
    EXPECT_NEAR(flt.trim, 0.5f, 1e-4f);
    for (int k = 0; k < 200; k++) handle_simkey('[');
    EXPECT_NEAR(flt.trim, 0.0f, 1e-4f);
    rel.sttrim = 0;
    handle_simkey('[');
    EXPECT_NEAR(flt.trim, 0.0f, 1e-4f);
}

// Function-key codes 20 and 19 step both throttles by 2 rows, 563 to 561 and back. The shifted
// codes act only when set.eq_thr allows separate levers. A mixture step of 2 rows, 550 to 548,
// gives 2 / 35 in flt.mixt.
TEST_F(panel_controls, power_lever_keys_step_the_levers)
{
    set.eq_thr = 0;
    function_key(20);  // F2: throttles forward
    EXPECT_EQ(ins.thro[0], 561);
    EXPECT_EQ(ins.thro[1], 561);
    function_key(19);  // F1: back
    EXPECT_EQ(ins.thro[0], 563);
    function_key(31);  // Shift+F1 means nothing without separate levers
    EXPECT_EQ(ins.thro[0], 563);
    set.eq_thr = 1;
    function_key(32);  // Shift+F2: the second engine only
    EXPECT_EQ(ins.thro[0], 563);
    EXPECT_EQ(ins.thro[1], 561);
    function_key(39);  // Shift+F9: first mixture richer
    EXPECT_EQ(ins.mixt[0], 548);
    EXPECT_NEAR(flt.mixt[0], 2.0f / 35.0f, 1e-5f);
}

// The first '.' passes the gate: reversing is set and the knob stays at idle row 563. The second
// clears reversing and leaves the knob at row 551.
TEST_F(panel_controls, reverse_key_passes_the_gate_and_returns_to_idle)
{
    pln.revthrustEQ = 1;
    handle_simkey('.');
    EXPECT_EQ(flt.revving_thrust[0], 1);
    EXPECT_EQ(ins.thro[0], 563);
    handle_simkey('.');
    EXPECT_EQ(flt.revving_thrust[0], 0);
    EXPECT_EQ(ins.thro[0], 551);
}

// A full redraw puts the flap mark at row 447. A second pass with nothing changed must touch no
// pixel. The loop advances flt.flap one unit a pass, so the mark travels step by step; afterwards
// no white may remain in rows 446 to 499. The trim jump to 0.5 must erase the centred pointer at
// row 544 and draw one at row 564.
TEST_F(panel_controls, flap_mark_and_trim_pointer_move_only_when_their_values_move)
{
    paint_window(MARK);
    ins.tickle_all = 1;
    updatepanel();
    EXPECT_EQ(at(oseng + 649, 447), PCOL_WHITE);  // flaps up
    EXPECT_EQ(at(oseng + 649, 500), MARK);
    paint_window(MARK);
    updatepanel();
    EXPECT_EQ(changed_pixels(MARK), 0);  // nothing moved: nothing drawn
    // The flaps travel one step a pass; the trim jumps.
    for (flt.flap = 1; flt.flap <= 50; flt.flap++) updatepanel();
    flt.flap = 50;
    flt.trim = 0.5f;
    updatepanel();
    for (int r = 446; r < 500; r++) EXPECT_NE(at(oseng + 649, r), PCOL_WHITE) << r;  // no mark left behind
    EXPECT_EQ(at(oseng + 649, 501), PCOL_WHITE);
    EXPECT_EQ(at(ostrm + 787, 544), PCOL_BLACK);  // the centred pointer erased
    EXPECT_NE(at(ostrm + 787, 564), MARK);
}

// A click on the outside view at (400, 100) turns mouse flying on, and a click at (0, 27) turns it
// off. While atc.menu_up is set, the outside click leaves it off.
TEST_F(panel_controls, outside_view_click_toggles_mouse_flying_unless_the_atc_menu_is_up)
{
    panclick(400, 100);
    EXPECT_EQ(msc.mouse_is_joy, 1);
    panclick(0, 27);
    EXPECT_EQ(msc.mouse_is_joy, 0);
    atc.menu_up = 1;
    panclick(400, 100);
    EXPECT_EQ(msc.mouse_is_joy, 0);
}

// Each start value is stored in stored units and read back in display units, so the unit
// conversion is part of what is checked. The cases show 100-foot altitude steps rounded to the
// hundred, 4950 to 5100; 90000 and 0 held; vertical speed reaching -9000; airspeed 898 rounded to
// 900. A click beside the box changes nothing.
TEST_F(panel_controls, autopilot_targets_step_round_and_limit)
{
    struct {
        float* target;
        float to_display;  // display units per stored unit
        float start;       // display units
        int x, y;
        float want;
    } cases[] = {
        {&ott.al_hold, con.mtrstoft, 4950.0f, 310, 260, 5100.0f},   // 5050 rounds up to 5100
        {&ott.al_hold, con.mtrstoft, 4950.0f, 310, 265, 4900.0f},   // row 265 steps down
        {&ott.al_hold, con.mtrstoft, 90000.0f, 310, 255, 90000.0f},
        {&ott.al_hold, con.mtrstoft, 0.0f, 325, 275, 0.0f},
        {&ott.vv_hold, con.msctofpm, -8950.0f, 400, 270, -9000.0f},
        {&ott.vv_hold, con.msctofpm, 500.0f, 400, 256, 600.0f},
        {&ott.as_hold, 1.0f, 898.0f, 480, 256, 900.0f},
        {&ott.as_hold, 1.0f, 120.0f, 496, 256, 120.0f},             // beside the box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " at " << c.x << "," << c.y);
        *c.target = c.start / c.to_display;
        panclick(c.x, c.y);
        EXPECT_NEAR(*c.target * c.to_display, c.want, 0.01f);
    }
}

// The +60 column wraps the heading bug from 359 to 0, and the dividing column +47 does nothing.
// Once dragtime passes 2 s a step is 3 degrees: 0 becomes 357. OBS 2 becomes 359 the same way. The
// barometer is checked at 32.0 after a click from 31.999 and at 31.997 after 'o'.
TEST_F(panel_controls, knobs_step_wrap_and_speed_up_after_two_seconds)
{
    const int x6 = ins.x_loc[6], y6 = ins.y_loc[6] + 50;
    nav.hdsel = 359;
    panclick(x6 + 60, y6);
    EXPECT_EQ(nav.hdsel, 0);
    panclick(x6 + 47, y6);  // on the dividing column
    EXPECT_EQ(nav.hdsel, 0);
    msc.dragtime = 2.5f;
    panclick(x6 + 35, y6);
    EXPECT_EQ(nav.hdsel, 357);
    nav.obs[1] = 2.0f;
    panclick(x6 - 50, y6);
    EXPECT_NEAR(nav.obs[1], 359.0f, 1e-4f);
    ins.baro = 31.999f;
    panclick(ins.x_loc[10], ins.y_loc[10] - 5);
    EXPECT_NEAR(ins.baro, 32.0f, 1e-5f);
    handle_simkey('o');
    EXPECT_NEAR(ins.baro, 31.997f, 1e-4f);
}

// Each click halves map_range and sets tickle_map for a redraw: 30 becomes 15, then 7.5. A third
// click leaves 7.5 but still sets the flag.
TEST_F(panel_controls, efis_map_range_halves_to_its_limit)
{
    pln.paneltype = 2;
    ins.map_range = 30.0f;
    const float want[] = {15.0f, 7.5f, 7.5f};
    for (float w : want) {
        ins.tickle_map = 0;
        panclick(ins.x_loc[9] + 245, ins.y_loc[9] + 265);
        EXPECT_EQ(ins.map_range, w);
        EXPECT_EQ(ins.tickle_map, 1);
    }
}

// '!' clears every mode, lateral, vertical and speed. Within a group a new mode replaces the old,
// and NAV 1 survives vertical changes. Vertical-speed hold copies flt.vu, 2.5, into vv_hold. A
// second '*' turns the glideslope off again.
TEST_F(panel_controls, autopilot_modes_of_a_group_exclude_each_other)
{
    flt.vu = 2.5f;
    ott.NAV[0] = ott.GS2 = ott.ASHOLD = 1;
    handle_simkey('!');  // disconnect
    EXPECT_EQ(ott.HDSLCT + ott.NAV[0] + ott.NAV[1] + ott.ALHOLD + ott.VVHOLD + ott.GS2 + ott.ASHOLD, 0);
    panclick(osrad + 500, 490);  // heading select
    EXPECT_EQ(ott.HDSLCT, 1);
    handle_simkey('%');  // NAV 1 takes over from heading select
    EXPECT_EQ(ott.HDSLCT, 0);
    EXPECT_EQ(ott.NAV[0], 1);
    panclick(osrad + 590, 490);  // vertical-speed hold copies the present vertical speed
    EXPECT_EQ(ott.VVHOLD, 1);
    EXPECT_NEAR(ott.vv_hold, 2.5f, 1e-5f);
    handle_simkey('&');  // altitude hold replaces it
    EXPECT_EQ(ott.ALHOLD, 1);
    EXPECT_EQ(ott.VVHOLD, 0);
    EXPECT_EQ(ott.NAV[0], 1);
    handle_simkey('*');  // the glideslope, then off again
    EXPECT_EQ(ott.GS2, 1);
    EXPECT_EQ(ott.ALHOLD, 0);
    handle_simkey('*');
    EXPECT_EQ(ott.GS2, 0);
    panclick(osrad + 630, 490);
    EXPECT_EQ(ott.ASHOLD, 1);
}

// At elap_time 100 the handle schedules legs 0 and 1 to arrive between 103 and 105 s. Leg 2, whose
// lagear is 0, gets a time beyond 1e9 and so never arrives. Without retractEQ, 'g' must not move
// the handle back to 1.
TEST_F(panel_controls, gear_handle_starts_the_transit_and_a_failed_leg_never_arrives)
{
    pln.retractEQ = 1;
    set.gear_handle = set.gear_stat[0] = set.gear_stat[1] = set.gear_stat[2] = 1;
    rel.lagear[0] = rel.lagear[1] = 1;
    rel.lagear[2] = 0;
    msc.elap_time = 100.0f;
    handle_simkey('g');
    EXPECT_EQ(set.gear_handle, 0);
    for (int leg = 0; leg < 2; leg++) {
        EXPECT_GE(set.gear_time[leg], 103.0f);
        EXPECT_LE(set.gear_time[leg], 105.0f);
    }
    EXPECT_GT(set.gear_time[2], 1e9f);
    EXPECT_EQ(at(osrad + 623, 559), PCOL_RED);  // the nose leg in transit
    set.gear_stat[0] = 0;                       // it arrives up
    updatepanel();
    EXPECT_EQ(at(osrad + 623, 559), PCOL_BLACK);
    pln.retractEQ = 0;
    handle_simkey('g');
    EXPECT_EQ(set.gear_handle, 0);
}

// The first pass is a fresh press and the next three are repeats with dragtime 1.0. Gear, pause
// and mouse flying each act once and end at 1. The heading bug moves one degree on every call,
// four in all, since 1.0 s is below the speed-up time.
TEST_F(panel_controls, a_held_press_repeats_knobs_but_not_toggles)
{
    pln.retractEQ = 1;
    msc.mousedown = 1;
    for (int k = 0; k < 4; k++) {
        panclick(osrad + 620, 540);  // gear handle
        panclick(ospau + 745, 260);  // pause
        panclick(400, 100);          // mouse flying
        panclick(ins.x_loc[6] + 60, ins.y_loc[6] + 50);  // heading bug
        msc.dragtime = 1.0f;         // the press, then its repeats
    }
    EXPECT_EQ(set.gear_handle, 1);
    EXPECT_EQ(msc.paused, 1);
    EXPECT_EQ(msc.mouse_is_joy, 1);
    EXPECT_EQ(nav.hdsel, 4);
}

// One key press collects 0.05 s. After it, six held clicks act on the seventh call in total, when
// 0.35 s passes a third of a second, stepping the aileron trim by 0.9 / 14. The 140 '9' presses
// give 20 steps, about 1.29 in all, yet the rudder trim is checked at -1.0.
TEST_F(panel_controls, trim_buttons_act_once_the_timer_has_collected_a_third_of_a_second)
{
    handle_simkey('8');  // one short press: 0.05 s collected
    EXPECT_EQ(flt.ail_trim, 0.0f);
    for (int k = 0; k < 6; k++) panclick(osrad + 590, 530);  // held: acts on the 7th call
    EXPECT_NEAR(flt.ail_trim, 0.9f / 14.0f, 1e-6f);
    EXPECT_EQ(at(osrad + 586, 526), PCOL_YELLOW);
    for (int k = 0; k < 7 * 20; k++) handle_simkey('9');
    EXPECT_EQ(flt.rud_trim, -1.0f);
}

// The test counts yellow pixels of the pause word in the box at columns ospau + 737 to 789, rows
// 250 to 269; more than 10 pass.
TEST_F(panel_controls, pause_button_toggles_and_shows_the_word)
{
    paint_window(MARK);
    handle_simkey('p');
    EXPECT_EQ(msc.paused, 1);
    int yellow = 0;
    for (int r = 250; r < 270; r++)
        for (int c = ospau + 737; c < ospau + 790; c++) yellow += at(c, r) == PCOL_YELLOW;
    EXPECT_GT(yellow, 10);
    handle_simkey('p');
    EXPECT_EQ(msc.paused, 0);
}

// The jettison click empties m_jettison and moves the fire in the aircraft's grid cell from
// on_fire_now to was_on_fire. With i_aircraft at GRID_I, one past the grid, the second jettison
// must still succeed. The JATO click lights it and spends 0.1 s of jatoleft, 5.0 to 4.9.
TEST_F(panel_controls, jettison_puts_out_the_fire_below_and_jato_fires_once)
{
    pln.jettisonEQ = pln.jatoEQ = 1;
    pln.jatodur = flt.jatoleft = 5.0f;
    flt.m_jettison = 300.0f;
    env.i_aircraft = 10;
    env.j_aircraft = 20;
    env.t_aircraft = 1;
    on_fire_now[10][20][1] = 1;
    panclick(ospau + 650, 260);
    EXPECT_EQ(flt.m_jettison, 0.0f);
    EXPECT_EQ(on_fire_now[10][20][1], 0);
    EXPECT_EQ(was_on_fire[10][20][1], 1);
    env.i_aircraft = GRID_I;  // off the grid: nothing to put out
    panclick(ospau + 650, 260);
    panclick(ospau + 700, 260);
    EXPECT_EQ(ins.jato_on, 1);
    EXPECT_NEAR(flt.jatoleft, 4.9f, 1e-5f);
}

// Five state structs are copied before a full redraw and compared byte for byte afterwards. Only
// tickle_all, tickle_ecam and tickle_map are reset first, so drawing may touch those flags and
// nothing else. The pixel checks confirm that each listed control was drawn.
TEST_F(panel_controls, full_redraw_draws_every_control_and_changes_no_setting)
{
    pln.paneltype = 2;
    pln.ecam = pln.retractEQ = pln.jettisonEQ = pln.jatoEQ = pln.antiiceEQ = 1;
    pln.HUDtype = 3;
    pln.supptype = 6;
    ins.avail[4] = ins.avail[8] = 1;
    ins.baro = 29.92f;
    ins.map_range = 15.0f;
    ins.rad_range = ins.arg_range = 30.0f;
    ins.ecam_mode = 5;
    flt.ail_trim = 0.3f;
    set.parkbrake = 1.0f;
    ott.al_hold = 1234.0f;
    ott.vv_hold = -3.3f;
    ott.as_hold = 152.0f;
    nav.hdsel = 123;
    paint_window(MARK);
    inststruct ins0 = ins;
    flightstruct flt0 = flt;
    settingstruct set0 = set;
    ottostruct ott0 = ott;
    navstruct nav0 = nav;
    ins.tickle_all = 1;
    // With tickle_all set, a click at (-1, -1) redraws everything while hitting no control.
    panclick(-1, -1);
    ins.tickle_all = 0;
    ins.tickle_ecam = ins.tickle_map = 0;
    EXPECT_EQ(std::memcmp(&ins0, &ins, sizeof ins), 0);
    EXPECT_EQ(std::memcmp(&flt0, &flt, sizeof flt), 0);
    EXPECT_EQ(std::memcmp(&set0, &set, sizeof set), 0);
    EXPECT_EQ(std::memcmp(&ott0, &ott, sizeof ott), 0);
    EXPECT_EQ(std::memcmp(&nav0, &nav, sizeof nav), 0);
    EXPECT_EQ(at(osrad + 500, 565), PCOL_YELLOW);          // brakes set
    EXPECT_EQ(at(osrad + 586 + 4, 526), PCOL_YELLOW);      // aileron trim pointer
    EXPECT_NE(at(osrad + 620, 530), MARK);                 // gear handle
    EXPECT_NE(at(osrad + 500, 485), MARK);                 // autopilot buttons
    EXPECT_NE(at(40, 258), MARK);                          // head-up display light
}

// A helicopter's panel has no chute and hook switches; their places lie under its vertical-speed
// target, which a full redraw used to blank as switches the aircraft lacks.
TEST_F(panel_controls, helicopter_full_redraw_leaves_the_vertical_speed_target_alone)
{
    // Moving ospau shifts the pause-panel switches. The scan then covers columns ospau + 499 to
    // 582, rows 251 to 260, and stops at the first deep-grey pixel, naming its place.
    pln.is_heli = 1;
    ospau = -171;
    paint_window(MARK);
    ins.tickle_all = 1;
    panclick(-1, -1);
    ins.tickle_all = 0;
    for (int c = ospau + 499; c < ospau + 583; c++)
        for (int r = 251; r < 261; r++) ASSERT_NE(at(c, r), PCOL_GREY_DEEP) << c << "," << r;
}

}  // namespace sylvair
