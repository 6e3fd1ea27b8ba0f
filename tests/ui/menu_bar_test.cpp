// menu_bar_test.cpp -- the fixed menus as built at start-up, and the location and output
// entries rebuilt for each region.
#include <gtest/gtest.h>

#include <cstring>

#include "core/records.h"
#include "ui/menu_bar.h"
#include "ui/ui_fixture.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

using menu_bar = ui_test;

TEST_F(menu_bar, seven_menus_on_the_bar_with_their_entries)
{
    const char* bar[] = {"File", "Location", "Settings", "Output", "View", "Special", "About"};
    for (int m = 0; m < 7; m++) EXPECT_STREQ(menu_label(MENU_FILE + m), bar[m]);
    EXPECT_EQ(menu_label(1), nullptr);

    EXPECT_EQ(entries(MENU_FILE), (std::vector<std::string>{"201:Open Aircraft", "202:-", "203:Load Situation",
                                                            "204:Save Situation", "205:-", "206:Exit"}));
    EXPECT_EQ(entries(MENU_FAVORITES), (std::vector<std::string>{"1401:San Bernardino", "1402:Thermal",
                                                                 "1403:Burke Lakefront", "1404:Merrill C Meigs"}));
    EXPECT_EQ(entries(MENU_ABOUT), (std::vector<std::string>{"801:About"}));
    std::vector<std::string> location = entries(MENU_LOCATION);
    ASSERT_EQ(location.size(), 25u);
    EXPECT_EQ(location[0], "[9]Takeoff");
    EXPECT_EQ(location[2], "[10]VFR Final");
    EXPECT_EQ(location[3], "[11]ILS Final");
    EXPECT_EQ(location[5], "[12]Over VOR");
    EXPECT_EQ(location[6], "[13]Over NDB");
    EXPECT_EQ(location[15], "[14]Favorites");
    EXPECT_EQ(location[24], "325:Find Apt ID");
    EXPECT_EQ(entries(MENU_SETTINGS).size(), 22u);
    EXPECT_EQ(entries(MENU_OUTPUT).size(), static_cast<size_t>(OUTPUT_FIXED_ITEMS));
    EXPECT_EQ(entries(MENU_VIEW).size(), 31u);
    EXPECT_EQ(entries(MENU_SPECIAL).size(), 11u);
}

TEST_F(menu_bar, mnemonics_separators_and_columns)
{
    struct row {
        int menu, id, mnemonic;
        const char* label;
    };
    const row rows[] = {
        {MENU_FILE, 201, 0, "Open Aircraft"},       {MENU_FILE, 206, 1, "Exit"},
        {MENU_FILE, 203, -1, "Load Situation"},     {MENU_SETTINGS, 405, 14, "Set Weather Space..."},
        {MENU_SETTINGS, 418, 24, "Set Equipment Reliability..."}, {MENU_SETTINGS, 422, 7, "Set Warnings..."},
        {MENU_OUTPUT, 506, 0, "3-D Flight-Path"},   {MENU_OUTPUT, 508, -1, "World Map"},
        {MENU_VIEW, 621, -1, "[|] Free: Arrow Keys Rotate"}, {MENU_VIEW, 631, -1, "[,] Light-Amplification"},
        {MENU_SPECIAL, 711, -1, "Report Logged Time on Exit"}, {MENU_ABOUT, 801, 0, "About"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        menu_entry_info e = find(r.menu, r.id);
        EXPECT_STREQ(e.label, r.label);
        EXPECT_EQ(e.mnemonic, r.mnemonic);
    }
    // Separators, and the only new columns: the items whose identifier is a multiple of 25.
    for (int menu = MENU_FILE; menu <= MENU_ABOUT; menu++) {
        menu_entry_info e;
        for (int k = 0; menu_entry(menu, k, e); k++) {
            SCOPED_TRACE(e.label);
            if (e.label[0] == '-') {
                EXPECT_EQ(e.kind, ITEM_SEPARATOR);
            }
            EXPECT_EQ(e.new_column, e.kind == ITEM_COMMAND && (e.id == 325 || e.id == 625));
        }
    }
}

TEST_F(menu_bar, every_command_with_a_window_is_offered)
{
    for (int id : {201, 203, 204, 206, 309, 310, 311, 312, 313, 314, 318, 322, 323, 325, 401, 403, 406, 411, 416,
                   418, 420, 422, 501, 503, 504, 505, 506, 507, 508, 601, 631, 701, 703, 705, 711, 801}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(find(id / 100, id).grayed, 0);
    }
}

class region_menus : public ui_test {
protected:
    void SetUp() override
    {
        ui_test::SetUp();
        std::vector<std::string> apts = {
            // Two runways, the second under 500 ft (a pad), and a name beyond 13 characters.
            "1 34.100000 -117.200000 6 L 60 10000 150 221221  34.100000 -117.200000 9 x 90 400 60 0  "
            "0 0 0 x 0 0 0 0 1150.0 1 KTST TEST FIELD WITH LONG NAME",
            airport_line("KTWO", "Second", 34.2f, -117.3f, 36, 'R', 360, 5000, 100, 1000),
            airport_line("KFAR", "Far away", 40.0f, -100.0f, 18, 'C', 180, 5000, 100, 1000),
        };
        for (int k = 0; k < 70; k++) apts.push_back(airport_line("KMNY", "Many", 44.5f, -100.0f + 0.01f * k, 9, 'x', 90, 5000, 100, 100));
        write_database("apt_dat", apts);
        write_database("nav_dat", {"3 34.0 -117.0 0 112 20 0 AAA  ALPHA VORTAC", "2 34.0 -117.5 0 400 0 0 BB   BRAVO NDB",
                                   "3 34.5 -117.5 0 113 20 0 CCC  CHARLIE VOR"});
    }
};

TEST_F(region_menus, airports_runway_ends_and_navaids_of_the_region)
{
    load_world(33, -119);
    ASSERT_EQ(env.apt_list_max, 1);
    EXPECT_EQ(entries(MENU_TAKEOFF), (std::vector<std::string>{"[15]TEST FIELD WI", "[16]Second"}));
    EXPECT_EQ(entries(MENU_VFR), (std::vector<std::string>{"[85]TEST FIELD WI", "[86]Second"}));
    EXPECT_EQ(entries(MENU_ILS), (std::vector<std::string>{"[155]TEST FIELD WI", "[156]Second"}));
    EXPECT_EQ(entries(15), (std::vector<std::string>{"1501:Rwy 06L", "1502:Rwy 24R", "1503:Pad 09", "1504:Pad 27"}));
    EXPECT_EQ(entries(16), (std::vector<std::string>{"1601:Rwy 36R", "1602:Rwy 18L"}));
    EXPECT_EQ(entries(155)[3], "15504:Pad 27");
    EXPECT_EQ(entries(86), (std::vector<std::string>{"8601:Rwy 36R", "8602:Rwy 18L"}));

    std::vector<std::string> output = entries(MENU_OUTPUT);
    std::vector<std::string> tail(output.begin() + OUTPUT_FIXED_ITEMS, output.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"510:TEST FIELD WI", "511:Second", "512:-", "513:Reset Flight Path"}));
    EXPECT_EQ(entries(MENU_VOR), (std::vector<std::string>{"1201:ALPHA VORTAC", "1202:CHARLIE VOR"}));
    EXPECT_EQ(entries(MENU_NDB), (std::vector<std::string>{"1301:BRAVO NDB"}));
}

TEST_F(region_menus, each_region_load_replaces_the_last_regions_entries)
{
    load_world(43, -101);  // 70 listed of the 70 "Many" airports
    ASSERT_EQ(env.apt_list_max, 69);
    EXPECT_EQ(entries(MENU_TAKEOFF).size(), 70u);
    EXPECT_EQ(entries(MENU_OUTPUT).size(), OUTPUT_FIXED_ITEMS + 72u);
    EXPECT_EQ(find(MENU_OUTPUT, 580).kind, ITEM_SEPARATOR);
    EXPECT_STREQ(find(MENU_OUTPUT, 581).label, "Reset Flight Path");
    EXPECT_EQ(find(MENU_OUTPUT, 525).new_column, 1);
    EXPECT_EQ(entry(MENU_ILS, 24).new_column, 1);  // the 25th airport starts a column
    EXPECT_EQ(entries(22499 / 100), (std::vector<std::string>{"22401:Rwy 09", "22402:Rwy 27"}));

    load_world(33, -119);
    EXPECT_EQ(entries(MENU_TAKEOFF).size(), 2u);
    EXPECT_EQ(entries(MENU_OUTPUT).size(), OUTPUT_FIXED_ITEMS + 4u);
    EXPECT_EQ(entries(MENU_VOR).size(), 2u);
    EXPECT_EQ(menu_label(17), nullptr);  // the third airport's submenu of the last region is gone

    load_world(10, 10);  // no airports, no navaids
    EXPECT_EQ(env.apt_list_max, -1);
    EXPECT_TRUE(entries(MENU_TAKEOFF).empty());
    EXPECT_TRUE(entries(MENU_VOR).empty());
    EXPECT_TRUE(entries(MENU_NDB).empty());
    std::vector<std::string> output = entries(MENU_OUTPUT);
    std::vector<std::string> tail(output.begin() + OUTPUT_FIXED_ITEMS, output.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"510:-", "511:Reset Flight Path"}));
}

}  // namespace
}  // namespace sylvair
