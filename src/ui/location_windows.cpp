// location_windows.cpp -- the Location windows: the four letter columns of the airport
// identifier, the scrolling airport lists with type-ahead search, the world map that picks a
// region, the region's centre by latitude and longitude, the position report, and the isometric
// picture of the region with the flight path. Writes msc (apt_id_req, loc_index) and env (region).
#include "ui/location_windows.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "aircraft/aircraft_state.h"
#include "charts/charts.h"
#include "core/helpers.h"
#include "core/records.h"
#include "output/output_state.h"
#include "platform/backend.h"
#include "platform/buttons.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "platform/text.h"
#include "render/render_state.h"
#include "render/scene_palette.h"
#include "ui/go_to_field.h"
#include "ui/window_events.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int BMP_AIRPORT_ID = 130, BMP_LATLON = 132, BMP_WORLD = 133, BMP_ISOMETRIC = 202;
constexpr int BMP_AIRPORT_LIST = 207, BMP_WHERE = 213;
constexpr int WIN_AIRPORT_ID = 1, WIN_AIRPORT_NAME = 2, WIN_WORLD = 4, WIN_AIRPORT_IDS = 7;
constexpr int COL_FRAME_ERASE = 45;  // the dark blue behind the letter columns
constexpr int COL_NUMBER = COL_GREEN;
constexpr int WHEEL_CODES = 37;       // space, ten digits, 26 letters

// The list position of the "Airport IDs" browser.
static int gid_index;
// Where the next typed identifier character goes (0..3; 4 once all four are typed).
static int id_cursor;
// What has been typed into the airport lists.
static char search_text[24];
static int search_found = 1;

void reset_location_windows()
{
    gid_index = 0;
    id_cursor = 0;
    search_text[0] = 0;
    search_found = 1;
}

// Airport by ID ---------------------------------------------------------------------------------

void outline_apt_chars(int flag)
{
    for (int p = 0; p < 4; p++) {
        int c = char_to_code(msc.apt_id_req[p]);
        MACIBM_framerect(flag ? COL_YELLOW : COL_FRAME_ERASE, 93 + 17 * p, 16 + 11 * c, 15, 12, 0);
    }
}

// Keeps the requested identifier four characters long, so every column shows a frame.
static void pad_apt_id_req()
{
    int n = static_cast<int>(strnlen(msc.apt_id_req, 4));
    for (int p = n; p < 4; p++) msc.apt_id_req[p] = ' ';
    msc.apt_id_req[4] = 0;
}

void id_plot()
{
    pad_apt_id_req();
    id_cursor = 0;
    MACIBM_bitmap(0, 0, BMP_AIRPORT_ID);
    outline_apt_chars(1);
}

void id_click()
{
    static const int column_x[5] = {93, 110, 127, 144, 161};
    int p = -1;
    for (int k = 3; k >= 0; k--)
        if (msc.mx >= column_x[k] && msc.mx <= column_x[k + 1]) p = k;
    if (p < 0 || msc.my < 16) return;
    int code = (msc.my - 16) / 11;
    if (code >= WHEEL_CODES) return;
    pad_apt_id_req();
    outline_apt_chars(0);
    msc.apt_id_req[p] = code_to_char(code);
    outline_apt_chars(1);
    id_cursor = p + 1;
}

// Airport lists ---------------------------------------------------------------------------------

// The list index of the window's airport lists.
static int* list_index(int window)
{
    return window == WIN_AIRPORT_IDS ? &gid_index : &msc.loc_index;
}

// The typed text above the list, red while no airport matches it.
static void plot_search_text()
{
    MACIBM_fillrect(COL_BLACK, 21, 17, 313, 12, 0);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%s_", search_text);
    draw_window_text(search_found ? COL_GREEN : COL_RED, 24, 16, shown, FONT_SYSTEM);
}

static void plot_airport_list(int window, int clickable)
{
    if (env.aptmax < 0) return;
    plot_name_list(20, 61, apt_name, apt_id, list_index(window), 0, intlim(env.aptmax, 0, APT_DIM - 1), clickable);
}

void namplot()
{
    search_text[0] = 0;
    search_found = 1;
    MACIBM_bitmap(0, 0, BMP_AIRPORT_LIST);
    plot_search_text();
    plot_airport_list(WIN_AIRPORT_NAME, 0);
}

void namclick()
{
    delay(0.05f);  // holding the mouse scrolls at a bounded rate
    plot_airport_list(WIN_AIRPORT_NAME, 1);
}

void gidplot()
{
    gid_index = msc.loc_index;
    search_text[0] = 0;
    search_found = 1;
    MACIBM_bitmap(0, 0, BMP_AIRPORT_LIST);
    plot_search_text();
    plot_airport_list(WIN_AIRPORT_IDS, 0);
}

void gidclick()
{
    delay(0.05f);
    plot_airport_list(WIN_AIRPORT_IDS, 1);
}

// 1 when text begins with prefix, letters compared without case and surrounding blanks of text
// skipped.
static int starts_with(const char* text, int text_len, const char* prefix)
{
    int k = 0;
    while (k < text_len && text[k] == ' ') k++;
    for (int p = 0; prefix[p]; p++, k++) {
        if (k >= text_len || !text[k]) return 0;
        if (std::toupper(static_cast<unsigned char>(text[k])) != std::toupper(static_cast<unsigned char>(prefix[p])))
            return 0;
    }
    return 1;
}

// The first airport whose name, or failing that whose identifier, begins with the search text.
static int search_airports()
{
    int last = intlim(env.aptmax, -1, APT_DIM - 1);
    for (int a = 0; a <= last; a++)
        if (starts_with(apt_name[a], 40, search_text)) return a;
    for (int a = 0; a <= last; a++)
        if (starts_with(apt_id[a], 4, search_text)) return a;
    return -1;
}

static void type_into_id(int key)
{
    if (key != KEY_BACKSPACE && !std::isalnum(key) && key != ' ') return;
    pad_apt_id_req();
    outline_apt_chars(0);
    if (key == KEY_BACKSPACE) {
        if (id_cursor > 0) id_cursor--;
        msc.apt_id_req[id_cursor] = ' ';
    } else {
        // A fifth character starts a new identifier.
        if (id_cursor >= 4) {
            std::memcpy(msc.apt_id_req, "    ", 4);
            id_cursor = 0;
        }
        msc.apt_id_req[id_cursor++] = code_to_char(char_to_code(static_cast<char>(key)));
    }
    outline_apt_chars(1);
}

// A key typed into the airport list of the window being drawn into.
static void type_into_list(int key)
{
    int window = active_dc;
    int n = static_cast<int>(std::strlen(search_text));
    if (key == KEY_BACKSPACE) {
        if (n > 0) search_text[n - 1] = 0;
    } else if (n + 1 < static_cast<int>(sizeof search_text)) {
        search_text[n] = static_cast<char>(key);
        search_text[n + 1] = 0;
    }
    int a = search_text[0] ? search_airports() : -1;
    search_found = a >= 0 || !search_text[0];
    if (a >= 0) *list_index(window) = a;
    plot_search_text();
    plot_airport_list(window, 0);
}

int location_window_key(int window, int key)
{
    if (window != WIN_AIRPORT_ID && window != WIN_AIRPORT_NAME && window != WIN_AIRPORT_IDS) return 0;
    if (key == KEY_RETURN) {
        MACIBM_killwind(window);  // closing applies the choice
        return 1;
    }
    int text = key == KEY_BACKSPACE || (key > 0 && key < 128 && std::isprint(key));
    if (!text) return 0;
    draw_in_window(window, window == WIN_AIRPORT_ID ? type_into_id : type_into_list, key);
    return 1;
}

// World map -------------------------------------------------------------------------------------

// The map is linear: longitude -180..180 over x 0..800, latitude 80..-60 over y 0..400.
static float map_x(float lon) { return (lon + 180.0f) * 800.0f / 360.0f; }
static float map_y(float lat) { return (80.0f - lat) * 400.0f / 140.0f; }
static float map_lon(int x) { return static_cast<float>(x) * 360.0f / 800.0f - 180.0f; }
static float map_lat(int y) { return 80.0f - static_cast<float>(y) * 140.0f / 400.0f; }

void wrlplot()
{
    set_palette_for_conditions(1);
    push_palette();
    MACIBM_bitmap(0, 0, BMP_WORLD);
    flashplane(static_cast<int>(map_x(flt.lon)), static_cast<int>(map_y(flt.lat)), flt.psi, 1);
}

void wrlclick()
{
    if (!msc.mousedown) return;
    float lat = map_lat(msc.my), lon = map_lon(msc.mx);
    env.lat_sou = round(lat - 1.0f);
    env.lon_wes = round(lon - 1.5f);
    flashplane(msc.mx, msc.my, 0.0f, 1);
    MACIBM_killwind(WIN_WORLD);  // restores the palette
    start_near_region_centre();
}

// Latitude and longitude -------------------------------------------------------------------------

void latplot()
{
    MACIBM_bitmap(0, 0, BMP_LATLON);
    latclick(1);
}

void latclick(int redraw)
{
    float lat = static_cast<float>(env.lat_sou) + 1.0f, lon = static_cast<float>(env.lon_wes) + 1.5f;
    instdbtn_range(COL_NUMBER, 153, 14, &lat, 2, 0, redraw, 1, -60.0f, 60.0f);
    instdbtn_range(COL_NUMBER, 143, 59, &lon, 3, 0, redraw, 1, -180.0f, 180.0f);
    env.lat_sou = round(lat - 1.0f);
    env.lon_wes = round(lon - 1.5f);
}

// Where am I ------------------------------------------------------------------------------------

static const char* compass_word(int b)
{
    static const char* const words[] = {"north", "north-east", "east", "south-east", "south", "south-west",
                                        "west", "north-west", "north"};
    int k = 0;
    while (k < 8 && static_cast<float>(b) >= 22.5f + 45.0f * static_cast<float>(k)) k++;
    return words[k];
}

// The airport nearest the aircraft in degrees; the first of equals wins; -1 when there is none.
static int nearest_airport()
{
    int best = -1;
    float best_d = 9.9e9f;
    for (int a = 0; a <= env.aptmax && a < APT_DIM; a++) {
        float d = pythag(flt.lat - apt_lat[a][0], flt.lon - apt_lon[a][0]);
        if (d < best_d) {
            best = a;
            best_d = d;
        }
    }
    return best;
}

void whrplot()
{
    MACIBM_bitmap(0, 0, BMP_WHERE);
    fltnum(65, 51, flt.lat, 4, 2, COL_NUMBER, 4, 1, 2);
    fltnum(65, 71, flt.lon, 5, 2, COL_NUMBER, 4, 1, 2);
    int a = nearest_airport();
    if (a < 0) return;
    float ax = x_with_latlon(apt_lat[a][0], apt_lon[a][0]), ay = y_with_lat(apt_lat[a][0]);
    float dx = static_cast<float>(flt.x) - ax, dy = static_cast<float>(flt.y) - ay;
    int b = round(std::atan2(dx, dy) * con.radtodeg);
    b = (b % 360 + 360) % 360;
    int d = round(pythag(dx, dy) * con.mtrstonm);
    char name[41], id[5], text[160];
    std::snprintf(name, sizeof name, "%.40s", apt_name[a]);
    std::snprintf(id, sizeof id, "%.4s", apt_id[a]);
    // Names and identifiers are stored padded with blanks.
    for (char* s : {name, id})
        for (int k = static_cast<int>(std::strlen(s)) - 1; k >= 0 && s[k] == ' '; k--) s[k] = 0;
    std::snprintf(text, sizeof text, "%d miles %s of %s (%s)", d, compass_word(b), name, id);
    MACIBM_drstring(COL_NUMBER, 25, 99, text, FONT_SYSTEM);
}

// Isometric region ------------------------------------------------------------------------------

constexpr int ISO_LEFT = 11, ISO_TOP = 11, ISO_W = 739, ISO_H = 518;

static float iso_x0, iso_y0, iso_scale;
static int iso_lift;  // rows the picture is moved up to centre it

static void isomize(float x, float y, float z, int& sx, int& sy)
{
    sx = round(((x - iso_x0) + 0.3f * (y - iso_y0)) * iso_scale) + 13;
    sy = 527 - round((0.7f * (y - iso_y0) + z) * iso_scale) - iso_lift;
}

// 1 when window point (x, y) and its thick-line neighbour lie on the picture's surface.
static int on_picture(int x, int y)
{
    return x > ISO_LEFT && x < ISO_LEFT + ISO_W - 2 && y > ISO_TOP && y < ISO_TOP + ISO_H - 2;
}

void isoplot()
{
    MACIBM_bitmap(0, 0, BMP_ISOMETRIC);
    iso_x0 = planex[0][0];
    iso_y0 = planey[0][0];
    float x1 = planex[GRID_I - 1][GRID_J - 1], y1 = planey[GRID_I - 1][GRID_J - 1];
    float across = 0.3f * (y1 - iso_y0) + (x1 - iso_x0), deep = 0.8f * (y1 - iso_y0);
    if (!(across > 0.0f) || !(deep > 0.0f)) return;  // no region loaded
    iso_scale = fltmin2(739.0f / across, 518.0f / deep) * 0.99f;
    iso_lift = 0;
    int fx, fy;
    isomize(x1, y1, planez[GRID_I - 1][GRID_J - 1], fx, fy);
    iso_lift = (fy - 11) / 2;

    int px = 0, py = 0;
    MACIBM_startsurf3(ISO_LEFT, ISO_TOP, ISO_W, ISO_H, scn.base_color, &px, &py, 1);
    for (int j = GRID_J - 2; j >= 0; j--)
        for (int i = GRID_I - 2; i >= 0; i--)
            for (int t = 0; t < 2; t++) {
                int i1, j1, i2, j2, i3, j3;
                convert_ij_cw(i, j, t, i1, j1, i2, j2, i3, j3, planediv[i][j], 1, 1);
                int ax, ay, bx, by, cx, cy;
                isomize(planex[i1][j1], planey[i1][j1], planez[i1][j1], ax, ay);
                isomize(planex[i2][j2], planey[i2][j2], planez[i2][j2], bx, by);
                isomize(planex[i3][j3], planey[i3][j3], planez[i3][j3], cx, cy);
                if (on_picture(ax, ay) && on_picture(bx, by) && on_picture(cx, cy))
                    MACIBM_poly3(planecol[i][j][t], ax + px, ay + py, bx + px, by + py, cx + px, cy + py, 0);
                if (!scn.draw_lights || !light_on_poly[i][j][t]) continue;
                for (int l = 0; l < 3; l++) {
                    if (intrand(0, 10) >= 2) continue;
                    int lx, ly;
                    isomize(cityx[i][j][t][l], cityy[i][j][t][l], cityz[i][j][t][l], lx, ly);
                    if (on_picture(lx, ly)) MACIBM_hspoint(l == 1 ? 54 : 53, lx + px, ly + py);
                }
            }
    int first = 1;
    for (int k = 0; k < PATH_POINTS; k++) {
        int x, y;
        isomize(pat.xyztpp[k][0], pat.xyztpp[k][1], pat.xyztpp[k][2], x, y);
        if (!on_picture(x, y)) continue;
        plot_path(first, x + px, y + py, k);
        first = 0;
    }
    MACIBM_finishsurf3();
}

}  // namespace sylvair
