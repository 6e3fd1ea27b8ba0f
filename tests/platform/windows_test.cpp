// windows_test.cpp -- the window registry, clicks routed to windows and close boxes, the menu
// bar driven by scripted input, alerts that never block without a person, the file dialogs.
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/chrome.h"
#include "platform/file_dialog.h"
#include "platform/menus.h"
#include "platform/palette.h"
#include "platform/screenshot.h"
#include "platform/text.h"
#include "platform_fixture.h"

namespace sylvair {

// Filled by test_proc as messages are pumped, capped at 16 entries each, and reset to empty in
// SetUp.
static int commands[16], command_count;
static int zaps[16], zap_count;

// The one window procedure the fixture installs. It records menu commands and zap notices and
// decodes mouse moves into msc. MSG_DESTROY is passed to MACIBM_handlezap with the window index,
// and the close-box test then expects exactly one MSG_ZAP carrying that window number.
static void test_proc(int handle, int message, int wparam, long lparam)
{
    int w = win_to_index(handle);
    switch (message) {
    case MSG_COMMAND:
        if (command_count < 16) commands[command_count++] = wparam;
        break;
    case MSG_DESTROY: MACIBM_handlezap(w); break;
    case MSG_ZAP:
        if (zap_count < 16) zaps[zap_count++] = wparam;
        break;
    case MSG_MOUSE_MOVE:
        // lparam packs x in the low 16 bits and y in the next 16. For example, client point
        // (10,10) arrives as 0x000A000A.
        msc.mx = static_cast<int>(lparam & 0xffff);
        msc.my = static_cast<int>((lparam >> 16) & 0xffff);
        break;
    default: break;
    }
}

class windows : public platform_test {
protected:
    void SetUp() override
    {
        platform_test::SetUp();
        command_count = zap_count = 0;
        // With no person present, alerts print and return. Tests that draw on the screen set this
        // to 1, and TearDown puts it back to 0.
        headless_interactive = 0;
        MACIBM_set_window_proc(test_proc);
        // The clicks below depend on this order. Entry 201 is the first row of "File" (clicked at
        // y 30), and the separator 202 is the second (y 46). Submenu 9 "Takeoff" is the first
        // entry of "Location".
        MACIBM_create_menu(2, "File");
        MACIBM_append_menu(2, 201, 0, "Open Aircraft");
        MACIBM_append_menu(2, 202, -1, "-");
        MACIBM_append_menu(2, 203, 0, "Load Situation");
        MACIBM_append_menu(2, 206, 1, "Exit");
        MACIBM_create_menu(3, "Location");
        MACIBM_create_submenu(3, 9, 1, "Takeoff");
        MACIBM_append_menu(9, 1501, -1, "KSBD 06");
        MACIBM_append_menu(3, 309, -1, "Airport ID...");
    }
    void TearDown() override
    {
        // Submenu 9 is deleted along with both top menus, so the next SetUp can create all three
        // again.
        MACIBM_delete_menu(2);
        MACIBM_delete_menu(3);
        MACIBM_delete_menu(9);
        MACIBM_set_window_proc(nullptr);
        headless_interactive = 0;
        platform_test::TearDown();
    }
    static void key(int k, int mods)
    {
        // Keys go onto the headless event queue. The queue is drained by MACIBM_pump_messages or
        // by a modal alert or dialog that reads it.
        headless_push_event(platform_event{EV_KEY, 0, 0, k, mods});
    }
};

TEST_F(windows, menu_command_by_mouse)
{
    // A menu choice needs two clicks, one on the title and one on the entry. The command reaches
    // test_proc only when messages are pumped.
    click(10, 10);   // "File" on the bar opens its menu
    click(20, 30);   // the first entry
    MACIBM_pump_messages();
    ASSERT_EQ(command_count, 1);
    EXPECT_EQ(commands[0], 201);
}

TEST_F(windows, menu_commands_by_keyboard_mnemonics)
{
    // Alt+F opens "File" and x picks "Exit" (206). Alt+L then opens "Location" with "Takeoff"
    // highlighted, Right enters it, and Return picks 1501. Both commands are queued in that order.
    key('f', KEYMOD_ALT);
    key('x', 0);  // E_x_it
    key('l', KEYMOD_ALT);
    key(KEY_RIGHT, 0);  // into the highlighted submenu "Takeoff"
    key(KEY_RETURN, 0);
    MACIBM_pump_messages();
    ASSERT_EQ(command_count, 2);
    EXPECT_EQ(commands[0], 206);
    EXPECT_EQ(commands[1], 1501);
}

TEST_F(windows, greyed_items_and_separators_choose_nothing)
{
    // The first pass clicks the greyed entry and then the separator, and neither sends a command.
    // A check mark on 203 does not stop 201 from being chosen once it is no longer grey.
    MACIBM_gray_menu(2, 201, 1);
    click(10, 10);
    click(20, 30);  // greyed
    click(10, 10);
    click(20, 46);  // the separator
    MACIBM_pump_messages();
    EXPECT_EQ(command_count, 0);
    MACIBM_gray_menu(2, 201, 0);
    MACIBM_check_menu(2, 203, 1);
    click(10, 10);
    click(20, 30);
    MACIBM_pump_messages();
    EXPECT_EQ(command_count, 1);
}

TEST_F(windows, identifiers_at_multiples_of_25_start_a_new_column)
{
    MACIBM_create_menu(4, "Settings");
    for (int id = 401; id <= 425; id++) MACIBM_append_menu(4, id, -1, "Item");
    // Bar titles start at x 4, and each title takes its text width plus 16. "Settings" therefore
    // starts after "File" and "Location". A column is the item text width plus 48 wide.
    int bar4 = 4 + text_width("File", FONT_VARIABLE) + 16 + text_width("Location", FONT_VARIABLE) + 16;
    int col_w = text_width("Item", FONT_VARIABLE) + 48;
    click(bar4 + 5, 10);
    // Twenty-five items, 401 to 425, fill the first column. Id 425, a multiple of 25, is the first
    // row of the second column, which starts 2 + col_w + 1 pixels past the title.
    click(bar4 + 2 + col_w + 1 + 10, 30);  // top of the second column
    MACIBM_pump_messages();
    // The menu is deleted before the assertions, so a failed ASSERT cannot leave menu 4 behind for
    // later tests.
    MACIBM_delete_menu(4);
    ASSERT_EQ(command_count, 1);
    EXPECT_EQ(commands[0], 425);
}

TEST_F(windows, menu_index_limits)
{
    // 235 and above count as out of range, while 0 and negative indexes get the "must be 1->235"
    // text. Each exit alert's second line is the refused number.
    EXPECT_EXIT_LINES(MACIBM_create_menu(235, "X"), "Menu index out of range in create_menu!", "235");
    EXPECT_EXIT_LINES(MACIBM_create_menu(0, "X"), "Menu index must be 1->235!", "0");
    EXPECT_EXIT_LINES(MACIBM_create_submenu(3, 300, 1, "X"), "Menu index out of range in create_sub_menu!", "300");
    EXPECT_EXIT_LINES(MACIBM_append_menu(240, 1, 0, "X"), "Menu index out of range in append_menu!", "240");
    EXPECT_EXIT_LINES(MACIBM_delete_menu_item(235, 0), "Menu index out of range in delete_menu_item!", "235");
    EXPECT_EXIT_LINES(MACIBM_delete_menu(-3), "Menu index must be 1->235!", "-3");
    EXPECT_EXIT_LINES(MACIBM_delete_menu(999), "Menu index out of range in delete_menu!", "999");
    // After all the refused calls, slot 2 still records menu 2.
    EXPECT_EQ(mnw.menu[2], 2);
}

TEST_F(windows, sub_window_clicks_close_box_and_title_drag)
{
    // A 200 by 100 window is placed with its frame at (300,250).
    set_win_params(5, "Set Weights", 200, 100, 8);
    EXPECT_EQ(mnw.x[5], 300);
    EXPECT_EQ(mnw.y[5], 250);
    MACIBM_startwind(5, 1);
    EXPECT_EQ(winsup(), 1);
    EXPECT_EQ(mnw.dragging_index, 5);
    EXPECT_EQ(active_dc, 5);
    // The client origin sits 3 pixels in from the frame's left edge and 23 below its top, below
    // the title bar: 300 + 3 and 250 + 23.
    EXPECT_EQ(wrc.left, 303);
    EXPECT_EQ(wrc.top, 273);
    int handle = mnw.wind[5];
    // Starting a window that is already up keeps its existing handle.
    MACIBM_startwind(5, 0);  // already up: not recreated
    EXPECT_EQ(mnw.wind[5], handle);
    // A click in the client area reaches the window in its own coordinates.
    headless_push_event(platform_event{EV_MOUSE_MOVE, 313, 283, 0, 0});
    MACIBM_pump_messages();
    EXPECT_EQ(msc.mx, 10);
    EXPECT_EQ(msc.my, 10);
    // Dragging the title bar moves the window.
    headless_push_event(platform_event{EV_MOUSE_DOWN, 350, 260, 0, 0});
    headless_push_event(platform_event{EV_MOUSE_MOVE, 360, 280, 0, 0});
    headless_push_event(platform_event{EV_MOUSE_UP, 360, 280, 0, 0});
    MACIBM_pump_messages();
    EXPECT_EQ(mnw.x[5], 310);
    EXPECT_EQ(mnw.y[5], 270);
    // The close box at the right of the title bar closes it.
    click(310 + 206 - 12, 270 + 10);
    MACIBM_pump_messages();
    EXPECT_EQ(mnw.up[5], 0);
    EXPECT_EQ(winsup(), 0);
    ASSERT_EQ(zap_count, 1);
    EXPECT_EQ(zaps[0], 5);
}

TEST_F(windows, frame_and_title_are_drawn_around_the_client_area)
{
    set_win_params(6, "Where Am I?", 100, 50, 8);
    MACIBM_startwind(6, 1);
    // The client is filled with colour 12 and then composed into the screen buffer. The three
    // probes sample the client, the title bar and the bottom border: 50 rows of client, the
    // 23-pixel top offset and 2 more rows.
    clear_window(12);
    compose_screen();
    EXPECT_EQ(screen[mnw.y[6] + 23][mnw.x[6] + 3], 12);        // client top-left
    EXPECT_EQ(screen[mnw.y[6] + 10][mnw.x[6] + 4], 4);         // title bar
    EXPECT_EQ(screen[mnw.y[6] + 50 + 25][mnw.x[6] + 50], 0);   // bottom border
    MACIBM_killwind(6);
    EXPECT_EQ(mnw.up[6], 0);
    // Killing the only window returns the active drawing context to 0.
    EXPECT_EQ(active_dc, 0);
}

TEST_F(windows, window_numbers_out_of_range)
{
    // Window numbers from 62 up are refused. Each function reports with its own text and the
    // refused number.
    EXPECT_EXIT_LINES(set_win_params(62, "x", 10, 10, 8), "Whoa! set_win_params out of bounds!", "62");
    EXPECT_EXIT_LINES(MACIBM_startwind(70, 1), "MACIBM_startwind out of bounds", "70");
    EXPECT_EXIT_LINES(MACIBM_killwind(62), "killwin out of bounds", "62");
    EXPECT_EXIT_LINES(MACIBM_handlezap(99), "zapwin out of bounds", "99");
    EXPECT_EXIT_LINES(MACIBM_invalwind(62), "invalwind out of bounds", "62");
}

TEST_F(windows, alert_without_a_person_prints_and_returns)
{
    int before = headless_alert_count();
    // mousedown is set only to show that an alert clears it.
    msc.mousedown = 1;
    MACIBM_alert("one", "two", nullptr, "four", 0);
    EXPECT_EQ(headless_alert_count(), before + 1);
    EXPECT_STREQ(headless_last_alert(0), "one");
    // A null line is recorded as an empty string rather than skipped, so later lines keep their
    // positions.
    EXPECT_STREQ(headless_last_alert(2), "");
    EXPECT_EQ(msc.mousedown, 0);
    MACIBM_aboutalert();
    EXPECT_STREQ(headless_last_alert(0), "The Corvane, by Tessmark. Inc.");
    EXPECT_STREQ(headless_last_alert(3), "Version Heritage-3.");
}

TEST_F(windows, alert_on_the_screen_waits_for_ok_and_ends_with_the_script)
{
    // In interactive mode the alert is drawn and waits for a key. The Return queued beforehand
    // dismisses it, and the long first line is wrapped to fit the box.
    headless_interactive = 1;
    int before = headless_alert_count();
    int presents = headless_present_count();
    key(KEY_RETURN, 0);
    MACIBM_alert("A long first line of an alert that is much wider than the box and must be wrapped",
                 "two", "three", "four", 0);
    EXPECT_GT(headless_present_count(), presents);
    EXPECT_EQ(headless_alert_count(), before);  // shown on the screen, not printed
    // With the queue now empty, the alert returns instead of waiting forever.
    MACIBM_alert("nobody", "answers", "this", "one", 0);  // the script is empty: it returns
    EXPECT_EQ(write_screenshot((std::string(dir) + "alert.png").c_str()), 1);
}

TEST_F(windows, exit_alert_while_locked_shows_nothing_but_spoils_preferences)
{
    int before = headless_alert_count();
    // The exit alert still ends the run as an exit, but while locked it shows nothing. It also
    // rewrites the preferences file so that its second line, the version, is -1.
    lock_small(8, 8, 11);
    EXPECT_EXIT_LINES(MACIBM_exitalert("Broken", "file", "", ""), "Broken", "file");
    EXPECT_EQ(headless_alert_count(), before);
    std::FILE* f = std::fopen(prefs_path, "r");
    ASSERT_NE(f, nullptr);
    char line[40];
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "-1 version\n");
    std::fclose(f);
}

TEST_F(windows, filters_of_the_file_kinds)
{
    // filter_str holds a description, a NUL and then a pattern. def_ext is the extension without
    // its dot.
    set_up_IBM_filter(306);
    EXPECT_STREQ(filter_str, "Aircraft (*.acf)");
    EXPECT_STREQ(filter_str + std::strlen(filter_str) + 1, "*.acf");
    EXPECT_STREQ(def_ext, "acf");
    set_up_IBM_filter(307);
    EXPECT_STREQ(filter_str, "Any (*.*)");
    EXPECT_STREQ(filter_str + std::strlen(filter_str) + 1, "*.*");
    // "*.*" and its terminator take 4 bytes. The zero bytes after them end the filter list.
    const char* end = filter_str + std::strlen(filter_str) + 1 + 4;
    EXPECT_EQ(end[0], 0);
    EXPECT_EQ(end[1], 0);
    // Kind 308 sets def_ext to "*" but leaves filter_str as it was.
    set_up_IBM_filter(308);  // no filter of its own: the previous one stays
    EXPECT_STREQ(def_ext, "*");
    set_up_IBM_filter(301);
    EXPECT_STREQ(filter_str, "Airfoil (*.afl)");
}

static void touch(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs("I\n", f);
    std::fclose(f);
}

TEST_F(windows, scripted_open_dialog)
{
    touch(std::string(dir) + "plane.acf");
    char title[400] = "", path[400];
    // %.380s caps dir so the directory plus the file name fits in 400 bytes.
    std::snprintf(path, sizeof path, "%.380splane.acf", dir);
    // Scripted answers are used in order. With none queued, or with an empty one, the dialog
    // counts as cancelled and returns 0.
    EXPECT_EQ(MACIBM_open(title, path, 306), 0);  // nothing scripted: cancelled
    headless_script_dialog("");
    EXPECT_EQ(MACIBM_open(title, path, 306), 0);
    // A name that does not exist keeps the dialog open, and it takes the next scripted answer.
    headless_script_dialog("missing.acf");  // not there: the dialog stays
    headless_script_dialog("plane.acf");
    EXPECT_EQ(MACIBM_open(title, path, 306), 1);
    EXPECT_STREQ(title, "plane.acf");
    EXPECT_EQ(std::string(path), std::string(dir) + "plane.acf");
}

TEST_F(windows, scripted_save_dialog_adds_the_extension_and_asks_before_overwriting)
{
    char title[400] = "", path[400];
    std::snprintf(path, sizeof path, "%.380sold.sit", dir);
    // For kind 305 the ".sit" extension is added to a bare name.
    headless_script_dialog("flight");
    EXPECT_EQ(MACIBM_save(title, path, 305), 1);
    EXPECT_STREQ(title, "flight.sit");
    touch(std::string(dir) + "flight.sit");
    // Saving over an existing file asks first, and the next scripted answer ("no" or "yes")
    // decides the return value.
    headless_script_dialog("flight.sit");
    headless_script_dialog("no");
    EXPECT_EQ(MACIBM_save(title, path, 305), 0);
    headless_script_dialog("flight.sit");
    headless_script_dialog("yes");
    EXPECT_EQ(MACIBM_save(title, path, 305), 1);
}

TEST_F(windows, chooser_on_the_screen)
{
    headless_interactive = 1;
    std::filesystem::create_directories(std::string(dir) + "Aircraft");
    touch(std::string(dir) + "Aircraft/trainer.acf");
    touch(std::string(dir) + "notes.txt");
    char title[400] = "", path[400];
    std::snprintf(path, sizeof path, "%.380sx.acf", dir);
    // Folders first: "Aircraft" is the first entry; Return on it enters, then the file.
    key(KEY_DOWN, 0);
    key(KEY_RETURN, 0);
    key(KEY_DOWN, 0);
    key(KEY_RETURN, 0);
    EXPECT_EQ(MACIBM_open(title, path, 306), 1);
    EXPECT_STREQ(title, "trainer.acf");
    EXPECT_EQ(std::string(path), std::string(dir) + "Aircraft/trainer.acf");
    // Saving: a typed name, the extension added, Escape cancels.
    std::snprintf(path, sizeof path, "%.380s", dir);
    // Each typed character is one key event. Return accepts "my-trip", and ".sit" is appended.
    for (const char* c = "my-trip"; *c; c++) key(*c, 0);
    key(KEY_RETURN, 0);
    EXPECT_EQ(MACIBM_save(title, path, 305), 1);
    EXPECT_STREQ(title, "my-trip.sit");
    // Escape alone cancels the save chooser.
    key(KEY_ESCAPE, 0);
    EXPECT_EQ(MACIBM_save(title, path, 305), 0);
}

}  // namespace sylvair
