// panel_controls_test.cpp -- the power-quadrant levers and their keys, the switches, buttons
// and knobs of the panel, and the indicators they draw.
#include "panel/panel_controls.h"

#include "panel/panel_draw.h"
#include "panel/panel_update.h"
#include "panel_fixture.h"
#include "ui/window_events.h"

namespace sylvair {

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
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "burner " << c.burner << " rev " << c.reversers << " y " << c.mouse_y);
        pln.burnerinc = c.burner;
        pln.revthrustEQ = c.reversers;
        for (int e = 0; e < 2; e++) {
            ins.thro[e] = 563;
            flt.throrequest[e] = 0.0f;
        }
        msc.dragtime = c.dragtime;
        enginecondrag(osthr + 673, c.mouse_y);  // the gang bar takes both engines
        for (int e = 0; e < 2; e++) {
            EXPECT_EQ(ins.thro[e], c.knob);
            EXPECT_NEAR(flt.throrequest[e], c.request, 1e-4f);
            EXPECT_EQ(flt.after_burning[e], c.burning);
            EXPECT_EQ(flt.revving_thrust[e], c.reversing);
        }
    }
}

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

}  // namespace sylvair
