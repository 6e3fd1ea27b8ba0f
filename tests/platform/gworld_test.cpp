// gworld_test.cpp -- the off-screen slots: misuse is fatal with its message, copies land in
// the current window keyed or opaque, limited on the right and at the bottom.
#include "platform/gworld.h"

#include "platform/palette.h"
#include "platform/raster.h"
#include "platform_fixture.h"

namespace sylvair {

using gworld = platform_test;

TEST_F(gworld, every_slot_operation_checks_its_index)
{
    for (int index : {-1, 5}) {
        SCOPED_TRACE(index);
        const char* n = index < 0 ? "-1" : "5";
        EXPECT_EXIT_LINES(MACIBM_initgworld(index, 10, 10), "Gworld index out of range!", n);
        EXPECT_EXIT_LINES(MACIBM_settogworld(index, 10, 10, 11, 1), "Gworld index out of range!", n);
        EXPECT_EXIT_LINES(MACIBM_copytoport(index, 0, 0, 0, 0, 10, 10, 1), "Gworld index out of range!", n);
        EXPECT_EXIT_LINES(MACIBM_disposegworld(index), "Gworld index out of range!", n);
    }
}

TEST_F(gworld, slot_misuse_is_fatal_with_the_slot_number)
{
    EXPECT_EXIT_LINES(MACIBM_settogworld(3, 10, 10, 11, 1), "Trying to set to a gworld that is not in use!", "3");
    EXPECT_EXIT_LINES(MACIBM_copytoport(1, 0, 0, 0, 0, 10, 10, 1), "Trying to copy from a gworld that is not in use!",
                      "1");
    MACIBM_initgworld(3, 20, 10);
    EXPECT_EXIT_LINES(MACIBM_initgworld(3, 20, 10), "Trying to init a gworld that is already in use!", "3");
    EXPECT_EXIT_LINES(MACIBM_initgworld(1, 0, 10), "Can't create surface", "1");
    MACIBM_disposegworld(3);
    MACIBM_disposegworld(3);  // a free slot is only marked free
    EXPECT_EQ(gw_inuse[3], 0);
    MACIBM_initgworld(3, 20, 10);
    EXPECT_EQ(gw_inuse[3], 1);
}

TEST_F(gworld, lock_fills_and_gives_a_pitch_of_whole_words)
{
    MACIBM_initgworld(1, 579, 371);
    MACIBM_settogworld(1, 579, 371, 62, 1);
    EXPECT_EQ(locked, 1);
    EXPECT_EQ(row, 580);  // rows start on 4-byte boundaries
    EXPECT_EQ(pix[0], 62);
    EXPECT_EQ(pix[370 * row + 578], 62);
    MACIBM_copytoport(1, 0, 0, 0, 0, 579, 371, 1);
    EXPECT_EQ(locked, 0);
}

TEST_F(gworld, keyed_copy_leaves_colour_11_transparent)
{
    clear_window(30);
    lock_small(4, 2, COL_BLACK);
    pix[1] = 18;
    pix[row + 2] = 12;
    MACIBM_copytoport(4, 100, 50, 0, 0, 4, 2, 0);
    EXPECT_EQ(window_rows(100, 50, 4, 2, 30), ".#..\n..#.\n");
    MACIBM_settogworld(4, 4, 2, COL_BLACK, 1);
    MACIBM_copytoport(4, 100, 50, 0, 0, 4, 2, 1);
    EXPECT_EQ(window_rows(100, 50, 4, 2, COL_BLACK), "....\n....\n");
}

TEST_F(gworld, copy_places_the_source_rectangle_at_its_own_offset)
{
    clear_window(30);
    lock_small(8, 8, 18);
    // Source rows 2..3, columns 4..5 land at (dx + 4, dy + 2).
    MACIBM_copytoport(4, 10, 20, 4, 2, 6, 4, 1);
    EXPECT_EQ(window_rows(13, 21, 4, 4, 30), "....\n.##.\n.##.\n....\n");
}

TEST_F(gworld, copy_stops_at_the_right_and_bottom_of_the_screen)
{
    clear_window(30);
    MACIBM_initgworld(0, 800, 568);
    MACIBM_settogworld(0, 800, 568, 18, 1);
    // Window 0 starts 24 rows down the screen, so a copy at row 570 keeps only 6 rows.
    MACIBM_copytoport(0, 790, 570, 0, 0, 800, 568, 1);
    EXPECT_EQ(win_pixels[0][570][799], 18);
    EXPECT_EQ(win_pixels[0][575][790], 18);
    EXPECT_EQ(win_pixels[0][576][790], 30);
    EXPECT_EQ(win_pixels[0][570][789], 30);
}

TEST_F(gworld, temporary_surface_shows_the_window_through_colour_11)
{
    clear_window(30);
    int x = 205, y = 107;
    MACIBM_startsurf3(200, 100, 10, 10, COL_BLACK, &x, &y, 0);
    EXPECT_EQ(x, 5);  // the caller's coordinates became surface coordinates
    EXPECT_EQ(y, 7);
    MACIBM_hspoint(18, x, y);
    MACIBM_finishsurf3();
    EXPECT_EQ(gw_inuse[2], 0);
    EXPECT_EQ(window_rows(204, 106, 3, 3, 30), "...\n.#.\n...\n");
    EXPECT_EQ(win_pixels[0][100][200], 30);
    // Copied opaque, the fill covers the window.
    MACIBM_startsurf3(200, 100, 10, 10, COL_BLACK, &x, &y, 1);
    MACIBM_finishsurf3();
    EXPECT_EQ(win_pixels[0][100][200], COL_BLACK);
    EXPECT_EQ(win_pixels[0][109][209], COL_BLACK);
    EXPECT_EQ(win_pixels[0][110][210], 30);
}

}  // namespace sylvair
