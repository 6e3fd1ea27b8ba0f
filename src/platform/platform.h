// platform.h -- what the program calls to reach the machine: start-up, windows, alerts,
// the exit routine, the message pump, the clock and the output streams.
#pragma once

#include <cstdio>

namespace sylvair {

constexpr int SCREEN_W = 800;     // logical screen: the menu bar, then window 0's client area
constexpr int SCREEN_H = 604;
constexpr int MENU_BAR_H = 24;
constexpr int WINDOW_COUNT = 62;  // window 0 is the main window, 1..61 sub-windows

extern char app_path[400];        // the program folder, ending in '/'
extern char prefs_path[400];      // the preferences file
extern char cd_path[400];         // the scenery data root, ending in '/'

extern std::FILE* error_out;      // "Error.out": created and closed, nothing written
extern std::FILE* sylvair_out;    // "Sylvair.out": data output, reports, one-cycle dump
extern std::FILE* sylvair_box;    // "Sylvair.box": data output and geometry report

// Messages delivered to the window procedure; lparam of mouse messages holds the client x in
// its low 16 bits and y in its high 16 bits.
enum window_message {
    MSG_KEY_DOWN = 1,   // wparam key (platform_key or character), lparam KEYMOD_ bits
    MSG_MOVED,          // the window was dragged to a new place
    MSG_DESTROY,        // the window is being destroyed (close box or MACIBM_killwind)
    MSG_ZAP,            // the window went down: apply its close action; wparam its number
    MSG_COMMAND,        // wparam menu command identifier
    MSG_MOUSE_MOVE,
    MSG_BUTTON_DOWN,
    MSG_BUTTON_UP,
    MSG_PAINT,
};
using window_proc = void (*)(int handle, int message, int wparam, long lparam);
// The program's window procedure; without one the platform only records mouse and closes windows.
void MACIBM_set_window_proc(window_proc proc);

// Start-up: window 0, display, constants, palette, menu bar, splash picture. 1 on success.
int MACIBM_init(const char* title, int width, int height, int kind);

void set_win_params(int window, const char* title, int width, int height, int kind);
void MACIBM_startwind(int window, int bring_to_front);
void MACIBM_killwind(int window);
void MACIBM_handlezap(int window);
void MACIBM_invalwind(int window);             // repaint now
void MACIBM_setclip(int x1, int y1, int x2, int y2);
int win_to_index(int handle);
void set_win_title(int window, const char* text);
void set_up_win_globals(int window);
int winsup();                      // 1 when any sub-window 1..27 is open
void set_res(int mode);            // 1 the scaled 800 x 600 display, 0 the desktop as found

// Modal message of four lines (any may be null); kind 0 alert, 1 about box.
void MACIBM_alert(const char* l1, const char* l2, const char* l3, const char* l4, int kind);
void MACIBM_aboutalert();
// The shutdown routine: shows the message if any, then ends the program.
[[noreturn]] void MACIBM_exitalert(const char* l1, const char* l2, const char* l3, const char* l4);
[[noreturn]] void MACIBM_numberexitalert(const char* message, int number);

// Hides the mouse pointer until it moves over a sub-window or the menu bar, or a modal
// alert, dialog or menu needs it.
void MACIBM_hide_cursor();

// Drains the message queue, dispatching each message; returns when it is empty.
void MACIBM_pump_messages();
// Shows the current screen through the palette.
void MACIBM_present();

void make_folders_for(const char* path);  // creates the folders on the way to a file

long MACIBM_clock();               // monotonic milliseconds
void MACIBM_yield();               // lets a millisecond pass while busy-waiting

}  // namespace sylvair
