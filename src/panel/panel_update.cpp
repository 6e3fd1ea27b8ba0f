// panel_update.cpp -- the panel's static layer (panplot) and dynamic layer (updatepanel), the
// gyro state, the status strip read-outs, the transponder reply light, the timer, the fuel
// gauge and the power-quadrant levers. Writes ins (gyro values, reply level, lever rows,
// tickle_all) and draws into window 0.
#include "panel/panel_update.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/ecam.h"
#include "panel/engine_gauges.h"
#include "panel/flight_instruments.h"
#include "panel/map_displays.h"
#include "panel/panel_controls.h"
#include "panel/panel_draw.h"
#include "panel/panel_state.h"
#include "panel/radio_stack.h"
#include "platform/glyphs.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "platform/text.h"
#include "sound/sound.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"

namespace sylvair {

// Draws the panel into window 0 in two layers. panplot paints the static pictures, lever boxes,
// slots and knobs, sets ins.tickle_all, and ends with panclick(-1, -1) so the switches show their
// states. updatepanel runs every pass and calls each read-out and instrument in a fixed order.
// Each read-out compares a cached key with its new value and draws only on a change or when
// tickle_all is set; updatepanel clears tickle_all last. reset_panel_update puts the keys back to
// NEVER or DME_NONE. The levers share one geometry table: handle moves a knob, stores its row and
// returns a position from 0 to 1.
constexpr int NEVER = -99999;          // old key before the first drawing
constexpr int PANEL_TOP = 247;         // first row of the panel pictures
constexpr int HELI_PANEL_W = 629;      // width of the helicopter panel picture
constexpr int PANEL_FILL = 24;         // plain panel grey right of the helicopter picture
constexpr int DME_NONE = -999;         // the glass DME shows "..."

// Static layer ------------------------------------------------------------------------------------

static void status_labels()
{
    // The mean of the three joystick ratios is shown in 10% steps, and anything at or below 0.55
    // reads 50%; for example, a mean of 0.9 passes the 0.85 test and reads "controls: 90%".
    float r = (set.joy_rat_ptch + set.joy_rat_hdng + set.joy_rat_roll) / 3.0f;
    const char* controls = r > 0.95f   ? "controls: 100%"
                           : r > 0.85f ? "controls: 90%"
                           : r > 0.75f ? "controls: 80%"
                           : r > 0.65f ? "controls: 70%"
                           : r > 0.55f ? "controls: 60%"
                                       : "controls: 50%";
    static const char* const modes[5] = {"mode: realistic", "mode: slightly easy", "mode: somewhat easy",
                                         "mode: quite easy", "mode: very easy"};
    // set.damp is taken in quarters: damp 0.5 gives m = 2, "somewhat easy". Any m outside 0..3,
    // including 4 or a negative value, shows "very easy".
    int m = round(set.damp * 4.0f);
    MACIBM_drstring(PCOL_GREEN_MED, 13, 14, controls, FONT_SYSTEM);
    MACIBM_drstring(PCOL_GREEN_MED, 130, 14, modes[m >= 0 && m <= 3 ? m : 4], FONT_SYSTEM);
}

static void instrument_faces()
{
    // On panel type 1, slots 1..7 get their faces from this table. Entries 0 and 4 are zero, so
    // slot 4, the supplementary instrument, is drawn by its own table below.
    static const int face_of[8] = {0, 178, 179, 180, 0, 181, 182, 183};
    if (pln.paneltype == 1)
        for (int i = 1; i <= 7; i++)
            if (face_of[i] && ins.avail[i]) MACIBM_bitmap(ins.x_loc[i] - 64, ins.y_loc[i] - 64, face_of[i]);
    if (ins.avail[8]) MACIBM_bitmap(ins.x_loc[8] - 50, ins.y_loc[8] - 64, 192);
    // The supplementary slot always gets picture 191 under its centre. supptype is clamped to 0..7
    // before it indexes the face table, and kind 0 draws no face.
    if (ins.avail[4]) {
        static const int supp_face[8] = {0, 185, 187, 186, 188, 189, 190, 187};
        int kind = intlim(pln.supptype, 0, 7);
        MACIBM_bitmap(ins.x_loc[4] - 50, ins.y_loc[4] + 54, 191);
        if (supp_face[kind]) MACIBM_bitmap(ins.x_loc[4] - 50, ins.y_loc[4] - 64, supp_face[kind]);
    }
}

static void lever_boxes()
{
    // Helicopters have no upper lever box, and their lower box is 85 pixels wide instead of 155.
    if (!pln.is_heli) {
        MACIBM_fillrect(PCOL_BLACK, oseng + 643, 442, 157, 70, 0);
        MACIBM_framerect(PCOL_WHITE, oseng + 644, 443, 155, 68, 0);
    }
    int w = pln.is_heli ? 85 : 155;
    MACIBM_fillrect(PCOL_BLACK, oseng + 643, 511, w + 2, 70, 0);
    MACIBM_framerect(PCOL_WHITE, oseng + 644, 512, w, 68, 0);
}

static void panel_levers()
{
    if (pln.slatEQ) init_handle(LEVER_SLAT);
    if (pln.sbrkEQ || pln.fbrkEQ) init_handle(LEVER_SPEEDBRAKE);
    if (pln.varsweepEQ[4] || pln.varsweepEQ[6] || pln.varsweepEQ[8]) init_handle(LEVER_SWEEP);
    if (pln.vectEQ) init_handle(LEVER_VECTOR);
    if (pln.flapEQ) init_handle(LEVER_FLAP);
    // Engine type 0 has no throttle, propeller or mixture levers.
    if (pln.entype == 0) return;
    int engines = intlim(pln.numen, 0, 4);
    for (int i = 0; i < engines; i++) {
        // Engine 0 uses the plain id and engine i uses id + 1000*(i+1); for example, engine 2 uses
        // +3000. lever_geometry decodes exactly this scheme. With a collective, only engine 0 gets
        // a throttle knob.
        int add = i == 0 ? 0 : 1000 * (i + 1);
        if (!pln.collectEQ || i == 0) init_handle(LEVER_THROTTLE + add);
        if (!pln.collectEQ && pln.varpitchEQ && (pln.entype == 1 || pln.entype == 2)) init_handle(LEVER_PROP + add);
        init_handle(LEVER_MIXTURE + add);
    }
}

void panplot()
{
    // Nothing is drawn before the simulation is ready or while a full-screen view covers the
    // panel.
    if (!msc.ready_to_update || set.view_is_fullscreen) return;
    MACIBM_startwind(0, 0);
    // This is set before any read-out draws, so the next updatepanel redraws every dynamic element
    // over the fresh pictures.
    ins.tickle_all = 1;
    init_tape();
    if (pln.is_heli) {
        MACIBM_bitmap(0, PANEL_TOP, 129);
        MACIBM_fillrect(PANEL_FILL, HELI_PANEL_W, PANEL_TOP, 800 - HELI_PANEL_W, 580 - PANEL_TOP, 0);
    } else {
        MACIBM_bitmap(0, PANEL_TOP, 128);
    }
    MACIBM_bitmap(osrad + 489, 271, 198);
    // When winsup() returns nonzero, only the background and picture 198 are drawn.
    if (winsup()) return;
    MACIBM_drstring(PCOL_BLACK, 165, 261, pln.tailnum, FONT_SYSTEM);
    MACIBM_drstring(PCOL_YELLOW, 166, 262, pln.tailnum, FONT_SYSTEM);
    MACIBM_bitmap(0, 0, 206);
    status_labels();
    instrument_faces();
    if (pln.supptype != 1 && pln.supptype != 7) MACIBM_bitmap(osrad + 490, 294, 199);
    if (pln.paneltype == 2) MACIBM_bitmap(ins.x_loc[9], ins.y_loc[9], 184);
    if (pln.ecam)
        MACIBM_bitmap(oseng + 644, 288, 195);
    else
        standard_engine_init();
    init_as();
    init_vvi();
    // The boxes fill their area black, so they must come before panel_levers, which draws the
    // slots and knobs inside them.
    lever_boxes();
    if (pln.retractEQ) MACIBM_bitmap(osrad + 608, 520, 160);
    MACIBM_bitmap(ostrm + 782, 514, 163);
    panel_levers();
    panclick(-1, -1);  // the switches, buttons and readouts in their present states
}

// Dynamic layer -----------------------------------------------------------------------------------

static int status_cycle, status_old;
// These hold the last drawn value of each read-out; NEVER means nothing is drawn yet.
static int thermo_old, timer_old, fuel_old;
// dme_value is the smoothed distance, while dme_tenths_old is the key last drawn.
static float dme_tenths_old, dme_value;

void reset_panel_update()
{
    status_cycle = 0;
    status_old = thermo_old = timer_old = fuel_old = NEVER;
    dme_tenths_old = DME_NONE;
    dme_value = 0.0f;
}

static void update_status_text()
{
    // The cycle steps 1..4 whenever cntr is a multiple of evup and cntr10 is 0, or on a full
    // redraw. An evup below 1 is treated as 1 so the modulo never divides by zero.
    if ((msc.cntr % (msc.evup < 1 ? 1 : msc.evup) == 0 && msc.cntr10 == 0) || ins.tickle_all)
        status_cycle = status_cycle % 4 + 1;
    int oil_gone = !rel.oilpmp[0] || !rel.oilpmp[1] || !rel.oilpmp[2] || !rel.oilpmp[3];
    // Each warning shows only during its own step of the cycle, so active warnings take turns.
    // Code 5, the aircraft file name, fills every step with nothing to report.
    int code = 5;
    if (set.grfout && status_cycle == 1) code = 1;
    if (set.dskout && status_cycle == 2) code = 2;
    if (msc.icebld && status_cycle == 3) code = 3;
    if (oil_gone && status_cycle == 4) code = 4;
    if (code == status_old && !ins.tickle_all) return;
    status_old = code;
    MACIBM_fillrect(PCOL_BLACK, 416, 4, 278, 13, 0);
    switch (code) {
    case 1: MACIBM_drstring(PCOL_GREEN_MED, 420, 14, "graphics data saving", FONT_SYSTEM); break;
    case 2: MACIBM_drstring(PCOL_GREEN_MED, 420, 14, "disk outfile saving", FONT_SYSTEM); break;
    case 3: MACIBM_drstring(PCOL_OLIVE, 420, 14, "picking up ice!", FONT_SYSTEM); break;
    case 4: MACIBM_drstring(PCOL_OLIVE, 420, 14, "oil pressure gone!", FONT_SYSTEM); break;
    default: MACIBM_drstring(PCOL_GREEN_MED, 420, 14, pln.C_file, FONT_SYSTEM); break;
    }
}

// Outside-air thermometer: a marker under a Fahrenheit scale, 2 degrees per pixel.
static void update_thermometer()
{
    // Kelvin is converted to degrees Fahrenheit and clamped to -25..105. Halving with truncation
    // gives columns 726..790; for example, 59 F gives 738 + 29 = 767.
    int f = intlim(round(atm.T * con.dgktodgr - 459.67f), -25, 105);
    int x = 738 + f / 2;
    if (x == thermo_old && !ins.tickle_all) return;
    // The old marker is erased only on a normal pass; a full redraw has already repainted the
    // scale.
    if (thermo_old != NEVER && !ins.tickle_all) MACIBM_fillrect(PCOL_BLACK, thermo_old, 13, 2, 4, 0);
    MACIBM_fillrect(PCOL_YELLOW, x, 13, 2, 4, 0);
    thermo_old = x;
}

static void update_timer()
{
    // The timer shows whole seconds as minutes and seconds; 125.7 s shows 02 05.
    int s = static_cast<int>(msc.timr_time);
    if (s == timer_old && !ins.tickle_all) return;
    timer_old = s;
    intnum(ins.x_loc[4] + 10, ins.y_loc[4] + 65, s / 60, 2, PCOL_GREEN, 3, 1, 1);
    intnum(ins.x_loc[4] + 23, ins.y_loc[4] + 65, s % 60, 2, PCOL_GREEN, 3, 1, 1);
}

static void update_fuel_gauge()
{
    // The fuel fraction maps to 31 steps, so half a tank gives 15.5, truncated to 15. A capacity
    // of 0.01 or less reads 0 and avoids dividing by zero.
    int v = pln.m_fuel <= 0.01f ? 0 : intlim(static_cast<int>(31.0f * flt.m_fuel / pln.m_fuel), 0, 31);
    if (v == fuel_old && !ins.tickle_all) return;
    if (fuel_old != NEVER && !ins.tickle_all) fuel_pointer(fuel_old, PCOL_BLACK);
    fuel_pointer(v, PCOL_YELLOW);
    fuel_old = v;
}

void update_gyros()
{
    // A piston-engined aircraft (entype 1) on the surface in its first 4 s counts as starting: its
    // gyros are still spinning up.
    int starting = flt.onsurface && pln.entype == 1 && msc.elap_time < 4.0f;
    if (!rel.vacuum || starting) {
        float t = msc.elap_time - rel.vac_death_time;
        // For 180 s after the vacuum fails, each gyro closes a shrinking part k = (1-r)^2 of its
        // gap to a target, which slides from the true attitude to the true attitude plus the
        // failure error. At t = 90 s, k is 0.25 and the target is half the error away. After 180 s
        // the values freeze.
        if (t < 180.0f) {
            float r = t / 180.0f, k = (1.0f - r) * (1.0f - r);
            float the_target = rel.the_fail_err * r + flt.the180, phi_target = rel.phi_fail_err * r + flt.phi180;
            // The gap is wrapped to -180..180, so moving from 350 to 10 degrees closes 20 degrees,
            // not 340.
            ins.the180 = fltwrap(ins.the180 + k * fltwrap(the_target - ins.the180, -180.0f, 180.0f), -180.0f, 180.0f);
            ins.phi180 = fltwrap(ins.phi180 + k * fltwrap(phi_target - ins.phi180, -180.0f, 180.0f), -180.0f, 180.0f);
            ins.psimag = fltwrap(ins.psimag + k * fltwrap(flt.magpsi - ins.psimag, -180.0f, 180.0f), 0.0f, 360.0f);
        }
        if (starting) {
            // Pitch and roll wobble around the truth, with an amplitude that falls from 10 degrees
            // to 0 over the first 4 s.
            float fade = (1.0f - msc.elap_time / 4.0f) * 10.0f;
            ins.the180 = flt.the180 + fade * std::sin(10.0f * msc.elap_time);
            ins.phi180 = flt.phi180 + fade * std::sin(20.0f * msc.elap_time);
        }
        return;
    }
    // With vacuum, each gyro follows the truth only while its own rel flag is set; otherwise it
    // holds its last value.
    if (rel.ss_ahz) {
        ins.the180 = flt.the180;
        ins.phi180 = flt.phi180;
    }
    if (rel.ss_dgy) ins.psimag = flt.magpsi;
}

void update_reply_light()
{
    static const int colours[4] = {PCOL_BLACK, PCOL_OLIVE, PCOL_YELLOW, PCOL_PALE_YELLOW};
    float now = msc.elap_time;
    // The light brightens and then dims across the reply window. Level 1 applies within 0.08 s of
    // either edge, level 2 within 0.16 s, and level 3 in the middle. For the window 1.0..1.5 and
    // now = 1.1, edge is 0.1, which gives level 2.
    float edge = fltmin2(std::fabs(now - ins.reply_time1), std::fabs(ins.reply_time2 - now));
    int level = 3;
    if (now >= ins.reply_time2 || now < ins.reply_time1)
        level = 0;
    else if (edge < 0.08f)
        level = 1;
    else if (edge < 0.16f)
        level = 2;
    if (level == ins.reply_level && !ins.tickle_all) return;
    ins.reply_level = level;
    MACIBM_fillrect(colours[level], osrad + 499, 430, 2, 2, 0);
}

// The glass panel's DME distance to NAV 1's station, beside the HSI.
static void update_glass_dme()
{
    // This is the three-dimensional distance to NAV 1's station, converted to nautical miles.
    float dx = flt.x - nav.vorx[1], dy = flt.y - nav.vory[1], dz = flt.z - nav.vorz[1];
    float nm = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz)) * con.mtrstonm;
    // Each pass moves 40% of the way to the new distance: from 10 toward 20 nm, it shows 14.
    dme_value = fltlim(0.6f * dme_value + 0.4f * nm, 0.0f, 999.0f);
    int x = ins.x_loc[6] - 60, y = ins.y_loc[6] + 40;
    // Beyond 99 nm or without a station, "..." is drawn once; the DME_NONE key stops it from being
    // redrawn each pass.
    if (dme_value > 99.0f || !nav.goodnav[1]) {
        if (dme_tenths_old == DME_NONE && !ins.tickle_all) return;
        MACIBM_fillrect(PCOL_BLACK, x, y, 18, 7, 0);
        MACIBM_drstring(PCOL_GREEN, x, y + 7, "...", 5);
        dme_tenths_old = DME_NONE;
        return;
    }
    // Redrawing only when the rounded tenths change avoids redrawing the digits every pass.
    float tenths = static_cast<float>(round(10.0f * dme_value));
    if (tenths == dme_tenths_old && !ins.tickle_all) return;
    // Coming from "...", a box one row taller is cleared to remove the dots.
    if (dme_tenths_old == DME_NONE) MACIBM_fillrect(PCOL_BLACK, x, y, 18, 8, 0);
    fltnum(x, y, dme_value, 3, 1, PCOL_GREEN, 3, 0, 1);
    dme_tenths_old = tenths;
}

void updatepanel()
{
    MACIBM_startwind(0, 0);
    update_status_text();
    update_thermometer();
    if (ins.avail[4]) update_timer();
    update_fuel_gauge();
    update_gyros();
    update_reply_light();
    update_compass();
    update_stall();
    update_morse();
    update_GPWS();
    if (ins.avail[1]) update_airspeed();
    if (ins.avail[2]) update_arthoriz();
    if (ins.avail[3]) update_alt();
    if (ins.avail[5]) update_turnslip();
    if (ins.avail[6]) {
        update_HSI_DG();
        // Deviations are scaled to pixels: 4 per degree across and 11 per degree vertically.
        update_HSI_VOR(static_cast<int>(nav.hdef[1] * 4.0f));
        update_HSI_GS(static_cast<int>(nav.vdef[1] * 11.0f));
    }
    if (ins.avail[7]) update_vvi();
    if (ins.avail[8]) update_ADF();
    if (ins.avail[4]) {
        if (pln.supptype == 1)
            update_VORandGS(static_cast<int>(nav.hdef[0] * 4.0f), static_cast<int>(nav.vdef[0] * 10.0f));
        int evup = msc.evup < 1 ? 1 : msc.evup;
        // The stormscope is drawn only every 4*evup counts, or on a full redraw.
        if (pln.supptype == 2 && (msc.cntr % (4 * evup) == 0 || ins.tickle_all)) update_stormscope();
        if (pln.supptype == 3) update_glass(GLASS_ARGUS, 62, 79);
        if (pln.supptype == 4) update_radalt();
        if (pln.supptype == 5) update_vari();
        if (pln.supptype == 6 && ins.radar_on) update_glass(GLASS_RADAR, 84, 88);
        if (pln.supptype == 7) update_RMI();
    }
    if (pln.supptype == 1 || pln.supptype == 7)
        update_DME();
    else
        update_GPS();
    if (pln.paneltype == 2 && rel.efis_2) update_glass(GLASS_EFIS_MAP, 180, 222);
    if (pln.paneltype == 2 && rel.efis_1 && ins.avail[6]) update_glass_dme();
    if (pln.ecam)
        update_ecam();
    else
        standard_engine_update();
    if (pln.entype == 3)
        for (int i = 0; i < intlim(pln.numen, 0, 4); i++) update_burn(i, oseng + en_x[0][i], en_y[0]);
    // The control marks are drawn last, and tickle_all is cleared only after them, so every update
    // in this pass sees the full-redraw request.
    update_control_marks();
    ins.tickle_all = 0;
}

// Levers ----------------------------------------------------------------------------------------

struct leverstruct {
    int x, w, h;          // knob column and size
    int top, bottom;      // travel of the knob's top row
    int s;                // slot offset from the knob column (0: the slot is a picture)
    int slot_x, slot_y;   // slot origin
    int slot_picture;     // bitmap of the slot, 0 for a groove
    int* row;             // stored knob row
};

// The geometry of a lever id; 0 for an id that names no lever of this aircraft's layout.
static int lever_geometry(int id, leverstruct& g)
{
    // id/1000 of 0 means engine 0, and 2..4 mean engines 1..3; 5000 and above are rejected. For
    // example, LEVER_MIXTURE + 3000 decodes to engine 2.
    int engine = id / 1000 == 0 ? 0 : id / 1000 - 1;
    if (engine < 0 || engine > 3) return 0;
    switch (id % 1000) {
    case LEVER_FLAP: g = {oseng + 650, 29, 8, 446, 500, 13, oseng + 663, 445, 0, &ins.flap}; break;
    case LEVER_SLAT: g = {oseng + 688, 19, 5, 463, 483, 8, oseng + 682, 462, 164, &ins.slat}; break;
    case LEVER_SPEEDBRAKE:
        g = {oseng + 726, 19, 5, 453, 483, 8, oseng + 720, 452, pln.autosbrkEQ ? 166 : 165, &ins.sbrk};
        break;
    case LEVER_SWEEP: g = {oseng + 766, 25, 9, 460, 499, 11, oseng + 764, 445, 167, &ins.swee}; break;
    case LEVER_VECTOR: g = {oseng + 769, 23, 9, 446, 499, 10, oseng + 754, 445, 168, &ins.vect}; break;
    case LEVER_THROTTLE:
        g = {osthr + thro_x[engine], 14, 14, 515, 563, 5, osthr + 5 + thro_x[engine], 514, 0, &ins.thro[engine]};
        break;
    case LEVER_PROP:
        g = {oseng + prop_x[engine], 10, 27, 515, 550, 3, oseng + 3 + prop_x[engine], 514, 0, &ins.prop[engine]};
        break;
    case LEVER_MIXTURE:
        g = {osmix + mixt_x[engine], 10, 27, 515, 550, 3, osmix + 3 + mixt_x[engine], 514, 0, &ins.mixt[engine]};
        break;
    default: return 0;
    }
    if (id / 1000 == 1) return 0;  // engines count from the plain id, then 2000, 3000, 4000
    // Only ids in the throttle..mixture range take an engine offset; for example, LEVER_FLAP +
    // 2000 is rejected.
    if (engine > 0 && (id % 1000 < LEVER_THROTTLE || id % 1000 > LEVER_MIXTURE)) return 0;
    return 1;
}

float handle(int id, int y)
{
    leverstruct g;
    if (!lever_geometry(id, g)) return 0.0f;
    // With automatic sweep, the sweep lever is neither drawn nor stored, and it reads 0.
    if (id == LEVER_SWEEP && pln.autosweepEQ) return 0.0f;
    // The knob's top row is clamped to its travel before it is drawn or stored.
    y = intlim(y, g.top, g.bottom);
    // Behind a full-screen view the knob is not drawn, but its row is kept, so that the lever
    // keys step on from it and the panel shows it there when it comes back.
    if ((y != *g.row || ins.tickle_all) && !set.view_is_fullscreen) {
        int old = *g.row;
        // A row outside the travel was never drawn: nothing to erase.
        if (old >= g.top && old <= g.bottom) MACIBM_fillrect(PCOL_BLACK, g.x, old, g.w, g.h, 0);
        // The erase also removes the part of a drawn groove under the knob, so its two shaded
        // lines at offset s are drawn again.
        if (g.s > 0 && old >= g.top && old <= g.bottom) {
            MACIBM_line(PCOL_GREY_DARK, g.x + g.s, old, g.x + g.s, old + g.h - 1, 0);
            MACIBM_line(PCOL_GREY_MID, g.x + g.s + 2, old, g.x + g.s + 2, old + g.h - 1, 0);
        }
        // The knob's bitmap number is the lever id without its engine offset.
        MACIBM_bitmap(g.x, y, id % 1000);
    }
    *g.row = y;
    // The bottom row reads 0 and the top row reads 1; for the flap lever (446..500), row 473 gives
    // 0.5.
    return fltlim(static_cast<float>(g.bottom - y) / static_cast<float>(g.bottom - g.top), 0.0f, 1.0f);
}

void init_handle(int id)
{
    leverstruct g;
    if (!lever_geometry(id, g)) return;
    // A lever with a slot picture uses that picture; the others get a drawn groove.
    if (g.slot_picture) {
        MACIBM_bitmap(g.slot_x, g.slot_y, g.slot_picture);
    } else {
        // A groove 3 pixels wide and 63 long, lit from the top left.
        MACIBM_fillrect(PCOL_BLACK, g.slot_x, g.slot_y, 3, 63, 0);
        MACIBM_line(PCOL_GREY_DARK, g.slot_x, g.slot_y, g.slot_x + 2, g.slot_y, 0);
        MACIBM_line(PCOL_GREY_DARK, g.slot_x, g.slot_y, g.slot_x, g.slot_y + 62, 0);
        MACIBM_line(PCOL_GREY_MID, g.slot_x, g.slot_y + 62, g.slot_x + 2, g.slot_y + 62, 0);
        MACIBM_line(PCOL_GREY_MID, g.slot_x + 2, g.slot_y, g.slot_x + 2, g.slot_y + 62, 0);
    }
    // This draws the knob at its stored row. The knob appears only if the row differs or
    // tickle_all is set, as it is during panplot. A row outside the travel is clamped, and nothing
    // is erased.
    handle(id, *g.row);
}

}  // namespace sylvair
