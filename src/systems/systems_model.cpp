// systems_model.cpp -- the periodic systems model: the track and the precipitation around the
// aircraft; flaps, slats, sweep, thrust vector and gear travel; slat effect and ground effect;
// fuel, ice, hydraulics, oil, overspeed and the weather trend.
// Writes flt, pln (sweep, cant), set (brakes, gear), msc (ice), rel, atm, ins, pat.
#include "systems/systems_model.h"

#include <cmath>
#include <iterator>

#include "aircraft/aircraft_parts.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "output/data_channels.h"
#include "output/flight_path.h"
#include "panel/panel_state.h"
#include "panel/radio_nav.h"
#include "platform/platform.h"
#include "platform/sound_device.h"
#include "render/render_state.h"
#include "sound/sound.h"
#include "systems/failures.h"
#include "systems/joystick.h"
#include "systems/systems_state.h"
#include "weather/lightning.h"
#include "weather/real_weather.h"
#include "weather/weather_state.h"
#include "weather/wind.h"
#include "world/world_state.h"

namespace sylvair {

constexpr float SLAT_RATE = 0.02f;     // slat travel per event (full travel in 50 events)
constexpr float SWEEP_RATE = 0.02f;    // sweep travel per event
constexpr float VECTOR_RATE = 3.0f;    // deg of thrust-vector travel per event
constexpr float ICE_GROWTH = 0.00333f; // ice ratio per second inside icing cloud
constexpr float ICE_MELT = 0.000333f;  // ice ratio per second per degree C above freezing
constexpr float HYD_DECAY = 90.0f;     // s for hydraulic pressure to bleed away after a failure
constexpr float OIL_DECAY = 300.0f;    // s for the oil supply to run out after a pump failure
constexpr float RANDOM_RATE_PERIOD = 600.0f;  // s between draws of a random weather trend

static float last_fuel_time;     // s of elapsed time of the previous fuel step
static float rate_deadline;      // s of elapsed time of the next random trend draw
static float random_rate;        // the drawn trend 1..7

void reset_systems_model()
{
    last_fuel_time = msc.elap_time;
    rate_deadline = 0.0f;
    random_rate = 4.0f;
}

// Moves value toward target by rate, snapping to it when closer than rate.
static float travel(float value, float target, float rate)
{
    if (std::fabs(target - value) < rate) return target;
    return value + (target > value ? rate : -rate);
}

// A new reply now and then while the reply light is dark.
static void transponder_reply()
{
    int lit = msc.elap_time >= ins.reply_time1 && msc.elap_time < ins.reply_time2;
    if (lit || fltrand(0.0f, 1.0f) >= 0.1f) return;
    ins.reply_time1 = msc.elap_time;
    ins.reply_time2 = msc.elap_time + fltrand(0.1f, 0.3f);
}

// A taildragger rolling with its tail raised gets some wheel brake to keep it straight.
static void tailwheel_brake()
{
    if (pln.ngearx <= 0.0f || flt.the180 >= pln.the_eqlbm - 2.0f) return;
    set.parkbrake *= 0.95f;
    if (set.parkbrake < 0.25f) set.parkbrake = 0.25f;
}

static int sweeps() { return pln.varsweepEQ[4] || pln.varsweepEQ[6] || pln.varsweepEQ[8]; }

static void sweep_wings()
{
    flt.swee = travel(flt.swee, flt.sweerequest, SWEEP_RATE);
    for (int p = 4; p <= 9; p++) {
        if (!pln.varsweepEQ[p]) {
            pln.sweepnow[p] = pln.sweep1[p];
            continue;
        }
        float s1 = static_cast<float>(intwrap(pln.sweep1[p], -179, 180));
        float s2 = static_cast<float>(intwrap(pln.sweep2[p], -179, 180));
        pln.sweepnow[p] = intwrap(static_cast<int>(s1 + (s2 - s1) * flt.swee), 0, 359);
    }
}

static void vector_thrust()
{
    float target = static_cast<float>(flt.vectrequest);
    pln.vertcant[0] = travel(pln.vertcant[0], target, VECTOR_RATE);
    for (int e = 1; e < 4; e++) pln.vertcant[e] = pln.vertcant[0];
}

// The precipitation around the aircraft: the mean strength over the 5 x 5 storm-grid cells
// centred on its cell (cells beyond the grid count as dry); none above the cloud tops.
static float precipitation_level()
{
    int ci, cj;
    if (scn.abovetops || !storm_cell(static_cast<float>(flt.x), static_cast<float>(flt.y), ci, cj)) return 0.0f;
    float sum = 0.0f;
    for (int i = ci - 2; i <= ci + 2; i++)
        for (int j = cj - 2; j <= cj + 2; j++)
            if (i >= 0 && i < STORM_I && j >= 0 && j < STORM_J) sum += (atm.rain_tstm - 1.0f) * atm.wxr[i][j];
    return sum / 25.0f;
}

// The blink counter, and the sequenced flasher of each runway end: back to its start on the
// first event of each second, then one step towards the runway on every event.
static void run_rabbits()
{
    scn.rb_cycle++;
    if (scn.rb_cycle > 60) scn.rb_cycle = 0;
    int last = intlim(env.rwaymax, -1, 2);
    for (int r = 0; r <= last; r++)
        for (int e = 0; e < 2; e++) {
            int i = RABBIT_LIGHT + END_LIGHTS * e;
            if (msc.cntr10 == 0) {
                rwayx[i][r] = scn.rabbitsx[r][e];
                rwayy[i][r] = scn.rabbitsy[r][e];
                rwayz[i][r] = scn.rabbitsz[r][e];
            }
            rwayx[i][r] += scn.rabbitdx[r][e];
            rwayy[i][r] += scn.rabbitdy[r][e];
        }
}

void mod_evt()
{
    record_path();
    atm.level = precipitation_level();
    nav_deviations();
    run_rabbits();
    transponder_reply();
    tailwheel_brake();
    if (rel.fc_slt && pln.slatEQ && std::fabs(flt.slat - flt.slatrequest) > 0.001f)
        flt.slat = travel(flt.slat, flt.slatrequest, SLAT_RATE);
    if (sweeps()) sweep_wings();
    if (!pln.is_heli && pln.vectEQ && pln.vertcant[0] != static_cast<float>(flt.vectrequest)) vector_thrust();
    if (rel.fc_flp && pln.flapEQ && flt.flap != flt.flaprequest) flt.flap += flt.flaprequest > flt.flap ? 1 : -1;
    wxcalc();
    if (set.dskout) dskoutproc();
    if (pln.retractEQ)
        for (int g = 0; g < 3; g++)
            if (set.gear_stat[g] != set.gear_handle && msc.elap_time >= set.gear_time[g])
                set.gear_stat[g] = set.gear_handle;
}

void mod_semisec()
{
    for (int p = 4; p <= 11; p++) {
        if (!have_this_part(p)) continue;
        flt.slat_effect[p] = 1.0f + (pln.slat_effect[p] - 1.0f) * flt.slat;
        flt.alpha_max[p] = pln.alpha_max[p] * flt.slat_effect[p];
    }
    // Ground effect on induced drag and lift, from each surface's height over its span.
    float sthe = std::sin(flt.the * con.degtorad), cthe = std::cos(flt.the * con.degtorad);
    int first = pln.is_heli ? 0 : 4, last = pln.is_heli ? 0 : 9;
    for (int p = first; p <= last; p++) {
        if (!have_this_part(p)) continue;
        float r = (pln.zarm[p] * cthe + flt.h - pln.xarm[p] * sthe - env.localh) / pln.semilen[p];
        if (r < 0.1f) r = 0.1f;
        float r8 = sqr(8.0f * r);
        flt.CDIgrndeffect[p] = r8 / (r8 + 1.0f);
        flt.CLgrndeffect[p] = 1.0f + 3.0f * (std::pow(1.0f + 1.0f / (r * r * r), 0.04f) - 1.0f) / pln.AR[p];
    }
}

static void burn_fuel()
{
    float dt = msc.elap_time - last_fuel_time;
    last_fuel_time = msc.elap_time;
    if (dt < 0.0f) dt = 0.0f;  // the clock went back with a flight reset
    float flow = 0.0f;
    for (int e = 0; e < 4; e++) flow += flt.ff_[e];
    flt.m_fuel = fltlim(flt.m_fuel - flow * dt, 0.0f, pln.m_fuel);
}

static void accrete_ice()
{
    float t = atm.T - 273.15f;
    msc.icebld = 0;
    if (ins.antiice_on && rel.antice) {
        msc.ice -= 0.01f;
    } else if (t >= -20.0f && t <= 0.0f && atm.cld_type == 1 && !scn.abovetops && !scn.belowbases) {
        msc.icebld = 1;
        msc.ice += ICE_GROWTH;
    } else if (t > 0.0f) {
        msc.ice -= ICE_MELT * t;
    }
    if (msc.ice < 0.0f) msc.ice = 0.0f;
}

static void run_engines()
{
    for (int e = 0; e < 4; e++)
        flt.eng_running[e] = flt.m_fuel > 0.01f && flt.mixt_powr_rat[e] > 0.01f && rel.engine[e];
}

// Indicated airspeed in the airspeed indicator's unit (knots, or statute miles per hour).
static float indicated_speed() { return pln.asi_units == 2 ? flt.vind : flt.vind * 1.15f; }

static void hydraulics()
{
    rel.hyd_rat = 1.0f;
    if (pln.ff_hydraulic) {
        if (pln.is_heli) {
            rel.hyd_rat = flt.tac[0] / pln.omegamax;
        } else if (pln.entype >= 1 && pln.entype <= 3) {
            float s = 0.0f;
            int running = 0;
            for (int e = 0; e < pln.numen && e < 4; e++) {
                s += pln.entype == 3 ? flt.n1_[e] / 100.0f : flt.tac[e] / pln.omegamax;
                running |= flt.eng_running[e];
            }
            rel.hyd_rat = 0.2f * s / static_cast<float>(pln.numen) + 0.7f;
            rel.RAT_on = 0;
            if (!running && !flt.onsurface) {
                rel.RAT_on = 1;
                rel.hyd_rat = fltlim(indicated_speed() / pln.Vne, 0.0f, 1.0f);
            }
            if (flt.h > 20000.0f) rel.hyd_rat = 1.0f;
        }
    }
    if (!rel.hydsys) {
        float since = msc.elap_time - hydraulic_failed_at();
        rel.hyd_rat = fltlim(0.85f * (1.0f - since / HYD_DECAY), 0.0f, 1.0f);
    }
}

static void oil_supply()
{
    int pump_failed = 0;
    for (int e = 0; e < 4; e++) pump_failed |= !rel.oilpmp[e];
    rel.oil_rat = pump_failed ? fltlim(1.0f - (msc.elap_time - oil_failed_at()) / OIL_DECAY, 0.0f, 1.0f) : 1.0f;
}

static void speed_warnings()
{
    float speed = indicated_speed();
    if (!flt.over_vne && speed > 1.1f * pln.Vne && msc.warn_overspeed) {
        MACIBM_alert("You just busted the redline speed.", "I shall now remove a critical flying surface.",
                     "Enjoy the ride down.",
                     "(To avoid this occurrence again, you can fly more slowly or select the 'Warnings' item in the 'Settings' menu).",
                     0);
        flt.over_vne = 1;
    }
    if (flt.flaprequest == 0) flt.over_vfe = 0;
    if (!flt.over_vfe && speed > pln.Vfe && flt.flaprequest > 0 && msc.warn_flaps) {
        MACIBM_alert("You just extended the flaps above Vfe.", "", "",
                     "(To avoid this occurrence again, you can fly right or go to the 'Warnings' item in the 'Settings' menu.",
                     0);
        flt.over_vfe = 1;
    }
}

// One of the trend's quantities (precipitation, turbulence, microbursts) moves now and then.
static void drift_level(float& level, float f)
{
    if (fltrand(0.0f, 1.0f) < std::fabs(f)) level = fltlim(level - 0.01f * f, 1.0f, 5.0f);
}

static void weather_drift()
{
    if (atm.rate_change == 4) return;
    float c = static_cast<float>(atm.rate_change);
    if (atm.rate_change == 8) {
        if (msc.elap_time >= rate_deadline) {
            rate_deadline = msc.elap_time + RANDOM_RATE_PERIOD;
            random_rate = fltrand(1.0f, 7.0f);
            if (random_rate > 3.0f && random_rate < 5.0f) random_rate = random_rate < 4.0f ? 3.0f : 5.0f;
        }
        c = random_rate;
    }
    float f = (c - 4.0f) / 3.0f;
    if (atm.change_clouds) {
        atm.topsMSL *= (500.0f - f) / 500.0f;
        atm.baseMSL *= (500.0f + f) / 500.0f;
    }
    if (atm.change_vis) atm.vis *= (500.0f + f) / 500.0f;
    if (atm.change_precip) drift_level(atm.rain_tstm, f);
    if (atm.change_turb) drift_level(atm.wind_tbl, f);
    if (atm.change_micro) drift_level(atm.burst_prob, f);
    if (atm.change_turb) assign_wind_tbl(0.05f);
    limwx();
}

// The stick's centring spring stiffens with airspeed (or rotor speed) and the engine shakes it.
static void stick_forces()
{
    float k;
    if (!pln.is_heli)
        k = 0.75f * flt.Qratio;
    else
        k = pln.ff_hydraulic ? 0.0f : 0.5f * sqr(pln.omegamax > 0.0f ? flt.tac[0] / pln.omegamax : 0.0f);
    forcecall(16, 0, 0, static_cast<int>(fltlim(100.0f * k, 0.0f, 10000.0f)));
    if (pln.entype == 3) return;
    float w = pln.is_heli || pln.numen == 1 ? flt.tac[0] : 0.5f * (flt.tac[0] + flt.tac[1]);
    int strength = pln.omegamax > 0.0f ? static_cast<int>(20.0f * w / pln.omegamax) : 0;
    if (!pln.is_heli)
        strength = strength / 2 + 10;
    else if (pln.ff_hydraulic)
        strength = 0;
    forcecall(17, strength, static_cast<int>(w / con.pim2), 0);
}

// Keeps the rain loop playing while rain falls on the aircraft and stops it when the rain
// ends, whenever the rain came: also before the first check (the batch runner's weather).
static void rain_sound()
{
    int playing = MACIBM_sound_playing(SOUND_RAIN);
    if (rain_on_aircraft() && !playing)
        play_buffer(SOUND_RAIN, 1);
    else if (!rain_on_aircraft() && playing)
        stop_buffer(SOUND_RAIN);
}

void mod_sec()
{
    tune_radios();
    real_weather_step();
    limwx();
    stick_forces();
    burn_fuel();
    accrete_ice();
    failure_pass();
    run_engines();
    hydraulics();
    oil_supply();
    if (atm.rain_tstm > 1.0f && atm.temp_SL > 32.0f) start_strike();
    atm.g = con.muearth / sqr(flt.h + con.rearth);
    if (!pln.is_heli) speed_warnings();
    weather_drift();
    rain_sound();
}

float burnin_fuel(float x)
{
    float full = 0.0f, idle = 0.0f, xmax = 1.0f;
    if (pln.entype == 1 || pln.entype == 2) {
        full = (pln.entype == 1 ? 0.42f : 0.63f) * pln.pmax * con.watttohp;
        idle = full * (pln.entype == 1 ? 0.01f : 0.05f);
        xmax = pln.pmax;
    } else if (pln.entype == 3) {
        full = pln.tmax * con.ntntolbs * (pln.bypass ? 0.8f : 0.5f);
        idle = full * 0.05f;
        xmax = pln.tmax;
    }
    if (full <= 0.0f || xmax <= 0.0f) return 0.0f;
    float lbh = idle + (full - idle) * x / xmax;  // no limit above full power: afterburners burn more
    if (lbh < idle) lbh = idle;
    return lbh * con.lbstokgs / 3600.0f;
}

struct gauge_band {
    float above;       // the band holds values above this
    int step;          // gage_me step
    int tick, major, divisor;  // set_mod spacings and label divisor
};

static const gauge_band gauge_bands[] = {
    {500000, 100000, 20000, 100000, 1000},
    {250000, 50000, 10000, 50000, 1000},
    {100000, 20000, 5000, 20000, 1000},
    {50000, 10000, 2000, 10000, 100},
    {25000, 5000, 1000, 5000, 100},
    {10000, 2000, 500, 2000, 100},
    {5000, 1000, 200, 1000, 100},
    {2500, 500, 100, 500, 100},
    {1000, 200, 50, 200, 100},
    {500, 100, 20, 100, 100},
    {250, 50, 10, 50, 1},
    {100, 20, 5, 20, 1},
    {-1e30f, 10, 2, 10, 1},
};
static_assert(std::size(gauge_bands) == 13);

static const gauge_band& band_of(float v)
{
    for (const gauge_band& b : gauge_bands)
        if (v > b.above) return b;
    return gauge_bands[std::size(gauge_bands) - 1];
}

int gage_me(float v)
{
    int step = band_of(v).step;
    int n = static_cast<int>(v);
    return step * (n / step + 1);
}

void set_mod(int full_scale, int& tick, int& major, int& divisor)
{
    const gauge_band& b = band_of(static_cast<float>(full_scale));
    tick = b.tick;
    major = b.major;
    divisor = b.divisor;
}

}  // namespace sylvair
