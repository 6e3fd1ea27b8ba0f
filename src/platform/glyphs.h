// glyphs.h -- the program's 5 x 7 font, seven-segment digits drawn with lines, the pixel
// digits of the panel counters, and the integer and decimal number writers.
#pragma once

namespace sylvair {

// A 5 x 7 glyph (35 flags, row by row) with its top-left at (x, y) in the locked gworld.
void let(int x, int y, int col, int erase, const int flags[35]);
void plot_letter(int x, int y, int col, int erase, char c);
void plot_number(int x, int y, int col, int erase, int digit);
void HS_plot_string(int x, int y, int col, const char* text, int limit, int wrap);

void lightleds(int x, int y, int s, int col, int a, int f, int b, int g, int e, int c, int d, int erase);
void digit(int x, int y, int size, int col, int n, int erase);  // n 10 is a minus sign
void intnum(int x, int y, int value, int n, int col, int size, int gap, int erase);
void fltnum(int x, int y, float value, int n, int k, int col, int size, int is_signed, int gap);

// A pixel digit 0..9, 4 wide and 5 (small) or 7 (big) high, in the locked gworld; with erase
// the unlit segments get erase_col. Other digit values draw nothing.
void pixel_digit(int x, int y, int col, int erase_col, int n, int big, int erase);

#define SYLVAIR_PIXEL_DIGITS(n)                                                              \
    inline void ADD_s_##n##e(int x, int y, int col, int erase_col) { pixel_digit(x, y, col, erase_col, n, 0, 1); } \
    inline void ADD_b_##n##e(int x, int y, int col, int erase_col) { pixel_digit(x, y, col, erase_col, n, 1, 1); } \
    inline void ADD_s_##n##ne(int x, int y, int col) { pixel_digit(x, y, col, 0, n, 0, 0); }                       \
    inline void ADD_b_##n##ne(int x, int y, int col) { pixel_digit(x, y, col, 0, n, 1, 0); }
SYLVAIR_PIXEL_DIGITS(0)
SYLVAIR_PIXEL_DIGITS(1)
SYLVAIR_PIXEL_DIGITS(2)
SYLVAIR_PIXEL_DIGITS(3)
SYLVAIR_PIXEL_DIGITS(4)
SYLVAIR_PIXEL_DIGITS(5)
SYLVAIR_PIXEL_DIGITS(6)
SYLVAIR_PIXEL_DIGITS(7)
SYLVAIR_PIXEL_DIGITS(8)
SYLVAIR_PIXEL_DIGITS(9)
#undef SYLVAIR_PIXEL_DIGITS

// Letter-wheel codes: 0 space, 1..10 "0".."9", 11..36 "A".."Z".
char code_to_char(int code);
int char_to_code(char c);

}  // namespace sylvair
