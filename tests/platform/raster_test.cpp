// raster_test.cpp -- pixel coverage of the primitives in a locked gworld and through the
// window context, the fixed-point type, and the polygon clipper.
#include "platform/raster.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/palette.h"
#include "platform/text.h"
#include "platform_fixture.h"

namespace sylvair {

using raster = platform_test;

// BG is the fill of every test surface. In the row strings, '.' is a pixel still at BG and '#' is
// any other colour.
constexpr int BG = 30;

TEST_F(raster, fixed_point_operations)
{
    EXPECT_EQ(Fixed(3).raw, 3 << 16);
    EXPECT_EQ(Fixed(-2).raw, -(2 << 16));
    EXPECT_EQ(static_cast<int>(Fixed(-1) / Fixed(2)), -1);  // -0.5 rounds towards minus infinity
    EXPECT_EQ((Fixed(1) / Fixed(3)).raw, 21845);            // 21845.33 rounded
    EXPECT_EQ((Fixed(2) / Fixed(3)).raw, 43691);            // 43690.67 rounded
    // A zero divisor does not fault: the raw result is -1. The loop below never reaches this case
    // because no entry in dens is zero.
    EXPECT_EQ((Fixed(5) / Fixed(0)).raw, -1);
    Fixed a = Fixed(1);
    a += Fixed(2);
    EXPECT_EQ(static_cast<int>(a), 3);
    EXPECT_TRUE(Fixed(1) < Fixed(2));

    // Raw quotients round halves away from zero, as the library's llround does, over both signs,
    // exact halves and the largest quotients.
    const int32_t nums[] = {1, -1, 3, -3, 5, 7, -7, 12345, -98765, 1 << 20, -(1 << 30), INT32_MAX, INT32_MIN};
    const int32_t dens[] = {1, -1, 2, -2, 3, 4, 131072, -131072, 7, 65535, 1 << 30, INT32_MAX};
    for (int32_t n : nums)
        for (int32_t d : dens) {
            // n x 65536 is at most 2^47 in size, so the double product is exact and the reference
            // quotient is rounded only once, by llround.
            auto want = static_cast<int32_t>(std::llround(static_cast<double>(n) * 65536.0 / static_cast<double>(d)));
            EXPECT_EQ(fixed_div(n, d), want) << n << " / " << d;
        }
}

// Arguments (18, 10, 20, 5, 3) give a locked span of x 10..15 and y 20..23, six columns by four
// rows. In the window the span is x 10..14 and y 20..22, so the right column and bottom row are
// dropped.
TEST_F(raster, fillrect_is_inclusive_when_locked_and_exclusive_in_a_window)
{
    lock_small(24, 28, BG);
    MACIBM_fillrect(18, 10, 20, 5, 3, 0);
    EXPECT_EQ(locked_rows(9, 19, 8, 6, BG), "........\n.######.\n.######.\n.######.\n.######.\n........\n");
    // A zero-sized copy moves no pixels but still unlocks gworld 4, so the next calls draw into
    // the window instead.
    MACIBM_copytoport(4, 0, 0, 0, 0, 0, 0, 1);
    clear_window(BG);
    MACIBM_fillrect(18, 10, 20, 5, 3, 0);
    EXPECT_EQ(window_rows(9, 19, 8, 6, BG), "........\n.#####..\n.#####..\n.#####..\n........\n........\n");
}

TEST_F(raster, framerect_coverage)
{
    lock_small(12, 12, BG);
    // As with fillrect, the locked outline covers x 1..5 and y 1..4. The window outline stops one
    // short on both axes, at x 1..4 and y 1..3.
    MACIBM_framerect(18, 1, 1, 4, 3, 0);
    EXPECT_EQ(locked_rows(0, 0, 7, 6, BG), ".......\n.#####.\n.#...#.\n.#...#.\n.#####.\n.......\n");
    MACIBM_copytoport(4, 0, 0, 0, 0, 0, 0, 1);
    clear_window(BG);
    MACIBM_framerect(18, 1, 1, 4, 3, 0);
    EXPECT_EQ(window_rows(0, 0, 7, 6, BG), ".......\n.####..\n.#..#..\n.####..\n.......\n.......\n");
}

TEST_F(raster, horizontal_and_vertical_runs)
{
    lock_small(16, 8, BG);
    // A negative length runs leftward from x and leaves x out: -4 from x 10 fills columns 6..9.
    // Length 0 at (3, 2) draws nothing. The vertical run of -3 from y 6 fills rows 3..5.
    MACIBM_hshline(18, 10, 1, -4);
    MACIBM_hshline(18, 3, 2, 0);
    MACIBM_hsvline(18, 1, 6, -3);
    EXPECT_EQ(locked_rows(0, 0, 16, 7, BG),
              "................\n......####......\n................\n.#..............\n.#..............\n.#..............\n"
              "................\n");
}

TEST_F(raster, line_stops_short_when_locked_and_includes_its_end_in_a_window)
{
    lock_small(16, 4, BG);
    MACIBM_line(18, 0, 0, 10, 0, 0);
    EXPECT_EQ(locked_rows(0, 0, 12, 1, BG), "##########..\n");
    MACIBM_line(18, 3, 2, 3, 2, 0);  // length 0 draws nothing
    EXPECT_EQ(pix[2 * row + 3], BG);
    // The steps at t 0, 0.75, 1.5 and 2.25 truncate to (0,3), (0,2), (1,1) and (2,0). The last of
    // these lands on row 0, which the first line already filled, and (3,0) is never reached.
    MACIBM_line(18, 0, 3, 3, 0, 0);  // diagonal of length 4.24: four steps of 0.75, truncated
    EXPECT_EQ(locked_rows(0, 0, 5, 4, BG), "#####\n.#...\n#....\n#....\n");
    MACIBM_copytoport(4, 0, 0, 0, 0, 0, 0, 1);
    clear_window(BG);
    MACIBM_line(18, 0, 0, 10, 0, 0);
    EXPECT_EQ(window_rows(0, 0, 12, 1, BG), "###########.\n");
}

TEST_F(raster, clipped_line)
{
    lock_small(16, 16, BG);
    X_LFT = 2;
    X_RGT = 9;
    Y_TOP = 2;
    Y_BOT = 9;
    // The same stop-short rule applies after clipping, so the clipped span 2..9 fills only columns
    // 2..8.
    MACIBM_hsclippedline(18, 0, 5, 15, 5);  // clipped to x 2..9, drawn short of 9
    EXPECT_EQ(locked_rows(0, 5, 12, 1, BG), "..#######...\n");
    MACIBM_hsclippedline(18, 12, 0, 12, 15);  // wholly outside
    EXPECT_EQ(locked_rows(10, 0, 6, 16, BG).find('#'), std::string::npos);
}

TEST_F(raster, range_clip)
{
    float t0, t1;
    // The call gives the parameter interval of the segment from the first value to the second that
    // lies inside [lo, hi]. For -10 to 10 against 0..10, the value 0 is reached at t 0.5 and 10 at
    // t 1. For 10 to -10 against 0..5, 5 falls at t 0.25 and 0 at t 0.5, so a falling segment is
    // handled as well. A segment wholly outside gives t1 <= t0.
    thr_range_clip(5, 5, 0, 10, &t0, &t1);
    EXPECT_FLOAT_EQ(t0, 0);
    EXPECT_FLOAT_EQ(t1, 1);
    thr_range_clip(15, 15, 0, 10, &t0, &t1);
    EXPECT_LE(t1, t0);
    thr_range_clip(-10, 10, 0, 10, &t0, &t1);
    EXPECT_FLOAT_EQ(t0, 0.5f);
    EXPECT_FLOAT_EQ(t1, 1.0f);
    thr_range_clip(10, -10, 0, 5, &t0, &t1);
    EXPECT_FLOAT_EQ(t0, 0.25f);
    EXPECT_FLOAT_EQ(t1, 0.5f);
    thr_range_clip(0, 20, 0, 10, &t0, &t1);
    EXPECT_FLOAT_EQ(t0, 0.0f);
    EXPECT_FLOAT_EQ(t1, 0.5f);
}

TEST_F(raster, triangle_fills_rows_down_to_the_last_one_exclusive)
{
    lock_small(16, 16, BG);
    // Row y spans x 0..10-y inclusive, so row 5 has six pixels and row 9 has two.
    MACIBM_poly3(18, 0, 0, 10, 0, 0, 10, 0);
    std::string rows = locked_rows(0, 0, 12, 11, BG);
    EXPECT_EQ(rows.substr(0, 13), "###########.\n");  // row 0 spans x = 0..10
    EXPECT_EQ(rows.substr(5 * 13, 13), "######......\n");
    EXPECT_EQ(rows.substr(9 * 13, 13), "##..........\n");
    EXPECT_EQ(rows.substr(10 * 13, 13), "............\n");  // the bottom row is not filled
    // Degenerate triangles draw nothing.
    MACIBM_poly3(12, 12, 0, 12, 5, 12, 9, 0);
    MACIBM_poly3(12, 11, 12, 13, 12, 15, 12, 0);
    for (int r = 0; r < 16; r++) EXPECT_NE(pix[r * row + 12], 12);
    EXPECT_NE(pix[12 * row + 13], 12);
}

TEST_F(raster, degenerate_triangle_draws_nothing_in_a_window_either)
{
    clear_window(BG);
    MACIBM_poly3(18, 5, 0, 5, 5, 5, 9, 0);
    EXPECT_EQ(window_rows(5, 0, 1, 10, BG), ".\n.\n.\n.\n.\n.\n.\n.\n.\n.\n");
    // The corners (0, 10) and (10, 0) are drawn here, unlike in the locked case, but (6, 6) stays
    // at BG because 6 + 6 lies past the hypotenuse x + y = 10.
    MACIBM_poly3(18, 0, 0, 10, 0, 0, 10, 0);  // filled with its outline, corners included
    EXPECT_EQ(win_pixels[0][10][0], 18);
    EXPECT_EQ(win_pixels[0][0][10], 18);
    EXPECT_EQ(win_pixels[0][6][6], BG);
}

TEST_F(raster, polygon_fan_limits)
{
    lock_small(16, 16, BG);
    // The count argument is the index of the last vertex. 8 asks for nine vertices and 1 for two,
    // and both draw nothing. 3 draws the four-corner square. Pixel (8, 7) is filled while (0, 8)
    // on the bottom row is not.
    const int xs[9] = {0, 8, 8, 0, 0, 0, 0, 0, 0}, ys[9] = {0, 0, 8, 8, 8, 8, 8, 8, 8};
    MACIBM_polyN(18, xs, ys, 8, 0);  // nine vertices: nothing
    MACIBM_polyN(18, xs, ys, 1, 0);  // a side: nothing
    EXPECT_EQ(locked_rows(0, 0, 9, 9, BG).find('#'), std::string::npos);
    MACIBM_polyN(18, xs, ys, 3, 0);  // the square as two triangles
    EXPECT_EQ(pix[0], 18);
    EXPECT_EQ(pix[7 * row + 8], 18);
    EXPECT_EQ(pix[8 * row], BG);
}

TEST_F(raster, clipper_inserts_the_top_left_corner)
{
    lock_small(40, 40, BG);
    X_LFT = 10;
    X_RGT = 30;
    Y_TOP = 10;
    Y_BOT = 30;
    // A pentagon, clockwise on the screen, whose outline leaves through the left edge and
    // comes back through the top edge.
    const int xs[5] = {20, 25, 20, 5, 5}, ys[5] = {5, 20, 25, 20, 5};
    // Count 4 means five vertices. The first vertex (20, 5) and the last (5, 5) lie above the box,
    // and (5, 20) lies left of it. The clipper's output has poly_vert_max as its last index.
    thr_clip_poly(18, xs, ys, 4);
    int corner = -1;
    for (int k = 0; k <= poly_vert_max; k++)
        if (poly_x[k] == 10 && poly_y[k] == 10) corner = k;
    ASSERT_GE(corner, 0);
    EXPECT_EQ(clip_code[corner], 4);
    EXPECT_EQ(pix[11 * row + 11], 18);  // the corner region is filled
    EXPECT_EQ(pix[9 * row + 20], BG);   // nothing above the box
    EXPECT_EQ(pix[20 * row + 9], BG);   // nothing left of it
}

TEST_F(raster, walk_adds_corners_clockwise)
{
    X_LFT = 0;
    X_RGT = 9;
    Y_TOP = 0;
    Y_BOT = 9;
    poly_vert_max = -1;
    // A walk that starts at code 0, or that goes between equal codes, adds no corners; the two
    // calls after this one check that.
    thr_walk_poly(4, 2);  // top to left: TR, BR, BL
    ASSERT_EQ(poly_vert_max, 2);
    EXPECT_EQ(poly_x[0], 9);
    EXPECT_EQ(poly_y[0], 0);
    EXPECT_EQ(clip_code[0], 3);
    EXPECT_EQ(poly_y[1], 9);
    EXPECT_EQ(clip_code[2], 2);
    poly_vert_max = -1;
    thr_walk_poly(0, 3);
    thr_walk_poly(3, 3);
    EXPECT_EQ(poly_vert_max, -1);
    // With poly_vert_max at -1, the first point takes index 0. The identical second point leaves
    // the count unchanged.
    thr_add_poly_point(4, 4, 0);
    thr_add_poly_point(4, 4, 0);  // a repeated inside vertex is dropped
    EXPECT_EQ(poly_vert_max, 0);
}

TEST_F(raster, ellipses_and_arcs_draw_only_in_a_window)
{
    lock_small(24, 24, BG);
    // Filled circles, outlined circles and arcs all leave a locked gworld untouched.
    MACIBM_fillcircle(18, 10, 10, 5);
    MACIBM_framecircle(18, 10, 10, 5);
    MACIBM_arc(18, 10, 10, 3, 5, 0, 90);
    EXPECT_EQ(locked_rows(0, 0, 24, 24, BG).find('#'), std::string::npos);
    MACIBM_copytoport(4, 0, 0, 0, 0, 0, 0, 1);
    clear_window(BG);
    MACIBM_fillcircle(18, 10, 10, 5);
    EXPECT_EQ(win_pixels[0][10][10], 18);
    EXPECT_EQ(win_pixels[0][10][5], 18);
    // For radius 5 about (10, 10), the box is x 5..14. Its corner (5, 5) lies outside the ellipse.
    EXPECT_EQ(win_pixels[0][10][15], BG);  // the box leaves out its right column
    EXPECT_EQ(win_pixels[0][5][5], BG);
    clear_window(BG);
    MACIBM_framecircle(18, 10, 10, 5);
    EXPECT_EQ(win_pixels[0][10][5], 18);
    EXPECT_EQ(win_pixels[0][10][10], BG);  // hollow
    clear_window(BG);
    // Angles run clockwise from north. Points 11 pixels north (50, 39) and east (61, 50) are
    // drawn, along with the diagonal (58, 42) at about 11.3 pixels. The points to the south and
    // west stay at BG.
    MACIBM_arc(18, 50, 50, 10, 12, 0, 90);  // the north-east quarter, three pixels thick
    EXPECT_EQ(win_pixels[0][39][50], 18);
    EXPECT_EQ(win_pixels[0][50][61], 18);
    EXPECT_EQ(win_pixels[0][42][58], 18);
    EXPECT_EQ(win_pixels[0][61][50], BG);
    EXPECT_EQ(win_pixels[0][50][39], BG);
    clear_window(BG);
    // Equal start and end angles give a zero sweep, so nothing is drawn anywhere around the
    // centre.
    MACIBM_arc(18, 50, 50, 10, 12, 30, 30);
    EXPECT_EQ(window_rows(36, 36, 28, 28, BG).find('#'), std::string::npos);
}

TEST_F(raster, window_fonts_draw_only_without_a_locked_gworld)
{
    lock_small(100, 30, BG);
    // Fonts 4 and 6 draw nothing while a gworld is locked; only font 5 writes into it.
    MACIBM_drstring(18, 2, 20, "Hello", 4);
    MACIBM_drstring(18, 2, 20, "Hello", 6);
    EXPECT_EQ(locked_rows(0, 0, 100, 30, BG).find('#'), std::string::npos);
    MACIBM_drstring(18, 2, 20, "HI", 5);  // the program's own font goes straight in, top at y - 7
    EXPECT_EQ(locked_rows(2, 13, 11, 7, BG),
              "#...#..###.\n#...#...#..\n#...#...#..\n#####...#..\n#...#...#..\n#...#...#..\n#...#..###.\n");
    MACIBM_copytoport(4, 0, 0, 0, 0, 0, 0, 1);
    clear_window(BG);
    MACIBM_drstring(18, 10, 40, "Wing", 6);
    std::string drawn = window_rows(0, 27, 60, 16, BG);
    EXPECT_NE(drawn.find('#'), std::string::npos);
    EXPECT_EQ(window_rows(0, 20, 60, 7, BG).find('#'), std::string::npos);  // top at y - 13
    // Only BG and 18 appear in the area checked, so the font reaches the window with no
    // intermediate colours.
    for (int r = 0; r < 60; r++)
        for (int c = 0; c < 80; c++) ASSERT_TRUE(win_pixels[0][r][c] == BG || win_pixels[0][r][c] == 18);
    clear_window(BG);
    MACIBM_drstring(18, 10, 40, "HI", 5);  // through a keyed temporary surface
    // Top at 40 - 7 = 33: this is the same offset font 5 uses when drawing straight into a locked
    // surface.
    EXPECT_EQ(window_rows(10, 33, 11, 7, BG),
              "#...#..###.\n#...#...#..\n#...#...#..\n#####...#..\n#...#...#..\n#...#...#..\n#...#..###.\n");
}

TEST_F(raster, text_renders_the_same_every_time)
{
    clear_window(BG);
    MACIBM_drstring(18, 10, 40, "Sylvair 123", 4);
    std::string first = window_rows(0, 20, 120, 30, BG);
    clear_window(BG);
    MACIBM_drstring(18, 10, 40, "Sylvair 123", 4);
    EXPECT_EQ(window_rows(0, 20, 120, 30, BG), first);
    // text_width must grow with the string; the rendering is compared pixel for pixel across two
    // runs.
    EXPECT_GT(text_width("Sylvair 123", 4), text_width("Sylvair", 4));
}

TEST_F(raster, counters_draw_three_digits_on_any_target)
{
    clear_window(BG);
    // The window ends up at colour 12, so the cells ADD_se erases to BG stand apart from the
    // pixels just beyond them.
    clear_window(12);
    // The arguments are read here as colour, background, x, y and value. Cells sit at x 20, 26 and
    // 32, each 4 wide.
    ADD_se(17, BG, 20, 30, 507);
    // Cells 6 pixels apart erased to the background: 5, 0, 7 in small digits.
    EXPECT_EQ(window_rows(20, 30, 16, 5, BG),
              "###...####...###\n#.....#..#.....#\n####..#..#.....#\n...#..#..#.....#\n.###..####.....#\n");
    EXPECT_EQ(win_pixels[0][30][36], 12);  // the temporary surface is 16 wide
    clear_window(BG);
    // Without erasing, the '.' pixels are simply the cleared window.
    ADD_bne(17, 20, 30, 42);  // "042" without erasing
    EXPECT_EQ(window_rows(20, 30, 16, 7, BG),
              "####..#..#...###\n#..#..#..#.....#\n#..#..#..#.....#\n#..#..####..####\n#..#.....#..#...\n"
              "#..#.....#..#...\n####.....#..###.\n");
    lock_small(20, 8, BG);
    // Value 1 drawn into the locked gworld: the third cell, at x 12, holds the 1 as its right
    // column.
    ADD_sne(17, 0, 0, 1);
    EXPECT_EQ(locked_rows(12, 0, 4, 5, BG), "...#\n...#\n...#\n...#\n...#\n");
}

}  // namespace sylvair
