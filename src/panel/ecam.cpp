// ecam.cpp -- the ECAM display: the engine page (the engine gauges without faces), the fuel
// page with endurance and range, the flight-control and hydraulic synoptics and the failure
// list. Every moving element keeps the key it last drew. Draws into window 0; clears
// ins.tickle_ecam.
#include "panel/ecam.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/engine_gauges.h"
#include "panel/panel_draw.h"
#include "panel/panel_state.h"
#include "platform/glyphs.h"
#include "platform/palette.h"
#include "platform/raster.h"
#include "platform/text.h"
#include "systems/systems_state.h"

namespace sylvair {

constexpr int NEVER = -99999;
constexpr int PCOL_ECAM_TEXT = 47;   // fuel page blue
constexpr int CONTROLS_PAGE = 196;   // flight-control synoptic, 148 x 104
constexpr int HYDRAULICS_PAGE = 197; // hydraulic synoptic

static int drawn_page;               // page whose static part is on the display
static int fresh;                    // init_ecam drew it since the last update
static int fuel_old[9];              // fuel page: last drawn value of each line
static int block_old[8];             // controls page: colour of each surface block
// Pointer columns are kept from oseng, so that they stay right when another aircraft moves it.
static int pointer_old[3];           // controls page: column of the roll, yaw, pitch pointers
static float hyd_x[2];               // hydraulic page: lagged pointer columns
static int hyd_old[2];
static int hyd_text_old[3];          // colours of the two pump lines and the ram-air turbine line

void reset_ecam()
{
    drawn_page = NEVER;
    fresh = 0;
    for (int& v : fuel_old) v = NEVER;
    for (int& v : block_old) v = NEVER;
    for (int& v : pointer_old) v = 745;
    for (int k = 0; k < 2; k++) {
        hyd_x[k] = 775.0f;
        hyd_old[k] = 775;
    }
    for (int& v : hyd_text_old) v = NEVER;
}

static int redraw() { return ins.tickle_ecam || ins.tickle_all; }

void ecam_pointer(int x, int y, int col)
{
    MACIBM_line(col, x, y, x + 2, y + 4, 0);
    MACIBM_line(col, x + 2, y + 4, x - 2, y + 4, 0);
    MACIBM_line(col, x - 2, y + 4, x, y, 0);
}

float ecam_endurance(float fuel_kg, float flow_kgs)
{
    if (!(flow_kgs > 0.0f)) return -1.0f;
    return fuel_kg / flow_kgs / 3600.0f;
}

// Fuel page -----------------------------------------------------------------------------------------

static void fuel_page_labels()
{
    static const char* const ff_labels[4] = {"FF #1:          PPH", "FF #2:          PPH", "FF #3:          PPH",
                                             "FF #4:          PPH"};
    int x = oseng + 660;
    MACIBM_drstring(PCOL_ECAM_TEXT, x, 300, "FUEL L:         LB", FONT_OWN);
    MACIBM_drstring(PCOL_ECAM_TEXT, x, 310, "FUEL R:         LB", FONT_OWN);
    MACIBM_drstring(PCOL_ECAM_TEXT, x, 320, "FUEL TOT:       LB", FONT_OWN);
    for (int i = 0; i < intlim(pln.numen, 0, 4); i++) MACIBM_drstring(PCOL_ECAM_TEXT, x, 340 + 10 * i, ff_labels[i], FONT_OWN);
    MACIBM_drstring(PCOL_ECAM_TEXT, x, 390, "ENDURANCE:      HR", FONT_OWN);
    MACIBM_drstring(PCOL_ECAM_TEXT, x, 400, "RANGE:          NM", FONT_OWN);
}

// One number of the fuel page when its shown value (key) changed; a negative value has no
// finite figure and shows dashes.
static void fuel_number(int line, int x, int y, float value, int digits, int decimals)
{
    int key = value < 0.0f ? -1 : round(value * (decimals ? 10.0f : 1.0f));
    if (key == fuel_old[line] && !redraw()) return;
    fuel_old[line] = key;
    MACIBM_fillrect(PCOL_BLACK, x, y, 6 * digits + 2, 7, 0);
    if (key >= 0) {
        fltnum(x, y, value, digits, decimals, PCOL_ECAM_TEXT, 3, 0, 2);
        return;
    }
    for (int j = 0; j < digits; j++) digit(x + 6 * j + (j >= digits - decimals ? 2 : 0), y, 3, PCOL_ECAM_TEXT, 10, 0);
}

static void fuel_page()
{
    int x = oseng + 718;
    float lb = flt.m_fuel * con.kgstolbs;
    fuel_number(0, x, 293, lb * 0.5f, 6, 0);
    fuel_number(1, x, 303, lb * 0.5f, 6, 0);
    fuel_number(2, x, 313, lb, 6, 0);
    float flow = 0.0f;
    for (int i = 0; i < intlim(pln.numen, 0, 4); i++) {
        fuel_number(3 + i, x, 333 + 10 * i, flt.ff_[i] * con.kgstolbs * 3600.0f, 6, 0);
        flow += flt.ff_[i];
    }
    float hours = ecam_endurance(flt.m_fuel, flow);
    // The largest figures that fit stand for anything longer.
    fuel_number(7, oseng + 734, 383, hours < 0.0f ? hours : fltmin2(hours, 99.9f), 3, 1);
    float nm = hours * flt.v * con.msctokts;
    fuel_number(8, oseng + 724, 393, hours < 0.0f ? hours : fltlim(nm, 0.0f, 99999.0f), 5, 0);
}

// Flight-control page ------------------------------------------------------------------------------

static int state_col(int in_transit, int deployed)
{
    return in_transit ? PCOL_YELLOW : deployed ? PCOL_GREEN_MED : PCOL_BLACK;
}

static void surface_block(int k, int col, int x, int y, int w, int h)
{
    if (col == block_old[k] && !redraw()) return;
    block_old[k] = col;
    MACIBM_fillrect(col, oseng + x, y, w, h, 0);
}

static void control_pointer(int k, float input, int y)
{
    int x = flt_to_int(745.0f + 30.0f * fltlim(input, -1.0f, 1.0f));
    if (x == pointer_old[k] && !redraw()) return;
    ecam_pointer(oseng + pointer_old[k], y, PCOL_BLACK);
    ecam_pointer(oseng + x, y, PCOL_WHITE);
    pointer_old[k] = x;
}

static void controls_page()
{
    int slat_col = state_col(std::fabs(flt.slat - flt.slatrequest) >= 0.001f, flt.slat >= 0.001f);
    surface_block(0, slat_col, 662, 307, 53, 2);
    surface_block(1, slat_col, 729, 307, 53, 2);
    int flap_col = state_col(flt.flap != flt.flaprequest, flt.flap != 0);
    surface_block(2, flap_col, 675, 321, 43, 4);
    surface_block(3, flap_col, 726, 321, 43, 4);
    int sbrk_col = state_col(0, flt.sbrk > 0);
    surface_block(4, sbrk_col, 675, 314, 15, 2);
    surface_block(5, sbrk_col, 754, 314, 15, 2);
    surface_block(6, state_col(0, flt.revving_thrust[0]), 709, 338, 9, 5);
    surface_block(7, state_col(0, flt.revving_thrust[1]), 726, 338, 9, 5);
    control_pointer(0, set.FC_roll, 357);
    control_pointer(1, set.FC_hdng, 375);
    control_pointer(2, set.FC_ptch, 393);
}

// Hydraulic page ---------------------------------------------------------------------------------

static void hydraulic_line(int k, const char* text, int y, int col)
{
    if (col == hyd_text_old[k] && !redraw()) return;
    hyd_text_old[k] = col;
    MACIBM_drstring(col, oseng + 657, y, text, FONT_OWN);
}

static void hydraulics_page()
{
    int no_engines = pln.entype == 0;
    int pump1 = no_engines || flt.eng_running[0];
    int pump2 = no_engines || (pln.numen > 1 ? flt.eng_running[1] : flt.eng_running[0]);
    hydraulic_line(0, "HYDRAULIC PUMP 1", 310, pump1 ? PCOL_GREY_DARK : PCOL_RED);
    hydraulic_line(1, "HYDRAULIC PUMP 2", 320, pump2 ? PCOL_GREY_DARK : PCOL_RED);
    hydraulic_line(2, "RAM AIR TURBINE ON", 337, rel.RAT_on ? PCOL_YELLOW : PCOL_GREY_DARK);
    static const int rows[2] = {357, 375};
    for (int k = 0; k < 2; k++) {
        float target = 734.0f + 53.0f * fltlim(rel.hyd_rat, 0.0f, 1.0f);
        hyd_x[k] = (1.0f - msc.prd) * hyd_x[k] + msc.prd * target;
        int x = flt_to_int(hyd_x[k]);
        if (std::abs(x - hyd_old[k]) <= 1 && !redraw()) continue;
        ecam_pointer(oseng + hyd_old[k], rows[k], PCOL_BLACK);
        ecam_pointer(oseng + x, rows[k], PCOL_WHITE);
        hyd_old[k] = x;
    }
}

// Failure page -------------------------------------------------------------------------------------

struct failure_label {
    int x, y;
    const char* text;
    const int* works;   // nullptr: always shown working
};

static void failures_page()
{
    const failure_label labels[] = {
        {657, 300, "AILERONS", &rel.fc_ail},     {657, 310, "ELEVATORS", &rel.fc_elv},
        {657, 320, "RUDDERS", &rel.fc_rud},      {657, 330, "SLATS", &rel.fc_slt},
        {657, 340, "FLAP DISAG", &rel.fc_flp},   {657, 350, "THROTTLES", &rel.fc_thr},
        {657, 360, "HYD SYSTEM", &rel.hydsys},   {657, 370, "S.A.S.", &rel.stbaug},
        {657, 380, "ASSYM FLAP", &rel.symflp},   {657, 390, "STAB TRIM", &rel.sttrim},
        {657, 400, "T. REVERSE", nullptr},       {657, 410, "ANTI-ICE", &rel.antice},
        {727, 300, "ENGINE #1", &rel.engine[0]}, {727, 310, "ENGINE #2", &rel.engine[1]},
        {727, 320, "ENGINE #3", &rel.engine[2]}, {727, 330, "ENGINE #4", &rel.engine[3]},
        {727, 340, "OIL PRES #1", &rel.oilpmp[0]}, {727, 350, "OIL PRES #2", &rel.oilpmp[1]},
        {727, 360, "OIL PRES #3", &rel.oilpmp[2]}, {727, 370, "OIL PRES #4", &rel.oilpmp[3]},
        {727, 390, "NOSE GEAR", &rel.lagear[0]}, {727, 400, "LEFT GEAR", &rel.lagear[1]},
        {727, 410, "RIGHT GEAR", &rel.lagear[2]},
    };
    for (const failure_label& l : labels) {
        int works = l.works == nullptr || *l.works;
        MACIBM_drstring(works ? PCOL_GREY_DARK : PCOL_RED, oseng + l.x, l.y, l.text, FONT_OWN);
    }
}

// Pages ---------------------------------------------------------------------------------------------

void init_ecam()
{
    MACIBM_fillrect(PCOL_BLACK, oseng + 647, 291, 150, 126, 0);
    drawn_page = ins.ecam_mode;
    fresh = 1;
    ins.tickle_ecam = 1;  // the moving parts draw afresh over the cleared display
    switch (ins.ecam_mode) {
    case ECAM_ENGINES: standard_engine_init(); break;
    case ECAM_FUEL: fuel_page_labels(); break;
    case ECAM_CONTROLS: MACIBM_bitmap(oseng + 648, 300, CONTROLS_PAGE); break;
    case ECAM_HYDRAULICS:
        MACIBM_bitmap(oseng + 648, 300, HYDRAULICS_PAGE);
        MACIBM_drstring(PCOL_WHITE, oseng + 657, 362, "HYD PRS A", FONT_OWN);
        MACIBM_drstring(PCOL_WHITE, oseng + 657, 380, "HYS PRS B", FONT_OWN);
        break;
    case ECAM_FAILURES: failures_page(); break;
    default: break;
    }
}

void update_ecam()
{
    // A new failure switches the page or, on the failure page, asks for it afresh.
    if (ins.ecam_mode != drawn_page || (ins.tickle_ecam && !fresh)) init_ecam();
    fresh = 0;
    switch (ins.ecam_mode) {
    case ECAM_ENGINES: standard_engine_update(); break;
    case ECAM_FUEL: fuel_page(); break;
    case ECAM_CONTROLS: controls_page(); break;
    case ECAM_HYDRAULICS: hydraulics_page(); break;
    default: break;
    }
    ins.tickle_ecam = 0;
}

}  // namespace sylvair
