// map_displays.cpp -- the map displays (EFIS map, Argus moving map, weather radar, the chart's
// full-window map) drawn into off-screen slot 3 and copied to the window, and the stormscope
// drawn straight into the panel. Writes ins.nav_pic and clears the displays' redraw requests
// (ins.tickle_map, tickle_arg, tickle_rad, tickle_str).
#include "panel/map_displays.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_draw.h"
#include "panel/panel_state.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/platform_state.h"
#include "platform/raster.h"
#include "render/render_state.h"
#include "weather/weather_state.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int NEVER = -99999;
constexpr int MAP_SLOT = 3;
constexpr int NAV_PICS = 4;        // picture 0 stays clear
constexpr float SCOPE_PX_PER_NM = 2.5f;

struct glass_keys {
    int x, y, psi;                 // position and heading keys of the last drawing
};
static glass_keys drawn[4];        // kinds 16..19
static int slot_x = NEVER, slot_y, slot_w, slot_h;  // origin and size of slot 3's last use
static int scope_psi = NEVER, scope_x, scope_y;     // stormscope keys

void reset_map_displays()
{
    for (glass_keys& k : drawn) k = {NEVER, NEVER, NEVER};
    slot_x = NEVER;
    slot_y = slot_w = slot_h = 0;
    scope_psi = NEVER;
    scope_x = scope_y = 0;
}

// Symbol pictures --------------------------------------------------------------------------------

void init_nav_pic_line(int k, int r, long long pattern)
{
    // Indices outside the four pictures or the ten rows are ignored. The lowest decimal digit goes
    // to column 9, so the number reads left to right as columns 0..9. For example, 1111221111 sets
    // only columns 4 and 5 of row r. Storage is [picture][column][row].
    if (k < 0 || k >= NAV_PICS || r < 0 || r > 9) return;
    for (int c = 9; c >= 0; c--) {
        ins.nav_pic[k][c][r] = pattern % 10 == 2;
        pattern /= 10;
    }
}

// Pictures 1..3 come from the table below. Picture 0 is cleared, so an airport or navaid whose
// type is 0 draws nothing.
void init_nav_pic()
{
    // 2 is a set pixel, 1 a clear one; rows top to bottom.
    static const long long pictures[3][10] = {
        {1111221111, 1122222211, 1221111221, 1211111121, 2211111122,   // 1 airport
         2211111122, 1211111121, 1221111221, 1122222211, 1111221111},
        {1112121211, 1211212111, 1121111121, 2111221211, 1212112112,   // 2 NDB
         2112112121, 1121221112, 1211111211, 1112121121, 1121212111},
        {1111111111, 1122111221, 1222222222, 1222111222, 1121111121,   // 3 VOR
         1121111121, 1112111211, 1111222111, 1111222111, 1111111111},
    };
    for (int c = 0; c < 10; c++)
        for (int r = 0; r < 10; r++) ins.nav_pic[0][c][r] = 0;
    for (int k = 1; k <= 3; k++)
        for (int r = 0; r < 10; r++) init_nav_pic_line(k, r, pictures[k - 1][r]);
}

// Writes the set pixels of a 10 by 10 picture with its top-left corner at (x, y), straight into
// pix with stride row and no clipping. plot_symbol checks that the whole block fits before calling
// it.
void hs_plot_nav(int k, int x, int y, int col)
{
    if (k < 0 || k >= NAV_PICS) return;
    for (int c = 0; c < 10; c++)
        for (int r = 0; r < 10; r++)
            if (ins.nav_pic[k][c][r]) pix[(y + r) * row + x + c] = static_cast<unsigned char>(col);
}

// Together with xfrmy, turns a point clockwise by the angle whose sine is s. For example, with s =
// 1 and c = 0 the nose point (0, 6) becomes (6, 0), pointing right.
int xfrmx(float s, float c, float x, float y) { return flt_to_int(x * c + y * s); }
int xfrmy(float s, float c, float x, float y) { return flt_to_int(y * c - x * s); }

// Metres east of env.os_x_plan, scaled by zoom. Kind 18 uses the con.mtrtoplt scale, and other
// kinds use con.mtrtonrt. Every kind except 19 is shifted 7 pixels right.
int pixelxfinder(float x, int kind)
{
    if (kind == 18) return flt_to_int((x - env.os_x_plan) * con.mtrtoplt * env.zoom_rat) + 7;
    int p = flt_to_int((x - env.os_x_plan) * con.mtrtonrt * env.zoom_rat);
    return kind == 19 ? p : p + 7;
}

// Screen y grows downward, so northward offsets are subtracted. Kind 19 counts up from mnw.dy[3] -
// 80, and the others count up from row 310.
int pixelyfinder(float y, int kind)
{
    if (kind == 19) return (mnw.dy[3] - 80) - flt_to_int((y - env.os_y_plan) * con.mtrtonrt * env.zoom_rat);
    return 310 - flt_to_int((y - env.os_y_plan) * con.mtrtoplt * env.zoom_rat);
}

// Map displays -----------------------------------------------------------------------------------

// What one drawing of a map display works with.
struct glass_view {
    // mode is clamped to 0..3 and picks where the aircraft sits. Modes 0 and 2 put it at mid
    // height, mode 1 three quarters down, and mode 3 at its chart position.
    int kind, w, h, mode, col;
    float sx, sy;                  // pixels per metre east and north
    float s, c;                    // sine and cosine turning the world into the display
    int ox, oy;                    // aircraft pixel
};

// Turns the offset by the display angle and then scales it. With s = sinpsi and c = cospsi, a
// point d metres dead ahead has dx = d*s and dy = d*c. That gives px = ox and py = oy - d*sy,
// straight up.
static void world_to_pixel(const glass_view& g, float dx, float dy, int& px, int& py)
{
    px = g.ox + flt_to_int((dx * g.c - dy * g.s) * g.sx);
    py = g.oy + flt_to_int((-dy * g.c - dx * g.s) * g.sy);
}

// Has no bounds check; callers loop only inside the surface or clip first.
static void put(int col, int x, int y) { pix[y * row + x] = static_cast<unsigned char>(col); }

// The storm grid under every pixel, walked incrementally from the top-left corner.
static void plot_weather(const glass_view& g)
{
    // A rain_tstm of 1.01 or less draws no storms. Above that, intensity is k*wxr with k =
    // (rain_tstm - 1)*2.5. For example, rain_tstm 3 with a cell of 0.4 gives v = 2 and colour 13.
    // v is capped at 10, so colours run 12..21.
    if (atm.rain_tstm <= 1.01f) return;
    float span_x = planex[GRID_I - 1][GRID_J - 1] - planex[0][0];
    float span_y = planey[GRID_I - 1][GRID_J - 1] - planey[0][0];
    // The negated test also rejects NaN spans and a zero or negative scale.
    if (!(span_x > 0.0f && span_y > 0.0f && g.sx > 0.0f && g.sy > 0.0f)) return;
    // Storm cells per metre along each grid axis.
    float gx = static_cast<float>(STORM_I) / span_x, gy = static_cast<float>(STORM_J) / span_y;
    float cx = static_cast<float>(g.kind == GLASS_CHART ? g.w : g.ox);
    float cy = static_cast<float>(g.kind == GLASS_CHART ? g.h : g.oy);
    float wx, wy;  // world point of the top-left corner, from the grid's south-west corner
    if (g.kind == GLASS_CHART) {
        wx = env.os_x_plan - planex[0][0];
        wy = con.nmtomtrs * 120.0f / env.zoom_rat + env.os_y_plan - planey[0][0];
    } else {
        wx = flt.x - cx / g.sx * g.c + cy / g.sy * g.s - planex[0][0];
        wy = flt.y + cy / g.sy * g.c + cx / g.sx * g.s - planey[0][0];
    }
    // One pixel right or down moves the cell indices by these turned steps. Each row restarts from
    // the corner, so only the column steps accumulate.
    float col_i = g.c * gx / g.sx, col_j = -g.s * gy / g.sx;
    float row_i = -g.s * gx / g.sy, row_j = -g.c * gy / g.sy;
    float k = (atm.rain_tstm - 1.0f) * 10.0f / 4.0f;
    for (int r = 0; r < g.h; r++) {
        float ci = wx * gx + static_cast<float>(r + 1) * row_i, cj = wy * gy + static_cast<float>(r + 1) * row_j;
        for (int c = 0; c < g.w; c++, ci += col_i, cj += col_j) {
            // Pixels off the grid are skipped. The negated form also skips NaN indices.
            if (!(ci >= 0.0f && cj >= 0.0f && ci < static_cast<float>(STORM_I) && cj < static_cast<float>(STORM_J)))
                continue;
            float v = k * atm.wxr[static_cast<int>(ci)][static_cast<int>(cj)];
            if (v >= 1.0f) put(static_cast<int>(11.0f + fltmin2(v, 10.0f)), c, r);
        }
    }
}

// The heading tape across the top: 5 pixels a degree, ticks every 5 degrees, labels every 10.
static void plot_heading_tape(const glass_view& g)
{
    // One full turn is 1800; north reads 360, so the value runs 5 .. 1800.
    int value = intlim(flt_to_int(flt.magpsi * 5.0f), 0, 1800);
    // Values 0..4 move up by a full turn, so north is not shown as 0. A magpsi of 90 gives 450.
    if (value < 5) value += 1800;
    int centre = g.w / 2;
    plot_glass_tape(g.col, 0, 7, 9 - centre, g.w - 9 - centre, centre, 1, 0, value, 25, 50, 5, 1, 0, 0);
    // A pointer 3 pixels wide under the tape's centre.
    for (int c = centre - 1; c <= centre + 1; c++)
        for (int r = 12; r <= 15; r++) put(g.col, c, r);
}

static void plot_symbol_name(const glass_view& g, int x, int y, const char* name)
{
    // Up to ten letters are drawn at 5-pixel steps, starting 15 pixels left of the picture corner.
    // A letter that would cross an edge by less than its 6 pixels is skipped on its own.
    for (int j = 0; j < 10 && name[j]; j++) {
        int lx = x - 15 + 5 * j, ly = y - 5;
        if (lx >= 0 && ly >= 0 && lx <= g.w - 6 && ly <= g.h - 6) plot_letter(lx, ly, g.col, 0, name[j]);
    }
}

// One symbol at a world point; returns 1 when it was drawn, with its corner in (x, y).
static int plot_symbol(const glass_view& g, float wx, float wy, int picture, int& x, int& y)
{
    int px, py;
    world_to_pixel(g, wx - flt.x, wy - flt.y, px, py);
    // The picture's corner is 4 pixels up-left of the point. The whole 10 by 10 block must fit, or
    // nothing is drawn and 0 is returned.
    x = px - 4;
    y = py - 4;
    if (x < 0 || y < 0 || x > g.w - 10 || y > g.h - 10) return 0;
    hs_plot_nav(picture, x, y, g.col);
    return 1;
}

static void plot_airports_and_navaids(const glass_view& g)
{
    int x, y;
    // The loop stops at env.aptmax or the array size, whichever comes first. apt_type is used
    // directly as the picture index.
    for (int k = 0; k <= env.aptmax && k < APT_DIM; k++) {
        if (!apt_inreg[k]) continue;
        float wx = x_with_latlon(apt_lat[k][0], apt_lon[k][0]), wy = y_with_lat(apt_lat[k][0]);
        if (plot_symbol(g, wx, wy, apt_type[k], x, y)) plot_symbol_name(g, x, y, apt_name[k]);
    }
    for (int k = 0; k <= env.navmax && k < NAV_DIM; k++) {
        // Only NDBs and VORs are drawn, with no names. nav_type serves as the picture index.
        if (!nav_inreg[k] || (nav_type[k] != NAV_NDB && nav_type[k] != NAV_VOR)) continue;
        plot_symbol(g, x_with_latlon(nav_lat[k], nav_lon[k]), y_with_lat(nav_lat[k]), nav_type[k], x, y);
    }
}

static void plot_traffic(const glass_view& g)
{
    for (int k = 0; k < TRAFFIC_COUNT; k++) {
        float dx = traf_x[k][0] - flt.x, dy = traf_y[k][0] - flt.y;
        int px, py;
        world_to_pixel(g, dx, dy, px, py);
        // Targets too near an edge for the box or label are skipped.
        if (px < 11 || py < 3 || px > g.w - 11 || py > g.h - 11) continue;
        float h = (traf_z[k][0] - flt.z) * con.mtrstoft;
        float nm = std::sqrt(dx * dx + dy * dy) * con.mtrstonm;
        int col = PCOL_WHITE;
        // Targets within 2000 ft vertically and 10 nm turn yellow, and red under 5 nm. For
        // example, 1500 ft above at 4 nm is red and labelled 15, in hundreds of feet.
        if (std::fabs(h) < 2000.0f && nm < 10.0f) col = nm < 5.0f ? PCOL_RED : PCOL_YELLOW;
        MACIBM_hshline(col, px - 2, py - 2, 5);
        MACIBM_hshline(col, px - 2, py + 2, 5);
        MACIBM_hsvline(col, px - 2, py - 2, 5);
        MACIBM_hsvline(col, px + 2, py - 2, 5);
        if (col != PCOL_WHITE) fltnum(px - 6, py + 4, h / 100.0f, 3, 0, col, 3, 1, 1);
    }
}

static void plot_own_aircraft(const glass_view& g)
{
    // Inside by the symbol's reach on every side, so no line leaves the surface.
    if (g.ox < 8 || g.oy < 8 || g.ox >= g.w - 8 || g.oy >= g.h - 8) return;
    // Heading-up modes (0, 1) already turn the map, so the symbol points up. North-up modes turn
    // the symbol by the heading instead.
    float s = g.mode >= 2 ? flt.sinpsi : 0.0f, c = g.mode >= 2 ? flt.cospsi : 1.0f;
    // Fuselage, wings and tailplane, nose up.
    static const float lines[5][4] = {{0, 6, 0, -6}, {0, 0, -8, -4}, {0, 0, 8, -4}, {0, -6, -4, -8}, {0, -6, 4, -8}};
    for (const float* p : lines) {
        // Symbol y grows upward, hence the subtraction.
        MACIBM_line(PCOL_YELLOW, g.ox + xfrmx(s, c, p[0], p[1]), g.oy - xfrmy(s, c, p[0], p[1]),
                    g.ox + xfrmx(s, c, p[2], p[3]), g.oy - xfrmy(s, c, p[2], p[3]), 0);
    }
}

void update_glass(int kind, int w, int h)
{
    if (kind < GLASS_EFIS_MAP || kind > GLASS_CHART) return;
    w = intlim(w, 1, WIN_MAX_W);
    h = intlim(h, 1, WIN_MAX_H);
    // The defaults are mode 1 in white, north-up (s = 0, c = 1), for kinds that set no mode. The
    // radar keeps mode 1 and the chart takes mode 3.
    glass_view g = {kind, w, h, 1, PCOL_WHITE, 0, 0, 0, 1, 0, 0};
    int wx0 = 0, wy0 = 0, *request = nullptr;
    float range = 1.0f;
    switch (kind) {
    case GLASS_EFIS_MAP:
        wx0 = ins.x_loc[9] + 200, wy0 = ins.y_loc[9] + 23;
        g.mode = ins.map_mode, range = ins.map_range, request = &ins.tickle_map;
        break;
    case GLASS_ARGUS:
        wx0 = ins.x_loc[4] - 40, wy0 = ins.y_loc[4] - 54;
        g.mode = ins.arg_mode, range = ins.arg_range, g.col = PCOL_GREEN_MED, request = &ins.tickle_arg;
        break;
    case GLASS_RADAR:
        wx0 = ins.x_loc[4] - 42, wy0 = ins.y_loc[4] - 56;
        range = ins.rad_range, request = &ins.tickle_rad;
        break;
    default: g.mode = 3; break;
    }
    g.mode = intlim(g.mode, 0, 3);
    // For example, h = 200 in mode 1 puts the aircraft on row 150. Range maps onto that distance,
    // so with range 10 nm a point 10 nm ahead lands on row 0.
    int cy = g.mode == 0 || g.mode == 2 ? h / 2 : g.mode == 1 ? 3 * h / 4 : h;
    int cx = g.mode == 3 ? w : w / 2;
    if (kind == GLASS_CHART) {
        float span_x = planex[GRID_I - 1][GRID_J - 1] - planex[0][0];
        float span_y = planey[GRID_I - 1][GRID_J - 1] - planey[0][0];
        // At zoom 1 the whole weather grid fills the window.
        g.sx = span_x > 0.0f ? static_cast<float>(w) / span_x * env.zoom_rat : 0.0f;
        g.sy = span_y > 0.0f ? static_cast<float>(h) / span_y * env.zoom_rat : 0.0f;
    } else {
        float metres = range * con.nmtomtrs;
        g.sx = g.sy = metres > 0.0f ? static_cast<float>(cy) / metres : 0.0f;
    }
    if (g.mode <= 1) {
        g.s = flt.sinpsi;
        g.c = flt.cospsi;
    }
    if (g.mode == 3) {
        g.ox = pixelxfinder(flt.x, GLASS_CHART);
        g.oy = pixelyfinder(flt.y, GLASS_CHART);
    } else {
        g.ox = cx;
        g.oy = cy;
    }

    glass_keys& keys = drawn[kind - GLASS_EFIS_MAP];
    // Keys count whole pixels of movement and whole degrees of heading. Sub-pixel movement does
    // not redraw.
    glass_keys now = {flt_to_int(g.sx * flt.x), flt_to_int(g.sy * flt.y), flt.psi_int};
    int every = 8 * (msc.evup < 1 ? 1 : msc.evup);
    // The EFIS map also redraws every 8*evup frames, taking evup as at least 1. The chart redraws
    // on every call.
    int due = ins.tickle_all || (kind == GLASS_EFIS_MAP && msc.cntr % every == 0) || (request && *request) ||
              kind == GLASS_CHART || now.x != keys.x || now.y != keys.y || now.psi != keys.psi;
    if (!due) return;
    // A request is cleared only by a drawing that actually happens.
    if (request) *request = 0;
    keys = now;

    // Slot 3 is rebuilt when another display or size takes it, or on every chart drawing. Displays
    // sharing the slot therefore recreate it in turn.
    if (kind == GLASS_CHART || wx0 != slot_x || wy0 != slot_y || w != slot_w || h != slot_h) {
        if (gw_inuse[MAP_SLOT]) MACIBM_disposegworld(MAP_SLOT);
        MACIBM_initgworld(MAP_SLOT, w, h);
        slot_x = wx0, slot_y = wy0, slot_w = w, slot_h = h;
    }
    MACIBM_settogworld(MAP_SLOT, w, h, PCOL_BLACK, 1);

    // Weather is drawn first so that the tape, symbols and aircraft lie over it.
    if ((kind == GLASS_EFIS_MAP && ins.EFIS_wxr) || kind == GLASS_RADAR || kind == GLASS_CHART) plot_weather(g);
    int tape = kind == GLASS_EFIS_MAP && g.mode <= 1;
    if (tape) plot_heading_tape(g);
    if (kind != GLASS_CHART) {
        // The range label moves below the tape when the tape is shown.
        int r = tape ? 13 : 2;
        ADD_bne(g.col, 2, r, intlim(flt_to_int(range), 0, 999));
        HS_plot_string(20, r, g.col, "nm", w, 0);
    }
    if (kind == GLASS_EFIS_MAP || kind == GLASS_ARGUS) plot_airports_and_navaids(g);
    if (kind == GLASS_EFIS_MAP && ins.EFIS_tcas) plot_traffic(g);
    plot_own_aircraft(g);
    MACIBM_copytoport(MAP_SLOT, wx0, wy0, 0, 0, w, h, kind != GLASS_CHART);
}

// Stormscope --------------------------------------------------------------------------------------

void update_stormscope()
{
    // Pixel keys at 2.5 pixels per nm, plus the heading in whole degrees, limit redrawing to
    // visible changes.
    int x4 = ins.x_loc[4], y4 = ins.y_loc[4];
    float to_px = SCOPE_PX_PER_NM * con.mtrstonm;
    int psi = flt_to_int(flt.psi180), kx = round(to_px * flt.x), ky = round(to_px * flt.y);
    if (psi == scope_psi && kx == scope_x && ky == scope_y && !ins.tickle_all && !ins.tickle_str) return;
    scope_psi = psi, scope_x = kx, scope_y = ky;
    ins.tickle_str = 0;
    // Clears the round scope face, centred 14 pixels above y_loc[4].
    MACIBM_fillcircle(PCOL_BLACK, x4, y4 - 14, 46);
    for (int k = 0; k < 60; k++) {
        // A strike stays shown until its expiry time passes.
        if (!(msc.elap_time < atm.strike_t_exp[k])) continue;
        float dx = atm.strike_x[k] - flt.x, dy = atm.strike_y[k] - flt.y;
        float r = SCOPE_PX_PER_NM * std::sqrt(dx * dx + dy * dy) / con.nmtomtrs;
        // Strikes at 44 pixels or more, about 17.6 nm, are outside the face. r also fails this
        // test if it is NaN.
        if (!(r < 44.0f)) continue;
        // atan2(dx, dy) is the true bearing from north, made relative to heading and wrapped for
        // the lookup tables. For example, a strike due east with heading 90 gives 0 and sits
        // straight above the centre.
        int b = intwrap(flt_to_int(std::atan2(dx, dy) * con.radtodeg) - psi, 0, 359);
        int x = x4 + flt_to_int(r * lookup_sin[b]), y = y4 - 14 - flt_to_int(r * lookup_cos[b]);
        MACIBM_line(PCOL_WHITE, x - 2, y, x + 2, y, 0);
        MACIBM_line(PCOL_WHITE, x, y - 2, x, y + 2, 0);
    }
    // Crosshair arms leave a gap around the centre. The bars below form the fixed aircraft symbol,
    // drawn after the strikes so they stay on top.
    MACIBM_line(PCOL_GREY_LIGHT, x4, y4 - 59, x4, y4 - 22, 0);
    MACIBM_line(PCOL_GREY_LIGHT, x4, y4 - 4, x4, y4 + 30, 0);
    MACIBM_line(PCOL_GREY_LIGHT, x4 - 45, y4 - 14, x4 - 11, y4 - 14, 0);
    MACIBM_line(PCOL_GREY_LIGHT, x4 + 11, y4 - 14, x4 + 45, y4 - 14, 0);
    for (int r = -15; r <= -14; r++) MACIBM_line(PCOL_GREY_LIGHT, x4 - 7, y4 + r, x4 + 7, y4 + r, 0);
    for (int r = -8; r <= -7; r++) MACIBM_line(PCOL_GREY_LIGHT, x4 - 4, y4 + r, x4 + 4, y4 + r, 0);
    for (int c = -1; c <= 1; c++) MACIBM_line(PCOL_GREY_LIGHT, x4 + c, y4 - 19, x4 + c, y4 - 8, 0);
}

}  // namespace sylvair
