// foilgen.cpp -- generates the airfoil (.afl) and flap (.flp) files of the program folder from
// published two-dimensional section characteristics: a linear lift range, a rounded or abrupt
// stall, flat-plate behaviour to +-90 degrees, drag polars and the moment curve's break points.
// Usage: foilgen AIRFOIL_DIR FLAP_DIR.  Deterministic: the same inputs give the same bytes.
#include <cmath>
#include <cstdio>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double CD90 = 1.8;       // 2-D normal-force coefficient of a flat plate broadside
constexpr double PLATE_CL = 1.05;  // peak of the post-stall lift, cl = PLATE_CL * sin(2 alpha)
constexpr double PLATE_CD0 = 0.02;
constexpr double BLEND_END = 35.0; // deg, post-stall lift has joined the flat-plate curve

struct side {
    double stall;   // deg, angle of maximum |cl| (negative on the negative side)
    double clpeak;  // cl at the stall
};

struct section {
    const char* file;   // file name in the airfoils folder
    const char* word;   // description token
    double thickness;   // percent chord
    double re;          // millions
    double a0;          // per deg
    double al0;         // deg, zero-lift angle
    side pos, neg;
    double cdmin, k, cl_dmin;  // drag polar cd = cdmin + k (cl - cl_dmin)^2
    double cm;          // quarter-chord moment in the attached range
    double cm_pos20, cm_neg20;
    int abrupt;         // 1 leading-edge stall: lift falls by 30 % within 1.5 deg
};

// Published section data (Abbott & von Doenhoff, NACA TR 824, 530, 502, RM L8B02).
const section sections[] = {
    {"naca2412_re3.afl", "NACA-2412", 12, 3, 0.104, -2.1, {15, 1.55}, {-14, -1.15}, 0.0065, 0.0075, 0.2, -0.050, -0.10, 0.06, 0},
    {"naca2412_re6.afl", "NACA-2412", 12, 6, 0.105, -2.1, {16, 1.65}, {-15, -1.20}, 0.0060, 0.0050, 0.2, -0.050, -0.10, 0.06, 0},
    {"naca0012_re3.afl", "NACA-0012", 12, 3, 0.106, 0.0, {15, 1.50}, {-15, -1.50}, 0.0062, 0.0050, 0.0, 0.000, -0.07, 0.07, 1},
    {"naca0012_re6.afl", "NACA-0012", 12, 6, 0.108, 0.0, {16, 1.58}, {-16, -1.58}, 0.0058, 0.0040, 0.0, 0.000, -0.07, 0.07, 0},
    {"naca23012_re3.afl", "NACA-23012", 12, 3, 0.105, -1.2, {16, 1.62}, {-14, -1.20}, 0.0065, 0.0075, 0.15, -0.010, -0.08, 0.06, 1},
    {"naca23012_re6.afl", "NACA-23012", 12, 6, 0.107, -1.2, {17, 1.72}, {-15, -1.30}, 0.0060, 0.0050, 0.15, -0.010, -0.08, 0.06, 1},
    {"naca4415_re3.afl", "NACA-4415", 15, 3, 0.103, -4.0, {14, 1.55}, {-12, -0.90}, 0.0068, 0.0075, 0.3, -0.095, -0.14, 0.08, 0},
    {"naca4415_re6.afl", "NACA-4415", 15, 6, 0.105, -4.0, {15, 1.62}, {-13, -0.95}, 0.0065, 0.0050, 0.3, -0.095, -0.14, 0.08, 0},
    {"naca64a010_re3.afl", "NACA-64A010", 10, 3, 0.108, 0.0, {11, 1.10}, {-11, -1.10}, 0.0045, 0.0050, 0.0, 0.000, -0.07, 0.07, 1},
    {"naca64a010_re6.afl", "NACA-64A010", 10, 6, 0.110, 0.0, {12.5, 1.20}, {-12.5, -1.20}, 0.0040, 0.0040, 0.0, 0.000, -0.07, 0.07, 1},
    // The 23012 with standard leading-edge roughness (Abbott & von Doenhoff's rough-model curves):
    // the leading edge of a wing in service, with de-icing boots, rivets and insects, as on the
    // twin and the jet. The maximum lift falls to about 1.3, the stall comes 3 to 4 degrees
    // earlier and rounds over instead of breaking, and the minimum drag rises.
    {"naca23012r_re3.afl", "NACA-23012-rough", 12, 3, 0.100, -1.2, {12.5, 1.25}, {-12, -1.05}, 0.0085, 0.0080, 0.15, -0.010, -0.08, 0.06, 0},
    {"naca23012r_re6.afl", "NACA-23012-rough", 12, 6, 0.102, -1.2, {13, 1.30}, {-12.5, -1.10}, 0.0080, 0.0060, 0.15, -0.010, -0.08, 0.06, 0},
    // Laminar glider sections standing in for the Wortmann profiles, which are not in the set:
    // the 4415's lift with the wide low-drag bucket of the 19.6 % root profile (cd about 0.006
    // from cl 0.3 to 1.1 at Re 1.5 million), and for the tip the 2412's lift with the bucket of
    // the 12.6 % tip profile.
    {"glider4415_re1.afl", "Glider-4415", 15, 1.5, 0.103, -4.0, {13, 1.50}, {-11, -0.85}, 0.0058, 0.0025, 0.7, -0.095, -0.14, 0.08, 0},
    {"glider2412_re1.afl", "Glider-2412", 12.6, 1.0, 0.102, -2.1, {13, 1.40}, {-12, -1.05}, 0.0060, 0.0030, 0.6, -0.050, -0.10, 0.06, 0},
    {"clarky_re3.afl", "Clark-Y", 11.7, 3, 0.100, -3.5, {16, 1.50}, {-12, -0.90}, 0.0080, 0.0080, 0.3, -0.080, -0.12, 0.06, 0},
    {"clarky_re6.afl", "Clark-Y", 11.7, 6, 0.101, -3.5, {17, 1.58}, {-13, -0.95}, 0.0075, 0.0060, 0.3, -0.080, -0.12, 0.06, 0},
};

double sind(double deg) { return std::sin(deg * PI / 180.0); }

double plate_cl(double a) { return PLATE_CL * sind(2.0 * a); }
double plate_cd(double a) { return PLATE_CD0 + CD90 * sind(a) * sind(a); }

// Width of the rounding before the stall: a parabola leaves the lift line with its slope and
// reaches the peak flat.  The line holds to at least 9 degrees so that the tables join the
// program's linear range at 10 degrees.
double round_width(const section& s, const side& sd)
{
    double line = s.a0 * (sd.stall - s.al0);
    double width = 2.0 * (std::fabs(line) - std::fabs(sd.clpeak)) / s.a0;
    double most = std::fabs(sd.stall) - 9.0;
    return width < 0.0 ? 0.0 : (width > most ? most : width);
}

// Lift on one side of the curve (a and the side's stall share a sign).
double side_cl(const section& s, const side& sd, double a)
{
    double sign = sd.stall > 0 ? 1.0 : -1.0;
    double m = std::fabs(a), ms = std::fabs(sd.stall);
    double width = round_width(s, sd);
    double brk = ms - width;
    auto attached = [&](double x) {
        double line = s.a0 * (sign * x - s.al0);
        if (x <= brk || width == 0.0) return line;
        double t = x - brk;
        return line - sign * s.a0 * t * t / (2.0 * width);
    };
    if (m <= ms) return attached(m);
    double peak = attached(ms);
    double drop = s.abrupt ? 0.30 : 0.10;
    double fall = s.abrupt ? 1.5 : 6.0;
    double after = peak * (1.0 - drop);
    if (m <= ms + fall) return peak + (after - peak) * (m - ms) / fall;
    double plate = sign * plate_cl(m);
    if (m >= BLEND_END) return plate;
    double w = (m - ms - fall) / (BLEND_END - ms - fall);
    return after + (plate - after) * w;
}

double section_cl(const section& s, double a) { return a >= 0 ? side_cl(s, s.pos, a) : side_cl(s, s.neg, a); }

double section_cd(const section& s, double a)
{
    const side& sd = a >= 0 ? s.pos : s.neg;
    double m = std::fabs(a), ms = std::fabs(sd.stall);
    auto attached = [&](double x) {
        double cl = section_cl(s, x);
        return s.cdmin + s.k * (cl - s.cl_dmin) * (cl - s.cl_dmin);
    };
    if (m <= ms) return attached(a);
    // Past a leading-edge stall the drag jumps to the flat plate's within 3 degrees; past a
    // trailing-edge stall the separation creeps forward and the drag rises over 8 degrees.
    double at_stall = attached(sd.stall);
    double t = (m - ms) / (s.abrupt ? 3.0 : 8.0);
    if (t > 1.0) t = 1.0;
    double plate = plate_cd(m);
    return at_stall + (plate > at_stall ? plate - at_stall : 0.0) * t;
}

double grid_angle(int k) { return k <= 200 ? k / 10.0 : static_cast<double>(k - 180); }

void write_row(std::FILE* f, const section& s, double a, int with_lift)
{
    if (with_lift)
        std::fprintf(f, "%.1f %.6f %.6f\n", a, section_cl(s, a), section_cd(s, a));
    else
        std::fprintf(f, "%.1f %.6f\n", a, section_cd(s, a));
}

int write_section(const char* folder, const section& s)
{
    char path[1024];
    std::snprintf(path, sizeof path, "%s/%s", folder, s.file);
    std::FILE* f = std::fopen(path, "w");
    if (!f) return 0;
    std::fprintf(f, "I\n363 version\n1234 airfoil file\n");
    std::fprintf(f, "%s %.1f %.6f 0 %.6f description, thickness %%, Reynolds number (millions), Mach, stall angle\n",
                 s.word, s.thickness, s.re, s.pos.stall);
    std::fprintf(f, "angle, cl, cd from -90 degrees; then angle, cd to 0 degrees\n");
    for (int k = 270; k >= 100; k--) write_row(f, s, -grid_angle(k), 1);
    for (int k = 99; k >= 0; k--) write_row(f, s, -grid_angle(k), 0);
    int symmetric = s.al0 == 0.0;
    double cmal2 = symmetric ? -(s.pos.stall - 1.0) : s.al0 - 8.0;
    double cmal3 = s.pos.stall - 1.0;
    std::fprintf(f, "%.6f lift slope, per degree\n", s.a0);
    std::fprintf(f, "%.6f lift at zero angle of attack\n", -s.a0 * s.al0);
    std::fprintf(f, "%.6f moment break 2, deg\n", cmal2);
    std::fprintf(f, "%.6f moment break 3, deg\n", cmal3);
    std::fprintf(f, "%.6f moment at -20 deg\n", s.cm_neg20);
    std::fprintf(f, "%.6f moment at break 2\n", s.cm);
    std::fprintf(f, "%.6f moment at break 3\n", s.cm);
    std::fprintf(f, "%.6f moment at +20 deg\n", s.cm_pos20);
    std::fprintf(f, "angle, cd from 0 degrees; then angle, cl, cd to +90 degrees\n");
    for (int k = 0; k <= 99; k++) write_row(f, s, grid_angle(k), 0);
    for (int k = 100; k <= 270; k++) write_row(f, s, grid_angle(k), 1);
    return std::fclose(f) == 0;
}

// Typical NACA flap increments at constant angle of attack (Abbott & von Doenhoff ch. 8, NACA TR 664).
struct increments {
    double cl[6], cd[6], cm[6];  // at 0, 10, ..., 50 deg
};
const increments slotted = {{0, 0.40, 0.80, 1.10, 1.30, 1.35}, {0, 0.006, 0.020, 0.045, 0.085, 0.13}, {0, -0.09, -0.18, -0.25, -0.29, -0.30}};
const increments split = {{0, 0.35, 0.60, 0.78, 0.90, 0.97}, {0, 0.015, 0.045, 0.090, 0.140, 0.185}, {0, -0.06, -0.10, -0.13, -0.15, -0.16}};
const increments plain = {{0, 0.38, 0.62, 0.75, 0.83, 0.88}, {0, 0.008, 0.030, 0.065, 0.110, 0.160}, {0, -0.08, -0.13, -0.16, -0.17, -0.18}};

struct flap_type {
    const char* file;
    const increments* inc;
    int travel;  // deg, full flap: the table stays at this row beyond it
};

// The slotted flap also on wings whose travel ends early: 30 degrees (the trainer), 35 (the jet's
// landing flap) and 40 (the twin), so that the handle's full travel is the wing's.
const flap_type flaps[] = {
    {"slotted.flp", &slotted, 50},   {"slotted30.flp", &slotted, 30}, {"slotted35.flp", &slotted, 35},
    {"slotted40.flp", &slotted, 40}, {"split.flp", &split, 50},       {"plain.flp", &plain, 50},
};

double flap_value(const double v[6], int d)
{
    int i = d / 10 < 5 ? d / 10 : 4;
    return v[i] + (v[i + 1] - v[i]) * (d - 10 * i) / 10.0;
}

int write_flap(const char* folder, const flap_type& t)
{
    char path[1024];
    std::snprintf(path, sizeof path, "%s/%s", folder, t.file);
    std::FILE* f = std::fopen(path, "w");
    if (!f) return 0;
    std::fprintf(f, "I\n363 version\n2345 flap file\n%s\ndeflection deg, lift, drag, moment increments\n", t.file);
    for (int d = 0; d <= 50; d++) {
        int at = d < t.travel ? d : t.travel;
        std::fprintf(f, "%d %.6f %.6f %.6f\n", d, flap_value(t.inc->cl, at), flap_value(t.inc->cd, at),
                     flap_value(t.inc->cm, at));
    }
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: foilgen AIRFOIL_DIR FLAP_DIR\n");
        return 2;
    }
    for (const section& s : sections) {
        if (!write_section(argv[1], s)) {
            std::fprintf(stderr, "foilgen: cannot write %s/%s\n", argv[1], s.file);
            return 1;
        }
    }
    for (const flap_type& t : flaps) {
        if (!write_flap(argv[2], t)) {
            std::fprintf(stderr, "foilgen: cannot write %s/%s\n", argv[2], t.file);
            return 1;
        }
    }
    return 0;
}
