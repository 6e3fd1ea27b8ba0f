// derived_geometry.cpp -- the derived aircraft values: finite-wing corrections and airfoil
// loading, positions relative to the centre of gravity, fuselage areas and centroid, radii of
// gyration, gear and skid springs with the resting attitude, the most forward surface, the
// estimated stall speed, the propwash and downwash maps, panel scales, the design checks and
// the geometry report.  Writes pln, afl (through the airfoil reader), ins scales, msc.est_Vs.
#include "aircraft/derived_geometry.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "aircraft/aircraft_parts.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/airfoil_file.h"
#include "aircraft/geometry_report.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/lifting_surfaces.h"
#include "flightmodel/propulsion.h"
#include "panel/panel_state.h"
#include "platform/platform.h"

namespace sylvair {

// Sine and cosine of an angle given in degrees, converted with con.degtorad.
static float deg_sin(float deg) { return std::sin(deg * con.degtorad); }
static float deg_cos(float deg) { return std::cos(deg * con.degtorad); }

// Part names for the finite-wing report, indexed by part 0 to 11; for a helicopter, parts 0 and 1
// are renamed as rotors when printed.
static const char* const finite_names[12] = {
    "Prop 1\n", "Prop 2\n", "Prop 3\n", "Prop 4\n", "Left Wing #1\n", "Right Wing #1\n", "Left Wing #2\n",
    "Right Wing #2\n", "Left Horizontal Stab/Canard\n", "Right Horizontal Stab/Canard\n", "Vertical Stabilizer #1\n",
    "Vertical Stabilizer #2\n",
};

// 1 when the tip of right wing a lies within 20 % of its tip chord of the root of right wing b.
static int tip_meets_root(int a, int b)
{
    // Example: a tip chord of 1.0 m allows 0.2 m of mismatch on each axis separately, so the test
    // uses a box, not a distance.
    float tol = 0.2f * pln.Ctip[a];
    // The tip position comes from the wing's own arm functions evaluated at its full semi-span.
    float r = pln.semilen[a];
    return std::fabs(get_wing_xarm(a, r) - pln.xarm[b]) <= tol && std::fabs(get_wing_yarm(a, r) - pln.yarm[b]) <= tol &&
           std::fabs(get_wing_zarm(a, r) - pln.zarm[b]) <= tol;
}

// finite_wing writes this for each present part, and only the report in finite_wing_corrections
// reads it back.
static int wing_sweep[12];  // deg, sweep of the (possibly joined) wing each part's factors use

// Aspect ratio, aerodynamic-centre shift and Oswald factor of one part, with wings 1 and 2
// treated as one wing when they are joined tip to root.
static void finite_wing(int part)
{
    float cr = pln.Croot[part], ct = pln.Ctip[part], b = pln.semilen[part];
    // Unless the wings are joined, the part keeps its own chords, semi-span and sweep.
    int sweep = pln.sweep1[part];
    // Whether the wings are joined is decided from right wings 5 and 7 alone, and the result
    // applies to all four wing parts 4 to 7.
    if (part >= 4 && part <= 7 && have_this_part(5) && have_this_part(7)) {
        int joined = 0;
        // When wing 1's tip meets wing 2's root, the joined wing runs from wing 1's root chord to
        // wing 2's tip chord; the reverse test below swaps the two and wins if both tests match.
        if (tip_meets_root(5, 7)) {
            cr = pln.Croot[5];
            ct = pln.Ctip[7];
            joined = 1;
        }
        if (tip_meets_root(7, 5)) {
            cr = pln.Croot[7];
            ct = pln.Ctip[5];
            joined = 1;
        }
        if (joined) {
            b = pln.semilen[5] + pln.semilen[7];
            // Sweeps are first wrapped to -179 to 180, so 350 averages as -10 instead of pulling
            // the mean towards 180.
            float s5 = static_cast<float>(intwrap(pln.sweep1[5] % 360, -179, 180));
            float s7 = static_cast<float>(intwrap(pln.sweep1[7] % 360, -179, 180));
            // Span-weighted mean sweep: 10 degrees over 4 m and 30 degrees over 2 m give 100 / 6 =
            // 16.7, rounded to 17 and wrapped back into 0 to 359.
            sweep = intwrap(round((s5 * pln.semilen[5] + s7 * pln.semilen[7]) / b), 0, 359);
        }
    }
    wing_sweep[part] = sweep;
    float fs = static_cast<float>(sweep);
    // Full span 2b, projected by the sweep, over the mean chord: b 5, cr 2, ct 1 and no sweep give
    // 10 / 1.5 = 6.67.
    pln.AR[part] = 2.0f * b * deg_cos(fs) / ((cr + ct) * 0.5f);
    // Leading-edge sweep derived from the quarter-chord sweep, since the leading edge shifts by a
    // quarter of the chord change; for the wing above, atan(0.25 / 5) is about 2.9 degrees.
    float le = std::atan((0.25f * cr + b * deg_sin(fs) - 0.25f * ct) / (b * deg_cos(fs))) * con.radtodeg;
    // Grows with leading-edge sweep up to 65 degrees and with taper: the example gives 2.9 / 65
    // times 0.5, about 0.022, the fraction the report prints as the aerodynamic-centre shift.
    pln.delta_fac[part] = fltlim(le / 65.0f, 0.0f, 1.0f) * fltlim(1.0f - ct / cr, 0.0f, 1.0f);
    float abs_sweep = std::fabs(fltwrap(fs, -180.0f, 180.0f));
    // The swept formula always sees at least 30 degrees; below 30 degrees of sweep, e is
    // interpolated between the straight-wing value at 0 and the swept value at 30.
    float sw = fltlim(abs_sweep, 30.0f, 90.0f);
    float ar_term = 1.0f - 0.045f * std::pow(pln.AR[part], 0.68f);
    float e_swept = 4.61f * ar_term * std::pow(deg_cos(sw), 0.15f) - 3.1f;
    // For AR 6.67 the aspect term is about 0.837, and this straight-wing factor comes to about
    // 0.85.
    float e_straight = 1.78f * ar_term - 0.64f;
    pln.e[part] = abs_sweep >= 30.0f ? e_swept : interp(0.0f, e_straight, 30.0f, e_swept, abs_sweep);
}

// Oswald factor of a biplane from the gap and span ratios; 0 when wings 1 and 2 do not form one.
static float biplane_e()
{
    // Needs both left wings 4 and 6; only their arms, semi-spans and tip chords are used.
    if (!have_this_part(4) || !have_this_part(6)) return 0.0f;
    float dz = std::fabs(pln.zarm[4] - pln.zarm[6]);
    // The wings count as a biplane only when their vertical gap is larger than their fore-and-aft
    // stagger and larger than a tenth of each tip chord.
    if (dz <= std::fabs(pln.xarm[4] - pln.xarm[6]) || dz <= 0.1f * pln.Ctip[4] || dz <= 0.1f * pln.Ctip[6])
        return 0.0f;
    // g is the gap over the sum of the semi-spans, and mu the smaller semi-span over the larger,
    // so mu is at most 1.
    float g = dz / (pln.semilen[4] + pln.semilen[6]);
    float mu = pln.semilen[4] / pln.semilen[6];
    if (mu > 1.0f) mu = 1.0f / mu;
    float sigma = 0.9962f - 4.896f * g + 17.98f * g * g - 37.8f * g * g * g + 31.0f * g * g * g * g;
    // With equal spans and g 0.1, sigma is about 0.65 and e = 2 / (2 + 1.30), about 0.61; at g 0,
    // sigma is near 1 and e near 0.5.
    return 2.0f * mu * mu / (1.0f + mu * mu + 2.0f * sigma * mu);
}

static void finite_wing_corrections(int part, float e_biplane)
{
    // The airfoils load first, so alpha_max, which they supply, exists before it is scaled below.
    load_part_airfoils(part);
    // A nonzero biplane factor replaces the factor of every present part, propellers and tails
    // included, before the 0.5 to 1 clamp.
    if (e_biplane > 0.0f) pln.e[part] = e_biplane;
    pln.e[part] = fltlim(pln.e[part], 0.5f, 1.0f);
    // Equal to AR e / (AR e + 2): AR 6.67 and e 0.85 give k about 0.74, al_D_al0 about 0.82 and
    // cl_D_cl0 about 0.92.
    float k = 1.0f / (2.0f / (pln.AR[part] * pln.e[part]) + 1.0f);
    pln.al_D_al0[part] = 1.0f - (1.0f - k) * 0.68f;
    pln.cl_D_cl0[part] = 1.0f - (1.0f - k) * 0.32f;
    float cs = icos(pln.sweep1[part]);
    // Uses the part's own sweep1, not the joined-wing sweep that set AR and e.
    pln.cm_D_cm0[part] = pln.AR[part] * cs * cs / (pln.AR[part] + 2.0f * cs);
    // Dividing by al_D_al0 raises the stall angle: with the factor above, 15 degrees becomes about
    // 18.2.
    pln.alpha_max[part] /= pln.al_D_al0[part];

    const char* name = finite_names[part];
    if (pln.is_heli && part <= 1) name = part == 0 ? "Main Rotor\n" : "Tail Rotor\n";
    trk_printf("\nFinite Wing for %s", name);
    trk_printf("   Oswalds efficiency factor based on AR (%.2f) and sweep (%d deg) is %.2f.\n",
               static_cast<double>(pln.AR[part]), wing_sweep[part], static_cast<double>(pln.e[part]));
    trk_printf("   Thoretical lift-slope reduction is to %.0f%% of the 2-D value.\n", static_cast<double>(100.0f * k));
    trk_printf("   We will accomplish this by:\n");
    trk_printf("      using coefficient data at an angle of attack that is %.0f%% of actual,\n",
               static_cast<double>(100.0f * pln.al_D_al0[part]));
    trk_printf("      and reducing airfoil lift coefficients to            %.0f%% of their 2-D value.\n",
               static_cast<double>(100.0f * pln.cl_D_cl0[part]));
    trk_printf("      Based on AR and sweep, cm change is to               %.0f%% of it's 2-D value.\n",
               static_cast<double>(100.0f * pln.cm_D_cm0[part]));
    trk_printf("      Based on AR and TR, aerodynamic center is moved      %.0f%% of the way from the the 25%% chord to the 50%% chord.\n",
               static_cast<double>(100.0f * pln.delta_fac[part]));
}

// Makes the CG the origin for the x and z arms and leaves y unchanged; each call subtracts again,
// so it must run once per load.
static void shift_to_cg()
{
    float* xs[] = {&pln.pex, &pln.ngearx, &pln.mgearx, &pln.skidx, &pln.jatox, &pln.misc_x};
    float* zs[] = {&pln.pez, &pln.ngearz, &pln.mgearz, &pln.skidz, &pln.jatoz, &pln.misc_z};
    for (float* x : xs) *x -= cgx;
    for (float* z : zs) *z -= cgz;
    for (int part = 0; part <= 11; part++) {
        pln.xarm[part] -= cgx;
        pln.zarm[part] -= cgz;
    }
    // Only the fuselage (part 12), stations 0 to 8 and points 0 to 7, is shifted; the nacelle and
    // misc bodies keep their own coordinates.
    for (int st = 0; st <= 8; st++) {
        for (int pt = 0; pt <= 7; pt++) {
            pln.body_x[12][st][pt] -= cgx;
            pln.body_z[12][st][pt] -= cgz;
        }
    }
}

// Frontal area of a cross-section from its right half, points 0 (top) to 4 (bottom).
static float section_area(int part, int st)
{
    // Adds trapezoids between consecutive points, each the drop in z times the mean half-width,
    // then doubles the sum for the left half: a half-width of 1 from z 1 down to -1 gives 2,
    // doubled to 4 square metres.
    float a = 0.0f;
    for (int pt = 1; pt <= 4; pt++)
        a += (pln.body_z[part][st][pt - 1] - pln.body_z[part][st][pt]) *
             (pln.body_y[part][st][pt] + pln.body_y[part][st][pt - 1]) * 0.5f;
    return 2.0f * a;
}

static float largest_section(int part, int stations)
{
    float most = 0.0f;
    for (int st = 0; st < stations; st++) most = fltmax2(most, section_area(part, st));
    return most;
}

static void body_areas()
{
    // The nacelle (part 13) and misc body (part 17) use five stations and the fuselage (part 12)
    // nine; each keeps its largest cross-section.
    pln.nace_s = largest_section(13, 5);
    pln.misc_s = largest_section(17, 5);
    pln.fuse_s_frn = largest_section(12, 9);
    pln.fuse_s_sid = pln.fuse_s_top = pln.fuse_vol = 0.0f;
    for (int st = 0; st <= 7; st++) {
        // Station spacing is taken from the top points; the volume uses its magnitude, while the
        // side and top areas keep its sign.
        float dx = pln.body_x[12][st + 1][0] - pln.body_x[12][st][0];
        pln.fuse_vol += (section_area(12, st) + section_area(12, st + 1)) * 0.5f * std::fabs(dx);
        float h0 = pln.body_z[12][st][0] - pln.body_z[12][st][4];
        float h1 = pln.body_z[12][st + 1][0] - pln.body_z[12][st + 1][4];
        pln.fuse_s_sid += (h0 + h1) * 0.5f * dx;
        // Sums point 2's half-widths: the mean full width, (y0 + y1) / 2 times 2, times dx.
        pln.fuse_s_top += (pln.body_y[12][st][2] + pln.body_y[12][st + 1][2]) * dx;
    }
}

struct inertia_sums {
    float jxx, jyy, jzz, area, xc, zc;
};

// Adds one triangle of the fuselage skin, weighted by twice findarea, as a point at its centroid.
static void add_triangle(inertia_sums& sum, int j0, int k0, int j1, int k1, int j2, int k2)
{
    const float (&x)[18][8] = pln.body_x[12];
    const float (&y)[18][8] = pln.body_y[12];
    const float (&z)[18][8] = pln.body_z[12];
    float a = 2.0f * findarea(x[j0][k0], y[j0][k0], z[j0][k0], x[j1][k1], y[j1][k1], z[j1][k1], x[j2][k2],
                              y[j2][k2], z[j2][k2]);
    float cx = (x[j0][k0] + x[j1][k1] + x[j2][k2]) / 3.0f;
    float cy = (y[j0][k0] + y[j1][k1] + y[j2][k2]) / 3.0f;
    float cz = (z[j0][k0] + z[j1][k1] + z[j2][k2]) / 3.0f;
    // Second moments about the CG axes: roll uses y and z, pitch uses x and z, yaw uses x and y.
    sum.xc += a * cx;
    sum.zc += a * cz;
    sum.jxx += a * (cy * cy + cz * cz);
    sum.jyy += a * (cx * cx + cz * cz);
    sum.jzz += a * (cx * cx + cy * cy);
    sum.area += a;
}

static float engine_mass()
{
    // Dry mass per engine by type: 1.75 lb per horsepower for type 1, 0.5 for type 2, and 0.2 lb
    // per pound of thrust for type 3; any other type gives 0.
    float lb = 0.0f;
    if (pln.entype == 1) lb = pln.pmax * con.watttohp * 1.75f;
    if (pln.entype == 2) lb = pln.pmax * con.watttohp * 0.5f;
    if (pln.entype == 3) lb = pln.tmax * con.ntntolbs * 0.2f;
    return lb * con.lbstokgs;
}

static void radii_of_gyration()
{
    inertia_sums sum = {};
    // Eight station gaps by four point gaps, with two triangles each, make 64 triangles over
    // points 0 to 4, the right half of the skin.
    for (int j = 0; j <= 7; j++) {
        for (int k = 0; k <= 3; k++) {
            add_triangle(sum, j, k, j, k + 1, j + 1, k + 1);
            add_triangle(sum, j, k, j + 1, k, j + 1, k + 1);
        }
    }
    // Centroid of the skin triangles; when they have no area it stays at 0.
    pln.fusexcent = sum.area > 0.0f ? sum.xc / sum.area : 0.0f;
    pln.fusezcent = sum.area > 0.0f ? sum.zc / sum.area : 0.0f;
    for (int part = 4; part <= 11; part++) {
        if (!have_this_part(part)) continue;
        // Each wing element adds half its area to the moment sums but its whole area to the total
        // that divides them.
        for (int i = 0; i < pln.els[part]; i++) {
            float r = get_wing_rarm(part, i);
            float x = get_wing_xarm(part, r), y = get_wing_yarm(part, r), z = get_wing_zarm(part, r);
            float half = 0.5f * pln.s[part][i];
            sum.jxx += half * (y * y + z * z);
            sum.jyy += half * (x * x + z * z);
            sum.jzz += half * (x * x + y * y);
            sum.area += pln.s[part][i];
        }
    }
    // An aircraft with no surface area divides by 1, which leaves the radii at 0.
    if (sum.area <= 0.0f) sum.area = 1.0f;
    pln.Jxx_unitmass = sum.jxx / sum.area;
    pln.Jyy_unitmass = sum.jyy / sum.area;
    pln.Jzz_unitmass = sum.jzz / sum.area;
    trk_printf("\n\nBased on fuselage and wing surface-area distribution:\n");
    trk_printf("   The radius of gyration in roll  is %3.1f meters.\n", std::sqrt(static_cast<double>(pln.Jxx_unitmass)));
    trk_printf("   The radius of gyration in pitch is %3.1f meters.\n", std::sqrt(static_cast<double>(pln.Jyy_unitmass)));
    trk_printf("   The radius of gyration in yaw   is %3.1f meters.\n", std::sqrt(static_cast<double>(pln.Jzz_unitmass)));
    if (pln.entype == 0) return;
    float me = engine_mass();
    // Share of empty mass not in the engines, which scales the spread-out estimate: 1000 kg empty
    // with two 150 kg engines keeps 0.7; each engine is then added as a point mass.
    float keep = (pln.m_empty - static_cast<float>(pln.numen) * me) / pln.m_empty;
    pln.Jxx_unitmass *= keep;
    pln.Jyy_unitmass *= keep;
    pln.Jzz_unitmass *= keep;
    for (int n = 0; n < pln.numen; n++) {
        // Engine n sits at the arms of prop part n, so engines 1 to numen use parts 0 to numen -
        // 1.
        float x = pln.xarm[n], y = pln.yarm[n], z = pln.zarm[n];
        pln.Jxx_unitmass += (y * y + z * z) * me / pln.m_empty;
        pln.Jyy_unitmass += (x * x + z * z) * me / pln.m_empty;
        pln.Jzz_unitmass += (x * x + y * y) * me / pln.m_empty;
        trk_printf("\nEngine number %d, however, weighs %.0f kg, and is at:\n", n + 1, static_cast<double>(me));
        trk_printf("long arm=%6.1f meters.\n", static_cast<double>(x));
        trk_printf("lat  arm=%6.1f meters.\n", static_cast<double>(y));
        trk_printf("vert arm=%6.1f meters.\n", static_cast<double>(z));
    }
    trk_printf("\nFinal radii of gyration are then as follows:\n");
    trk_printf("   The radius of gyration in roll is  %3.1f meters.\n", std::sqrt(static_cast<double>(pln.Jxx_unitmass)));
    trk_printf("   The radius of gyration in pitch is %3.1f meters.\n", std::sqrt(static_cast<double>(pln.Jyy_unitmass)));
    trk_printf("   The radius of gyration in yaw is   %3.1f meters.\n", std::sqrt(static_cast<double>(pln.Jzz_unitmass)));
}

// Springs sized for a design static deflection, the resting height and pitch, and the
// contact points lowered by their static compression.
static void gear_springs()
{
    // The springs are sized for the maximum weight.
    float weight = pln.m_max * con.g;
    // The design deflection rises from 0.2 ft at 1 lb to 1 ft at 3000 lb, is capped at 1 ft, and
    // is then converted to metres: 1000 kg (about 2205 lb) gives about 0.79 ft, or 0.24 m.
    float d = fltmin2(interp(1.0f, 0.2f, 3000.0f, 1.0f, pln.m_max * con.kgstolbs), 1.0f) * con.fttomtrs;
    float base = pln.mgearx - pln.ngearx;
    // Static loads come from moments about the CG: fn is the whole nose load and fm the load on
    // each main wheel. A nose at -2 and mains at 0.5 give a base of 2.5, fn 0.2 W and fm 0.4 W
    // each; a zero base leaves the gear loads and springs at 0.
    float fn = base != 0.0f ? pln.mgearx / base * weight : 0.0f;
    float fm = base != 0.0f ? -pln.ngearx / base * weight * 0.5f : 0.0f;
    pln.mgearcon = fm / d;
    // A tricycle's nose strut is sized for a quarter of the design deflection (a few
    // centimetres, as a real nose oleo: with the main-wheel spring the trainer's nose sank
    // 0.27 m standing and pitched it 16 degrees down under full braking); a tail wheel for
    // the whole of it under its own smaller load.
    pln.ngearcon = pln.ngearx < pln.mgearx ? fn / (0.25f * d) : fn / d;
    // Damping is a fixed share of each spring: 20 % for the gear and 5 % for the skid.
    pln.ngeardmp = 0.2f * pln.ngearcon;
    pln.mgeardmp = 0.2f * pln.mgearcon;
    // Half the weight over the design deflection; the resting height below splits each load across
    // two skids.
    pln.skidcon = 2.0f * (0.25f * weight / d);
    pln.skiddmp = 0.05f * pln.skidcon;
    if (pln.gearEQ && base != 0.0f) {
        // The heights are the negated z arms, that is, how far each contact point lies below the
        // CG.
        float hn = -pln.ngearz, hm = -pln.mgearz;
        // The resting height is read at the CG (x 0) on the line between the gear contacts, before
        // the springs compress.
        pln.h_eqlbm = interp(pln.mgearx, hm, pln.ngearx, hn, 0.0f);
        // Pitch comes from the height difference over the base: hn 1.5 m, hm 1.8 m and base 2.5
        // give asin(-0.12), about -6.9 degrees, stored wrapped as 353.1.
        pln.the_eqlbm = fltwrap(std::asin(fltlim((hn - hm) / base, -1.0f, 1.0f)) * con.radtodeg, 0.0f, 360.0f);
        // Lowers each contact point by its static compression, the load divided by the stiffness.
        if (pln.ngearcon != 0.0f) pln.ngearz -= fn / pln.ngearcon;
        if (pln.mgearcon != 0.0f) pln.mgearz -= fm / pln.mgearcon;
    }
    if (pln.skidEQ && pln.skidl > 0.0f) {
        // Loads at the skid front (skidx) and rear (skidx + skidl) come from moments about the CG:
        // a front at -1 and a length of 3 give 2/3 W and 1/3 W.
        float f1 = (pln.skidx + pln.skidl) / pln.skidl * weight;
        float f2 = -pln.skidx / pln.skidl * weight;
        float h1 = -pln.skidz - f1 / (2.0f * pln.skidcon);
        float h2 = -pln.skidz - f2 / (2.0f * pln.skidcon);
        // When both gear and skids are present, the skid values are set last and replace the
        // gear's height and attitude.
        pln.h_eqlbm = interp(pln.skidx + pln.skidl, h2, pln.skidx, h1, 0.0f);
        pln.the_eqlbm = fltwrap(std::asin(fltlim((h1 - h2) / pln.skidl, -1.0f, 1.0f)) * con.radtodeg, 0.0f, 360.0f);
    }
}

static void forward_foil_and_stall_speed()
{
    // x is positive aft, so the smallest arm among the wings, tails and fins marks the most
    // forward surface; part 4 is kept when none is present.
    float most = 100000.0f;
    pln.fwd_foil = 4;
    for (int part = 4; part <= 11; part++) {
        if (have_this_part(part) && pln.xarm[part] < most) {
            most = pln.xarm[part];
            pln.fwd_foil = part;
        }
    }
    if (pln.is_heli) {
        // A helicopter gets a fixed 50 knots instead of an estimate from its wing.
        msc.est_Vs = 50.0f * con.ktstomsc;
        return;
    }
    float s = 0.0f;
    // (cr + ct) times the semi-span is the area of both sides of a wing, so s sums wings 1 and 2.
    if (have_this_part(4)) s += (pln.Croot[4] + pln.Ctip[4]) * pln.semilen[4];
    if (have_this_part(6)) s += (pln.Croot[6] + pln.Ctip[6]) * pln.semilen[6];
    // Stall speed at sea level with a lift coefficient of 0.8: 9810 N on 15 square metres gives
    // sqrt(19620 / 14.7), about 36.5 m/s; no wing area gives 0.
    msc.est_Vs = s > 0.0f ? std::sqrt(2.0f * pln.m_max * con.g / (s * con.rhoSL * 0.8f)) : 0.0f;
}

static const char* const engine_words[4] = {"ONE ", "TWO ", "THREE ", "FOUR "};
static const char* const wash_targets[6] = {
    "onto LEFT WING ONE:", "onto RIGHT WING ONE:", "onto LEFT WING TWO:", "onto RIGHT WING TWO:",
    "onto LEFT HORIZONTAL STABILIZER or CANARD:", "onto RIGHT HORIZONTAL STABILIZER or CANARD:",
};
static const char* const map_rows[3] = {"WING ONE:        ", "WING TWO:        ", "HORIZONTAL STAB: "};

static void propwash_map()
{
    // Cleared for every surface, engine and element, because the loop below only sets marks and
    // never clears them.
    for (int part = 4; part <= 9; part++)
        for (int e = 0; e < 4; e++)
            for (int i = 0; i < 8; i++) pln.in_propwash[part][e][i] = 0;
    for (int e = 0; e <= 3; e++) {
        if (!have_this_part(e)) continue;
        for (int p = 4; p <= 9; p++) {
            // Only surfaces aft of the propeller can lie in its wash.
            if (!have_this_part(p) || pln.xarm[e] >= pln.xarm[p]) continue;
            int any = 0;
            for (int i = 0; i < pln.els[p]; i++) {
                float y = get_wing_yarm(p, get_wing_rarm(p, i));
                // An element is washed when its span position lies within the propeller's
                // semi-span, used as its radius, of the propeller's y.
                if (y >= pln.yarm[e] - pln.semilen[e] && y <= pln.yarm[e] + pln.semilen[e]) {
                    pln.in_propwash[p][e][i] = 1;
                    any = 1;
                }
            }
            if (!any) continue;
            // Angles from the propeller to the surface centre and to points one radius above and
            // below it: dx 3, dz 0 and radius 1 give 0, 18.4 and -18.4 degrees.
            float dx = pln.xarm[p] - pln.xarm[e], dz = pln.zarm[p] - pln.zarm[e];
            pln.max_washdir[p][e] = std::atan2(dz, dx) * con.radtodeg;
            pln.hi_washdir[p][e] = std::atan2(dz + pln.semilen[e], dx) * con.radtodeg;
            pln.lo_washdir[p][e] = std::atan2(dz - pln.semilen[e], dx) * con.radtodeg;
            trk_printf("For propwash from engine NUMBER %s%s\n", engine_words[e], wash_targets[p - 4]);
            trk_printf("There will be no   propwash if the propwash stream angle is above %f degrees.\n",
                       static_cast<double>(pln.hi_washdir[p][e]));
            trk_printf("There will be full propwash if the propwash stream angle is       %f degrees.\n",
                       static_cast<double>(pln.max_washdir[p][e]));
            trk_printf("There will be no   propwash if the propwash stream angle is below %f degrees.\n",
                       static_cast<double>(pln.lo_washdir[p][e]));
            trk_printf("The computer will interpolate automatically between these numbers based on prop stream angle.\n");
        }
    }
    trk_printf("\nPROPWASH SITUATION: ('----' means no propwash on element, 1 through 4 means propwash from that engine on element).\n\n");
    // Prints one row for each present left part 4, 6 and 8, with its right part (left + 1) after
    // FUSE.
    for (int left = 4; left <= 8; left += 2) {
        if (!have_this_part(left)) continue;
        trk_printf("%s", map_rows[(left - 4) / 2]);
        auto cell = [](int part, int i) {
            if (i >= pln.els[part]) {
                trk_printf("      ");
                return;
            }
            // Four columns, one per engine, each showing that engine's number or a dash; elements
            // beyond els print as blanks so the columns stay aligned.
            char c[5] = "----";
            for (int e = 0; e < 4; e++)
                if (pln.in_propwash[part][e][i]) c[e] = static_cast<char>('1' + e);
            trk_printf(" %s ", c);
        };
        // The left side prints from element 7 inward, so each row runs tip to tip across FUSE.
        for (int i = 7; i >= 0; i--) cell(left, i);
        trk_printf("FUSE");
        for (int i = 0; i <= 7; i++) cell(left + 1, i);
        trk_printf("\n");
    }
}

// Order matters here: every part's aspect ratio and e must exist before the biplane factor
// overrides them, the corrections load the airfoils, and the arms must move to the CG before the
// inertia, gear and forward-surface steps use them.
void finish_readin1()
{
    for (int part = 0; part <= 11; part++)
        if (have_this_part(part)) finite_wing(part);
    float e_biplane = biplane_e();
    for (int part = 0; part <= 11; part++)
        if (have_this_part(part)) finite_wing_corrections(part, e_biplane);
    shift_to_cg();
    body_areas();
    radii_of_gyration();
    gear_springs();
    forward_foil_and_stall_speed();
    propwash_map();
}

// Rows of a horizon mask: a circle of radius r centred on the instrument, y from -r by 1.
static void circle_mask(float r, int top, int bottom, int* x1, int* x2)
{
    float y = -r;
    // Rows stop at 117 even when bottom is larger.
    for (int row = top; row <= bottom && row < 118; row++) {
        int lo = 0, hi = 0;
        work_down_circle(r, y, lo, hi);
        // Offsets from the circle's centre become columns from the left edge: semidim 57 and an
        // offset of -20 give column 37.
        x1[row] = lo + pln.ah_semidim_int;
        x2[row] = hi + pln.ah_semidim_int;
    }
}

// Gauge deflection per unit of engine speed, N1, manifold pressure, torque and fuel flow: the
// full scale (a tape's 100 or a dial's 270) over each gauge's largest reading.  An aircraft
// without engines (or without a shaft, for speed and torque) has no such gauge.
static void engine_gauge_scales()
{
    float full = pln.tape ? 100.0f : 270.0f;
    // Example: a dial's 270 over a 2700 rpm maximum gives 0.1 per rpm; a maximum of 0 or less
    // gives 0.
    auto per_unit = [full](int most) { return most > 0 ? full / static_cast<float>(most) : 0.0f; };
    int engines = pln.entype != 0;
    int shaft = engines && pln.omegamax > 0.0f;
    ins.tactoINS = shaft ? per_unit(tac_max()) : 0.0f;
    ins.n1_toINS = engines ? per_unit(n1__max()) : 0.0f;
    ins.mprtoINS = engines ? per_unit(mpr_max()) : 0.0f;
    ins.trqtoINS = shaft ? per_unit(trq_max()) : 0.0f;
    ins.ff_toINS = engines ? per_unit(ff__max()) : 0.0f;
}

// Engine console offsets, lever columns and engine-gauge positions for the engine count.
static void console_layout()
{
    // A helicopter uses fixed console offsets; an aeroplane's offsets depend only on its radio
    // type.
    if (pln.is_heli) {
        osrad = -490;
        oseng = -101;
        ospau = -171;
        osthr = -115;
        osmix = -180;
    } else {
        osrad = pln.radiotype == 1 ? 0 : 156;
        oseng = pln.radiotype == 1 ? 0 : -155;
        ospau = 0;
        osthr = osmix = oseng;
    }
    ostrm = osmix;
    // Lever columns by engine count: throttles 14 pixels apart, propeller and mixture 10.
    static const int levers[4][3][4] = {
        {{667}, {717}, {757}},                                                       // 1 engine
        {{660, 674}, {712, 722}, {752, 762}},                                        // 2 engines
        {{653, 667, 681}, {707, 717, 727}, {747, 757, 767}},                         // 3 engines
        {{646, 660, 674, 688}, {702, 712, 722, 732}, {742, 752, 762, 772}},          // 4 engines
    };
    // The table row is numen - 1; with no engines the loop does not run, so the table is never
    // indexed.
    for (int n = 0; n < pln.numen; n++) {
        thro_x[n] = levers[pln.numen - 1][0][n];
        prop_x[n] = levers[pln.numen - 1][1][n];
        mixt_x[n] = levers[pln.numen - 1][2][n];
    }
    // With one or two engines there are two gauge columns in three rows; with three or four there
    // are four columns 10 pixels apart in rows 1 and 2 only, and row 0 is left as it was.
    if (pln.numen < 3) {
        const int heli_y[3] = {315, 392, 469};
        const int plane_y[3] = {272, pln.ecam ? 323 : 326, pln.ecam ? 385 : 403};
        for (int row = 0; row < 3; row++) {
            en_x[row][0] = 683;
            en_x[row][1] = 761;
            en_y[row] = pln.is_heli ? heli_y[row] : plane_y[row];
        }
    } else {
        for (int n = 0; n < 4; n++) {
            en_x[1][n] = 685 + 10 * n;
            en_x[2][n] = 760 + 10 * n;
        }
        en_y[1] = en_y[2] = 412;
    }
}

void finish_readin2()
{
    // ecam is set with a glass panel on an aeroplane or with more than two engines, and tapes only
    // with more than two engines; ecam must be set before console_layout reads it.
    pln.ecam = (pln.paneltype == 2 && !pln.is_heli) || pln.numen > 2;
    pln.tape = pln.numen > 2;
    // Speed-scale type 2 uses a fixed 60 to 449 range with power 0.3, which compresses the high
    // speeds; other types are linear, from near Vso - 10 (0 with vectored thrust) to near Vne +
    // 10.
    if (pln.AStype == 2) {
        pln.ASpwr = 0.3f;
        pln.Vmin = 60.0f;
        pln.Vmax = 449.0f;
    } else {
        pln.ASpwr = 1.0f;
        pln.Vmin = pln.vectEQ ? 0.0f : fltnear(pln.Vso - 10.0f, 10.0f, 1);
        pln.Vmax = fltnear(pln.Vne + 10.0f, 10.0f, 1);
    }
    float span = std::pow(pln.Vmax, pln.ASpwr) - std::pow(pln.Vmin, pln.ASpwr);
    // Spreads 330 degrees of dial over the powered span: linear from 40 to 170 gives 330 / 130,
    // about 2.5 per unit; an empty span gives 0.
    ins.indtoASI = span > 0.0f ? 330.0f / span : 0.0f;
    float vvi = pln.paneltype == 2 ? 0.0225f : (pln.VVItype == 2 ? 0.032f : 0.08f);
    ins.msctoVVI = con.msctofpm * vvi;
    engine_gauge_scales();

    console_layout();

    // The gs box is placed from the location of instrument 2 on a glass panel and of instrument 6
    // otherwise.
    int ref = pln.paneltype == 2 ? 2 : 6;
    int x = ins.x_loc[ref], y = ins.y_loc[ref];
    pln.gsx1 = x - 58;
    pln.gsx2 = pln.paneltype == 2 ? x + 52 : x + 53;
    pln.gsy1 = y - 2;
    pln.gsyc = y;
    pln.gsy2 = y + 2;
    pln.gsw = pln.paneltype == 2 ? 6 : 5;

    // A glass panel masks a 105-row square with full-width rows and sets no roll mask.
    if (pln.paneltype == 2) {
        pln.ah_top_prim = 0;
        pln.ah_bot_prim = 104;
        pln.ah_dim_int = 104;
        pln.ah_semidim_int = 52;
        pln.ah_semidim_flt = 52.0f;
        for (int row = pln.ah_top_prim; row <= pln.ah_bot_prim; row++) {
            pln.ahx1_prim[row] = 0;
            pln.ahx2_prim[row] = 2 * pln.ah_semidim_int;
        }
        return;
    }
    pln.ah_top_roll = 0;
    pln.ah_top_prim = 10;
    pln.ah_bot_prim = 105;
    pln.ah_bot_roll = 115;
    pln.ah_dim_int = 115;
    pln.ah_semidim_int = 57;
    pln.ah_semidim_flt = 57.5f;
    // The primary circle has radius (105 - 10) / 2 = 47.5 over rows 10 to 105; the roll circle has
    // 57.5 over rows 0 to 115.
    circle_mask(static_cast<float>(pln.ah_bot_prim - pln.ah_top_prim) * 0.5f, pln.ah_top_prim, pln.ah_bot_prim,
                pln.ahx1_prim, pln.ahx2_prim);
    circle_mask(pln.ah_semidim_flt, pln.ah_top_roll, pln.ah_bot_roll, pln.ahx1_roll, pln.ahx2_roll);
}

// The design checks, in order; each rejected design ends the program with its explanation.
static void design_checks()
{
    // Only the top points (point 0) of neighbouring stations are compared.
    for (int st = 0; st < 8; st++) {
        if (pln.body_x[12][st][0] == pln.body_x[12][st + 1][0])
            MACIBM_exitalert("You have entered a fuselage with at least two sections at the same station!",
                             "In other words, the longitudinal location of two fuselage cross-sections is the same.",
                             "This is not tenable for the aerodynamics/hydrodynamics flight model.",
                             "Please chnage this in Framewright.");
    }
    if (pln.paneltype == 2 && (pln.supptype == 3 || pln.supptype == 6))
        MACIBM_exitalert("You have indicated in 'Framewright' that this aircraft has a GLASS PANEL.",
                         "However, you have selected either the Argus or weather-radar as the equipment option.",
                         "The glass panel contains all the information of both the Argus and weather radar systems.",
                         "Therefore you need to change your equipment type to some other option.");
    if (pln.m_empty > pln.m_max)
        MACIBM_exitalert("You have selected an empty weight that is greater than the maximum weight for this airplane!",
                         "Go into Framewright and set the empty weight to less than the maximum weight!",
                         "The airplane in question is:", pln.C_file);
    if (pln.hstabtype == 1 && pln.flyingstabEQ)
        MACIBM_exitalert("There are 2 different tail-types in Sylvair: STABILIZER and STABILATOR.",
                         "You select the tail type for your airplane in the Framewright Horizontal Stabilizer screen.",
                         "If you select a tail-type of STABILATOR, you may NOT enter a STABILIZER trim. (Trim is automatically 40% for stabilators).",
                         "You have selected a trim, though. Go into Framewright and set the STABILIZER trim to 0, or set the tail-type to STABILIZER.");
    // Only the left stabilizer, part 8, is checked for elevators.
    if (have_this_part(8) && pln.hstabtype == 1) {
        for (int i = 0; i < pln.els[8]; i++) {
            if (pln.elev[8][i])
                MACIBM_exitalert("There are 2 different tail-types in Sylvair: STABILIZER and STABILATOR.",
                                 "With STABILIZERS, an elevator moves for pitch control.",
                                 "With STABILATORS, the whole tail moves for pitch control.",
                                 "You have selected elevators as being on a STABILATOR, which is not acceptable. Correct the design in Framewright.");
        }
    }
    if (pln.fusewash && (pln.entype == 0 || pln.entype == 3))
        MACIBM_exitalert("You have selected the fuselage as being in propwash, yet there are no propellers on this aircraft!",
                         "This has me very confused.",
                         "Select reciprocating or turboprop engines, or select the fuselage as NOT being in propwash.",
                         "Do this in 'Framewright'.");
    // Either cyclic axis at 0 counts as no cyclic, and either puffer moment at 0 as no puffers.
    int no_cyclic = pln.elevcyclic == 0.0f || pln.ailncyclic == 0.0f;
    int no_puffers = pln.puffL == 0.0f || pln.puffM == 0.0f;
    if (pln.vectEQ && (pln.entype == 1 || pln.entype == 2) && no_cyclic && no_puffers)
        MACIBM_exitalert("This aircraft has vectored thrust, but does NOT have pitch and roll cyclic deflections or puffers!",
                         "There will be no control authority in hover!", "Add pitch and roll cyclic deflections or add puffers.",
                         "...or check the aircraft as being NON-VECTORED THRUST in Foilwright, 'engines' menu.");
    // A jet (type 3) can rely only on puffers.
    if (pln.vectEQ && pln.entype == 3 && no_puffers)
        MACIBM_exitalert("The puffer moments in pitch and roll are zero.",
                         "This will not allow you to manuever the aircraft in pitch or roll.",
                         "Put in some puffers for pitch and roll control....",
                         "...you can use differential vectoring for rudder control.");
    int surfaces = 0;
    for (int part = 4; part <= 11; part++) surfaces |= have_this_part(part);
    if (!surfaces)
        MACIBM_exitalert("This aircraft has no flying surfaces!",
                         "You must have at least a stabilizer or something on the airplane!",
                         "Put on a wing or stabilizer or something in Framewright.", "");
    // The resting pitch is first wrapped to -180 to 180, so 353.1 counts as -6.9; beyond 30
    // degrees this only warns, and the load continues.
    if (std::fabs(fltwrap(pln.the_eqlbm, -180.0f, 180.0f)) > 30.0f)
        MACIBM_alert("This thing sits on the ground with an excessive attitute.",
                     "Check up on the landing gear locations and heights in Framewright.", "",
                     "I will let you go flying, but you may encounter problems on the ground.", 0);
    if (pln.vertcant[0] != 0.0f && pln.vectEQ)
        MACIBM_exitalert("This aircraft has both vectored thrust and a canted engine! The trigonometry for this is not currently supported.",
                         "You must set the thrust-vectoring option OFF OR set the engine cants to ZERO in Framewright.",
                         "Call customer support if niether of these options is feasible.", "");
    int varsweep = pln.varsweepEQ[4] || pln.varsweepEQ[6] || pln.varsweepEQ[8];
    if (pln.vectEQ && varsweep)
        MACIBM_exitalert("Aircraft has vectored thrust and variable-sweep wing or stabilizer!",
                         "This is not allowed because the thrust vector and wing-sweep controls will overlap on the engine control console.",
                         "Use vect thrust OR variable-sweep wings, not both.", "Correct the problem in Framewright.");
    if (pln.autosweepEQ && !varsweep)
        MACIBM_exitalert("Your aircraft has been selected to have the wings and/or horizontal stabilizer sweep automatically ",
                         "...yet neither the wings nor the horizontal stabilizer are selected for variable sweep!",
                         "This is untenable.", "Correct the problem in Framewright.");
    // Zero here is the CG, the origin shift_to_cg gives the gear arms; both gears on one side of
    // it, or either gear exactly at it, is rejected.
    if (pln.gearEQ && ((pln.ngearx >= 0.0f && pln.mgearx >= 0.0f) || (pln.ngearx <= 0.0f && pln.mgearx <= 0.0f)))
        MACIBM_exitalert("The center of gravity is not between the nose gear and the main gear!",
                         "This will result in a plane that falls on it's nose or tail on the ground!",
                         "Keep the CG between the landing gear by using 'Framewright' to enter the gear and CG in the right place",
                         "");
    // The skid runs from skidx to skidx + skidl and must span the CG at 0.
    if (pln.skidEQ && (pln.skidx > 0.0f || pln.skidx + pln.skidl < 0.0f))
        MACIBM_exitalert("The center of gravity is not between the front and back of the skid!",
                         "This will result in a machine that falls on it's nose or tail on the ground!", "", "");
    if ((pln.entype == 1 || pln.entype == 2) && pln.omegamin > pln.omegamax)
        MACIBM_exitalert("You entered an idle rpm greater then the maximum engine rpm in Framewright!",
                         "That is not possible. Go back into Framewright, select the 'Engine' screen, and enter the engine rpm data.",
                         "The airplane in question is:", pln.C_file);
    if (pln.is_heli && pln.entype == 3)
        MACIBM_exitalert("You are using a jet engine on this helicopter!",
                         "Helicopters may use reciprocating or turboprop engines only.",
                         "Generate a turboprop engine in Foilwright, and select that engine for your helicopter in Framewright.",
                         "");
    if (pln.is_heli && pln.entype == 0)
        MACIBM_exitalert("You have selected no engines for your helicopter!",
                         "Make sure you have either 1 or 2 engines selected for your helicopter in Framewright", "", "");
}

static const char* const element_labels[12] = {
    "prop1:       ", "prop2:       ", "prop3:       ", "prop4:       ", "left wing1:  ", "right wing1: ",
    "left wing2:  ", "right wing2: ", "left hstb:   ", "right hstb:  ", "vstb1:       ", "vstb2:       ",
};

static void report_elements()
{
    trk_printf("\n\n");
    trk_printf("x location positive aft      x force positive forwards    pitch/alpha pos nose up\n");
    trk_printf("y location positive right    y force positive right       roll pos right\n");
    trk_printf("z location positive up       z force positive up          yaw/beta pos nose right\n");
    trk_printf("\n");
    trk_printf("elevator, aileron, spoiler         positive control surface up      \n");
    trk_printf("rudder                             positive control surface right   \n");
    trk_printf("brake-yaw                          positive control surface deployed\n");
    trk_printf("differential thrust vector for yaw positive request nose right      \n");
    trk_printf("pitch cyclic prop pitch            positive request nose up         \n");
    trk_printf("roll  cyclic prop pitch            positive request nose right      \n");
    trk_printf("\n");
    trk_printf("\nELEMENT BREAK-DOWN:\n\n");
    trk_printf("             ----------------area   ----------mac\n");
    for (int part = 0; part <= 11; part++) {
        if (!have_this_part(part)) continue;
        const char* label = element_labels[part];
        if (pln.is_heli && part <= 1) label = part == 0 ? "mrotr:       " : "tailr:       ";
        // The label prints on the first element only; later elements are indented beneath it.
        for (int i = 0; i < pln.els[part]; i++)
            trk_printf("%s%6.2f square meters   %6.2f meters\n", i == 0 ? label : "             ",
                       static_cast<double>(pln.s[part][i]), static_cast<double>(pln.mac[part][i]));
        trk_printf("\n");
    }
    trk_printf("Based on fuselage geometry:\n");
    trk_printf("   The frontal area of the fuselage is %4.1f square meters.\n", static_cast<double>(pln.fuse_s_frn));
    trk_printf("   The side    area of the fuselage is %4.1f square meters.\n", static_cast<double>(pln.fuse_s_sid));
    trk_printf("   The top     area of the fuselage is %4.1f square meters.\n", static_cast<double>(pln.fuse_s_top));
    trk_printf("   The longitudinal centroid of the fuselage is at %f meters.\n", static_cast<double>(pln.fusexcent));
    trk_printf("   The vertical     centroid of the fuselage is at %f meters.\n", static_cast<double>(pln.fusezcent));
    trk_printf("These dimensions, like all dimensions in this output file, are with respect to the C.G.!\n\n");
    // Nacelle area is reported only for non-jet engines that have nacelles.
    if (pln.entype != 3 && pln.nace_eq) {
        trk_printf("The frontal area of the engine nacelles is %f square meters.\n", static_cast<double>(pln.nace_s));
        trk_printf("The engine nacelles will have twice the drag coefficient as the fuselage... call Tessmark if this is a problem.\n\n");
    }
}

// Indexed by part - 4, covering wings 1 and 2 and the horizontal stabilizer.
static const char* const wash_names[6] = {"left  wing number one", "right wing number one", "left  wing number two",
                                         "right wing number two", "left  horizontal stab", "right horizontal stab"};

// Visits every pair of a surface p in the downwash of a surface l ahead of it on the same side.
template <typename F>
static void for_wash_pairs(F visit)
{
    // Even parts are left and odd parts right, so the parity test pairs only surfaces on the same
    // side; p must lie aft of l (larger x).
    for (int p = 4; p <= 9; p++)
        for (int l = 4; l <= 9; l++)
            if (have_this_part(p) && have_this_part(l) && pln.xarm[p] > pln.xarm[l] && p % 2 == l % 2) visit(p, l);
}

// Downwash gradient of upstream l at surface p, from their separations in l's semi-spans.
static float pair_wash(int p, int l, float& dx, float& dz, float& taper)
{
    // The separations, measured in upstream semi-spans, and the taper ratio go to findspecwash
    // together with l's aspect ratio.
    dz = std::fabs(pln.zarm[p] - pln.zarm[l]) / pln.semilen[l];
    dx = std::fabs(pln.xarm[p] - pln.xarm[l]) / pln.semilen[l];
    taper = pln.Ctip[l] / pln.Croot[l];
    return findspecwash(dz, dx, pln.AR[l], taper);
}

// Which elements of each wing or tail lie in the downwash of a surface ahead on the same side,
// and the downwash gradient each upstream surface produces.
static void downwash_map()
{
    // Cleared over parts 4 to 12, although the pairs only use parts 4 to 9.
    for (int l = 4; l <= 12; l++) {
        pln.spec_wash[l] = 0.0f;
        for (int p = 4; p <= 12; p++)
            for (int i = 0; i < 8; i++) pln.in_wash[l][p][i] = 0;
    }
    for_wash_pairs([](int p, int l) {
        for (int i = 0; i < pln.els[p]; i++)
            if (std::fabs(get_wing_yarm(p, get_wing_rarm(p, i))) < pln.semilen[l]) pln.in_wash[l][p][i] = 1;
        float dx, dz, taper;
        // Each pair overwrites spec_wash[l], so when several surfaces lie behind l, the last one
        // visited (the highest p) sets it.
        pln.spec_wash[l] = pair_wash(p, l, dx, dz, taper);
    });
    trk_printf("DOWNWASH SITUATION:  W1=wing 1\n");
    trk_printf("                     W2=wing 2\n");
    trk_printf("                     HS=horizontal stabilizer\n\n");
    auto cell = [](int part, int i) {
        if (i >= pln.els[part]) {
            trk_printf("      ");
            return;
        }
        // side selects the upstream surfaces on the same side: 4 + side, 6 + side and 8 + side.
        int side = part % 2;
        trk_printf("%s%s%s", pln.in_wash[4 + side][part][i] ? "W1" : "--", pln.in_wash[6 + side][part][i] ? "W2" : "--",
                   pln.in_wash[8 + side][part][i] ? "HS" : "--");
    };
    for (int left = 4; left <= 8; left += 2) {
        if (!have_this_part(left)) continue;
        trk_printf("%s", map_rows[(left - 4) / 2]);
        for (int i = 7; i >= 0; i--) cell(left, i);
        trk_printf("FUSE");
        for (int i = 0; i <= 7; i++) cell(left + 1, i);
        trk_printf("\n");
    }
    // This second pass recomputes each pair's gradient only for the printout.
    for_wash_pairs([](int p, int l) {
        float dx, dz, taper;
        float wash = pair_wash(p, l, dx, dz, taper);
        trk_printf("Based on the %s AR of %f,\n", wash_names[l - 4], static_cast<double>(pln.AR[l]));
        trk_printf("                             TR of %f,\n", static_cast<double>(taper));
        trk_printf("                             x-separation of %f semi-spans,\n", static_cast<double>(dx));
        trk_printf("                         and z-separation of %f semi-spans,\n", static_cast<double>(dz));
        trk_printf("the downwash of the %s on the %s will be %f degrees per coefficient of lift\n", wash_names[l - 4],
                   wash_names[p - 4], static_cast<double>(wash));
        trk_printf("TIMES THE COSINE of the %s sweep.\n\n", wash_names[l - 4]);
    });
}

void dump_geo()
{
    // The checks run first, so a rejected design ends before any report is printed.
    design_checks();
    report_elements();
    downwash_map();
}

}  // namespace sylvair
