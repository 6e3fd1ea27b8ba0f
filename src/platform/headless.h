// headless.h -- test and batch hooks of the headless backend: the fake clock, scripted
// events, the recorded alerts and the exit routine that throws in tests.
#pragma once

#include "platform/backend.h"

namespace sylvair {

// Thrown by the exit routine when headless_throw_on_exit is set; carries the four lines.
struct exit_alert_exception {
    char lines[4][400];
    int has_message;
};

extern int headless_throw_on_exit;

void headless_set_clock(long ms);
void headless_advance_clock(long ms);
void headless_push_event(const platform_event& ev);
int headless_alert_count();
const char* headless_last_alert(int line);  // line 0..3 of the last alert
int headless_present_count();

}  // namespace sylvair
