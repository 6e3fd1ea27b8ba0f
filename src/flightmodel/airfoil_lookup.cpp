// airfoil_lookup.cpp -- blade-element coefficients: table lookup in angle of attack, blending over
// Reynolds number and span, then the three-dimensional and compressibility corrections.
#include "flightmodel/airfoil_lookup.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "output/cycle_dump.h"
#include "weather/weather_state.h"

namespace sylvair {

// Moment coefficient at +-90 degrees, where the moment curve ends.
constexpr float CM_AT_90 = 0.32f;

float effective_alpha(float alpha, int part, int k, int rt, int element)
{
    float z = afl.al_zl[part][k][rt];
    float ae = (alpha - z) * pln.al_D_al0[part];
    if (pln.slat[part][element]) ae /= flt.slat_effect[part];
    return ae + z;
}

// One section's coefficients, kept in registers between the look-ups and the blends.
struct section_coefs {
    float cl, cd, cm;
};

// The section look-up of anyfoil, inlined into Fco_subsonic, which makes up to four for every element.
[[gnu::always_inline]] static inline section_coefs section_lookup(float alpha, int part, int k, int rt, int element)
{
    int positive = alpha > 0.0f;
    float ae = effective_alpha(alpha, part, k, rt, element);
    flt.stalled[part] = ae > flt.alpha_max[part];

    // Angle index: tenths of a degree up to 20, whole degrees beyond.  The tables end at 90
    // degrees; an angle that is not a number takes their end rather than an index.
    float a = std::fabs(ae);
    if (!(a <= 90.0f)) a = 90.0f;
    float x = a <= 20.0f ? 10.0f * a : 200.0f + (a - 20.0f);
    if (x > 269.99f) x = 269.99f;
    int n = static_cast<int>(x);
    float w = x - static_cast<float>(n);

    float cl, cd, cm;
    if (a < 10.0f) {
        cl = afl.clB[part][k][rt] + afl.clM[part][k][rt] * ae;
    } else {
        const float* t = positive ? afl.clpos[part][k][rt] : afl.clneg[part][k][rt];
        cl = t[n - 100] * (1.0f - w) + t[n - 99] * w;
    }
    const float* d = positive ? afl.cdpos[part][k][rt] : afl.cdneg[part][k][rt];
    cd = d[n] * (1.0f - w) + d[n + 1] * w;

    float al2 = afl.cmal2[part][k][rt], al3 = afl.cmal3[part][k][rt];
    float cm1 = afl.cm1[part][k][rt], cm2 = afl.cm2[part][k][rt];
    float cm3 = afl.cm3[part][k][rt], cm4 = afl.cm4[part][k][rt];
    if (al2 <= ae && ae <= al3)
        cm = interp(al2, cm2, al3, cm3, ae);
    else if (al3 <= ae && ae <= 20.0f)
        cm = interp(al3, cm3, 20.0f, cm4, ae);
    else if (-20.0f <= ae && ae <= al2)
        cm = interp(-20.0f, cm1, al2, cm2, ae);
    else if (ae > 20.0f)
        cm = interp(20.0f, cm4, 90.0f, -CM_AT_90, ae);
    else
        cm = interp(-90.0f, CM_AT_90, -20.0f, cm1, ae);

    if (pln.slat[part][element]) cl *= flt.slat_effect[part];
    return {cl, cd, cm};
}

void anyfoil(float alpha, float& cl, float& cd, float& cm, int part, int k, int rt, int element)
{
    section_coefs c = section_lookup(alpha, part, k, rt, element);
    cl = c.cl;
    cd = c.cd;
    cm = c.cm;
}

// a and b mixed: t = 0 gives a, 1 gives b (not limited to 0..1).
static inline section_coefs mix(const section_coefs& a, const section_coefs& b, float t)
{
    return {a.cl + (b.cl - a.cl) * t, a.cd + (b.cd - a.cd) * t, a.cm + (b.cm - a.cm) * t};
}

// One section of an element: its low-Reynolds-number airfoil, or the low and high ones blended by
// the element's Reynolds number.
[[gnu::always_inline]] static inline section_coefs section_at(int s, int e, int rt, int reynolds, float re)
{
    section_coefs lo = section_lookup(flt.alpha[s][e], s, 0, rt, e);
    if (reynolds == 1) return lo;
    section_coefs hi = section_lookup(flt.alpha[s][e], s, 1, rt, e);
    float re_lo = pln.Re[s][rt][0], re_hi = pln.Re[s][rt][1];
    if (re_hi == re_lo) return lo;  // two files at the same Reynolds number: nothing to interpolate
    float r = re_lo < re_hi ? fltlim(re, re_lo, re_hi) : fltlim(re, re_hi, re_lo);
    return mix(lo, hi, (r - re_lo) / (re_hi - re_lo));
}

void Fco_subsonic(float dcl, float dcd, float dcm, float& cl_out, float& cd_out, float& cm_out, int part, int element)
{
    int s = part, e = element;
    int sections = pln.diffRT[s] ? 2 : 1;
    int reynolds = pln.diffRe[s] ? 2 : 1;
    float re = pln.mac[s][e] * flt.v_el[s][e] * atm.rho / con.muair / 1.0e6f;
    // What does not hang on the look-ups is worked out first, where its divisions and square
    // root overlap the look-ups instead of waiting at the end.
    float mach = flt.v_el[s][e] / atm.a;
    float mc = fltlim(mach, 0.0f, 0.8f);
    float pg = 1.0f / std::sqrt(1.0f - mc * mc);
    float induced_per_cl2 = 1.0f / (pln.AR[s] * pln.e[s] * con.pi);
    section_coefs root = section_at(s, e, 0, reynolds, re);
    section_coefs v = root, tip = root;
    if (sections == 2) {
        tip = section_at(s, e, 1, reynolds, re);
        v = mix(root, tip, (static_cast<float>(e) + 0.5f) / static_cast<float>(pln.els[s]));
    }
    int dump = set.cycout && s >= 4;
    if (dump) {
        dump_line("   Reynolds number=%7.3f million: %s.", static_cast<double>(re),
                  reynolds == 2 ? "blending the low and high Reynolds-number airfoils" : "one airfoil");
        for (int rt = 0; rt < sections; rt++) {
            const section_coefs& c = rt == 0 ? root : tip;
            dump_line("   %s section: cl=%7.4f, cd=%7.4f, cm=%7.4f.", sections == 1 ? "single" : rt == 0 ? "root" : "tip",
                      static_cast<double>(c.cl), static_cast<double>(c.cd), static_cast<double>(c.cm));
        }
        dump_line("   blended at the element: cl=%7.4f, cd=%7.4f, cm=%7.4f.", static_cast<double>(v.cl),
                  static_cast<double>(v.cd), static_cast<double>(v.cm));
    }
    // Worked in locals and stored once: the results cannot then alias the records read below.
    float cl = v.cl + dcl;
    float cd = v.cd + dcd;
    float cm = v.cm + dcm;

    cl *= pln.cl_D_cl0[s];
    cm *= pln.cm_D_cm0[s];
    float cdi = cl * cl * induced_per_cl2;
    int ground_part = pln.is_heli ? s == 0 : (s >= 4 && s <= 9);
    float cl_ground = 1.0f, cdi_ground = 1.0f;
    if (cl > 0.0f && ground_part) {
        cdi_ground = flt.CDIgrndeffect[s];
        cl_ground = flt.CLgrndeffect[s];
        cdi *= cdi_ground;
        cl *= cl_ground;
    }
    cd += cdi;
    if (dump) {
        dump_line("   with the controls: cl=%7.4f, cd=%7.4f, cm=%7.4f.", static_cast<double>(v.cl + dcl),
                  static_cast<double>(v.cd + dcd), static_cast<double>(v.cm + dcm));
        dump_line("   finite wing: cl x %6.4f, cm x %6.4f, induced cd=%7.4f; ground effect: cl x %6.4f, induced cd x %6.4f.",
                  static_cast<double>(pln.cl_D_cl0[s]), static_cast<double>(pln.cm_D_cm0[s]), static_cast<double>(cdi),
                  static_cast<double>(cl_ground), static_cast<double>(cdi_ground));
    }

    cl *= pg;
    cm *= pg;
    float mdd = 0.7f - 0.2f * cl;
    if (mach > mdd) cd += 2.5f * sqr(mc - mdd);
    cm -= pln.delta_fac[s] * cl * 0.25f;

    if (msc.ice > 0.001f) {
        cl /= 1.0f + 0.5f * msc.ice;
        cd *= 1.0f + 4.0f * msc.ice;
    }
    if (dump) {
        dump_line("   compressibility at Mach %5.3f: Prandtl-Glauert factor %6.4f, drag-divergence Mach %5.3f.",
                  static_cast<double>(mach), static_cast<double>(pg), static_cast<double>(mdd));
        dump_line("   final coefficients: cl=%7.4f, cd=%7.4f, cm=%7.4f.", static_cast<double>(cl),
                  static_cast<double>(cd), static_cast<double>(cm));
    }
    cl_out = cl;
    cd_out = cd;
    cm_out = cm;
}

void supersonic_flatplate(float angle, float& cl, float& cd, float mach, float weight)
{
    float a = angle * con.degtorad;
    float cp = 2.0f * a / std::sqrt(mach * mach - 1.0f);
    cl += cp * std::cos(a) * weight;
    cd += cp * std::sin(a) * weight;
}

void Fco_supersonic(float dcl, float dcd, float dcm, float& cl, float& cd, float& cm, int part, int element)
{
    // The section as a diamond of four flat panels, thicker for stubbier wings.
    float half = fltlim(1.5f + 2.5f * (pln.AR[part] - 1.5f), 1.5f, 4.0f);
    float mach = fltlim(flt.machno, 1.1f, 3.0f);
    float alpha = flt.alpha[part][element];
    cl = 0.0f;
    cd = 0.0f;
    supersonic_flatplate(alpha - half, cl, cd, mach, 0.5f);
    supersonic_flatplate(alpha + half, cl, cd, mach, 0.5f);
    supersonic_flatplate(alpha + half, cl, cd, mach, 0.5f);
    supersonic_flatplate(alpha - half, cl, cd, mach, 0.5f);
    cd += 0.0005f;
    cm = -0.25f * cl;
    cl += dcl;
    cd += dcd;
    cm += dcm;
    if (set.cycout && part >= 4)
        dump_line("   supersonic coefficients (diamond section, half angle %4.2f deg, Mach %5.3f): cl=%7.4f, cd=%7.4f, "
                  "cm=%7.4f.",
                  static_cast<double>(half), static_cast<double>(mach), static_cast<double>(cl),
                  static_cast<double>(cd), static_cast<double>(cm));
}

void set_con_eff(int part, int kind, float crat, float def, float& dcl, float& dcd, float& dcm)
{
    float l = (14.92f * crat + 1.114f - 11.58f * crat * crat) * con.pi / 180.0f * 0.67f;
    float d = crat * 0.003f / 0.25f;
    float m = (0.75f - 0.5f * crat) * l;
    if (kind == CON_SPOILER) {
        l *= 2.0f;
        d *= 2.0f;
        m *= 0.5f;
    } else if (kind == CON_SPEEDBRAKE) {
        l *= 0.5f;
        d *= 2.0f;
        m = 0.0f;
    } else if (kind == CON_DRAGRUDDER) {
        l = 0.0f;
        d *= 4.0f;
        m = 0.0f;
    }
    dcl = -def * l;
    dcd = std::fabs(def) * d;
    dcm = def * m;

    // Lift effectiveness falls off at large deflections.
    static const float defs[] = {10.0f, 15.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f};
    static const float effs[] = {1.0f, 0.98f, 0.86f, 0.68f, 0.6f, 0.55f, 0.5f};
    float a = std::fabs(def);
    float eff = 1.0f;
    if (a >= 60.0f) {
        eff = 0.5f;
    } else if (a > defs[0]) {  // up to 10 degrees the control keeps its whole effect
        for (int i = 0; i < 6; i++)
            if (a >= defs[i] && a <= defs[i + 1]) eff = interp(defs[i], effs[i], defs[i + 1], effs[i + 1], a);
    }
    dcl *= eff;
    if (flt.stalled[part]) dcl *= 0.2f;
    if (pln.con_smooth == 1) dcl *= 0.7f;
    if (pln.con_smooth == 2) dcl *= 0.85f;
}

float induce_alpha(float dcl, int part)
{
    if (flt.machno > 1.0f) return 0.0f;
    return dcl / (con.pi * fltlim(pln.AR[part], 2.0f, 20.0f)) * con.radtodeg;
}

}  // namespace sylvair
