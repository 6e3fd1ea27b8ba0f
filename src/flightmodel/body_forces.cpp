// body_forces.cpp -- fuselage, nacelle and body drag and cross-flow, speed brake, drag chute,
// gear drag, rockets, puffers, arresting cable, catapult and propeller torque roll; then the three
// force groups are turned into the world frame and divided by the (iced) mass and inertias.
#include "flightmodel/body_forces.h"

#include <cmath>

#include "aircraft/aircraft_parts.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/ground_contact.h"
#include "flightmodel/lifting_surfaces.h"
#include "output/cycle_dump.h"
#include "panel/panel_state.h"
#include "render/render_state.h"
#include "weather/weather_state.h"

namespace sylvair {

void rockets_and_puffers()
{
    if (ins.jato_on) {
        int th = intwrap(static_cast<int>(pln.jatotheta) % 360, 0, 359);
        addFaprop(pln.jatothrust * icos(th), 0.0f, pln.jatoz);
        addFnprop(pln.jatothrust * isin(th), pln.jatox, 0.0f);
        flt.jatoleft -= msc.prd;
        if (flt.jatoleft < 0.0f) ins.jato_on = 0;
    }
    if (set.cycout) {
        dump_line("After JATO:");
        aeroforcerep();
    }
    if (pln.puffEQ) {
        flt.L += pln.puffL * set.FC_roll;
        flt.M += pln.puffM * set.FC_ptch;
        flt.N += pln.puffN * set.FC_hdng;
    }
    if (set.cycout) {
        dump_line("After puffers:");
        propforcerep();
    }
}

// Yawing couple of a fuselage in sideslip per unit of volume and dynamic pressure (times
// sin 2 beta): slender-body theory gives the difference of the crosswise and lengthwise
// apparent-mass coefficients, about 0.9 for a fuselage's slenderness; the flow leaving the tail
// cone takes about half of that back, as wind-tunnel fuselages show.
constexpr float FUSELAGE_YAW_COUPLE = 0.5f;

static void fuselage_force()
{
    float v = flt.av + (pln.fusewash ? flt.DVinc[0] : 0.0f);
    float q = 0.5f * atm.rho * v * v;
    float a = fltlim(flt.Alpha, -15.0f, 15.0f);
    float b = fltlim(flt.Beta, -15.0f, 15.0f);
    float normal = 0.003f * a * pln.fuse_s_top * q;  // 0.27 per 90 degrees
    float side = 0.003f * b * pln.fuse_s_sid * q;
    float ab = std::sqrt(a * a + b * b);
    float cd = pln.fuse_cd + (0.27f - pln.fuse_cd) * ab / 90.0f;
    float area = pln.fuse_s_frn + ((pln.fuse_s_top + pln.fuse_s_sid) / 2.0f - pln.fuse_s_frn) * ab / 90.0f;
    addFaero(-cd * area * q, side, normal, pln.fusexcent, 0.0f, pln.fusezcent);
    // The flow round a body in sideslip also turns it further from the wind: a fuselage alone is
    // unstable in yaw. With the side force at the centroid of its side area alone, behind the
    // centre of gravity, the fuselage was a second fin: a light single had twice the
    // weathercock stability of the real one, and its spiral diverged.
    float couple = FUSELAGE_YAW_COUPLE * pln.fuse_vol * q * std::sin(2.0f * b * con.degtorad);
    flt.N += couple;
    if (set.cycout) {
        dump_line(" FUSELAGE:");
        dump_line("   speed=%7.2f m/s, density=%8.6f kg/cubic meter, alpha=%6.2f deg, beta=%6.2f deg (each limited to 15).",
                  static_cast<double>(v), static_cast<double>(atm.rho), static_cast<double>(a), static_cast<double>(b));
        dump_line("   cd=%7.4f, lift slope 0.003 per deg; areas: front=%7.3f, top=%7.3f, side=%7.3f, drag area=%7.3f sq m.",
                  static_cast<double>(cd), static_cast<double>(pln.fuse_s_frn), static_cast<double>(pln.fuse_s_top),
                  static_cast<double>(pln.fuse_s_sid), static_cast<double>(area));
        dump_line("   lift=%9.0f N, side=%9.0f N, drag=%9.0f N; yawing couple of the sideslip=%7.0f N-m.",
                  static_cast<double>(normal), static_cast<double>(side), static_cast<double>(cd * area * q),
                  static_cast<double>(couple));
        dump_blank();
    }
}

static void other_bodies()
{
    for (int p = 13; p <= 18; p++) {
        if (!have_this_part(p)) continue;
        float c = pln.fuse_cd, area = pln.misc_s, v = flt.av;
        if (p <= 16) {
            if (pln.entype == 3) continue;
            if (pln.entype == 1) c *= 2.0f;
            area = pln.nace_s;
            v = flt.av + flt.DVinc[p - 13];
        }
        addFaero(-c * area * 0.5f * atm.rho * v * v, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        if (set.cycout) {
            if (p <= 16)
                dump_line("Nacelle #%d", p - 12);
            else
                dump_line("Float/Fuel Tank #%d", p - 16);
            dump_line("   cd=%7.4f, area=%7.3f sq m, speed=%7.2f m/s, density=%8.6f kg/cubic meter, drag=%9.0f N.",
                      static_cast<double>(c), static_cast<double>(area), static_cast<double>(v),
                      static_cast<double>(atm.rho), static_cast<double>(c * area * 0.5f * atm.rho * v * v));
        }
    }
}

// World-frame components (east, north, up) of a force given in axes rolled mu, pitched gamma
// and turned chi from the world frame.
static void to_world(float fa, float fs, float fn, float sg, float cg, float sc, float cc, float sm, float cm,
                     float& e, float& n, float& u)
{
    e += fa * cg * sc + fs * (sm * sg * sc + cm * cc) - fn * (cm * sg * sc - sm * cc);
    n += fa * cg * cc + fs * (sm * sg * cc - cm * sc) - fn * (cm * sg * cc + sm * sc);
    u += fa * sg - fs * sm * cg + fn * cm * cg;
}

void set_a2()
{
    fuselage_force();
    other_bodies();
    float vv = flt.av * flt.av * atm.rho;
    if (pln.fbrkEQ && flt.sbrk > 0) {
        float drag = static_cast<float>(flt.sbrk) * pln.speedbrake_area * vv * 0.3075f;
        addFaero(-drag, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        if (set.cycout) dump_line("Speed brakes (setting %d): drag=%9.0f N.", flt.sbrk, static_cast<double>(drag));
    }
    if (pln.chuteEQ && ins.chute_on) {
        addFaero(-pln.chute_area * vv * 0.71f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        if (set.cycout) dump_line("Drag chute: drag=%9.0f N.", static_cast<double>(pln.chute_area * vv * 0.71f));
    }
    if (flt.wired) addFagear(-flt.m_total * car.trap_accel, 0.0f, 0.2f * pln.mgearz);

    ground_contact();

    if (set.gear_handle) {
        float k = pln.retractEQ ? 0.3f : 0.1f;
        addFaero(-k * pln.sgear * flt.Qstatic, 0.0f, 0.0f, pln.mgearx, 0.0f, pln.mgearz);
        if (set.cycout)
            dump_line("Landing gear down: drag=%9.0f N.", static_cast<double>(k * pln.sgear * flt.Qstatic));
    }
    if (!pln.is_heli && (pln.entype == 1 || pln.entype == 2) && (pln.numen == 1 || pln.propdir[0] == pln.propdir[1])) {
        // The rigging that trims the propellers' torque out at speed: it grows with the torque
        // the engines give (with the full-power torque whatever the power, it was a pure roll
        // to the right at idle, which chose the right wing to drop in a power-off stall).
        float torque = 0.0f;
        for (int i = 0; i < pln.numen && i < 4; i++) torque += fltmax2(flt.trq[i], 0.0f);
        flt.L += torque * 0.75f * flt.Qratio * static_cast<float>(pln.propdir[0]) * 2.0f;
    }

    if (set.cycout) {
        aeroforcerep();
        propforcerep();
        dump_banner("RUNNING GEAR AND GROUND FORCE TOTALS");
        dump_line("   f_axil=%9.0f N,   f_side=%9.0f N,   f_nrml=%9.0f N.", static_cast<double>(flt.faxilgear),
                  static_cast<double>(flt.fsidegear), static_cast<double>(flt.fnrmlgear));
        dump_blank();
    }
    float e = 0.0f, n = 0.0f, u = 0.0f;
    e += flt.faxilgear * flt.sinpsi + flt.fsidegear * flt.cospsi;
    n += flt.faxilgear * flt.cospsi - flt.fsidegear * flt.sinpsi;
    u += flt.fnrmlgear;
    to_world(flt.faxilaero, flt.fsideaero, flt.fnrmlaero, flt.sinavpath, flt.cosavpath, flt.sinahpath,
             flt.cosahpath, flt.sinphi_path, flt.cosphi_path, e, n, u);
    to_world(flt.faxilprop, flt.fsideprop, flt.fnrmlprop, flt.sinthe, flt.costhe, flt.sinpsi, flt.cospsi,
             flt.sinphi, flt.cosphi, e, n, u);
    float k = 1.0f + msc.ice;  // ice adds mass in proportion
    float mass = flt.m_total * k;
    flt.ax = e / mass;
    flt.ay = n / mass;
    flt.az = u / mass - atm.g;

    if (flt.cat_stage == 27) {
        flt.vx = 0.0;
        flt.vy = 0.0;
    } else if (flt.cat_stage == 28) {
        // The stroke reaches the stall speed over 100 m.
        float a = msc.est_Vs * msc.est_Vs / 200.0f;
        int ang = intwrap(static_cast<int>(car.catang) % 360, 0, 359);
        flt.ax = a * isin(ang);
        flt.ay = a * icos(ang);
    }

    float inertia = flt.m_total * k * k;
    flt.Pdot = flt.L / (pln.Jxx_unitmass * inertia) * con.radtodeg;
    flt.Qdot = flt.M / (pln.Jyy_unitmass * inertia) * con.radtodeg;
    flt.Rdot = flt.N / (pln.Jzz_unitmass * inertia) * con.radtodeg;
    if (set.cycout) {
        dump_banner("ACCELERATIONS");
        dump_line("   ax=%8.3f m/s/s east, ay=%8.3f m/s/s north, az=%8.3f m/s/s up (mass %8.1f kg).",
                  static_cast<double>(flt.ax), static_cast<double>(flt.ay), static_cast<double>(flt.az),
                  static_cast<double>(mass));
        dump_line("   Pdot=%8.3f, Qdot=%8.3f, Rdot=%8.3f degrees/second/second.", static_cast<double>(flt.Pdot),
                  static_cast<double>(flt.Qdot), static_cast<double>(flt.Rdot));
        dump_blank();
    }
}

}  // namespace sylvair
