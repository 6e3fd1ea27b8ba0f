// own_aircraft.cpp -- the outside picture of the loaded aircraft: every body, wing and tail
// of the design as polygons sorted far to near, the wing and tail edges, then the propeller or
// rotor discs.
#include "render/own_aircraft.h"

#include <cmath>

#include "aircraft/aircraft_parts.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/palette.h"
#include "render/polygons.h"

namespace sylvair {

constexpr int COL_BODY = 80;      // light grey, hazed like the scenery
constexpr int COL_WING = 81;
constexpr int COL_NACELLE = 82;
constexpr int COL_DISC = COL_OFF_DARK;
constexpr int PLANE_POLYS = 400;  // 8 x 8 fuselage, 6 x 4 x 8 bodies, 8 x 8 x 2 wing panels, room to spare
constexpr int DISC_SEGMENTS = 16;

struct plane_poly {
    vpoint p[4];
    int n;          // 3 or 4 corners
    int col;
    int two_sided;  // a wing panel shows whichever face is towards the eye
    float depth;    // m, mean depth
};

static plane_poly polys[PLANE_POLYS];
static int order[PLANE_POLYS];
static int poly_count;

// A body point (x aft, y right, z up; m from the centre of gravity) in the view frame.
static vpoint body_point(float x, float y, float z)
{
    vpoint v;
    xfrm_PLANE(y, -x, z, v.x, v.y, v.z);
    return v;
}

static void add_poly(vpoint a, vpoint b, vpoint c, vpoint d, int n, int col, int two_sided)
{
    if (poly_count >= PLANE_POLYS) return;
    if (a.y <= HITHER && b.y <= HITHER && c.y <= HITHER && (n == 3 || d.y <= HITHER)) return;
    plane_poly& q = polys[poly_count++];
    q.p[0] = a;
    q.p[1] = b;
    q.p[2] = c;
    q.p[3] = d;
    q.n = n;
    q.col = col;
    q.two_sided = two_sided;
    q.depth = (a.y + b.y + c.y + (n == 4 ? d.y : 0.0f)) / static_cast<float>(n);
}

// Panels between neighbouring stations; each ring runs clockwise seen from behind, so the
// panels run clockwise seen from outside.
static void add_body(int part, int col)
{
    float ox = 0.0f, oy = 0.0f, oz = 0.0f;
    get_body_os(part, ox, oy, oz);
    int stations = intlim(f_body_s_dim(part), 2, 18);
    int points = intlim(f_body_r_dim(part), 1, 8);
    for (int s = 0; s + 1 < stations; s++)
        for (int k = 0; k < points; k++) {
            int k2 = k + 1 == points ? 0 : k + 1;
            vpoint c[4];
            const int st[4] = {s, s, s + 1, s + 1}, pt[4] = {k, k2, k2, k};
            for (int m = 0; m < 4; m++)
                c[m] = body_point(ox + pln.body_x[part][st[m]][pt[m]], oy + pln.body_y[part][st[m]][pt[m]],
                                  oz + pln.body_z[part][st[m]][pt[m]]);
            add_poly(c[0], c[1], c[2], c[3], 4, col, 0);
        }
}

// Chordwise panels of a wing or tail, one per element, from root to tip.
static void add_wing(int part)
{
    int els = intlim(pln.els[part], 1, 8);
    float len = pln.semilen[part];
    vpoint lead0, trail0;
    for (int e = 0; e <= els; e++) {
        float r = len * static_cast<float>(e) / static_cast<float>(els);
        float chord = pln.Croot[part] + (pln.Ctip[part] - pln.Croot[part]) * r / len;
        float x = get_wing_xarm(part, r), y = get_wing_yarm(part, r), z = get_wing_zarm(part, r);
        vpoint lead = body_point(x - 0.25f * chord, y, z), trail = body_point(x + 0.75f * chord, y, z);
        if (e > 0) add_poly(lead0, lead, trail, trail0, 4, COL_WING, 1);
        lead0 = lead;
        trail0 = trail;
    }
}

static void plane_world(float x, float y, float z, float& e, float& n, float& u)
{
    xfrm_VIEWP(y, -x, z, e, n, u);
    e += con.PLAN_loc_x;
    n += con.PLAN_loc_y;
    u += con.PLAN_loc_z;
}

// The swept disc of a propeller or rotor as its rim: across the thrust axis, which the
// engine's cants turn up (a helicopter's main rotor) or sideways (its tail rotor).
static void draw_disc(int part)
{
    float R = pln.semilen[part];
    float sv = std::sin(pln.vertcant[part] * con.degtorad), cv = std::cos(pln.vertcant[part] * con.degtorad);
    float ss = std::sin(pln.sidecant[part] * con.degtorad), cs = std::cos(pln.sidecant[part] * con.degtorad);
    // Two unit vectors across the thrust axis (-cv cs, cv ss, sv), body x aft, y right, z up.
    const float e1[3] = {cs * sv, -ss * sv, cv}, e2[3] = {ss, cs, 0.0f};
    float e0 = 0.0f, n0 = 0.0f, u0 = 0.0f;
    for (int k = 0; k <= DISC_SEGMENTS; k++) {
        float a = static_cast<float>(k) * con.pim2 / DISC_SEGMENTS;
        float c = R * std::cos(a), s = R * std::sin(a);
        float e, n, u;
        plane_world(pln.xarm[part] + c * e1[0] + s * e2[0], pln.yarm[part] + c * e1[1] + s * e2[1],
                    pln.zarm[part] + c * e1[2] + s * e2[2], e, n, u);
        if (k > 0) thr_line(e0, n0, u0, e, n, u, COL_DISC);
        e0 = e;
        n0 = n;
        u0 = u;
    }
}

// The leading and trailing edges and the tip of a wing or tail as lines: seen edge-on, as from
// a chase eye level behind, a panel is thinner than a pixel and its fill draws nothing, but
// the span must still show.
static void outline_wing(int part)
{
    int els = intlim(pln.els[part], 1, 8);
    float len = pln.semilen[part];
    float le0 = 0.0f, ln0 = 0.0f, lu0 = 0.0f, te0 = 0.0f, tn0 = 0.0f, tu0 = 0.0f;
    for (int e = 0; e <= els; e++) {
        float r = len * static_cast<float>(e) / static_cast<float>(els);
        float chord = pln.Croot[part] + (pln.Ctip[part] - pln.Croot[part]) * r / len;
        float x = get_wing_xarm(part, r), y = get_wing_yarm(part, r), z = get_wing_zarm(part, r);
        float le, ln, lu, te, tn, tu;
        plane_world(x - 0.25f * chord, y, z, le, ln, lu);
        plane_world(x + 0.75f * chord, y, z, te, tn, tu);
        if (e > 0) {
            thr_line(le0, ln0, lu0, le, ln, lu, COL_WING);
            thr_line(te0, tn0, tu0, te, tn, tu, COL_WING);
        }
        if (e == els) thr_line(le, ln, lu, te, tn, tu, COL_WING);
        le0 = le;
        ln0 = ln;
        lu0 = lu;
        te0 = te;
        tn0 = tn;
        tu0 = tu;
    }
}

static int faces(const plane_poly& q)
{
    const vpoint &a = q.p[0], &b = q.p[1], &c = q.p[2];
    return facing(a.x - b.x, a.y - b.y, a.z - b.z, c.x - b.x, c.y - b.y, c.z - b.z, b.x, b.y, b.z);
}

static void draw_poly(const plane_poly& q)
{
    int front = faces(q);
    if (!front && !q.two_sided) return;
    if (q.n == 3) {
        if (front)
            manage_poly3(q.col, q.p[0], q.p[1], q.p[2], 1, 0);
        else
            manage_poly3(q.col, q.p[2], q.p[1], q.p[0], 1, 0);
    } else if (front) {
        manage_poly4(q.col, q.p[0], q.p[1], q.p[2], q.p[3], 1, 0);
    } else {
        manage_poly4(q.col, q.p[3], q.p[2], q.p[1], q.p[0], 1, 0);
    }
}

void plot_plane()
{
    drawing_cloud = 0;
    poly_count = 0;
    add_body(12, COL_BODY);
    for (int part = 13; part <= 18; part++)
        if (have_this_part(part)) add_body(part, COL_NACELLE);
    for (int part = 4; part <= 11; part++)
        if (have_this_part(part) && pln.semilen[part] > 0.0f) add_wing(part);
    // Far to near; equal depths keep the order they were built in.
    for (int k = 0; k < poly_count; k++) {
        int m = k;
        while (m > 0 && polys[order[m - 1]].depth < polys[k].depth) {
            order[m] = order[m - 1];
            m--;
        }
        order[m] = k;
    }
    for (int k = 0; k < poly_count; k++) draw_poly(polys[order[k]]);
    for (int part = 4; part <= 11; part++)
        if (have_this_part(part) && pln.semilen[part] > 0.0f) outline_wing(part);
    for (int part = 0; part <= 3; part++)
        if (have_this_part(part) && pln.semilen[part] > 0.0f) draw_disc(part);
}

}  // namespace sylvair
