// worldgen.cpp -- generates the terrain quadrant files of the sample world from the world
// description (basins, ranges, seas, lakes, rivers, cities) and the airport database: broad
// surface by inverse-distance weighting, crest lines, deterministic fractal detail, water,
// airfields flattened to their database elevation, buildings and towers as object records.
// Heights are a function of the position alone, so neighbouring quadrants meet exactly.
// Usage: worldgen WORLD_DESCRIPTION APT_DAT PROGRAM_FOLDER
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double M_PER_DEG = 1852.0 * 60.0;
constexpr double FT = 0.3048;
// A quadrant spans one degree, cut into 59 cells in longitude and 79 in latitude, so grid points
// lie 1/59 and 1/79 degree apart and each quadrant has 60 by 80 points.
constexpr int QI = 59, QJ = 79;        // cells of a quadrant
constexpr int VERSION_BINARY = 4, VERSION_TEXT = 3;
// Mixed into every noise lattice and city scatter hash, so each run produces the same terrain and
// objects.
constexpr uint32_t SEED = 0x5eed1997u;

struct point { double lat, lon; };
struct base_point { double lat, lon, z; };
// half_m is read in kilometres and scaled to metres in read_world; crest is compared directly
// against the interpolated base heights.
struct ridge { std::vector<point> line; double crest, half_m; };
// Seas get level 0 and sea 1, and lakes carry their own level. Land polygons reuse this type as
// islands and leave level unused.
struct water { std::vector<point> poly; double level; int sea; };
// level holds one water level per vertex of line, interpolated along each segment in
// ground_height.
struct river { std::vector<point> line; std::vector<double> level; };
struct city { std::string name; double lat, lon, radius_m; int count; double low_ft, high_ft; };
struct tower { double lat, lon, height_ft; int type; };
struct label { double lat, lon; std::string text; };
struct runway { point a, b; };
struct airport { double z; std::vector<runway> rwys; };
struct area { int lat0, lat1, lon0, lon1; };

// Filled once by read_world and read_airports before any quadrant is built; generation only reads
// them.
std::vector<area> areas;
std::vector<point> text_quads;
std::vector<base_point> bases;
std::vector<ridge> ridges;
std::vector<water> waters, lands;
std::vector<river> rivers;
std::vector<city> cities;
std::vector<tower> towers;
std::vector<label> labels;
std::vector<airport> airports;

[[noreturn]] void die(const char* what, const char* detail)
{
    std::fprintf(stderr, "worldgen: %s %s\n", what, detail);
    std::exit(1);
}

// Metres east and north of b seen from a, in a flat frame at a's latitude.
void offset_m(point a, point b, double& dx, double& dy)
{
    // Longitude degrees shrink with cos(latitude): at 60 degrees north one degree of longitude is
    // 55560 m, against 111120 m for latitude.
    dx = (b.lon - a.lon) * M_PER_DEG * std::cos(a.lat * PI / 180.0);
    dy = (b.lat - a.lat) * M_PER_DEG;
}

// Distance in metres from p to the segment a-b, and the fraction along it.
double segment_distance(point p, point a, point b, double& frac)
{
    double bx, by, px, py;
    offset_m(a, b, bx, by);
    offset_m(a, p, px, py);
    double len2 = bx * bx + by * by;
    // Projection of p onto a-b, clamped to the segment ends; a zero-length segment gives frac 0
    // and the distance to a.
    frac = len2 > 0.0 ? std::fmax(0.0, std::fmin(1.0, (px * bx + py * by) / len2)) : 0.0;
    return std::hypot(px - frac * bx, py - frac * by);
}

// Nearest segment of the line; with fewer than two points no segment is tested and the result
// stays 1e30 with seg 0.
double polyline_distance(point p, const std::vector<point>& line, int& seg, double& frac)
{
    double best = 1e30;
    seg = 0;
    frac = 0.0;
    for (size_t k = 0; k + 1 < line.size(); k++) {
        double f, d = segment_distance(p, line[k], line[k + 1], f);
        if (d < best) {
            best = d;
            seg = static_cast<int>(k);
            frac = f;
        }
    }
    return best;
}

// Even-odd ray test toward increasing longitude. An edge counts only when it straddles p's
// latitude, so its two latitudes differ and the division cannot be by zero.
bool inside(point p, const std::vector<point>& poly)
{
    bool in = false;
    for (size_t a = 0, b = poly.size() - 1; a < poly.size(); b = a++) {
        if ((poly[a].lat > p.lat) != (poly[b].lat > p.lat)) {
            double lon = poly[a].lon + (p.lat - poly[a].lat) / (poly[b].lat - poly[a].lat) * (poly[b].lon - poly[a].lon);
            if (p.lon < lon) in = !in;
        }
    }
    return in;
}

double smoothstep(double t)
{
    t = std::fmax(0.0, std::fmin(1.0, t));
    return t * t * (3.0 - 2.0 * t);
}

uint32_t hash3(int64_t a, int64_t b, uint32_t c)
{
    uint64_t h = static_cast<uint64_t>(a) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(b) * 0xC2B2AE3D27D4EB4Full ^ c;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
}

// Maps the 32-bit hash onto -1..1 at an integer lattice corner.
double lattice(int64_t a, int64_t b, uint32_t octave) { return hash3(a, b, SEED + octave) / 4294967295.0 * 2.0 - 1.0; }

// Value noise over a lattice of the given spacing in degrees, -1..1.
double value_noise(double lat, double lon, double spacing, uint32_t octave)
{
    // floor rather than truncation keeps negative coordinates in the right cell: lon -0.3 at
    // spacing 0.25 gives u = -1.2, corner a = -2, fraction 0.8.
    double u = lon / spacing, v = lat / spacing;
    double fu = std::floor(u), fv = std::floor(v);
    int64_t a = static_cast<int64_t>(fu), b = static_cast<int64_t>(fv);
    double su = smoothstep(u - fu), sv = smoothstep(v - fv);
    double n0 = lattice(a, b, octave) * (1 - su) + lattice(a + 1, b, octave) * su;
    double n1 = lattice(a, b + 1, octave) * (1 - su) + lattice(a + 1, b + 1, octave) * su;
    return n0 * (1 - sv) + n1 * sv;
}

double fractal(double lat, double lon)
{
    // Five octaves from 0.25 down to 1/64 degree with amplitudes 1 to 1/16, so the sum stays
    // within about ±1.94.
    double sum = 0.0, amp = 1.0, spacing = 0.25;
    for (uint32_t o = 0; o < 5; o++) {
        sum += amp * value_noise(lat, lon, spacing, o);
        amp *= 0.5;
        spacing *= 0.5;
    }
    return sum;
}

// Broad surface: inverse-distance weighting of the base points, then the ranges and detail.
double land_height(point p)
{
    double wsum = 0.0, zsum = 0.0;
    for (const base_point& b : bases) {
        double dx, dy;
        offset_m(p, {b.lat, b.lon}, dx, dy);
        // The weight falls with the fourth power of distance, softened by 1 km so it stays finite
        // at a base point: a base 10 km away weighs about 2550 times less than one 1 km away.
        double w = 1.0 / (dx * dx + dy * dy + 1e6);
        w *= w;
        wsum += w;
        zsum += w * b.z;
    }
    // Without base points the broad surface is 0.
    double z = wsum > 0.0 ? zsum / wsum : 0.0;
    double floor_z = z;
    for (const ridge& r : ridges) {
        int seg;
        double frac, d = polyline_distance(p, r.line, seg, frac);
        if (d >= 2.0 * r.half_m) continue;
        // Peaks and saddles along the crest, flanks falling off over about the half width.
        double crest = r.crest * (0.8 + 0.3 * value_noise(p.lat, p.lon, 0.12, 7));
        double t = d / r.half_m;
        // Ridges only raise terrain. The pull is 1 on the crest line and about 0.08 at one half
        // width, and it reaches 0 at two half widths, matching the cutoff above.
        if (crest > z) z += (crest - z) * std::exp(-2.5 * t * t) * (1.0 - smoothstep(t - 1.0));
    }
    // Roughness grows with uplift: base 200 m plus 1000 m from a ridge gives 25 + 350 + 6 = 381 m
    // of fractal amplitude.
    double rough = 25.0 + 0.35 * std::fmax(0.0, z - floor_z) + 0.03 * std::fabs(floor_z);
    return z + rough * fractal(p.lat, p.lon);
}

// Ground height after the river valleys and airfields; river level where a river runs.
double ground_height(point p, int& forced_land, double& river_level, double& river_dist)
{
    // Rivers are applied before airports, so airfield flattening overrides valleys.
    double z = land_height(p);
    river_dist = 1e30;
    river_level = 0.0;
    for (const river& r : rivers) {
        int seg;
        double frac, d = polyline_distance(p, r.line, seg, frac);
        double level = r.level[seg] + frac * (r.level[seg + 1] - r.level[seg]);
        // The valley pulls the ground to the river level at the bank and halfway at 2 km, and
        // leaves it unchanged beyond 4 km.
        if (d < 4000.0) z = level + (z - level) * smoothstep(d / 4000.0);
        // The nearest river's distance and level are kept for the water test in build_quadrant.
        if (d < river_dist) {
            river_dist = d;
            river_level = level;
        }
    }
    forced_land = 0;
    for (const airport& a : airports) {
        double d = 1e30;
        for (const runway& rw : a.rwys) {
            double f;
            d = std::fmin(d, segment_distance(p, rw.a, rw.b, f));
        }
        // Any point within 2.5 km of a runway is marked so that no water triangle touching it is
        // placed.
        if (d < 2500.0) forced_land = 1;
        // The ground is flat at the field elevation up to 2.5 km, because smoothstep clamps
        // negative values to 0, and blends back by 8.5 km: at 5.5 km it sits halfway.
        if (d < 8500.0) z = a.z + (z - a.z) * smoothstep((d - 2500.0) / 6000.0);
    }
    return z;
}

// Water surface at a point: 1 with its level, 0 for land.
int water_at(point p, double& level)
{
    // The first containing water polygon wins. A point inside any land polygon is dry for every
    // water polygon, since the island test ignores which water is being checked.
    for (const water& w : waters)
        if (inside(p, w.poly)) {
            bool island = false;
            for (const water& l : lands) island = island || inside(p, l.poly);
            if (island) continue;
            level = w.level;
            return 1;
        }
    return 0;
}

// One global grid point: latitude index J (1/79 degree), longitude index I (1/59 degree).
struct cell_point { float lat, lon; double z; int forced_land; double river_level, river_dist; };

// Coordinates come from global indices and are rounded to float before the height is computed, so
// a point shared by two quadrants gets identical values.
cell_point make_point(int64_t I, int64_t J)
{
    cell_point c;
    c.lat = static_cast<float>(static_cast<double>(J) / QJ);
    c.lon = static_cast<float>(static_cast<double>(I) / QI);
    c.z = ground_height({c.lat, c.lon}, c.forced_land, c.river_level, c.river_dist);
    return c;
}

struct quadrant {
    // A one-point border ring lets cells just outside the quadrant be classified, which the
    // surface pass needs for edge points.
    cell_point pt[QI + 3][QJ + 3];   // points i = -1..60, j = -1..80
    int div[QI + 2][QJ + 2];         // cells i = -1..59, j = -1..79
    int wet[QI + 2][QJ + 2][2];
    double level[QI + 2][QJ + 2][2];
    float z[QI + 1][QJ + 1];
};

// table[d][t] holds corner offsets. With d = 0 the triangles share the edge (1,0)-(0,1); with d =
// 1 they share (0,0)-(1,1).
void triangle_corners(int i, int j, int t, int d, int c[3][2])
{
    static const int table[2][2][3][2] = {
        {{{0, 0}, {1, 0}, {0, 1}}, {{1, 1}, {0, 1}, {1, 0}}},
        {{{0, 1}, {1, 1}, {0, 0}}, {{1, 0}, {0, 0}, {1, 1}}}};
    for (int k = 0; k < 3; k++) {
        c[k][0] = i + table[d][t][k][0];
        c[k][1] = j + table[d][t][k][1];
    }
}

void build_quadrant(int L, int M, quadrant& q)
{
    for (int i = -1; i <= QI + 1; i++)
        for (int j = -1; j <= QJ + 1; j++) q.pt[i + 1][j + 1] = make_point(int64_t(M) * QI + i, int64_t(L) * QJ + j);
    auto P = [&q](int i, int j) -> cell_point& { return q.pt[i + 1][j + 1]; };
    for (int i = -1; i <= QI; i++)
        for (int j = -1; j <= QJ; j++) {
            // Chooses the diagonal with the smaller height difference: with z00=10, z11=12,
            // z10=50, z01=0 it gives |10-12| < |50-0|, so d = 1.
            int d = std::fabs(P(i, j).z - P(i + 1, j + 1).z) < std::fabs(P(i + 1, j).z - P(i, j + 1).z);
            q.div[i + 1][j + 1] = d;
            for (int t = 0; t < 2; t++) {
                int c[3][2];
                triangle_corners(i, j, t, d, c);
                point m{0.0, 0.0};
                int forced = 0;
                double rdist = 0.0, rlevel = 0.0;
                // The water test uses the triangle centroid and corner averages of river distance
                // and level; any corner near a runway makes forced true.
                for (auto& k : c) {
                    const cell_point& cp = P(k[0], k[1]);
                    m.lat += cp.lat / 3.0;
                    m.lon += cp.lon / 3.0;
                    forced |= cp.forced_land;
                    rdist += cp.river_dist / 3.0;
                    rlevel += cp.river_level / 3.0;
                }
                double lv = 0.0;
                int w = water_at(m, lv);
                // A triangle outside every water polygon becomes river water when its corners
                // average under 800 m from a river.
                if (!w && rdist < 800.0) {
                    w = 1;
                    lv = rlevel;
                }
                q.wet[i + 1][j + 1][t] = w && !forced;
                q.level[i + 1][j + 1][t] = lv;
            }
        }
    // Points on a water triangle lie at its surface.
    for (int i = 0; i <= QI; i++)
        for (int j = 0; j <= QJ; j++) {
            double z = P(i, j).z;
            for (int ci = i - 1; ci <= i; ci++)
                for (int cj = j - 1; cj <= j; cj++)
                    for (int t = 0; t < 2; t++) {
                        if (!q.wet[ci + 1][cj + 1][t]) continue;
                        int c[3][2];
                        triangle_corners(ci, cj, t, q.div[ci + 1][cj + 1], c);
                        for (auto& k : c)
                            if (k[0] == i && k[1] == j) z = q.level[ci + 1][cj + 1][t];
                    }
            q.z[i][j] = static_cast<float>(z);
        }
}

struct object_record { int type; float lat, lon, height_ft; int i, j; };

std::vector<object_record> quadrant_objects(int L, int M)
{
    std::vector<object_record> out;
    auto add = [&out, L, M](int type, double lat, double lon, double h_ft) {
        // Half-open bounds put an object on a shared edge into exactly one quadrant.
        if (lat < L || lat >= L + 1 || lon < M || lon >= M + 1) return;
        // The clamp keeps float rounding just below the upper edge from yielding cell 59 or 79.
        int i = std::min(QI - 1, static_cast<int>((lon - M) * QI));
        int j = std::min(QJ - 1, static_cast<int>((lat - L) * QJ));
        out.push_back({type, static_cast<float>(lat), static_cast<float>(lon), static_cast<float>(h_ft), i, j});
    };
    // n is the city's 1-based position in the description, so reordering cities moves their
    // buildings.
    uint32_t n = 0;
    for (const city& c : cities) {
        n++;
        for (int k = 0; k < c.count; k++) {
            // The square root of a uniform value spreads buildings evenly over the disc area
            // rather than crowding the centre.
            double r = c.radius_m * std::sqrt(hash3(n, k, SEED + 101) / 4294967295.0);
            double a = 2.0 * PI * hash3(n, k, SEED + 102) / 4294967295.0;
            double share = hash3(n, k, SEED + 103) / 4294967295.0;
            // Squaring share favours low buildings, and heights halve toward the rim: low 30, high
            // 400, share 0.5 at half radius gives 30 + 370*0.25*0.75 ≈ 99 ft.
            double h = c.low_ft + (c.high_ft - c.low_ft) * share * share * (1.0 - 0.5 * r / c.radius_m);
            double lat = c.lat + r * std::cos(a) / M_PER_DEG;
            double lon = c.lon + r * std::sin(a) / (M_PER_DEG * std::cos(c.lat * PI / 180.0));
            add(2, lat, lon, h);
        }
    }
    for (const tower& t : towers) add(t.type, t.lat, t.lon, t.height_ft);
    // Relay masts on the crests of the ranges.
    for (const ridge& r : ridges)
        for (size_t k = 0; k < r.line.size(); k++)
            if (r.crest > 900.0) add(3 + static_cast<int>(k % 2), r.line[k].lat, r.line[k].lon, 200 + 50 * (k % 5));
    return out;
}

// Writes the four bytes in host byte order.
void write4(std::FILE* f, const void* p) { std::fwrite(p, 4, 1, f); }

void write_binary(const char* path, int L, int M, const quadrant& q, const std::vector<object_record>& objs)
{
    std::FILE* f = std::fopen(path, "wb");
    if (!f) die("cannot write", path);
    std::fputc('i', f);
    int32_t v = VERSION_BINARY;
    write4(f, &v);
    // Points are written row by row in latitude, 80 rows of 60 points, each as latitude,
    // longitude, height and flags.
    for (int j = 0; j <= QJ; j++)
        for (int i = 0; i <= QI; i++) {
            float lat = static_cast<float>(static_cast<double>(int64_t(L) * QJ + j) / QJ);
            float lon = static_cast<float>(static_cast<double>(int64_t(M) * QI + i) / QI);
            int32_t flags = 0;
            if (i < QI && j < QJ)
                flags = q.div[i + 1][j + 1] | q.wet[i + 1][j + 1][0] << 1 | q.wet[i + 1][j + 1][1] << 2;
            write4(f, &lat);
            write4(f, &lon);
            write4(f, &q.z[i][j]);
            write4(f, &flags);
        }
    for (const object_record& o : objs) {
        int32_t t = o.type, i = o.i, j = o.j;
        write4(f, &t);
        write4(f, &o.lat);
        write4(f, &o.lon);
        write4(f, &o.height_ft);
        write4(f, &i);
        write4(f, &j);
    }
    int32_t end = 99;
    write4(f, &end);
    // Checking fclose catches write errors still held in the buffer.
    if (std::fclose(f) != 0) die("cannot write", path);
}

void write_text(const char* path, int L, int M, const quadrant& q, const std::vector<object_record>& objs)
{
    std::FILE* f = std::fopen(path, "w");
    if (!f) die("cannot write", path);
    // %+04d always gives a sign and three digits, for example +045-122.
    std::fprintf(f, "I\n%d version\nquadrant %+04d%+04d\npoints: latitude longitude elevation(m) diagonal water0 water1 0 0\n\n",
                 VERSION_TEXT, L, M);
    for (int j = 0; j <= QJ; j++)
        for (int i = 0; i <= QI; i++) {
            float lat = static_cast<float>(static_cast<double>(int64_t(L) * QJ + j) / QJ);
            float lon = static_cast<float>(static_cast<double>(int64_t(M) * QI + i) / QI);
            int d = 0, w0 = 0, w1 = 0;
            if (i < QI && j < QJ) {
                d = q.div[i + 1][j + 1];
                w0 = q.wet[i + 1][j + 1][0];
                w1 = q.wet[i + 1][j + 1][1];
            }
            // %.9g is enough digits to reproduce each float exactly.
            std::fprintf(f, "%.9g %.9g %.9g %d %d %d 0 0\n", lat, lon, q.z[i][j], d, w0, w1);
        }
    // Labels go only into text quadrant files, as type 7 records; binary files carry just the
    // generated objects.
    std::fprintf(f, "1 objects\n");
    for (const label& l : labels)
        if (l.lat >= L && l.lat < L + 1 && l.lon >= M && l.lon < M + 1)
            std::fprintf(f, "7 %.6f %.6f %s\n", l.lat, l.lon, l.text.c_str());
    for (const object_record& o : objs)
        std::fprintf(f, "%d %.6f %.6f %.1f %d %d\n", o.type, o.lat, o.lon, o.height_ft, o.i, o.j);
    std::fprintf(f, "99\n");
    if (std::fclose(f) != 0) die("cannot write", path);
}

// Reads coordinate lines until one starting with "end"; a third level column is required only when
// levels is given.
void read_points(std::FILE* f, std::vector<point>& out, std::vector<double>* levels)
{
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "end", 3) == 0) return;
        point p;
        double lv;
        int n = std::sscanf(line, "%lf %lf %lf", &p.lat, &p.lon, &lv);
        if (n < 2 || (levels && n < 3)) die("bad point line:", line);
        out.push_back(p);
        if (levels) levels->push_back(lv);
    }
    die("missing end in", "world description");
}

void read_world(const char* path)
{
    std::FILE* f = std::fopen(path, "r");
    if (!f) die("cannot open", path);
    char line[512], name[200];
    while (std::fgets(line, sizeof line, f)) {
        area a;
        base_point b;
        ridge r;
        water w;
        city c;
        tower t;
        double lat, lon;
        int n = 0;
        // Each keyword pattern is tried in turn, and its literal word must match the start of the
        // line.
        if (line[0] == '#' || line[0] == '\n') continue;
        if (std::sscanf(line, "area %d %d %d %d", &a.lat0, &a.lat1, &a.lon0, &a.lon1) == 4) {
            areas.push_back(a);
        } else if (std::sscanf(line, "text %lf %lf", &lat, &lon) == 2) {
            text_quads.push_back({lat, lon});
        } else if (std::sscanf(line, "base %lf %lf %lf", &b.lat, &b.lon, &b.z) == 3) {
            bases.push_back(b);
        } else if (std::sscanf(line, "ridge %199s %lf %lf", name, &r.crest, &r.half_m) == 3) {
            r.half_m *= 1000.0;
            read_points(f, r.line, nullptr);
            ridges.push_back(r);
        } else if (std::sscanf(line, "sea %199s", name) == 1) {
            w.level = 0.0;
            w.sea = 1;
            read_points(f, w.poly, nullptr);
            waters.push_back(w);
        } else if (std::sscanf(line, "lake %199s %lf", name, &w.level) == 2) {
            w.sea = 0;
            read_points(f, w.poly, nullptr);
            waters.push_back(w);
        } else if (std::sscanf(line, "land %199s", name) == 1) {
            // Island polygons reuse the water struct and leave level and sea unset.
            read_points(f, w.poly, nullptr);
            lands.push_back(w);
        } else if (std::sscanf(line, "river %199s", name) == 1) {
            river rv;
            read_points(f, rv.line, &rv.level);
            rivers.push_back(rv);
        } else if (std::sscanf(line, "city %199s %lf %lf %lf %d %lf %lf", name, &c.lat, &c.lon, &c.radius_m, &c.count,
                               &c.low_ft, &c.high_ft) == 7) {
            c.name = name;
            c.radius_m *= 1000.0;
            cities.push_back(c);
        } else if (std::sscanf(line, "tower %lf %lf %lf %d", &t.lat, &t.lon, &t.height_ft, &t.type) == 4) {
            towers.push_back(t);
        } else if (std::sscanf(line, "label %lf %lf %n", &lat, &lon, &n) == 2 && n > 0) {
            std::string text = line + n;
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            labels.push_back({lat, lon, text});
        } else {
            die("cannot read the line:", line);
        }
    }
    std::fclose(f);
}

// Airport records: type, three runway slots of eight fields, elevation (ft), tower, identifier.
void read_airports(const char* path)
{
    std::FILE* f = std::fopen(path, "r");
    if (!f) die("cannot open", path);
    char line[1024];
    // Skips three header lines before the records.
    for (int n = 0; n < 3 && std::fgets(line, sizeof line, f); n++) {
    }
    while (std::fgets(line, sizeof line, f)) {
        int type, consumed = 0;
        // Reading stops at the first line not starting with an integer or at record type 99.
        if (std::sscanf(line, "%d%n", &type, &consumed) != 1 || type == 99) break;
        const char* s = line + consumed;
        airport a;
        for (int r = 0; r < 3; r++) {
            double lat, lon;
            int num, hdg, len, width, lite, k = 0;
            char letter;
            // k receives the characters consumed, so s advances slot by slot; any slot that fails
            // to parse stops the run.
            if (std::sscanf(s, "%lf %lf %d %c %d %d %d %d%n", &lat, &lon, &num, &letter, &hdg, &len, &width, &lite, &k) != 8)
                die("bad airport line:", line);
            s += k;
            // A length of 1 or less marks an empty slot.
            if (len <= 1) continue;
            double half = 0.5 * len * FT, h = hdg * PI / 180.0;
            double dlat = half * std::cos(h) / M_PER_DEG;
            // The heading runs clockwise from north, so cos moves latitude: a 10000 ft runway at
            // heading 90 extends 1524 m east and west of its centre.
            double dlon = half * std::sin(h) / (M_PER_DEG * std::cos(lat * PI / 180.0));
            a.rwys.push_back({{lat - dlat, lon - dlon}, {lat + dlat, lon + dlon}});
        }
        double elev;
        if (std::sscanf(s, "%lf", &elev) != 1) die("bad airport line:", line);
        a.z = elev * FT;
        // Airports without a usable runway are dropped and never flatten terrain.
        if (!a.rwys.empty()) airports.push_back(a);
    }
    std::fclose(f);
}

bool is_text_quadrant(int L, int M)
{
    for (const point& p : text_quads)
        if (static_cast<int>(p.lat) == L && static_cast<int>(p.lon) == M) return true;
    return false;
}

void quadrant_name(int L, int M, int with_block, char* out, size_t size)
{
    // Rounds to a ten-degree block for the folder: L = 45 gives 40 and M = -122 gives -130. The
    // offsets keep the integer division working on non-negative values.
    int bl = ((L + 60) / 10) * 10 - 60, bm = ((M + 180) / 10) * 10 - 180;
    if (with_block)
        std::snprintf(out, size, "%+04d%+04d/%+04d%+04d.env", bl, bm, L, M);
    else
        std::snprintf(out, size, "%+04d%+04d.env", L, M);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: worldgen WORLD_DESCRIPTION APT_DAT PROGRAM_FOLDER\n");
        return 2;
    }
    read_world(argv[1]);
    read_airports(argv[2]);
    std::string data = std::string(argv[3]) + "/DATA/";
    // Text quadrants go into this fixed subfolder with no block directory.
    std::filesystem::create_directories(data + "United States");
    // Static because the quadrant is large; it is reused for each quadrant, and build_quadrant
    // overwrites every field the writers read.
    static quadrant q;
    int written = 0;
    for (const area& a : areas)
        for (int L = a.lat0; L <= a.lat1; L++)
            for (int M = a.lon0; M <= a.lon1; M++) {
                build_quadrant(L, M, q);
                std::vector<object_record> objs = quadrant_objects(L, M);
                char name[64];
                std::string path;
                if (is_text_quadrant(L, M)) {
                    quadrant_name(L, M, 0, name, sizeof name);
                    path = data + "United States/" + name;
                    write_text(path.c_str(), L, M, q, objs);
                } else {
                    quadrant_name(L, M, 1, name, sizeof name);
                    path = data + name;
                    // Binary quadrants need their block folder created first.
                    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
                    write_binary(path.c_str(), L, M, q, objs);
                }
                written++;
            }
    std::printf("worldgen: %d quadrants\n", written);
    return 0;
}
