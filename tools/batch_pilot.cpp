// batch_pilot.cpp -- the pilot of sylvair-batch. Settings come from the command line (time 0)
// and a controls script; the hold loops are small PI loops that move the stick the way a
// test pilot would, through the same keyboard stick inputs the simulator reads.
// Writes flt (throttle, mixture, flap requests), set (gear, brakes, MK_* stick, control settings),
// ott and nav (autopilot modes and targets, radio frequencies and courses).
#include "batch_pilot.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "atc/atc.h"
#include "atc/atc_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/airfoil_lookup.h"
#include "panel/panel_state.h"
#include "panel/radio_nav.h"
#include "sound/sound.h"
#include "systems/systems_state.h"
#include "world/nav_database.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

enum pilot_kind {
    P_THROTTLE, P_COLLECTIVE, P_MIXTURE, P_PROP, P_FLAPS, P_GEAR, P_BRAKES, P_ELEVATOR, P_AILERON, P_RUDDER,
    P_NAV1, P_NAV2, P_ADF, P_OBS1, P_OBS2,
    P_HOLD_IAS, P_HOLD_ALT, P_HOLD_VS, P_HOLD_PITCH, P_HOLD_HOVER, P_HOLD_HDG, P_AP_HDG, P_AP_ALT, P_AP_VS,
    P_AP_NAV, P_AP_GS, P_AP_GPS, P_FAIL, P_ATC, P_ATC_MENU, P_PLAN, P_FOLLOW_ATC, P_KINDS
};

struct pilot_row {
    const char* name;
    double lo, hi;    // allowed range of the value
};
const pilot_row pilot_rows[] = {
    {"throttle", 0, 1},         // throttle request; throttle1..4 one engine's, else every engine's
    {"collective", 0, 1},       // a helicopter's collective lever, 0 down (least blade pitch) .. 1 up
    {"mixture", 0, 1},          // mixture; mixture1..4 one engine's
    {"prop", 0, 1},             // propeller lever, 0 least .. 1 most rpm, or "feather"; prop1..4 one engine's
    {"flaps", 0, 1},            // flap handle, 0 up .. 1 the aircraft's full flap travel
    {"gear", 0, 1},             // "up" or "down"
    {"brakes", 0, 1},           // wheel brakes
    {"elevator", -1, 1},        // pitch request, positive pulls
    {"aileron", -1, 1},         // roll request, positive rolls right
    {"rudder", -1, 1},          // yaw request, positive yaws right
    {"nav1", 108, 117.95},      // MHz, the upper NAV receiver (NAV 1), in steps of 0.05
    {"nav2", 108, 117.95},      // MHz, the lower NAV receiver (NAV 2, the HSI's)
    {"adf", 0, 999},            // kHz, the ADF, whole
    {"obs1", 0, 360},           // deg magnetic, NAV 1's selected course
    {"obs2", 0, 360},           // deg magnetic, NAV 2's selected course
    {"hold-ias", 0, 5000},      // kt, elevator holds the indicated airspeed; "off" releases
    {"hold-alt", -1500, 100000},  // ft, elevator holds the altitude
    {"hold-vs", -5000, 5000},   // ft/min, elevator holds the vertical speed
    {"hold-pitch", -30, 30},    // deg, elevator holds the pitch attitude
    {"hold-hover", 0, 1},       // a helicopter's cyclic holds it still over the ground (1 on)
    {"hold-hdg", 0, 360},       // deg true, ailerons hold the heading
    {"ap-hdg", 0, 360},         // deg true, the autopilot's heading select; "off" disengages
    {"ap-alt", 0, 90000},       // ft, the autopilot's altitude hold
    {"ap-vs", -9000, 9000},     // ft/min, the autopilot's vertical-speed hold
    {"ap-nav", 1, 2},           // the autopilot follows NAV 1 or NAV 2
    {"ap-gs", 1, 1},            // the autopilot flies NAV 2's glideslope
    {"ap-gps", 1, 1},           // the autopilot follows the GPS (NAV 1 mode with a GPS receiver)
    {"fail", 0, 0},             // a system by name (failure_names) is set inoperative
    {"atc", 0, 0},              // a request to the controller: the rest of the line
    {"atc-menu", 0, 59},        // a click on a row of the controller's menu, or an entry of its list
    {"plan", 0, 0},             // files a flight plan ARR/CRUISE_FT[/ifr|vfr|dvfr] from the current airport
    {"follow-atc", 0, 1},       // 1: fly the controller's headings and altitudes, check in when handed off
};
static_assert(std::size(pilot_rows) == P_KINDS);

struct pilot_setting {
    double t;        // s, applied from this time on
    int kind;        // pilot_kind
    double value;    // a propeller lever's FEATHER feathers it
    int off;         // a hold released
    int engine;      // the engine of a throttle, mixture or propeller setting, -1 every engine
};

constexpr double FEATHER = -1.0;

// The failure kinds by index, as the reliability settings know them. A failure set inoperative
// fails at the next once-a-second failure draw; "engine" takes one engine at random.
const char* const failure_names[FAIL_KINDS] = {
    "vacuum", "asi", "horizon", "altimeter", "turn-slip", "dg", "vsi", "efis1", "efis2", "engine",
    "ailerons", "elevator", "rudder", "flaps", "slats", "throttle", "nose-gear", "left-gear",
    "right-gear", "hydraulics", "governor", "stab-aug", "flap-sync", "stab-trim", "reverser-lock",
    "anti-ice", "oil-pump", "cockpit-lights", "autopilot", "tail-rotor"};

constexpr int MAX_SETTINGS = 4096;
constexpr int MAX_TEXTS = 256;         // texts of atc= and plan= settings
constexpr float CHECK_IN_DELAY = 5.0f;  // s the pilot takes to change frequency and check in
// Inner loop: stick per deg/s of pitch rate. The pilot looks once a frame: with more than
// 0.03, the trainer's elevator in the full-power propwash overshoots the rate within the frame
// and the stick flips from stop to stop every frame, with drag enough to make full power slower
// than 80 %. A helicopter's cyclic, with little damping of its own, needs more: with 0.05 the
// helicopter at its maximum weight held at 50 kt and its height pitched 2 to 7.5 degrees every
// 1.5 s, and the rotor's load swinging with it kept the rotor 3 to 5 % slow.
constexpr float PITCH_DAMPING = 0.03f;
constexpr float STALL_EASE = 0.5f;  // elevator per s that the pilot lets forward at the stall
constexpr float CYCLIC_PITCH_DAMPING = 0.1f;
// Outer loops: pitch attitude from the airspeed error and from the vertical-speed error.
constexpr float SPEED_BASE = 4.0f;    // deg
constexpr float SPEED_P = 0.6f;       // deg per kt
constexpr float SPEED_I = 0.05f;      // deg per kt s
constexpr float SPEED_SUM_MAX = 300.0f;
constexpr float CLIMB_P = 0.015f;     // deg per ft/min
constexpr float CLIMB_I = 0.003f;     // deg per ft/min s
constexpr float CLIMB_SUM_MAX = 15000.0f;
constexpr float CLIMB_GAIN_TAS = 100.0f;  // kt true, above which the climb gains fall with the speed
constexpr float CLIMB_MAX = 700.0f;   // ft/min toward the altitude
constexpr float CLIMB_PER_FT = 4.0f;  // ft/min per ft of altitude error
constexpr float FACTORY_NULL_ZONE = 0.01f;
// A helicopter's collective holds the climb: blade pitch from the vertical-speed error.
constexpr float COLLECTIVE_P = 0.003f;  // deg per ft/min
constexpr float COLLECTIVE_I = 0.002f;  // deg per ft/min s
// The pilot moves the collective at most 3 degrees a second, and watches the rotor and the engine:
// with the governor's throttle nearly full he raises the collective no further once the rotor
// runs below 98 % of its full rpm, and below 97 % he lowers it, 1 degree a second for each further
// per cent, whatever the throttle (the governor may lag).
constexpr float COLLECTIVE_RATE = 3.0f;          // deg/s
constexpr float ROTOR_NO_RAISE = 0.98f;          // share of the rotor's full rpm
constexpr float ROTOR_LOWER = 0.97f;             // share of the rotor's full rpm
constexpr float COLLECTIVE_DROOP_RATE = 100.0f;  // deg/s per share of droop
// Above about 30 kt a helicopter turns as an aeroplane does: the cyclic banks toward the heading
// and the pedals keep the slip out. Hovering and slow, the pedals hold the heading.
constexpr float FORWARD_FLIGHT_KT[2] = {25.0f, 40.0f};  // kt, from the one to the other
constexpr float SLIP_P = 0.03f;                          // pedal per deg of sideslip
constexpr float SLIP_I = 0.02f;                          // pedal per deg s
constexpr float SLIP_SUM_MAX = 40.0f;                    // deg s
constexpr float RUDDER_SLIP_P = 0.06f;                   // an aeroplane's rudder per deg of sideslip
// The heading hold's bank: per degree of heading error, and for an aeroplane flown with the feet
// on the rudder, the time to turn through a small error (the full BANK_PER_DEGREE from 54 kt true).
constexpr float BANK_PER_DEGREE = 1.5f;
constexpr float HEADING_TIME = 1.9f;  // s
// The bank that holds a helicopter straight against the tail rotor's push: an integral of the
// heading error, gathered only near the heading so that a turn does not wind it up.
constexpr float TRIM_BANK_I = 0.2f;     // deg of bank per deg s of heading error
constexpr float TRIM_BANK_MAX = 6.0f;   // deg
// The hover hold: attitudes from the ground speed along and across the heading.
constexpr float HOVER_PITCH = 5.0f;     // deg, the attitude of a still hover with the mast tilted forward
constexpr float HOVER_P = 2.0f;         // deg per m/s
constexpr float HOVER_I = 0.3f;         // deg per m
constexpr float HOVER_SUM_MAX = 30.0f;  // m

pilot_setting settings[MAX_SETTINGS];
int setting_count;
char texts[MAX_TEXTS][400];
int text_count;
int flown;                   // the flight model has made a pass since the pilot took his seat
int engage_due[P_KINDS];     // a hold set before that pass, to take over after it
int following;               // flying the controller's vectors
int followed_hdg, followed_alt;  // the clearance being flown
float check_in_time;         // s of elapsed time of the pending check-in, negative when none
int next_setting;
char message[600];

// What the pilot does now.
double fixed[P_KINDS];       // fixed stick requests by kind (elevator, aileron, rudder)
int aileron_fixed;           // an aileron request was given: no wings leveller
int rudder_fixed;            // a rudder request was given: the rudder stays where it was put
int holding[P_KINDS];        // hold loop engaged, by kind
double target[P_KINDS];      // its target
float speed_sum, climb_sum;  // outer-loop integrals: kt s, fpm s
float collective_base;       // deg, a helicopter's blade pitch when the collective hold took over
float drift_sum[2];          // m, the hover hold's integrals along and across the heading
float slip_sum;              // deg s, the pedals' or rudder's integral of the sideslip
float trim_bank;             // deg, the steady bank against a tail rotor's push or a dead engine
float pitch_sum, bank_sum;   // inner-loop integrals: deg s
float last_pull;             // the elevator request of the last pass

// "KONT/6000/ifr": arrival identifier, cruise altitude in ft, flight rules (IFR when left out).
int plan_ok(const char* value)
{
    char id[8], rules[8] = "ifr";
    int cruise = 0;
    int n = std::sscanf(value, "%7[^/]/%d/%7s", id, &cruise, rules);
    return n >= 2 && std::strlen(id) == 4 && cruise > 0 && cruise <= 99999 &&
           (!std::strcmp(rules, "ifr") || !std::strcmp(rules, "vfr") || !std::strcmp(rules, "dvfr"));
}

// Files a plan as the flight-plan window does when it closes.
void file_plan(const char* value)
{
    char id[8], rules[8] = "ifr";
    int cruise = 0;
    std::sscanf(value, "%7[^/]/%d/%7s", id, &cruise, rules);
    if (msc.loc_index >= 0 && msc.loc_index <= env.aptmax) std::memcpy(fpl.dep_id_str, apt_id[msc.loc_index], 5);
    std::memcpy(fpl.arr_id_str, id, 5);
    fpl.cruise_alt = cruise;
    fpl.ifr = !std::strcmp(rules, "ifr");
    fpl.vfr = !std::strcmp(rules, "vfr");
    fpl.dvfr = !std::strcmp(rules, "dvfr");
    file_flight_plan();
}

void apply(const pilot_setting& s);

// The controller's vectors as hold targets, and the check-in a few seconds after each hand-off.
void follow_controller()
{
    int hdg, alt;
    atc_assigned(&hdg, &alt);
    if (hdg > 0 && hdg != followed_hdg) {
        followed_hdg = hdg;
        apply(pilot_setting{0.0, P_HOLD_HDG, fltwrap(static_cast<float>(hdg + env.mvar), 0.0f, 360.0f), 0, -1});
    }
    if (alt > 0 && alt != followed_alt) {
        followed_alt = alt;
        apply(pilot_setting{0.0, P_HOLD_ALT, static_cast<double>(alt), 0, -1});
    }
    if (!atc.waiting_new_frq) {
        check_in_time = -1.0f;
    } else if (check_in_time < 0.0f) {
        check_in_time = msc.elap_time + CHECK_IN_DELAY;
    } else if (msc.elap_time >= check_in_time) {
        check_in_time = -1.0f;
        atc.menu_up = 0;
        atc_menu_pick(6);
    }
}

const char* add_setting(double t, const char* name, const char* value)
{
    // The engine levers take an engine number 1..4 after their name.
    int kind = -1, engine = -1;
    size_t length = std::strlen(name);
    for (int k = 0; k < P_KINDS; k++) {
        size_t n = std::strlen(pilot_rows[k].name);
        if (std::strncmp(name, pilot_rows[k].name, n)) continue;
        if (length == n) {
            kind = k;
        } else if ((k == P_THROTTLE || k == P_MIXTURE || k == P_PROP) && length == n + 1 && name[n] >= '1' &&
                   name[n] <= '4') {
            kind = k;
            engine = name[n] - '1';
        }
    }
    if (kind < 0) {
        std::snprintf(message, sizeof message, "unknown setting %s", name);
        return message;
    }
    if (setting_count >= MAX_SETTINGS) return "too many settings";
    pilot_setting s{t, kind, 0.0, 0, engine};
    if (kind == P_PROP && !std::strcmp(value, "feather")) {
        s.value = FEATHER;
    } else if (kind == P_ATC || kind == P_PLAN) {
        if (text_count >= MAX_TEXTS) return "too many texts";
        if (kind == P_PLAN && !plan_ok(value)) return "plan must be ARR/CRUISE_FT[/ifr|vfr|dvfr]";
        std::snprintf(texts[text_count], sizeof texts[0], "%s", value);
        s.value = text_count++;
    } else if (kind == P_GEAR) {
        if (std::strcmp(value, "up") && std::strcmp(value, "down")) return "gear must be up or down";
        s.value = !std::strcmp(value, "down");
    } else if (kind == P_FAIL) {
        s.value = -1;
        for (int i = 0; i < FAIL_KINDS; i++)
            if (!std::strcmp(value, failure_names[i])) s.value = i;
        if (s.value < 0) {
            std::snprintf(message, sizeof message, "unknown failure %s", value);
            return message;
        }
    } else if (kind >= P_HOLD_IAS && kind <= P_AP_GPS && !std::strcmp(value, "off")) {  // holds and autopilot modes
        s.off = 1;
    } else {
        char* end = nullptr;
        errno = 0;
        s.value = std::strtod(value, &end);
        if (errno || end == value || *end) {
            std::snprintf(message, sizeof message, "not a number for %s: %s", name, value);
            return message;
        }
        if (s.value < pilot_rows[kind].lo || s.value > pilot_rows[kind].hi) {
            std::snprintf(message, sizeof message, "%s out of range: %s", name, value);
            return message;
        }
        // Radio channels: NAV frequencies 50 kHz apart, the ADF and the autopilot modes whole.
        double step = kind == P_NAV1 || kind == P_NAV2 ? 0.05 : kind == P_ADF || kind >= P_AP_NAV ? 1.0 : 0.0;
        if (step > 0.0 && std::fabs(s.value / step - std::round(s.value / step)) > 1e-6) {
            std::snprintf(message, sizeof message, "%s must be a whole number of %g: %s", name, step, value);
            return message;
        }
    }
    settings[setting_count++] = s;
    return nullptr;
}

float speed_error() { return flt.vind - static_cast<float>(target[P_HOLD_IAS]); }

// Vertical-speed error of the climb loop: the held vertical speed, or a climb or descent of
// at most 700 ft/min toward the held altitude.
float climb_error()
{
    float want = static_cast<float>(target[P_HOLD_VS]);
    if (holding[P_HOLD_ALT]) {
        want = CLIMB_PER_FT * (static_cast<float>(target[P_HOLD_ALT]) - flt.h_ind * con.mtrstoft);
        want = fltlim(want, -CLIMB_MAX, CLIMB_MAX);
    }
    return want - flt.vu * con.msctofpm;
}

// Pitch attitude that holds the airspeed: nose up when fast, down when slow. On the ground
// the nose stays down until the speed is reached, and then rotates. A helicopter's pilot puts the
// nose at most 5 degrees down to gain speed (10 took more power than a heavy one has left over
// from the hover, and it sank into the ground).
float pitch_for_speed(float dt, int airborne)
{
    float e = speed_error();
    if (airborne) speed_sum = fltlim(speed_sum + e * dt, -SPEED_SUM_MAX, SPEED_SUM_MAX);
    float lowest = airborne ? (pln.is_heli ? -5.0f : -10.0f) : 0.0f;
    return fltlim(SPEED_BASE + SPEED_P * e + SPEED_I * speed_sum, lowest, 15.0f);
}

// Share of the climb loop's gains at the present true airspeed: a degree of pitch gives a
// vertical speed in proportion to the true airspeed, so above the trainer's speeds the loop
// asks for as much flight-path angle instead (at full gains a jet at FL300 porpoised).
float climb_gain()
{
    return fltlim(CLIMB_GAIN_TAS / (flt.av * con.msctokts), 0.0f, 1.0f);
}

// Pitch attitude that holds the altitude or the vertical speed.
float pitch_for_climb(float dt, int airborne)
{
    float e = climb_error();
    if (airborne) climb_sum = fltlim(climb_sum + e * dt, -CLIMB_SUM_MAX, CLIMB_SUM_MAX);
    return fltlim(climb_gain() * (CLIMB_P * e + CLIMB_I * climb_sum), -10.0f, 15.0f);
}

// A hold taking over the elevator starts from the present attitude, without a jump; a
// helicopter's climb hold starts from the present blade pitch.
void engage_hold(int kind)
{
    if (kind == P_HOLD_IAS)
        speed_sum = fltlim((flt.the180 - SPEED_BASE - SPEED_P * speed_error()) / SPEED_I, -SPEED_SUM_MAX, SPEED_SUM_MAX);
    else if (pln.is_heli && kind != P_HOLD_PITCH) {
        collective_base = flt.proppitch[0];
        climb_sum = 0.0f;
    } else if (kind != P_HOLD_PITCH)
        climb_sum = fltlim((flt.the180 / climb_gain() - CLIMB_P * climb_error()) / CLIMB_I, -CLIMB_SUM_MAX, CLIMB_SUM_MAX);
}

// A helicopter's collective: the blade pitch that holds the altitude or the vertical speed,
// moved at the pilot's pace, and never up while the rotor runs slow. The loop's integral follows
// the lever, so that the hold never asks for more power than there is.
void collective_for_climb(float dt)
{
    float e = climb_error();
    climb_sum = fltlim(climb_sum + e * dt, -CLIMB_SUM_MAX, CLIMB_SUM_MAX);
    float now = flt.proppitch[0];
    float rpm = flt.tac[0] / pln.omegamax;
    float most = now + COLLECTIVE_RATE * dt;
    if (rpm < ROTOR_NO_RAISE && flt.thro[0] > 0.95f) most = now;
    if (rpm < ROTOR_LOWER) most = now - COLLECTIVE_DROOP_RATE * (ROTOR_LOWER - rpm) * dt;
    float want = fltmax2(collective_base + COLLECTIVE_P * e + COLLECTIVE_I * climb_sum, now - COLLECTIVE_RATE * dt);
    float pitch = fltlim(fltmin2(want, most), pln.minpitch[0], pln.maxpitch[0]);
    climb_sum = fltlim((pitch - collective_base - COLLECTIVE_P * e) / COLLECTIVE_I, -CLIMB_SUM_MAX, CLIMB_SUM_MAX);
    flt.proppitch[0] = pitch;
}

// The gear handle moves, is heard, and each working leg starts its transit, as the panel
// handle does.
void move_gear(int down)
{
    if (!pln.retractEQ || set.gear_handle == down) return;
    set.gear_handle = down;
    play_buffer(SOUND_GEAR_MOTOR, 0);
    for (int g = 0; g < 3; g++)
        set.gear_time[g] = rel.lagear[g] ? msc.elap_time + fltrand(3.0f, 5.0f) : 9.9e9f;
}

// The deflection (whole degrees, 1..50) where the aircraft's flaps are fully out: the last
// where its flap table still changes; further down the flap adds nothing.
int full_flap_travel()
{
    for (int d = 50; d > 1; d--)
        if (pln.clflap[d] != pln.clflap[d - 1] || pln.cdflap[d] != pln.cdflap[d - 1] ||
            pln.cmflap[d] != pln.cmflap[d - 1])
            return d;
    return 1;
}

// A throttle, mixture or propeller lever: one engine's, or every engine's. The propeller
// levers sit on variable-pitch propellers of piston and turboprop engines, as on the panel: from
// the green arc's low rpm to the highest; feathered, the governor wants no rpm at all and turns
// the blades to their coarsest pitch.
void engine_lever(const pilot_setting& s)
{
    float v = static_cast<float>(s.value);
    int props = !pln.collectEQ && pln.varpitchEQ && (pln.entype == 1 || pln.entype == 2);
    for (int e = 0; e < 4; e++) {
        if (s.engine >= 0 && e != s.engine) continue;
        if (s.kind == P_THROTTLE) flt.throrequest[e] = v;
        if (s.kind == P_MIXTURE) flt.mixt[e] = v;
        if (s.kind == P_PROP && props)
            flt.prop[e] = s.value == FEATHER ? 0.0f : pln.omegamingreen + v * (pln.omegamax - pln.omegamingreen);
    }
}

void apply(const pilot_setting& s)
{
    float v = static_cast<float>(s.value);
    switch (s.kind) {
    case P_THROTTLE:
    case P_MIXTURE:
    case P_PROP: engine_lever(s); break;
    case P_COLLECTIVE:  // as the panel lever: blade pitch from the least to the most
        if (pln.collectEQ) flt.proppitch[0] = pln.minpitch[0] + v * (pln.maxpitch[0] - pln.minpitch[0]);
        break;
    case P_FLAPS: flt.flaprequest = round(static_cast<float>(full_flap_travel()) * v); break;
    case P_GEAR: move_gear(s.value != 0.0); break;
    case P_BRAKES: set.parkbrake = v; break;
    case P_ELEVATOR:
        fixed[P_ELEVATOR] = s.value;
        holding[P_HOLD_IAS] = holding[P_HOLD_PITCH] = holding[P_HOLD_HOVER] = 0;
        if (!pln.is_heli) holding[P_HOLD_ALT] = holding[P_HOLD_VS] = 0;
        break;
    case P_AILERON:
        fixed[P_AILERON] = s.value;
        aileron_fixed = 1;
        holding[P_HOLD_HDG] = 0;
        break;
    case P_RUDDER:
        fixed[P_RUDDER] = s.value;
        rudder_fixed = 1;
        break;
    case P_AP_HDG:  // as the heading-select button and the heading bug
        ott.HDSLCT = !s.off;
        ott.NAV[0] = ott.NAV[1] = 0;
        if (!s.off) nav.hdsel = intwrap(round(v), 0, 359);
        break;
    case P_AP_ALT:  // climbs and descends at the set vertical speed, 500 ft/min unless one is set
        ott.ALHOLD = !s.off;
        ott.VVHOLD = ott.GS2 = 0;
        ott.al_hold = v * con.fttomtrs;
        if (ott.vv_hold == 0.0f) ott.vv_hold = 500.0f * con.fpmtomsc;
        break;
    case P_AP_VS:
        ott.VVHOLD = !s.off;
        ott.ALHOLD = ott.GS2 = 0;
        ott.vv_hold = v * con.fpmtomsc;
        break;
    case P_NAV1:
    case P_NAV2: {
        int r = s.kind == P_NAV1 ? 0 : 1;
        long hundredths = std::lround(s.value * 100.0);
        nav.nf[r] = static_cast<int>(hundredths / 100);
        nav.nf100[r] = static_cast<int>(hundredths % 100);
        tune_all_radios();
        break;
    }
    case P_ADF: {
        int khz = static_cast<int>(std::lround(s.value));
        nav.adf1 = khz / 100;
        nav.adf2 = khz / 10 % 10;
        nav.adf3 = khz % 10;
        tune_all_radios();
        break;
    }
    case P_OBS1: nav.obs[0] = fltwrap(v, 0.0f, 360.0f); break;
    case P_OBS2: nav.obs[1] = fltwrap(v, 0.0f, 360.0f); break;
    case P_AP_NAV:  // as the NAV 1 and NAV 2 buttons: one lateral mode at a time
    case P_AP_GPS:
        ott.HDSLCT = ott.NAV[0] = ott.NAV[1] = 0;
        if (!s.off) ott.NAV[s.kind == P_AP_GPS || s.value == 1.0 ? 0 : 1] = 1;
        break;
    case P_AP_GS:
        ott.GS2 = !s.off;
        ott.ALHOLD = ott.VVHOLD = 0;
        break;
    case P_FAIL: rel.fail_type[static_cast<int>(s.value)] = 3; break;
    case P_ATC: controller_respond(texts[static_cast<int>(s.value)]); break;
    case P_ATC_MENU: atc_menu_pick(static_cast<int>(s.value)); break;
    case P_PLAN: file_plan(texts[static_cast<int>(s.value)]); break;
    case P_FOLLOW_ATC:
        following = s.value != 0.0;
        followed_hdg = followed_alt = 0;
        check_in_time = -1.0f;
        break;
    default: {
        // The hold loops. The airspeed, pitch, altitude and vertical-speed holds share the
        // elevator; on a helicopter the altitude and vertical-speed holds move the collective
        // instead. The altitude and vertical-speed holds share the climb loop: moving from one to
        // the other keeps its state, so that a new target acts at once.
        int climb = s.kind == P_HOLD_ALT || s.kind == P_HOLD_VS;
        int climb_loop = holding[P_HOLD_ALT] || holding[P_HOLD_VS];
        int same_loop = climb ? climb_loop : holding[s.kind];
        if (s.kind == P_HOLD_HDG) {
            aileron_fixed = rudder_fixed = 0;
        } else if (climb || !pln.is_heli) {
            if (!pln.is_heli || climb) holding[P_HOLD_ALT] = holding[P_HOLD_VS] = 0;
            if (!pln.is_heli || !climb) holding[P_HOLD_IAS] = holding[P_HOLD_PITCH] = holding[P_HOLD_HOVER] = 0;
        } else {
            holding[P_HOLD_IAS] = holding[P_HOLD_PITCH] = holding[P_HOLD_HOVER] = 0;
        }
        if (s.kind == P_HOLD_HOVER) drift_sum[0] = drift_sum[1] = 0.0f;
        holding[s.kind] = !s.off && !(s.kind == P_HOLD_HOVER && s.value == 0.0);
        target[s.kind] = s.value;
        if (s.kind != P_HOLD_HDG && !s.off && !same_loop) engage_due[s.kind] = 1;
        break;
    }
    }
}

// Keyboard stick deflection that the response curve turns into the request x.
float deflection(double x, float null_zone, float sensitivity)
{
    float m = static_cast<float>(std::fabs(x)) / sensitivity;
    if (m <= 0.0f) return 0.0f;
    return static_cast<float>(x > 0 ? 1 : -1) * (std::pow(m, 2.0f / 3.0f) + null_zone);
}

// The keyboard stick for the requests of pitch, roll and yaw.
void move_stick(double pitch, double roll, double yaw)
{
    set.MK_ptch = deflection(pitch, set.NZptch, set.joy_rat_ptch);
    set.MK_roll = deflection(roll, set.NZroll, set.joy_rat_roll);
    set.MK_hdng = deflection(yaw, 0.0f, set.joy_rat_hdng);
}

// Whether the root of an aeroplane's wing, the first of it to stall (the washout), is past its
// section's stall angle (the airfoil file's, in the section's own terms): the buffet at which a
// pilot stops pulling.
int wing_root_stalled()
{
    if (pln.is_heli) return 0;
    for (int s = 4; s <= 5; s++)
        if (pln.els[s] > 0 && effective_alpha(flt.alpha[s][0], s, 0, 0, 0) > pln.alpha_max[s] * pln.al_D_al0[s])
            return 1;
    return 0;
}

// Elevator request flying a pitch attitude. At the stall buffet the pilot eases the pull rather
// than hold the wing past its stall, and the loop's integral follows the stick (held 4 degrees
// past the stall, the trainer's wing dropped 100 degrees in 4 s).
float elevator_for_pitch(float pitch, float dt, int airborne)
{
    float e = pitch - flt.the180;
    if (airborne) pitch_sum = fltlim(pitch_sum + e * dt, -50.0f, 50.0f);
    float damping = pln.is_heli ? CYCLIC_PITCH_DAMPING : PITCH_DAMPING;
    float pull = fltlim(0.15f * e + 0.03f * pitch_sum - damping * flt.Q, -1.0f, 1.0f);
    if (airborne && wing_root_stalled() && pull > last_pull - STALL_EASE * dt) {
        pull = last_pull - STALL_EASE * dt;
        pitch_sum = fltlim((pull - 0.15f * e + damping * flt.Q) / 0.03f, -50.0f, 50.0f);
    }
    last_pull = pull;
    return pull;
}

// Aileron (a helicopter's lateral cyclic) holding a bank angle.
float bank_hold(float want, float dt)
{
    float bank = want - flt.phi180;
    bank_sum = fltlim(bank_sum + bank * dt, -20.0f, 20.0f);
    return fltlim(0.04f * bank + 0.01f * bank_sum - 0.01f * flt.P, -1.0f, 1.0f);
}

// Degrees to turn to the held heading (0 without one), -180..180.
float heading_error()
{
    return holding[P_HOLD_HDG] ? fltwrap(static_cast<float>(target[P_HOLD_HDG]) - flt.psi, -180.0f, 180.0f) : 0.0f;
}

// The bank toward the held heading, at most 20 degrees.
float bank_for_heading(float per_degree) { return fltlim(per_degree * heading_error(), -20.0f, 20.0f); }

// The bank toward the held heading with the steady bank that keeps the aircraft straight (against
// a helicopter's tail-rotor push, an aeroplane's dead engine): an integral of the heading error,
// gathered only near the heading so that a turn does not wind it up, with weight w.
float bank_toward_heading(float per_degree, float w, float dt)
{
    float e = heading_error();
    if (std::fabs(e) < 5.0f) trim_bank = fltlim(trim_bank + w * TRIM_BANK_I * e * dt, -TRIM_BANK_MAX, TRIM_BANK_MAX);
    return fltlim(bank_for_heading(per_degree) + trim_bank, -20.0f, 20.0f);
}

// Whether the pilot keeps the ball centred with the rudder while the ailerons hold the heading:
// with engines apart (on one engine the other's yaw held the twin 6 to 11 degrees sideways), and
// on a glider (the adverse yaw of its long wings set its heading hold rocking). The single-engine
// trainer slips less than a degree and is flown feet still, as the scripted circuits expect.
int rudder_holds_slip() { return pln.numen > 1 || pln.entype == 0; }

// Aileron request: on the ground it steers the nose wheel toward the heading; in the air it
// banks toward it, or holds the wings level without a heading.
float aileron_for_heading(float dt, int airborne)
{
    // Nose-wheel steering turns the aircraft at once and hard: small, undamped corrections.
    if (!airborne) return fltlim(0.02f * heading_error(), -0.3f, 0.3f);
    if (!rudder_holds_slip()) return bank_hold(bank_for_heading(BANK_PER_DEGREE), dt);
    // With the feet on the rudder the pilot banks for a turn that would take the heading error
    // out in HEADING_TIME: slow, a degree of bank buys much turn (the glider at 42 kt with the full
    // BANK_PER_DEGREE rocked its wings +-16 degrees); and he holds a dead engine's bank.
    float per_degree = fltlim(flt.av / (con.g * HEADING_TIME), 0.3f, BANK_PER_DEGREE);
    return bank_hold(bank_toward_heading(per_degree, 1.0f, dt), dt);
}


// m/s, a helicopter's ground speed across its heading (to the right positive).
float drift_across() { return static_cast<float>(flt.vx) * flt.cospsi - static_cast<float>(flt.vy) * flt.sinpsi; }

// A helicopter's cyclic holding it still over the ground: nose up while it moves forward, a bank
// against a drift to the side, with integrals for the steady pushes (the tail rotor's).
void hover(float dt, double& pitch, double& roll)
{
    float along = static_cast<float>(flt.vx) * flt.sinpsi + static_cast<float>(flt.vy) * flt.cospsi;
    float across = drift_across();
    drift_sum[0] = fltlim(drift_sum[0] + along * dt, -HOVER_SUM_MAX, HOVER_SUM_MAX);
    drift_sum[1] = fltlim(drift_sum[1] + across * dt, -HOVER_SUM_MAX, HOVER_SUM_MAX);
    float want_pitch = fltlim(HOVER_PITCH + HOVER_P * along + HOVER_I * drift_sum[0], -15.0f, 20.0f);
    float want_bank = fltlim(-(HOVER_P * across + HOVER_I * drift_sum[1]), -15.0f, 15.0f);
    pitch = elevator_for_pitch(want_pitch, dt, 1);
    roll = bank_hold(want_bank, dt);
}

// A helicopter's pedals holding the heading through the tail rotor.
float pedals_for_heading() { return fltlim(0.05f * heading_error() - 0.02f * flt.R, -1.0f, 1.0f); }

// A helicopter's bank for the held heading, share w into forward flight: toward the heading, with
// the steady bank that keeps it straight; slow, against a drift across the heading (the tail
// rotor's push), as the pedals hold the nose.
float cyclic_bank_for_heading(float w, float dt)
{
    float slow = fltlim(-HOVER_P * drift_across(), -15.0f, 15.0f);
    return fltlim(w * bank_toward_heading(BANK_PER_DEGREE, w, dt) + (1.0f - w) * slow, -20.0f, 20.0f);
}

// The pedals keeping the sideslip out, p per degree of it, with an integral for the steady yaw
// (a helicopter's tail-rotor trim, an aeroplane's dead engine) gathered with weight w: a
// helicopter's share of forward flight (slow, the sideslip means little), 1 for an aeroplane.
float pedals_against_slip(float p, float w, float dt)
{
    slip_sum = w > 0.0f ? fltlim(slip_sum + w * flt.Beta * dt, -SLIP_SUM_MAX, SLIP_SUM_MAX) : 0.0f;
    return fltlim(-(p * flt.Beta + SLIP_I * slip_sum), -1.0f, 1.0f);
}

// How far a helicopter is into forward flight: 0 below 25 kt, 1 above 40 kt.
float forward_flight_share()
{
    return fltlim((flt.vind - FORWARD_FLIGHT_KT[0]) / (FORWARD_FLIGHT_KT[1] - FORWARD_FLIGHT_KT[0]), 0.0f, 1.0f);
}

}  // namespace

void pilot_reset()
{
    setting_count = 0;
    text_count = 0;
}

const char* pilot_option(const char* name, const char* value) { return add_setting(0.0, name, value); }

const char* pilot_script(const char* path)
{
    std::FILE* f = std::fopen(path, "r");
    if (!f) {
        std::snprintf(message, sizeof message, "cannot read the controls file %s", path);
        return message;
    }
    char line[400];
    int number = 0;
    double last_t = 0.0;
    const char* error = nullptr;
    while (!error && std::fgets(line, sizeof line, f)) {
        number++;
        if (!std::strchr(line, '\n') && !std::feof(f)) {
            error = "line too long";
            break;
        }
        if (char* hash = std::strchr(line, '#')) *hash = 0;
        char* save = nullptr;
        char* word = strtok_r(line, " \t\r\n", &save);
        if (!word) continue;
        char* end = nullptr;
        errno = 0;
        double t = std::strtod(word, &end);
        if (errno || end == word || *end || !(t >= last_t) || t > 1e7) {
            error = "the line must start with a time, not earlier than the line before";
            break;
        }
        last_t = t;
        while (!error && (word = strtok_r(nullptr, " \t\r\n", &save))) {
            char* eq = std::strchr(word, '=');
            if (!eq) {
                error = "settings are name=value";
                break;
            }
            *eq = 0;
            if (!std::strcmp(word, "atc")) {
                // The request is the rest of the line, spaces and all.
                char request[400];
                std::snprintf(request, sizeof request, "%s%s%s", eq + 1, save && *save ? " " : "", save ? save : "");
                request[std::strcspn(request, "\r\n")] = 0;
                error = add_setting(t, word, request);
                break;
            }
            error = add_setting(t, word, eq + 1);
        }
    }
    std::fclose(f);
    if (!error) return nullptr;
    static char located[800];
    std::snprintf(located, sizeof located, "%s line %d: %s", path, number, error);
    return located;
}

void pilot_seat()
{
    set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = 1.0f;
    set.NZptch = set.NZroll = FACTORY_NULL_ZONE;
    // Helicopters are flown with pedals: without them the simulator's yaw damper takes the
    // pedals over in the air. Aeroplanes steer on the ground by the ailerons, as without pedals.
    set.eq_ped = pln.is_heli;
    for (float& t : flt.throrequest) t = 0.0f;
    for (int k = 0; k < P_KINDS; k++) {
        fixed[k] = 0.0;
        holding[k] = engage_due[k] = 0;
    }
    aileron_fixed = rudder_fixed = 0;
    flown = 0;
    following = 0;
    check_in_time = -1.0f;
    speed_sum = climb_sum = pitch_sum = bank_sum = slip_sum = trim_bank = last_pull = 0.0f;
    next_setting = 0;
}

void pilot_fly(double t)
{
    while (next_setting < setting_count && settings[next_setting].t <= t + 1e-9) apply(settings[next_setting++]);
    if (following) follow_controller();
    double pitch = fixed[P_ELEVATOR], roll = fixed[P_AILERON];
    double yaw = fixed[P_RUDDER];
    // Until the flight model's first pass the airspeed, rates and vertical speed are not known
    // yet: a hold started from them would wind up its integral, so the holds wait one frame.
    if (!flown) {
        flown = 1;
        move_stick(pitch, roll, yaw);
        return;
    }
    int airborne = !flt.onsurface;
    for (int k = 0; k < P_KINDS; k++) {
        int held = holding[k] || ((k == P_HOLD_ALT || k == P_HOLD_VS) && (holding[P_HOLD_ALT] || holding[P_HOLD_VS]));
        if (engage_due[k] && held && (pln.is_heli || airborne)) engage_hold(k);
        engage_due[k] = 0;
    }
    float dt = msc.prd;
    int climbing = holding[P_HOLD_ALT] || holding[P_HOLD_VS];
    if (holding[P_HOLD_IAS]) pitch = elevator_for_pitch(pitch_for_speed(dt, airborne), dt, airborne);
    if (holding[P_HOLD_PITCH]) pitch = elevator_for_pitch(static_cast<float>(target[P_HOLD_PITCH]), dt, airborne);
    if (holding[P_HOLD_HOVER]) hover(dt, pitch, roll);
    if (climbing && pln.is_heli) collective_for_climb(dt);
    if (climbing && !pln.is_heli) pitch = elevator_for_pitch(pitch_for_climb(dt, airborne), dt, airborne);
    int levelling = !aileron_fixed && (holding[P_HOLD_IAS] || holding[P_HOLD_PITCH] || climbing);
    if (pln.is_heli) {
        // Slow, the cyclic keeps the rotor level and the pedals hold the heading; in forward
        // flight the cyclic banks toward the heading and the pedals keep the slip out.
        float w = holding[P_HOLD_HOVER] ? 0.0f : forward_flight_share();
        float bank = holding[P_HOLD_HDG] ? cyclic_bank_for_heading(w, dt) : 0.0f;
        if ((holding[P_HOLD_HDG] || levelling) && !holding[P_HOLD_HOVER]) roll = bank_hold(bank, dt);
        if (holding[P_HOLD_HDG]) yaw = (1.0f - w) * pedals_for_heading() + w * pedals_against_slip(SLIP_P, w, dt);
    } else if (holding[P_HOLD_HDG] || levelling) {
        roll = aileron_for_heading(dt, airborne);
        if (holding[P_HOLD_HDG] && airborne && !rudder_fixed && rudder_holds_slip())
            yaw = pedals_against_slip(RUDDER_SLIP_P, 1.0f, dt);
    }
    move_stick(pitch, roll, yaw);
}

}  // namespace sylvair
