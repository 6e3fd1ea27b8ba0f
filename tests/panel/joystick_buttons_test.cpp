// joystick_buttons_test.cpp -- every action a hat or button input can be given takes effect
// through the key, menu and panel commands it names, with the factory assignments and the rest.
#include <gtest/gtest.h>

#include <cstring>

#include "panel/panel_controls.h"
#include "panel/panel_draw.h"
#include "panel/panel_update.h"
#include "panel_fixture.h"
#include "platform/headless.h"
#include "systems/joystick.h"
#include "ui/window_events.h"

namespace sylvair {
namespace {

constexpr unsigned CENTRE = 32767;

// A jet with every lever the actions reach, a stick in port 1 with the factory assignments.
class joystick_buttons : public panel_test {
protected:
    void SetUp() override
    {
        panel_test::SetUp();
        pln.entype = 3;
        pln.numen = 2;
        pln.flapEQ = pln.fbrkEQ = pln.vectEQ = pln.retractEQ = pln.revthrustEQ = 1;
        pln.hstbtrimmax = 0.5f;
        rel.sttrim = 1;
        for (int e = 0; e < 4; e++) {
            rel.revlok[e] = 1;
            ins.thro[e] = 563;
        }
        ins.flap = 446;
        ins.sbrk = 463;
        ins.vect = 446;
        set.view_type = 601;
        set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = 1.0f;
        static const int factory[JOY_INPUTS] = {2, 1, 5, 6, 22, 21, 19, 20, 15, 16, 11, 12, 10, 9, 17, 18};
        std::memcpy(set.joy_response, factory, sizeof factory);
        std::memset(o_button_pressed, 0, sizeof o_button_pressed);
        headless_set_joysticks(1);
        headless_set_joystick(0, 1, joystick_reading{CENTRE, CENTRE, 65535, CENTRE, 0, JOY_POV_CENTRED});
        ASSERT_EQ(MACIBM_initjoy(), 1);
    }
    void TearDown() override
    {
        headless_set_joysticks(0);
        headless_set_joystick(0, 0, joystick_reading{});
        panel_test::TearDown();
    }
    // One pass of the control laws' reading with input 1..16 held (0: nothing held).
    static void pass(int input)
    {
        static const unsigned hat[4] = {0, 18000, 27000, 9000};
        unsigned pov = input >= 1 && input <= 4 ? hat[input - 1] : JOY_POV_CENTRED;
        unsigned buttons = input >= 5 ? 1u << (input - 5) : 0u;
        headless_set_joystick(0, 1, joystick_reading{CENTRE, CENTRE, 65535, CENTRE, buttons, pov});
        float p, r, y, t;
        MACIBM_getjoy(p, r, y, t, 0, 1, 1);
    }
    // Presses input and lets it go again.
    static void click(int input)
    {
        pass(input);
        pass(0);
    }
};

TEST_F(joystick_buttons, factory_trim_hat_runs_the_trim_wheel_and_buttons)
{
    flt.trim = 0.25f;
    for (int k = 0; k < 30; k++) pass(1);  // hat forward: nose down while held
    pass(0);
    EXPECT_LT(flt.trim, 0.2f);
    float held = flt.trim;
    for (int k = 0; k < 40; k++) pass(2);  // hat back: nose up
    pass(0);
    EXPECT_GT(flt.trim, held + 0.05f);
    for (int k = 0; k < 14; k++) pass(3);  // hat left: aileron trim left, in steps
    pass(0);
    EXPECT_LT(flt.ail_trim, 0.0f);
    for (int k = 0; k < 28; k++) pass(4);
    pass(0);
    EXPECT_GT(flt.ail_trim, 0.0f);
}

TEST_F(joystick_buttons, factory_buttons_work_the_controls)
{
    ott.HDSLCT = ott.ALHOLD = ott.ASHOLD = 1;
    click(5);  // button 1: autopilot disconnect, heading select included
    EXPECT_EQ(ott.HDSLCT + ott.ALHOLD + ott.ASHOLD, 0);

    click(6);  // button 2: speed brakes out, then in
    EXPECT_EQ(flt.sbrk, 2);
    EXPECT_EQ(ins.sbrk, 483);
    click(6);
    EXPECT_EQ(flt.sbrk, 0);

    set.gear_handle = 1;
    click(7);  // button 3: the gear handle
    EXPECT_EQ(set.gear_handle, 0);
    click(7);
    EXPECT_EQ(set.gear_handle, 1);

    pass(8);  // button 4: wheel brakes while held, with the light
    EXPECT_EQ(set.parkbrake, 1.0f);
    EXPECT_EQ(at(osrad + 497, 562), PCOL_YELLOW);
    pass(0);
    EXPECT_EQ(set.parkbrake, 0.0f);
    EXPECT_EQ(at(osrad + 497, 562), PCOL_BLACK);

    click(10);  // button 6: flaps down a detent, twice
    EXPECT_EQ(ins.flap, 454);
    click(10);
    EXPECT_EQ(ins.flap, 468);
    int request = flt.flaprequest;
    click(9);  // button 5: flaps up a detent
    EXPECT_EQ(ins.flap, 454);
    EXPECT_LT(flt.flaprequest, request);

    click(16);  // button 12: thrust vector aft, then forward again
    EXPECT_EQ(ins.vect, 450);
    EXPECT_GT(flt.vectrequest, 0);
    click(15);
    EXPECT_EQ(ins.vect, 446);
    EXPECT_EQ(flt.vectrequest, 0);
}

TEST_F(joystick_buttons, factory_look_buttons_hold_a_view_and_return_forwards)
{
    struct look { int input, held, released; };
    static const look looks[] = {
        {11, 607, 601},  // button 7: left 90
        {12, 608, 601},  // button 8: right 90
        {13, 603, 601},  // button 9: down 8 degrees
        {14, 601, 601},  // button 10: forwards
    };
    for (const look& l : looks) {
        SCOPED_TRACE(l.input);
        set.view_type = 619;
        pass(l.input);
        EXPECT_EQ(set.view_type, l.held);
        pass(l.input);  // held: chosen once
        pass(0);
        EXPECT_EQ(set.view_type, l.released);
    }
}

TEST_F(joystick_buttons, other_actions_take_effect)
{
    // Rudder steps, view steps, reverse, jettison and the free-view camera on buttons 5..12.
    static const int codes[8] = {7, 8, 13, 14, 23, 24, 25, 27};
    for (int k = 0; k < 8; k++) set.joy_response[8 + k] = codes[k];

    click(9);
    EXPECT_NEAR(set.MK_hdng, -0.1f, 1e-6f);
    click(10);
    click(10);
    EXPECT_NEAR(set.MK_hdng, 0.1f, 1e-6f);

    set.view_type = 601;
    click(11);  // look left 45, as the q key
    EXPECT_EQ(set.view_type, 605);
    click(12);  // look right 45, as the e key
    EXPECT_EQ(set.view_type, 601);

    click(13);  // thrust reverse, as the . key
    EXPECT_EQ(flt.revving_thrust[0], 1);

    pln.jettisonEQ = 1;
    flt.m_jettison = 100.0f;
    click(14);
    EXPECT_EQ(flt.m_jettison, 0.0f);

    msc.prd = 0.05f;
    msc.freeviewxy = msc.freeviewz = 0.0f;
    for (int k = 0; k < 4; k++) pass(15);  // pan left while held
    for (int k = 0; k < 2; k++) pass(16);  // tilt up while held
    pass(0);
    EXPECT_NEAR(msc.freeviewxy, 0.2f, 1e-5f);
    EXPECT_NEAR(msc.freeviewz, 0.1f, 1e-5f);
}

}  // namespace
}  // namespace sylvair
