// joystick_test.cpp -- detection, centring, null zone and curve, sensitivity, throttle axis,
// hat and buttons with their actions, mouse flying and force feedback, through the fake
// joystick of the headless backend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "core/records.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/sandbox.h"
#include "systems/joystick.h"
#include "systems/systems_model.h"

namespace sylvair {
namespace {

constexpr unsigned CENTRE = 32767;

class joystick : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        headless_set_joysticks(0);
        headless_set_joystick(0, 0, joystick_reading{});
        headless_set_joystick(1, 0, joystick_reading{});
        headless_set_haptic(0);
        std::memset(o_button_pressed, 0, sizeof o_button_pressed);
        set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = 1.0f;
        set.fcon_force_rat = 1.0f;
    }
    // One stick attached and answering, at rest with the throttle closed.
    void attach(joystick_reading r = {CENTRE, CENTRE, 65535, CENTRE, 0, JOY_POV_CENTRED})
    {
        headless_set_joysticks(1);
        headless_set_joystick(0, 1, r);
        ASSERT_EQ(MACIBM_initjoy(), 1);
    }
    void move(unsigned x, unsigned y, unsigned z, unsigned r, unsigned buttons = 0, unsigned pov = JOY_POV_CENTRED)
    {
        headless_set_joystick(0, 1, joystick_reading{x, y, z, r, buttons, pov});
    }
    void read(float& p, float& r, float& y, float& t, int raw = 0, int buttons = 1, int mouse = 1)
    {
        MACIBM_getjoy(p, r, y, t, raw, buttons, mouse);
    }
};

TEST_F(joystick, null_zone_and_response_curve)
{
    struct row { float nz, in, out, reduced; };
    static const row rows[] = {
        {0.1f, 0.05f, 0.0f, 0.0f},      // inside the null zone
        {0.1f, -0.05f, 0.0f, 0.0f},
        {0.1f, 0.5f, 0.2530f, 0.4f},    // (0.4)^1.5
        {0.1f, -0.5f, -0.2530f, -0.4f},
        {0.0f, 1.0f, 1.0f, 1.0f},
        {0.0f, 0.0f, 0.0f, 0.0f},
        {0.2f, 1.0f, 0.7155f, 0.8f},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        float v = rows[i].in;
        EXPECT_NEAR(curve_joy(v, rows[i].nz), rows[i].out, 1e-4f);
        EXPECT_NEAR(v, rows[i].reduced, 1e-6f);
    }
}

TEST_F(joystick, axes_through_offsets_curve_sensitivity_and_limits)
{
    attach();
    struct row { unsigned x, y, z, r; float sens, nz; float pitch, roll, yaw, thro; };
    static const row rows[] = {
        {CENTRE, CENTRE, 65535, CENTRE, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, -0.1f},    // throttle axis at its end
        {CENTRE, CENTRE, 0, CENTRE, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},         // 1.1 limited to 1
        {65535, 0, 32768, CENTRE, 1.0f, 0.0f, -1.0f, 1.0f, 0.0f, 0.5f},          // full push, full right
        {65535, 0, 32768, 65535, 0.5f, 0.0f, -0.5f, 0.5f, 0.5f, 0.5f},           // sensitivity halves
        {49151, 16383, 32768, 0, 0.75f, 0.1f, -0.2530f * 0.75f, 0.2530f * 0.75f, -0.75f, 0.5f},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        const row& w = rows[i];
        set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = w.sens;
        set.NZptch = set.NZroll = w.nz;
        move(w.x, w.y, w.z, w.r);
        float p, r, y, t;
        read(p, r, y, t);
        EXPECT_NEAR(p, w.pitch, 2e-4f);
        EXPECT_NEAR(r, w.roll, 2e-4f);
        EXPECT_NEAR(y, w.yaw, 2e-4f);
        EXPECT_NEAR(t, w.thro, 1e-3f);
    }
    // Sensitivity above 1 on a full deflection still gives at most 1.
    set.joy_rat_ptch = 1.5f;
    move(CENTRE, 65535, 0, CENTRE);
    float p, r, y, t;
    read(p, r, y, t);
    EXPECT_EQ(p, 1.0f);
}

TEST_F(joystick, detection_alerts_and_second_stick)
{
    int alerts = headless_alert_count();
    EXPECT_EQ(MACIBM_initjoy(), 0);
    EXPECT_EQ(set.controls_type, -1);
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    EXPECT_STREQ(headless_last_alert(0), "My system-checking indicates that Linux has found no joystick!");
    EXPECT_STREQ(headless_last_alert(1), "Plug it in before starting Sylvair; your user must be allowed to read /dev/input (the 'input' group).");
    EXPECT_STREQ(headless_last_alert(2), "Flight control will therefore be with the mouse.");
    EXPECT_STREQ(headless_last_alert(3), "Click the mouse in the center of the windshield to toggle between flight-control and regular mouse mode.");

    headless_set_joysticks(1);  // attached but silent
    EXPECT_EQ(MACIBM_initjoy(), 0);
    EXPECT_STREQ(headless_last_alert(0), "My system-checking indicates that there are no joysticks on this computer");
    EXPECT_STREQ(headless_last_alert(1), "If you have a joystick plugged in, check that your user may read /dev/input (the 'input' group).");
    EXPECT_STREQ(headless_last_alert(2), "Flight control will therefore be with the mouse.");

    headless_set_joysticks(2);
    headless_set_joystick(1, 1, joystick_reading{CENTRE, 65535, 0, CENTRE, 0, JOY_POV_CENTRED});
    alerts = headless_alert_count();
    EXPECT_EQ(MACIBM_initjoy(), 1);
    EXPECT_EQ(set.controls_type, 6);
    EXPECT_EQ(headless_alert_count(), alerts);
    float p, r, y, t;
    read(p, r, y, t);
    EXPECT_NEAR(p, 1.0f, 1e-4f);  // read from the second stick
}

TEST_F(joystick, calibration_centres_the_resting_stick)
{
    attach({40000, 30000, 20000, 36000, 0, JOY_POV_CENTRED});
    cal_stick();
    EXPECT_NEAR(set.OS_roll, 40000.0f / 32767.0f - 1.0f, 1e-5f);
    EXPECT_NEAR(set.OS_ptch, 30000.0f / 32767.0f - 1.0f, 1e-5f);
    EXPECT_NEAR(set.OS_hdng, 36000.0f / 32767.0f - 1.0f, 1e-5f);
    float p, r, y, t;
    read(p, r, y, t);
    EXPECT_NEAR(p, 0.0f, 1e-5f);
    EXPECT_NEAR(r, 0.0f, 1e-5f);
    EXPECT_NEAR(y, 0.0f, 1e-5f);
    EXPECT_NEAR(t, 1.1f - 20000.0f / 65537.0f * 1.2f, 1e-5f);  // the throttle keeps no offset
    // The raw reading ignores offsets and mouse.
    set.MK_ptch = 0.5f;
    read(p, r, y, t, 1, 0, 1);
    EXPECT_NEAR(p, 30000.0f / 32767.0f - 1.0f, 1e-5f);
}

TEST_F(joystick, mouse_alone_without_a_joystick)
{
    set.OS_ptch = 0.3f;
    set.controls_type = -1;
    cal_stick();
    EXPECT_EQ(set.OS_ptch, 0.0f);
    EXPECT_EQ(set.OS_roll, 0.0f);
    EXPECT_EQ(set.OS_hdng, 0.0f);
    msc.mouse_is_joy = 1;
    struct row { int mx, my; float pitch, roll; };
    static const row rows[] = {
        {400, 127, 0.0f, 0.0f},      // centre of the outside view is neutral
        {500, 127, 0.0f, 1.0f},      // 100 pixels right: full right roll
        {350, 227, 1.0f, -0.3536f},  // 100 pixels down: full pull; 50 left: (0.5)^1.5
        {800, 0, -1.0f, 1.0f},       // far outside the box: limited
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        msc.mx = rows[i].mx;
        msc.my = rows[i].my;
        mouse_stick();
        float p, r, y, t;
        read(p, r, y, t);
        EXPECT_NEAR(p, rows[i].pitch, 1e-4f);
        EXPECT_NEAR(r, rows[i].roll, 1e-4f);
        EXPECT_EQ(t, 0.0f);
        read(p, r, y, t, 0, 1, 0);  // without the mouse flag the request is the bare stick
        EXPECT_EQ(p, 0.0f);
        EXPECT_EQ(r, 0.0f);
    }
    // Mouse flying off: the keyboard's deflections stay as they were.
    msc.mouse_is_joy = 0;
    set.MK_ptch = 0.25f;
    msc.my = 500;
    mouse_stick();
    EXPECT_EQ(set.MK_ptch, 0.25f);
}

TEST_F(joystick, hat_and_button_inputs)
{
    attach();
    struct row { unsigned buttons, pov; int inputs[JOY_INPUTS]; };
    static const row rows[] = {
        {0x1, JOY_POV_CENTRED, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // button 1 alone
        {0x3, JOY_POV_CENTRED, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 1 and 2: neither
        {0x8, JOY_POV_CENTRED, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},  // button 4 alone
        {0x11, JOY_POV_CENTRED, {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}}, // 1 and 5 together
        {0x800, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},              // 12, hat forward
        {0x1000, 18000, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},         // 13 ignored, hat back
        {0xfffff000, 27000, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},     // 13..32 ignored
        {0, 9000, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},               // hat right
        {0, 4500, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},               // a diagonal is none
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        move(CENTRE, CENTRE, 0, CENTRE, rows[i].buttons, rows[i].pov);
        float p, r, y, t;
        read(p, r, y, t, 0, 0, 0);
        for (int k = 0; k < JOY_INPUTS; k++) EXPECT_EQ(n_button_pressed[k], rows[i].inputs[k]) << "input " << k + 1;
    }
}

// Runs the inputs of one pass through the action table and remembers them.
static int pass(const int now[JOY_INPUTS], int last[JOY_INPUTS], joy_command out[3 * JOY_INPUTS])
{
    int n = joy_commands(now, last, out);
    std::memcpy(last, now, sizeof(int) * JOY_INPUTS);
    return n;
}

TEST_F(joystick, actions_held_pressed_and_released)
{
    set.joy_response[1] = 1;    // hat back: trim up, every pass while held
    set.joy_response[12] = 10;  // button 9: look down, with forward view on release
    set.joy_response[13] = 9;   // button 10: look up, nothing on release
    set.joy_response[14] = 99;  // a code from a damaged preferences file does nothing
    set.joy_response[15] = -3;
    int last[JOY_INPUTS] = {};
    int now[JOY_INPUTS] = {};
    joy_command cmd[3 * JOY_INPUTS];
    now[1] = now[12] = now[13] = now[14] = now[15] = 1;
    ASSERT_EQ(pass(now, last, cmd), 3);
    EXPECT_EQ(cmd[0].kind, JOY_KEY);
    EXPECT_EQ(cmd[0].id, ']');
    EXPECT_EQ(cmd[1].kind, JOY_MENU);
    EXPECT_EQ(cmd[1].id, 603);
    EXPECT_EQ(cmd[2].kind, JOY_MENU);
    EXPECT_EQ(cmd[2].id, 601);
    for (int k = 0; k < 3; k++) {  // holding: only the trim repeats
        ASSERT_EQ(pass(now, last, cmd), 1);
        EXPECT_EQ(cmd[0].id, ']');
    }
    now[1] = now[12] = now[13] = 0;
    ASSERT_EQ(pass(now, last, cmd), 1);  // releasing look down selects the forward view
    EXPECT_EQ(cmd[0].kind, JOY_MENU);
    EXPECT_EQ(cmd[0].id, 601);
    EXPECT_EQ(pass(now, last, cmd), 0);
}

TEST_F(joystick, brake_and_autopilot_buttons_act)
{
    attach();
    set.joy_response[7] = 20;  // button 4: brakes while held
    set.joy_response[4] = 22;  // button 1: autopilot disconnect
    ott.HDSLCT = ott.ALHOLD = ott.ASHOLD = 1;
    float p, r, y, t;
    move(CENTRE, CENTRE, 0, CENTRE, 0x8);
    read(p, r, y, t);
    EXPECT_EQ(set.parkbrake, 1.0f);
    read(p, r, y, t);
    EXPECT_EQ(set.parkbrake, 1.0f);
    move(CENTRE, CENTRE, 0, CENTRE, 0x0);
    read(p, r, y, t);
    EXPECT_EQ(set.parkbrake, 0.0f);
    EXPECT_EQ(ott.HDSLCT, 1);
    move(CENTRE, CENTRE, 0, CENTRE, 0x1);
    read(p, r, y, t, 0, 0, 0);  // the joystick window reads without acting
    EXPECT_EQ(ott.HDSLCT, 1);
    read(p, r, y, t);
    EXPECT_EQ(ott.HDSLCT + ott.ALHOLD + ott.ASHOLD, 0);
}

TEST_F(joystick, failed_query_keeps_the_last_reading)
{
    attach();
    move(CENTRE, 65535, 0, CENTRE);
    float p, r, y, t;
    read(p, r, y, t);
    headless_set_joystick(0, 0, joystick_reading{});
    read(p, r, y, t);
    EXPECT_NEAR(p, 1.0f, 1e-4f);
    EXPECT_NEAR(r, 0.0f, 1e-4f);
}

TEST_F(joystick, helicopter_throttle_buttons)
{
    attach();
    pln.is_heli = 1;
    pln.entype = 1;
    set.eq_col = 1;
    flt.throrequest[0] = 0.5f;
    struct row { unsigned buttons; float thro; };
    static const row rows[] = {
        {0x4, 0.4f},  // button 3 pressed: -0.1
        {0x4, 0.4f},  // held: no further step
        {0x0, 0.4f},
        {0x8, 0.5f},  // button 4: +0.1
        {0x0, 0.5f},
        {0x8, 0.6f},
        {0xa, 1.0f},  // 2 with 4: fully open
        {0x6, 0.0f},  // 2 with 3: closed
        {0x4, 0.0f},
        {0x0, 0.0f},
        {0x4, 0.0f},  // never below 0
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        move(CENTRE, CENTRE, 0, CENTRE, rows[i].buttons);
        float p, r, y, t;
        read(p, r, y, t, 0, 0, 0);
        EXPECT_NEAR(flt.throrequest[0], rows[i].thro, 1e-5f);
        EXPECT_EQ(flt.throrequest[1], flt.throrequest[0]);
    }
    pln.entype = 2;  // a turbine helicopter keeps its governor
    move(CENTRE, CENTRE, 0, CENTRE, 0xa);
    float p, r, y, t;
    read(p, r, y, t, 0, 0, 0);
    EXPECT_EQ(flt.throrequest[0], 0.0f);
}

TEST_F(joystick, force_feedback_ranges)
{
    attach();
    forcecall(21, 50, 0, 0);  // a stick without force feedback: silently nothing
    EXPECT_EQ(headless_haptic().plays, 0);
    headless_set_haptic(1);
    attach();
    const headless_haptic_record& h = headless_haptic();
    ASSERT_EQ(h.open, 1);
    set.fcon_force_rat = 2.0f;
    forcecall(16, -150, 40, 60);  // offsets limited, strength 120 limited to 100
    EXPECT_EQ(h.args[HAPTIC_SPRING_X][0], -100);
    EXPECT_EQ(h.args[HAPTIC_SPRING_X][1], 100);
    EXPECT_EQ(h.args[HAPTIC_SPRING_Y][0], 40);
    EXPECT_EQ(h.args[HAPTIC_SPRING_Y][2], 100);
    set.fcon_force_rat = 0.5f;
    struct row { int code, a, b, c, effect, args[3]; };
    static const row rows[] = {
        {17, 75, 80, 0, HAPTIC_VIBRATION_X, {37, 37, 50}},   // strength truncated, frequency limited
        {18, -20, -5, 0, HAPTIC_VIBRATION_Y, {0, 0, 0}},
        {21, 200, 0, 0, HAPTIC_BUFFETING, {100, 0, 0}},
        {23, 100, -90, 3000, HAPTIC_JOLT, {50, 270, 2500}},  // direction wrapped, duration limited
        {23, 30, 725, -4, HAPTIC_JOLT, {15, 5, 0}},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        forcecall(rows[i].code, rows[i].a, rows[i].b, rows[i].c);
        for (int k = 0; k < 3; k++) EXPECT_EQ(h.args[rows[i].effect][k], rows[i].args[k]);
    }
    EXPECT_EQ(h.playing[HAPTIC_VIBRATION_X], 1);
    forcecall(19, 0, 0, 0);
    EXPECT_EQ(h.playing[HAPTIC_VIBRATION_X], 0);
    EXPECT_EQ(h.playing[HAPTIC_VIBRATION_Y], 1);
    forcecall(20, 0, 0, 0);
    EXPECT_EQ(h.playing[HAPTIC_VIBRATION_Y], 0);
    forcecall(22, 0, 0, 0);
    EXPECT_EQ(h.playing[HAPTIC_BUFFETING], 0);
    EXPECT_EQ(h.playing[HAPTIC_SPRING_X], 1);
    forcecall(24, 0, 0, 0);
    EXPECT_EQ(h.playing[HAPTIC_SPRING_X] + h.playing[HAPTIC_SPRING_Y], 0);
    // Program exit clears the forces and closes the stick.
    forcecall(21, 40, 0, 0);
    EXPECT_THROW(MACIBM_exitalert(nullptr, nullptr, nullptr, nullptr), exit_alert_exception);
    EXPECT_EQ(h.open, 0);
    EXPECT_EQ(h.playing[HAPTIC_BUFFETING], 0);
}

TEST_F(joystick, systems_model_sets_spring_and_engine_shake)
{
    headless_set_haptic(1);
    attach();
    const headless_haptic_record& h = headless_haptic();
    pln.entype = 1;
    pln.numen = 1;
    pln.omegamax = 250.0f;
    flt.tac[0] = 125.0f;
    flt.Qratio = 0.5f;
    mod_sec();
    EXPECT_EQ(h.args[HAPTIC_SPRING_Y][1], 37);   // 100 x 0.75 x 0.5, truncated
    EXPECT_EQ(h.args[HAPTIC_SPRING_X][0], 0);
    EXPECT_EQ(h.args[HAPTIC_VIBRATION_X][0], 15);  // 20 x 0.5 = 10, halved, plus 10
    EXPECT_EQ(h.args[HAPTIC_VIBRATION_X][2], 19);  // 125 rad/s is 19.9 revolutions a second
    pln.numen = 2;  // a twin shakes with the mean of its two engines
    flt.tac[1] = 25.0f;
    mod_sec();
    EXPECT_EQ(h.args[HAPTIC_VIBRATION_X][0], 13);
    EXPECT_EQ(h.args[HAPTIC_VIBRATION_X][2], 11);
    pln.is_heli = 1;  // a helicopter with hydraulic controls feels neither
    pln.ff_hydraulic = 1;
    mod_sec();
    EXPECT_EQ(h.args[HAPTIC_SPRING_Y][1], 0);
    EXPECT_EQ(h.args[HAPTIC_VIBRATION_X][0], 0);
    pln.ff_hydraulic = 0;  // without: half the square of the rotor-speed ratio
    mod_sec();
    EXPECT_EQ(h.args[HAPTIC_SPRING_Y][1], 12);
    EXPECT_EQ(h.args[HAPTIC_VIBRATION_X][0], 10);
    pln.is_heli = 0;  // a jet does not shake the stick
    pln.entype = 3;
    flt.tac[0] = 250.0f;
    mod_sec();
    EXPECT_EQ(h.args[HAPTIC_VIBRATION_X][0], 10);
}

}  // namespace
}  // namespace sylvair
