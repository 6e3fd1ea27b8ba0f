// panel_controls.cpp -- the mouse controls of the panel. enginecondrag moves the power-quadrant
// levers; panclick works the switches, buttons and knobs. Writes flt (lever requests, trims),
// ins (switches, display settings), set (gear, brakes), ott, msc and draws into window 0.
#include "panel/panel_controls.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_draw.h"
#include "panel/panel_state.h"
#include "panel/panel_update.h"
#include "platform/palette.h"
#include "platform/raster.h"
#include "systems/systems_state.h"

namespace sylvair {

static int trim_row_old = -1;  // row of the pitch-trim pointer as drawn, -1 before the first

// Indicators ------------------------------------------------------------------------------------

// A position mark beside a lever: the old mark erased over rows r - 1 .. r + len + 2, the new
// one drawn over r + 1 .. r + len.
static void lever_mark(int x, int r, int len, int col)
{
    MACIBM_line(PCOL_BLACK, x, r - 1, x, r + len + 2, 0);
    MACIBM_line(col, x, r + 1, x, r + len, 0);
}

void plotflap()
{
    lever_mark(oseng + 649, round(446.0f + 54.0f * static_cast<float>(flt.flap) / 50.0f), 6, PCOL_WHITE);
}

void plotswee()
{
    int r = round(460.0f + 39.0f * flt.swee);
    lever_mark(oseng + 765, r, 7, PCOL_YELLOW);
    lever_mark(oseng + 792, r, 7, PCOL_YELLOW);
}

void plotvect()
{
    int r = round(446.0f + 53.0f * pln.vertcant[0] / 120.0f);
    lever_mark(oseng + 768, r, 7, PCOL_YELLOW);
    lever_mark(oseng + 793, r, 7, PCOL_YELLOW);
}

void plottrim()
{
    // An aircraft without a trim range shows the pointer at the centre.
    float range = pln.hstbtrimmax > 0.0f ? pln.hstbtrimmax : 1.0f;
    int r = round(524.0f + 40.0f * (fltlim(flt.trim, -range, range) + range) / (2.0f * range));
    if ((r != trim_row_old && !set.view_is_fullscreen) || ins.tickle_all) {
        if (trim_row_old >= 0) MACIBM_fillrect(PCOL_BLACK, ostrm + 787, trim_row_old, 5, 4, 0);
        MACIBM_bitmap(ostrm + 787, r, 169);
        trim_row_old = r;
    }
}

static int has_sweep()
{
    return pln.varsweepEQ[4] || pln.varsweepEQ[6] || pln.varsweepEQ[8];
}

void update_control_marks()
{
    static int flap_old = -1;
    static float swee_old = -1.0f, vect_old = -1.0f;
    if (!pln.is_heli) {
        if (pln.flapEQ && (flt.flap != flap_old || ins.tickle_all)) plotflap();
        if (has_sweep() && (flt.swee != swee_old || ins.tickle_all)) plotswee();
        if (pln.vectEQ && (pln.vertcant[0] != vect_old || ins.tickle_all)) plotvect();
    }
    flap_old = flt.flap;
    swee_old = flt.swee;
    vect_old = pln.vertcant[0];
    plottrim();
}

// Power quadrant --------------------------------------------------------------------------------

// The knob row of the first detent whose upper bound (inclusive) holds row r; the last
// detent takes everything below.
struct detent {
    int upto, knob;
};
template <int N>
static int snap(int r, const detent (&d)[N])
{
    for (int k = 0; k < N - 1; k++)
        if (r <= d[k].upto) return d[k].knob;
    return d[N - 1].knob;
}

static const detent flap_detents[] = {{449, 446}, {461, 454}, {476, 468}, {492, 484}, {0, 500}};
static const detent slat_detents[] = {{467, 463}, {478, 473}, {0, 483}};
static const detent sbrk_detents[] = {{457, 453}, {468, 463}, {478, 473}, {0, 483}};

static void flap_lever(int y)
{
    float v = handle(LEVER_FLAP, snap(y - 3, flap_detents));
    flt.flaprequest = round(50.0f * (1.0f - v));
    if (pln.autosweepEQ) flt.sweerequest = std::sqrt(v);
    if (pln.autoslatEQ) {
        // Slats come out with the first flap detent.
        int row = ins.flap < 447 ? 463 : 483;
        flt.slatrequest = 1.0f - handle(LEVER_SLAT, row);
    }
}

static void speedbrake_lever(int y)
{
    int r = y - 2;
    // Only automatic speed brakes have the armed position above "in".
    if (!pln.autosbrkEQ && r < 468) r = 467;
    int knob = snap(r, sbrk_detents);
    handle(LEVER_SPEEDBRAKE, knob);
    flt.sbrk = knob == 453 ? -1 : knob == 463 ? 0 : knob == 473 ? 1 : 2;
}

// The levers of flaps, slats, speed brake, sweep and thrust vector (aeroplanes only).
static void wing_levers(int x, int y)
{
    if (pln.flapEQ && intrange(x, oseng + 650, oseng + 679)) flap_lever(y);
    if (pln.slatEQ && intrange(x, oseng + 688, oseng + 707))
        flt.slatrequest = 1.0f - handle(LEVER_SLAT, snap(y - 2, slat_detents));
    if ((pln.sbrkEQ || pln.fbrkEQ) && intrange(x, oseng + 726, oseng + 745)) speedbrake_lever(y);
    if (has_sweep() && !pln.autosweepEQ && intrange(x, oseng + 766, oseng + 791))
        flt.sweerequest = 1.0f - handle(LEVER_SWEEP, y - 4);
    if (pln.vectEQ && intrange(x, oseng + 769, oseng + 792))
        flt.vectrequest = static_cast<int>(120.0f * (1.0f - handle(LEVER_VECTOR, y - 4)));
}

// Lever id of engine e: the plain id for the first engine, then 2000, 3000, 4000 added.
static int engine_lever(int id, int e)
{
    return e == 0 ? id : id + 1000 * (e + 1);
}

static int engines()
{
    return pln.entype == 0 ? 0 : intlim(pln.numen, 0, 4);
}

// The throttle request of a lever setting t (0 bottom .. 1 top) of engine e.
static void throttle_setting(int e, float t, int knob_row)
{
    flt.after_burning[e] = 0;
    if (pln.burnerinc > 1.0f) {
        if (t > 0.95f) {
            flt.throrequest[e] = 1.0f;
            flt.after_burning[e] = knob_row <= 516;  // the top two rows light the burner
        } else {
            flt.throrequest[e] = t / 0.95f;
        }
    } else {
        flt.throrequest[e] = t;
    }
    if (pln.revthrustEQ) {
        // The bottom quarter of the travel is reverse, deeper for more.
        flt.revving_thrust[e] = t < 0.24f;
        flt.throrequest[e] = t < 0.24f ? (0.24f - t) / 0.24f : (t - 0.24f) / 0.76f;
    }
}

static void throttles(int x, int y)
{
    int n = engines();
    int taken[4] = {0, 0, 0, 0}, any = 0;
    int gang = intrange(x, osthr + 668, osthr + 678);
    for (int e = 0; e < n; e++) {
        taken[e] = gang || intrange(x, osthr + thro_x[e], osthr + thro_x[e] + 14);
        any |= taken[e];
    }
    if (pln.revthrustEQ && any) {
        // The gate before reverse holds the levers at idle for the first second of holding.
        if (y < 558)
            msc.dragtime = 0.0f;
        else if (msc.dragtime < 1.0f)
            y = 558;
    }
    for (int e = 0; e < n; e++) {
        if (!taken[e]) continue;
        float t = handle(engine_lever(LEVER_THROTTLE, e), y - 7);
        throttle_setting(e, t, ins.thro[e]);
    }
    for (int e = 0; e < n; e++)
        if (!rel.revlok[e]) flt.revving_thrust[e] = 1;
}

// Propeller (grip 11) or mixture levers: each engine's own column or the bar that moves all.
static void engine_levers(int id, int x0, const int (&lever_x)[4], int bar, int x, int y, float (&out)[4], float lo,
                          float hi)
{
    int all = intrange(x, x0 + bar, x0 + bar + 6);
    for (int e = 0; e < engines(); e++)
        if (all || intrange(x, x0 + lever_x[e], x0 + lever_x[e] + 10))
            out[e] = lo + (hi - lo) * handle(engine_lever(id, e), y - 11);
}

static void trim_wheel(int y)
{
    float d = y < 545 ? -1.0f : 1.0f;  // upper half nose down, lower half nose up
    flt.trim = fltlim(flt.trim + d * msc.prd * pln.hstbtrimmax * 0.1f, -pln.hstbtrimmax, pln.hstbtrimmax);
    plottrim();
}

void enginecondrag(int x, int y)
{
    if (!pln.is_heli && intbox(x, y, oseng + 645, 444, oseng + 797, 510)) wing_levers(x, y);
    if (!intbox(x, y, osthr + 645, 513, ostrm + 797, 579)) return;
    if (pln.collectEQ && intrange(x, osthr + 659, osthr + 687)) {
        float v = handle(LEVER_THROTTLE, y - 7);
        flt.proppitch[0] = pln.maxpitch[0] + (pln.minpitch[0] - pln.maxpitch[0]) * v;
    }
    if (!pln.collectEQ) throttles(x, y);
    if (!pln.collectEQ && pln.varpitchEQ && (pln.entype == 1 || pln.entype == 2))
        engine_levers(LEVER_PROP, oseng, prop_x, 718, x, y, flt.prop, pln.omegamingreen, pln.omegamax);
    engine_levers(LEVER_MIXTURE, osmix, mixt_x, 758, x, y, flt.mixt, 0.0f, 1.0f);
    if (rel.sttrim && intrange(x, ostrm + 781, ostrm + 798)) trim_wheel(y);
}

}  // namespace sylvair
