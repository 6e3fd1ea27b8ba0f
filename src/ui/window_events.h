// window_events.h -- the window procedure: keys, mouse, paint and close of every window, and
// the keyboard commands of the simulator.
#pragma once

namespace sylvair {

// What a key press means before it is acted on.
enum key_kind {
    KEYS_NONE,       // no meaning
    KEYS_FUNCTION,   // code 19..42 of a power-lever key
    KEYS_YOKE,       // code 207..213 of the keypad flight control
    KEYS_FREEVIEW,   // code 25..28 of an arrow key
    KEYS_CHAR,       // code: the character a US keyboard gives
};
// Translates a platform key code with the Shift state into its kind and code.
int translate_key(int key, int shift, int& code);

void handle_IBM_win(int handle, int message, int wparam, long lparam);
void handle_simkey(int c);
// A power-lever key (code 19..42): a synthetic drag one step on a throttle, propeller or mixture.
void function_key(int code);
void yoke_key(int code);
void freeview_key(int code);
void handlewindowclick(int window);
void updatewin(int window);
void process_zap(int window);
// The click of the window a held press began in, repeated every pass after half a second.
void repeat_window_click(int window);
// Runs draw (arg) in window's drawing context, then gives the context back to the window that
// had it.
void draw_in_window(int window, void (*draw)(int), int arg);

constexpr int WIN_JOYSTICK = 15;  // served every pass while it is open

}  // namespace sylvair
