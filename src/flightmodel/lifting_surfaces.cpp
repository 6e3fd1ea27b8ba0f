// lifting_surfaces.cpp -- blade-element forces of wings, stabilisers and fins: each element sees
// the swept free stream, the aircraft's rotation, the propwash and the downwash of the surfaces
// ahead; its coefficients come from the airfoil lookup; forces and moments are summed about the
// centre of gravity into three separate force groups.
#include "flightmodel/lifting_surfaces.h"

#include <cmath>
#include <cstdio>

#include "aircraft/aircraft_parts.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/airfoil_lookup.h"
#include "flightmodel/body_forces.h"
#include "flightmodel/propulsion.h"
#include "output/cycle_dump.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"

namespace sylvair {

float downwash_on[15][8];
static int sidefail;  // 25 or 26: the side whose flaps keep working after an asymmetric failure

void reset_lifting_surfaces()
{
    sidefail = 0;
    for (auto& part : downwash_on)
        for (float& d : part) d = 0.0f;
}

void dump_el_force(float clf, float cdf, int part, int element)
{
    dump_line("   force=coeff*S*V*V*rho/2.0: S=%7.3f sq m, V=%7.2f m/s, rho=%8.6f kg/cubic meter.",
              static_cast<double>(pln.s[part][element]), static_cast<double>(flt.v_el[part][element]),
              static_cast<double>(atm.rho));
    dump_line("   lift and drag turned back through the flow-direction change of %6.2f deg: cl=%7.4f, cd=%7.4f.",
              static_cast<double>(flt.deldir[part][element]), static_cast<double>(clf), static_cast<double>(cdf));
}

// Banner title of an element in the dump.
static const char* part_title(int s, int e)
{
    static const char* const names[] = {"LEFT WING 1", "RIGHT WING 1", "LEFT WING 2", "RIGHT WING 2",
                                        "LEFT HORIZONTAL STABILIZER", "RIGHT HORIZONTAL STABILIZER",
                                        "VERTICAL STABILIZER 1", "VERTICAL STABILIZER 2"};
    static char title[80];
    std::snprintf(title, sizeof title, "%s, ELEMENT #%d", names[s - 4], e + 1);
    return title;
}

// Share of a propeller's wash reaching a surface at wash direction dir (deg).
static float wash_share(float dir, float lo, float peak, float hi)
{
    if (dir < lo || dir > hi) return 0.0f;
    if (dir <= peak) return peak > lo ? (dir - lo) / (peak - lo) : 1.0f;
    return hi > peak ? (hi - dir) / (hi - peak) : 1.0f;
}

// Adds one control surface's increments and, for the kinds that change the flow angle, its
// induced angle.
static void add_control(int s, int kind, float crat, float def, int induces, float& dcl, float& dcd,
                        float& dcm, float& dalpha)
{
    float l, d, m;
    set_con_eff(s, kind, crat, def, l, d, m);
    dcl += l;
    dcd += d;
    dcm += m;
    if (induces) dalpha += induce_alpha(l, s);
}

// Share of the slipstream's swirl that a wing root or tailplane in it straightens.
constexpr float SWIRL_STRAIGHTENED = 0.35f;

// Upward flow (m/s) that the swirl of propeller i's slipstream gives a wing element left of its
// axis; an element right of it gets the same downward. The slipstream carries the engine torque
// as swirl (angular momentum flux = torque, at two thirds of the blade length), turning with the
// propeller; a wing root or tailplane that straightens it takes that share of the torque back as a roll the
// other way, as a real single's wing does (otherwise the bare torque rolls it at full power).
static float swirl_up_left(int i, float dv)
{
    float mass_flow = atm.rho * pln.discarea[i] * fltmax2(flt.av + dv, 5.0f);
    float vt = flt.trq[i] / (mass_flow * 0.667f * pln.semilen[i]);
    return SWIRL_STRAIGHTENED * static_cast<float>(pln.propdir[i]) * vt;
}

// Each propeller's wash direction (deg) and the upward swirl (m/s) left of its axis, the same
// for every element in the wash.
struct propwash {
    float dir[4];
    float swirl[4];
};

static void set_propwash(propwash& w)
{
    for (int i = 0; i < 4; i++) w.dir[i] = w.swirl[i] = 0.0f;
    if (pln.entype != 1 && pln.entype != 2) return;
    for (int i = 0; i < pln.numen && i < 4; i++) {
        float dv = flt.DVinc[i];
        float sv = pln.sin_vertcant[i], cv = pln.cos_vertcant[i];
        w.dir[i] = atan2_fast(flt.av * flt.sinalph - sv * dv, cv * dv + flt.av * flt.cosalph) * con.radtodeg;
        w.swirl[i] = pln.is_heli ? 0.0f : swirl_up_left(i, dv);
    }
}

// What every element of one surface shares: its side, dihedral and sweep and the swept free stream.
struct surface_flow {
    int left;
    float side, sg, cg;  // -1 left, +1 right; side * sin and cos of the dihedral
    float dx, dy, dz;    // m of element position per m of span
    float sweep, v0;     // deg, m/s: sweep angle of the free stream and its chordwise speed
};

static void set_surface_flow(int s, surface_flow& f)
{
    f.left = s == 4 || s == 6 || s == 8;
    f.side = f.left ? -1.0f : 1.0f;
    int gam = intwrap(pln.dihed[s] % 360, 0, 359);
    f.sg = f.side * isin(gam);
    f.cg = icos(gam);
    f.dx = isin(pln.sweepnow[s]);
    f.dy = f.side * icos(pln.dihed[s]) * icos(pln.sweepnow[s]);
    f.dz = isin(pln.dihed[s]) * icos(pln.sweepnow[s]);
    f.sweep = std::fabs(f.sg) * flt.Alpha + static_cast<float>(pln.sweepnow[s]) + f.side * flt.Beta * f.cg;
    f.v0 = std::fabs(std::cos(f.sweep * con.degtorad) * flt.av);
}

// One element of lifting surface s: flow, controls, force; returns its lift coefficient.
static float lifting_element(int s, int e, const surface_flow& f, const propwash& wash)
{
    int left = f.left;
    float sg = f.sg, cg = f.cg;
    float r = get_wing_rarm(s, e);
    float x = pln.xarm[s] + f.dx * r, y = pln.yarm[s] + f.dy * r, z = pln.zarm[s] + f.dz * r;

    // Free stream with its spanwise component dropped.
    float v0 = f.v0;
    float ag = pln.anginc[s][e] + flt.Alpha * cg - flt.Beta * sg;
    flt.deldir[s][e] = -ag;
    float sin_ag = std::sin(ag * con.degtorad), cos_ag = std::cos(ag * con.degtorad);
    float u = v0 * cos_ag;
    float w = v0 * sin_ag;
    if (set.cycout) {
        dump_blank();
        dump_banner(part_title(s, e));
        dump_line("   element x=%8.3f meters.", static_cast<double>(x));
        dump_line("   element y=%8.3f meters.", static_cast<double>(y));
        dump_line("   element z=%8.3f meters.", static_cast<double>(z));
        dump_line("   free-stream flow with the spanwise part dropped: u=%7.2f m/s aft, w=%7.2f m/s up "
                  "(sweep %5.1f deg, incidence and angle of attack %6.2f deg).",
                  static_cast<double>(u), static_cast<double>(w), static_cast<double>(f.sweep), static_cast<double>(ag));
    }

    // Rotation of the aircraft.
    u -= z * flt.Qrad + y * flt.Rrad;
    w += (x * flt.Qrad + y * flt.Prad) * cg + std::fabs(sg) * (z * flt.Prad - x * flt.Rrad);
    if (set.cycout)
        dump_line("   flow after the aircraft's rotation: u=%7.2f m/s, w=%7.2f m/s.", static_cast<double>(u),
                  static_cast<double>(w));

    if (pln.entype == 1 || pln.entype == 2) {
        for (int i = 0; i < 4; i++) {
            if (!pln.in_propwash[s][i][e]) continue;
            float dv = flt.DVinc[i];
            if (s >= 10) {
                u += dv;
                continue;
            }
            float sv = pln.sin_vertcant[i], cv = pln.cos_vertcant[i];
            float share = wash_share(wash.dir[i], pln.lo_washdir[s][i], pln.max_washdir[s][i], pln.hi_washdir[s][i]);
            if (set.cycout)
                dump_line("   propwash of engine #%d: %7.2f m/s, share reaching the element %5.3f.", i + 1,
                          static_cast<double>(dv), static_cast<double>(share));
            u += cv * share * dv;
            w -= sv * share * dv;
            w += (y < pln.yarm[i] ? share : -share) * wash.swirl[i];
        }
    }

    flt.v_el[s][e] = std::sqrt(u * u + w * w);
    flt.alpha[s][e] = atan2_fast(w, u) * con.radtodeg + downwash_on[s][e];
    flt.deldir[s][e] += flt.alpha[s][e];
    if (set.cycout) {
        dump_line("   flow after the propwash: u=%7.2f m/s, w=%7.2f m/s, speed=%7.2f m/s.", static_cast<double>(u),
                  static_cast<double>(w), static_cast<double>(flt.v_el[s][e]));
        dump_line("   downwash from the surfaces ahead=%6.2f deg.", static_cast<double>(downwash_on[s][e]));
    }

    if (s == 8 || s == 9) {
        if (pln.hstabtype == 1) flt.alpha[s][e] -= s == 8 ? flt.lhstbdef : flt.rhstbdef;
        if (pln.flyingstabEQ) flt.alpha[s][e] += flt.trim * (pln.xarm[8] >= 0.0f ? -1.0f : 1.0f);
    }

    float dcl = 0.0f, dcd = 0.0f, dcm = 0.0f, dalpha = 0.0f;
    if (s <= 7) {
        if (pln.ailn[s][e])
            add_control(s, CON_PLAIN, pln.ailn_crat, left ? flt.lailndef : flt.railndef, 1, dcl, dcd, dcm, dalpha);
        if (pln.splr[s][e])
            add_control(s, CON_SPOILER, pln.splr_crat, left ? flt.lsplrdef : flt.rsplrdef, 0, dcl, dcd, dcm, dalpha);
        if (pln.sbrk[s][e] && flt.sbrk > 0)
            add_control(s, CON_SPEEDBRAKE, pln.sbrk_crat, static_cast<float>(flt.sbrk) * pln.sbrk_def * 0.5f, 0,
                        dcl, dcd, dcm, dalpha);
        if (pln.drud[s][e])
            add_control(s, CON_DRAGRUDDER, pln.drud_crat, left ? flt.ldruddef : flt.rdruddef, 1, dcl, dcd, dcm,
                        dalpha);
    } else if (s <= 9) {
        if (pln.hstabtype == 0 && pln.elev[s][e])
            add_control(s, CON_PLAIN, pln.elev_crat, s == 8 ? flt.lhstbdef : flt.rhstbdef, 1, dcl, dcd, dcm, dalpha);
    } else if (pln.rudd[s][e]) {
        add_control(s, CON_PLAIN, pln.rudd_crat, flt.ruddef, 1, dcl, dcd, dcm, dalpha);
    }

    int flap = intlim(flt.flap, 0, 50);
    if (pln.flap[s][e] && flap > 0 && (rel.symflp || (sidefail == 26) == (left == 1))) {
        dcl += pln.clflap[flap];
        dcd += pln.cdflap[flap];
        dcm += pln.cmflap[flap];
        dalpha += induce_alpha(pln.clflap[flap], s);
    }
    flt.alpha[s][e] += dalpha;
    if (set.cycout) {
        dump_line("   control and flap increments: dcl=%7.4f, dcd=%7.4f, dcm=%7.4f, induced angle=%6.2f deg.",
                  static_cast<double>(dcl), static_cast<double>(dcd), static_cast<double>(dcm),
                  static_cast<double>(dalpha));
        dump_line("   resulting angle of attack=%7.2f deg.", static_cast<double>(flt.alpha[s][e]));
    }

    // The direction of the element's flow against its chord line. Without downwash it is the
    // flow's angle less ag, turned straight from the flow's components; with downwash (or no flow)
    // from the angle.
    float sin_dir, cos_dir;
    float v = flt.v_el[s][e];
    if (downwash_on[s][e] == 0.0f && v > 0.0f) {
        sin_dir = (w * cos_ag - u * sin_ag) / v;
        cos_dir = (u * cos_ag + w * sin_ag) / v;
    } else {
        float d = flt.deldir[s][e] * con.degtorad;
        sin_dir = std::sin(d);
        cos_dir = std::cos(d);
    }
    float lift, drag, moment;
    float cl = F_el_force(dcl, dcd, dcm, sin_dir, cos_dir, lift, drag, moment, s, e);
    addFaero(-drag, -lift * sg, lift * cg, x, y, z);
    flt.M += moment * cg;
    flt.N -= moment * sg;
    if (set.cycout) track(lift, drag, moment);
    return cl;
}

void set_a1()
{
    flt.L = flt.M = flt.N = 0.0f;
    flt.faxilaero = flt.fsideaero = flt.fnrmlaero = 0.0f;
    flt.faxilprop = flt.fsideprop = flt.fnrmlprop = 0.0f;
    flt.faxilgear = flt.fsidegear = flt.fnrmlgear = 0.0f;
    if (!sidefail) sidefail = intrand(25, 26);

    if (atm.rho > 0.0f) {
        if (pln.entype == 1 || pln.entype == 2) props();
        if (pln.entype == 3) jets();
    }
    rockets_and_puffers();

    propwash pw;
    set_propwash(pw);
    float wash[10] = {};  // mean downwash of parts 4..9, deg
    for (int s = 4; s <= 11; s++) {
        if (!have_this_part(s)) continue;
        surface_flow f;
        set_surface_flow(s, f);
        float sum = 0.0f;
        for (int e = 0; e < pln.els[s]; e++) sum += pln.spec_wash[s] * lifting_element(s, e, f, pw);
        if (s > 9) continue;
        wash[s] = sum / static_cast<float>(pln.els[s]);
        if (flt.stalled[s]) wash[s] *= std::fabs(std::sin(2.0f * msc.elap_time));
    }
    // Each element's downwash sums the surfaces ahead whose wake reaches it, in part order. Only
    // a surface on the same side (parts of the same parity) has a wake that reaches it; a surface
    // without downwash (one the aircraft lacks) is passed over.
    for (int t = 4; t <= 9; t++) {
        if (!have_this_part(t)) continue;
        int els = pln.els[t];
        float d[8] = {};
        for (int c = 4 + t % 2; c <= 9; c += 2) {
            if (wash[c] == 0.0f) continue;
            for (int e = 0; e < els; e++) d[e] += pln.in_wash[c][t][e] ? wash[c] : 0.0f;
        }
        for (int e = 0; e < els; e++) downwash_on[t][e] = -d[e];
    }
}

float interp9(float x, float y, const float xs[3], const float ys[3], const float v[3][3])
{
    int c = x < xs[1] ? 0 : 1;  // left column of the quadrant
    int r = y > ys[1] ? 0 : 1;  // upper row of the quadrant
    float top = interp(xs[c], v[r][c], xs[c + 1], v[r][c + 1], x);
    float bot = interp(xs[c], v[r + 1][c], xs[c + 1], v[r + 1][c + 1], x);
    return interp(ys[r], top, ys[r + 1], bot, y);
}

float findspecwash(float h, float d, float A, float t)
{
    static const float aspect[3] = {6.0f, 9.0f, 12.0f};
    static const float taper[3] = {1.0f, 0.5f, 0.2f};
    static const float k1[3][3] = {{6.2f, 4.0f, 3.0f}, {8.0f, 5.1f, 3.9f}, {9.1f, 6.1f, 4.3f}};
    static const float k2[3][3] = {{-5.25f, -3.5f, -2.51f}, {-8.17f, -5.33f, -4.0f}, {-12.0f, -7.38f, -5.0f}};
    static const float k3[3][3] = {{0.8f, 0.6f, 0.5f}, {0.7f, 0.5f, 0.4f}, {0.4f, 0.3f, 0.1f}};
    static const float k4[3][3] = {{1.5f, 1.3f, 1.0f}, {1.5f, 1.1f, 0.7f}, {1.4f, 1.0f, 0.4f}};
    A = fltlim(A, 3.0f, 15.0f);
    t = fltlim(t, 0.1f, 1.1f);
    float K1 = interp9(A, t, aspect, taper, k1);
    float K2 = interp9(A, t, aspect, taper, k2);
    float K3 = interp9(A, t, aspect, taper, k3);
    float K4 = interp9(A, t, aspect, taper, k4);
    float slope = K4 + (K3 - K4) * h / 0.4f;
    float base = fltlim(K2 * h + K1, 0.0f, 10.0f);
    float fall = fltlim(slope * (d - 0.6f), 0.0f, 10.0f);
    return base - (d - 0.6f) * fall;
}

}  // namespace sylvair
