// glyphs.cpp -- the 5 x 7 font and its string writer, seven-segment digits, pixel digits and
// the number writers. Font letters and pixel digits write straight into the locked gworld.
#include "platform/glyphs.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "core/helpers.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/raster.h"

namespace sylvair {

// One glyph of the 5 x 7 font. Row r of the glyph is the characters 5r..5r+4 of rows.
struct fontrowstruct {
    char c;
    const char* rows;  // 7 rows of 5, '#' set
};

// Searched by the upper-case form of a character. Characters without a row here are drawn as
// nothing.
static const fontrowstruct font5x7[] = {
    {' ', "..................................."},
    {'\'', "..#....#..........................."},
    {'0', ".###.#...##...##...##...##...#.###."},
    {'1', "..#...##....#....#....#....#....#.."},
    {'2', ".###.#...#....#...#...#...#...#####"},
    {'3', ".###.#...#....#..##.....##...#.###."},
    {'4', "...#...##..#.#.#..#.#####...#....#."},
    {'5', "######....####.....#....##...#.###."},
    {'6', ".###.#....####.#...##...##...#.###."},
    {'7', "#####....#....#...#...#....#....#.."},
    {'8', ".###.#...##...#.###.#...##...#.###."},
    {'9', ".###.#...##...##...#.####....#.###."},
    {'A', ".###.#...##...#######...##...##...#"},
    {'B', "####.#...##...#####.#...##...#####."},
    {'C', ".###.#...##....#....#....#...#.###."},
    {'D', "####.#...##...##...##...##...#####."},
    {'E', "######....#....####.#....#....#####"},
    {'F', "######....#....####.#....#....#...."},
    {'G', ".###.#...##....#....#..###...#.####"},
    {'H', "#...##...##...#######...##...##...#"},
    {'I', ".###...#....#....#....#....#...###."},
    {'J', "....#....#....#....#....##...#.###."},
    {'K', "#...##..#.#.#..##...#.#..#..#.#...#"},
    {'L', "#....#....#....#....#....#....#####"},
    {'M', "#...###.###.#.##...##...##...##...#"},
    {'N', "#...###..##.#.##..###...##...##...#"},
    {'O', ".###.#...##...##...##...##...#.###."},
    {'P', "####.#...##...#####.#....#....#...."},
    {'Q', ".###.#...##...##...##.#.##..##.####"},
    {'R', "####.#...##...#####.#...##...##...#"},
    {'S', ".###.#...##.....###.....##...#.###."},
    {'T', "#####..#....#....#....#....#....#.."},
    {'U', "#...##...##...##...##...##...#.###."},
    {'V', "#...##...##...##...##...#.#.#...#.."},
    {'W', "#...##...##...##...##.#.###.###...#"},
    {'X', "#...#.#.#...#....#....#...#.#.#...#"},
    {'Y', "#...##...#.#.#...#....#....#....#.."},
    {'Z', "#####....#...#...#...#...#....#####"},
    {':', "............#...................#.."},
    {'.', "................................#.."},
    {',', "......................#....#...#..."},
    {'-', "...............#####..............."},
    {'+', ".......#....#..#####..#....#......."},
    {'(', "...#...#...#....#....#.....#.....#."},
    {')', ".#.....#.....#....#....#...#...#..."},
};

// Writes straight into pix with stride row and has no clipping, so the caller keeps the 5 x 7 box
// inside the surface. With erase, unset pixels become COL_BLACK; without it they are left
// untouched.
void let(int x, int y, int col, int erase, const int flags[35])
{
    if (!locked)
        MACIBM_exitalert("Attempted ADD_call when not locked to off-screen surf!", "(GPS ID letter-drawing)", "", "");
    for (int r = 0; r < 7; r++) {
        unsigned char* p = pix + (y + r) * row + x;
        for (int c = 0; c < 5; c++) {
            if (flags[5 * r + c])
                p[c] = static_cast<unsigned char>(col);
            else if (erase)
                p[c] = COL_BLACK;
        }
    }
}

// Lower-case letters draw as capitals. A character missing from the table draws nothing and also
// erases nothing.
void plot_letter(int x, int y, int col, int erase, char c)
{
    char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const fontrowstruct& g : font5x7) {
        if (g.c != u) continue;
        int flags[35];
        for (int k = 0; k < 35; k++) flags[k] = g.rows[k] == '#';
        let(x, y, col, erase, flags);
        return;
    }
}

// d is meant to be 0..9. It is turned into its character and drawn through the font.
void plot_number(int x, int y, int col, int erase, int d) { plot_letter(x, y, col, erase, static_cast<char>('0' + d)); }

// Each character advances 6 pixels (5 wide plus a gap) and each wrapped line moves down 10. At
// most 400 characters are drawn.
void HS_plot_string(int x, int y, int col, const char* text, int limit, int wrap)
{
    int len = static_cast<int>(std::strlen(text));
    if (len > 400) len = 400;
    int cx = x;
    for (int i = 0; i < len; i++) {
        plot_letter(cx, y, col, 0, text[i]);
        cx += 6;
        // Where the word that continues here would end.
        int end = i + 1;
        while (end < len && text[end] != ' ') end++;
        // After a space, this tests whether the next word would end past limit. With x 0 and limit
        // 50, "AB CDEFGH" draws "AB " and then finds that the 6-letter word would end at 18+36=54.
        // It then starts "CDEFGH" on the next line, or stops there without wrap.
        if (cx + 6 * (end - i - 1) > limit) {
            if (!wrap) return;
            cx = x;
            y += 10;
        }
    }
}

// Seven-segment digits --------------------------------------------------------------------------

enum { SEG_A = 1, SEG_B = 2, SEG_C = 4, SEG_D = 8, SEG_E = 16, SEG_F = 32, SEG_G = 64 };

// The segment masks for 0..9, with index 10 for the minus sign. digit and pixel_digit both read
// this table.
static const int digit_segments[11] = {
    SEG_A | SEG_B | SEG_C | SEG_D | SEG_E | SEG_F,          // 0
    SEG_B | SEG_C,                                          // 1
    SEG_A | SEG_B | SEG_D | SEG_E | SEG_G,                  // 2
    SEG_A | SEG_B | SEG_C | SEG_D | SEG_G,                  // 3
    SEG_B | SEG_C | SEG_F | SEG_G,                          // 4
    SEG_A | SEG_C | SEG_D | SEG_F | SEG_G,                  // 5
    SEG_C | SEG_D | SEG_E | SEG_F | SEG_G,                  // 6, no top bar
    SEG_A | SEG_B | SEG_C,                                  // 7
    SEG_A | SEG_B | SEG_C | SEG_D | SEG_E | SEG_F | SEG_G,  // 8
    SEG_A | SEG_B | SEG_C | SEG_F | SEG_G,                  // 9, no bottom bar
    SEG_G,                                                  // minus sign
};

// Draws a digit s wide and 2s tall as up to seven lines. Segments are given in the order a, f, b,
// g, e, c, d. Any nonzero value lights a segment, so bit masks can be passed directly.
void lightleds(int x, int y, int s, int col, int a, int f, int b, int g, int e, int c, int d, int erase)
{
    const int lit[7] = {a, f, b, g, e, c, d};
    const int seg[7][4] = {
        {x, y, x + s, y},                  // a top
        {x, y, x, y + s},                  // f upper left
        {x + s, y, x + s, y + s},          // b upper right
        {x, y + s, x + s, y + s},          // g middle
        {x, y + s, x, y + 2 * s},          // e lower left
        {x + s, y + s, x + s, y + 2 * s},  // c lower right
        {x, y + 2 * s, x + s, y + 2 * s},  // d bottom
    };
    // Unlit segments are blacked out first and lit ones drawn after, so an end point shared by
    // both ends up lit.
    if (erase)
        for (int k = 0; k < 7; k++)
            if (!lit[k]) MACIBM_line(COL_BLACK, seg[k][0], seg[k][1], seg[k][2], seg[k][3], 0);
    for (int k = 0; k < 7; k++)
        if (lit[k]) MACIBM_line(col, seg[k][0], seg[k][1], seg[k][2], seg[k][3], 0);
}

void digit(int x, int y, int size, int col, int n, int erase)
{
    // Only 0..9 and the minus (10) exist; other values draw nothing.
    if (n < 0 || n > 10) return;
    int m = digit_segments[n];
    lightleds(x, y, size, col, m & SEG_A, m & SEG_F, m & SEG_B, m & SEG_G, m & SEG_E, m & SEG_C, m & SEG_D, erase);
}

static int pow10i(int n)
{
    int p = 1;
    for (int k = 0; k < n; k++) p *= 10;
    return p;
}

// n is clamped to 1..5 and the value is taken as an absolute value modulo 10^n. So 1234 with n 3
// draws 2, 3, 4, and 7 with n 3 draws 0, 0, 7; the sign is never shown.
void intnum(int x, int y, int value, int n, int col, int size, int gap, int erase)
{
    n = intlim(n, 1, 5);
    int v = std::abs(value) % pow10i(n);
    for (int k = 0; k < n; k++) {
        int d = v / pow10i(n - 1 - k) % 10;
        if (size == -1) {
            int next = k + 1 < n ? v / pow10i(n - 2 - k) % 10 : 0;
            plot_number(x, y, col, erase, d);
            // Font digits are packed tighter: the advance is 4 pixels when this digit or the next
            // one is a 1, otherwise 6.
            x += d == 1 || (k + 1 < n && next == 1) ? 4 : 6;
        } else {
            digit(x, y, size, col, d, erase);
            x += size + 1 + gap;
        }
    }
}

void fltnum(int x, int y, float value, int n, int k, int col, int size, int is_signed, int gap)
{
    n = intlim(n, 1, 7);
    k = intlim(k, 0, n);
    // The value is scaled to a whole number of k-decimal units. 3.14159 with n 4 and k 2 gives m
    // 314, drawn as 0, 3, 1, 4 with the point before the last two.
    int m = round(value * static_cast<float>(pow10i(k)));
    int v = std::abs(m) % pow10i(n);
    int p = size + 1 + gap;
    for (int j = 0; j < n; j++) {
        // The last k digits move 2 pixels right to make room for the decimal point, except with
        // gap 5, where the gap already leaves room.
        int shift = j >= n - k && gap != 5 ? 2 : 0;  // room for the point
        digit(x + j * p + shift, y, size, col, v / pow10i(n - 1 - j) % 10, 1);
    }
    if (k > 0) {
        // The point sits just before the first decimal digit, near the bottom of the digit, which
        // is 2*size tall.
        int px = x + 1 + (n - k) * p - (gap == 5 ? 5 : 2);
        int py = y + 2 * size - 1;
        if (size == 3) {
            MACIBM_hsvline(col, px + 1, py, 2);
        } else {
            MACIBM_hshline(col, px, py, 2);
            MACIBM_hshline(col, px, py + 1, 2);
        }
    }
    // The minus is drawn left of the number in col when the rounded value is negative. Otherwise
    // it is drawn in black, which erases a minus left from an earlier value.
    if (is_signed) digit(x - size - 2, y, size, m < 0 ? col : COL_BLACK, 10, 0);
}

// Pixel digits --------------------------------------------------------------------------------------

void pixel_digit(int x, int y, int col, int erase_col, int n, int big, int erase)
{
    // Like let, this writes into pix without clipping and needs the surface locked.
    if (!locked)
        MACIBM_exitalert("Attempted ADD_call when not locked to off-screen surf!", "(final digit-drawing)", "", "");
    if (n < 0 || n > 9) return;
    // Digits are 4 pixels wide and 5 rows tall, or 7 rows when big. mid and bot are the rows of
    // the middle and bottom bars.
    int mid = big ? 3 : 2, bot = big ? 6 : 4;
    int m = digit_segments[n];
    // Bars are columns 1..2 of a row; vertical segments own the corner pixels.
    struct segstruct {
        int bit, x0, y0, x1, y1;
    };
    const segstruct segs[7] = {
        {SEG_A, 1, 0, 2, 0}, {SEG_G, 1, mid, 2, mid}, {SEG_D, 1, bot, 2, bot}, {SEG_F, 0, 0, 0, mid},
        {SEG_B, 3, 0, 3, mid}, {SEG_E, 0, mid, 0, bot}, {SEG_C, 3, mid, 3, bot},
    };
    // Unlit segments first, so that a corner shared with a lit segment ends up lit.
    for (int pass = erase ? 0 : 1; pass < 2; pass++) {
        for (const segstruct& s : segs) {
            // Pass 0 paints the unlit segments in erase_col and pass 1 paints the lit ones in col.
            // Without erase only pass 1 runs, so only the unlit pixels keep what was there.
            if (((m & s.bit) != 0) != (pass == 1)) continue;
            int c = pass ? col : erase_col;
            for (int yy = s.y0; yy <= s.y1; yy++)
                for (int xx = s.x0; xx <= s.x1; xx++) pix[(y + yy) * row + x + xx] = static_cast<unsigned char>(c);
        }
    }
}

// Code 0 is space, codes 1..10 are '0'..'9' and codes 11..36 are 'A'..'Z'. Any other code gives
// '0'.
char code_to_char(int code)
{
    if (code == 0) return ' ';
    if (code >= 1 && code <= 10) return static_cast<char>('0' + code - 1);
    if (code >= 11 && code <= 36) return static_cast<char>('A' + code - 11);
    return '0';
}

// The inverse of code_to_char. Lower-case letters map to their capitals' codes, so 'x' comes back
// as 'X'. Any other character gives 1, the code of '0'.
int char_to_code(char c)
{
    if (c == ' ') return 0;
    if (c >= '0' && c <= '9') return c - '0' + 1;
    char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (u >= 'A' && u <= 'Z') return u - 'A' + 11;
    return 1;
}

}  // namespace sylvair
