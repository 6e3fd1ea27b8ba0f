// menu_bar.h -- the menu bar of the main window: the seven fixed menus and the location and
// output entries that list the loaded region's airports, VORs and NDBs.
#pragma once

namespace sylvair {

// Fixed menu indices.
constexpr int MENU_FILE = 2, MENU_LOCATION = 3, MENU_SETTINGS = 4, MENU_OUTPUT = 5, MENU_VIEW = 6,
              MENU_SPECIAL = 7, MENU_ABOUT = 8;
constexpr int MENU_TAKEOFF = 9, MENU_VFR = 10, MENU_ILS = 11, MENU_VOR = 12, MENU_NDB = 13,
              MENU_FAVORITES = 14;
// Airport submenus: list position k hangs at index base + k under Takeoff, VFR Final, ILS Final.
constexpr int TAKEOFF_BASE = 15, VFR_BASE = 85, ILS_BASE = 155;
// Output menu: airport k is item 510 + k; the separator and "Reset Flight Path" follow the list.
constexpr int OUTPUT_AIRPORT_BASE = 510;
constexpr int OUTPUT_FIXED_ITEMS = 9;   // entries of the Output menu before the airport list
constexpr int VOR_ITEM_BASE = 1201, NDB_ITEM_BASE = 1301;

void set_up_menus();                     // builds the fixed menus once at start-up
// Replaces the region entries of the last region (list maxima old_*) by those of the lists
// in apt_to_index, vor_to_index and ndb_to_index.
void rebuild_region_menus(int old_apt_max, int old_vor_max, int old_ndb_max);
// Appends one item per runway end of airport a to menu, identifiers base + 1, base + 2, ...
void tack_on_runway_items(int menu, int base, int a);

}  // namespace sylvair
