// aircraft_file.cpp -- the aircraft file: value-by-value reader into pln (with unit
// conversion, presence flags and the checks made while reading), element and disc geometry
// of each part section, and the writer that produces the same layout with labels.
#include "aircraft/aircraft_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "aircraft/aircraft_parts.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/geometry_report.h"
#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform.h"

namespace sylvair {

float slat_alpha_inc;
char flap_name[400];

constexpr float PI = 3.14159265f;

// Values of the file (in file units) outside what any aircraft can have end the load, naming the
// line and the value: the flight model cannot fly them.
static float checked(float v, float lo, float hi, const char* what)
{
    char text[400];
    if (!value_in_range(v, lo, hi, what, text, sizeof text))
        MACIBM_exitalert("The aircraft file holds a value that no aircraft can have!", text,
                         "The aircraft in question is:", pln.C_file);
    return v;
}
static float flt_in(float lo, float hi, const char* what) { return checked(fltscan(pln.C_file), lo, hi, what); }
static float row_in(float lo, float hi, const char* what) { return checked(fltscanNOSN(pln.C_file), lo, hi, what); }
static int int_in(int lo, int hi, const char* what)
{
    int v = intscan(pln.C_file);
    checked(static_cast<float>(v), static_cast<float>(lo), static_cast<float>(hi), what);
    return v;
}

constexpr float LEN_FT = 2000.0f;     // ft: any position, span or chord on an aircraft
constexpr float ANGLE_DEG = 90.0f;    // deg: incidences, deflections, pitch limits
constexpr float MASS_LB = 2.0e6f;     // lb
constexpr float FORCE_LB = 1.0e6f;    // lb of thrust
constexpr float SPEED_UNITS = 3000.0f;  // indicator units (kt or mph)

static int is_wide(int code) { return (code >= 1 && code <= 3) || (code >= 5 && code <= 7); }

static void check_vspeed(float v, const char* line)
{
    if (v == 0.0f && !pln.is_heli)
        MACIBM_exitalert(line, "You need to change this in Framewright.", "", "");
}

// The eight instrument codes of the panel, locations 1..8, with the panel rules.
static void read_panel_codes(const char* name)
{
    std::memset(loc_of_ins, 0, sizeof loc_of_ins);
    std::memset(ins_of_loc, 0, sizeof ins_of_loc);
    int wide[2] = {0, 0};
    for (int loc = 1; loc <= 8; loc++) {
        int code = intscan(name);
        if (code < 0 || code > 8) {
            char l2[400];
            std::snprintf(l2, sizeof l2, "Location %d holds instrument code %d; the codes run from 0 to 8.", loc, code);
            MACIBM_exitalert("Invalid panel layout!", l2, "The aircraft in question is:", name);
        }
        if (pln.is_heli && code != 0 && (loc == 4 || loc == 8))
            MACIBM_exitalert("You have instruments selected for the right-most column in this helicopter!",
                             "Helicopters cannot have instruments in the right-most column!",
                             "The extra space is needed for increased low-angle visibility.",
                             "Go into Framewright and set the right-hand column to contain no instruments in the 'Panel' window.");
        loc_of_ins[code] = loc;
        ins_of_loc[loc] = code;
        if (is_wide(code)) wide[loc > 4]++;
        if (wide[0] > 3 || wide[1] > 3)
            MACIBM_exitalert("Invalid panel layout!",
                             "There can only be THREE WIDE INSTRUMENTS ON EACH ROW of the panel (the fourth must be narrow to fit!)",
                             "The WIDE instruments are the 'standard six', namely the airspeed, horizon, altimeter, turn-slip, HSI, and vertical speed.",
                             "Go into Framewright and select only 3 WIDE instruments for each row of instruments.");
    }
}

static void check_mass(float m, const char* line, const char* name)
{
    if (m < 1.0f)
        MACIBM_exitalert(line, "This defies the immutable laws of physics!",
                         "Please do not defy the immutable laws of physics!", name);
}

// A row of one boolean per element; a 1 on an existing part sets the presence flag.
static void read_control_row(int part, int row[19][8], int& present, const char* name)
{
    for (int i = 0; i < pln.els[part]; i++) {
        row[part][i] = bolscanNOSN(name);
        if (row[part][i] && have_this_part(part)) present = 1;
    }
    rln(name);
}

// A name from the file into C_s; it must name a file inside its folder, never a path elsewhere.
static void read_file_name(const char* name)
{
    stringscan(C_s, name, 400);
    if (std::strchr(C_s, '/') || std::strcmp(C_s, "..") == 0) {
        char l2[480];
        std::snprintf(l2, sizeof l2, "The file name '%s' names a folder; only plain file names are allowed.", C_s);
        MACIBM_exitalert("An error occurred during read-in of the aircraft file.", l2, "The aircraft in question is:",
                         name);
    }
}

static void read_airfoil_name(char path[400], const char* name)
{
    read_file_name(name);
    ap_dir("airfoils", C_s, path);
}

// Element areas and mean chords from the linear taper; ring areas, disc and rotating
// inertia of a propeller or rotor.
static void part_geometry(int part)
{
    int n = pln.els[part];
    float fn = static_cast<float>(n);
    for (int i = 0; i < n; i++) {
        float c1 = interp(0.0f, pln.Croot[part], fn, pln.Ctip[part], static_cast<float>(i));
        float c2 = interp(0.0f, pln.Croot[part], fn, pln.Ctip[part], static_cast<float>(i + 1));
        pln.s[part][i] = (c1 + c2) * pln.semilen[part] * 0.5f / fn;
        pln.mac[part][i] = c1 + c2 > 0.0f ? (c1 + c2 - c1 * c2 / (c1 + c2)) * 2.0f / 3.0f : 0.0f;
    }
    if (part > 3 || (pln.entype != 1 && pln.entype != 2)) return;
    float r = pln.semilen[part];
    trk_printf("\n%s", pln.is_heli ? (part == 0 ? "The main rotor " : "The tail rotor ") : "The propeller ");
    trk_printf("DISC AREA is broken down into rings for propwash distribution as follows:\n");
    for (int i = 0; i < n; i++) {
        float inner = static_cast<float>(i) / fn * r;
        float outer = static_cast<float>(i + 1) / fn * r;
        pln.ringarea[part][i] = PI * (outer * outer - inner * inner);
        trk_printf("   element number %d (lat arm=%5.2f ft):   ring area=%6.2f square meters.\n", i + 1,
                   get_wing_rarm(part, i) * con.mtrstoft, pln.ringarea[part][i]);
    }
    pln.discarea[part] = PI * r * r;
    float chord = (pln.Croot[part] + pln.Ctip[part]) * 0.5f;
    pln.miprop[part] = pln.numblades[part] * (r * chord) * (chord * 0.15f) * 0.75f * 300.0f * sqr(0.7071f * r);
}

void grabapart(int number, int part)
{
    const char* name = pln.C_file;
    checkpoint(number);
    read_airfoil_name(pln.Rafl0[part], name);
    read_airfoil_name(pln.Rafl1[part], name);
    read_airfoil_name(pln.Tafl0[part], name);
    read_airfoil_name(pln.Tafl1[part], name);
    if (part <= 3) {
        pln.propdir[part] = intscan(name) ? -1 : 1;
        // A propeller the engines turn needs blades and a pitch range.
        int turning = have_this_part(part);
        pln.numblades[part] = checked(fltscan(name), turning ? 1.0f : 0.0f, 20.0f, "number of blades");
        pln.des_adv[part] = flt_in(0.0f, 10000.0f, "design advance, in") * con.fttomtrs / 12.0f;
        pln.des_rpm[part] = flt_in(0.0f, 100000.0f, "design rpm") * con.rpmtorsc;
        pln.des_vel[part] = flt_in(0.0f, SPEED_UNITS, "design speed, kt") * con.ktstomsc;
        pln.minpitch[part] = flt_in(-ANGLE_DEG, ANGLE_DEG, "minimum pitch, deg");
        pln.maxpitch[part] = checked(fltscan(name), turning ? pln.minpitch[part] : -ANGLE_DEG, ANGLE_DEG,
                                     "maximum pitch (not below the minimum), deg");
    }
    pln.sweep1[part] = int_in(-360, 360, "sweep, deg");
    pln.sweepnow[part] = pln.sweep1[part];
    pln.sweep2[part] = int_in(-360, 360, "swept sweep, deg");
    pln.dihed[part] = int_in(-360, 360, "dihedral, deg");
    pln.semilen[part] = flt_in(0.0f, LEN_FT, "semi-length, ft") * con.fttomtrs;
    // A part that exists has a chord at its root.
    pln.Croot[part] = checked(fltscan(name), have_this_part(part) ? 0.01f : 0.0f, LEN_FT, "root chord, ft") * con.fttomtrs;
    pln.Ctip[part] = flt_in(0.0f, LEN_FT, "tip chord, ft") * con.fttomtrs;
    pln.xarm[part] = flt_in(-LEN_FT, LEN_FT, "root x, ft") * con.fttomtrs;
    pln.yarm[part] = flt_in(-LEN_FT, LEN_FT, "root y, ft") * con.fttomtrs;
    pln.zarm[part] = flt_in(-LEN_FT, LEN_FT, "root z, ft") * con.fttomtrs;
    pln.diffRe[part] = bolscan(name);
    pln.diffRT[part] = bolscan(name);
    pln.varsweepEQ[part] = bolscan(name);
    pln.els[part] = intscan(name);
    if (pln.els[part] < (have_this_part(part) ? 1 : 0) || pln.els[part] > 8) {
        char l2[400];
        std::snprintf(l2, sizeof l2, "Part %d is cut into %d elements; a part has 1 to 8 (0 when it is absent).", part,
                      pln.els[part]);
        pln.els[part] = 0;
        MACIBM_exitalert("An error occurred during read-in of the aircraft file.", l2,
                         "The aircraft in question is:", name);
    }
    for (int i = 0; i < pln.els[part]; i++) pln.anginc[part][i] = row_in(-ANGLE_DEG, ANGLE_DEG, "incidence, deg");
    rln(name);
    if (part >= 4 && part <= 7) {
        read_control_row(part, pln.ailn, pln.ailnEQ, name);
        read_control_row(part, pln.splr, pln.splrEQ, name);
        read_control_row(part, pln.flap, pln.flapEQ, name);
        read_control_row(part, pln.slat, pln.slatEQ, name);
        read_control_row(part, pln.sbrk, pln.sbrkEQ, name);
        read_control_row(part, pln.drud, pln.drudEQ, name);
    } else if (part == 8 || part == 9) {
        read_control_row(part, pln.elev, pln.elevEQ, name);
        read_control_row(part, pln.flap, pln.flapEQ, name);
        read_control_row(part, pln.slat, pln.slatEQ, name);
    } else if (part >= 10) {
        read_control_row(part, pln.rudd, pln.ruddEQ, name);
    }
    if (have_this_part(part)) part_geometry(part);
}

void read_plane_file()
{
    const char* name = pln.C_file;
    float ft = con.fttomtrs;

    checkpoint(100);
    pln.is_heli = bolscan(name);
    stringscan(pln.tailnum, name, 400);
    pln.asi_units = int_in(0, 9, "airspeed units");
    pln.Vso = flt_in(0.0f, SPEED_UNITS, "Vso");
    pln.Vs = flt_in(0.0f, SPEED_UNITS, "Vs");
    pln.Vfe = flt_in(0.0f, SPEED_UNITS, "Vfe");
    pln.Vno = flt_in(0.0f, SPEED_UNITS, "Vno");
    pln.Vne = flt_in(0.0f, SPEED_UNITS, "Vne");
    check_vspeed(pln.Vso, "You entered a Vso of zero!");
    check_vspeed(pln.Vs, "You entered a Vs  of zero!");
    check_vspeed(pln.Vfe, "You entered a Vfe of zero!");
    check_vspeed(pln.Vno, "You entered a Vno of zero!");
    check_vspeed(pln.Vne, "You entered a Vne of zero!");
    pln.Mmo = flt_in(0.0f, 10.0f, "Mmo");
    pln.pex = flt_in(-LEN_FT, LEN_FT, "pilot eye x, ft") * ft;
    pln.pey = flt_in(-LEN_FT, LEN_FT, "pilot eye y, ft") * ft;
    pln.pez = flt_in(-LEN_FT, LEN_FT, "pilot eye z, ft") * ft;
    pln.paneltype = int_in(1, 2, "panel type");
    pln.radiotype = int_in(0, 9, "radio type");
    pln.AStype = int_in(1, 3, "airspeed indicator type");
    pln.supptype = int_in(0, 7, "supplementary instrument");
    pln.HUDtype = int_in(0, 9, "HUD type");
    pln.VVItype = int_in(0, 9, "VVI type");
    read_panel_codes(name);
    pln.ff_hydraulic = bolscan(name);
    pln.ff_stickshaker = bolscan(name);

    checkpoint(101);
    pln.entype = int_in(0, 3, "engine type");
    pln.bypass = int_in(0, 1, "bypass");
    pln.numen = intscan(name);
    if (pln.numen < 0 || pln.numen > 4) {
        char l2[400];
        std::snprintf(l2, sizeof l2, "The file asks for %d engines; an aircraft has 0 to 4.", pln.numen);
        pln.numen = 0;
        MACIBM_exitalert("An error occurred during read-in of the aircraft file.", l2,
                         "The aircraft in question is:", name);
    }
    if (pln.numen == 0) pln.entype = 0;
    pln.pmax = flt_in(0.0f, 200000.0f, "power per engine, hp") * con.hptowatt;
    pln.critalt = flt_in(-LEN_FT, 200000.0f, "critical altitude, ft") * ft;
    pln.omegamin = flt_in(0.0f, 100000.0f, "idle rpm") * con.rpmtorsc;
    pln.omegamax = flt_in(0.0f, 100000.0f, "maximum rpm") * con.rpmtorsc;
    pln.omegamingreen = flt_in(0.0f, 100000.0f, "green arc low, rpm") * con.rpmtorsc;
    pln.omegamaxgreen = flt_in(0.0f, 100000.0f, "green arc high, rpm") * con.rpmtorsc;
    pln.tmax = flt_in(0.0f, FORCE_LB, "thrust per engine, lb") * con.lbstontn;
    pln.spooltime = flt_in(0.0f, 600.0f, "spool time, s");
    pln.facejet = flt_in(0.0f, 10000.0f, "intake face, sq ft") * con.sftosmtr;
    pln.burnerinc = flt_in(0.0f, FORCE_LB, "afterburner thrust, lb") * con.lbstontn;
    pln.revthrustEQ = bolscan(name);
    pln.vertcant[0] = flt_in(-180.0f, 180.0f, "engine 1 vertical cant, deg");
    pln.sidecant[0] = flt_in(-180.0f, 180.0f, "engine 1 side cant, deg");
    pln.vertcant[1] = flt_in(-180.0f, 180.0f, "engine 2 vertical cant, deg");
    pln.sidecant[1] = flt_in(-180.0f, 180.0f, "engine 2 side cant, deg");
    for (int n = pln.is_heli ? 2 : 1; n < 4; n++) {
        pln.vertcant[n] = pln.vertcant[0];
        pln.sidecant[n] = pln.sidecant[0];
    }
    pln.trotor_rat = flt_in(0.0f, 100.0f, "tail rotor speed ratio");
    pln.vectEQ = bolscan(name);
    pln.varpitchEQ = bolscan(name);

    pln.ailnEQ = pln.splrEQ = pln.flapEQ = pln.slatEQ = 0;
    pln.sbrkEQ = pln.drudEQ = pln.elevEQ = pln.ruddEQ = 0;
    for (int part = 0; part <= 11; part++) grabapart(102 + part, part);

    checkpoint(114);
    read_file_name(name);
    C_to_C(C_s, flap_name);
    pln.hstabtype = int_in(0, 1, "tail type");
    float trim = flt_in(-ANGLE_DEG, ANGLE_DEG, "stabiliser trim, deg");
    pln.flyingstabEQ = std::fabs(trim) > 0.01f && !pln.is_heli;
    pln.hstbtrimmax = pln.flyingstabEQ ? trim : (pln.is_heli ? 1.0f : 0.5f);

    checkpoint(115);
    pln.ailn_crat = flt_in(0.0f, 1.0f, "aileron chord ratio");
    pln.elev_crat = flt_in(0.0f, 1.0f, "elevator chord ratio");
    pln.rudd_crat = flt_in(0.0f, 1.0f, "rudder chord ratio");
    pln.splr_crat = flt_in(0.0f, 1.0f, "spoiler chord ratio");
    pln.drud_crat = flt_in(0.0f, 1.0f, "brake rudder chord ratio");
    pln.sbrk_crat = flt_in(0.0f, 1.0f, "speed brake chord ratio");
    pln.ailn_up = flt_in(-ANGLE_DEG, ANGLE_DEG, "aileron up, deg");
    pln.ailn_dn = flt_in(-ANGLE_DEG, ANGLE_DEG, "aileron down, deg");
    pln.elev_up = flt_in(-ANGLE_DEG, ANGLE_DEG, "elevator up, deg");
    pln.elev_dn = flt_in(-ANGLE_DEG, ANGLE_DEG, "elevator down, deg");
    pln.rudd_def = flt_in(-ANGLE_DEG, ANGLE_DEG, "rudder, deg");
    pln.splr_def = flt_in(-ANGLE_DEG, ANGLE_DEG, "spoiler, deg");
    pln.drud_def = flt_in(-ANGLE_DEG, ANGLE_DEG, "brake rudder, deg");
    pln.sbrk_def = flt_in(-ANGLE_DEG, ANGLE_DEG, "speed brake, deg");
    slat_alpha_inc = flt_in(-ANGLE_DEG, ANGLE_DEG, "slat stall-angle increment, deg");
    pln.con_smooth = int_in(1, 3, "control effectiveness law");

    checkpoint(116);
    pln.fuse_cd = flt_in(0.0f, 10.0f, "fuselage drag coefficient");
    pln.fusewash = bolscan(name);
    pln.nace_eq = bolscan(name);
    pln.misc_eq = bolscan(name);
    pln.misc_x = flt_in(-LEN_FT, LEN_FT, "miscellaneous body x, ft") * ft;
    pln.misc_y = flt_in(-LEN_FT, LEN_FT, "miscellaneous body y, ft") * ft;
    pln.misc_z = flt_in(-LEN_FT, LEN_FT, "miscellaneous body z, ft") * ft;
    rln(name);
    rln(name);
    rln(name);
    for (int part = 12; part <= 18; part++) {
        for (int st = 0; st <= 8; st++) {
            for (int pt = 0; pt <= 7; pt++) {
                pln.body_x[part][st][pt] = row_in(-LEN_FT, LEN_FT, "body point x, ft") * ft;
                pln.body_y[part][st][pt] = row_in(-LEN_FT, LEN_FT, "body point y, ft") * ft;
                pln.body_z[part][st][pt] = row_in(-LEN_FT, LEN_FT, "body point z, ft") * ft;
                rln(name);
            }
        }
    }

    checkpoint(117);
    cgx = flt_in(-LEN_FT, LEN_FT, "centre of gravity x, ft") * ft;
    cgz = flt_in(-LEN_FT, LEN_FT, "centre of gravity z, ft") * ft;
    float empty = fltscan(name), max = fltscan(name);
    pln.m_empty = empty * con.lbstokgs;
    pln.m_max = max * con.lbstokgs;
    check_mass(pln.m_empty, "You have entered an empty weight of zero!", name);
    check_mass(pln.m_max, "You have entered a maximum weight of zero!", name);
    checked(empty, 10.0f, MASS_LB, "empty weight, lb");
    checked(max, 10.0f, MASS_LB, "maximum weight, lb");
    pln.m_fuel = flt_in(0.0f, MASS_LB, "fuel, lb") * con.lbstokgs;
    pln.m_jettison = flt_in(0.0f, MASS_LB, "jettisonable load, lb") * con.lbstokgs;
    pln.jettisonEQ = pln.m_jettison > 0.1f;

    checkpoint(118);
    pln.gearEQ = bolscan(name);
    pln.retractEQ = bolscan(name) && pln.gearEQ;
    pln.skidEQ = bolscan(name);
    pln.nwsteer = flt_in(-180.0f, 180.0f, "steering, deg");
    pln.nwsteerEQ = pln.nwsteer != 0.0f;
    pln.sgear = flt_in(0.0f, 10000.0f, "gear drag area, sq ft") * con.sftosmtr;
    pln.ngearx = flt_in(-LEN_FT, LEN_FT, "steerable wheel x, ft") * ft;
    pln.ngearz = flt_in(-LEN_FT, LEN_FT, "steerable wheel z, ft") * ft;
    pln.mgearx = flt_in(-LEN_FT, LEN_FT, "main gear x, ft") * ft;
    if (pln.ngearx > pln.mgearx) pln.nwsteer = -pln.nwsteer;
    pln.mgeary = flt_in(-LEN_FT, LEN_FT, "main gear y, ft") * ft;
    pln.mgearz = flt_in(-LEN_FT, LEN_FT, "main gear z, ft") * ft;
    pln.skidx = flt_in(-LEN_FT, LEN_FT, "skid front x, ft") * ft;
    pln.skidy = flt_in(-LEN_FT, LEN_FT, "skid y, ft") * ft;
    pln.skidz = flt_in(-LEN_FT, LEN_FT, "skid z, ft") * ft;
    pln.skidl = flt_in(-LEN_FT, LEN_FT, "skid length, ft") * ft;

    checkpoint(119);
    pln.jatox = flt_in(-LEN_FT, LEN_FT, "JATO x, ft") * ft;
    pln.jatoz = flt_in(-LEN_FT, LEN_FT, "JATO z, ft") * ft;
    pln.jatotheta = flt_in(-180.0f, 180.0f, "JATO angle, deg");
    pln.jatothrust = flt_in(0.0f, FORCE_LB, "JATO thrust, lb") * con.lbstontn;
    pln.jatodur = flt_in(0.0f, 3600.0f, "JATO duration, s");
    pln.jatoEQ = pln.jatodur > 0.1f;
    pln.stabroll = flt_in(-10.0f, 10.0f, "stabiliser roll share");
    pln.ailpitch = flt_in(-10.0f, 10.0f, "aileron pitch share");
    pln.ailflaps = flt_in(-10.0f, 10.0f, "aileron flap share");
    pln.antiiceEQ = bolscan(name);
    pln.arrestingEQ = bolscan(name);
    pln.bitchinbettyEQ = bolscan(name);
    pln.autosbrkEQ = bolscan(name);
    pln.autofbrkEQ = bolscan(name);
    pln.autosweepEQ = bolscan(name);
    pln.autoslatEQ = bolscan(name);
    pln.speedbrake_area = flt_in(0.0f, 10000.0f, "speed brake area, sq ft") * con.sftosmtr;
    pln.fbrkEQ = pln.speedbrake_area > 0.01f;
    pln.chute_area = flt_in(0.0f, 10000.0f, "drag chute area, sq ft") * con.sftosmtr;
    pln.chuteEQ = pln.chute_area > 0.01f;

    checkpoint(120);
    pln.elevcyclic = flt_in(-ANGLE_DEG, ANGLE_DEG, "pitch cyclic, deg");
    pln.ailncyclic = flt_in(-ANGLE_DEG, ANGLE_DEG, "roll cyclic, deg");
    pln.puffL = flt_in(-1.0e7f, 1.0e7f, "roll puffer, ft lb") * con.ftlbtonm;
    pln.puffM = flt_in(-1.0e7f, 1.0e7f, "pitch puffer, ft lb") * con.ftlbtonm;
    pln.puffN = flt_in(-1.0e7f, 1.0e7f, "yaw puffer, ft lb") * con.ftlbtonm;
    pln.puffEQ = pln.puffL > 0.0f || pln.puffM > 0.0f || pln.puffN > 0.0f;

    checkpoint(121);
    pln.ASloV = flt_in(0.0f, SPEED_UNITS, "stability blend low speed");
    pln.AShiV = flt_in(0.0f, SPEED_UNITS, "stability blend high speed");
    if (pln.AShiV < pln.ASloV + 1.0f) pln.AShiV = pln.ASloV + 1.0f;
    float* pairs[6][2] = {{&pln.ASmaxp1, &pln.ASp1}, {&pln.ASmaxh1, &pln.ASh1}, {&pln.ASmaxr1, &pln.ASr1},
                          {&pln.ASmaxp2, &pln.ASp2}, {&pln.ASmaxh2, &pln.ASh2}, {&pln.ASmaxr2, &pln.ASr2}};
    for (auto& pair : pairs) {
        *pair[0] = row_in(-1000.0f, 1000.0f, "artificial stability target");
        *pair[1] = row_in(-1000.0f, 1000.0f, "artificial stability gain");
        rln(name);
    }
    pln.collectEQ = pln.is_heli;
}

// ---- writer ----

// A float converted back to file units carries the single-precision error of the
// conversion; seven significant digits are all a float holds, so round to them.
static double file_value(float v, float per_unit)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v) / static_cast<double>(per_unit));
    return std::strtod(text, nullptr);
}

static void put_flt(float v, float per_unit, const char* label)
{
    ouf << file_value(v, per_unit) << ' ' << label << '\n';
}

static void put_int(int v, const char* label) { ouf << v << ' ' << label << '\n'; }

static void put_checkpoint(int number) { ouf << '\n' << number << " checkpoint\n\n"; }

static const char* bare_name(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

static void put_row(const int row[19][8], int part, const char* label)
{
    for (int i = 0; i < pln.els[part]; i++) ouf << row[part][i] << ' ';
    ouf << label << '\n';
}

static void put_part(int part)
{
    float ft = con.fttomtrs;
    put_checkpoint(102 + part);
    ouf << bare_name(pln.Rafl0[part]) << '\n' << bare_name(pln.Rafl1[part]) << '\n';
    ouf << bare_name(pln.Tafl0[part]) << '\n' << bare_name(pln.Tafl1[part]) << '\n';
    if (part <= 3) {
        put_int(pln.propdir[part] == -1 ? 1 : 0, "turning sense reversed");
        put_flt(pln.numblades[part], 1.0f, "blades");
        put_flt(pln.des_adv[part], ft / 12.0f, "design advance, in");
        put_flt(pln.des_rpm[part], con.rpmtorsc, "design rpm");
        put_flt(pln.des_vel[part], con.ktstomsc, "design speed, kt");
        put_flt(pln.minpitch[part], 1.0f, "minimum pitch, deg");
        put_flt(pln.maxpitch[part], 1.0f, "maximum pitch, deg");
    }
    put_int(pln.sweep1[part], "sweep, deg");
    put_int(pln.sweep2[part], "swept sweep, deg");
    put_int(pln.dihed[part], "dihedral, deg");
    put_flt(pln.semilen[part], ft, "semi-length, ft");
    put_flt(pln.Croot[part], ft, "root chord, ft");
    put_flt(pln.Ctip[part], ft, "tip chord, ft");
    put_flt(pln.xarm[part], ft, "root x, ft");
    put_flt(pln.yarm[part], ft, "root y, ft");
    put_flt(pln.zarm[part], ft, "root z, ft");
    put_int(pln.diffRe[part], "two Reynolds numbers");
    put_int(pln.diffRT[part], "tip airfoil differs");
    put_int(pln.varsweepEQ[part], "variable sweep");
    put_int(pln.els[part], "elements");
    for (int i = 0; i < pln.els[part]; i++) ouf << file_value(pln.anginc[part][i], 1.0f) << ' ';
    ouf << "incidence, deg\n";
    if (part >= 4 && part <= 7) {
        put_row(pln.ailn, part, "aileron");
        put_row(pln.splr, part, "spoiler");
        put_row(pln.flap, part, "flap");
        put_row(pln.slat, part, "slat");
        put_row(pln.sbrk, part, "speed brake");
        put_row(pln.drud, part, "brake rudder");
    } else if (part == 8 || part == 9) {
        put_row(pln.elev, part, "elevator");
        put_row(pln.flap, part, "flap");
        put_row(pln.slat, part, "slat");
    } else if (part >= 10) {
        put_row(pln.rudd, part, "rudder");
    }
}

int write_plane_file(const char* path)
{
    if (!ouf_open(path, KIND_ANY, ACF_VERSION)) return 0;
    float ft = con.fttomtrs;

    put_checkpoint(100);
    put_int(pln.is_heli, "helicopter");
    ouf << pln.tailnum << '\n';
    put_int(pln.asi_units, "airspeed units (2 knots)");
    put_flt(pln.Vso, 1.0f, "Vso");
    put_flt(pln.Vs, 1.0f, "Vs");
    put_flt(pln.Vfe, 1.0f, "Vfe");
    put_flt(pln.Vno, 1.0f, "Vno");
    put_flt(pln.Vne, 1.0f, "Vne");
    put_flt(pln.Mmo, 1.0f, "Mmo");
    put_flt(pln.pex, ft, "pilot eye x, ft");
    put_flt(pln.pey, ft, "pilot eye y, ft");
    put_flt(pln.pez, ft, "pilot eye z, ft");
    put_int(pln.paneltype, "panel type");
    put_int(pln.radiotype, "radio type");
    put_int(pln.AStype, "airspeed indicator type");
    put_int(pln.supptype, "supplementary instrument");
    put_int(pln.HUDtype, "HUD type");
    put_int(pln.VVItype, "VVI type");
    for (int loc = 1; loc <= 8; loc++) {
        char label[32];
        std::snprintf(label, sizeof label, "instrument at location %d", loc);
        put_int(ins_of_loc[loc], label);
    }
    put_int(pln.ff_hydraulic, "hydraulic controls");
    put_int(pln.ff_stickshaker, "stick shaker");

    put_checkpoint(101);
    put_int(pln.entype, "engine type");
    put_int(pln.bypass, "bypass");
    put_int(pln.numen, "engines");
    put_flt(pln.pmax, con.hptowatt, "power per engine, hp");
    put_flt(pln.critalt, ft, "critical altitude, ft");
    put_flt(pln.omegamin, con.rpmtorsc, "idle rpm");
    put_flt(pln.omegamax, con.rpmtorsc, "maximum rpm");
    put_flt(pln.omegamingreen, con.rpmtorsc, "green arc low, rpm");
    put_flt(pln.omegamaxgreen, con.rpmtorsc, "green arc high, rpm");
    put_flt(pln.tmax, con.lbstontn, "thrust per engine, lb");
    put_flt(pln.spooltime, 1.0f, "spool time, s");
    put_flt(pln.facejet, con.sftosmtr, "intake face, sq ft");
    put_flt(pln.burnerinc, con.lbstontn, "afterburner thrust, lb");
    put_int(pln.revthrustEQ, "thrust reversers");
    put_flt(pln.vertcant[0], 1.0f, "engine 1 vertical cant, deg");
    put_flt(pln.sidecant[0], 1.0f, "engine 1 side cant, deg");
    put_flt(pln.vertcant[1], 1.0f, "engine 2 vertical cant, deg");
    put_flt(pln.sidecant[1], 1.0f, "engine 2 side cant, deg");
    put_flt(pln.trotor_rat, 1.0f, "tail rotor speed ratio");
    put_int(pln.vectEQ, "vectored thrust");
    put_int(pln.varpitchEQ, "variable pitch");

    for (int part = 0; part <= 11; part++) put_part(part);

    put_checkpoint(114);
    ouf << flap_name << '\n';
    put_int(pln.hstabtype, "tail type (1 stabilator)");
    put_flt(pln.flyingstabEQ ? pln.hstbtrimmax : 0.0f, 1.0f, "stabiliser trim, deg");

    put_checkpoint(115);
    put_flt(pln.ailn_crat, 1.0f, "aileron chord ratio");
    put_flt(pln.elev_crat, 1.0f, "elevator chord ratio");
    put_flt(pln.rudd_crat, 1.0f, "rudder chord ratio");
    put_flt(pln.splr_crat, 1.0f, "spoiler chord ratio");
    put_flt(pln.drud_crat, 1.0f, "brake rudder chord ratio");
    put_flt(pln.sbrk_crat, 1.0f, "speed brake chord ratio");
    put_flt(pln.ailn_up, 1.0f, "aileron up, deg");
    put_flt(pln.ailn_dn, 1.0f, "aileron down, deg");
    put_flt(pln.elev_up, 1.0f, "elevator up, deg");
    put_flt(pln.elev_dn, 1.0f, "elevator down, deg");
    put_flt(pln.rudd_def, 1.0f, "rudder, deg");
    put_flt(pln.splr_def, 1.0f, "spoiler, deg");
    put_flt(pln.drud_def, 1.0f, "brake rudder, deg");
    put_flt(pln.sbrk_def, 1.0f, "speed brake, deg");
    put_flt(slat_alpha_inc, 1.0f, "slat stall-angle increment, deg");
    put_int(pln.con_smooth, "control effectiveness law");

    put_checkpoint(116);
    put_flt(pln.fuse_cd, 1.0f, "fuselage drag coefficient");
    put_int(pln.fusewash, "fuselage in propwash");
    put_int(pln.nace_eq, "nacelles");
    put_int(pln.misc_eq, "miscellaneous body");
    put_flt(pln.misc_x, ft, "miscellaneous body x, ft");
    put_flt(pln.misc_y, ft, "miscellaneous body y, ft");
    put_flt(pln.misc_z, ft, "miscellaneous body z, ft");
    ouf << "body sections: fuselage, nacelles 1 to 4, miscellaneous left and right\n";
    ouf << "9 stations of 8 points each, top (0) round the right side to the bottom (4) and up the left\n";
    ouf << "x y z, ft\n";
    for (int part = 12; part <= 18; part++) {
        for (int st = 0; st <= 8; st++) {
            for (int pt = 0; pt <= 7; pt++) {
                ouf << file_value(pln.body_x[part][st][pt], ft) << ' ' << file_value(pln.body_y[part][st][pt], ft)
                    << ' ' << file_value(pln.body_z[part][st][pt], ft) << '\n';
            }
        }
    }

    put_checkpoint(117);
    put_flt(cgx, ft, "centre of gravity x, ft");
    put_flt(cgz, ft, "centre of gravity z, ft");
    put_flt(pln.m_empty, con.lbstokgs, "empty weight, lb");
    put_flt(pln.m_max, con.lbstokgs, "maximum weight, lb");
    put_flt(pln.m_fuel, con.lbstokgs, "fuel, lb");
    put_flt(pln.m_jettison, con.lbstokgs, "jettisonable load, lb");

    put_checkpoint(118);
    put_int(pln.gearEQ, "wheels");
    put_int(pln.retractEQ, "retractable");
    put_int(pln.skidEQ, "skids");
    put_flt(pln.ngearx > pln.mgearx ? -pln.nwsteer : pln.nwsteer, 1.0f, "steering, deg");
    put_flt(pln.sgear, con.sftosmtr, "gear drag area, sq ft");
    put_flt(pln.ngearx, ft, "steerable wheel x, ft");
    put_flt(pln.ngearz, ft, "steerable wheel z, ft");
    put_flt(pln.mgearx, ft, "main gear x, ft");
    put_flt(pln.mgeary, ft, "main gear y, ft");
    put_flt(pln.mgearz, ft, "main gear z, ft");
    put_flt(pln.skidx, ft, "skid front x, ft");
    put_flt(pln.skidy, ft, "skid y, ft");
    put_flt(pln.skidz, ft, "skid z, ft");
    put_flt(pln.skidl, ft, "skid length, ft");

    put_checkpoint(119);
    put_flt(pln.jatox, ft, "JATO x, ft");
    put_flt(pln.jatoz, ft, "JATO z, ft");
    put_flt(pln.jatotheta, 1.0f, "JATO angle, deg");
    put_flt(pln.jatothrust, con.lbstontn, "JATO thrust, lb");
    put_flt(pln.jatodur, 1.0f, "JATO duration, s");
    put_flt(pln.stabroll, 1.0f, "stabiliser roll share");
    put_flt(pln.ailpitch, 1.0f, "aileron pitch share");
    put_flt(pln.ailflaps, 1.0f, "aileron flap share");
    put_int(pln.antiiceEQ, "anti-ice");
    put_int(pln.arrestingEQ, "arresting hook");
    put_int(pln.bitchinbettyEQ, "spoken warnings");
    put_int(pln.autosbrkEQ, "automatic speed brakes");
    put_int(pln.autofbrkEQ, "automatic wheel brakes");
    put_int(pln.autosweepEQ, "automatic sweep");
    put_int(pln.autoslatEQ, "automatic slats");
    put_flt(pln.speedbrake_area, con.sftosmtr, "speed brake area, sq ft");
    put_flt(pln.chute_area, con.sftosmtr, "drag chute area, sq ft");

    put_checkpoint(120);
    put_flt(pln.elevcyclic, 1.0f, "pitch cyclic, deg");
    put_flt(pln.ailncyclic, 1.0f, "roll cyclic, deg");
    put_flt(pln.puffL, con.ftlbtonm, "roll puffer, ft lb");
    put_flt(pln.puffM, con.ftlbtonm, "pitch puffer, ft lb");
    put_flt(pln.puffN, con.ftlbtonm, "yaw puffer, ft lb");

    put_checkpoint(121);
    put_flt(pln.ASloV, 1.0f, "stability blend low speed");
    put_flt(pln.AShiV, 1.0f, "stability blend high speed");
    const float pairs[6][2] = {{pln.ASmaxp1, pln.ASp1}, {pln.ASmaxh1, pln.ASh1}, {pln.ASmaxr1, pln.ASr1},
                               {pln.ASmaxp2, pln.ASp2}, {pln.ASmaxh2, pln.ASh2}, {pln.ASmaxr2, pln.ASr2}};
    const char* labels[6] = {"low-speed pitch rate, gain", "low-speed yaw rate, gain", "low-speed roll rate, gain",
                             "high-speed alpha, gain", "high-speed beta, gain", "high-speed roll rate, gain"};
    for (int k = 0; k < 6; k++)
        ouf << file_value(pairs[k][0], 1.0f) << ' ' << file_value(pairs[k][1], 1.0f) << ' ' << labels[k] << '\n';
    ouf.close();
    return ouf.good() ? 1 : 0;
}

}  // namespace sylvair
