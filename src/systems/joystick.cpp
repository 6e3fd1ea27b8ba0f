// joystick.cpp -- the pilot's stick: detection and centring, reading with null zone, response
// curve and sensitivity, hat and button actions, mouse flying, force feedback.
// Writes set (controls_type, OS_*, MK_*, parkbrake), flt.throrequest; buttons run commands.
#include "systems/joystick.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "ui/menu_commands.h"
#include "ui/window_events.h"

namespace sylvair {

constexpr int JOY_1 = 5;                 // set.controls_type of the first and second joystick
constexpr int JOY_2 = 6;
constexpr int MOUSE_ONLY = -1;
constexpr int CALIBRATION_READS = 100;
constexpr float MOUSE_CENTRE_X = 400.0f; // pixels, neutral stick at the centre of the outside view
constexpr float MOUSE_CENTRE_Y = 127.0f;
constexpr float MOUSE_FULL = 100.0f;     // pixels from the centre for full deflection

int n_button_pressed[JOY_INPUTS];
int o_button_pressed[JOY_INPUTS];

static joystick_reading joyinfoex;       // the last answer of the device in use
static int o_but_3, o_but_4;             // buttons 3 and 4 last pass, for the helicopter throttle
static int have_haptics;                 // the stick in use takes force-feedback effects

void reset_joystick()
{
    for (int i = 0; i < JOY_INPUTS; i++) n_button_pressed[i] = o_button_pressed[i] = 0;
    joyinfoex = joystick_reading{};
    o_but_3 = o_but_4 = 0;
    have_haptics = 0;
}

enum joy_timing { HELD, PRESS, PRESS_RELEASE };

// Each action code: when it acts, its command, and the command on release.
struct joy_action_row {
    int timing;
    joy_command act;
    joy_command release;
};
static const joy_action_row joy_actions[] = {
    {PRESS, {JOY_NOTHING, 0}, {JOY_NOTHING, 0}},      //  0 nothing
    {HELD, {JOY_KEY, ']'}, {JOY_NOTHING, 0}},         //  1 trim up
    {HELD, {JOY_KEY, '['}, {JOY_NOTHING, 0}},         //  2 trim down
    {HELD, {JOY_KEY, '9'}, {JOY_NOTHING, 0}},         //  3 rudder trim left
    {HELD, {JOY_KEY, '0'}, {JOY_NOTHING, 0}},         //  4 rudder trim right
    {HELD, {JOY_KEY, '7'}, {JOY_NOTHING, 0}},         //  5 aileron trim left
    {HELD, {JOY_KEY, '8'}, {JOY_NOTHING, 0}},         //  6 aileron trim right
    {PRESS, {JOY_YOKE, 212}, {JOY_NOTHING, 0}},       //  7 rudder left
    {PRESS, {JOY_YOKE, 213}, {JOY_NOTHING, 0}},       //  8 rudder right
    {PRESS, {JOY_MENU, 601}, {JOY_NOTHING, 0}},       //  9 look up (forward view)
    {PRESS_RELEASE, {JOY_MENU, 603}, {JOY_MENU, 601}},  // 10 look down
    {PRESS_RELEASE, {JOY_MENU, 607}, {JOY_MENU, 601}},  // 11 look left
    {PRESS_RELEASE, {JOY_MENU, 608}, {JOY_MENU, 601}},  // 12 look right
    {PRESS, {JOY_KEY, 'q'}, {JOY_NOTHING, 0}},        // 13 look left 45 deg
    {PRESS, {JOY_KEY, 'e'}, {JOY_NOTHING, 0}},        // 14 look right 45 deg
    {PRESS, {JOY_KEY, '1'}, {JOY_NOTHING, 0}},        // 15 flaps up one detent
    {PRESS, {JOY_KEY, '2'}, {JOY_NOTHING, 0}},        // 16 flaps down one detent
    {PRESS, {JOY_PANEL, 17}, {JOY_NOTHING, 0}},       // 17 thrust vector forward
    {PRESS, {JOY_PANEL, 18}, {JOY_NOTHING, 0}},       // 18 thrust vector aft
    {PRESS, {JOY_PANEL, 19}, {JOY_NOTHING, 0}},       // 19 gear handle
    {PRESS_RELEASE, {JOY_BRAKES, 1}, {JOY_BRAKES, 0}},  // 20 brakes while held
    {PRESS, {JOY_PANEL, 21}, {JOY_NOTHING, 0}},       // 21 speed brakes
    {PRESS, {JOY_KEY, '!'}, {JOY_NOTHING, 0}},        // 22 autopilot disconnect
    {PRESS, {JOY_KEY, '.'}, {JOY_NOTHING, 0}},        // 23 thrust reverse
    {PRESS, {JOY_PANEL, 24}, {JOY_NOTHING, 0}},       // 24 jettison
    {HELD, {JOY_FREEVIEW, 25}, {JOY_NOTHING, 0}},     // 25 pan left in free view
    {HELD, {JOY_FREEVIEW, 26}, {JOY_NOTHING, 0}},     // 26 pan right in free view
    {HELD, {JOY_FREEVIEW, 27}, {JOY_NOTHING, 0}},     // 27 tilt up in free view
    {HELD, {JOY_FREEVIEW, 28}, {JOY_NOTHING, 0}},     // 28 tilt down in free view
};
static_assert(std::size(joy_actions) == JOY_ACTIONS);

// The action row of input k; a code outside the table (a damaged preferences file) does nothing.
static const joy_action_row& action_of(int k)
{
    int code = set.joy_response[k];
    return joy_actions[intrange(code, 0, JOY_ACTIONS - 1) ? code : 0];
}

int joy_commands(const int now[JOY_INPUTS], const int last[JOY_INPUTS], joy_command out[3 * JOY_INPUTS])
{
    int n = 0;
    for (int k = 0; k < JOY_INPUTS; k++)
        if (now[k] && action_of(k).timing == HELD) out[n++] = action_of(k).act;
    for (int k = 0; k < JOY_INPUTS; k++)
        if (now[k] && !last[k] && action_of(k).timing != HELD && action_of(k).act.kind != JOY_NOTHING)
            out[n++] = action_of(k).act;
    for (int k = 0; k < JOY_INPUTS; k++)
        if (!now[k] && last[k] && action_of(k).timing == PRESS_RELEASE) out[n++] = action_of(k).release;
    return n;
}

// Every command runs through the input path it names, so a button does exactly what its key,
// menu item or panel control does.
static void run_command(const joy_command& c)
{
    switch (c.kind) {
    case JOY_KEY: handle_simkey(c.id); break;
    case JOY_YOKE: yoke_key(c.id); break;
    case JOY_MENU: handlemenu(c.id); break;
    case JOY_FREEVIEW: freeview_key(c.id); break;
    case JOY_BRAKES:
        set.parkbrake = static_cast<float>(c.id);
        plotbrakes();
        break;
    case JOY_PANEL:
        switch (c.id) {
        case 17: enginecondrag(oseng + 780, ins.vect); break;        // thrust vector forward
        case 18: enginecondrag(oseng + 780, ins.vect + 8); break;    // thrust vector aft
        case 19: panclick(osrad + 620, 540); break;                  // gear handle
        case 21: enginecondrag(oseng + 735, flt.sbrk < 1 ? 483 : 463); break;  // speed brakes out, or in
        case 24: panclick(ospau + 636, 250); break;                  // jettison switch
        default: break;
        }
        break;
    default: break;
    }
}

int MACIBM_initjoy()
{
    set.controls_type = MOUSE_ONLY;
    int count = backend_joystick_count();
    if (backend_joystick_read(0, joyinfoex))
        set.controls_type = JOY_1;
    else if (backend_joystick_read(1, joyinfoex))
        set.controls_type = JOY_2;
    if (set.controls_type == MOUSE_ONLY) {
        if (count == 0)
            MACIBM_alert("My system-checking indicates that Linux has found no joystick!",
                         "Plug it in before starting Sylvair; your user must be allowed to read /dev/input (the 'input' group).",
                         "Flight control will therefore be with the mouse.",
                         "Click the mouse in the center of the windshield to toggle between flight-control and regular mouse mode.",
                         0);
        else
            MACIBM_alert("My system-checking indicates that there are no joysticks on this computer",
                         "If you have a joystick plugged in, check that your user may read /dev/input (the 'input' group).",
                         "Flight control will therefore be with the mouse.",
                         "Click the mouse in the center of the windshield to toggle between flight-control and regular mouse mode.",
                         0);
        have_haptics = 0;
        return 0;
    }
    have_haptics = backend_haptic_open(set.controls_type - JOY_1);
    return 1;
}

void cal_stick()
{
    set.OS_ptch = set.OS_roll = set.OS_hdng = 0.0f;
    if (set.controls_type == MOUSE_ONLY) return;
    float sum_p = 0.0f, sum_r = 0.0f, sum_h = 0.0f;
    for (int k = 0; k < CALIBRATION_READS; k++) {
        float p, r, h, t;
        MACIBM_getjoy(p, r, h, t, 1, 0, 0);
        sum_p += p;
        sum_r += r;
        sum_h += h;
    }
    set.OS_ptch = sum_p / CALIBRATION_READS;
    set.OS_roll = sum_r / CALIBRATION_READS;
    set.OS_hdng = sum_h / CALIBRATION_READS;
}

float curve_joy(float& value, float null_zone)
{
    if (value < 0.0f) {
        value += null_zone;
        if (value > 0.0f) value = 0.0f;
    } else if (value > 0.0f) {
        value -= null_zone;
        if (value < 0.0f) value = 0.0f;
    }
    return fltsgn(value) * std::pow(std::fabs(value), 1.5f);
}

// Inputs from the button bits and the hat. Only buttons 1..12 exist for the program; higher
// bits are ignored. Buttons 1..4 count only when pressed alone among them.
static void decode_inputs(const joystick_reading& j)
{
    unsigned b = j.buttons & 0xfffu;
    for (int k = 0; k < 8; k++) n_button_pressed[8 + k] = (b >> (4 + k)) & 1u;
    unsigned low = b & 0xfu;
    for (int k = 0; k < 4; k++) n_button_pressed[4 + k] = low == (1u << k);
    n_button_pressed[0] = j.pov == 0;
    n_button_pressed[1] = j.pov == 18000;
    n_button_pressed[2] = j.pov == 27000;
    n_button_pressed[3] = j.pov == 9000;
}

// Buttons 3 and 4 step the engine throttle of a reciprocating helicopter; 2 with 3 closes
// it, 2 with 4 opens it fully.
static void helicopter_throttle(unsigned buttons)
{
    int b2 = (buttons >> 1) & 1u, b3 = (buttons >> 2) & 1u, b4 = (buttons >> 3) & 1u;
    if (pln.is_heli && pln.entype == 1 && set.eq_col) {
        float t = flt.throrequest[0];
        if (b3 && !o_but_3) t -= 0.1f;
        if (b4 && !o_but_4) t += 0.1f;
        if (b2 && b3) t = 0.0f;
        if (b2 && b4) t = 1.0f;
        t = fltlim(t, 0.0f, 1.0f);
        flt.throrequest[0] = flt.throrequest[1] = t;
    }
    o_but_3 = b3;
    o_but_4 = b4;
}

void MACIBM_getjoy(float& pitch, float& roll, float& yaw, float& throttle, int raw, int buttons, int mouse)
{
    pitch = roll = yaw = throttle = 0.0f;
    if (set.controls_type == JOY_1 || set.controls_type == JOY_2) {
        // A device that does not answer leaves its last reading in use.
        backend_joystick_read(set.controls_type - JOY_1, joyinfoex);
        pitch = static_cast<float>(joyinfoex.y) / 32767.0f - 1.0f;
        roll = static_cast<float>(joyinfoex.x) / 32767.0f - 1.0f;
        yaw = static_cast<float>(joyinfoex.r) / 32767.0f - 1.0f;
        throttle = 1.1f - static_cast<float>(joyinfoex.z) / 65537.0f * 1.2f;
        decode_inputs(joyinfoex);
        helicopter_throttle(joyinfoex.buttons);
    }
    if (!raw) {
        pitch -= set.OS_ptch;
        roll -= set.OS_roll;
        yaw -= set.OS_hdng;
        if (mouse) {
            pitch += set.MK_ptch;
            roll += set.MK_roll;
            yaw += set.MK_hdng;
        }
        pitch = curve_joy(pitch, set.NZptch) * set.joy_rat_ptch;
        roll = curve_joy(roll, set.NZroll) * set.joy_rat_roll;
        yaw = curve_joy(yaw, 0.0f) * set.joy_rat_hdng;
    }
    pitch = fltlim(pitch, -1.0f, 1.0f);
    roll = fltlim(roll, -1.0f, 1.0f);
    yaw = fltlim(yaw, -1.0f, 1.0f);
    throttle = fltlim(throttle, -1.0f, 1.0f);
    if (buttons) {
        joy_command cmd[3 * JOY_INPUTS];
        int n = joy_commands(n_button_pressed, o_button_pressed, cmd);
        for (int k = 0; k < n; k++) run_command(cmd[k]);
        std::memcpy(o_button_pressed, n_button_pressed, sizeof o_button_pressed);
    }
}

void mouse_stick()
{
    if (!msc.mouse_is_joy) return;
    set.MK_ptch = (static_cast<float>(msc.my) - MOUSE_CENTRE_Y) / MOUSE_FULL;
    set.MK_roll = (static_cast<float>(msc.mx) - MOUSE_CENTRE_X) / MOUSE_FULL;
}

// Strength through the pilot's force ratio, truncated and limited to 0..100.
static int strength(int s)
{
    return static_cast<int>(fltlim(static_cast<float>(s) * set.fcon_force_rat, 0.0f, 100.0f));
}

void forcecall(int code, int a, int b, int c)
{
    if (!have_haptics) return;
    switch (code) {
    case 16:
        backend_haptic_play(HAPTIC_SPRING_X, intlim(a, -100, 100), strength(c), strength(c));
        backend_haptic_play(HAPTIC_SPRING_Y, intlim(b, -100, 100), strength(c), strength(c));
        break;
    case 17: backend_haptic_play(HAPTIC_VIBRATION_X, strength(a), strength(a), intlim(b, 0, 50)); break;
    case 18: backend_haptic_play(HAPTIC_VIBRATION_Y, strength(a), strength(a), intlim(b, 0, 50)); break;
    case 19: backend_haptic_stop(HAPTIC_VIBRATION_X); break;
    case 20: backend_haptic_stop(HAPTIC_VIBRATION_Y); break;
    case 21: backend_haptic_play(HAPTIC_BUFFETING, strength(a), 0, 0); break;
    case 22: backend_haptic_stop(HAPTIC_BUFFETING); break;
    case 23: backend_haptic_play(HAPTIC_JOLT, strength(a), (b % 360 + 360) % 360, intlim(c, 0, 2500)); break;
    case 24: backend_haptic_stop(HAPTIC_EFFECTS); break;
    default: break;
    }
}

}  // namespace sylvair
