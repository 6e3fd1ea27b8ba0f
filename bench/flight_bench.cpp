// flight_bench.cpp -- one flight step (deg2integ, one frame) of each sample aircraft in cruise:
// time per frame, simulated seconds per wall-clock second, and allocations on the frame path.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "aircraft/aircraft_load.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
#include "app/main_loop.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "flightmodel/flight_step.h"
#include "panel/panel_state.h"
#include "platform/platform.h"
#include "systems/control_laws.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

// Every allocation of the process is counted, so that the flight step can show it makes none.
static std::atomic<long> allocations;

void* operator new(std::size_t n)
{
    allocations++;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The sample aircraft, with the cruise speed flown as a multiple of the estimated stall speed.
struct sample {
    const char* file;
    float speed_vs;
};
const sample samples[] = {
    {"Alder 180 Trainer.acf", 1.8f}, {"Birch 90 Twin.acf", 1.8f}, {"Cedar 525 Jet.acf", 2.0f},
    {"Dogwood 206 Helicopter.acf", 1.5f}, {"Elm 21 Glider.acf", 1.8f},
};

// The main loop's event ticks, which decide when the flight step runs the systems' per-tick,
// twice-a-second and once-a-second work (uncounted, every frame ran all three).
void tick_events()
{
    using namespace sylvair;
    if (msc.cntr % msc.evup == 0) count_event_tick();
}

void flight_step(benchmark::State& state, const sample& s)
{
    using namespace sylvair;
    clear_records();
    MACIBM_init("Sylvair", 800, 580, 6);
    prefs_path[0] = 0;  // factory settings, never the user's preferences
    simulate_start();
    ap_dir("Aircraft", s.file, pln.C_path);
    load_plane();
    atm.temp_SL = 59.0f;
    atm.baro = ins.baro = 29.92f;
    set.cus_z = 5000.0f * con.fttomtrs;
    set.cus_v = s.speed_vs * msc.est_Vs;
    set_fltvars(START_CUSTOM_AIR);
    msc.prd = 0.05f;
    for (int f = 0; f < 20; f++) {  // engines running, inflow settled
        msc.cntr++;
        control();
        deg2integ();
        tick_events();
    }
    // Every 5 simulated seconds the cruise state is restored, so that a long run measures
    // cruise and not wherever the aircraft wanders to (the jet, unflown, would dive into the
    // runway within a minute, the helicopter settle to the ground); the counters show the
    // speed and height range the timed frames flew through.
    const flightstruct cruise = flt;
    const miscstruct cruise_msc = msc;
    float ias_lo = flt.vind, ias_hi = flt.vind, agl_lo = static_cast<float>(flt.z) - env.localh;
    long before = allocations;
    long frame = 0;
    for (auto _ : state) {
        if (++frame % 100 == 0) {
            flt = cruise;
            msc = cruise_msc;
        }
        msc.cntr++;
        deg2integ();
        tick_events();
        ias_lo = std::fmin(ias_lo, flt.vind);
        ias_hi = std::fmax(ias_hi, flt.vind);
        agl_lo = std::fmin(agl_lo, static_cast<float>(flt.z) - env.localh);
    }
    long allocated = allocations - before;
    state.counters["sim_s_per_s"] = benchmark::Counter(msc.prd * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
    state.counters["ias_min_kt"] = ias_lo;
    state.counters["ias_max_kt"] = ias_hi;
    state.counters["agl_min_m"] = agl_lo;
}

int register_all()
{
    for (const sample& s : samples) benchmark::RegisterBenchmark((std::string("flight_step/") + s.file).c_str(), flight_step, s);
    return 0;
}
const int registered = register_all();

}  // namespace
