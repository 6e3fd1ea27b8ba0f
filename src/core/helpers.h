// helpers.h -- small stateless numeric, geometry, text and code helpers used everywhere.
#pragma once

#include <cmath>

namespace sylvair {

// Float-to-int conversions hold their result within +-INT_SAFE, so that a value from a file or a
// runaway flight state can neither overflow the conversion nor the small sums made with it.
constexpr float INT_SAFE = 1.0e9f;

// Limits, wraps and rounding
inline int intlim(int a, int lo, int hi) { return a < lo ? lo : (a > hi ? hi : a); }
inline float fltlim(float a, float lo, float hi) { return a < lo ? lo : (a > hi ? hi : a); }
int intwrap(int a, int lo, int hi);         // one wrap only, period hi - lo + 1
float fltwrap(float a, float lo, float hi);  // one wrap only, period hi - lo
// |x| held to INT_SAFE, NaN to 0 (it fails both comparisons): safe to convert to an int.
inline float int_safe(float x) { return x >= -INT_SAFE && x <= INT_SAFE ? x : (x > 0.0f ? INT_SAFE : x < 0.0f ? -INT_SAFE : 0.0f); }
// Halves away from zero; clamped like flt_to_int. Inline: the renderer rounds every vertex.
inline int round(float x)
{
    x = int_safe(x);
    return x >= 0.0f ? static_cast<int>(x + 0.5f) : static_cast<int>(x - 0.5f);
}
int flt_to_int(float x);                     // towards zero; NaN gives 0, |x| held to INT_SAFE
int intnear(int a, int step, int up);
float fltnear(float a, float step, int nearest);
float fallout(float a, float lo, float hi);  // pushes a value out of the band lo..hi
inline float fltsgn(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

// Tests
int intrange(int a, int lo, int hi);
int fltrange(float a, float lo, float hi);
int intbox(int x, int y, int x1, int y1, int x2, int y2);              // bounds included
int fltbox(float x, float y, float x1, float y1, float x2, float y2);  // bounds excluded

// Minimum, maximum, swap
inline float fltmin2(float a, float b) { return a < b ? a : b; }
inline float fltmax2(float a, float b) { return a > b ? a : b; }
float fltmax3(float a, float b, float c);
float fltmin4(float a, float b, float c, float d);
float fltmax4(float a, float b, float c, float d);
void flt_switch(float& a, float& b);
void int_switch(int& a, int& b);

// Arithmetic
inline float sqr(float x) { return x * x; }
float signsqr(float x);
// Not limited to the points.
inline float interp(float x1, float y1, float x2, float y2, float x) { return y1 + (y2 - y1) / (x2 - x1) * (x - x1); }
float pythag(float a, float b);
// atan2 for the flight step's many flow angles: within about one unit in the last place of the
// library's (two at most near pi), at a third of its cost. Zero, infinite and NaN arguments go to the library.
inline float atan2_fast(float y, float x)
{
    float abs_x = std::fabs(x), abs_y = std::fabs(y);
    float big = abs_x > abs_y ? abs_x : abs_y, small = abs_x > abs_y ? abs_y : abs_x;
    if (!(big > 0.0f && big <= 3.4e38f)) return std::atan2(y, x);
    // atan on 0..1 as a * P(a^2), fitted for the least largest error (1.2e-8 rad). P is summed
    // in pairs of terms (Estrin's scheme) rather than nested: the same polynomial with a third of
    // the chain of dependent steps, which is what a flow angle's time is spent waiting on.
    float a = small / big, s = a * a, s2 = s * s, s4 = s2 * s2;
    float p01 = 0.99999998f - 0.33333074f * s, p23 = 0.19992624f - 0.14203673f * s;
    float p45 = 0.10641029f - 0.075044744f * s, p67 = 0.042693465f - 0.016069746f * s;
    float r = a * ((p01 + s2 * p23) + s4 * ((p45 + s2 * p67) + s4 * 0.0028501532f));
    if (abs_y > abs_x) r = 1.57079633f - r;
    if (x < 0.0f) r = 3.14159265f - r;
    return std::signbit(y) ? -r : r;
}
float pythag3(float a, float b, float c);

// Approach, area and circle scan
float closer_assymp(float cur, float target, float k);
float closer_linear(float cur, float target, float rate, float lo, float hi);
float findarea(float x1, float y1, float z1, float x2, float y2, float z2,
               float x3, float y3, float z3);
void work_down_circle(float r, float& y, int& xlo, int& xhi);  // fatal "y>r" when |r| < |y|

// Random numbers: the program's own 15-bit generator (0..32767), so runs repeat on any libc.
void sim_srand(unsigned seed);
int sim_rand();
int intrand(int lo, int hi);        // lo..hi inclusive
float fltrand(float lo, float hi);  // lo..hi inclusive
// A second sequence for what is only drawn (rain drops, meteors), so that the flight's sequence
// is the same whether or not a picture is drawn.
void reset_picture_rand();
int picture_rand(int lo, int hi);  // lo..hi inclusive

// Whole-degree trigonometry (deg outside 0..360 is wrapped into it)
float isin(int deg);
float icos(int deg);
float rx(float a, float b, int deg);
float ry(float a, float b, int deg);

// Frame transforms: body vectors are (right, forward, up), world vectors (east, north, up).
void xfrm_VIEWP(float a, float b, float c, float& east, float& north, float& up);   // body -> world
void xfrm_VVECT(float a, float b, float c, float& right, float& fwd, float& up);    // world -> body
void xfrm_SCENE(float a, float b, float c, float& x, float& y, float& z);           // world -> viewer
void xfrm_PLANE(float a, float b, float c, float& x, float& y, float& z);           // body point -> viewer
void xfrm_BOAT(float a, float b, float c, float& east, float& north, float& up);    // ship point -> world
int XFRM_x(float x);  // view-plane x -> screen column
int XFRM_y(float y);  // view-plane y -> screen row

// Terrain-grid triangles
int inside_cw_reg(float x1, float y1, float x2, float y2, float px, float py, float tol);
void convert_ij_dxy(int i, int j, int t, int& ia, int& ja, int& ib, int& jb, int& ic, int& jc,
                    int diagonal);
void convert_ij_cw(int i, int j, int t, int& i1, int& j1, int& i2, int& j2, int& i3, int& j3,
                   int diagonal, int di, int dj);
int facing(float ux, float uy, float uz, float vx, float vy, float vz, float wx, float wy, float wz);

// Text, codes and time
int char_to_int(char c);
char int_to_char(int n);
int str_is_int(const char* s);
int str_to_int(const char* s);
int str_is_frac(const char* s);
float str_to_frac(const char* s);
void int_to_str(int n, char* text);  // text must hold 7 characters
void sec_to_hrs_min(float seconds, int& hours, int& minutes);
void return_latlon_str_ENV(int lat, int lon, char* text, int with_folder);  // text >= 22 chars
void C_to_C(const char* src, char* dst);
void C_plus_C(const char* a, const char* b, char* dst);
void app_C(char* dst, const char* src);
const char* lit_to_var(const char* s);
void int_to_bol(int n, int& b0, int& b1, int& b2, int& b3, int& b4);
void code_to_lgts(int a[2], int b[2], int c[2], int code);
void delay(float seconds);  // busy-waits on the millisecond clock

}  // namespace sylvair
