// systems_state.h -- failure settings and the working state of the 30 failure kinds (rel).
#pragma once

#include <type_traits>

namespace sylvair {

constexpr int FAIL_KINDS = 30;

// Failure indices, in the order of the reliability windows.
constexpr int FAIL_VACUUM = 0;
constexpr int FAIL_ENGINE = 9;
constexpr int FAIL_HYDSYS = 19;
constexpr int FAIL_THRGOV = 20;
constexpr int FAIL_REVLOK = 24;
constexpr int FAIL_OILPMP = 26;

// Written by the reliability windows, the start-up defaults, the failure pass and the systems model.
struct relstruct {
    float total_fail_entry;          // overall failure chance (0 none, 1 about like a real aeroplane)
    float ins_fail_rat, eq1_fail_rat, eq2_fail_rat;  // reliability sliders 0..1
    int fail_type[FAIL_KINDS];       // 1 always working, 2 mean time to fail, 3 inoperative
    float fail_time_max[FAIL_KINDS]; // min, mean time to failure (0..99)
    int vacuum, ss_asi, ss_ahz, ss_alt, ss_tsi, ss_dgy, ss_vvi, efis_1, efis_2;  // 1 working
    int engine[4];                   // engine working
    int fc_ail, fc_elv, fc_rud, fc_flp, fc_slt, fc_thr;  // control runs, flaps, slats, throttle
    int lagear[3];                   // nose, left main, right main gear working
    int hydsys;                      // hydraulic flight-control system working
    int thrgov[4];                   // throttle governor working
    int stbaug, symflp, sttrim;      // stability augmentation, flap cross-connect, stabiliser trim
    int revlok[4];                   // thrust-reverser in-flight lock working
    int antice;                      // anti-ice system working
    int oilpmp[4];                   // engine oil pump working
    int clights, otto, trotor;       // cockpit lighting, autopilot, tail-rotor transmission
    float vac_death_time;            // s of elapsed time at which the vacuum failed
    float the_fail_err, phi_fail_err;  // deg, pitch and bank error of the failing horizon
    float hyd_rat;                   // hydraulic power available to the controls 0..1
    float oil_rat;                   // oil supply ratio after an oil-pump failure 0..1
    int RAT_on;                      // the ram-air turbine supplies hydraulic power
};

static_assert(std::is_trivially_copyable_v<relstruct>);

extern relstruct rel;

}  // namespace sylvair
