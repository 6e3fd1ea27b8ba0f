// frame_bench.cpp -- time of one whole headless frame (flight step, incremental panel and the
// outside view) on the runway at KSBD on a clear day, at the factory visibility (10 nm) and
// at the largest (20 nm).
#include <benchmark/benchmark.h>

#include "core/main_loop.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render_state.h"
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

BENCHMARK_MAIN();
