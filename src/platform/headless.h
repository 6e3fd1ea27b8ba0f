// headless.h -- test and batch hooks of the headless backend: the fake clock, scripted
// events, the recorded alerts, the exit routine that throws in tests, and a fake joystick
// with a recording force-feedback stick.
#pragma once

#include "platform/backend.h"

namespace sylvair {

// Thrown by the exit routine when headless_throw_on_exit is set; carries the four lines.
struct exit_alert_exception {
    char lines[4][400];
    int has_message;
};

extern int headless_throw_on_exit;
// 1 lets alerts, menus and file dialogs run their screens from the scripted events (they
// still end when the script runs out); 0 prints alerts and answers dialogs from the script.
extern int headless_interactive;

void headless_set_clock(long ms);
void headless_advance_clock(long ms);
void headless_push_event(const platform_event& ev);
// The next answer of a file dialog: a name or full path, "" to cancel; after a save answer
// naming an existing file, "yes" confirms the overwrite.
void headless_script_dialog(const char* answer);
void headless_clear_script();      // drops every scripted event and answer
int headless_alert_count();
const char* headless_last_alert(int line);  // line 0..3 of the last alert
int headless_present_count();
int headless_cursor_shown();       // 1 while the mouse pointer is shown

// The sound device start-up finds: SOUND_LOOPBACK (the default), or SOUND_NONE for a
// machine without one.
void headless_set_sound_device(int kind);
// Whether the speech engine may be set up (off by default).
void headless_set_speech(int on);

// The fake joysticks: how many are attached, whether each answers and what it reads.
void headless_set_joysticks(int count);
void headless_set_joystick(int index, int answers, const joystick_reading& r);
// Force feedback of the fake stick: whether joystick 0 has it, and what it was last told.
struct headless_haptic_record {
    int open;                        // the stick is open for effects
    int playing[HAPTIC_EFFECTS];     // effect running
    int args[HAPTIC_EFFECTS][3];     // last a, b, c of each effect
    int plays;                       // effects started or updated so far
};
void headless_set_haptic(int has_haptics);
const headless_haptic_record& headless_haptic();

}  // namespace sylvair
