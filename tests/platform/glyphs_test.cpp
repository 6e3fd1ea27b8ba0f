// glyphs_test.cpp -- the 5 x 7 font, its string writer, seven-segment and pixel digits and
// the number writers.
#include "platform/glyphs.h"

#include "platform/palette.h"
#include "platform/raster.h"
#include "platform_fixture.h"

namespace sylvair {

using glyphs = platform_test;

constexpr int BG = 30;

TEST_F(glyphs, letters_are_the_same_in_both_cases)
{
    lock_small(40, 10, BG);
    plot_letter(0, 0, 18, 0, 'q');
    plot_letter(6, 0, 18, 0, 'Q');
    EXPECT_EQ(locked_rows(0, 0, 5, 7, BG), locked_rows(6, 0, 5, 7, BG));
    EXPECT_EQ(locked_rows(0, 0, 5, 7, BG), ".###.\n#...#\n#...#\n#...#\n#.#.#\n#..##\n.####\n");
    plot_letter(12, 0, 18, 0, '%');  // not in the font: nothing
    EXPECT_EQ(locked_rows(12, 0, 5, 7, BG), ".....\n.....\n.....\n.....\n.....\n.....\n.....\n");
    plot_letter(18, 0, 18, 1, '.');  // the erase flag clears the rest of the cell
    EXPECT_EQ(locked_rows(18, 0, 5, 7, COL_BLACK), ".....\n.....\n.....\n.....\n.....\n.....\n..#..\n");
}

TEST_F(glyphs, direct_pixel_routines_need_a_locked_gworld)
{
    const int flags[35] = {};
    EXPECT_EXIT_LINES(let(0, 0, 18, 0, flags), "Attempted ADD_call when not locked to off-screen surf!",
                      "(GPS ID letter-drawing)");
    EXPECT_EXIT_LINES(ADD_s_3e(0, 0, 18, 11), "Attempted ADD_call when not locked to off-screen surf!",
                      "(final digit-drawing)");
    EXPECT_EXIT_LINES(ADD_b_9ne(0, 0, 18), "Attempted ADD_call when not locked to off-screen surf!",
                      "(final digit-drawing)");
}

TEST_F(glyphs, string_wraps_whole_words_at_the_limit)
{
    lock_small(60, 30, BG);
    HS_plot_string(0, 0, 18, "AB CD", 20, 1);
    // "AB " fits; "CD" would end past 20, so it goes 10 rows down at x.
    EXPECT_NE(locked_rows(0, 0, 12, 7, BG).find('#'), std::string::npos);
    EXPECT_EQ(locked_rows(18, 0, 30, 7, BG).find('#'), std::string::npos);
    std::string cd = locked_rows(0, 10, 11, 7, BG);
    EXPECT_EQ(cd.substr(0, 12), ".###..####.\n");
    MACIBM_settogworld(4, 60, 30, BG, 1);
    HS_plot_string(0, 0, 18, "AB CD", 20, 0);  // without wrapping it stops
    EXPECT_EQ(locked_rows(0, 8, 60, 22, BG).find('#'), std::string::npos);
}

TEST_F(glyphs, intnum_draws_the_last_digits_with_leading_zeros)
{
    lock_small(60, 10, BG);
    intnum(0, 0, 1234, 3, 18, -1, 0, 0);
    // "234": font digits, 6 apart.
    MACIBM_settogworld(4, 60, 10, BG, 1);
    plot_number(0, 0, 18, 0, 2);
    plot_number(6, 0, 18, 0, 3);
    plot_number(12, 0, 18, 0, 4);
    std::string want = locked_rows(0, 0, 20, 7, BG);
    MACIBM_settogworld(4, 60, 10, BG, 1);
    intnum(0, 0, 1234, 3, 18, -1, 0, 0);
    EXPECT_EQ(locked_rows(0, 0, 20, 7, BG), want);
    // A 1 or a digit before a 1 advances 4 pixels.
    MACIBM_settogworld(4, 60, 10, BG, 1);
    plot_number(0, 0, 18, 0, 0);
    plot_number(6, 0, 18, 0, 0);
    plot_number(10, 0, 18, 0, 1);
    plot_number(14, 0, 18, 0, 7);
    want = locked_rows(0, 0, 24, 7, BG);
    MACIBM_settogworld(4, 60, 10, BG, 1);
    intnum(0, 0, 17, 4, 18, -1, 0, 0);
    EXPECT_EQ(locked_rows(0, 0, 24, 7, BG), want);
}

TEST_F(glyphs, seven_segment_digits)
{
    clear_window(BG);
    intnum(0, 0, 7, 5, 18, 4, 1, 0);  // "00007", advance 4 + 1 + 1
    // Digit 0 at x 0: both columns and top and bottom, no middle bar.
    EXPECT_EQ(window_rows(0, 0, 5, 9, BG), "#####\n#...#\n#...#\n#...#\n#...#\n#...#\n#...#\n#...#\n#####\n");
    // Digit 7 at x 24: top bar and the right column only.
    EXPECT_EQ(window_rows(24, 0, 5, 9, BG), "#####\n....#\n....#\n....#\n....#\n....#\n....#\n....#\n....#\n");
    clear_window(BG);
    digit(0, 0, 2, 18, 6, 0);  // 6 has no top bar
    EXPECT_EQ(window_rows(0, 0, 3, 5, BG), "#..\n#..\n###\n#.#\n###\n");
    digit(5, 0, 2, 18, 9, 0);  // 9 has no bottom bar
    EXPECT_EQ(window_rows(5, 0, 3, 5, BG), "###\n#.#\n###\n..#\n..#\n");
    digit(10, 0, 2, 18, 10, 0);  // minus sign
    EXPECT_EQ(window_rows(10, 0, 3, 5, BG), "...\n...\n###\n...\n...\n");
    digit(10, 0, 2, 18, 8, 1);
    digit(10, 0, 2, 18, 1, 1);  // erasing: unlit segments go to colour 11
    EXPECT_EQ(window_rows(10, 0, 3, 5, 18), "##.\n##.\n##.\n##.\n##.\n");
}

TEST_F(glyphs, fltnum_of_a_negative_value)
{
    clear_window(BG);
    // -2.5 with 3 digits, 1 decimal, size 4, gap 5: digits 0, 2, 5, point before the 5, sign.
    fltnum(20, 10, -2.5f, 3, 1, 18, 4, 1, 5);
    int p = 4 + 1 + 5;
    EXPECT_EQ(win_pixels[0][10 + 8][20], 18);                // 0: bottom bar
    EXPECT_EQ(win_pixels[0][10 + 4][20 + 2], COL_BLACK);     // 0: unlit middle bar erased
    EXPECT_EQ(win_pixels[0][10 + 4][20 + p + 2], 18);        // 2: middle bar
    EXPECT_EQ(win_pixels[0][10][20 + 2 * p + 1], 18);        // 5: top bar
    int px = 20 + 1 + 2 * p - 5, py = 10 + 2 * 4 - 1;        // the point, a 2 x 2 dot
    EXPECT_EQ(window_rows(px, py, 3, 2, BG), "##.\n##.\n");
    EXPECT_EQ(window_rows(20 - 4 - 2, 14, 5, 1, BG), "#####\n");  // minus sign
    fltnum(20, 10, 2.5f, 3, 1, 18, 4, 1, 5);
    EXPECT_EQ(win_pixels[0][14][16], COL_BLACK);  // the sign erased
    clear_window(BG);
    fltnum(20, 10, 12.5f, 3, 1, 18, 3, 0, 1);  // size 3, gap 1: one column, digits after it moved
    p = 3 + 1 + 1;
    px = 20 + 2 + 2 * p - 2;
    EXPECT_EQ(window_rows(px - 1, 10 + 5, 3, 2, BG), ".#.\n.#.\n");
    EXPECT_EQ(win_pixels[0][10][20 + 2 * p + 2 + 1], 18);  // 5: top bar, 2 pixels further right
}

TEST_F(glyphs, pixel_digits_write_every_segment_pixel_when_erasing)
{
    lock_small(12, 8, BG);
    ADD_b_1e(0, 0, 18, 22);
    std::string rows;
    for (int r = 0; r < 7; r++) {
        for (int c = 0; c < 4; c++) rows += pix[r * row + c] == 18 ? '#' : pix[r * row + c] == 22 ? 'o' : '.';
        rows += '\n';
    }
    EXPECT_EQ(rows, "ooo#\no..#\no..#\nooo#\no..#\no..#\nooo#\n");
    ADD_s_8ne(6, 0, 18);
    EXPECT_EQ(locked_rows(6, 0, 4, 5, BG), "####\n#..#\n####\n#..#\n####\n");
}

TEST_F(glyphs, letter_codes)
{
    EXPECT_EQ(code_to_char(0), ' ');
    EXPECT_EQ(code_to_char(1), '0');
    EXPECT_EQ(code_to_char(10), '9');
    EXPECT_EQ(code_to_char(11), 'A');
    EXPECT_EQ(code_to_char(36), 'Z');
    EXPECT_EQ(char_to_code('z'), 36);
    EXPECT_EQ(char_to_code('#'), 1);
    EXPECT_EQ(char_to_code(' '), 0);
}

}  // namespace sylvair
