// control_laws.cpp -- the control laws: stick request, autopilot (heading, navigation,
// altitude, vertical speed, glide slope, airspeed), artificial stability, failures and
// hydraulic power, trims, surface deflections, cyclic and tail-rotor pitch, engine cants,
// touchdown automation. Writes set (YK_*, FC_*, parkbrake), flt (deflections, trim, sbrk,
// proppitch[1]), pln (cant sines and cosines), ott.
#include "systems/control_laws.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/panel_update.h"
#include "systems/joystick.h"
#include "systems/systems_state.h"
#include "ui/window_events.h"
#include "world/world_state.h"

namespace sylvair {

constexpr float BANK_CAP = 30.0f;        // deg, largest bank the autopilot commands
constexpr float INTERCEPT_CAP = 30.0f;   // deg, largest intercept angle onto a radial or localizer
constexpr float THROTTLE_SLEW = 0.1f;    // autothrottle travel per second

static int old_alt;             // the vertical autopilot was engaged last frame
static float initial_trim;      // pitch trim when the vertical autopilot engaged
static float tune;              // deg, integrated flight-path correction of the vertical autopilot
static float o_throt;           // autothrottle command last frame
static float o_speed;           // kt, indicated airspeed last frame
static int old_onsurface;       // on the surface last frame
static int old_revthrust;       // some engine reversed last frame

void reset_control_laws()
{
    old_alt = 0;
    initial_trim = tune = 0.0f;
    o_throt = o_speed = 0.0f;
    old_onsurface = old_revthrust = 0;
}

void otto_disconnect()
{
    ott.HDSLCT = ott.NAV[0] = ott.NAV[1] = 0;
    ott.ALHOLD = ott.VVHOLD = ott.GS2 = ott.ASHOLD = 0;
}

// Indicated airspeed over the estimated stall speed (0 before an aircraft is loaded).
static float speed_over_stall()
{
    if (msc.est_Vs <= 0.0f) return 0.0f;
    return flt.vind * con.ktstomsc / msc.est_Vs;
}

// Target course of the lateral autopilot, deg true 0..360.
static float lateral_course()
{
    if (ott.HDSLCT) return static_cast<float>(nav.hdsel);
    int r = ott.NAV[0] ? 0 : 1;
    float c;
    if (r == 0 && pln.supptype != 1 && pln.supptype != 7)
        c = nav.gps_lock_crs;
    else if (nav.ilsgs[r] == 9)
        c = nav.obs[r] + static_cast<float>(env.mvar);  // the radial is magnetic
    else
        c = nav.ilscrs[r];
    c += fltlim(800.0f * nav.hdef[r] / fallout(flt.vind, -1.0f, 1.0f), -INTERCEPT_CAP, INTERCEPT_CAP);
    return fltwrap(c, 0.0f, 360.0f);
}

// Bank toward the course, limited to a standard-rate turn and 30 degrees.
static void lateral_autopilot(float k)
{
    float e = fltwrap(lateral_course() - flt.psi, -180.0f, 180.0f);
    float standard_rate = std::atan(flt.v * con.pi / (con.g * 60.0f)) * con.radtodeg;
    e = fltlim(e, -standard_rate, standard_rate);
    e = fltlim(e, -BANK_CAP, BANK_CAP);
    set.YK_roll = ((e - flt.phi180) * 0.01f - flt.P * 0.001f - flt.Pdot * 0.0001f) * k;
    if (pln.is_heli) set.YK_hdng = (-0.05f * flt.Beta - 0.05f * flt.R) * k;
}

// Flies a vertical speed through the pitch trim, leaving the stick to the pilot.
static void vertical_autopilot(float k)
{
    if (!ott.ALHOLD && !ott.VVHOLD && !ott.GS2) {
        old_alt = 0;
        return;
    }
    if (!old_alt) {
        old_alt = 1;
        initial_trim = flt.trim;
        tune = 0.0f;
    }
    float w = 0.0f;  // m/s, target vertical speed
    if (ott.VVHOLD) w = ott.vv_hold;
    if (ott.ALHOLD) w = fltlim(0.05f * (ott.al_hold - flt.h_ind), -std::fabs(ott.vv_hold), std::fabs(ott.vv_hold));
    if (ott.GS2) w = -flt.v * std::sin((2.0f * nav.vdef[1] + static_cast<float>(nav.ilsgs[1])) * con.degtorad);
    tune += ((w - flt.vu) * 0.1f + (0.0f - flt.az) * 0.2f) * msc.prd;
    float climb = flt.v > 0.0f ? w / flt.v : 0.0f;
    float gamma = std::asin(fltlim(climb, -0.99f, 0.99f)) * con.radtodeg + tune;
    float f1 = pln.is_heli ? 0.1f : 1.0f;
    if (rel.sttrim)
        flt.trim = ((gamma - flt.the180) * f1 * 0.5f - flt.Q * 0.1f) * pln.hstbtrimmax * k + initial_trim;
    if (std::fabs(flt.trim) > pln.hstbtrimmax) tune *= 0.95f;
    flt.trim = fltlim(flt.trim, -pln.hstbtrimmax, pln.hstbtrimmax);
}

static void autothrottle()
{
    o_throt = set.FC_thro;
    set.YK_thro = (ott.as_hold - flt.vind) * 0.05f + 0.5f - ((flt.vind - o_speed) / msc.prd) * 0.25f;
    o_speed = flt.vind;
    float slew = THROTTLE_SLEW * msc.prd;
    set.YK_thro = fltlim(set.YK_thro, o_throt - slew, o_throt + slew);
}

// Blends the low-speed rate law with the high-speed angle law of the stability system.
static void artificial_stability(float k)
{
    float wl;
    if (pln.AShiV > pln.ASloV)
        wl = fltlim((pln.AShiV - flt.vind) / (pln.AShiV - pln.ASloV), 0.0f, 1.0f);
    else
        wl = flt.vind < pln.ASloV ? 1.0f : 0.0f;
    float wh = 1.0f - wl;
    float p = set.YK_ptch + (pln.hstbtrimmax > 0.0f ? 0.5f * flt.trim / pln.hstbtrimmax : 0.0f);
    float y = set.YK_hdng + 0.5f * flt.rud_trim;
    float r = set.YK_roll + 0.5f * flt.ail_trim;
    float g = rel.stbaug ? k : 0.0f;
    float gy = flt.onsurface ? 0.0f : g;
    set.FC_ptch = set.YK_ptch + g * (wl * pln.ASp1 * (p * pln.ASmaxp1 - flt.Q) + wh * pln.ASp2 * (p * pln.ASmaxp2 - flt.Alpha));
    set.FC_hdng = set.YK_hdng + gy * (wl * pln.ASh1 * (y * pln.ASmaxh1 - flt.R) + wh * pln.ASh2 * (y * pln.ASmaxh2 - flt.Beta));
    set.FC_roll = set.YK_roll + g * (wl * pln.ASr1 * (r * pln.ASmaxr1 - flt.P) + wh * pln.ASr2 * (r * pln.ASmaxr2 - flt.P));
    set.FC_thro = set.YK_thro;
}

static void failures_and_trims()
{
    set.FC_ptch = fltlim(set.FC_ptch * rel.hyd_rat * (rel.fc_elv ? 1.0f : 0.0f), -1.0f, 1.0f);
    set.FC_hdng = fltlim(set.FC_hdng * rel.hyd_rat * (rel.fc_rud ? 1.0f : 0.0f), -1.0f, 1.0f);
    set.FC_roll = fltlim(set.FC_roll * rel.hyd_rat * (rel.fc_ail ? 1.0f : 0.0f), -1.0f, 1.0f);
    set.FC_thro = fltlim(set.FC_thro, 0.0f, 1.0f);
    if (!pln.flyingstabEQ) set.FC_ptch = fltlim(set.FC_ptch + flt.trim, -1.0f, 1.0f);
    set.FC_hdng = fltlim(set.FC_hdng + 0.25f * flt.rud_trim, -1.0f, 1.0f);
    set.FC_roll = fltlim(set.FC_roll + 0.1f * flt.ail_trim, -1.0f, 1.0f);
}

static void surface_deflections()
{
    if (pln.ailnEQ) {
        if (set.FC_roll >= 0.0f) {
            flt.lailndef = -set.FC_roll * pln.ailn_dn;
            flt.railndef = set.FC_roll * pln.ailn_up;
        } else {
            flt.lailndef = -set.FC_roll * pln.ailn_up;
            flt.railndef = set.FC_roll * pln.ailn_dn;
        }
        // Elevon and flaperon mixing.
        float mix = pln.ailpitch * set.FC_ptch - static_cast<float>(flt.flap) * pln.ailflaps * 0.02f;
        flt.lailndef += mix;
        flt.railndef += mix;
    }
    if (pln.splrEQ) {
        // Only the spoiler on the side rolling down rises.
        flt.rsplrdef = set.FC_roll >= 0.0f ? set.FC_roll * pln.splr_def : 0.0f;
        flt.lsplrdef = set.FC_roll >= 0.0f ? 0.0f : -set.FC_roll * pln.splr_def;
    }
    if (pln.drudEQ) {
        flt.ldruddef = fltmax2(0.0f, -set.FC_hdng * pln.drud_def);
        flt.rdruddef = fltmax2(0.0f, set.FC_hdng * pln.drud_def);
    }
    // A tail behind the centre of gravity raises its trailing edge for a pull; a canard
    // lowers it.
    float d;
    if (pln.xarm[8] >= 0.0f)
        d = set.FC_ptch * (set.FC_ptch > 0.0f ? pln.elev_up : pln.elev_dn);
    else
        d = -set.FC_ptch * (set.FC_ptch <= 0.0f ? pln.elev_up : pln.elev_dn);
    flt.lhstbdef = d - set.FC_roll * pln.stabroll;
    flt.rhstbdef = d + set.FC_roll * pln.stabroll;
    flt.ruddef = -set.FC_hdng * pln.rudd_def;
}

static void rotor_controls()
{
    if (!pln.is_heli && (!pln.vectEQ || pln.entype == 3)) {
        flt.elevcyclic = flt.ailncyclic = 0.0f;
    } else {
        flt.elevcyclic = pln.elevcyclic * set.FC_ptch;
        flt.ailncyclic = pln.ailncyclic * set.FC_roll;
    }
    if (pln.is_heli) {
        float lo = pln.propdir[0] < 1 ? pln.minpitch[1] : pln.maxpitch[1];
        float hi = pln.propdir[0] < 1 ? pln.maxpitch[1] : pln.minpitch[1];
        flt.proppitch[1] = lo + (hi - lo) * (set.FC_hdng + 1.0f) * 0.5f;
    }
    for (int e = 0; e < 4; e++) {
        pln.sin_vertcant[e] = std::sin(pln.vertcant[e] * con.degtorad);
        pln.cos_vertcant[e] = std::cos(pln.vertcant[e] * con.degtorad);
        pln.sin_sidecant[e] = std::sin(pln.sidecant[e] * con.degtorad);
        pln.cos_sidecant[e] = std::cos(pln.sidecant[e] * con.degtorad);
    }
}

// Armed speed brakes deploy fully; the lever goes to its full row, so that the lever keys and
// the joystick's speed-brake button start from where the brakes are.
static void deploy_speedbrakes()
{
    flt.sbrk = 2;
    handle(LEVER_SPEEDBRAKE, 483);
}

// On touchdown: armed speed brakes deploy, automatic wheel brakes set, autopilot off.
// Reversing any engine also deploys armed speed brakes.
static void touchdown()
{
    int reversing = flt.revving_thrust[0] || flt.revving_thrust[1] || flt.revving_thrust[2] ||
                    flt.revving_thrust[3];
    if (flt.onsurface && !old_onsurface) {
        if (pln.autosbrkEQ && flt.sbrk == -1) deploy_speedbrakes();
        if (pln.autofbrkEQ) {
            set.parkbrake = 1.0f;
            plotbrakes();
        }
        if (ott.HDSLCT || ott.NAV[0] || ott.NAV[1] || ott.ALHOLD || ott.VVHOLD || ott.GS2 || ott.ASHOLD)
            handle_simkey('!');
    }
    if (reversing && !old_revthrust && pln.autosbrkEQ && flt.sbrk == -1) deploy_speedbrakes();
    old_onsurface = flt.onsurface;
    old_revthrust = reversing;
}

void control()
{
    mouse_stick();
    MACIBM_getjoy(set.YK_ptch, set.YK_roll, set.YK_hdng, set.YK_thro, 0, 1, 1);

    // Automatic inputs weaken with the square of the airspeed above the stall speed.
    float q = pln.is_heli ? 1.0f : fltlim(sqr(speed_over_stall()), 1.0f, 100.0f);
    float k = 1.0f / q;

    if (!set.eq_ped && pln.is_heli && !flt.onsurface) {
        // Yaw damper at low speed, sideslip eliminator in forward flight.
        float f = fltlim(speed_over_stall(), 0.0f, 1.0f);
        set.YK_hdng = -(0.02f * f * flt.Beta + 0.02f * (1.0f - f) * flt.R) * k;
    }
    if (rel.otto && (ott.HDSLCT || ott.NAV[0] || ott.NAV[1])) lateral_autopilot(k);
    if (rel.otto) vertical_autopilot(k);
    if (rel.otto && ott.ASHOLD) autothrottle();

    set.YK_ptch = fltlim(set.YK_ptch, -1.0f, 1.0f);
    set.YK_roll = fltlim(set.YK_roll, -1.0f, 1.0f);
    set.YK_hdng = fltlim(set.YK_hdng, -1.0f, 1.0f);
    set.YK_thro = fltlim(set.YK_thro, 0.0f, 1.0f);

    artificial_stability(k);
    failures_and_trims();
    surface_deflections();
    rotor_controls();
    touchdown();
}

}  // namespace sylvair
