// lights.cpp -- point lights, airport lighting and the night sky, written as single pixels,
// 2 x 2 blocks and small crosses straight into the locked view gworld after the polygons they
// belong to. Keeps only the meteor in flight between frames.
#include "render/lights.h"

#include <cmath>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/raster.h"
#include "render/polygons.h"
#include "render/render_state.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int COL_GREY = 56;
constexpr int COL_SIGNAL_GREEN = 57;
constexpr int COL_RUNWAY_WHITE = 59;  // light yellow
constexpr int COL_AMBER = 60;
constexpr int COL_BLUE = 61;
constexpr int COL_MOON = 56;

constexpr int VASI_FIRST = 276;       // the first end's four glide-path indicator lights

constexpr float STAR_SCALE = 1.1f;    // sky angles to view-plane units

// The meteor in flight: position and step (pixels) and age (s).
static int meteor_x, meteor_y, meteor_dx, meteor_dy;
static float burn_time;

// Sets one pixel of the view; the projection rounds to the box's right edge, one past the row.
static void view_pixel(int x, int y, int col)
{
    if (intbox(x, y, con.off_int_lft, con.off_int_top, con.off_int_rgt - 1, con.off_int_bot))
        pix[y * row + x] = static_cast<unsigned char>(col);
}

// A horizontal run of len pixels from (x, y), cut to the view; a negative len runs leftwards,
// as the raster spans do.
static void view_hspan(int col, int x, int y, int len)
{
    if (len < 0) {
        x += len;
        len = -len;
    }
    if (y < con.off_int_top || y > con.off_int_bot) return;
    int x1 = x < con.off_int_lft ? con.off_int_lft : x;
    int x2 = x + len - 1 > con.off_int_rgt - 1 ? con.off_int_rgt - 1 : x + len - 1;
    if (x2 >= x1) MACIBM_hshline(col, x1, y, x2 - x1 + 1);
}

// The same downwards.
static void view_vspan(int col, int x, int y, int len)
{
    if (len < 0) {
        y += len;
        len = -len;
    }
    if (x < con.off_int_lft || x > con.off_int_rgt - 1) return;
    int y1 = y < con.off_int_top ? con.off_int_top : y;
    int y2 = y + len - 1 > con.off_int_bot ? con.off_int_bot : y + len - 1;
    if (y2 >= y1) MACIBM_hsvline(col, x, y1, y2 - y1 + 1);
}

int show_light(float d, int n)
{
    if (d < HITHER) return 0;
    if (d < atm.vis1_lite) return 1;
    if (d < atm.vis2_lite) return n % 2 == 0;
    if (d < atm.vis3_lite) return n % 8 == 0;
    return 0;
}

int pulse_color(int n)
{
    // A red glow that brightens and fades over 12 of every 25 cycles.
    static const int glow[12] = {35, 35, 21, 20, 19, 18, 36, 18, 19, 20, 21, 35};
    int p = (scn.rb_cycle + n) % 25;
    if (p < 0) p += 25;
    return p < 12 ? glow[p] : COL_BLACK;
}

void generalplot(float x, float y, float z, int col, int size)
{
    vpoint v = view_point(x, y, z);
    int sx, sy;
    if (!(v.y > HITHER && v.y < atm.vis2_lite && find_pxy(v.x, v.y, v.z, sx, sy))) return;
    view_hspan(col, sx - size, sy, 2 * size + 1);
    view_vspan(col, sx, sy - size, 2 * size + 1);
}

void heavy_light(float vx, float vy, float vz, int col)
{
    int sx, sy;
    if (!(vy > HITHER && vy < atm.vis3_lite && find_pxy(vx, vy, vz, sx, sy))) return;
    view_pixel(sx, sy, col);
    view_pixel(sx + 1, sy, col);
    view_pixel(sx, sy + 1, col);
    view_pixel(sx + 1, sy + 1, col);
}

void point_light(float vx, float vy, float vz, int col)
{
    int sx, sy;
    if (vy > HITHER && vy < atm.vis3_lite && find_pxy(vx, vy, vz, sx, sy)) view_pixel(sx, sy, col);
}

void cityplot(int i, int j, int t, int k, int col)
{
    if (!intbox(i, j, 0, 0, GRID_I - 1, GRID_J - 1) || t < 0 || t > 1 || k < 0 || k > 2) return;
    vpoint v = view_point(cityx[i][j][t][k], cityy[i][j][t][k], cityz[i][j][t][k]);
    int sx, sy;
    if (show_light(v.y, 8) && find_pxy(v.x, v.y, v.z, sx, sy)) view_pixel(sx, sy, col);
}

void rwayplot(int col, int i0, int i1, int r)
{
    if (r < 0 || r > 2) return;
    if (i0 < 0) i0 = 0;
    if (i1 > LIGHT_DIM - 1) i1 = LIGHT_DIM - 1;
    for (int i = i0; i <= i1; i++) {
        vpoint v = view_point(rwayx[i][r], rwayy[i][r], rwayz[i][r]);
        int sx, sy;
        if (show_light(v.y, i) && find_pxy(v.x, v.y, v.z, sx, sy)) view_pixel(sx, sy, col);
    }
}

void heavy_rway_plot(int col, int i, int r)
{
    if (r < 0 || r > 2 || i < 0 || i >= LIGHT_DIM) return;
    vpoint v = view_point(rwayx[i][r], rwayy[i][r], rwayz[i][r]);
    heavy_light(v.x, v.y, v.z, col);
}

void plotVASI(int r, int e)
{
    if (r < 0 || r > 2 || e < 0 || e > 1 || msc.loc_index < 0 || msc.loc_index >= APT_DIM) return;
    int type = env.lgt_gls[r][e];
    if (type != 2 && type != 3) return;
    int B = END_LIGHTS * e + VASI_FIRST;
    // Angle of the eye above the indicator, seen from the field elevation.
    float d = pythag(rwayx[B][r] - con.VIEW_loc_x, rwayy[B][r] - con.VIEW_loc_y);
    float angle = std::atan2(con.VIEW_loc_z - apt_z[msc.loc_index], d) * con.radtodeg;
    // Two bars: the upwind bar white above 3.5 deg, the downwind bar above 2.5 deg. Four lights
    // in a row: white from the outermost light inwards as the eye rises through 2.6 .. 3.4 deg.
    static const float two_bar[4] = {3.5f, 3.5f, 2.5f, 2.5f};
    static const float four_light[4] = {2.6f, 2.9f, 3.1f, 3.4f};
    const float* at = type == 2 ? two_bar : four_light;
    for (int k = 0; k < 4; k++) heavy_rway_plot(angle >= at[k] ? COL_WHITE_FIXED : COL_RED, B + k, r);
}

// Centreline light i: white, then alternating red and white, then red towards the far end.
static int centreline_colour(int i, int s, int r)
{
    int alternate = i % 2 == 0 ? COL_RED : COL_RUNWAY_WHITE;
    if (s)
        return i < env.altred1[r] ? COL_RUNWAY_WHITE : i < env.red1[r] ? alternate : COL_RED;
    return i < env.red2[r] ? COL_RED : i < env.altred2[r] ? alternate : COL_RUNWAY_WHITE;
}

// The sequenced flasher: a 2 x 2 white light within the visibility.
static void plot_rabbit(int r, int B)
{
    vpoint v = view_point(rwayx[B + RABBIT_LIGHT][r], rwayy[B + RABBIT_LIGHT][r], rwayz[B + RABBIT_LIGHT][r]);
    int sx, sy;
    if (!(v.y > HITHER && v.y < atm.vis2_lite && find_pxy(v.x, v.y, v.z, sx, sy))) return;
    view_hspan(COL_WHITE_FIXED, sx, sy, 2);
    view_hspan(COL_WHITE_FIXED, sx, sy + 1, 2);
}

void plotrunwaylights(int r, int e)
{
    if (r < 0 || r > 2 || e < 0 || e > 1) return;
    int s = scn.straightin[r] != 0;
    int B = END_LIGHTS * e;
    int rwy_type = env.lgt_rwy[r][e], app = env.lgt_app[r][e];
    int approach_system = app >= 2 && app <= 5;

    if (env.tway[r] && rwy_type > 1) {
        rwayplot(COL_BLUE, 150, env.twaymax1[r], r);
        rwayplot(COL_BLUE, 200, env.twaymax2[r], r);
        rwayplot(COL_BLUE, 527, 560, r);
    }
    // Edge lights: amber over the caution zone at the end the view points to.
    if (rwy_type > 1) {
        if (!s) {
            rwayplot(COL_AMBER, 0, env.amber1[r], r);
            rwayplot(COL_AMBER, 50, env.amber4[r], r);
            rwayplot(COL_RUNWAY_WHITE, env.amber1[r] + 1, env.rwaymax1[r], r);
            rwayplot(COL_RUNWAY_WHITE, env.amber4[r] + 1, env.rwaymax2[r], r);
        } else {
            rwayplot(COL_RUNWAY_WHITE, 0, env.amber2[r] - 1, r);
            rwayplot(COL_RUNWAY_WHITE, 50, env.amber3[r] - 1, r);
            rwayplot(COL_AMBER, env.amber2[r], env.rwaymax1[r], r);
            rwayplot(COL_AMBER, env.amber3[r], env.rwaymax2[r], r);
        }
    }
    // Threshold green towards the approach, end bar red beyond it.
    int first_bar = s ? COL_SIGNAL_GREEN : COL_RED, second_bar = s ? COL_RED : COL_SIGNAL_GREEN;
    if (rwy_type > 2 || approach_system) {
        rwayplot(first_bar, 501, 503, r);
        rwayplot(first_bar, 511, 513, r);
        rwayplot(second_bar, 514, 516, r);
        rwayplot(second_bar, 524, 526, r);
    }
    if (approach_system) {
        rwayplot(first_bar, 504, 510, r);
        rwayplot(second_bar, 517, 523, r);
    }
    if (rwy_type > 3)
        for (int i = 100; i <= env.RCLSmax[r] && i < LIGHT_DIM; i++) rwayplot(centreline_colour(i, s, r), i, i, r);
    if (rwy_type > 4) rwayplot(COL_RUNWAY_WHITE, B + 361, B + 480, r);
    if (approach_system) rwayplot(COL_RUNWAY_WHITE, B + 250, B + 275, r);
    if (app == 4 || app == 5) rwayplot(COL_RUNWAY_WHITE, B + 481, B + 500, r);
    if (app == 5) rwayplot(COL_RED, B + 281, B + 360, r);
    if (app >= 3 && app <= 6) plot_rabbit(r, B);
}

// A filled disc, cut to the view (the platform's ellipses draw only into windows).
static void fill_disc(int col, int cx, int cy, int radius)
{
    for (int dy = -radius; dy <= radius; dy++) {
        int half = static_cast<int>(std::sqrt(static_cast<float>(radius * radius - dy * dy)) + 0.5f);
        view_hspan(col, cx - half, cy + dy, 2 * half + 1);
    }
}

// Offset of a sky direction from the view direction, wrapped into -pi..pi each way.
static void sky_offset(int s, float& dpsi, float& dthe)
{
    dpsi = fltwrap(sta.psi[s] - scn.psi180rad, -con.pi, con.pi);
    dthe = fltwrap(sta.the[s] - scn.the180rad, -con.pi, con.pi);
}

// The offset turned by the view roll into view-plane units.
static void sky_to_view(float dpsi, float dthe, float& u, float& v)
{
    u = STAR_SCALE * (dpsi * con.cosVIEWphi - dthe * con.sinVIEWphi);
    v = STAR_SCALE * (dpsi * con.sinVIEWphi + dthe * con.cosVIEWphi);
}

static void plot_star_group(int first, int last, int col)
{
    if (first < 1) first = 1;
    if (last > STAR_COUNT - 1) last = STAR_COUNT - 1;
    for (int s = first; s <= last; s++) {
        float dpsi, dthe, u, v;
        sky_offset(s, dpsi, dthe);
        if (!(std::fabs(dpsi) < con.rat_rgt && std::fabs(dthe) < con.rat_rgt)) continue;
        sky_to_view(dpsi, dthe, u, v);
        if (u > con.rat_lft && u < con.rat_rgt && v > con.rat_top && v < con.rat_bot) view_pixel(XFRM_x(u), XFRM_y(v), col);
    }
}

// A meteor now and then, streaking down the upper part of the view for about a second.
static void plot_meteor()
{
    static const float interval[4] = {600.0f, 300.0f, 150.0f, 30.0f};  // s, mean, by shower strength
    float T = atm.meteorite_code >= 1 && atm.meteorite_code <= 4 ? interval[atm.meteorite_code - 1] : 300.0f;
    // A new one with the chance prd / T each frame.
    if (msc.prd > 0.0f && static_cast<float>(picture_rand(0, 32767)) * T < 32767.0f * msc.prd) {
        meteor_x = picture_rand(0, 800);
        meteor_y = picture_rand(5, 230);
        meteor_dx = picture_rand(-16, 16);
        meteor_dy = picture_rand(4, 16);
        burn_time = 0.0f;
    }
    if (burn_time >= 1.0f) return;
    meteor_x += meteor_dx;
    meteor_y += meteor_dy;
    burn_time += msc.prd;
    int col = burn_time > 0.7f ? COL_GREY : burn_time > 0.1f ? COL_WHITE_FIXED : COL_GREY;
    // Both ends in the upper part of the view (and inside the surface).
    int right = con.off_int_rgt - 1 < 799 ? con.off_int_rgt - 1 : 799;
    int bottom = con.off_int_bot < 230 ? con.off_int_bot : 230;
    int x2 = meteor_x + meteor_dx, y2 = meteor_y + meteor_dy;
    if (intbox(meteor_x, meteor_y, 0, 5, right, bottom) && intbox(x2, y2, 0, 5, right, bottom))
        MACIBM_line(col, meteor_x, meteor_y, x2, y2, 0);
}

void plotnightsky()
{
    float dpsi, dthe, u, v;
    sky_offset(0, dpsi, dthe);
    sky_to_view(dpsi, dthe, u, v);
    // The moon, drawn while any of it can show.
    int x = XFRM_x(u), y = XFRM_y(v);
    if (x > con.off_int_lft - 10 && x < con.off_int_rgt + 10 && y > con.off_int_top - 10 && y < con.off_int_bot + 10)
        fill_disc(COL_MOON, x, y, 10);
    int m = scn.starmax;
    plot_star_group(1, m / 2, COL_WHITE_FIXED);
    plot_star_group(m / 2 + 1, 3 * m / 4, COL_WHITE_FIXED);
    plot_star_group(3 * m / 4 + 1, m, COL_GREY);
    plot_meteor();
}

}  // namespace sylvair
