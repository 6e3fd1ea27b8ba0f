// charts.cpp -- the area chart and the airport chart: projection, terrain and water, obstacles,
// navaid and airport symbols with frequency boxes, the recorded path, the aircraft, the
// vertical-profile strip and the control strip (custom start fields, zoom, pan, centring).
#include "charts/charts.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "output/output_state.h"
#include "panel/map_displays.h"
#include "panel/panel_state.h"
#include "platform/buttons.h"
#include "platform/glyphs.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/raster.h"
#include "platform/text.h"
#include "render/render_state.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int BMP_CONTROL_STRIP = 131, BMP_AIRPORT_CHART = 203;
constexpr int PLATE_W = 432, PLATE_H = 494;
constexpr int STRIP_W = 71;

// Pixel positions of the terrain grid points for the current drawing, and whether each lies
// strictly inside the chart area.
static short chart_x[GRID_I][GRID_J], chart_y[GRID_I][GRID_J];
static int point_on_map[GRID_I][GRID_J];

// End point and colour of the path line between calls.
static int path_x, path_y, path_flip;

void reset_charts()
{
    path_x = path_y = path_flip = 0;
}

static int window_w(int kind) { return kind == CHART_PLATE ? PLATE_W : mnw.dx[WIN_AREA_CHART]; }
static int window_h(int kind) { return kind == CHART_PLATE ? PLATE_H : mnw.dy[WIN_AREA_CHART]; }

void chart_area(int kind, int& l, int& t, int& r, int& b)
{
    if (kind == CHART_PLATE) {
        l = 7, t = 7, r = 354, b = 310;
        return;
    }
    l = 0, t = 0, r = window_w(kind) - STRIP_W, b = window_h(kind) - 80;
}

static void profile_area(int kind, int& l, int& t, int& r, int& b)
{
    if (kind == CHART_PLATE) {
        l = 7, t = 312, r = 239, b = 394;
        return;
    }
    l = 0, t = window_h(kind) - 78, r = window_w(kind) - STRIP_W, b = window_h(kind) - 4;
}

// Pixels per metre of the chart at the current zoom.
static float chart_scale(int kind)
{
    return (kind == CHART_PLATE ? con.mtrtoplt : con.mtrtonrt) * env.zoom_rat;
}

// Extent of the chart area in metres at zoom 1.
static void chart_extent(int kind, float& ex, float& ey)
{
    if (kind == CHART_PLATE) {
        ex = 347.0f * con.plttomtr;
        ey = 303.0f * con.plttomtr;
        return;
    }
    ex = planex[GRID_I - 1][GRID_J - 1] - planex[0][0];
    ey = planey[GRID_I - 1][GRID_J - 1] - planey[0][0];
}

static int is_vhf_with_fraction(int type) { return type == NAV_VOR || type == NAV_ILS || type == NAV_LOC; }

int ret_col(int kind, int airport)
{
    if (kind == CHART_PLATE) return COL_BLACK;
    if (kind == CHART_AREA) {
        switch (msc.map_type) {
        case 503: return airport ? 45 : COL_BLACK;
        case 504: return COL_WHITE - 2 * scn.time;
        case 505: return 31;
        default: return COL_BLACK;
        }
    }
    if (kind == 20) return COL_GREEN_MED;
    return COL_BLACK;
}

// Symbols --------------------------------------------------------------------------------------

int twodxcalc(float s, float c, int x, int y) { return round(static_cast<float>(x) * c - static_cast<float>(y) * s); }
int twodycalc(float s, float c, int x, int y) { return round(static_cast<float>(x) * s + static_cast<float>(y) * c); }

void plane_line(int col, float heading, int x, int y, int x1, int y1, int x2, int y2)
{
    float s = std::sin(heading * con.degtorad), c = std::cos(heading * con.degtorad);
    MACIBM_line(col, x + twodxcalc(s, c, x1, y1), y + twodycalc(s, c, x1, y1), x + twodxcalc(s, c, x2, y2),
                y + twodycalc(s, c, x2, y2), 0);
}

static void plane_symbol(int col, int x, int y, float heading)
{
    if (pln.is_heli) {
        for (int d = 0; d < 2; d++) {
            plane_line(col, heading, x + d, y, -10, -10, 10, 10);
            plane_line(col, heading, x + d, y, -10, 10, 10, -10);
        }
    } else {
        plane_line(col, heading, x, y, -10, -1, 10, -1);
        plane_line(col, heading, x, y, -10, 0, 10, 0);
        plane_line(col, heading, x, y, -5, 1, 5, 1);
    }
    plane_line(col, heading, x, y, -4, 6, 4, 6);
    plane_line(col, heading, x, y, -3, 7, 3, 7);
    plane_line(col, heading, x, y, -1, -5, -1, 5);
    plane_line(col, heading, x, y, 0, -6, 0, 7);
    plane_line(col, heading, x, y, 1, -5, 1, 5);
}

void flashplane(int x, int y, float heading, int flash)
{
    if (!flash) {
        plane_symbol(COL_RED, x, y, heading);
        return;
    }
    for (int k = 0; k < 6; k++) {
        plane_symbol(k % 2 ? COL_YELLOW : COL_RED, x, y, heading);
        MACIBM_present();
        delay(0.15f);
    }
}

void plot_path(int first, int x, int y, int k)
{
    path_flip = !path_flip;
    int col = path_flip ? COL_RED : COL_YELLOW;
    int prior = k == 0 ? PATH_POINTS - 1 : k - 1;
    if (!first && k >= 0 && k < PATH_POINTS && pat.inited[k] && pat.inited[prior]) {
        MACIBM_line(col, path_x, path_y, x, y, 0);
        if (std::abs(x - path_x) >= std::abs(y - path_y))
            MACIBM_line(col, path_x, path_y + 1, x, y + 1, 0);
        else
            MACIBM_line(col, path_x + 1, path_y, x + 1, y, 0);
    }
    path_x = x;
    path_y = y;
}

// The point at distance d from (x, y) in the direction a (deg clockwise from north).
static int along_x(int x, float d, float a) { return x + round(d * std::sin(a * con.degtorad)); }
static int along_y(int y, float d, float a) { return y - round(d * std::cos(a * con.degtorad)); }

// Trailing blanks of the database's fixed-width names are not drawn.
static void trimmed(const char* s, int n, char* out, int size)
{
    std::snprintf(out, static_cast<size_t>(size), "%.*s", n, s);
    for (int k = static_cast<int>(std::strlen(out)) - 1; k >= 0 && out[k] == ' '; k--) out[k] = 0;
}

void plot_name(int x, int y, int index, int kind, int airport)
{
    char name[41];
    if (!airport) {
        if (index < 0 || index >= NAV_DIM) return;
        trimmed(nav_name[index], 39, name, sizeof name);
        MACIBM_drstring(ret_col(kind, 0), x, y, name, FONT_VARIABLE);
        return;
    }
    if (index < 0 || index >= APT_DIM) return;
    trimmed(apt_name[index], 39, name, sizeof name);
    // At most two words, split at the first blank or hyphen, one under the other.
    char* second = nullptr;
    for (char* p = name; *p; p++)
        if (*p == ' ' || *p == '-') {
            *p = 0;
            second = p + 1;
            while (*second == ' ') second++;
            break;
        }
    int col = ret_col(kind, 1);
    if (second && *second) {
        MACIBM_drstring(col, x - 10, y, name, FONT_VARIABLE);
        MACIBM_drstring(col, x - 10, y + 9, second, FONT_VARIABLE);
    } else {
        MACIBM_drstring(col, x - 10, y + 5, name, FONT_VARIABLE);
    }
}

void plot_freqbox(int x, int y, int n, int kind, int type, int angle)
{
    if (n < 0 || n >= NAV_DIM) return;
    float d2 = kind == CHART_AREA ? (type == NAV_NDB ? 20.0f : 40.0f) : 30.0f;
    float a = static_cast<float>(angle);
    int col = ret_col(kind, 0);
    int bx = along_x(x, d2, a), by = along_y(y, d2, a);
    if (kind == CHART_PLATE) {
        float d1 = type == NAV_ILS || type == NAV_LOC ? 0.0f : 8.0f;
        MACIBM_line(col, along_x(x, d1, a), along_y(y, d1, a), bx, by, 0);
    }
    if (msc.map_type == 503 || msc.map_type == 999) MACIBM_fillrect(31, bx - 13, by - 10, 63, 20, 0);
    MACIBM_framerect(col, bx - 13, by - 10, 63, 20, 0);
    plot_name(bx - 11, by - 1, n, kind, 0);
    intnum(bx - 11, by + 1, intlim(nav_f1[n], 0, 999), 3, col, 3, 1, 0);
    if (is_vhf_with_fraction(type)) {
        MACIBM_line(col, bx + 4, by + 6, bx + 4, by + 7, 0);
        intnum(bx + 6, by + 1, intlim(nav_f2[n], 0, 99), 2, col, 3, 1, 0);
    }
}

static void vor_symbol(int col, int x, int y)
{
    static const int pts[][4] = {
        {-4, 0, -2, -3}, {-2, -3, 2, -3}, {2, -3, 4, 0}, {4, 0, 2, 3}, {2, 3, -2, 3}, {-2, 3, -4, 0},  // hexagon
        {-6, -1, -4, -1}, {-6, 1, -4, 1}, {4, -1, 6, -1}, {4, 1, 6, 1},                                 // ears
        {-5, 5, 5, 5}, {-5, 7, 5, 7},                                                                  // double bar
    };
    for (const auto& p : pts) MACIBM_line(col, x + p[0], y + p[1], x + p[2], y + p[3], 0);
    MACIBM_hspoint(col, x, y);
}

void plot_navaid(int x, int y, int n, int kind)
{
    if (n < 0 || n >= NAV_DIM) return;
    int type = nav_type[n], col = ret_col(kind, 0);
    float crs = static_cast<float>(nav_hdng[n]);
    switch (type) {
    case NAV_NDB:
        MACIBM_framecircle(col, x, y, 2);
        for (int a = 0; a < 360; a += 20) {
            float fa = static_cast<float>(a);
            if (a % 40 == 0) MACIBM_hspoint(col, along_x(x, 4.0f, fa), along_y(y, 4.0f, fa));
            MACIBM_hspoint(col, along_x(x, 6.0f, fa), along_y(y, 6.0f, fa));
        }
        plot_freqbox(x, y, n, kind, type, 45);
        break;
    case NAV_VOR:
        vor_symbol(col, x, y);
        if (kind == CHART_AREA)
            for (int k = 0; k < 36; k++) {
                float a = static_cast<float>(intwrap(10 * k - env.mvar, 0, 359));
                float inner = k % 9 == 0 ? 22.0f : k % 3 == 0 ? 25.0f : 27.0f;
                MACIBM_line(col, along_x(x, inner, a), along_y(y, inner, a), along_x(x, 30.0f, a),
                            along_y(y, 30.0f, a), 0);
            }
        plot_freqbox(x, y, n, kind, type, 45);
        break;
    case NAV_ILS:
    case NAV_LOC: {
        float r = crs + 180.0f;
        float centre = (kind == CHART_PLATE ? 110.0f : 25.0f) * env.zoom_rat;
        float side = (kind == CHART_PLATE ? 120.0f : 30.0f) * env.zoom_rat;
        int cx = along_x(x, centre, r), cy = along_y(y, centre, r);
        int lx = along_x(x, side, r - 4.0f), ly = along_y(y, side, r - 4.0f);
        int rx = along_x(x, side, r + 4.0f), ry = along_y(y, side, r + 4.0f);
        MACIBM_line(col, x, y, cx, cy, 0);
        MACIBM_line(col, x, y, lx, ly, 0);
        MACIBM_line(col, x, y, rx, ry, 0);
        MACIBM_line(col, lx, ly, cx, cy, 0);
        MACIBM_line(col, rx, ry, cx, cy, 0);
        if (kind == CHART_PLATE) plot_freqbox(x, y, n, kind, type, intwrap(round(r - 90.0f), 0, 359));
        break;
    }
    case NAV_OM:
    case NAV_MM:
    case NAV_IM: {
        static const int lens[6][2] = {{-3, -5}, {0, -12}, {3, -5}, {3, 5}, {0, 12}, {-3, 5}};
        for (int k = 0; k < 6; k++) {
            const int* p = lens[k];
            const int* q = lens[(k + 1) % 6];
            plane_line(col, crs + 90.0f, x, y, p[0], p[1], q[0], q[1]);
        }
        break;
    }
    default: break;
    }
}

void plot_apt(int x, int y, int a, int kind, int diagram)
{
    if (a < 0 || a >= APT_DIM) return;
    int col = ret_col(kind, 1);
    if (!diagram && env.zoom_rat <= (kind == CHART_AREA ? 3.0f : 1.0f)) {
        MACIBM_framecircle(col, x, y, 4);
        MACIBM_line(col, x, y - 4, x, y - 7, 0);
        MACIBM_line(col, x + 4, y, x + 7, y, 0);
        MACIBM_line(col, x, y + 4, x, y + 7, 0);
        MACIBM_line(col, x - 4, y, x - 7, y, 0);
    } else {
        // Runway corners in metres east and north of the airport's reference point.
        float cx[3][4], cy[3][4];
        int used[3] = {0, 0, 0};
        float ax = x_with_latlon(apt_lat[a][0], apt_lon[a][0]), ay = y_with_lat(apt_lat[a][0]);
        float min_x = 1e30f, max_x = -1e30f, min_y = 1e30f, max_y = -1e30f;
        for (int r = 0; r < 3; r++) {
            if (apt_len[a][r] <= 1) continue;  // 0 and 1 mark an empty slot
            used[r] = 1;
            float len = static_cast<float>(apt_len[a][r]);
            float hl = len * 0.5f, hw = fltmax2(static_cast<float>(apt_width[a][r]), 0.05f * len) * 0.5f;
            float h = static_cast<float>(apt_hdng[a][r]) * con.degtorad, s = std::sin(h), c = std::cos(h);
            float rx = x_with_latlon(apt_lat[a][r], apt_lon[a][r]) - ax, ry = y_with_lat(apt_lat[a][r]) - ay;
            const float along[4] = {hl, hl, -hl, -hl}, across[4] = {-hw, hw, hw, -hw};
            for (int k = 0; k < 4; k++) {
                cx[r][k] = rx + along[k] * s + across[k] * c;
                cy[r][k] = ry + along[k] * c - across[k] * s;
                min_x = fltmin2(min_x, cx[r][k]), max_x = fltmax2(max_x, cx[r][k]);
                min_y = fltmin2(min_y, cy[r][k]), max_y = fltmax2(max_y, cy[r][k]);
            }
        }
        float scale = chart_scale(kind), mid_x = 0.0f, mid_y = 0.0f;
        int ox = pixelxfinder(ax, kind), oy = pixelyfinder(ay, kind);
        if (diagram) {
            float span_x = max_x - min_x, span_y = max_y - min_y;
            scale = fltmin2(span_x > 0.0f ? 102.0f / span_x : 1e30f, span_y > 0.0f ? 94.0f / span_y : 1e30f);
            if (scale > 1e29f) scale = 0.0f;
            mid_x = 0.5f * (min_x + max_x), mid_y = 0.5f * (min_y + max_y);
            ox = x, oy = y;
        }
        for (int r = 0; r < 3; r++) {
            if (!used[r]) continue;
            int px[4], py[4];
            for (int k = 0; k < 4; k++) {
                px[k] = ox + round((cx[r][k] - mid_x) * scale);
                py[k] = oy - round((cy[r][k] - mid_y) * scale);
            }
            MACIBM_poly4(col, px[0], py[0], px[1], py[1], px[2], py[2], px[3], py[3], 0);
        }
    }
    if (!diagram) plot_name(x + 18, y, a, kind, 1);
}

// Profile strip --------------------------------------------------------------------------------

// The approach the profile follows: course (deg true), antenna or runway position and elevation.
static int profile_reference(int kind, float& crs, float& rx, float& ry, float& rz)
{
    if (kind != CHART_PLATE) {
        int g = intlim(pat.gs_dest, 0, 1);
        crs = nav.ilscrs[g], rx = nav.gsx[g], ry = nav.gsy[g], rz = nav.gsz[g];
        return 1;
    }
    int a = msc.plate_index;
    if (a < 0 || a >= APT_DIM) return 0;
    int best = -1;
    for (int r = 0; r < 3; r++)
        if (apt_len[a][r] > 1 && (best < 0 || apt_len[a][r] > apt_len[a][best])) best = r;
    if (best < 0) return 0;
    crs = static_cast<float>(apt_hdng[a][best]);
    rx = x_with_latlon(apt_lat[a][best], apt_lon[a][best]);
    ry = y_with_lat(apt_lat[a][best]);
    rz = apt_z[a];
    for (int g = 0; g < 2; g++)
        if (nav.ilsgs[g] == 3 && std::fabs(nav.gsx[g] - rx) < 3.0f * con.nmtomtrs &&
            std::fabs(nav.gsy[g] - ry) < 3.0f * con.nmtomtrs) {
            crs = nav.ilscrs[g], rx = nav.gsx[g], ry = nav.gsy[g];
            break;
        }
    return 1;
}

static void plot_profile(int kind)
{
    int l, t, r, b;
    profile_area(kind, l, t, r, b);
    int fill = msc.map_type == 504 ? scn.base_color : msc.map_type == 505 ? COL_BLACK : 31;
    int col = msc.map_type == 505 ? 31 : COL_BLACK;
    MACIBM_setclip(l, t, r + 1, b + 4);
    MACIBM_fillrect(fill, l, t, r - l + 1, b - t + 1, 0);
    MACIBM_fillrect(fill, l, b + 2, r - l + 1, 2, 0);
    float crs, rx, ry, rz;
    float s = chart_scale(kind);
    if (!profile_reference(kind, crs, rx, ry, rz) || !(s > 0.0f)) return;
    float c = fltwrap(crs, 0.0f, 360.0f);
    int left = c >= 180.0f && c < 360.0f;
    int shift = flt_to_int(env.os_x_gs * s);
    int x0 = (left ? l + 30 : r - 30) - shift;
    int xe = (left ? l + 10 : r - 10) - shift;
    MACIBM_fillrect(col, x0 < xe ? x0 : xe, b + 2, 20, 2, 0);
    float sign = left ? 1.0f : -1.0f;
    MACIBM_line(col, x0, b - 1, x0 + round(sign * 190.0f * std::cos(3.0f * con.degtorad)),
                b - 1 - round(1330.0f * std::sin(3.0f * con.degtorad)), 0);

    int v = flt_to_int(20.0f / s * con.fttomtrs);
    int spacing = v < 150 ? 100 : v < 350 ? 200 : v < 750 ? 500 : v < 1500 ? 1000 : v < 3000 ? 2000 : 5000;
    int hcol = msc.map_type == 504 ? COL_WHITE - 2 * scn.time : 27;
    for (int k = 1;; k++) {
        int y = flt_to_int(static_cast<float>(b) - static_cast<float>(k * spacing) * con.fttomtrs * s * 7.0f);
        if (y <= t) break;
        int h = k * spacing, digits = h < 1000 ? 3 : h < 10000 ? 4 : 5;
        MACIBM_line(hcol, l + 29, y, r, y, 0);
        intnum(l + 3 + 5 * (5 - digits), y - 3, h, digits, hcol, 3, 1, 0);
    }

    float sc = std::sin(crs * con.degtorad), cc = std::cos(crs * con.degtorad);
    int first = 1;
    for (int k = 0; k < PATH_POINTS; k++) {
        float* p = pat.xyztpp[k];
        int a = flt_to_int((sc * (rx - p[0]) + cc * (ry - p[1])) * s);
        int x = left ? x0 + a : x0 - a;
        int y = b - 1 - flt_to_int((p[2] - rz) * s * 7.0f);
        plot_path(first, x, y, k);
        first = 0;
    }
}

// Chart contents -------------------------------------------------------------------------------

static int cell_is_water(int i, int j) { return on_water[i][j][0] && on_water[i][j][1]; }

static int terrain_colour(int kind, int i, int j, int t)
{
    if (msc.map_type == 504 && kind == CHART_AREA) return planecol[i][j][t];
    if (msc.map_type == 505 && kind == CHART_AREA) return COL_BLACK;
    if (kind == CHART_PLATE) return 27;
    if (i < 1 || j < 1 || j > GRID_J - 3) return COL_GREEN_MED;
    for (int di = -1; di <= 1; di += 2)
        for (int dj = -1; dj <= 1; dj += 2)
            if (!cell_is_water(i + di, j + dj)) return COL_GREEN_MED;
    return COL_GREEN;
}

void plot_sea_and_navaids(int kind, int l, int t, int r, int b)
{
    int w = window_w(kind), h = window_h(kind);
    MACIBM_setclip(l, t, r + 1, b + 1);
    int map = kind == CHART_PLATE ? 999 : msc.map_type;
    if (map == 503 || map == 999) MACIBM_fillrect(31, l, t, r - l + 1, b - t + 1, 0);
    if (map == 505) MACIBM_fillrect(23, l, t, r - l + 1, b - t + 1, 0);

    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++) {
            int x = pixelxfinder(planex[i][j], kind), y = pixelyfinder(planey[i][j], kind);
            chart_x[i][j] = static_cast<short>(intlim(x, -32000, 32000));
            chart_y[i][j] = static_cast<short>(intlim(y, -32000, 32000));
            point_on_map[i][j] = x > l && x < r && y > t && y < b;
        }
    for (int i = 0; i < GRID_I - 1; i++)
        for (int j = 0; j < GRID_J - 1; j++) {
            if (!point_on_map[i][j] && !point_on_map[i + 1][j] && !point_on_map[i][j + 1] &&
                !point_on_map[i + 1][j + 1])
                continue;
            for (int tri = 0; tri < 2; tri++) {
                if (!on_water[i][j][tri] && !(map == 504 && kind == CHART_AREA)) continue;
                int i1, j1, i2, j2, i3, j3;
                convert_ij_cw(i, j, tri, i1, j1, i2, j2, i3, j3, planediv[i][j], 1, 1);
                MACIBM_poly3(terrain_colour(kind, i, j, tri), chart_x[i1][j1], chart_y[i1][j1], chart_x[i2][j2],
                             chart_y[i2][j2], chart_x[i3][j3], chart_y[i3][j3], 0);
            }
        }

    int ncol = ret_col(CHART_AREA, 0);
    for (int k = 0; k < OBS_DIM; k++) {
        if (obs_type[k] < 2 || obs_type[k] > 92) continue;
        int x = pixelxfinder(obs_x[k], kind), y = pixelyfinder(obs_y[k], kind);
        if (x <= l + 4 || x >= r - 4 || y <= t + 4 || y >= b - 4) continue;
        MACIBM_line(ncol, x - 2, y + 3, x, y - 3, 0);
        MACIBM_line(ncol, x, y - 3, x + 2, y + 3, 0);
    }

    if (map == 505 && kind == CHART_AREA) {
        MACIBM_setclip(0, 0, w, h);
        update_glass(GLASS_CHART, r - l + 1, b - t + 1);
        MACIBM_setclip(l, t, r + 1, b + 1);
    }

    if (kind == CHART_PLATE && msc.plate_index >= 0 && msc.plate_index < APT_DIM) {
        int a = msc.plate_index;
        float ax = x_with_latlon(apt_lat[a][0], apt_lon[a][0]), ay = y_with_lat(apt_lat[a][0]);
        int x = pixelxfinder(ax, kind), y = pixelyfinder(ay, kind);
        plot_apt(x, y, a, kind, 0);
        int rad = flt_to_int(10.0f * con.nmtomtrs * chart_scale(kind));
        MACIBM_framecircle(COL_BLACK, x, y, rad);
        int ly = y + 3 >= 158 ? y + 3 - (rad - 6) : y + 3 + (rad - 6);
        MACIBM_drstring(COL_BLACK, x - 15, ly, "1O nm", FONT_VARIABLE);
    }

    for (int n = 0; n <= env.navmax && n < NAV_DIM; n++) {
        if (!nav_inreg[n]) continue;
        int type = nav_type[n];
        if (kind == CHART_AREA ? type < NAV_NDB || type > NAV_VOR : type < NAV_NDB || type > NAV_IM) continue;
        float nx = x_with_latlon(nav_lat[n], nav_lon[n]), ny = y_with_lat(nav_lat[n]);
        plot_navaid(pixelxfinder(nx, kind), pixelyfinder(ny, kind), n, kind);
    }
    if (kind == CHART_AREA)
        for (int a = 0; a <= env.aptmax && a < APT_DIM; a++) {
            if (!apt_inreg[a]) continue;
            float ax = x_with_latlon(apt_lat[a][0], apt_lon[a][0]), ay = y_with_lat(apt_lat[a][0]);
            plot_apt(pixelxfinder(ax, kind), pixelyfinder(ay, kind), a, kind, 0);
        }

    for (int k = 0; k < PATH_POINTS; k++)
        plot_path(k == 0, pixelxfinder(pat.xyztpp[k][0], kind), pixelyfinder(pat.xyztpp[k][1], kind), k);
    flashplane(pixelxfinder(static_cast<float>(flt.x), kind), pixelyfinder(static_cast<float>(flt.y), kind),
               static_cast<float>(flt.psi_int), 0);

    plot_profile(kind);
    MACIBM_setclip(0, 0, w, h);
}

// Window ---------------------------------------------------------------------------------------

void plt_nrt_plot(int kind, int partial)
{
    int w = window_w(kind), h = window_h(kind);
    if (!partial) {
        env.zoom_rat = 1.0f;
        env.os_x_gs = 0.0f;
        if (kind == CHART_PLATE) {
            int a = intlim(msc.plate_index, 0, APT_DIM - 1);
            env.os_x_plan = x_with_latlon(apt_lat[a][0], apt_lon[a][0]) - 25950.0f;
            env.os_y_plan = y_with_lat(apt_lat[a][0]) - 25950.0f;
            MACIBM_bitmap(0, 0, BMP_AIRPORT_CHART);
        } else {
            env.os_x_plan = planex[0][0];
            env.os_y_plan = planey[0][0];
            MACIBM_bitmap(w - STRIP_W, 0, BMP_CONTROL_STRIP);
        }
        int mx = msc.mx, my = msc.my;
        msc.mx = msc.my = -1;
        plt_nrt_click(1, kind);
        msc.mx = mx, msc.my = my;
        if (kind == CHART_AREA) {
            int col = msc.map_type == 505 ? 31 : COL_BLACK;
            for (int y : {h - 80, h - 79, h - 4, h - 3}) MACIBM_line(col, 0, y, w - 72, y, 0);
        } else {
            int a = msc.plate_index;
            if (a >= 0 && a < APT_DIM) {
                int e = std::abs(round(apt_z[a] / con.fttomtrs));
                int n = e >= 1000 ? 4 : e >= 100 ? 3 : e >= 10 ? 2 : 1;
                intnum(306 - 6 * (n - 1), 313, intlim(e, 0, 9999), n, COL_BLACK, 3, 2, 0);
                plot_apt(297, 375, a, CHART_PLATE, 1);
            }
        }
    }
    int l, t, r, b;
    chart_area(kind, l, t, r, b);
    plot_sea_and_navaids(kind, l, t, r, b);
}

void chart_pixel_to_world(int kind, int px, int py, float& x, float& y)
{
    float x0 = planex[0][0], y0 = planey[0][0];
    float x1 = planex[GRID_I - 1][GRID_J - 1], y1 = planey[GRID_I - 1][GRID_J - 1];
    int p0 = pixelxfinder(x0, kind), p1 = pixelxfinder(x1, kind);
    int q0 = pixelyfinder(y0, kind), q1 = pixelyfinder(y1, kind);
    x = p1 != p0 ? x0 + (x1 - x0) * static_cast<float>(px - p0) / static_cast<float>(p1 - p0) : x0;
    y = q1 != q0 ? y0 + (y1 - y0) * static_cast<float>(py - q0) / static_cast<float>(q1 - q0) : y0;
}

static int in_box(int x1, int y1, int x2, int y2) { return intbox(msc.mx, msc.my, x1, y1, x2, y2); }

// Keeps the region over the whole chart area after a zoom or a pan.
static void keep_on_region(int kind)
{
    float ex, ey;
    chart_extent(kind, ex, ey);
    float west = planex[0][0], south = planey[0][0];
    float east = planex[GRID_I - 1][GRID_J - 1], north = planey[GRID_I - 1][GRID_J - 1];
    if (env.os_x_plan < west) env.os_x_plan = west;
    if (env.os_y_plan + ey / env.zoom_rat > north) env.os_y_plan = north - ey / env.zoom_rat;
    if (env.os_x_plan + ex / env.zoom_rat > east) env.os_x_plan = east - ex / env.zoom_rat;
    if (env.os_y_plan < south) env.os_y_plan = south;
}

// A click in the control strip below the custom-start fields; 1 when it changed the view.
static int view_click(int kind, int w)
{
    float ex, ey;
    chart_extent(kind, ex, ey);
    int x1 = w - STRIP_W;
    if (in_box(x1, 263, w, 280)) {
        if (env.zoom_rat >= 10.0f) return 0;
        env.zoom_rat *= 1.5f;
        env.os_x_plan += 0.25f * ex / env.zoom_rat;
        env.os_y_plan += 0.25f * ey / env.zoom_rat;
    } else if (in_box(x1, 281, w, 299)) {
        if (env.zoom_rat <= 1.0f) return 0;
        env.os_x_plan -= 0.25f * ex / env.zoom_rat;
        env.os_y_plan -= 0.25f * ey / env.zoom_rat;
        env.zoom_rat = fltmax2(env.zoom_rat / 1.5f, 1.0f);
    } else if (in_box(w - 44, 310, w - 24, 330)) {
        env.os_y_plan += 0.2f * ey / env.zoom_rat;
    } else if (in_box(w - 44, 346, w - 24, 366)) {
        env.os_y_plan -= 0.2f * ey / env.zoom_rat;
    } else if (in_box(w - 62, 328, w - 42, 348)) {
        env.os_x_plan -= 0.2f * ex / env.zoom_rat;
    } else if (in_box(w - 26, 328, w - 6, 348)) {
        env.os_x_plan += 0.2f * ex / env.zoom_rat;
    } else if (in_box(x1, 370, w, 415)) {
        env.os_x_plan = static_cast<float>(flt.x) - 0.5f * ex / env.zoom_rat;
        env.os_y_plan = static_cast<float>(flt.y) - 0.5f * ey / env.zoom_rat;
    } else if (kind == CHART_PLATE && in_box(x1, 460, w - 36, 480)) {
        env.os_x_gs -= 0.1f * ex / env.zoom_rat;
    } else if (kind == CHART_PLATE && in_box(w - 35, 460, w, 480)) {
        env.os_x_gs += 0.1f * ex / env.zoom_rat;
    } else {
        return 0;
    }
    keep_on_region(kind);
    return 1;
}

void plt_nrt_click(int redraw, int kind)
{
    int w = window_w(kind), h = window_h(kind);
    float psi = set.cus_psi, ft = set.cus_z / con.fttomtrs, kts = set.cus_v * con.msctokts;
    instdbtn_range(COL_GREEN, w - 51, 41, &psi, 3, 0, redraw, 0, 0.0f, 360.0f);
    instdbtn_range(COL_GREEN, w - 66, 103, &ft, 6, 0, redraw, 0, 0.0f, 999999.0f);
    instdbtn_range(COL_GREEN, w - 61, 165, &kts, 5, 0, redraw, 0, 0.0f, 99999.0f);
    set.cus_psi = psi;
    set.cus_z = ft * con.fttomtrs;
    set.cus_v = kts * con.ktstomsc;
    if (kind == CHART_AREA) in2textbtn(w - 54, 475, "NAV 1", "NAV 2", 11, 40, &pat.gs_dest, redraw);
    if (redraw) return;

    if (msc.mx >= w - STRIP_W && msc.my >= 255 && msc.my <= h) {
        if (view_click(kind, w)) plt_nrt_plot(kind, 1);
        return;
    }
    int l, t, r, b;
    chart_area(kind, l, t, r, b);
    if (!intbox(msc.mx, msc.my, l, t, r, b)) return;
    // Only over the loaded region: zoomed far out, a click beside it would start the flight
    // thousands of miles away, beyond the poles.
    float x, y;
    chart_pixel_to_world(kind, msc.mx, msc.my, x, y);
    if (!fltrange(x, planex[0][0], planex[GRID_I - 1][GRID_J - 1]) ||
        !fltrange(y, planey[0][0], planey[GRID_I - 1][GRID_J - 1]))
        return;
    set.cus_x = x;
    set.cus_y = y;
    flashplane(msc.mx, msc.my, set.cus_psi, 1);
    MACIBM_killwind(kind == CHART_PLATE ? WIN_AIRPORT_CHART : WIN_AREA_CHART);
    set_fltvars(START_CUSTOM_AIR);
}

}  // namespace sylvair
