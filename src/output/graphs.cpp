// graphs.cpp -- the graph history (a ring of 1800 frames of up to four channels) and the
// "Graphics Output" window: four strips of ten seconds, a time window moved by clicks, and the
// values under the mouse. Writes grf.
#include "output/graphs.h"

#include <cmath>

#include "core/helpers.h"
#include "core/records.h"
#include "output/data_channels.h"
#include "output/output_state.h"
#include "panel/panel_draw.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/raster.h"

namespace sylvair {

constexpr int GRAPH_LEFT = 105;          // x of the graph's left edge
// Ten seconds span the graph: 500 columns at 50 pixels a second, so a column stands for 0.02 s of
// recorded frame time.
constexpr int GRAPH_COLUMNS = 500;       // ten seconds at 50 pixels a second
constexpr int PIXELS_PER_SECOND = 50;
constexpr int STRIP_SPACING = 90;        // y from one strip to the next
constexpr float STRIP_HALF = 33.0f;      // pixels from the zero line to the largest value
constexpr int MAX_LEFTTIME = 89;         // s
constexpr int COL_SCALE = 31;
static const int line_col[4] = {44, 38, 12, 27};  // first to fourth value of a channel

// Both maps are filled by lay_out_samples from graphdata and are read by grfdrag and the accessors
// below; before the first layout, cleargraph leaves every sample at the left edge and every column
// on sample 0.
static int XofCTR[GRAPH_SAMPLES];        // x pixel of each history sample
// Indexed by pixel column minus 105, so its 501 entries cover columns 105 to 605 inclusive.
static int CTRofX[GRAPH_COLUMNS + 1];    // history sample under each pixel column 105..605
static float scale[GRF_STRIPS];          // pixels per unit of each strip's channel

static int next_sample(int i) { return i + 1 >= GRAPH_SAMPLES ? 0 : i + 1; }

// A reference to one value slot of the history, so callers both read and write through it; a value
// index above 2 falls through to data4.
static float& history(int value, int sample, int s)
{
    switch (value) {
    case 0: return grf.data1[sample][s];
    case 1: return grf.data2[sample][s];
    case 2: return grf.data3[sample][s];
    default: return grf.data4[sample][s];
    }
}

// grf.cntr of -1 marks the ring empty, so the first grfload lands on sample 0 and lay_out_samples
// returns no samples.
void cleargraph()
{
    for (int i = 0; i < GRAPH_SAMPLES; i++) {
        grf.period[i] = 999.0f;
        for (int s = 0; s < GRF_STRIPS; s++)
            for (int v = 0; v < 4; v++) history(v, i, s) = NO_VALUE;
    }
    grf.cntr = -1;
    grf.indexstart = 0;
    grf.graphstruct_full = 0;
    for (int& c : CTRofX) c = 0;
    for (int& x : XofCTR) x = GRAPH_LEFT;
}

// Once the ring has wrapped, the oldest sample is the one just after the newest. Each sample keeps
// its own frame period, so the graph spaces samples by real time rather than by frame count.
void grfload()
{
    grf.cntr++;
    if (grf.cntr >= GRAPH_SAMPLES) {
        grf.cntr = 0;
        grf.graphstruct_full = 1;
    }
    if (grf.graphstruct_full) grf.indexstart = next_sample(grf.cntr);
    grf.period[grf.cntr] = msc.prd;
    for (int s = 0; s < GRF_STRIPS; s++)
        if (set.grfsel[s] >= 0) out_dat(OUT_GRAPH, set.grfsel[s], s);
}

int graph_sample_at(int column) { return CTRofX[intlim(column, 0, GRAPH_COLUMNS)]; }
int graph_sample_x(int sample) { return XofCTR[intlim(sample, 0, GRAPH_SAMPLES - 1)]; }
float graph_scale(int s) { return scale[intlim(s, 0, GRF_STRIPS - 1)]; }

// Pixel drawing into the window goes through a small off-screen surface: colour 11 fills it and,
// with opaque, erases what was drawn there before.
static void window_number(int x, int y, float value, int n, int k, int col)
{
    int px = x, py = y;
    MACIBM_startsurf3(x - 5, y, 6 * 4 + 12, 8, COL_BLACK, &px, &py, 1);
    if (std::fabs(value) >= 9999.0f)
        REALTIME_expnum(4, px, py, value, col);
    else
        REALTIME_fltnum(4, px, py, value, n, k, col);
    MACIBM_finishsurf3();
}

// Opening and finishing the same opaque surface draws nothing on it, so this only erases a number
// field.
static void window_blank(int x, int y)
{
    int px = x, py = y;
    MACIBM_startsurf3(x - 5, y, 6 * 4 + 12, 8, COL_BLACK, &px, &py, 1);
    MACIBM_finishsurf3();
}

static void window_string(int x, int y, int col, const char* text)
{
    int px = x, py = y;
    MACIBM_startsurf3(x, y, 6 * 10, 8, COL_BLACK, &px, &py, 0);
    HS_plot_string(px, py, col, text, 6 * 10, 0);
    MACIBM_finishsurf3();
}

void graph_labels(int ch, int s)
{
    for (int f = 0; f < 4; f++) {
        char text[12];
        channel_field_text(ch, f, text);
        if (text[0]) window_string(2, 27 + STRIP_SPACING * s + 20 * f, line_col[f], text);
    }
}

// The scale comes from the whole history, not just the ten seconds shown. lo and hi start at 0, so
// the zero line is always inside the range, and the floor of 1 caps the scale at 33 pixels a unit.
// Example: values from -20 to 80 give 33/80 = 0.4125 px a unit, and the labels 40 pixels off the
// zero line read about ±97. Unused strips keep a scale of 0.
void grfplot()
{
    MACIBM_bitmap(0, 0, 200);
    for (int s = 0; s < GRF_STRIPS; s++) {
        int ch = set.grfsel[s];
        scale[s] = 0.0f;
        if (ch < 0) continue;
        float lo = 0.0f, hi = 0.0f;
        for (int i = 0; i < GRAPH_SAMPLES; i++)
            for (int v = 0; v < 4; v++) {
                float d = history(v, i, s);
                if (!value_present(d, 0.01f)) continue;
                lo = fltmin2(lo, d);
                hi = fltmax2(hi, d);
            }
        scale[s] = STRIP_HALF / fltmax3(-lo, hi, 1.0f);
        int n = channel_digits(ch, 0), k = channel_decimals(ch, 0);
        window_number(80, 25 + STRIP_SPACING * s, 40.0f / scale[s], n, k, COL_SCALE);
        window_number(80, 62 + STRIP_SPACING * s, 0.0f, n, k, COL_SCALE);
        window_number(80, 97 + STRIP_SPACING * s, -40.0f / scale[s], n, k, COL_SCALE);
        out_label(OUT_GRAPH, ch, s);
    }
    graphdata();
}

// Lays the samples of the ten seconds from grf.lefttime out over the pixel columns.
static void lay_out_samples(int& first, int& count)
{
    first = grf.graphstruct_full ? grf.indexstart : 0;
    count = 0;
    if (grf.cntr < 0) return;
    int i = first;
    float t = 0.0f;
    while (t < static_cast<float>(grf.lefttime) && i != grf.cntr) {
        t += grf.period[i];
        i = next_sample(i);
    }
    first = i;
    float acc = 0.0f;
    int prev_x = GRAPH_LEFT - 1;
    for (;;) {
        int x = static_cast<int>(fltlim(static_cast<float>(GRAPH_LEFT) + PIXELS_PER_SECOND * acc,
                                        static_cast<float>(GRAPH_LEFT), static_cast<float>(GRAPH_LEFT + GRAPH_COLUMNS)));
        XofCTR[i] = x;
        // A sample owns the columns from just after the previous sample's x up to its own x. When
        // two samples fall on one column, that column keeps the earlier one.
        for (int c = prev_x + 1; c <= x; c++) CTRofX[c - GRAPH_LEFT] = i;
        prev_x = x;
        count++;
        // The sample that passes 10 s is still laid out, clamped to the right edge, so the line
        // reaches the edge.
        if (acc > 10.0f || i == grf.cntr) break;
        acc += grf.period[i];
        i = next_sample(i);
    }
    // Columns past the last sample show it.
    for (int c = prev_x + 1; c <= GRAPH_LEFT + GRAPH_COLUMNS; c++) CTRofX[c - GRAPH_LEFT] = i;
}

void graphdata()
{
    // The bottom field shows lefttime, and the top row labels each 50-pixel second.
    window_number(113, 393, static_cast<float>(grf.lefttime), 2, 0, COL_SCALE);
    for (int k = 0; k < 10; k++) window_number(101 + 50 * k, 8, static_cast<float>(grf.lefttime + k), 2, 0, COL_SCALE);
    int first, count;
    lay_out_samples(first, count);
    for (int s = 0; s < GRF_STRIPS; s++) {
        // The strip's background picture erases the old lines before redrawing. Strips without a
        // channel are left blank.
        MACIBM_bitmap(GRAPH_LEFT, 24 + STRIP_SPACING * s, 205);
        if (set.grfsel[s] < 0) continue;
        // The zero line sits 64 pixels below the strip spacing origin. Values rise above it as d ×
        // scale, using the scale set by the last grfplot.
        int zero = 64 + STRIP_SPACING * s;
        for (int v = 0; v < 4; v++) {
            int have_prev = 0, px = 0, py = 0;
            for (int n = 0, i = first; n < count; n++, i = next_sample(i)) {
                float d = history(v, i, s);
                // An absent value breaks the line, so no segment bridges a gap in the data.
                if (!value_present(d, 0.01f)) {
                    have_prev = 0;
                    continue;
                }
                int x = XofCTR[i], y = zero - round(d * scale[s]);
                if (have_prev) {
                    MACIBM_line(line_col[v], px, py, x, y, 0);
                    // The same segment drawn one row lower makes the line two pixels thick.
                    MACIBM_line(line_col[v], px, py + 1, x, y + 1, 0);
                }
                have_prev = 1;
                px = x;
                py = y;
            }
        }
    }
}

void grfclick()
{
    // Clicks at or above y 398 step later and clicks below it step earlier. The button at x
    // 110..119 moves 10 s and the one at 120..130 moves 1 s. Anywhere else, the left half of the
    // window steps back 1 s and the right half forward 1 s.
    int step = msc.my < 398 ? 1 : -1;
    if (msc.mx >= 110 && msc.mx < 120 && msc.my >= 380 && msc.my <= 415)
        grf.lefttime += 10 * step;
    else if (msc.mx >= 120 && msc.mx <= 130 && msc.my >= 380 && msc.my <= 415)
        grf.lefttime += step;
    else
        grf.lefttime += msc.mx < 350 ? -1 : 1;
    grf.lefttime = intlim(grf.lefttime, 0, MAX_LEFTTIME);
    graphdata();
}

void grfdrag()
{
    int column = intlim(msc.mx - GRAPH_LEFT, 0, GRAPH_COLUMNS);
    int i = CTRofX[column];
    // The time under the mouse is lefttime plus column/50; column 125 reads lefttime + 2.5 s.
    window_number(397, 394, static_cast<float>(grf.lefttime) + static_cast<float>(column) / PIXELS_PER_SECOND, 3, 1,
                  COL_SCALE);
    for (int s = 0; s < GRF_STRIPS; s++) {
        int ch = set.grfsel[s];
        if (ch < 0) continue;
        for (int v = 0; v < 4; v++) {
            int y = 36 + STRIP_SPACING * s + 20 * v;
            float d = history(v, i, s);
            if (value_present(d, 0.01f))
                window_number(30, y, d, channel_digits(ch, v), channel_decimals(ch, v), line_col[v]);
            else
                window_blank(30, y);
        }
    }
}

}  // namespace sylvair
