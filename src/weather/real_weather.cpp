// real_weather.cpp -- the real-weather file: decoding of hourly surface observations and the
// approach of the weather to them. Writes atm, msc.zulu_time and scn.time.
#include "weather/real_weather.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "weather/weather_state.h"
#include "weather/wind.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int TOKENS = 40;          // tokens kept of a report; the rest is ignored
constexpr int FIELDS = 5;           // fields kept of the slash group
constexpr int LINE = 400;           // characters of a report line and terminator
constexpr int READ_EVERY = 60;      // calls (s) between readings of the file
constexpr float APPROACH = 0.02f;   // share of the way to the report per call
constexpr int MAX_TEMP_F = 140;     // deg F, the highest temperature or dew point taken from a report

static char file_path[LINE];        // empty: the program folder's world.rwx
static int calls;                   // calls since the file was last read
static int last_lat, last_lon;      // whole degrees at the last reading
static int started;                 // the targets hold values
static int have_wxr_file;           // the file drives the weather
static int detected;                // the first-detection alert was shown
static float wxr_vis, wxr_baseMSL, wxr_topsMSL, wxr_rain_tstm;  // m, m, m, level: the report's targets

struct weather_code {
    const char* code;
    int kind, intensity;
};
// Kind 1 thunderstorms, 2 steady rain or snow, 3 rain with fog, 4 showers (with or without fog).
static const weather_code weather_codes[] = {
    {"R-", 2, 1},    {"R", 2, 2},     {"R+", 2, 3},     {"S-", 2, 1},    {"S", 2, 2},     {"S+", 2, 3},
    {"RW-", 4, 1},   {"RW", 4, 2},    {"RW+", 4, 3},    {"SW-", 4, 1},   {"SW", 4, 2},    {"SW+", 4, 3},
    {"TRW-", 1, 1},  {"TRW", 1, 2},   {"TRW+", 1, 3},   {"R-F", 3, 1},   {"RF", 3, 2},    {"R+F", 3, 3},
    {"RW-F", 4, 1},  {"RWF", 4, 2},   {"RW+F", 4, 3},   {"TRW-F", 1, 1}, {"TRWF", 1, 2},  {"TRW+F", 1, 3},
};
static_assert(sizeof weather_codes / sizeof weather_codes[0] == 24);

// A whole number of one to four digits; -1 otherwise.
static int whole(const char* s) { return *s ? str_to_int(s) : -1; }
static int digit(char c) { return c >= '0' && c <= '9'; }

// Splits text at every sep into at most max pieces of out (each LINE long); the count.
static int split(const char* text, char sep, char (*out)[LINE], int max)
{
    int n = 0, len = 0;
    out[0][0] = 0;
    for (const char* p = text;; p++) {
        if (*p == sep || !*p) {
            if (n < max) out[n][len] = 0;
            n++;
            len = 0;
            if (!*p || n >= max) break;
            out[n][0] = 0;
            continue;
        }
        if (len < LINE - 1) out[n][len++] = *p;
    }
    return n < max ? n : max;
}

void decode_wxr(const char* line, float elev, float* zulu, int* cld_type, float* base, float* tops, float* vis,
                int* kind, int* intensity, float* temp, float* dew, float* wind_dir, float* wind_speed,
                float* gust_spread)
{
    static char tok[TOKENS][LINE];
    int n = split(line, ' ', tok, TOKENS);
    auto token = [n](int k) -> const char* { return k >= 0 && k < n ? tok[k] : ""; };

    int t = std::strlen(token(1)) == 4;
    int s = 0, slashes = 0;
    for (int k = 0; k < n && !s; k++) {
        int c = 0;
        for (const char* p = tok[k]; *p; p++) c += *p == '/';
        if (c > 2) {
            s = k;
            slashes = c;
        }
    }
    int p = slashes == 3 ? 0 : 1;  // a fourth slash means a sea-level pressure field comes first

    // Time hhmm: only a real time of day is taken.
    const char* hhmm = token(1);
    int hours = t ? 10 * char_to_int(hhmm[0]) + char_to_int(hhmm[1]) : 0;
    int minutes = t ? 10 * char_to_int(hhmm[2]) + char_to_int(hhmm[3]) : 0;
    if (t && whole(hhmm) >= 0 && hours < 24 && minutes < 60)
        *zulu = static_cast<float>(3600 * hours + 60 * minutes);

    // Sky: height (hundreds of feet above the station) and cover pairs; broken and overcast
    // layers are ceilings, the lowest gives the base and the highest the tops.
    if (t + 1 < s) {
        if (!std::strcmp(token(t + 1), "CLR")) {
            *cld_type = 0;
        } else {
            int counted = 0, low = 0, high = 0;
            for (int k = t + 1; k < s - 2; k += 2) {
                const char* cover = token(k + 1);
                int h = str_to_int(token(k));
                int ceiling = !std::strcmp(cover, "BKN") || !std::strcmp(cover, "OVC");
                if (!(ceiling || !std::strcmp(cover, "SCT")) || h <= 0) continue;
                counted = 1;
                if (!ceiling) continue;
                if (!low || h < low) low = h;
                if (h > high) high = h;
            }
            if (counted) *cld_type = 0;
            if (low) {
                *cld_type = 1;
                *base = static_cast<float>(low) * 100.0f * con.fttomtrs + elev;
                *tops = static_cast<float>(high) * 100.0f * con.fttomtrs + elev;
            }
        }
    }

    // Visibility in nautical miles, whole, fraction, or whole and fraction; later readings win.
    float v = -1.0f;
    if (s - 1 > t && whole(token(s - 1)) >= 0) v = static_cast<float>(whole(token(s - 1)));
    if (s - 2 > t && whole(token(s - 2)) >= 0) v = static_cast<float>(whole(token(s - 2)));
    if (s - 1 > t && str_is_frac(token(s - 1)) && str_to_frac(token(s - 1)) >= 0.0f) {
        v = str_to_frac(token(s - 1));
        if (s - 2 > t && whole(token(s - 2)) >= 0) v += static_cast<float>(whole(token(s - 2)));
    }
    if (s - 2 > t && str_is_frac(token(s - 2)) && str_to_frac(token(s - 2)) >= 0.0f) {
        v = str_to_frac(token(s - 2));
        if (s - 3 > t && whole(token(s - 3)) >= 0) v += static_cast<float>(whole(token(s - 3)));
    }
    if (v >= 0.0f) *vis = v * con.nmtomtrs;

    if (t + 3 < s && whole(token(s - 1)) < 0)
        for (const weather_code& w : weather_codes)
            if (!std::strcmp(token(s - 1), w.code)) {
                *kind = w.kind;
                *intensity = w.intensity;
            }

    if (!s) return;
    static char f[FIELDS][LINE];
    int m = split(tok[s], '/', f, FIELDS);
    auto field = [m](int k) -> const char* { return k < m ? f[k] : ""; };
    // Temperature and dew point in deg F; none above the hottest air ever measured is believed.
    int temperature = whole(field(p)), dew_point = whole(field(p + 1));
    if (temperature > 0 && temperature <= MAX_TEMP_F) *temp = static_cast<float>(temperature);
    if (dew_point > 0 && dew_point <= MAX_TEMP_F) *dew = static_cast<float>(dew_point);
    // Altimeter: three digits of inches and hundredths, 29 or 30 understood ("992" 29.92, "013" 30.13).
    const char* a = field(p + 3);
    if (whole(a) > 0 && std::strlen(a) >= 3) {
        float in = static_cast<float>(char_to_int(a[0])) + 0.1f * static_cast<float>(char_to_int(a[1])) +
                   0.01f * static_cast<float>(char_to_int(a[2]));
        atm.baro = in < 5.0f ? in + 30.0f : in + 20.0f;
    }
    // Wind: ddss or ddssGgg (tens of degrees, knots), "VR" for a variable direction.
    const char* w = field(p + 2);
    size_t wl = std::strlen(w);
    int variable = w[0] == 'V' && w[1] == 'R';
    int gusting = wl == 7 && w[4] == 'G' && digit(w[5]) && digit(w[6]);
    if ((wl == 4 || wl == 7) && (variable || (digit(w[0]) && digit(w[1]))) && digit(w[2]) && digit(w[3]) &&
        (wl == 4 || gusting)) {
        *wind_dir = variable ? static_cast<float>(10 * intrand(0, 35))
                             : static_cast<float>(100 * char_to_int(w[0]) + 10 * char_to_int(w[1]));
        int kt = 10 * char_to_int(w[2]) + char_to_int(w[3]);
        int gust = gusting ? 10 * char_to_int(w[5]) + char_to_int(w[6]) - kt : 0;
        *wind_speed = static_cast<float>(kt) * con.ktstomsc;
        *gust_spread = static_cast<float>(gust > 0 ? gust : 0) * con.ktstomsc;  // a gust below the wind is none
    }
}

void set_real_weather_file(const char* path) { C_to_C(path ? path : "", file_path); }

int real_weather_in_use() { return have_wxr_file; }

// The time of day of the solar hour at the aircraft: 1 day, 2 and 3 dusk or dawn, 4 night.
static int time_of_day(float hour)
{
    if (hour >= 6.0f && hour < 7.0f) return 3;
    if (hour >= 7.0f && hour < 8.0f) return 2;
    if (hour >= 8.0f && hour < 17.0f) return 1;
    if (hour >= 17.0f && hour < 19.0f) return 2;
    if (hour >= 19.0f && hour < 21.0f) return 3;
    return 4;
}

// Reads the file; 0 when it is not there.
static int read_file()
{
    char path[LINE];
    if (file_path[0])
        C_to_C(file_path, path);
    else
        C_plus_C(app_path, "world.rwx", path);
    std::FILE* f = std::fopen(path, "r");
    if (!f) return 0;
    static char line[LINE], kept[LINE];
    float best = 9999.0f, elev = 0.0f;
    kept[0] = 0;
    while (std::fgets(line, sizeof line, f)) {
        size_t len = std::strlen(line);
        if (len && line[len - 1] == '\n') {
            line[--len] = 0;
        } else if (!std::feof(f)) {
            // A report longer than a line holds: keep its start, skip the rest.
            int c;
            while ((c = std::fgetc(f)) != EOF && c != '\n') {
            }
        }
        if (len && line[len - 1] == '\r') line[--len] = 0;
        if (len < 4) continue;
        for (int a = 0; a <= env.aptmax && a < APT_DIM; a++) {
            if (!apt_inreg[a] || std::strncmp(apt_id[a], line, 4)) continue;
            float d = pythag(apt_lat[a][0] - static_cast<float>(flt.lat), apt_lon[a][0] - static_cast<float>(flt.lon));
            if (d < best) {
                best = d;
                elev = apt_z[a];
                C_to_C(line, kept);
            }
        }
    }
    std::fclose(f);
    have_wxr_file = 1;
    atm.rate_change = 4;
    if (kept[0]) {
        int kind = 0, intensity = 0;
        decode_wxr(kept, elev, &msc.zulu_time, &atm.cld_type, &wxr_baseMSL, &wxr_topsMSL, &wxr_vis, &kind,
                   &intensity, &atm.temp_SL, &atm.dewp_SL, &atm.wnddir[0], &atm.wndspd[0], &atm.shrspd[0]);
        intensity = intlim(intensity, 1, 3);
        static const float storms[3] = {3.0f, 4.0f, 5.0f}, rain[3] = {2.0f, 3.5f, 5.0f};
        atm.burst_prob = kind == 1 ? storms[intensity - 1] : 1.0f;
        wxr_rain_tstm = kind >= 2 && kind <= 4 ? rain[intensity - 1] : atm.burst_prob;
        // The lowest layer's gusts and turbulence from the report; the layers above vary from it.
        atm.wind_tbl = 1.0f;
        atm.shrdir[0] = 2.0f * atm.shrspd[0];
        atm.tbl[0] = 0.1f * atm.wndspd[0] + 0.2f * atm.shrspd[0];
        for (int l = 1; l < WIND_LAYERS; l++) {
            atm.wnddir[l] = fltwrap(atm.wnddir[0] + fltrand(-30.0f, 30.0f), 0.0f, 360.0f);
            atm.wndspd[l] = atm.wndspd[0] * fltrand(0.5f, 1.5f);
            atm.shrspd[l] = atm.shrspd[0] * fltrand(0.5f, 1.5f);
            atm.shrdir[l] = atm.shrdir[0];
            atm.tbl[l] = atm.tbl[0] * fltrand(0.5f, 1.5f);
        }
    }
    if (!detected) {
        detected = 1;
        MACIBM_alert("I have detected the file 'world.rwx' in the Sylvair folder.",
                     "I shall therefore use that file to set the TIME and WEATHER conditions, though you can over-ride "
                     "the TIME setting.",
                     "You can over-ride the WEATHER settings in the 'Set Weather' window as well, but REAL conditions "
                     "will soon over-ride YOUR settings!",
                     "For complete weather CONTROL, rather than using REAL weather, remove the file 'world.rwx' from "
                     "the Sylvair folder.",
                     0);
        float hour = fltwrap(static_cast<float>(flt.lon) / 15.0f + msc.zulu_time / 3600.0f + 3.0f, 0.0f, 24.0f);
        scn.time = time_of_day(hour);
    }
    return 1;
}

void real_weather_step()
{
    if (!started) {
        started = 1;
        wxr_vis = atm.vis;
        wxr_baseMSL = atm.baseMSL;
        wxr_topsMSL = atm.topsMSL;
        wxr_rain_tstm = atm.rain_tstm;
    }
    // flt_to_int: a position that is not a number (a runaway flight, ended this step) reads 0.
    int lat = flt_to_int(std::floor(fltlim(static_cast<float>(flt.lat), -90.0f, 90.0f)));
    int lon = flt_to_int(std::floor(fltlim(static_cast<float>(flt.lon), -180.0f, 180.0f)));
    if (calls == 0 || lat != last_lat || lon != last_lon) {
        last_lat = lat;
        last_lon = lon;
        calls = 0;
        if (!read_file()) have_wxr_file = 0;
    }
    calls = (calls + 1) % READ_EVERY;
    if (!have_wxr_file) return;
    // On a slow machine the visibility only moves toward 3 nm, which keeps the frame rate up.
    float three = 3.0f * con.nmtomtrs, vis = APPROACH * wxr_vis + (1.0f - APPROACH) * atm.vis;
    if (!msc.running_slow || (vis > atm.vis ? atm.vis < three : atm.vis > three)) atm.vis = vis;
    atm.baseMSL = APPROACH * wxr_baseMSL + (1.0f - APPROACH) * atm.baseMSL;
    atm.topsMSL = APPROACH * wxr_topsMSL + (1.0f - APPROACH) * atm.topsMSL;
    atm.rain_tstm = APPROACH * wxr_rain_tstm + (1.0f - APPROACH) * atm.rain_tstm;
}

void reset_real_weather()
{
    calls = last_lat = last_lon = started = have_wxr_file = detected = 0;
    file_path[0] = 0;
    wxr_vis = wxr_baseMSL = wxr_topsMSL = 0.0f;
    wxr_rain_tstm = 1.0f;
}

}  // namespace sylvair
