// window_art.cpp -- the background pictures of the settings and location windows: labels, units,
// slider tracks, digit wells with their step arrows, selector arrows and check-box wells, each
// placed where the window's code draws and reads its controls; and the world map, drawn from
// hand-traced continent outlines in the map colours.
#include "window_art.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "panel_art.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform_state.h"
#include "platform/raster.h"
#include "platform/text.h"
#include "render/render_state.h"
#include "render/scene_palette.h"

namespace sylvair {
namespace {

// Colours of the window pictures (program colours 11..61, and the map colours 65..245).
constexpr int INK = 11, GREY0 = 22, GREY1 = 23, PANEL = 25, GREY_EDGE = 27, ARROW = 30, GREY_LIGHT = 29;
// The palette indices mean a colour only under the palette loaded when finish writes the BMP, so
// the same number can be used in both sets.
constexpr int LABEL = 32, TITLE = 55, NOTE = 31, LETTERS_BACK = 45, ACCENT = 48;
// These map indices appear only in world_map, which loads its own palette before drawing and
// restores the program palette afterwards.
constexpr int SEA = 65, LAND = 96, ICE = 31, GRID = 69;

using namespace art;

// This two-argument begin fills every window picture with PANEL. Because it and the local finish
// hide the art versions, the calls inside them must be qualified as art::begin and art::finish, or
// they would call themselves.
void begin(int w, int h) { art::begin(w, h, PANEL); }

// Every window picture has a raised rim.
void finish(int id)
{
    // The rim is drawn last, over whatever the picture painted at its edges, so content that
    // reaches the border never covers the frame.
    bevel(0, 0, pic_w, pic_h, 1);
    art::finish(id);
}

// A black well with a sunken rim one pixel outside the box.
void well(int x, int y, int w, int h)
{
    // The black fill comes first and the sunken rim is drawn one pixel outside it, so the whole w
    // x h interior stays black and the well takes w + 2 by h + 2 pixels.
    rect(INK, x, y, w, h);
    bevel(x - 1, y - 1, w + 2, h + 2, 0);
}

// Text with its top-left at (x, y): font 4 bold, 6 plain, 5 the program's 5 x 7 letters.
void text(int col, int x, int y, const char* s, int font)
{
    // Own letters advance 6 pixels and are 5 x 7. A letter that would cross the right or bottom
    // edge is skipped whole rather than clipped. For example, at x = 790 in an 800-wide picture
    // the first letter ends at 795 and is drawn, but the second would end at 801 and is dropped.
    if (font == FONT_OWN) {
        for (int k = 0; s[k]; k++)
            if (x + 6 * k + 5 <= pic_w && y + 7 <= pic_h) plot_letter(x + 6 * k, y, col, 0, s[k]);
        return;
    }
    // The other fonts are clipped by draw_text to the whole picture.
    rectstruct clip = {0, 0, pic_w, pic_h};
    draw_text(pix, row, clip, x, y, s, font, col);
}

// Plain text wrapped at words within width w, 13 pixels a line; returns the row below it.
int para(int col, int x, int y, int w, const char* s)
{
    // line collects the words already placed on the current row. Both buffers are 200 bytes, so
    // snprintf truncates anything longer.
    char line[200] = "";
    const char* p = s;
    while (*p) {
        const char* end = std::strchr(p, ' ');
        int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
        char trial[200];
        // trial is the current line plus a separating space and the next word. It has no leading
        // space when the line is still empty.
        std::snprintf(trial, sizeof trial, "%s%s%.*s", line, line[0] ? " " : "", n, p);
        // The width test runs only when the line already holds a word. A single word wider than w
        // is therefore placed alone on its own row instead of being pushed forward forever.
        if (line[0] && text_width(trial, FONT_VARIABLE) > w) {
            text(col, x, y, line, FONT_VARIABLE);
            y += 13;
            std::snprintf(line, sizeof line, "%.*s", n, p);
        } else {
            std::snprintf(line, sizeof line, "%s", trial);
        }
        // This step moves past the word and every space after it, so runs of spaces collapse to
        // one and leading spaces are skipped.
        p += n;
        while (*p == ' ') p++;
    }
    // The last partial line is flushed here. An empty string draws nothing and returns y
    // unchanged, and callers chain the returned row to place the next paragraph.
    if (line[0]) {
        text(col, x, y, line, FONT_VARIABLE);
        y += 13;
    }
    return y;
}

// A small solid triangle centred on cx, pointing up or down, 4 rows high with its top at y.
void triangle(int col, int cx, int y, int up)
{
    // The rows are 1, 3, 5 and 7 pixels wide. The tip is the top row when the triangle points up
    // and the bottom row when it points down.
    for (int k = 0; k < 4; k++) {
        int half = up ? k : 3 - k;
        for (int c = cx - half; c <= cx + half; c++) put(col, c, y + k);
    }
}

// The well of a number field of n digits at (x, y): a click above a digit's middle raises it,
// below lowers it; signed fields have room for the minus sign on the left.
void number_field(int x, int y, int n, int is_signed)
{
    // A signed field's well starts 8 pixels left of the first digit to leave room for the minus
    // sign; otherwise it starts 1 pixel left. Any nonzero is_signed counts as signed.
    int left = is_signed ? x - 8 : x - 1;
    // The well runs to 2 pixels past the last digit. For example, x = 18, n = 3 and unsigned gives
    // left = 17 and width 18 + 30 + 2 − 17 = 33, covering columns 17..49. The well's height of 36
    // holds the up arrows in rows y+2..y+5 and the down arrows in rows y+30..y+33.
    well(left, y, x + 10 * n + 2 - left, 36);
    for (int j = 0; j < n; j++) {
        // Digits are 10 pixels apart, and each arrow pair is centred on its digit at x + 5 + 10j.
        int cx = x + 5 + 10 * j;
        triangle(ARROW, cx, y + 2, 1);
        triangle(ARROW, cx, y + 30, 0);
    }
}

// The arrows of a label selector at (x, y) with arrow offset a; the code fills the label box.
void selector(int x, int y, int a, int w)
{
    // The label box covers rows y−11..y+3, and its sunken rim covers rows y−12 and y+4.
    well(x, y - 11, w, 15);
    // These PANEL patches, 15 wide at x + a, overwrite the rim rows y−12 and y+4 under the arrows.
    // The rim is thus broken where the arrows sit, which sit centred at x + a + 7.
    rect(PANEL, x + a, y - 20, 15, 9);
    rect(PANEL, x + a, y + 4, 15, 10);
    // The up arrow takes rows y−18..y−15 and the down arrow rows y+6..y+9, just outside the box.
    triangle(ACCENT, x + a + 7, y - 18, 1);
    triangle(ACCENT, x + a + 7, y + 6, 0);
}

// The recess of a check box at (x, y) and its label.
void check_box(int x, int y, const char* label, int font)
{
    // The black recess covers x−1..x+9 and y−1..y+9. Its label starts 17 pixels to the right,
    // raised 3 pixels for the system font and 2 for the others so the text lines up with the box.
    well(x - 1, y - 1, 11, 11);
    text(LABEL, x + 17, y - (font == FONT_SYSTEM ? 3 : 2), label, font);
}

// A display well for a 7-digit (or n-digit) read-out drawn at (x, y) in size-4 digits.
void readout(int x, int y, int n)
{
    // The well starts 3 pixels above and to the left of the first digit and allows 10 pixels a
    // digit. Seven digits therefore give a well 72 wide.
    well(x - 3, y - 3, 10 * n + 2, 14);
}

// A raised button with a centred label.
void button(int x1, int y1, int x2, int y2, const char* label)
{
    rect(GREY_EDGE, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    bevel(x1, y1, x2 - x1 + 1, y2 - y1 + 1, 1);
    // The label is centred horizontally on the inclusive box, with its top 7 pixels above the
    // middle row. For example, rows 215..240 have their middle at 227, so the text starts at row
    // 220.
    int w = text_width(label, FONT_SYSTEM);
    text(TITLE, (x1 + x2 - w) / 2, (y1 + y2) / 2 - 7, label, FONT_SYSTEM);
}

// A slider track (x1, y1)..(x2, y2) inclusive.
void slider(int x1, int y1, int x2, int y2)
{
    well(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

// Titles are always in the system font in TITLE colour.
void title(int x, int y, const char* s) { text(TITLE, x, y, s, FONT_SYSTEM); }
// Labels are always in the variable font in LABEL colour.
void label(int x, int y, const char* s) { text(LABEL, x, y, s, FONT_VARIABLE); }

// Location windows ------------------------------------------------------------------------------

void airport_id()
{
    // The tinted strip at columns 92..161, rows 15..425, holds four columns of 37 characters.
    begin(176, 440);
    rect(LETTERS_BACK, 92, 15, 70, 411);
    // Each column is 17 pixels wide and numbered 1..4 at its top. Its characters are 11 pixels
    // apart, so the last one (c = 36) starts at row 415 and ends at 421, inside the strip.
    for (int p = 0; p < 4; p++) {
        char n[2] = {static_cast<char>('1' + p), 0};
        text(NOTE, 93 + 17 * p + 5, 5, n, FONT_OWN);
        for (int c = 0; c < 37; c++) {
            int x = 93 + 17 * p + 5, y = 16 + 11 * c + 3;
            char ch[2] = {code_to_char(c), 0};
            // Code 0 is drawn as a 5-pixel dash rather than as a letter.
            if (c == 0)
                rect(GREY_EDGE, x, y + 6, 5, 1);  // the blank
            else
                text(TITLE, x, y, ch, FONT_OWN);
        }
    }
    title(8, 8, "AIRPORT");
    title(8, 22, "ID");
    // Each para call returns the row below its text, and the next paragraph starts 8 pixels lower.
    int y = para(LABEL, 8, 44, 80, "Click one character in each column, or type the identifier.");
    y = para(LABEL, 8, y + 8, 80, "Backspace takes back a character.");
    para(NOTE, 8, y + 8, 80, "Close the window, or press Return, to fly from that airport.");
    // The picture is written with id 130.
    finish(130);
}

void airport_list()
{
    // The search field's well sits under the prompt. The list frame covers columns 19..289 and
    // rows 60..134.
    begin(351, 176);
    label(20, 2, "Type a name or identifier to search:");
    well(20, 16, 315, 14);
    well(19, 60, 271, 75);
    // The rows above and below the frame scroll the list: farther means faster.
    label(40, 38, "click here to go back a page");
    triangle(ACCENT, 28, 42, 1);
    label(40, 140, "click here to go on a page");
    triangle(ACCENT, 28, 144, 0);
    // The three up rows carry 3, 2 and 1 arrows and the three down rows 1, 2 and 3. More arrows
    // stand farther from the middle "<" at row 95.
    static const int up_rows[3] = {66, 76, 86}, down_rows[3] = {106, 116, 126};
    for (int k = 0; k < 3; k++) {
        for (int a = 0; a < 3 - k; a++) triangle(ACCENT, 300 + 8 * a, up_rows[k], 1);
        for (int a = 0; a <= k; a++) triangle(ACCENT, 300 + 8 * a, down_rows[k], 0);
    }
    text(NOTE, 296, 95, "<", FONT_OWN);
    finish(207);
}

// Continent outlines, longitude and latitude pairs traced by hand (coarse, for a 0.45-degree
// pixel); each ends with a pair of 999.
const float north_america[][2] = {
    {-168, 66}, {-162, 70}, {-156, 71}, {-140, 70}, {-128, 70}, {-115, 68}, {-95, 72}, {-85, 70},
    {-80, 73},  {-70, 67},  {-62, 60},  {-56, 52},  {-66, 45},  {-70, 42},  {-76, 35}, {-81, 31},
    {-80, 25},  {-82, 27},  {-84, 30},  {-90, 29},  {-97, 27},  {-97, 22},  {-92, 18}, {-87, 21},
    {-88, 16},  {-83, 10},  {-78, 8},   {-80, 7},   {-86, 12},  {-92, 14},  {-105, 20}, {-110, 24},
    {-113, 31}, {-115, 30}, {-110, 23}, {-117, 32}, {-121, 35}, {-124, 40}, {-124, 48}, {-130, 54},
    {-140, 60}, {-150, 61}, {-158, 57}, {-165, 60}, {-166, 64}, {999, 999},
};
// Like every outline, this one is closed implicitly, because fill_outline joins the last point
// back to the first.
const float greenland[][2] = {
    {-73, 78}, {-60, 82}, {-30, 83}, {-20, 80}, {-20, 72}, {-42, 60}, {-50, 64}, {-55, 70}, {-65, 76}, {999, 999},
};
const float south_america[][2] = {
    {-80, 8},   {-77, 8},   {-72, 12},  {-62, 10},  {-52, 5},   {-50, 0},   {-35, -5},  {-35, -10},
    {-39, -15}, {-41, -22}, {-48, -26}, {-53, -34}, {-58, -38}, {-65, -41}, {-68, -50}, {-70, -55},
    {-75, -50}, {-73, -40}, {-71, -30}, {-70, -18}, {-76, -14}, {-81, -6},  {-80, 0},   {-78, 2}, {999, 999},
};
const float eurasia[][2] = {
    {-10, 36}, {-9, 43},  {-2, 44},  {-5, 48},  {2, 51},   {8, 54},   {8, 57},   {5, 58},   {5, 62},
    {14, 68},  {25, 71},  {40, 68},  {44, 68},  {60, 70},  {70, 73},  {80, 73},  {100, 78}, {113, 74},
    {130, 71}, {150, 71}, {170, 70}, {180, 66}, {180, 64}, {170, 60}, {163, 58}, {160, 52}, {156, 51},
    {150, 59}, {142, 59}, {135, 54}, {141, 47}, {130, 43}, {127, 39}, {129, 35}, {126, 35}, {121, 40},
    {118, 38}, {122, 31}, {120, 25}, {110, 20}, {106, 20}, {109, 12}, {105, 9},  {100, 13}, {100, 7},
    {104, 1},  {98, 8},   {98, 16},  {94, 18},  {91, 22},  {87, 21},  {80, 15},  {78, 8},   {73, 18},
    {72, 22},  {67, 25},  {57, 25},  {56, 27},  {50, 30},  {48, 30},  {50, 26},  {52, 24},  {56, 24},
    {59, 22},  {55, 17},  {52, 16},  {45, 13},  {43, 15},  {39, 21},  {35, 28},  {34, 31},  {35, 36},
    {30, 36},  {27, 37},  {26, 40},  {23, 37},  {21, 40},  {19, 41},  {13, 45},  {17, 40},  {16, 38},
    {12, 42},  {9, 44},   {3, 43},   {0, 39},   {-6, 36},  {999, 999},
};
const float africa[][2] = {
    {-17, 21}, {-16, 12}, {-13, 8},  {-8, 4},   {0, 5},    {9, 4},    {10, 0},   {13, -6},
    {12, -17}, {15, -27}, {18, -34}, {25, -34}, {33, -28}, {35, -22}, {40, -15}, {40, -5},
    {43, -1},  {51, 10},  {51, 12},  {44, 11},  {39, 16},  {34, 28},  {32, 31},  {20, 32},
    {11, 37},  {-1, 36},  {-6, 36},  {-10, 30}, {-13, 27}, {999, 999},
};
const float australia[][2] = {
    {114, -22}, {114, -34}, {118, -35}, {124, -33}, {131, -31}, {138, -35}, {140, -38}, {147, -38},
    {150, -37}, {153, -28}, {153, -25}, {146, -19}, {142, -11}, {141, -17}, {136, -15}, {136, -12},
    {131, -11}, {125, -14}, {122, -18}, {999, 999},
};
const float britain[][2] = {{-5, 50}, {1, 51}, {2, 53}, {-2, 56}, {-2, 58}, {-5, 59}, {-6, 56}, {-4, 54}, {-5, 52}, {999, 999}};
const float ireland[][2] = {{-10, 52}, {-6, 52}, {-6, 55}, {-9, 55}, {999, 999}};
const float iceland[][2] = {{-24, 65}, {-14, 66}, {-14, 64}, {-22, 63}, {999, 999}};
const float japan[][2] = {{130, 31}, {135, 34}, {140, 35}, {142, 40}, {141, 45}, {140, 42}, {136, 37}, {131, 34}, {999, 999}};
const float madagascar[][2] = {{44, -25}, {47, -25}, {50, -16}, {49, -12}, {44, -17}, {999, 999}};
const float sumatra[][2] = {{95, 5}, {106, -6}, {104, -6}, {95, 2}, {999, 999}};
const float borneo[][2] = {{109, 1}, {117, 7}, {119, 1}, {116, -4}, {110, -3}, {999, 999}};
const float java[][2] = {{105, -6}, {114, -7}, {114, -8}, {106, -7}, {999, 999}};
const float new_guinea[][2] = {{131, -1}, {141, -3}, {150, -10}, {141, -9}, {138, -8}, {999, 999}};
const float new_zealand[][2] = {{172, -34}, {178, -38}, {175, -41}, {171, -44}, {167, -46}, {170, -46}, {174, -39}, {999, 999}};
const float cuba[][2] = {{-85, 22}, {-80, 23}, {-74, 20}, {-78, 20}, {999, 999}};
// The outline's bottom edge at −90 maps to row 485.7, below the 450-row picture, so the ice fills
// down to the bottom edge and put clips the rest.
const float antarctica[][2] = {{-180, -66}, {-120, -72}, {-60, -64}, {0, -69}, {60, -66}, {120, -66}, {180, -67}, {180, -90}, {-180, -90}, {999, 999}};
// These three shapes are filled with SEA after the land, which cuts them back out of the land
// already drawn.
const float hudson_bay[][2] = {{-95, 60}, {-88, 57}, {-80, 55}, {-77, 60}, {-78, 63}, {-87, 64}, {-94, 62}, {999, 999}};
const float black_sea[][2] = {{28, 41}, {41, 41}, {39, 47}, {30, 46}, {999, 999}};
const float caspian[][2] = {{47, 45}, {53, 47}, {54, 40}, {52, 37}, {49, 38}, {999, 999}};

// Longitude −180..180 maps to columns 0..800, or 0.45 degrees a column; longitude 0 maps to column
// 400.
float map_x(float lon) { return (lon + 180.0f) * 800.0f / 360.0f; }
// Latitude 80 maps to row 0 and −60 to row 400, or 0.35 degrees a row. The rows from 400 to 449
// reach down to about −77.5.
float map_y(float lat) { return (80.0f - lat) * 400.0f / 140.0f; }

// Fills a polygon of any shape by the even-odd rule, row by row through pixel centres.
void fill_outline(int col, const float (*pts)[2])
{
    // The list ends at the first point whose longitude is 999, and the sentinel pair itself is
    // never used.
    int n = 0;
    while (pts[n][0] != 999.0f) n++;
    for (int y = 0; y < pic_h; y++) {
        float yc = static_cast<float>(y) + 0.5f;
        float xs[64];
        int m = 0;
        // Every row of the picture is tested against every edge, and the edge from the last point
        // wraps back to the first through (k + 1) % n. At most 64 crossings are kept per row.
        for (int k = 0; k < n && m < 64; k++) {
            float x1 = map_x(pts[k][0]), y1 = map_y(pts[k][1]);
            float x2 = map_x(pts[(k + 1) % n][0]), y2 = map_y(pts[(k + 1) % n][1]);
            // An edge counts only if its endpoints lie on opposite sides of the row's centre.
            // Horizontal edges therefore never count, and a vertex exactly on the centre is
            // counted once, not twice.
            if ((y1 <= yc) == (y2 <= yc)) continue;
            // This is where the edge crosses the row's centre, by linear interpolation.
            xs[m++] = x1 + (yc - y1) * (x2 - x1) / (y2 - y1);
        }
        // Sorted crossings pair up as inside spans, giving the even-odd rule. An odd leftover
        // crossing is ignored.
        std::sort(xs, xs + m);
        for (int k = 0; k + 1 < m; k += 2)
            for (int x = static_cast<int>(xs[k] + 0.5f); x < static_cast<int>(xs[k + 1] + 0.5f); x++) put(col, x, y);
    }
}

void world_map()
{
    // The map palette is loaded before anything is drawn, so the map colours are in force when
    // finish writes the BMP.
    set_palette_for_conditions(1);
    push_palette();
    begin(800, 450);
    rect(SEA, 0, 0, 800, 450);
    // The grid lines are dotted, every second pixel. Meridians run every 30 degrees from −150 to
    // 150, so −150 lands on column 66.
    for (int lon = -150; lon < 180; lon += 30)
        for (int y = 0; y < 450; y += 2) put(GRID, static_cast<int>(map_x(static_cast<float>(lon))), y);
    // Parallels run every 20 degrees from −60 (row 400) to 80 (row 0).
    for (int lat = -60; lat <= 80; lat += 20)
        for (int x = 0; x < 800; x += 2) put(GRID, x, static_cast<int>(map_y(static_cast<float>(lat))));
    const float (*const land[])[2] = {north_america, south_america, eurasia, africa, australia, britain, ireland,
                                      iceland, japan, madagascar, sumatra, borneo, java, new_guinea, new_zealand, cuba};
    // Land is filled first, then the seas that cut into it, then the ice caps. Greenland is not in
    // the land list, so it is painted only in ICE.
    for (const float (*outline)[2] : land) fill_outline(LAND, outline);
    for (const float (*outline)[2] : {hudson_bay, black_sea, caspian}) fill_outline(SEA, outline);
    fill_outline(ICE, greenland);
    fill_outline(ICE, antarctica);
    for (int lat = -40; lat <= 60; lat += 20) {
        char s[8];
        std::snprintf(s, sizeof s, "%d", lat);
        // Each label's top sits 9 rows above its parallel, so the 7-row letters stand just above
        // the line.
        text(NOTE, 3, static_cast<int>(map_y(static_cast<float>(lat))) - 9, s, FONT_OWN);
    }
    text(GREY0, 8, 436, "CLICK ANYWHERE ON THE MAP TO FLY THERE", FONT_OWN);
    finish(133);
    // The program palette is restored the same way draw_window_art set it, so the pictures drawn
    // after the map are written under the same palette as those before it.
    set_xsys_colors();
    push_palette();
}

void lat_lon()
{
    begin(246, 165);
    title(8, 4, "REGION CENTRE");
    // Both signed wells end at column 174. Latitude covers 145..174 with 2 digits, and longitude
    // covers 135..174 with 3 digits.
    number_field(153, 14, 2, 1);
    title(8, 24, "Latitude");
    label(8, 40, "degrees, north +");
    number_field(143, 59, 3, 1);
    title(8, 69, "Longitude");
    label(8, 85, "degrees, east +");
    para(NOTE, 8, 104, 230,
         "Click above a digit to raise it, below to lower it. Closing the window loads the region and "
         "starts at the airport nearest its centre.");
    finish(132);
}

void where_am_i()
{
    begin(531, 121);
    title(10, 8, "WHERE AM I?");
    label(12, 48, "lat.");
    label(12, 68, "lon.");
    // The window itself writes the coordinates and the nearest airport into these black wells.
    well(56, 47, 60, 16);
    well(56, 67, 67, 16);
    label(130, 48, "degrees north");
    label(130, 68, "degrees east");
    label(260, 48, "Nearest airport, with its distance");
    label(260, 62, "and direction from you:");
    well(18, 85, 500, 19);
    finish(213);
}

void isometric()
{
    begin(760, 540);
    // This is the black frame the window draws its view into, covering columns 11..749 and rows
    // 11..528.
    well(11, 11, 739, 518);
    text(NOTE, 12, 2, "THE REGION SEEN FROM THE SOUTH-WEST, WITH THE RECORDED FLIGHT PATH IN RED AND YELLOW",
         FONT_OWN);
    finish(202);
}

// Settings windows ------------------------------------------------------------------------------

void time_of_day()
{
    begin(183, 128);
    title(10, 6, "TIME OF DAY");
    // The label box covers columns 16..167, and the arrows are centred on column 91.
    selector(16, 52, 68, 152);
    para(NOTE, 10, 72, 165, "Click the arrows above and below the choice. Dusk and night light the towns.");
    finish(135);
}

void weather_space()
{
    begin(197, 84);
    title(10, 4, "METEOR SHOWERS");
    selector(20, 53, 71, 157);
    label(10, 66, "strength of the shower");
    finish(136);
}

void weather_ground()
{
    begin(197, 148);
    title(10, 6, "RUNWAY SURFACE");
    selector(20, 53, 71, 157);
    para(NOTE, 10, 76, 180, "Braking and tyre grip on every runway depend on the surface.");
    finish(210);
}

void weather_water()
{
    begin(197, 271);
    title(10, 6, "SEA STATE");
    para(NOTE, 10, 24, 180, "Click above a digit to raise it, below to lower it.");
    struct row_label {
        int y;
        const char *name, *unit;
        int n;
    };
    // The rows are 55 pixels apart, so each 36-pixel digit well leaves a 19-pixel gap before the
    // next one.
    static const row_label rows[] = {
        {55, "WAVE HEIGHT", "feet", 3},
        {110, "WAVE LENGTH", "feet", 3},
        {165, "WAVE SPEED", "knots", 3},
        {220, "WAVE DIRECTION", "degrees", 3},
    };
    for (const row_label& r : rows) {
        // The fields are unsigned and start at column 18. Each name sits beside its well, with its
        // unit 16 pixels lower.
        number_field(18, r.y, r.n, 0);
        title(60, r.y + 4, r.name);
        label(60, r.y + 20, r.unit);
    }
    finish(211);
}

// The nine wind layers: columns of steppers over the read-outs drawn by the window.
void wind_table()
{
    // wind_table calls neither begin nor finish. It paints into the picture that
    // weather_atmosphere has begun, so it must run between that picture's begin and finish.
    static const char* const heads[5] = {"DIR", "WIND", "GUST", "GUST", "TURB"};
    static const char* const units[5] = {"deg", "kt", "deg", "kt", "0-9"};
    // The columns are 40 pixels apart, starting at column 293.
    static const int col_x[5] = {293, 333, 373, 413, 453};
    static const int digits[5] = {3, 2, 3, 2, 1};
    // Step arrows stand only over the first two digits of a column, or over the single digit of
    // TURB.
    static const int steppers[5] = {2, 2, 2, 2, 1};
    title(246, 2, "WIND LAYERS");
    for (int k = 0; k < 5; k++) {
        label(col_x[k] - 2, 14, heads[k]);
        label(col_x[k] - 2, 25, units[k]);
    }
    for (int r = 0; r < 9; r++) {
        // The nine rows are 40 pixels apart, from row 51 to row 371.
        int y = 40 * r + 51;
        char name[12];
        // Only the first row is tagged "low" and only the ninth "high".
        std::snprintf(name, sizeof name, r == 0 ? "%d low" : r == 8 ? "%d high" : "%d", r + 1);
        label(246, y - 3, name);
        for (int k = 0; k < 5; k++) {
            // The well covers rows y−2..y+9, and its rim covers rows y−3 and y+10. The up arrows
            // take rows y−10..y−7 and the down arrows rows y+15..y+18, clear of the rim.
            well(col_x[k] - 2, y - 2, 10 * digits[k], 12);
            for (int s = 0; s < steppers[k]; s++) {
                int cx = col_x[k] + 5 + 10 * s;
                triangle(ACCENT, cx, y - 10, 1);
                triangle(ACCENT, cx, y + 15, 0);
            }
        }
    }
}

void weather_atmosphere()
{
    begin(618, 527);
    title(8, 2, "CLOUDS");
    label(19, 17, "tops, ft MSL");
    number_field(19, 31, 5, 0);
    label(118, 17, "cloud layer");
    selector(105, 51, 47, 100);
    label(19, 79, "base, ft MSL");
    number_field(19, 93, 5, 0);
    label(112, 79, "base, ft AGL");
    number_field(112, 93, 5, 0);
    label(17, 145, "visibility, nautical miles");
    number_field(17, 159, 3, 1);
    label(64, 166, "MSL: above sea level");
    label(64, 180, "AGL: above the field");
    static const struct {
        int y;
        const char* name;
    } choices[] = {{247, "PRECIPITATION"}, {313, "TURBULENCE"}, {379, "MICROBURSTS"}, {445, "TREND"}};
    for (const auto& c : choices) {
        title(40, c.y - 36, c.name);
        selector(40, c.y, 71, 157);
    }
    para(NOTE, 10, 470, 220, "Click the arrows above and below a choice to change it.");
    // The wind table goes into the right half of this same picture.
    wind_table();
    label(246, 410, "May change with the trend:");
    // The check boxes are stacked 17 pixels apart.
    check_box(246, 428, "clouds", FONT_VARIABLE);
    check_box(246, 445, "visibility", FONT_VARIABLE);
    check_box(246, 462, "precipitation", FONT_VARIABLE);
    check_box(246, 479, "turbulence", FONT_VARIABLE);
    check_box(246, 496, "microbursts", FONT_VARIABLE);
    label(476, 2, "sea-level temp., deg F");
    number_field(483, 29, 3, 1);
    label(476, 80, "thermals,");
    label(476, 93, "% of ground");
    number_field(548, 75, 2, 0);
    label(476, 118, "climb,");
    label(476, 131, "ft/min");
    number_field(538, 113, 3, 0);
    label(476, 157, "barometer, inches Hg");
    // The last argument is nonzero, so this well, like the other signed ones, extends 8 pixels
    // left of the first digit.
    number_field(477, 173, 4, 2);
    button(476, 215, 602, 240, "NEW STORM CELLS");
    para(NOTE, 476, 250, 130, "Storm cells are drawn anew over the whole region.");
    finish(209);
}

void flight_mode()
{
    begin(350, 474);
    // The track covers columns 16..46 and rows 23..95.
    slider(16, 23, 46, 95);
    title(56, 24, "ARTIFICIAL STABILITY");
    para(LABEL, 56, 42, 285, "Top: none, the aircraft flies as designed. Bottom: full stability augmentation.");
    para(NOTE, 56, 72, 285, "Click in the slider at the level you want.");
    title(17, 137, "CONTROL FORCE");
    label(17, 153, "of a force-feedback stick");
    selector(247, 149, 32, 77);
    title(17, 212, "EQUIPMENT");
    struct item {
        int y;
        const char *name, *note;
    };
    static const item items[] = {
        {249, "rudder pedals", "The rudder follows your pedals; without them it stays centred."},
        {298, "avionics stack", "Every flight starts with the default radio frequencies."},
        {347, "throttle axis", "A throttle lever or wheel on the joystick moves the throttles."},
        {408, "collective", "The throttle axis works a helicopter's collective."},
    };
    // Each equipment check box has its note 14 rows lower, indented to start at column 34.
    for (const item& it : items) {
        check_box(17, it.y, it.name, FONT_SYSTEM);
        para(NOTE, 34, it.y + 14, 300, it.note);
    }
    finish(137);
}

void joystick()
{
    begin(539, 527);
    title(16, 6, "SENSITIVITY");
    static const char* const axes[3] = {"pitch", "roll", "yaw"};
    for (int k = 0; k < 3; k++) {
        // The three sliders are 31 wide and 34 apart. Each name is centred on its slider's middle
        // column, x + 15.
        int x = 16 + 34 * k;
        slider(x, 59, x + 30, 116);
        label(x + 15 - text_width(axes[k], FONT_VARIABLE) / 2, 42, axes[k]);
    }
    para(NOTE, 16, 22, 170, "top: full, bottom: half");
    button(22, 150, 162, 180, "RESET NULL ZONE");
    button(22, 185, 162, 210, "SET NULL ZONE");
    // This 100 x 100 black well is where the window shows the null zone.
    well(42, 217, 100, 100);
    para(NOTE, 12, 324, 170,
         "Move the stick about its centre and click SET: deflections inside the green box are ignored.");
    title(197, 14, "STICK INPUT");
    static const char* const inputs[16] = {"hat forward", "hat back", "hat left", "hat right", "button 1",
                                           "button 2", "button 3", "button 4", "button 5", "button 6",
                                           "button 7", "button 8", "button 9", "button 10", "button 11",
                                           "button 12"};
    // The input names are 20 pixels apart.
    for (int k = 0; k < 16; k++) label(203, 35 + 20 * k + 1, inputs[k]);
    title(322, 14, "ACTION");
    static const char* const actions[29] = {
        "nothing", "trim up", "trim down", "rud trim left", "rud trim right", "ail trim left", "ail trim right",
        "rudder left", "rudder right", "look up", "look down", "look left", "look right", "look left 45 deg",
        "look right 45 deg", "flaps up 1", "flaps down 1", "thrust vec forward", "thrust vec aft", "gear",
        "brakes", "speedbrakes", "otto disconnect", "thrust reverse", "jettison", "pan left in free-view",
        "pan right in free-view", "tilt up in free-view", "tilt down in free-view"};
    // The action recesses are 11 x 11 and 15 pixels apart. The 29th starts at row 455, well inside
    // the 527-row picture.
    for (int c = 0; c < 29; c++) {
        well(322, 35 + 15 * c, 11, 11);
        // Each action name is raised one pixel to line up with its recess.
        label(338, 35 + 15 * c - 1, actions[c]);
    }
    para(NOTE, 197, 360, 115, "Press a button or the hat on your stick to choose it, then click its action.");
    finish(214);
}

void fuel_load()
{
    begin(270, 131);
    title(10, 6, "FUEL LOAD");
    number_field(47, 26, 3, 2);
    label(10, 64, "fraction of full tanks");
    label(92, 22, "fuel");
    readout(92, 39, 7);
    label(92, 54, "lb");
    label(188, 22, "endurance");
    readout(188, 39, 3);
    label(188, 54, "hours");
    para(NOTE, 10, 84, 250,
         "Endurance at 55% power (piston and turboprop engines) or 28% thrust (jets).");
    finish(212);
}

void weights()
{
    begin(436, 252);
    title(10, 6, "WEIGHT AND BALANCE");
    label(10, 37, "empty");
    readout(118, 39, 7);
    title(10, 82, "PAYLOAD");
    number_field(115, 71, 7, 0);
    title(10, 122, "FUEL");
    label(10, 137, "of full");
    // The fuel and drop fields end just left of the read-outs at column 118, and each read-out
    // shows that fraction converted to pounds.
    number_field(70, 117, 3, 2);
    readout(118, 130, 7);
    title(10, 167, "DROP");
    label(10, 182, "of full");
    number_field(70, 162, 3, 2);
    readout(118, 175, 7);
    title(10, 211, "TOTAL");
    readout(118, 216, 7);
    title(250, 211, "MAXIMUM");
    readout(330, 216, 7);
    // These rows get their "lb" at column 198, just right of the 7-digit read-out wells at
    // 115..186.
    for (int y : {37, 128, 173, 214}) label(198, y, "lb");
    label(192, 82, "lb");
    label(404, 214, "lb");
    para(NOTE, 230, 40, 195,
         "Click above a digit to raise it, below to lower it. Fuel and the jettisonable load are set as "
         "fractions of full. Closing the window with the total above the maximum brings a warning.");
    finish(138);
}

void reliability_overall()
{
    begin(344, 345);
    title(10, 10, "OVERALL FAILURE CHANCE");
    para(LABEL, 10, 74, 145, "Chance of a random failure of any system:");
    // This is a single unsigned digit for the 0..9 scale the note describes.
    number_field(166, 71, 1, 0);
    para(NOTE, 10, 130, 320,
         "0: no failures beyond those of the instrument and equipment windows. 1: about as often as in a "
         "real aeroplane. Higher numbers bring failures sooner; 9 brings one every few minutes.");
    finish(215);
}

// There are 30 names, indexed 0..29. The instrument window shows 0..8, and the equipment window
// shows 9..18 and 19..29.
const char* const system_names[30] = {
    "vacuum system", "airspeed indicator", "artificial horizon", "altimeter", "turn indicator",
    "heading indicator", "vertical velocity", "left EFIS display", "right EFIS display", "engine(s)",
    "roll control cables/pushrods", "pitch control cables/pushrods", "yaw control cables/pushrods", "flaps",
    "slats", "throttle", "nose gear", "left main gear", "right main gear", "hydraulic flight control system",
    "throttle governor", "stability augmentation", "flap cross-connect", "stabilizer trim",
    "thrust-reverser in-flight lock", "anti-ice system", "engine oil pump", "cockpit lighting", "autopilot",
    "tail-rotor transmission"};

// A slider with its legend, and the rows of systems first..last below it.
void reliability_column(int x_offset, int first, int last)
{
    slider(x_offset + 17, 17, x_offset + 45, 78);
    title(x_offset + 54, 18, "RELIABILITY");
    label(x_offset + 54, 36, "top: perfectly reliable");
    label(x_offset + 54, 50, "bottom: likely to fail");
    label(x_offset + 54, 64, "click: new failure times");
    for (int i = first; i <= last; i++) {
        // Each system takes 39 rows, and a dotted-free grey divider at y + 117 runs from x_offset
        // + 6 to x_offset + 325 above it.
        int y = 39 * (i - first);
        for (int x = x_offset + 6; x < x_offset + 326; x++) put(GREY1, x, y + 117);
        para(LABEL, x_offset + 8, y + 123, 138, system_names[i]);
        // Each system's row holds a name wrapped to 138 pixels, a selector, a 2-digit minutes
        // field and its unit.
        selector(x_offset + 152, y + 142, 54, 122);
        number_field(x_offset + 282, y + 121, 2, 0);
        label(x_offset + 306, y + 132, "min");
    }
}

void reliability_instruments()
{
    begin(350, 481);
    // Nine rows end at row 467, inside the 481-row picture.
    reliability_column(0, 0, 8);
    finish(139);
}

void reliability_equipment()
{
    begin(682, 560);
    reliability_column(0, 9, 18);
    // The second column starts 332 pixels to the right. Its eleventh row (i = 29) starts at y =
    // 390 and its parts end near row 545, inside 560.
    reliability_column(332, 19, 29);
    finish(208);
}

void sound()
{
    begin(293, 250);
    // The check boxes are 23 pixels apart, above a 250 x 120 well that the window fills.
    check_box(19, 18, "sound", FONT_SYSTEM);
    check_box(19, 41, "spoken warnings", FONT_SYSTEM);
    check_box(19, 64, "ATC voice output", FONT_SYSTEM);
    check_box(19, 87, "ATC text output", FONT_SYSTEM);
    well(21, 113, 250, 120);
    finish(140);
}

void warnings()
{
    begin(550, 172);
    struct item {
        int y;
        const char *name, *note;
    };
    static const item items[] = {
        {29, "slow frame rate",
         "Tells you once when the simulator runs too slowly and trims the visibility to keep the animation smooth."},
        {76, "overspeed", "Sounds when you fly faster than the aircraft's never-exceed speed."},
        {123, "flap overspeed", "Sounds when you fly too fast with the flaps down."},
    };
    for (const item& it : items) {
        check_box(19, it.y, it.name, FONT_SYSTEM);
        para(NOTE, 36, it.y + 14, 500, it.note);
    }
    finish(141);
}

// Charts ----------------------------------------------------------------------------------------

// A raised button (x1, y1)..(x2, y2) inclusive with one or two centred lines of small letters.
void strip_button(int x1, int y1, int x2, int y2, const char* l1, const char* l2)
{
    rect(GREY_EDGE, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    bevel(x1, y1, x2 - x1 + 1, y2 - y1 + 1, 1);
    // Each own-font line is 7 rows high with 2 rows between lines, so the block is lines × 9 − 2
    // tall, centred on the middle row. For example, rows 263..280 give a middle of 272 and a top
    // of 269.
    int lines = l2 ? 2 : 1, top = (y1 + y2 + 1) / 2 - (lines * 9 - 2) / 2;
    for (int k = 0; k < lines; k++) {
        const char* l = k ? l2 : l1;
        // Own letters advance 6 pixels, so half the text is 3 pixels a letter. For example, "ZOOM
        // IN" on columns 2..68 starts at column 35 − 21 = 14.
        text(TITLE, (x1 + x2 + 1) / 2 - 3 * static_cast<int>(std::strlen(l)), top + 9 * k, l, FONT_OWN);
    }
}

// A raised square (x1, y1)..(x2, y2) with an arrow pointing 0 up, 1 down, 2 left, 3 right.
void arrow_button(int x1, int y1, int x2, int y2, int dir)
{
    rect(GREY_EDGE, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    bevel(x1, y1, x2 - x1 + 1, y2 - y1 + 1, 1);
    int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    // There are 5 rows of widths 1, 3, 5, 7 and 9, centred on the button's middle. a runs from −2
    // to 2, so the tip sits 2 pixels from the centre on the side the arrow points to.
    for (int k = 0; k < 5; k++)
        for (int d = -k; d <= k; d++) {
            int a = k - 2;  // from the tip outward
            // When dir is 0, the one-pixel tip is at cy − 2 and the widest row at cy + 2, so the
            // arrow points up. The other cases mirror or rotate this.
            if (dir == 0) put(ACCENT, cx + d, cy + a);
            if (dir == 1) put(ACCENT, cx + d, cy - a);
            if (dir == 2) put(ACCENT, cx + a, cy + d);
            if (dir == 3) put(ACCENT, cx - a, cy + d);
        }
}

// The control strip of a chart, 71 pixels wide with its left edge at x0: the custom start
// fields, zoom, pan and centring buttons; the area chart adds the receiver selector of its
// profile, the airport chart the buttons that shift its profile.
void chart_controls(int x0, int airport)
{
    text(TITLE, x0 + 6, 5, "CUSTOM", FONT_OWN);
    text(TITLE, x0 + 6, 14, "START", FONT_OWN);
    text(LABEL, x0 + 6, 29, "HDG DEG", FONT_OWN);
    // The three start fields are unsigned, each with 62 rows between the tops of their wells.
    number_field(x0 + 20, 41, 3, 0);
    text(LABEL, x0 + 6, 91, "ALT FT", FONT_OWN);
    number_field(x0 + 5, 103, 6, 0);
    text(LABEL, x0 + 6, 153, "SPD KT", FONT_OWN);
    number_field(x0 + 10, 165, 5, 0);
    text(NOTE, x0 + 4, 212, "CLICK THE", FONT_OWN);
    text(NOTE, x0 + 4, 221, "CHART TO", FONT_OWN);
    text(NOTE, x0 + 4, 230, "FLY THERE", FONT_OWN);
    // The two zoom buttons touch: one covers rows 263..280 and the other 281..299.
    strip_button(x0 + 2, 263, x0 + 68, 280, "ZOOM IN", nullptr);
    strip_button(x0 + 2, 281, x0 + 68, 299, "ZOOM OUT", nullptr);
    // The four pan arrows form a cross around the point (x0 + 37, 338).
    arrow_button(x0 + 27, 310, x0 + 47, 330, 0);
    arrow_button(x0 + 27, 346, x0 + 47, 366, 1);
    arrow_button(x0 + 9, 328, x0 + 29, 348, 2);
    arrow_button(x0 + 45, 328, x0 + 65, 348, 3);
    strip_button(x0 + 2, 370, x0 + 68, 415, "CENTRE", "ON PLANE");
    text(LABEL, x0 + 6, 430, "PROFILE", FONT_OWN);
    // An airport chart gets two buttons that shift its profile. The area chart gets a selector in
    // place of them.
    if (airport) {
        text(LABEL, x0 + 6, 439, "SHIFT", FONT_OWN);
        arrow_button(x0 + 1, 460, x0 + 34, 480, 2);
        arrow_button(x0 + 36, 460, x0 + 70, 480, 3);
    } else {
        text(LABEL, x0 + 6, 439, "GLIDE", FONT_OWN);
        text(LABEL, x0 + 6, 448, "SLOPE", FONT_OWN);
        selector(x0 + 17, 475, 11, 40);
    }
}

void area_chart_strip()
{
    // The strip alone fills the 71-pixel picture, with its left edge at column 0.
    begin(71, 494);
    chart_controls(0, 0);
    finish(131);
}

void airport_chart()
{
    begin(432, 494);
    // PAPER is the same index as NOTE.
    constexpr int PAPER = 31;
    // Each paper pane sits inside a sunken rim drawn one pixel outside it. The chart pane covers
    // columns 7..354 and rows 7..310.
    rect(PAPER, 7, 7, 348, 304);
    bevel(6, 6, 350, 306, 0);
    rect(PAPER, 7, 312, 233, 83);
    bevel(6, 311, 235, 85, 0);
    text(LABEL, 250, 314, "ELEV", FONT_OWN);
    text(LABEL, 316, 314, "FT", FONT_OWN);
    rect(PAPER, 246, 328, 103, 95);
    bevel(245, 327, 105, 97, 0);
    title(10, 402, "AIRPORT CHART");
    para(NOTE, 10, 422, 340,
         "The field within 14 nm, its navaids and the profile of the approach to its longest runway. "
         "Click on the chart to start the flight there.");
    // The strip starts at column 361 and ends at 431, the last column of the 432-wide picture.
    chart_controls(361, 1);
    finish(203);
}

}  // namespace

int draw_window_art(const char* folder)
{
    // out_folder and failed are the shared state that art::finish uses and reports to. failed is
    // cleared so this run's result is not affected by an earlier one.
    out_folder = folder;
    failed = 0;
    scn.time = 1;
    set_xsys_colors();
    // The palette is set once here. world_map changes it and puts it back, so every other picture
    // is written under this palette.
    push_palette();
    airport_id();
    airport_list();
    // The map must come after airport_list and before lat_lon only in that its palette switch is
    // undone before lat_lon begins.
    world_map();
    lat_lon();
    where_am_i();
    isometric();
    time_of_day();
    weather_space();
    weather_ground();
    weather_water();
    weather_atmosphere();
    flight_mode();
    joystick();
    fuel_load();
    weights();
    reliability_overall();
    reliability_instruments();
    reliability_equipment();
    sound();
    warnings();
    area_chart_strip();
    airport_chart();
    // The function returns 1 when every picture was written and 0 when any one failed.
    return !failed;
}

}  // namespace sylvair
