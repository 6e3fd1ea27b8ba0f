// menus.cpp -- the menu records built at run time, the menu bar drawn at the top of the
// screen, and the modal tracking of drop-down menus by mouse and keyboard. Writes mnw.menu.
#include "platform/menus.h"

#include <cctype>
#include <cstring>

#include "core/helpers.h"
#include "platform/backend.h"
#include "platform/chrome.h"
#include "platform/platform_state.h"
#include "platform/text.h"

namespace sylvair {

constexpr int MENU_ITEMS = 100;   // entries of one menu; further appends are dropped
constexpr int BAR_MAX = 16;
constexpr int ITEM_H = 18, SEPARATOR_H = 8;
constexpr int LEVELS = 4;         // bar menu and three levels of submenus
constexpr int MENU_FONT = FONT_VARIABLE;

// One entry of a menu: kind is ITEM_COMMAND, ITEM_SEPARATOR or ITEM_SUBMENU, and only the field
// matching the kind (id or submenu) is meaningful.
struct menuitemstruct {
    int kind;
    int id;                       // command identifier (commands)
    int submenu;                  // menu index (submenus)
    int mnemonic;                 // position of the Alt letter in label, -1 none
    int checked, grayed;
    int new_column;               // starts a new column of the drop-down
    char label[80];
};

// A menu record; exists is cleared by MACIBM_delete_menu, and only item[0] to item[count - 1] are
// live, kept in display order.
struct menustruct {
    int exists;
    int count;
    char label[80];
    // Set to 0 on creation, the same first-letter position that draw_menu_bar underlines and
    // menu_bar_mnemonic matches.
    int mnemonic;
    menuitemstruct item[MENU_ITEMS];
};

// Indexed by menu number; check_index admits only 1 to MENU_COUNT - 1, so slot 0 is never created.
static menustruct menus[MENU_COUNT];
// Menu numbers of the bar entries, left to right; a position in bar, not a menu number, is what
// bar_active and menu_bar_hit use.
static int bar[BAR_MAX], bar_count;

// An open drop-down: its menu, place, size, highlighted entry and entry rectangles.
struct openmenustruct {
    int menu;
    int x, y, w, h;
    int hilite;
    // Entry rectangles are relative to x and y of the drop-down, as layout produces and item_at
    // reads them.
    rectstruct item[MENU_ITEMS];
};

// level[0] is the drop-down of the bar menu and each further level is a submenu of the one before;
// only the first levels_open are shown.
static openmenustruct level[LEVELS];
static int levels_open;
// Position in bar of the open bar menu, -1 while no menu is being tracked.
static int bar_active = -1;

static void check_index(int menu, const char* above)
{
    if (menu < 1) MACIBM_numberexitalert("Menu index must be 1->235!", menu);
    if (menu > MENU_COUNT - 1) MACIBM_numberexitalert(above, menu);
}

// Labels longer than 79 characters are cut to fit the 80-byte fields.
static void set_label(char* dst, const char* src)
{
    std::snprintf(dst, 80, "%s", src);
}

// Shifts later entries left over the removed one; a menu not on the bar leaves it unchanged.
static void remove_bar_entry(int menu)
{
    int k = 0;
    while (k < bar_count && bar[k] != menu) k++;
    if (k == bar_count) return;
    for (; k + 1 < bar_count; k++) bar[k] = bar[k + 1];
    bar_count--;
}

static void remove_item(menustruct& m, int position)
{
    for (int k = position; k + 1 < m.count; k++) m.item[k] = m.item[k + 1];
    m.count--;
}

// Creating an index that already exists wipes its entries and moves it to the end of the bar,
// because it is removed first; with 16 entries on the bar the menu exists but gets no bar entry.
void MACIBM_create_menu(int menu, const char* label)
{
    check_index(menu, "Menu index out of range in create_menu!");
    menustruct& m = menus[menu];
    std::memset(&m, 0, sizeof m);
    m.exists = 1;
    set_label(m.label, label);
    m.mnemonic = 0;
    mnw.menu[menu] = menu;
    remove_bar_entry(menu);
    if (bar_count < BAR_MAX) bar[bar_count++] = menu;
}

// Position is 1-based and clamped, so 0 or less inserts at the front and anything past the end
// appends: with 3 entries, position 7 gives at = 3. The submenu record is still reset when the
// parent is full, just without an entry leading to it.
void MACIBM_create_submenu(int parent, int menu, int position, const char* label)
{
    check_index(parent, "Menu index out of range in create_sub_menu!");
    check_index(menu, "Menu index out of range in create_sub_menu!");
    menustruct& sub = menus[menu];
    std::memset(&sub, 0, sizeof sub);
    sub.exists = 1;
    set_label(sub.label, label);
    mnw.menu[menu] = menu;
    menustruct& p = menus[parent];
    if (p.count >= MENU_ITEMS) return;
    int at = intlim(position - 1, 0, p.count);
    for (int k = p.count; k > at; k--) p.item[k] = p.item[k - 1];
    p.count++;
    menuitemstruct& it = p.item[at];
    std::memset(&it, 0, sizeof it);
    it.kind = ITEM_SUBMENU;
    it.submenu = menu;
    it.mnemonic = -1;
    // Positions 25, 50 and 75 start a new column.
    it.new_column = position > 0 && position % 25 == 0;
    set_label(it.label, label);
}

void MACIBM_append_menu(int menu, int id, int mnemonic, const char* label)
{
    check_index(menu, "Menu index out of range in append_menu!");
    menustruct& m = menus[menu];
    if (m.count >= MENU_ITEMS) return;
    menuitemstruct& it = m.item[m.count++];
    std::memset(&it, 0, sizeof it);
    // Any label beginning with '-' becomes a separator, whatever its id.
    it.kind = label[0] == '-' ? ITEM_SEPARATOR : ITEM_COMMAND;
    it.id = id;
    set_label(it.label, label);
    // A mnemonic is kept only if it indexes a character of the stored, possibly cut, label;
    // otherwise -1 means no underline.
    it.mnemonic = mnemonic >= 0 && mnemonic < static_cast<int>(std::strlen(it.label)) ? mnemonic : -1;
    // Command ids that are multiples of 25, such as 50, start a new column of the drop-down.
    it.new_column = it.kind == ITEM_COMMAND && id > 0 && id % 25 == 0;
}

void MACIBM_delete_menu_item(int menu, int position)
{
    check_index(menu, "Menu index out of range in delete_menu_item!");
    menustruct& m = menus[menu];
    if (position >= 0 && position < m.count) remove_item(m, position);
}

// The bar entry and every entry leading to the menu go too; the scan runs backwards so that
// removing an entry, which shifts later ones down, never skips the next.
void MACIBM_delete_menu(int menu)
{
    check_index(menu, "Menu index out of range in delete_menu!");
    menus[menu].exists = 0;
    menus[menu].count = 0;
    mnw.menu[menu] = 0;
    remove_bar_entry(menu);
    // No entry may lead to a destroyed menu.
    for (menustruct& m : menus)
        for (int k = m.count - 1; k >= 0; k--)
            if (m.item[k].kind == ITEM_SUBMENU && m.item[k].submenu == menu) remove_item(m, k);
}

// The command item id in menu or its submenus.
static menuitemstruct* find_item(int menu, int id, int depth)
{
    if (depth > LEVELS) return nullptr;
    menustruct& m = menus[menu];
    for (int k = 0; k < m.count; k++) {
        menuitemstruct& it = m.item[k];
        if (it.kind == ITEM_COMMAND && it.id == id) return &it;
        if (it.kind == ITEM_SUBMENU) {
            menuitemstruct* found = find_item(it.submenu, id, depth + 1);
            if (found) return found;
        }
    }
    return nullptr;
}

void MACIBM_check_menu(int menu, int id, int on)
{
    check_index(menu, "Menu index out of range in check_menu!");
    menuitemstruct* it = find_item(menu, id, 0);
    if (it) it->checked = on != 0;
}

void MACIBM_gray_menu(int menu, int id, int gray)
{
    check_index(menu, "Menu index out of range in gray_menu!");
    menuitemstruct* it = find_item(menu, id, 0);
    if (it) it->grayed = gray != 0;
}

// Unlike MACIBM_gray_menu, an out-of-range menu answers 0 instead of ending the program.
int menu_item_grayed(int menu, int id)
{
    if (menu < 1 || menu >= MENU_COUNT) return 0;
    const menuitemstruct* it = find_item(menu, id, 0);
    return it && it->grayed;
}

const char* menu_label(int menu)
{
    if (menu < 1 || menu >= MENU_COUNT || !menus[menu].exists) return nullptr;
    return menus[menu].label;
}

int menu_entry(int menu, int position, menu_entry_info& out)
{
    if (menu < 1 || menu >= MENU_COUNT || position < 0 || position >= menus[menu].count) return 0;
    const menuitemstruct& it = menus[menu].item[position];
    out = {it.kind, it.id, it.submenu, it.mnemonic, it.checked, it.grayed, it.new_column, it.label};
    return 1;
}

// Layout -----------------------------------------------------------------------------------------

static int bar_x(int k)
{
    int x = 4;
    for (int j = 0; j < k; j++) x += text_width(menus[bar[j]].label, MENU_FONT) + 16;
    return x;
}

int menu_bar_hit(int x)
{
    for (int k = 0; k < bar_count; k++) {
        int x0 = bar_x(k), w = text_width(menus[bar[k]].label, MENU_FONT) + 16;
        if (x >= x0 && x < x0 + w) return k;
    }
    return -1;
}

// key must already be lower case; the first bar entry whose label starts with that letter wins.
int menu_bar_mnemonic(int key)
{
    for (int k = 0; k < bar_count; k++)
        if (std::tolower(static_cast<unsigned char>(menus[bar[k]].label[0])) == key) return k;
    return -1;
}

// Places the entries of an open menu in columns, keeping the menu on the screen.
static void layout(openmenustruct& o)
{
    const menustruct& m = menus[o.menu];
    int col_x = 2, col_y = 2, col_w = 0, height = 4, first_in_col = 0;
    for (int k = 0; k <= m.count; k++) {
        int end_col = k == m.count || (m.item[k].new_column && k > 0);
        if (end_col) {
            for (int j = first_in_col; j < k; j++) o.item[j].right = o.item[j].left + col_w;
            col_x += col_w + 1;
            col_y = 2;
            col_w = 0;
            first_in_col = k;
            if (k == m.count) break;
        }
        const menuitemstruct& it = m.item[k];
        int h = it.kind == ITEM_SEPARATOR ? SEPARATOR_H : ITEM_H;
        int w = it.kind == ITEM_SEPARATOR ? 20 : text_width(it.label, MENU_FONT) + 48;
        if (w > col_w) col_w = w;
        o.item[k] = {col_x, col_y, col_x, col_y + h};
        col_y += h;
        if (col_y + 2 > height) height = col_y + 2;
    }
    o.w = col_x + 1;
    o.h = height;
    if (o.x + o.w > SCREEN_W) o.x = SCREEN_W - o.w;
    if (o.y + o.h > SCREEN_H) o.y = SCREEN_H - o.h;
    if (o.x < 0) o.x = 0;
    if (o.y < 0) o.y = 0;
}

// Drawing ----------------------------------------------------------------------------------------

static void draw_label(int x, int top, const char* label, int mnemonic, int col)
{
    scr_text(x, top, label, MENU_FONT, col);
    if (mnemonic < 0) return;
    char head[80];
    // The underline starts after the text before the mnemonic letter, 2 pixels above the bottom of
    // the text and as wide as that letter.
    std::snprintf(head, sizeof head, "%.*s", mnemonic, label);
    char one[2] = {label[mnemonic], 0};
    scr_fill(x + text_width(head, MENU_FONT), top + text_height(MENU_FONT) - 2, text_width(one, MENU_FONT), 1, col);
}

void draw_menu_bar()
{
    scr_fill(0, 0, SCREEN_W, MENU_BAR_H, CH_FACE);
    scr_fill(0, MENU_BAR_H - 1, SCREEN_W, 1, CH_SHADOW);
    int top = (MENU_BAR_H - text_height(MENU_FONT)) / 2;
    for (int k = 0; k < bar_count; k++) {
        int x = bar_x(k), w = text_width(menus[bar[k]].label, MENU_FONT) + 16;
        // Only the open bar menu's entry gets a bevel; labels pass mnemonic 0 so their first
        // letter, the one menu_bar_mnemonic matches, is underlined.
        if (k == bar_active) scr_bevel(x, 2, w, MENU_BAR_H - 4, 0);
        draw_label(x + 8, top, menus[bar[k]].label, 0, CH_BLACK);
    }
}

static void draw_level(const openmenustruct& o)
{
    const menustruct& m = menus[o.menu];
    scr_fill(o.x, o.y, o.w, o.h, CH_FACE);
    scr_bevel(o.x, o.y, o.w, o.h, 1);
    for (int k = 0; k < m.count; k++) {
        const menuitemstruct& it = m.item[k];
        const rectstruct& r = o.item[k];
        int x = o.x + r.left, y = o.y + r.top, w = r.right - r.left;
        // A one-pixel divider just left of each column after the first.
        if (it.new_column && k > 0) scr_fill(x - 1, o.y + 2, 1, o.h - 4, CH_SHADOW);
        if (it.kind == ITEM_SEPARATOR) {
            scr_fill(x + 2, y + 3, w - 4, 1, CH_SHADOW);
            scr_fill(x + 2, y + 4, w - 4, 1, CH_WHITE);
            continue;
        }
        int lit = k == o.hilite;
        if (lit) scr_fill(x, y, w, ITEM_H, CH_NAVY);
        int col = it.grayed ? CH_SHADOW : lit ? CH_WHITE : CH_BLACK;
        int top = y + (ITEM_H - text_height(MENU_FONT)) / 2;
        // A grayed entry is drawn first in white one pixel right and down, then in the shadow
        // colour, giving an etched look; a highlighted grayed entry skips the white copy.
        if (it.grayed && !lit) draw_label(x + 21, top + 1, it.label, it.mnemonic, CH_WHITE);
        draw_label(x + 20, top, it.label, it.mnemonic, col);
        if (it.checked) {
            // A tick: down-right two pixels, then up-right four, two pixels thick.
            for (int t = 0; t < 2; t++) {
                for (int d = 0; d < 3; d++) scr_fill(x + 6 + d, y + 8 + d + t, 1, 1, col);
                for (int d = 0; d < 5; d++) scr_fill(x + 9 + d, y + 9 - d + t, 1, 1, col);
            }
        }
        // The submenu arrow: four columns of heights 8, 6, 4 and 2, narrowing to the right.
        if (it.kind == ITEM_SUBMENU)
            for (int d = 0; d < 4; d++) scr_fill(x + w - 12 + d, y + 5 + d, 1, 8 - 2 * d, col);
    }
}

void draw_open_menus()
{
    for (int k = 0; k < levels_open; k++) draw_level(level[k]);
}

// Tracking ---------------------------------------------------------------------------------------

static void open_level(int k, int menu, int x, int y)
{
    // Opening level k closes every deeper level.
    levels_open = k + 1;
    openmenustruct& o = level[k];
    o.menu = menu;
    o.x = x;
    o.y = y;
    o.hilite = -1;
    layout(o);
}

static void open_bar_menu(int item)
{
    bar_active = item;
    // The drop-down starts one pixel above the bar's bottom, over its shadow line.
    open_level(0, bar[item], bar_x(item), MENU_BAR_H - 1);
}

// Opens the submenu of the highlighted entry of level k.
static void open_submenu(int k)
{
    const openmenustruct& o = level[k];
    if (o.hilite < 0 || k + 1 >= LEVELS) return;
    const menuitemstruct& it = menus[o.menu].item[o.hilite];
    if (it.kind != ITEM_SUBMENU || it.grayed || !menus[it.submenu].exists) return;
    if (levels_open > k + 1 && level[k + 1].menu == it.submenu) return;
    open_level(k + 1, it.submenu, o.x + o.item[o.hilite].right - 3, o.y + o.item[o.hilite].top - 2);
}

static int level_at(int x, int y)
{
    // Deepest level first, since a submenu may overlap its parent.
    for (int k = levels_open - 1; k >= 0; k--) {
        const openmenustruct& o = level[k];
        if (x >= o.x && x < o.x + o.w && y >= o.y && y < o.y + o.h) return k;
    }
    return -1;
}

static int item_at(const openmenustruct& o, int x, int y)
{
    const menustruct& m = menus[o.menu];
    for (int k = 0; k < m.count; k++) {
        const rectstruct& r = o.item[k];
        if (x >= o.x + r.left && x < o.x + r.right && y >= o.y + r.top && y < o.y + r.bottom)
            return m.item[k].kind == ITEM_SEPARATOR ? -1 : k;
    }
    return -1;
}

// In the bar row but outside any drop-down, moving switches bar menus; inside a level it sets the
// highlight, closes deeper levels and opens the highlighted submenu; elsewhere nothing changes.
static void hover(int x, int y)
{
    if (y < MENU_BAR_H && level_at(x, y) < 0) {
        int item = menu_bar_hit(x);
        if (item >= 0 && item != bar_active) open_bar_menu(item);
        return;
    }
    int k = level_at(x, y);
    if (k < 0) return;
    level[k].hilite = item_at(level[k], x, y);
    levels_open = k + 1;
    open_submenu(k);
}

// The command chosen by the highlighted entry of the deepest level, or 0.
static int choose(int k)
{
    const openmenustruct& o = level[k];
    if (o.hilite < 0) return 0;
    const menuitemstruct& it = menus[o.menu].item[o.hilite];
    if (it.kind == ITEM_COMMAND && !it.grayed) return it.id;
    open_submenu(k);
    return 0;
}

// Wraps at both ends and skips separators; from no highlight, down goes to entry 0 (with 4
// entries, (-1 + 1 + 4) % 4 = 0) and up to the last. The count limit ends the loop even if every
// entry is a separator.
static void step_hilite(openmenustruct& o, int dir)
{
    const menustruct& m = menus[o.menu];
    if (m.count == 0) return;
    int k = o.hilite;
    for (int n = 0; n < m.count; n++) {
        k = k < 0 && dir < 0 ? m.count - 1 : (k + dir + m.count) % m.count;
        if (m.item[k].kind != ITEM_SEPARATOR) break;
    }
    o.hilite = k;
}

// One key in the open menus: the command chosen, 0 to go on, -1 to close.
static int menu_key(int key)
{
    int k = levels_open - 1;
    openmenustruct& o = level[k];
    switch (key) {
    case KEY_ESCAPE:
        if (levels_open > 1) {
            levels_open--;
            return 0;
        }
        return -1;
    case KEY_UP: step_hilite(o, -1); return 0;
    case KEY_DOWN: step_hilite(o, 1); return 0;
    case KEY_RIGHT:
        if (o.hilite >= 0 && menus[o.menu].item[o.hilite].kind == ITEM_SUBMENU) {
            open_submenu(k);
            if (levels_open > k + 1) step_hilite(level[k + 1], 1);
        } else {
            open_bar_menu((bar_active + 1) % bar_count);
        }
        return 0;
    case KEY_LEFT:
        if (levels_open > 1)
            levels_open--;
        else
            open_bar_menu((bar_active + bar_count - 1) % bar_count);
        return 0;
    case KEY_RETURN: return choose(k);
    default: break;
    }
    // Any other key is matched, in lower case, against the entries' mnemonic letters; the first
    // match is chosen, or its submenu opens with its first entry highlighted.
    const menustruct& m = menus[o.menu];
    for (int j = 0; j < m.count; j++) {
        const menuitemstruct& it = m.item[j];
        if (it.kind == ITEM_SEPARATOR || it.mnemonic < 0) continue;
        if (std::tolower(static_cast<unsigned char>(it.label[it.mnemonic])) != key) continue;
        o.hilite = j;
        int id = choose(k);
        if (levels_open > k + 1) step_hilite(level[k + 1], 1);
        return id;
    }
    return 0;
}

// Returns the chosen command id, or 0 when closed without one or when bar_item is not a bar
// position. modal_event below 0 ends tracking, 0 means nothing arrived and skips the next present.
int track_menu(int bar_item, int from_keyboard)
{
    if (bar_item < 0 || bar_item >= bar_count) return 0;
    backend_show_cursor(1);
    open_bar_menu(bar_item);
    if (from_keyboard) step_hilite(level[0], 1);
    int result = 0, done = 0, dirty = 1;
    while (!done) {
        if (dirty) MACIBM_present();
        dirty = 1;
        platform_event ev;
        int got = modal_event(ev);
        if (got < 0) break;
        if (got == 0) {
            dirty = 0;
            continue;
        }
        switch (ev.kind) {
        case EV_MOUSE_MOVE: hover(ev.x, ev.y); break;
        case EV_MOUSE_DOWN:
            if (level_at(ev.x, ev.y) >= 0) {
                hover(ev.x, ev.y);
            } else if (ev.y < MENU_BAR_H && menu_bar_hit(ev.x) >= 0) {
                // Clicking the active bar entry again closes the menus; a click outside the bar
                // and every drop-down does the same.
                if (menu_bar_hit(ev.x) == bar_active) done = 1;
                else open_bar_menu(menu_bar_hit(ev.x));
            } else {
                done = 1;
            }
            break;
        case EV_MOUSE_UP: {
            int k = level_at(ev.x, ev.y);
            if (k < 0) break;
            level[k].hilite = item_at(level[k], ev.x, ev.y);
            levels_open = k + 1;
            // Releasing over a grayed entry, a separator or a submenu leaves the menus open.
            result = choose(k);
            done = result != 0;
            break;
        }
        case EV_KEY:
            result = menu_key(ev.key);
            done = result != 0;
            if (result < 0) result = 0;
            break;
        default: break;
        }
    }
    // Both reset so that draw_open_menus and draw_menu_bar show no open menu in the last present.
    levels_open = 0;
    bar_active = -1;
    MACIBM_present();
    return result;
}

}  // namespace sylvair
