// windows.cpp -- start-up of the platform layer, the window registry, alerts, the exit
// routine and the message pump. Writes mnw, app_path, prefs_path, cd_path and the streams.
#include "platform/platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/backend.h"
#include "platform/platform_state.h"

namespace sylvair {

menuwindowstruct mnw;
unsigned char screen[SCREEN_H][SCREEN_W];
unsigned char hw_palette[256][3];

char app_path[400];
char prefs_path[400];
char cd_path[400];

std::FILE* error_out;
std::FILE* sylvair_out;
std::FILE* sylvair_box;

static int next_handle = 1;  // window handles are small positive numbers

// The program folder is the folder holding the executable.
static void find_app_path()
{
    char exe[400];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) {
        C_to_C("./", app_path);
        return;
    }
    exe[n] = 0;
    char* slash = std::strrchr(exe, '/');
    if (slash) slash[1] = 0;
    C_to_C(exe, app_path);
}

// The preferences live in $XDG_CONFIG_HOME/sylvair (default ~/.config/sylvair).
static void find_prefs_path()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && xdg[0])
        std::snprintf(prefs_path, sizeof prefs_path, "%s/sylvair/Sylvair Heritage.prf", xdg);
    else
        std::snprintf(prefs_path, sizeof prefs_path, "%s/.config/sylvair/Sylvair Heritage.prf",
                      home && home[0] ? home : ".");
}

// Creates every missing folder on the way to a file.
static void make_folders_for(const char* path)
{
    char p[400];
    C_to_C(path, p);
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

void set_win_params(int window, const char* title, int width, int height, int kind)
{
    if (window < 0 || window >= WINDOW_COUNT)
        MACIBM_numberexitalert("Whoa! set_win_params out of bounds!", window);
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
}

void MACIBM_startwind(int window, int bring_to_front)
{
    check_window(window, "MACIBM_startwind out of bounds");
    if (!mnw.up[window]) {
        mnw.wind[window] = next_handle++;
        mnw.up[window] = 1;
    }
    if (bring_to_front) mnw.dragging_index = window;
}

void MACIBM_killwind(int window)
{
    check_window(window, "killwin out of bounds");
    if (mnw.up[window]) MACIBM_handlezap(window);
}

void MACIBM_handlezap(int window)
{
    check_window(window, "zapwin out of bounds");
    if (!mnw.up[window]) return;
    mnw.up[window] = 0;
    mnw.wind[window] = 0;
    msc.event = 1;
}

int winsup()
{
    for (int w = 1; w <= 27; w++)
        if (mnw.up[w]) return 1;
    return 0;
}

void MACIBM_alert(const char* l1, const char* l2, const char* l3, const char* l4, int kind)
{
    (void)kind;
    const char* lines[4] = {l1, l2, l3, l4};
    backend_report_alert(lines);
    msc.mousedown = 0;
    msc.event = 1;
}

// Spoils the preferences so that the next start falls back to the factory settings.
static void invalidate_prefs()
{
    make_folders_for(prefs_path);
    std::FILE* f = std::fopen(prefs_path, "w");
    if (!f) return;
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
    if (l1) {
        MACIBM_alert(l1, l2, l3, l4, 0);
        invalidate_prefs();
    }
    if (msc.logtime) {
        char t[3][400];
        const char* label[3] = {"Total time logged: ", "Night time logged: ",
                                "Actual instrument time logged: "};
        float secs[3] = {msc.elap_time, msc.nigt_time, msc.aifr_time};
        for (int k = 0; k < 3; k++) {
            int s = round(secs[k]);
            int hours = s / 3600;
            int minutes = s / 60 - 60 * hours;
            std::snprintf(t[k], sizeof t[k], "%s%d:%d.", label[k], hours, minutes);
        }
        MACIBM_alert("Logbook results:", t[0], t[1], t[2], 0);
    }
    close_stream(error_out);
    close_stream(sylvair_box);
    close_stream(sylvair_out);
    for (int w = 0; w < WINDOW_COUNT; w++) mnw.up[w] = 0;
    backend_close();
    backend_exit(lines);
}

void MACIBM_numberexitalert(const char* message, int number)
{
    char n[32];
    std::snprintf(n, sizeof n, "%d", number);
    MACIBM_exitalert(message, n, "", "");
}

int MACIBM_init(const char* title, int width, int height, int kind)
{
    char path[400];
    find_app_path();
    C_to_C(app_path, path);
    app_C(path, "Error.out");
    error_out = std::fopen(path, "w");
    C_to_C(app_path, cd_path);
    find_prefs_path();
    fill_constants();
    if (!backend_open(title)) return 0;
    set_win_params(0, title, width, height, kind);
    MACIBM_startwind(0, 1);
    MACIBM_present();
    return 1;
}

void MACIBM_pump_messages()
{
    platform_event ev;
    while (backend_next_event(ev)) {
        switch (ev.kind) {
        case EV_QUIT:
            if (sylvair_out) std::fprintf(sylvair_out, "\n\nend simulation.");
            MACIBM_exitalert(nullptr, nullptr, nullptr, nullptr);
        case EV_MOUSE_MOVE:
            msc.mx = ev.x;
            msc.my = ev.y - MENU_BAR_H;
            break;
        case EV_MOUSE_DOWN:
            msc.mx = ev.x;
            msc.my = ev.y - MENU_BAR_H;
            msc.mousedown = 1;
            mnw.dragging_index = 0;
            break;
        case EV_MOUSE_UP:
            msc.mousedown = 0;
            break;
        default:
            break;
        }
    }
}

void MACIBM_present() { backend_present(&screen[0][0], hw_palette); }

long MACIBM_clock() { return backend_clock_ms(); }
void MACIBM_yield() { backend_yield(); }

}  // namespace sylvair
