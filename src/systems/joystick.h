// joystick.h -- the pilot's stick, pedals, throttle axis, hat and buttons, mouse flying and
// the force-feedback stick. Writes set (device, offsets, mouse deflections, stick request,
// parking brake) and flt (throttle requests of a reciprocating helicopter); the hat and button
// actions run the keyboard, menu and panel commands.
#pragma once

namespace sylvair {

constexpr int JOY_INPUTS = 16;   // hat forward, back, left, right; buttons 1..4 alone; buttons 5..12
constexpr int JOY_ACTIONS = 29;  // action codes 0..28 of set.joy_response

// Inputs down this pass and last pass (the joystick window shows the pressed ones).
extern int n_button_pressed[JOY_INPUTS];
extern int o_button_pressed[JOY_INPUTS];

// Finds the joystick at start-up (set.controls_type); 1 when a joystick is in use, else it
// has told the pilot that the mouse flies.
int MACIBM_initjoy();
// Forgets the buttons, the last reading and the force-feedback stick (start-up, each test).
void reset_joystick();
// Takes the present stick and pedal positions as their centres.
void cal_stick();
// Reads the device into pitch, roll, yaw (-1..1) and throttle. raw: bare normalised axes;
// buttons: run the hat and button actions; mouse: add the mouse deflections.
void MACIBM_getjoy(float& pitch, float& roll, float& yaw, float& throttle, int raw, int buttons,
                   int mouse);
// Null zone and response curve of one axis; value is left holding the null-zone-reduced value.
float curve_joy(float& value, float null_zone);
// While mouse flying, the mouse position in the main window becomes the stick deflection.
void mouse_stick();
// Requests force-feedback effect code 16..24 with its arguments; nothing without haptics.
void forcecall(int code, int a, int b, int c);

// What a hat or button input does: a command of another input path, or the wheel brakes.
enum joy_command_kind {
    JOY_NOTHING,
    JOY_KEY,        // keyboard character command
    JOY_YOKE,       // keypad flight-control key code
    JOY_MENU,       // menu command
    JOY_FREEVIEW,   // free-view camera key code
    JOY_PANEL,      // click or lever drag on the panel; id is the action code
    JOY_BRAKES      // wheel brakes set to id
};
struct joy_command {
    int kind;                        // joy_command_kind
    int id;
};
// The commands that the inputs now[] give after last[] (held repeats, presses, releases), in
// that order, with the actions assigned in set.joy_response; returns how many were written.
int joy_commands(const int now[JOY_INPUTS], const int last[JOY_INPUTS], joy_command out[3 * JOY_INPUTS]);

}  // namespace sylvair
