// outside_view_bench.cpp -- time of one full-screen outside-view frame on the runway at
// KSBD on a clear day, at the factory visibility (10 nm) and at the largest (20 nm).
#include <benchmark/benchmark.h>

#include "app/main_loop.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/frame.h"
#include "render/render_state.h"
#include "render/view_geometry.h"
#include "weather/weather_state.h"

static void outside_view(benchmark::State& state)
{
    using namespace sylvair;
    clear_records();
    MACIBM_init("Sylvair", 800, 580, 6);
    prefs_path[0] = 0;  // factory settings: KSBD, runway end 0
    simulate_start();
    msc.prd = 0.05f;
    scn.time = 1;
    atm.cld_type = 0;
    atm.vis = static_cast<float>(state.range(0)) * con.nmtomtrs;
    set.view_type = 626;
    set.view_is_fullscreen = 1;
    set_mon(0, 0.0f);
    start_looking();  // palette, building order and bounds are built on the first frame
    for (auto _ : state) start_looking();
}
BENCHMARK(outside_view)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
