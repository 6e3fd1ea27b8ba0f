// headless_backend.cpp -- the backend without a display: the screen stays in memory, the
// clock moves only when told, events come from a script and alerts are printed; joysticks
// and force feedback are fakes the tests set up.
#include "platform/headless.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sylvair {

int headless_throw_on_exit;
int headless_interactive;

static long clock_ms;
static platform_event queue[256];
static int queue_head, queue_tail;
static int alerts;
static char last_alert[4][400];
static int presents;
static int cursor_shown = 1;   // the pointer is shown until hidden
static int joysticks;
static int joystick_answers[2];
static joystick_reading joystick_state[2];
static int has_haptics;
static headless_haptic_record haptic;
static char dialog_answers[16][400];
static int sound_device_kind = SOUND_LOOPBACK;
static int speech_wanted;
static int answers_head, answers_tail;

int backend_open(const char*) { return 1; }
int backend_interactive() { return headless_interactive; }

void backend_report_alert(const char* const lines[4])
{
    std::fprintf(stderr, "Corvane Message:\n");
    for (int k = 0; k < 4; k++) {
        std::snprintf(last_alert[k], sizeof last_alert[k], "%s", lines[k] ? lines[k] : "");
        std::fprintf(stderr, "  %s\n", last_alert[k]);
    }
    alerts++;
}

int backend_script_answer(char* out, int size)
{
    if (answers_head == answers_tail) return 0;
    std::snprintf(out, static_cast<size_t>(size), "%s", dialog_answers[answers_head]);
    answers_head = (answers_head + 1) % 16;
    return 1;
}

void backend_present(const unsigned char*, const unsigned char[256][3]) { presents++; }
// Nobody sees a headless screen: it is composed only for a screenshot.
int backend_shows_screen() { return 0; }
void backend_set_display(int) {}

int backend_next_event(platform_event& ev)
{
    if (queue_head == queue_tail) return 0;
    ev = queue[queue_head];
    queue_head = (queue_head + 1) % 256;
    return 1;
}

// The script is the only source of events: once it is empty nothing more can come.
int backend_wait_event(platform_event& ev, int) { return backend_next_event(ev) ? 1 : -1; }

long backend_clock_ms() { return clock_ms; }
void backend_yield() { clock_ms++; }
void backend_show_cursor(int show) { cursor_shown = show; }
// Program exit clears the stick's forces and closes it.
void backend_close() { backend_haptic_close(); }

void backend_exit(const char* const lines[4])
{
    if (headless_throw_on_exit) {
        exit_alert_exception e{};
        e.has_message = lines[0] != nullptr;
        for (int k = 0; k < 4; k++)
            std::snprintf(e.lines[k], sizeof e.lines[k], "%s", lines[k] ? lines[k] : "");
        throw e;
    }
    // Without a person to read it, a fatal message must also show in the exit status.
    std::exit(lines[0] ? 1 : 0);
}

void headless_set_clock(long ms) { clock_ms = ms; }
void headless_advance_clock(long ms) { clock_ms += ms; }

void headless_push_event(const platform_event& ev)
{
    int next = (queue_tail + 1) % 256;
    if (next == queue_head) return;  // a full script queue drops the newest event
    queue[queue_tail] = ev;
    queue_tail = next;
}

void headless_script_dialog(const char* answer)
{
    int next = (answers_tail + 1) % 16;
    if (next == answers_head) return;  // a full script drops the newest answer
    std::snprintf(dialog_answers[answers_tail], sizeof dialog_answers[answers_tail], "%s", answer);
    answers_tail = next;
}

void headless_clear_script()
{
    queue_head = queue_tail = 0;
    answers_head = answers_tail = 0;
}

int headless_alert_count() { return alerts; }
const char* headless_last_alert(int line) { return last_alert[line & 3]; }
int headless_present_count() { return presents; }
int headless_cursor_shown() { return cursor_shown; }

// Sound goes to the loopback device: nowhere, unless a test or the batch runner pulls the mix.
int backend_sound_device() { return sound_device_kind; }
void headless_set_sound_device(int kind) { sound_device_kind = kind; }
int backend_speech() { return speech_wanted; }
void headless_set_speech(int on) { speech_wanted = on; }

int backend_joystick_count() { return joysticks; }

int backend_joystick_read(int index, joystick_reading& r)
{
    if (index < 0 || index > 1 || index >= joysticks || !joystick_answers[index]) return 0;
    r = joystick_state[index];
    return 1;
}

int backend_haptic_open(int index)
{
    haptic = headless_haptic_record{};
    haptic.open = index == 0 && has_haptics;
    return haptic.open;
}

void backend_haptic_play(int effect, int a, int b, int c)
{
    if (!haptic.open || effect < 0 || effect >= HAPTIC_EFFECTS) return;
    haptic.playing[effect] = effect != HAPTIC_JOLT;  // a jolt plays once and ends
    haptic.args[effect][0] = a;
    haptic.args[effect][1] = b;
    haptic.args[effect][2] = c;
    haptic.plays++;
}

void backend_haptic_stop(int effect)
{
    for (int k = 0; k < HAPTIC_EFFECTS; k++)
        if (effect == k || effect == HAPTIC_EFFECTS) haptic.playing[k] = 0;
}

void backend_haptic_close()
{
    backend_haptic_stop(HAPTIC_EFFECTS);
    haptic.open = 0;
}

void headless_set_joysticks(int count) { joysticks = count; }

void headless_set_joystick(int index, int answers, const joystick_reading& r)
{
    if (index < 0 || index > 1) return;
    joystick_answers[index] = answers;
    joystick_state[index] = r;
}

void headless_set_haptic(int has) { has_haptics = has; }
const headless_haptic_record& headless_haptic() { return haptic; }

}  // namespace sylvair
