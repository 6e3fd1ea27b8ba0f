// soak.cpp -- sylvair-soak: runs the simulator headless for a given wall-clock time with random
// controls, changing weather, new starts all over the world (region loads and moves), every
// sample aircraft in turn, radio tuning, requests to the controller and the settings and output
// windows opened and clicked at random (with the sound engine on a silent device), and fails when
// the flight state leaves its physical range.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "aircraft/aircraft_load.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
#include "app/main_loop.h"
#include "atc/atc.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "panel/crash_display.h"
#include "panel/panel_state.h"
#include "panel/radio_nav.h"
#include "platform/chrome.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/sound_device.h"
#include "ui/go_to_field.h"
#include "ui/menu_commands.h"
#include "ui/window_events.h"
#include "weather/weather_state.h"
#include "weather/wind.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

const char* const aircraft_files[] = {"Alder 180 Trainer.acf", "Birch 90 Twin.acf", "Cedar 525 Jet.acf",
                                      "Dogwood 206 Helicopter.acf", "Elm 21 Glider.acf"};

struct soak_counts {
    long passes, starts, aircraft, weather, windows, requests;
};

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "sylvair-soak: %s\n", what);
    std::exit(2);
}

void switch_aircraft(int k)
{
    ap_dir("Aircraft", aircraft_files[k], pln.C_path);
    C_to_C(aircraft_files[k], pln.C_file);
    load_plane();
}

// Stick, pedals, throttle, flaps and gear anywhere in their ranges.
void random_controls()
{
    set.MK_ptch = fltrand(-0.6f, 0.6f);
    set.MK_roll = fltrand(-0.6f, 0.6f);
    set.MK_hdng = fltrand(-0.5f, 0.5f);
    for (float& t : flt.throrequest) t = fltrand(0.0f, 1.0f);
    flt.flaprequest = intrand(0, 50);
    set.gear_handle = intrand(0, 1);
    set.parkbrake = fltrand(0.0f, 1.0f) < 0.2f;
}

// Every NAV, COM and ADF receiver on a frequency of its band, and the courses anywhere.
void random_radios()
{
    for (int k = 0; k < 2; k++) {
        nav.nf[k] = intrand(108, 117);
        nav.nf100[k] = 5 * intrand(0, 19);
        nav.cf[k] = intrand(118, 134);
        nav.cf100[k] = 5 * intrand(0, 19);
        nav.obs[k] = fltrand(0.0f, 359.0f);
    }
    nav.adf1 = intrand(1, 17);
    nav.adf2 = intrand(0, 9);
    nav.adf3 = intrand(0, 9);
    tune_all_radios();
}

// A request to the controller about an airport of the region, or something it cannot parse.
void random_request()
{
    static const char* const kinds[] = {"request taxi ", "request takeoff ", "request vectors ", "request landing ",
                                        "request I L S ", "request localizer ", "declaring an emergency", "say what "};
    char text[120];
    const char* name = env.aptmax >= 0 ? apt_name[intrand(0, env.aptmax)] : "";
    std::snprintf(text, sizeof text, "%s%s", kinds[intrand(0, 7)], name);
    controller_respond(text);
}

// A settings or output window opened from its menu, clicked at random points, later closed.
const int window_commands[] = {401, 403, 405, 406, 407, 408, 410, 411, 413, 414, 416, 417,
                               418, 420, 422, 501, 503, 504, 505, 506, 507, 508};

void random_window_clicks(int tracing)
{
    for (int w = 1; w < WINDOW_COUNT; w++) {
        if (!mnw.up[w] || mnw.win_type[w] != 8) continue;
        msc.mx = intrand(0, win_w[w] > 0 ? win_w[w] - 1 : 0);
        msc.my = intrand(0, win_h[w] > 0 ? win_h[w] - 1 : 0);
        if (tracing) std::fprintf(stderr, "click window %d at %d %d\n", w, msc.mx, msc.my);
        msc.mousedown = 1;
        handlewindowclick(w);
        msc.mousedown = 0;
    }
}

void close_windows()
{
    for (int w = 1; w < WINDOW_COUNT; w++)
        if (mnw.up[w] && mnw.win_type[w] == 8) process_zap(w);
}

// Any weather the settings allow, brought into range by the weather limits.
void random_weather()
{
    atm.cld_type = intrand(0, 1);
    atm.baseMSL = fltrand(0.0f, 6000.0f);
    atm.topsMSL = atm.baseMSL + fltrand(0.0f, 6000.0f);
    atm.vis = fltrand(0.0f, 40000.0f);
    atm.rain_tstm = fltrand(1.0f, 5.0f);
    atm.wind_tbl = fltrand(1.0f, 5.0f);
    atm.burst_prob = fltrand(1.0f, 5.0f);
    atm.temp_SL = fltrand(-20.0f, 110.0f);
    atm.thermal_part = fltrand(0.0f, 0.99f);
    atm.thermal_vvi = fltrand(0.0f, 5.0f);
    atm.change_clouds = atm.change_vis = atm.change_precip = atm.change_turb = atm.change_micro = intrand(0, 1);
    assign_wind_tbl(1.0f);
    draw_thermal_map();
    limwx();
}

// A new start, as the Location menu makes them: an airport of the database, the frigate or
// carrier approach, the catapult shot, or "Get Me Lost" anywhere over the region.
void random_start()
{
    int kind = intrand(0, 5);
    if (kind == 0 && env.aptmax >= 0) {
        gotofield(apt_id[intrand(0, env.aptmax)], intrand(0, 1));
        return;
    }
    // A ship start where the region has no ship is a fatal alert by design: only where there is one.
    int ships = 0;
    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++) ships += kind == 1 ? boat_on_poly[i][j] : carr_on_poly[i][j];
    if (kind >= 1 && kind <= 3 && ships) {
        handlemenu(318 + kind - 1);  // Frigate App, Carrier App, Catshot
        return;
    }
    handlemenu(323);  // Get Me Lost
}

// The flight state is finite and physical: speeds under 3000 m/s, rates under 20000 deg/s,
// attitudes within 0..360 degrees.
int sane_state()
{
    const double speeds[] = {flt.vx, flt.vy, flt.vz};
    const double rates[] = {flt.P, flt.Q, flt.R};
    const double angles[] = {flt.the, flt.phi, flt.psi};
    for (double v : speeds)
        if (!(std::fabs(v) < 3000.0)) return 0;
    for (double v : rates)
        if (!(std::fabs(v) < 20000.0)) return 0;
    for (double v : angles)
        if (!(v >= 0.0 && v <= 360.0)) return 0;
    return std::isfinite(flt.x) && std::isfinite(flt.y) && std::isfinite(flt.z);
}

}  // namespace
}  // namespace sylvair

int main(int argc, char** argv)
{
    using namespace sylvair;
    double minutes = 30.0;
    unsigned seed = 1;
    long trace_from = -1;
    int draw = 0;
    for (int a = 1; a < argc; a++) {
        if (!std::strcmp(argv[a], "--minutes") && a + 1 < argc)
            minutes = std::atof(argv[++a]);
        else if (!std::strcmp(argv[a], "--seed") && a + 1 < argc)
            seed = static_cast<unsigned>(std::atol(argv[++a]));
        else if (!std::strcmp(argv[a], "--trace-from") && a + 1 < argc)
            trace_from = std::atol(argv[++a]);
        else if (!std::strcmp(argv[a], "--draw"))
            draw = 1;
        else
            fail("usage: sylvair-soak [--minutes M] [--seed N] [--trace-from PASS] [--draw]");
    }
    if (!(minutes > 0.0)) fail("--minutes must be above 0");

    clear_records();
    if (!MACIBM_init("Sylvair", 800, 580, 6)) fail("cannot start the platform layer");
    prefs_path[0] = 0;  // factory settings, never the user's preferences
    switch_aircraft(0);
    simulate_start();
    sim_srand(seed);
    msc.prd = 0.05f;
    set_fixed_period(1);
    set_drawing(draw);  // the panel and the outside view only when asked

    soak_counts n{};
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(minutes * 60000.0));
    int current = 0;
    while (std::chrono::steady_clock::now() < end) {
        long s = n.passes;  // one simulated second is 20 passes
        if (s % 20 == 0) random_controls();
        if (s % 400 == 100) random_radios();
        if (s % 400 == 300) {
            random_request();
            n.requests++;
        }
        int tracing = trace_from >= 0 && n.passes >= trace_from;
        if (s % 600 == 200) {
            int command = window_commands[intrand(0, static_cast<int>(std::size(window_commands)) - 1)];
            if (tracing) std::fprintf(stderr, "pass %ld menu command %d\n", n.passes, command);
            handlemenu(command);
            n.windows++;
        }
        if (s % 600 > 200 && s % 600 < 400 && s % 20 == 10) random_window_clicks(tracing);
        if (s % 600 == 400) close_windows();
        if (s % 1200 == 0) {
            random_weather();
            n.weather++;
        }
        if (s % 1800 == 900) {
            random_start();
            n.starts++;
        }
        if (s % 6000 == 5999) {
            current = (current + 1) % 5;
            switch_aircraft(current);
            set_fltvars(START_CHOSEN);
            n.aircraft++;
        }
        msc.prd = 0.05f;  // as the real-time loop keeps it, whatever a cloud-deck crossing asked for
        simulate_pass();
        // Nobody sees the headless screen; drawn passes compose it as a window would show it,
        // so that every window the soak opens is also copied into the screen.
        if (draw) compose_shown_screen();
        headless_advance_clock(50);
        // A fault repeats with the same seed: the passes before it, one line each.
        if (tracing)
            std::fprintf(stderr, "pass %ld h %.2f agl %.2f vx %.2f vy %.2f vz %.2f the %.1f phi %.1f P %.1f Q %.1f R %.1f "
                         "surface %d\n", n.passes, flt.z, flt.z - env.localh, flt.vx, flt.vy, flt.vz,
                         flt.the, flt.phi, flt.P, flt.Q, flt.R, flt.onsurface);
        if (!sane_state()) {
            std::fprintf(stderr,
                         "sylvair-soak: the flight state left its physical range after %ld passes (%s): x %g y %g z %g "
                         "vx %g vy %g vz %g the %g phi %g psi %g P %g Q %g R %g\n",
                         n.passes, aircraft_files[current], flt.x, flt.y, flt.z, flt.vx, flt.vy, flt.vz, flt.the,
                         flt.phi, flt.psi, flt.P, flt.Q, flt.R);
            return 1;
        }
        n.passes++;
    }
    std::printf("sylvair-soak: %ld passes (%.0f s simulated), %ld starts, %ld weather changes, %ld aircraft changes, "
                "%ld windows, %ld controller requests, %d crashes, no fault\n",
                n.passes, n.passes * 0.05, n.starts, n.weather, n.aircraft, n.windows, n.requests, crash_count());
    dispose_sound();
    return 0;
}
