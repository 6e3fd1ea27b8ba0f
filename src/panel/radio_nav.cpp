// radio_nav.cpp -- the navigation receivers: which station each receiver hears, the VOR and
// localizer deviations, the glideslope, the GPS course, the marker beacons and the Morse
// schedule. Writes nav, ins.lock_GPS and the sound requests nsnd.
#include "panel/radio_nav.h"

#include <cctype>
#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "sound/sound.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

navsoundstruct nsnd;

constexpr float FAR = 9.9e9f;               // deg, best distance before a search
constexpr float VOR_RANGE_SL = 0.8888889f;  // deg of reception at sea level (53 nm) ...
constexpr float VOR_RANGE_HI = 3.1111112f;  // ... and at 30,000 ft (187 nm), growing on above
constexpr float LOC_RANGE_SL = 0.44444445f; // localizers, glideslopes and NDBs: 27 nm ...
constexpr float LOC_RANGE_HI = 1.5555556f;  // ... and 93 nm
constexpr float RANGE_HEIGHT_FT = 30000.0f;
constexpr float HDEF_MAX = 5.0f;            // deg, needle stop
constexpr float VDEF_MAX = 2.0f;            // deg, glideslope needle stop
constexpr float CALLOUT_GAP = 2.0f;         // s between glideslope callouts

static int tuning_calls;        // calls of the once-a-second radio step
static int in_pipe[2];          // the aircraft is established on the ILS of NAV receiver i
static float callout_time;      // s of elapsed time of the last glideslope callout
static int morse_kinds[MORSE_SLOTS];   // the identifier being keyed
static float morse_times[MORSE_SLOTS];
static float morse_start;       // s of elapsed time the identifier started
static int morse_idle;          // no identifier has started yet
static int marker_over[3];      // over the outer, middle, inner marker
static int marker_on[3];        // its light is lit at this tick

void reset_radios()
{
    tuning_calls = 0;
    in_pipe[0] = in_pipe[1] = 0;
    callout_time = -CALLOUT_GAP;
    for (int& k : morse_kinds) k = MORSE_QUIET;
    morse_idle = 1;
    for (int m = 0; m < 3; m++) marker_over[m] = marker_on[m] = 0;
    for (int& g : nav.goodnav) g = 0;
    nav.ntf[0] = nav.ntf[1] = 0;
    nsnd = navsoundstruct{};
}

// An angle wrapped into -180..180 whatever its size.
static float wrap180(float a)
{
    float w = std::fmod(a + 180.0f, 360.0f);
    if (w < 0.0f) w += 360.0f;
    return w - 180.0f;
}

static int last_navaid()
{
    return intlim(env.navmax, -1, NAV_DIM - 1);
}

float bearing_to(float x, float y)
{
    return std::atan2(x - static_cast<float>(flt.x), y - static_cast<float>(flt.y)) * con.radtodeg;
}

float radalt_height_ft()
{
    return fltlim((flt.h - env.localh + pln.mgearz) * con.mtrstoft, 0.0f, 2500.0f);
}

static float navaid_x(int n) { return x_with_latlon(nav_lat[n], nav_lon[n]); }
static float navaid_y(int n) { return y_with_lat(nav_lat[n]); }

// Reception range in degrees, growing linearly with the height above sea level.
static float range_at_height(float sea_level, float high)
{
    return sea_level + (high - sea_level) * flt.h / (RANGE_HEIGHT_FT * con.fttomtrs);
}

// 1 when navaid n sends on the frequency (a negative part matches any).
static int on_frequency(int n, int f1, int f2)
{
    return (f1 < 0 || nav_f1[n] == f1) && (f2 < 0 || nav_f2[n] == f2);
}

int check_nav(int n, int f1, int f2, float* best, float range)
{
    if (n < 0 || n >= NAV_DIM || !on_frequency(n, f1, f2)) return 0;
    float d = pythag(nav_lat[n] - flt.lat, nav_lon[n] - flt.lon);
    if (!(d <= range) || !(d < *best)) return 0;
    *best = d;
    return 1;
}

static void copy_id(int receiver, int n)
{
    for (int k = 0; k < 4; k++) nav.nav_id[receiver][k] = nav_id[n][k];
}

// The localizer's antenna lies ahead of its approach side: the bearing to it is within 90
// degrees of its course.
static int approach_side(int n)
{
    return std::fabs(wrap180(bearing_to(navaid_x(n), navaid_y(n)) - static_cast<float>(nav_hdng[n]))) <= 90.0f;
}

static void tune_nav(int i)
{
    int f1 = nav.nf[i], f2 = nav.nf100[i], last = last_navaid();
    float loc_range = range_at_height(LOC_RANGE_SL, LOC_RANGE_HI);
    float vor_range = range_at_height(VOR_RANGE_SL, VOR_RANGE_HI);
    nav.goodnav[i] = 0;
    float best = FAR;
    for (int n = 0; n <= last; n++) {
        // The frequency first: the approach side's bearing is the costly test.
        if ((nav_type[n] != NAV_ILS && nav_type[n] != NAV_LOC) || !on_frequency(n, f1, f2) || !approach_side(n))
            continue;
        if (!check_nav(n, f1, f2, &best, loc_range)) continue;
        nav.goodnav[i] = 1;
        nav.vorx[i] = navaid_x(n);
        nav.vory[i] = navaid_y(n);
        nav.vorz[i] = nav_z[n];
        nav.ilscrs[i] = static_cast<float>(nav_hdng[n]);
        nav.ilsgs[i] = 0;
        copy_id(i, n);
    }
    best = FAR;
    for (int n = 0; n <= last; n++) {
        if (nav_type[n] != NAV_GS || !on_frequency(n, f1, f2) ||
            std::fabs(wrap180(static_cast<float>(nav_hdng[n]) - flt.psi)) >= 90.0f)
            continue;
        if (!check_nav(n, f1, f2, &best, loc_range)) continue;
        nav.gsx[i] = navaid_x(n);
        nav.gsy[i] = navaid_y(n);
        nav.gsz[i] = nav_z[n];
        nav.ilsgs[i] = 3;
    }
    // A VOR on the same frequency takes precedence over a localizer.
    best = FAR;
    for (int n = 0; n <= last; n++) {
        if (nav_type[n] != NAV_VOR || !check_nav(n, f1, f2, &best, vor_range)) continue;
        nav.goodnav[i] = 1;
        nav.vorx[i] = navaid_x(n);
        nav.vory[i] = navaid_y(n);
        nav.vorz[i] = nav_z[n];
        nav.ilsgs[i] = 9;
        copy_id(i, n);
    }
}

// The ADF hears the nearest NDB on its frequency; without one the needle keeps the last station.
static void tune_adf()
{
    int khz = 100 * nav.adf1 + 10 * nav.adf2 + nav.adf3;
    float best = FAR, range = range_at_height(LOC_RANGE_SL, LOC_RANGE_HI);
    nav.goodnav[RX_ADF] = 0;
    for (int n = 0, last = last_navaid(); n <= last; n++) {
        if (nav_type[n] != NAV_NDB || !check_nav(n, khz, -1, &best, range)) continue;
        nav.goodnav[RX_ADF] = 1;
        nav.adfx = navaid_x(n);
        nav.adfy = navaid_y(n);
        copy_id(RX_ADF, n);
    }
}

int gps_letter_code(char c)
{
    if (c >= '0' && c <= '9') return c - '0' + 1;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 11;
    if (c >= 'a' && c <= 'z') return c - 'a' + 11;
    return 0;
}

// 1 when k indexes an entry of the GPS waypoint kind: an airport of type 1, or a navaid of the
// mode's kind.
static int gps_entry(int k)
{
    if (nav.gps_index_mode == 1) return k >= 0 && k <= env.aptmax && k < APT_DIM && apt_type[k] == 1;
    return k >= 0 && k <= last_navaid() && nav_type[k] == nav.gps_index_mode;
}

// The GPS waypoint's position; a newly chosen waypoint locks the course to it. A stored index
// that names no waypoint of its kind (another database) moves to the first one there is.
static void tune_gps()
{
    if (!gps_entry(nav.gps_index)) {
        int last = nav.gps_index_mode == 1 ? intlim(env.aptmax, -1, APT_DIM - 1) : last_navaid();
        int k = 0;
        while (k <= last && !gps_entry(k)) k++;
        if (k > last) return;
        nav.gps_index = k;
        const char* id = nav.gps_index_mode == 1 ? apt_id[k] : nav_id[k];
        for (int c = 0; c < 4; c++) nav.gps_id[c] = gps_letter_code(id[c]);
        ins.lock_GPS = ins.tickle_gps = 1;
    }
    int k = nav.gps_index;
    nav.gps_lat = nav.gps_index_mode == 1 ? apt_lat[k][0] : nav_lat[k];
    nav.gps_lon = nav.gps_index_mode == 1 ? apt_lon[k][0] : nav_lon[k];
    if (!ins.lock_GPS) return;
    get_gps_data(&nav.gps_crs, &nav.gps_dis);
    nav.gps_lock_crs = nav.gps_crs;
    ins.lock_GPS = 0;
}

void setnav(int receiver)
{
    if (receiver == RX_NAV0 || receiver == RX_NAV1) tune_nav(receiver);
    if (receiver == RX_ADF) tune_adf();
    if (receiver == RX_GPS) tune_gps();
}

void get_gps_data(float* crs, float* dis)
{
    // Great circle on a sphere of 60 nm to the degree.
    const double k = static_cast<double>(con.degtorad);
    double la1 = flt.lat * k, la2 = nav.gps_lat * k, dlo = (nav.gps_lon - flt.lon) * k;
    double y = std::sin(dlo) * std::cos(la2);
    double x = std::cos(la1) * std::sin(la2) - std::sin(la1) * std::cos(la2) * std::cos(dlo);
    double c = std::atan2(y, x) / k;
    if (c < 0.0) c += 360.0;
    double s1 = std::sin((la2 - la1) / 2.0), s2 = std::sin(dlo / 2.0);
    double a = s1 * s1 + std::cos(la1) * std::cos(la2) * s2 * s2;
    double radius = 60.0 * con.nmtomtrs / k;  // m per radian
    *crs = static_cast<float>(c);
    *dis = static_cast<float>(2.0 * radius * std::asin(std::sqrt(a < 1.0 ? a : 1.0)));
}

static int has_gps()
{
    return pln.supptype != 1 && pln.supptype != 7;
}

void tune_all_radios()
{
    if (!has_gps()) setnav(RX_NAV0);
    setnav(RX_NAV1);
    setnav(RX_ADF);
    if (has_gps()) setnav(RX_GPS);
}

void tune_radios()
{
    if (tuning_calls++ % 6 == 0) tune_all_radios();
    tuning_calls %= 6;
}

// The voice warning's glideslope callout: established on the localizer and glideslope, then
// more than a degree low below 1000 ft above the ground.
static void glideslope_callout(int i)
{
    if (!pln.bitchinbettyEQ || !msc.warn_bb) return;
    float off_course = std::fabs(wrap180(flt.psi - nav.ilscrs[i]));
    float fpm = flt.vu * con.msctofpm;
    float d = pythag(nav.vorx[i] - static_cast<float>(flt.x), nav.vory[i] - static_cast<float>(flt.y));
    if (std::fabs(nav.hdef[i]) < 5.0f && std::fabs(nav.vdef[i]) < 2.0f && off_course < 10.0f && fpm < 100.0f &&
        d < 10.0f * con.nmtomtrs)
        in_pipe[i] = 1;
    if (fpm > 1000.0f || flt.onsurface || off_course > 45.0f) in_pipe[i] = 0;
    float agl_ft = (flt.h - env.localh) * con.mtrstoft;
    if (in_pipe[i] && agl_ft < 1000.0f && nav.vdef[i] < -1.0f && msc.elap_time - callout_time >= CALLOUT_GAP) {
        nsnd.glideslope++;
        play_buffer(SOUND_GLIDESLOPE, 0);
        callout_time = msc.elap_time;
    }
}

static void receiver_deviation(int i)
{
    nav.hdef[i] = nav.vdef[i] = 0.0f;
    if (!nav.goodnav[i]) {
        nav.ntf[i] = 0;
        return;
    }
    float b = bearing_to(nav.vorx[i], nav.vory[i]);
    if (nav.ilsgs[i] == 9) {
        // The selected course is magnetic: true = magnetic + east variation.
        float h = wrap180(b - (nav.obs[i] + static_cast<float>(env.mvar)));
        nav.ntf[i] = 1;
        if (std::fabs(h) > 90.0f) {
            nav.ntf[i] = 2;
            h = -wrap180(h + 180.0f);
        }
        nav.hdef[i] = h;
    } else {
        float h = wrap180(b - nav.ilscrs[i]);
        if (std::fabs(h) > 90.0f) {  // behind the antenna
            nav.ntf[i] = 0;
            return;
        }
        nav.ntf[i] = 1;
        nav.hdef[i] = h;
        if (nav.ilsgs[i] != 0) {
            float d = pythag(nav.gsx[i] - static_cast<float>(flt.x), nav.gsy[i] - static_cast<float>(flt.y));
            nav.vdef[i] = std::atan2(flt.h - nav.gsz[i], d) * con.radtodeg - static_cast<float>(nav.ilsgs[i]);
            glideslope_callout(i);
        }
    }
    nav.hdef[i] = fltlim(nav.hdef[i], -HDEF_MAX, HDEF_MAX);
    nav.vdef[i] = fltlim(nav.vdef[i], -VDEF_MAX, VDEF_MAX);
}

void nav_deviations()
{
    receiver_deviation(RX_NAV0);
    receiver_deviation(RX_NAV1);
    if (!has_gps()) return;
    // Cross-track: the course change since the lock, times the distance, 4 per deg-nm / 57.3.
    get_gps_data(&nav.gps_crs, &nav.gps_dis);
    nav.hdef[0] = wrap180(nav.gps_crs - nav.gps_lock_crs) * nav.gps_dis * con.mtrstonm / 57.3f * 4.0f;
}

int over_marker(int kind)
{
    float box = kind == NAV_OM ? 0.004f : kind == NAV_MM ? 0.003f : 0.002f;
    for (int n = 0, last = last_navaid(); n <= last; n++)
        if (nav_type[n] == kind && nav_inreg[n] && std::fabs(nav_lat[n] - flt.lat) < box &&
            std::fabs(nav_lon[n] - flt.lon) < box)
            return 1;
    return 0;
}

// Lit ticks of the ten-tick cycle, and the beep at each tick.
static const int marker_lit_at[3][10] = {
    {1, 1, 1, 1, 1, 0, 0, 0, 0, 0},  // outer: lit at 0, dark at 5
    {1, 1, 0, 0, 1, 1, 1, 1, 1, 0},  // middle: lit at 0 and 4, dark at 2 and 9
    {1, 1, 0, 1, 1, 0, 1, 1, 0, 0},  // inner: lit at 0, 3, 6, dark at 2, 5, 8
};
static const int marker_beep_at[3][10] = {
    {MORSE_DASH, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {MORSE_DOT, 0, 0, 0, MORSE_DASH, 0, 0, 0, 0, 0},
    {MORSE_DOT, 0, 0, MORSE_DOT, 0, 0, MORSE_DOT, 0, 0, 0},
};

void marker_step(int tick)
{
    tick = intlim(tick, 0, 9);
    if (tick == 9)
        for (int m = 0; m < 3; m++) marker_over[m] = !flt.onsurface && over_marker(NAV_OM + m);
    for (int m = 0; m < 3; m++) {
        marker_on[m] = marker_over[m] && marker_lit_at[m][tick];
        if (marker_over[m] && marker_beep_at[m][tick]) key_beep(marker_beep_at[m][tick]);
    }
}

int marker_lit(int m)
{
    return m >= 0 && m < 3 ? marker_on[m] : 0;
}

void build_morse_id(const char* id, float now, int kinds[MORSE_SLOTS], float times[MORSE_SLOTS])
{
    static const char* const codes[26] = {
        ".-",   "-...", "-.-.", "-..",  ".",    "..-.", "--.",  "....", "..",   ".---", "-.-",  ".-..", "--",
        "-.",   "---",  ".--.", "--.-", ".-.",  "...",  "-",    "..-",  "...-", ".--",  "-..-", "-.--", "--..",
    };
    for (int s = 0; s < MORSE_SLOTS; s++) {
        kinds[s] = MORSE_QUIET;
        times[s] = now;
    }
    int s = 0;
    float t = now;
    for (int c = 0; c < 4; c++) {
        int letter = std::toupper(static_cast<unsigned char>(id[c])) - 'A';
        if (letter >= 0 && letter < 26)
            for (const char* e = codes[letter]; *e; e++) {
                kinds[s] = *e == '.' ? MORSE_DOT : MORSE_DASH;
                times[s++] = t;
                t += *e == '.' ? 0.3f : 0.5f;
            }
        times[s++] = t;  // the quiet gap after each character
        t += 1.0f;
    }
}

void key_beep(int kind)
{
    if (kind == MORSE_DOT) nsnd.dots++;
    if (kind == MORSE_DASH) nsnd.dashes++;
    if (kind != MORSE_QUIET) beepme(kind == MORSE_DOT ? 8 : 9);
    nsnd.key = kind;
}

void key_morse()
{
    float now = msc.elap_time;
    int r = nav.radout;
    if ((morse_idle || now - morse_start >= 10.0f || now < morse_start) && (r == RX_NAV0 || r == RX_NAV1 || r == RX_ADF) &&
        nav.goodnav[r]) {
        build_morse_id(nav.nav_id[r], now, morse_kinds, morse_times);
        morse_start = now;
        morse_idle = 0;
    }
    for (int s = 0; s < MORSE_SLOTS; s++)
        if (morse_kinds[s] != MORSE_QUIET && morse_times[s] <= now) {
            key_beep(morse_kinds[s]);
            morse_kinds[s] = MORSE_QUIET;
        }
}

}  // namespace sylvair
