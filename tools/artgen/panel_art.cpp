// panel_art.cpp -- the panel pictures of artgen: the aeroplane and helicopter panels, the status
// strip, instrument faces and bezels, the radio stack, GPS and display blocks, lights, buttons,
// lever slots and knobs, the gear handle and the trim indicator. Every picture is drawn with the
// raster primitives and fonts into an off-screen surface; sizes and centres are those the panel
// code places them by (a round face of 128 x 130 is drawn at its centre minus 64).
#include "panel_art.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform_state.h"
#include "platform/raster.h"
#include "platform/text.h"
#include "render/render_state.h"

namespace sylvair {
namespace art {

const char* out_folder;
int pic_w, pic_h;
int failed;

void begin(int w, int h, int fill)
{
    pic_w = w;
    pic_h = h;
    MACIBM_initgworld(3, w, h);
    MACIBM_settogworld(3, w, h, fill, 1);
}

void finish(int id)
{
    char path[600];
    std::snprintf(path, sizeof path, "%s/%d.bmp", out_folder, id);
    if (!write_bmp(path, pic_w, pic_h)) failed = 1;
    MACIBM_disposegworld(3);
}

void put(int col, int x, int y)
{
    if (x >= 0 && y >= 0 && x < pic_w && y < pic_h) pix[y * row + x] = static_cast<unsigned char>(col);
}

// A w x h block (exclusive sizes), clipped to the picture.
void rect(int col, int x, int y, int w, int h)
{
    for (int r = y; r < y + h; r++)
        for (int c = x; c < x + w; c++) put(col, c, r);
}

// A raised (light top-left) or sunken (dark top-left) frame of a w x h box.
void bevel(int x, int y, int w, int h, int raised)
{
    int tl = raised ? 29 : 22, br = raised ? 22 : 29;  // light and dark grey
    for (int c = x; c < x + w; c++) {
        put(tl, c, y);
        put(br, c, y + h - 1);
    }
    for (int r = y; r < y + h; r++) {
        put(tl, x, r);
        put(br, x + w - 1, r);
    }
}

}  // namespace art

namespace {

using namespace art;

// Colours of the panel pictures (program colours 11..55).
constexpr int INK = 11, GREEN = 12, GREEN_DIM = 14, YELLOW = 17, RED = 18, RED_DARK = 21;
constexpr int GREY0 = 22, GREY1 = 23, GREY2 = 24, GREY3 = 25, GREY4 = 26, GREY5 = 27, GREY6 = 29;
constexpr int GREY7 = 30, GREY8 = 31, GREY9 = 32, WHITE = 33, OFF_DARK = 34, AMBER = 48;
constexpr int PANEL = GREY2;       // panel paint
constexpr int LABEL = GREY9;       // placard lettering


// A sunken black window with a bevelled rim.
void well(int x, int y, int w, int h)
{
    rect(INK, x, y, w, h);
    bevel(x - 1, y - 1, w + 2, h + 2, 0);
}

// Pixels whose centres lie between radii r1 and r2 of (cx, cy).
void ring(int col, float cx, float cy, float r1, float r2)
{
    for (int y = static_cast<int>(cy - r2) - 1; y <= static_cast<int>(cy + r2) + 1; y++)
        for (int x = static_cast<int>(cx - r2) - 1; x <= static_cast<int>(cx + r2) + 1; x++) {
            float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
            if (d >= r1 && d <= r2) put(col, x, y);
        }
}

void disc(int col, float cx, float cy, float r) { ring(col, cx, cy, -1.0f, r); }

// A bezel lit from the top left: the rim shades from light to dark around the circle.
void lit_ring(float cx, float cy, float r1, float r2)
{
    for (int y = static_cast<int>(cy - r2) - 1; y <= static_cast<int>(cy + r2) + 1; y++)
        for (int x = static_cast<int>(cx - r2) - 1; x <= static_cast<int>(cx + r2) + 1; x++) {
            float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
            float d = std::hypot(dx, dy);
            if (d < r1 || d > r2) continue;
            float light = -(dx + dy) / (d * 1.4142f + 0.001f);  // 1 top-left, -1 bottom-right
            int shade = GREY4 + static_cast<int>(std::lround(light * 3.0f));
            put(shade, x, y);
        }
}

// A point at compass angle a (degrees, 0 up, clockwise) and radius r.
int px_at(float cx, float a, float r) { return static_cast<int>(std::lround(cx + r * std::sin(a * 0.0174533f))); }
int py_at(float cy, float a, float r) { return static_cast<int>(std::lround(cy - r * std::cos(a * 0.0174533f))); }

void radial(int col, float cx, float cy, float a, float r1, float r2, int wide)
{
    for (float r = r1; r <= r2; r += 0.5f) {
        int x = px_at(cx, a, r), y = py_at(cy, a, r);
        put(col, x, y);
        if (wide) put(col, x + 1, y);
    }
}

// Text: font 5 is the 5 x 7 font, 4 and 6 the window fonts; y is the top row.
void text(int col, int x, int y, const char* s, int font)
{
    if (font == FONT_OWN) {
        for (int k = 0; s[k]; k++)
            if (x + 6 * k + 5 <= pic_w && y + 7 <= pic_h && x + 6 * k >= 0 && y >= 0) plot_letter(x + 6 * k, y, col, 0, s[k]);
        return;
    }
    rectstruct clip = {0, 0, pic_w, pic_h};
    draw_text(pix, row, clip, x, y, s, font, col);
}

int text_w(const char* s, int font) { return font == FONT_OWN ? 6 * static_cast<int>(std::strlen(s)) - 1 : text_width(s, font); }

void text_c(int col, int cx, int y, const char* s, int font) { text(col, cx - text_w(s, font) / 2, y, s, font); }

void screw(int cx, int cy)
{
    disc(GREY5, static_cast<float>(cx), static_cast<float>(cy), 2.6f);
    put(GREY7, cx - 1, cy - 1);
    put(GREY0, cx - 1, cy + 1);
    put(GREY0, cx, cy);
    put(GREY0, cx + 1, cy - 1);
}

// A round knob seen from the front, with a grip edge.
void knob(int cx, int cy, int r)
{
    disc(GREY0, static_cast<float>(cx) + 1.0f, static_cast<float>(cy) + 1.0f, static_cast<float>(r));
    disc(GREY5, static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(r));
    ring(GREY3, static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(r) - 1.2f, static_cast<float>(r));
    disc(GREY6, static_cast<float>(cx) - 1.0f, static_cast<float>(cy) - 1.0f, static_cast<float>(r) * 0.35f);
}

// Small up and down arrow heads, for the stepping boxes.
void arrows(int cx, int y_up, int y_dn, int col)
{
    for (int k = 0; k < 3; k++) {
        for (int c = cx - k; c <= cx + k; c++) {
            put(col, c, y_up + k);
            put(col, c, y_dn + 2 - k);
        }
    }
}

// A round instrument case of 128 x 130: bezel, black dial of radius dial_r, corner screws.
void round_case(float dial_r)
{
    begin(128, 130, PANEL);
    rect(GREY1, 0, 0, 128, 130);
    bevel(0, 0, 128, 130, 1);
    disc(GREY0, 64.0f, 64.0f, 63.5f);
    lit_ring(64.0f, 64.0f, dial_r + 0.5f, 63.0f);
    ring(GREY0, 64.0f, 64.0f, dial_r - 0.5f, dial_r + 0.6f);
    disc(INK, 64.0f, 64.0f, dial_r - 0.5f);
    screw(6, 6);
    screw(121, 6);
    screw(6, 123);
    screw(121, 123);
}

// Faces ------------------------------------------------------------------------------------------

// The lettering inside the needles' sweep (airspeed, altimeter, vertical speed) is drawn by the
// instruments under each new needle, since erasing a needle clears what it crossed.
void face_airspeed()
{
    round_case(58.0f);
    finish(178);
}

void face_attitude()
{
    round_case(58.5f);
    // The fixed bank index on the bezel and the marks of 30 and 60 degrees.
    for (int k = 0; k < 4; k++)
        for (int c = 64 - (3 - k); c <= 64 + (3 - k); c++) put(YELLOW, c, 2 + k);
    static const float marks[6] = {-60, -30, 30, 60, -45, 45};
    for (float a : marks) radial(WHITE, 64.0f, 64.0f, a, 59.0f, 62.0f, 0);
    knob(116, 118, 6);
    finish(179);
}

void face_altimeter()
{
    round_case(58.0f);
    for (int k = 0; k < 50; k++) {
        float a = static_cast<float>(k) * 7.2f;
        radial(WHITE, 64.0f, 64.0f, a, k % 5 == 0 ? 49.0f : 53.0f, 57.0f, k % 5 == 0);
    }
    for (int k = 0; k < 10; k++) {
        char s[2] = {static_cast<char>('0' + k), 0};
        float a = static_cast<float>(k) * 36.0f;
        text(WHITE, px_at(64.0f, a, 42.0f) - 2, py_at(64.0f, a, 42.0f) - 3, s, FONT_OWN);
    }
    knob(29, 114, 8);
    finish(180);
}

void face_turn()
{
    round_case(58.0f);
    // Wings-level and standard-rate marks.
    static const float marks[6] = {90.0f, 270.0f, 120.0f, 300.0f, 60.0f, 240.0f};
    for (float a : marks) {
        radial(WHITE, 64.0f, 64.0f, a, 44.0f, 54.0f, 1);
        radial(WHITE, 64.0f, 65.0f, a, 44.0f, 54.0f, 1);
    }
    text(WHITE, 14, 88, "L", FONT_OWN);
    text(WHITE, 109, 88, "R", FONT_OWN);
    text_c(LABEL, 64, 20, "TURN COORD", FONT_OWN);
    text_c(GREY6, 64, 30, "2 MIN", FONT_OWN);
    // The glass tube of the slip ball.
    rect(GREY0, 42, 103, 45, 12);
    rect(INK, 43, 104, 43, 10);
    text_c(GREY6, 64, 116, "NO PITCH INFO", FONT_OWN);
    finish(181);
}

void face_heading()
{
    round_case(58.0f);
    // The fixed marks every 45 degrees around the card.
    for (int k = 0; k < 8; k++) {
        float a = static_cast<float>(k) * 45.0f;
        if (k != 0) radial(WHITE, 64.0f, 64.0f, a, 54.0f, 57.0f, 1);
    }
    // Glideslope scales either side: background 23, dots every 11 pixels, the centre marks.
    for (int side = 0; side < 2; side++) {
        int x = side ? 117 : 6;
        rect(GREY1, x, 36, 5, 57);
        for (int k = -2; k <= 2; k++) {
            if (k == 0) continue;
            rect(WHITE, x + 1, 64 + 11 * k - 1, 3, 2);
        }
        rect(WHITE, x, 62, 5, 1);
        rect(WHITE, x, 66, 5, 1);
    }
    knob(26, 118, 7);
    knob(108, 118, 7);
    text(YELLOW, 34, 121, "CRS", FONT_OWN);
    text(AMBER, 80, 121, "HDG", FONT_OWN);
    finish(182);
}

void face_vsi()
{
    round_case(58.0f);
    finish(183);
}

// A square case of the narrow instruments, 100 wide, with the display centre at (50, 50).
void narrow_case(int h)
{
    begin(100, h, GREY1);
    bevel(0, 0, 100, h, 1);
    screw(5, 5);
    screw(94, 5);
    screw(5, h - 6);
    screw(94, h - 6);
}

void round_dial(float r)
{
    disc(GREY0, 50.0f, 50.0f, r + 3.5f);
    lit_ring(50.0f, 50.0f, r + 0.5f, r + 3.5f);
    disc(INK, 50.0f, 50.0f, r + 0.5f);
}

void face_vor()
{
    narrow_case(100);
    round_dial(46.0f);
    rect(GREY0, 33, 9, 35, 13);
    rect(GREY0, 33, 79, 35, 13);
    knob(22, 82, 7);
    text(LABEL, 60, 30, "VOR", FONT_OWN);
    finish(185);
}

void face_moving_map()
{
    narrow_case(100);
    well(10, 10, 62, 79);
    text(LABEL, 76, 60, "RNG", FONT_OWN);
    arrows(82, 70, 82, LABEL);
    finish(186);
}

void face_scope()
{
    narrow_case(100);
    round_dial(46.0f);
    for (int k = 0; k < 12; k++) radial(GREY6, 50.0f, 50.0f, static_cast<float>(k) * 30.0f, 46.5f, 49.0f, 0);
    finish(187);
}

void face_radar_altimeter()
{
    narrow_case(100);
    round_dial(46.0f);
    auto angle = [](float ft) { return ft < 500.0f ? ft * 180.0f / 500.0f : (ft - 500.0f) * 180.0f / 5000.0f + 180.0f; };
    for (int ft = 0; ft <= 500; ft += 50) radial(WHITE, 50.0f, 50.0f, angle(static_cast<float>(ft)), ft % 100 ? 40.0f : 36.0f, 44.0f, ft % 100 == 0);
    for (int ft = 1000; ft <= 2500; ft += 500) radial(WHITE, 50.0f, 50.0f, angle(static_cast<float>(ft)), 36.0f, 44.0f, 1);
    static const int labels[] = {0, 1, 2, 3, 4, 5};
    for (int h : labels) {
        char s[2] = {static_cast<char>('0' + h), 0};
        float a = angle(100.0f * static_cast<float>(h));
        text(WHITE, px_at(50.0f, a, 29.0f) - 2, py_at(50.0f, a, 29.0f) - 3, s, FONT_OWN);
    }
    text(WHITE, px_at(50.0f, angle(1500.0f), 27.0f) - 5, py_at(50.0f, angle(1500.0f), 27.0f) - 3, "15", FONT_OWN);
    text(WHITE, px_at(50.0f, angle(2500.0f), 27.0f) - 5, py_at(50.0f, angle(2500.0f), 27.0f) - 3, "25", FONT_OWN);
    text_c(GREY6, 50, 60, "RAD ALT", FONT_OWN);
    knob(15, 82, 7);
    text(LABEL, 2, 91, "DH", FONT_OWN);
    finish(188);
}

void face_variometer()
{
    narrow_case(100);
    round_dial(46.0f);
    for (int k = -4; k <= 4; k++) {
        float a = 270.0f + static_cast<float>(k) * 32.0f;
        radial(WHITE, 50.0f, 50.0f, a, k % 2 ? 40.0f : 36.0f, 44.0f, k % 2 == 0);
    }
    text(WHITE, px_at(50.0f, 270.0f + 64.0f, 29.0f) - 2, py_at(50.0f, 334.0f, 29.0f) - 3, "2", FONT_OWN);
    text(WHITE, px_at(50.0f, 270.0f + 128.0f, 29.0f) - 2, py_at(50.0f, 398.0f, 29.0f) - 3, "4", FONT_OWN);
    text(WHITE, px_at(50.0f, 270.0f - 64.0f, 29.0f) - 2, py_at(50.0f, 206.0f, 29.0f) - 3, "2", FONT_OWN);
    text(WHITE, px_at(50.0f, 270.0f - 128.0f, 29.0f) - 2, py_at(50.0f, 142.0f, 29.0f) - 3, "4", FONT_OWN);
    text(WHITE, 12, 47, "0", FONT_OWN);
    text_c(GREY6, 60, 60, "VARIO", FONT_OWN);
    text_c(GREY6, 60, 70, "100FPM", FONT_OWN);
    finish(189);
}

void face_weather_radar()
{
    narrow_case(116);
    well(8, 8, 85, 89);
    static const int buttons[3] = {30, 46, 82};
    static const char* const names[3] = {"-", "+", "PWR"};
    for (int k = 0; k < 3; k++) {
        rect(GREY4, buttons[k] - 2, 99, 14, 12);
        bevel(buttons[k] - 2, 99, 14, 12, 1);
    }
    for (int k = 0; k < 2; k++) text_c(LABEL, buttons[k] + 5, 104, names[k], FONT_OWN);
    text(LABEL, 58, 104, names[2], FONT_OWN);
    finish(190);
}

void timer_strip()
{
    begin(100, 27, GREY1);
    bevel(0, 0, 100, 27, 1);
    rect(GREY4, 12, 5, 22, 17);
    bevel(12, 5, 22, 17, 1);
    rect(GREY4, 37, 5, 22, 17);
    bevel(37, 5, 22, 17, 1);
    text_c(LABEL, 23, 10, "ST", FONT_OWN);
    text_c(LABEL, 48, 10, "RST", FONT_OWN);
    well(61, 6, 30, 15);
    put(GREEN_DIM, 71, 14);
    put(GREEN_DIM, 71, 17);
    finish(191);
}

void face_adf()
{
    begin(100, 147, GREY1);
    bevel(0, 0, 100, 147, 1);
    screw(5, 5);
    screw(94, 5);
    round_dial(45.0f);
    // The fixed lubber mark and the frequency window with its three stepping boxes.
    for (int k = 0; k < 3; k++)
        for (int c = 50 - (2 - k); c <= 50 + (2 - k); c++) put(YELLOW, c, 1 + k);
    well(33, 106, 36, 13);
    for (int k = 0; k < 3; k++) {
        rect(GREY4, 26 + 20 * k, 123, 18, 21);
        bevel(26 + 20 * k, 123, 18, 21, 1);
        arrows(35 + 20 * k, 127, 136, LABEL);
    }
    text(LABEL, 72, 108, "KHZ", FONT_OWN);
    text(LABEL, 4, 108, "ADF", FONT_OWN);
    knob(14, 97, 6);
    finish(192);
}

// Glass panel and display blocks ----------------------------------------------------------------

void efis_block()
{
    begin(388, 294, GREY1);
    bevel(0, 0, 388, 294, 1);
    // Primary flight display: speed tape, attitude, altitude tape; below it the HSI and the
    // vertical speed; the map display on the right with its buttons.
    well(4, 14, 190, 124);
    well(4, 142, 190, 147);
    well(200, 23, 180, 222);
    rect(GREY0, 10, 24, 23, 103);
    rect(GREY0, 151, 27, 9, 97);
    text(LABEL, 6, 4, "PFD", FONT_OWN);
    text(LABEL, 202, 12, "MAP", FONT_OWN);
    text(GREEN_DIM, 10, 130, "M", FONT_OWN);
    text(GREEN_DIM, 10, 246, "DME", FONT_OWN);
    // Vertical speed scale on the left half of a small dial: 0.0225 degrees per ft/min.
    for (int fpm = -4000; fpm <= 4000; fpm += 500) {
        float a = -90.0f + 0.0225f * static_cast<float>(fpm);
        int major = fpm % 1000 == 0;
        radial(major ? WHITE : GREY6, 189.0f, 201.0f, a, 27.0f, major ? 32.0f : 30.0f, 0);
    }
    text(WHITE, 189 - 40, 198, "0", FONT_OWN);
    text(WHITE, 182, 160, "4", FONT_OWN);
    text(WHITE, 182, 236, "4", FONT_OWN);
    // Map buttons: range, modes, weather, traffic.
    static const char* const names[6] = {"R+", "R-", "ARC", "N-UP", "WX", "TFC"};
    for (int k = 0; k < 6; k++) {
        int x = 201 + 30 * k;
        rect(GREY4, x, 255, 28, 20);
        bevel(x, 255, 28, 20, 1);
        text_c(LABEL, x + 14, 257, names[k], FONT_OWN);
    }
    knob(54, 278, 7);
    knob(140, 278, 7);
    text(YELLOW, 64, 275, "CRS", FONT_OWN);
    text(AMBER, 110, 275, "HDG", FONT_OWN);
    knob(175, 277, 7);
    text(LABEL, 186, 275, "BARO", FONT_OWN);
    finish(184);
}

void ecam_block()
{
    begin(156, 154, GREY1);
    bevel(0, 0, 156, 154, 1);
    well(3, 3, 150, 126);
    static const char* const pages[5] = {"ENG", "FUEL", "CTL", "HYD", "FAIL"};
    for (int k = 0; k < 5; k++) {
        int x = 1 + 30 * k;
        rect(GREY4, x + 1, 132, 28, 20);
        bevel(x + 1, 132, 28, 20, 1);
        text_c(LABEL, x + 15, 134, pages[k], FONT_OWN);
    }
    finish(195);
}

// Engine dial of the standard panel: a plain black face in a lit rim; the panel draws the
// scale, its numbers at radius 28 and the coloured marks to radius 25.
void ecam_dial()
{
    begin(76, 76, PANEL);
    disc(GREY0, 38.0f, 38.0f, 37.5f);
    lit_ring(38.0f, 38.0f, 34.5f, 37.5f);
    disc(INK, 38.0f, 38.0f, 34.5f);
    finish(193);
}

// Exhaust-gas strip: the marker runs in the black well from column 20 (cold) to 50 (hot).
void egt_strip()
{
    begin(58, 15, GREY1);
    well(20, 1, 32, 6);
    for (int k = 0; k <= 6; k++) rect(k == 5 ? RED : WHITE, 20 + 5 * k, 9, 1, 3);
    text(LABEL, 0, 1, "EGT", FONT_OWN);
    finish(194);
}

// A pointer scale of the synoptic pages: the pointers' tips stand on the row above it.
void pointer_scale(int x1, int x2, int y)
{
    rect(GREY6, x1, y, x2 - x1 + 1, 1);
    for (int k = 0; k <= 4; k++) rect(GREY6, x1 + (x2 - x1) * k / 4, y + 1, 1, k % 2 ? 2 : 3);
}

// Flight-control synoptic: the wing seen from above around the slat (rows 7-8), speed-brake
// (14-15) and flap (21-24) blocks, the engines with their reverser blocks (38-42), and the
// roll, yaw and pitch pointer scales centred on column 97.
void ecam_controls_page()
{
    begin(148, 104, INK);
    MACIBM_line(GREY6, 12, 5, 135, 5, 0);
    MACIBM_line(GREY6, 12, 5, 25, 26, 0);
    MACIBM_line(GREY6, 135, 5, 122, 26, 0);
    MACIBM_line(GREY6, 25, 26, 70, 26, 0);
    MACIBM_line(GREY6, 77, 26, 122, 26, 0);
    rect(GREY6, 71, 0, 1, 52);
    rect(GREY6, 76, 0, 1, 52);
    MACIBM_framerect(GREY6, 59, 36, 12, 8, 0);
    MACIBM_framerect(GREY6, 77, 36, 12, 8, 0);
    MACIBM_line(GREY6, 56, 49, 71, 46, 0);
    MACIBM_line(GREY6, 76, 46, 91, 49, 0);
    text(GREY6, 1, 19, "FLP", FONT_OWN);
    text(GREY6, 1, 36, "REV", FONT_OWN);
    static const char* const axes[3] = {"ROLL", "YAW", "PITCH"};
    for (int k = 0; k < 3; k++) {
        text(GREY6, 14, 55 + 18 * k, axes[k], FONT_OWN);
        pointer_scale(67, 127, 62 + 18 * k);
    }
    finish(196);
}

// Hydraulic synoptic: the two engine pumps and the ram-air turbine feeding the system bus,
// and the scales of the two pressure pointers (columns 86-139, tips on rows 57 and 75).
void ecam_hydraulics_page()
{
    begin(148, 104, INK);
    ring(GREY6, 114.0f, 6.0f, 2.5f, 3.5f);
    ring(GREY6, 114.0f, 16.0f, 2.5f, 3.5f);
    MACIBM_line(GREY6, 118, 6, 138, 6, 0);
    MACIBM_line(GREY6, 118, 16, 138, 16, 0);
    MACIBM_line(GREY6, 138, 6, 138, 48, 0);
    MACIBM_line(GREY6, 125, 30, 131, 36, 0);
    MACIBM_line(GREY6, 131, 30, 125, 36, 0);
    MACIBM_line(GREY6, 131, 33, 138, 33, 0);
    MACIBM_line(GREY6, 10, 48, 138, 48, 0);
    pointer_scale(86, 139, 63);
    pointer_scale(86, 139, 81);
    text(GREY6, 84, 86, "0", FONT_OWN);
    text(GREY6, 121, 86, "3000", FONT_OWN);
    finish(197);
}

// Radio stack and GPS ------------------------------------------------------------------------------

void radio_stack()
{
    begin(155, 309, GREY1);
    bevel(0, 0, 155, 309, 1);
    // Audio select lights, the DME read-out window, the two radio rows.
    static const char* const audio[5] = {"ADF", "NV1", "NV2", "CM1", "CM2"};
    for (int k = 0; k < 5; k++) text_c(LABEL, 60 + 20 * k, 1, audio[k], FONT_OWN);
    text(LABEL, 4, 16, "AUDIO", FONT_OWN);  // under the marker lights
    well(11, 30, 96, 12);
    static const int row_top[2] = {57, 106};
    static const char* const names[2][2] = {{"COM 1", "NAV 1"}, {"COM 2", "NAV 2"}};
    for (int r = 0; r < 2; r++) {
        int y = row_top[r];
        well(34, y + 2, 44, 12);
        well(102, y + 2, 44, 12);
        text(LABEL, 34, y - 7, names[r][0], FONT_OWN);
        text(LABEL, 102, y - 7, names[r][1], FONT_OWN);
        knob(16, y + 32, 9);
        knob(57, y + 32, 9);
        knob(125, y + 32, 9);
        text(GREY6, 3, y + 4, "VOL", FONT_OWN);
    }
    // Transponder: code window, four stepping boxes, IDENT, reply light.
    text(LABEL, 4, 146, "XPDR", FONT_OWN);
    well(74, 155, 76, 12);
    for (int k = 0; k < 4; k++) {
        rect(GREY4, 73 + 20 * k, 172, 18, 20);
        bevel(73 + 20 * k, 172, 18, 20, 1);
        arrows(82 + 20 * k, 175, 185, LABEL);
    }
    rect(GREY4, 46, 155, 16, 16);
    bevel(46, 155, 16, 16, 1);
    rect(GREY4, 29, 171, 16, 16);
    bevel(29, 171, 16, 16, 1);
    text(LABEL, 4, 176, "ID", FONT_OWN);
    well(10, 159, 2, 2);
    // Autopilot mode buttons.
    static const int ap_x[7] = {8, 28, 48, 71, 91, 111, 131};
    static const char* const ap[7] = {"HDG", "NV1", "NV2", "ALT", "VS", "GS", "IAS"};
    text(LABEL, 4, 198, "AUTOPILOT", FONT_OWN);
    for (int k = 0; k < 7; k++) text_c(GREY9, ap_x[k] + 9, 232, ap[k], FONT_OWN);
    for (int k = 0; k < 7; k++) well(ap_x[k], 210, 18, 20);
    // Fuel gauge, parking brake, trims.
    well(22, 254, 38, 16);
    for (int k = 0; k < 3; k++) rect(WHITE, 25 + 15 * k, 256, 1, 12);
    text(LABEL, 23, 272, "E", FONT_OWN);
    text(LABEL, 35, 272, "1", FONT_OWN);
    text(LABEL, 53, 272, "F", FONT_OWN);
    text(LABEL, 29, 244, "FUEL", FONT_OWN);
    well(6, 290, 68, 14);
    static const char* const trims[2] = {"AIL TRIM", "RUD TRIM"};
    for (int k = 0; k < 2; k++) {
        int y = 250 + 29 * k;
        well(79, y + 3, 37, 5);
        rect(WHITE, 97, y + 8, 1, 3);
        text(GREY6, 70, y - 7, trims[k], FONT_OWN);  // above the well, clear of the gear handle
    }
    screw(4, 300);
    screw(150, 4);
    finish(198);
}

void gps_receiver()
{
    // The display on the left; the waypoint kind buttons down the right edge, the scroll knob
    // and the identifier-letter button under the display.
    begin(154, 77, GREY1);
    bevel(0, 0, 154, 77, 1);
    well(6, 5, 122, 46);
    static const char* const kinds[3] = {"APT", "VOR", "NDB"};
    for (int k = 0; k < 3; k++) {
        rect(GREY4, 131, 9 + 22 * k, 20, 21);
        bevel(131, 9 + 22 * k, 20, 21, 1);
        text_c(LABEL, 141, 16 + 22 * k, kinds[k], FONT_OWN);
    }
    knob(56, 65, 9);
    text(GREY6, 6, 61, "WPT", FONT_OWN);
    rect(GREY4, 103, 55, 20, 20);
    bevel(103, 55, 20, 20, 1);
    text_c(LABEL, 113, 62, "ID", FONT_OWN);
    text(GREEN_DIM, 72, 61, "GPS", FONT_OWN);
    finish(199);
}

// Lights, buttons, levers, gear and trim ------------------------------------------------------------

void lamp(int id, int w, int h, int col, int glint)
{
    begin(w, h, col);
    bevel(0, 0, w, h, 0);
    if (glint >= 0) rect(glint, 1, 1, w > 4 ? w / 3 : 1, 1);
    finish(id);
}

void argus_button(int id, int lit)
{
    begin(12, 12, GREY4);
    bevel(0, 0, 12, 12, 1);
    rect(lit ? GREEN : OFF_DARK, 4, 4, 4, 4);
    finish(id);
}

void autopilot_button(int id, int pressed)
{
    begin(18, 20, GREY1);
    int o = pressed ? 2 : 0;
    rect(GREY4, o, o, 16, 18);
    bevel(o, o, 16, 18, !pressed);
    finish(id);
}

void gear_well()
{
    begin(32, 56, GREY1);
    bevel(0, 0, 32, 56, 0);
    rect(INK, 10, 3, 12, 34);
    text(LABEL, 1, 47, "G", FONT_OWN);
    finish(160);
}

void gear_handle(int id, int down)
{
    begin(16, 32, INK);
    int y = down ? 20 : 2;
    rect(GREY6, 7, down ? 2 : 10, 2, 20);
    disc(WHITE, 7.5f, static_cast<float>(y) + 4.5f, 5.5f);
    disc(GREY8, 6.5f, static_cast<float>(y) + 3.5f, 2.0f);
    text(LABEL, 0, down ? 2 : 24, down ? "D" : "U", FONT_OWN);
    finish(id);
}

void trim_indicator()
{
    begin(16, 64, GREY1);
    well(3, 10, 5, 44);
    for (int k = 0; k <= 4; k++) rect(WHITE, 9, 10 + 11 * k, 3, 1);
    text(LABEL, 2, 1, "N", FONT_OWN);
    text(LABEL, 2, 56, "T", FONT_OWN);
    finish(163);
}

void trim_pointer()
{
    begin(5, 4, YELLOW);
    rect(AMBER, 0, 3, 5, 1);
    finish(169);
}

// A slot picture: a dark panel piece with a groove at column groove from row 1 down.
void slot(int id, int w, int h, int groove, const char* label)
{
    begin(w, h, INK);
    rect(GREY3, groove, 1, 1, h - 2);
    rect(GREY0, groove + 1, 1, 1, h - 2);
    rect(GREY6, groove + 2, 1, 1, h - 2);
    text(GREY6, 1, 1, label, FONT_OWN);
    finish(id);
}

void lever_knob(int id, int w, int h, int col, int light)
{
    begin(w, h, col);
    rect(light, 1, 1, w - 2, 1);
    rect(GREY0, 0, h - 1, w, 1);
    rect(GREY0, w - 1, 0, 1, h);
    finish(id);
}

void flap_knob()
{
    begin(29, 8, WHITE);
    rect(GREY8, 0, 2, 29, 4);
    rect(GREY5, 0, 7, 29, 1);
    rect(GREY6, 4, 3, 21, 2);
    finish(177);
}

void throttle_knob()
{
    begin(14, 14, INK);
    disc(GREY0, 7.5f, 7.5f, 6.8f);
    disc(GREY5, 6.5f, 6.5f, 6.3f);
    disc(GREY7, 5.0f, 5.0f, 2.5f);
    finish(174);
}

// The panel backgrounds --------------------------------------------------------------------------

struct switchstruct {
    int x1, x2;
    const char* label;
};

// The panel plate: glare shield, the switch row, the autopilot target windows, screws.
void panel_plate(int w, int pause_os, int heli)
{
    begin(w, 333, PANEL);
    rect(GREY0, 0, 0, w, 2);
    rect(GREY5, 0, 2, w, 1);
    const switchstruct fixed[3] = {{26, 66, "HUD"}, {72, 112, "HOOP"}, {118, 133, "B"}};
    for (const switchstruct& s : fixed) {
        rect(GREY1, s.x1, 3, s.x2 - s.x1 + 1, 21);
        text_c(LABEL, (s.x1 + s.x2) / 2 + 1, 15, s.label, FONT_OWN);
    }
    const switchstruct moved[6] = {{498, 538, "CHUTE"}, {544, 584, "HOOK"}, {590, 630, "A-ICE"},
                                   {636, 676, "JETT"},  {682, 722, "JATO"}, {730, 799, "PAUSE"}};
    for (int k = heli ? 2 : 0; k < 6; k++) {
        int x1 = moved[k].x1 + pause_os, x2 = moved[k].x2 + pause_os;
        rect(GREY1, x1, 3, x2 - x1 + 1, 21);
        bevel(x1, 3, x2 - x1 + 1, 21, 0);
        text_c(LABEL, (x1 + x2) / 2 + 1, 15, moved[k].label, FONT_OWN);
    }
    // Autopilot target read-outs with their stepping knobs.
    struct target {
        int x, box, digits;
        const char* name;
    };
    const target targets[3] = {{272, 305, 5, "ALT"}, {355, 390, 5, "VS"}, {445, 475, 4, "IAS"}};
    for (int k = 0; k < (heli ? 2 : 3); k++) {
        well(targets[k].x - 2, 6, 5 * targets[k].digits + 4, 11);
        rect(GREY4, targets[k].box, 8, 21, 21);
        bevel(targets[k].box, 8, 21, 21, 1);
        arrows(targets[k].box + 10, 11, 22, LABEL);
        text(LABEL, targets[k].x, 19, targets[k].name, FONT_OWN);
    }
    // The stall light's bezel in the top-left corner.
    rect(GREY0, 5, 6, 13, 13);
    text(RED_DARK, 2, 22, "STALL", FONT_OWN);
    for (int x = 10; x < w - 10; x += 190) {
        screw(x, 328);
        screw(x + 95, 30);
    }
    rect(GREY0, 0, 332, w, 1);
    rect(GREY3, 0, 3, 1, 329);
}

void aeroplane_panel()
{
    panel_plate(800, 0, 0);
    finish(128);
}

void helicopter_panel()
{
    panel_plate(629, -171, 1);
    finish(129);
}

void status_strip()
{
    begin(800, 22, GREY3);
    rect(GREY5, 0, 0, 800, 1);
    rect(GREY0, 0, 21, 800, 1);
    well(8, 4, 120, 14);
    well(128 + 4, 4, 200, 14);
    // Whisky compass window with its lubber line.
    well(354, 2, 38, 11);
    rect(YELLOW, 372, 13, 2, 3);
    text(LABEL, 330, 5, "MAG", FONT_OWN);
    well(416, 4, 278, 13);
    // Outside-air thermometer: scale 2 degrees F per pixel from -25 to 105 F.
    well(724, 3, 70, 15);
    for (int f = -20; f <= 100; f += 10) {
        int x = 738 + f / 2;
        rect(f == 32 ? 43 : WHITE, x, f % 20 == 0 ? 9 : 11, 1, f % 20 == 0 ? 3 : 1);
    }
    subADD_sne(726, 4, GREY8, 0);
    text(LABEL, 700, 8, "OAT", FONT_OWN);
    text(GREY8, 796, 3, "F", FONT_OWN);
    finish(206);
}


// The Flight Plan window (590 x 415): the flight-rule boxes, the identifier wheels and the cruise
// field sit in sunken wells where the window's buttons draw them; the route map below is shaded
// in several greys of triangles, as its legend says.
void flight_plan_window()
{
    begin(590, 415, GREY8);
    static const char* const rules[3] = {"IFR", "VFR", "DVFR"};
    for (int k = 0; k < 3; k++) text(INK, 26, 19 + 17 * k, rules[k], FONT_SYSTEM);
    text(INK, 80, 28, "Aircraft", FONT_SYSTEM);
    text(INK, 355, 12, "Departure", FONT_SYSTEM);
    well(355, 28, 42, 36);
    text(INK, 579 - text_w("Cruise (ft)", FONT_SYSTEM), 12, "Cruise (ft)", FONT_SYSTEM);  // right-aligned over its field
    well(527, 28, 52, 36);
    text(INK, 26, 218, "Arrival", FONT_SYSTEM);
    well(26, 234, 42, 36);
    // The route map: a strip of terrain triangles in greys, light to dark.
    int x0 = 110, y0 = 80, w = 468, h = 320;
    bevel(x0 - 1, y0 - 1, w + 2, h + 2, 0);
    static const int greys[6] = {GREY3, GREY4, GREY5, GREY6, GREY7, GREY8};
    for (int j = 0; j < h / 20; j++)
        for (int i = 0; i < w / 20; i++)
            for (int t = 0; t < 2; t++) {
                int g = greys[(i * 7 + j * 3 + t * 5 + (i * j) % 4) % 6];
                int cx = x0 + 20 * i, cy = y0 + 20 * j;
                for (int r = 0; r < 20; r++)
                    for (int c = 0; c < 20; c++)
                        if ((c > r) == (t == 0)) put(g, cx + c, cy + r);
            }
    text(INK, 12, 360, "Route map:", FONT_SYSTEM);
    finish(204);
}

}  // namespace

int draw_panel_art(const char* folder)
{
    out_folder = folder;
    failed = 0;
    scn.time = 1;
    set_xsys_colors();
    push_palette();
    status_strip();
    aeroplane_panel();
    helicopter_panel();
    flight_plan_window();
    face_airspeed();
    face_attitude();
    face_altimeter();
    face_turn();
    face_heading();
    face_vsi();
    face_vor();
    face_moving_map();
    face_scope();
    face_radar_altimeter();
    face_variometer();
    face_weather_radar();
    timer_strip();
    face_adf();
    efis_block();
    ecam_block();
    ecam_dial();
    egt_strip();
    ecam_controls_page();
    ecam_hydraulics_page();
    radio_stack();
    gps_receiver();
    for (int k = 0; k < 3; k++) {
        argus_button(142 + 2 * k, 0);
        argus_button(143 + 2 * k, 1);
    }
    autopilot_button(148, 0);
    autopilot_button(149, 1);
    lamp(150, 16, 4, OFF_DARK, -1);
    lamp(151, 16, 4, GREEN, WHITE);
    lamp(152, 8, 6, OFF_DARK, -1);
    lamp(153, 8, 6, GREEN, WHITE);
    // Marker beacon lights, dark and lit: outer blue, middle amber, inner white.
    static const int marker_dark[3] = {52, 42, GREY3}, marker_lit[3] = {61, AMBER, WHITE};
    for (int m = 0; m < 3; m++) {
        lamp(154 + 2 * m, 12, 7, marker_dark[m], -1);
        lamp(155 + 2 * m, 12, 7, marker_lit[m], WHITE);
    }
    gear_well();
    gear_handle(161, 0);
    gear_handle(162, 1);
    trim_indicator();
    trim_pointer();
    slot(164, 31, 28, 14, "S");
    slot(165, 31, 37, 14, "SB");
    slot(166, 31, 37, 14, "AS");
    slot(167, 36, 64, 13, "W");
    slot(168, 40, 64, 25, "V");
    lever_knob(170, 19, 5, GREY8, WHITE);
    lever_knob(171, 19, 5, GREY6, GREY8);
    lever_knob(172, 25, 9, GREY8, WHITE);
    lever_knob(173, 23, 9, GREY8, WHITE);
    throttle_knob();
    lever_knob(175, 10, 27, 43, 47);
    lever_knob(176, 10, 27, RED, 36);
    flap_knob();
    return !failed;
}

}  // namespace sylvair
