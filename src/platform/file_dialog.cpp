// file_dialog.cpp -- the modal file choosers drawn in the window: the folders and the files of
// the kind's extension, a typed name for saving, a question before overwriting. Without a
// person at the screen the answers come from the backend's script. Writes filter_str, def_ext.
#include "platform/file_dialog.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "core/helpers.h"
#include "platform/backend.h"
#include "core/records.h"
#include "platform/alerts.h"
#include "platform/chrome.h"
#include "platform/platform_state.h"
#include "platform/sound_device.h"
#include "platform/text.h"

namespace sylvair {

// build_IBM_filter zeroes the whole buffer before writing, so the second string is followed by at
// least one more NUL; the dialog draws only the first string.
char filter_str[64];
// At most three characters. "*" makes has_extension accept every name, and it stops full_path from
// appending an extension when saving.
char def_ext[4];

struct filekindstruct {
    int kind;
    const char* name;
    const char* ext;
};

// Searched linearly by set_up_IBM_filter. ext is the text after the dot, and "*" stands for any
// file.
static const filekindstruct file_kinds[] = {
    {KIND_AIRFOIL, "Airfoil", "afl"},
    {KIND_FLAP, "Flap", "flp"},
    {KIND_SITUATION, "Situation", "sit"},
    {KIND_AIRCRAFT, "Aircraft", "acf"},
    {KIND_ANY, "Any", "*"},
};

// Builds both strings side by side. For "Airfoil" and "afl" the buffer gets "Airfoil (*.afl)" at
// 0..14, its NUL at 15, "*.afl" at 16..20, then zeros. def_ext becomes "afl".
void build_IBM_filter(const char* name, const char* ext)
{
    std::memset(filter_str, 0, sizeof filter_str);
    int n = std::snprintf(filter_str, sizeof filter_str - 3, "%s (*.%s)", name, ext);
    if (n < 0 || n > static_cast<int>(sizeof filter_str) - 20) n = static_cast<int>(sizeof filter_str) - 20;
    std::snprintf(filter_str + n + 1, sizeof filter_str - static_cast<size_t>(n) - 3, "*.%s", ext);
    std::snprintf(def_ext, sizeof def_ext, "%.3s", ext);
}

void set_up_IBM_filter(int kind)
{
    for (const filekindstruct& k : file_kinds)
        if (k.kind == kind) build_IBM_filter(k.name, k.ext);
}

static int is_dir(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

static int is_file(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// Compares the text after the last dot with ext, case-insensitively, up to and including ext's
// terminator. So "wing.AFL" matches "afl", but "wing.afl2" and "wing" do not.
static int has_extension(const char* name, const char* ext)
{
    if (ext[0] == '*') return 1;
    const char* dot = std::strrchr(name, '.');
    if (!dot) return 0;
    for (int k = 0;; k++) {
        if (std::tolower(static_cast<unsigned char>(dot[1 + k])) != std::tolower(static_cast<unsigned char>(ext[k])))
            return 0;
        if (ext[k] == 0) return 1;
    }
}

// The folder of path (ending in '/') and its file name; the program folder when it has none.
static void split_path(const char* path, char* folder, char* name)
{
    const char* slash = std::strrchr(path, '/');
    if (!slash) {
        C_to_C(app_path, folder);
        std::snprintf(name, 256, "%s", path);
        return;
    }
    // "/data/wing.afl" gives folder "/data/" and name "wing.afl". A path whose only slash is its
    // first character gives folder "/".
    std::snprintf(folder, 400, "%.*s/", static_cast<int>(slash - path), path);
    std::snprintf(name, 256, "%s", slash + 1);
    // A folder that no longer exists falls back to the program folder, but the proposed name is
    // kept.
    if (!is_dir(folder)) C_to_C(app_path, folder);
}

// Forms the full path of a typed or chosen name; 0 when it does not fit.
static int full_path(const char* folder, const char* name, int saving, char* out)
{
    int n;
    if (name[0] == '/')
        n = std::snprintf(out, 400, "%s", name);
    else
        n = std::snprintf(out, 400, "%s%s", folder, name);
    if (n < 0 || n >= 400) return 0;
    const char* base = std::strrchr(out, '/');
    base = base ? base + 1 : out;
    // A saved name without a dot in its last part gets the default extension: folder "/data/" and
    // name "wing" give "/data/wing.afl". A name starting with '/' ignores folder.
    if (saving && def_ext[0] != '*' && !std::strchr(base, '.')) {
        if (n + 1 + static_cast<int>(std::strlen(def_ext)) >= 400) return 0;
        app_C(out, ".");
        app_C(out, def_ext);
    }
    return 1;
}

// Always returns 1, so that callers can end with "return accept(...)".
static int accept(const char* full, char* title, char* path)
{
    C_to_C(full, path);
    const char* base = std::strrchr(full, '/');
    C_to_C(base ? base + 1 : full, title);
    return 1;
}

// Without a person: each scripted answer is a name or full path, an empty answer cancels; an
// existing file is overwritten only when the next answer is "yes".
static int scripted_dialog(char* title, char* path, int saving)
{
    char folder[400], name[256], answer[400], full[400];
    split_path(path, folder, name);
    // Answers that do not fit, missing files when opening, and folders when saving are skipped for
    // the next answer. The dialog cancels when the script runs out.
    while (backend_script_answer(answer, sizeof answer)) {
        if (answer[0] == 0) return 0;
        if (!full_path(folder, answer, saving, full)) continue;
        if (!saving) {
            if (is_file(full)) return accept(full, title, path);
            continue;
        }
        if (is_dir(full)) continue;
        if (!is_file(full)) return accept(full, title, path);
        // Any other answer is consumed here as the refusal, and the loop reads a new name after
        // it.
        if (backend_script_answer(answer, sizeof answer) && std::strcmp(answer, "yes") == 0)
            return accept(full, title, path);
    }
    return 0;
}

// The interactive chooser -------------------------------------------------------------------------

constexpr int ENTRIES = 512;
// The list shows 14 rows of 16 pixels, so 224 pixels of entries inside a 2-pixel inset.
constexpr int LIST_ROWS = 14, ROW_H = 16;
constexpr int DLG_W = 520, DLG_H = 390;

// One static instance holds the state of the dialog on the screen. sel is -1 when nothing is
// chosen. top is the entry shown in the first row. count is at most ENTRIES.
struct dialogstruct {
    char folder[400];
    char name[256];                 // the typed or chosen file name
    char entry[ENTRIES][256];
    int entry_is_dir[ENTRIES];
    int count, top, sel;
    int saving;
    int x, y;
};

static dialogstruct dlg;

// qsort's comparator takes no context, so read_folder points these at its arrays just before
// sorting.
static const char (*sort_names)[256];
static const int* sort_dirs;

static int entry_order(const void* a, const void* b)
{
    int ia = *static_cast<const int*>(a), ib = *static_cast<const int*>(b);
    // Folders have flag 1, so a folder sorts before a file. Ties go by strcmp, so byte order puts
    // capitals before lowercase.
    if (sort_dirs[ia] != sort_dirs[ib]) return sort_dirs[ib] - sort_dirs[ia];
    return std::strcmp(sort_names[ia], sort_names[ib]);
}

// Lists the sub-folders and the files of the kind's extension, folders first, by name.
static void read_folder()
{
    // Being static, the 128 KB of names do not sit on the stack. Only the index array is sorted,
    // not the 256-byte rows.
    static char names[ENTRIES][256];
    static int dirs[ENTRIES];
    int n = 0;
    DIR* d = opendir(dlg.folder);
    while (d && n < ENTRIES) {
        dirent* e = readdir(d);
        if (!e) break;
        // Skips ".", "..", hidden names, and names too long for a 256-byte entry. Listing stops at
        // 512 entries.
        if (e->d_name[0] == '.' || std::strlen(e->d_name) >= 255) continue;
        char full[400];
        if (std::snprintf(full, sizeof full, "%s%s", dlg.folder, e->d_name) >= static_cast<int>(sizeof full)) continue;
        int dir = is_dir(full);
        // Folders are always listed; files must carry def_ext.
        if (!dir && !has_extension(e->d_name, def_ext)) continue;
        C_to_C(e->d_name, names[n]);
        dirs[n] = dir;
        n++;
    }
    if (d) closedir(d);
    int order[ENTRIES];
    for (int k = 0; k < n; k++) order[k] = k;
    sort_names = names;
    sort_dirs = dirs;
    std::qsort(order, static_cast<size_t>(n), sizeof order[0], entry_order);
    for (int k = 0; k < n; k++) {
        C_to_C(names[order[k]], dlg.entry[k]);
        dlg.entry_is_dir[k] = dirs[order[k]];
    }
    dlg.count = n;
    // A fresh listing always scrolls to the top with nothing selected. When opendir fails, count
    // is 0 and the list is empty.
    dlg.top = 0;
    dlg.sel = -1;
}

static void enter_folder(const char* sub)
{
    char f[400];
    // A path that would not fit leaves the current folder unchanged.
    if (std::snprintf(f, sizeof f, "%s%s/", dlg.folder, sub) >= static_cast<int>(sizeof f)) return;
    C_to_C(f, dlg.folder);
    read_folder();
}

static void parent_folder()
{
    // Drops the trailing slash, then cuts after the previous one: "/data/x/" becomes "/data/". "/"
    // itself stays.
    int n = static_cast<int>(std::strlen(dlg.folder));
    if (n <= 1) return;
    dlg.folder[n - 1] = 0;
    char* slash = std::strrchr(dlg.folder, '/');
    if (slash) slash[1] = 0;
    read_folder();
}

// Places of the parts of the dialog.
static int list_x() { return dlg.x + 12; }
static int list_y() { return dlg.y + 62; }
// The list box is LIST_W plus an 18-pixel column for the scroll arrows. interactive_dialog tests
// the clicks on the same rectangles.
constexpr int LIST_W = DLG_W - 24 - 18;
static int name_y() { return list_y() + LIST_ROWS * ROW_H + 16; }
static int buttons_y() { return dlg.y + DLG_H - 36; }
static int up_x() { return dlg.x + DLG_W - 12 - 50; }
static int ok_x() { return dlg.x + DLG_W - 12 - 2 * 75 - 8; }
static int cancel_x() { return dlg.x + DLG_W - 12 - 75; }

static int inside(int px, int py, int x, int y, int w, int h) { return px >= x && px < x + w && py >= y && py < y + h; }

// The whole screen is composed and the dialog redrawn on every pass of the loop. Nothing keeps the
// state of the previous frame.
static void draw_dialog()
{
    compose_screen();
    scr_window_frame(dlg.x, dlg.y, DLG_W, DLG_H, dlg.saving ? "Save As" : "Open", 0);
    int lh = text_height(FONT_VARIABLE);
    // The folder, shortened from the left to fit.
    const char* shown = dlg.folder;
    while (text_width(shown, FONT_VARIABLE) > DLG_W - 24 - 140 && shown[1]) shown++;
    scr_text(dlg.x + 12, dlg.y + 32, dlg.saving ? "Save in:" : "Look in:", FONT_VARIABLE, CH_BLACK);
    scr_text(dlg.x + 70, dlg.y + 32, shown, FONT_VARIABLE, CH_BLACK);
    scr_button(up_x(), dlg.y + 28, 50, 22, "Up", 0, 0);
    scr_fill(list_x(), list_y(), LIST_W + 18, LIST_ROWS * ROW_H + 4, CH_WHITE);
    scr_bevel(list_x(), list_y(), LIST_W + 18, LIST_ROWS * ROW_H + 4, 0);
    // Draws only the rows from top that exist, so a short or empty folder leaves blank rows.
    for (int r = 0; r < LIST_ROWS && dlg.top + r < dlg.count; r++) {
        int k = dlg.top + r, y = list_y() + 2 + r * ROW_H;
        int col = CH_BLACK;
        if (k == dlg.sel) {
            scr_fill(list_x() + 2, y, LIST_W - 2, ROW_H, CH_NAVY);
            col = CH_WHITE;
        }
        if (dlg.entry_is_dir[k]) {
            // A folder sign before the name.
            scr_fill(list_x() + 6, y + 5, 12, 8, CH_FACE);
            scr_bevel(list_x() + 6, y + 5, 12, 8, 1);
            scr_fill(list_x() + 6, y + 3, 5, 2, CH_SHADOW);
        }
        scr_text(list_x() + 24, y + (ROW_H - lh) / 2, dlg.entry[k], FONT_VARIABLE, col);
    }
    // Scroll arrows at the right of the list.
    int ax = list_x() + LIST_W;
    scr_button(ax, list_y() + 2, 16, 16, "^", 0, 0);
    scr_button(ax, list_y() + LIST_ROWS * ROW_H - 14, 16, 16, "v", 0, 0);
    scr_text(dlg.x + 12, name_y() + 4, "File name:", FONT_VARIABLE, CH_BLACK);
    scr_fill(dlg.x + 90, name_y(), DLG_W - 102, 22, CH_WHITE);
    scr_bevel(dlg.x + 90, name_y(), DLG_W - 102, 22, 0);
    scr_text(dlg.x + 95, name_y() + (22 - lh) / 2, dlg.name, FONT_VARIABLE, CH_BLACK);
    int cursor_x = dlg.x + 95 + text_width(dlg.name, FONT_VARIABLE);
    // The caret after the text is shown only when saving, since only then can the name be typed
    // into.
    if (dlg.saving) scr_fill(cursor_x + 1, name_y() + 4, 1, 14, CH_BLACK);
    // Only the first string of filter_str is drawn; it ends at its NUL.
    scr_text(dlg.x + 12, buttons_y() + 4, filter_str, FONT_VARIABLE, CH_SHADOW);
    // The default button is drawn focused because Return acts like it.
    scr_button(ok_x(), buttons_y(), 75, 23, dlg.saving ? "Save" : "Open", 0, 1);
    scr_button(cancel_x(), buttons_y(), 75, 23, "Cancel", 0, 0);
    backend_present(&screen[0][0], hw_palette);
}

// Clamps k into the list, so Up or Down with nothing selected (sel -1) selects entry 0. It then
// scrolls so that the entry is visible: sel 20 with top 0 gives top 7. Only file names are copied
// into the name box.
static void select_entry(int k)
{
    if (dlg.count == 0) return;
    dlg.sel = intlim(k, 0, dlg.count - 1);
    if (dlg.sel < dlg.top) dlg.top = dlg.sel;
    if (dlg.sel >= dlg.top + LIST_ROWS) dlg.top = dlg.sel - LIST_ROWS + 1;
    if (!dlg.entry_is_dir[dlg.sel]) C_to_C(dlg.entry[dlg.sel], dlg.name);
}

// The Open or Save button: 1 with the full path in out, 0 to stay in the dialog.
static int try_accept(char* out)
{
    // A selected folder is entered when opening, or when saving with an empty name box. Otherwise
    // a kept name is saved into the current folder.
    if (dlg.sel >= 0 && dlg.entry_is_dir[dlg.sel] && (dlg.name[0] == 0 || !dlg.saving)) {
        enter_folder(dlg.entry[dlg.sel]);
        return 0;
    }
    if (dlg.name[0] == 0 || !full_path(dlg.folder, dlg.name, dlg.saving, out)) return 0;
    const char* ok[1] = {"OK"};
    char text[700];
    // A typed name that is a folder becomes the current folder, and the name box is cleared.
    if (is_dir(out)) {
        C_to_C(out, dlg.folder);
        app_C(dlg.folder, "/");
        dlg.name[0] = 0;
        read_folder();
        return 0;
    }
    if (!dlg.saving) {
        if (is_file(out)) return 1;
        std::snprintf(text, sizeof text, "%s\nFile not found.\nCheck the file name and try again.", dlg.name);
        message_box("Open", text, ok, 1, 0);
        return 0;
    }
    if (!is_file(out)) return 1;
    const char* yes_no[2] = {"Yes", "No"};
    std::snprintf(text, sizeof text, "%s already exists.\nDo you want to replace it?", dlg.name);
    // Replacing needs the first button, "Yes". On "No" the dialog stays open with out already
    // filled.
    return message_box("Save As", text, yes_no, 2, 0) == 0;
}

// A typed character of the US keyboard for a file name; 0 when the key types none.
static int typed_char(int key, int mods)
{
    // Only letters, digits, '-', '_', '.' and space can be typed, and a shifted letter gives a
    // capital.
    int shift = mods & KEYMOD_SHIFT;
    if (key >= 'a' && key <= 'z') return shift ? key - 'a' + 'A' : key;
    if (key >= '0' && key <= '9' && !shift) return key;
    if (key == '-') return shift ? '_' : '-';
    if (key == '.' && !shift) return '.';
    if (key == ' ') return ' ';
    return 0;
}

static int interactive_dialog(char* title, char* path, int saving)
{
    char start_name[256], full[400];
    split_path(path, dlg.folder, start_name);
    C_to_C(start_name, dlg.name);
    dlg.saving = saving;
    dlg.x = (SCREEN_W - DLG_W) / 2;
    dlg.y = (SCREEN_H - DLG_H) / 2;
    read_folder();
    // Starts far in the past so that the first click can never count as a double click.
    long last_click = -1000;
    int last_sel = -1;
    for (;;) {
        draw_dialog();
        platform_event ev;
        int got = modal_event(ev);
        // A closed window cancels the dialog. The quit stays pending for the loops outside.
        if (got < 0) return 0;
        if (got == 0) continue;
        if (ev.kind == EV_KEY) {
            int c = typed_char(ev.key, ev.mods);
            if (ev.key == KEY_ESCAPE) return 0;
            if (ev.key == KEY_RETURN && try_accept(full)) return accept(full, title, path);
            if (ev.key == KEY_UP) select_entry(dlg.sel - 1);
            if (ev.key == KEY_DOWN) select_entry(dlg.sel + 1);
            if (ev.key == KEY_BACKSPACE && dlg.name[0]) dlg.name[std::strlen(dlg.name) - 1] = 0;
            // Typing stops at 200 characters, well inside the 256-byte name, which leaves room for
            // the folder and extension checks.
            if (c && std::strlen(dlg.name) < 200) {
                char s[2] = {static_cast<char>(c), 0};
                app_C(dlg.name, s);
            }
            continue;
        }
        if (ev.kind != EV_MOUSE_DOWN) continue;
        int x = ev.x, y = ev.y;
        if (inside(x, y, ok_x(), buttons_y(), 75, 23) && try_accept(full)) return accept(full, title, path);
        if (inside(x, y, cancel_x(), buttons_y(), 75, 23)) return 0;
        if (inside(x, y, up_x(), dlg.y + 28, 50, 22)) parent_folder();
        // The upper half of the arrow column scrolls up by half a page (7 rows) and the lower half
        // scrolls down, within 0..count-14. With 30 entries top stays within 0..16.
        if (inside(x, y, list_x() + LIST_W, list_y(), 18, LIST_ROWS * ROW_H / 2))
            dlg.top = intlim(dlg.top - LIST_ROWS / 2, 0, dlg.count > LIST_ROWS ? dlg.count - LIST_ROWS : 0);
        else if (inside(x, y, list_x() + LIST_W, list_y() + LIST_ROWS * ROW_H / 2, 18, LIST_ROWS * ROW_H / 2))
            dlg.top = intlim(dlg.top + LIST_ROWS / 2, 0, dlg.count > LIST_ROWS ? dlg.count - LIST_ROWS : 0);
        if (inside(x, y, list_x(), list_y() + 2, LIST_W, LIST_ROWS * ROW_H)) {
            // Each row is 16 pixels below the 2-pixel inset. Clicks below the last entry are
            // ignored.
            int k = dlg.top + (y - list_y() - 2) / ROW_H;
            if (k >= dlg.count) continue;
            long now = backend_clock_ms();
            // A second click on the same row within 500 ms acts like the Open or Save button.
            int twice = k == last_sel && now - last_click < 500;
            select_entry(k);
            last_sel = k;
            last_click = now;
            if (twice && try_accept(full)) return accept(full, title, path);
            // After a double click that did not close the dialog, such as entering a folder, the
            // next click must start a new pair.
            if (twice) last_sel = -1;
        }
    }
}

static int run_dialog(char* title, char* path, int kind, int saving)
{
    MACIBM_sound_hold();
    set_up_IBM_filter(kind);
    backend_show_cursor(1);
    // With a person at the screen the drawn chooser runs; otherwise the backend's scripted answers
    // decide.
    int chosen = backend_interactive() ? interactive_dialog(title, path, saving) : scripted_dialog(title, path, saving);
    msc.mousedown = 0;  // the press that opened the dialog is forgotten
    // The program's own screen is shown again only when the dialog was drawn over it.
    if (backend_interactive()) MACIBM_present();
    MACIBM_sound_release();
    return chosen;
}

// Both differ only in the saving flag passed to run_dialog.
int MACIBM_open(char* title, char* path, int kind) { return run_dialog(title, path, kind, 0); }
int MACIBM_save(char* title, char* path, int kind) { return run_dialog(title, path, kind, 1); }

}  // namespace sylvair
