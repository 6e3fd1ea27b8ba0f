// windows.cpp -- start-up of the platform layer, the window registry with each window's
// client surface, composition of the screen, the message pump and the exit routine.
// Writes mnw, win_pixels, active_dc, dc_clip, wrc, app_path, prefs_path, cd_path and the streams.
#include "platform/platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/backend.h"
#include "platform/chrome.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform_state.h"
#include "platform/sound_device.h"

namespace sylvair {

// The registry is indexed by window number, from 0 to WINDOW_COUNT - 1. Window 0 is the main
// window under the menu bar; the others are framed sub-windows.
menuwindowstruct mnw;
// The composed 8-bit frame that goes to backend_present together with hw_palette.
unsigned char screen[SCREEN_H][SCREEN_W];
unsigned char hw_palette[256][3];
// Client surfaces, one per window number. Only win_w by win_h of each is in use, but every row is
// WIN_MAX_W bytes long.
unsigned char win_pixels[WINDOW_COUNT][WIN_MAX_H][WIN_MAX_W];
int win_w[WINDOW_COUNT], win_h[WINDOW_COUNT];
int active_dc;
// The drawing clip, in client coordinates of active_dc. The right and bottom edges are excluded.
rectstruct dc_clip;
// Screen rectangle of the client area of the window last passed to set_up_win_globals.
rectstruct wrc;

char app_path[400];
char prefs_path[400];
char cd_path[400];

std::FILE* error_out;
std::FILE* sylvair_out;
std::FILE* sylvair_box;

// Outer size = client size + FRAME_W/FRAME_H. The client starts CLIENT_DX/CLIENT_DY inside the
// outer corner; for example, 3 pixels of border plus the 20-pixel title bar give 23.
constexpr int FRAME_W = 6;        // frame allowance of a sub-window: 3-pixel borders
constexpr int FRAME_H = 26;       // 3-pixel borders and the 20-pixel title bar
constexpr int CLIENT_DX = 3;      // client area inside the outer top-left corner
constexpr int CLIENT_DY = 23;

constexpr int EXIT_COMMAND = 206;  // the File menu's Exit

static window_proc program_proc;
// Handles only increase and are never reused, so the handle of a closed window matches nothing in
// win_to_index.
static int next_handle = 1;       // window handles are small positive numbers
// Holds only sub-windows; window 0 is never entered and is always composed beneath them.
static int zorder[WINDOW_COUNT];  // open sub-windows, bottom first
static int zcount;
// While set, mouse moves and the button release go to this window even when the pointer has left
// it.
static int capture = -1;          // window holding the mouse while the button is down
// move_dx and move_dy keep the grab point relative to the outer top-left corner during the drag.
static int moving = -1;           // sub-window whose title bar is being dragged
static int move_dx, move_dy;

void MACIBM_set_window_proc(window_proc proc) { program_proc = proc; }

// The program folder is the folder holding the executable.
static void find_app_path()
{
    char exe[400];
    // readlink does not add a terminator, so one byte is kept free for exe[n] = 0.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) {
        C_to_C("./", app_path);
        return;
    }
    exe[n] = 0;
    char* slash = std::strrchr(exe, '/');
    // The trailing slash is kept, so file names such as Error.out can be appended straight to
    // app_path.
    if (slash) slash[1] = 0;
    C_to_C(exe, app_path);
}

// The preferences live in $XDG_CONFIG_HOME/sylvair (default ~/.config/sylvair).
static void find_prefs_path()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CONFIG_HOME counts as unset. Without HOME the path starts at ".".
    if (xdg && xdg[0])
        std::snprintf(prefs_path, sizeof prefs_path, "%s/sylvair/Sylvair Heritage.prf", xdg);
    else
        std::snprintf(prefs_path, sizeof prefs_path, "%s/.config/sylvair/Sylvair Heritage.prf",
                      home && home[0] ? home : ".");
}

// Creates every missing folder on the way to a file.
void make_folders_for(const char* path)
{
    char p[400];
    C_to_C(path, p);
    // Starting at p + 1 skips the root slash. Each prefix that ends at a slash is created, and the
    // last part, the file name, is not; for "/a/b/c.prf" this makes "/a" and then "/a/b". mkdir
    // errors, such as an existing folder, are ignored.
    for (char* s = p + 1; *s; s++) {
        if (*s != '/') continue;
        *s = 0;
        mkdir(p, 0755);
        *s = '/';
    }
}

static void check_window(int window, const char* message)
{
    if (window < 0 || window >= WINDOW_COUNT) MACIBM_numberexitalert(message, window);
}

// Hands a message to the program's window procedure, or handles it the plain way.
static void dispatch(int window, int message, int wparam, long lparam)
{
    // Once a program procedure is installed, it receives every message with the window's handle,
    // and the plain handling below is skipped.
    if (program_proc) {
        program_proc(mnw.wind[window], message, wparam, lparam);
        return;
    }
    switch (message) {
    case MSG_MOUSE_MOVE:
        // lparam carries x in its low 16 bits and y in the next 16, as client_point packs them.
        msc.mx = static_cast<int>(lparam & 0xffff);
        msc.my = static_cast<int>((lparam >> 16) & 0xffff);
        break;
    case MSG_BUTTON_DOWN:
        MACIBM_startwind(window, 1);
        msc.mousedown = 1;
        msc.dragtime = 0.0f;
        msc.event = 1;
        break;
    case MSG_BUTTON_UP:
        msc.mousedown = 0;
        break;
    case MSG_DESTROY:
        MACIBM_handlezap(window);
        break;
    default:
        break;
    }
}

// Kind 6 adds the menu bar to the outer height, and kind 7 adds 6 by 44. Every window starts
// centred on 800 x 600; for example, an outer width of 400 gives x = 200. The client surface is
// clamped to the buffers, and window 0 to the screen below the menu bar.
void set_win_params(int window, const char* title, int width, int height, int kind)
{
    if (window < 0 || window >= WINDOW_COUNT) MACIBM_numberexitalert("Whoa! set_win_params out of bounds!", window);
    C_to_C(title, mnw.windowname[window]);
    mnw.win_type[window] = kind;
    mnw.dx[window] = width;
    mnw.dy[window] = height;
    if (kind == 6) mnw.dy[window] = height + MENU_BAR_H;
    if (kind == 7) {
        mnw.dx[window] = width + 6;
        mnw.dy[window] = height + 44;
    }
    mnw.x[window] = (800 - mnw.dx[window]) / 2;
    mnw.y[window] = (600 - mnw.dy[window]) / 2;
    win_w[window] = intlim(width, 0, WIN_MAX_W);
    win_h[window] = intlim(height, 0, window == 0 ? SCREEN_H - MENU_BAR_H : WIN_MAX_H);
}

void set_up_win_globals(int window)
{
    check_window(window, "set_up_win_globals out of bounds");
    if (window == 0)
        wrc = {0, MENU_BAR_H, win_w[0], MENU_BAR_H + win_h[0]};
    else
        wrc = {mnw.x[window] + CLIENT_DX, mnw.y[window] + CLIENT_DY, mnw.x[window] + CLIENT_DX + win_w[window],
               mnw.y[window] + CLIENT_DY + win_h[window]};
}

// Moves the window to the top of zorder, or appends it if absent. For example, raising 5 in [3, 5,
// 7] gives [3, 7, 5].
static void raise_window(int window)
{
    int k = 0;
    while (k < zcount && zorder[k] != window) k++;
    for (; k + 1 < zcount; k++) zorder[k] = zorder[k + 1];
    if (k == zcount) zcount++;
    zorder[zcount - 1] = window;
}

static void drop_window(int window)
{
    int k = 0;
    while (k < zcount && zorder[k] != window) k++;
    if (k == zcount) return;
    for (; k + 1 < zcount; k++) zorder[k] = zorder[k + 1];
    zcount--;
}

// On first opening a sub-window holds the sounds; MACIBM_handlezap releases them. The window gets
// a new handle, a black surface and the top place. Every call makes the window the drawing target
// with a full clip.
void MACIBM_startwind(int window, int bring_to_front)
{
    check_window(window, "MACIBM_startwind out of bounds");
    if (!mnw.up[window]) {
        // The simulation stands still while a sub-window is up, and so do its loops.
        if (window != 0) MACIBM_sound_hold();
        mnw.wind[window] = next_handle++;
        mnw.up[window] = 1;
        // A new window shows the black background until it is painted.
        for (int y = 0; y < win_h[window]; y++) std::memset(win_pixels[window][y], COL_BLACK, static_cast<size_t>(win_w[window]));
        if (window != 0) raise_window(window);
    } else if (bring_to_front && window != 0) {
        raise_window(window);
    }
    if (bring_to_front) mnw.dragging_index = window;
    active_dc = window;
    dc_clip = {0, 0, win_w[window], win_h[window]};
    set_up_win_globals(window);
}

// Goes through dispatch so that the program sees MSG_DESTROY. Without a program procedure, the
// plain handling then calls MACIBM_handlezap.
void MACIBM_killwind(int window)
{
    check_window(window, "killwin out of bounds");
    if (mnw.up[window]) dispatch(window, MSG_DESTROY, 0, 0);
}

void MACIBM_handlezap(int window)
{
    check_window(window, "zapwin out of bounds");
    // The early return keeps a second zap from releasing the sounds twice.
    if (!mnw.up[window]) return;
    mnw.up[window] = 0;
    drop_window(window);
    if (capture == window) capture = -1;
    if (moving == window) moving = -1;
    // Drawing falls back to window 0 so that later drawing never targets a closed surface.
    if (active_dc == window) {
        active_dc = 0;
        dc_clip = {0, 0, win_w[0], win_h[0]};
        set_up_win_globals(0);
    }
    msc.event = 1;
    // MSG_ZAP carries the window number in wparam, because the handle is no longer looked up.
    if (program_proc) program_proc(mnw.wind[window], MSG_ZAP, window, 0);
    if (window != 0) MACIBM_sound_release();
}

void MACIBM_invalwind(int window)
{
    check_window(window, "invalwind out of bounds");
    if (mnw.up[window]) dispatch(window, MSG_PAINT, 0, 0);
}

// Each edge is clamped into the active window's client area.
void MACIBM_setclip(int x1, int y1, int x2, int y2)
{
    dc_clip = {intlim(x1, 0, win_w[active_dc]), intlim(y1, 0, win_h[active_dc]), intlim(x2, 0, win_w[active_dc]),
               intlim(y2, 0, win_h[active_dc])};
}

// Unknown handles, and any handle while the main window is down, give 0, the same as the main
// window.
int win_to_index(int handle)
{
    if (!mnw.up[0]) return 0;
    for (int w = 0; w < WINDOW_COUNT; w++)
        if (mnw.up[w] && mnw.wind[w] == handle) return w;
    return 0;
}

void set_win_title(int window, const char* text)
{
    check_window(window, "set_win_title out of bounds");
    C_to_C(text, mnw.windowname[window]);
}

// Reports 1 while any of windows 1 to 27 is up.
int winsup()
{
    for (int w = 1; w <= 27; w++)
        if (mnw.up[w]) return 1;
    return 0;
}

void set_res(int mode) { backend_set_display(mode); }

// Composition --------------------------------------------------------------------------------

static int outer_w(int w) { return win_w[w] + FRAME_W; }
static int outer_h(int w) { return win_h[w] + FRAME_H; }

// The main window's rows are copied first, then the menu bar, then the sub-windows from the bottom
// up, so higher ones overwrite lower ones. Pixels that fall off the screen are skipped.
void compose_screen()
{
    if (mnw.up[0]) {
        for (int y = 0; y < win_h[0]; y++) std::memcpy(screen[MENU_BAR_H + y], win_pixels[0][y], SCREEN_W);
    }
    draw_menu_bar();
    for (int k = 0; k < zcount; k++) {
        int w = zorder[k];
        if (!mnw.up[w]) continue;
        int x0 = mnw.x[w], y0 = mnw.y[w];
        scr_window_frame(x0, y0, outer_w(w), outer_h(w), mnw.windowname[w], mnw.win_type[w] == 8);
        for (int y = 0; y < win_h[w]; y++) {
            int sy = y0 + CLIENT_DY + y;
            if (sy < 0 || sy >= SCREEN_H) continue;
            for (int x = 0; x < win_w[w]; x++) {
                int sx = x0 + CLIENT_DX + x;
                if (sx >= 0 && sx < SCREEN_W) screen[sy][sx] = win_pixels[w][y][x];
            }
        }
    }
}

void compose_shown_screen()
{
    compose_screen();
    draw_open_menus();
}

void MACIBM_present()
{
    // Composing copies every window into the screen (the main one alone is 464 KB), so it is
    // done only where the screen is seen; a screenshot composes its own.
    if (backend_shows_screen()) compose_shown_screen();
    backend_present(&screen[0][0], hw_palette);
}

// Input routing ------------------------------------------------------------------------------

// The window under a screen point: the topmost sub-window, else window 0 (or -1 on the bar).
static int window_at(int x, int y)
{
    for (int k = zcount - 1; k >= 0; k--) {
        int w = zorder[k];
        if (mnw.up[w] && x >= mnw.x[w] && x < mnw.x[w] + outer_w(w) && y >= mnw.y[w] && y < mnw.y[w] + outer_h(w)) return w;
    }
    return y < MENU_BAR_H ? -1 : 0;
}

// Negative client coordinates wrap in the 16-bit fields; for example, cx = -1 is stored as 0xffff.
static long client_point(int window, int x, int y)
{
    int cx = window == 0 ? x : x - mnw.x[window] - CLIENT_DX;
    int cy = window == 0 ? y - MENU_BAR_H : y - mnw.y[window] - CLIENT_DY;
    return static_cast<long>(cx & 0xffff) | (static_cast<long>(cy & 0xffff) << 16);
}

// Only a chosen item (id > 0) is sent, as a command to window 0.
static void run_menu(int item, int from_keyboard)
{
    int id = track_menu(item, from_keyboard);
    msc.event = 1;
    if (id > 0) dispatch(0, MSG_COMMAND, id, 0);
}

// A click on a sub-window's title bar starts a drag and raises it, but the window gets no button
// message. Otherwise the window captures the mouse and gets a move before the press, so the
// pointer position is current when the press is handled.
static void mouse_down(int x, int y)
{
    int w = window_at(x, y);
    if (w < 0) {
        int item = menu_bar_hit(x);
        if (item >= 0) run_menu(item, 0);
        return;
    }
    if (w != 0) {
        if (mnw.win_type[w] == 8 && close_box_hit(mnw.x[w], mnw.y[w], outer_w(w), x, y)) {
            dispatch(w, MSG_DESTROY, 0, 0);
            return;
        }
        if (title_bar_hit(mnw.x[w], mnw.y[w], outer_w(w), x, y)) {
            raise_window(w);
            moving = w;
            move_dx = x - mnw.x[w];
            move_dy = y - mnw.y[w];
            return;
        }
    }
    capture = w;
    dispatch(w, MSG_MOUSE_MOVE, 0, client_point(w, x, y));
    dispatch(w, MSG_BUTTON_DOWN, 0, client_point(w, x, y));
}

static void mouse_up(int x, int y)
{
    // The end of a drag sends MSG_MOVED instead of a button release.
    if (moving >= 0) {
        int w = moving;
        moving = -1;
        dispatch(w, MSG_MOVED, 0, 0);
        return;
    }
    int w = capture >= 0 ? capture : window_at(x, y);
    capture = -1;
    if (w >= 0) dispatch(w, MSG_BUTTON_UP, 0, client_point(w, x, y));
}

void MACIBM_hide_cursor() { backend_show_cursor(0); }

// A dragged window keeps at least 40 pixels on screen horizontally, and its top stays between 0
// and SCREEN_H - 20. wrc is rebuilt because the active window may be the one that moved.
static void mouse_move(int x, int y)
{
    if (moving >= 0) {
        mnw.x[moving] = intlim(x - move_dx, -outer_w(moving) + 40, SCREEN_W - 40);
        mnw.y[moving] = intlim(y - move_dy, 0, SCREEN_H - 20);
        set_up_win_globals(active_dc);
        return;
    }
    // The cursor is shown again over the menu bar or a sub-window; only MACIBM_hide_cursor hides
    // it.
    if (window_at(x, y) != 0) backend_show_cursor(1);
    int w = capture >= 0 ? capture : window_at(x, y);
    if (w >= 0) dispatch(w, MSG_MOUSE_MOVE, 0, client_point(w, x, y));
}

static void key_down(int key, int mods)
{
    // Alt keys go only to the menu mnemonics and never reach a window.
    if (mods & KEYMOD_ALT) {
        int item = menu_bar_mnemonic(key);
        if (item >= 0) run_menu(item, 1);
        return;
    }
    // Other keys go to the topmost sub-window, or to window 0 when none is open.
    dispatch(zcount > 0 ? zorder[zcount - 1] : 0, MSG_KEY_DOWN, key, mods);
}

// Closing the main window ends the program like the Exit command, which saves the preferences.
[[noreturn]] static void quit_program()
{
    if (program_proc) dispatch(0, MSG_COMMAND, EXIT_COMMAND, 0);
    if (sylvair_out) std::fprintf(sylvair_out, "\n\nend simulation.");
    MACIBM_exitalert(nullptr, nullptr, nullptr, nullptr);
}

void MACIBM_pump_messages()
{
    // A pending quit is handled before any queued event.
    if (take_pending_quit()) quit_program();
    platform_event ev;
    while (backend_next_event(ev)) {
        switch (ev.kind) {
        // quit_program never returns, so no break is needed.
        case EV_QUIT: quit_program();
        case EV_MOUSE_MOVE: mouse_move(ev.x, ev.y); break;
        case EV_MOUSE_DOWN: mouse_down(ev.x, ev.y); break;
        case EV_MOUSE_UP: mouse_up(ev.x, ev.y); break;
        case EV_KEY: key_down(ev.key, ev.mods); break;
        case EV_EXPOSE: MACIBM_present(); break;
        default: break;
        }
    }
}

// Shutdown -----------------------------------------------------------------------------------

// Spoils the preferences so that the next start falls back to the factory settings.
static void invalidate_prefs()
{
    make_folders_for(prefs_path);
    std::FILE* f = std::fopen(prefs_path, "w");
    if (!f) return;
    // The file keeps a version of -1.
    std::fprintf(f, "I\n-1 version\n");
    for (int k = 0; k < 5; k++) std::fprintf(f, "z\n");
    std::fclose(f);
}

static void close_stream(std::FILE*& f)
{
    if (f) std::fclose(f);
    f = nullptr;
}

void MACIBM_exitalert(const char* l1, const char* l2, const char* l3, const char* l4)
{
    const char* lines[4] = {l1, l2, l3, l4};
    // A null first line is a normal exit: no alert is shown and the preferences are left as they
    // are.
    if (l1) {
        // A locked surface holds the display; the message cannot be shown then.
        if (!locked) MACIBM_alert(l1, l2, l3, l4, 0);
        invalidate_prefs();
    }
    if (msc.logtime && !locked) {
        char t[3][400];
        const char* label[3] = {"Total time logged: ", "Night time logged: ", "Actual instrument time logged: "};
        float secs[3] = {msc.elap_time, msc.nigt_time, msc.aifr_time};
        for (int k = 0; k < 3; k++) {
            // Seconds become hours and minutes, and the minutes are not zero-padded; for example,
            // 3725 s gives "1:2.".
            int s = round(secs[k]);
            int hours = s / 3600;
            int minutes = s / 60 - 60 * hours;
            std::snprintf(t[k], sizeof t[k], "%s%d:%d.", label[k], hours, minutes);
        }
        MACIBM_alert("Logbook results:", t[0], t[1], t[2], 0);
    }
    // Teardown order: streams, then window flags (no messages are sent), off-screen surfaces,
    // sound, the display mode, and last the backend, which exits with the lines.
    close_stream(error_out);
    close_stream(sylvair_box);
    close_stream(sylvair_out);
    for (int w = 0; w < WINDOW_COUNT; w++) mnw.up[w] = 0;
    zcount = 0;
    capture = moving = -1;
    gworld_reset();
    dispose_sound();
    set_res(0);
    backend_close();
    backend_exit(lines);
}

void MACIBM_numberexitalert(const char* message, int number)
{
    char n[32];
    std::snprintf(n, sizeof n, "%d", number);
    MACIBM_exitalert(message, n, "", "");
}

// Start-up -------------------------------------------------------------------------------------

int MACIBM_init(const char* title, int width, int height, int kind)
{
    // Paths and the error stream are set up before the backend opens. A failed backend_open is the
    // only case that returns 0.
    gworld_reset();
    char path[400];
    find_app_path();
    C_to_C(app_path, path);
    app_C(path, "Error.out");
    error_out = std::fopen(path, "w");
    C_to_C(app_path, cd_path);
    find_prefs_path();
    fill_constants();
    if (!backend_open(title)) return 0;
    set_res(1);
    set_win_params(0, title, width, height, kind);
    MACIBM_startwind(0, 1);
    set_xsys_colors();
    set_startup_colors();
    // The palette is pushed before start-up picture 500 is drawn and shown.
    push_palette();
    MACIBM_startwind(0, 1);
    MACIBM_bitmap(0, 0, 500);
    MACIBM_present();
    return 1;
}

long MACIBM_clock() { return backend_clock_ms(); }
void MACIBM_yield() { backend_yield(); }

}  // namespace sylvair
