// menu_commands_test.cpp -- the menu commands: start positions and their fatal limits, the
// navaid and favourite starts, exit with the preferences, views, toggles and the alerts.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/test_aircraft.h"
#include "output/output_state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "prefs/preferences.h"
#include "render/render_state.h"
#include "ui/go_to_field.h"
#include "ui/menu_bar.h"
#include "ui/menu_commands.h"
#include "ui/ui_fixture.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

class menu_commands : public ui_test {
protected:
    void SetUp() override
    {
        ui_test::SetUp();
        write_database("apt_dat", {
            "1 34.100000 -117.200000 6 L 60 10000 150 221221  34.100000 -117.200000 9 x 90 400 60 0  "
            "0 0 0 x 0 0 0 0 1150.0 1 KSBD SAN BERNARDINO",
            airport_line("KTRM", "Thermal", 33.6f, -116.2f, 17, 'x', 170, 8500, 150, -115),
            airport_line("KBKL", "Burke Lakefront", 41.5f, -81.7f, 6, 'L', 60, 6200, 150, 583),
            airport_line("KCGX", "Merrill C Meigs", 41.86f, -87.6f, 18, 'x', 180, 3900, 150, 593),
        });
        write_database("nav_dat", {"3 34.0 -117.0 2000 112 20 0 AAA  ALPHA VORTAC", "2 34.0 -117.5 500 400 0 0 BB   BRAVO NDB"});
        make_test_aircraft();  // starts the tables afresh, so before the world
        load_world(33, -119);
        msc.est_Vs = 30.0f;
    }
    static std::string read_file(const std::string& path)
    {
        std::ifstream f(path);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(menu_commands, airport_start_positions)
{
    struct start_case {
        int id, typestart, position, rway;
    };
    const start_case cases[] = {
        {1502, 900, 0, 1},    // takeoff, first airport, reverse end of its first runway
        {8501, 1000, 0, 0},   // VFR final
        {15504, 1100, 0, 3},  // ILS final, reverse end of the pad
        {1601, 900, 1, 0},
    };
    for (const start_case& c : cases) {
        SCOPED_TRACE(c.id);
        msc.typestart = 0;
        handlemenu(c.id);
        EXPECT_EQ(msc.typestart, c.typestart);
        EXPECT_EQ(msc.loc_index, apt_to_index[c.position]);
        EXPECT_EQ(msc.rway_sel, c.rway);
    }
}

TEST_F(menu_commands, start_positions_that_cannot_come_from_the_menus_are_fatal)
{
    apt_to_index[69] = 0;
    EXPECT_EQ(exit_lines(handlemenu, 8499), (std::vector<std::string>{"rway_sel out of range!", "98", "", ""}));
    EXPECT_EQ(exit_lines(handlemenu, 1500), (std::vector<std::string>{"rway_sel out of range!", "-1", "", ""}));
    apt_to_index[5] = 12345;
    EXPECT_EQ(exit_lines(handlemenu, 2001), (std::vector<std::string>{"loc_index out of range!", "12345", "", ""}));
    apt_to_index[65] = -1;
    EXPECT_EQ(exit_lines(handlemenu, 22001), (std::vector<std::string>{"loc_index out of range!", "-1", "", ""}));
}

TEST_F(menu_commands, starts_over_a_navaid_and_only_for_listed_ones)
{
    handlemenu(1201);
    EXPECT_NEAR(set.cus_z, 2000.0f * con.fttomtrs + 1000.0f, 0.01f);
    EXPECT_EQ(set.cus_psi, 0.0f);
    EXPECT_FLOAT_EQ(set.cus_v, 45.0f);
    EXPECT_NEAR(set.cus_y, y_with_lat(34.0f), 0.5f);
    handlemenu(1301);
    EXPECT_NEAR(set.cus_z, 500.0f * con.fttomtrs + 1000.0f, 0.01f);
    // Identifiers next to the lists start nothing.
    set.cus_z = 7.0f;
    for (int id : {1200, 1202, 1300, 1302}) handlemenu(id);
    EXPECT_EQ(set.cus_z, 7.0f);
}

TEST_F(menu_commands, favorites_go_to_their_airports)
{
    struct favorite_case {
        int id;
        const char* airport;
        int rway;
    };
    const favorite_case cases[] = {{1401, "KSBD", 0}, {1402, "KTRM", 0}, {1403, "KBKL", 0}, {1404, "KCGX", 1}};
    for (const favorite_case& c : cases) {
        SCOPED_TRACE(c.airport);
        handlemenu(c.id);
        EXPECT_EQ(msc.loc_index, get_index_from_id(c.airport, 1));
        EXPECT_EQ(msc.rway_sel, c.rway);
        EXPECT_EQ(msc.typestart, 900);
    }
    // The region moved with the last one: only Merrill C Meigs is listed now.
    EXPECT_EQ(entries(MENU_TAKEOFF), (std::vector<std::string>{"[15]Merrill C Mei"}));
}

TEST_F(menu_commands, get_me_lost_starts_airborne_inside_the_region)
{
    for (int k = 0; k < 20; k++) {
        handlemenu(323);
        EXPECT_TRUE(fltrange(set.cus_x, planex[0][0], planex[GRID_I - 1][GRID_J - 1]));
        EXPECT_TRUE(fltrange(set.cus_y, planey[0][0], planey[GRID_I - 1][GRID_J - 1]));
        // Open sea under every point of this world: 1000..3000 m above the water.
        EXPECT_GE(set.cus_z, 1000.0f);
        EXPECT_LE(set.cus_z, 3000.0f);
        EXPECT_TRUE(fltrange(set.cus_psi, 0.0f, 360.0f));
        EXPECT_FLOAT_EQ(set.cus_v, 39.0f);
    }
}

TEST_F(menu_commands, exit_saves_the_preferences_and_ends_the_output)
{
    std::vector<std::string> lines = exit_lines(handlemenu, 206);
    EXPECT_EQ(lines, (std::vector<std::string>{"", "", "", ""}));
    std::string prefs = read_file(prefs_path);
    // A whole preferences file of this version, not spoiled: it reads back.
    EXPECT_EQ(prefs.rfind("I\n38 version\n", 0), 0u);
    EXPECT_EQ(prefs.find("z\nz\n"), std::string::npos);
    ASSERT_TRUE(inf_open(prefs_path, KIND_ANY, PREFS_VERSION, 0));
    EXPECT_EQ(grab_prefs(), 1);
    inf.close();
    inf.clear();
    std::string out = read_file(std::string(dir) + "Sylvair.out");
    EXPECT_EQ(out, "\n\nend simulation.");
}

TEST_F(menu_commands, exit_before_any_location_writes_no_preferences_and_no_end)
{
    env.apt_list_max = -999;
    exit_lines(handlemenu, 206);
    EXPECT_EQ(read_file(prefs_path), "");
    EXPECT_EQ(read_file(std::string(dir) + "Sylvair.out"), "");
}

TEST_F(menu_commands, reset_preferences_spoils_them_and_ends_with_the_message)
{
    std::vector<std::string> lines = exit_lines(handlemenu, 703);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "I have disabled the preferences file.");
    EXPECT_EQ(lines[3], "I will now terminate the program. Run Sylvair again to start in the standard condition.");
    EXPECT_NE(read_file(prefs_path).find("z\nz\nz\nz\nz\n"), std::string::npos);
}

TEST_F(menu_commands, views_choose_the_panel_check_mark_and_spot_point)
{
    struct view_case {
        int id, full_screen;
    };
    const view_case cases[] = {{601, 0}, {612, 1}, {619, 0}, {605, 1}, {603, 0}, {617, 1}, {626, 1}, {621, 1}};
    flt.x = 100.0;
    flt.y = 200.0;
    flt.z = 300.0;
    for (const view_case& c : cases) {
        SCOPED_TRACE(c.id);
        handlemenu(c.id);
        EXPECT_EQ(set.view_type, c.id);
        EXPECT_EQ(set.view_is_fullscreen, c.full_screen);
        for (int v = 601; v <= 626; v++)
            if (find(MENU_VIEW, v).kind == ITEM_COMMAND) {
                EXPECT_EQ(find(MENU_VIEW, v).checked, v == c.id) << v;
            }
    }
    handlemenu(617);
    EXPECT_FLOAT_EQ(msc.spotview_x, 120.0f);
    EXPECT_FLOAT_EQ(msc.spotview_y, 200.0f);
    EXPECT_FLOAT_EQ(msc.spotview_z, 300.0f);
}

TEST_F(menu_commands, zoom_doubles_and_halves_within_its_limits_and_views_reset_it)
{
    handlemenu(601);
    EXPECT_FLOAT_EQ(con.zom_pp45, 600.0f);
    handlemenu(628);
    EXPECT_FLOAT_EQ(con.zom_pp45, 1200.0f);
    handlemenu(628);
    EXPECT_FLOAT_EQ(con.zom_pp45, 2400.0f);
    for (int k = 0; k < 12; k++) handlemenu(628);
    EXPECT_FLOAT_EQ(con.zom_pp45, 600000.0f);
    handlemenu(612);  // a new view starts at the widest zoom, here full screen
    EXPECT_FLOAT_EQ(con.zom_pp45, 600.0f);
    EXPECT_FLOAT_EQ(con.gwor_y_size, 568.0f);
    handlemenu(629);
    EXPECT_FLOAT_EQ(con.zom_pp45, 600.0f);
    handlemenu(619);  // the chase view keeps the panel
    EXPECT_FLOAT_EQ(con.gwor_y_size, 235.0f);
}

TEST_F(menu_commands, toggles_keep_their_check_marks)
{
    handlemenu(631);
    EXPECT_EQ(scn.lamp, 1);
    EXPECT_EQ(find(MENU_VIEW, 631).checked, 1);
    handlemenu(631);
    EXPECT_EQ(scn.lamp, 0);
    EXPECT_EQ(find(MENU_VIEW, 631).checked, 0);
    handlemenu(711);
    EXPECT_EQ(msc.logtime, 1);
    EXPECT_EQ(find(MENU_SPECIAL, 711).checked, 1);
    handlemenu(711);
    EXPECT_EQ(msc.logtime, 0);
}

TEST_F(menu_commands, alerts_of_the_instructions_and_the_graph_record)
{
    int before = headless_alert_count();
    handlemenu(707);
    EXPECT_EQ(headless_alert_count(), before + 1);
    EXPECT_STREQ(headless_last_alert(0), "You never have to use the keyboard.");
    EXPECT_STREQ(headless_last_alert(3), "You can also hit all the keys listed in the view menu to select views.");
    handlemenu(801);
    EXPECT_STREQ(headless_last_alert(3), "Version Heritage-3.");

    for (int k = 0; k < 4; k++) set.grfsel[k] = -1;
    handlemenu(501);
    EXPECT_STREQ(headless_last_alert(0), "You have not selected any data to view!");
    EXPECT_EQ(mnw.up[23], 0);
    set.grfsel[2] = 7;
    grf.lefttime = 50.0f;
    handlemenu(501);
    EXPECT_EQ(mnw.up[23], 1);
    EXPECT_EQ(grf.lefttime, 0.0f);
}

TEST_F(menu_commands, every_command_first_closes_the_open_windows)
{
    handlemenu(309);  // "Airport by ID"
    EXPECT_EQ(mnw.up[1], 1);
    EXPECT_EQ(mnw.dragging_index, 1);
    // Closing it goes to the requested airport, which is unknown: the alert, nothing else.
    C_to_C("ZZZZ", msc.apt_id_req);
    int loc = msc.loc_index;
    handlemenu(707);
    EXPECT_EQ(mnw.up[1], 0);
    EXPECT_EQ(msc.loc_index, loc);
    EXPECT_EQ(headless_alert_count() > 1, true);

    handlemenu(312);
    EXPECT_EQ(mnw.up[3], 1);
    EXPECT_EQ(msc.map_type, 504);
    handlemenu(508);
    EXPECT_EQ(mnw.up[3], 0);
    EXPECT_EQ(mnw.up[4], 1);
}

TEST_F(menu_commands, airport_chart_titles_its_window)
{
    EXPECT_EQ(find(MENU_OUTPUT, 511).grayed, 0);
    handlemenu(511);
    EXPECT_EQ(mnw.up[26], 1);
    EXPECT_EQ(msc.map_type, 999);
    EXPECT_EQ(msc.plate_index, apt_to_index[1]);
    EXPECT_STREQ(mnw.windowname[26], "Thermal (KTRM)");
}

TEST_F(menu_commands, reset_flight_path_forgets_the_track)
{
    int reset = OUTPUT_AIRPORT_BASE + 2 + env.apt_list_max;
    EXPECT_EQ(find(MENU_OUTPUT, reset).grayed, 0);
    pat.cntr_record = 5;
    pat.inited[5] = 1;
    pat.xyztpp[5][0] = 100.0f;
    handlemenu(reset);
    EXPECT_EQ(pat.cntr_record, 0);
    EXPECT_EQ(pat.inited[5], 0);
    EXPECT_EQ(pat.xyztpp[5][0], 0.0f);
}

TEST_F(menu_commands, a_cancelled_aircraft_dialog_keeps_the_aircraft)
{
    C_to_C("trainer.acf", pln.C_file);
    C_to_C("/somewhere/trainer.acf", pln.C_path);
    headless_script_dialog("");
    handlemenu(201);
    EXPECT_STREQ(pln.C_file, "trainer.acf");
    EXPECT_STREQ(pln.C_path, "/somewhere/trainer.acf");
}

}  // namespace
}  // namespace sylvair
