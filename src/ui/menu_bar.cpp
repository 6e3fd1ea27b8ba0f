// menu_bar.cpp -- builds the seven menus of the main window and, after every region load,
// the entries that list the region's airports, runway ends, VORs and NDBs. Writes the menus.
#include "ui/menu_bar.h"

#include <cstdio>
#include <iterator>

#include "core/records.h"
#include "platform/menus.h"
#include "world/nav_database.h"
#include "world/world_state.h"

namespace sylvair {

// One entry of a fixed menu: a command (submenu 0), a separator ("-") or a submenu.
struct menu_row {
    // Only separators leave this unused, since set_up_menus appends them like commands with the
    // label "-", so the identifiers of each table stay continuous.
    int id;          // command identifier; separators keep the number of their slot
    // Passed to MACIBM_append_menu unchanged; in the Settings rows it is a character index into
    // the label, for example 4 in "Set Data Output..." picks the D.
    int mnemonic;    // position of the Alt letter, -1 none
    const char* label;
    // Nonzero makes the row a submenu entry: set_up_menus creates menu submenu at the row's
    // 1-based slot instead of appending a command, and the row's id goes unused.
    int submenu;     // menu index of a submenu entry
};

// One menu with its row table; MENU_DEF fills count from the array size, so the count always
// matches the table.
struct menu_def {
    int menu;
    const char* label;
    const menu_row* rows;
    int count;
};

static const menu_row file_rows[] = {
    {201, 0, "Open Aircraft", 0}, {202, -1, "-", 0}, {203, -1, "Load Situation", 0},
    {204, -1, "Save Situation", 0}, {205, -1, "-", 0}, {206, 1, "Exit", 0},
};
// The six submenu rows start empty: favorites_rows fills Favorites in set_up_menus, and
// rebuild_region_menus fills Takeoff, VFR Final, ILS Final, Over VOR and Over NDB after each
// region load.
static const menu_row location_rows[] = {
    {301, -1, "Takeoff", MENU_TAKEOFF}, {302, -1, "-", 0},
    {303, -1, "VFR Final", MENU_VFR}, {304, -1, "ILS Final", MENU_ILS}, {305, -1, "-", 0},
    {306, -1, "Over VOR", MENU_VOR}, {307, -1, "Over NDB", MENU_NDB}, {308, -1, "-", 0},
    {309, -1, "Airport ID...", 0}, {310, -1, "Airport Name...", 0}, {311, -1, "Enroute...", 0},
    {312, -1, "Local VR...", 0}, {313, -1, "World Map...", 0}, {314, -1, "Lat-Lon...", 0},
    {315, -1, "-", 0}, {316, -1, "Favorites", MENU_FAVORITES}, {317, -1, "-", 0},
    {318, -1, "Frigate App", 0}, {319, -1, "Carrier App", 0}, {320, -1, "Catshot", 0},
    {321, -1, "-", 0}, {322, -1, "Find Me", 0}, {323, -1, "Get Me Lost", 0}, {324, -1, "-", 0},
    {325, -1, "Find Apt ID", 0},
};
static const menu_row settings_rows[] = {
    {401, 4, "Set Data Output...", 0}, {402, -1, "-", 0}, {403, 4, "Set Time Of Day...", 0},
    {404, -1, "-", 0}, {405, 14, "Set Weather Space...", 0}, {406, 14, "Set Weather Atmosphere...", 0},
    {407, 12, "Set Weather Ground...", 0}, {408, 16, "Set Weather Water...", 0}, {409, -1, "-", 0},
    {410, 4, "Set Flight Mode...", 0}, {411, 4, "Set Joystick Options...", 0}, {412, -1, "-", 0},
    {413, 9, "Set Fuel Load...", 0}, {414, 4, "Set Weights...", 0}, {415, -1, "-", 0},
    {416, 4, "Set Realistic Reliability...", 0}, {417, 4, "Set Instrument Reliability...", 0},
    {418, 24, "Set Equipment Reliability...", 0}, {419, -1, "-", 0}, {420, 4, "Set Sound...", 0},
    {421, -1, "-", 0}, {422, 7, "Set Warnings...", 0},
};
// Nine fixed rows; rebuild_region_menus appends the region's airport charts, a separator and Reset
// Flight Path after them.
static const menu_row output_rows[] = {
    {501, 3, "Graphic Flight Record", 0}, {502, -1, "-", 0}, {503, 4, "Low Enroute", 0},
    {504, 6, "Local Virtual-World", 0}, {505, 4, "Weather Radar Map", 0}, {506, 0, "3-D Flight-Path", 0},
    {507, 8, "Isometric Region", 0}, {508, -1, "World Map", 0}, {509, -1, "-", 0},
};
// rebuild_region_menus deletes at position OUTPUT_FIXED_ITEMS to remove the region entries, so
// this constant must equal the fixed row count or it would delete a fixed row or leave a region
// entry behind.
static_assert(std::size(output_rows) == OUTPUT_FIXED_ITEMS);
// View items carry their key in the label; the keys themselves reach the keyboard handler.
static const menu_row view_rows[] = {
    {601, -1, "[W] Forwards", 0}, {602, -1, "[S] Down 4 Deg", 0}, {603, -1, "[X] Down 8 Deg", 0},
    {604, -1, "-", 0}, {605, -1, "[Q] Left 45 Deg", 0}, {606, -1, "[E] Right 45 Deg", 0},
    {607, -1, "[QQ] Left 90 Deg", 0}, {608, -1, "[EE] Right 90 Deg", 0}, {609, -1, "[QQQ] Left 135 Deg", 0},
    {610, -1, "[EEE] Right 135 Deg", 0}, {611, -1, "-", 0}, {612, -1, "[Z] Backwards", 0},
    {613, -1, "-", 0}, {614, -1, "[V] Satellite", 0}, {615, -1, "[T] Control Tower", 0},
    {616, -1, "[#] On Runway", 0}, {617, -1, "[@] Spot View", 0}, {618, -1, "-", 0},
    {619, -1, "[A] Chase", 0}, {620, -1, "[C] Circling", 0}, {621, -1, "[|] Free: Arrow Keys Rotate", 0},
    {622, -1, "[R] Above 40 Deg", 0}, {623, -1, "[F] Above 10 Deg", 0}, {624, -1, "-", 0},
    {625, -1, "[_] Full-Screen With HUD", 0}, {626, -1, "[+] Full-Screen Without HUD", 0},
    {627, -1, "-", 0}, {628, -1, "[=] Zoom In", 0}, {629, -1, "[-] Zoom Out", 0}, {630, -1, "-", 0},
    {631, -1, "[,] Light-Amplification", 0},
};
static const menu_row special_rows[] = {
    {701, -1, "Cycle Dump", 0}, {702, -1, "-", 0}, {703, -1, "Reset Preferences and Exit", 0},
    {704, -1, "-", 0}, {705, -1, "Instructions: Flight Controls", 0}, {706, -1, "Instructions: Cockpit", 0},
    {707, -1, "Instructions: Keyboard", 0}, {708, -1, "Instructions: Air Traffic Control", 0},
    {709, -1, "Instructions: Tech Support", 0}, {710, -1, "-", 0}, {711, -1, "Report Logged Time on Exit", 0},
};
static const menu_row about_rows[] = {
    {801, 0, "About", 0},
};
// Identifiers 1401 to 1404 are looked up in the favorites table of menu_commands.cpp, which
// supplies each airport and runway end.
static const menu_row favorites_rows[] = {
    {1401, -1, "San Bernardino", 0}, {1402, -1, "Thermal", 0}, {1403, -1, "Burke Lakefront", 0},
    {1404, -1, "Merrill C Meigs", 0},
};

#define MENU_DEF(menu, label, rows) {menu, label, rows, static_cast<int>(std::size(rows))}
// The bar menus first, left to right, then the submenus they hold.
static const menu_def fixed_menus[] = {
    MENU_DEF(MENU_FILE, "File", file_rows),
    MENU_DEF(MENU_LOCATION, "Location", location_rows),
    MENU_DEF(MENU_SETTINGS, "Settings", settings_rows),
    MENU_DEF(MENU_OUTPUT, "Output", output_rows),
    MENU_DEF(MENU_VIEW, "View", view_rows),
    MENU_DEF(MENU_SPECIAL, "Special", special_rows),
    MENU_DEF(MENU_ABOUT, "About", about_rows),
    MENU_DEF(MENU_FAVORITES, "Favorites", favorites_rows),
};
#undef MENU_DEF

// Must run before the first region load, because rebuild_region_menus appends to the Output, VOR
// and NDB menus and hangs submenus under Takeoff, VFR Final and ILS Final, all created here.
void set_up_menus()
{
    for (const menu_def& d : fixed_menus) {
        // Favorites already exists as a submenu of Location, created when Location's rows were
        // handled earlier in this loop, so here it is only filled and never added to the bar.
        if (d.menu != MENU_FAVORITES) MACIBM_create_menu(d.menu, d.label);
        for (int k = 0; k < d.count; k++) {
            const menu_row& r = d.rows[k];
            // Submenus are placed by 1-based slot k + 1, separators included: in location_rows
            // Takeoff is slot 1 and Favorites slot 16.
            if (r.submenu)
                MACIBM_create_submenu(d.menu, r.submenu, k + 1, r.label);
            else
                MACIBM_append_menu(d.menu, r.id, r.mnemonic, r.label);
        }
    }
}

// Each of the up to three runway slots gives two items, this end and then the reciprocal, so n
// takes the values 0, 2 and 4. Skipped slots leave no gap in the identifiers.
void tack_on_runway_items(int menu, int base, int a)
{
    int n = 0;
    for (int r = 0; r < 3; r++) {
        // Slots with a length of 1 or less produce no items.
        if (apt_len[a][r] <= 1) continue;
        // pad is 1 when the stored length is below 500 times con.fttomtrs; rway_to_cs receives the
        // same flag for both ends.
        int pad = apt_len[a][r] < 500.0f * con.fttomtrs;
        char letter = apt_lr[a][r];
        // The opposite end swaps the parallel letter: L becomes R and R becomes L, while 'x' stays
        // 'x'.
        char reverse = letter == 'x' ? 'x' : letter == 'L' ? 'R' : 'L';
        // The reciprocal runway number is 180 degrees round, so 9 gives 27, and 27 gives 45, which
        // wraps to 9.
        int number = apt_num[a][r] + 18;
        if (number > 36) number -= 36;
        char label[16];
        rway_to_cs(apt_num[a][r], letter, pad, label);
        // With base = submenu x 100, handlemenu recovers the submenu as id / 100 and the runway
        // end as id % 100 - 1, so the first item, base + 1, is end 0.
        MACIBM_append_menu(menu, base + n + 1, -1, label);
        rway_to_cs(number, reverse, pad, label);
        MACIBM_append_menu(menu, base + n + 2, -1, label);
        n += 2;
    }
}

void rebuild_region_menus(int old_apt_max, int old_vor_max, int old_ndb_max)
{
    // Before the first region the maxima hold -999: nothing to remove.
    for (int k = 0; k <= old_apt_max && k < LIST_DIM; k++) {
        // Each old airport had one submenu per start family; these are removed before new ones
        // with the same indices are created, and k also stops at LIST_DIM.
        MACIBM_delete_menu(TAKEOFF_BASE + k);
        MACIBM_delete_menu(VFR_BASE + k);
        MACIBM_delete_menu(ILS_BASE + k);
    }
    // The region part of Output holds old_apt_max + 1 airports, a separator and Reset Flight Path.
    // With old_apt_max 4 that is 7 deletions at the first position after the fixed rows, each one
    // pulling the next entry into that position.
    for (int k = 0; k < old_apt_max + 3; k++) MACIBM_delete_menu_item(MENU_OUTPUT, OUTPUT_FIXED_ITEMS);
    // Deleting position 0 old_vor_max + 1 times empties the VOR menu, because the remaining items
    // move up after each deletion; the NDB menu is emptied the same way.
    for (int k = 0; k <= old_vor_max; k++) MACIBM_delete_menu_item(MENU_VOR, 0);
    for (int k = 0; k <= old_ndb_max; k++) MACIBM_delete_menu_item(MENU_NDB, 0);

    // Position k in the list, not the airport record a, sets every submenu index and identifier,
    // so handlemenu maps back through apt_to_index.
    for (int k = 0; k <= env.apt_list_max; k++) {
        int a = apt_to_index[k];
        char label[14];
        // snprintf keeps at most 13 characters of the name, so the Takeoff, VFR Final, ILS Final
        // and Output menus all show the same shortened label.
        std::snprintf(label, sizeof label, "%s", apt_name[a]);
        const int parents[3] = {MENU_TAKEOFF, MENU_VFR, MENU_ILS};
        const int bases[3] = {TAKEOFF_BASE, VFR_BASE, ILS_BASE};
        for (int p = 0; p < 3; p++) {
            int sub = bases[p] + k;
            // Under each parent, airport k sits at slot k + 1; airport 2 under Takeoff becomes
            // submenu 17, and its runway items get identifiers 1701 and upward.
            MACIBM_create_submenu(parents[p], sub, k + 1, label);
            tack_on_runway_items(sub, sub * 100, a);
        }
        MACIBM_append_menu(MENU_OUTPUT, OUTPUT_AIRPORT_BASE + k, -1, label);
    }
    // With apt_list_max 4 the airports take 510 to 514, the separator takes 515 and Reset Flight
    // Path takes 516, the identifier handlemenu tests before calling clear_path.
    MACIBM_append_menu(MENU_OUTPUT, OUTPUT_AIRPORT_BASE + 1 + env.apt_list_max, -1, "-");
    MACIBM_append_menu(MENU_OUTPUT, OUTPUT_AIRPORT_BASE + 2 + env.apt_list_max, -1, "Reset Flight Path");

    // VOR k gets identifier 1201 + k, which handlemenu maps back through vor_to_index to the
    // navaid record; NDBs work the same way from 1301.
    for (int k = 0; k <= env.vor_list_max; k++)
        MACIBM_append_menu(MENU_VOR, VOR_ITEM_BASE + k, -1, nav_name[vor_to_index[k]]);
    for (int k = 0; k <= env.ndb_list_max; k++)
        MACIBM_append_menu(MENU_NDB, NDB_ITEM_BASE + k, -1, nav_name[ndb_to_index[k]]);
}

}  // namespace sylvair
