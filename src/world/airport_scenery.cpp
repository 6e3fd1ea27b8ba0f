// airport_scenery.cpp -- builds the current airport from its database record: for each runway
// the paved surfaces and painted markings as quadrilaterals in rwy, the light positions in
// rwayx/rwayy/rwayz with their index bounds in env, the sequenced flasher start; then hangars
// and a tower beside the longest runway. Also the building and tower rings of the terrain reader.
#include "world/airport_scenery.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/ground_contact.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "weather/wind.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

static int obs_ring;  // last building entry written
static int twr_ring;  // last tower entry written

void reset_airport_scenery() { obs_ring = twr_ring = 0; }

// Frame of the runway being built: index, length and width (m), heading (deg).
static int cur_r;
static float cur_L, cur_W;
static int cur_h;

// Light i of the current runway at a across and b along (m), z high.
static void as_grnd_xy(int i, float a, float b, float z)
{
    rwayx[i][cur_r] = rx(a, b, cur_h);
    rwayy[i][cur_r] = ry(a, b, cur_h);
    rwayz[i][cur_r] = z;
}

// Every light strictly between i0 and i1 on the straight line between them.
static void do_interp(int i0, int i1)
{
    int r = cur_r;
    for (int i = i0 + 1; i < i1; i++) {
        float f = static_cast<float>(i - i0) / static_cast<float>(i1 - i0);
        rwayx[i][r] = rwayx[i0][r] + f * (rwayx[i1][r] - rwayx[i0][r]);
        rwayy[i][r] = rwayy[i0][r] + f * (rwayy[i1][r] - rwayy[i0][r]);
        rwayz[i][r] = rwayz[i0][r] + f * (rwayz[i1][r] - rwayz[i0][r]);
    }
}

// A row of lights i0 .. i1 at a across, from b0 to b1 along (m).
static void light_row(int i0, int i1, float a, float b0, float b1, float z)
{
    as_grnd_xy(i0, a, b0, z);
    as_grnd_xy(i1, a, b1, z);
    do_interp(i0, i1);
}

// A new marking slot of the current runway with four corners given as fractions (a of W, b of L).
static void as_diag_xy(const float a[4], const float b[4])
{
    int r = cur_r;
    int s = ++rwy.max[r];
    if (s >= MARK_DIM) MACIBM_numberexitalert("Too many runway markings.", s);
    for (int c = 0; c < 4; c++) {
        rwy.markx[s][c][r] = rx(a[c] * cur_W, b[c] * cur_L, cur_h);
        rwy.marky[s][c][r] = ry(a[c] * cur_W, b[c] * cur_L, cur_h);
        rwy.markz[s][c][r] = 0.0f;
    }
}

// A rectangle (a1, b1) - (a2, b2) in fractions, corners clockwise from (a1, b2).
static void as_mark_xy(float a1, float b1, float a2, float b2)
{
    const float a[4] = {a1, a2, a2, a1};
    const float b[4] = {b2, b2, b1, b1};
    as_diag_xy(a, b);
}

// Glyphs 0..9, L, R on a 3 x 7 grid, row 0 nearest the threshold.
static const char* const glyphs[12][7] = {
    {"###", "#.#", "#.#", "#.#", "#.#", "#.#", "###"}, {"..#", "..#", "..#", "..#", "..#", "..#", "..#"},
    {"###", "#..", "#..", "###", "..#", "..#", "###"}, {"###", "..#", "..#", "###", "..#", "..#", "###"},
    {"..#", "..#", "..#", "###", "#.#", "#.#", "#.#"}, {"###", "..#", "..#", "###", "#..", "#..", "###"},
    {"###", "#.#", "#.#", "###", "#..", "#..", "#.."}, {"..#", "..#", "..#", "..#", "..#", "..#", "###"},
    {"###", "#.#", "#.#", "###", "#.#", "#.#", "###"}, {"..#", "..#", "..#", "###", "#.#", "#.#", "###"},
    {"###", "#..", "#..", "#..", "#..", "#..", "#.."}, {"#.#", "#.#", "#.#", "##.", "#.#", "#.#", "##."},
};
constexpr int GLYPH_L = 10;
constexpr int GLYPH_R = 11;

// One character with its left column at x (fraction of W) and its first row at b0 (fraction of
// L); at the far end both offsets run the other way so that it reads upright from that approach.
static void num_block(int glyph, float x, float b0, int end)
{
    if (glyph < 0 || glyph >= static_cast<int>(std::size(glyphs))) return;
    float sa = end ? -1.0f : 1.0f;
    float cell_b = 0.066f * cur_W / cur_L;
    for (int q = 0; q < 7; q++)
        for (int c = 0; c < 3; c++) {
            if (glyphs[glyph][q][c] != '#') continue;
            float a1 = x + sa * 0.033f * c, a2 = x + sa * 0.033f * (c + 1);
            float b1 = b0 + sa * q * cell_b, b2 = b0 + sa * (q + 1) * cell_b;
            as_mark_xy(std::min(a1, a2), std::min(b1, b2), std::max(a1, a2), std::max(b1, b2));
        }
}

// The number (and letter) of one runway end with its characters' first rows at b0.
static void build_number(float b0, int end)
{
    int k = msc.loc_index;
    int num = intwrap(apt_num[k][cur_r] % 36 + 18 * end, 1, 36);  // % first: no overflow
    char lr = apt_lr[k][cur_r];
    float sa = end ? -1.0f : 1.0f;
    float tens = lr == 'x' ? -0.12f : -0.19f;
    num_block(num / 10, sa * tens, b0, end);
    num_block(num % 10, sa * (tens + 0.14f), b0, end);
    if (lr == 'L' || lr == 'R') num_block((lr == 'L') != (end == 1) ? GLYPH_L : GLYPH_R, sa * 0.09f, b0, end);
}

// Threshold bars, touchdown-zone and aiming-point marks, centreline dashes and numbers, band by band.
static void rway_number()
{
    static const float threshold[6][2] = {{-0.4f, -0.34f}, {-0.28f, -0.22f}, {-0.16f, -0.1f},
                                          {0.1f, 0.16f},   {0.22f, 0.28f},   {0.34f, 0.4f}};
    static const float touchdown[4][2] = {{-0.4f, -0.34f}, {-0.28f, -0.22f}, {0.22f, 0.28f}, {0.34f, 0.4f}};
    static const float aiming[2][2] = {{-0.45f, -0.25f}, {0.25f, 0.45f}};
    const float band = 1.0f / 36.0f;
    for (int k = 0; k < 36; k++) {
        float start = k * band - 0.5f;
        float bs = start + 0.25f * band, be = start + 0.75f * band;
        if (k == 0 || k == 35)
            for (const auto& m : threshold) as_mark_xy(m[0], bs, m[1], be);
        if (k == 1) build_number(start, 0);
        if (k == 34) build_number(start + band, 1);
        if (k == 3 || k == 32)
            for (const auto& m : touchdown) as_mark_xy(m[0], bs, m[1], be);
        if (k == 5 || k == 30)
            for (const auto& m : aiming) as_mark_xy(m[0], bs, m[1], be);
        if (k >= 2 && k <= 33) as_mark_xy(-0.02f, bs, 0.02f, be);
    }
}

// Sixteen chevrons on the overruns, pointing towards the runway.
static void overrun_chevrons()
{
    for (int end = 0; end < 2; end++) {
        float s = end ? -1.0f : 1.0f;
        for (int m = 0; m < 4; m++) {
            float d = 0.01f * m;
            float bo = s * (-0.514f - d), bi = s * (-0.504f - d), bi2 = s * (-0.506f - d), bo2 = s * (-0.516f - d);
            // Outer corner, point, and back; the far end lists them in the other order to stay clockwise.
            const float la[4] = {-0.4f, 0.0f, 0.0f, -0.4f}, lb[4] = {bo, bi, bi2, bo2};
            const float ra[4] = {0.0f, 0.4f, 0.4f, 0.0f}, rb[4] = {bi, bo, bo2, bi2};
            const float fla[4] = {0.0f, -0.4f, -0.4f, 0.0f}, flb[4] = {bi, bo, bo2, bi2};
            const float fra[4] = {0.4f, 0.0f, 0.0f, 0.4f}, frb[4] = {bo, bi, bi2, bo2};
            as_diag_xy(end ? fla : la, end ? flb : lb);
            as_diag_xy(end ? fra : ra, end ? frb : rb);
        }
    }
}

// Light i copied from corner c of marking slot s (before translation).
static void light_at_corner(int i, int s, int c)
{
    rwayx[i][cur_r] = rwy.markx[s][c][cur_r];
    rwayy[i][cur_r] = rwy.marky[s][c][cur_r];
    rwayz[i][cur_r] = rwy.markz[s][c][cur_r];
}

// Approach, crossbar, glide-path indicator, side, touchdown-zone and outer centre lights of one
// end (B = 0 or 311), built in the near-end frame.
static void approach_lights(int B, int app, int gls)
{
    float W = cur_W, H = 0.5f * cur_L;
    light_row(B + 250, B + 259, -0.05f * W, -H - 500.0f, -H - 50.0f, 0.5f);
    light_row(B + 260, B + 269, 0.05f * W, -H - 500.0f, -H - 50.0f, 0.5f);
    int r = cur_r;
    float dx = rwayx[B + 250][r] - rwayx[B + 260][r], dy = rwayy[B + 250][r] - rwayy[B + 260][r];
    int left = app == 5 ? B + 251 : B + 257, right = app == 5 ? B + 261 : B + 267;
    for (int m = 1; m <= 3; m++) {
        rwayx[B + 269 + m][r] = rwayx[left][r] + m * dx;
        rwayy[B + 269 + m][r] = rwayy[left][r] + m * dy;
        rwayz[B + 269 + m][r] = rwayz[left][r];
        rwayx[B + 272 + m][r] = rwayx[right][r] - m * dx;
        rwayy[B + 272 + m][r] = rwayy[right][r] - m * dy;
        rwayz[B + 272 + m][r] = rwayz[right][r];
    }
    if (gls == 2) {
        as_grnd_xy(B + 276, -0.8f * W - 1.0f, -H + 200.0f, 1.5f);
        as_grnd_xy(B + 277, -0.8f * W + 1.0f, -H + 200.0f, 1.5f);
        as_grnd_xy(B + 278, -0.8f * W - 1.0f, -H + 50.0f, 1.5f);
        as_grnd_xy(B + 279, -0.8f * W + 1.0f, -H + 50.0f, 1.5f);
    }
    if (gls == 3)
        for (int m = 0; m < 4; m++) as_grnd_xy(B + 276 + m, -W - 6.0f + 4.0f * m, -H + 150.0f, 1.5f);
    static const float side[4] = {-0.35f, -0.25f, 0.25f, 0.35f};
    for (int m = 0; m < 4; m++)
        light_row(B + 281 + 20 * m, B + 300 + 20 * m, side[m] * W, -H - 429.0f, -H - 50.0f, 0.5f);
    static const float tdz[6] = {-0.2f, -0.16f, -0.12f, 0.12f, 0.16f, 0.2f};
    for (int m = 0; m < 6; m++)
        light_row(B + 361 + 20 * m, B + 380 + 20 * m, tdz[m] * W, -H + 20.0f, -H + 400.0f, 0.0f);
    light_row(B + 481, B + 490, -0.05f * W, -H - 1000.0f, -H - 550.0f, 0.5f);
    light_row(B + 491, B + 500, 0.05f * W, -H - 1000.0f, -H - 550.0f, 0.5f);
}

void setuprunway(float x, float y, float z, float L, float W, int h, int r, int code)
{
    cur_r = r;
    cur_L = L;
    cur_W = W;
    cur_h = h;
    float H = 0.5f * L;
    float Lf = L * con.mtrstoft, Wf = W * con.mtrstoft;
    env.tway[r] = Lf * Wf / 100.0f > 2500.0f;
    env.runoff[r] = Lf * Wf / 100.0f > 7000.0f;
    int gls[2], rwl[2], app[2];
    code_to_lgts(gls, rwl, app, code);
    for (int e = 0; e < 2; e++) {
        env.lgt_gls[r][e] = gls[e];
        env.lgt_rwy[r][e] = rwl[e];
        env.lgt_app[r][e] = app[e];
    }

    float d = Lf < 500.0f ? 10.0f : 200.0f;
    float zone = Lf < 500.0f ? 20.0f : 2000.0f;
    int n = intlim(round(Lf / d), 10, 49);
    env.rwaymax1[r] = n;
    env.rwaymax2[r] = n + 50;
    env.twaymax1[r] = n + 150;
    env.twaymax2[r] = n + 200;
    env.RCLSmax[r] = n + 100;
    float c = std::min(std::trunc(Lf / 2.0f), std::trunc(zone));
    env.amber1[r] = static_cast<int>(c / d);
    env.amber2[r] = n - env.amber1[r];
    env.amber3[r] = n + 50 - env.amber1[r];
    env.amber4[r] = env.amber1[r] + 50;

    for (int i = 0; i < LIGHT_DIM; i++) rwayx[i][r] = rwayy[i][r] = rwayz[i][r] = 0.0f;
    rwy.max[r] = -1;
    float x0 = env.runoff[r] ? 0.65f : 0.5f;
    float over = env.runoff[r] ? 0.55f : 0.5f;
    as_mark_xy(-0.5f, -over, 0.5f, over);
    as_mark_xy(-0.65f, -0.52f, -0.5f, 0.52f);
    as_mark_xy(0.5f, -0.52f, 0.65f, 0.52f);
    as_mark_xy(x0, -0.5f, 2.0f, -0.45f);
    as_mark_xy(x0, -0.02f, 2.0f, 0.02f);
    as_mark_xy(x0, 0.45f, 2.0f, 0.5f);
    as_mark_xy(2.0f, -0.5f, 2.5f, 0.5f);
    as_mark_xy(2.5f, -0.4f, 4.5f, -0.1f);
    as_mark_xy(-0.5f, -0.5f, -0.48f, 0.5f);
    as_mark_xy(0.48f, -0.5f, 0.5f, 0.5f);
    as_mark_xy(-0.5f, -0.5f, 0.5f, -0.499f);
    as_mark_xy(-0.5f, 0.499f, 0.5f, 0.5f);
    if (env.runoff[r]) overrun_chevrons();
    rway_number();

    // Edge and centre lines.
    light_row(0, n, -0.5f * W - 1.0f, -H, H, 0.5f);
    light_row(50, n + 50, 0.5f * W + 1.0f, -H, H, 0.5f);
    light_row(100, n + 100, 0.0f, -H + 30.0f, H - 30.0f, 0.0f);
    int half = std::min(static_cast<int>(Lf / 2.0f), 3000) / 200;
    int quarter = std::min(static_cast<int>(Lf / 4.0f), 1500) / 200;
    env.altred1[r] = n + 100 - half;
    env.altred2[r] = 100 + half;
    env.red1[r] = n + 100 - quarter;
    env.red2[r] = 100 + quarter;

    // Connectors and apron outlines.
    for (int k = 0; k < 3; k++) {
        int b = 527 + 8 * k;
        light_at_corner(b, 3 + k, 0);
        light_at_corner(b + 3, 3 + k, 1);
        light_at_corner(b + 4, 3 + k, 2);
        light_at_corner(b + 7, 3 + k, 3);
        do_interp(b, b + 3);
        do_interp(b + 4, b + 7);
    }
    light_at_corner(551, 7, 0);
    light_at_corner(555, 7, 1);
    light_at_corner(556, 7, 2);
    light_at_corner(560, 7, 3);
    do_interp(551, 555);
    do_interp(556, 560);

    // Parallel taxiway: the inner edge, and the outer edge running round the apron.
    int p = round(0.1f * n), q = round(0.3f * n) + p + 201;
    light_at_corner(150, 6, 3);
    light_at_corner(n + 150, 6, 0);
    light_at_corner(200, 6, 2);
    light_at_corner(200 + p, 7, 3);
    light_at_corner(p + 201, 7, 2);
    light_at_corner(q, 7, 1);
    light_at_corner(q + 1, 7, 0);
    light_at_corner(n + 200, 6, 1);
    do_interp(150, n + 150);
    do_interp(200, 200 + p);
    do_interp(p + 201, q);
    do_interp(q + 1, n + 200);

    for (int e = 0; e < 2; e++) approach_lights(311 * e, app[e], gls[e]);
    for (int i = 501; i <= 513; i++) as_grnd_xy(i, (-0.6f + 0.1f * (i - 501)) * W, -H - 2.0f, 0.5f);
    for (int i = 514; i <= 526; i++) as_grnd_xy(i, (-0.6f + 0.1f * (i - 514)) * W, H + 2.0f, 0.5f);
    for (int i = 561; i < LIGHT_DIM; i++) {
        rwayx[i][r] = -rwayx[i][r];
        rwayy[i][r] = -rwayy[i][r];
    }

    for (int i = 0; i < LIGHT_DIM; i++) {
        rwayx[i][r] += x;
        rwayy[i][r] += y;
        rwayz[i][r] += z;
    }
    for (int s = 0; s < MARK_DIM; s++)
        for (int k = 0; k < 4; k++) {
            rwy.markx[s][k][r] += x;
            rwy.marky[s][k][r] += y;
            rwy.markz[s][k][r] += z;
        }

    for (int e = 0; e < 2; e++) {
        int B = 311 * e;
        float b = (app[e] == 6 ? -H - 500.0f : -H - 1050.0f) * (e ? -1.0f : 1.0f);
        scn.rabbitsx[r][e] = x + rx(0.0f, b, h);
        scn.rabbitsy[r][e] = y + ry(0.0f, b, h);
        scn.rabbitsz[r][e] = z;
        scn.rabbitdx[r][e] = rwayx[B + 251][r] - rwayx[B + 250][r];
        scn.rabbitdy[r][e] = rwayy[B + 251][r] - rwayy[B + 250][r];
    }
}

// 1 when light i of runway r1 lies inside marking slot s of runway r2.
static int lights_on_surf(int i, int r1, int s, int r2)
{
    float px = rwayx[i][r1], py = rwayy[i][r1];
    for (int c = 0; c < 4; c++) {
        int c2 = (c + 1) % 4;
        if (!inside_cw_reg(rwy.markx[s][c][r2], rwy.marky[s][c][r2], rwy.markx[s][c2][r2], rwy.marky[s][c2][r2],
                           px, py, 1.0f))
            return 0;
    }
    return 1;
}

// Removes runway r1's lights i0 .. i1 that stand on slot s of runway r2.
static void clear_light_range(int i0, int i1, int r1, int s, int r2)
{
    for (int i = i0; i <= i1; i++)
        if (lights_on_surf(i, r1, s, r2)) rwayx[i][r1] = rwayy[i][r1] = 0.0f;
}

static void clear_region(int s, int r1, int r2)
{
    int n = env.rwaymax1[r1];
    clear_light_range(1, n - 1, r1, s, r2);
    clear_light_range(51, n + 49, r1, s, r2);
    clear_light_range(151, n + 149, r1, s, r2);
    clear_light_range(201, n + 199, r1, s, r2);
    clear_light_range(250, 360, r1, s, r2);
    clear_light_range(481, 526, r1, s, r2);
}

int in_runway123(float x, float y)
{
    for (int r = 0; r <= env.rwaymax; r++) {
        if (rwy.max[r] < 0) continue;  // no runway in this slot
        int n = env.rwaymax1[r];
        const int corner[4] = {0, n, n + 200, 200};
        int inside = 1;
        for (int c = 0; c < 4 && inside; c++) {
            int i = corner[c], i2 = corner[(c + 1) % 4];
            inside = inside_cw_reg(rwayx[i][r], rwayy[i][r], rwayx[i2][r], rwayy[i2][r], x, y, 25.0f);
        }
        if (inside) return 1;
    }
    return 0;
}

// Advances (x, y) by one step, then on while it lies on a runway-and-taxiway area.
static void step_clear(float& x, float& y, float sx, float sy)
{
    x += sx;
    y += sy;
    while (in_runway123(x, y)) {
        x += sx;
        y += sy;
    }
}

void setnewlocale()
{
    int k = msc.loc_index;
    if (!intrange(k, 0, APT_DIM - 1)) return;
    env.rwaymax = 0;
    for (int r = 0; r < 3; r++) {
        rwy.max[r] = -1;
        if (apt_len[k][r] <= 1) continue;
        env.rwaymax = r;
        setuprunway(x_with_latlon(apt_lat[k][r], apt_lon[k][r]), y_with_lat(apt_lat[k][r]), apt_z[k],
                    static_cast<float>(apt_len[k][r]), static_cast<float>(apt_width[k][r]), apt_hdng[k][r], r,
                    apt_lite[k][r]);
        for (int s = 3; s <= 5; s++) clear_region(s, r, r);
    }
    for (int r1 = 0; r1 <= env.rwaymax; r1++)
        for (int r2 = 0; r2 <= env.rwaymax; r2++)
            if (r1 != r2 && rwy.max[r1] >= 0 && rwy.max[r2] >= 0) {
                clear_region(0, r1, r2);
                clear_region(6, r1, r2);
            }

    int R = 0;
    for (int r = 1; r < 3; r++)
        if (apt_len[k][r] > apt_len[k][R]) R = r;
    float L = static_cast<float>(apt_len[k][R]), W = static_cast<float>(apt_width[k][R]);
    int h = apt_hdng[k][R];
    float a = std::max(4.2f * W, 60.0f), b = -0.35f * L;
    float x = x_with_latlon(apt_lat[k][R], apt_lon[k][R]) + rx(a, b, h);
    float y = y_with_lat(apt_lat[k][R]) + ry(a, b, h);
    float sx = rx(0.0f, 45.0f, h), sy = ry(0.0f, 45.0f, h);
    for (int m = 0; m < 4; m++) {
        step_clear(x, y, sx, sy);
        make_a_bldng(lat_with_y(y), lon_with_xy(x, y), 0.0f, 93, 0, 0);
    }
    if (apt_twr[k]) {
        x += sx;
        y += sy;
        step_clear(x, y, sx, sy);
        make_a_bldng(lat_with_y(y), lon_with_xy(x, y), 0.0f, 1, 0, 0);
    }
    limwx();
}

// Half-width, half-depth and height of level l of building n.
static void set_level(int n, int l, float dx, float dy, float dz)
{
    obs_dx[n][l] = dx;
    obs_dy[n][l] = dy;
    obs_dz[n][l] = dz;
}

void make_a_bldng(float lat, float lon, float height, int style, int, int)
{
    float x = x_with_latlon(lat, lon), y = y_with_lat(lat);
    for (int n = 0; n < OBS_DIM; n++)
        if (obs_type[n] != 0 && std::fabs(obs_x[n] - x) < 25.0f && std::fabs(obs_y[n] - y) < 25.0f) return;
    float z;
    int i, j, t;
    find_local_h(x, y, z, i, j, t);
    obs_ring = (obs_ring + 1) % OBS_DIM;
    obs_generation++;
    int n = obs_ring;
    obs_type[n] = style;
    obs_x[n] = x;
    obs_y[n] = y;
    obs_z[n] = z;
    float hh = height;
    if (style == 1) {
        set_level(n, 0, 3, 3, 0);
        set_level(n, 1, 3, 3, 19);
        set_level(n, 2, 5, 5, 23);
        set_level(n, 3, 3, 3, 24);
    } else if (style == 2) {
        float s = hh * fltrand(0.2f, 0.4f);
        set_level(n, 0, s, s, 0);
        set_level(n, 1, s, s, hh);
    } else if (style == 5) {
        set_level(n, 0, 0.35f * hh, 0.35f * hh, 0);
        set_level(n, 1, 0.25f * hh, 0.25f * hh, 0.4f * hh);
        set_level(n, 2, 0.2f * hh, 0.2f * hh, 0.8f * hh);
        set_level(n, 3, 0.25f * hh, 0.25f * hh, hh);
    } else if (style == 6) {
        set_level(n, 0, 0.05f * hh, 0.05f * hh, 0);
        set_level(n, 1, 0.025f * hh, 0.025f * hh, hh);
    } else if (style >= 90 && style <= 92) {
        float A = fltrand(40.0f, 50.0f);
        float B = style == 90 ? 0.9f * A : fltrand(30.0f, 40.0f);
        const float lv[3][4][2] = {{{A, 0}, {A, 0.94f}, {B, 0.97f}, {B, 1}},
                                   {{B, 0}, {A, 0.1f}, {A, 0.9f}, {B, 1}},
                                   {{B, 0}, {B, 0.1f}, {A, 0.1f}, {A, 1}}};
        for (int l = 0; l < 4; l++) {
            const float* v = lv[style - 90][l];
            set_level(n, l, v[0], v[0], v[1] * hh);
        }
    } else if (style == 93) {
        set_level(n, 0, 10, 20, 0);
        set_level(n, 1, 10, 20, 5);
        set_level(n, 2, 11, 20, 5.1f);
        set_level(n, 3, 1, 20, 6);
    }
}

void make_a_tower(float lat, float lon, float height, int style, int, int)
{
    float x = x_with_latlon(lat, lon), y = y_with_lat(lat);
    for (int n = 0; n < TWR_DIM; n++)
        if (twr_type[n] != 0.0f && std::fabs(twr_x[n] - x) < 10.0f && std::fabs(twr_y[n] - y) < 10.0f) return;
    float z;
    int i, j, t;
    find_local_h(x, y, z, i, j, t);
    twr_ring = (twr_ring + 1) % TWR_DIM;
    int n = twr_ring;
    twr_type[n] = static_cast<float>(style);
    twr_x[n] = x;
    twr_y[n] = y;
    twr_z[n] = z;
    twr_dz[n] = height;
}

}  // namespace sylvair
