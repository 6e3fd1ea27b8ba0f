// frame_bench.cpp -- time of one whole headless frame.
#include <benchmark/benchmark.h>

#include "core/main_loop.h"
#include "core/records.h"
#include "platform/platform.h"

static void headless_frame(benchmark::State& state)
{
    sylvair::clear_records();
    sylvair::MACIBM_init("Sylvair", 800, 580, 6);
    sylvair::prefs_path[0] = 0;  // factory settings, never the user's preferences
    sylvair::simulate_start();
    sylvair::msc.prd = 0.05f;
    sylvair::set_fixed_period(1);
    for (auto _ : state) sylvair::simulate_pass();
}
BENCHMARK(headless_frame);

BENCHMARK_MAIN();
