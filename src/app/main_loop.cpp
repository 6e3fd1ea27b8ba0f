// main_loop.cpp -- the spine: program entry, start-up, the frame loop, time-step adaptation
// and the cycle counters that pace all slower work. Writes msc (timing, counters, mouse).
#include "app/main_loop.h"

#include <cmath>
#include <csignal>
#include <cstring>

#include "aircraft/aircraft_load.h"
#include "aircraft/aircraft_state.h"
#include "app/initgen.h"
#include "atc/atc.h"
#include "atc/atc_state.h"
#include "atc/voice.h"
#include "charts/charts.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "flightmodel/flight_step.h"
#include "flightmodel/ground_contact.h"
#include "flightmodel/lifting_surfaces.h"
#include "flightmodel/propulsion.h"
#include "output/flight_path.h"
#include "output/graphs.h"
#include "output/output_state.h"
#include "panel/crash_display.h"
#include "panel/ecam.h"
#include "panel/engine_gauges.h"
#include "panel/flight_instruments.h"
#include "panel/map_displays.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/panel_update.h"
#include "panel/radio_nav.h"
#include "panel/radio_stack.h"
#include "platform/gworld.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/raster.h"
#include "platform/speech_synth.h"
#include "platform/start_progress.h"
#include "prefs/preferences.h"
#include "render/frame.h"
#include "render/render_state.h"
#include "render/vessels.h"
#include "weather/real_weather.h"
#include "render/view_geometry.h"
#include "render/window_precip.h"
#include "sound/sound.h"
#include "systems/control_laws.h"
#include "systems/failures.h"
#include "systems/joystick.h"
#include "systems/systems_model.h"
#include "systems/systems_state.h"
#include "ui/location_windows.h"
#include "ui/settings_windows.h"
#include "ui/window_events.h"
#include "weather/lightning.h"
#include "weather/weather_state.h"
#include "weather/wind.h"
#include "world/nav_database.h"
#include "world/airport_scenery.h"
#include "world/terrain_region.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int CNTR_WRAP = 30000;       // frame counter wraps to 0 after this
constexpr float PRD_CAP = 0.07f;       // s, longest frame period before running slow
constexpr int SLOW_MEASUREMENTS = 10;  // slow measurements in a row before shedding visibility
constexpr int WIN_GRAPHICS_OUTPUT = 23;

static long mouse_down_time;   // clock when the mouse button was last seen up
static long frame_clock;       // clock at the previous frame-time measurement
static int passes_measured;    // passes since the previous frame-time measurement
static int slow_count;         // consecutive slow measurements
static int slow_warning_shown; // the "running too slow" alert is shown once per run
static int throttle_knob_old;  // knob row the throttle axis asked for last, -1 before the first
static int fixed_period;       // batch runs keep msc.prd as set
static int drawing;            // the panel and the outside view are drawn and shown

void set_fixed_period(int fixed) { fixed_period = fixed; }
void set_drawing(int on) { drawing = on; }

static void reset_main_loop()
{
    frame_clock = mouse_down_time = 0;
    passes_measured = slow_count = slow_warning_shown = 0;
    throttle_knob_old = -1;
}

// Every module's own state back to where a fresh program starts: the flight modules as at a
// flight start, the panel and view with nothing drawn, the random sequence at its first seed.
static void reset_modules()
{
    reset_main_loop();
    fixed_period = 0;
    drawing = 1;
    sim_srand(1);
    reset_flight_modules();
    reset_vessels();
    reset_joystick();
    reset_airport_scenery();
    reset_terrain_region();
    forget_last_frame();
    reset_view_geometry();
    reset_picture_rand();
    reset_flight_instruments();
    reset_panel_controls();
    reset_panel_update();
    reset_engine_gauges();
    reset_ecam();
    reset_map_displays();
    reset_crash_display();
    reset_radios();
    reset_radio_stack();
    reset_location_windows();
    reset_charts();
    reset_settings_windows();
    cleargraph();
    reset_atc();
    reset_voice();
    reset_real_weather();
    reset_flight_path();
}

void clear_records()
{
    std::memset(&flt, 0, sizeof flt);
    std::memset(&ott, 0, sizeof ott);
    std::memset(&ins, 0, sizeof ins);
    std::memset(&set, 0, sizeof set);
    std::memset(&msc, 0, sizeof msc);
    std::memset(&mnw, 0, sizeof mnw);
    std::memset(&nav, 0, sizeof nav);
    std::memset(&atm, 0, sizeof atm);
    std::memset(&grf, 0, sizeof grf);
    std::memset(&pat, 0, sizeof pat);
    std::memset(&rel, 0, sizeof rel);
    std::memset(&atc, 0, sizeof atc);
    std::memset(&fpl, 0, sizeof fpl);
    clear_aircraft_state();
    clear_world_state();
    clear_render_state();
    reset_modules();
}

int WinMain(int previous_instance)
{
    if (previous_instance) return 0;
    clear_records();
    if (MACIBM_init("Sylvair", 800, 580, 6)) simulate();
    return 0;
}

void simulate_start()
{
    // A write that meets the file-size limit fails with an error the writers report (the
    // old preferences or situation file kept) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!gw_inuse[0]) MACIBM_initgworld(0, 800, 568);
    reset_show_init();
    reset_main_loop();
    initgen();
    init_country_data();
    initprefs();
    load_region();
    // The aircraft named by the preferences, else the default one of the program folder.
    if (pln.C_path[0] || default_aircraft()) {
        load_plane();
        set_fltvars(START_CHOSEN);
    }
    msc.ready_to_update = 1;
    play_engine_and_windrain();
    panplot();
    forget_last_frame();
    set.controls_type = -1;  // the mouse flies until a joystick is found
    frame_clock = mouse_down_time = MACIBM_clock();
}

void start_joystick()
{
    if (MACIBM_initjoy())
        MACIBM_alert("Center the trim on your joystick.", "Get your feet off the rudder pedals if you have them.", "",
                     "Push the 'OK' button below, and don't touch your joystick or pedals for a few seconds.", 0);
    cal_stick();
}

void simulate()
{
    simulate_start();
    start_joystick();
    for (;;) simulate_pass();
}

// Measures the real frame time every ten frames and moves msc.prd toward real time.
static void adapt_frame_period()
{
    long now = MACIBM_clock();
    float t = static_cast<float>(now - frame_clock) / 1000.0f;
    int n = passes_measured;
    frame_clock = now;
    passes_measured = 0;
    if (msc.event) {
        msc.event = 0;
        return;
    }
    if (fixed_period) return;
    msc.rtrat = fltlim(t / (static_cast<float>(n) * msc.prd), 0.2f, 5.0f);
    if (msc.rtrat < 1.0f)
        msc.prd *= std::pow(msc.rtrat, 0.2f);
    else
        msc.prd *= std::pow(msc.rtrat, 0.5f);
    msc.running_slow = msc.prd > PRD_CAP;
    if (msc.running_slow) msc.prd = PRD_CAP;

    if (!scn.belowbases && atm.cld_type != 0) return;
    slow_count = msc.running_slow ? slow_count + 1 : 0;
    if (slow_count <= SLOW_MEASUREMENTS) return;
    if (atm.vis > 3.2f * con.nmtomtrs) atm.vis *= 0.95f;
    if (atm.vis < 3.0f * con.nmtomtrs) atm.vis /= 0.95f;
    if (!slow_warning_shown && msc.warn_frame) {
        slow_warning_shown = 1;
        MACIBM_alert("Warning: The simulator is running too slow for smooth animation and accurate flight dynamics.",
                     "The simulator will maintain smooth animation by changing the visibility somewhat, allowing a higher frame rate for smoother animation.",
                     "Remember, it is possible to set the visibility too high for almost ANY CPU... this insures that you can ask for all the visibility that YOUR CPU can handle!",
                     "To avoid this warning again, reduce the visibility, or go to the 'Warnings' item in the 'Settings' menu.",
                     0);
    }
}

// The throttle lever follows the joystick's throttle axis (and the autothrottle through it):
// a synthetic drag at the gang bar whenever the knob row it asks for changes.
static void throttle_follows_axis()
{
    int knob = static_cast<int>(563.0f + (515.0f - 563.0f) * set.FC_thro);
    if (throttle_knob_old >= 0 && knob != throttle_knob_old) enginecondrag(osthr + 673, knob + 7);
    throttle_knob_old = knob;
}

int count_event_tick()
{
    if (++msc.cntr10 < 10) return 0;
    msc.cntr10 = 0;
    msc.evup = intlim(round(0.1f / msc.prd), 1, 99);
    return 1;
}

// The event tick (about ten a second); every tenth one closes a second.
static void event_tick()
{
    if (count_event_tick()) {
        if (fpl.onfile && fpl.activated) handle_plan(0);
        if (atc.ils_vec_in_progress) controller_respond(atc.ils_command);
    }
    if (pln.entype != 0) {
        throttle_follows_axis();
        maintain_engine_sound();
    }
    maintain_windrain_sound();
}

static void graph_cursor(int) { grfdrag(); }

void simulate_pass()
{
    MACIBM_pump_messages();
    MACIBM_speech_pump();
    // Live windows: the graphs read out the values under the mouse, the joystick window its stick.
    if (mnw.up[WIN_GRAPHICS_OUTPUT]) draw_in_window(WIN_GRAPHICS_OUTPUT, graph_cursor, 0);
    if (mnw.up[WIN_JOYSTICK]) drawnull();
    if (mnw.up[WIN_FLIGHT_PATH]) play_movie();

    if (!msc.mousedown) {
        mouse_down_time = MACIBM_clock();
    } else {
        msc.dragtime = static_cast<float>(MACIBM_clock() - mouse_down_time) / 1000.0f;
        // Auto-repeat: a press held on the panel or in a window acts again every pass after half
        // a second.
        if (msc.dragtime > 0.5f) {
            if (mnw.dragging_index == 0) {
                if (!winsup()) panclick(msc.mx, msc.my);
            } else {
                repeat_window_click(mnw.dragging_index);
            }
        }
    }

    if (!winsup() && !drawing) update_scene();
    if (!winsup() && drawing) {
        if (set.view_is_fullscreen)
            ins.tickle_all = 0;
        else
            updatepanel();
        start_looking();
    }
    // Open sub-windows are shown over the frozen view, so the screen is presented every pass.
    if (drawing) MACIBM_present();

    if (msc.paused || winsup()) return;

    msc.cntr++;
    if (msc.cntr > CNTR_WRAP) msc.cntr = 0;
    passes_measured++;

    control();
    deg2integ();
    if (set.grfout) grfload();

    if (msc.cntr % 10 == 0) adapt_frame_period();
    if (msc.mousedown) enginecondrag(msc.mx, msc.my);

    // Until the flight start sets it, an event tick falls on every frame.
    int evup = msc.evup < 1 ? 1 : msc.evup;
    if (msc.cntr % evup == 0) event_tick();
}

}  // namespace sylvair
