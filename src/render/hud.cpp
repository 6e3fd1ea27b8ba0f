// hud.cpp -- the head-up displays. Reads the flight state, NAV receiver 1, the terrain grid and
// the listed airports; writes only pixels of the locked view gworld.
#include "render/hud.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_draw.h"
#include "panel/panel_state.h"
#include "platform/gworld.h"
#include "platform/raster.h"
#include "render/polygons.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int VIEW_DOWN4 = 602, VIEW_DOWN8 = 603;
constexpr int COL_HUD_BRIGHT = 57;   // runway outlines and gates
constexpr int COL_HUD_DIM = 58;      // terrain wire-frame
constexpr int COL_UNLIT = 11;        // an indexer element that is off
constexpr int HUD_DEF10 = 105;       // pixels: trunc(600 tan 10 deg), 10 degrees at zoom 1
constexpr int HUD_DEF5 = HUD_DEF10 / 2;

static void put(int col, int x, int y) { pix[y * row + x] = static_cast<unsigned char>(col); }

// A seven-pixel chevron: its tip and two arms of three pixels running by (ax, ay1) and (ax, ay2).
static void chevron(int col, int x, int y, int dx1, int dy1, int dx2, int dy2)
{
    put(col, x, y);
    for (int k = 1; k <= 3; k++) {
        put(col, x + k * dx1, y + k * dy1);
        put(col, x + k * dx2, y + k * dy2);
    }
}

void plot_nrml_hud()
{
    int col = ins.hud_col;
    int cx = flt_to_int(con.off_view_center_fx), cy = flt_to_int(con.off_view_center_fy);
    int row_first = con.HUD_top - cy + 4, row_last = con.HUD_bot - cy - 4;
    int col_first = con.HUD_lft - cx + 34, col_last = con.HUD_rgt - cx - 34;

    // Speed (2 pixels a knot), altitude (1 pixel per 10 ft) and heading (5 pixels a degree).
    plot_glass_tape(col, con.HUD_lft + 2, con.HUD_lft + 20, row_first, row_last, cy, 1, 0,
                    flt_to_int(2.0f * flt.vind), 20, 40, 2, 1, TAPE_VERTICAL, TAPE_EXPONENT_LABELS);
    plot_glass_tape(col, con.HUD_rgt - 17, con.HUD_rgt - 23, row_first, row_last, cy, 1, 0,
                    flt_to_int(flt.h * con.mtrstoft * 0.1f), 25, 50, 10, 1, TAPE_VERTICAL, TAPE_EXPONENT_LABELS);
    plot_glass_tape(col, con.HUD_top + 2, con.HUD_top + 10, col_first, col_last, cx, 1, 0,
                    flt_to_int(5.0f * flt.magpsi), 25, 50, 5, 1, 0, 0);
    chevron(col, con.HUD_lft + 25, cy, 1, -1, 1, 1);
    chevron(col, cx, con.HUD_top + 15, -1, 1, 1, 1);
    chevron(col, con.HUD_rgt - 25, cy, -1, -1, -1, 1);

    // Boresight, with marks 10 degrees left, right and below; lowered with the view.
    int p = set.view_type == VIEW_DOWN4 ? -41 : set.view_type == VIEW_DOWN8 ? -83 : 0;
    MACIBM_hshline(col, cx - 10, cy + p, 20);
    MACIBM_hsvline(col, cx, cy + p - 10, 20);
    MACIBM_hsvline(col, cx - HUD_DEF10, cy + p - 5, 10);
    MACIBM_hsvline(col, cx + HUD_DEF10, cy + p - 5, 10);
    MACIBM_hshline(col, cx - 5, cy + HUD_DEF10 + p, 10);

    // Flight-path marker: where the aircraft is going, from the angle of attack and sideslip.
    float beta = fltlim(flt.Beta, -89.0f, 89.0f) * con.degtorad, alpha = fltlim(flt.Alpha, -89.0f, 89.0f) * con.degtorad;
    int x = intlim(cx - flt_to_int(std::tan(beta) * con.zom_pp45), con.HUD_lft + 2, con.HUD_rgt - 2);
    int y = intlim(cy + p + flt_to_int(std::tan(alpha) * con.zom_pp45), con.HUD_top + 2, con.HUD_bot - 2);
    MACIBM_hshline(col, x - 2, y - 2, 4);
    MACIBM_hshline(col, x - 2, y + 1, 4);
    MACIBM_hsvline(col, x - 2, y - 2, 4);
    MACIBM_hsvline(col, x + 1, y - 2, 4);

    if (!nav.goodnav[1] || pln.HUDtype == 3) return;
    // Landing bars: full scale is 5 degrees across and 2 degrees vertically.
    MACIBM_hsvline(col, flt_to_int(static_cast<float>(cx) + HUD_DEF5 * fltlim(nav.hdef[1], -5.0f, 5.0f) / 5.0f),
                   cy - HUD_DEF5, HUD_DEF10);
    MACIBM_hshline(col, cx - HUD_DEF5,
                   flt_to_int(static_cast<float>(cy) + HUD_DEF5 * fltlim(nav.vdef[1], -2.0f, 2.0f) / 2.0f), HUD_DEF10);
    // Angle-of-attack indexer: high chevron, on-speed square, low chevron.
    int X = con.HUD_lft + 50, Y = con.HUD_bot - 50;
    int high = flt.Alpha > 9.0f ? col : COL_UNLIT;
    MACIBM_line(high, X, Y - 8, X - 5, Y - 15, 0);
    MACIBM_line(high, X, Y - 8, X + 5, Y - 15, 0);
    int on_speed = flt.Alpha >= 7.0f && flt.Alpha <= 9.0f ? col : COL_UNLIT;
    MACIBM_hshline(on_speed, X - 5, Y - 5, 10);
    MACIBM_hshline(on_speed, X - 5, Y + 4, 10);
    MACIBM_hsvline(on_speed, X - 5, Y - 5, 10);
    MACIBM_hsvline(on_speed, X + 4, Y - 5, 10);
    int low = flt.Alpha < 7.0f ? col : COL_UNLIT;
    MACIBM_line(low, X, Y + 8, X - 5, Y + 15, 0);
    MACIBM_line(low, X, Y + 8, X + 5, Y + 15, 0);
}

// The outline of one runway and, within 15 nm of the eye, its eight approach gates.
static void runway_cues(int a, int r)
{
    float cx = x_with_latlon(apt_lat[a][r], apt_lon[a][r]), cy = y_with_lat(apt_lat[a][r]);
    int h = apt_hdng[a][r];
    float hw = 0.5f * static_cast<float>(apt_width[a][r]), hl = 0.5f * static_cast<float>(apt_len[a][r]), z = apt_z[a];
    static const float corner[5][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int k = 0; k < 4; k++) {
        float a1 = corner[k][0] * hw, b1 = corner[k][1] * hl, a2 = corner[k + 1][0] * hw, b2 = corner[k + 1][1] * hl;
        thr_line(cx + rx(a1, b1, h), cy + ry(a1, b1, h), z, cx + rx(a2, b2, h), cy + ry(a2, b2, h), z, COL_HUD_BRIGHT);
    }
    if (pythag(cx - con.VIEW_loc_x, cy - con.VIEW_loc_y) >= 15.0f * con.nmtomtrs) return;
    float s = isin(h), c = icos(h), up = std::sin(3.0f * con.degtorad);
    for (int k = 0; k < 8; k++) {
        float d = 6000.0f * std::pow(static_cast<float>(k + 2) / 9.0f, 1.5f);
        float gx = cx - d * s, gy = cy - d * c, gz = z + d * up, g = 0.02f * d;
        float lx = g * c, ly = -g * s;  // half the gate's width, to the right of the approach
        thr_line(gx - lx, gy - ly, gz + g, gx - lx, gy - ly, gz - g, COL_HUD_BRIGHT);
        thr_line(gx + lx, gy + ly, gz + g, gx + lx, gy + ly, gz - g, COL_HUD_BRIGHT);
        thr_line(gx - lx, gy - ly, gz - g, gx + lx, gy + ly, gz - g, COL_HUD_BRIGHT);
    }
}

void plot_cool_hud()
{
    int keep[4] = {X_LFT, X_RGT, Y_TOP, Y_BOT};
    X_LFT = con.HUD_lft;
    X_RGT = con.HUD_rgt;
    Y_TOP = con.HUD_top;
    Y_BOT = con.HUD_bot;
    int i0 = intlim(env.i_aircraft - 10, 0, GRID_I - 2), i1 = intlim(env.i_aircraft + 10, 0, GRID_I - 2);
    int j0 = intlim(env.j_aircraft - 10, 0, GRID_J - 2), j1 = intlim(env.j_aircraft + 10, 0, GRID_J - 2);
    for (int i = i0; i < i1; i++)
        for (int j = j0; j < j1; j++) {
            thr_line(planex[i][j], planey[i][j], planez[i][j], planex[i][j + 1], planey[i][j + 1], planez[i][j + 1], COL_HUD_DIM);
            thr_line(planex[i][j], planey[i][j], planez[i][j], planex[i + 1][j], planey[i + 1][j], planez[i + 1][j], COL_HUD_DIM);
        }
    for (int n = 0; n <= env.apt_list_max && n < LIST_DIM; n++) {
        int a = apt_to_index[n];
        if (a < 0 || a >= APT_DIM) continue;
        for (int r = 0; r < 3; r++)
            if (apt_len[a][r] > 1) runway_cues(a, r);
    }
    X_LFT = keep[0];
    X_RGT = keep[1];
    Y_TOP = keep[2];
    Y_BOT = keep[3];
}

}  // namespace sylvair
