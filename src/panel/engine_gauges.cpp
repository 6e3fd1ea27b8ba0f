// engine_gauges.cpp -- the engine gauges of the panel and of the ECAM's engine page: scales,
// needles or tapes, exhaust-gas strips and afterburner labels. Each element keeps the key it
// last drew per engine and redraws only when it changes or a full redraw is asked for. Writes
// flt.egt (the strip's display lag) and draws into window 0.
#include "panel/engine_gauges.h"

#include <cmath>
#include <cstdlib>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/propulsion.h"
#include "panel/panel_draw.h"
#include "panel/panel_state.h"
#include "platform/glyphs.h"
#include "platform/palette.h"
#include "platform/raster.h"
#include "platform/text.h"
#include "systems/systems_model.h"

namespace sylvair {

constexpr int NEVER = -99999;      // old key before the first drawing
constexpr int DIAL_OFFSET = 180;   // a dial's zero points down
constexpr float NEEDLE_LEN = 19.0f;
constexpr int FACE = 193;          // dial face, 76 x 76
constexpr int EGT_STRIP = 194;     // exhaust-gas strip, 58 x 15

enum { G_TAC, G_N1, G_MPR, G_TRQ, G_FF, GAUGE_KINDS };

static int gauge_old[GAUGE_KINDS][4];  // last drawn deflection per gauge kind and engine
static int egt_old[4];                 // last drawn strip marker column
static int burn_old[4];                // last drawn afterburner state

void reset_engine_gauges()
{
    for (auto& kind : gauge_old)
        for (int& d : kind) d = NEVER;
    for (int i = 0; i < 4; i++) egt_old[i] = burn_old[i] = NEVER;
}

static int engines() { return intlim(pln.numen, 0, 4); }
static int redraw_all() { return ins.tickle_all || (pln.ecam && ins.tickle_ecam); }
static int digits_of(int n) { return n < 10 ? 1 : n < 100 ? 2 : 3; }

// Scales -------------------------------------------------------------------------------------------

void init_tickmark(int x, int y, float r_in, float r_out, int a, int col)
{
    a = intwrap(a, 0, 359);
    float s = lookup_sin[a], c = lookup_cos[a];
    MACIBM_line(col, x + flt_to_int(r_in * s), y - flt_to_int(r_in * c), x + flt_to_int(r_out * s),
                y - flt_to_int(r_out * c), 0);
}

void init_entick(int x, int y, int value, int label, float deflection, int major)
{
    int is_major = major > 0 && value % major == 0;
    int n = digits_of(label);
    if (!pln.tape) {
        int a = intwrap(round(deflection + DIAL_OFFSET), 0, 359);
        init_tickmark(x, y, 22.0f, 23.0f, a, PCOL_WHITE);
        if (!is_major) return;
        static const int centre[4] = {0, -1, -3, -5};
        intnum(x + round(28.0f * lookup_sin[a]) + centre[n], y - round(28.0f * lookup_cos[a]) - 2, label, n,
               PCOL_WHITE, 2, 1, 0);
        return;
    }
    int d = round(deflection);
    MACIBM_line(PCOL_WHITE, is_major ? x - 11 : x - 7, y - d, x - 4, y - d, 0);
    if (!is_major) return;
    static const int right_align[4] = {0, 0, -4, -8};
    intnum(x + right_align[n] - 15, y - d - 2, label, n, PCOL_WHITE, 2, 1, 0);
}

void tape_arc(const char* label, int x, int y, int lo, int hi, int step, int divisor, float per_unit, int major)
{
    if (step < 1 || divisor < 1) return;
    if (pln.tape)
        MACIBM_line(PCOL_WHITE, x - 4, y, x - 4, y - 100, 0);
    for (int v = lo; v <= hi; v += step) init_entick(x, y, v, v / divisor, static_cast<float>(v) * per_unit, major);
    if (pln.tape)
        MACIBM_drstring(PCOL_WHITE, x - 35, y + 2, label, FONT_OWN);
    else
        MACIBM_drstring(PCOL_WHITE, x + 4, y + 26, label, FONT_OWN);
}

void tape_arc_mark(int col, int x, int y, int r_in, int r_out, int d1, int d2, int offset)
{
    if (!pln.tape) {
        MACIBM_arc(col, x, y, r_in, r_out, d1 + offset, d2 + offset);
        return;
    }
    for (int k = d1; k <= d2; k++) MACIBM_line(col, x - 8, y - k, x - 5, y - k, 0);
}

// Without an ECAM a dial stands on its own face.
static void dial_face(int x, int y)
{
    if (!pln.tape && !pln.ecam) MACIBM_bitmap(x - 38, y - 38, FACE);
}

// The deflection of an engine speed in rad/s.
static float tac_deflection(float omega) { return omega * con.rsctorpm * ins.tactoINS; }

void init_tac(int x, int y)
{
    dial_face(x, y);
    // The marks go under the scale, so that no number is cut.
    int green_from = round(tac_deflection(pln.omegamingreen)), green_to = round(tac_deflection(pln.omegamaxgreen));
    tape_arc_mark(PCOL_GREEN, x, y, 22, 23, green_from, green_to, DIAL_OFFSET);
    if (pln.is_heli) {
        tape_arc_mark(PCOL_RED, x, y, 22, 25, green_from - 4, green_from + 4, DIAL_OFFSET);
        tape_arc_mark(PCOL_RED, x, y, 22, 25, green_to - 4, green_to + 4, DIAL_OFFSET);
    } else {
        int red = round(tac_deflection(pln.omegamax));
        tape_arc_mark(PCOL_RED, x, y, 22, 25, red - 4, red + 4, DIAL_OFFSET);
    }
    int tick, major, divisor;
    set_mod(tac_max(), tick, major, divisor);
    tape_arc("RPM", x, y, 0, tac_max(), tick, divisor, ins.tactoINS, major);
}

void init_n1_(int x, int y)
{
    dial_face(x, y);
    int red = round(100.0f * ins.n1_toINS);
    tape_arc_mark(PCOL_RED, x, y, 22, 25, red - 5, red + 5, DIAL_OFFSET);
    tape_arc("N1", x, y, 0, n1__max(), 2, 1, ins.n1_toINS, 10);
}

void init_mpr(int x, int y)
{
    dial_face(x, y);
    tape_arc("MP", x, y, 0, mpr_max(), 1, 1, ins.mprtoINS, 5);
}

void init_trq(int x, int y)
{
    dial_face(x, y);
    if (pln.omegamax <= 0.0f) return;  // no shaft speed: no torque scale (its factor is 0 too)
    int tick, major, divisor;
    set_mod(trq_max(), tick, major, divisor);
    tape_arc("TRQ", x, y, 0, trq_max(), tick, divisor, ins.trqtoINS, major);
}

void init_ff_(int x, int y)
{
    dial_face(x, y);
    int tick, major, divisor;
    set_mod(ff__max(), tick, major, divisor);
    tape_arc("FF", x, y, 0, ff__max(), tick, divisor, ins.ff_toINS, major);
}

void init_egt(int x, int y)
{
    if (!pln.tape) MACIBM_bitmap(x - 28, y, EGT_STRIP);
}

// Needles and tapes ------------------------------------------------------------------------------

// One needle gauge of engine i: value shown as a number of `digits` with `decimals` on the
// ECAM (no number when digits is 0), deflection d in degrees or pixels.
static void update_gauge(int kind, int i, int x, int y, int style, float deflection, float value, int digits,
                         int decimals)
{
    int d = round(deflection);
    int& old = gauge_old[kind][i];
    if (pln.tape) {
        if (d == old && !redraw_all()) return;
        tape(x, y, old == NEVER ? 0 : old, d);
        old = d;
        return;
    }
    if (std::abs(d - old) <= 2 && !redraw_all()) return;
    if (pln.ecam && digits > 0) fltnum(x - 7, y + 6, value, digits, decimals, PCOL_GREEN, 2, 1, 1);
    if (old != NEVER) needle(x, y, old + DIAL_OFFSET, NEEDLE_LEN, PCOL_BLACK, style);
    needle(x, y, d + DIAL_OFFSET, NEEDLE_LEN, style == 11 ? 27 : PCOL_WHITE, style);
    old = d;
}

void update_tac(int i, int x, int y, int style)
{
    float rpm = flt.tac[i] * con.rsctorpm;
    update_gauge(G_TAC, i, x, y, style, rpm * ins.tactoINS, rpm, 4, 0);
}

void update_n1_(int i, int x, int y, int style)
{
    update_gauge(G_N1, i, x, y, style, flt.n1_[i] * ins.n1_toINS, flt.n1_[i], 3, 0);
}

void update_mpr(int i, int x, int y, int style)
{
    update_gauge(G_MPR, i, x, y, style, flt.mpr[i] * ins.mprtoINS, flt.mpr[i], 4, 1);
}

void update_trq(int i, int x, int y, int style)
{
    float ftlb = flt.trq[i] * con.nmtoftlb;
    update_gauge(G_TRQ, i, x, y, style, ftlb * ins.trqtoINS, ftlb, 5, 0);
}

void update_ff_(int i, int x, int y, int style)
{
    float pph = flt.ff_[i] * con.kgstolbs * 3600.0f;
    update_gauge(G_FF, i, x, y, style, fltlim(pph * ins.ff_toINS, 0.0f, 360.0f), pph, 0, 0);
}

void update_egt(int i, int x, int y)
{
    flt.egt[i] += (flt.mixt_temp_rat[i] - flt.egt[i]) * msc.prd;
    int c = flt_to_int(static_cast<float>(x - 8) + 30.0f * flt.egt[i]);
    if (egt_old[i] == NEVER) egt_old[i] = x;
    if (c == egt_old[i] && !ins.tickle_all) return;
    MACIBM_line(PCOL_BLACK, egt_old[i], y + 2, egt_old[i], y + 6, 0);
    MACIBM_line(PCOL_WHITE, c, y + 2, c, y + 6, 0);
    egt_old[i] = c;
}

void update_burn(int i, int x, int y)
{
    if (pln.burnerinc <= 0.1f) return;
    int lit = flt.after_burning[i] != 0;
    if (lit == burn_old[i] && !redraw_all()) return;
    burn_old[i] = lit;
    if (engines() <= 2)
        MACIBM_drstring(lit ? PCOL_YELLOW : PCOL_BLACK, x - 17, y + 12, "BURN", FONT_SYSTEM);
    else
        MACIBM_drstring(lit ? PCOL_YELLOW : PCOL_BLACK, oseng + 645 + 40 * i, 285, "BURN", FONT_SYSTEM);
}

// The whole set -----------------------------------------------------------------------------------

// Column of row r's gauge of engine i: a helicopter's engines share one dial per row.
static int gauge_x(int r, int i) { return oseng + en_x[r][pln.is_heli ? 0 : i]; }

void standard_engine_init()
{
    if (pln.entype == 0) return;
    // One scale serves all the tapes of a row; a helicopter has one set of dials.
    int sets = pln.tape || pln.is_heli ? intlim(engines(), 0, 1) : engines();
    for (int i = 0; i < sets; i++) {
        int x0 = gauge_x(0, i), x1 = gauge_x(1, i), x2 = gauge_x(2, i);
        if (pln.is_heli) {
            init_tac(x0, en_y[0]);
            init_trq(x1, en_y[1]);
            if (pln.entype == 1)
                init_mpr(x2, en_y[2]);
            else
                init_n1_(x2, en_y[2]);
        } else if (pln.entype == 1) {
            init_egt(x0, en_y[0]);
            init_tac(x1, en_y[1]);
            if (pln.varpitchEQ) init_mpr(x2, en_y[2]);
        } else if (pln.entype == 2) {
            init_tac(x1, en_y[1]);
            init_trq(x2, en_y[2]);
        } else {
            init_n1_(x1, en_y[1]);
            init_ff_(x2, en_y[2]);
        }
    }
}

void standard_engine_update()
{
    if (pln.entype == 0) return;
    for (int i = 0; i < engines(); i++) {
        int x0 = gauge_x(0, i), x1 = gauge_x(1, i), x2 = gauge_x(2, i);
        if (pln.is_heli) {
            if (i == 0) update_tac(i, x0, en_y[0], 10);
            update_trq(i, x1, en_y[1], 10);
            if (pln.entype == 1)
                update_mpr(i, x2, en_y[2], 10);
            else
                update_n1_(i, x2, en_y[2], 10);
        } else if (pln.entype == 1) {
            if (!pln.tape) update_egt(i, x0, en_y[0]);
            update_tac(i, x1, en_y[1], 10);
            if (pln.varpitchEQ) update_mpr(i, x2, en_y[2], 10);
        } else if (pln.entype == 2) {
            update_tac(i, x1, en_y[1], 10);
            update_trq(i, x2, en_y[2], 10);
        } else {
            update_n1_(i, x1, en_y[1], 10);
            update_ff_(i, x2, en_y[2], 10);
        }
    }
}

}  // namespace sylvair
