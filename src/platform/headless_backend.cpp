// headless_backend.cpp -- the backend without a display: the screen stays in memory, the
// clock moves only when told, events come from a script and alerts are printed.
#include "platform/headless.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sylvair {

int headless_throw_on_exit;

static long clock_ms;
static platform_event queue[256];
static int queue_head, queue_tail;
static int alerts;
static char last_alert[4][400];
static int presents;

int backend_open(const char*) { return 1; }
int backend_interactive() { return 0; }

void backend_report_alert(const char* const lines[4])
{
    std::fprintf(stderr, "Corvane Message:\n");
    for (int k = 0; k < 4; k++) {
        std::snprintf(last_alert[k], sizeof last_alert[k], "%s", lines[k] ? lines[k] : "");
        std::fprintf(stderr, "  %s\n", last_alert[k]);
    }
    alerts++;
}

void backend_present(const unsigned char*, const unsigned char[256][3]) { presents++; }

int backend_next_event(platform_event& ev)
{
    if (queue_head == queue_tail) return 0;
    ev = queue[queue_head];
    queue_head = (queue_head + 1) % 256;
    return 1;
}

long backend_clock_ms() { return clock_ms; }
void backend_yield() { clock_ms++; }
void backend_close() {}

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

int headless_alert_count() { return alerts; }
const char* headless_last_alert(int line) { return last_alert[line & 3]; }
int headless_present_count() { return presents; }

}  // namespace sylvair
