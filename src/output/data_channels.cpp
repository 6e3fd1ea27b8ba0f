// data_channels.cpp -- the data channels: what each one reads from the shared records, its label
// and number format; the text output, the live read-out over the view, and the "Set Data Output"
// window. Writes set's derived selections (rltsel, grfsel, dskout, rltout, grfout) and flt.dist.
#include "output/data_channels.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "output/graphs.h"
#include "output/output_state.h"
#include "panel/panel_draw.h"
#include "platform/buttons.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/raster.h"
#include "platform/text.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {

constexpr float VALUE_LIMIT = 9.9e9f;  // every value is limited to +- this before output

// Four fields of "NAME UNIT " each; a field whose name is blank is not shown.
static const char* const labels[CHANNELS] = {
    "FREQ /sec                              ", "TIME rtio                              ",
    "TIME  sec                              ", "DRAT part                              ",
    " RHO sft3                              ", "ALPH  deg BETA  deg                    ",
    "HPTH  deg                              ", "VPTH  deg                              ",
    "THT1 part THT2 part THT3 part THT4 part", "PRP1  rpm PRP2  rpm PRP3  rpm PRP4  rpm",
    "SWP1  deg SWP2  deg HSWP  deg TVEC  deg", "ELEV yoke AILN yoke RUDD yoke          ",
    "ELEV surf AILN surf RUDD surf          ", "TRIM  deg FLAP part SLAT part          ",
    "GEAR  0/1 WBRK part WBRK part SPBK  0/1", "Vtru ktas Vind kias                    ",
    " VVI  fpm                              ", "MACH    #                              ",
    "   A ktas                              ", "   Q  psf                              ",
    "   M ftlb    L ftlb    N ftlb          ", "Qdot d/ss Pdot d/ss Rdot d/ss          ",
    "   Q  d/s    P  d/s    R  d/s          ", "PTCH  deg ROLL  deg                    ",
    "HDNG true HDNG  mag MVAR  deg          ", "dist   ft dist   nm                    ",
    " LAT  deg  LON  deg  ALT   ft          ", "   G unit                              ",
    "POWR 1,hp POWR 2,hp POWR 3,hp POWR 4,hp", "THST 1,lb THST 2,lb THST 3,lb THST 4,lb",
    "NTRQ ftlb NTRQ ftlb NTRQ ftlb NTRQ ftlb", "RPM1  rpm RPM2  rpm RPM3  rpm RPM4  rpm",
    "PTCH  deg PTCH  deg PTCH  deg PTCH  deg", "PWSH   kt PWSH   kt PWSH   kt PWSH   kt",
    "MP 1 inhg MP 2 inhg MP 3 inhg MP 4 inhg", "N1 1 pcnt N1 2 pcnt N1 3 pcnt N1 4 pcnt",
    "FF 1  rat FF 2  rat FF 3  rat FF 4  rat", "LIFT   lb DRAG   lb SIDE   lb          ",
    "NORM   lb AXIL   lb SIDE   lb          ", "NOSE f,lb LEFT f,lb RIGT f,lb          ",
    " L/D  rat                              ", "PEF1  rat PEF2  rat PEF3  rat PEF4  rat",
    "AILN  deg AILN  deg                    ", "SPLR  deg SPLR  deg                    ",
    "ELEV  deg ELEV  deg                    ", "RUDD  deg                              ",
    "DRUD  deg DRUD  deg                    ", "CYCL  deg CYCL  deg                    ",
    "PALD   lb FUEL   lb JETI   lb          ", "EMPTY  lb GROS   lb                    ",
    "FF#1 lb/h FF#2 lb/h FF#3 lb/h FF#4 lb/h",
};

// Digits and decimals of each value of a channel, for the read-out and the graph scales.
struct number_format {
    // n is how many digits are drawn and k how many of them follow the point; a slot left out of
    // an initializer has n 0, which makes channel_digits and channel_decimals fall back to slot 0.
    int n[4], k[4];
};
// Indexed by channel number, so its rows must stay in the same order as labels.
static const number_format formats[CHANNELS] = {
    {{4}, {1}},                      // 0 frame rate
    {{3}, {2}},                      // 1
    {{4}, {1}},                      // 2
    {{4}, {3}},                      // 3
    {{4}, {4}},                      // 4
    {{4, 4}, {1, 1}},                // 5
    {{4}, {1}},                      // 6
    {{4}, {1}},                      // 7
    {{3, 3, 3, 3}, {2, 2, 2, 2}},    // 8
    {{4, 4, 4, 4}, {0, 0, 0, 0}},    // 9
    {{3, 3, 3, 3}, {0, 0, 0, 0}},    // 10
    {{3, 3, 3}, {2, 2, 2}},          // 11
    {{3, 3, 3}, {2, 2, 2}},          // 12
    {{4, 3, 3}, {2, 2, 2}},          // 13
    {{1, 3, 3, 1}, {0, 2, 2, 0}},    // 14
    {{4, 4}, {0, 0}},                // 15
    {{4}, {0}},                      // 16
    {{4}, {2}},                      // 17
    {{3}, {0}},                      // 18
    {{4}, {0}},                      // 19
    {{4, 4, 4}, {0, 0, 0}},          // 20
    {{3, 3, 3}, {0, 0, 0}},          // 21
    {{4, 4, 4}, {1, 1, 1}},          // 22
    {{3, 3}, {0, 0}},                // 23
    {{3, 3, 2}, {0, 0, 0}},          // 24
    {{4, 4}, {0, 0}},                // 25
    {{3, 4, 4}, {1, 1, 0}},          // 26
    {{3}, {1}},                      // 27
    {{4, 4, 4, 4}, {0, 0, 0, 0}},    // 28
    {{4, 4, 4, 4}, {0, 0, 0, 0}},    // 29
    {{4, 4, 4, 4}, {0, 0, 0, 0}},    // 30
    {{4, 4, 4, 4}, {0, 0, 0, 0}},    // 31
    {{2, 2, 2, 2}, {0, 0, 0, 0}},    // 32
    {{3, 3, 3, 3}, {0, 0, 0, 0}},    // 33
    {{3, 3, 3, 3}, {0, 0, 0, 0}},    // 34
    {{3, 3, 3, 3}, {0, 0, 0, 0}},    // 35
    {{4, 4, 4, 4}, {0, 0, 0, 0}},    // 36
    {{4, 4, 4}, {0, 0, 0}},          // 37
    {{4, 4, 4}, {0, 0, 0}},          // 38
    {{4, 4, 4}, {0, 0, 0}},          // 39
    {{4}, {2}},                      // 40
    {{4, 4, 4, 4}, {3, 3, 3, 3}},    // 41
    {{3, 3}, {1, 1}},                // 42
    {{3, 3}, {1, 1}},                // 43
    {{3, 3}, {1, 1}},                // 44
    {{3}, {1}},                      // 45
    {{3, 3}, {1, 1}},                // 46
    {{3, 3, 3}, {1, 1, 1}},          // 47
    {{4, 4, 4}, {0, 0, 0}},          // 48
    {{4, 4}, {0, 0}},                // 49
    {{4, 4, 4, 4}, {0, 0, 0, 0}},    // 50
};

static int valid_channel(int ch) { return ch >= 0 && ch < CHANNELS; }

// An unknown channel gets an all-blank label, so every field of it counts as not shown.
const char* channel_label(int ch) { return valid_channel(ch) ? labels[ch] : "                                       "; }

int channel_digits(int ch, int slot)
{
    if (!valid_channel(ch) || slot < 0 || slot > 3) return 1;
    int n = formats[ch].n[slot];
    // A slot with no format of its own takes slot 0's; channel 5, slot 2 has n 0 and so returns 4.
    return n > 0 ? n : formats[ch].n[0];
}

int channel_decimals(int ch, int slot)
{
    if (!valid_channel(ch) || slot < 0 || slot > 3) return 0;
    // Decimals follow the same fallback as the digits, so a slot uses slot 0's k exactly when it
    // uses slot 0's n.
    return formats[ch].n[slot] > 0 ? formats[ch].k[slot] : formats[ch].k[0];
}

// A value within tolerance of -999 counts as absent; -999.005 is absent at tolerance 0.01 but
// still shown at 0.001.
int value_present(float v, float tolerance) { return std::fabs(v + 999.0f) > tolerance; }

static void four(float v[4], float a, float b, float c, float d)
{
    v[0] = a;
    v[1] = b;
    v[2] = c;
    v[3] = d;
}

// Converts all four engines' values with one unit factor; factor 1 just copies them.
static void per_engine(float v[4], const float x[4], float factor)
{
    for (int i = 0; i < 4; i++) v[i] = x[i] * factor;
}

void channel_values(int ch, float v[4])
{
    // Every slot starts as no value, so a channel with fewer than four values leaves the rest
    // absent, and an unknown channel gives four absent values.
    const float none = NO_VALUE;
    four(v, none, none, none, none);
    switch (ch) {
    // Frame rate is the reciprocal of the frame period msc.prd.
    case 0: v[0] = 1.0f / msc.prd; break;
    case 1: v[0] = msc.rtrat; break;
    case 2: v[0] = msc.elap_time; break;
    case 3: v[0] = atm.crtsig; break;
    case 4: v[0] = atm.rho * con.medtoend; break;
    case 5: four(v, flt.Alpha, flt.Beta, none, none); break;
    case 6: v[0] = flt.hpath; break;
    case 7: v[0] = fltwrap(flt.vpath, -180.0f, 180.0f); break;
    case 8:
        // Adding 0.005 makes the read-out's truncation to two decimals round to nearest instead:
        // 0.499 becomes 0.504 and shows as 0.50.
        for (int i = 0; i < 4; i++) v[i] = flt.thro[i] + 0.005f;
        break;
    case 9: per_engine(v, flt.prop, con.rsctorpm); break;
    case 10:
        four(v, static_cast<float>(pln.sweepnow[4]), static_cast<float>(pln.sweepnow[6]),
             static_cast<float>(pln.sweepnow[8]), pln.vertcant[0]);
        break;
    case 11: four(v, set.YK_ptch, set.YK_roll, set.YK_hdng, none); break;
    case 12: four(v, set.FC_ptch, set.FC_roll, set.FC_hdng, none); break;
    // The flap setting is scaled by 0.02, so a setting of 50 shows as 1.0.
    case 13: four(v, flt.trim, static_cast<float>(flt.flap) * 0.02f, flt.slat, none); break;
    case 14:
        four(v, set.gear_handle ? 1.0f : 0.0f, set.toe_brake[0], set.toe_brake[1], static_cast<float>(flt.sbrk));
        break;
    case 15: four(v, flt.av * con.msctokts, flt.vind, none, none); break;
    case 16: v[0] = flt.vu * con.msctofpm; break;
    case 17: v[0] = flt.av / atm.a; break;
    case 18: v[0] = atm.a * con.msctokts; break;
    case 19: v[0] = flt.Qstatic * con.meptoenp; break;
    case 20: four(v, flt.M * con.nmtoftlb, flt.L * con.nmtoftlb, flt.N * con.nmtoftlb, none); break;
    case 21: four(v, flt.Qdot, flt.Pdot, flt.Rdot, none); break;
    case 22: four(v, flt.Q, flt.P, flt.R, none); break;
    case 23: four(v, flt.the180, flt.phi180, none, none); break;
    case 24: four(v, flt.psi, flt.magpsi, static_cast<float>(env.mvar), none); break;
    case 25: four(v, flt.dist * con.mtrstoft, flt.dist * con.mtrstonm, none, none); break;
    case 26: four(v, flt.lat, flt.lon, flt.h * con.mtrstoft, none); break;
    // The acceleration vector with g added to its z part, in units of g; with ax, ay and az all 0
    // it gives exactly 1.
    case 27: v[0] = std::sqrt(flt.ax * flt.ax + flt.ay * flt.ay + sqr(flt.az + con.g)) / con.g; break;
    case 28: per_engine(v, flt.power, con.watttohp); break;
    case 29: per_engine(v, flt.thrust, con.ntntolbs); break;
    case 30: per_engine(v, flt.trq, con.nmtoftlb); break;
    case 31: per_engine(v, flt.tac, con.rsctorpm); break;
    case 32: per_engine(v, flt.proppitch, 1.0f); break;
    case 33: per_engine(v, flt.DVinc, con.msctokts); break;
    case 34: per_engine(v, flt.mpr, 1.0f); break;
    case 35: per_engine(v, flt.n1_, 1.0f); break;
    case 36:
    // Channels 36 and 50 report the same fuel flow, converted from kg/s to lb/h.
    case 50: per_engine(v, flt.ff_, con.kgstolbs * 3600.0f); break;
    case 37:
        // The axial aerodynamic force is shown negated in the DRAG field, while the propulsive
        // channel 38 shows it unchanged.
        four(v, flt.fnrmlaero * con.ntntolbs, -flt.faxilaero * con.ntntolbs, flt.fsideaero * con.ntntolbs, none);
        break;
    case 38:
        four(v, flt.fnrmlprop * con.ntntolbs, flt.faxilprop * con.ntntolbs, flt.fsideprop * con.ntntolbs, none);
        break;
    case 39:
        four(v, flt.gearf[0] * con.ntntolbs, flt.gearf[1] * con.ntntolbs, flt.gearf[2] * con.ntntolbs, none);
        break;
    // L/D is the negated normal force over the axial force; an axial force of zero gives an
    // infinity or NaN, which the limit below catches.
    case 40: v[0] = -flt.fnrmlaero / flt.faxilaero; break;
    case 41:
        // Propeller efficiency per engine is thrust times airspeed over shaft power.
        for (int i = 0; i < 4; i++) v[i] = flt.thrust[i] * flt.av / flt.power[i];
        break;
    case 42: four(v, flt.lailndef, flt.railndef, none, none); break;
    case 43: four(v, flt.lsplrdef, flt.rsplrdef, none, none); break;
    case 44: four(v, flt.lhstbdef, flt.rhstbdef, none, none); break;
    case 45: v[0] = flt.ruddef; break;
    case 46: four(v, flt.ldruddef, flt.rdruddef, none, none); break;
    case 47: four(v, flt.elevcyclic, flt.ailncyclic, none, none); break;
    case 48:
        four(v, flt.m_fixed * con.kgstolbs, flt.m_fuel * con.kgstolbs, flt.m_jettison * con.kgstolbs, none);
        break;
    case 49: four(v, pln.m_empty * con.kgstolbs, flt.m_total * con.kgstolbs, none, none); break;
    default: break;
    }
    // A ratio over a zero (L/D with no drag, propeller efficiency with no power) is no number:
    // it shows as the largest value rather than as nothing.
    for (int i = 0; i < 4; i++) v[i] = std::isnan(v[i]) ? VALUE_LIMIT : fltlim(v[i], -VALUE_LIMIT, VALUE_LIMIT);
}

// The 4-character name or unit of field f of a label, and whether the name is there.
static void field_text(const char* label, int f, int unit, char out[5])
{
    // Field f starts at character 10f, with its 4-letter name first and its unit 5 characters
    // later; for channel 29, field 1 gives "THST" and "2,lb".
    std::memcpy(out, label + 10 * f + (unit ? 5 : 0), 4);
    out[4] = 0;
}

static int field_shown(const char* label, int f)
{
    // A field is shown when any of its four name characters is non-blank; its unit is not checked.
    for (int c = 0; c < 4; c++)
        if (label[10 * f + c] != ' ') return 1;
    return 0;
}

// Text without its leading and trailing blanks.
static const char* trimmed(char* text)
{
    // Trailing blanks are cut by writing terminators into the buffer, leading ones by moving the
    // pointer, so the result points into the caller's buffer.
    for (int n = static_cast<int>(std::strlen(text)); n > 0 && text[n - 1] == ' '; n--) text[n - 1] = 0;
    while (*text == ' ') text++;
    return text;
}

void channel_field_text(int ch, int f, char out[12])
{
    out[0] = 0;
    // out stays empty for an unknown channel, a slot outside 0..3 or a field that is not shown.
    if (!valid_channel(ch) || f < 0 || f > 3 || !field_shown(labels[ch], f)) return;
    char name[5], unit[5];
    field_text(labels[ch], f, 0, name);
    field_text(labels[ch], f, 1, unit);
    // Joins the trimmed name and unit with one blank; "PRP1  rpm" becomes "PRP1 rpm".
    std::snprintf(out, 12, "%s %s", trimmed(name), trimmed(unit));
}

// Output kind 7 goes to both data-output files.
static void file_text(const char* text)
{
    if (sylvair_box) std::fputs(text, sylvair_box);
    if (sylvair_out) std::fputs(text, sylvair_out);
}

// The file uses a looser absent-value tolerance than the live read-out.
constexpr float FILE_TOLERANCE = 0.01f, READOUT_TOLERANCE = 0.001f;

// Slot i of the live read-out: its left edge and its row centre.
static int readout_x(int slot) { return slot < 5 ? 0 : 665; }
// Slots below 5 form the left column and the rest the right one at x 665, with rows 40 pixels
// apart; slot 7 sits at x 665, y 110.
static int readout_y(int slot) { return 30 + 40 * (slot < 5 ? slot : slot - 5); }
// Left edges of the four fields of one read-out slot, 30 pixels apart.
static const int field_x[4] = {10, 40, 70, 100};

void out_label(int kind, int ch, int slot)
{
    if (!valid_channel(ch)) return;
    const char* label = labels[ch];
    if (kind == OUT_FILE) {
        for (int f = 0; f < 4; f++) {
            if (!field_shown(label, f)) continue;
            char name[5], unit[5], text[16];
            field_text(label, f, 0, name);
            field_text(label, f, 1, unit);
            // With name "PRP1" and unit " rpm" this gives "PRP1, rpm | "; the loop turns blanks in
            // the first nine characters into underscores, giving "PRP1,_rpm | ", and stops before
            // the separator's blank.
            std::snprintf(text, sizeof text, "%s,%s | ", name, unit);
            for (char* c = text; *c && c < text + 9; c++)
                if (*c == ' ') *c = '_';
            file_text(text);
        }
    } else if (kind == OUT_READOUT && slot >= 0 && slot < RLT_SLOTS) {
        int x0 = readout_x(slot), y = readout_y(slot);
        for (int f = 0; f < 4; f++) {
            if (!field_shown(label, f)) continue;
            char name[5], unit[5];
            field_text(label, f, 0, name);
            field_text(label, f, 1, unit);
            // The name is drawn 10 pixels above the row centre and the unit 10 below, with the
            // value on the centre line between them.
            HS_plot_string(x0 + field_x[f], y - 10, text_col(0), name, 800, 0);
            HS_plot_string(x0 + field_x[f], y + 10, text_col(0), unit, 800, 0);
        }
    } else if (kind == OUT_GRAPH) {
        // Graph labels are drawn by the graph code, which receives the channel and strip.
        graph_labels(ch, slot);
    }
}

void out_dat(int kind, int ch, int slot)
{
    if (!valid_channel(ch)) return;
    float v[4];
    channel_values(ch, v);
    if (kind == OUT_FILE) {
        for (int f = 0; f < 4; f++) {
            // Values and labels are skipped by different tests (value present and field shown), so
            // the file's columns line up only while each shown field carries a present value.
            if (!value_present(v[f], FILE_TOLERANCE)) continue;
            char text[40];
            std::snprintf(text, sizeof text, "%9.2f | ", static_cast<double>(v[f]));
            file_text(text);
        }
    } else if (kind == OUT_READOUT && slot >= 0 && slot < RLT_SLOTS) {
        int x0 = readout_x(slot), y = readout_y(slot);
        for (int f = 0; f < 4; f++) {
            if (!value_present(v[f], READOUT_TOLERANCE)) continue;
            // The digit drawer has at most four digits, so magnitudes of 9999 or more are drawn in
            // exponent form.
            if (std::fabs(v[f]) >= 9999.0f)
                REALTIME_expnum(3, x0 + field_x[f], y, v[f], text_col(0));
            else
                REALTIME_fltnum(3, x0 + field_x[f], y, v[f], channel_digits(ch, f), channel_decimals(ch, f),
                                text_col(0));
        }
    } else if (kind == OUT_GRAPH && slot >= 0 && slot < GRF_STRIPS && grf.cntr >= 0) {
        // All four values go into the current graph row; nothing is stored while grf.cntr is
        // negative, as it is right after set_rlt_grf_choices.
        grf.data1[grf.cntr][slot] = v[0];
        grf.data2[grf.cntr][slot] = v[1];
        grf.data3[grf.cntr][slot] = v[2];
        grf.data4[grf.cntr][slot] = v[3];
    }
}

void REALTIME_fltnum(int style, int x, int y, float value, int n, int k, int col)
{
    // n is held to 1..4 digits and k to 0..n decimals.
    n = intlim(n, 1, 4);
    k = intlim(k, 0, n);
    float scaled = std::fabs(value) * std::pow(10.0f, static_cast<float>(k));
    // Only the last n digits of the scaled magnitude are drawn: 12.345 with n 4 and k 2 scales to
    // 1234.5, m is 1234, and the digits 1, 2, 3, 4 appear with the point after "12".
    int m = scaled < 99999.0f ? static_cast<int>(scaled) : 99999;
    static const int place[4] = {1000, 100, 10, 1};
    // Style 4 asks pixel_digit to erase; any other style leaves that flag off.
    int erase = style == 4;
    for (int j = 4 - n, i = 0; j < 4; j++, i++) {
        int gap = i >= n - k ? 2 : 0;  // room for the point before the decimals
        pixel_digit(x + 6 * i + gap, y, col, COL_BLACK, m / place[j] % 10, 1, erase);
    }
    if (k > 0) {
        // The point is a 2x2 pixel block in the 2-pixel gap before the first decimal digit, for
        // example x+11..x+12 when n is 4 and k is 2.
        int px = x + 6 * (n - k);
        for (int r = y + 5; r <= y + 6; r++)
            for (int c = px - 1; c <= px; c++) MACIBM_hspoint(col, c, r);
    }
    // The digits show only the magnitude, so a negative value gets a short dash 4 pixels left of
    // the number.
    if (value < -0.000001f) MACIBM_hshline(col, x - 4, y + 3, 2);
}

void dskoutproc()
{
    // The label line is written only on calls where msc.cntr10 is 0; every call writes one data
    // line.
    if (msc.cntr10 == 0) {
        file_text("\n");
        for (int ch = 0; ch < CHANNELS; ch++)
            if (set.Bdsk[ch]) out_label(OUT_FILE, ch, 0);
        file_text("\n");
    }
    for (int ch = 0; ch < CHANNELS; ch++)
        if (set.Bdsk[ch]) out_dat(OUT_FILE, ch, 0);
    file_text("\n");
}

void set_rlt_grf_choices()
{
    int r = 0, g = 0;
    // Slots are cleared to -1 and filled in channel order, so the lowest-numbered selected
    // channels get the slots and any beyond the slot count are dropped.
    for (int& s : set.rltsel) s = -1;
    for (int& s : set.grfsel) s = -1;
    set.dskout = set.rltout = set.grfout = 0;
    for (int ch = 0; ch < CHANNELS; ch++) {
        if (set.Brlt[ch] && r < RLT_SLOTS) set.rltsel[r++] = ch;
        if (set.Bgrf[ch] && g < GRF_STRIPS) set.grfsel[g++] = ch;
        if (set.Bdsk[ch]) set.dskout = 1;
        if (set.Brlt[ch]) set.rltout = 1;
        if (set.Bgrf[ch]) set.grfout = 1;
    }
    // The graph is cleared and its counter set to -1, and flt.dist is zeroed, so the distance
    // channel counts from this selection.
    cleargraph();
    grf.cntr = -1;
    flt.dist = 0.0f;
}

void draw_readout()
{
    for (int i = 0; i < RLT_SLOTS; i++) {
        // Slots left at -1 by set_rlt_grf_choices are skipped.
        if (set.rltsel[i] < 0) continue;
        out_label(OUT_READOUT, set.rltsel[i], i);
        out_dat(OUT_READOUT, set.rltsel[i], i);
    }
}

// The selection window -------------------------------------------------------------------------

// Column groups: left edge, the span of x that takes clicks, channels and the window row of each.
struct channel_group {
    // x is the group's drawing edge, click_lo..click_hi the x span that takes clicks, and channels
    // first..last sit on the window rows listed in rows, one per channel.
    int x, click_lo, click_hi, first, last;
    int rows[20];
};
// The row lists skip some rows to leave gaps in the window; channel first+i is drawn on row
// rows[i].
static const channel_group groups[3] = {
    {4, 0, 60, 0, 19, {0, 1, 2, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23}},
    {236, 230, 300, 20, 39, {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 23}},
    {430, 420, 490, 40, 50, {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12}},
};
// The box offsets follow the order of flags: file, graph, then read-out.
static const int box_dx[3] = {5, 22, 39};  // file, graph, live read-out

// Row r is centred at y 46+15r, so row 3 lies at y 91.
static int row_centre(int r) { return 46 + 15 * r; }

// The channel's caption in the window: its number and the distinct names of its fields; a
// channel of one name also gets its unit ("29 THST LB" for the four engines' thrust).
static void channel_caption(int ch, char out[40])
{
    int len = std::snprintf(out, 40, "%d", ch);
    int distinct = 0;
    for (int f = 0; f < 4; f++) {
        if (!field_shown(labels[ch], f)) continue;
        // Skips a field whose name repeats field 0's, so "PTCH PTCH PTCH PTCH" is listed once.
        if (f > 0 && std::memcmp(labels[ch] + 10 * f, labels[ch], 4) == 0) continue;
        char name[5];
        field_text(labels[ch], f, 0, name);
        len += std::snprintf(out + len, static_cast<size_t>(40 - len), " %s", trimmed(name));
        distinct++;
    }
    if (distinct == 1) {
        char unit[5];
        field_text(labels[ch], 0, 1, unit);
        const char* u = trimmed(unit);
        if (u[0] >= '1' && u[0] <= '4' && u[1] == ',') u += 2;  // "1,lb": the engine's number
        std::snprintf(out + len, static_cast<size_t>(40 - len), " %s", u);
    }
}

// Same order as box_dx, so flags[b] is the set toggled by box b.
static int* const flags[3] = {set.Bdsk, set.Bgrf, set.Brlt};

void datplot()
{
    MACIBM_bitmap(0, 0, 134);
    for (const channel_group& g : groups) {
        for (int ch = g.first; ch <= g.last; ch++) {
            int y = row_centre(g.rows[ch - g.first]);
            // Each channel row gets its three boxes, each drawn from its flag.
            for (int b = 0; b < 3; b++) block(g.x + box_dx[b], y - 4, flags[b][ch]);
            char caption[40];
            channel_caption(ch, caption);
            // In the program's own letters, drawn through a small off-screen surface.
            int px = g.x + 54, py = y - 3;
            // The caption is drawn into a surface 22 characters of 6 pixels wide and 7 high, which
            // gives back the drawing position inside it.
            MACIBM_startsurf3(px, py, 6 * 22, 7, COL_BLACK, &px, &py, 0);
            HS_plot_string(px, py, COL_GREEN, caption, 6 * 22, 0);
            MACIBM_finishsurf3();
        }
    }
}

// More than limit channels on one output: the lowest-numbered other one gives it up.
static void keep_limit(int* flag, int limit, int ch)
{
    int count = 0;
    for (int c = 0; c < CHANNELS; c++) count += flag[c] != 0;
    if (count <= limit) return;
    // When the count exceeds limit, the lowest-numbered selected channel other than the one just
    // clicked is cleared; since each click adds at most one, one removal restores the limit.
    for (int c = 0; c < CHANNELS; c++)
        if (c != ch && flag[c]) {
            flag[c] = 0;
            return;
        }
}

void datclick()
{
    // Rows are 15 pixels tall starting at y 34, so y 91 gives row 3; the check below is needed
    // because integer division would also put y 20 on row 0.
    int r = (msc.my - 34) / 15;
    if (msc.my < 34) return;
    for (const channel_group& g : groups) {
        if (msc.mx < g.click_lo || msc.mx > g.click_hi) continue;
        for (int ch = g.first; ch <= g.last; ch++) {
            if (g.rows[ch - g.first] != r) continue;
            for (int b = 0; b < 3; b++)
                if (msc.mx >= g.x + box_dx[b] - 4 && msc.mx < g.x + box_dx[b] + 13) flags[b][ch] = !flags[b][ch];
            // Only the graph and read-out selections are limited; the file output may hold any
            // number of channels.
            keep_limit(set.Bgrf, GRF_STRIPS, ch);
            keep_limit(set.Brlt, RLT_SLOTS, ch);
            datplot();
            return;
        }
    }
}

}  // namespace sylvair
