// nav_database.h -- the airport and navaid database: read-in at start-up, the region
// bookkeeping (in-region flags, lists, location menus, beacon cells, chart scale, cloud
// lattice coordinates) and the runway labels of the location menus.
#pragma once

namespace sylvair {

void init_country_data();                   // reads "apt_dat" and "nav_dat"
void open_apt_nav_dat(const char* name);    // opens a database file; fatal when it cannot
void scan_apt_line(float lat[3], float lon[3], int num[3], char lr[3], int hdng[3], int len[3],
                   int width[3], int lite[3], float* elev, int* twr, char* id, char* name);
void scan_nav_line(float* lat, float* lon, float* elev, int* f1, int* f2, int* hdng, char* id,
                   char* name);
void finish_nav_readin();                   // region bookkeeping after every load or move
int find_airport(const char* id);           // last airport whose identifier starts so, -1 when none
// The last navaid of kind (NAV_NDB, NAV_VOR, ...) whose four identifier characters are id; -1 when none.
int find_navaid(const char* id, int kind);
// Puts the region's south-west corner so that the airport lies in the middle column of the
// lower or upper row.
void place_region(int airport);
void rway_to_cs(int number, char letter, int pad, char* out);  // out holds 16 characters

}  // namespace sylvair
