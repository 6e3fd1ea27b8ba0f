// nav_database_test.cpp -- the airport and navaid database: read-in, conversions, limits,
// broken files, region bookkeeping, runway labels and the magnetic variation table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "world/magnetic_variation.h"
#include "world/nav_database.h"
#include "world/terrain_region.h"
#include "world/world_fixture.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

class nav_database : public world_sandbox {
protected:
    void SetUp() override
    {
        world_sandbox::SetUp();
        headless_throw_on_exit = 1;
    }
    void TearDown() override
    {
        headless_throw_on_exit = 0;
        world_sandbox::TearDown();
    }
    // Reads the database and returns the four lines of the exit alert, or "" when none.
    std::vector<std::string> read_expecting_alert()
    {
        try {
            init_country_data();
        } catch (const exit_alert_exception& e) {
            return {e.lines[0], e.lines[1], e.lines[2], e.lines[3]};
        }
        return {};
    }
};

const char* const vor_line = "3 34.000000 -118.000000 1000 112 20 0 PDZ  PARADISE VORTAC";

TEST_F(nav_database, reads_airports_and_navaids_with_conversions)
{
    write_database("apt_dat",
                   {"1 34.095400 -117.234900 6 x 427 10001 200 331344  34.1 -117.2 24 R 244 400 50 0  0 0 0 x 0 0 0 0 "
                    "1159 2 KSBD San Bernardino Intl",
                    airport_line("L35 ", "A very long airport name of more than thirty-eight characters", 34.26f,
                                 -116.86f, 8, 'x', 94, 5850, 75, 6752.0f)});
    write_database("nav_dat", {vor_line, "2 33.7 -117.0 1500 413 0 -10 HMT  HEMET NDB",
                               "4 34.1 -117.2 1159 109 70 67 ISBD KSBD 06 ILS"});
    init_country_data();
    EXPECT_EQ(env.aptmax, 1);
    EXPECT_EQ(env.navmax, 4);  // last navaid 2, plus the two carrier slots
    EXPECT_STREQ(apt_id[0], "KSBD");
    EXPECT_STREQ(apt_name[0], "San Bernardino Intl");
    EXPECT_EQ(apt_hdng[0][0], 67);  // 427 wraps into 0..359
    EXPECT_EQ(apt_len[0][0], static_cast<int>(10001 * con.fttomtrs));
    EXPECT_EQ(apt_width[0][0], static_cast<int>(200 * con.fttomtrs));
    EXPECT_EQ(apt_lite[0][0], 331344);
    EXPECT_EQ(apt_lr[0][1], 'R');
    EXPECT_EQ(apt_num[0][1], 24);
    EXPECT_EQ(apt_twr[0], 0);  // only 1 means a tower
    EXPECT_NEAR(apt_z[0], 1159 * 0.3048f, 0.01f);
    EXPECT_STREQ(apt_id[1], "L35 ");
    EXPECT_EQ(std::strlen(apt_name[1]), 38u);
    EXPECT_EQ(apt_twr[1], 1);
    // Beacon three runway widths beside the first runway, 27 m above the field.
    float w = static_cast<float>(apt_width[0][0]);
    EXPECT_NEAR(beaclat[0], 34.0954f + w * std::sin(67 * con.degtorad) * con.mtrstonm * 3 / 60, 1e-5f);
    EXPECT_NEAR(beaclon[0], -117.2349f - w * std::cos(67 * con.degtorad) * con.mtrstonm * 3 / (60 * std::cos(34 * con.degtorad)),
                1e-5f);
    EXPECT_NEAR(beacz[0], apt_z[0] + 27.0f, 0.01f);

    EXPECT_EQ(nav_type[0], NAV_VOR);
    EXPECT_EQ(nav_f1[0], 112);
    EXPECT_EQ(nav_f2[0], 20);
    EXPECT_STREQ(nav_id[0], "PDZ ");
    EXPECT_STREQ(nav_name[0], "PARADISE VORTAC");
    EXPECT_NEAR(nav_z[0], 1000 * 0.3048f, 0.01f);
    EXPECT_EQ(nav_hdng[1], 350);
    EXPECT_STREQ(nav_id[2], "ISBD");
    EXPECT_EQ(nav_hdng[2], 67);
}

TEST_F(nav_database, broken_databases_end_with_the_programs_alert)
{
    struct broken_case {
        const char* what;
        std::vector<std::string> apt;
        int version;
        bool terminate;
        const char* line0;
        const char* line1;
    };
    const std::string good = airport_line("KAAA", "Good", 34, -117, 9, 'L', 90, 5000, 100, 100);
    const broken_case cases[] = {
        {"wrong version", {good}, 353, true, "The following file is the wrong version for this version of Sylvair:", nullptr},
        {"letter for a number", {"1 34.0 -117.0 nine x 90 5000 100 0"}, 354, true, "File-scanning error!", nullptr},
        {"no terminator", {good}, 354, false, "File-scanning error!", nullptr},
        {"record cut short", {"1 34.0 -117.0"}, 354, true, "File-scanning error!", nullptr},
    };
    for (const broken_case& c : cases) {
        SCOPED_TRACE(c.what);
        write_database("apt_dat", c.apt, c.version, c.terminate);
        write_database("nav_dat", {vor_line});
        std::vector<std::string> lines = read_expecting_alert();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], c.line0);
        if (c.line1) {
            EXPECT_EQ(lines[1], c.line1);
        }
    }
    // A scan error inside a record names the record reader.
    write_database("apt_dat", {"1 34.0 -117.0 nine x 90 5000 100 0"});
    std::vector<std::string> lines = read_expecting_alert();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "scan apt line");
}

TEST_F(nav_database, cut_and_damaged_databases_end_in_an_alert_or_read_through)
{
    std::string path = std::string(build_app_dir()) + "additional nav data/";
    for (const char* name : {"apt_dat", "nav_dat"}) {
        std::FILE* f = std::fopen((path + name).c_str(), "rb");
        ASSERT_NE(f, nullptr);
        std::string whole;
        for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) whole += static_cast<char>(c);
        std::fclose(f);
        sim_srand(11);
        for (int n = 0; n < 40; n++) {
            std::string bad = whole;
            if (n % 2)
                bad.resize(static_cast<size_t>(fltrand(0.0f, 0.999f) * whole.size()));
            else
                for (int k = 0; k < 8; k++) bad[static_cast<size_t>(fltrand(0.0f, 0.999f) * bad.size())] ^= 0x5a;
            write_database(std::strcmp(name, "apt_dat") ? "apt_dat" : "nav_dat", {});
            f = std::fopen((std::string(dir) + "additional nav data/" + name).c_str(), "wb");
            std::fwrite(bad.data(), 1, bad.size(), f);
            std::fclose(f);
            std::vector<std::string> lines = read_expecting_alert();
            if (!lines.empty()) {
                EXPECT_TRUE(lines[0] == "File-scanning error!" || lines[0] == "Error reading in global data file after version-scan!" ||
                            lines[0] == "I am unable to access a nav, airport, or fix data file!" ||
                            lines[0] == "The following file is the wrong version for this version of Sylvair:")
                    << lines[0];
            }
        }
    }
}

TEST_F(nav_database, missing_file_names_its_path)
{
    write_database("apt_dat", {});
    std::vector<std::string> lines = read_expecting_alert();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "I am unable to access a nav, airport, or fix data file!");
    EXPECT_EQ(lines[1], "The path I am looking at is as follows:");
    EXPECT_EQ(lines[2], std::string(dir) + "additional nav data/nav_dat");
    EXPECT_EQ(lines[3], "Make sure the file listed above is available in the path listed above!");
}

TEST_F(nav_database, database_limits)
{
    std::string line = airport_line("KAAA", "Many", 34, -117, 9, 'L', 90, 5000, 100, 100);
    write_database("apt_dat", std::vector<std::string>(APT_DIM, line));
    write_database("nav_dat", std::vector<std::string>(NAV_FILE_DIM, vor_line));
    init_country_data();  // 10000 airports and 19997 navaids fit
    EXPECT_EQ(env.aptmax, APT_DIM - 1);
    EXPECT_EQ(env.navmax, NAV_FILE_DIM + 1);

    write_database("apt_dat", std::vector<std::string>(APT_DIM + 1, line));
    std::vector<std::string> lines = read_expecting_alert();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Too many airports in world database!");
    EXPECT_EQ(lines[1], "10000");

    write_database("apt_dat", {line});
    write_database("nav_dat", std::vector<std::string>(NAV_FILE_DIM + 1, vor_line));
    lines = read_expecting_alert();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Too many navs in world database!");
    EXPECT_EQ(lines[1], "19997");
}

TEST_F(nav_database, runway_labels)
{
    struct label_case {
        int number;
        char letter;
        int pad;
        const char* label;
    };
    const label_case cases[] = {
        {9, 'L', 0, "Rwy 09L"}, {27, 'R', 0, "Rwy 27R"}, {36, 'x', 0, "Rwy 36"},
        {18, 'x', 0, "Rwy 18"},  {4, 'C', 1, "Pad 04C"},  {12, 'x', 1, "Pad 12"},
    };
    for (const label_case& c : cases) {
        SCOPED_TRACE(c.label);
        char out[16];
        rway_to_cs(c.number, c.letter, c.pad, out);
        EXPECT_STREQ(out, c.label);
    }
}

TEST_F(nav_database, region_flags_and_lists)
{
    std::vector<std::string> apts;
    // 75 airports in the region (the last ones on the east and north edges), one outside.
    for (int k = 0; k < 73; k++) apts.push_back(airport_line("KAAA", "Inside", 33.5f, -118.0f + 0.01f * k, 9, 'x', 90, 5000, 100, 100));
    apts.push_back(airport_line("KEAS", "East edge", 33.5f, -116.0f, 9, 'x', 90, 5000, 100, 100));
    apts.push_back(airport_line("KNOR", "North edge", 35.0f, -117.0f, 9, 'x', 90, 5000, 100, 100));
    apts.push_back(airport_line("KOUT", "Outside", 35.01f, -117.0f, 9, 'x', 90, 5000, 100, 100));
    write_database("apt_dat", apts);
    write_database("nav_dat", {"3 34.0 -118.0 0 112 20 0 AAA  VOR A", "2 34.0 -118.0 0 400 0 0 BBB  NDB B",
                               "3 36.0 -118.0 0 113 20 0 CCC  VOR OUTSIDE", "3 34.5 -116.0 0 114 20 0 DDD  VOR D"});
    init_country_data();
    env.lat_sou = 33;
    env.lon_wes = -119;
    load_region();
    EXPECT_EQ(apt_inreg[73], 1);  // east edge included
    EXPECT_EQ(apt_inreg[74], 1);  // north edge included
    EXPECT_EQ(apt_inreg[75], 0);
    EXPECT_EQ(apt_inreg[72], 1);  // beyond the 70 listed, still flagged
    EXPECT_EQ(env.apt_list_max, 69);
    for (int k = 0; k < LIST_DIM; k++) EXPECT_EQ(apt_to_index[k], k);
    EXPECT_EQ(env.vor_list_max, 1);
    EXPECT_EQ(vor_to_index[0], 0);
    EXPECT_EQ(vor_to_index[1], 3);
    EXPECT_EQ(env.ndb_list_max, 0);
    EXPECT_EQ(ndb_to_index[0], 1);
    EXPECT_EQ(nav_inreg[2], 0);

    // Chart scale and window from the grid's extent; cloud lattice one degree beyond the grid.
    float height = planey[GRID_I - 1][GRID_J - 1] - planey[0][0];
    EXPECT_FLOAT_EQ(con.mtrtonrt, 414.0f / height);
    EXPECT_STREQ(mnw.windowname[3], "Area Low Enroute");
    EXPECT_FLOAT_EQ(cloudx[8][0], planex[0][0]);
    EXPECT_FLOAT_EQ(cloudx[32][5], planex[GRID_I - 1][0]);
    EXPECT_FLOAT_EQ(cloudy[3][24], planey[0][GRID_J - 1]);
    EXPECT_NEAR(cloudy[0][0] - planey[0][0], -(planey[0][GRID_J - 1] - planey[0][0]) / 2, 1.0f);
}

TEST_F(nav_database, beacon_marks_its_airfield_cell)
{
    write_database("apt_dat", {airport_line("KSBD", "San Bernardino Intl", 34.0954f, -117.2349f, 6, 'x', 67, 10001, 200, 1159)});
    write_database("nav_dat", {vor_line});
    init_country_data();
    env.lat_sou = 33;
    env.lon_wes = -119;
    load_region();
    int found = 0;
    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++)
            if (beacon_index[i][j] == 0) {
                found++;
                EXPECT_TRUE(on_field[i][j][0] || on_field[i][j][1]);
            } else {
                EXPECT_EQ(beacon_index[i][j], -1);
            }
    EXPECT_GE(found, 1);
}

TEST(magnetic_variation, table_entries_and_interpolation)
{
    fill_constants();
    struct var_case {
        float lat, lon;
        int var;
    };
    const var_case cases[] = {
        {30, -130, 13}, {30, -60, -16}, {30, -100, 7}, {0, -180, 10}, {60, -80, -23},
        {45, -75, -18},   // between four table entries: (-5.8 - 23.4 - 12.4 - 31.0) / 4
        {34.1f, -117.2f, 14},
        {-60, 180, 44},   // the last column repeats the first
    };
    for (const var_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << " " << c.lon);
        EXPECT_EQ(find_var(c.lat, c.lon), c.var);
    }
}

// Records holding values no airport or navaid can have are left out with one alert naming the
// first of them (its line and value) and the count; the good records around them are read.
TEST_F(nav_database, records_no_airport_can_have_are_left_out_with_one_alert)
{
    const struct { std::string line; const char* why; } bad[] = {
        {airport_line("KBAD", "Deep", 34.0f, -117.0f, 9, 'x', 90, 8000, 150, -40000.0f),
         "the field elevation, ft is -40000; it must lie between -1500 and 20000."},
        {airport_line("KBAD", "Pole", 91.0f, -117.0f, 9, 'x', 90, 8000, 150, 0.0f),
         "the runway latitude, deg is 91; it must lie between -90 and 90."},
        {airport_line("KBAD", "Long", 34.0f, -117.0f, 9, 'x', 90, 7000000, 150, 0.0f),
         "the runway length, ft is 7e+06; it must lie between 20 and 50000."},
        {airport_line("KBAD", "None", 34.0f, -117.0f, 9, 'x', 90, 0, 150, 0.0f),
         "the runway length, ft is 0; it must lie between 20 and 50000."},
        {airport_line("KBAD", "Wide", 34.0f, -117.0f, 9, 'x', 90, 8000, 2000000000, 0.0f),
         "the runway width, ft is 2e+09; it must lie between 5 and 2000."},
        {airport_line("KBAD", "Num", 34.0f, -117.0f, 65536, 'x', 90, 8000, 150, 0.0f),
         "the runway number is 65536; it must lie between 1 and 36."},
        {airport_line("KBAD", "Neg", 34.0f, -117.0f, -100, 'x', 90, 8000, 150, 0.0f),
         "the runway number is -100; it must lie between 1 and 36."},
        {airport_line("KBAD", "Hi", 34.0f, -117.0f, 2147483647, 'x', 90, 8000, 150, 0.0f),
         "the runway number is 2.14748e+09; it must lie between 1 and 36."},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.why);
        write_database("apt_dat", {airport_line("KAAA", "Good", 34.0f, -117.5f, 9, 'x', 90, 8000, 150, 0), b.line,
                                   airport_line("KCCC", "Good", 33.5f, -117.5f, 18, 'x', 180, 6000, 100, 0)});
        write_database("nav_dat", {vor_line});
        int alerts = headless_alert_count();
        EXPECT_TRUE(read_expecting_alert().empty());
        EXPECT_EQ(headless_alert_count(), alerts + 1);
        EXPECT_STREQ(headless_last_alert(0), "Records of the airport database were left out!");
        EXPECT_EQ(std::string(headless_last_alert(1)), std::string("Line 5: ") + b.why);
        EXPECT_STREQ(headless_last_alert(2), "1 record in all could not be used and was left out.");
        EXPECT_EQ(env.aptmax, 1);
        EXPECT_EQ(find_airport("KCCC"), 1);
    }
    // A whole-number field written with an exponent is refused at once.
    write_database("apt_dat", {"1 34.0 -117.0 1e39 x 90 8000 150 0 0 0 0 x 0 0 0 0 0 0 0 x 0 0 0 0 100 1 KBAD Exp"});
    EXPECT_EQ(read_expecting_alert().at(0), "A whole number was expected!");
}

}  // namespace
}  // namespace sylvair
