// ground_contact.cpp -- contact of the aircraft with the ground, decks, roofs and water: a
// spring and damper under every contact point, rolling, braking, steering, skids, floats and
// planing, and the terrain-triangle search. Writes flt (gear forces, yaw rate), env (cell).
#include "flightmodel/ground_contact.h"

#include <cmath>

#include "aircraft/aircraft_parts.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_step.h"
#include "flightmodel/lifting_surfaces.h"
#include "output/cycle_dump.h"
#include "panel/crash_display.h"
#include "sound/sound.h"
#include "systems/joystick.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int GROUP_NOSE = 0, GROUP_LEFT = 1, GROUP_RIGHT = 2, GROUP_LSKID = 3, GROUP_RSKID = 4;
constexpr int GROUP_BODY = 5, GROUP_TIP = 6;
constexpr float ROLLING = 0.04f;        // rolling friction of a free wheel
constexpr float HARD_TOUCHDOWN = -2.54f;  // m/s, a touchdown descending faster is heard as an impact

static int o_down[7];  // contact flag of each group at the previous evaluation

// The last triangles found (the aircraft's contact points and the eye ask in turn). A point
// strictly inside one of them lies in no other, so the ring search would find that one too.
constexpr int RECENT = 2;
static int recent_i[RECENT], recent_j[RECENT], recent_t[RECENT], recent_next;

void reset_ground_contact()
{
    for (int& d : o_down) d = 0;
    for (int k = 0; k < RECENT; k++) recent_i[k] = recent_j[k] = recent_t[k] = 0;
    recent_next = 0;
}

float dampedforce(float depth, float rate, float spring, float damper)
{
    float limit = 5.0f * pln.m_max * con.g;
    return fltlim(spring * depth + damper * rate, -limit, limit);
}

// Surface friction factor by runway condition and freezing.
static float surface_mu()
{
    int freezing = atm.temp_SL <= 32.0f;
    if (atm.rway_fric_code == 2) return freezing ? 0.4f : 0.8f;
    if (atm.rway_fric_code == 3) return freezing ? 0.2f : 0.4f;
    return 1.0f;
}

// Yaw input that steers or brakes differentially: pedals when fitted, else the stick.
static float yaw_input() { return set.eq_ped ? set.YK_hdng : set.YK_roll; }

// First guess of a grid index: the linear map of v through (v0 -> 0, v1 -> n), truncated and
// limited to 0..last. A grid not loaded yet (v0 = v1) guesses 0.
static int grid_guess(float v, float v0, float v1, int n, int last)
{
    if (!(v1 != v0)) return 0;
    float g = fltlim(interp(v0, 0.0f, v1, static_cast<float>(n), v), -1.0f, static_cast<float>(last + 1));
    return intlim(static_cast<int>(g), 0, last);
}

// 1 when (x, y) lies strictly inside triangle t of cell (i, j).
static int in_triangle(int i, int j, int t, float x, float y)
{
    int i1, j1, i2, j2, i3, j3;
    convert_ij_cw(i, j, t, i1, j1, i2, j2, i3, j3, planediv[i][j], 1, 1);
    return inside_cw_reg(planex[i1][j1], planey[i1][j1], planex[i2][j2], planey[i2][j2], x, y, 0.0f) &&
           inside_cw_reg(planex[i2][j2], planey[i2][j2], planex[i3][j3], planey[i3][j3], x, y, 0.0f) &&
           inside_cw_reg(planex[i3][j3], planey[i3][j3], planex[i1][j1], planey[i1][j1], x, y, 0.0f);
}

static int recent_triangle(float x, float y, int& ri, int& rj, int& rt)
{
    for (int k = 0; k < RECENT; k++)
        if (in_triangle(recent_i[k], recent_j[k], recent_t[k], x, y)) {
            ri = recent_i[k];
            rj = recent_j[k];
            rt = recent_t[k];
            return 1;
        }
    return 0;
}

// Tries the recent triangles, then searches ring by ring outward from a linear first guess,
// testing only each ring's border.
void find_local_h(float x, float y, float& h, int& i, int& j, int& t)
{
    const int last_i = GRID_I - 2, last_j = GRID_J - 2;
    int i0 = grid_guess(x, planex[0][0], planex[QUAD_I - 1][0], QUAD_I - 1, last_i);
    int j0 = grid_guess(y, planey[0][0], planey[0][QUAD_J - 1], QUAD_J - 1, last_j);
    int ri = i0, rj = j0, rt = 0, found = 0;
    int ilo = i0, ihi = i0, jlo = j0, jhi = j0;
    // A point beyond the grid's outer corners lies in no triangle: skip the search.
    float west = fltmin2(planex[0][0], planex[0][GRID_J - 1]);
    float east = fltmax2(planex[GRID_I - 1][0], planex[GRID_I - 1][GRID_J - 1]);
    float south = fltmin2(planey[0][0], planey[GRID_I - 1][0]);
    float north = fltmax2(planey[0][GRID_J - 1], planey[GRID_I - 1][GRID_J - 1]);
    int off_grid = !(x > west && x < east && y > south && y < north);
    if (!off_grid) found = recent_triangle(x, y, ri, rj, rt);
    for (int searched = 0; !off_grid && !found; searched = 1) {
        if (searched) {
            if (ilo == 0 && jlo == 0 && ihi == last_i && jhi == last_j) break;  // edge or off the grid
            ilo = intlim(ilo - 1, 0, last_i);
            jlo = intlim(jlo - 1, 0, last_j);
            ihi = intlim(ihi + 1, 0, last_i);
            jhi = intlim(jhi + 1, 0, last_j);
        }
        for (int ci = ilo; ci <= ihi; ci++) {
            // Inner columns of the ring hold only its bottom and top cells.
            int step = (ci == ilo || ci == ihi || jhi == jlo) ? 1 : jhi - jlo;
            for (int cj = jlo; cj <= jhi; cj += step)
                for (int ct = 0; ct < 2; ct++)
                    if (in_triangle(ci, cj, ct, x, y)) {
                        ri = ci;
                        rj = cj;
                        rt = ct;
                        found = 1;
                    }
        }
        if (found) {
            recent_i[recent_next] = ri;
            recent_j[recent_next] = rj;
            recent_t[recent_next] = rt;
            recent_next = (recent_next + 1) % RECENT;
        }
    }
    i = ri;
    j = rj;
    t = rt;
    // Height of the plane through the triangle's corners A, B, C at (x, y). Off the loaded
    // grid (a start at an airport of another region, before the region follows) the plane is
    // taken at the nearest point of the grid's box: extrapolated kilometres away, an edge
    // slope gives heights of tens of kilometres and the aircraft is thrown out of the ground.
    x = fltlim(x, west, east);
    y = fltlim(y, south, north);
    int ia, ja, ib, jb, ic, jc;
    convert_ij_dxy(ri, rj, rt, ia, ja, ib, jb, ic, jc, planediv[ri][rj]);
    float xa = planex[ia][ja], ya = planey[ia][ja], za = planez[ia][ja];
    float xb = planex[ib][jb], yb = planey[ib][jb], zb = planez[ib][jb];
    float xc = planex[ic][jc], yc = planey[ic][jc], zc = planez[ic][jc];
    float dx = (xc - xa) * (yb - ya) - (xb - xa) * (yc - ya);
    float dy = (yc - ya) * (xb - xa) - (yb - ya) * (xc - xa);
    h = za;
    if (dx != 0.0f) h += (x - xa) * ((zc - za) * (yb - ya) - (zb - za) * (yc - ya)) / dx;
    if (dy != 0.0f) h += (y - ya) * ((zc - za) * (xb - xa) - (zb - za) * (xc - xa)) / dy;
}

int handle_contact_point(int kind, float x, float y, float z)
{
    float mu = surface_mu();
    float spring = pln.skidcon, damper = pln.skiddmp;
    if (kind == 0) {
        spring = pln.ngearcon;
        damper = pln.ngeardmp;
    } else if (kind <= 2) {
        spring = pln.mgearcon;
        damper = pln.mgeardmp;
    }
    float spsi = flt.sinpsi, cpsi = flt.cospsi;
    float px = static_cast<float>(flt.x) + y * cpsi - x * spsi;
    float py = static_cast<float>(flt.y) - y * spsi - x * cpsi;

    float ux = static_cast<float>(flt.vx), uy = static_cast<float>(flt.vy);
    if (env.over_boat) {
        ux -= 10.0f * phi_dot_now();
        uy -= 10.0f * the_dot_now();
    }
    float track = fltwrap(std::atan2(ux, uy) * con.radtodeg, 0.0f, 360.0f);
    float sigma = fltwrap(flt.psi - track, -180.0f, 180.0f);
    float speed = pythag(ux, uy);

    float zs;
    if (env.over_carr) {
        zs = env.carrz;
    } else if (env.over_obs) {
        zs = env.obsz;
    } else if (env.over_boat) {
        zs = std::tan(env.boat_the) * (py - env.boat_cgy) + std::cos(env.boat_the) * std::cos(env.boat_phi) * 10.0f +
             env.boat_cgz - std::tan(env.boat_phi) * (px - env.boat_cgx);
    } else {
        find_local_h(px, py, zs, env.i_aircraft, env.j_aircraft, env.t_aircraft);
    }

    float depth = zs - flt.h + x * flt.sinthe + y * flt.sinphi - z * flt.costhe * flt.cosphi;
    float rate = -(flt.vu - x * flt.Qrad - y * flt.Prad);
    float n = dampedforce(depth, rate, spring, damper);
    if (n < 0.0f) n = 0.0f;

    float f = fltlim(speed, 0.0f, 1.0f);
    if (std::fabs(sigma) > 90.0f) f = -f;  // rolling backwards

    float fa;
    if (kind == 0) {
        fa = n * ROLLING * f;
    } else if (kind <= 2) {
        float b = set.parkbrake;
        if (set.eq_toebrakes) {
            b += set.toe_brake[kind - 1];
        } else if (!pln.nwsteerEQ) {
            b += kind == 1 ? -0.5f * yaw_input() : 0.5f * yaw_input();
        }
        b = fltlim(b, 0.0f, 1.0f);
        fa = (ROLLING + (0.9f * mu - ROLLING) * b) * n * f;
    } else {
        fa = mu * n * f;
    }

    float s = fltlim(std::sin(sigma * con.degtorad) * speed + flt.Rrad * x, -1.0f, 1.0f);
    float fs = (kind <= 2 ? 0.9f * mu : mu) * n * s;
    if (kind == 0 && pln.ngearx < pln.mgearx && !pln.nwsteerEQ) fs = 0.0f;  // castering nose wheel
    if ((kind == 1 || kind == 2) && pln.ngearx > pln.mgearx) fs *= 0.5f;  // tail-wheel aircraft

    if (kind <= 2) flt.gearf[kind] = n;

    if (kind == 0 && n > 1.0f) {
        if (pln.nwsteerEQ) {
            float steer = set.joy_rat_hdng != 0.0f ? yaw_input() / set.joy_rat_hdng : 0.0f;
            float a = fltlim(8.0f * std::fabs(steer) - 3.0f, 1.0f, 5.0f);
            float bb = fltlim(5.0f - 0.2f * flt.v, 1.0f, 5.0f);
            float base = pln.mgearx - pln.ngearx;
            if (base != 0.0f) {
                flt.R = flt.v * flt.cosbeta * a * bb * steer * pln.nwsteer / base;
                flt.Rrad = flt.R * con.degtorad;
            }
        } else if (flt.v < 1.0f) {
            flt.R = flt.Rrad = 0.0f;
        }
    }
    if ((kind == 3 || kind == 4) && n > 1.0f) flt.R = -flt.Rdot * msc.prd;  // skids hold the heading

    addFagear(-fa, y, z);
    addFsgear(fs, x, z);
    addFngear(n, x, y);
    if (n > 0.0f) {
        flt.onsurface = 1;
        return 1;
    }
    return 0;
}

void handle_float_point(int part, int s, int p, float xo, float yo, float zo)
{
    float X = pln.body_x[part][s][p] + xo, Y = pln.body_y[part][s][p] + yo, Z = pln.body_z[part][s][p] + zo;
    float hp = Z * flt.costhe * flt.cosphi + flt.h - X * flt.sinthe - Y * flt.sinphi;
    float vv = flt.vu - X * flt.Qrad - Y * flt.Prad;
    float va = flt.vaxial - Y * flt.Rrad;
    float depth = env.localh - hp;
    if (depth < 0.0f) return;

    int smax = f_body_s_dim(part) - 1, pmax = f_body_r_dim(part) - 1;
    int sp = intlim(s + 1, 0, smax), sm = intlim(s - 1, 0, smax);
    int pp = intlim(p + 1, 0, pmax), pm = intlim(p - 1, 0, pmax);
    float dx = 0.5f * (pln.body_x[part][sp][p] - pln.body_x[part][sm][p]);
    float dy = 0.5f * (pln.body_y[part][s][pm] - pln.body_y[part][s][pp]);
    float dz = 0.5f * (pln.body_z[part][sp][p] - pln.body_z[part][sm][p]);
    float lx = dx * flt.costhe + dz * flt.sinthe;
    float lz = dz * flt.costhe - dx * flt.sinthe;
    float area = std::fabs(dx * dy);
    float wetted = std::fabs(dy * lz);
    // A patch steeper than 45 degrees either way does not plane: the planing force grows with
    // the slope and its axial part with the slope squared, without bound as a section stands on end.
    float slope = lx != 0.0f ? lz / lx : 0.0f;
    if (std::fabs(slope) > 1.0f) slope = 0.0f;

    float rho = con.rho_h20;
    float fb = depth * area * rho * con.g;
    float fd = -vv * std::fabs(vv) * area * rho;
    // Water damping never reverses the point's vertical motion within one step: above that
    // the explicit step turns it into a growing oscillation (a tumbling impact spins up without
    // bound). The limit is the force that stops the point, through the mass and the pitch and
    // roll inertia it acts on.
    float k = 1.0f + msc.ice;
    float m = flt.m_total * k;
    float inertia = m * k;
    float inverse = 1.0f / m + X * X / (pln.Jyy_unitmass * inertia) + Y * Y / (pln.Jxx_unitmass * inertia);
    if (msc.prd > 0.0f && inverse > 0.0f) {
        float stop = std::fabs(vv) / (inverse * msc.prd);
        fd = fltlim(fd, -stop, stop);
    }
    float fp = -va * std::fabs(va) * slope * wetted * rho;
    float fpa = fp * slope;
    float ff = -0.00165f * fltsgn(va) * va * va * area * rho;
    addFngear(fb, X, Y);
    addFngear(fd, X, Y);
    addFngear(fp, X, Y);
    addFagear(fpa, Y, Z);
    addFagear(ff, Y, Z);
    flt.onsurface = 1;
    if (set.cycout) {
        dump_line("   float point (part %d, station %d, point %d) at x=%6.2f, y=%6.2f, z=%6.2f meters: %6.3f meters under "
                  "water.",
                  part, s, p, static_cast<double>(X), static_cast<double>(Y), static_cast<double>(Z),
                  static_cast<double>(depth));
        dump_line("      buoyancy=%9.0f N, damping=%9.0f N, planing=%9.0f N (axial %9.0f N), friction=%9.0f N.",
                  static_cast<double>(fb), static_cast<double>(fd), static_cast<double>(fp), static_cast<double>(fpa),
                  static_cast<double>(ff));
    }
}

// Wave height at a body point (x, y) m, from the waves running past the aircraft.
static float wave_height(float x, float y)
{
    float wn = icos(atm.wave_dir) * atm.wave_speed + flt.v * flt.coshpath;
    float we = isin(atm.wave_dir) * atm.wave_speed + flt.v * flt.sinhpath;
    float fw = atm.wave_length > 0.0f ? pythag(wn, we) / atm.wave_length : 0.0f;
    float on = -x * flt.cospsi - y * flt.sinpsi;
    float oe = y * flt.cospsi - x * flt.sinpsi;
    float dn = std::fabs(wn) > 0.1f ? wn : 9999.0f;
    float de = std::fabs(we) > 0.1f ? we : 9999.0f;
    float phase = on / dn - oe / de;
    return std::sin((msc.elap_time * fw + phase) * 2.0f * con.pi) * atm.wave_amp * 0.5f;
}

// Calls f(b, s, p, xo, yo, zo) for every body point that floats: the three bottom points of
// each station, with the body's offsets.
template <class F> static void each_float_point(F f)
{
    for (int b = 12; b <= 18; b++) {
        if (!have_this_part(b)) continue;
        float xo = 0.0f, yo = 0.0f, zo = 0.0f;
        get_body_os(b, xo, yo, zo);
        int half = f_body_r_dim(b) / 2;
        for (int s = 0; s < f_body_s_dim(b); s++)
            for (int p = half - 1; p <= half + 1; p++) f(b, s, p, xo, yo, zo);
    }
}

// Every floating point lies at most |x| + |y| + |z| plus half a wave below the aircraft's
// height: above the water by more than that, nothing floats this step.
static int clear_of_water()
{
    float reach = 0.0f;
    each_float_point([&reach](int b, int s, int p, float xo, float yo, float zo) {
        reach = fltmax2(reach, std::fabs(pln.body_x[b][s][p] + xo) + std::fabs(pln.body_y[b][s][p] + yo) +
                                   std::fabs(pln.body_z[b][s][p] + zo));
    });
    return static_cast<float>(flt.h) - env.localh > reach + 0.5f * std::fabs(atm.wave_amp) + 1.0f;
}

static void float_on_water()
{
    each_float_point([](int b, int s, int p, float xo, float yo, float zo) {
        float w = wave_height(pln.body_x[b][s][p] + xo, pln.body_y[b][s][p] + yo);
        handle_float_point(b, s, p, xo, yo, zo + w);
    });
}

// Calls f(kind, group, x, y, z) for every point that can touch solid ground: the lowered
// wheels, the skids' ends, the wing tips and the bodies' bottom lines.
template <class F> static void each_solid_point(F f)
{
    if (pln.gearEQ) {
        if (set.gear_stat[0]) f(0, GROUP_NOSE, pln.ngearx, 0.0f, pln.ngearz);
        if (set.gear_stat[1]) f(1, GROUP_LEFT, pln.mgearx, -pln.mgeary, pln.mgearz);
        if (set.gear_stat[2]) f(2, GROUP_RIGHT, pln.mgearx, pln.mgeary, pln.mgearz);
    }
    if (pln.skidEQ) {
        f(3, GROUP_LSKID, pln.skidx, -pln.skidy, pln.skidz);
        f(3, GROUP_LSKID, pln.skidx + pln.skidl, -pln.skidy, pln.skidz);
        f(4, GROUP_RSKID, pln.skidx, pln.skidy, pln.skidz);
        f(4, GROUP_RSKID, pln.skidx + pln.skidl, pln.skidy, pln.skidz);
    }
    for (int p = 4; p <= 11; p++) {
        if (!have_this_part(p)) continue;
        float r = pln.semilen[p];
        f(6, GROUP_TIP, get_wing_xarm(p, r), get_wing_yarm(p, r), get_wing_zarm(p, r));
    }
    for (int b = 12; b <= 18; b++) {
        if (!have_this_part(b)) continue;
        float xo = 0.0f, yo = 0.0f, zo = 0.0f;
        get_body_os(b, xo, yo, zo);
        for (int s = 0; s < f_body_s_dim(b); s++)
            f(5, GROUP_BODY, pln.body_x[b][s][4] + xo, pln.body_y[b][s][4] + yo, pln.body_z[b][s][4] + zo);
    }
}

static void touch_solid(int down[7])
{
    each_solid_point([down](int kind, int group, float x, float y, float z) {
        if (handle_contact_point(kind, x, y, z)) down[group] = 1;
    });
}

// 1 when no contact point can press on the ground this step, so that the contact would add
// nothing: every point's depth is at most the highest terrain corner of the cells around the
// aircraft less its height plus |x| + |y| + |z|, and its closing speed at most |vu| plus that
// reach times |P| + |Q|; the spring and damper force stays at or below zero while the
// clearance exceeds the damper-to-spring ratio times that speed.
static int clear_of_solid_ground()
{
    if (env.over_carr || env.over_obs || env.over_boat) return 0;
    int i = env.i_aircraft, j = env.j_aircraft;
    if (i < 1 || j < 1 || i > GRID_I - 3 || j > GRID_J - 3) return 0;
    float top = planez[i - 1][j - 1];
    for (int a = i - 1; a <= i + 2; a++)
        for (int b = j - 1; b <= j + 2; b++) top = fltmax2(top, planez[a][b]);
    float reach = 0.0f;
    each_solid_point([&reach](int, int, float x, float y, float z) {
        reach = fltmax2(reach, std::fabs(x) + std::fabs(y) + std::fabs(z));
    });
    const float springs[3] = {pln.ngearcon, pln.mgearcon, pln.skidcon};
    const float dampers[3] = {pln.ngeardmp, pln.mgeardmp, pln.skiddmp};
    float ratio = 0.0f;
    for (int k = 0; k < 3; k++) {
        if (!(springs[k] > 0.0f) || !(dampers[k] >= 0.0f)) return 0;
        ratio = fltmax2(ratio, dampers[k] / springs[k]);
    }
    float closing = std::fabs(flt.vu) + reach * (std::fabs(flt.Prad) + std::fabs(flt.Qrad));
    float clearance = static_cast<float>(flt.h) - top - reach;
    return clearance > ratio * closing + 1.0f;
}

int crash_kind()
{
    if (!flt.onsurface) return -1;
    if (flt.vu < -20.0f) return 1;
    if (flt.vu < -10.0f) return 0;
    if (std::fabs(flt.phi180) > 90.0f) return 0;
    return -1;
}

void ground_contact()
{
    flt.onsurface = 0;
    flt.gearf[0] = flt.gearf[1] = flt.gearf[2] = 0.0f;
    int i = intlim(env.i_aircraft, 0, GRID_I - 1), j = intlim(env.j_aircraft, 0, GRID_J - 1);
    int solid = !on_water[i][j][env.t_aircraft & 1] || env.over_carr || env.over_boat;
    int down[7] = {0, 0, 0, 0, 0, 0, 0};
    if (solid) {
        if (!clear_of_solid_ground()) touch_solid(down);
        // A touchdown is heard (a squeak, or a boom when hard or not on the wheels) and jolts
        // the force-feedback stick.
        for (int g = 0; g < 7; g++) {
            if (!down[g] || o_down[g] || g == GROUP_LSKID || g == GROUP_RSKID) continue;
            if (g <= GROUP_RIGHT) {
                play_buffer(flt.vz >= -2.54 ? SOUND_SQUEAK : SOUND_BOOM, 0);
                if (flt.m_total > 0.0f) forcecall(23, static_cast<int>(flt.gearf[g] / flt.m_total * 200.0f), 0, 300);
            } else {
                play_buffer(SOUND_BOOM, 0);
                forcecall(23, 100, 0, 250);
            }
        }
        for (int g = 0; g < 7; g++) o_down[g] = down[g];
    } else if (!clear_of_water()) {
        float_on_water();
    }
    // A contact hard enough to destroy the aircraft ends the flight through the crash display.
    int kind = crash_kind();
    if (kind >= 0) bendmetal(kind);
}

}  // namespace sylvair
