// propulsion.cpp -- engines and their discs. Each propeller or rotor blade is cut into rings,
// each ring is evaluated at four azimuth positions and its thrusts act a quarter turn later, which
// gives cyclic control and asymmetric disc loading; shaft speed, blade-pitch governors, induced
// inflow and propwash are integrated in time. Jets follow a spool-up state and a thrust lapse.
#include "flightmodel/propulsion.h"

#include <cmath>
#include <cstdio>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/lifting_surfaces.h"
#include "output/cycle_dump.h"
#include "systems/systems_model.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"

namespace sylvair {

static float L_rotor, M_rotor;  // N*m, smoothed rolling and pitching moments of a main rotor

// Clears the lag state so a new flight starts with no carried-over rotor moment.
void reset_propulsion() { L_rotor = M_rotor = 0.0f; }

void set_mixture()
{
    // Example: crtsig 1.0 gives best mixture 0.7 and cut-off 0.6; mixture 0.65 gives power 1 -
    // 5*0.05 = 0.75, mixture 1.0 gives 1 - 0.1*0.3 = 0.97, mixture 0.6 or less gives 0.
    float s1 = atm.crtsig - 0.3f;  // best mixture for the current density
    float s2 = atm.crtsig - 0.4f;  // lean cut-off
    for (int i = 0; i < 4; i++) {
        float m = flt.mixt[i];
        // Engines other than pistons only switch on above half mixture; their temperature ratio is
        // left as it was.
        if (pln.entype != 1) {
            flt.mixt_powr_rat[i] = m > 0.5f ? 1.0f : 0.0f;
            continue;
        }
        float pd = m <= s1 ? 5.0f * (s1 - m) : 0.1f * (m - s1);
        // Temperature falls off five times faster lean than power does rich-side, twice per unit
        // of richness, and is scaled by the square root of the throttle.
        float td = m <= s1 ? 5.0f * (s1 - m) : 2.0f * (m - s1);
        flt.mixt_powr_rat[i] = fltlim(m <= s2 ? 0.0f : 1.0f - pd, 0.0f, 1.0f);
        flt.mixt_temp_rat[i] = fltlim((m <= s2 ? 0.0f : 1.0f - td) * std::sqrt(flt.thro[i]), 0.0f, 1.0f);
    }
}

void apropengine(int i)
{
    // A helicopter's engines all drive the one shaft of disc 0, so its speed is read there.
    int j = pln.is_heli ? 0 : i;
    float dt = msc.prd;
    // Full power up to the critical altitude, then falling with density.
    float sigc = std::pow(fltmax2(1.0f - 2.306e-5f * pln.critalt, 0.0f), 4.14f);
    // pr stays 1 while the density ratio is above its value at the critical altitude and falls by
    // the shortfall above it; e.g. sigc 0.7 and crtsig 0.6 give 0.9.
    float pr = fltlim(atm.crtsig + 1.0f - sigc, 0.0f, 1.0f);
    // 0 at omegamin, 1 at omegamax; speeds below omegamin count as 0.
    float r = fltlim((flt.tac[j] - pln.omegamin) / (pln.omegamax - pln.omegamin), 0.0f, 99.0f);
    // Torque that gives pmax at omegamax.
    float t0 = pln.pmax / pln.omegamax;
    if (!flt.eng_running[i]) {
        flt.trq[i] = -t0 * r * r;  // friction of a windmilling engine
    } else {
        // Closed throttle gives idle torque, which turns negative above r = 0.1 and so slows a
        // fast engine; full gives 0.5*t0 at r = 0 and exactly t0 (pmax) at r = 1, blended by the
        // square root of the throttle.
        float idle = t0 * (0.01f - r * r);
        float full = t0 * (0.5f + 1.5f * r - r * r);
        // The altitude factor is 1 at pr = 1 and 0 at pr = 0.1.
        flt.trq[i] = flt.mixt_powr_rat[i] * (idle + (full - idle) * std::sqrt(flt.thro[i])) * (pr - 0.1f) / 0.9f;
    }
    // A failed oil pump only cuts driving torque, not friction.
    if (!rel.oilpmp[i] && flt.trq[i] > 0.0f) flt.trq[i] *= rel.oil_rat;
    if (pln.is_heli && flt.trq[i] < 0.0f) flt.trq[i] = 0.0f;  // freewheel clutch
    flt.power[i] = flt.tac[j] * flt.trq[i];

    // Turbine helicopter N1 follows the square root of the power fraction, slewing at most 10
    // percent per second.
    if (pln.is_heli && pln.entype == 2) {
        float target = flt.eng_running[i] ? std::sqrt(fltmax2(flt.power[i], 0.0f) / pln.pmax) * 100.0f : 0.0f;
        flt.n1_[i] = fltlim(flt.n1_[i] + fltlim(target - flt.n1_[i], -10.0f * dt, 10.0f * dt), 0.0f, 100.0f);
    }
    if (pln.entype == 1) {
        // Manifold pressure lags, about a second, toward ambient pressure scaled by altitude
        // factor and throttle.
        float target = atm.baro * pr * (0.5f + 0.5f * flt.thro[i]);
        flt.mpr[i] += (target - flt.mpr[i]) * dt;
    }
    // The airframe takes the shaft torque's reaction: roll from its axial share, yaw from its
    // vertically canted share, signed by the turning direction.
    flt.L -= pln.cos_vertcant[i] * static_cast<float>(pln.propdir[i]) * flt.trq[i];
    flt.N += pln.sin_vertcant[i] * static_cast<float>(pln.propdir[i]) * flt.trq[i];
}

// Translational-lift factor of a helicopter rotor's induced inflow.
static float inflow_weight(int p)
{
    // Lower inflow weight means less induced inflow and so more thrust at a given pitch: the main
    // rotor's falls linearly from 1 at 13 kt to 0.6 at 17 kt, the tail rotor's from 1 at 19 kt to
    // 0.8 at 23 kt.
    if (!pln.is_heli) return 1.0f;
    float kt = flt.av * con.msctokts;
    if (p == 0) return fltlim(interp(13.0f, 1.0f, 17.0f, 0.6f, kt), 0.6f, 1.0f);
    return fltlim(interp(19.0f, 1.0f, 23.0f, 0.8f, kt), 0.8f, 1.0f);
}

void aprop(int p, float x, float y, float z)
{
    float dt = msc.prd;
    int tail_rotor = pln.is_heli && p == 1;
    float sg = pln.sin_vertcant[p], cg = pln.cos_vertcant[p];
    float ss = pln.sin_sidecant[p], cs = pln.cos_sidecant[p];

    // Axial inflow of the free stream and the disc's tilt to it.
    int eps = 0;
    float va;
    if (tail_rotor) {
        // A tail rotor's axis is the side axis: its inflow is the sideslip speed plus the yaw rate
        // times its arm, and eps stays 0, so it has no edgewise flow.
        va = -flt.av * flt.sinbeta - flt.Rrad * x;
    } else {
        // eps is the disc axis's angle to the flow, whole degrees wrapped to 0..359.
        eps = intwrap(static_cast<int>(static_cast<float>(round(flt.Alpha)) + pln.vertcant[p]) % 360, 0, 359);
        va = icos(eps) * flt.av - sg * flt.Prad * y - (sg * x + cg * z) * flt.Qrad - cg * flt.Rrad * y;
    }
    float edge = isin(eps) * flt.vaxial;  // edgewise flight speed on a tilted disc

    float v5 = fallout(va + flt.DVinc[p], -5.0f, 5.0f);
    // The whole-disc induced speed, read by the lifting surfaces as propwash, lags toward
    // momentum-theory inflow using the previous pass's thrust; it must be updated before thrust is
    // cleared on the next line.
    flt.DVinc[p] = (1.0f - dt) * flt.DVinc[p] + dt * flt.thrust[p] / (pln.discarea[p] * atm.rho * std::fabs(v5));
    // Drag torque and thrust are re-summed over every ring and quarter below.
    flt.Dtq[p] = 0.0f;
    flt.thrust[p] = 0.0f;
    if (set.cycout) propheader(p, x, y, z, pln.propdir[p] > 0, static_cast<float>(eps));

    float d = static_cast<float>(pln.propdir[p]);
    float blades = pln.numblades[p];
    for (int k = 0; k < pln.els[p]; k++) {
        // Rings sit at their centres: 4 rings on a 2 m blade give 0.25, 0.75, 1.25 and 1.75 m.
        float rk = pln.semilen[p] * (static_cast<float>(k) + 0.5f) / static_cast<float>(pln.els[p]);
        float ua = va + flt.ringDVinc[p][k];
        float pitch = flt.proppitch[p] + pln.anginc[p][k];
        // Cyclic raises pitch on one side and lowers it opposite; d flips the signs so the tilt
        // follows the turning direction.
        float blade[4] = {pitch - d * flt.ailncyclic, pitch + d * flt.elevcyclic, pitch + d * flt.ailncyclic,
                          pitch - d * flt.elevcyclic};
        // Edgewise flight adds to the blade speed on the advancing quarter and subtracts on the
        // retreating one.
        float edges[4] = {0.0f, d * edge, 0.0f, -d * edge};
        float t[4], drag[4];
        for (int n = 0; n < 4; n++) {
            // A quarter with the same pitch and edgewise flow as an earlier one (no cyclic, no
            // edgewise flight) has that quarter's forces: the evaluation is not repeated.
            int same = -1;
            // Dumping forces every quarter to be evaluated so each is reported.
            for (int m = 0; m < n && same < 0 && !set.cycout; m++)
                if (blade[m] == blade[n] && edges[m] == edges[n]) same = m;
            if (same >= 0) {
                t[n] = t[same];
                drag[n] = drag[same];
                flt.Dtq[p] += drag[n];
                continue;
            }
            float ut = flt.tac[p] * rk + edges[n];
            float v = std::sqrt(ua * ua + ut * ut);
            flt.v_el[p][k] = v;
            flt.deldir[p][k] = atan2_fast(-ua, ut) * con.radtodeg;
            // deldir is the flow's angle to the plane of rotation; adding the pitch gives the
            // blade's angle of attack.
            flt.alpha[p][k] = flt.deldir[p][k] + blade[n];
            // The flow direction's sine and cosine straight from the flow (no flow: no force).
            float sin_dir = v > 0.0f ? -ua / v : 0.0f, cos_dir = v > 0.0f ? ut / v : 1.0f;
            float lb, db, mb;
            // F_el_force reads v_el and deldir, so they must be set just above; lift and drag come
            // back relative to the ring's flow.
            F_el_force(0.0f, 0.0f, 0.0f, sin_dir, cos_dir, lb, db, mb, p, k);
            // One blade's drag times radius is torque; each quarter carries a quarter of all
            // blades, e.g. 3 blades, 10 N at 1 m give 7.5 N*m.
            drag[n] = blades * rk * db * 0.25f;
            flt.Dtq[p] += drag[n];
            t[n] = blades * lb * 0.25f;
        }

        // Each sample's thrust acts a quarter turn later in the direction of rotation:
        // top, right, bottom, left hold samples 4, 1, 2, 3 (turning right) or 2, 3, 4, 1.
        float px[4] = {x + sg * rk, x, x - sg * rk, x};
        // The top and bottom points are shifted by the vertical cant so they lie in the tilted
        // disc.
        float py[4] = {y, y + rk, y, y - rk};
        float pz[4] = {z + cg * rk, z, z - cg * rk, z};
        static const int right_turn[4] = {3, 0, 1, 2};
        static const int left_turn[4] = {1, 2, 3, 0};
        for (int q = 0; q < 4; q++) {
            float tq = t[d > 0.0f ? right_turn[q] : left_turn[q]];
            // A tail rotor applies all its thrust at the hub, so its quarters give no disc
            // moments.
            float ax = tail_rotor ? x : px[q], ay = tail_rotor ? y : py[q], az = tail_rotor ? z : pz[q];
            // Thrust is split into body axes by the vertical and side cant.
            addFaprop(cg * cs * tq, ay, az);
            addFsprop(ss * tq, ax, az);
            addFnprop(sg * cs * tq, ax, ay);
            flt.thrust[p] += tq;
        }
        flt.ringthrust[p][k] = t[0] + t[1] + t[2] + t[3];
        if (set.cycout) {
            dump_line("   RING #%d at radius %5.3f meters: axial speed=%7.2f m/s (induced %6.2f), blade speed=%7.2f m/s.",
                      k + 1, static_cast<double>(rk), static_cast<double>(ua), static_cast<double>(flt.ringDVinc[p][k]),
                      static_cast<double>(flt.tac[p] * rk));
            dump_line("      blade pitch at the four quarters=%6.2f %6.2f %6.2f %6.2f deg; last angle of attack=%6.2f deg.",
                      static_cast<double>(blade[0]), static_cast<double>(blade[1]), static_cast<double>(blade[2]),
                      static_cast<double>(blade[3]), static_cast<double>(flt.alpha[p][k]));
            dump_line("      ring thrust=%9.1f N; drag torque so far=%9.1f N-m; engine thrust so far=%9.1f N.",
                      static_cast<double>(flt.ringthrust[p][k]), static_cast<double>(flt.Dtq[p]),
                      static_cast<double>(flt.thrust[p]));
        }

        // Induced inflow of the ring by momentum theory, lagged about a second.
        float vr = fallout(flt.ringDVinc[p][k] + fltmax2(va, 0.0f), -1.0f, 1.0f);
        // Only forward free stream enters the divisor; e.g. 1000 N ring thrust on 1 m^2 at rho 1.2
        // with |vr| 20 m/s gives a target of about 20.8 m/s before the inflow weight.
        flt.ringDVinc[p][k] = (1.0f - dt) * flt.ringDVinc[p][k] +
                              dt * flt.ringthrust[p][k] / (pln.ringarea[p][k] * atm.rho * std::fabs(vr)) / 2.0f *
                                  inflow_weight(p);
    }
    if (set.cycout) {
        dump_blank();
        propforcerep();
    }
}

// With collective pitch the throttle governs the shaft speed; a failed governor runs it to full.
static void throttle_governor(int i, float tac, float accel)
{
    // A governor that has failed always requests full throttle.
    if (!rel.thrgov[i]) {
        flt.throrequest[i] = 1.0f;
        return;
    }
    // The request integrates half the speed error less the shaft's acceleration, which damps it,
    // clamped to 0..1.
    flt.throrequest[i] = fltlim(flt.throrequest[i] + (0.5f * (pln.omegamax - tac) - accel) * msc.prd, 0.0f, 1.0f);
}

static void aeroplane_props()
{
    float dt = msc.prd;
    for (int i = 0; i < pln.numen; i++) {
        // Each engine's torque is computed before its disc so the acceleration below sees both.
        apropengine(i);
        aprop(i, pln.xarm[i], pln.yarm[i], pln.zarm[i]);
    }
    // A single engine's wash also fills slot 1.
    if (pln.numen == 1) flt.DVinc[1] = flt.DVinc[0];
    for (int i = 0; i < pln.numen; i++) {
        // Shaft acceleration from net engine and blade drag torque over the disc's inertia.
        float a = (flt.trq[i] - flt.Dtq[i]) / pln.miprop[i];
        if (!pln.collectEQ) {
            // Constant-speed governor on the blade pitch (reversed pitch while reversing).
            if (pln.revthrustEQ && flt.revving_thrust[i])
                flt.proppitch[i] = fltlim(flt.proppitch[i] - (0.1f * a + 0.3f * (flt.tac[i] - pln.omegamax)) * dt,
                                          -60.0f, pln.minpitch[i]);
            else
                flt.proppitch[i] = fltlim(flt.proppitch[i] + (0.1f * a + 0.3f * (flt.tac[i] - flt.prop[i])) * dt,
                                          pln.minpitch[i], pln.maxpitch[i]);
        } else {
            throttle_governor(i, flt.tac[i], a);
        }
        flt.M -= flt.tac[i] * pln.miprop[i] * flt.Qrad;  // gyroscopic damping
        flt.N -= flt.tac[i] * pln.miprop[i] * flt.Prad;
        flt.tac[i] += a * dt;
        // Without oil the shaft loses speed each pass: oil_rat 0.5 keeps 0.95 of it.
        if (!rel.oilpmp[i]) flt.tac[i] *= (rel.oil_rat + 9.0f) / 10.0f;
    }
}

static void helicopter_rotors()
{
    float dt = msc.prd;
    int engines = pln.numen >= 2 ? 2 : 1;
    float q = 0.0f;
    for (int i = 0; i < engines; i++) {
        apropengine(i);
        q += flt.trq[i];
    }
    // The main disc runs first and the smoothing follows it, so the tail rotor's moments added
    // after it are not smoothed.
    aprop(0, pln.xarm[0], pln.yarm[0], pln.zarm[0]);
    L_rotor = (1.0f - dt) * L_rotor + dt * flt.L;
    M_rotor = (1.0f - dt) * M_rotor + dt * flt.M;
    flt.L = L_rotor;
    flt.M = M_rotor;
    aprop(1, pln.xarm[1], pln.yarm[1], pln.zarm[1]);

    // Shared acceleration of the geared shaft, with the tail rotor's inertia weighted by the gear
    // ratio.
    float a = (q - flt.Dtq[0] - flt.Dtq[1]) / (pln.miprop[1] * pln.trotor_rat + pln.miprop[0]);
    flt.tac[0] += a * dt;
    // With its drive failed the tail rotor's speed is held at 1.
    flt.tac[1] = rel.trotor ? flt.tac[0] * pln.trotor_rat : 1.0f;
    if (!set.eq_col || pln.entype == 2)
        for (int i = 0; i < engines; i++) throttle_governor(i, flt.tac[0], a);
    // Gyroscopic damping of the main rotor.
    flt.L -= pln.miprop[0] * flt.tac[0] * flt.Prad;
    flt.M -= pln.miprop[0] * flt.tac[0] * flt.Qrad;
}

void props()
{
    if (pln.is_heli)
        helicopter_rotors();
    else
        aeroplane_props();
}

void ajet(int i, float x, float y, float z)
{
    float dt = msc.prd;
    float target = 0.05f + 0.95f * flt.thro[i];  // idle is 5 % thrust
    float e = target - flt.parteqlbmthrust[i];
    float base = 3.0f * sqr(0.01f * flt.n1_[i]);
    float rate = 0.0f;
    // Below 25 percent N1 the engine only creeps up; above, the spool rate grows with the square
    // root of the thrust error; a stopped engine spools down at the base rate.
    if (flt.eng_running[i]) rate = flt.n1_[i] < 25.0f ? base + 0.04f : 2.0f * fltsgn(e) * std::sqrt(std::fabs(e)) + base;
    flt.parteqlbmthrust[i] = fltlim(flt.parteqlbmthrust[i] + (rate - base) * dt / pln.spooltime, 0.0f, 1.0f);
    // N1 is the square root of the thrust fraction: 0.25 gives 50 percent.
    flt.n1_[i] = 100.0f * std::sqrt(flt.parteqlbmthrust[i]);

    // Thrust lapse with density and Mach number (ram compression through a shock above Mach 1).
    float m = flt.machno;
    float f = atm.crtsig;
    // Above Mach 1 the density ratio is raised by the normal-shock density ratio for a ratio of
    // specific heats of 1.4; Mach 2 gives about 2.67.
    if (m > 1.0f) f = 2.4f * m * m / (0.4f * m * m + 2.0f) * atm.crtsig;
    // A pure jet gains 15 percent per Mach below 1 and loses 3.25 per Mach above; a bypass engine
    // gains half per Mach up to 2, then falls.
    if (pln.bypass == 0)
        f *= m < 1.0f ? 1.0f + 0.15f * m : 1.15f - 3.25f * (m - 1.0f);
    else
        f *= m < 2.0f ? 1.0f + m / 2.0f : 2.0f - (m - 2.0f);
    float burner = flt.after_burning[i] ? pln.burnerinc * atm.crtsig : 0.0f;

    // Inlet ram drag: a stopped engine is pure drag, a running one loses it at idle only.
    float inlet = 0.3f * pln.facejet * flt.Qstatic;
    if (!flt.eng_running[i])
        flt.thrust[i] = -inlet;
    else
        flt.thrust[i] = interp(0.0f, 0.01f * pln.tmax * f - inlet, 1.0f, pln.tmax * f, flt.parteqlbmthrust[i]) + burner;
    if (!rel.oilpmp[i]) {
        flt.n1_[i] *= rel.oil_rat;
        flt.thrust[i] *= rel.oil_rat;
    }
    // Reverse thrust gives 40 percent backwards.
    if (pln.revthrustEQ && flt.revving_thrust[i]) flt.thrust[i] *= -0.4f;
    addFaprop(pln.cos_vertcant[i] * flt.thrust[i], y, z);
    addFsprop(0.0f, x, z);
    addFnprop(pln.sin_vertcant[i] * flt.thrust[i], x, y);
    if (set.cycout) {
        char title[24];
        std::snprintf(title, sizeof title, "JET ENGINE #%d", i + 1);
        dump_banner(title);
        dump_line("   thrust=%9.0f N at x=%6.2f, y=%6.2f, z=%6.2f meters: axial=%9.0f N, normal=%9.0f N (cant %5.1f deg).",
                  static_cast<double>(flt.thrust[i]), static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(pln.cos_vertcant[i] * flt.thrust[i]),
                  static_cast<double>(pln.sin_vertcant[i] * flt.thrust[i]), static_cast<double>(pln.vertcant[i]));
        dump_line("   spool-up=%5.3f of full thrust, N1=%5.1f percent.", static_cast<double>(flt.parteqlbmthrust[i]),
                  static_cast<double>(flt.n1_[i]));
        dump_blank();
        propforcerep();
    }
}

void jets()
{
    for (int i = 0; i < pln.numen; i++) ajet(i, pln.xarm[i], pln.yarm[i], pln.zarm[i]);
}

// Gauge top for shaft speed, rad/s turned to rpm.
int tac_max() { return gage_me(pln.omegamax * con.rsctorpm); }
int n1__max() { return 100; }
int mpr_max() { return 30; }
// Torque gauge tops at 120 percent of full-power torque, in ft-lb.
int trq_max() { return gage_me(1.2f * pln.pmax / pln.omegamax * con.nmtoftlb); }

int ff__max()
{
    float full = pln.pmax;
    // Jets reckon fuel from thrust, tripled when the afterburner increment exceeds 1.
    if (pln.entype == 3) full = pln.burnerinc > 1.0f ? pln.tmax * 3.0f : pln.tmax;
    // Fuel flow at full power, kg/s turned to lb/h.
    return gage_me(burnin_fuel(full) * con.kgstolbs * 3600.0f);
}

}  // namespace sylvair
