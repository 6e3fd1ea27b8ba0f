// panel_controls.cpp -- the mouse controls of the panel. enginecondrag moves the power-quadrant
// levers; panclick works the switches, buttons and knobs. Writes flt (lever requests, trims),
// ins (switches, display settings), set (gear, brakes), ott, msc and draws into window 0.
#include "panel/panel_controls.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "atc/atc.h"
#include "atc/atc_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/ecam.h"
#include "panel/panel_draw.h"
#include "panel/panel_state.h"
#include "panel/panel_update.h"
#include "panel/radio_stack.h"
#include "platform/glyphs.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "platform/sound_device.h"
#include "platform/text.h"
#include "sound/sound.h"
#include "systems/systems_state.h"
#include "ui/menu_commands.h"
#include "world/world_state.h"

namespace sylvair {

static int trim_row_old;        // row of the pitch-trim pointer as drawn, -1 before the first
static float trim_button_time;  // s collected by calls since the trim buttons last acted
// The present call repeats a held press: knobs, targets and trims step again, but switches and
// buttons that toggle act on the press alone, so holding one never leaves it in a random state.
static int repeat_call;
static int gear_old[3];                   // gear state each light shows, -1 before the first
static int flap_old;                      // flap step the mark shows, -1 before the first
static float swee_old, vect_old;          // sweep and vector the marks show, -1 before the first

void reset_panel_controls()
{
    trim_row_old = -1;
    trim_button_time = 0.0f;
    repeat_call = 0;
    for (int& g : gear_old) g = -1;
    flap_old = -1;
    swee_old = vect_old = -1.0f;
}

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

void update_a_gearlight(int leg)
{
    static const int at[3][2] = {{622, 558}, {616, 568}, {628, 568}};
    if (leg < 0 || leg > 2) return;
    int col = set.gear_handle && set.gear_stat[leg]      ? PCOL_GREEN
              : set.gear_stat[leg] != set.gear_handle ? PCOL_RED
                                                        : PCOL_BLACK;
    MACIBM_fillrect(col, osrad + at[leg][0], at[leg][1], 4, 4, 0);
}

void plotbrakes()
{
    int set_on = set.parkbrake > 0.01f;
    MACIBM_fillrect(set_on ? PCOL_YELLOW : PCOL_BLACK, osrad + 496, 561, 66, 13, 0);
    MACIBM_drstring(set_on ? 19 : 27, osrad + 505, 572, "brakes", FONT_SYSTEM);
}

void EFIS_light(int x, int y, int lit)
{
    MACIBM_fillrect(lit ? PCOL_GREEN_MED : PCOL_GREEN_DIMMER, x, y, 4, 3, 0);
    MACIBM_line(lit ? PCOL_GREEN : PCOL_GREEN_DIM, x + 1, y + 1, x + 2, y + 1, 0);
    int shadow = lit ? PCOL_GREEN_DARK : 34;
    MACIBM_line(shadow, x, y + 3, x + 4, y + 3, 0);
    MACIBM_line(shadow, x + 4, y, x + 4, y + 3, 0);
}

void otto_button(int x, int y, int pressed)
{
    MACIBM_bitmap(x, y, pressed ? 149 : 148);
    if (pressed)
        EFIS_light(x + 7, y + 5, 1);
    else
        EFIS_light(x + 9, y + 7, 0);
}

void update_control_marks()
{
    for (int leg = 0; leg < 3; leg++)
        if (pln.retractEQ && (set.gear_stat[leg] != gear_old[leg] || ins.tickle_all)) {
            update_a_gearlight(leg);
            gear_old[leg] = set.gear_stat[leg];
        }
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

// Buttons, switches and knobs ------------------------------------------------------------------

// The speed-up step of the knobs: 1, or 3 once the button has been held for 2 s.
static int knob_step()
{
    return msc.dragtime > 2.0f ? 3 : 1;
}

// The side of a knob's dividing line (column, or row with by_row) a click in its box falls on:
// -1 before it, 1 after it, 0 on it or outside the box.
static int knob_side(int x, int y, int x1, int y1, int x2, int y2, int split, int by_row)
{
    if (!intbox(x, y, x1, y1, x2, y2)) return 0;
    int c = by_row ? y : x;
    return c < split ? -1 : c > split ? 1 : 0;
}

static void switch_light(int x, int lit, int small)
{
    MACIBM_bitmap(x, 257, small ? (lit ? 153 : 152) : (lit ? 151 : 150));
}

// A switch or button of the top row (38 or, small, 14 pixels wide): 1 for a click in its box.
// On a full redraw a switch the aircraft lacks is blanked.
static int row_hit(int x, int y, int fitted, int x1, int small)
{
    if (!fitted && ins.tickle_all) MACIBM_fillrect(PCOL_GREY_DEEP, x1 + 1, 251, small ? 14 : 38, 10, 0);
    return fitted && intbox(x, y, x1, 250, x1 + (small ? 15 : 40), 270);
}

// A toggle switch of the row; its light is drawn after a click and on a full redraw.
static void row_switch(int x, int y, int fitted, int x1, int light_x, int small, int& flag)
{
    int hit = row_hit(x, y, fitted, x1, small);
    if (hit && !repeat_call) flag = !flag;
    if (hit || (fitted && ins.tickle_all)) switch_light(light_x, flag, small);
}

static void jettison_now()
{
    flt.m_jettison = 0.0f;
    int i = env.i_aircraft, j = env.j_aircraft, t = env.t_aircraft;
    // Dumping the load over a burning triangle puts the fire out.
    if (intrange(i, 0, GRID_I - 1) && intrange(j, 0, GRID_J - 1) && intrange(t, 0, 1) && on_fire_now[i][j][t]) {
        on_fire_now[i][j][t] = 0;
        was_on_fire[i][j][t] = 1;
    }
}

static void switch_row(int x, int y)
{
    int redraw = ins.tickle_all;
    int hud = pln.HUDtype != 1;
    row_switch(x, y, hud, 26, 38, 0, ins.HUD_on);
    row_switch(x, y, pln.HUDtype == 3, 72, 84, 0, ins.HOOP_on);
    int bright = ins.hud_brt;
    row_switch(x, y, hud, 118, 123, 1, ins.hud_brt);
    if (ins.hud_brt != bright) ins.hud_col = ins.hud_brt ? 57 : 58;
    // A helicopter's panel has no chute and hook switches: their places lie under the
    // vertical-speed target, which blanking them would cover.
    if (!pln.is_heli) {
        row_switch(x, y, pln.chuteEQ, ospau + 498, ospau + 510, 0, ins.chute_on);
        row_switch(x, y, pln.arrestingEQ, ospau + 544, ospau + 556, 0, ins.hook_down);
    }
    row_switch(x, y, pln.antiiceEQ, ospau + 590, ospau + 602, 0, ins.antiice_on);
    // The jettison and JATO buttons act on every press; their lights show what has been done.
    int hit = row_hit(x, y, pln.jettisonEQ, ospau + 636, 0);
    if (hit) jettison_now();
    if (hit || (pln.jettisonEQ && redraw)) switch_light(ospau + 648, flt.m_jettison <= 1.0f, 0);
    hit = row_hit(x, y, pln.jatoEQ, ospau + 682, 0);
    if (hit && !repeat_call) {
        ins.jato_on = 1;
        flt.jatoleft = fltmax2(flt.jatoleft - 0.1f, 0.0f);
    }
    if (hit || (pln.jatoEQ && redraw)) switch_light(ospau + 694, std::fabs(flt.jatoleft - pln.jatodur) >= 0.01f, 0);
    hit = intbox(x, y, ospau + 730, 250, ospau + 800, 270);
    if (hit && !repeat_call) {
        msc.paused = !msc.paused;
        MACIBM_sound_pause(msc.paused);  // a paused simulator is silent
    }
    if (hit || redraw) MACIBM_drstring(msc.paused ? PCOL_YELLOW : PCOL_BLACK, ospau + 737, 263, "paused", FONT_SYSTEM);
}

// An autopilot target (stored value, to_display display units per stored unit): a click in its
// box steps it (up above row 265), rounds it to the step and limits it; it is drawn after a
// click, on a full redraw or with force. Drawing alone never changes the stored value.
static void target(int x, int y, int x1, float& stored, float to_display, float step, float lo, float hi, int rx,
                   int n, int is_signed, int force)
{
    int hit = intbox(x, y, x1, 255, x1 + 20, 275);
    if (!hit && !force && !ins.tickle_all) return;
    float s = hit ? (y < 265 ? step : -step) : 0.0f;
    // The stored value is whole display units apart from conversion error; drop that first.
    float shown = fltlim(fltnear(static_cast<float>(round(stored * to_display)) + s, step, 1), lo, hi);
    if (hit) stored = shown / to_display;
    fltnum(rx, 255, shown, n, 0, PCOL_GREEN, 3, is_signed, 1);
}

static void autopilot_targets(int x, int y, int force)
{
    target(x, y, 305, ott.al_hold, con.mtrstoft, 100.0f, 0.0f, 90000.0f, 272, 5, 0, force);
    target(x, y, 390, ott.vv_hold, con.msctofpm, 100.0f, -9000.0f, 9000.0f, 360, 4, 1, force);
    if (!pln.is_heli) target(x, y, 475, ott.as_hold, 1.0f, 5.0f, 0.0f, 900.0f, 445, 4, 0, force);
}

static void instrument_knobs(int x, int y)
{
    const int* X = ins.x_loc;
    const int* Y = ins.y_loc;
    int step = knob_step();
    if (pln.paneltype == 1) {
        int d = knob_side(x, y, X[2] + 35, Y[2] + 45, X[2] + 70, Y[2] + 65, Y[2] + 55, 1);
        set.ah_bar_adjust = intlim(set.ah_bar_adjust + d, -10, 10);
    }
    int g = pln.paneltype == 2 ? 27 : 0;
    int d = knob_side(x, y, X[6] - 55, Y[6] + g + 40, X[6] - 20, Y[6] + g + 60, X[6] - 37, 0);
    if (d) nav.obs[1] = fltwrap(nav.obs[1] + static_cast<float>(d * step), 0.0f, 360.0f);
    d = knob_side(x, y, X[6] + 30, Y[6] + g + 40, X[6] + 65, Y[6] + g + 60, X[6] + 47, 0);
    if (d) nav.hdsel = intwrap(nav.hdsel + d * step, 0, 359);
    d = knob_side(x, y, X[10] - 15, Y[10] - 15, X[10] + 15, Y[10] + 15, Y[10], 1);
    ins.baro = fltlim(ins.baro - static_cast<float>(d) * (pln.paneltype == 2 ? 0.01f : 0.003f), 28.0f, 32.0f);
    if (pln.supptype == 4) {
        d = knob_side(x, y, X[4] - 50, Y[4] + 16, X[4] - 20, Y[4] + 36, X[4] - 35, 0);
        float s = ins.radalt_ft < 600.0f ? 10.0f : 100.0f;
        ins.radalt_ft = fltlim(ins.radalt_ft + static_cast<float>(d) * s, 0.0f, 2500.0f);
    }
    if (pln.supptype == 1) {
        d = knob_side(x, y, X[4] - 45, Y[4] + 16, X[4] - 10, Y[4] + 36, X[4] - 27, 0);
        if (d) nav.obs[0] = fltwrap(nav.obs[0] - static_cast<float>(d * step), 0.0f, 360.0f);
    }
    if (ins.avail[8]) {
        d = knob_side(x, y, X[8] - 52, Y[8] + 25, X[8] - 18, Y[8] + 45, X[8] - 35, 0);
        if (d) ins.adf_card = intwrap(ins.adf_card - d * step, 0, 359);
    }
}

static float map_range(float r)
{
    return fltlim(r, 7.5f, 30.0f);
}

static void efis_map_buttons(int x, int y)
{
    int x9 = ins.x_loc[9], y9 = ins.y_loc[9];
    int hit = intbox(x, y, x9 + 200, y9 + 255, x9 + 380, y9 + 275);
    if (!hit && !ins.tickle_all) return;
    int c = hit ? x - x9 : -1;
    if (intrange(c, 200, 230)) ins.map_range *= 2.0f;
    if (intrange(c, 230, 260)) ins.map_range *= 0.5f;
    if (intrange(c, 260, 290)) ins.map_mode = 1;
    if (intrange(c, 290, 320)) ins.map_mode = 2;
    if (intrange(c, 320, 350) && !repeat_call) ins.EFIS_wxr = !ins.EFIS_wxr;
    if (intrange(c, 350, 380) && !repeat_call) ins.EFIS_tcas = !ins.EFIS_tcas;
    ins.map_range = map_range(ins.map_range);
    ins.tickle_map = 1;
    EFIS_light(x9 + 272, y9 + 265, ins.map_mode == 1);
    EFIS_light(x9 + 302, y9 + 265, ins.map_mode == 2);
    EFIS_light(x9 + 332, y9 + 265, ins.EFIS_wxr);
    EFIS_light(x9 + 362, y9 + 265, ins.EFIS_tcas);
}

static void ecam_buttons(int x, int y)
{
    int old = ins.ecam_mode;
    if (intbox(x, y, oseng + 644, 420, oseng + 800, 440))
        for (int page = 4; page <= 8; page++)
            if (intrange(x - oseng, 645 + 30 * (page - 4), 675 + 30 * (page - 4))) {
                ins.ecam_mode = page;
                break;
            }
    if (ins.ecam_mode == old && !ins.tickle_all) return;
    ins.tickle_ecam = 1;
    init_ecam();
    for (int page = 4; page <= 8; page++) EFIS_light(oseng + 660 + 30 * (page - 4), 434, ins.ecam_mode == page);
}

static void argus_buttons(int x, int y)
{
    int x4 = ins.x_loc[4], y4 = ins.y_loc[4];
    int hit = intbox(x, y, x4 + 30, y4 - 51, x4 + 45, y4 + 24);
    if (!hit && !ins.tickle_all) return;
    if (hit) {
        if (y < y4 - 34)
            ins.arg_mode = 0;
        else if (y < y4 - 20)
            ins.arg_mode = 1;
        else if (y < y4 - 6)
            ins.arg_mode = 2;
        else
            ins.arg_range = map_range(ins.arg_range * (y < y4 + 13 ? 0.5f : 2.0f));
        ins.tickle_arg = 1;
    }
    for (int m = 0; m < 3; m++) MACIBM_bitmap(x4 + 31, y4 - 51 + 15 * m, 142 + 2 * m + (ins.arg_mode == m));
}

static void radar_buttons(int x, int y)
{
    int x4 = ins.x_loc[4], y4 = ins.y_loc[4];
    int hit = intbox(x, y, x4 - 47, y4 + 32, x4 + 47, y4 + 53);
    if (!hit && !ins.tickle_all) return;
    if (hit) {
        if (x < x4 - 2) ins.rad_range = map_range(ins.rad_range * 2.0f);
        else if (x < x4 + 14) ins.rad_range = map_range(ins.rad_range * 0.5f);
        else if (x > x4 + 30 && !repeat_call) {
            ins.radar_on = !ins.radar_on;
            if (!ins.radar_on) MACIBM_fillrect(PCOL_BLACK, x4 - 42, y4 - 56, 85, 89, 0);
        }
        ins.tickle_rad = 1;
    }
    MACIBM_bitmap(x4 - 17, y4 + 37, 152);
    MACIBM_bitmap(x4 - 1, y4 + 37, 152);
    MACIBM_bitmap(x4 + 34, y4 + 37, ins.radar_on ? 153 : 152);
}

static void timer_buttons(int x, int y)
{
    int x4 = ins.x_loc[4], y4 = ins.y_loc[4];
    if (intbox(x, y, x4 - 40, y4 + 58, x4 - 15, y4 + 78) && !repeat_call) {
        msc.timer_running = !msc.timer_running;
        if (msc.timer_running) msc.timr_time += 1.0f;
    }
    if (intbox(x, y, x4 - 15, y4 + 58, x4 + 10, y4 + 78)) msc.timr_time = 0.0f;
}

static void display_buttons(int x, int y)
{
    if (pln.paneltype == 2) efis_map_buttons(x, y);
    if (pln.ecam) ecam_buttons(x, y);
    if (ins.avail[4] && pln.supptype == 3) argus_buttons(x, y);
    if (ins.avail[4] && pln.supptype == 6) radar_buttons(x, y);
    if (ins.avail[4]) timer_buttons(x, y);
}

static void autopilot_modes(int x, int y)
{
    int hit = intbox(x, y, osrad + 493, 481, osrad + 640, 512) && !repeat_call;
    if (hit) {
        int* lateral[3] = {&ott.HDSLCT, &ott.NAV[0], &ott.NAV[1]};
        int* vertical[3] = {&ott.ALHOLD, &ott.VVHOLD, &ott.GS2};
        static const int ends[6] = {517, 537, 557, 580, 600, 620};
        int k = 0;
        while (k < 6 && x >= osrad + ends[k]) k++;
        if (k == 6) {
            ott.ASHOLD = !ott.ASHOLD;
        } else {
            // Modes of one group exclude each other.
            int** group = k < 3 ? lateral : vertical;
            int on = !*group[k % 3];
            for (int m = 0; m < 3; m++) *group[m] = 0;
            *group[k % 3] = on;
            if (k == 4) ott.vv_hold = flt.vu;
        }
    }
    if (hit || ins.tickle_all) plot_otto_modes();
}

void plot_otto_modes()
{
    const int modes[7] = {ott.HDSLCT, ott.NAV[0], ott.NAV[1], ott.ALHOLD, ott.VVHOLD, ott.GS2, ott.ASHOLD};
    static const int columns[7] = {497, 517, 537, 560, 580, 600, 620};
    for (int m = 0; m < 7; m++) otto_button(osrad + columns[m], 481, modes[m]);
    autopilot_targets(-1, -1, 1);
}

// The aileron (row 525) or rudder (row 554) trim pointer, two yellow columns with light and dark edges.
static void trim_pointer(float trim, int row)
{
    static const int cols[6] = {PCOL_BLACK, PCOL_PALE_YELLOW, PCOL_YELLOW, PCOL_YELLOW, PCOL_OLIVE, PCOL_BLACK};
    int c = osrad + 586 + static_cast<int>(14.0f * trim);
    for (int k = 0; k < 6; k++) MACIBM_fillrect(cols[k], c - 3 + k, row, 1, 3, 0);
}

// One trim button pair: the left half trims left, the right half right.
static void trim_buttons(int x, int y, int act, int y1, float& trim, int row)
{
    int hit = act && intbox(x, y, osrad + 566, y1, osrad + 606, y1 + 25);
    if (hit) trim = fltlim(trim + (x < osrad + 586 ? -0.9f : 0.9f) / 14.0f, -1.0f, 1.0f);
    if (hit || ins.tickle_all) trim_pointer(trim, row);
}

static void gear_handle(int x, int y)
{
    int hit = intbox(x, y, osrad + 609, 520, osrad + 640, 576) && !repeat_call;
    if (hit) {
        set.gear_handle = !set.gear_handle;
        play_buffer(SOUND_GEAR_MOTOR, 0);
        // Each leg arrives after 3 to 5 s; a failed leg never does.
        for (int leg = 0; leg < 3; leg++)
            set.gear_time[leg] = rel.lagear[leg] ? msc.elap_time + fltrand(3.0f, 5.0f) : 9.9e9f;
    }
    if (!hit && !ins.tickle_all) return;
    MACIBM_bitmap(osrad + 616, 525, set.gear_handle ? 162 : 161);
    for (int leg = 0; leg < 3; leg++) update_a_gearlight(leg);
}

void panclick(int x, int y)
{
    trim_button_time += msc.prd;
    repeat_call = msc.mousedown && msc.dragtime > 0.5f;
    if (intbox(x, y, 0, 27, 800, 242)) {
        // The outside view: the controller's menu takes the click while it is up; otherwise
        // mouse flying goes on or off.
        if (repeat_call) return;
        if (atc.menu_up)
            plot_atc_options(1);
        else
            msc.mouse_is_joy = !msc.mouse_is_joy;
        return;
    }
    if (!winsup()) {
        if (intbox(x, y, 0, 5, 125, 20)) handlemenu(411);
        if (intbox(x, y, 130, 5, 335, 20)) handlemenu(410);
        if (intbox(x, y, 410, 5, 800, 20)) handlemenu(501);
    }
    switch_row(x, y);
    autopilot_targets(x, y, 0);
    instrument_knobs(x, y);
    display_buttons(x, y);
    radio_clicks(x, y);
    autopilot_modes(x, y);
    if (intbox(x, y, osrad + 535, 426, osrad + 550, 441) || intbox(x, y, osrad + 518, 442, osrad + 533, 457)) {
        ins.reply_time1 = msc.elap_time;
        ins.reply_time2 = msc.elap_time + 5.0f;
    }
    int brake = intbox(x, y, osrad + 494, 560, osrad + 564, 576);
    if (brake && !repeat_call) set.parkbrake = set.parkbrake < 0.01f ? 1.0f : 0.0f;
    if (brake || ins.tickle_all) plotbrakes();
    int act = trim_button_time > 0.3f;
    if (act) trim_button_time = 0.0f;
    trim_buttons(x, y, act, 520, flt.ail_trim, 525);
    trim_buttons(x, y, act, 550, flt.rud_trim, 554);
    if (pln.retractEQ) gear_handle(x, y);
}

}  // namespace sylvair
