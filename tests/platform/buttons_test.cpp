// buttons_test.cpp -- the click-driven buttons: what a press at a place does to the variable,
// and what is redrawn.
#include "platform/buttons.h"

#include <cstring>

#include "platform/palette.h"
#include "platform_fixture.h"

namespace sylvair {

using buttons = platform_test;

static void press(int x, int y)
{
    msc.mx = x;
    msc.my = y;
    msc.mousedown = 1;
}

TEST_F(buttons, check_box_toggles_and_draws_its_bevel)
{
    clear_window(30);
    int flag = 0;
    msc.mousedown = 0;
    EXPECT_EQ(inboolbtn(50, 50, &flag), 0);
    EXPECT_EQ(win_pixels[0][50][50], COL_GREEN_DIM);
    press(48, 48);  // the box reaches two pixels up and left
    EXPECT_EQ(inboolbtn(50, 50, &flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(win_pixels[0][50][50], COL_GREEN);
    EXPECT_EQ(win_pixels[0][54][54], COL_GREEN_MED);
    EXPECT_EQ(win_pixels[0][58][58], COL_GREEN_DARK);
    EXPECT_EQ(win_pixels[0][59][59], 30);  // 9 x 9
    press(60, 60);
    EXPECT_EQ(inboolbtn(50, 50, &flag), 0);
    EXPECT_EQ(flag, 1);
}

TEST_F(buttons, radio_button_sets_its_value)
{
    int v = 2;
    press(105, 105);
    EXPECT_EQ(inonebool(100, 100, &v, 3), 1);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(win_pixels[0][101][101], COL_GREEN);
    EXPECT_EQ(inonebool(100, 120, &v, 4), 0);
    EXPECT_EQ(win_pixels[0][121][101], COL_GREEN_DIM);
}

TEST_F(buttons, selectors_wrap)
{
    int v = 0;
    press(25, 105);  // below the line: up
    in2textbtn(10, 100, "Off", "On", 10, 60, &v, 0);
    EXPECT_EQ(v, 1);
    in2textbtn(10, 100, "Off", "On", 10, 60, &v, 0);
    EXPECT_EQ(v, 0);
    v = 3;
    in4textbtn(10, 100, "A", "B", "C", "D", 10, 60, &v, 0);
    EXPECT_EQ(v, 4);
    in4textbtn(10, 100, "A", "B", "C", "D", 10, 60, &v, 0);
    EXPECT_EQ(v, 1);
    press(25, 90);  // above the line: down
    in4textbtn(10, 100, "A", "B", "C", "D", 10, 60, &v, 0);
    EXPECT_EQ(v, 4);
    msc.mousedown = 0;
    clear_window(30);
    EXPECT_EQ(in4textbtn(10, 100, "A", "B", "C", "D", 10, 60, &v, 1), 1);
    EXPECT_EQ(win_pixels[0][90][69], COL_BLACK);  // the cleared label area
    EXPECT_EQ(win_pixels[0][90][70], 30);
}

TEST_F(buttons, digit_columns_step_and_clamp)
{
    float v = 98.0f;
    press(15, 5);  // units column, upper half
    instdbtn(12, 0, 0, &v, 2, 0, 0, 0);
    EXPECT_FLOAT_EQ(v, 99.0f);
    instdbtn(12, 0, 0, &v, 2, 0, 0, 0);
    EXPECT_FLOAT_EQ(v, 99.0f);  // n = 2, k = 0 clamps at 99
    v = 5.0f;
    press(5, 30);  // tens column, lower half
    instdbtn(12, 0, 0, &v, 2, 0, 0, 1);
    EXPECT_FLOAT_EQ(v, -5.0f);
    v = 5.0f;
    instdbtn(12, 0, 0, &v, 2, 0, 0, 0);
    EXPECT_FLOAT_EQ(v, 0.0f);
    v = 1.5f;
    press(25, 5);  // the tenths column of a 3-digit, 1-decimal field
    instdbtn(12, 0, 0, &v, 3, 1, 0, 0);
    EXPECT_FLOAT_EQ(v, 1.6f);
    press(25, 5);
    v = 2.0f;
    instdbtn_range(12, 0, 0, &v, 3, 1, 0, 0, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(v, 2.0f);
}

TEST_F(buttons, letter_wheels_stop_at_their_ends)
{
    char id[4] = {'Z', ' ', 'A', '9'};
    press(5, 30);  // first wheel, lower half: one code up, but Z is the last
    in4charbtn(12, 0, 0, id, 0);
    EXPECT_EQ(id[0], 'Z');
    press(15, 5);  // second wheel, upper half: space is the first
    in4charbtn(12, 0, 0, id, 0);
    EXPECT_EQ(id[1], ' ');
    press(25, 5);
    in4charbtn(12, 0, 0, id, 0);
    EXPECT_EQ(id[2], '9');  // A steps down to 9
    press(35, 30);
    in4charbtn(12, 0, 0, id, 0);
    EXPECT_EQ(id[3], 'A');
}

TEST_F(buttons, name_list_steps_by_band_and_wraps)
{
    char names[10][40];
    char ids[10][5];
    for (int k = 0; k < 10; k++) {
        std::snprintf(names[k], sizeof names[k], "AIRPORT %d", k);
        std::snprintf(ids[k], sizeof ids[k], "K%03d", k);
    }
    int index = 2;
    press(100, 60);  // +2 band
    EXPECT_EQ(plot_name_list(0, 0, names, ids, &index, 0, 9, 1), 1);
    EXPECT_EQ(index, 4);
    press(100, 0);  // -10 band wraps
    plot_name_list(0, 0, names, ids, &index, 0, 9, 1);
    EXPECT_EQ(index, 4);
    press(100, 30);
    plot_name_list(0, 0, names, ids, &index, 0, 9, 1);
    EXPECT_EQ(index, 3);
    press(100, 38);  // the centre line does nothing
    EXPECT_EQ(plot_name_list(0, 0, names, ids, &index, 0, 9, 1), 0);
    press(100, 80);
    plot_name_list(0, 0, names, ids, &index, 0, 9, 0);  // not clickable
    EXPECT_EQ(index, 3);
    EXPECT_EQ(win_pixels[0][31][5], COL_GREEN);  // the frame of the centre line
}

TEST_F(buttons, file_button_opens_the_dialog_and_spends_the_click)
{
    char name[400] = "old.acf", path[400];
    std::snprintf(path, sizeof path, "%.380sold.acf", dir);
    std::FILE* f = std::fopen((std::string(dir) + "new.acf").c_str(), "w");
    std::fputs("I\n", f);
    std::fclose(f);
    headless_script_dialog("new.acf");
    press(3, 3);
    EXPECT_EQ(instringbtn(0, 0, name, path, 0, 306), 1);
    EXPECT_STREQ(name, "new.acf");
    EXPECT_EQ(std::string(path), std::string(dir) + "new.acf");
    EXPECT_EQ(msc.mx, -9);
    EXPECT_EQ(msc.my, -9);
}

}  // namespace sylvair
