// declination_table.cpp -- evaluates a spherical-harmonic main-field model (Gauss
// coefficients in nT, Schmidt semi-normalised) at sea level on the 30 x 10 degree world grid
// of the magnetic variation table and prints it as the C++ rows of tangents that
// magnetic_variation.cpp keeps. Lines "fix LAT LON DEG" in the file replace a grid entry by
// the value printed on the charts the program's table follows.
// Usage: declination_table COEFFICIENT_FILE
#include <cmath>
#include <cstdio>

namespace {

constexpr int NMAX = 10;
double g[NMAX + 1][NMAX + 1], h[NMAX + 1][NMAX + 1];

// Declination in degrees east at geodetic latitude and longitude (degrees), sea level.
double declination(double lat_deg, double lon_deg)
{
    const double pi = std::acos(-1.0);
    const double a = 6378.137, b = 6356.7523142, ref = 6371.2;  // km: WGS84 axes, reference radius
    double phi = lat_deg * pi / 180.0, lam = lon_deg * pi / 180.0;
    // Geodetic to geocentric (spherical) position at zero height.
    double a2 = a * a, b2 = b * b;
    double c = std::cos(phi), s = std::sin(phi);
    double rho = std::sqrt(a2 * c * c + b2 * s * s);
    double r = std::sqrt((a2 * a2 * c * c + b2 * b2 * s * s) / (rho * rho));
    double cd = (a2 * c * c + b2 * s * s) / (rho * r);  // cos of geocentric-geodetic difference
    double sd = (a2 - b2) * c * s / (rho * r);
    double slat = s * cd - c * sd;                       // sin of geocentric latitude
    double clat = c * cd + s * sd;
    double ct = slat, st = clat;                         // cos and sin of colatitude

    double P[NMAX + 1][NMAX + 1] = {}, dP[NMAX + 1][NMAX + 1] = {};
    P[0][0] = 1.0;
    for (int n = 1; n <= NMAX; n++) {
        P[n][n] = (n == 1 ? 1.0 : std::sqrt((2.0 * n - 1.0) / (2.0 * n))) * st * P[n - 1][n - 1];
        for (int m = 0; m < n; m++) {
            double k = n >= 2 ? std::sqrt(double((n - 1) * (n - 1) - m * m)) : 0.0;
            double prev2 = n >= 2 ? P[n - 2][m] : 0.0;
            P[n][m] = ((2.0 * n - 1.0) * ct * P[n - 1][m] - k * prev2) / std::sqrt(double(n * n - m * m));
        }
    }
    for (int n = 1; n <= NMAX; n++)
        for (int m = 0; m <= n; m++) {
            double prev = m < n ? P[n - 1][m] : 0.0;
            dP[n][m] = (n * ct * P[n][m] - std::sqrt(double(n * n - m * m)) * prev) / st;
        }

    double bt = 0.0, bp = 0.0, br = 0.0;
    for (int n = 1; n <= NMAX; n++) {
        double f = std::pow(ref / r, n + 2);
        for (int m = 0; m <= n; m++) {
            double cm = std::cos(m * lam), sm = std::sin(m * lam);
            br += (n + 1) * f * (g[n][m] * cm + h[n][m] * sm) * P[n][m];
            bt -= f * (g[n][m] * cm + h[n][m] * sm) * dP[n][m];
            bp += f * m * (g[n][m] * sm - h[n][m] * cm) * P[n][m] / st;
        }
    }
    double x = -bt, y = bp, z = -br;        // north, east, down in the geocentric frame
    double xg = x * cd + z * sd;            // north turned into the geodetic frame
    return std::atan2(y, xg) * 180.0 / pi;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: declination_table COEFFICIENT_FILE\n");
        return 2;
    }
    std::FILE* f = std::fopen(argv[1], "r");
    if (!f) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    char line[256];
    double table[5][37];
    int fix_lat[64], fix_lon[64];
    double fix_deg[64];
    int fixes = 0;
    while (std::fgets(line, sizeof line, f)) {
        int n, m;
        double gv, hv;
        if (fixes < 64 && std::sscanf(line, "fix %d %d %lf", &fix_lat[fixes], &fix_lon[fixes], &fix_deg[fixes]) == 3) {
            fixes++;
            continue;
        }
        if (line[0] == '#' || std::sscanf(line, "%d %d %lf %lf", &n, &m, &gv, &hv) != 4) continue;
        if (n < 1 || n > NMAX || m < 0 || m > n) continue;
        g[n][m] = gv;
        h[n][m] = hv;
    }
    std::fclose(f);
    for (int row = 0; row < 5; row++)
        for (int col = 0; col < 37; col++)
            table[row][col] = std::round(10.0 * declination(-60 + 30 * row, -180 + 10 * col)) / 10.0;
    for (int k = 0; k < fixes; k++) {
        int row = (fix_lat[k] + 60) / 30, col = (fix_lon[k] + 180) / 10;
        if (row >= 0 && row < 5 && col >= 0 && col < 37) table[row][col] = fix_deg[k];
    }
    for (int row = 0; row < 5; row++) table[row][36] = table[row][0];  // 180 repeats -180
    const double pi = std::acos(-1.0);
    for (int row = 0; row < 5; row++) {
        std::printf("    {");
        for (int col = 0; col < 37; col++)
            std::printf("%s%.7ff", col ? (col % 6 ? ", " : ",\n     ") : "", std::tan(table[row][col] * pi / 180.0));
        std::printf("},  // latitude %d\n", -60 + 30 * row);
    }
    return 0;
}
