// flight_instruments.cpp -- the flight instruments: round gauges of the standard panel and the
// tapes and EFIS forms of the glass panel. Each keeps the key it last drew and redraws only
// when the key changes or the panel asks for a full redraw (ins.tickle_all). A failed
// instrument keeps its last key, so it freezes.
#include "panel/flight_instruments.h"

#include <cmath>
#include <iterator>

#include "aircraft/aircraft_parts.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_draw.h"
#include "panel/panel_state.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/platform_state.h"
#include "platform/raster.h"
#include "platform/text.h"
#include "sound/sound.h"
#include "systems/joystick.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {

// Any real key differs from this by far more than the two-degree dead band used below, so the
// first update after a reset always draws.
constexpr int NEVER = -99999;  // old key before the first drawing

// Panel type 2 is the glass panel; every instrument below picks its tape or EFIS form on this test
// and its round gauge otherwise.
static int glass() { return pln.paneltype == 2; }
// On the glass panel nothing draws while the first EFIS screen is dark.
static int efis_dark() { return glass() && !rel.efis_1; }
// The % operator keeps the sign of its left side, so the second +360 and % is what makes negatives
// valid table indices: -30 gives -30, then 330, then 330.
static int wrap360(int a) { return ((a % 360) + 360) % 360; }
// Column offset of the point at compass angle a and radius r from a centre, with 0 degrees
// pointing up: a = 90, r = 50 gives 50.
static int ix(int a, float r) { return flt_to_int(r * lookup_sin[wrap360(a)]); }
// Row offset of the same point; it is negated because screen rows grow downwards, so a = 0, r = 50
// gives -50.
static int iy(int a, float r) { return -flt_to_int(r * lookup_cos[wrap360(a)]); }

// Lettering on a dial face inside the sweep of its needle: column of the first letter and
// baseline row from the dial centre, colour, text.
struct face_letters {
    // Offsets are from the dial centre, so the same table serves the dial wherever the panel
    // places it.
    int dx, dy, col;
    const char* text;
};
constexpr int PCOL_PLACARD = 32;
constexpr face_letters ASI_LETTERS[] = {{-23, 27, PCOL_PLACARD, "AIRSPEED"}};
constexpr face_letters ALT_LETTERS[] = {{-8, -21, PCOL_PLACARD, "ALT"}, {-29, 30, PCOL_GREY_MID, "FEET"}};
constexpr face_letters VVI_LETTERS[] = {{-32, -7, PCOL_PLACARD, "UP"},
                                        {-32, 15, PCOL_PLACARD, "DN"},
                                        {-25, 19, PCOL_PLACARD, "VERT SPEED"},
                                        {-16, 28, PCOL_GREY_MID, "100 FPM"}};

// Erasing a needle in the face colour takes the letters it crossed with it, so the dial is
// lettered again under every new needle.
static void letter_face(const face_letters* letters, int n, int x, int y)
{
    // Callers pass std::size of a constexpr table, so n always matches the entries.
    for (int k = 0; k < n; k++)
        MACIBM_drstring(letters[k].col, x + letters[k].dx, y + letters[k].dy, letters[k].text, FONT_OWN);
}

// Pixels of an annulus between two dial angles, clockwise from a1 to a2, in the locked surface.
static void arc_band(int cx, int cy, int r1, int r2, int a1, int a2, int col)
{
    // The band never wraps through zero; a reversed range draws nothing.
    if (a2 < a1) return;
    for (int r = r1; r <= r2; r++) {
        // Angle step of half a pixel along radius r, in degrees: r = 40 gives 0.5 / 40 rad, about
        // 0.72 degrees. The r > 0 guard keeps radius 0 from dividing by zero.
        float step = 0.5f / static_cast<float>(r > 0 ? r : 1) * con.radtodeg;
        for (float a = static_cast<float>(a1); a <= static_cast<float>(a2); a += step) {
            float rad = a * con.degtorad;
            int x = cx + round(static_cast<float>(r) * std::sin(rad)), y = cy - round(static_cast<float>(r) * std::cos(rad));
            // Points falling outside the locked surface are dropped, not clipped by the raster
            // calls.
            if (x >= 0 && x < surf3_dx && y >= 0 && y < surf3_dy) MACIBM_hspoint(col, x, y);
        }
    }
}

// Airspeed -------------------------------------------------------------------------------------

static int asi_old_a, asi_old_d, asi_old_max;
// Key of the glass tape: the speed in half knots.
static int asi_old_i;
// Last Mach number printed on the glass tape.
static float asi_old_mach;

// Indicator units of the dial: knots, or statute miles per hour.
static float dial_units(float kts) { return pln.asi_units == 2 ? kts : kts * con.nm_to_sm; }

// Speed raised to the dial's power; a linear dial may start below zero (a helicopter's Vmin).
static float powered(float v) { return pln.ASpwr == 1.0f ? v : std::pow(fltmax2(v, 0.0f), pln.ASpwr); }

// Angle of the needle for speed v: its powered distance above Vmin times ins.indtoASI, so Vmin
// sits at 0 degrees. For a linear dial with Vmin 40 and a factor of 2, 100 gives 120 degrees. The
// float is clamped before conversion so huge speeds cannot overflow, then the angle is held to
// 0..330.
int asi_dial_angle(float v)
{
    // For a nonlinear dial, powered clamps v at 0 first, because a negative base with a fractional
    // power gives NaN.
    float a = (powered(v) - powered(pln.Vmin)) * ins.indtoASI;
    return intlim(flt_to_int(fltlim(a, -1.0f, 331.0f)), 0, 330);
}

// The maximum-speed pointer of jets: the Mach limit as an indicated speed, never beyond Vne.
static void asi_max_pointer(int x, int y, int needle_moved)
{
    // The Mach limit times the local speed of sound, scaled by the square root of atm.crtsig and
    // converted to knots, bounded so a bad atmosphere cannot give an absurd angle.
    float s = fltlim(pln.Mmo * atm.a * std::sqrt(atm.crtsig) * con.msctokts, 0.0f, 99999.0f);
    // The pointer never passes Vne, taken in dial units like every other speed on the dial.
    int m = intlim(wrap360(asi_dial_angle(fltmin2(dial_units(s), pln.Vne))), 0, 350);
    // It also redraws when the speed needle moved, because erasing that needle in black may have
    // cut through the pointer.
    if (!ins.tickle_all && !needle_moved && std::abs(m - asi_old_max) <= 2) return;
    // On a full redraw the background is already fresh, so there is nothing to erase.
    if (!ins.tickle_all && asi_old_max != NEVER) pole(x, y, asi_old_max, 35.0f, 15, PCOL_BLACK);
    pole(x, y, m, 35.0f, 15, PCOL_RED);
    asi_old_max = m;
}

// Round airspeed dial: needle angle key a and whole-knot key d, with the optional knot strip for
// AStype 3.
static void update_airspeed_round(int x, int y)
{
    // The knot key d uses the raw knots, while the angle converts to the dial's units first.
    int a = asi_dial_angle(dial_units(flt.vind)), d = round(flt.vind);
    // A failed indicator (rel.ss_asi false) keeps its last keys once it has drawn, so the needle
    // freezes where it was.
    if (!rel.ss_asi && asi_old_a != NEVER) {
        a = asi_old_a;
        d = asi_old_d;
    }
    // The strip of AStype 3 shows single knots, so it redraws on every knot; plain dials ignore
    // moves of two degrees or less.
    int moved = pln.AStype == 3 ? d != asi_old_d : std::abs(a - asi_old_a) > 2;
    if (moved || ins.tickle_all) {
        // The old needle is erased in black before anything new is drawn over it.
        if (!ins.tickle_all && asi_old_a != NEVER) needle(x, y, asi_old_a, 35.0f, PCOL_BLACK, 10);
        if (pln.AStype == 3) {
            // Knots on a scrolling strip, two pixels per knot, in a framed window.
            MACIBM_line(PCOL_GREY_DARK, x - 16, y - 30, x + 17, y - 30, 0);
            MACIBM_line(PCOL_GREY_DARK, x - 16, y - 30, x - 16, y - 16, 0);
            MACIBM_line(PCOL_GREY_MID, x - 16, y - 16, x + 17, y - 16, 0);
            MACIBM_line(PCOL_GREY_MID, x + 17, y - 30, x + 17, y - 16, 0);
            for (int c = -15; c <= 15; c++) {
                // Strip column: two pixels per knot of the speed modulo 100, offset by 5 and
                // wrapped into the 200-column table. At 123 kt the window shows table columns
                // 36..66.
                int w = intwrap(2 * (((d % 100) + 100) % 100) + 5 + c, 0, 199);
                for (int r = 0; r <= 11; r++) dc_pixel(x + c, y - 29 + r, ins.h_tape_col0[w][r]);
            }
        }
        // Lettering goes down before the needle, so the needle stays on top of it.
        letter_face(ASI_LETTERS, std::size(ASI_LETTERS), x, y);
        needle(x, y, a, 35.0f, PCOL_WHITE, 10);
        asi_old_a = a;
        asi_old_d = d;
    }
    // Only engine type 3 has the moving maximum-speed pointer; every other type gets a fixed red
    // line in init_as.
    if (pln.entype == 3) asi_max_pointer(x, y, moved);
}

// The glass airspeed tape: one pixel per half knot, bugs at the V-speeds, the speed in a box
// and the Mach number below.
static void update_airspeed_tape(int x, int y)
{
    // One tape pixel per half knot, so the key is twice the speed.
    int i = intlim(flt_to_int(2.0f * flt.vind), 0, 99999);
    if (i != asi_old_i || ins.tickle_all) {
        int px = x, py = y;
        // Everything until the finish call draws relative to px, py as set here.
        MACIBM_startsurf3(x, y, 23, 103, PCOL_TAPE, &px, &py, 1);
        const float speeds[4] = {pln.Vso, pln.Vs, pln.Vno, pln.Vne};
        const int colours[4] = {PCOL_WHITE, PCOL_GREEN, PCOL_YELLOW, PCOL_RED};
        for (int k = 0; k < 4; k++) {
            // A bug's offset from the centre row is the difference in half knots, drawn only
            // within 46 px of the tape centre. At 100 kt with Vno 120, off is 200 - 240 = -40, so
            // the yellow bug sits 40 px above the centre.
            int off = i - flt_to_int(2.0f * speeds[k]);
            if (std::abs(off) <= 46) plot_tape_bug(px + 19, py + 51 + off, colours[k]);
        }
        plot_glass_tape(PCOL_WHITE, px + 1, px + 19, -48, 48, py + 51, py + 43, py + 59, i, 10, 20, 2, 1,
                        TAPE_VERTICAL, 0);
        // The speed box covers rows 45..55 around the centre row at 51, hiding the scale behind
        // the readout.
        MACIBM_fillrect(PCOL_GREY_DEEP, px, py + 45, 18, 11, 0);
        MACIBM_framerect(PCOL_WHITE, px, py + 45, 18, 11, 0);
        // The readout is clamped to three digits.
        ADD_be(PCOL_GREEN, PCOL_GREY_DEEP, px + 2, py + 48, intlim(round(flt.vind), 0, 999));
        MACIBM_finishsurf3();
        asi_old_i = i;
    }
    // Mach is rechecked every call, apart from the tape key, and redrawn on a change of 0.01 or
    // more.
    if (std::fabs(flt.machno - asi_old_mach) >= 0.01f || ins.tickle_all) {
        fltnum(x + 9, y + 107, flt.machno, 3, 2, PCOL_GREEN, 3, 0, 1);
        asi_old_mach = flt.machno;
    }
}

// Instrument slot 1 holds the airspeed indicator in both panel forms.
void update_airspeed()
{
    // A dark first EFIS screen stops all drawing, so the old keys stay and everything redraws once
    // it lights again.
    if (efis_dark()) return;
    if (glass())
        update_airspeed_tape(ins.x_loc[1], ins.y_loc[1]);
    else
        update_airspeed_round(ins.x_loc[1], ins.y_loc[1]);
}

// Speed labels on the dial: two digits, three from 100 up, centred on radius 50.
static void asi_label(int cx, int cy, int v, int a)
{
    // Labels on the dial are centred on radius 50.
    int digits = v < 10 ? 1 : v < 100 ? 2 : 3;
    // Shift of 9 px left for three digits, 3 px less per missing digit: 80 moves 6 px left, 120
    // moves 9 px.
    int lx = cx + ix(a, 50.0f) - 9 + 3 * (3 - digits), ly = cy + iy(a, 50.0f) - 3;
    intnum(lx, ly, v, digits, PCOL_WHITE, -1, 1, 0);
}

// Draws the static airspeed scale into a 128 x 130 surface centred on the dial; the glass panel
// uses the tape instead.
void init_as()
{
    if (!ins.avail[1] || glass()) return;
    int cx = ins.x_loc[1], cy = ins.y_loc[1];
    int px = cx, py = cy;
    MACIBM_startsurf3(cx - 64, cy - 64, 128, 130, PCOL_BLACK, &px, &py, 0);
    // Colour arcs only on types that are neither jets (entype 3) nor helicopters: white flap arc
    // Vso..Vfe inside, green Vs..Vno and yellow Vno..Vne outside it.
    if (pln.entype != 3 && !pln.is_heli) {
        arc_band(px, py, 36, 38, asi_dial_angle(pln.Vso), asi_dial_angle(pln.Vfe), PCOL_WHITE);
        arc_band(px, py, 38, 40, asi_dial_angle(pln.Vs), asi_dial_angle(pln.Vno), PCOL_GREEN);
        arc_band(px, py, 38, 40, asi_dial_angle(pln.Vno), asi_dial_angle(pln.Vne), PCOL_YELLOW);
    }
    // Jets get the moving maximum-speed pointer instead of this fixed red line at Vne.
    if (pln.entype != 3) {
        int red = asi_dial_angle(pln.Vne);
        arc_band(px, py, 38, 44, red - 3, red + 3, PCOL_RED);
    }
    // These defaults stand when the speed range is 600 kt or more.
    int tick = 25, label = 75;
    if (pln.AStype != 2) {
        float range = pln.Vmax - pln.Vmin;
        static const struct { float below; int tick, label; } steps[] = {
            {150.0f, 5, 10}, {300.0f, 5, 20}, {500.0f, 10, 40}, {600.0f, 15, 60},
        };
        // The table is scanned from the top down, so the smallest band whose limit exceeds the
        // range wins. A 250 kt range passes 600, 500 and 300 and ends with ticks of 5 and labels
        // of 20.
        for (int k = 3; k >= 0; k--)
            if (range < steps[k].below) {
                tick = steps[k].tick;
                label = steps[k].label;
            }
    }
    // Every whole knot from Vmin to Vmax is visited, capped at 10000 steps.
    for (int v = flt_to_int(pln.Vmin); static_cast<float>(v) <= pln.Vmax && v < 10000; v++) {
        int a = asi_dial_angle(static_cast<float>(v));
        // The powered dial of AStype 2 crowds the high speeds: coarser steps above 200.
        if (pln.AStype == 2) {
            tick = v <= 200 ? 5 : 10;
            label = v <= 200 ? 20 : 50;
        }
        if (v % tick == 0) MACIBM_line(PCOL_WHITE, px + ix(a, 38.0f), py + iy(a, 38.0f), px + ix(a, 42.0f), py + iy(a, 42.0f), 0);
        // The Vmin end of the scale is never labelled.
        if (static_cast<float>(v) > pln.Vmin && v % label == 0) asi_label(px, py, v, a);
    }
    MACIBM_finishsurf3();
}

// Attitude --------------------------------------------------------------------------------------

static int ahz_old_p, ahz_old_r, ahz_old_bar, ahz_old_b;

// Aircraft symbol: two 18 px bars from x-28 to x-11 and from x+11 to x+28, 4 px vertical strokes
// at x-11 and x+11, and a 3 px centre dot.
void ADD_wings(int x, int y, int col)
{
    MACIBM_hshline(col, x - 28, y, 18);
    MACIBM_hshline(col, x + 11, y, 18);
    MACIBM_hsvline(col, x - 11, y, 4);
    MACIBM_hsvline(col, x + 11, y, 4);
    MACIBM_hshline(col, x - 1, y, 3);
}

// Fills one row between columns x1 and x2 with the sky colour on the sky side of the line
// through (hx, hy) along the horizon of bank r, the ground colour on the other side.
static void horizon_row(int y, int x1, int x2, float hx, float hy, int r, int sky, int ground)
{
    // An empty span draws nothing.
    if (x2 < x1) return;
    float s = lookup_sin[r], c = lookup_cos[r];
    float dy = static_cast<float>(y) - hy;
    // With a sine near zero the horizon is flat, whether wings level or inverted. The whole row is
    // sky above the horizon point when upright (c = 1) and below it when inverted (c = -1).
    if (std::fabs(s) < 1e-6f) {
        MACIBM_hshline(-dy * c > 0.0f ? sky : ground, x1, y, x2 - x1 + 1);
        return;
    }
    // Sky where -(x - hx) s - dy c > 0.
    float edge = hx - dy * c / s;
    int split = flt_to_int(std::floor(edge));
    // When the sine is positive, the columns left of the edge meet the sky condition; the sides
    // swap for a negative sine.
    int left_col = s > 0.0f ? sky : ground, right_col = s > 0.0f ? ground : sky;
    // The split is clamped so an edge outside the span paints the whole row one colour. For a span
    // 10..50 with the edge at 5.3, a = 9 and all of it takes the right colour.
    int a = intlim(split, x1 - 1, x2);
    if (a >= x1) MACIBM_hshline(left_col, x1, y, a - x1 + 1);
    if (a < x2) MACIBM_hshline(right_col, a + 1, y, x2 - a);
}

// Whether a surface point lies on the face: inset 1 px from the glass square, or 2 px inside the
// round face.
static int inside_face(int x, int y)
{
    // The glass and round tests share ah_dim_int.
    int dim = pln.ah_dim_int;
    if (glass()) return x >= 1 && x <= dim - 1 && y >= 1 && y <= dim - 1;
    float dx = static_cast<float>(x) - pln.ah_semidim_flt, dy = static_cast<float>(y) - pln.ah_semidim_flt;
    return std::sqrt(dx * dx + dy * dy) <= pln.ah_semidim_flt - 2.0f;
}

// Pitch marks move with the same 1.5 px per degree as the horizon. Tens are 28 px long and fives
// 14 px, and a mark is drawn only when both its ends lie on the face.
static void pitch_ladder(float cx, float cy, int p, int r)
{
    static const int marks[10] = {-90, -20, -15, -10, -5, 5, 10, 15, 20, 90};
    float s = lookup_sin[r], c = lookup_cos[r];
    for (int k : marks) {
        // Offset of the mark from the centre along the rolled vertical: the pitch shift less 1.5
        // px per marked degree.
        float d = static_cast<float>(p) - 1.5f * static_cast<float>(k);
        float mx = cx + d * s, my = cy + d * c;
        float half = (k % 10 == 0 ? 28.0f : 14.0f) / 2.0f;
        int x1 = flt_to_int(mx - half * c), y1 = flt_to_int(my + half * s);
        int x2 = flt_to_int(mx + half * c), y2 = flt_to_int(my - half * s);
        if (inside_face(x1, y1) && inside_face(x2, y2)) MACIBM_line(PCOL_GREY_LIGHT, x1, y1, x2, y2, 0);
    }
}

// Bank marks on the round face, turned against the bank so the ring moves with it.
static void bank_scale_round(int cx, int cy, int r)
{
    // Marks at 0, ±30 and ±60 reach radius 55; the others stop at 52.
    static const int marks[9] = {-60, -30, -20, -10, 0, 10, 20, 30, 60};
    for (int m : marks) {
        int a = wrap360(-(r + m));
        int outer = (m % 30 == 0) ? 55 : 52;
        for (int rad = 49; rad <= outer; rad++) MACIBM_hspoint(PCOL_GREY_LIGHT, cx + ix(a, static_cast<float>(rad)), cy + iy(a, static_cast<float>(rad)));
    }
}

// The glass bank scale runs straight along the top, one column per degree.
static void bank_scale_glass(int r, int b)
{
    static const int marks[9] = {-45, -30, -20, -10, 0, 10, 20, 30, 45};
    // Bank maps to a signed column shift: r = 10 gives -10 and r = 350 gives +10.
    int q = r > 180 ? 360 - r : -r;
    int dim = pln.ah_dim_int, mid = pln.ah_semidim_int;
    for (int m : marks) {
        int col = mid + q + m;
        // Marks that would fall off the face are skipped.
        if (col < 0 || col > dim) continue;
        // Major marks are 5 px tall from row 1, minor marks 3 px from row 3.
        int major = m == 0 || m == 30 || m == -30 || m == 45 || m == -45;
        MACIBM_hsvline(PCOL_GREY_LIGHT, col, major ? 1 : 3, major ? 5 : 3);
    }
    // A 5 x 2 white slip index under the scale, moved by b.
    MACIBM_hshline(PCOL_WHITE, mid + b - 2, 15, 5);
    MACIBM_hshline(PCOL_WHITE, mid + b - 2, 16, 5);
}

// Redraws the whole attitude face into a surface whenever pitch, bank, bar setting or slip index
// changes.
void update_arthoriz()
{
    if (efis_dark()) return;
    // p is the horizon shift in pixels, 1.5 per degree of pitch; r is the bank wrapped to 0..359.
    int p = round(ins.the180 * 1.5f), r = wrap360(round(ins.phi180));
    // A failed gyro keeps its last pitch and bank, but the bar and slip index still update.
    if (!rel.ss_ahz && ahz_old_p != NEVER) {
        p = ahz_old_p;
        r = ahz_old_r;
    }
    // Slip index only on glass and only from 1 m/s of airspeed: 5 px per unit of -Beta, held to
    // ±40.
    int b = glass() && flt.av >= 1.0f ? intlim(round(-flt.Beta * 5.0f), -40, 40) : 0;
    if (!ins.tickle_all && p == ahz_old_p && r == ahz_old_r && set.ah_bar_adjust == ahz_old_bar && b == ahz_old_b)
        return;
    ahz_old_p = p;
    ahz_old_r = r;
    ahz_old_bar = set.ah_bar_adjust;
    ahz_old_b = b;

    int x = ins.x_loc[2], y = ins.y_loc[2], dim = pln.ah_dim_int, semi = pln.ah_semidim_int;
    int px = x, py = y;
    // The surface is one row taller than the face.
    MACIBM_startsurf3(x - semi, y - semi, dim, dim + 1, PCOL_BLACK, &px, &py, 0);
    float centre = pln.ah_semidim_flt;
    // Point of the horizon line: the face centre moved p px along the rolled vertical.
    float hx = centre + static_cast<float>(p) * lookup_sin[r], hy = centre + static_cast<float>(p) * lookup_cos[r];
    int sky = glass() ? PCOL_GLASS_SKY : PCOL_SKY, ground = glass() ? PCOL_GLASS_GROUND : PCOL_GROUND;
    // Each row's span comes from the per-row tables ahx1_prim and ahx2_prim, and rows stop before
    // 118.
    for (int row_y = pln.ah_top_prim; row_y <= pln.ah_bot_prim && row_y < 118; row_y++)
        horizon_row(row_y, pln.ahx1_prim[row_y], pln.ahx2_prim[row_y], hx, hy, r, sky, ground);
    pitch_ladder(centre, centre, p, r);
    if (glass()) {
        bank_scale_glass(r, b);
    } else {
        // The bank ring splits through the face centre and turns with the bank only.
        for (int row_y = pln.ah_top_roll; row_y <= pln.ah_bot_roll && row_y < 118; row_y++) {
            // Where the bank ring shares a row with the ball, only its parts left and right of the
            // ball are painted, so the ball's own horizon survives.
            int in_ball = row_y >= pln.ah_top_prim && row_y <= pln.ah_bot_prim;
            if (!in_ball) {
                horizon_row(row_y, pln.ahx1_roll[row_y], pln.ahx2_roll[row_y], centre, centre, r, PCOL_GLASS_SKY, PCOL_GLASS_GROUND);
                continue;
            }
            horizon_row(row_y, pln.ahx1_roll[row_y], pln.ahx1_prim[row_y] - 1, centre, centre, r, PCOL_GLASS_SKY, PCOL_GLASS_GROUND);
            horizon_row(row_y, pln.ahx2_prim[row_y] + 1, pln.ahx2_roll[row_y], centre, centre, r, PCOL_GLASS_SKY, PCOL_GLASS_GROUND);
        }
        bank_scale_round(semi, semi, r);
    }
    int wings = glass() ? PCOL_WHITE : PCOL_GREY_LIGHT;
    // The symbol can be raised or lowered by at most 20 px.
    int bar = semi + intlim(set.ah_bar_adjust, -20, 20);
    // Drawn on two adjacent rows for a 2 px thick symbol.
    ADD_wings(semi, bar, wings);
    ADD_wings(semi, bar + 1, wings);
    // The wind-shear warning needs the glass panel, shear present, the warning equipment fitted
    // and msc.warn_bb set.
    if (glass() && atm.inshear && pln.bitchinbettyEQ && msc.warn_bb) MACIBM_drstring(PCOL_YELLOW, 23, 30, "WIND SHEAR!", 5);
    MACIBM_finishsurf3();
}

// Altimeter -------------------------------------------------------------------------------------

static int alt_old_a, alt_old_t, alt_old_q, alt_old_h;
// Last altimeter setting printed below the glass tape.
static float alt_old_baro;

// Black window with dark top and left edges and lighter bottom and right edges.
static void drum_box(int x, int y, int w, int h)
{
    MACIBM_fillrect(PCOL_BLACK, x, y, w, h, 0);
    MACIBM_line(PCOL_GREY_DARK, x, y, x + w - 1, y, 0);
    MACIBM_line(PCOL_GREY_DARK, x, y, x, y + h - 1, 0);
    MACIBM_line(PCOL_GREY_MID, x, y + h - 1, x + w - 1, y + h - 1, 0);
    MACIBM_line(PCOL_GREY_MID, x + w - 1, y, x + w - 1, y + h - 1, 0);
}

// The indicated altitude wrapped into 0..999,999 ft, as the drums show it; a height that is not
// a number reads 0.
static float indicated_feet()
{
    // fmod keeps the sign, so -500 ft becomes 999500 on the next line.
    float ft = std::fmod(flt.h_ind * con.mtrstoft, 1000000.0f);
    if (ft < 0.0f) ft += 1000000.0f;
    // NaN fails both comparisons and so reads 0.
    return ft >= 0.0f && ft < 1000000.0f ? ft : 0.0f;
}

// Round altimeter: key a is the long needle's angle, which wraps once it passes 360.
static void update_alt_round(int x, int y)
{
    // 0.36 degrees per foot, so the long needle turns once per 1000 ft and the short one (a / 10)
    // once per 10000 ft. At 2500 ft, a = 900: long needle 180 degrees, short needle 90.
    int a = flt_to_int(indicated_feet() * 0.36f);
    // A failed altimeter holds its last key.
    if (!rel.ss_alt && alt_old_a != NEVER) a = alt_old_a;
    if (a == alt_old_a && !ins.tickle_all) return;
    // Old needles go first so that erasing them never cuts the fresh drums.
    if (!ins.tickle_all && alt_old_a != NEVER) {
        needle(x, y, alt_old_a % 360, 36.0f, PCOL_BLACK, 10);
        needle(x, y, (alt_old_a / 10) % 360, 25.0f, PCOL_BLACK, 10);
    }
    letter_face(ALT_LETTERS, std::size(ALT_LETTERS), x, y);
    drum_box(x + 7, y - 4, 28, 10);
    // The setting is shown times 100, so 29.92 turns the drums to 2992.
    v_tape_4(x + 9, y - 4, ins.baro * 100.0f);
    drum_box(x - 20, y + 12, 41, 10);
    // a / 36 is the height in hundreds of feet, and the fixed "00" beside it completes the
    // reading: a = 900 shows 25 then 00.
    v_tape_4(x - 18, y + 12, static_cast<float>(a) / 36.0f);
    MACIBM_drstring(PCOL_WHITE, x + 7, y + 20, "00", 5);
    needle(x, y, a % 360, 36.0f, PCOL_WHITE, 10);
    needle(x, y, (a / 10) % 360, 25.0f, PCOL_WHITE, 10);
    alt_old_a = a;
}

// The glass altimeter: a tape of 100 ft per 10 pixels with the decision-height bug, three
// digit boxes in hundreds of feet, the altimeter setting below.
static void update_alt_tape(int x, int y)
{
    // Glass keys: t in tens of feet for the tape, h in hundreds for the boxes.
    float ft = flt.h_ind * con.mtrstoft;
    int t = flt_to_int(ft / 10.0f), h = flt_to_int(ft / 100.0f);
    // Offset of the bug in tens of feet, which is one tape pixel each; it is drawn only within 46
    // px of the centre row.
    int q = flt_to_int(((flt.h - env.localh) * con.mtrstoft - ins.radalt_ft) / 10.0f);
    // A failed altimeter freezes all three keys together.
    if (!rel.ss_alt && alt_old_t != NEVER) {
        t = alt_old_t;
        h = alt_old_h;
        q = alt_old_q;
    }
    // The tape and the bug share one surface, so either change redraws both.
    if (t != alt_old_t || q != alt_old_q || ins.tickle_all) {
        int px = x, py = y;
        MACIBM_startsurf3(x, y, 9, 97, PCOL_TAPE, &px, &py, 1);
        plot_glass_tape(PCOL_WHITE, px, px + 3, -48, 48, py + 48, 0, 0, t, 10, 10, 1, 0, TAPE_VERTICAL, 0);
        if (std::abs(q) <= 46) plot_tape_bug(px, py + 48 + q, PCOL_RED);
        MACIBM_finishsurf3();
        alt_old_t = t;
        alt_old_q = q;
    }
    if (h != alt_old_h || ins.tickle_all) {
        // Three boxes: 500 ft above at the top, the current hundreds in green at the centre, 500
        // ft below at the bottom, each held to 0..999.
        ADD_be(PCOL_WHITE, PCOL_TAPE, x + 9, y, intlim(h + 5, 0, 999));
        ADD_be(PCOL_GREEN, PCOL_GREY_DEEP, x + 9, y + 45, intlim(h, 0, 999));
        ADD_be(PCOL_WHITE, PCOL_TAPE, x + 9, y + 90, intlim(h - 5, 0, 999));
        alt_old_h = h;
    }
    // The setting is redrawn on a change above 0.005.
    if (std::fabs(ins.baro - alt_old_baro) > 0.005f || ins.tickle_all) {
        fltnum(x + 2, y + 103, ins.baro, 4, 2, PCOL_GREEN, 3, 0, 1);
        alt_old_baro = ins.baro;
    }
}

void update_alt()
{
    if (efis_dark()) return;
    if (glass())
        update_alt_tape(ins.x_loc[3], ins.y_loc[3]);
    else
        update_alt_round(ins.x_loc[3], ins.y_loc[3]);
}

// Vertical speed --------------------------------------------------------------------------------

static float vvi_lagged;
static int vvi_old;

// Subtracting 90 makes zero climb point left; positive values swing the needle up from there.
int vvi_needle_angle(float lagged) { return round(lagged) - 90; }

void update_vvi()
{
    // The round dial swings ±160 degrees and the glass one ±90.
    float limit = glass() ? 90.0f : 160.0f;
    // The lag is updated before the dark-EFIS return, so it keeps following the climb rate while
    // nothing is drawn.
    vvi_lagged = closer_assymp(vvi_lagged, fltlim(flt.vu * ins.msctoVVI, -limit, limit), msc.prd);
    if (efis_dark()) return;
    int a = vvi_needle_angle(vvi_lagged);
    if (!rel.ss_vvi && vvi_old != NEVER) a = vvi_old;
    // Moves of two degrees or less are not redrawn.
    if (std::abs(a - vvi_old) <= 2 && !ins.tickle_all) return;
    int x = ins.x_loc[7], y = ins.y_loc[7];
    // The glass needle is shorter and drawn with style 0.
    float len = glass() ? 25.0f : 36.0f;
    int style = glass() ? 0 : 10;
    if (!ins.tickle_all && vvi_old != NEVER) needle(x, y, vvi_old, len, PCOL_BLACK, style);
    if (!glass()) letter_face(VVI_LETTERS, std::size(VVI_LETTERS), x, y);
    needle(x, y, a, len, PCOL_WHITE, style);
    vvi_old = a;
}

void init_vvi()
{
    if (!ins.avail[7] || glass()) return;
    int cx = ins.x_loc[7], cy = ins.y_loc[7];
    int px = cx, py = cy;
    MACIBM_startsurf3(cx - 64, cy - 64, 128, 130, PCOL_BLACK, &px, &py, 0);
    // VVItype 2 has 50 steps each way, others 20; each step covers 160 / span degrees. With span
    // 20, i = 5 lands at 40 - 90 = -50.
    int span = pln.VVItype == 2 ? 50 : 20;
    for (int i = -span; i <= span; i++) {
        int a = round(static_cast<float>(i) * 160.0f / static_cast<float>(span)) - 90;
        // Large marks every 10 steps on type 2 or every 5 otherwise; small marks every even step
        // below 50 on type 2, or every step below 10 otherwise.
        int large = pln.VVItype == 2 ? i % 10 == 0 : i % 5 == 0;
        int small = pln.VVItype == 2 ? (i % 2 == 0 && std::abs(i) < 50) : std::abs(i) < 10;
        if (!large && !small) continue;
        float outer = large ? 43.0f : 40.0f;
        MACIBM_line(PCOL_WHITE, px + ix(a, 38.0f), py + iy(a, 38.0f), px + ix(a, outer), py + iy(a, outer), 0);
        if (!large) continue;
        // The label is the unsigned step count, centred on radius 50 with 5 px for one digit or 11
        // for two.
        int v = std::abs(i), w = v < 10 ? 5 : 11;
        intnum(px + ix(a, 50.0f) - w / 2, py + iy(a, 50.0f) - 3, v, v < 10 ? 1 : 2, PCOL_WHITE, -1, 1, 0);
    }
    MACIBM_finishsurf3();
}

// Turn and slip ---------------------------------------------------------------------------------

static float ts_lagged, slip_lagged;
static int ts_old, slip_old;

// Turn symbol: wing needles at a + 90 and a + 270 one row apart, a 15 px fin at a, and a filled
// hub of radius 6.
static void turn_symbol(int x, int y, int a, int col)
{
    needle(x, y + 1, a + 270, 33.0f, col, 10);
    needle(x, y, a + 90, 33.0f, col, 10);
    needle(x, y - 1, a, 15.0f, col, 10);
    MACIBM_fillcircle(col, x + 1, y, 6);
}

// The slip ball in its tube: a 3 x 6 ball between two fixed reference wires.
static void slip_ball(int x, int y, int s, int col)
{
    // Rows 42..47 below the centre; the ball moves opposite to the sign of s.
    for (int r = y + 42; r <= y + 47; r++) dc_span(x - s - 1, x - s + 1, r, col);
}

void update_turnslip()
{
    if (efis_dark()) return;
    int x = ins.x_loc[5], y = ins.y_loc[5];
    // Yaw rate times 10 is the target deflection, held to ±55 degrees before lagging.
    ts_lagged = closer_assymp(ts_lagged, fltlim(flt.R * 10.0f, -55.0f, 55.0f), msc.prd);
    int a = round(ts_lagged);
    // A failed turn indicator freezes the symbol, but the slip ball still moves.
    if (!rel.ss_tsi && ts_old != NEVER) a = ts_old;
    if (std::abs(a - ts_old) > 2 || ins.tickle_all) {
        if (!ins.tickle_all && ts_old != NEVER) turn_symbol(x, y, wrap360(ts_old), PCOL_BLACK);
        turn_symbol(x, y, wrap360(a), PCOL_WHITE);
        ts_old = a;
    }
    float side = flt.fsideprop + flt.fsideaero + flt.fsidegear;
    float normal = fallout(flt.fnrmlprop + flt.fnrmlaero + flt.fnrmlgear, -0.1f, 0.1f);
    // Three times the side-to-normal force angle in degrees, held to ±15 px. A ratio of 0.05 gives
    // about 2.9 degrees, so about 9 px.
    float target = fltlim(std::atan(side / normal) * con.radtodeg * 3.0f, -15.0f, 15.0f);
    slip_lagged = closer_assymp(slip_lagged, target, msc.prd);
    int s = round(slip_lagged);
    if (s == slip_old && !ins.tickle_all) return;
    if (slip_old != NEVER && !ins.tickle_all) slip_ball(x, y, slip_old, PCOL_BLACK);
    // The reference wires at x ± 4 are drawn again on every move, since erasing the ball in black
    // may have cut them.
    for (int r = y + 41; r <= y + 48; r++) {
        dc_pixel(x - 4, r, PCOL_GREY_MID);
        dc_pixel(x + 4, r, PCOL_GREY_MID);
    }
    slip_ball(x, y, s, PCOL_WHITE);
    slip_old = s;
}

// Heading indicator and HSI ------------------------------------------------------------------------

static int dg_old_h, dg_old_c, dg_old_ntf, dg_old_sel;
static int vor_old_d, vor_old_h, vor_old_c, vor_old_ntf, vor_old_sel;
static int vor_bar[4];
static int gs_old;

// Compass card of radius `radius`, turned by heading h so the heading sits at the top.
void plot_card(int cx, int cy, int h, int radius)
{
    float outer = static_cast<float>(radius);
    // A tick every 5 degrees, 6 px deep at tens and 3 px between them.
    for (int deg = 0; deg < 360; deg += 5) {
        int a = deg - h;
        int inner = radius - (deg % 10 == 0 ? 6 : 3);
        for (int r = inner; r <= radius; r++) MACIBM_hspoint(PCOL_WHITE, cx + ix(a, static_cast<float>(r)), cy + iy(a, static_cast<float>(r)));
    }
    static const char letters[4] = {'N', 'E', 'S', 'W'};
    // A label every 30 degrees, in tens of degrees: letters at the cardinal points, one digit for
    // 3 and 6, two digits from 12 to 33 (k = 5 gives 1 and 5).
    for (int k = 0; k < 12; k++) {
        int a = 30 * k - h;
        int lx = cx + ix(a, outer - 13.0f), ly = cy + iy(a, outer - 13.0f);
        if (k % 3 == 0) {
            plot_letter(lx - 2, ly - 3, PCOL_WHITE, 0, letters[k / 3]);
        } else if (k < 4) {
            pixel_digit(lx - 2, ly - 3, PCOL_WHITE, PCOL_BLACK, 3 * k, 1, 0);
        } else {
            int n = 3 * k;
            pixel_digit(lx - 5, ly - 3, PCOL_WHITE, PCOL_BLACK, n / 10, 1, 0);
            pixel_digit(lx + 1, ly - 3, PCOL_WHITE, PCOL_BLACK, n % 10, 1, 0);
        }
    }
}

// Rebuilds the heading card, the glass readouts, the heading bug, the course arrow and the lubber
// line on any change of heading, course, TO/FROM state or selected heading.
void update_HSI_DG()
{
    if (efis_dark()) return;
    int h = flt_to_int(ins.psimag), c = flt_to_int(nav.obs[1]);
    // A failed gyro holds only the heading; course and bug changes still redraw.
    if (!rel.ss_dgy && dg_old_h != NEVER) h = dg_old_h;
    if (!ins.tickle_all && h == dg_old_h && c == dg_old_c && nav.ntf[1] == dg_old_ntf && nav.hdsel == dg_old_sel) return;
    dg_old_h = h;
    dg_old_c = c;
    dg_old_ntf = nav.ntf[1];
    dg_old_sel = nav.hdsel;
    int x = ins.x_loc[6], y = ins.y_loc[6];
    // The face is cleared as a circle first, because the surface below is square.
    MACIBM_fillcircle(PCOL_BLACK, x, y, 52);
    int px = x, py = y;
    // The surface reaches 60 px above the centre to hold the glass heading and course readouts.
    MACIBM_startsurf3(x - 52, y - 60, 104, 112, PCOL_BLACK, &px, &py, 0);
    plot_card(px, py, h, 51);
    if (glass()) {
        ADD_be(PCOL_WHITE, PCOL_GREY_DEEP, px - 32, py - 60, wrap360(h));
        ADD_be(PCOL_YELLOW, PCOL_GREY_DEEP, px + 17, py - 60, wrap360(c));
    }
    MACIBM_finishsurf3();
    // Heading bug: a V with its point on the card edge. The bug is a true heading (the autopilot
    // flies it), so it sits the variation left of its number on the magnetic card.
    int b = wrap360(flt_to_int(ins.psimag + static_cast<float>(env.mvar)) - nav.hdsel);
    // The bug sits on radius 50.
    int bx = x + ix(-b, 50.0f), by = y + iy(-b, 50.0f);
    // Two 10 px strokes at ±30 degrees from the inward direction form the V.
    needle(bx, by, -b + 210, 10.0f, PCOL_BUG, 0);
    needle(bx, by, -b + 150, 10.0f, PCOL_BUG, 0);
    // Course arrow, head towards the selected course.
    int k = flt_to_int(ins.psimag + 360.0f - nav.obs[1]);
    int hx = x + ix(-k, 40.0f), hy = y + iy(-k, 40.0f);
    MACIBM_line(PCOL_YELLOW, hx, hy, x + ix(-(k - 8), 32.0f), y + iy(-(k - 8), 32.0f), 0);
    MACIBM_line(PCOL_YELLOW, hx, hy, x + ix(-(k + 8), 32.0f), y + iy(-(k + 8), 32.0f), 0);
    MACIBM_line(PCOL_YELLOW, x + ix(-k + 180, 40.0f), y + iy(-k + 180, 40.0f), x + ix(-k + 180, 32.0f), y + iy(-k + 180, 32.0f), 0);
    // Lubber line: a 3 px yellow bar in the top rows of the card.
    for (int r = y - 51; r < y - 43; r++) dc_span(x - 1, x + 1, r, PCOL_YELLOW);
}

// The course deviation bar, d pixels across the course, with the TO/FROM chevron.
void update_HSI_VOR(int d)
{
    if (efis_dark()) return;
    // Uses the heading last drawn on the card, including a frozen one, so the bar lines up with
    // what is shown.
    int h = dg_old_h, c = flt_to_int(nav.obs[1]);
    if (!ins.tickle_all && d == vor_old_d && h == vor_old_h && c == vor_old_c && nav.ntf[1] == vor_old_ntf &&
        nav.hdsel == vor_old_sel)
        return;
    int x = ins.x_loc[6], y = ins.y_loc[6];
    // The old bar is erased through its stored endpoints before the keys move on.
    if (!ins.tickle_all && vor_old_d != NEVER) MACIBM_line(PCOL_BLACK, vor_bar[0], vor_bar[1], vor_bar[2], vor_bar[3], 0);
    vor_old_d = d;
    vor_old_h = h;
    vor_old_c = c;
    vor_old_ntf = nav.ntf[1];
    vor_old_sel = nav.hdsel;
    int a = wrap360(flt_to_int(ins.psimag + 360.0f - nav.obs[1]));
    float s = lookup_sin[a], co = lookup_cos[a];
    int px = x, py = y;
    MACIBM_startsurf3(x - 52, y - 52, 104, 104, PCOL_BLACK, &px, &py, 0);
    center_tick(px, py, PCOL_YELLOW);
    // f is +1 for ntf 1, -1 for ntf 2 and 0 otherwise, which flattens the chevron.
    float f = nav.ntf[1] == 1 ? 1.0f : nav.ntf[1] == 2 ? -1.0f : 0.0f;
    // Chevron from radius 10 to 20 along the course line; its middle point is pushed 10 px
    // sideways by f, its ends 3 px.
    int x1 = px + round(10.0f * co - 3.0f * f * s), y1 = py + round(-10.0f * s - 3.0f * f * co);
    int x2 = px + round(15.0f * co - 10.0f * f * s), y2 = py + round(-15.0f * s - 10.0f * f * co);
    int x3 = px + round(20.0f * co - 3.0f * f * s), y3 = py + round(-20.0f * s - 3.0f * f * co);
    MACIBM_line(PCOL_YELLOW, x1, y1, x2, y2, 0);
    MACIBM_line(PCOL_YELLOW, x2, y2, x3, y3, 0);
    little_ticks(px, py, co, -s, PCOL_YELLOW);
    MACIBM_finishsurf3();
    float fd = static_cast<float>(d);
    // Bar 60 px long along the course line, shifted d px across it; its endpoints are kept for the
    // next erase.
    vor_bar[0] = x + flt_to_int(30.0f * s) + flt_to_int(fd * co);
    vor_bar[1] = y + flt_to_int(30.0f * co) - flt_to_int(fd * s);
    vor_bar[2] = x - flt_to_int(30.0f * s) + flt_to_int(fd * co);
    vor_bar[3] = y - flt_to_int(30.0f * co) - flt_to_int(fd * s);
    MACIBM_line(PCOL_YELLOW, vor_bar[0], vor_bar[1], vor_bar[2], vor_bar[3], 0);
}

// Glideslope pointer: three shaded rows around yc on both side scales, skipping the scale's own
// rows gsy1 and gsy2. It erases in black on glass and in deep grey otherwise.
static void gs_pointer(int yc, int erase)
{
    const int cols[3] = {PCOL_PALE_YELLOW, PCOL_YELLOW, PCOL_OLIVE};
    int back = glass() ? PCOL_BLACK : PCOL_GREY_DEEP;
    for (int k = -1; k <= 1; k++) {
        int r = yc + k;
        if (r == pln.gsy1 || r == pln.gsy2) continue;
        int col = erase ? back : cols[k + 1];
        dc_span(pln.gsx1, pln.gsx1 + pln.gsw - 1, r, col);
        dc_span(pln.gsx2, pln.gsx2 + pln.gsw - 1, r, col);
    }
}

void update_HSI_GS(int g)
{
    if (efis_dark()) return;
    // The pointer row is the scale centre gsyc moved by g.
    int yg = pln.gsyc + g;
    if (yg == gs_old && !ins.tickle_all) return;
    if (gs_old != NEVER && !ins.tickle_all) gs_pointer(gs_old, 1);
    gs_pointer(yg, 0);
    gs_old = yg;
}

// Magnetic compass ------------------------------------------------------------------------------

static float compass_value;
static int compass_old;

void update_compass()
{
    // Turning and acceleration errors of a magnetic compass added to the magnetic heading.
    float psi = flt.psi;
    // Distance of the heading from east or west in degrees: 0 at 90 and at 270, 90 at north or
    // south.
    int d = psi <= 180.0f ? std::abs(flt_to_int(psi - 90.0f)) : std::abs(flt_to_int(psi - 270.0f));
    // The acceleration error is largest on east-west headings (d = 0, -ax times 18) and zero on
    // north-south ones.
    float accel_err = -flt.ax * static_cast<float>(90 - d) / 5.0f;
    // The turning error scales with cos psi and sin phi, so it peaks on north-south headings in a
    // bank.
    float turn_err = static_cast<float>(90 - env.lat_sou) / 2.0f * flt.cospsi * flt.sinphi;
    float target = fltwrap(flt.magpsi + accel_err + turn_err, 0.0f, 360.0f);
    // The card eases the shortest way round: from 350 to 10 it moves +20, not -340.
    compass_value += fltwrap(target - compass_value, -180.0f, 180.0f) * msc.prd;
    compass_value = fltwrap(compass_value, 0.0f, 360.0f);
    int c = flt_to_int(compass_value);
    if (std::abs(c - compass_old) <= 2 && !ins.tickle_all) return;
    compass_old = c;
    int px = 354, py = 2;
    // A fixed 38 x 11 window at screen position (354, 2).
    MACIBM_startsurf3(354, 2, 38, 11, PCOL_BLACK, &px, &py, 1);
    for (int k = c / 10 - 4; k <= c / 10 + 4; k++) {
        // 5 px per 10 degrees, with the current heading at column 19: c = 90 puts k = 9 at column
        // 45 - 45 + 19 = 19.
        int m = c / 2 + 19 - 5 * k;
        // Marks beyond columns 4..34 fall outside the window.
        if (m < 4 || m > 34) continue;
        // Every third mark (30 degrees) is long and labelled in tens of degrees.
        if (((k % 3) + 3) % 3 == 0) {
            MACIBM_hsvline(PCOL_GREY_LIGHT, px + m, py + 7, 4);
            // 0 becomes 36 and -3 becomes 33.
            int label = intwrap(k, 1, 36);
            subADD_sne(px + m - 4, py + 1, PCOL_GREY_LIGHT, label / 10);
            subADD_sne(px + m + 1, py + 1, PCOL_GREY_LIGHT, label % 10);
        } else {
            // The other marks are 2 px ticks at the bottom.
            MACIBM_hsvline(PCOL_GREY_LIGHT, px + m, py + 9, 2);
        }
    }
    MACIBM_finishsurf3();
}

// Stall warning ---------------------------------------------------------------------------------

static int stall_old, buffet_old;

void update_stall()
{
    // The warning needs the indicated speed above 0.3 of the estimated stall speed in knots and a
    // wing part within 3 degrees of its maximum angle of attack.
    int warn = flt.vind > 0.3f * msc.est_Vs * con.msctokts;
    int wing = 0;
    // Only parts 4 and 6 are checked, and only when present.
    for (int part = 4; part <= 6; part += 2)
        if (have_this_part(part) && flt.alpha[part][0] > flt.alpha_max[part] - 3.0f) wing = 1;
    warn = warn && wing;
    if (warn != stall_old || ins.tickle_all) {
        // The light is a 9 x 9 square at (7, 254), repainted on every change and every full
        // redraw.
        MACIBM_fillrect(warn ? PCOL_LIGHT_ON : PCOL_LIGHT_OFF, 7, 254, 9, 9, 0);
        // The sound starts and stops only on a real change, never on a full redraw alone.
        if (warn && warn != stall_old) play_buffer(SOUND_STALL, 1);
        if (!warn && warn != stall_old) stop_buffer(SOUND_STALL);
        // With a stick shaker fitted, forcecall 18 at 100 starts on a new warning and forcecall 20
        // follows when it ends.
        if (warn != stall_old && pln.ff_stickshaker) {
            if (warn)
                forcecall(18, 100, 10, 0);
            else
                forcecall(20, 0, 0, 0);
        }
        stall_old = warn;
    }
    // Buffet feedback only when neither hydraulic controls nor a stick shaker are fitted.
    if (pln.ff_hydraulic || pln.ff_stickshaker) return;
    int buffet = flt.stalled[4];
    if (buffet == buffet_old) return;
    // Strength follows flt.Qratio times 500; the stop call is sent only once a buffet state has
    // been recorded, so the first quiet call sends nothing.
    if (buffet)
        forcecall(18, flt_to_int(flt.Qratio * 500.0f), 5, 0);
    else if (buffet_old != NEVER)
        forcecall(20, 0, 0, 0);
    buffet_old = buffet;
}

// Variometer ------------------------------------------------------------------------------------

static float vari_energy_old;
static int vari_old;

void update_vari()
{
    // Energy per unit mass: g h plus half the speed squared.
    float energy = con.g * flt.h + 0.5f * flt.av * flt.av;
    // The energy change per second over g is the total-energy climb rate in m/s. In feet per
    // minute it is scaled 128 degrees per 400 fpm, so 200 fpm gives 64. With a zero frame time the
    // rate is 0.
    float rate = msc.prd > 0.0f ? (energy - vari_energy_old) / msc.prd / con.g * con.msctofpm * 128.0f / 400.0f : 0.0f;
    vari_energy_old = energy;
    // Held to ±128 degrees and turned so that zero points left.
    int a = flt_to_int(fltlim(rate, -128.0f, 128.0f) - 90.0f);
    if (std::abs(a - vari_old) <= 2 && !ins.tickle_all) return;
    // The needle turns about a point 14 px above the slot's position.
    int x = ins.x_loc[4], y = ins.y_loc[4] - 14;
    if (!ins.tickle_all && vari_old != NEVER) needle(x, y, vari_old, 25.0f, PCOL_BLACK, 10);
    needle(x, y, a, 25.0f, PCOL_WHITE, 10);
    vari_old = a;
}

// Forgets every drawn value and lag, so that the next update draws each instrument afresh
// from the present state (start-up and each test).
void reset_flight_instruments()
{
    // Keys go to NEVER so every instrument draws fully on its next update.
    asi_old_a = asi_old_d = asi_old_max = asi_old_i = NEVER;
    // -99 lies far from any real Mach number or setting, so both floats print on the first pass.
    asi_old_mach = -99.0f;
    ahz_old_p = ahz_old_r = ahz_old_bar = ahz_old_b = NEVER;
    alt_old_a = alt_old_t = alt_old_q = alt_old_h = NEVER;
    alt_old_baro = -99.0f;
    // The lags restart from zero and ease up to the present values.
    vvi_lagged = 0.0f;
    vvi_old = NEVER;
    ts_lagged = slip_lagged = 0.0f;
    ts_old = slip_old = NEVER;
    dg_old_h = dg_old_c = dg_old_ntf = dg_old_sel = NEVER;
    vor_old_d = vor_old_h = vor_old_c = vor_old_ntf = vor_old_sel = NEVER;
    for (int& b : vor_bar) b = 0;
    gs_old = NEVER;
    // The compass card restarts at 0 and swings round to the heading.
    compass_value = 0.0f;
    compass_old = NEVER;
    stall_old = buffet_old = NEVER;
    // Zero energy makes the first variometer rate a large spike; the ±128 clamp holds it at full
    // scale for that one frame.
    vari_energy_old = 0.0f;
    vari_old = NEVER;
}

}  // namespace sylvair
