// radio_stack.cpp -- the radio displays of the panel and the radio stack's controls: tuning
// knobs, volume, transponder code, audio and DME selection and the GPS waypoint buttons.
// Writes nav (frequencies, codes, selections, GPS waypoint), ins (tickle_gps, lock_GPS), the
// sound requests nsnd, and draws into window 0.
#include "panel/radio_stack.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/flight_instruments.h"
#include "panel/panel_draw.h"
#include "panel/panel_state.h"
#include "panel/radio_nav.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform_state.h"
#include "platform/raster.h"
#include "platform/text.h"
#include "sound/sound.h"
#include "systems/systems_state.h"
#include "world/nav_database.h"
#include "world/world_state.h"

namespace sylvair {

// NEVER lies far outside the ranges these readouts store, so the first comparison after start-up
// or a reset differs and forces a drawing.
constexpr int NEVER = -99999;      // old value before the first drawing
constexpr int DOTS_COL = PCOL_GREY_LIGHT;

// A panel with DME has no GPS, and the reverse: has_gps in radio_nav.cpp tests the same two
// supptype values negated, and the DME and GPS readouts share the screen area near osrad+499..641,
// rows 295..369.
static int has_dme() { return pln.supptype == 1 || pln.supptype == 7; }
// C++ % keeps the sign of a negative operand, so adding 360 and taking % again maps every int into
// 0..359; for example -5 becomes 355.
static int wrap360(int a) { return ((a % 360) + 360) % 360; }


// VOR/glideslope indicator -----------------------------------------------------------------------

static int vg_old_ntf = NEVER, vg_old_d = NEVER, vg_old_g = NEVER, vg_old_obs = NEVER;

// A 35-column course strip of a 360-column tape, its centre column at x.
static void course_strip(const int (*strip)[12], int first, int x, int top)
{
    // Tape column first+c is drawn at x-17+c, so column first+17 lands on x; wrap360 lets the
    // strip run across the 359/0 seam of the tape.
    for (int c = 0; c < 35; c++) {
        int w = wrap360(first + c);
        for (int r = 0; r < 12; r++) dc_pixel(x - 17 + c, top + r, strip[w][r]);
    }
}

// Each of the three parts (flag, needles, course strips) is redrawn only when its value changed or
// ins.tickle_all asks for a full redraw.
void update_VORandGS(int d, int g)
{
    int x = ins.x_loc[4], y = ins.y_loc[4], cy = y - 14;
    // The flag index follows nav.ntf: 0 no station, 1 TO, 2 FROM; intlim keeps a stray value from
    // indexing past the array.
    if (nav.ntf[0] != vg_old_ntf || ins.tickle_all) {
        static const char* const flags[3] = {"NAV", "TO", "FRM"};
        MACIBM_fillrect(PCOL_BLACK, x + 27, y - 18, 17, 7, 0);
        MACIBM_drstring(PCOL_RED, x + 27, y - 11, flags[intlim(nav.ntf[0], 0, 2)], FONT_OWN);
        vg_old_ntf = nav.ntf[0];
    }
    // Clamping to ±22 keeps both lines inside the 48-pixel surface, whose centre cy sits 24 pixels
    // in from its edges.
    d = intlim(d, -22, 22);
    g = intlim(g, -22, 22);
    if (d != vg_old_d || g != vg_old_g || ins.tickle_all) {
        int px = x, py = cy;
        MACIBM_startsurf3(x - 24, y - 38, 48, 48, PCOL_BLACK, &px, &py, 1);
        center_tick(px, py, DOTS_COL);
        little_ticks(px, py, 1.0f, 0.0f, DOTS_COL);
        little_ticks(px, py, 0.0f, 1.0f, DOTS_COL);
        // The vertical line at offset d is the course needle; the horizontal line at offset g is
        // the glideslope needle.
        MACIBM_line(PCOL_WHITE, px + d, py - 23, px + d, py + 22, 0);
        MACIBM_line(PCOL_WHITE, px - 23, py + g, px + 22, py + g, 0);
        MACIBM_finishsurf3();
        vg_old_d = d;
        vg_old_g = g;
    }
    // Truncating to whole degrees means fractional course changes do not redraw the strips.
    int obs = static_cast<int>(nav.obs[0]);
    if (obs != vg_old_obs || ins.tickle_all) {
        // The upper strip starts at obs-2 and the lower one at 178-obs, so the two tapes run in
        // opposite directions as the course turns.
        course_strip(ins.h_tape_col1, obs - 2, x, cy - 40);
        course_strip(ins.h_tape_col2, 178 - obs, x, cy + 30);
        vg_old_obs = obs;
    }
}

// DME --------------------------------------------------------------------------------------------

static float dme_d, dme_s, dme_t, dme_time = -1.0f;
static int dme_old_d = NEVER, dme_old_s = NEVER, dme_old_t = NEVER;

// Distance, ground speed and time to the station of NAV receiver dmesel, read once a second.
static void read_dme(int r, float elapsed)
{
    // Slant range in nautical miles, including the height difference to the station, as a DME
    // measures it.
    float dx = nav.vorx[r] - static_cast<float>(flt.x), dy = nav.vory[r] - static_cast<float>(flt.y);
    float slant = pythag3(dx, dy, nav.vorz[r] - flt.h) * con.mtrstonm;
    float previous = dme_d;
    // An exponential lag, 40% new and 60% old: with an old value of 10 and a slant of 12 the
    // reading becomes 10.8. After a reset dme_d is 0, so the first readings climb up from zero.
    dme_d = fltlim(0.4f * slant + 0.6f * previous, 0.0f, 999.0f);
    // Ground speed is the change of the smoothed distance per hour, positive both toward and away
    // from the station: 0.8 nm over 2 s gives 1440, clipped to 999.
    dme_s = fltlim(std::fabs(dme_d - previous) / elapsed * 3600.0f, 0.0f, 999.0f);
    // Minutes to the station; a zero speed shows 999 and avoids dividing by zero.
    dme_t = dme_s > 0.0f ? fltlim(dme_d / dme_s * 60.0f, 0.0f, 999.0f) : 999.0f;
    dme_time = msc.elap_time;
}

// dme_time starts at -1, so the first call reads at once; after that a reading comes only once
// more than a second has passed. Between readings the call returns unless tickle_all asks for the
// stored values to be drawn again.
void update_DME()
{
    float elapsed = msc.elap_time - dme_time;
    int r = intlim(nav.dmesel, 0, 1);
    if (elapsed > 1.0f)
        read_dme(r, elapsed);
    else if (!ins.tickle_all)
        return;
    // Beyond 50 nm or without a station the readout shows dots. Setting the old values to NEVER
    // means the dots are drawn once, and the next valid reading clears the box before drawing its
    // numbers.
    if (dme_d > 50.0f || !nav.goodnav[r]) {
        if (dme_old_d == NEVER && !ins.tickle_all) return;
        MACIBM_fillrect(PCOL_BLACK, osrad + 501, 304, 94, 7, 0);
        MACIBM_drstring(PCOL_GREEN, osrad + 501, 311, "...", FONT_OWN);
        MACIBM_drstring(PCOL_GREEN, osrad + 534, 311, "...", FONT_OWN);
        MACIBM_drstring(PCOL_GREEN, osrad + 567, 311, "..", FONT_OWN);
        dme_old_d = dme_old_s = dme_old_t = NEVER;
        return;
    }
    // The distance is compared in tenths, so it redraws at each 0.1 nm change it shows with one
    // decimal.
    int dd = round(10.0f * dme_d), ss = static_cast<int>(dme_s), tt = static_cast<int>(dme_t);
    if (dme_old_d == NEVER) MACIBM_fillrect(PCOL_BLACK, osrad + 501, 304, 94, 7, 0);
    if (dd != dme_old_d || ins.tickle_all) fltnum(osrad + 501, 304, dme_d, 3, 1, PCOL_GREEN, 3, 0, 1);
    if (ss != dme_old_s || ins.tickle_all) intnum(osrad + 534, 304, ss, 3, PCOL_GREEN, 3, 1, 1);
    if (tt != dme_old_t || ins.tickle_all) intnum(osrad + 567, 304, tt, 2, PCOL_GREEN, 3, 1, 1);
    dme_old_d = dd;
    dme_old_s = ss;
    dme_old_t = tt;
}

// ADF and RMI ------------------------------------------------------------------------------------

static float adf_needle;
static int adf_old_a = NEVER, adf_old_card = NEVER;

// A needle through the centre of a card with its arrow head tip 25 pixels out at angle a.
static void adf_arrow(int cx, int cy, int a, int col)
{
    // The tip sits 25 pixels out at angle a; screen y grows downward, hence the minus on the
    // cosine term.
    int tx = cx + static_cast<int>(25.0f * lookup_sin[wrap360(a)]);
    int ty = cy - static_cast<int>(25.0f * lookup_cos[wrap360(a)]);
    // The 50-pixel shaft runs back from the tip through the centre to an equal length on the far
    // side; the two 7-pixel strokes at ±150 degrees form the head.
    needle(tx, ty, a + 180, 50.0f, col, 0);
    needle(tx, ty, a + 150, 7.0f, col, 0);
    needle(tx, ty, a - 150, 7.0f, col, 0);
}

void update_ADF()
{
    int x = ins.x_loc[8], y = ins.y_loc[8], cy = y - 14;
    // Relative bearing = true bearing − heading; +720 keeps the value positive before % for
    // results down to -720, and wrap360 covers the rest.
    int a = static_cast<int>(bearing_to(nav.adfx, nav.adfy) - flt.psi + 720.0f) % 360;
    a = wrap360(a);
    // The needle turns the short way, at most 90 degrees per unit of msc.prd (4.5 degrees when
    // msc.prd is 0.05). Without a station adfx and adfy are unchanged, so it keeps pointing at the
    // last one.
    float turn = fltwrap(static_cast<float>(a) - adf_needle, -180.0f, 180.0f);
    float most = 90.0f * msc.prd;
    adf_needle = fltwrap(adf_needle + fltlim(turn, -most, most), 0.0f, 360.0f);
    int shown = static_cast<int>(adf_needle);
    // The whole dial is repainted only when the shown needle or the card has moved 3 degrees or
    // more, or on the first drawing.
    int moved = adf_old_a == NEVER || std::abs(static_cast<int>(fltwrap(static_cast<float>(shown - adf_old_a), -180.0f, 180.0f))) >= 3;
    int turned = adf_old_card == NEVER || std::abs(ins.adf_card - adf_old_card) >= 3;
    if (!moved && !turned && !ins.tickle_all) return;
    MACIBM_fillcircle(PCOL_BLACK, x, cy, 45);
    int px = x, py = cy;
    MACIBM_startsurf3(x - 46, cy - 46, 92, 92, PCOL_BLACK, &px, &py, 0);
    plot_card(px, py, ins.adf_card, 45);
    adf_arrow(px, py, shown, PCOL_YELLOW);
    MACIBM_finishsurf3();
    adf_old_a = shown;
    adf_old_card = ins.adf_card;
}

static int rmi_old_h = NEVER, rmi_old_q = NEVER;

void update_RMI()
{
    int x = ins.x_loc[4], y = ins.y_loc[4], cy = y - 14;
    // The card follows the gyro's magnetic heading; while rel.ss_dgy is zero it holds the last
    // drawn heading.
    int h = static_cast<int>(ins.psimag);
    if (!rel.ss_dgy && rmi_old_h != NEVER) h = rmi_old_h;
    // The needle points at NAV 0's station on the magnetic card: magnetic = true - east variation.
    int q = wrap360(static_cast<int>(bearing_to(nav.vorx[0], nav.vory[0]) - static_cast<float>(env.mvar)));
    // The wrapped differences make 359 to 1 count as a 2-degree move; the NEVER case is caught
    // separately on the next line.
    int moved = std::abs(static_cast<int>(fltwrap(static_cast<float>(h - rmi_old_h), -180.0f, 180.0f))) > 2 ||
                std::abs(static_cast<int>(fltwrap(static_cast<float>(q - rmi_old_q), -180.0f, 180.0f))) > 2;
    if (!moved && rmi_old_h != NEVER && !ins.tickle_all) return;
    MACIBM_fillcircle(PCOL_BLACK, x, cy, 45);
    int px = x, py = cy;
    MACIBM_startsurf3(x - 46, cy - 46, 92, 92, PCOL_BLACK, &px, &py, 0);
    plot_card(px, py, h, 45);
    // The needle angle is measured from the top of the card: a station at 030 with a heading of
    // 350 gives -320, which is the same direction as 40 degrees.
    needle(px, py, q - h, 35.0f, PCOL_YELLOW, 0);
    MACIBM_finishsurf3();
    rmi_old_h = h;
    rmi_old_q = q;
}

// GPS receiver -----------------------------------------------------------------------------------

// The identifier letter of a GPS code: 0 blank, 1..10 digits, 11..36 letters.
static char gps_char(int code)
{
    // The inverse of gps_letter_code, so a lower-case identifier comes back in upper case.
    if (code >= 1 && code <= 10) return static_cast<char>('0' + code - 1);
    if (code >= 11 && code <= 36) return static_cast<char>('A' + code - 11);
    return ' ';
}

// The name and identifier of the GPS waypoint, if its index is valid.
static int gps_waypoint(const char** name, const char** id)
{
    // The index must lie within both the loaded count and the array; on failure the outputs are
    // left untouched, which is why callers set them to "" first.
    int k = nav.gps_index;
    if (nav.gps_index_mode == 1) {
        if (k < 0 || k > env.aptmax || k >= APT_DIM) return 0;
        *name = apt_name[k];
        *id = apt_id[k];
        return 1;
    }
    if (k < 0 || k > env.navmax || k >= NAV_DIM) return 0;
    *name = nav_name[k];
    *id = nav_id[k];
    return 1;
}

static void gps_waypoint_line()
{
    const char* name = "";
    const char* id = "";
    gps_waypoint(&name, &id);
    // The name is cut at 40 characters. The letters come from the dialled gps_id codes rather than
    // from the identifier string, so during letter editing the display shows what was dialled.
    char text[41], letters[5];
    int n = 0;
    for (; n < 40 && name[n]; n++) text[n] = name[n];
    text[n] = 0;
    for (int k = 0; k < 4; k++) letters[k] = gps_char(nav.gps_id[k]);
    letters[4] = 0;
    MACIBM_fillrect(PCOL_BLACK, osrad + 499, 305, 118, 8, 0);
    MACIBM_drstring(PCOL_GREEN, osrad + 499, 312, text, FONT_OWN);
    MACIBM_fillrect(PCOL_BLACK, osrad + 499, 320, 26, 8, 0);
    MACIBM_drstring(PCOL_GREEN, osrad + 499, 327, letters, FONT_OWN);
}

static int gps_old_d = NEVER, gps_old_crs = NEVER, gps_old_dis = NEVER, gps_old_spd = NEVER, gps_old_min = NEVER;

// The course-deviation needle at pixel offset d (positive left of centre) and the scale marks.
static void plot_GPS_cdi(int d, int col)
{
    // The 3-pixel needle box can cover a scale mark (at d = 0 it spans column 585), so the marks
    // are drawn again after every needle plot or erase.
    MACIBM_fillrect(col, osrad + 584 - d, 321, 3, 5, 0);
    for (int c : {560, 585, 610}) MACIBM_line(PCOL_GREEN, osrad + c, 318, osrad + c, 328, 0);
}

void update_GPS()
{
    int redraw = ins.tickle_all || ins.tickle_gps;
    // Under tickle_all this call does not draw the waypoint line; radio_clicks draws it through
    // plotnavfrq(RX_GPS) in its full redraw. The tickle_gps request is used up here.
    if (ins.tickle_gps && !ins.tickle_all) gps_waypoint_line();
    ins.tickle_gps = 0;
    // Three pixels per unit of hdef[0]. The sign is flipped because a positive d moves the box
    // left: an hdef of 2 gives d = -6, the box at column 590.
    int d = intlim(round(-nav.hdef[0] * 3.0f), -25, 25);
    if (d != gps_old_d || redraw) {
        if (gps_old_d != NEVER) plot_GPS_cdi(gps_old_d, PCOL_BLACK);
        plot_GPS_cdi(d, PCOL_GREEN);
        gps_old_d = d;
    }
    // Magnetic course = true course - east variation.
    int crs = wrap360(round(nav.gps_crs - static_cast<float>(env.mvar)));
    if (crs != gps_old_crs || redraw) intnum(osrad + 530, 320, crs, 3, PCOL_GREEN, 3, 1, 1);
    gps_old_crs = crs;
    float nm = nav.gps_dis * con.mtrstonm;
    // Clamping the float before rounding keeps huge distances from overflowing the int conversion.
    int dis = intlim(round(fltlim(nm, 0.0f, 9999.0f)), 0, 9999);
    if (dis != gps_old_dis || redraw) intnum(osrad + 499, 335, dis, 4, PCOL_GREEN, 3, 1, 1);
    gps_old_dis = dis;
    int spd = intlim(round(fltlim(flt.v * con.msctokts, 0.0f, 9999.0f)), 0, 9999);
    if (spd != gps_old_spd || redraw) intnum(osrad + 540, 335, spd, 4, PCOL_GREEN, 3, 1, 1);
    gps_old_spd = spd;
    // Metres divided by metres per minute gives minutes: 18520 m at 100 m/s is 3.09, shown as 3.
    // Below 0.1 m/s the reading is pinned at 9999.
    float minutes = flt.v > 0.1f ? nav.gps_dis / (flt.v * 60.0f) : 9999.0f;
    int mins = intlim(round(fltlim(minutes, 0.0f, 9999.0f)), 0, 9999);
    if (mins != gps_old_min || redraw) intnum(osrad + 580, 335, mins, 3, PCOL_GREEN, 3, 1, 1);
    gps_old_min = mins;
}

// Radar altimeter --------------------------------------------------------------------------------

static int ra_old_needle = NEVER, ra_old_bug = NEVER;
// Starts at 0, so no callout sounds until the aircraft has first been above the decision height.
static int ra_armed;  // the aircraft has been above the decision height since the last callout

// The dial has two scales: 0..500 ft over the first 180 degrees, then 500..2500 ft over 72 more,
// up to 252. For example 250 ft gives 90 and 1500 ft gives 216.
int radalt_dial_angle(float ft)
{
    float h = fltlim(ft, 0.0f, 2500.0f);
    return static_cast<int>(h < 500.0f ? h * 180.0f / 500.0f : (h - 500.0f) * 180.0f / 5000.0f + 180.0f);
}

// The minimums callout sounds once each time the height drops below ins.radalt_ft after it has
// been above; climbing back above re-arms it.
void update_radalt()
{
    float ft = radalt_height_ft();
    if (ft > ins.radalt_ft) ra_armed = 1;
    if (ra_armed && ft < ins.radalt_ft) {
        nsnd.minimums++;
        play_buffer(SOUND_MINIMUMS, 0);
        ra_armed = 0;
    }
    int a = radalt_dial_angle(ft), b = radalt_dial_angle(ins.radalt_ft);
    // Redrawn only when the needle or the bug moves more than 2 degrees; NEVER makes the first
    // difference large.
    if (std::abs(a - ra_old_needle) <= 2 && std::abs(b - ra_old_bug) <= 2 && !ins.tickle_all) return;
    int x = ins.x_loc[4], cy = ins.y_loc[4] - 14;
    // The old poles are erased in black before the new ones are drawn; under tickle_all only the
    // new ones are drawn.
    if (ra_old_needle != NEVER && !ins.tickle_all) {
        pole(x, cy, ra_old_needle, 26.0f, 10, PCOL_BLACK);
        pole(x, cy, ra_old_bug, 26.0f, 16, PCOL_BLACK);
    }
    // The bug is drawn before the needle, so the needle lies on top where they overlap.
    pole(x, cy, b, 26.0f, 16, 19);
    pole(x, cy, a, 26.0f, 10, PCOL_WHITE);
    ra_old_needle = a;
    ra_old_bug = b;
}

// Marker beacons and Morse identifier ------------------------------------------------------------

static int marker_tick = NEVER;
// -1 matches neither the dark (0) nor the lit (1) state, so each light is drawn on the first pass.
static int marker_drawn[3] = {-1, -1, -1};

// The marker lights, on each new event tick: flags, beeps and the lights' flashing.
static void marker_lights()
{
    // marker_step runs once per change of msc.cntr10, so each tick of the ten-tick cycle beeps
    // once however many frames it lasts; tickle_all runs it again.
    if (msc.cntr10 == marker_tick && !ins.tickle_all) return;
    marker_tick = msc.cntr10;
    marker_step(intlim(msc.cntr10, 0, 9));
    for (int m = 0; m < 3; m++) {
        // A full redraw paints every light dark; the next tick draws the real states.
        int lit = ins.tickle_all ? 0 : marker_lit(m);
        if (lit == marker_drawn[m] && !ins.tickle_all) continue;
        // Bitmaps come in pairs per marker, dark then lit: 154+2m and 155+2m.
        MACIBM_bitmap(osrad + 493 + 15 * m, 276, 154 + 2 * m + lit);
        marker_drawn[m] = lit;
    }
}

void update_morse()
{
    // Both steps can call key_beep; the Morse key runs second, so its send decides nsnd.key for
    // the frame.
    marker_lights();
    key_morse();
}

// Readouts ---------------------------------------------------------------------------------------

void plotnavfrq(int receiver)
{
    // Frequencies are shown as two digits of MHz minus 100, so 113 shows 13, followed by the
    // hundredths. The upper row appears only on DME panels.
    static const int rows[2] = {332, 381};
    switch (receiver) {
    case RX_NAV0:
    case RX_NAV1:
        if (receiver == RX_NAV0 && !has_dme()) return;
        intnum(osrad + 594, rows[receiver], nav.nf[receiver] - 100, 2, PCOL_GREEN, 3, 1, 1);
        intnum(osrad + 614, rows[receiver], nav.nf100[receiver], 2, PCOL_GREEN, 3, 1, 1);
        break;
    case RX_COM0:
    case RX_COM1: {
        int c = receiver - RX_COM0;
        if (c == 0 && !has_dme()) return;
        intnum(osrad + 526, rows[c], nav.cf[c] - 100, 2, PCOL_GREEN, 3, 1, 1);
        intnum(osrad + 546, rows[c], nav.cf100[c], 2, PCOL_GREEN, 3, 1, 1);
        break;
    }
    case RX_ADF:
        if (!ins.avail[8]) return;
        intnum(ins.x_loc[8] - 13, ins.y_loc[8] + 45, nav.adf1, 1, PCOL_GREEN, 3, 1, 1);
        intnum(ins.x_loc[8] - 3, ins.y_loc[8] + 45, nav.adf2, 1, PCOL_GREEN, 3, 1, 1);
        intnum(ins.x_loc[8] + 7, ins.y_loc[8] + 45, nav.adf3, 1, PCOL_GREEN, 3, 1, 1);
        break;
    case RX_GPS:
        // The GPS waypoint line uses the DME's area, so it is drawn only on panels without DME.
        if (!has_dme()) gps_waypoint_line();
        break;
    case RX_XPDR: {
        const int digits[4] = {nav.tran1, nav.tran2, nav.tran3, nav.tran4};
        for (int k = 0; k < 4; k++) intnum(osrad + 565 + 20 * k, 428, digits[k], 1, PCOL_GREEN, 3, 1, 1);
        break;
    }
    default: break;
    }
}

void plotvol(int receiver, int draw)
{
    static const int rows[2] = {360, 409};
    int r = intlim(receiver, 0, 1);
    // The knob turns from -135 to +135 degrees over volume 0..1; a volume of 0.5 points straight
    // up.
    int a = round(-135.0f + 270.0f * fltlim(nav.vol[r], 0.0f, 1.0f));
    needle(osrad + 505, rows[r], a, 9.0f, draw ? PCOL_GREEN : PCOL_BLACK, 10);
}

// Tuning -----------------------------------------------------------------------------------------

void NAVinc(int* mhz, int receiver, int step)
{
    *mhz = intwrap(intlim(*mhz, 108, 117) + step, 108, 117);
    // The value is clamped first and then wrapped: 117 + 1 gives 108 and 108 − 1 gives 117.
    plotnavfrq(receiver);
}

void COMinc(int* mhz, int receiver, int step)
{
    *mhz = intwrap(intlim(*mhz, 118, 134) + step, 118, 134);
    plotnavfrq(receiver);
}

void HUNinc(int* hundredths, int receiver, int step)
{
    // Channels 50 kHz apart: 95 steps up to 0 and 0 down to 95.
    *hundredths = intwrap(intlim(*hundredths, 0, 95) + step, 0, 99);
    plotnavfrq(receiver);
}

void ADFinc(int* digit_value, int receiver, int step)
{
    *digit_value = intwrap(intlim(*digit_value, 0, 9) + step, 0, 9);
    // Each ADF digit wraps on its own, 0..9; the three digits form the kHz frequency that tune_adf
    // reads.
    plotnavfrq(receiver);
}

void XPNinc(int* digit_value, int receiver, int step)
{
    *digit_value = intwrap(intlim(*digit_value, 0, 7) + step, 0, 7);
    // Transponder digits run 0..7 only.
    plotnavfrq(receiver);
}

void VOLinc(int receiver, float step)
{
    int r = intlim(receiver, 0, 1);
    // The old needle is erased in black before the volume changes, because plotvol computes its
    // angle from the stored volume.
    plotvol(r, 0);
    nav.vol[r] = fltlim(nav.vol[r] + step, 0.0f, 1.0f);
    plotvol(r, 1);
}

// Clicks -----------------------------------------------------------------------------------------

// +1 for a click in the upper half of a box (above row split), -1 in the lower half, 0 outside.
static int knob(int x, int y, int x1, int y1, int w, int h, int split)
{
    if (!intbox(x, y, x1, y1, x1 + w, y1 + h)) return 0;
    // Clicks above split tune up and clicks at or below it tune down.
    return y < split ? 1 : -1;
}

// One row of the stack: volume, COM and NAV knobs of radio c (0 upper, 1 lower).
static void radio_row(int x, int y, int c)
{
    // The two rows lie 49 pixels apart, each split halfway down its 24-pixel knobs. The hundredths
    // knobs step by 5, one 50 kHz channel, and the volume knob by 0.1.
    int top = c == 0 ? 348 : 397, split = top + 12;
    int s = knob(x, y, osrad + 590, top, 24, 24, split);
    if (s) NAVinc(&nav.nf[c], c, s);
    s = knob(x, y, osrad + 614, top, 24, 24, split);
    if (s) HUNinc(&nav.nf100[c], c, 5 * s);
    s = knob(x, y, osrad + 522, top, 24, 24, split);
    if (s) COMinc(&nav.cf[c], RX_COM0 + c, s);
    s = knob(x, y, osrad + 546, top, 24, 24, split);
    if (s) HUNinc(&nav.cf100[c], RX_COM0 + c, 5 * s);
    s = knob(x, y, osrad + 493, top, 24, 24, split);
    if (s) VOLinc(c, 0.1f * static_cast<float>(s));
}

static void audio_lights()
{
    // Buttons left to right: ADF, NAV 0, NAV 1, COM 0, COM 1; bitmap 153 marks the selected one
    // and 152 the others.
    static const int selects[5] = {RX_ADF, RX_NAV0, RX_NAV1, RX_COM0, RX_COM1};
    for (int k = 0; k < 5; k++) MACIBM_bitmap(osrad + 545 + 20 * k, 281, nav.radout == selects[k] ? 153 : 152);
}

static void dme_lights()
{
    // Bitmap 151 marks the selected DME receiver and 150 the other.
    MACIBM_bitmap(osrad + 602, 300, nav.dmesel == 0 ? 151 : 150);
    MACIBM_bitmap(osrad + 620, 300, nav.dmesel == 1 ? 151 : 150);
    MACIBM_drstring(PCOL_GREEN_MED, osrad + 515, 320, "nm", FONT_OWN);
    MACIBM_drstring(PCOL_GREEN_MED, osrad + 546, 320, "kt", FONT_OWN);
    MACIBM_drstring(PCOL_GREEN_MED, osrad + 575, 320, "min", FONT_OWN);
}

// The index of the next waypoint of the present kind in direction dir, wrapping; unchanged when
// the list holds none.
static int next_waypoint(int index, int dir)
{
    // At most last+1 steps are tried, wrapping at both ends. With index 5, dir +1, last 7 and the
    // only match at 2, the search visits 6, 7, 0, 1, 2 and returns 2.
    int mode = nav.gps_index_mode;
    int last = mode == 1 ? intlim(env.aptmax, 0, APT_DIM - 1) : intlim(env.navmax, 0, NAV_DIM - 1);
    int k = intlim(index, 0, last);
    for (int n = 0; n <= last; n++) {
        k += dir;
        if (k > last) k = 0;
        if (k < 0) k = last;
        if (mode == 1 ? apt_type[k] == 1 : nav_type[k] == mode) return k;
    }
    return index;
}

static int& last_of_kind()
{
    // A reference to the remembered index of the present mode: 1 uses gps_apt_index, 3
    // gps_vor_index, and any other mode gps_ndb_index.
    return nav.gps_index_mode == 1 ? nav.gps_apt_index : nav.gps_index_mode == 3 ? nav.gps_vor_index : nav.gps_ndb_index;
}

static void gps_buttons(int x, int y)
{
    if (!intbox(x, y, osrad + 500, 303, osrad + 641, 369)) return;
    // Any click in the GPS area asks update_GPS for a full redraw of its readouts.
    ins.tickle_gps = 1;
    if (intrange(x, osrad + 621, osrad + 641)) {
        // The right-hand column picks the kind by row: top 1, middle 3, bottom 2. Switching
        // restores the remembered index of that kind, leaves letter mode and locks the course
        // again.
        nav.gps_index_mode = y < 325 ? 1 : y < 347 ? 3 : 2;
        nav.gps_index = last_of_kind();
        nav.gps_scroll_mode = 0;
        ins.lock_GPS = 1;
    }
    if (intbox(x, y, osrad + 536, 349, osrad + 556, 369)) {
        // Holding the button for more than a second speeds up the scroll: msc.prd × 100 steps,
        // 1..100, so 5 steps per call when msc.prd is 0.05.
        int steps = msc.dragtime > 1.0f ? intlim(round(msc.prd * 100.0f), 1, 100) : 1;
        int dir = y < 359 ? -1 : 1;
        int k = nav.gps_scroll_mode;
        // Scroll modes 1..4 edit one identifier letter code, wrapping over 0..36; mode 0 steps
        // through the waypoints of the present kind.
        if (k >= 1 && k <= 4) {
            nav.gps_id[k - 1] = intwrap(intlim(nav.gps_id[k - 1], 0, 36) + steps * dir, 0, 36);
        } else {
            for (int s = 0; s < steps; s++) nav.gps_index = next_waypoint(nav.gps_index, dir);
            ins.lock_GPS = 1;
        }
    }
    // The mode button cycles 0, 1, 2, 3, 4 and back to 0.
    if (intbox(x, y, osrad + 593, 349, osrad + 613, 369)) nav.gps_scroll_mode = (intlim(nav.gps_scroll_mode, 0, 4) + 1) % 5;
    const char* name = "";
    const char* id = "";
    // In letter mode the dialled identifier is looked up, and the waypoint changes only when a
    // different match is found. Otherwise the codes are set from the present waypoint, so the
    // display matches it.
    if (nav.gps_scroll_mode != 0) {
        char want[5];
        for (int k = 0; k < 4; k++) want[k] = gps_char(nav.gps_id[k]);
        want[4] = 0;
        int found = nav.gps_index_mode == 1 ? find_airport(want) : find_navaid(want, nav.gps_index_mode);
        if (found >= 0 && found != nav.gps_index) {
            nav.gps_index = found;
            ins.lock_GPS = 1;
        }
    } else if (gps_waypoint(&name, &id)) {
        for (int k = 0; k < 4; k++) nav.gps_id[k] = gps_letter_code(id[k]);
    }
    // Stores the index for this kind, so switching back to the kind returns to it.
    last_of_kind() = nav.gps_index;
    plotnavfrq(RX_GPS);
}

void radio_clicks(int x, int y)
{
    int dme = has_dme();
    if (dme) radio_row(x, y, 0);
    radio_row(x, y, 1);
    if (ins.avail[8])
        for (int k = 0; k < 3; k++) {
            int* digits[3] = {&nav.adf1, &nav.adf2, &nav.adf3};
            // Three 20-pixel knobs under the ADF, split halfway down their 24-pixel height.
            int s = knob(x, y, ins.x_loc[8] - 25 + 20 * k, ins.y_loc[8] + 58, 20, 24, ins.y_loc[8] + 70);
            if (s) ADFinc(digits[k], RX_ADF, s);
        }
    int* code[4] = {&nav.tran1, &nav.tran2, &nav.tran3, &nav.tran4};
    for (int k = 0; k < 4; k++) {
        int s = knob(x, y, osrad + 561 + 20 * k, 443, 20, 20, 455);
        if (s) XPNinc(code[k], RX_XPDR, s);
    }
    int audio = intbox(x, y, osrad + 540, 275, osrad + 640, 290);
    // The ADF button lies left of osrad+560; the next four map to 0..3, which are
    // RX_NAV0..RX_COM1.
    if (audio) nav.radout = x < osrad + 560 ? RX_ADF : intlim((x - osrad - 560) / 20, 0, 3);
    if (audio || ins.tickle_all) audio_lights();
    // DME buttons exist only on DME panels, and GPS buttons only on panels without DME.
    int dme_hit = dme && intbox(x, y, osrad + 600, 295, osrad + 640, 315);
    if (dme_hit) nav.dmesel = x < osrad + 620 ? 0 : 1;
    if (dme_hit || (dme && ins.tickle_all)) dme_lights();
    if (!dme) gps_buttons(x, y);
    // Under tickle_all every readout from RX_NAV0 to RX_XPDR is drawn again, along with the volume
    // knobs the panel has.
    if (!ins.tickle_all) return;
    for (int r = RX_NAV0; r <= RX_XPDR; r++) plotnavfrq(r);
    if (dme) plotvol(0, 1);
    plotvol(1, 1);
}

// Forgets every drawn value, lag and armed callout (start-up, each test).
void reset_radio_stack()
{
    // Setting the old values to NEVER makes every readout draw on its next call. A dme_time of -1
    // makes the first DME call read at once, and ra_armed = 0 keeps the minimums callout quiet
    // until the aircraft is first above the decision height.
    vg_old_ntf = vg_old_d = vg_old_g = vg_old_obs = NEVER;
    dme_d = dme_s = dme_t = 0.0f;
    dme_time = -1.0f;
    dme_old_d = dme_old_s = dme_old_t = NEVER;
    adf_needle = 0.0f;
    adf_old_a = adf_old_card = NEVER;
    rmi_old_h = rmi_old_q = NEVER;
    gps_old_d = gps_old_crs = gps_old_dis = gps_old_spd = gps_old_min = NEVER;
    ra_old_needle = ra_old_bug = NEVER;
    ra_armed = 0;
    marker_tick = NEVER;
    for (int& m : marker_drawn) m = -1;
}

}  // namespace sylvair
