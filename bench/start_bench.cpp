// start_bench.cpp -- start-up to the first frame (headless, factory settings), a region move
// (three terrain quadrants read and the navaids and clouds that come with them), and an hour
// of trainer cruise flown as sylvair-batch flies it without drawing.
#include <benchmark/benchmark.h>

#include "aircraft/aircraft_state.h"
#include "app/main_loop.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "panel/panel_state.h"
#include "platform/platform.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"
#include "world/terrain_region.h"
#include "world/world_state.h"

static void start_to_first_frame(benchmark::State& state)
{
    using namespace sylvair;
    for (auto _ : state) {
        clear_records();
        MACIBM_init("Sylvair", 800, 580, 6);
        prefs_path[0] = 0;  // factory settings, never the user's preferences
        simulate_start();
        simulate_pass();
    }
}
BENCHMARK(start_to_first_frame)->Unit(benchmark::kMillisecond);

// The aircraft crosses the east edge of the region's middle and back, one move a time.
static void region_move(benchmark::State& state)
{
    using namespace sylvair;
    clear_records();
    MACIBM_init("Sylvair", 800, 580, 6);
    prefs_path[0] = 0;
    simulate_start();
    int east = 1;
    for (auto _ : state) {
        flt.lon = static_cast<float>(env.lon_wes) + (east ? 2.1f : 0.9f);
        benchmark::DoNotOptimize(move_region());
        east = !east;
    }
}
BENCHMARK(region_move)->Unit(benchmark::kMillisecond);

// One hour of cruise at 4000 ft and 100 kt, the autopilot holding heading and altitude, as
// `sylvair-batch --seconds 3600` flies it: every pass without drawing.
static void batch_cruise_hour(benchmark::State& state)
{
    using namespace sylvair;
    for (auto _ : state) {
        state.PauseTiming();
        clear_records();
        MACIBM_init("Sylvair", 800, 580, 6);
        prefs_path[0] = 0;
        simulate_start();
        set.cus_z = 4000.0f * con.fttomtrs;
        set.cus_v = 100.0f * con.ktstomsc;
        set.cus_psi = 70.0f;
        set_fltvars(START_CUSTOM_AIR);
        set_fixed_period(1);
        set_drawing(0);
        ott.HDSLCT = ott.ALHOLD = 1;
        ott.al_hold = set.cus_z;
        nav.hdsel = 70;
        for (float& t : flt.throrequest) t = 0.6f;
        state.ResumeTiming();
        for (int f = 0; f < 72000; f++) {
            msc.prd = 0.05f;
            simulate_pass();
        }
    }
    state.counters["ias_kt"] = flt.vind;
    state.counters["alt_ft"] = static_cast<float>(flt.z) * con.mtrstoft;
}
BENCHMARK(batch_cruise_hour)->Unit(benchmark::kMillisecond)->Iterations(3);
