// nav_database.cpp -- reads the airport and navaid database into the world arrays and keeps
// the region bookkeeping: in-region flags, the airport, VOR and NDB lists and their location
// menus, the beacon cells, the area chart scale and the cloud lattice coordinates.
// Writes the database arrays, the region lists, beacon_index, cloudx/cloudy, env and con.
#include "world/nav_database.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform.h"
#include "ui/menu_bar.h"
#include "world/latlon.h"
#include "world/terrain_region.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int DATABASE_VERSION = 354;
constexpr int END_OF_FILE = 99;       // record type that ends a database file
constexpr int CHART_WINDOW = 3;

static const char apt_scan_name[] = "scan apt line";
static const char nav_scan_name[] = "scan nav line";

// A heading from the file as a whole degree 0..359.
static int heading_in_range(int h) { return ((h % 360) + 360) % 360; }

void open_apt_nav_dat(const char* name)
{
    char path[400];
    ap_dir("additional nav data", name, path);
    if (!inf_open(path, KIND_ANY, DATABASE_VERSION, 1))
        MACIBM_exitalert("I am unable to access a nav, airport, or fix data file!",
                         "The path I am looking at is as follows:", path,
                         "Make sure the file listed above is available in the path listed above!");
    if (!inf.good()) MACIBM_exitalert("Error reading in global data file after version-scan!", "", "", "");
    intscan(path);
}

// The single character after the current position; a blank at the end of the data.
static char next_char()
{
    int c = inf.get();
    return c == std::char_traits<char>::eof() ? ' ' : static_cast<char>(c);
}

void scan_apt_line(float lat[3], float lon[3], int num[3], char lr[3], int hdng[3], int len[3],
                   int width[3], int lite[3], float* elev, int* twr, char* id, char* name)
{
    for (int r = 0; r < 3; r++) {
        lat[r] = fltscanNOSN(apt_scan_name);
        lon[r] = fltscanNOSN(apt_scan_name);
        num[r] = intscanNOSN(apt_scan_name);
        inf >> lr[r];
        hdng[r] = heading_in_range(intscanNOSN(apt_scan_name));
        len[r] = intscanNOSN(apt_scan_name);
        width[r] = intscanNOSN(apt_scan_name);
        lite[r] = intscanNOSN(apt_scan_name);
    }
    *elev = fltscanNOSN(apt_scan_name);
    *twr = bolscanNOSN(apt_scan_name);
    next_char();
    for (int n = 0; n < 4; n++) id[n] = next_char();
    id[4] = '\0';
    next_char();
    stringscan(name, apt_scan_name, 40);
}

void scan_nav_line(float* lat, float* lon, float* elev, int* f1, int* f2, int* hdng, char* id,
                   char* name)
{
    *lat = fltscanNOSN(nav_scan_name);
    *lon = fltscanNOSN(nav_scan_name);
    *elev = fltscanNOSN(nav_scan_name);
    *f1 = intscanNOSN(nav_scan_name);
    *f2 = intscanNOSN(nav_scan_name);
    *hdng = heading_in_range(intscanNOSN(nav_scan_name));
    inf >> id[0];
    for (int n = 1; n < 4; n++) id[n] = next_char();
    id[4] = '\0';
    next_char();
    stringscan(name, nav_scan_name, 40);
}

// Records that hold values no airport or navaid can have are left out; the first one is told
// (with the count of all of them) once the file has been read.
struct skipped_records {
    int count;
    char first[400];
};

static int note_range(skipped_records& skip, float v, float lo, float hi, const char* what)
{
    char text[400];
    if (value_in_range(v, lo, hi, what, text, sizeof text)) return 1;
    if (skip.count++ == 0) C_to_C(text, skip.first);
    return 0;
}

static void tell_skipped(const skipped_records& skip, const char* title, const char* name)
{
    if (skip.count == 0) return;
    char count[120], path[400];
    std::snprintf(count, sizeof count, "%d record%s in all could not be used and %s left out.", skip.count,
                  skip.count == 1 ? "" : "s", skip.count == 1 ? "was" : "were");
    ap_dir("additional nav data", name, path);
    MACIBM_alert(title, skip.first, count, path, 0);
}

// An airport record in file units: each used runway (length above 1 ft; the first must be used)
// has a number of the compass, a length and width a runway can have; the field lies on the Earth
// between the Dead Sea and the highest airfield.
static int airport_usable(int k, skipped_records& skip)
{
    for (int r = 0; r < 3; r++) {
        if (!note_range(skip, apt_lat[k][r], -90.0f, 90.0f, "runway latitude, deg") ||
            !note_range(skip, apt_lon[k][r], -180.0f, 180.0f, "runway longitude, deg"))
            return 0;
        if (apt_len[k][r] <= 1 && r > 0) continue;
        if (!note_range(skip, static_cast<float>(apt_num[k][r]), 1.0f, 36.0f, "runway number") ||
            !note_range(skip, static_cast<float>(apt_len[k][r]), 20.0f, 50000.0f, "runway length, ft") ||
            !note_range(skip, static_cast<float>(apt_width[k][r]), 5.0f, 2000.0f, "runway width, ft") ||
            !note_range(skip, static_cast<float>(apt_lite[k][r]), 0.0f, 999999.0f, "runway lighting code"))
            return 0;
    }
    return note_range(skip, apt_z[k], -1500.0f, 20000.0f, "field elevation, ft");
}

static int navaid_usable(int k, skipped_records& skip)
{
    return note_range(skip, static_cast<float>(nav_type[k]), 2.0f, 9.0f, "navaid type") &&
           note_range(skip, nav_lat[k], -90.0f, 90.0f, "latitude, deg") &&
           note_range(skip, nav_lon[k], -180.0f, 180.0f, "longitude, deg") &&
           note_range(skip, nav_z[k], -1500.0f, 30000.0f, "elevation, ft") &&
           note_range(skip, static_cast<float>(nav_f1[k]), 0.0f, 2000.0f, "frequency") &&
           note_range(skip, static_cast<float>(nav_f2[k]), 0.0f, 99.0f, "frequency hundredths");
}

void init_country_data()
{
    open_apt_nav_dat("apt_dat");
    int k = 0;
    skipped_records skip{};
    for (;;) {
        int type = intscanNOSN(apt_scan_name);
        if (type == END_OF_FILE) break;
        if (k >= APT_DIM) MACIBM_numberexitalert("Too many airports in world database!", k);
        apt_type[k] = type;
        scan_apt_line(apt_lat[k], apt_lon[k], apt_num[k], apt_lr[k], apt_hdng[k], apt_len[k], apt_width[k],
                      apt_lite[k], &apt_z[k], &apt_twr[k], apt_id[k], apt_name[k]);
        if (!airport_usable(k, skip)) continue;
        for (int r = 0; r < 3; r++) {
            apt_len[k][r] = static_cast<int>(apt_len[k][r] * con.fttomtrs);
            apt_width[k][r] = static_cast<int>(apt_width[k][r] * con.fttomtrs);
        }
        apt_z[k] *= con.fttomtrs;
        // The rotating beacon: three runway widths to the side of the first runway, 27 m up.
        int h = apt_hdng[k][0];
        float w = static_cast<float>(apt_width[k][0]);
        int lat_deg = std::abs(static_cast<int>(fltlim(apt_lat[k][0], -90.0f, 90.0f)));
        beaclat[k] = apt_lat[k][0] + w * isin(h) * con.mtrstonm * 3.0f / 60.0f;
        beaclon[k] = apt_lon[k][0] - w * icos(h) * con.mtrstonm * 3.0f / (60.0f * icos(lat_deg));
        beacz[k] = apt_z[k] + 27.0f;
        k++;
    }
    inf.close();
    env.aptmax = k - 1;
    tell_skipped(skip, "Records of the airport database were left out!", "apt_dat");
    if (k == 0) {
        char path[400];
        ap_dir("additional nav data", "apt_dat", path);
        MACIBM_alert("The airport database holds no airport to start from: the flight starts over open sea.",
                     "The path I am looking at is as follows:", path,
                     "Make sure the file listed above holds the airports of the program.", 0);
    }

    open_apt_nav_dat("nav_dat");
    skip = skipped_records{};
    for (k = 0;;) {
        int type = intscanNOSN(nav_scan_name);
        if (type == END_OF_FILE) break;
        if (k >= NAV_FILE_DIM) MACIBM_numberexitalert("Too many navs in world database!", k);
        nav_type[k] = type;
        scan_nav_line(&nav_lat[k], &nav_lon[k], &nav_z[k], &nav_f1[k], &nav_f2[k], &nav_hdng[k], nav_id[k],
                      nav_name[k]);
        if (!navaid_usable(k, skip)) continue;
        nav_z[k] *= con.fttomtrs;
        k++;
    }
    inf.close();
    tell_skipped(skip, "Records of the navaid database were left out!", "nav_dat");
    // The two slots after the file's navaids belong to the carrier, which fills them.
    for (int n = k; n <= k + 1; n++) {
        nav_type[n] = 0;
        nav_lat[n] = nav_lon[n] = nav_z[n] = 0.0f;
        nav_f1[n] = nav_f2[n] = nav_hdng[n] = 0;
        nav_id[n][0] = nav_name[n][0] = '\0';
    }
    env.navmax = k + 1;
}

int find_airport(const char* id)
{
    int found = -1;
    for (int a = 0; a <= env.aptmax; a++)
        if (std::strncmp(apt_id[a], id, 4) == 0) found = a;
    return found;
}

int find_navaid(const char* id, int kind)
{
    int found = -1;
    for (int n = 0; n <= env.navmax && n < NAV_DIM; n++)
        if (nav_type[n] == kind && std::strncmp(nav_id[n], id, 4) == 0) found = n;
    return found;
}

void place_region(int airport)
{
    env.lat_sou = round(apt_lat[airport][0] - 1.0f);
    env.lon_wes = round(apt_lon[airport][0] - 1.5f);
}

void rway_to_cs(int number, char letter, int pad, char* out)
{
    char suffix[2] = {letter == 'x' ? '\0' : letter, '\0'};
    std::snprintf(out, 16, "%s%02d%s", pad ? "Pad " : "Rwy ", number, suffix);
}

static int in_region(float lat, float lon)
{
    return lat >= env.lat_sou && lat <= env.lat_sou + 2 && lon >= env.lon_wes && lon <= env.lon_wes + 3;
}

static void list_airports()
{
    int count = 0;
    for (int a = 0; a <= env.aptmax; a++) {
        if (!apt_inreg[a]) continue;
        int k = count++;
        if (k >= LIST_DIM) continue;
        apt_to_index[k] = a;
    }
    env.apt_list_max = count - 1;
}

static void list_navaids()
{
    int vors = 0, ndbs = 0;
    for (int n = 0; n <= env.navmax && n < NAV_DIM; n++) {
        if (!nav_inreg[n]) continue;
        if (nav_type[n] == NAV_VOR) {
            int v = vors++;
            if (v >= LIST_DIM) continue;
            vor_to_index[v] = n;
        } else if (nav_type[n] == NAV_NDB) {
            int v = ndbs++;
            if (v >= LIST_DIM) continue;
            ndb_to_index[v] = n;
        }
    }
    env.vor_list_max = vors - 1;
    env.ndb_list_max = ndbs - 1;
}

// Every airfield triangle that holds the beacon of a listed airport remembers that airport.
static void find_beacon_cells()
{
    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++) beacon_index[i][j] = -1;
    for (int i = 0; i < GRID_I - 1; i++)
        for (int j = 0; j < GRID_J - 1; j++)
            for (int t = 0; t < 2; t++) {
                if (!on_field[i][j][t]) continue;
                int ia, ja, ib, jb, ic, jc;
                convert_ij_dxy(i, j, t, ia, ja, ib, jb, ic, jc, planediv[i][j]);
                for (int k = 0; k <= env.apt_list_max; k++) {
                    int a = apt_to_index[k];
                    float x = x_with_latlon(beaclat[a], beaclon[a]), y = y_with_lat(beaclat[a]);
                    if (ontri(ia, ja, ib, jb, ic, jc, x, y)) beacon_index[i][j] = a;
                }
            }
}

void finish_nav_readin()
{
    const int ie = GRID_I - 1, je = GRID_J - 1;
    float width = planex[ie][je] - planex[0][0], height = planey[ie][je] - planey[0][0];
    con.mtrtonrt = 414.0f / height;
    con.nrttomtr = 1.0f / con.mtrtonrt;
    set_win_params(CHART_WINDOW, "Area Low Enroute", round(width * con.mtrtonrt) + 71,
                   round(height * con.mtrtonrt) + 80, 8);

    int old_apt_max = env.apt_list_max, old_vor_max = env.vor_list_max, old_ndb_max = env.ndb_list_max;
    for (int a = 0; a <= env.aptmax; a++) apt_inreg[a] = in_region(apt_lat[a][0], apt_lon[a][0]);
    for (int n = 0; n <= env.navmax && n < NAV_DIM; n++) nav_inreg[n] = in_region(nav_lat[n], nav_lon[n]);
    list_airports();
    list_navaids();
    env.apt_list_max = intlim(env.apt_list_max, -1, LIST_DIM - 1);
    env.vor_list_max = intlim(env.vor_list_max, -1, LIST_DIM - 1);
    env.ndb_list_max = intlim(env.ndb_list_max, -1, LIST_DIM - 1);
    rebuild_region_menus(old_apt_max, old_vor_max, old_ndb_max);
    find_beacon_cells();

    for (int i = 0; i < CLOUD_I; i++)
        for (int j = 0; j < CLOUD_J; j++) {
            cloudx[i][j] = interp(8.0f, planex[0][0], 32.0f, planex[ie][0], static_cast<float>(i));
            cloudy[i][j] = interp(8.0f, planey[0][0], 24.0f, planey[0][je], static_cast<float>(j));
        }
}

}  // namespace sylvair
