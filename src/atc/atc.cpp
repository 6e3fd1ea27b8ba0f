// atc.cpp -- the air-traffic controller. Writes atc (menu, messages, vectoring, plan phase) and
// fpl (plan state); every message goes out through speakstring.
#include "atc/atc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "atc/atc_state.h"
#include "atc/voice.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_draw.h"
#include "panel/radio_nav.h"
#include "platform/glyphs.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "weather/weather_state.h"
#include "weather/wind.h"
#include "world/latlon.h"
#include "world/nav_database.h"
#include "world/world_state.h"

namespace sylvair {

// Every text builder appends through add, which stops at MSG - 1 characters. Each buffer handed to
// it must therefore hold MSG characters, and longer messages are cut short without notice.
constexpr int MSG = 400;               // characters of a message buffer
// Timers set to NEVER keep the test now < timer true, so their transmission waits until a later
// phase sets a real time.
constexpr float NEVER = 9.9e9f;        // s, a time that does not come
// Menu rows 0 to 16; menu_row leaves rows 3, 8 and 15 unshown.
constexpr int MENU_ROWS = 17;
// Lists are laid out in columns of 15 rows; up to 60 entries are kept.
constexpr int LIST_ROWS = 15;
constexpr int LIST_MAX = 60;
constexpr int WIN_FLIGHT_PLAN = 27;

// The last heading and altitude assigned. vector_me repeats a heading only when the new one
// differs by more than 5 degrees, and an altitude only when it changes or the aircraft moves away
// from it.
static int old_hdg_des, old_alt_des;   // deg magnetic (rounded down to its step), ft
// Unlike old_hdg_des, this holds the heading as spoken, after app_heading_string has rounded it up
// to the step, so atc_assigned reports what the pilot heard.
static int said_hdg;                   // deg magnetic, the heading as it was said
// Compared against msc.elap_time. reset_atc sets all three to NEVER.
static float time_next_ils_vec, time_to_come_handoff, time_next_trans;  // s of elapsed time
// Set from make_random_call's return. When set, the next centre transmission sends the aircraft
// back on course.
static int on_random;                  // the last chatter vectored this aircraft
// Written by menu_row and read by draw_menu and click_menu. A row counts as clickable only when
// its colour is non-zero.
static int col[MENU_ROWS];             // colour of each menu row, 0 when the row is not shown
static int list[LIST_MAX];             // airports or navaids of the open list
static int list_count;
// Cleared by open_list, so an overflow alert appears at most once per list opening even though the
// list is rebuilt on every draw and click.
static int list_told;                  // the list overflow was reported for this opening

// Indexed by c - 'A' and c - '0' in get_phonetic.
static const char* const phonetic_letters[26] = {
    "alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india", "juliet", "kilo", "lima", "mike",
    "november", "oscar", "papa", "quebec", "romeo", "sierra", "tango", "uniform", "victor", "whiskey", "x ray",
    "yankee", "zooloo"};
static const char* const phonetic_digits[10] = {"zero", "one",   "two",   "three", "four",
                                                "five", "six",   "seven", "eight", "niner"};
// make_random_call picks from indices 0 to 17 below 10000 ft and from 11 to 25 above, so 11 to 17
// can appear at either height.
static const char* const traffic_types[] = {
    "Cessna 152", "Cessna 172", "Piper Warrior", "Piper Archer", "Piper Arrow", "Beech Duke", "Tobago", "Trinidad",
    "Mooney", "Glasair", "Lancair", "Beech Duchess", "Beech Baron", "Cessna 310", "Cessna 414", "Pilatus PC 12",
    "Beech Starship", "Piaggio Avanti", "Lear 35", "Lear 55", "Cessna Citation", "Boeing 727", "Boeing 737",
    "Boeing 757", "Boeing 767", "Airbus A-300"};
static_assert(std::size(traffic_types) == 26);

// ---- text ----

static void add(char* text, const char* more)
{
    // Appends more to text and always terminates it. The precondition is that text already holds a
    // terminated string inside a MSG buffer.
    size_t n = std::strlen(text);
    while (*more && n < MSG - 1) text[n++] = *more++;
    text[n] = 0;
}

static void add_int(char* text, int v)
{
    char s[16];
    std::snprintf(s, sizeof s, "%d", v);
    add(text, s);
}

// Digits of a non-negative number said one by one, with at least `width` digits.
static void add_digits(char* text, int v, int width)
{
    // Zero-pads to width, clamps negatives to 0, and writes each digit followed by a space except
    // the last. For example, v = 7 with width 3 gives "0 0 7".
    char s[16];
    std::snprintf(s, sizeof s, "%0*d", width, v < 0 ? 0 : v);
    for (int k = 0; s[k]; k++) {
        // Holds the digit and then either a space or, after the last digit, the terminator.
        char d[3] = {s[k], static_cast<char>(s[k + 1] ? ' ' : 0), 0};
        add(text, d);
    }
}

// ---- geometry ----

static float apt_x(int a) { return x_with_latlon(apt_lat[a][0], apt_lon[a][0]); }
// Airport positions use the first lat/lon pair of each airport.
static float apt_y(int a) { return y_with_lat(apt_lat[a][0]); }

static float nm_to(float x, float y)
{
    // Distance from the aircraft to (x, y), converted from metres to nautical miles.
    return pythag(x - static_cast<float>(flt.x), y - static_cast<float>(flt.y)) * con.mtrstonm;
}

static float height_ft() { return flt.h * con.mtrstoft; }
static float ground_ft() { return env.localh * con.mtrstoft; }
// An index is valid only when it lies within both env.aptmax and the array size, so -1 from a
// failed lookup is rejected.
static int valid_apt(int a) { return a >= 0 && a <= env.aptmax && a < APT_DIM; }
// True only on the ground at a valid current airport that has a tower.
static int towered_here() { return flt.onsurface && valid_apt(msc.loc_index) && apt_twr[msc.loc_index]; }

// The in-region airport nearest to (x, y); -1 when the region has none.
static int nearest_airport(float x, float y)
{
    // Only in-region airports of type 1 are considered. On a tie the earlier index is kept,
    // because the test is strictly less.
    int best = -1;
    float best_d = 0.0f;
    for (int a = 0; a <= env.aptmax && a < APT_DIM; a++) {
        if (!apt_inreg[a] || apt_type[a] != 1) continue;
        float d = pythag(apt_x(a) - x, apt_y(a) - y);
        if (best < 0 || d < best_d) {
            best = a;
            best_d = d;
        }
    }
    return best;
}

// ---- phrases ----

const char* get_phonetic(char c)
{
    // Lower-case letters and punctuation give an empty string, so those characters of a call sign
    // add only a space.
    if (c >= '0' && c <= '9') return phonetic_digits[c - '0'];
    if (c >= 'A' && c <= 'Z') return phonetic_letters[c - 'A'];
    return "";
}

void start_command_string(char* text, int this_aircraft)
{
    // Appends the call sign in phonetic words: the aircraft's own tail number, or a random one
    // when this_aircraft is 0.
    char sign[16];
    const char* letters = pln.tailnum;
    if (!this_aircraft) {
        // Another aircraft: N, three digits, a digit or letter, a letter.
        int mid = intrand(0, 35);
        sign[0] = 'N';
        for (int k = 1; k <= 3; k++) sign[k] = static_cast<char>('0' + intrand(0, 9));
        sign[4] = static_cast<char>(mid < 10 ? '0' + mid : 'A' + mid - 10);
        sign[5] = static_cast<char>('A' + intrand(0, 25));
        sign[6] = 0;
        letters = sign;
    }
    for (int k = 0; letters[k] && k < MSG; k++) {
        add(text, get_phonetic(letters[k]));
        add(text, " ");
    }
}

// Says the MHz part as three digits and the hundredths as two. For example, 121 and 10 give "1 2 1
// point 1 0".
void app_freq(char* text, int mhz, int hundredths)
{
    add_digits(text, mhz, 3);
    add(text, " point ");
    add_digits(text, hundredths, 2);
}

// Picks 118 to 134 MHz, with hundredths in steps of 5 from 0 to 95.
static void app_random_freq(char* text) { app_freq(text, intrand(118, 134), 5 * intrand(0, 19)); }
// Picks 121.00 to 121.90 in steps of 0.10.
static void app_ground_freq(char* text) { app_freq(text, 121, 10 * intrand(0, 9)); }

void app_squawk(char* text)
{
    // Four digits from 0 to 7 each, separated by spaces.
    for (int k = 0; k < 4; k++) {
        add_int(text, intrand(0, 7));
        if (k < 3) add(text, " ");
    }
}

void app_heading_string(char* text, int heading, int step)
{
    step = intlim(step, 1, 180);
    int h = ((heading % 360) + 360) % 360;
    // For example, 273 with a step of 5 gives 275, 270 also gives 275, and 355 gives 360. A
    // heading of 0 with a step of 5 gives 5.
    h = (h / step + 1) * step;  // the next multiple above, a multiple itself goes up one step
    // Turns 360 into "3 6 0" rather than "0 0 0". h stays below 360, so a step of up to 180
    // reaches no higher than 360.
    if (h % 360 == 0) h = 360;
    add_digits(text, h, 3);
}

void app_turn_string(char* text, int heading, int step)
{
    // d is the signed difference from the current magnetic heading, folded by intwrap into -179 to
    // 180, and a positive value means a right turn. The direction is chosen from the unrounded
    // heading, and app_heading_string then rounds the spoken value up to the step.
    int d = intwrap(((heading - flt.magpsi_int) % 360), -179, 180);
    add(text, d > 0 ? "turn right heading " : "turn left heading ");
    app_heading_string(text, heading, step);
}

void app_altimeter_string(char* text)
{
    // At or above 18000 ft the standard setting 29.92 is given instead of atm.baro. For example,
    // 30.12 becomes 3012 cents and is spoken as "altimeter 30 12".
    float baro = height_ft() >= 18000.0f ? 29.92f : atm.baro;
    int cents = round(baro * 100.0f);
    char s[32];
    std::snprintf(s, sizeof s, "altimeter %d %02d", cents / 100, cents % 100);
    add(text, s);
}

// "runway 2 6 left": the first end's number, or that + 18 for the second end, with the parallel
// letter of the file for the first end and the other side for the second.
static void app_rway(char* text, int airport, int r, int end)
{
    // The second end adds 18 to the number and swaps L and R. For example, 9L becomes 27 right,
    // and 36 becomes 18 because 36 % 36 is 0.
    int number = apt_num[airport][r];
    char lr = apt_lr[airport][r];
    if (end == 2) {
        number = intwrap(number % 36 + 18, 1, 36);
        lr = lr == 'L' ? 'R' : lr == 'R' ? 'L' : lr;
    }
    add(text, "runway ");
    add_digits(text, number, 1);
    if (lr == 'L') add(text, " left");
    if (lr == 'R') add(text, " right");
}

void app_current_rway_string(char* text, int airport)
{
    int r, end, ils, loc;
    get_active_rway(airport, &r, &end, &ils, &loc);
    app_rway(text, airport, r, end);
}

void app_wind_string(char* text, int airport)
{
    // Uses the wind layer at the airport's elevation. g adds the shear speed and atm.rain_tstm to
    // the mean wind, all in knots. v is the direction spread that is spoken as a variable range.
    int layer = wind_index(apt_z[airport]);
    int d = flt_to_int(atm.wnddir[layer]);
    int s = flt_to_int(atm.wndspd[layer] * con.msctokts);
    int g = flt_to_int((atm.wndspd[layer] + atm.shrspd[layer] + atm.rain_tstm) * con.msctokts);
    int v = flt_to_int(atm.shrdir[layer]);
    // Below 1 kt of gust value the wind is reported calm, and below 5 kt light and variable;
    // either way nothing else of the wind is said.
    if (g < 1) {
        add(text, "Wind calm");
        return;
    }
    if (g < 5) {
        add(text, "Wind light and variable");
        return;
    }
    // A spread over 10 degrees or a gust more than 5 kt over the mean adds the shear alert. For
    // example, s = 12 and g = 20 give "... at 12 gust 20". Directions are rounded up to the next
    // 10 degrees by app_heading_string, so 270 is spoken as 2 8 0.
    if (v > 10 || g - s > 5) add(text, "Wind shear alert. ");
    add(text, "Wind ");
    app_heading_string(text, d, 10);
    add(text, " at ");
    add_int(text, s);
    if (v > 10) {
        add(text, " variable ");
        app_heading_string(text, d - v, 10);
        add(text, " to ");
        app_heading_string(text, d + v, 10);
    }
    if (g - s > 5) {
        add(text, " gust ");
        add_int(text, g);
    }
}

void app_rand_plane(char* text)
{
    // Light aircraft low, the faster types high.
    int k = height_ft() < 10000.0f ? intrand(0, 17) : intrand(11, 25);
    add(text, traffic_types[k]);
}

// ---- active runway ----

static float angle_off(float a, float b) { return std::fabs(fltwrap(a - b, -180.0f, 180.0f)); }

// The runway end (among runways longer than 1) whose heading is closest to course.
static void end_nearest(int a, float course, int* rway, int* end)
{
    // Skips runways of length 1 or less and treats end 2 as the heading plus 180. If no runway
    // qualifies, rway and end are left as the caller set them.
    float best = 999.0f;
    for (int r = 0; r < 3; r++) {
        if (apt_len[a][r] <= 1) continue;
        for (int e = 1; e <= 2; e++) {
            float off = angle_off(static_cast<float>(apt_hdng[a][r] + (e == 2 ? 180 : 0)), course);
            if (off < best) {
                best = off;
                *rway = r;
                *end = e;
            }
        }
    }
}

// Defaults are runway 0, end 1, no ILS and loc -1. An invalid airport returns with these values.
void get_active_rway(int airport, int* rway, int* end, int* has_ils, int* loc)
{
    *rway = 0;
    *end = 1;
    *has_ils = 0;
    *loc = -1;
    if (!valid_apt(airport)) return;
    // The longest runway is the fallback choice.
    for (int r = 1; r < 3; r++)
        if (apt_len[airport][r] > apt_len[airport][*rway]) *rway = r;
    int layer = wind_index(apt_z[airport]);
    float wind_dir = atm.wnddir[layer];
    float best = 999.0f;
    // Takes ILS or localizer transmitters within 5 nm, treating a degree of lat/lon difference as
    // 60 nm. Among those it picks the one whose course is closest to the wind direction.
    for (int n = 0; n <= env.navmax && n < NAV_DIM; n++) {
        if (nav_type[n] != NAV_ILS && nav_type[n] != NAV_LOC) continue;
        float deg = pythag(nav_lat[n] - apt_lat[airport][0], nav_lon[n] - apt_lon[airport][0]);
        if (deg * 60.0f >= 5.0f) continue;
        float off = angle_off(static_cast<float>(nav_hdng[n]), wind_dir);
        if (off < best) {
            best = off;
            *loc = n;
        }
    }
    // With a localizer, the runway end follows its course. Otherwise the end faces the wind only
    // when the wind exceeds 5 kt; below that the longest runway's first end stands.
    if (*loc >= 0) {
        *has_ils = 1;
        end_nearest(airport, static_cast<float>(nav_hdng[*loc]), rway, end);
    } else if (atm.wndspd[layer] * con.msctokts > 5.0f) {
        end_nearest(airport, wind_dir, rway, end);
    }
}

// ---- vectors ----

int vector_me(char* text, int heading, int heading_step, int altitude, int altitude_step, int force)
{
    // Steps are clamped to 1–180 degrees and 1–10000 ft. The heading is kept rounded down to its
    // step, while the spoken one is rounded up; for example, 273 is stored as 270 and spoken as
    // 275.
    heading_step = intlim(heading_step, 1, 180);
    altitude_step = intlim(altitude_step, 1, 10000);
    int h = ((heading % 360) + 360) % 360;
    h = h / heading_step * heading_step;
    int said = 0;
    if (force || std::abs(intwrap((h - old_hdg_des) % 360, -179, 180)) > 5) {
        app_turn_string(text, h, heading_step);
        add(text, " ");
        old_hdg_des = h;
        // Gives the same value app_heading_string speaks. For 270 with a step of 5 this is 275,
        // and for 355 it is 360 rather than 0.
        said_hdg = ((h / heading_step + 1) * heading_step - 1) % 360 + 1;
        said = 1;
    }
    // The altitude is never below ground + 1500 ft and is then rounded down to the step.
    int a = std::max(altitude, flt_to_int(ground_ft()) + 1500);
    a = a / altitude_step * altitude_step;
    float z = height_ft(), vu = flt.vu;
    // The altitude is also repeated when the aircraft is more than 200 ft above it and climbing,
    // or more than 200 ft below it and descending.
    if (force || a != old_alt_des || (z > a + 200.0f && vu > 2.0f) || (z < a - 200.0f && vu < -2.0f)) {
        add(text, z < static_cast<float>(a) ? "climb and maintain " : "descend and maintain ");
        add_int(text, a);
        add(text, " feet ");
        old_alt_des = a;
        said = 1;
    }
    // Returns 1 when either part was added. ils_vectors uses 0 to fall back to chatter.
    return said;
}

// Magnetic heading (whole deg) of a true bearing.
static int magnetic(float true_deg) { return round(fltwrap(true_deg - static_cast<float>(env.mvar), 0.0f, 360.0f)); }

// "turn right heading 2 7 5 vectors NAME" toward airport a.
static void vectors_to(char* text, int a)
{
    app_turn_string(text, magnetic(bearing_to(apt_x(a), apt_y(a))), 5);
    add(text, " vectors ");
    add(text, apt_name[a]);
}

// One step of the vectoring onto localizer n; request is the text that asked for it.
static void ils_vectors(int n, const char* request)
{
    // b is the bearing from the aircraft to the localizer transmitter, r is how far that bearing
    // lies off the course, and k is how far the aircraft's heading lies off the course.
    float course = static_cast<float>(nav_hdng[n]);
    float ax = x_with_latlon(nav_lat[n], nav_lon[n]), ay = y_with_lat(nav_lat[n]);
    float b = static_cast<float>(round(bearing_to(ax, ay)));
    float d = nm_to(ax, ay);
    float r = fltwrap(b - course, -180.0f, 180.0f);
    float k = fltwrap(flt.psi - course, -180.0f, 180.0f);
    char text[MSG] = "";
    start_command_string(text, 1);
    // Clears the intercept when the aircraft lies within 8 degrees of the course line, heads
    // within 45 degrees of it, and is 5 to 20 nm out. The plan then jumps to phase 8, waiting on
    // the tower frequency.
    if (std::fabs(r) < 8.0f && std::fabs(k) < 45.0f && d > 5.0f && d < 20.0f) {
        atc.ils_vec_in_progress = 0;
        add(text, "intercept localizer ");
        app_altimeter_string(text);
        add(text, " cleared ");
        add(text, nav_name[n]);
        add(text, " contact tower.");
        fpl.onfile = fpl.activated = 1;
        atc.waiting_new_frq = 1;
        atc.plan_phase = 8;
        // The plan's destination becomes the airport nearest the localizer, so the phase-8 landing
        // clearance names that field.
        int a = nearest_airport(ax, ay);
        if (a >= 0) atc.plan_index = a;
        speakstring(text);
        return;
    }
    // The first call always speaks. Later calls, made every second while vectoring is in progress,
    // wait 15 to 30 s between transmissions.
    int first = !atc.ils_vec_in_progress;
    if (!first && msc.elap_time < time_next_ils_vec) return;
    time_next_ils_vec = msc.elap_time + fltrand(15.0f, 30.0f);
    // Aim at a point 7 nm out on the approach, beside the course by a turn radius, and arrive
    // there tangent to the turn that rolls out on the localizer.
    float radius = interp(100.0f, 2.0f, 200.0f, 4.0f, flt.vind);
    float side = r > 0.0f ? course - 90.0f : course + 90.0f;
    float m7 = 7.0f * con.nmtomtrs, off = 1.1f * radius * con.nmtomtrs;
    // The aim point lies 7 nm back from the transmitter along the reverse course, offset 1.1 turn
    // radii to the side chosen by the sign of r.
    float px = ax - m7 * std::sin(course * con.degtorad) + off * std::sin(side * con.degtorad);
    float py = ay - m7 * std::cos(course * con.degtorad) + off * std::cos(side * con.degtorad);
    float y = static_cast<float>(round(bearing_to(px, py)));
    float z = nm_to(px, py);
    // Outside the radius the heading is offset from the bearing by the tangent angle. For example,
    // a radius of 3 at 6 nm gives asin(0.5) = 30 degrees. Inside the radius the offset grows from
    // 90 degrees at the edge to 180 degrees at the point itself.
    float a = z > radius ? std::asin(radius / z) * con.radtodeg : 180.0f - 90.0f * z / fltmax2(radius, 0.001f);
    int heading = intwrap(round(r > 0.0f ? y + a : y - a) % 360, 0, 359);
    float elev = nav_z[n] * con.mtrstoft;
    // Adds 3000 ft above the transmitter inside 15 nm, 5000 ft inside 30 nm, and 10000 ft beyond.
    // The result is capped at the filed cruise altitude and raised to ground + 2500 ft if it would
    // come within 1000 ft of the ground.
    int alt = flt_to_int(elev + (d < 15.0f ? 3000.0f : d < 30.0f ? 5000.0f : 10000.0f));
    if (fpl.cruise_alt > 0) alt = std::min(alt, fpl.cruise_alt);
    if (static_cast<float>(alt) < ground_ft() + 1000.0f) alt = flt_to_int(ground_ft() + 2500.0f);
    // When no new heading or altitude is needed, a chatter call is spoken in its place.
    if (!vector_me(text, magnetic(static_cast<float>(heading)), 5, alt, 100, first)) {
        make_random_call(0, 0);
        return;
    }
    if (first) {
        // Keeps the request so that the loop's event tick can call controller_respond with it
        // again each second until the intercept clearance is given.
        std::strncpy(atc.ils_command, request, sizeof atc.ils_command - 1);
        atc.ils_command[sizeof atc.ils_command - 1] = 0;
        atc.ils_vec_in_progress = 1;
        add(text, "vectors ");
        add(text, nav_name[n]);
        add(text, ", if you would like another approach instead just tell me.");
    } else {
        add(text, ".");
    }
    speakstring(text);
}

// ---- requests ----

enum request_kind { REQ_NONE, REQ_TAXI, REQ_TAKEOFF, REQ_VECTORS, REQ_LANDING, REQ_ILS, REQ_LOC };

// Exact name among the airports (kind 0) or the navaids of a kind; the in-region one first.
static int find_by_name(const char* name, int kind)
{
    // Later matches overwrite earlier ones. The last in-region match wins, or else the last match
    // of any kind.
    int found = -1, found_in = -1;
    if (!kind) {
        for (int a = 0; a <= env.aptmax && a < APT_DIM; a++)
            if (!std::strcmp(apt_name[a], name)) (apt_inreg[a] ? found_in : found) = a;
    } else {
        for (int n = 0; n <= env.navmax && n < NAV_DIM; n++)
            if (nav_type[n] == kind && !std::strcmp(nav_name[n], name)) (nav_inreg[n] ? found_in : found) = n;
    }
    return found_in >= 0 ? found_in : found;
}

// Sends 7700 and vectors to the nearest field when there is one. The plan is deactivated and
// returned to phase 1.
static void emergency()
{
    int a = nearest_airport(static_cast<float>(flt.x), static_cast<float>(flt.y));
    char text[MSG] = "";
    start_command_string(text, 1);
    add(text, "squawk 7 7 0 0 ");
    if (a >= 0) {
        vectors_to(text, a);
        add(text, ", they are about ");
        add_int(text, flt_to_int(nm_to(apt_x(a), apt_y(a))));
        add(text, " miles from your current position.");
    }
    fpl.activated = 0;
    atc.plan_phase = 1;
    speakstring(text);
}

void controller_respond(const char* request)
{
    // Only requests beginning "dec" are read as an emergency.
    if (!std::strncmp(request, "dec", 3)) {
        emergency();
        return;
    }
    // "request" is searched for within the first 256 characters. word then points at the same
    // offset in the full request, past the keyword and any spaces.
    char head[257];
    std::strncpy(head, request, 256);
    head[256] = 0;
    const char* at = std::strstr(head, "request");
    int kind = REQ_NONE;
    const char* word = nullptr;
    if (at) {
        word = request + (at - head) + 7;
        while (*word == ' ') word++;
        static const struct {
            const char* key;
            int kind;
        } keys[] = {{"tax", REQ_TAXI}, {"tak", REQ_TAKEOFF}, {"vec", REQ_VECTORS},
                    {"lan", REQ_LANDING}, {"I L", REQ_ILS}, {"loc", REQ_LOC}};
        // Keys match by prefix. No two keys share a prefix, so at most one matches.
        for (const auto& k : keys)
            if (!std::strncmp(word, k.key, std::strlen(k.key))) kind = k.kind;
    }
    char text[MSG] = "";
    start_command_string(text, 1);
    if (kind == REQ_NONE) {
        add(text, "say again please");
        speakstring(text);
        return;
    }
    // The name follows the keyword ("I L S" is one keyword) and its space.
    const char* name = kind == REQ_ILS ? word + 3 : word;
    if (kind == REQ_ILS && !std::strncmp(name, " S", 2)) name += 2;
    if (kind != REQ_ILS) name = std::strchr(name, ' ');
    // A keyword with nothing after it gets no answer.
    if (!name) return;
    while (*name == ' ') name++;
    char wanted[MSG];
    C_to_C(name, wanted);
    size_t len = std::strlen(wanted);
    // Drops the trailing period that the taxi and takeoff requests from the menu end with.
    if (len && wanted[len - 1] == '.') wanted[len - 1] = 0;
    int navaid = kind == REQ_ILS || kind == REQ_LOC;
    int found = find_by_name(wanted, navaid ? (kind == REQ_ILS ? NAV_ILS : NAV_LOC) : 0);
    if (found < 0) return;  // an unknown name gets no answer
    // ils_vectors builds and speaks its own message, so the text started here is dropped.
    if (navaid) {
        ils_vectors(found, request);
        return;
    }
    switch (kind) {
    case REQ_TAXI:
        add(text, "taxi ");
        app_current_rway_string(text, found);
        add(text, ".");
        break;
    case REQ_TAKEOFF:
        add(text, "fly runway heading cleared for take off ");
        app_current_rway_string(text, found);
        add(text, ".");
        break;
    case REQ_VECTORS:
        vectors_to(text, found);
        add(text, ".. They are about ");
        add_int(text, flt_to_int(nm_to(apt_x(found), apt_y(found))));
        add(text, " miles from your current position.");
        break;
    default:  // landing
        app_wind_string(text, found);
        add(text, ", cleared to land ");
        app_current_rway_string(text, found);
        add(text, " ");
        add(text, apt_name[found]);
        add(text, ".");
        break;
    }
    speakstring(text);
}

// ---- ATIS ----

void give_ATIS(int airport)
{
    // Anything other than a valid type-1 airport ends the program through the exit alert.
    if (!valid_apt(airport) || apt_type[airport] != 1) MACIBM_exitalert("Requesting ATIS for non-apt!", "", "", "");
    char text[MSG] = "";
    // One random letter is used for both the opening and the closing of the broadcast.
    const char* letter = phonetic_letters[intrand(0, 25)];
    int hours, minutes;
    sec_to_hrs_min(msc.zulu_time, hours, minutes);
    add(text, apt_name[airport]);
    add(text, " information ");
    add(text, letter);
    add(text, ". ");
    add_int(text, hours);
    add(text, " hundred zooloo weather. ");
    if (atm.cld_type) {
        // The ceiling is measured above the field and rounded down to steps of 50 ft up to 1000,
        // 100 ft up to 10000, and 500 ft beyond. For example, 2370 ft becomes 2300.
        int base = flt_to_int((atm.baseMSL - apt_z[airport]) * con.mtrstoft);
        int step = base <= 1000 ? 50 : base <= 10000 ? 100 : 500;
        base = static_cast<int>(std::floor(static_cast<float>(base) / static_cast<float>(step))) * step;
        add(text, "Measured ceiling ");
        add_int(text, base);
        add(text, " overcast ");
    } else {
        add(text, "Sky clear ");
    }
    float vis_nm = atm.vis * con.mtrstonm;
    // At 1 nm or less, runway visual range is given in feet, rounded down to hundreds.
    if (vis_nm <= 1.0f) {
        add(text, "R V R ");
        add_int(text, flt_to_int(atm.vis * con.mtrstoft) / 100 * 100);
    } else {
        add(text, "visibility ");
        add_int(text, flt_to_int(vis_nm));
    }
    // Precipitation is reported only when atm.rain_tstm exceeds 1.5; it is rain when temp_SL is
    // above 32 and snow otherwise.
    add(text, atm.rain_tstm > 1.5f ? (atm.temp_SL > 32.0f ? ", rain. " : ", snow. ") : ". ");
    add(text, "Temperature ");
    add_int(text, round(atm.temp_SL));
    add(text, " dewpoint ");
    add_int(text, round(atm.dewp_SL));
    add(text, ". ");
    app_wind_string(text, airport);
    add(text, ", ");
    app_altimeter_string(text);
    add(text, ". Arriving and departing ");
    app_current_rway_string(text, airport);
    add(text, ". Advise on initial contact you have ");
    add(text, letter);
    add(text, ".");
    speakstring(text);
}

// ---- chatter ----

int make_random_call(int may_address, int may_hand_off)
{
    static const char* const clock[] = {"10 o-clock,", "11 o-clock,", "12 o-clock,", "1 o-clock,", "2 o-clock,"};
    char text[MSG] = "";
    // Kinds 5 and 6 are traffic vectors, 7 and 8 are hand-offs, and 1 to 4 are calls to other
    // aircraft.
    int kind = intrand(1, 8);
    int vectored = 0;
    if (kind == 5 || kind == 6) {
        // No traffic vectors are given at or above 20000 ft, and the call returns without
        // speaking.
        if (height_ft() >= 20000.0f) return 0;
        // There is a 10 percent chance, when allowed, that the vector is for this aircraft. The
        // return value reports it so the centre can later send the aircraft back on course.
        vectored = may_address && fltrand(0.0f, 1.0f) < 0.1f;
        start_command_string(text, vectored);
        // The turn offset is 20 to 45 degrees either way; values inside ±20 are pushed out to ±20.
        int o = intrand(-45, 45);
        if (o >= 0 && o < 20) o = 20;
        if (o < 0 && o > -20) o = -20;
        app_turn_string(text, flt.magpsi_int + o, 10);
        add(text, " vectors around a ");
        app_rand_plane(text);
        add(text, o < -30 ? " at your 12 o-clock." : o < 0 ? " at your 1 o-clock." : o >= 30 ? " at your 11 o-clock."
                                                                                        : " at your 10 o-clock.");
    } else if (kind >= 7) {
        // A hand-off to this aircraft needs both permissions and a 10 percent draw. It sets
        // waiting_new_frq but still returns 0.
        int mine = may_address && may_hand_off && fltrand(0.0f, 1.0f) < 0.1f;
        start_command_string(text, mine);
        add(text, "contact center on ");
        app_random_freq(text);
        add(text, ".");
        if (mine) atc.waiting_new_frq = 1;
    } else {
        start_command_string(text, 0);
        switch (kind) {
        case 1: add(text, "squawk 1 2 0 0 good day."); break;
        case 2: add(text, "can you keep your speed up a bit sir?"); break;
        case 3:
            add(text, "contact me on ");
            app_random_freq(text);
            add(text, " please.");
            break;
        default:
            add(text, "you have traffic at your ");
            add(text, clock[intrand(0, 4)]);
            add(text, " should be no factor.");
            break;
        }
    }
    speakstring(text);
    return vectored;
}

// ---- flight plan ----

static int destination() { return valid_apt(atc.plan_index) ? atc.plan_index : -1; }
static const char* dest_name() { return destination() >= 0 ? apt_name[atc.plan_index] : ""; }

static void close_plan()
{
    fpl.onfile = fpl.activated = 0;
}

// The initial altitude is field elevation + 2000 ft rounded down to 500, held at least 500 below
// the cruise altitude, which is itself rounded down to thousands. For example, a field at 830 ft
// with cruise 5000 gets 2500. A towered field goes to phase 4 to wait for the climb; otherwise the
// aircraft goes straight to the centre in phase 6.
static void clearance(char* text)
{
    int field = valid_apt(msc.loc_index) ? flt_to_int(apt_z[msc.loc_index] * con.mtrstoft) : 0;
    int init = static_cast<int>(std::floor(static_cast<float>(field + 2000) / 500.0f)) * 500;
    fpl.cruise_alt = fpl.cruise_alt / 1000 * 1000;
    if (init > fpl.cruise_alt - 500) init = fpl.cruise_alt - 500;
    fpl.init_alt = init;
    if (towered_here()) {
        if (fpl.ifr) {
            add(text, "cleared as filed maintain at or below ");
            add_int(text, init);
            add(text, " expect ");
            add_int(text, fpl.cruise_alt);
            add(text, " 10 minutes after departure. Departure will be on on ");
        } else {
            add(text, "you are cleared as filed maintain at or below ");
            add_int(text, init);
            add(text, " initially, expect higher after that. Departure will be on on ");
        }
        app_random_freq(text);
        add(text, " squawk ");
        app_squawk(text);
        add(text, " advise when ready to taxi.");
        atc.plan_phase = 4;
        return;
    }
    if (!flt.onsurface) {
        add(text, "cleared as filed contact center ");
        app_random_freq(text);
        add(text, ".");
    } else if (fpl.ifr) {
        int h, m, vh, vm;
        sec_to_hrs_min(msc.zulu_time, h, m);
        // The void time is 600 s after now. Only that hour is wrapped at 24.
        sec_to_hrs_min(msc.zulu_time + 600.0f, vh, vm);
        char t[96];
        add(text, "cleared as filed maintain at or below ");
        add_int(text, init);
        add(text, " expect ");
        add_int(text, fpl.cruise_alt);
        add(text, " 10 minutes after that. Contact center on ");
        app_random_freq(text);
        add(text, " when airborne, squawk ");
        app_squawk(text);
        std::snprintf(t, sizeof t, " time now %d %02d Z, clearance void if not off by %d %02d Z.", h, m, vh % 24, vm);
        add(text, t);
    } else {
        add(text, "cleared as filed. Contact center on ");
        app_random_freq(text);
        add(text, " when airborne. Squawk ");
        app_squawk(text);
        add(text, ".");
    }
    atc.plan_phase = 6;
    atc.waiting_new_frq = 1;
}

// Centre's transmission when its time has come.
static void centre_transmission(char* text)
{
    // Checks in priority order: a hand-off to approach within a radius of 20 nm at sea level up to
    // 120 nm at 30000 ft, then an altitude departure from cruise, then speed, then a return to
    // course after chatter vectors, and otherwise new chatter.
    int a = destination();
    float z = height_ft();
    float radius = interp(0.0f, 20.0f, 30000.0f, 120.0f, z);
    if (a >= 0 && nm_to(apt_x(a), apt_y(a)) < radius) {
        add(text, "contact ");
        add(text, dest_name());
        add(text, " approach on ");
        app_random_freq(text);
        atc.plan_phase = 7;
        atc.waiting_new_frq = 1;
    } else if ((z > fpl.cruise_alt + 200.0f && flt.vu > 2.0f) || (z < fpl.cruise_alt - 200.0f && flt.vu < -2.0f)) {
        add(text, "your flight plan calls for ");
        add_int(text, fpl.cruise_alt);
        add(text, " feet while enroute, sir. I will need you to ");
        add(text, z >= static_cast<float>(fpl.cruise_alt) ? "descend" : "climb");
        add(text, " and maintain that altitude. You may amend your plan if you want a different altitude.");
    } else if (flt.vind > 250.0f && z < 10000.0f) {
        add(text, "I will need you to stay below 2 5 0 knots while below ten thousand feet.");
    } else if (on_random) {
        add(text, "proceed back on course to ");
        add(text, dest_name());
        on_random = 0;
    } else {
        // Chatter speaks by itself, so the text started here is dropped.
        on_random = make_random_call(1, 1);
        return;
    }
    speakstring(text);
}

// Steps the flight-plan phases. It is called each second by the main loop's event tick with
// check_in 0, and with 1 from the check-in menu row. Most transmissions wait for check-in, and a
// hand-off sets waiting_new_frq until the pilot checks in.
void handle_plan(int check_in)
{
    char text[MSG] = "";
    start_command_string(text, 1);
    int a = destination();
    float now = msc.elap_time;
    switch (atc.plan_phase) {
    case 1:
        clearance(text);
        break;
    case 4:
        // Departure is called only once flt.h is more than 200 above local ground, in the metres
        // height_ft converts from.
        if (flt.h - env.localh <= 200.0f) return;
        add(text, "contact departure.");
        atc.plan_phase = 5;
        atc.waiting_new_frq = 1;
        break;
    case 5:
        if (check_in) {
            add(text, "radar contact. Climb to ");
            add_int(text, fpl.cruise_alt);
            add(text, " approved, proceed on course to ");
            add(text, dest_name());
            add(text, ".");
            // The centre hand-off comes 15 to 45 s after radar contact.
            time_to_come_handoff = now + fltrand(15.0f, 45.0f);
        } else {
            if (atc.waiting_new_frq || now < time_to_come_handoff) return;
            time_to_come_handoff = NEVER;
            add(text, "contact center ");
            app_random_freq(text);
            add(text, ".");
            atc.plan_phase = 6;
            atc.waiting_new_frq = 1;
        }
        break;
    case 6:
        if (check_in) {
            add(text, "roger proceed on course to ");
            add(text, dest_name());
            add(text, " ");
            app_altimeter_string(text);
            add(text, ". ");
            if (fltrand(0.0f, 1.0f) < 0.3f) {
                add(text, " Reset transponder squawk ");
                app_squawk(text);
                add(text, ".");
            }
            time_next_trans = now + fltrand(15.0f, 45.0f);
            break;
        }
        // After check-in the centre speaks every 15 to 30 s.
        if (atc.waiting_new_frq || now < time_next_trans) return;
        time_next_trans = now + fltrand(15.0f, 30.0f);
        centre_transmission(text);
        return;
    case 7:
        if (check_in) {
            int r, end, ils, loc;
            get_active_rway(a, &r, &end, &ils, &loc);
            // When the destination's active runway has an ILS or localizer, the approach is
            // handled as that request, and ils_vectors then takes over.
            if (a >= 0 && ils && loc >= 0) {
                char request[MSG] = "";
                add(request, nav_type[loc] == NAV_ILS ? "request I L S " : "request localizer ");
                add(request, nav_name[loc]);
                controller_respond(request);
                return;
            }
            add(text, "cleared full approach of your choice.");
            close_plan();
            break;
        }
        // The tower hand-off waits for check-in, no ILS vectoring in progress, and a towered
        // destination within 10 nm.
        if (atc.waiting_new_frq || atc.ils_vec_in_progress || a < 0 || !apt_twr[a]) return;
        if (nm_to(apt_x(a), apt_y(a)) >= 10.0f) return;
        add(text, " contact ");
        add(text, dest_name());
        add(text, " tower on ");
        app_random_freq(text);
        atc.plan_phase = 8;
        atc.waiting_new_frq = 1;
        break;
    case 8:
        if (!check_in || a < 0) return;
        app_wind_string(text, a);
        add(text, ", cleared to land ");
        app_current_rway_string(text, a);
        add(text, ".");
        atc.plan_phase = 9;
        break;
    case 9:
        // Ground is called once the aircraft is on the surface and flt.v is below 10.
        if (!flt.onsurface || flt.v >= 10.0f) return;
        add(text, "make next turn-off contact ground ");
        app_ground_freq(text);
        add(text, " when clear.");
        atc.plan_phase = 10;
        atc.waiting_new_frq = 1;
        break;
    case 10:
        if (!check_in) return;
        add(text, "taxi to the ramp.");
        close_plan();
        break;
    default:
        return;
    }
    speakstring(text);
}

void file_flight_plan()
{
    char id[5];
    // Only the first four characters of the arrival ID are looked up.
    std::memcpy(id, fpl.arr_id_str, 4);
    id[4] = 0;
    int a = find_airport(id);
    char text[MSG] = "";
    start_command_string(text, 1);
    if (a < 0) {
        add(text, "I am unable to find an airport with that identifier. You will need to file to an airport that I "
                  "have in my computer.");
        speakstring(text);
        return;
    }
    atc.plan_index = a;
    atc.ils_vec_in_progress = 0;
    // An inactive plan is filed without a spoken reply; an active one is amended and acknowledged.
    if (!fpl.activated) {
        fpl.onfile = 1;
        fpl.activated = 0;
        return;
    }
    add(text, "flight plan amended as requested.");
    speakstring(text);
}

// ---- menu ----

int use_apt(int airport)
{
    // The vectors list takes any in-region airport of type 1; the other airport lists need a
    // tower.
    if (!apt_inreg[airport] || apt_type[airport] != 1) return 0;
    return atc.menu_level == ATC_LIST_VECTORS || apt_twr[airport];
}

int use_nav(int navaid)
{
    if (!nav_inreg[navaid]) return 0;
    // The ILS list takes ILS transmitters; any other list level takes localizers.
    return nav_type[navaid] == (atc.menu_level == ATC_LIST_ILS ? NAV_ILS : NAV_LOC);
}

static int is_nav_list() { return atc.menu_level == ATC_LIST_ILS || atc.menu_level == ATC_LIST_LOC; }

// Fills the list of the open level; more than fits is an internal error, told once.
static void build_list()
{
    // Rebuilt on every draw and click, so indices always match what is shown.
    list_count = 0;
    int over = 0;
    int nav_list = is_nav_list(), last = nav_list ? std::min(env.navmax, NAV_DIM - 1) : std::min(env.aptmax, APT_DIM - 1);
    for (int i = 0; i <= last; i++) {
        if (!(nav_list ? use_nav(i) : use_apt(i))) continue;
        if (list_count < LIST_MAX)
            list[list_count++] = i;
        else
            over = 1;
    }
    if (over && !list_told) {
        list_told = 1;
        MACIBM_alert("Too many ATC selections!", "", "", "", 0);
    }
}

static void check_in_text(char* text)
{
    int dep = find_airport(fpl.dep_id_str);
    switch (atc.plan_phase) {
    case 5:
        add(text, dep >= 0 ? apt_name[dep] : "");
        add(text, " departure ");
        add(text, pln.tailnum);
        add(text, " with you.");
        break;
    case 6:
        add(text, "Center, ");
        add(text, pln.tailnum);
        add(text, " with you.");
        break;
    case 7:
    case 8:
        add(text, dest_name());
        add(text, atc.plan_phase == 7 ? " approach " : " tower ");
        add(text, pln.tailnum);
        add(text, " with you inbound.");
        break;
    case 10:
        add(text, dest_name());
        add(text, " ground ");
        add(text, pln.tailnum);
        add(text, " clear active.");
        break;
    default:
        add(text, pln.tailnum);
        add(text, " with you.");
        break;
    }
}

// Text of main-menu row r into text, and its colour in col[r] (0 when the row is not shown).
static void menu_row(int r, char* text)
{
    // Flashing marks the step the plan expects next. Rows without a case stay hidden.
    text[0] = 0;
    const char* here = valid_apt(msc.loc_index) ? apt_name[msc.loc_index] : "";
    int shown = 0, flashing = 0;
    switch (r) {
    case 0: shown = flashing = !fpl.onfile; add(text, "File flight plan"); break;
    case 1: shown = fpl.onfile; add(text, "Amend flight plan"); break;
    case 2: shown = 1; add(text, "Get ATIS..."); break;
    case 4:
        shown = flashing = fpl.onfile && !fpl.activated;
        add(text, pln.tailnum);
        add(text, " would like to pick up my flight plan.");
        break;
    case 5:
        shown = fpl.activated;
        add(text, pln.tailnum);
        add(text, " would like to close my flight plan.");
        break;
    case 6:
        shown = flashing = atc.waiting_new_frq;
        check_in_text(text);
        break;
    case 7:
        shown = atc.response[0] != 0;
        add(text, pln.tailnum);
        add(text, " say again please.");
        break;
    case 9:
    case 10:
        shown = towered_here();
        flashing = atc.plan_phase == 4 && fpl.activated;
        add(text, pln.tailnum);
        add(text, r == 9 ? " request taxi to active " : " request take off ");
        add(text, here);
        break;
    case 11: case 12: case 13: case 14: {
        static const char* const asks[] = {" request vectors...", " request landing...", " request ILS...",
                                           " request localizer..."};
        shown = !flt.onsurface;
        add(text, pln.tailnum);
        add(text, asks[r - 11]);
        break;
    }
    case 16:
        shown = !flt.onsurface;
        add(text, pln.tailnum);
        add(text, " DECLARING AN EMERGENCY, REQUEST VECTORS NEAREST FIELD!");
        break;
    default: break;
    }
    col[r] = shown ? text_col(flashing) : 0;
}

// Rows are 10 high starting at y = 31, clamped to 0–16. For example, my = 75 gives row 4.
static int mouse_row() { return intlim((msc.my - 31) / 10, 0, 16); }

static void draw_menu()
{
    char text[MSG];
    for (int r = 0; r < MENU_ROWS; r++) {
        menu_row(r, text);
        if (col[r]) HS_plot_string(12, 15 + 10 * r, col[r], text, 628, 0);
    }
    int r = mouse_row();
    // The highlight is drawn only for a shown row and a mouse inside the window.
    if (col[r] && msc.my >= 0) MACIBM_framerect(text_col(0), 10, 13 + 10 * r, 620, 10, 0);
}

static void open_list(int level)
{
    atc.menu_level = level;
    list_told = 0;
    // Opening any list except ATIS stops ILS vectoring.
    atc.ils_vec_in_progress = level == ATC_LIST_ATIS ? atc.ils_vec_in_progress : 0;
}

static void click_menu()
{
    char text[MSG];
    int r = mouse_row();
    menu_row(r, text);
    // A click on a hidden row just closes the menu.
    if (!col[r]) {
        atc.menu_up = 0;
        return;
    }
    char request[MSG] = "";
    const char* here = valid_apt(msc.loc_index) ? apt_name[msc.loc_index] : "";
    switch (r) {
    case 0:
        if (valid_apt(msc.loc_index)) C_to_C(apt_id[msc.loc_index], fpl.dep_id_str);
        MACIBM_startwind(WIN_FLIGHT_PLAN, 1);
        MACIBM_invalwind(WIN_FLIGHT_PLAN);
        break;
    case 1:
        MACIBM_startwind(WIN_FLIGHT_PLAN, 1);
        MACIBM_invalwind(WIN_FLIGHT_PLAN);
        break;
    // Opening a list returns with the menu still up, now showing that list.
    case 2: open_list(ATC_LIST_ATIS); return;
    case 4:
        fpl.activated = 1;
        atc.plan_phase = 1;
        break;
    case 5:
        fpl.onfile = fpl.activated = atc.ils_vec_in_progress = 0;
        C_to_C(pln.tailnum, text);
        add(text, " flight plan closed. Squawk 1 2 0 0. Good day.");
        speakstring(text);
        break;
    case 6:
        atc.waiting_new_frq = 0;
        handle_plan(1);
        break;
    case 7: {
        char again[MSG];
        C_to_C(atc.response, again);
        speakstring(again);
        break;
    }
    case 9:
    case 10:
        atc.ils_vec_in_progress = 0;
        add(request, r == 9 ? "request taxi " : "request takeoff ");
        add(request, here);
        add(request, ".");
        controller_respond(request);
        break;
    case 11: open_list(ATC_LIST_VECTORS); return;
    case 12: open_list(ATC_LIST_LANDING); return;
    case 13: open_list(ATC_LIST_ILS); return;
    case 14: open_list(ATC_LIST_LOC); return;
    case 16: controller_respond("declaring an emergency"); break;
    default: break;
    }
    atc.menu_up = 0;
}

// Column width and column count of the open list.
static int list_width() { return is_nav_list() ? 300 : 150; }
static int list_columns() { return is_nav_list() ? 2 : 4; }

// Entry under the mouse, -1 when none.
static int list_entry()
{
    // Entries run down each column first, so k = column * 15 + row. For example, mx = 320 and my =
    // 61 in the airport list give column 2, row 3, k = 33.
    int w = list_width();
    int row = (msc.my - 31) / 10, column = msc.mx / w;
    if (msc.mx < 0 || msc.my < 31 || row >= LIST_ROWS || column >= list_columns()) return -1;
    int k = column * LIST_ROWS + row;
    return k < list_count ? k : -1;
}

static const char* entry_name(int k) { return is_nav_list() ? nav_name[list[k]] : apt_name[list[k]]; }

static void draw_list()
{
    build_list();
    int w = list_width();
    for (int k = 0; k < list_count; k++) {
        int c = k / LIST_ROWS, r = k % LIST_ROWS;
        HS_plot_string(c * w + 20, 15 + 10 * r, text_col(0), entry_name(k), c * w + w + 14, 0);
    }
    int k = list_entry();
    if (k >= 0) MACIBM_framerect(text_col(0), k / LIST_ROWS * w + 18, 13 + 10 * (k % LIST_ROWS), w - 2, 10, 0);
}

static void click_list()
{
    // Closes the menu before acting, so a miss just dismisses it. The name is copied before the
    // level is reset, because entry_name depends on the level.
    build_list();
    int k = list_entry();
    int level = atc.menu_level;
    char name[40] = "";
    if (k >= 0) C_to_C(entry_name(k), name);
    atc.menu_up = 0;
    atc.menu_level = ATC_MAIN_MENU;
    if (k < 0) return;
    char request[MSG] = "";
    switch (level) {
    case ATC_LIST_ATIS: give_ATIS(list[k]); return;
    case ATC_LIST_VECTORS: add(request, "request vectors "); break;
    case ATC_LIST_LANDING: add(request, "request landing "); break;
    case ATC_LIST_ILS: add(request, "request I L S "); break;
    default: add(request, "request localizer "); break;
    }
    add(request, name);
    controller_respond(request);
}

void plot_atc_options(int click)
{
    int list_level = atc.menu_level != ATC_MAIN_MENU;
    if (click)
        list_level ? click_list() : click_menu();
    else
        list_level ? draw_list() : draw_menu();
}

// Builds a mouse position in the middle of the chosen row so the normal click path does the hit
// test. For a list, row is the flat entry index; for example, 33 gives x = 320 and y = 66, which
// list_entry maps back to 33.
void atc_menu_pick(int row)
{
    if (!atc.menu_up) {
        atc.menu_up = 1;
        atc.menu_level = ATC_MAIN_MENU;
    }
    int list_level = atc.menu_level != ATC_MAIN_MENU;
    int r = list_level ? row % LIST_ROWS : row;
    msc.mx = list_level ? row / LIST_ROWS * list_width() + 20 : 20;
    msc.my = 31 + 10 * r + 5;
    plot_atc_options(1);
}

// Reports the heading as spoken and the altitude as last assigned.
void atc_assigned(int* heading, int* altitude)
{
    *heading = said_hdg;
    *altitude = old_alt_des;
}

void reset_atc()
{
    old_hdg_des = old_alt_des = said_hdg = 0;
    // All timers start at NEVER, so none fires before its phase sets it.
    time_next_ils_vec = time_to_come_handoff = time_next_trans = NEVER;
    on_random = 0;
    list_count = list_told = 0;
    for (int& c : col) c = 0;
}

}  // namespace sylvair
