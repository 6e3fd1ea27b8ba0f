// flight_step.cpp -- the flight step: per frame the mass, throttle lag, air density, temperature,
// speed of sound and mixture; then two explicit-Euler sub-steps of forces and integration.
#include "flightmodel/flight_step.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/body_forces.h"
#include "flightmodel/flight_init.h"
#include "flightmodel/ground_contact.h"
#include "flightmodel/lifting_surfaces.h"
#include "flightmodel/propulsion.h"
#include "output/cycle_dump.h"
#include "panel/crash_display.h"
#include "panel/panel_state.h"
#include "panel/panel_update.h"
#include "render/render_state.h"
#include "render/traffic.h"
#include "sound/sound.h"
#include "systems/systems_model.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"
#include "world/magnetic_variation.h"
#include "world/world_state.h"

namespace sylvair {

// Standard-atmosphere layers: heights in ft, temperatures in degrees Rankine.
static const float layer_ft[5] = {0.0f, 36152.0f, 82346.0f, 155348.0f, 175344.0f};
static const float layer_degr[5] = {518.69f, 390.5f, 390.5f, 508.8f, 508.8f};

static float air_density(float h)
{
    if (h < atm.hr[0][0]) return atm.hr[0][1];
    if (h > atm.hr[21][0]) return atm.hr[21][1];
    float rho = atm.hr[21][1];
    for (int i = 0; i <= 20; i++)
        if (atm.hr[i][0] <= h && h <= atm.hr[i + 1][0])
            rho = atm.hr[i + 1][0] > atm.hr[i][0] ? interp(atm.hr[i][0], atm.hr[i][1], atm.hr[i + 1][0], atm.hr[i + 1][1], h)
                                                  : atm.hr[i][1];
    return rho;
}

static float air_temperature(float h)
{
    float hm[5], tk[5];
    for (int i = 0; i < 5; i++) {
        hm[i] = layer_ft[i] * con.fttomtrs;
        tk[i] = layer_degr[i] * con.dgrtodgk;
    }
    float t = tk[4];
    if (h < hm[4]) {
        int band = 0;
        while (band < 3 && h >= hm[band + 1]) band++;
        t = interp(hm[band], tk[band], hm[band + 1], tk[band + 1], h);
    }
    return t + (atm.temp_SL - 59.02f) * con.dgrtodgk;
}

// Grid index of a world coordinate along one axis of the terrain grid, limited to the grid.
static int grid_index(double v, float lo, float hi, int last)
{
    if (hi == lo) return 0;  // no region loaded
    return intlim(round(static_cast<float>(v - lo) / (hi - lo) * static_cast<float>(last)), 0, last);
}

static void move_traffic(float dt)
{
    for (int k = 0; k < TRAFFIC_COUNT; k++) {
        int h = intwrap(traf_h[k] % 360, 0, 359);
        traf_x[k][0] += isin(h) * traf_v[k] * dt;
        traf_y[k][0] += icos(h) * traf_v[k] * dt;
        int i = grid_index(traf_x[k][0], planex[0][0], planex[GRID_I - 1][GRID_J - 1], GRID_I - 1);
        int j = grid_index(traf_y[k][0], planey[0][0], planey[GRID_I - 1][GRID_J - 1], GRID_J - 1);
        if (traf_z[k][0] < planez[i][j] + 500.0f) traf_z[k][0] = planez[i][j] + 500.0f;
        // Traffic more than 30 nm away is replaced by a new aircraft on the 30 nm ring.
        float dx = traf_x[k][0] - static_cast<float>(flt.x), dy = traf_y[k][0] - static_cast<float>(flt.y);
        if (pythag(dx, dy) > TRAFFIC_RANGE_NM * con.nmtomtrs) {
            make_a_plane(k, 0);
            continue;
        }
        // Wing lights 20 m either side, tail light 20 m behind, all 2 m below the nose.
        float sx = isin(h), cy = icos(h);
        traf_x[k][1] = traf_x[k][0] - 20.0f * cy;
        traf_y[k][1] = traf_y[k][0] + 20.0f * sx;
        traf_x[k][2] = traf_x[k][0] + 20.0f * cy;
        traf_y[k][2] = traf_y[k][0] - 20.0f * sx;
        traf_x[k][3] = traf_x[k][0] - 20.0f * sx;
        traf_y[k][3] = traf_y[k][0] - 20.0f * cy;
        for (int n = 1; n < 4; n++) traf_z[k][n] = traf_z[k][0] - 2.0f;
    }
}

int crs_wrapped()
{
    float track = fltwrap(flt.hpath, -180.0f, 180.0f);
    return std::fabs(fltwrap(flt.psi180 - track, -180.0f, 180.0f)) > 90.0f;
}

float the_dot_now() { return std::cos(0.5f * msc.elap_time) * con.degtorad; }
float phi_dot_now() { return 3.0f * std::cos(0.5f * (msc.elap_time - 1.0f)) * con.degtorad; }

static float wrap_2pi(float a) { return fltwrap(a, 0.0f, 2.0f * con.pi); }

void integ_v()
{
    float dt = msc.prd;
    flt.P += flt.Pdot * dt;
    flt.Q += flt.Qdot * dt;
    flt.R += flt.Rdot * dt;
    flt.P *= 1.0f - set.damp * dt * 6.0f;
    flt.Q *= 1.0f - set.damp * dt * 6.0f;
    flt.R *= 1.0f - set.damp * dt * 3.0f;
    flt.Prad = flt.P * con.degtorad;
    flt.Qrad = flt.Q * con.degtorad;
    flt.Rrad = flt.R * con.degtorad;

    if (std::fabs(flt.the180) <= 89.9f) {
        float qr = flt.Q * flt.sinphi + flt.R * flt.cosphi;
        flt.phidot = flt.P + qr * flt.sinthe / flt.costhe;
        flt.thedot = flt.Q * flt.cosphi - flt.R * flt.sinphi;
        flt.psidot = qr / flt.costhe;
    } else {
        // Near the vertical the Euler angles are singular: pitch follows Q, heading follows P.
        flt.phidot = 0.0f;
        flt.thedot = (std::fabs(flt.phi180) > 90.0f ? -flt.Q : flt.Q) +
                     (flt.the180 <= 0.0f ? std::fabs(flt.R) : -std::fabs(flt.R));
        flt.psidot = flt.P;
    }
    flt.vx += flt.ax * dt;
    flt.vy += flt.ay * dt;
    flt.vz += flt.az * dt;
}

// Into 0..360 degrees. Near +-90 degrees of pitch the heading and roll rates grow without bound,
// and one step can turn them by more than a whole turn.
static float turn_wrap(float a)
{
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

static void refresh_180()
{
    flt.the180 = fltwrap(flt.the, -180.0f, 180.0f);
    flt.psi180 = fltwrap(flt.psi, -180.0f, 180.0f);
    flt.phi180 = fltwrap(flt.phi, -180.0f, 180.0f);
}

void integ_x()
{
    float dt = msc.prd;
    refresh_180();

    float vx = static_cast<float>(flt.vx), vy = static_cast<float>(flt.vy), vz = static_cast<float>(flt.vz);
    flt.v = pythag3(vx, vy, vz);
    float ax = vx - atm.wind_x, ay = vy - atm.wind_y, az = vz - atm.wind_z;
    flt.av = pythag3(ax, ay, az);
    flt.machno = flt.av / atm.a;
    flt.vaxial = flt.av * flt.cosalph * flt.cosbeta;
    flt.vind = std::sqrt(atm.crtsig) * flt.av * flt.cosalph * con.msctokts;
    flt.Qstatic = 0.5f * atm.rho * flt.av * flt.av;
    flt.Qratio = sqr(flt.vind / pln.Vne);
    flt.dist += flt.vaxial * dt;
    if (flt.vind < 0.0f) flt.vind = 0.0f;

    float prev_the180 = flt.the180;
    flt.the = turn_wrap(flt.the + flt.thedot * dt);
    flt.psi = turn_wrap(flt.psi + flt.psidot * dt);
    flt.phi = turn_wrap(flt.phi + flt.phidot * dt);
    refresh_180();
    if (std::fabs(prev_the180) <= 90.0f && std::fabs(flt.the180) > 90.0f) {
        // Over the top: keep pitch within +-90 by turning heading and roll around. (A step that
        // lands exactly on 90 still flips on the next one.)
        flt.the = fltwrap(180.0f - flt.the, 0.0f, 360.0f);
        flt.phi = fltwrap(flt.phi + 180.0f, 0.0f, 360.0f);
        flt.psi = fltwrap(flt.psi + 180.0f, 0.0f, 360.0f);
        refresh_180();
    }

    flt.psi_int = round(flt.psi);
    env.mvar = find_var(flt.lat, flt.lon);
    // The variation is positive east: a compass then points east of true north and reads less.
    flt.magpsi = fltwrap(flt.psi - static_cast<float>(env.mvar), 0.0f, 360.0f);
    flt.magpsi_int = round(flt.magpsi);

    float the = flt.the * con.degtorad, psi = flt.psi * con.degtorad, phi = flt.phi * con.degtorad;
    con.sinPLANthe = std::sin(the);
    con.cosPLANthe = std::cos(the);
    con.sinPLANpsi = std::sin(psi);
    con.cosPLANpsi = std::cos(psi);
    con.sinPLANphi = std::sin(phi);
    con.cosPLANphi = std::cos(phi);

    flt.x += flt.vx * dt;
    flt.y += flt.vy * dt;
    flt.h = static_cast<float>(flt.z + flt.vz * dt);
    flt.z = flt.h;
    flt.h_ind = flt.h + (ins.baro - atm.baro) * con.fttomtrs * 1000.0f;

    // 60 nm to a degree of latitude.
    flt.lat = static_cast<float>(flt.y - planey[0][0]) * con.mtrstonm / 60.0f + static_cast<float>(env.lat_sou);
    flt.lon = static_cast<float>(flt.x - planex[0][0]) * con.mtrstonm / (60.0f * std::cos(flt.lat * con.degtorad)) +
              static_cast<float>(env.lon_wes);

    flt.vu = vz;
    flt.vpath = atan2_fast(vz, pythag(vx, vy)) * con.radtodeg;
    flt.hpath = fltwrap(atan2_fast(vx, vy) * con.radtodeg, 0.0f, 360.0f);
    flt.avpath = atan2_fast(az, pythag(ax, ay)) * con.radtodeg;
    flt.ahpath = fltwrap(atan2_fast(ax, ay) * con.radtodeg, 0.0f, 360.0f);

    float right, fwd, up;
    xfrm_VVECT(ax, ay, az, right, fwd, up);
    flt.Alpha = atan2_fast(-up, fwd) * con.radtodeg;
    flt.Beta = atan2_fast(-right, fwd) * con.radtodeg;

    flt.sinthe = con.sinPLANthe;
    flt.costhe = con.cosPLANthe;
    flt.sinpsi = con.sinPLANpsi;
    flt.cospsi = con.cosPLANpsi;
    flt.sinphi = con.sinPLANphi;
    flt.cosphi = con.cosPLANphi;
    flt.sinalph = std::sin(flt.Alpha * con.degtorad);
    flt.cosalph = std::cos(flt.Alpha * con.degtorad);
    flt.sinbeta = std::sin(flt.Beta * con.degtorad);
    flt.cosbeta = std::cos(flt.Beta * con.degtorad);
    flt.sinhpath = std::sin(flt.hpath * con.degtorad);
    flt.coshpath = std::cos(flt.hpath * con.degtorad);
    flt.sinvpath = std::sin(flt.vpath * con.degtorad);
    flt.cosvpath = std::cos(flt.vpath * con.degtorad);
    flt.sinahpath = std::sin(flt.ahpath * con.degtorad);
    flt.cosahpath = std::cos(flt.ahpath * con.degtorad);
    flt.sinavpath = std::sin(flt.avpath * con.degtorad);
    flt.cosavpath = std::cos(flt.avpath * con.degtorad);
}

// Far beyond any flight: a position farther than this from the origin (m), a speed above this
// (m/s, about Mach 9; the flight model ends at Mach 3) or a rotation faster than this (deg/s)
// means the integration has run away (a start at 9,000 kt from the chart's speed field tumbled
// at 9,000 deg/s and kept flying).
constexpr double LOST_POSITION = 1.0e8;
constexpr float LOST_SPEED = 3000.0f;
constexpr float LOST_RATE = 20000.0f;

static int finite_within(double v, double limit) { return v >= -limit && v <= limit; }  // NaN fails

// 1 while the state the instruments and the renderer read is finite and within any flight.
int flight_state_sound()
{
    const double position[3] = {flt.x, flt.y, flt.z};
    const double speed[3] = {flt.vx, flt.vy, flt.vz};
    for (int k = 0; k < 3; k++)
        if (!finite_within(position[k], LOST_POSITION) || !finite_within(speed[k], LOST_SPEED)) return 0;
    const float rates[3] = {flt.P, flt.Q, flt.R};
    for (float v : rates)
        if (!finite_within(v, LOST_RATE)) return 0;
    const float rest[] = {flt.the, flt.psi, flt.phi, flt.h_ind, flt.Alpha, flt.Beta};
    for (float v : rest)
        if (!std::isfinite(v)) return 0;
    return 1;
}

void deg2integ()
{
    float dt = msc.prd;
    flt.m_total = pln.m_empty + flt.m_fixed + flt.m_fuel + flt.m_jettison;
    if (flt.m_total <= 0.0f) return;  // no aircraft loaded: nothing to fly

    for (int i = 0; i < pln.numen; i++) {
        int jet = pln.entype == 3;
        flt.ff_[i] = burnin_fuel(jet ? flt.thrust[i] : flt.power[i]);
        if (jet && flt.after_burning[i] && pln.burnerinc > 1.0f) flt.ff_[i] *= 2.0f;
        if (!flt.eng_running[i]) flt.ff_[i] = 0.0f;
    }

    if (pln.entype != 0 && rel.fc_thr)
        for (int i = 0; i < pln.numen; i++) flt.thro[i] = flt.throrequest[i] * dt + (1.0f - dt) * flt.thro[i];

    find_local_h(static_cast<float>(flt.x), static_cast<float>(flt.y), env.localh, env.i_aircraft,
                 env.j_aircraft, env.t_aircraft);

    atm.rho = air_density(flt.h);
    atm.T = air_temperature(flt.h);
    atm.a = std::sqrt(401.8f * atm.T);
    atm.rho *= 518.69f / (atm.temp_SL + 459.67f);
    atm.crtsig = atm.rho / con.rhoSL;
    set_mixture();

    move_traffic(dt);

    int evup = msc.evup < 1 ? 1 : msc.evup;
    if (msc.cntr % evup == 0) {
        mod_evt();
        if (msc.cntr10 == 0) mod_sec();
        if (msc.cntr10 == 0 || msc.cntr10 == 5) mod_semisec();
    }

    if (!crs_wrapped()) {
        flt.sinphi_path = flt.sinphi;
        flt.cosphi_path = flt.cosphi;
    } else {
        float phi = (flt.phi + 180.0f) * con.degtorad;
        flt.sinphi_path = std::sin(phi);
        flt.cosphi_path = std::cos(phi);
        if (flt.the180 < 0.0f) flt.cosphi_path = -flt.cosphi_path;
    }

    int in_cloud = !scn.abovetops && !scn.belowbases;
    if ((scn.belowbases && atm.vis < 3.0f * con.nmtomtrs) || in_cloud) msc.aifr_time += dt;
    if (scn.time > 2) msc.nigt_time += dt;
    if (msc.timer_running) msc.timr_time += dt;
    msc.elap_time += dt;
    msc.zulu_time += dt;

    msc.prd *= 0.5f;
    // A requested one-cycle dump covers the first sub-step of this frame.
    if (set.cycoutwaiting) {
        set.cycout = 1;
        trackdiv();
    }
    int crashes = crash_count();
    for (int step = 0; step < 2 && crash_count() == crashes; step++) {
        env.boat_the = wrap_2pi(env.boat_the + the_dot_now() * msc.prd);
        env.boat_phi = wrap_2pi(env.boat_phi + phi_dot_now() * msc.prd);
        env.boat_psi = wrap_2pi(env.boat_psi);
        set_a1();
        set_a2();
        integ_v();
        integ_x();
        if (step == 0) {
            set.cycout = 0;
            set.cycoutwaiting = 0;
        }
        // A runaway state never reaches the instruments or the renderer: it ends the flight as
        // a crash, which starts a new one.
        if (crash_count() == crashes && !flight_state_sound()) bendmetal(CRASH_LOST);
    }
    msc.prd *= 2.0f;
    // A crash ends the flight: the next one starts as the crash display chose, once the step is
    // over, so that the crash's forces never act on the new flight.
    if (crash_count() != crashes) {
        set_fltvars(START_CHOSEN);
        play_engine_and_windrain();
        panplot();
    }
}

}  // namespace sylvair
