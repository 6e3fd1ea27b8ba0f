// failures.cpp -- random failures of the aircraft's 30 systems: never, after a random time
// around a mean, at once, and by the global chance. Writes rel.
#include "systems/failures.h"

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "platform/raster.h"
#include "sound/sound.h"
#include "systems/systems_state.h"

namespace sylvair {

static float hydraulic_failure_time;  // s of elapsed time of the last hydraulic failure
static float oil_failure_time;        // s of elapsed time of the last oil-pump failure

void reset_failures() { hydraulic_failure_time = oil_failure_time = 0.0f; }
float hydraulic_failed_at() { return hydraulic_failure_time; }
float oil_failed_at() { return oil_failure_time; }

int failme(int index)
{
    int type = rel.fail_type[index];
    if (type == 3) return 1;
    if (type == 2 && fltrand(0.0f, 60.0f * rel.fail_time_max[index]) < 1.0f) return 1;
    float a = fltrand(0.0f, 1000.0f);
    float b = fltrand(0.0f, 1000.0f);
    return a < rel.total_fail_entry && b < rel.total_fail_entry;
}

void repair_all()
{
    int* flags[] = {&rel.vacuum, &rel.ss_asi, &rel.ss_ahz, &rel.ss_alt, &rel.ss_tsi, &rel.ss_dgy,
                    &rel.ss_vvi, &rel.efis_1, &rel.efis_2, &rel.fc_ail, &rel.fc_elv, &rel.fc_rud,
                    &rel.fc_flp, &rel.fc_slt, &rel.fc_thr, &rel.hydsys, &rel.stbaug, &rel.symflp,
                    &rel.sttrim, &rel.antice, &rel.clights, &rel.otto, &rel.trotor};
    for (int* f : flags) *f = 1;
    for (int e = 0; e < 4; e++) rel.engine[e] = rel.thrgov[e] = rel.revlok[e] = rel.oilpmp[e] = 1;
    for (int g = 0; g < 3; g++) rel.lagear[g] = 1;
}

void randomise_failure(int index, float slider)
{
    float m = interp(0.25f, 50.0f, 1.0f, 5.0f, slider);
    rel.fail_time_max[index] = fltlim(fltrand(m, 2.0f * m), 0.0f, 99.0f);
    rel.fail_type[index] = slider < 0.01f ? 1 : 2;
}

static int all_working(const int flags[4])
{
    return flags[0] && flags[1] && flags[2] && flags[3];
}

// The working flag of a failure index (per-engine kinds point at the engine of this pass),
// and whether the index can fail on this aircraft now.
static int* failure_flag(int index, int engine, int& eligible)
{
    eligible = 1;
    switch (index) {
    case 0: eligible = pln.paneltype == 1; return &rel.vacuum;
    case 1: return &rel.ss_asi;
    case 2: return &rel.ss_ahz;
    case 3: return &rel.ss_alt;
    case 4: return &rel.ss_tsi;
    case 5: return &rel.ss_dgy;
    case 6: return &rel.ss_vvi;
    case 7: eligible = pln.paneltype == 2; return &rel.efis_1;
    case 8: eligible = pln.paneltype == 2; return &rel.efis_2;
    case 9: eligible = pln.numen > 0 && all_working(rel.engine); return &rel.engine[engine];
    case 10: eligible = pln.ailnEQ; return &rel.fc_ail;
    case 11: return &rel.fc_elv;
    case 12: return &rel.fc_rud;
    case 13: eligible = pln.flapEQ; return &rel.fc_flp;
    case 14: eligible = pln.slatEQ; return &rel.fc_slt;
    case 15: eligible = pln.numen > 0; return &rel.fc_thr;
    case 16: eligible = pln.gearEQ; return &rel.lagear[0];
    case 17: eligible = pln.gearEQ; return &rel.lagear[1];
    case 18: eligible = pln.gearEQ; return &rel.lagear[2];
    case 19: eligible = pln.ff_hydraulic; return &rel.hydsys;
    case 20: eligible = all_working(rel.thrgov); return &rel.thrgov[engine];
    case 21: return &rel.stbaug;
    case 22: eligible = pln.flapEQ; return &rel.symflp;
    case 23: return &rel.sttrim;
    case 24: eligible = pln.revthrustEQ && all_working(rel.revlok); return &rel.revlok[engine];
    case 25: eligible = pln.antiiceEQ; return &rel.antice;
    case 26: eligible = pln.numen > 0 && all_working(rel.oilpmp); return &rel.oilpmp[engine];
    case 27: return &rel.clights;
    case 28: return &rel.otto;
    default: eligible = pln.is_heli; return &rel.trotor;
    }
}

// An error of the failing horizon, pushed out of the band -10..10 degrees.
static float horizon_error(float limit)
{
    return fallout(fltrand(-limit, limit), -10.0f, 10.0f);
}

// Failures that the crew is warned of on the engine display: all but the flight
// instruments, the EFIS displays, cockpit lighting, autopilot and tail-rotor transmission.
static int is_caution(int index)
{
    return !(index >= 1 && index <= 8) && index < 27;
}

void failure_pass()
{
    int engine = pln.numen > 0 ? intrand(0, pln.numen - 1) : 0;
    int caution = 0;
    int efis_failed[2] = {0, 0};
    for (int i = 0; i < FAIL_KINDS; i++) {
        int eligible;
        int* flag = failure_flag(i, engine, eligible);
        if (!*flag || !eligible || !failme(i)) continue;
        *flag = 0;
        if (i == FAIL_VACUUM) {
            rel.vac_death_time = msc.elap_time;
            rel.the_fail_err = horizon_error(40.0f);
            rel.phi_fail_err = horizon_error(20.0f);
        }
        if (i == FAIL_HYDSYS) hydraulic_failure_time = msc.elap_time;
        if (i == FAIL_OILPMP) oil_failure_time = msc.elap_time;
        if (i == 7 || i == 8) efis_failed[i - 7] = 1;
        if (is_caution(i)) caution = 1;
    }
    if (caution && pln.ecam) {
        play_buffer(SOUND_CAUTION, 0);
        ins.ecam_mode = 8;
        ins.tickle_ecam = 1;
    }
    // A failed EFIS display goes dark at once.
    if (efis_failed[0]) MACIBM_fillrect(11, ins.x_loc[9] + 7, ins.y_loc[9] + 22, 184, 236, 0);
    if (efis_failed[1]) MACIBM_fillrect(11, ins.x_loc[9] + 199, ins.y_loc[9] + 22, 182, 236, 0);
}

}  // namespace sylvair
