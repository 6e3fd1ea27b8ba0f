// panel_draw_test.cpp -- the rolling drums, the engine tape and the fuel pointer.
#include "panel/panel_draw.h"

#include "panel_fixture.h"

namespace sylvair {

using panel_draw = panel_test;

// The drum at (x, y) shows the strip from row start.
static bool drum_shows(int x, int y, int start)
{
    for (int r = 0; r < 9; r++)
        for (int k = 0; k < 5; k++)
            if (win_pixels[0][y + r][x + k] != ins.v_tape_col[k][(start + r) % 90]) return false;
    return true;
}

TEST_F(panel_draw, drums_roll_during_the_last_unit_of_their_right_neighbour)
{
    init_tape();
    struct {
        float value;
        int starts[4];  // strip rows of thousands, hundreds, tens, units
    } cases[] = {
        {2992.0f, {18, 81, 81, 18}},
        {19.5f, {0, 0, 14, 86}},     // units 9.5: the tens drum is half way from 1 to 2
        {999.5f, {5, 86, 86, 86}},   // every drum half way to the next digit: 1000 rolls in
        {10.0f, {0, 0, 9, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        v_tape_4(100, 100, c.value);
        for (int d = 0; d < 4; d++) EXPECT_TRUE(drum_shows(100 + 6 * d, 100, c.starts[d])) << "drum " << d;
    }
    paint_window(MARK);
    plot_v_tape(100, 100, 10.5f);
    plot_v_tape(100, 100, -0.5f);
    EXPECT_EQ(changed_pixels(MARK), 0);
}

TEST_F(panel_draw, engine_tape_grows_green_and_shrinks_black)
{
    paint_window(MARK);
    tape(50, 200, 0, 30);
    EXPECT_EQ(at(48, 170), PCOL_GREEN);
    EXPECT_EQ(at(52, 199), PCOL_GREEN);
    EXPECT_EQ(at(50, 169), MARK);
    tape(50, 200, 30, 10);
    EXPECT_EQ(at(50, 185), PCOL_BLACK);
    EXPECT_EQ(at(50, 190), PCOL_GREEN);
    tape(50, 200, 10, 500);  // limited to 110
    EXPECT_EQ(at(50, 90), PCOL_GREEN);
    EXPECT_EQ(at(50, 89), MARK);
}

TEST_F(panel_draw, fuel_pointer_never_covers_the_scale_marks)
{
    for (int v : {0, 14, 15, 16, 30, 31}) {
        SCOPED_TRACE(v);
        paint_window(MARK);
        fuel_pointer(v, PCOL_YELLOW);
        for (int c = v - 1; c <= v + 1; c++) {
            int mark = c == 0 || c == 15 || c == 30;
            EXPECT_EQ(at(osrad + 514 + c, 535), mark ? MARK : PCOL_YELLOW) << c;
        }
    }
}

}  // namespace sylvair
