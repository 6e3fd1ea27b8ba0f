// acfgen.cpp -- writes the five sample aircraft files from the readable descriptions below
// (SI units, datum at the nose, x aft, z up from the fuselage reference line), through the
// program's own aircraft-file writer.  Usage: acfgen FOLDER.  Figures: design-data notes.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "aircraft/aircraft_file.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform.h"

namespace sylvair {
namespace {

constexpr float KT = 1.0f;  // V-speeds are written in indicator units (knots)

struct foils {
    const char* root0;
    const char* root1;  // second Reynolds number, or null
    const char* tip0;   // different tip section, or null
    const char* tip1;
};

void set_foils(int part, const foils& f)
{
    C_to_C(f.root0, pln.Rafl0[part]);
    C_to_C(f.root1 ? f.root1 : f.root0, pln.Rafl1[part]);
    C_to_C(f.tip0 ? f.tip0 : f.root0, pln.Tafl0[part]);
    C_to_C(f.tip1 ? f.tip1 : (f.tip0 ? f.tip0 : f.root0), pln.Tafl1[part]);
    pln.diffRe[part] = f.root1 != nullptr;
    pln.diffRT[part] = f.tip0 != nullptr;
}

// A tapered surface; incidence varies linearly from root to tip over the element centres.
void surface(int part, const foils& f, float semilen, float croot, float ctip, float x, float y, float z, int sweep,
             int dihed, int els, float inc_root, float inc_tip)
{
    set_foils(part, f);
    pln.semilen[part] = semilen;
    pln.Croot[part] = croot;
    pln.Ctip[part] = ctip;
    pln.xarm[part] = x;
    pln.yarm[part] = y;
    pln.zarm[part] = z;
    pln.sweep1[part] = pln.sweep2[part] = pln.sweepnow[part] = sweep;
    pln.dihed[part] = dihed;
    pln.els[part] = els;
    for (int i = 0; i < els; i++)
        pln.anginc[part][i] = inc_root + (inc_tip - inc_root) * (static_cast<float>(i) + 0.5f) / static_cast<float>(els);
}

// Left and right halves of a wing or stabiliser, roots at +-y.
void pair(int left, const foils& f, float semilen, float croot, float ctip, float x, float y, float z, int sweep,
          int dihed, int els, float inc_root, float inc_tip)
{
    surface(left, f, semilen, croot, ctip, x, -y, z, sweep, dihed, els, inc_root, inc_tip);
    surface(left + 1, f, semilen, croot, ctip, x, y, z, sweep, dihed, els, inc_root, inc_tip);
}

void mark(int row[19][8], int part, int first, int last)
{
    for (int i = first; i <= last; i++) row[part][i] = row[part + 1][i] = 1;
}

struct rotor {
    int reversed;            // turning sense
    float blades;
    float pitch_in;          // geometric pitch, inches (design advance)
    float rpm, vel_kt;       // design point
    float minpitch, maxpitch;
    float radius, croot, ctip;
    int els;
    float twist;             // deg, washout root to tip about the 0.75 R blade angle
    int helical;             // 1: blade angles follow a constant geometric pitch instead
};

// A propeller or rotor at (x, y, z); blade angles relative to the 0.75 R setting.
void propeller(int part, const foils& f, const rotor& r, float x, float y, float z)
{
    surface(part, f, r.radius, r.croot, r.ctip, x, y, z, 0, 0, r.els, 0.0f, 0.0f);
    pln.propdir[part] = r.reversed ? -1 : 1;
    pln.numblades[part] = r.blades;
    pln.des_adv[part] = r.pitch_in * 0.0254f;
    pln.des_rpm[part] = r.rpm * con.rpmtorsc;
    pln.des_vel[part] = r.vel_kt * con.ktstomsc;
    pln.minpitch[part] = r.minpitch;
    pln.maxpitch[part] = r.maxpitch;
    float p = r.pitch_in * 0.0254f;
    float ref = std::atan(p / (2.0f * 3.14159265f * 0.75f * r.radius)) * con.radtodeg;
    for (int i = 0; i < r.els; i++) {
        float frac = (static_cast<float>(i) + 0.5f) / static_cast<float>(r.els);
        pln.anginc[part][i] = r.helical
                                  ? std::atan(p / (2.0f * 3.14159265f * frac * r.radius)) * con.radtodeg - ref
                                  : r.twist * (frac - 0.75f);
    }
}

// Cross-sections of a body: at each station an ellipse of half-width w and half-height h
// centred at height zc; point 0 at the top, clockwise seen from behind.
struct station {
    float x, zc, w, h;
};

void body(int part, const station* st, int count, float dx, float dz)
{
    for (int s = 0; s < count; s++) {
        for (int k = 0; k < 8; k++) {
            float a = static_cast<float>(k) * 45.0f * con.degtorad;
            pln.body_x[part][s][k] = st[s].x + dx;
            pln.body_y[part][s][k] = std::round(1e4f * st[s].w * std::sin(a)) / 1e4f;
            pln.body_z[part][s][k] = st[s].zc + dz + std::round(1e4f * st[s].h * std::cos(a)) / 1e4f;
        }
    }
}

// A nacelle of the given length and radius behind each engine position.
void nacelles(float length, float radius)
{
    const station st[5] = {{0.0f, 0, 0.5f * radius, 0.5f * radius},
                           {0.2f * length, 0, radius, radius},
                           {0.5f * length, 0, radius, radius},
                           {0.8f * length, 0, 0.8f * radius, 0.8f * radius},
                           {length, 0, 0.3f * radius, 0.3f * radius}};
    pln.nace_eq = 1;
    for (int n = 0; n < pln.numen; n++) body(13 + n, st, 5, 0.0f, 0.0f);
}

void panel(const int codes[8])
{
    for (int loc = 1; loc <= 8; loc++) ins_of_loc[loc] = codes[loc - 1];
}

void common(const char* tail, float vso, float vs, float vfe, float vno, float vne, float mmo)
{
    std::memset(&pln, 0, sizeof pln);
    std::memset(ins_of_loc, 0, sizeof ins_of_loc);
    flap_name[0] = 0;
    slat_alpha_inc = 0.0f;
    C_to_C(tail, pln.tailnum);
    pln.asi_units = 2;
    pln.Vso = vso * KT;
    pln.Vs = vs * KT;
    pln.Vfe = vfe * KT;
    pln.Vno = vno * KT;
    pln.Vne = vne * KT;
    pln.Mmo = mmo;
    pln.paneltype = 1;
    pln.radiotype = 1;
    pln.AStype = 1;
    pln.supptype = 1;
    pln.VVItype = 1;
    pln.HUDtype = 1;  // no head-up display: none of the sample types carries one
    pln.con_smooth = 1;
    pln.ASloV = 0.0f;
    pln.AShiV = 1.0f;
    const int six_pack[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    panel(six_pack);
}

void masses(float cg_x, float cg_z, float empty_lb, float max_lb, float fuel_lb)
{
    cgx = cg_x;
    cgz = cg_z;
    pln.m_empty = empty_lb * con.lbstokgs;
    pln.m_max = max_lb * con.lbstokgs;
    pln.m_fuel = fuel_lb * con.lbstokgs;
}

void gear(int retract, float steer, float drag_sqft, float nose_x, float main_x, float main_y, float z_nose,
          float z_main)
{
    pln.gearEQ = 1;
    pln.retractEQ = retract;
    pln.nwsteer = steer;
    pln.sgear = drag_sqft * con.sftosmtr;
    pln.ngearx = nose_x;
    pln.ngearz = z_nose;
    pln.mgearx = main_x;
    pln.mgeary = main_y;
    pln.mgearz = z_main;
}

void controls(float ailn_crat, float ailn_up, float ailn_dn, float elev_crat, float elev_up, float elev_dn,
              float rudd_crat, float rudd_def)
{
    pln.ailn_crat = ailn_crat;
    pln.ailn_up = ailn_up;
    pln.ailn_dn = ailn_dn;
    pln.elev_crat = elev_crat;
    pln.elev_up = elev_up;
    pln.elev_dn = elev_dn;
    pln.rudd_crat = rudd_crat;
    pln.rudd_def = rudd_def;
}

// Trainer modelled on the Cessna 172S: 180 hp, fixed-pitch 76 in propeller, NACA 2412 wing.
void trainer()
{
    common("N180SY", 40, 48, 85, 129, 163, 0);
    const foils wing = {"naca2412_re3.afl", "naca2412_re6.afl", nullptr, nullptr};
    const foils tail = {"naca0012_re3.afl", "naca0012_re6.afl", nullptr, nullptr};
    const foils blade = {"clarky_re3.afl", nullptr, nullptr, nullptr};
    pln.pex = 2.05f;
    pln.pey = -0.28f;
    pln.pez = 0.55f;
    pln.entype = 1;
    pln.numen = 1;
    pln.pmax = 180.0f * con.hptowatt;
    pln.omegamin = 650.0f * con.rpmtorsc;
    pln.omegamax = 2700.0f * con.rpmtorsc;
    pln.omegamingreen = 2100.0f * con.rpmtorsc;
    pln.omegamaxgreen = 2700.0f * con.rpmtorsc;
    const rotor prop = {0, 2, 60, 2700, 110, 18.5f, 18.5f, 0.965f, 0.15f, 0.08f, 4, 0, 1};
    propeller(0, blade, prop, 0.1f, 0.0f, 0.0f);
    // Area 16.2 m^2 over an 11.0 m span: the constant-chord inner panel folded into the taper.
    // Dihedral 5: the real wing's 2 plus the high wing's own roll with sideslip, which the element
    // model has no term for (without it the spiral mode diverges quickly).
    pair(4, wing, 5.5f, 1.65f, 1.29f, 2.01f, 0.0f, 0.75f, 0, 5, 6, 1.5f, -1.5f);
    mark(pln.flap, 4, 1, 3);  // flaps from the fuselage side to 60 % of the half span
    mark(pln.ailn, 4, 4, 5);
    pair(8, tail, 1.725f, 1.40f, 0.76f, 6.30f, 0.0f, 0.20f, 0, 0, 3, -2.0f, -2.0f);
    mark(pln.elev, 8, 0, 2);
    surface(10, tail, 1.50f, 1.68f, 0.69f, 6.35f, 0.0f, 0.35f, 25, 90, 3, 0.0f, 0.0f);
    for (int i = 0; i < 3; i++) pln.rudd[10][i] = 1;
    C_to_C("slotted30.flp", flap_name);  // full flaps 30 degrees
    controls(0.27f, 20, 15, 0.42f, 28, 23, 0.40f, 16);
    // Drag the file has no part for: the cooling air through the cowling goes with the fuselage
    // (in the slipstream, 0.17 against a bare fuselage's 0.15); the wheels, legs, fairings and
    // wing struts outside it make the gear's drag area (14 sq ft at the program's 0.1 for fixed
    // gear: 1.4 sq ft). With 0.15 and 2.7 the trainer glided at 10.9:1 at 80 kt and overspeeded
    // its engine in level flight at full throttle.
    pln.fuse_cd = 0.17f;
    pln.fusewash = 1;
    const station fuse[9] = {{0.0f, 0.00f, 0.10f, 0.10f}, {0.5f, -0.02f, 0.40f, 0.42f}, {1.2f, 0.05f, 0.53f, 0.70f},
                             {2.0f, 0.12f, 0.54f, 0.78f}, {3.0f, 0.10f, 0.50f, 0.72f}, {4.0f, 0.10f, 0.38f, 0.52f},
                             {5.2f, 0.12f, 0.25f, 0.35f}, {6.6f, 0.18f, 0.15f, 0.22f}, {8.28f, 0.22f, 0.10f, 0.12f}};
    body(12, fuse, 9, 0.0f, 0.0f);
    masses(1.95f, -0.05f, 1680, 2550, 336);
    gear(0, 10, 14.0f, 0.85f, 2.50f, 1.27f, -1.25f, -1.25f);
}

// Light twin modelled on the King Air C90GTi: two 550 shp turboprops, NACA 23012 wing with the
// rough leading edge of its de-icing boots (the smooth section's maximum lift stalled it at 75
// KIAS against about 88).
void twin()
{
    common("N90SY", 77, 88, 137, 208, 226, 0.46f);
    const foils wing = {"naca23012r_re3.afl", "naca23012r_re6.afl", nullptr, nullptr};
    const foils tail = {"naca0012_re3.afl", "naca0012_re6.afl", nullptr, nullptr};
    const foils blade = {"naca0012_re3.afl", "naca0012_re6.afl", nullptr, nullptr};
    pln.pex = 2.30f;
    pln.pey = -0.35f;
    pln.pez = 0.45f;
    pln.entype = 2;
    pln.numen = 2;
    pln.pmax = 550.0f * con.hptowatt;
    pln.critalt = 12000.0f * con.fttomtrs;
    pln.omegamin = 1100.0f * con.rpmtorsc;
    pln.omegamax = 2200.0f * con.rpmtorsc;
    pln.omegamingreen = 1800.0f * con.rpmtorsc;
    pln.omegamaxgreen = 2200.0f * con.rpmtorsc;
    pln.varpitchEQ = 1;
    // Four blades of 90 in diameter. At 2,200 rpm the outer ring meets the air at Mach 0.71 in the
    // climb and 0.80 at 240 KTAS; the drag rise of the flight model (which knows no blade thickness,
    // where a real blade's tip is a thin section) takes the propeller's efficiency from about 0.8
    // to 0.7 there: about 25 kt of top speed and 125 ft/min of single-engine climb.
    const rotor prop = {0, 4, 96, 2000, 200, 15, 87, 1.15f, 0.16f, 0.12f, 4, 0, 1};
    propeller(0, blade, prop, 2.30f, -2.30f, 0.0f);
    propeller(1, blade, prop, 2.30f, 2.30f, 0.0f);
    pair(4, wing, 7.66f, 2.30f, 1.25f, 4.475f, 0.0f, -0.50f, 0, 7, 8, 4.8f, 0.0f);
    mark(pln.flap, 4, 1, 1);  // flaps from the fuselage side, broken by the nacelle, to 60 %
    mark(pln.flap, 4, 3, 4);
    mark(pln.ailn, 4, 6, 7);
    pair(8, tail, 2.60f, 1.05f, 0.64f, 10.0f, 0.0f, 0.30f, 0, 7, 4, -1.5f, -1.5f);
    mark(pln.elev, 8, 0, 3);
    surface(10, tail, 2.10f, 2.20f, 1.20f, 9.90f, 0.0f, 0.50f, 30, 90, 4, 0.0f, 0.0f);
    for (int i = 0; i < 4; i++) pln.rudd[10][i] = 1;
    C_to_C("slotted40.flp", flap_name);  // full flaps 40 degrees
    controls(0.25f, 18, 17, 0.35f, 20, 14, 0.35f, 25);
    pln.fuse_cd = 0.10f;
    const station fuse[9] = {{0.0f, -0.05f, 0.10f, 0.10f}, {0.8f, -0.05f, 0.45f, 0.45f}, {2.0f, 0.05f, 0.68f, 0.78f},
                             {3.5f, 0.05f, 0.70f, 0.82f}, {5.0f, 0.05f, 0.70f, 0.82f}, {6.5f, 0.05f, 0.62f, 0.72f},
                             {8.0f, 0.15f, 0.45f, 0.52f}, {9.6f, 0.30f, 0.25f, 0.32f}, {10.82f, 0.40f, 0.10f, 0.12f}};
    body(12, fuse, 9, 0.0f, 0.0f);
    nacelles(3.0f, 0.38f);
    masses(4.50f, -0.10f, 6600, 10100, 2573);
    gear(1, 45, 4.0f, 1.20f, 4.90f, 1.95f, -1.60f, -1.60f);
    pln.antiiceEQ = 1;
}

// Light jet modelled on the Citation CJ1: two 1,900 lbf turbofans, T-tail, glass panel. The file
// rates them at 1,200 lbf static: the flight model's turbofan thrust grows with Mach number (by
// 1 + M/2) where a real one falls, and at the full rating the jet climbed 7,000 ft/min at 230 kt
// from 3,000 ft. At 1,200 lbf it climbs about 4,500 ft/min there (the CJ1 about 3,300 at full
// weight) and lifts off after about 2,200 ft of runway.
void jet()
{
    common("N525SY", 86, 98, 200, 263, 263, 0.71f);
    // The 23012 with a service wing's rough leading edge (the smooth section stalled it at 84
    // KIAS against about 98).
    const foils wing = {"naca23012r_re3.afl", "naca23012r_re6.afl", nullptr, nullptr};
    const foils tail = {"naca64a010_re3.afl", "naca64a010_re6.afl", nullptr, nullptr};
    pln.paneltype = 2;
    pln.supptype = 4;
    pln.ff_hydraulic = 1;
    pln.ff_stickshaker = 1;
    pln.pex = 2.60f;
    pln.pey = -0.35f;
    pln.pez = 0.50f;
    pln.entype = 3;
    pln.bypass = 1;
    pln.numen = 2;
    pln.tmax = 1200.0f * con.lbstontn;
    pln.spooltime = 5.5f;
    pln.facejet = 2.4f * con.sftosmtr;
    pln.xarm[0] = pln.xarm[1] = 8.60f;
    pln.yarm[0] = -1.20f;
    pln.yarm[1] = 1.20f;
    pln.zarm[0] = pln.zarm[1] = 0.0f;
    pair(4, wing, 7.13f, 2.15f, 0.98f, 5.54f, 0.0f, -0.60f, 0, 4, 8, 2.5f, -0.5f);
    mark(pln.flap, 4, 1, 4);  // flaps from the fuselage side to 60 % of the half span
    mark(pln.sbrk, 4, 2, 3);
    mark(pln.ailn, 4, 6, 7);
    pair(8, tail, 2.90f, 1.10f, 0.62f, 11.70f, 0.0f, 2.50f, 20, 0, 4, -1.0f, -1.0f);
    mark(pln.elev, 8, 0, 3);
    surface(10, tail, 2.30f, 2.30f, 1.20f, 10.60f, 0.0f, 0.60f, 35, 90, 4, 0.0f, 0.0f);
    for (int i = 0; i < 4; i++) pln.rudd[10][i] = 1;
    C_to_C("slotted35.flp", flap_name);  // landing flaps 35 degrees
    controls(0.25f, 18, 18, 0.35f, 20, 15, 0.35f, 25);
    pln.sbrk_crat = 0.20f;
    pln.sbrk_def = 50.0f;
    pln.fuse_cd = 0.08f;
    const station fuse[9] = {{0.0f, -0.05f, 0.10f, 0.10f}, {1.0f, -0.05f, 0.45f, 0.45f}, {2.5f, 0.0f, 0.78f, 0.82f},
                             {4.0f, 0.0f, 0.80f, 0.85f}, {6.0f, 0.0f, 0.80f, 0.85f}, {8.0f, 0.05f, 0.66f, 0.70f},
                             {9.8f, 0.15f, 0.45f, 0.50f}, {11.6f, 0.30f, 0.25f, 0.30f}, {12.98f, 0.40f, 0.10f, 0.12f}};
    body(12, fuse, 9, 0.0f, 0.0f);
    nacelles(2.2f, 0.36f);
    masses(5.65f, -0.10f, 6160, 10600, 3220);
    gear(1, 50, 5.0f, 1.60f, 6.50f, 1.95f, -1.30f, -1.30f);
    pln.antiiceEQ = 1;
    pln.bitchinbettyEQ = 1;
}

// Light helicopter modelled on the Bell 206B-3: 317 shp turboshaft, two-blade rotors, skids.
void helicopter()
{
    common("N206SY", 0, 0, 0, 110, 130, 0);
    pln.is_heli = 1;
    const int heli_panel[8] = {1, 2, 3, 0, 5, 6, 7, 0};
    panel(heli_panel);
    const foils blade = {"naca0012_re3.afl", "naca0012_re6.afl", nullptr, nullptr};
    const foils tail = {"naca0012_re3.afl", nullptr, nullptr, nullptr};
    pln.pex = 1.30f;
    pln.pey = 0.35f;
    pln.pez = 1.90f;
    pln.entype = 2;
    pln.numen = 1;
    pln.pmax = 317.0f * con.hptowatt;  // the drive train's limit; the 420 shp engine gives it up to 8,000 ft
    pln.critalt = 8000.0f * con.fttomtrs;
    pln.omegamin = 205.0f * con.rpmtorsc;  // the torque law's idle: torque holds near full while the rotor droops
    pln.omegamax = 394.0f * con.rpmtorsc;
    pln.omegamingreen = 382.0f * con.rpmtorsc;
    pln.omegamaxgreen = 394.0f * con.rpmtorsc;
    pln.trotor_rat = 6.47f;
    pln.vertcant[0] = 85.0f;  // thrust up, mast tilted 5 degrees forward
    pln.vertcant[1] = 0.0f;
    pln.sidecant[1] = 90.0f;  // tail rotor pushes sideways against the main rotor torque
    // The collective's low stop lets the rotor autorotate at about its full rpm at maximum weight.
    const rotor main_rotor = {0, 2, 0, 394, 0, 3.5f, 15, 5.08f, 0.33f, 0.33f, 6, -10.0f, 0};
    const rotor tail_rotor = {0, 2, 0, 2550, 0, -7, 20, 0.825f, 0.135f, 0.135f, 3, 0.0f, 0};
    propeller(0, blade, main_rotor, 2.70f, 0.0f, 2.80f);
    propeller(1, blade, tail_rotor, 8.70f, -0.30f, 1.90f);
    pair(8, tail, 0.985f, 0.46f, 0.46f, 7.20f, 0.0f, 1.20f, 0, 0, 2, -2.0f, -2.0f);
    surface(10, tail, 1.0f, 1.0f, 0.6f, 8.40f, 0.0f, 1.30f, 30, 90, 2, 0.0f, 0.0f);
    controls(0.0f, 0, 0, 0.0f, 0, 0, 0.0f, 0);
    pln.elevcyclic = 10.0f;
    pln.ailncyclic = 8.0f;
    pln.fuse_cd = 0.40f;  // with the skids, mast and hub, which have no bodies of their own
    const station fuse[9] = {{0.0f, 1.20f, 0.10f, 0.15f}, {0.6f, 1.25f, 0.55f, 0.60f}, {1.5f, 1.30f, 0.64f, 0.75f},
                             {2.6f, 1.35f, 0.64f, 0.75f}, {3.6f, 1.45f, 0.50f, 0.60f}, {4.5f, 1.50f, 0.20f, 0.20f},
                             {6.0f, 1.50f, 0.17f, 0.17f}, {7.8f, 1.50f, 0.15f, 0.15f}, {9.5f, 1.50f, 0.12f, 0.12f}};
    body(12, fuse, 9, 0.0f, 0.0f);
    masses(2.65f, 1.30f, 1750, 3200, 610);
    pln.skidEQ = 1;
    pln.skidx = 1.40f;
    pln.skidy = 0.96f;
    pln.skidz = 0.0f;
    pln.skidl = 2.50f;
}

// Two-seat glider modelled on the Schleicher ASK 21: 17 m span, airbrakes, no engine. The centre
// of gravity is 0.40 m behind the root leading edge (the wing's forces act at its quarter chord,
// 2.76 m; the real range is 0.23 to 0.47 m) and the tailplane is set for about 50 kt, so that
// the glide is not spent on an elevator held up against a download. The laminar glider section
// stands in for the Wortmann profiles, root and tip.
void glider()
{
    common("D-SYLV", 35, 38, 97, 97, 151, 0);
    const foils wing = {"glider4415_re1.afl", nullptr, "glider2412_re1.afl", nullptr};
    const foils tail = {"naca0012_re3.afl", nullptr, nullptr, nullptr};
    pln.pex = 1.20f;
    pln.pey = 0.0f;
    pln.pez = 0.35f;
    pair(4, wing, 8.5f, 1.45f, 0.66f, 2.76f, 0.0f, 0.0f, 0, 4, 8, 1.0f, -1.0f);
    mark(pln.ailn, 4, 5, 7);
    mark(pln.splr, 4, 3, 3);
    pair(8, tail, 1.55f, 0.72f, 0.48f, 7.36f, 0.0f, 1.30f, 0, 0, 3, -4.0f, -4.0f);
    mark(pln.elev, 8, 0, 2);
    surface(10, tail, 1.20f, 1.30f, 0.85f, 7.00f, 0.0f, 0.20f, 15, 90, 3, 0.0f, 0.0f);
    for (int i = 0; i < 3; i++) pln.rudd[10][i] = 1;
    controls(0.22f, 25, 12, 0.35f, 25, 25, 0.40f, 30);
    pln.splr_crat = 0.15f;
    pln.splr_def = 60.0f;
    pln.fuse_cd = 0.045f;  // a smooth glass-fibre fuselage
    const station fuse[9] = {{0.0f, 0.0f, 0.08f, 0.08f}, {0.6f, 0.05f, 0.30f, 0.35f}, {1.4f, 0.10f, 0.34f, 0.45f},
                             {2.4f, 0.05f, 0.33f, 0.42f}, {3.4f, 0.05f, 0.22f, 0.30f}, {4.4f, 0.08f, 0.14f, 0.18f},
                             {5.6f, 0.10f, 0.10f, 0.13f}, {7.0f, 0.15f, 0.08f, 0.10f}, {8.35f, 0.20f, 0.05f, 0.06f}};
    body(12, fuse, 9, 0.0f, 0.0f);
    masses(2.80f, 0.0f, 794, 1323, 0);
    gear(0, 0, 0.5f, 0.90f, 3.05f, 0.10f, -0.62f, -0.62f);
}

struct sample {
    const char* file;
    void (*make)();
};

const sample samples[] = {
    {"Alder 180 Trainer.acf", trainer}, {"Birch 90 Twin.acf", twin}, {"Cedar 525 Jet.acf", jet},
    {"Dogwood 206 Helicopter.acf", helicopter}, {"Elm 21 Glider.acf", glider},
};

}  // namespace
}  // namespace sylvair

int main(int argc, char** argv)
{
    using namespace sylvair;
    if (argc != 2) {
        std::fprintf(stderr, "usage: acfgen FOLDER\n");
        return 2;
    }
    fill_constants();
    for (const sample& s : samples) {
        s.make();
        char path[1024];
        std::snprintf(path, sizeof path, "%s/%s", argv[1], s.file);
        if (!write_plane_file(path)) {
            std::fprintf(stderr, "acfgen: cannot write %s\n", path);
            return 1;
        }
    }
    return 0;
}
