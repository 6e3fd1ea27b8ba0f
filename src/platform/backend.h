// backend.h -- the narrow interface between the platform layer and the machine. Two
// implementations exist: sdl_backend.cpp (window, input) and headless_backend.cpp (memory,
// scripted input); a program links exactly one.
#pragma once

namespace sylvair {

enum platform_event_kind { EV_NONE, EV_QUIT, EV_MOUSE_MOVE, EV_MOUSE_DOWN, EV_MOUSE_UP, EV_KEY, EV_EXPOSE };

// Key codes of EV_KEY: printable keys as their unshifted US character, the rest below.
enum platform_key {
    KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_RETURN = 13, KEY_ESCAPE = 27, KEY_DELETE = 127,
    KEY_F1 = 0x101,  // KEY_F1 + n - 1 is Fn, up to F12
    KEY_UP = 0x120, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_HOME, KEY_END, KEY_PAGE_UP, KEY_PAGE_DOWN,
    KEY_KP0 = 0x130,  // KEY_KP0 + d is keypad digit d
};
enum platform_key_mod { KEYMOD_SHIFT = 1, KEYMOD_ALT = 2, KEYMOD_CTRL = 4 };

struct platform_event {
    int kind;                      // platform_event_kind
    int x, y;                      // logical screen pixels (mouse events)
    int key;                       // platform_key or character (key events)
    int mods;                      // platform_key_mod bits (key events)
};

int backend_open(const char* title);    // 1 when a screen could be opened
int backend_interactive();              // 1 when a person can answer an alert
// Reports an alert nobody can answer (printed, and kept for tests).
void backend_report_alert(const char* const lines[4]);
// The next scripted answer of a file dialog nobody can answer; 0 when there is none.
int backend_script_answer(char* out, int size);
void backend_present(const unsigned char* screen, const unsigned char palette[256][3]);
// 1 when presented screens are seen (a window is open); 0 when they go nowhere, as headless.
int backend_shows_screen();
int backend_next_event(platform_event& ev);  // 0 when the queue is empty
// Waits up to timeout_ms for an event: 1 with it, 0 after the wait, -1 when none can come.
int backend_wait_event(platform_event& ev, int timeout_ms);
long backend_clock_ms();
void backend_show_cursor(int show);     // the mouse pointer over the program's window
void backend_yield();
// Display mode: 1 the logical screen scaled by the largest whole factor, 0 the desktop as found.
void backend_set_display(int mode);
void backend_close();
// Ends the process; lines holds the exit message (all null for a normal exit).
[[noreturn]] void backend_exit(const char* const lines[4]);

// The sound device the backend offers: none, the machine's default output, or OpenAL Soft's
// loopback device, whose mix is pulled with MACIBM_sound_render.
enum sound_device_kind { SOUND_NONE, SOUND_OUTPUT, SOUND_LOOPBACK };
int backend_sound_device();
// 1 when spoken messages are wanted: always in the windowed program; the headless backend only
// when asked (batch runs writing their sound), so tests never need a speech engine.
int backend_speech();

// One joystick reading in the game-port layout: unsigned axes 0..65535 with the centre at
// 32767, bit k of buttons set while button k + 1 is down, the hat in hundredths of a degree
// clockwise from forward (JOY_POV_CENTRED when released).
constexpr unsigned JOY_POV_CENTRED = 65535;
struct joystick_reading {
    unsigned x, y, z, r;           // roll, pitch, throttle, rudder axes
    unsigned buttons;
    unsigned pov;
};
int backend_joystick_count();                               // devices attached
int backend_joystick_read(int index, joystick_reading& r);  // 0 when the device does not answer

// Force feedback of the stick in use. Strengths 0..100, offsets -100..100, frequencies in Hz,
// directions in degrees clockwise from forward, durations in ms.
enum haptic_effect {
    HAPTIC_SPRING_X,     // a = centre offset, b, c = strengths right and left of it
    HAPTIC_SPRING_Y,     // a = centre offset, b, c = strengths aft and forward of it
    HAPTIC_VIBRATION_X,  // a, b = strengths each way, c = frequency
    HAPTIC_VIBRATION_Y,
    HAPTIC_BUFFETING,    // a = strength
    HAPTIC_JOLT,         // a = strength, b = direction, c = duration (plays once)
    HAPTIC_EFFECTS       // for backend_haptic_stop: every effect
};
int backend_haptic_open(int index);  // 1 when joystick index has force feedback
void backend_haptic_play(int effect, int a, int b, int c);  // starts or updates one effect
void backend_haptic_stop(int effect);
void backend_haptic_close();

}  // namespace sylvair
