// settings_windows.cpp -- the Settings windows: selectors, number fields, sliders with their
// level gauges and check boxes over each window's background picture. Every value lives in the
// shared records and is redrawn from them. Writes scn (time), atm (weather), set (flight mode,
// joystick), flt (loading), rel (reliability), msc and atc (sound and warning switches).
#include "ui/settings_windows.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "atc/atc_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/buttons.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform_state.h"
#include "platform/raster.h"
#include "render/render_state.h"
#include "systems/failures.h"
#include "systems/joystick.h"
#include "systems/systems_model.h"
#include "systems/systems_state.h"
#include "ui/window_events.h"
#include "weather/weather_state.h"
#include "weather/wind.h"
#include "world/terrain_region.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int BMP_TIME = 135, BMP_SPACE = 136, BMP_FLIGHT_MODE = 137, BMP_WEIGHTS = 138;
constexpr int BMP_INSTRUMENTS = 139, BMP_SOUND = 140, BMP_WARNINGS = 141, BMP_EQUIPMENT = 208;
constexpr int BMP_ATMOSPHERE = 209, BMP_GROUND = 210, BMP_WATER = 211, BMP_FUEL = 212;
constexpr int BMP_JOYSTICK = 214, BMP_RELIABILITY = 215;
constexpr int COL_NUMBER = COL_GREEN;
constexpr int COL_CELL_DARK = 23;
constexpr int COL_BUTTON_FRAME = 38;   // the joystick input being assigned
constexpr int COL_CROSS = 31;
constexpr int INS_FIRST = 0, INS_LAST = 8, EQ1_FIRST = 9, EQ1_LAST = 18, EQ2_FIRST = 19, EQ2_LAST = 29;
constexpr int EQ2_X = 332;             // x offset of the equipment window's second column

// The joystick input whose action is being edited.
static int button_sel;
// The largest stick deflections seen since the null-zone display was reset.
static float nz_ptch_display, nz_roll_display;
// The mouse row of the last slider click in the instrument and equipment reliability windows.
static int old_my_ins, old_my_eqp;

void reset_settings_windows()
{
    button_sel = 0;
    nz_ptch_display = nz_roll_display = 0.0f;
    old_my_ins = old_my_eqp = 0;
}

// 1 while the mouse is pressed inside the inclusive box (x1, y1)..(x2, y2).
static int pressed_in(int x1, int y1, int x2, int y2)
{
    return msc.mousedown && msc.mx >= x1 && msc.mx <= x2 && msc.my >= y1 && msc.my <= y2;
}

// The value on the straight line through (row a, value va) and (row b, value vb) for the mouse
// row less 3, rounded to a multiple of step and limited to lo..hi.
static float slider_value(float a, float va, float b, float vb, float step, float lo, float hi)
{
    float v = interp(a, va, b, vb, static_cast<float>(msc.my - 3));
    return fltlim(static_cast<float>(round(v / step)) * step, lo, hi);
}

// Runs a click procedure at a position no control contains, so that it only redraws.
static void redraw_all(void (*click)())
{
    int mx = msc.mx, my = msc.my;
    msc.mx = msc.my = -1;
    click();
    msc.mx = mx;
    msc.my = my;
}

void level_block(int x, int y, int flag)
{
    MACIBM_fillrect(flag ? COL_GREEN : COL_CELL_DARK, x, y - 12, 20, 12, 0);
}

void up_damp(int x, float value)
{
    static const float lit_below[4] = {0.875f, 0.625f, 0.375f, 0.125f};
    for (int i = 1; i <= 4; i++) level_block(x, 100 - 14 * i, value < lit_below[i - 1]);
}

void up_joy(int x, float value)
{
    static const float lit_above[4] = {0.5625f, 0.6875f, 0.8125f, 0.9375f};
    for (int i = 1; i <= 4; i++) level_block(x, 129 - 14 * i, value > lit_above[i - 1]);
}

// Time of day and the simple weather windows -----------------------------------------------------

void timplot()
{
    MACIBM_bitmap(0, 0, BMP_TIME);
    timclick(1);
}

void timclick(int redraw)
{
    in4textbtn(16, 52, "day", "late dawn/early dusk", "early dawn/late dusk", "night", 68, 152, &scn.time, redraw);
}

void spaplot()
{
    MACIBM_bitmap(0, 0, BMP_SPACE);
    spaclick(1);
}

void spaclick(int redraw)
{
    in4textbtn(20, 53, "light", "moderate", "heavy", "severe", 71, 157, &atm.meteorite_code, redraw);
}

void gndplot()
{
    MACIBM_bitmap(0, 0, BMP_GROUND);
    gndclick(1);
}

void gndclick(int redraw)
{
    in3textbtn(20, 53, "clean and dry", "damp or slushy", "wet or icy", 71, 157, &atm.rway_fric_code, redraw);
}

void watplot()
{
    MACIBM_bitmap(0, 0, BMP_WATER);
    watclick(1);
}

void watclick(int redraw)
{
    float amp = atm.wave_amp * con.mtrstoft, length = atm.wave_length * con.mtrstoft;
    float speed = atm.wave_speed * con.msctokts, dir = static_cast<float>(atm.wave_dir);
    instdbtn_range(COL_NUMBER, 18, 55, &amp, 3, 1, redraw, 0, 0.0f, 99.9f);
    instdbtn_range(COL_NUMBER, 18, 110, &length, 3, 0, redraw, 0, 1.0f, 999.0f);
    instdbtn_range(COL_NUMBER, 18, 165, &speed, 3, 0, redraw, 0, 0.0f, 999.0f);
    instdbtn_range(COL_NUMBER, 18, 220, &dir, 3, 0, redraw, 0, 0.0f, 999.0f);
    atm.wave_amp = amp * con.fttomtrs;
    atm.wave_length = length * con.fttomtrs;
    atm.wave_speed = speed * con.ktstomsc;
    atm.wave_dir = static_cast<int>(dir);
}

// Weather atmosphere ----------------------------------------------------------------------------

// One wind-layer column: the x range of its hundreds and tens buttons' left edge, the value it
// steps, and the step in display units.
struct wind_button {
    int x;           // left edge of the 10-pixel column
    float* values;   // the nine layers
    float step;      // display units per click
    int in_knots;    // the value is stored in m/s and stepped in knots
};

// The wind table of nine layers: up and down buttons above and below each value.
static void wind_layers(int redraw)
{
    const wind_button buttons[] = {
        {293, atm.wnddir, 100.0f, 0}, {303, atm.wnddir, 10.0f, 0},  {333, atm.wndspd, 10.0f, 1},
        {343, atm.wndspd, 1.0f, 1},   {373, atm.shrdir, 100.0f, 0}, {383, atm.shrdir, 10.0f, 0},
        {413, atm.shrspd, 10.0f, 1},  {423, atm.shrspd, 1.0f, 1},   {453, atm.tbl, 1.0f, 0},
    };
    for (int r = 0; r < WIND_LAYERS; r++) {
        int changed = 0;
        for (const wind_button& b : buttons) {
            int sign = pressed_in(b.x, 40 * r + 39, b.x + 10, 40 * r + 49)   ? 1
                       : pressed_in(b.x, 40 * r + 64, b.x + 10, 40 * r + 74) ? -1
                                                                               : 0;
            if (!sign) continue;
            b.values[r] += static_cast<float>(sign) * b.step * (b.in_knots ? con.ktstomsc : 1.0f);
            changed = 1;
        }
        limwx();
        if (!changed && !redraw) continue;
        int y = 40 * r + 51;
        intnum(293, y, static_cast<int>(atm.wnddir[r]) / 10 * 10, 3, COL_NUMBER, 4, 5, 1);
        intnum(333, y, round(atm.wndspd[r] * con.msctokts), 2, COL_NUMBER, 4, 5, 1);
        intnum(373, y, static_cast<int>(atm.shrdir[r]) / 10 * 10, 3, COL_NUMBER, 4, 5, 1);
        intnum(413, y, round(atm.shrspd[r] * con.msctokts), 2, COL_NUMBER, 4, 5, 1);
        intnum(453, y, static_cast<int>(atm.tbl[r]), 1, COL_NUMBER, 4, 5, 1);
    }
}

// The cloud layer: tops, base above sea level and base above the field, each kept 2000 ft from
// the other and the base at least 50 ft above the field.
static void cloud_fields(int f)
{
    int a_index = intlim(msc.loc_index, 0, APT_DIM - 1);
    float field = apt_z[a_index] * con.mtrstoft;
    float tops = atm.topsMSL * con.mtrstoft, base = atm.baseMSL * con.mtrstoft, agl = base - field;
    if (instdbtn(COL_NUMBER, 19, 31, &tops, 5, 0, f, 0)) {
        tops = fltmax2(tops, field + 2000.0f);
        if (tops < base + 2000.0f) base = tops - 2000.0f;
        agl = base - field;
    }
    if (instdbtn(COL_NUMBER, 19, 93, &base, 5, 0, f, 0)) {
        base = fltmax2(base, field + 50.0f);
        if (base > tops - 2000.0f) tops = base + 2000.0f;
        agl = base - field;
    }
    if (instdbtn(COL_NUMBER, 112, 93, &agl, 5, 0, f, 0)) {
        agl = fltlim(agl, 50.0f, 97999.0f - field);
        base = agl + field;
        if (base > tops - 2000.0f) tops = base + 2000.0f;
    }
    atm.topsMSL = tops * con.fttomtrs;
    atm.baseMSL = base * con.fttomtrs;
    atm.baseAGL = agl * con.fttomtrs;
}

static void atmplotdata(int f)
{
    int clouds = atm.cld_type;
    in2textbtn(105, 51, "clear", "overcast", 47, 100, &atm.cld_type, f);
    if (atm.cld_type == 0 && clouds != 0) atm.rain_tstm = 1.0f;
    cloud_fields(f);

    float vis = atm.vis * con.mtrstonm;
    instdbtn_range(COL_NUMBER, 17, 159, &vis, 3, 1, f, 0, 0.1f, 20.0f);
    atm.vis = vis * con.nmtomtrs;

    int precip = intlim(round(atm.rain_tstm), 1, 5);
    if (in5textbtn(40, 247, "none", "light", "moderate", "heavy", "severe", 71, 157, &precip, f) && !f) {
        atm.rain_tstm = static_cast<float>(precip);
        if (precip <= 1)
            atm.strike_lighting = atm.strike_up = 0;
        else
            atm.cld_type = 1;
    }
    int turb = intlim(round(atm.wind_tbl), 1, 5);
    if (in5textbtn(40, 313, "none", "light", "moderate", "heavy", "severe", 71, 157, &turb, f) && !f) {
        atm.wind_tbl = static_cast<float>(turb);
        assign_wind_tbl(1.0f);
        for (int k = 0; k < 6; k++) assign_wind_tbl(0.1f);
    }
    int burst = intlim(round(atm.burst_prob), 1, 5);
    if (in5textbtn(40, 379, "none", "slight", "moderate", "high", "very high", 71, 157, &burst, f) && !f)
        atm.burst_prob = static_cast<float>(burst);
    in8textbtn(40, 445, "rapidly deteriorating", "deteriorating", "gradually deteriorating", "stagnant",
               "gradually improving", "improving", "rapidly improving", "RANDOM!", 71, 157, &atm.rate_change, f);

    wind_layers(f);

    instdbtn_range(COL_NUMBER, 483, 29, &atm.temp_SL, 3, 0, f, 1, -20.0f, 120.0f);
    float part = atm.thermal_part * 100.0f, climb = atm.thermal_vvi * con.msctofpm;
    instdbtn(COL_NUMBER, 548, 75, &part, 2, 0, f, 0);
    instdbtn(COL_NUMBER, 538, 113, &climb, 3, 0, f, 0);
    atm.thermal_part = part * 0.01f;
    atm.thermal_vvi = climb * con.fpmtomsc;
    instdbtn_range(COL_NUMBER, 477, 173, &atm.baro, 4, 2, f, 0, 25.0f, 35.0f);

    if (pressed_in(476, 215, 602, 240))
        for (int q = 0; q < 6; q++) gen_wx_for_sec(q);

    inboolbtn(246, 428, &atm.change_clouds);
    inboolbtn(246, 445, &atm.change_vis);
    inboolbtn(246, 462, &atm.change_precip);
    inboolbtn(246, 479, &atm.change_turb);
    inboolbtn(246, 496, &atm.change_micro);
}

static void atmosphere_redraw()
{
    atmplotdata(1);
    limwx();
}

void atmplot()
{
    MACIBM_bitmap(0, 0, BMP_ATMOSPHERE);
    atmclick();
}

void atmclick()
{
    atmplotdata(0);
    limwx();
    redraw_all(atmosphere_redraw);
}

// Flight mode and joystick ----------------------------------------------------------------------

void fltplot()
{
    MACIBM_bitmap(0, 0, BMP_FLIGHT_MODE);
    redraw_all(fltclick);
}

void fltclick()
{
    if (pressed_in(16, 23, 46, 95)) set.damp = slider_value(30.0f, 0.0f, 87.0f, 1.0f, 0.25f, 0.0f, 1.0f);
    up_damp(21, set.damp);
    int force = round(set.fcon_force_rat * 2.0f);
    in4textbtn(247, 149, "light", "normal", "heavy", "overdrive", 32, 77, &force, 1);
    set.fcon_force_rat = static_cast<float>(force) * 0.5f;
    inboolbtn(17, 249, &set.eq_ped);
    inboolbtn(17, 298, &set.eq_avi);
    inboolbtn(17, 347, &set.eq_thr);
    inboolbtn(17, 408, &set.eq_col);
}

void joyplot()
{
    MACIBM_bitmap(0, 0, BMP_JOYSTICK);
    nz_ptch_display = set.NZptch;
    nz_roll_display = set.NZroll;
    redraw_all(joyclick);
    drawnull();
}

void joyclick()
{
    float* ratios[3] = {&set.joy_rat_ptch, &set.joy_rat_roll, &set.joy_rat_hdng};
    for (int k = 0; k < 3; k++) {
        int x = 16 + 34 * k;
        if (pressed_in(x, 59, x + 30, 116)) *ratios[k] = slider_value(59.0f, 1.0f, 116.0f, 0.5f, 0.125f, 0.5f, 1.0f);
        up_joy(21 + 34 * k, *ratios[k]);
    }
    if (pressed_in(22, 150, 162, 180)) nz_ptch_display = set.NZptch = nz_roll_display = set.NZroll = 0.0f;
    if (pressed_in(22, 185, 162, 210)) {
        set.NZptch = nz_ptch_display;
        set.NZroll = nz_roll_display;
    }
}

static void draw_null_zone(int)
{
    float pitch, roll, yaw, throttle;
    MACIBM_getjoy(pitch, roll, yaw, throttle, 0, 0, 0);
    nz_ptch_display = fltmax2(nz_ptch_display, std::fabs(pitch));
    nz_roll_display = fltmax2(nz_roll_display, std::fabs(roll));
    MACIBM_fillrect(COL_BLACK, 42, 217, 100, 100, 0);
    int w = static_cast<int>(fltlim(100.0f * nz_roll_display, 0.0f, 100.0f));
    int h = static_cast<int>(fltlim(100.0f * nz_ptch_display, 0.0f, 100.0f));
    MACIBM_fillrect(COL_GREEN, 92 - w / 2, 267 - h / 2, w, h, 0);
    MACIBM_line(COL_CROSS, 87, 267, 97, 267, 0);
    MACIBM_line(COL_CROSS, 92, 262, 92, 272, 0);

    for (int k = 0; k < JOY_INPUTS; k++)
        if (n_button_pressed[k]) button_sel = k;
    for (int k = 0; k < JOY_INPUTS; k++)
        MACIBM_framerect(k == button_sel ? COL_BUTTON_FRAME : COL_BLACK, 197, 35 + 20 * k, 110, 15, 0);
    // Only a press that began in this window chooses an action.
    int mx = msc.mx, my = msc.my;
    if (mnw.dragging_index != WIN_JOYSTICK) msc.mx = msc.my = -1;
    // Two passes: a choice made in the first shows in every box of the second.
    int& response = set.joy_response[button_sel];
    for (int pass = 0; pass < 2; pass++)
        for (int c = 0; c < JOY_ACTIONS; c++) inonebool(322, 35 + 15 * c, &response, c);
    msc.mx = mx;
    msc.my = my;
}

void drawnull()
{
    draw_in_window(WIN_JOYSTICK, draw_null_zone, 0);
}

// Fuel and weights ------------------------------------------------------------------------------

static void recompute_total()
{
    flt.m_total = pln.m_empty + flt.m_fixed + flt.m_fuel + flt.m_jettison;
}

// Fraction of a capacity held, 0 for a capacity of 0.01 kg or less.
static float fraction_of(float mass, float capacity)
{
    return capacity > 0.01f ? mass / capacity : 0.0f;
}

// A mass in pounds as 7 digits.
static void plot_pounds(int x, int y, float kg)
{
    fltnum(x, y, kg * con.kgstolbs, 7, 0, COL_NUMBER, 4, 0, 5);
}

void fueplot()
{
    MACIBM_bitmap(0, 0, BMP_FUEL);
    fueclick(1);
}

void fueclick(int redraw)
{
    float q = fraction_of(flt.m_fuel, pln.m_fuel);
    if (!instdbtn_range(COL_NUMBER, 47, 26, &q, 3, 2, redraw, 0, 0.0f, 1.0f)) return;
    flt.m_fuel = q * pln.m_fuel;
    recompute_total();
    plot_pounds(92, 39, flt.m_fuel);
    float power = pln.entype == 1 || pln.entype == 2 ? 0.55275f * pln.pmax : 0.27975f * pln.tmax;
    float flow = burnin_fuel(power) * static_cast<float>(pln.numen) * 3600.0f;  // kg per hour
    // Without fuel flow (no engines) the endurance shows as all nines.
    float hours = flow > 0.0f ? fltmin2(flt.m_fuel / flow, 99.9f) : 99.9f;
    fltnum(188, 39, hours, 3, 1, COL_NUMBER, 4, 0, 5);
}

void wgtplot()
{
    MACIBM_bitmap(0, 0, BMP_WEIGHTS);
    wgtclick(1);
}

void wgtclick(int redraw)
{
    float payload = flt.m_fixed * con.kgstolbs;
    float fuel = fraction_of(flt.m_fuel, pln.m_fuel), jettison = fraction_of(flt.m_jettison, pln.m_jettison);
    int changed = instdbtn_range(COL_NUMBER, 115, 71, &payload, 7, 0, redraw, 0, 0.0f, pln.m_max * con.kgstolbs);
    changed |= instdbtn_range(COL_NUMBER, 70, 117, &fuel, 3, 2, redraw, 0, 0.0f, 1.0f);
    changed |= instdbtn_range(COL_NUMBER, 70, 162, &jettison, 3, 2, redraw, 0, 0.0f, 1.0f);
    if (!changed) return;
    flt.m_fixed = payload * con.lbstokgs;
    flt.m_fuel = fuel * pln.m_fuel;
    flt.m_jettison = jettison * pln.m_jettison;
    recompute_total();
    plot_pounds(118, 39, pln.m_empty);
    plot_pounds(118, 130, flt.m_fuel);
    plot_pounds(118, 175, flt.m_jettison);
    plot_pounds(118, 216, flt.m_total);
    plot_pounds(330, 216, pln.m_max);
}

// Reliability -----------------------------------------------------------------------------------

void relplot()
{
    MACIBM_bitmap(0, 0, BMP_RELIABILITY);
    relclick();
}

void relclick()
{
    instdbtn(COL_NUMBER, 166, 71, &rel.total_fail_entry, 1, 0, 1, 0);
}

void set_fail_sit(int index, int x_offset, int first, int randomise, float ratio)
{
    if (randomise) randomise_failure(index, ratio);
    int y = 39 * (index - first);
    in3textbtn(x_offset + 152, y + 142, "  always working", "mean time to fail>", "      inoperative", 54, 122,
               &rel.fail_type[index], 1);
    instdbtn(COL_NUMBER, x_offset + 282, y + 121, &rel.fail_time_max[index], 2, 0, 1, 0);
}

// The four cells beside a reliability slider: all lit for a perfectly reliable setting.
static void reliability_gauge(int x, float ratio)
{
    static const float lit_below[4] = {0.125f, 0.375f, 0.625f, 0.875f};
    for (int i = 1; i <= 4; i++) level_block(x, 14 * i + 19, ratio < lit_below[i - 1]);
}

// One slider column of a reliability window; the rows are drawn afresh every time, and drawn
// new random settings when the slider was clicked on another row than last time.
static void reliability_column(int slider_x, int gauge_x, int x_offset, int first, int last, float& ratio,
                               int& old_my)
{
    int randomise = 0;
    if (pressed_in(slider_x, 17, slider_x + 28, 78)) {
        ratio = slider_value(17.0f, 0.0f, 76.0f, 1.0f, 0.25f, 0.0f, 1.0f);
        randomise = msc.my != old_my;
        old_my = msc.my;
    }
    reliability_gauge(gauge_x, ratio);
    for (int i = first; i <= last; i++) set_fail_sit(i, x_offset, first, randomise, ratio);
}

void insplot()
{
    MACIBM_bitmap(0, 0, BMP_INSTRUMENTS);
    redraw_all(insclick);
}

void insclick()
{
    reliability_column(17, 21, 0, INS_FIRST, INS_LAST, rel.ins_fail_rat, old_my_ins);
}

void eqpplot()
{
    MACIBM_bitmap(0, 0, BMP_EQUIPMENT);
    redraw_all(eqpclick);
}

void eqpclick()
{
    reliability_column(17, 21, 0, EQ1_FIRST, EQ1_LAST, rel.eq1_fail_rat, old_my_eqp);
    reliability_column(350, 353, EQ2_X, EQ2_FIRST, EQ2_LAST, rel.eq2_fail_rat, old_my_eqp);
}

// Sound and warnings ----------------------------------------------------------------------------

void sndplot()
{
    MACIBM_bitmap(0, 0, BMP_SOUND);
    redraw_all(sndclick);
}

void sndclick()
{
    inboolbtn(19, 18, &msc.sound_on);
    inboolbtn(19, 41, &msc.warn_bb);
    inboolbtn(19, 64, &atc.voice_out);
    inboolbtn(19, 87, &atc.text_out);
    // Surface coordinates: the note starts 4 pixels inside the surface's corner.
    int px = 21, py = 113;
    MACIBM_startsurf3(21, 113, 250, 120, COL_BLACK, &px, &py, 1);
    px += 4;
    py += 4;
    if (msc.speech_avail) {
        HS_plot_string(px, py, COL_GREEN,
                       "Speech synthesis for air traffic control voice output IS installed on this machine.",
                       240, 1);
    } else {
        HS_plot_string(px, py, COL_GREEN,
                       "Speech synthesis for air traffic control voice output is not installed on this machine.",
                       240, 1);
        HS_plot_string(px, py + 40, COL_GREEN,
                       "To hear the controllers, install the espeak-ng speech synthesizer with your system's "
                       "package manager (for example: apt install espeak-ng) and start Sylvair again.",
                       240, 1);
    }
    MACIBM_finishsurf3();
}

void wrnplot()
{
    MACIBM_bitmap(0, 0, BMP_WARNINGS);
    redraw_all(wrnclick);
}

void wrnclick()
{
    inboolbtn(19, 29, &msc.warn_frame);
    inboolbtn(19, 76, &msc.warn_overspeed);
    inboolbtn(19, 123, &msc.warn_flaps);
}

}  // namespace sylvair
