// frame_bench.cpp -- time of one whole headless frame (flight step, incremental panel and the
// outside view) on the runway at KSBD on a clear day, at the factory visibility (10 nm) and
// at the largest (20 nm); and on a short final to runway 07L at KLAX at 20 nm by day and at
// night, with the airport's lights, the city lights and the night sky.
#include <benchmark/benchmark.h>

#include "app/main_loop.h"
#include "flightmodel/flight_init.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "ui/go_to_field.h"
#include "ui/menu_commands.h"
#include "weather/weather_state.h"

static void headless_frame(benchmark::State& state)
{
    using namespace sylvair;
    clear_records();
    MACIBM_init("Sylvair", 800, 580, 6);
    prefs_path[0] = 0;  // factory settings, never the user's preferences
    simulate_start();
    msc.prd = 0.05f;
    set_fixed_period(1);
    scn.time = 1;
    atm.cld_type = 0;
    atm.change_clouds = atm.change_vis = 0;  // the weather stays as set while measuring
    atm.vis = static_cast<float>(state.range(0)) * con.nmtomtrs;
    simulate_pass();  // palette, building order and bounds are built on the first frame
    for (auto _ : state) {
        msc.prd = 0.05f;
        simulate_pass();
    }
}
BENCHMARK(headless_frame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// The worst case: time of day 1 (day) or 4 (night) at the largest visibility (20 nm), lights and
// traffic, in the forward view with the panel (0) or the full-screen view with the head-up
// display (1, View 625: none of the sample aircraft has a HUD of its own); the flight starts
// again every 10 s, outside the timing.
static void klax_final_frame(benchmark::State& state)
{
    using namespace sylvair;
    clear_records();
    MACIBM_init("Sylvair", 800, 580, 6);
    prefs_path[0] = 0;
    simulate_start();
    gotofield("KLAX", 2);
    msc.prd = 0.05f;
    set_fixed_period(1);
    atm.cld_type = 0;
    atm.change_clouds = atm.change_vis = 0;
    atm.vis = 20.0f * con.nmtomtrs;
    msc.rway_sel = 2;
    msc.typestart = TYPESTART_FINAL;
    set_fltvars(START_CHOSEN);
    scn.time = static_cast<int>(state.range(0));
    if (state.range(1)) handlemenu(625);
    simulate_pass();
    long frames = 0;
    for (auto _ : state) {
        if (++frames % 200 == 0) {
            state.PauseTiming();
            set_fltvars(START_CHOSEN);
            state.ResumeTiming();
        }
        msc.prd = 0.05f;
        simulate_pass();
    }
}
BENCHMARK(klax_final_frame)->Args({1, 0})->Args({4, 0})->Args({4, 1})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
