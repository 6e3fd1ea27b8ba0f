// batch.cpp -- sylvair-batch: runs the simulation without a window, from the command line,
// with the same code as the simulator; writes a trace and a one-line summary.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
#include "atc/voice.h"
#include "core/helpers.h"
#include "app/main_loop.h"
#include "prefs/situation.h"
#include "ui/go_to_field.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "flightmodel/ground_contact.h"
#include "panel/crash_display.h"
#include "panel/panel_state.h"
#include "panel/panel_update.h"
#include "panel/radio_nav.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "weather/real_weather.h"
#include "weather/weather_state.h"
#include "weather/wind.h"
#include "world/magnetic_variation.h"
#include "world/world_state.h"
#include "output/data_channels.h"
#include "batch_pilot.h"
#include "platform/screenshot.h"
#include "platform/sound_device.h"
#include "platform/wav_file.h"
#include "render/render_state.h"
#include "render/view_geometry.h"
#include "ui/menu_commands.h"

namespace sylvair {
namespace {

struct batch_options {
    char aircraft[400];
    char airport[400];
    int runway;
    char start[16];
    double alt_ft, speed_kt, heading;
    double seconds, dt;
    long seed;
    double fuel, payload;
    char wind[400], thermals[400], clouds[400];
    double turbulence, microburst, temp_f, precip;
    char controls[400], trace[400], screenshot[400], sound_out[400], weather_file[400];
    char situation[400], save_situation[400];
    long every;
    int render, hoop;
    long view, time_of_day;
    long menu;
    double vis_nm;
    double final_nm, path_offset_ft, zoom;
    double dump_at;                          // s, simulated time of the one-cycle dump
    char channels[400], readout[400], graphs[400];  // data channels to file, live read-out, graphs
    // Which options were given, so that the ones no part of the program reads yet are named.
    char given[32][24];
    int given_count;
};

// ARG_PILOT options are flying settings from time 0, checked and kept by the batch pilot.
enum arg_kind { ARG_TEXT, ARG_NUMBER, ARG_INT, ARG_FLAG, ARG_PILOT };

struct option_row {
    const char* name;
    arg_kind kind;
    size_t offset;   // into batch_options
    double lo, hi;   // allowed range of numbers
    int wired;       // the simulation reads it today
};

#define OPT(field) offsetof(batch_options, field)
static const option_row option_table[] = {
    {"--aircraft", ARG_TEXT, OPT(aircraft), 0, 0, 1},
    {"--airport", ARG_TEXT, OPT(airport), 0, 0, 1},
    {"--runway", ARG_INT, OPT(runway), 0, 5, 1},
    {"--start", ARG_TEXT, OPT(start), 0, 0, 1},
    {"--final", ARG_NUMBER, OPT(final_nm), 0.1, 30, 1},
    {"--path-offset", ARG_NUMBER, OPT(path_offset_ft), -5000, 5000, 1},
    {"--alt", ARG_NUMBER, OPT(alt_ft), -1500, 100000, 1},
    {"--speed", ARG_NUMBER, OPT(speed_kt), 0, 5000, 1},
    {"--heading", ARG_NUMBER, OPT(heading), 0, 360, 1},
    {"--seconds", ARG_NUMBER, OPT(seconds), 0, 1e7, 1},
    {"--dt", ARG_NUMBER, OPT(dt), 0.001, 0.1, 1},
    {"--seed", ARG_INT, OPT(seed), 0, 2147483647.0, 1},
    {"--fuel", ARG_NUMBER, OPT(fuel), 0, 1e6, 1},
    {"--payload", ARG_NUMBER, OPT(payload), 0, 1e6, 1},
    {"--wind", ARG_TEXT, OPT(wind), 0, 0, 1},
    {"--turbulence", ARG_NUMBER, OPT(turbulence), 1, 5, 1},
    {"--microburst", ARG_NUMBER, OPT(microburst), 1, 5, 1},
    {"--precip", ARG_NUMBER, OPT(precip), 1, 5, 1},
    {"--thermals", ARG_TEXT, OPT(thermals), 0, 0, 1},
    {"--clouds", ARG_TEXT, OPT(clouds), 0, 0, 1},
    {"--temp", ARG_NUMBER, OPT(temp_f), -60, 140, 1},
    {"--throttle", ARG_PILOT, 0, 0, 0, 1},
    {"--collective", ARG_PILOT, 0, 0, 0, 1},
    {"--mixture", ARG_PILOT, 0, 0, 0, 1},
    {"--flaps", ARG_PILOT, 0, 0, 0, 1},
    {"--gear", ARG_PILOT, 0, 0, 0, 1},
    {"--brakes", ARG_PILOT, 0, 0, 0, 1},
    {"--elevator", ARG_PILOT, 0, 0, 0, 1},
    {"--aileron", ARG_PILOT, 0, 0, 0, 1},
    {"--rudder", ARG_PILOT, 0, 0, 0, 1},
    {"--hold-ias", ARG_PILOT, 0, 0, 0, 1},
    {"--hold-alt", ARG_PILOT, 0, 0, 0, 1},
    {"--hold-hdg", ARG_PILOT, 0, 0, 0, 1},
    {"--nav1", ARG_PILOT, 0, 0, 0, 1},
    {"--nav2", ARG_PILOT, 0, 0, 0, 1},
    {"--adf", ARG_PILOT, 0, 0, 0, 1},
    {"--obs1", ARG_PILOT, 0, 0, 0, 1},
    {"--obs2", ARG_PILOT, 0, 0, 0, 1},
    {"--controls", ARG_TEXT, OPT(controls), 0, 0, 1},
    {"--trace", ARG_TEXT, OPT(trace), 0, 0, 1},
    {"--every", ARG_INT, OPT(every), 1, 1e6, 1},
    {"--render", ARG_FLAG, OPT(render), 0, 0, 1},
    {"--screenshot", ARG_TEXT, OPT(screenshot), 0, 0, 1},
    {"--sound-out", ARG_TEXT, OPT(sound_out), 0, 0, 1},
    {"--weather-file", ARG_TEXT, OPT(weather_file), 0, 0, 1},
    {"--view", ARG_INT, OPT(view), 601, 999, 1},
    {"--time", ARG_INT, OPT(time_of_day), 1, 4, 1},
    {"--vis", ARG_NUMBER, OPT(vis_nm), 0.1, 100, 1},
    {"--zoom", ARG_NUMBER, OPT(zoom), 1, 1000, 1},
    {"--hoop", ARG_FLAG, OPT(hoop), 0, 0, 1},
    {"--menu", ARG_INT, OPT(menu), 201, 99999, 1},
    {"--situation", ARG_TEXT, OPT(situation), 0, 0, 1},
    {"--save-situation", ARG_TEXT, OPT(save_situation), 0, 0, 1},
    {"--dump-at", ARG_NUMBER, OPT(dump_at), 0, 1e7, 1},
    {"--channels", ARG_TEXT, OPT(channels), 0, 0, 1},
    {"--readout", ARG_TEXT, OPT(readout), 0, 0, 1},
    {"--graphs", ARG_TEXT, OPT(graphs), 0, 0, 1},
};
#undef OPT

static const char usage[] =
    "usage: sylvair-batch [--aircraft FILE] [--airport ID] [--runway 0..5]\n"
    "              [--start runway|final|ils|air|frigate|carrier|catapult]\n"
    "              [--final NM] [--path-offset FT]\n"
    "              [--alt FT] [--speed KT] [--heading DEG]\n"
    "              [--seconds S] [--dt S] [--seed N]\n"
    "              [--fuel KG] [--payload KG]\n"
    "              [--wind DIR/KT] [--turbulence 1..5] [--microburst 1..5] [--precip 1..5]\n"
    "              [--thermals SHARE/FPM] [--clouds clear|BASE/TOPS] [--temp F]\n"
    "              [--throttle X] [--collective X] [--mixture X] [--flaps X] [--gear up|down] [--brakes X]\n"
    "              [--elevator X] [--aileron X] [--rudder X]\n"
    "              [--hold-ias KT] [--hold-alt FT] [--hold-hdg DEG]\n"
    "              [--nav1 MHZ] [--nav2 MHZ] [--adf KHZ] [--obs1 DEG] [--obs2 DEG]\n"
    "              [--controls FILE] [--trace FILE.csv] [--every N]\n"
    "              [--render] [--screenshot FILE.png] [--view 601..999] [--time 1..4] [--vis NM]\n"
    "              [--zoom X] [--hoop] [--sound-out FILE.wav] [--menu ID] [--weather-file FILE.rwx]\n"
    "              [--situation FILE.sit] [--save-situation FILE.sit]\n"
    "              [--dump-at T] [--channels LIST] [--readout LIST] [--graphs LIST]\n"
    "  --flaps X: the flap handle as a share of the aircraft's own full flap travel (0 up, 1 fully\n"
    "  down): full travel is the deflection where its flap table stops growing, 50 degrees at most.\n"
    "  --controls FILE: lines \"T name=value ...\" applied from simulated time T on, names as the\n"
    "  flying options above (throttle ... hold-hdg), the holds hold-vs=FPM, hold-pitch=DEG and a\n"
    "  helicopter's hold-hover=1 (the cyclic keeps it over its spot; on a helicopter hold-alt and\n"
    "  hold-vs move the collective, never up while the rotor droops at full power, and hold-hdg the\n"
    "  pedals, or above about 30 kt the cyclic's bank with the pedals keeping the slip out; on an\n"
    "  aeroplane with engines apart or a glider, hold-hdg also moves the rudder against the\n"
    "  sideslip unless a rudder=X setting follows it; an aeroplane's pitch holds stop pulling at\n"
    "  the stall buffet and let the stick forward), the autopilot's ap-hdg=DEG, ap-alt=FT,\n"
    "  ap-vs=FPM, and fail=NAME (vacuum asi horizon altimeter\n"
    "  turn-slip dg vsi efis1 efis2 engine ailerons elevator rudder flaps slats throttle nose-gear\n"
    "  left-gear right-gear hydraulics governor stab-aug flap-sync stab-trim reverser-lock anti-ice\n"
    "  oil-pump cockpit-lights autopilot tail-rotor: that system fails at the next once-a-second\n"
    "  failure draw); a hold or autopilot mode set to \"off\" is released.\n"
    "  Engine levers in a controls script, as the panel's: throttle=X, mixture=X and prop=X move\n"
    "  every engine's lever, throttle1=X .. throttle4=X, mixture1..4 and prop1..4 one engine's; prop\n"
    "  (variable-pitch propellers of piston and turboprop engines only) runs from the low end of the\n"
    "  green arc (0) to the highest rpm (1), and prop2=feather turns engine 2's blades to their\n"
    "  coarsest pitch. An engine or lever the aircraft lacks is left alone.\n"
    "  Headings (--heading, hold-hdg, ap-hdg and the trace's hdg) are true; the trace's mag_hdg is\n"
    "  the magnetic heading that the compass and heading indicator show (true minus the east\n"
    "  variation, about 12 degrees around KSBD).\n"
    "  Radios: --nav1/--nav2 tune the upper and lower NAV receivers (108.00..117.95 MHz, 0.05\n"
    "  apart; NAV 2 drives the HSI), --adf the ADF (whole kHz), --obs1/--obs2 their selected\n"
    "  courses (deg magnetic); the same names work in a controls script, with the autopilot's\n"
    "  ap-nav=1|2 (follow NAV 1 or NAV 2), ap-gs=1 (fly NAV 2's glideslope) and ap-gps=1 (follow\n"
    "  the GPS, the NAV 1 mode of an aircraft with a GPS receiver). --start ils tunes both NAV\n"
    "  receivers to the runway's ILS and sets both courses to it. Trace columns after the fixed\n"
    "  ones: nav1_hdef,nav1_vdef,nav1_ntf,dme_nm,radalt_ft,nav2_hdef,nav2_vdef,nav2_ntf; the\n"
    "  deflections in dots (2.5 full scale), positive when the needle is right of or above centre;\n"
    "  ntf 0 no signal, 1 TO, 2 FROM; dme_nm the slant distance to the DME's station (-1 without a\n"
    "  signal); radalt_ft the main gear's height above the ground, 0..2500.\n"
    "  Weather: the factory weather (an overcast from 4000 to 5000 ft, calm, 59 F at sea level,\n"
    "  29.92 inHg) held steady; --wind sets every wind layer (DIR magnetic, KT), --turbulence and\n"
    "  --microburst the levels of the weather settings, --thermals the share of terrain cells\n"
    "  with a thermal and its climb, --clouds the overcast's base and tops in ft above sea level,\n"
    "  --temp the sea-level temperature, --vis the visibility in nautical miles, --precip the\n"
    "  precipitation level (1 none .. 5 severe thunderstorms: the storms of the weather radar).\n"
    "  The panel and the outside view are drawn every frame only with --render, --screenshot or\n"
    "  --sound-out (the panel's horns and callouts are heard); the flight is the same either way,\n"
    "  so a trace is the same byte for byte with or without --render. --view picks a View item\n"
    "  (601 forwards, 614 satellite, 615 tower, 619 chase, 626 full screen, ...) and --time the\n"
    "  time of day (1 day, 2 late dawn or early dusk, 3 early dawn or late dusk, 4 night);\n"
    "  --zoom X magnifies the outside view X times (1..1000), as the View menu's zoom does.\n"
    "  --hoop switches on the synthetic approach display of an aircraft whose head-up display\n"
    "  is of type 3 (its HOOP button); view 625 shows the normal head-up display on any aircraft.\n"
    "  --situation FILE.sit flies from a saved situation: its aircraft, region, settings and\n"
    "  weather, from its position, heading, height and speed (the start options are not used);\n"
    "  --save-situation FILE.sit saves the situation at the end of the flight, as File > Save\n"
    "  Situation does.\n"
    "  --menu ID chooses a menu command after the flight, before the screenshot: 406 shows the\n"
    "  Set Weather Atmosphere window over the last frame (the command numbers are the menus'\n"
    "  items: File 201.., Location 301.., Settings 401.., Output 501.., View 601..).\n"
    "  --start final begins 1.5 nm before the runway end on a 3 degree glide path; --final NM\n"
    "  moves that start to NM nautical miles out and --path-offset FT puts it FT above (below\n"
    "  when negative) the glide path.\n"
    "  --sound-out writes what the pilot hears (engine, wind, rain, callouts, horns, touchdowns,\n"
    "  the controller's voice, ...) as it is mixed by the sound device, frame by frame: a mono\n"
    "  16-bit 44100 Hz WAV file as long as the flight.\n"
    "  Data output (the program folder's Sylvair.out and Sylvair.box): --dump-at T writes the\n"
    "  one-cycle dump of the pass at simulated time T s (nearest frame) to Sylvair.out; --channels\n"
    "  LIST (data channel numbers 0..50 separated by commas, e.g. 1,5,17) writes those channels to\n"
    "  both files every event tick, with the labels line once a second, as Settings > Set Data\n"
    "  Output does; --readout LIST shows up to ten channels over the outside view and --graphs LIST\n"
    "  records up to four for the graphs (--menu 401 and --menu 501 show their windows).\n"
    "  --weather-file FILE.rwx reads real weather reports from FILE as the program does from its\n"
    "  folder's world.rwx (the program folder's weather/ holds sample days): the nearest station's\n"
    "  report sets time, wind, temperature, dew point and altimeter at once and draws clouds,\n"
    "  visibility and precipitation 2 % a second toward it; the weather at the end is printed.\n"
    "  Air traffic control in a controls script: atc=TEXT sends the rest of the line to the\n"
    "  controller as the menu would (\"request vectors Ontario Intl\", \"declaring an emergency\",\n"
    "  \"request I L S KONT 26R ILS\"); atc-menu=N clicks row N of the controller's menu (opening\n"
    "  it first), or entry N of the list it shows (columns of 15); plan=ARR/CRUISE_FT[/ifr|vfr|dvfr]\n"
    "  files a flight plan from the current airport as the Flight Plan window does when closed;\n"
    "  follow-atc=1 holds the heading and altitude the controller assigns and checks in 5 s after\n"
    "  each hand-off. Every controller message is printed as \"ATC T: TEXT\" (T simulated s).\n";

// A wrong command line shows the usage; a file that cannot be read or written only says so.
[[noreturn]] void fail(const char* what, const char* arg)
{
    std::fprintf(stderr, "sylvair-batch: %s%s\n%s", what, arg, usage);
    std::exit(2);
}

[[noreturn]] void fail_run(const char* what, const char* arg)
{
    std::fprintf(stderr, "sylvair-batch: %s%s\n", what, arg);
    std::exit(2);
}

// The mix written with --sound-out: the header is written again with the sizes at the end.
std::FILE* sound_file;
long sound_frames;         // samples written
double sound_due;          // samples the flight has lasted so far

void write_sound(double seconds)
{
    static short mix[LOOPBACK_RATE / 5];
    sound_due += seconds * LOOPBACK_RATE;
    int n = static_cast<int>(sound_due - static_cast<double>(sound_frames));
    while (n > 0) {
        int part = n < static_cast<int>(std::size(mix)) ? n : static_cast<int>(std::size(mix));
        // Without a sound device (none could be opened) the flight is silent.
        if (!MACIBM_sound_render(mix, part)) std::memset(mix, 0, sizeof mix);
        std::fwrite(mix, sizeof mix[0], static_cast<size_t>(part), sound_file);
        sound_frames += part;
        n -= part;
    }
}

// The weather as the flight ends: what a real-weather report has set or is drawing toward.
void print_weather()
{
    int h, m;
    sec_to_hrs_min(msc.zulu_time, h, m);
    float field = apt_z[intlim(msc.loc_index, 0, APT_DIM - 1)];
    char clouds[96] = "clear";
    if (atm.cld_type)
        std::snprintf(clouds, sizeof clouds, "overcast base %.0f ft tops %.0f ft above %s", (atm.baseMSL - field) * con.mtrstoft,
                      (atm.topsMSL - field) * con.mtrstoft, apt_id[intlim(msc.loc_index, 0, APT_DIM - 1)]);
    std::printf("weather: %02d%02dZ time of day %d, %s, visibility %.1f nm, precipitation %.2f, microbursts %.0f, "
                "temperature %.0f F, dew point %.0f F, wind %03.0f at %.0f kt gust %.0f kt, altimeter %.2f\n",
                h, m, scn.time, clouds, atm.vis * con.mtrstonm, atm.rain_tstm, atm.burst_prob, atm.temp_SL,
                atm.dewp_SL, atm.wnddir[0], atm.wndspd[0] * con.msctokts,
                (atm.wndspd[0] + atm.shrspd[0]) * con.msctokts, atm.baro);
}

// Each controller message once, with the simulated time it was said.
int atc_printed;
void print_atc_messages()
{
    while (atc_printed < atc_message_count()) {
        const char* m = atc_message(++atc_printed);
        if (m) std::printf("ATC %.1f: %s\n", msc.elap_time, m);
    }
}

// "A/B" with both numbers in their ranges.
int pair(const char* text, double& a, double& b, double alo, double ahi, double blo, double bhi)
{
    char* end = nullptr;
    errno = 0;
    a = std::strtod(text, &end);
    if (errno || end == text || *end != '/') return 0;
    const char* second = end + 1;
    b = std::strtod(second, &end);
    if (errno || end == second || *end) return 0;
    return a >= alo && a <= ahi && b >= blo && b <= bhi;
}

// "1,5,17": sets flags[c] for each channel c (0..50); 0 for anything else. Empty is no channel.
int channel_list(const char* text, int* flags)
{
    const char* p = text;
    while (*p) {
        char* end = nullptr;
        errno = 0;
        long c = std::strtol(p, &end, 10);
        if (errno || end == p || c < 0 || c >= CHANNELS || (*end && *end != ',')) return 0;
        flags[c] = 1;
        p = *end ? end + 1 : end;
        if (*end && !*p) return 0;
    }
    return 1;
}

void parse(int argc, char** argv, batch_options& o)
{
    for (int a = 1; a < argc; a++) {
        if (!std::strcmp(argv[a], "--help") || !std::strcmp(argv[a], "-h")) {
            std::fputs(usage, stdout);
            std::exit(0);
        }
        const option_row* row = nullptr;
        for (const option_row& r : option_table)
            if (!std::strcmp(argv[a], r.name)) row = &r;
        if (!row) fail("unknown option ", argv[a]);
        if (!row->wired && o.given_count < 32) C_to_C(row->name, o.given[o.given_count++]);
        char* field = reinterpret_cast<char*>(&o) + row->offset;
        if (row->kind == ARG_FLAG) {
            *reinterpret_cast<int*>(field) = 1;
            continue;
        }
        if (a + 1 >= argc) fail("missing value after ", argv[a]);
        const char* v = argv[++a];
        if (row->kind == ARG_PILOT) {
            if (const char* why = pilot_option(row->name + 2, v)) fail(why, "");
            continue;
        }
        if (row->kind == ARG_TEXT) {
            if (std::strlen(v) >= 400) fail("value too long for ", row->name);
            C_to_C(v, field);
            continue;
        }
        char* end = nullptr;
        errno = 0;
        double x = std::strtod(v, &end);
        if (errno || end == v || *end) fail("not a number: ", v);
        if (x < row->lo || x > row->hi) fail("value out of range for ", row->name);
        if (row->kind == ARG_INT) {
            if (x != static_cast<double>(static_cast<long>(x))) fail("not a whole number: ", v);
            if (row->offset == offsetof(batch_options, runway))
                *reinterpret_cast<int*>(field) = static_cast<int>(x);
            else
                *reinterpret_cast<long*>(field) = static_cast<long>(x);
        } else {
            *reinterpret_cast<double*>(field) = x;
        }
    }
    if (o.start[0] && std::strcmp(o.start, "runway") && std::strcmp(o.start, "final") &&
        std::strcmp(o.start, "ils") && std::strcmp(o.start, "air") && std::strcmp(o.start, "frigate") &&
        std::strcmp(o.start, "carrier") && std::strcmp(o.start, "catapult"))
        fail("--start must be runway, final, ils, air, frigate, carrier or catapult, not ", o.start);
    if ((!std::isnan(o.final_nm) || !std::isnan(o.path_offset_ft)) && std::strcmp(o.start, "final"))
        fail("--final and --path-offset need --start final", "");
    if (o.controls[0])
        if (const char* why = pilot_script(o.controls)) fail(why, "");
    double a, b;
    if (o.wind[0] && !pair(o.wind, a, b, 0, 360, 0, 99)) fail("--wind must be DIR/KT (0..360 / 0..99), not ", o.wind);
    if (o.thermals[0] && !pair(o.thermals, a, b, 0, 0.99, 0, 999))
        fail("--thermals must be SHARE/FPM (0..0.99 / 0..999), not ", o.thermals);
    if (o.clouds[0] && std::strcmp(o.clouds, "clear") && !pair(o.clouds, a, b, -1500, 97999, -1500, 99999))
        fail("--clouds must be clear or BASE/TOPS in ft, not ", o.clouds);
    int scratch[60] = {};
    if (!channel_list(o.channels, scratch)) fail("--channels must be channel numbers 0..50 separated by commas, not ", o.channels);
    if (!channel_list(o.readout, scratch)) fail("--readout must be channel numbers 0..50 separated by commas, not ", o.readout);
    if (!channel_list(o.graphs, scratch)) fail("--graphs must be channel numbers 0..50 separated by commas, not ", o.graphs);
}

const char trace_header[] =
    "t,lat,lon,h_ft,agl_ft,vind_kt,vtas_kt,vs_fpm,pitch,roll,hdg,alpha,beta,throttle,rpm,n1,"
    "thrust_n,fuel_kg,on_ground,crashed,mag_hdg,nav1_hdef,nav1_vdef,nav1_ntf,dme_nm,radalt_ft,nav2_hdef,nav2_vdef,"
    "nav2_ntf\n";

// Set for the rest of the run once the ground contact has judged a crash.
int crashed;

// The radio columns: needle deflections in dots (the needle's stop is 2.5 dots either way,
// positive right of or above centre), the DME's slant range and the radar altimeter.
void trace_radios(std::FILE* f)
{
    int r = intlim(nav.dmesel, 0, 1);
    float dx = nav.vorx[r] - static_cast<float>(flt.x), dy = nav.vory[r] - static_cast<float>(flt.y);
    float dme = nav.goodnav[r] ? pythag3(dx, dy, nav.vorz[r] - flt.h) * con.mtrstonm : -1.0f;
    std::fprintf(f, ",%.3f,%.3f,%d,%.2f,%.0f,%.3f,%.3f,%d\n", nav.hdef[0] / 2.0f, -nav.vdef[0] * 1.25f, nav.ntf[0],
                 dme, radalt_height_ft(), nav.hdef[1] / 2.0f, -nav.vdef[1] * 1.25f, nav.ntf[1]);
}

void trace_row(std::FILE* f)
{
    float thrust = flt.thrust[0] + flt.thrust[1] + flt.thrust[2] + flt.thrust[3];
    std::fprintf(f, "%.3f,%.6f,%.6f,%.1f,%.1f,%.2f,%.2f,%.1f,%.2f,%.2f,%.2f,%.2f,%.2f,%.3f,%.0f,%.1f,%.1f,%.2f,%d,%d,%.2f",
                 msc.elap_time, flt.lat, flt.lon, flt.h * con.mtrstoft, (flt.h - env.localh) * con.mtrstoft, flt.vind,
                 flt.av * con.msctokts, flt.vu * con.msctofpm, flt.the180, flt.phi180, flt.psi,
                 flt.Alpha, flt.Beta, flt.thro[0], flt.tac[0] * con.rsctorpm, flt.n1_[0], thrust,
                 flt.m_fuel, flt.onsurface, crashed, flt.magpsi);
    trace_radios(f);
}

// An aircraft file as given, or by name in the program's "Aircraft" folder.
void choose_aircraft(const char* name)
{
    char path[400];
    C_to_C(name, path);
    if (!std::filesystem::is_regular_file(path)) ap_dir("Aircraft", name, path);
    if (!std::filesystem::is_regular_file(path)) fail("no such aircraft file: ", name);
    C_to_C(path, pln.C_path);
    const char* slash = std::strrchr(path, '/');
    C_to_C(slash ? slash + 1 : path, pln.C_file);
}

// The weather of the options over the factory weather, held steady (no drift) so that runs repeat.
void set_weather(const batch_options& o)
{
    atm.change_clouds = atm.change_vis = atm.change_precip = atm.change_turb = atm.change_micro = 0;
    atm.temp_SL = std::isnan(o.temp_f) ? 59.0f : static_cast<float>(o.temp_f);
    atm.baro = ins.baro = 29.92f;
    double a, b;
    if (!std::isnan(o.turbulence)) {
        atm.wind_tbl = static_cast<float>(o.turbulence);
        assign_wind_tbl(1.0f);
    }
    if (o.wind[0] && pair(o.wind, a, b, 0, 360, 0, 99))
        for (int r = 0; r < WIND_LAYERS; r++) {
            atm.wnddir[r] = static_cast<float>(a);
            atm.wndspd[r] = static_cast<float>(b) * con.ktstomsc;
        }
    if (!std::isnan(o.microburst)) atm.burst_prob = static_cast<float>(o.microburst);
    if (!std::isnan(o.precip)) atm.rain_tstm = static_cast<float>(o.precip);
    if (o.thermals[0] && pair(o.thermals, a, b, 0, 0.99, 0, 999)) {
        atm.thermal_part = static_cast<float>(a);
        atm.thermal_vvi = static_cast<float>(b) * con.fpmtomsc;
        draw_thermal_map();
    }
    if (!std::strcmp(o.clouds, "clear")) atm.cld_type = 0;
    if (o.clouds[0] && pair(o.clouds, a, b, -1500, 97999, -1500, 99999)) {
        atm.cld_type = 1;
        atm.baseMSL = static_cast<float>(a) * con.fttomtrs;
        atm.topsMSL = static_cast<float>(b) * con.fttomtrs;
    }
    if (!std::isnan(o.vis_nm)) atm.vis = static_cast<float>(o.vis_nm) * con.nmtomtrs;
    limwx();
}

// The localizer of the runway end the flight starts on: the nearest within 0.05 degrees of the
// runway's centre whose course is within 10 degrees of the runway's heading; -1 when none.
int runway_ils()
{
    int a = msc.loc_index, r = intlim(msc.rway_sel, 0, 5) / 2;
    if (a < 0 || a > env.aptmax) return -1;
    float heading = static_cast<float>(apt_hdng[a][r] + (msc.rway_sel % 2 ? 180 : 0));
    int found = -1;
    float best = 0.05f;
    for (int n = 0; n <= env.navmax && n < NAV_DIM; n++) {
        if (nav_type[n] != NAV_ILS && nav_type[n] != NAV_LOC) continue;
        if (std::fabs(fltwrap(static_cast<float>(nav_hdng[n]) - heading, -180.0f, 180.0f)) > 10.0f) continue;
        float d = pythag(nav_lat[n] - apt_lat[a][r], nav_lon[n] - apt_lon[a][r]);
        if (d < best) {
            best = d;
            found = n;
        }
    }
    return found;
}

// Both NAV receivers on the ILS of the start runway, their courses on its localizer.
void tune_ils()
{
    int n = runway_ils();
    if (n < 0) {
        std::fprintf(stderr, "sylvair-batch: this runway has no ILS; the radios stay as they are\n");
        return;
    }
    // Magnetic course = true course - east variation.
    float course = fltwrap(static_cast<float>(nav_hdng[n] - find_var(flt.lat, flt.lon)), 0.0f, 360.0f);
    for (int r = 0; r < 2; r++) {
        nav.nf[r] = nav_f1[n];
        nav.nf100[r] = nav_f2[n];
        nav.obs[r] = course;
    }
}

// Time of day and view of the options.
void set_scene(const batch_options& o)
{
    if (o.time_of_day) scn.time = static_cast<int>(o.time_of_day);
    if (o.view >= 601 && o.view <= 626) {
        handlemenu(static_cast<int>(o.view));  // as the View menu: the spot view's point, zoom 1
    } else if (o.view) {
        set.view_type = static_cast<int>(o.view);
        set.view_is_fullscreen = 1;
    }
    if (o.view || !std::isnan(o.zoom)) set_mon(0, 0.0f);  // zoom 1
    if (!std::isnan(o.zoom)) set_mon(0, static_cast<float>(o.zoom));
}

// The fuel and payload of the options, limited to the tanks and the maximum mass.
void set_loading(const batch_options& o)
{
    if (!std::isnan(o.fuel)) flt.m_fuel = fltlim(static_cast<float>(o.fuel), 0.0f, pln.m_fuel);
    if (!std::isnan(o.payload)) {
        float room = pln.m_max - pln.m_empty - flt.m_fuel - flt.m_jettison;
        flt.m_fixed = fltlim(static_cast<float>(o.payload), 0.0f, fltmax2(0.0f, room));
    }
}

// The start of the options: runway, final (1.5 nm), ils (9 nm final), air (over the runway
// start at --alt ft above sea level, --speed kt, --heading deg; by default 3000 ft, 1.5 times
// the stall speed and the runway heading), or the approach to the nearest frigate or carrier,
// or that carrier's catapult.
void start_flight(const batch_options& o)
{
    msc.rway_sel = o.runway;
    msc.typestart = TYPESTART_RUNWAY;
    if (!std::strcmp(o.start, "final")) msc.typestart = TYPESTART_FINAL;
    if (!std::strcmp(o.start, "ils")) msc.typestart = TYPESTART_LONG_FINAL;
    if (!std::strcmp(o.start, "frigate"))
        set_fltvars(START_SHIP);
    else if (!std::strcmp(o.start, "carrier"))
        set_fltvars(START_CARRIER);
    else if (!std::strcmp(o.start, "catapult"))
        set_fltvars(START_CATAPULT);
    else
        set_fltvars(START_CHOSEN);
    if (!std::strcmp(o.start, "final") && (!std::isnan(o.final_nm) || !std::isnan(o.path_offset_ft))) {
        // From the runway end, which the start put 1.5 nm ahead, back along the approach.
        int psi = static_cast<int>(std::lround(flt.psi)) % 360;
        float d = static_cast<float>(std::isnan(o.final_nm) ? 1.5 : o.final_nm) * con.nmtomtrs;
        float ahead = 1.5f * con.nmtomtrs - d;
        set.cus_x = static_cast<float>(flt.x) + ahead * isin(psi);
        set.cus_y = static_cast<float>(flt.y) + ahead * icos(psi);
        set.cus_z = apt_z[msc.loc_index] + d * std::sin(3.0f * con.degtorad) +
                    static_cast<float>(std::isnan(o.path_offset_ft) ? 0.0 : o.path_offset_ft) * con.fttomtrs;
        set.cus_psi = static_cast<float>(psi);
        set.cus_v = static_cast<float>(std::hypot(flt.vx, flt.vy));  // the final start's speed
        set_fltvars(START_CUSTOM_AIR);
        return;
    }
    if (std::strcmp(o.start, "air")) return;
    set.cus_x = static_cast<float>(flt.x);
    set.cus_y = static_cast<float>(flt.y);
    set.cus_z = static_cast<float>((std::isnan(o.alt_ft) ? 3000.0 : o.alt_ft) * con.fttomtrs);
    set.cus_psi = std::isnan(o.heading) ? flt.psi : static_cast<float>(o.heading);
    set.cus_v = std::isnan(o.speed_kt) ? 1.5f * msc.est_Vs : static_cast<float>(o.speed_kt) * con.ktstomsc;
    set_fltvars(START_CUSTOM_AIR);
}

}  // namespace
}  // namespace sylvair

int main(int argc, char** argv)
{
    using namespace sylvair;
    static batch_options o;
    o.seconds = 10.0;
    o.dt = 0.05;
    o.seed = 1;
    o.every = 1;
    o.alt_ft = o.speed_kt = o.heading = NAN;  // not given: the start's own values
    o.fuel = o.payload = o.turbulence = o.microburst = o.temp_f = o.precip = o.vis_nm = NAN;
    o.final_nm = o.path_offset_ft = o.zoom = o.dump_at = NAN;
    pilot_reset();
    parse(argc, argv, o);
    for (int k = 0; k < o.given_count; k++)
        std::fprintf(stderr, "sylvair-batch: %s is not read by the simulation yet; ignored\n", o.given[k]);

    std::FILE* trace = nullptr;
    if (o.trace[0]) {
        trace = std::fopen(o.trace, "w");
        if (!trace) fail_run("cannot write the trace file ", o.trace);
        std::fputs(trace_header, trace);
    }
    if (o.sound_out[0]) {
        sound_file = std::fopen(o.sound_out, "wb");
        if (!sound_file) fail_run("cannot write the sound file ", o.sound_out);
        write_wav_header(sound_file, 1, 16, LOOPBACK_RATE, 0);
    }

    clear_records();
    headless_set_speech(o.sound_out[0] != 0);  // the controller is heard in the written sound
    if (o.weather_file[0]) {
        std::FILE* w = std::fopen(o.weather_file, "r");
        if (!w) fail_run("cannot read the weather file ", o.weather_file);
        std::fclose(w);
        set_real_weather_file(o.weather_file);
    }
    if (!MACIBM_init("Sylvair", 800, 580, 6)) fail_run("cannot start the platform layer", "");
    if (o.aircraft[0]) choose_aircraft(o.aircraft);
    prefs_path[0] = 0;  // the batch flies on the factory settings, never the user's preferences
    simulate_start();
    if (o.airport[0]) {
        if (get_index_from_id(o.airport, 1) < 0) fail("no such airport: ", o.airport);
        gotofield(o.airport, o.runway);
    }
    sim_srand(static_cast<unsigned>(o.seed));
    msc.prd = static_cast<float>(o.dt);
    set_fixed_period(1);
    set_drawing(o.render || o.screenshot[0] || o.sound_out[0]);
    set_weather(o);
    if (o.situation[0]) {
        if (!read_situation(o.situation)) fail_run("cannot read the situation ", o.situation);
        fly_situation();
        msc.prd = static_cast<float>(o.dt);  // the batch's own period, not the situation's
    } else if (pln.m_empty > 0.0f) {
        start_flight(o);
        if (!std::strcmp(o.start, "ils")) tune_ils();
        set_loading(o);
        set_scene(o);
    }
    channel_list(o.channels, set.Bdsk);
    channel_list(o.readout, set.Brlt);
    channel_list(o.graphs, set.Bgrf);
    set_rlt_grf_choices();
    if (o.hoop) ins.HOOP_on = 1;
    pilot_seat();
    tune_all_radios();  // the receivers hear their stations from the first frame
    panplot();  // the panel as the new flight starts; each pass then updates it

    long frames = static_cast<long>(o.seconds / o.dt + 0.5);
    for (long f = 0; f < frames; f++) {
        msc.prd = static_cast<float>(o.dt);  // crossing a cloud deck must not change the batch's period
        pilot_fly(static_cast<double>(f) * o.dt);
        if (!std::isnan(o.dump_at) && std::fabs(static_cast<double>(f) * o.dt - o.dump_at) < 0.5 * o.dt)
            set.cycoutwaiting = 1;
        simulate_pass();
        // The crash display sets the aircraft up again at once; its count tells of the crash.
        if (crash_kind() >= 0 || crash_count() > 0) crashed = 1;
        headless_advance_clock(static_cast<long>(o.dt * 1000.0 + 0.5));
        if (trace && f % o.every == 0) trace_row(trace);
        if (sound_file) write_sound(o.dt);
        print_atc_messages();
    }
    if (trace && std::fclose(trace) != 0) fail_run("cannot finish the trace file ", o.trace);
    if (sound_file) {
        std::rewind(sound_file);
        write_wav_header(sound_file, 1, 16, LOOPBACK_RATE, sound_frames * 2);
        if (std::fclose(sound_file) != 0) fail_run("cannot finish the sound file ", o.sound_out);
    }
    if (o.save_situation[0] && !write_situation(o.save_situation))
        fail_run("cannot write the situation ", o.save_situation);
    if (o.menu) {
        handlemenu(static_cast<int>(o.menu));
        MACIBM_pump_messages();
        simulate_pass();  // one pass with the window up: the live windows draw
    }
    if (o.screenshot[0] && !write_screenshot(o.screenshot)) fail_run("cannot write the screenshot ", o.screenshot);
    if (o.weather_file[0]) print_weather();

    std::printf("sylvair-batch: %ld frames of %.3f s, %.1f s simulated, h %.0f ft, ias %.1f kt, vs %.0f fpm, "
                "hdg %.1f, pitch %.1f, roll %.1f, fuel %.1f kg, flaps %d/50, ice %.3f, engines running %d, %s%s\n",
                frames, o.dt, frames * o.dt, flt.h * con.mtrstoft, flt.vind, flt.vu * con.msctofpm, flt.psi,
                flt.the180, flt.phi180, flt.m_fuel, flt.flap, msc.ice,
                flt.eng_running[0] + flt.eng_running[1] + flt.eng_running[2] + flt.eng_running[3],
                flt.onsurface ? "on the ground" : "airborne", crashed ? ", crashed" : "");
    dispose_sound();
    return 0;
}
