// panel_bench.cpp -- time of the panel's dynamic layer: a full redraw, and a frame of a
// turning climb where every flight instrument moves.
#include <benchmark/benchmark.h>

#include <cmath>

#include "aircraft/aircraft_load.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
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

// The jet's glass panel in a climbing turn at the standard rate (3 degrees a second) with the
// engines spooling: the EFIS map redraws on each new whole degree and on its own cadence, the
// ECAM's engine page moves its needles.
static void panel_jet_glass_climb(benchmark::State& state)
{
    using namespace sylvair;
    start_panel();
    ap_dir("Aircraft", "Cedar 525 Jet.acf", pln.C_path);
    load_plane();
    ins.ecam_mode = 4;
    panplot();
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.05f;
        msc.cntr++;
        flt.vind = 150.0f + 2.0f * t;
        flt.h_ind = 300.0f + 10.0f * t;
        flt.vu = 10.0f;
        flt.the180 = 8.0f;
        flt.phi180 = 25.0f;
        flt.magpsi = flt.psi = flt.psi180 = 90.0f + 3.0f * t;
        flt.psi_int = static_cast<int>(flt.psi);
        flt.sinpsi = std::sin(flt.psi * con.degtorad);
        flt.cospsi = std::cos(flt.psi * con.degtorad);
        flt.x += 5.0f;
        for (int i = 0; i < 2; i++) {
            flt.n1_[i] = 80.0f + 0.2f * t;
            flt.ff_[i] = 0.1f + 0.001f * t;
        }
        if (t > 50.0f) t = 0.0f;
        updatepanel();
    }
}
BENCHMARK(panel_jet_glass_climb);
