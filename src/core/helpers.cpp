// helpers.cpp -- small stateless helpers; their exact edge behaviour is relied on by callers.
#include "core/helpers.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/records.h"
#include "platform/platform.h"

namespace sylvair {

constexpr int TEXT_MAX = 400;  // size of the program's text buffers

int intwrap(int a, int lo, int hi)
{
    if (a < lo) return a + (hi - lo + 1);
    if (a > hi) return a - (hi - lo + 1);
    return a;
}

float fltwrap(float a, float lo, float hi)
{
    if (a < lo) return a + (hi - lo);
    if (a > hi) return a - (hi - lo);
    return a;
}

int flt_to_int(float x) { return static_cast<int>(int_safe(x)); }

int intnear(int a, int step, int up)
{
    int q = a / step;
    if (q >= 0 && up) q += 1;
    if (q < 0 && !up) q -= 1;
    return step * q;
}

float fltnear(float a, float step, int nearest)
{
    float q = a / step;
    int n = nearest ? round(q) : flt_to_int(q);
    return step * static_cast<float>(n);
}

float fallout(float a, float lo, float hi)
{
    if (a < lo || a > hi) return a;
    return a >= 0.0f ? hi : lo;
}

int intrange(int a, int lo, int hi) { return lo <= a && a <= hi; }
int fltrange(float a, float lo, float hi) { return lo <= a && a <= hi; }
int intbox(int x, int y, int x1, int y1, int x2, int y2) { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
int fltbox(float x, float y, float x1, float y1, float x2, float y2) { return x1 < x && x < x2 && y1 < y && y < y2; }

float fltmax3(float a, float b, float c) { return fltmax2(fltmax2(a, b), c); }
float fltmin4(float a, float b, float c, float d) { return fltmin2(fltmin2(a, b), fltmin2(c, d)); }
float fltmax4(float a, float b, float c, float d) { return fltmax2(fltmax2(a, b), fltmax2(c, d)); }

void flt_switch(float& a, float& b)
{
    float t = a;
    a = b;
    b = t;
}

void int_switch(int& a, int& b)
{
    int t = a;
    a = b;
    b = t;
}

float signsqr(float x) { return x > 0.0f ? x * x : -x * x; }
float pythag(float a, float b) { return std::sqrt(a * a + b * b); }
float pythag3(float a, float b, float c) { return std::sqrt(a * a + b * b + c * c); }

float closer_assymp(float cur, float target, float k) { return target * k + (1.0f - k) * cur; }

// Moves cur toward target by at most rate, the short way around the circular range lo..hi.
float closer_linear(float cur, float target, float rate, float lo, float hi)
{
    float d = target - cur;
    if (d > (lo + hi) / 2.0f) d -= (hi - lo);
    if (d < -(lo + hi) / 2.0f) d += (hi - lo);
    d = fltlim(d, -rate, rate);
    return fltwrap(cur + d, lo, hi);
}

float findarea(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3)
{
    float ux = x2 - x1, uy = y2 - y1, uz = z2 - z1;
    float vx = x3 - x1, vy = y3 - y1, vz = z3 - z1;
    return 0.5f * pythag3(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
}

void work_down_circle(float r, float& y, int& xlo, int& xhi)
{
    if (std::fabs(r) < std::fabs(y)) MACIBM_numberexitalert("y>r", flt_to_int(y));
    float s2 = r * r - y * y;
    float s = s2 > 0.0f ? std::sqrt(s2) : 0.0f;
    xlo = flt_to_int(-s);
    xhi = flt_to_int(s);
    y += 1.0f;
}

static unsigned rand_state = 1;

void sim_srand(unsigned seed) { rand_state = seed; }

int sim_rand()
{
    rand_state = rand_state * 214013u + 2531011u;
    return static_cast<int>((rand_state >> 16) & 0x7fff);
}

int intrand(int lo, int hi)
{
    int v = lo + (hi - lo + 1) * sim_rand() / 32767;
    return v > hi ? hi : v;
}

float fltrand(float lo, float hi) { return lo + (hi - lo) / 32767.0f * static_cast<float>(sim_rand()); }

static unsigned picture_seed;

void reset_picture_rand() { picture_seed = 12345u; }

int picture_rand(int lo, int hi)
{
    picture_seed = picture_seed * 1103515245u + 12345u;
    int span = hi - lo + 1;
    return span > 0 ? lo + static_cast<int>((picture_seed >> 8) % static_cast<unsigned>(span)) : lo;
}

// Angles from files may lie outside 0..360; they are brought into the table's range.
static int table_degree(int deg) { return deg >= 0 && deg <= 360 ? deg : ((deg % 360) + 360) % 360; }

float isin(int deg) { return lookup_sin[table_degree(deg)]; }
float icos(int deg) { return lookup_cos[table_degree(deg)]; }
float rx(float a, float b, int deg) { return icos(deg) * a + isin(deg) * b; }
float ry(float a, float b, int deg) { return icos(deg) * b - isin(deg) * a; }

// Body to world with the given sines and cosines of roll, pitch and heading.
static void body_to_world(float a, float b, float c, float sphi, float cphi, float sthe, float cthe,
                          float spsi, float cpsi, float& east, float& north, float& up)
{
    float l = a * cphi + c * sphi;
    float m = c * cphi - a * sphi;
    float o = b * cthe - m * sthe;
    east = l * cpsi + o * spsi;
    north = o * cpsi - l * spsi;
    up = m * cthe + b * sthe;
}

// World to body with the given sines and cosines.
static void world_to_body(float a, float b, float c, float sphi, float cphi, float sthe, float cthe,
                          float spsi, float cpsi, float& right, float& fwd, float& up)
{
    float l = a * cpsi - b * spsi;
    float m = b * cpsi + a * spsi;
    float o = c * cthe - m * sthe;
    right = l * cphi - o * sphi;
    fwd = m * cthe + c * sthe;
    up = o * cphi + l * sphi;
}

void xfrm_VIEWP(float a, float b, float c, float& east, float& north, float& up)
{
    body_to_world(a, b, c, con.sinPLANphi, con.cosPLANphi, con.sinPLANthe, con.cosPLANthe,
                  con.sinPLANpsi, con.cosPLANpsi, east, north, up);
}

void xfrm_VVECT(float a, float b, float c, float& right, float& fwd, float& up)
{
    world_to_body(a, b, c, con.sinPLANphi, con.cosPLANphi, con.sinPLANthe, con.cosPLANthe,
                  con.sinPLANpsi, con.cosPLANpsi, right, fwd, up);
}

void xfrm_SCENE(float a, float b, float c, float& x, float& y, float& z)
{
    world_to_body(a, b, c, con.sinVIEWphi, con.cosVIEWphi, con.sinVIEWthe, con.cosVIEWthe,
                  con.sinVIEWpsi, con.cosVIEWpsi, x, y, z);
}

void xfrm_PLANE(float a, float b, float c, float& x, float& y, float& z)
{
    float e, n, u;
    xfrm_VIEWP(a, b, c, e, n, u);
    e = e + con.PLAN_loc_x - con.VIEW_loc_x;
    n = n + con.PLAN_loc_y - con.VIEW_loc_y;
    u = u + con.PLAN_loc_z - con.VIEW_loc_z;
    xfrm_SCENE(e, n, u, x, y, z);
}

void xfrm_BOAT(float a, float b, float c, float& east, float& north, float& up)
{
    body_to_world(a, b, c, con.sinBOATphi, con.cosBOATphi, con.sinBOATthe, con.cosBOATthe,
                  con.sinBOATpsi, con.cosBOATpsi, east, north, up);
    east += con.BOAT_loc_x;
    north += con.BOAT_loc_y;
    up += con.BOAT_loc_z;
}

int XFRM_x(float x) { return round(x * con.zom_pp45 + con.off_view_center_fx); }
int XFRM_y(float y) { return round(con.off_view_center_fy - y * con.zom_pp45); }

int inside_cw_reg(float x1, float y1, float x2, float y2, float px, float py, float tol)
{
    if (std::fabs(y2 - y1) >= std::fabs(x2 - x1)) {
        float X = interp(y1, x1, y2, x2, py);
        return y2 >= y1 ? X < px + tol : X > px - tol;
    }
    float Y = interp(x1, y1, x2, y2, px);
    return x2 < x1 ? Y < py + tol : Y > py - tol;
}

// Corners A (right angle), B (differs in i), C (differs in j) of triangle t.
void convert_ij_dxy(int i, int j, int t, int& ia, int& ja, int& ib, int& jb, int& ic, int& jc, int diagonal)
{
    if (diagonal == 0) {
        if (t == 0) { ia = i;     ja = j;     ib = i + 1; jb = j;     ic = i;     jc = j + 1; }
        else        { ia = i + 1; ja = j + 1; ib = i;     jb = j + 1; ic = i + 1; jc = j;     }
    } else {
        if (t == 0) { ia = i;     ja = j + 1; ib = i + 1; jb = j + 1; ic = i;     jc = j;     }
        else        { ia = i + 1; ja = j;     ib = i;     jb = j;     ic = i + 1; jc = j + 1; }
    }
}

void convert_ij_cw(int i, int j, int t, int& i1, int& j1, int& i2, int& j2, int& i3, int& j3,
                   int diagonal, int di, int dj)
{
    int ip = i + di, jp = j + dj;
    if (diagonal == 0) {
        if (t == 0) { i1 = i;  j1 = jp; i2 = ip; j2 = j;  i3 = i;  j3 = j;  }
        else        { i1 = ip; j1 = j;  i2 = i;  j2 = jp; i3 = ip; j3 = jp; }
    } else {
        if (t == 0) { i1 = ip; j1 = jp; i2 = i;  j2 = j;  i3 = i;  j3 = jp; }
        else        { i1 = i;  j1 = j;  i2 = ip; j2 = jp; i3 = ip; j3 = j;  }
    }
}

int facing(float ux, float uy, float uz, float vx, float vy, float vz, float wx, float wy, float wz)
{
    float cx = uy * vz - uz * vy;
    float cy = uz * vx - ux * vz;
    float cz = ux * vy - uy * vx;
    return cx * wx + cy * wy + cz * wz < 0.0f;
}

int char_to_int(char c)
{
    if (c >= '1' && c <= '9') return c - '0';
    if (c == '+') return 1;
    if (c == '-') return -1;
    return 0;
}

char int_to_char(int n) { return n >= 1 && n <= 9 ? static_cast<char>('0' + n) : '0'; }

int str_is_int(const char* s)
{
    for (; *s; s++)
        if (*s < '0' || *s > '9') return 0;
    return 1;
}

int str_to_int(const char* s)
{
    if (!str_is_int(s)) return -1;
    size_t n = std::strlen(s);
    if (n < 1 || n > 4) return -1;
    int v = 0;
    for (size_t k = 0; k < n; k++) v = v * 10 + (s[k] - '0');
    return v;
}

static int frac_digit(char c) { return (c >= '1' && c <= '9') || c == '+'; }

int str_is_frac(const char* s)
{
    return std::strlen(s) == 3 && frac_digit(s[0]) && s[1] == '/' && frac_digit(s[2]);
}

float str_to_frac(const char* s)
{
    if (std::strlen(s) != 3) return -1.0f;
    int den = char_to_int(s[2]);
    if (den == 0) return -1.0f;  // a zero denominator has no value
    return static_cast<float>(char_to_int(s[0])) / static_cast<float>(den);
}

void int_to_str(int n, char* text)
{
    std::snprintf(text, 7, "%d", intlim(n, -99999, 99999));
}

void sec_to_hrs_min(float seconds, int& hours, int& minutes)
{
    int s = flt_to_int(seconds);
    hours = s / 3600;
    minutes = s / 60 - 60 * hours;
}

// Quadrant file name "+LLL+MMM.env"; the folder is the ten-degree block below and west of it.
// Each part has three digits, so the degrees are held within +-999.
void return_latlon_str_ENV(int lat, int lon, char* text, int with_folder)
{
    lat = intlim(lat, -999, 999);
    lon = intlim(lon, -999, 999);
    int flat = static_cast<int>(std::floor(lat / 10.0)) * 10;
    int flon = static_cast<int>(std::floor(lon / 10.0)) * 10;
    if (with_folder)
        std::snprintf(text, 22, "%+04d%+04d/%+04d%+04d.env", flat, flon, lat, lon);
    else
        std::snprintf(text, 13, "%+04d%+04d.env", lat, lon);
}

void C_to_C(const char* src, char* dst)
{
    std::snprintf(dst, TEXT_MAX, "%s", src);
}

void C_plus_C(const char* a, const char* b, char* dst)
{
    char t[TEXT_MAX];
    std::snprintf(t, TEXT_MAX, "%s%s", a, b);
    std::memcpy(dst, t, std::strlen(t) + 1);
}

void app_C(char* dst, const char* src)
{
    size_t n = std::strlen(dst);
    if (n < TEXT_MAX - 1) std::snprintf(dst + n, TEXT_MAX - n, "%s", src);
}

const char* lit_to_var(const char* s) { return s; }

void int_to_bol(int n, int& b0, int& b1, int& b2, int& b3, int& b4)
{
    b0 = b1 = b2 = b3 = b4 = 0;
    if (n > 15) { b4 = 1; n -= 16; }
    if (n > 7) { b3 = 1; n -= 8; }
    if (n > 3) { b2 = 1; n -= 4; }
    if (n > 1) { b1 = 1; n -= 2; }
    if (n > 0) b0 = 1;
}

void code_to_lgts(int a[2], int b[2], int c[2], int code)
{
    static const int b_steps[] = {50, 40, 30, 20, 10};
    static const int c_steps[] = {6, 5, 4, 3, 2, 1};
    int groups[2] = {code % 1000, (code / 1000) % 1000};
    for (int g = 0; g < 2; g++) {
        int r = groups[g];
        a[g] = b[g] = c[g] = 1;
        for (int s = 3; s >= 1; s--)
            if (r >= 100 * s) { a[g] = s; r -= 100 * s; }
        for (int s : b_steps)
            if (r >= s) { b[g] = s / 10; r -= s; }
        for (int s : c_steps)
            if (r >= s) { c[g] = s; r -= s; }
    }
}

void delay(float seconds)
{
    long until = static_cast<long>(seconds * 1000.0f + static_cast<float>(MACIBM_clock()));
    while (MACIBM_clock() < until) MACIBM_yield();
}

}  // namespace sylvair
