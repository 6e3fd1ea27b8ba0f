// scene_polygons.cpp -- terrain, cloud deck, runway slots, buildings and towers as polygons.
// Writes the projection tables; finds the roof under the aircraft (env.over_obs, env.obsz).
#include "render/scene_polygons.h"

#include <cmath>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/raster.h"
#include "render/lights.h"
#include "render/polygons.h"
#include "render/render_state.h"
#include "render/vessels.h"
#include "weather/weather_state.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int COL_BURNING = 80;
constexpr int COL_BURNT = 82;
constexpr int COL_WALL_NS = 80;    // north and south walls
constexpr int COL_WALL_EW = 81;    // east and west walls
constexpr int COL_ROOF = 82;
constexpr int COL_BOLT = 59;
constexpr int COL_MAST_DARK = 80;
constexpr int COL_MAST = 82;
constexpr int COL_CITY_GREEN = 53;
constexpr int COL_CITY_YELLOW = 54;
constexpr int COL_BEACON_GREEN = 57;
constexpr int COL_ROOF_LIGHT = 59;
constexpr int ROOF_LIGHTS = 36;            // ring of lights on a lit roof, 10 deg apart
constexpr float ROOF_RING = 30.0f;         // m, its radius
constexpr float TALL_MAST = 150.0f;        // m: taller masts carry banded lights

// Calls draw(i, j) for every cell of the bound box, far to near.
template <typename F>
static void sweep_cells(F draw)
{
    for (int o = scn.plot_i_start; o != scn.plot_i_stop; o += scn.i_inc)
        for (int n = scn.plot_j_start; n != scn.plot_j_stop; n += scn.j_inc) {
            if (scn.vlines)
                draw(o, n);
            else
                draw(n, o);
        }
}

static int sweep_is_sound()
{
    // A sweep that could not reach its stop would run off the tables.
    if (scn.i_inc != 1 && scn.i_inc != -1) return 0;
    if (scn.j_inc != 1 && scn.j_inc != -1) return 0;
    return (scn.plot_i_stop - scn.plot_i_start) * scn.i_inc >= 0 && (scn.plot_j_stop - scn.plot_j_start) * scn.j_inc >= 0;
}

static void draw_bolt()
{
    int branches = intlim(atm.num_branches, 0, 3);
    for (int b = 0; b <= branches; b++) {
        int segments = intlim(atm.strike_size[b], 0, 19);
        for (int s = 0; s < segments; s++)
            thr_line(atm.lightx[b][s], atm.lighty[b][s], atm.lightz[b][s], atm.lightx[b][s + 1], atm.lighty[b][s + 1],
                     atm.lightz[b][s + 1], COL_BOLT);
    }
}

// The airport's rotating beacon: a white and a green flash every 60 cycles, each with a larger
// cross in its middle.
static void draw_beacon(int b)
{
    int phase = (10 * b + scn.rb_cycle) % 60;
    float x = x_with_latlon(beaclat[b], beaclon[b]), y = y_with_lat(beaclat[b]), z = beacz[b];
    if (phase >= 14 && phase <= 15) generalplot(x, y, z, COL_WHITE_FIXED, 3);
    if (phase >= 44 && phase <= 46) generalplot(x, y, z, COL_BEACON_GREEN, 3);
    if (phase >= 10 && phase <= 20) generalplot(x, y, z, COL_WHITE_FIXED, 1);
    if (phase >= 40 && phase <= 50) generalplot(x, y, z, COL_BEACON_GREEN, 1);
}

static void draw_cell(int i, int j)
{
    if (!(invrange[i][j] || invrange[i][j + 1] || invrange[i + 1][j] || invrange[i + 1][j + 1])) return;
    if (!(in_front[i][j] || in_front[i][j + 1] || in_front[i + 1][j] || in_front[i + 1][j + 1])) return;
    for (int t = 0; t < 2; t++) {
        int i1, j1, i2, j2, i3, j3;
        convert_ij_cw(i, j, t, i1, j1, i2, j2, i3, j3, planediv[i][j], 1, 1);
        int col = planecol[i][j][t];
        if (on_fire_now[i][j][t]) col = COL_BURNING;
        if (was_on_fire[i][j][t]) col = COL_BURNT;
        if (!point_os[i1][j1] || !point_os[i2][j2] || !point_os[i3][j3]) {
            any_poly3_3D(col, table_point(i1, j1), table_point(i2, j2), table_point(i3, j3), 1, 1);
        } else if (scn.poly_breakup == 0) {
            if (haze_color((ay[i1][j1] + ay[i2][j2] + ay[i3][j3]) / 3.0f, col))
                MACIBM_poly3(col, px[i1][j1], py[i1][j1], px[i2][j2], py[i2][j2], px[i3][j3], py[i3][j3], 0);
        } else {
            any_poly3_3D(col, table_point(i1, j1), table_point(i2, j2), table_point(i3, j3), 0, 0);
        }
        if (scn.draw_lights && light_on_poly[i][j][t]) {
            cityplot(i, j, t, 0, COL_CITY_GREEN);
            cityplot(i, j, t, 1, COL_CITY_YELLOW);
            cityplot(i, j, t, 2, COL_CITY_GREEN);
        }
    }
    if (atm.strike_up && i == atm.i_strike && j == atm.j_strike) draw_bolt();
    if (scn.draw_lights && beacon_index[i][j] >= 0 && beacon_index[i][j] < APT_DIM) draw_beacon(beacon_index[i][j]);
    if (boat_on_poly[i][j] || carr_on_poly[i][j]) {
        float x, y, z;
        vessel_cell_centre(i, j, x, y, z);
        if (boat_on_poly[i][j]) draw_a_boat(x, y, z);
        if (carr_on_poly[i][j]) draw_a_carr(x, y, z);
    }
}

void plot_terrain()
{
    drawing_cloud = 0;
    if (!sweep_is_sound()) return;
    int i1 = intlim(scn.i1_plot_bound, 0, GRID_I - 1), i2 = intlim(scn.i2_plot_bound, 0, GRID_I - 1);
    int j1 = intlim(scn.j1_plot_bound, 0, GRID_J - 1), j2 = intlim(scn.j2_plot_bound, 0, GRID_J - 1);
    for (int i = i1; i <= i2; i++)
        for (int j = j1; j <= j2; j++)
            assign_pxy(planex[i][j] - con.VIEW_loc_x, planey[i][j] - con.VIEW_loc_y, planez[i][j] - con.VIEW_loc_z, i, j);
    sweep_cells(draw_cell);
}

static void draw_cloud_cell(int i, int j)
{
    for (int t = 0; t < 2; t++) {
        int i1, j1, i2, j2, i3, j3;
        convert_ij_cw(i, j, t, i1, j1, i2, j2, i3, j3, clouddiv[i][j], 1, 1);
        if (!in_front[i1][j1] && !in_front[i2][j2] && !in_front[i3][j3]) continue;
        int col = cloudcol[i][j][t];
        if (!point_os[i1][j1] || !point_os[i2][j2] || !point_os[i3][j3])
            any_poly3_3D(col, table_point(i1, j1), table_point(i2, j2), table_point(i3, j3), 1, 1);
        else
            MACIBM_poly3(col, px[i1][j1], py[i1][j1], px[i2][j2], py[i2][j2], px[i3][j3], py[i3][j3], 0);
    }
}

void plot_ocastclouds()
{
    drawing_cloud = 1;
    if (!sweep_is_sound()) return;
    int i1 = intlim(scn.i1_plot_bound, 0, CLOUD_I - 1), i2 = intlim(scn.i2_plot_bound, 0, CLOUD_I - 1);
    int j1 = intlim(scn.j1_plot_bound, 0, CLOUD_J - 1), j2 = intlim(scn.j2_plot_bound, 0, CLOUD_J - 1);
    for (int i = i1; i <= i2; i++)
        for (int j = j1; j <= j2; j++)
            assign_pxy(cloudx[i][j] - con.VIEW_loc_x, cloudy[i][j] - con.VIEW_loc_y,
                       cloudz[i][j] + atm.topsMSL - con.VIEW_loc_z, i, j);
    sweep_cells(draw_cloud_cell);
}

void plot_runway(int first, int last, int r, int col, int split)
{
    drawing_cloud = 0;
    scn.rway_breakup = split;
    if (r < 0 || r > 2) return;
    first = intlim(first, 0, MARK_DIM);
    last = intlim(last, -1, MARK_DIM - 1);
    for (int s = first; s <= last; s++) {
        vpoint p[4];
        int sx[4], sy[4], on_screen = 1;
        for (int c = 0; c < 4; c++) {
            p[c] = view_point(rwy.markx[s][c][r], rwy.marky[s][c][r], rwy.markz[s][c][r]);
            if (!(p[c].y > HITHER && find_pxy(p[c].x, p[c].y, p[c].z, sx[c], sy[c]))) on_screen = 0;
        }
        if (!on_screen) {
            any_poly4_3D(col, p[0], p[1], p[2], p[3], 1, s == 0);
        } else if (split) {
            any_poly4_3D(col, p[0], p[1], p[2], p[3], 0, 0);
        } else {
            int c = col;
            if (haze_color(0.25f * (p[0].y + p[1].y + p[2].y + p[3].y), c))
                MACIBM_poly4(c, sx[0], sy[0], sx[1], sy[1], sx[2], sy[2], sx[3], sy[3], 0);
        }
    }
}

static int is_lit_style(int style) { return style == 90 || style == 91 || style == 92; }

static int wall_colour(int style, int k, int l)
{
    if ((style == 1 && l == 1) || style == 6 || (style == 93 && l == 1)) return COL_ROOF;
    return k == 0 || k == 2 ? COL_WALL_NS : COL_WALL_EW;
}

// Lit windows of one wall: single pixels straight into the locked gworld.
static void window_dots(int k, int k2, int l, float along, float up, int col)
{
    vpoint o = table_point(k, l), e = table_point(k2, l), t = table_point(k, l + 1);
    for (float s = 0.1f; s < 0.91f; s += along)
        for (float u = 0.1f; u < 0.91f; u += up) {
            float x = o.x + s * (e.x - o.x) + u * (t.x - o.x);
            float y = o.y + s * (e.y - o.y) + u * (t.y - o.y);
            float z = o.z + s * (e.z - o.z) + u * (t.z - o.z);
            int sx, sy;
            if (y > HITHER && find_pxy(x, y, z, sx, sy) &&
                intbox(sx, sy, con.off_int_lft, con.off_int_top, con.off_int_rgt - 1, con.off_int_bot))
                pix[sy * row + sx] = static_cast<unsigned char>(col);
        }
}

// The ring of lights round the edge of a lit roof.
static void roof_lights(int n)
{
    float h = obs_z[n] + obs_dz[n][3];
    for (int a = 0; a < ROOF_LIGHTS; a++) {
        float angle = 10.0f * static_cast<float>(a) * con.degtorad;
        vpoint v = view_point(obs_x[n] + ROOF_RING * std::sin(angle), obs_y[n] + ROOF_RING * std::cos(angle), h);
        int sx, sy;
        if (show_light(v.y, a) && find_pxy(v.x, v.y, v.z, sx, sy) &&
            intbox(sx, sy, con.off_int_lft, con.off_int_top, con.off_int_rgt - 1, con.off_int_bot))
            pix[sy * row + sx] = static_cast<unsigned char>(COL_ROOF_LIGHT);
    }
}

// Above the tallest lit roof by more than any aircraft's reach, no roof can be met and none is
// looked for; the tallest roof is found again whenever the building list changes.
constexpr float ROOF_REACH = 300.0f;  // m

void find_roof()
{
    static int generation = -1;
    static float tallest = 0.0f;
    if (generation != obs_generation) {
        tallest = -1.0e9f;
        for (int n = 0; n < OBS_DIM; n++)
            if (is_lit_style(obs_type[n])) tallest = fltmax2(tallest, obs_z[n] + obs_dz[n][3]);
        generation = obs_generation;
    }
    env.over_obs = 0;
    if (static_cast<float>(flt.z) > tallest + ROOF_REACH) return;
    float x = static_cast<float>(flt.x), y = static_cast<float>(flt.y);
    for (int n = 0; n < OBS_DIM; n++) {
        if (!is_lit_style(obs_type[n])) continue;
        if (!(x > obs_x[n] - obs_dx[n][3] && x < obs_x[n] + obs_dx[n][3] && y > obs_y[n] - obs_dy[n][3] &&
              y < obs_y[n] + obs_dy[n][3]))
            continue;
        float roof = obs_z[n] + obs_dz[n][3];
        if (!env.over_obs || roof > env.obsz) env.obsz = roof;
        env.over_obs = 1;
    }
}

void plot_a_bldng(int n)
{
    drawing_cloud = 0;
    if (n < 0 || n >= OBS_DIM) return;
    int style = obs_type[n];
    int top = style == 2 || style == 6 ? 1 : 3;
    static const float sign_x[4] = {-1.0f, 1.0f, 1.0f, -1.0f};  // north-west, north-east, south-east, south-west
    static const float sign_y[4] = {1.0f, 1.0f, -1.0f, -1.0f};
    for (int k = 0; k < 4; k++)
        for (int l = 0; l <= top; l++)
            xfrm_SCENE(obs_x[n] + sign_x[k] * obs_dx[n][l] - con.VIEW_loc_x,
                       obs_y[n] + sign_y[k] * obs_dy[n][l] - con.VIEW_loc_y,
                       obs_z[n] + obs_dz[n][l] - con.VIEW_loc_z, ax[k][l], ay[k][l], az[k][l]);
    int lit_level = -1, window_col = 0;
    float along = 0.8f, up = 0.4f;
    if (is_lit_style(style)) {
        lit_level = style - 90;
        static const int window_cols[4] = {55, 59, 53, 54};
        window_col = window_cols[n % 4];
        float d = ay[0][0];
        if (d < con.nmtomtrs) {
            along = 0.1f;
            up = 0.05f;
        } else if (d < 3.0f * con.nmtomtrs) {
            along = 0.2f;
            up = 0.1f;
        } else if (d < 6.0f * con.nmtomtrs) {
            along = 0.4f;
            up = 0.2f;
        }
    }
    for (int l = 0; l < top; l++)
        for (int k = 0; k < 4; k++) {
            int k2 = k == 3 ? 0 : k + 1;
            if (poly4_normal(k, l, k2, l, k2, l + 1, k, l + 1, wall_colour(style, k, l), 0) && l == lit_level)
                window_dots(k, k2, l, along, up, window_col);
        }
    if (poly4_normal(0, top, 1, top, 2, top, 3, top, COL_ROOF, 1) && is_lit_style(style)) roof_lights(n);
    if (scn.draw_lights && style != 93) {
        // Every third building has a steady red light with a white flash, the rest blink.
        int col = n % 3 == 0 ? ((scn.rb_cycle + n) % 30 == 0 ? COL_WHITE : COL_RED)
                             : pulse_color(n);
        for (int k = 0; k < 4; k++) heavy_light(ax[k][top], ay[k][top], az[k][top], col);
    }
}

// A lit mast: a column of blinking red lights, or on a mast over 150 m red and white bands
// that flare together now and then under a top light that swells and shrinks.
static void lit_mast(int n, float x, float y, float z, float h)
{
    if (h <= TALL_MAST) {
        int col = scn.draw_lights ? pulse_color(n) : COL_MAST;
        for (int i = 0; i <= 9; i++) generalplot(x, y, z + static_cast<float>(i) * h / 9.0f, col, 0);
        return;
    }
    int size = (n + scn.rb_cycle) % 30 == 0 ? 2 : 0;
    for (int i = 0; i <= 12; i++)
        generalplot(x, y, z + static_cast<float>(i) * h / 13.0f, i % 2 == 0 ? COL_RED : COL_WHITE_FIXED, size);
    int top = static_cast<int>(2.5f * icos((6 * (n + scn.rb_cycle)) % 360));
    generalplot(x, y, z + h, COL_RED, top);
}

void plot_a_tower(int n)
{
    if (n < 0 || n >= TWR_DIM) return;
    float x = twr_x[n], y = twr_y[n], z = twr_z[n], h = twr_dz[n];
    if (twr_type[n] == 3.0f) {
        lit_mast(n, x, y, z, h);
        return;
    }
    if (twr_type[n] != 4.0f) return;
    int col = scn.draw_lights ? COL_MAST_DARK : COL_MAST;
    thr_line(x - 0.4f * h, y, z, x - 0.2f * h, y, z + h, col);
    thr_line(x + 0.4f * h, y, z, x + 0.2f * h, y, z + h, col);
    thr_line(x - 0.4f * h, y, z, x + 0.2f * h, y, z + h, col);
    thr_line(x + 0.4f * h, y, z, x - 0.2f * h, y, z + h, col);
    thr_line(x - 0.5f * h, y, z + h, x + 0.5f * h, y, z + h, col);
}

}  // namespace sylvair
