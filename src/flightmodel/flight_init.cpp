// flight_init.cpp -- places the aircraft for a new flight (runway, final approach, custom point,
// ship or carrier) and resets the flight state around it.
#include "flightmodel/flight_init.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "atc/atc_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/ground_contact.h"
#include "flightmodel/lifting_surfaces.h"
#include "flightmodel/propulsion.h"
#include "systems/control_laws.h"
#include "systems/failures.h"
#include "panel/panel_state.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "render/traffic.h"
#include "systems/joystick.h"
#include "systems/systems_model.h"
#include "systems/systems_state.h"
#include "weather/lightning.h"
#include "weather/weather_state.h"
#include "weather/wind.h"
#include "world/airport_scenery.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

// Places the aircraft for a new flight and clears what is left of the last one. set_fltvars seeds
// a start_point with the current position and heading, then lets runway_start, custom_start or
// ship_start fill it in according to the selector. Each of these also sets engine power through
// initpower and the gear through setgear. reset_flight_state then turns the point into position,
// velocity and attitude, and the panel levers, repairs, module resets, ATC, autopilot and panel
// settings follow. reset_levers has to run after initpower, because it reads flt.throrequest and
// flt.proppitch.
constexpr int VIEW_FORWARD_PANEL = 601;
constexpr float CARRIER_DECK = 21.0f;  // m above the carrier's reference height

// An aircraft without retractable gear always gets handle 1, whatever down says. All three gear
// statuses follow the handle, and the parking brake is set only for a gear-down start.
void setgear(int down)
{
    set.gear_handle = pln.retractEQ ? down : 1;
    for (int k = 0; k < 3; k++) set.gear_stat[k] = set.gear_handle;
    set.parkbrake = down ? 1.0f : 0.0f;
}

// Puts each of the first numen engines straight into its settled state at throttle 0..1. For
// example, throttle 0.5 gives mpr = 20*0.5+10 = 20 and n1_ = 60*0.5+40 = 70. A fixed-wing tac sits
// sqrt(0.5) ≈ 0.71 of the way from omegamin to omegamax.
void initpower(float throttle)
{
    for (int i = 0; i < pln.numen; i++) {
        flt.throrequest[i] = flt.thro[i] = throttle;
        flt.prop[i] = pln.omegamax;
        flt.mixt[i] = 1.0f;
        // A helicopter's rotor always starts at omegamax, whatever the throttle.
        flt.tac[i] = pln.is_heli ? pln.omegamax : pln.omegamin + std::sqrt(throttle) * (pln.omegamax - pln.omegamin);
        flt.mpr[i] = 20.0f * throttle + 10.0f;
        flt.n1_[i] = 60.0f * throttle + 40.0f;
        flt.ff_[i] = 0.0f;
        flt.egt[i] = flt.parteqlbmthrust[i] = throttle;
        // Below 0.1 the engine counts as idle: these overwrite the tac, n1_ and partial-thrust
        // values set above.
        if (throttle < 0.1f) {
            flt.tac[i] = 1.0f;
            flt.n1_[i] = 0.0f;
            flt.parteqlbmthrust[i] = 0.0f;
        }
        // Pitch runs linearly from minpitch at throttle 0 to maxpitch at throttle 1.
        flt.proppitch[i] = interp(0.0f, pln.minpitch[i], 1.0f, pln.maxpitch[i], throttle);
        flt.thrust[i] = 0.0f;
        flt.DVinc[i] = 10.0f;
        for (int k = 0; k < 8; k++) {
            flt.ringDVinc[i][k] = 10.0f;
            flt.ringthrust[i][k] = 0.0f;
        }
        flt.trq[i] = 0.0f;
    }
}

struct start_point {
    double x, y, z;  // m
    float psi, the;  // deg
    float speed;     // m/s
};

// Truncates toward zero and takes the remainder mod 360; intwrap then keeps the result within
// 0..359.
static int whole_deg(float deg) { return intwrap(static_cast<int>(deg) % 360, 0, 359); }

// Runway, short final or long final of the selected runway end.
static void runway_start(start_point& p)
{
    int type = msc.typestart;
    // Without wheels or skids the aircraft cannot start on the runway, so it starts on final
    // instead.
    if (type == TYPESTART_RUNWAY && !pln.gearEQ && !pln.skidEQ) type = TYPESTART_FINAL;
    if (!intrange(msc.rway_sel, 0, 5)) MACIBM_exitalert("rway_sel out of range!", "", "", "");
    if (!intrange(msc.loc_index, 0, APT_DIM - 1)) MACIBM_exitalert("loc_index out of range!", "", "", "");
    int a = msc.loc_index;
    int r = msc.rway_sel / 2;
    // Two selections share each runway (r = rway_sel / 2). A runway listed with a length below 1
    // falls back to runway 0.
    if (apt_len[a][r] < 1) r = 0;
    float half = 0.5f * static_cast<float>(apt_len[a][r]);
    int hdg = whole_deg(static_cast<float>(apt_hdng[a][r]));
    // The start sits half a runway length from the listed point along the heading. An even
    // rway_sel moves back against hdg; an odd one moves forward and turns round. For example, hdg
    // 90, length 2000, rway_sel 1 gives x + 1000 m and psi 270.
    float back = msc.rway_sel % 2 ? half : -half;
    p.x = x_with_latlon(apt_lat[a][r], apt_lon[a][r]) + back * isin(hdg);
    p.y = y_with_lat(apt_lat[a][r]) + back * icos(hdg);
    p.psi = static_cast<float>(msc.rway_sel % 2 ? intwrap(hdg + 180, 0, 359) : hdg);
    p.z = apt_z[a];
    msc.runwayview_x = static_cast<float>(p.x) + 2.0f;
    msc.runwayview_y = static_cast<float>(p.y) + 2.0f;
    msc.runwayview_z = static_cast<float>(p.z) + 2.0f;

    // On the runway: equilibrium pitch and height, 0.1 m/s, near-idle power, gear down.
    if (type == TYPESTART_RUNWAY) {
        p.the = pln.the_eqlbm;
        p.z += pln.h_eqlbm;
        p.speed = 0.1f;
        initpower(0.02f);
        setgear(1);
        return;
    }
    // Finals back out 9 nm (long) or 1.5 nm against psi and climb at 3 degrees. For example, 1.5
    // nm ≈ 2778 m puts the aircraft about 146 m above the field.
    float d = (type == TYPESTART_LONG_FINAL ? 9.0f : 1.5f) * con.nmtomtrs;
    int psi = whole_deg(p.psi);
    p.x -= d * isin(psi);
    p.y -= d * icos(psi);
    p.z += d * std::sin(3.0f * con.degtorad);
    float ground;
    int gi, gj, gt;
    find_local_h(static_cast<float>(p.x), static_cast<float>(p.y), ground, gi, gj, gt);
    // The start is lifted to 500 ft above the local ground, which makes the slope to the runway
    // steeper than 3 degrees.
    if (p.z < ground + 500.0f * con.fttomtrs) {
        MACIBM_alert("Starting off on a nice 3 degree glideslope to this runway would put you dangerously close to rising terrain.",
                     "I will therefore start you off on a steeper glideslope to the field.",
                     "This approach is likely to be challenging... remember to keep adequate terrain clearance!", "", 0);
        p.z = ground + 500.0f * con.fttomtrs;
    }
    p.the = 0.0f;
    p.speed = 1.2f * msc.est_Vs;
    initpower(0.5f);
    setgear(0);
}

static void custom_start(start_point& p, int selector)
{
    p.x = set.cus_x;
    p.y = set.cus_y;
    p.z = set.cus_z;
    p.psi = set.cus_psi;
    p.the = 0.0f;
    p.speed = set.cus_v;
    // A custom start is airborne with half power and gear up only above est_Vs. START_CUSTOM_AIR
    // always starts in the air unless the point lies below the ground, in which case it is put on
    // the ground at equilibrium.
    if (selector == START_CUSTOM) {
        initpower(p.speed > msc.est_Vs ? 0.5f : 0.02f);
        setgear(p.speed < msc.est_Vs);
    } else {
        initpower(0.5f);
        setgear(0);
        float ground;
        int gi, gj, gt;
        find_local_h(static_cast<float>(p.x), static_cast<float>(p.y), ground, gi, gj, gt);
        if (p.z < ground) {
            p.z = ground + pln.h_eqlbm;
            p.the = pln.the_eqlbm;
            initpower(0.02f);
            setgear(1);
        }
    }
}

// Approach to, or catapult of, the nearest ship or carrier cell.
static void ship_start(start_point& p, int selector)
{
    // Chooses the boat or carrier occupancy grid; only nonzero cells count.
    const int (*cells)[GRID_J] = selector == START_SHIP ? boat_on_poly : carr_on_poly;
    int found = 0;
    float best = 0.0f, cx = 0.0f, cy = 0.0f, cz = 0.0f;
    // The bounds stop one short because each cell centre averages corners [i][j] and [i+1][j+1].
    // The nearest cell to the current flt.x, flt.y wins, and ties keep the first one found.
    for (int i = 0; i < GRID_I - 1; i++)
        for (int j = 0; j < GRID_J - 1; j++) {
            if (!cells[i][j]) continue;
            float x = 0.5f * (planex[i][j] + planex[i + 1][j + 1]);
            float y = 0.5f * (planey[i][j] + planey[i + 1][j + 1]);
            float dist = pythag(x - static_cast<float>(flt.x), y - static_cast<float>(flt.y));
            if (found && dist >= best) continue;
            found = 1;
            best = dist;
            cx = x;
            cy = y;
            cz = 0.5f * (planez[i][j] + planez[i + 1][j + 1]);
        }
    if (!found) MACIBM_exitalert("I can't find any ships in the area!", "", "", "");

    // Catapult: placed at the cell's catapult offset on the deck, nearly at rest, with cat_stage
    // 27, at which set_a2 holds vx and vy at zero.
    if (selector == START_CATAPULT) {
        p.x = cx + car.catx;
        p.y = cy + car.caty;
        p.psi = car.catang;
        p.z = cz + pln.h_eqlbm + CARRIER_DECK;
        p.the = 0.0f;
        p.speed = 0.01f;
        initpower(0.5f);
        setgear(1);
        flt.cat_stage = 27;
        return;
    }
    // Approach distance is 1 nm for a helicopter and 2 nm otherwise, on a 3.5 degree slope: 2 nm ≈
    // 3704 m gives about 226 m above the cell. Carriers are approached along car.appang, ships
    // from the south on heading 0.
    float d = (pln.is_heli ? 1.0f : 2.0f) * con.nmtomtrs;
    int hdg = selector == START_CARRIER ? whole_deg(car.appang) : 0;
    p.x = cx - d * isin(hdg);
    p.y = cy - d * icos(hdg);
    p.z = cz + d * std::sin(3.5f * con.degtorad);
    p.psi = static_cast<float>(hdg);
    p.the = 0.0f;
    p.speed = 1.2f * msc.est_Vs;
    initpower(0.2f);
    setgear(0);
}

// With alpha, beta and the path angles zeroed, the flight path lies along the body axes, so the
// path sines and cosines copy the body ones. The con PLAN copies are kept in step with them.
static void set_attitude_trig()
{
    float the = flt.the * con.degtorad, psi = flt.psi * con.degtorad, phi = flt.phi * con.degtorad;
    flt.sinthe = con.sinPLANthe = std::sin(the);
    flt.costhe = con.cosPLANthe = std::cos(the);
    flt.sinpsi = con.sinPLANpsi = std::sin(psi);
    flt.cospsi = con.cosPLANpsi = std::cos(psi);
    flt.sinphi = con.sinPLANphi = std::sin(phi);
    flt.cosphi = con.cosPLANphi = std::cos(phi);
    flt.sinalph = flt.sinbeta = flt.sinvpath = flt.sinavpath = 0.0f;
    flt.cosalph = flt.cosbeta = flt.cosvpath = flt.cosavpath = 1.0f;
    flt.sinhpath = flt.sinahpath = flt.sinpsi;
    flt.coshpath = flt.cosahpath = flt.cospsi;
    flt.sinphi_path = flt.sinphi;
    flt.cosphi_path = flt.cosphi;
}

static void reset_flight_state(const start_point& p)
{
    flt.over_vfe = flt.over_vne = 0;
    flt.vind = 0.0f;
    set.view_type = VIEW_FORWARD_PANEL;
    for (int w = 1; w <= 27; w++) MACIBM_killwind(w);

    // Velocity uses whole, rounded degrees through isin/icos, so the start pitch gives the climb
    // rate: p.the 0 gives vz 0.
    int psi = whole_deg(static_cast<float>(round(p.psi)));
    int the = whole_deg(static_cast<float>(round(fltwrap(p.the, 0.0f, 360.0f))));
    flt.vx = p.speed * isin(psi);
    flt.vy = p.speed * icos(psi);
    flt.vz = p.speed * isin(the);
    flt.x = p.x;
    flt.y = p.y;
    flt.z = p.z;
    flt.h = static_cast<float>(p.z);
    flt.psi = fltwrap(p.psi, 0.0f, 360.0f);
    flt.the = fltwrap(p.the, 0.0f, 360.0f);
    flt.phi = 0.0f;
    flt.psi_int = round(flt.psi);
    env.localh = -999.0f;
    flt.the180 = fltwrap(flt.the, -180.0f, 180.0f);
    flt.psi180 = fltwrap(flt.psi, -180.0f, 180.0f);
    flt.phi180 = 0.0f;
    msc.cntr = msc.cntr10 = 0;
    flt.wired = 0;
    ins.chute_on = 0;

    flt.faxilprop = flt.fsideprop = flt.fnrmlprop = 0.0f;
    flt.faxilaero = flt.fsideaero = flt.fnrmlaero = 0.0f;
    flt.faxilgear = flt.fsidegear = flt.fnrmlgear = 0.0f;
    flt.L = flt.M = flt.N = 0.0f;
    flt.Pdot = flt.Qdot = flt.Rdot = 0.0f;
    flt.P = flt.Q = flt.R = 0.0f;
    flt.Prad = flt.Qrad = flt.Rrad = 0.0f;
    flt.thedot = flt.psidot = flt.phidot = 0.0f;
    flt.ax = flt.ay = flt.az = 0.0f;
    flt.Alpha = flt.Beta = 0.0f;
    flt.vpath = flt.avpath = 0.0f;
    flt.vu = flt.av = flt.Qstatic = flt.Qratio = 0.0f;
    // Path headings equal the body heading, matching the zero sideslip set just above.
    flt.hpath = flt.ahpath = flt.psi;
    set_attitude_trig();

    flt.trim = flt.ail_trim = flt.rud_trim = 0.0f;
    flt.slat = flt.slatrequest = 0.0f;
    flt.sbrk = 0;
    // Autosweep aircraft start with sweep at 1, all others at 0.
    flt.swee = flt.sweerequest = pln.autosweepEQ ? 1.0f : 0.0f;
    flt.flap = flt.flaprequest = 0;
    if (!pln.is_heli && pln.vectEQ) {
        flt.vectrequest = 0;
        for (int i = 0; i < 4; i++) pln.vertcant[i] = 0.0f;
    }
}

// Panel lever knobs (pixel rows) for the new state.
static void reset_levers()
{
    ins.flap = 446;
    ins.slat = 463;
    ins.sbrk = 463;
    ins.swee = 460;
    ins.vect = 446;
    for (int i = 0; i < 4; i++) {
        float lo = pln.revthrustEQ ? -0.33f : 0.0f;
        // The knob row runs from 563 at the lowest setting (-0.33 with reverse thrust) to 515 at
        // full. For example, throttle 0.5 without reverse gives row 539.
        ins.thro[i] = static_cast<int>(interp(lo, 563.0f, 1.0f, 515.0f, flt.throrequest[i]));
        ins.prop[i] = 515;
        ins.mixt[i] = 515;
    }
    // The collective's knob is placed from pitch instead, reversed so that maxpitch sits at row
    // 563. The inequality guard keeps interp from dividing by zero.
    if (pln.collectEQ && pln.maxpitch[0] != pln.minpitch[0])
        ins.thro[0] = static_cast<int>(interp(pln.maxpitch[0], 563.0f, pln.minpitch[0], 515.0f, flt.proppitch[0]));
}

// Nothing of the previous flight carries over: contacts, rotor moments, downwash, autopilot
// and touchdown memory, failure times, fuel clock, gusts and microbursts, the stormscope.
void reset_flight_modules()
{
    reset_ground_contact();
    reset_propulsion();
    reset_lifting_surfaces();
    reset_control_laws();
    reset_failures();
    reset_systems_model();
    reset_wind();
    reset_lightning();
}

void set_fltvars(int selector)
{
    // A selector that matches no start keeps the current position and heading, with level pitch
    // and zero speed.
    start_point p = {flt.x, flt.y, flt.z, flt.psi, 0.0f, 0.0f};
    // 29 is the default stage; only a catapult start replaces it, with 27.
    flt.cat_stage = 29;
    if (selector == START_CHOSEN) runway_start(p);
    if (selector == START_CUSTOM || selector == START_CUSTOM_AIR) custom_start(p, selector);
    if (selector == START_SHIP || selector == START_CARRIER || selector == START_CATAPULT) ship_start(p, selector);
    // Must follow the start functions, which fill p and set the throttle that reset_levers reads
    // next.
    reset_flight_state(p);
    reset_levers();
    repair_all();
    reset_flight_modules();

    atc.menu_up = 0;
    atc.menu_level = 5;
    atc.ils_vec_in_progress = 0;
    atc.response_timeout = 0.0f;
    atc.plan_phase = 1;
    atc.waiting_new_frq = 0;
    fpl.onfile = fpl.activated = 0;

    forcecall(24, 0, 0, 0);  // every force-feedback effect off
    // Every traffic aircraft is made anew.
    for (int k = 0; k < TRAFFIC_COUNT; k++) make_a_plane(k, 1);
    // The recorded path (clear_path) is made anew here.
    setnewlocale();
    con.VIEW_loc_x = static_cast<float>(flt.x);
    con.VIEW_loc_y = static_cast<float>(flt.y);
    con.VIEW_loc_z = static_cast<float>(flt.z);
    msc.paused = 0;
    ins.EFIS_wxr = ins.EFIS_tcas = 1;
    ins.ecam_mode = 4;
    ins.lock_GPS = 1;
    ott.HDSLCT = ott.NAV[0] = ott.NAV[1] = ott.ALHOLD = ott.VVHOLD = ott.GS2 = ott.ASHOLD = 0;
    // The JATO burn time is refilled, with the rockets off.
    flt.jatoleft = pln.jatodur;
    ins.jato_on = 0;
    msc.evup = 1;
    msc.event = 1;
    msc.mousedown = 0;
    ins.hook_down = 0;
    ins.antiice_on = 0;
    msc.ice = 0.0f;
    set.ah_bar_adjust = 0;
}

}  // namespace sylvair
