// backend.h -- the narrow interface between the platform layer and the machine. Two
// implementations exist: sdl_backend.cpp (window, input) and headless_backend.cpp (memory,
// scripted input); a program links exactly one.
#pragma once

namespace sylvair {

enum platform_event_kind { EV_NONE, EV_QUIT, EV_MOUSE_MOVE, EV_MOUSE_DOWN, EV_MOUSE_UP, EV_KEY };

struct platform_event {
    int kind;                      // platform_event_kind
    int x, y;                      // logical screen pixels (mouse events)
    int key;                       // character or key code (key events)
};

int backend_open(const char* title);    // 1 when a screen could be opened
int backend_interactive();              // 1 when a person can answer an alert
// Reports an alert nobody can answer (printed, and kept for tests).
void backend_report_alert(const char* const lines[4]);
void backend_present(const unsigned char* screen, const unsigned char palette[256][3]);
int backend_next_event(platform_event& ev);  // 0 when the queue is empty
long backend_clock_ms();
void backend_yield();
void backend_close();
// Ends the process; lines holds the exit message (all null for a normal exit).
[[noreturn]] void backend_exit(const char* const lines[4]);

}  // namespace sylvair
