// panel_bench.cpp -- time of the panel's dynamic layer: a full redraw, and a frame of a
// turning climb where every flight instrument moves.
#include <benchmark/benchmark.h>

#include "app/main_loop.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "panel/panel_update.h"
#include "platform/platform.h"

static void start_panel()
{
    sylvair::clear_records();
    sylvair::MACIBM_init("Sylvair", 800, 580, 6);
    sylvair::prefs_path[0] = 0;  // factory settings, never the user's preferences
    sylvair::simulate_start();
    sylvair::msc.prd = 0.05f;
    sylvair::panplot();
}

static void panel_full_redraw(benchmark::State& state)
{
    start_panel();
    for (auto _ : state) {
        sylvair::ins.tickle_all = 1;
        sylvair::updatepanel();
    }
}
BENCHMARK(panel_full_redraw);

static void panel_turning_climb(benchmark::State& state)
{
    start_panel();
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.05f;
        sylvair::flt.vind = 90.0f + 5.0f * t;
        sylvair::flt.h_ind = 300.0f + 10.0f * t;
        sylvair::flt.vu = 5.0f;
        sylvair::flt.the180 = 5.0f;
        sylvair::flt.phi180 = 25.0f + t;
        sylvair::flt.magpsi = sylvair::flt.psi = 90.0f + 3.0f * t;
        sylvair::flt.R = 3.0f;
        if (t > 50.0f) t = 0.0f;
        sylvair::updatepanel();
    }
}
BENCHMARK(panel_turning_climb);
