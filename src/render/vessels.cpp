// vessels.cpp -- a frigate-sized ship and an aircraft carrier drawn as prisms of polygons, and
// the decks under the aircraft found every frame, drawn or not. Writes car, env.over_boat/
// boat_cg*, env.over_carr/carrz, flt.wired, flt.cat_stage and the carrier navaids.
#include "render/vessels.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "platform/palette.h"
#include "platform/raster.h"
#include "render/polygons.h"
#include "render/render_state.h"
#include "world/latlon.h"
#include "world/terrain_region.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int COL_LIGHT_GREY = 80;  // terrain-table greys, hazed like the ground
constexpr int COL_MID_GREY = 81;
constexpr int COL_DARK_GREY = 82;

// The carrier lies heading north; its landing area is angled 9 degrees to port.
constexpr float LANDING_HDG = 351.0f;          // deg
constexpr float LANDING_X = 0.0f, LANDING_Y = -150.0f;  // m from the centre: start of the landing area
constexpr float LANDING_LEN = 200.0f;          // m
constexpr float LANDING_HALF_W = 8.0f;         // m
constexpr float CABLE_S[4] = {40.0f, 52.0f, 64.0f, 76.0f};  // m along the landing area
constexpr float CABLE_RUNOUT = 90.0f;          // m a caught aircraft runs before it stops
constexpr float CAT_X = 8.0f, CAT_Y = 60.0f;   // m, bow catapult start
constexpr float CAT_HDG = 0.0f;                // deg
constexpr int CARRIER_MAX = 6;                 // one a quadrant

// Outlines clockwise from above: x east (right), y north (forward), m from the centre.
static const float carr_deck_x[10] = {4, 20, 22, 20, 8, -14, -34, -44, -30, -10};
static const float carr_deck_y[10] = {170, 150, -10, -150, -165, -165, -60, 60, 110, 150};
static const float carr_hull_x[7] = {0, 18, 19, 10, -10, -19, -18};
static const float carr_hull_y[7] = {168, 140, -150, -163, -163, -150, 140};
static const float ship_hull_x[7] = {0, 7, 7, 5, -5, -7, -7};
static const float ship_hull_y[7] = {65, 30, -55, -60, -60, -55, 30};
static_assert(sizeof carr_deck_x == sizeof carr_deck_y);
static_assert(sizeof carr_hull_x == sizeof carr_hull_y);
static_assert(sizeof ship_hull_x == sizeof ship_hull_y);

// The vessel being drawn: the ship moves with the sea, the carrier only translates.
static int hull_moves;
static float origin_x, origin_y, origin_z;

static vpoint hull_point(float x, float y, float z)
{
    float e, n, u;
    if (hull_moves) {
        xfrm_BOAT(x, y, z, e, n, u);
    } else {
        e = origin_x + x;
        n = origin_y + y;
        u = origin_z + z;
    }
    return view_point(e, n, u);
}

// A vertical prism on an outline clockwise from above: walls, then the top as a fan.
static void prism(const float* xs, const float* ys, int count, float z0, float z1, int wall_col, int top_col)
{
    vpoint lo[10], hi[10];
    count = intlim(count, 3, 10);
    for (int k = 0; k < count; k++) {
        lo[k] = hull_point(xs[k], ys[k], z0);
        hi[k] = hull_point(xs[k], ys[k], z1);
    }
    for (int k = 0; k < count; k++) {
        int k2 = k + 1 == count ? 0 : k + 1;
        poly4_facing(lo[k], lo[k2], hi[k2], hi[k], wall_col, 0);
    }
    for (int k = 1; k + 1 < count; k++) poly3_facing(hi[0], hi[k], hi[k + 1], top_col, 1);
}

static void box(float x0, float x1, float y0, float y1, float z0, float z1, int wall_col, int top_col)
{
    const float xs[4] = {x0, x1, x1, x0};
    const float ys[4] = {y1, y1, y0, y0};
    prism(xs, ys, 4, z0, z1, wall_col, top_col);
}

// A flat strip painted on a deck from (xa, ya) to (xb, yb), half width w.
static void deck_strip(float xa, float ya, float xb, float yb, float w, float z, int col)
{
    float len = pythag(xb - xa, yb - ya);
    if (len <= 0.0f) return;
    float nx = (yb - ya) / len * w, ny = -(xb - xa) / len * w;  // to the right of the strip
    poly4_facing(hull_point(xa - nx, ya - ny, z), hull_point(xb - nx, yb - ny, z), hull_point(xb + nx, yb + ny, z),
                 hull_point(xa + nx, ya + ny, z), col, 0);
}

static void hull_line(float xa, float ya, float za, float xb, float yb, float zb, int col)
{
    float ea, na, ua, eb, nb, ub;
    if (hull_moves) {
        xfrm_BOAT(xa, ya, za, ea, na, ua);
        xfrm_BOAT(xb, yb, zb, eb, nb, ub);
    } else {
        ea = origin_x + xa, na = origin_y + ya, ua = origin_z + za;
        eb = origin_x + xb, nb = origin_y + yb, ub = origin_z + zb;
    }
    thr_line(ea, na, ua, eb, nb, ub, col);
}

// 1 when (x, y) lies inside the outline clockwise from above.
static int inside_outline(const float* xs, const float* ys, int count, float x, float y)
{
    for (int k = 0; k < count; k++) {
        int k2 = k + 1 == count ? 0 : k + 1;
        if (!inside_cw_reg(xs[k], ys[k], xs[k2], ys[k2], x, y, 0.0f)) return 0;
    }
    return 1;
}

void set_carrier_geometry()
{
    car.appang = LANDING_HDG;
    car.catx = CAT_X;
    car.caty = CAT_Y;
    car.catang = CAT_HDG;
}

void draw_a_boat(float x, float y, float z)
{
    con.BOAT_loc_x = x;
    con.BOAT_loc_y = y;
    con.BOAT_loc_z = z;
    con.sinBOATthe = std::sin(env.boat_the);
    con.cosBOATthe = std::cos(env.boat_the);
    con.sinBOATpsi = std::sin(env.boat_psi);
    con.cosBOATpsi = std::cos(env.boat_psi);
    con.sinBOATphi = std::sin(env.boat_phi);
    con.cosBOATphi = std::cos(env.boat_phi);
    hull_moves = 1;
    prism(ship_hull_x, ship_hull_y, 7, 0.0f, SHIP_DECK_Z, COL_MID_GREY, COL_DARK_GREY);
    box(-5.0f, 5.0f, -20.0f, 25.0f, SHIP_DECK_Z, SHIP_DECK_Z + 8.0f, COL_LIGHT_GREY, COL_MID_GREY);
    box(-3.0f, 3.0f, 0.0f, 12.0f, SHIP_DECK_Z + 8.0f, SHIP_DECK_Z + 14.0f, COL_MID_GREY, COL_DARK_GREY);
    box(-2.0f, 2.0f, -12.0f, -6.0f, SHIP_DECK_Z + 8.0f, SHIP_DECK_Z + 13.0f, COL_DARK_GREY, COL_DARK_GREY);
    hull_line(0.0f, 6.0f, SHIP_DECK_Z + 14.0f, 0.0f, 6.0f, SHIP_DECK_Z + 30.0f, COL_BLACK);
    // The helicopter deck aft: its outline in the ship's level frame.
    deck_strip(0.0f, -58.0f, 0.0f, -24.0f, 0.3f, SHIP_DECK_Z + 0.05f, COL_LIGHT_GREY);
}

void boat_deck(float x, float y, float z)
{
    float dx = static_cast<float>(flt.x) - x, dy = static_cast<float>(flt.y) - y;
    float c = std::cos(env.boat_psi), s = std::sin(env.boat_psi);
    if (inside_outline(ship_hull_x, ship_hull_y, 7, dx * c - dy * s, dx * s + dy * c)) {
        env.over_boat = 1;
        env.boat_cgx = x;
        env.boat_cgy = y;
        env.boat_cgz = z;
    }
}

void place_carrier_navaids(float x, float y, float z)
{
    int loc = env.navmax - 1, gs = env.navmax;
    if (loc < NAV_FILE_DIM || gs >= NAV_DIM) return;
    float sa = isin(static_cast<int>(LANDING_HDG)), ca = icos(static_cast<int>(LANDING_HDG));
    float points[2][2] = {{x + LANDING_X + LANDING_LEN * sa, y + LANDING_Y + LANDING_LEN * ca},
                          {x + LANDING_X + 52.0f * sa + 20.0f * ca, y + LANDING_Y + 52.0f * ca - 20.0f * sa}};
    int slot[2] = {loc, gs}, type[2] = {NAV_ILS, NAV_GS};
    for (int k = 0; k < 2; k++) {
        int n = slot[k];
        nav_type[n] = type[k];
        nav_lat[n] = lat_with_y(points[k][1]);
        nav_lon[n] = lon_with_xy(points[k][0], points[k][1]);
        nav_z[n] = z + CARRIER_DECK_Z;
        nav_f1[n] = 108;
        nav_f2[n] = 70;
        nav_hdng[n] = static_cast<int>(LANDING_HDG);
        C_to_C("ICVN", nav_id[n]);
        C_to_C("CARRIER", nav_name[n]);
        nav_inreg[n] = 1;
    }
}

static float catch_s;  // m along the landing area where the cable was caught
// Carriers of the region (grid cells), found again when the terrain's ships change.
static int carrier_i[CARRIER_MAX], carrier_j[CARRIER_MAX], carriers;
static int carrier_layout, aided_carrier;

void reset_vessels()
{
    catch_s = 0.0f;
    carriers = 0;
    carrier_layout = aided_carrier = -1;
}

// Hook and cables: a hook crossing a cable near the deck is caught, and the cable brakes the
// aircraft evenly to a stop within its run-out.
static void arrest(float dx, float dy, float deck)
{
    float sa = isin(static_cast<int>(LANDING_HDG)), ca = icos(static_cast<int>(LANDING_HDG));
    float rx = dx - LANDING_X, ry = dy - LANDING_Y;
    float s = rx * sa + ry * ca, across = rx * ca - ry * sa;
    float along_speed = static_cast<float>(flt.vx) * sa + static_cast<float>(flt.vy) * ca;
    int hook = pln.arrestingEQ && ins.hook_down;
    if (!flt.wired) {
        car.trap_accel = 0.0f;
        int low = static_cast<float>(flt.z) - deck < pln.h_eqlbm + 2.0f;
        if (hook && low && std::fabs(across) < LANDING_HALF_W && along_speed > 10.0f && s > CABLE_S[0] - 5.0f &&
            s < CABLE_S[3] + 5.0f) {
            flt.wired = 1;
            catch_s = s;
            car.trap_accel = along_speed * along_speed / (2.0f * CABLE_RUNOUT);
        }
        return;
    }
    if (!hook || flt.v < 0.5f || s > catch_s + CABLE_RUNOUT + 10.0f) {
        flt.wired = 0;
        car.trap_accel = 0.0f;
    }
}

void draw_a_carr(float x, float y, float z)
{
    hull_moves = 0;
    origin_x = x;
    origin_y = y;
    origin_z = z;
    const int deck_n = 10, hull_n = 7;
    prism(carr_hull_x, carr_hull_y, hull_n, 0.0f, CARRIER_DECK_Z - 2.0f, COL_MID_GREY, COL_MID_GREY);
    prism(carr_deck_x, carr_deck_y, deck_n, CARRIER_DECK_Z - 2.0f, CARRIER_DECK_Z, COL_DARK_GREY, COL_DARK_GREY);
    float sa = isin(static_cast<int>(LANDING_HDG)), ca = icos(static_cast<int>(LANDING_HDG));
    float z_paint = CARRIER_DECK_Z + 0.05f;
    for (int side = -1; side <= 1; side++) {
        float ox = LANDING_X + static_cast<float>(side) * LANDING_HALF_W * ca;
        float oy = LANDING_Y - static_cast<float>(side) * LANDING_HALF_W * sa;
        float w = side == 0 ? 0.4f : 0.6f;
        deck_strip(ox, oy, ox + LANDING_LEN * sa, oy + LANDING_LEN * ca, w, z_paint, COL_LIGHT_GREY);
    }
    deck_strip(CAT_X, CAT_Y, CAT_X, 165.0f, 0.2f, z_paint, COL_LIGHT_GREY);
    for (float s : CABLE_S) {
        float cx = LANDING_X + s * sa, cy = LANDING_Y + s * ca;
        hull_line(cx - LANDING_HALF_W * ca, cy + LANDING_HALF_W * sa, z_paint, cx + LANDING_HALF_W * ca,
                  cy - LANDING_HALF_W * sa, z_paint, COL_BLACK);
    }
    box(12.0f, 20.0f, -30.0f, 20.0f, CARRIER_DECK_Z, CARRIER_DECK_Z + 18.0f, COL_LIGHT_GREY, COL_MID_GREY);
    box(14.0f, 19.0f, -15.0f, 5.0f, CARRIER_DECK_Z + 18.0f, CARRIER_DECK_Z + 24.0f, COL_MID_GREY, COL_DARK_GREY);
    hull_line(16.0f, -5.0f, CARRIER_DECK_Z + 24.0f, 16.0f, -5.0f, CARRIER_DECK_Z + 40.0f, COL_BLACK);
}

void carrier_deck(float x, float y, float z)
{
    float dx = static_cast<float>(flt.x) - x, dy = static_cast<float>(flt.y) - y;
    if (inside_outline(carr_deck_x, carr_deck_y, 10, dx, dy)) {
        env.over_carr = 1;
        env.carrz = z + CARRIER_DECK_Z;
        arrest(dx, dy, env.carrz);
    } else if (flt.wired) {
        flt.wired = 0;
        car.trap_accel = 0.0f;
    }
}

void vessel_cell_centre(int i, int j, float& x, float& y, float& z)
{
    x = 0.5f * (planex[i][j] + planex[i + 1][j + 1]);
    y = 0.5f * (planey[i][j] + planey[i + 1][j + 1]);
    z = 0.5f * (planez[i][j] + planez[i + 1][j + 1]);
}

// The approach aids belong to the carrier nearest the aircraft.
static void aid_nearest_carrier()
{
    if (ship_layout() != carrier_layout) {
        carrier_layout = ship_layout();
        aided_carrier = -1;
        carriers = 0;
        for (int i = 0; i < GRID_I - 1; i++)
            for (int j = 0; j < GRID_J - 1 && carriers < CARRIER_MAX; j++)
                if (carr_on_poly[i][j]) {
                    carrier_i[carriers] = i;
                    carrier_j[carriers] = j;
                    carriers++;
                }
    }
    int best = -1;
    float best_d = 0.0f;
    for (int k = 0; k < carriers; k++) {
        float x, y, z;
        vessel_cell_centre(carrier_i[k], carrier_j[k], x, y, z);
        float d = pythag(x - static_cast<float>(flt.x), y - static_cast<float>(flt.y));
        if (best < 0 || d < best_d) {
            best = k;
            best_d = d;
        }
    }
    if (best < 0 || best == aided_carrier) return;
    aided_carrier = best;
    float x, y, z;
    vessel_cell_centre(carrier_i[best], carrier_j[best], x, y, z);
    place_carrier_navaids(x, y, z);
}

void find_decks()
{
    env.over_boat = env.over_carr = 0;
    aid_nearest_carrier();
    // A vessel sits in the middle of its cell and is far smaller than one, so only the cells
    // next to the aircraft's can hold the deck under it.
    int i1 = intlim(env.i_aircraft - 1, 0, GRID_I - 2), i2 = intlim(env.i_aircraft + 1, 0, GRID_I - 2);
    int j1 = intlim(env.j_aircraft - 1, 0, GRID_J - 2), j2 = intlim(env.j_aircraft + 1, 0, GRID_J - 2);
    int carrier_near = 0;
    for (int i = i1; i <= i2; i++)
        for (int j = j1; j <= j2; j++) {
            if (!boat_on_poly[i][j] && !carr_on_poly[i][j]) continue;
            float x, y, z;
            vessel_cell_centre(i, j, x, y, z);
            if (boat_on_poly[i][j]) boat_deck(x, y, z);
            if (carr_on_poly[i][j] && !env.over_carr) {
                carrier_deck(x, y, z);
                carrier_near = 1;
            }
        }
    if (!carrier_near && flt.wired) {
        flt.wired = 0;
        car.trap_accel = 0.0f;
    }
    if (!env.over_carr && flt.cat_stage == 28) flt.cat_stage = 29;
}

}  // namespace sylvair
