// polygons.cpp -- the 3-D polygon pipeline of the outside view. Writes the projection tables
// and the outline record; fills into the locked view gworld.
#include "render/polygons.h"

#include <cmath>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/raster.h"
#include "render/render_state.h"
#include "weather/weather_state.h"

namespace sylvair {

float ax[178][159], ay[178][159], az[178][159];
int in_front[178][159];
int point_os[178][159];
int px[178][159], py[178][159];
int drawing_cloud;

float hc_poly_x[24], hc_poly_y[24];
int hc_ctr = -1;
float hc_xmin, hc_xmax, hc_ymin, hc_ymax;

int find_pxy(float x, float y, float z, int& sx, int& sy)
{
    if (y <= 0.0f) return 0;
    float rx = x / y, rz = z / y;
    if (!(rx > con.rat_lft && rx < con.rat_rgt && rz > con.rat_top && rz < con.rat_bot)) return 0;
    sx = XFRM_x(rx);
    sy = XFRM_y(rz);
    return 1;
}

void assign_pxy(float dx, float dy, float dz, int i, int j)
{
    point_os[i][j] = 0;
    xfrm_SCENE(dx, dy, dz, ax[i][j], ay[i][j], az[i][j]);
    in_front[i][j] = ay[i][j] > HITHER;
    if (in_front[i][j]) point_os[i][j] = find_pxy(ax[i][j], ay[i][j], az[i][j], px[i][j], py[i][j]);
}

vpoint view_point(float x, float y, float z)
{
    vpoint p;
    xfrm_SCENE(x - con.VIEW_loc_x, y - con.VIEW_loc_y, z - con.VIEW_loc_z, p.x, p.y, p.z);
    return p;
}

vpoint table_point(int i, int j) { return {ax[i][j], ay[i][j], az[i][j]}; }

int haze_color(float d, int& col)
{
    if (drawing_cloud) return 1;
    if (d >= atm.vis2_grnd) return 0;
    if (d <= atm.vis1_grnd) return 1;
    // Levels 1..9; the limit keeps a rounding at the far edge inside the terrain colour table.
    int h = round(9.0f * (d - atm.vis1_grnd) / (atm.vis2_grnd - atm.vis1_grnd) + 0.5f);
    col += 18 * intlim(h, 1, 9);
    return 1;
}

int thr_hither_clip(float d1, float d2, float& t0, float& t1)
{
    if (d1 < HITHER) {
        if (d2 <= HITHER) return 0;
        t0 = (HITHER - d1) / (d2 - d1);
        t1 = 1.0f;
        return 1;
    }
    t0 = 0.0f;
    t1 = d2 < HITHER ? (HITHER - d1) / (d2 - d1) : 1.0f;
    return 1;
}

static vpoint lerp(vpoint p, vpoint q, float t)
{
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)};
}

static void record_outline(float x, float y)
{
    hc_xmin = fltmin2(hc_xmin, x);
    hc_xmax = fltmax2(hc_xmax, x);
    hc_ymin = fltmin2(hc_ymin, y);
    hc_ymax = fltmax2(hc_ymax, y);
    if (hc_ctr + 1 >= 24) return;
    hc_ctr++;
    hc_poly_x[hc_ctr] = x;
    hc_poly_y[hc_ctr] = y;
}

void clipline(vpoint p, vpoint q, int full)
{
    float t0, t1;
    if (!thr_hither_clip(p.y, q.y, t0, t1)) return;
    vpoint a = lerp(p, q, t0), b = lerp(p, q, t1);
    float fx0 = a.x / a.y * con.zom_pp45 + con.off_view_center_fx;
    float fy0 = con.off_view_center_fy - a.z / a.y * con.zom_pp45;
    float fx1 = b.x / b.y * con.zom_pp45 + con.off_view_center_fx;
    float fy1 = con.off_view_center_fy - b.z / b.y * con.zom_pp45;
    if (full) {
        record_outline(fx0, fy0);
        record_outline(fx1, fy1);
    }
    thr_range_clip(fx0, fx1, con.off_flt_lft, con.off_flt_rgt, &t0, &t1);
    if (t1 <= t0) return;
    int entry = t0 <= 0.0f ? 0 : fx1 > fx0 ? 2 : 3;
    int exit = t1 >= 1.0f ? 0 : fx1 > fx0 ? 3 : 2;
    float dx = fx1 - fx0, dy = fy1 - fy0;
    float x0 = fx0 + t0 * dx, y0 = fy0 + t0 * dy, x1 = fx0 + t1 * dx, y1 = fy0 + t1 * dy;
    if (y0 < con.off_flt_top || y0 > con.off_flt_bot || y1 < con.off_flt_top || y1 > con.off_flt_bot) {
        thr_range_clip(y0, y1, con.off_flt_top, con.off_flt_bot, &t0, &t1);
        if (t1 <= t0) return;
        if (t0 > 0.0f) entry = y1 > y0 ? 4 : 5;
        if (t1 < 1.0f) exit = y1 > y0 ? 5 : 4;
        dx = x1 - x0;
        dy = y1 - y0;
        float nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
        x1 = x0 + t1 * dx;
        y1 = y0 + t1 * dy;
        x0 = nx0;
        y0 = ny0;
    }
    thr_form_poly(round(x0), round(y0), round(x1), round(y1), entry, exit);
}

void full_screen_poly(int col)
{
    if (!(hc_xmin < con.off_flt_lft && hc_xmax > con.off_flt_rgt && hc_ymin < con.off_flt_top &&
          hc_ymax > con.off_flt_bot))
        return;
    int k = 0;
    while (k <= hc_ctr && hc_ctr > 0) {
        int n = k == hc_ctr ? 0 : k + 1;
        if (std::fabs(hc_poly_x[k] - hc_poly_x[n]) < 0.01f && std::fabs(hc_poly_y[k] - hc_poly_y[n]) < 0.01f) {
            for (int m = k; m < hc_ctr; m++) {
                hc_poly_x[m] = hc_poly_x[m + 1];
                hc_poly_y[m] = hc_poly_y[m + 1];
            }
            hc_ctr--;
        } else {
            k++;
        }
    }
    // The screen runs y downwards; negated, a clockwise outline is clockwise in the y-up test.
    for (k = 0; k <= hc_ctr; k++) {
        int n = k == hc_ctr ? 0 : k + 1;
        if (!inside_cw_reg(hc_poly_x[k], -hc_poly_y[k], hc_poly_x[n], -hc_poly_y[n], 10.0f, -10.0f, 0.0f)) return;
    }
    MACIBM_fillrect(col, con.off_int_lft, con.off_int_top, con.off_int_rgt - con.off_int_lft,
                    con.off_int_bot - con.off_int_top, 0);
}

// Haze, then either a direct fill of the projected corners or near and view clipping.
static void manage_poly(int col, const vpoint* p, int n, int clip, int full)
{
    int c = col;
    float sum = 0.0f;
    for (int k = 0; k < n; k++) sum += p[k].y;
    float depth = n == 3 ? sum / 3.0f : sum * 0.25f;
    if (!haze_color(depth, c)) return;
    if (!clip) {
        int sx[4], sy[4];
        for (int k = 0; k < n; k++) {
            sx[k] = XFRM_x(p[k].x / p[k].y);
            sy[k] = XFRM_y(p[k].z / p[k].y);
        }
        if (n == 3)
            MACIBM_poly3(c, sx[0], sy[0], sx[1], sy[1], sx[2], sy[2], 0);
        else
            MACIBM_poly4(c, sx[0], sy[0], sx[1], sy[1], sx[2], sy[2], sx[3], sy[3], 0);
        return;
    }
    hc_xmin = hc_xmax = hc_ymin = hc_ymax = 10.0f;
    hc_ctr = -1;
    poly_vert_max = -1;
    for (int k = 0; k < n; k++) clipline(p[k], p[k + 1 == n ? 0 : k + 1], full);
    if (poly_vert_max < 0) {
        if (full) full_screen_poly(c);
        return;
    }
    thr_finish_poly(c);
}

void manage_poly3(int col, vpoint a, vpoint b, vpoint c, int clip, int full)
{
    const vpoint p[3] = {a, b, c};
    manage_poly(col, p, 3, clip, full);
}

void manage_poly4(int col, vpoint a, vpoint b, vpoint c, vpoint d, int clip, int full)
{
    const vpoint p[4] = {a, b, c, d};
    manage_poly(col, p, 4, clip, full);
}

static int faces_eye(vpoint a, vpoint b, vpoint c)
{
    return facing(a.x - b.x, a.y - b.y, a.z - b.z, c.x - b.x, c.y - b.y, c.z - b.z, b.x, b.y, b.z);
}

// Subdivision points: A B C, M1 M2 M3 (edge middles), G (centroid), HA HB HC, Q1..Q6, K1 K2 K3.
enum { PA, PB, PC, M1, M2, M3, G, HA, HB, HC, Q1, Q2, Q3, Q4, Q5, Q6, K1, K2, K3, SUB_POINTS };

static const int level1[6][3] = {
    {PA, M1, G}, {M1, PB, G}, {PB, M2, G}, {M2, PC, G}, {PC, M3, G}, {M3, PA, G},
};
static const int level2[12][3] = {
    {PA, M1, HA}, {M1, PB, HB}, {PB, M2, HB}, {M2, PC, HC}, {PC, M3, HC}, {M3, PA, HA},
    {HA, M1, G},  {M1, HB, G},  {HB, M2, G},  {M2, HC, G},  {HC, M3, G},  {M3, HA, G},
};
static const int level3[24][3] = {
    {PA, Q1, HA}, {Q1, M1, HA}, {HA, M1, K1}, {M1, Q2, HB}, {M1, HB, K1}, {Q2, PB, HB},
    {HB, PB, Q3}, {HB, Q3, M2}, {HB, M2, K2}, {M2, HC, K2}, {M2, Q4, HC}, {Q4, PC, HC},
    {PC, Q5, HC}, {Q5, M3, HC}, {M3, K3, HC}, {M3, HA, K3}, {M3, Q6, HA}, {Q6, PA, HA},
    {HA, K1, G},  {K1, HB, G},  {HB, K2, G},  {G, K2, HC},  {G, HC, K3},  {HA, G, K3},
};

static vpoint mid(vpoint p, vpoint q) { return lerp(p, q, 0.5f); }

void any_poly3_3D(int col, vpoint a, vpoint b, vpoint c, int clip, int full)
{
    if (!faces_eye(a, b, c)) return;
    int level = scn.poly_breakup;
    if (level <= 0) {
        manage_poly3(col, a, b, c, clip, full);
        return;
    }
    vpoint p[SUB_POINTS];
    p[PA] = a;
    p[PB] = b;
    p[PC] = c;
    p[M1] = mid(a, b);
    p[M2] = mid(b, c);
    p[M3] = mid(c, a);
    p[G] = {(a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f, (a.z + b.z + c.z) / 3.0f};
    p[HA] = mid(a, p[G]);
    p[HB] = mid(b, p[G]);
    p[HC] = mid(c, p[G]);
    p[Q1] = mid(a, p[M1]);
    p[Q2] = mid(p[M1], b);
    p[Q3] = mid(b, p[M2]);
    p[Q4] = mid(p[M2], c);
    p[Q5] = mid(c, p[M3]);
    p[Q6] = mid(p[M3], a);
    p[K1] = mid(p[M1], p[G]);
    p[K2] = mid(p[M2], p[G]);
    p[K3] = mid(p[M3], p[G]);
    const int(*tri)[3] = level == 1 ? level1 : level == 2 ? level2 : level3;
    int count = level == 1 ? 6 : level == 2 ? 12 : 24;
    for (int k = 0; k < count; k++) manage_poly3(col, p[tri[k][0]], p[tri[k][1]], p[tri[k][2]], clip, 0);
}

void any_poly4_3D(int col, vpoint a, vpoint b, vpoint c, vpoint d, int clip, int full)
{
    if (!scn.rway_breakup) {
        manage_poly4(col, a, b, c, d, clip, full);
        return;
    }
    // Strips across the length; the quadrilateral is taken as a parallelogram on A, B and D.
    float v = fltlim(atm.vis_effective * con.mtrstonm, 0.5f, 4.0f);
    int n = static_cast<int>(20.0f / v);
    float step = 1.0f / static_cast<float>(n);
    vpoint along = {d.x - a.x, d.y - a.y, d.z - a.z};
    float t0 = 0.0f;
    for (int k = 0; k < n; k++) {
        float t1 = t0 + step;
        vpoint a0 = {a.x + t0 * along.x, a.y + t0 * along.y, a.z + t0 * along.z};
        vpoint b0 = {b.x + t0 * along.x, b.y + t0 * along.y, b.z + t0 * along.z};
        vpoint b1 = {b.x + t1 * along.x, b.y + t1 * along.y, b.z + t1 * along.z};
        vpoint a1 = {a.x + t1 * along.x, a.y + t1 * along.y, a.z + t1 * along.z};
        manage_poly4(col, a0, b0, b1, a1, clip, 0);
        t0 += step;
    }
}

int poly4_facing(vpoint a, vpoint b, vpoint c, vpoint d, int col, int full)
{
    if (a.y <= HITHER && b.y <= HITHER && c.y <= HITHER && d.y <= HITHER) return 0;
    if (!faces_eye(a, b, c)) return 0;
    manage_poly4(col, a, b, c, d, 1, full);
    return 1;
}

int poly3_facing(vpoint a, vpoint b, vpoint c, int col, int full)
{
    if (a.y <= HITHER && b.y <= HITHER && c.y <= HITHER) return 0;
    if (!faces_eye(a, b, c)) return 0;
    manage_poly3(col, a, b, c, 1, full);
    return 1;
}

int poly4_normal(int c1, int l1, int c2, int l2, int c3, int l3, int c4, int l4, int col, int full)
{
    return poly4_facing(table_point(c1, l1), table_point(c2, l2), table_point(c3, l3), table_point(c4, l4), col,
                        full);
}

void thr_line(float x1, float y1, float z1, float x2, float y2, float z2, int col)
{
    vpoint p = view_point(x1, y1, z1), q = view_point(x2, y2, z2);
    float t0, t1;
    if (!thr_hither_clip(p.y, q.y, t0, t1)) return;
    vpoint a = lerp(p, q, t0), b = lerp(p, q, t1);
    // Tangents are limited so that the pixel numbers fit an int even at the largest zoom.
    MACIBM_hsclippedline(col, XFRM_x(fltlim(a.x / a.y, -1000.0f, 1000.0f)), XFRM_y(fltlim(a.z / a.y, -1000.0f, 1000.0f)),
                         XFRM_x(fltlim(b.x / b.y, -1000.0f, 1000.0f)), XFRM_y(fltlim(b.z / b.y, -1000.0f, 1000.0f)));
}

}  // namespace sylvair
