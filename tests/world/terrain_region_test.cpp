// terrain_region_test.cpp -- quadrant reading (binary both byte orders, text), open sea,
// airfield flattening, colours and cliffs, lights, ships, broken terrain files, the region
// move and the generated fields.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "weather/weather_state.h"
#include "world/latlon.h"
#include "world/nav_database.h"
#include "world/terrain_region.h"
#include "world/world_fixture.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

// Tests how the terrain region loads from quadrant files. The terrain fixture writes nav databases
// and quadrant files into the sandbox through world_sandbox, then load_region fills the shared
// grid arrays that each test checks: planex, planey, planez, on_water, on_field, planecol, lights
// and vessels. The region is three quadrants east-west by two north-south, with its south-west
// corner at env.lat_sou, env.lon_wes. Broken files are checked through the exit alert that loading
// throws. region_move checks move_region on a larger world of tilted quadrants. The last tests
// call the field generators and coordinate helpers directly.
class terrain : public world_sandbox {
protected:
    void SetUp() override
    {
        world_sandbox::SetUp();
        // Makes an alert that would end the program throw exit_alert_exception instead, which
        // load_expecting_alert catches; TearDown sets it back to 0.
        headless_throw_on_exit = 1;
        // A fixed seed keeps anything random in loading, such as lights and vessels, the same on
        // every run.
        sim_srand(1);
        // The region starts with its south-west corner at 33 N, 119 W, and the aircraft at -117.5
        // lies in its middle quadrant column.
        env.lat_sou = 33;
        env.lon_wes = -119;
        flt.lat = 34.0f;
        flt.lon = -117.5f;
    }
    void TearDown() override
    {
        headless_throw_on_exit = 0;
        world_sandbox::TearDown();
    }
    void read_database(const std::vector<std::string>& airports)
    {
        write_database("apt_dat", airports);
        // Every test reads the same single nav aid and only the airport list differs;
        // init_country_data runs after both files are written.
        write_database("nav_dat", {"3 34.0 -118.0 0 112 20 0 PDZ  PARADISE VORTAC"});
        init_country_data();
    }
    // Writes the text quadrant 33, -119 with one raised point (0, 1) and loads the region.
    void load_with_rise(float rise)
    {
        // Flat land at height 0 whose only relief is point (0, 1), corner C of triangle 0 of cell
        // (0, 0), so the rise alone sets that triangle's slope; column i = 20 carries text flag 2
        // for the water check.
        auto make = [rise](int L, int M, int i, int j) {
            test_point p = flat_land(0)(L, M, i, j);
            if (i == 0 && j == 1) p.z = rise;
            if (i == 20) p.flags[1] = 2;  // only 1 counts as water
            return p;
        };
        // Only the text format keeps flag values other than 0 and 1, so the flag-2 check needs
        // this writer.
        write_text_quadrant(33, -119, make);
        load_region();
    }
    // The first line of the exit alert that loading the region ends with, or "" when none.
    std::string load_expecting_alert()
    {
        // Callers compare only the first line of the alert.
        try {
            load_region();
        } catch (const exit_alert_exception& e) {
            return e.lines[0];
        }
        return "";
    }
};

// With no quadrant files at all, every triangle is sea except those flattened for the one airport,
// which sits 0.01 degree east of quadrant 1's west edge.
TEST_F(terrain, missing_quadrants_are_open_sea_except_airfields)
{
    // An airport in quadrant 1 close to its west edge: its runway box reaches into quadrant 0.
    read_database({airport_line("KAAA", "Edge", 33.5f, -117.99f, 27, 'x', 270, 8000, 150, 500)});
    load_region();
    // Both triangles of every cell are checked; field_in_q0 counts flattened triangles in quadrant
    // 0 (i < QUAD_I), which only the airport in quadrant 1 can produce.
    int field_cells = 0, field_in_q0 = 0;
    for (int i = 0; i < GRID_I - 1; i++)
        for (int j = 0; j < GRID_J - 1; j++)
            for (int t = 0; t < 2; t++) {
                if (on_field[i][j][t]) {
                    field_cells++;
                    field_in_q0 += i < QUAD_I;
                    EXPECT_EQ(on_water[i][j][t], 0);
                    EXPECT_EQ(planecol[i][j][t], 65);
                    // The flattened height is the airport elevation, 500 ft, which is 152.4 m.
                    EXPECT_FLOAT_EQ(planez[i][j], 500 * con.fttomtrs);
                } else {
                    // ASSERT stops at the first non-sea triangle and prints its cell instead of
                    // flooding the log.
                    ASSERT_EQ(on_water[i][j][t], 1) << i << " " << j;
                    EXPECT_EQ(planecol[i][j][t], 79);
                }
                EXPECT_EQ(light_on_poly[i][j][t], 0);
            }
    EXPECT_GT(field_cells, 0);
    EXPECT_GT(field_in_q0, 0);  // flattened across the quadrant edge
    // A point far from the field keeps the sea height 0.
    EXPECT_FLOAT_EQ(planez[100][100], 0.0f);
    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++) EXPECT_EQ(boat_on_poly[i][j] + carr_on_poly[i][j], 0);
    // The grid: origin at the south-west corner, sinusoidal columns, 1/79 degree rows.
    float k = con.nmtomtrs * 60.0f;
    EXPECT_EQ(planex[0][0], 0.0f);
    EXPECT_EQ(planey[0][0], 0.0f);
    // Column 59 is the west edge of quadrant 1, one degree east, so its x is 60 nm per degree
    // times cos 33°, about 93,190 m.
    EXPECT_NEAR(planex[59][0], k * std::cos(33 * con.degtorad), 0.5f);
    // Row 79 is one degree north: 60 nm, 111,120 m.
    EXPECT_NEAR(planey[0][79], k, 0.5f);
    // Point (177, 158) is the north-east corner at 35 N, 116 W: three degrees east at cos 35° =
    // 0.819 gives about 273,070 m.
    EXPECT_NEAR(planex[177][158], 3 * k * std::cos(35 * con.degtorad), 1.0f);
}

TEST_F(terrain, airport_beyond_a_tenth_of_a_degree_does_not_flatten)
{
    // The first runway lies 0.2 degree inside quadrant 2 (east of -117), the second 0.3 degree
    // inside quadrant 1: an airport counts for a quadrant by its first runway, so quadrant 2
    // flattens the first runway's cells and quadrant 1 flattens nothing, not even under the
    // second runway.
    read_database({"1 33.500000 -116.800000 27 x 270 3000 100 221221  33.500000 -117.300000 9 x 90 3000 100 221221"
                   "  0 0 0 x 0 0 0 0 500.0 1 KAAA Far"});
    // The line with three runway slots reads as a single airport entry, and its second runway is
    // stored at index 1.
    ASSERT_EQ(env.aptmax, 0);
    ASSERT_FLOAT_EQ(apt_lon[0][1], -117.3f);
    load_region();
    int in_q1 = 0, in_q2 = 0;
    for (int i = 0; i < GRID_I - 1; i++)
        for (int j = 0; j < GRID_J - 1; j++) {
            if (!on_field[i][j][0]) continue;
            // Columns QUAD_I to 2 * QUAD_I - 1 belong to quadrant 1 and higher ones to quadrant 2;
            // only triangle 0 of each cell is counted.
            in_q1 += i >= QUAD_I && i < 2 * QUAD_I;
            in_q2 += i >= 2 * QUAD_I;
        }
    EXPECT_EQ(in_q1, 0);
    EXPECT_GT(in_q2, 0);
}

TEST_F(terrain, binary_byte_orders_and_text_read_alike)
{
    read_database({});
    // The same relief is used for all three quadrants. tilted_land adds 200 per degree of
    // longitude, so each quadrant one column east lies exactly 200 higher. The sine term depends
    // only on i and j. flags[0] alternates from point to point, and point (10, 10) is the only
    // water point.
    auto hills = [](int L, int M, int i, int j) {
        test_point p = tilted_land(300, 200)(L, M, i, j);
        p.z += 40.0f * std::sin(0.7f * i) * std::cos(0.3f * j);
        p.flags[0] = (i + j) % 2;
        p.flags[1] = i == 10 && j == 10;
        return p;
    };
    std::vector<test_object> objects = {{2, 33.5f, -118.5f, 100, 30, 39}, {3, 33.6f, -118.4f, 500, 35, 47}};
    // Quadrant 0 is written in 'i' byte order, quadrant 1 in the swapped 'a' order and quadrant 2
    // as text, so equal results mean all three readers agree.
    write_binary_quadrant(33, -119, hills, 'i', objects);
    write_binary_quadrant(33, -118, hills, 'a', objects);
    write_text_quadrant(33, -117, hills, objects);
    load_region();
    for (int i = 0; i < QUAD_I; i++)
        for (int j = 0; j < QUAD_J; j++)
            for (int c = 1; c < 3; c++) {
                int ic = i + QUAD_I * c;
                EXPECT_EQ(planediv[i][j], planediv[ic][j]);
                EXPECT_EQ(on_water[i][j][0], on_water[ic][j][0]);
                // The tolerance covers float rounding of the two readings; for c = 2 the
                // difference is 400.
                EXPECT_NEAR(planez[ic][j] - planez[i][j], 200.0f * c, 0.01f);
            }
    // The water flag of point (10, 10) makes triangle 0 of cell (10, 10) sea with colour 79, but
    // not triangle 1.
    EXPECT_EQ(on_water[10][10][0], 1);
    EXPECT_EQ(planecol[10][10][0], 79);
    EXPECT_EQ(on_water[10][10][1], 0);
    // Quadrants 3..5 have no files: open sea.
    EXPECT_EQ(on_water[5][QUAD_J + 5][0], 1);
}

// The rise over one row spacing that the slope test of cell (0, 0), triangle 0 (corners
// A (0, 0), B (1, 0), C (0, 1)) sees as exactly the given slope.
static float rise_for_slope(float slope)
{
    float dy = planey[0][1] - planey[0][0];
    // The product alone may land one float step off, so the nudging below makes z / dy compare
    // equal to slope. This matters at 0.15, where a value just under it gives another colour and
    // no cliff.
    float z = slope * dy;
    while (z / dy < slope) z = std::nextafter(z, 1e9f);
    while (z / dy > slope) z = std::nextafter(z, -1e9f);
    return z;
}

TEST_F(terrain, slope_colours_cliffs_and_text_flags)
{
    read_database({});
    struct slope_case {
        float slope;
        int colour, cliff;
    };
    // Colour rises with slope from 65 on flat land to 78, and a triangle becomes cliff from a
    // slope of 0.15: 0.1499 still gives colour 74 and no cliff, while 0.15 gives 75 and a cliff.
    const slope_case cases[] = {{0.0f, 65, 0}, {0.05f, 68, 0},  {0.1499f, 74, 0}, {0.15f, 75, 1},
                                {0.3f, 76, 1}, {0.6f, 78, 1},   {2.0f, 78, 1}};
    // A first load with no rise fills planey, which rise_for_slope reads before each case's own
    // load.
    load_with_rise(0.0f);
    for (const slope_case& c : cases) {
        SCOPED_TRACE(c.slope);
        load_with_rise(rise_for_slope(c.slope));
        // The loaded height must keep the exact slope the case asked for.
        EXPECT_FLOAT_EQ(planez[0][1] / (planey[0][1] - planey[0][0]), c.slope);
        EXPECT_EQ(planecol[0][0][0], c.colour);
        EXPECT_EQ(on_cliff[0][0][0], c.cliff);
        // Cell (30, 30) lies away from the raised point and must stay flat and plain.
        EXPECT_EQ(on_cliff[30][30][0], 0);
        EXPECT_EQ(planecol[30][30][0], 65);
        EXPECT_EQ(on_water[20][30][0], 0);  // text flag 2
    }
}

TEST_F(terrain, lights_ships_and_carrier)
{
    read_database({airport_line("KAAA", "Field", 33.5f, -118.5f, 9, 'x', 90, 5000, 100, 0)});
    // Sea in the south-west quadrant west of a north-south shore whose cells at i = 30 are half
    // water: the cells at i = 29 have exactly one land triangle beside them.
    auto coast = [](int L, int M, int i, int j) {
        test_point p = flat_land(0)(L, M, i, j);
        if (i < 30) p.flags[1] = p.flags[2] = 1;
        if (i == 30) p.flags[2] = 1;
        return p;
    };
    // Only quadrants 0 and 1 get files; the loops below look at quadrant 0's cells only.
    write_binary_quadrant(33, -119, coast);
    write_binary_quadrant(33, -118, flat_land(0));
    load_region();
    int lit = 0, carriers = 0, ships = 0;
    for (int i = 0; i < QUAD_I; i++)
        for (int j = 0; j < QUAD_J; j++) {
            for (int t = 0; t < 2; t++) {
                if (!light_on_poly[i][j][t]) continue;
                lit++;
                // A lit triangle is never water, field or cliff, and each of its three city lights
                // must fall within the x span of its cell, with 1 m to spare.
                EXPECT_FALSE(on_water[i][j][t] || on_field[i][j][t] || on_cliff[i][j][t]);
                for (int n = 0; n < 3; n++) {
                    int ia, ja, ib, jb, ic, jc;
                    convert_ij_dxy(i, j, t, ia, ja, ib, jb, ic, jc, planediv[i][j]);
                    EXPECT_TRUE(cityx[i][j][t][n] > fltmin2(planex[i][j], planex[i][j + 1]) - 1 &&
                                cityx[i][j][t][n] < fltmax2(planex[i + 1][j], planex[i + 1][j + 1]) + 1);
                }
            }
            carriers += carr_on_poly[i][j];
            ships += boat_on_poly[i][j];
            // Every vessel found must sit in column 29, with both triangles of its cell water.
            if (carr_on_poly[i][j] || boat_on_poly[i][j]) {
                EXPECT_EQ(i, 29);  // the one water column beside the shore
                EXPECT_TRUE(on_water[i][j][0] && on_water[i][j][1]);
            }
        }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(carriers, 1);
    EXPECT_LT(ships, 30);
    EXPECT_EQ(carr_on_poly[29][1] + boat_on_poly[29][1], 1);  // the first shore cell holds a vessel
    // Triangles around the airfield are lit (one in ten elsewhere).
    int near_field = 0, near_lit = 0;
    for (int i = 0; i < GRID_I - 1; i++)
        for (int j = 0; j < GRID_J - 1; j++)
            if (on_field[i][j][0] && i + 3 < GRID_I - 1 && !on_field[i + 3][j][0] && !on_water[i + 3][j][0]) {
                near_field++;
                near_lit += light_on_poly[i + 3][j][0];
            }
    EXPECT_GT(near_field, 0);
    EXPECT_EQ(near_lit, near_field);
}

TEST_F(terrain, broken_terrain_files_give_the_programs_alert)
{
    read_database({});
    struct broken_case {
        const char* what;
        std::string content;
        bool text;
        const char* alert;  // nullptr: read as open sea without an alert
    };
    // Mirrors the five header lines that write_text_quadrant puts before the points.
    std::string text_head = "I\n3 version\na\nb\nc\n";
    // An unreadable head (empty file, unknown first byte, version 5) leaves the quadrant as open
    // sea without an alert. Data cut short after a valid head ends loading with the scanning
    // alert.
    const broken_case cases[] = {
        {"empty binary", "", false, nullptr},
        {"unknown first byte", "x\3\0\0\0", false, nullptr},
        {"other version", std::string("i\5\0\0\0", 5), false, nullptr},
        {"binary cut short", std::string("i\4\0\0\0\0\0", 7), false, "File-scanning error!"},
        {"text cut short", text_head + "33 -119 0 0 0 0 0 0\n", true, "File-scanning error!"},
        {"text letter for a number", text_head + "33 -119 zero 0 0 0 0 0\n", true, "File-scanning error!"},
    };
    for (const broken_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = quadrant_path(33, -119, c.text);
        // Writing both formats creates both folders; both files are then removed so that only the
        // case's own file exists when loading.
        write_binary_quadrant(33, -119, flat_land(0));  // make the folders
        write_text_quadrant(33, -119, flat_land(0));
        std::remove(quadrant_path(33, -119, false).c_str());
        std::remove(quadrant_path(33, -119, true).c_str());
        // Binary mode writes the text cases byte for byte as well.
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(c.content.data(), 1, c.content.size(), f);
        std::fclose(f);
        std::string alert = load_expecting_alert();
        EXPECT_EQ(alert, c.alert ? c.alert : "");
        if (!c.alert) {
            // Without an alert, the quadrant must read as sea.
            EXPECT_EQ(on_water[3][3][0], 1);
        }
        // Removed so the next case starts without it.
        std::remove(path.c_str());
    }
    // A text quadrant without the value 1 after its points.
    write_text_quadrant(33, -119, flat_land(10), {}, 2);
    EXPECT_EQ(load_expecting_alert(), "Env file checkpoint busted!");
    std::remove(quadrant_path(33, -119, true).c_str());
    // Objects whose cell lies outside the quadrant.
    write_binary_quadrant(33, -119, flat_land(10), 'i', {{2, 33.5f, -118.5f, 100, 59, 3}});
    EXPECT_EQ(load_expecting_alert(), "Env file object outside its quadrant!");
    // A negative j is outside as well.
    write_binary_quadrant(33, -119, flat_land(10), 'i', {{4, 33.5f, -118.5f, 100, 3, -1}});
    EXPECT_EQ(load_expecting_alert(), "Env file object outside its quadrant!");
    // An object type the file format does not know.
    write_binary_quadrant(33, -119, flat_land(10), 'i', {{8, 33.5f, -118.5f, 100, 3, 3}});
    EXPECT_EQ(load_expecting_alert(), "Env file object of unknown type!");
    // Good objects of every kind are read through.
    write_binary_quadrant(33, -119, flat_land(10), 'i',
                          {{2, 33.5f, -118.5f, 100, 3, 3}, {3, 33.5f, -118.5f, 300, 58, 78}, {6, 33.5f, -118.5f, 300, 0, 0}});
    // The height check confirms the points were read and not replaced by sea.
    EXPECT_EQ(load_expecting_alert(), "");
    EXPECT_FLOAT_EQ(planez[3][3], 10.0f);
}

TEST_F(terrain, cut_and_damaged_quadrants_end_in_an_alert_or_read_through)
{
    read_database({});
    std::vector<test_object> objects = {{2, 33.5f, -118.5f, 100, 30, 39}, {3, 33.6f, -118.4f, 500, 35, 47}};
    // Each format in turn is damaged from an intact file with objects. Loading may read through or
    // end in one of the four known alerts, but never in any other.
    for (int text = 0; text < 2; text++) {
        if (text)
            write_text_quadrant(33, -119, tilted_land(300, 100), objects);
        else
            write_binary_quadrant(33, -119, tilted_land(300, 100), 'i', objects);
        std::string path = quadrant_path(33, -119, text);
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::string whole;
        // The intact file is read whole so every damaged copy starts from the same bytes.
        for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) whole += static_cast<char>(c);
        std::fclose(f);
        // A fixed seed makes the forty cuts and byte flips the same on every run.
        sim_srand(7);
        for (int n = 0; n < 40; n++) {
            std::string bad = whole;
            // Odd rounds cut the file to a random shorter length, and even rounds flip eight
            // random bytes by XOR with 0x5a. The factor 0.999 keeps both the length and the index
            // below the file size.
            if (n % 2)
                bad.resize(static_cast<size_t>(fltrand(0.0f, 0.999f) * whole.size()));
            else
                for (int k = 0; k < 8; k++) bad[static_cast<size_t>(fltrand(0.0f, 0.999f) * bad.size())] ^= 0x5a;
            f = std::fopen(path.c_str(), "wb");
            std::fwrite(bad.data(), 1, bad.size(), f);
            std::fclose(f);
            std::string alert = load_expecting_alert();
            // An empty alert means the damaged file read through.
            if (!alert.empty()) {
                EXPECT_TRUE(alert == "File-scanning error!" || alert == "Env file checkpoint busted!" ||
                            alert == "Env file object outside its quadrant!" || alert == "Env file object of unknown type!")
                    << alert;
            }
        }
        // Removed so the text round reads only its own file.
        std::remove(path.c_str());
    }
}

TEST_F(terrain, no_files_are_read_at_or_above_100000_ft)
{
    read_database({});
    // Land at height 100 tells a read file from sea.
    write_binary_quadrant(33, -119, flat_land(100));
    // At exactly 100000 ft the quadrant is not read, so the cell is sea at height 0.
    flt.h = 100000.0f * con.fttomtrs;
    load_region();
    EXPECT_EQ(on_water[3][3][0], 1);
    EXPECT_FLOAT_EQ(planez[3][3], 0.0f);
    // One foot lower, the same file is read.
    flt.h = 99999.0f * con.fttomtrs;
    load_region();
    EXPECT_EQ(on_water[3][3][0], 0);
    EXPECT_FLOAT_EQ(planez[3][3], 100.0f);
}

// A tiny world of four columns of tilted quadrants for the region moves.
class region_move : public terrain {
protected:
    void SetUp() override
    {
        terrain::SetUp();
        // KBBB at 118.5 W lies inside the first region, and KAAA at 115.5 W lies inside only after
        // an eastward move.
        read_database({airport_line("KAAA", "East", 34.5f, -115.5f, 9, 'x', 90, 5000, 100, 0),
                       airport_line("KBBB", "West", 33.5f, -118.5f, 9, 'x', 90, 5000, 100, 0)});
        // Quadrants from 32 to 35 N and 120 to 115 W cover every region the moves below reach;
        // tilted_land(300, 100) rises 100 per degree east and 300 per degree north.
        for (int L = 32; L <= 35; L++)
            for (int M = -120; M <= -115; M++) write_binary_quadrant(L, M, tilted_land(300, 100));
        load_region();
        // Arbitrary aircraft and viewpoint cells whose shift the move tests check.
        env.i_aircraft = 100;
        env.j_aircraft = 70;
        env.i_viewpoint = 101;
        env.j_viewpoint = 71;
    }
    // A point that some flattened airfield cell has moved.
    static bool flattened(int i, int j)
    {
        // A point is a corner of up to four cells; only triangle 0 of each is checked for field.
        for (int a = i - 1; a <= i; a++)
            for (int b = j - 1; b <= j; b++)
                if (a >= 0 && b >= 0 && a < GRID_I - 1 && b < GRID_J - 1 && on_field[a][b][0]) return true;
        return false;
    }
    // Heights continue across every quadrant seam, and columns never fold over.
    void expect_continuous()
    {
        for (int i = 0; i < GRID_I - 1; i++)
            for (int j = 0; j < GRID_J - 1; j++) {
                ASSERT_GT(planex[i + 1][j], planex[i][j]) << i << " " << j;
                ASSERT_GT(planey[i][j + 1], planey[i][j]) << i << " " << j;
                // Points moved by flattening break the gradient and are skipped.
                if (flattened(i, j) || flattened(i + 1, j) || flattened(i, j + 1)) continue;
                // 100 per degree over 59 columns gives 1.695 per column, and 300 per degree over
                // 79 rows gives 3.797 per row.
                ASSERT_NEAR(planez[i + 1][j] - planez[i][j], 100.0f / 59, 0.01f) << i << " " << j;
                ASSERT_NEAR(planez[i][j + 1] - planez[i][j], 300.0f / 79, 0.01f) << i << " " << j;
            }
    }
    // Every quadrant's reference follows its terrain: a point converts to where it lies.
    void expect_references_follow_terrain()
    {
        // Takes point (20, 30) of each of the six quadrants. Its latitude comes from its y and its
        // longitude from the quadrant's west edge plus 20/59 degree, so x_with_latlon must return
        // its x within 1 m.
        for (int q = 0; q < 6; q++) {
            int i = 59 * (q % 3) + 20, j = 79 * (q / 3) + 30;
            float lat = lat_with_y(planey[i][j]);
            float lon = env.lon_wes + (q % 3) + 20.0f / 59;
            EXPECT_NEAR(x_with_latlon(lat, lon), planex[i][j], 1.0f) << q;
        }
    }
};

TEST_F(region_move, eastward_move_shifts_the_grid_by_59)
{
    float x_before = planex[120][40], y_before = planey[120][40], z_before = planez[120][40];
    flt.lat = 34.0f;
    flt.lon = -119 + 2.04f;
    // At 2.04 degrees east of the west edge the region stays; at 2.06 it shifts one quadrant east,
    // so the threshold lies between.
    EXPECT_EQ(move_region(), 0);
    flt.lon = -119 + 2.06f;
    EXPECT_EQ(move_region(), 1);
    EXPECT_EQ(env.lon_wes, -118);
    EXPECT_EQ(env.lat_sou, 33);
    // Cell indices drop by 59: aircraft 100 becomes 41, viewpoint 101 becomes 42, and old point
    // 120 becomes 61 with the same x, y and z.
    EXPECT_EQ(env.i_aircraft, 100 - 59);
    EXPECT_EQ(env.j_aircraft, 70);
    EXPECT_EQ(env.i_viewpoint, 101 - 59);
    EXPECT_FLOAT_EQ(planex[120 - 59][40], x_before);
    EXPECT_FLOAT_EQ(planey[120 - 59][40], y_before);
    EXPECT_FLOAT_EQ(planez[120 - 59][40], z_before);
    EXPECT_EQ(move_region(), 0);  // the aircraft is in the middle again
    expect_continuous();
    expect_references_follow_terrain();
    // The region now spans 118 W to 115 W, so KAAA at 115.5 W is inside and KBBB at 118.5 W is
    // not.
    EXPECT_EQ(apt_inreg[0], 1);
    EXPECT_EQ(apt_inreg[1], 0);
}

TEST_F(region_move, moves_in_every_direction_keep_the_terrain_continuous)
{
    struct move_case {
        float lat, lon;
        int lat_sou, lon_wes, di, dj;
    };
    // The moves run in order, each from the region the previous one left. From 33 N, 119 W, a
    // point 0.9 degree east of the west edge moves the region west to 120 W (+59). Then 33.4 N
    // moves it south (+79) and 34.6 N back north. Finally 117 W, three degrees east of 120 W,
    // moves it east to 119 W.
    const move_case moves[] = {
        {34.0f, -118.1f, 33, -120, 59, 0},   // west
        {33.4f, -118.5f, 32, -120, 0, 79},   // south
        {34.6f, -118.5f, 33, -120, 0, -79},  // north
        {34.0f, -117.0f, 33, -119, -59, 0},  // east
    };
    for (const move_case& m : moves) {
        SCOPED_TRACE(testing::Message() << m.lat << " " << m.lon);
        int i0 = env.i_aircraft, j0 = env.j_aircraft;
        // For a shift of +59 or +79, point 60 ends at 119 or 139; for -59 or -79, point 100 ends
        // at 41 or 21. Both stay in the grid.
        int si = m.di < 0 ? 100 : 60, sj = m.dj < 0 ? 100 : 60;  // a point that stays in the region
        float x = planex[si][sj], y = planey[si][sj];
        flt.lat = m.lat;
        flt.lon = m.lon;
        EXPECT_EQ(move_region(), 1);
        EXPECT_EQ(env.lat_sou, m.lat_sou);
        EXPECT_EQ(env.lon_wes, m.lon_wes);
        EXPECT_EQ(env.i_aircraft, i0 + m.di);
        EXPECT_EQ(env.j_aircraft, j0 + m.dj);
        EXPECT_FLOAT_EQ(planex[si + m.di][sj + m.dj], x);
        EXPECT_FLOAT_EQ(planey[si + m.di][sj + m.dj], y);
        expect_continuous();
        expect_references_follow_terrain();
    }
}

TEST(terrain_fields, fractal_relief_keeps_corners_and_range)
{
    sim_srand(3);
    static float a[9][9];
    for (auto& row : a)
        for (float& v : row) v = 0.0f;
    a[0][0] = 1.0f;
    a[8][8] = -1.0f;
    // Refines the 9 by 9 array from corner (0, 0) to (8, 8) with row stride 9 and range -4 to 4.
    fractalize(0, 0, 8, 8, &a[0][0], 9, -4.0f, 4.0f, 0, 2);
    EXPECT_EQ(a[0][0], 1.0f);
    EXPECT_EQ(a[8][8], -1.0f);
    // The checks require the set corners to keep their values, corner (0, 8) to stay 0, the centre
    // to change and every value to stay within 8.
    EXPECT_EQ(a[0][8], 0.0f);
    EXPECT_NE(a[4][4], 0.0f);
    for (auto& row : a)
        for (float v : row) EXPECT_LE(std::fabs(v), 1.0f + 4.0f + 2.0f + 1.0f);
}

TEST(terrain_fields, cloud_deck_and_storm_grid_stay_in_range)
{
    fill_constants();
    sim_srand(5);
    const float h = 1000.0f * con.fttomtrs;
    // The checks treat cloud points 16 to 24 in i and 8 to 16 in j as sector (2, 1): heights from
    // -2000 ft to 0 and colours from 65 to 245.
    fill_a_sector_with_ocast(2, 1);
    for (int i = 16; i <= 24; i++)
        for (int j = 8; j <= 16; j++) {
            EXPECT_GE(cloudz[i][j], -2 * h);
            EXPECT_LE(cloudz[i][j], 0.0f);
            if (i < 24 && j < 16)
                for (int t = 0; t < 2; t++) {
                    EXPECT_GE(cloudcol[i][j][t], 65);
                    EXPECT_LE(cloudcol[i][j][t], 245);
                }
        }
    // Storm intensities in atm.wxr must stay between 0 and 1, with at least one storm among points
    // 200 to 400.
    gen_wx_for_sec(4);
    int storms = 0;
    for (int i = 200; i <= 400; i++)
        for (int j = 200; j <= 400; j++) {
            ASSERT_GE(atm.wxr[i][j], 0.0f);
            ASSERT_LE(atm.wxr[i][j], 1.0f);
            storms += atm.wxr[i][j] > 0.0f;
        }
    EXPECT_GT(storms, 0);
}

TEST(terrain_fields, point_in_grid_triangle)
{
    // A 1000 m square cell at the origin, corners A (0, 0), B (1, 0), C (0, 1).
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++) {
            planex[i][j] = 1000.0f * i;
            planey[i][j] = 1000.0f * j;
        }
    struct tri_case {
        float x, y;
        int in;
    };
    // Triangle 0 is the half where x + y stays below 1000 m: (100, 800) is inside at 900, and
    // (700, 700) is outside at 1400.
    const tri_case cases[] = {{250, 250, 1}, {100, 800, 1}, {700, 700, 0}, {-10, 500, 0}, {500, -10, 0}};
    for (const tri_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        EXPECT_EQ(ontri(0, 0, 1, 0, 0, 1, c.x, c.y), c.in);
    }
    // The other triangle of the cell: A (1, 1), B (0, 1), C (1, 0).
    EXPECT_EQ(ontri(1, 1, 0, 1, 1, 0, 700, 700), 1);
    // The other triangle holds the upper half, so (250, 250) is not in it.
    EXPECT_EQ(ontri(1, 1, 0, 1, 1, 0, 250, 250), 0);
}

TEST(latlon, quadrant_column_and_row_choice)
{
    fill_constants();
    env.lat_sou = 33;
    env.lon_wes = -119;
    planex[0][0] = planey[0][0] = 0.0f;
    // Each column c and row r gets its own reference longitude and x, all distinct, so the result
    // shows which reference x_with_latlon chose.
    for (int c = 0; c < 3; c++)
        for (int r = 0; r < 2; r++) {
            env.lonwes_ref[c][r] = -119.0f + c;
            env.planex_ref[c][r] = 1.0e6f * (c + 1) + 1.0e5f * r;
        }
    float k = con.nmtomtrs * 60.0f;
    struct xy_case {
        float lat, lon;
        int c, r;
    };
    const xy_case cases[] = {
        {33.5f, -119.7f, 0, 0},  // west of the region: column 0
        {34.0f, -118.5f, 0, 1},  // latitude lat_sou + 1: row 1
        {33.99f, -117.5f, 1, 0},
        {33.99f, -118.0f, 0, 0},  // halves round away from zero: -118.5 -> -119
        {35.5f, -115.2f, 2, 1},  // beyond the north-east corner
    };
    for (const xy_case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.lat << " " << t.lon);
        // Each case's x is its longitude distance from the chosen reference at 60 nm per degree,
        // shrunk by cos(latitude), plus that reference's x.
        float expected = (t.lon - env.lonwes_ref[t.c][t.r]) * k * std::cos(t.lat * con.degtorad) + env.planex_ref[t.c][t.r];
        EXPECT_FLOAT_EQ(x_with_latlon(t.lat, t.lon), expected);
    }
    // With planey[0][0] = 0 at lat_sou 33, 34.5 N lies 1.5 degrees north, 166,680 m; lat_with_y
    // must invert it.
    EXPECT_FLOAT_EQ(y_with_lat(34.5f), 1.5f * k);
    EXPECT_FLOAT_EQ(lat_with_y(1.5f * k), 34.5f);
}

// A quadrant whose heights are not numbers, or a file that is not a terrain file at all, is
// told once and shown as open sea; the other quadrants read normally.
TEST_F(terrain, unusable_quadrants_are_told_once_and_become_sea)
{
    read_database({});
    // Point (7, 9) of quadrant 0 gets a height that is not a number.
    auto broken = [](int L, int M, int i, int j) {
        test_point p = flat_land(100.0f)(L, M, i, j);
        if (i == 7 && j == 9) p.z = NAN;
        return p;
    };
    write_binary_quadrant(33, -119, broken);
    write_binary_quadrant(33, -118, flat_land(100.0f));
    std::string garbage = quadrant_path(33, -117, false);
    // Written first so its folder exists, then overwritten with text that is no terrain file.
    write_binary_quadrant(33, -117, flat_land(100.0f));
    std::ofstream(garbage, std::ios::binary | std::ios::trunc) << "garbage, not a terrain file\n";
    int alerts = headless_alert_count();
    load_region();
    // Exactly one alert each comes from quadrants 0 and 2; quadrant 1 reads as land at 100, the
    // other two as sea at 0.
    EXPECT_EQ(headless_alert_count(), alerts + 2);
    for (int q = 0; q < 3; q++) {
        SCOPED_TRACE(q);
        int i = QUAD_I * q + 20;
        EXPECT_EQ(on_water[i][20][0], q == 1 ? 0 : 1);
        EXPECT_FLOAT_EQ(planez[i][20], q == 1 ? 100.0f : 0.0f);
    }
    // Read again (a region move): told no more.
    load_region();
    // A second load repeats no alert, so each bad quadrant is told only once.
    EXPECT_EQ(headless_alert_count(), alerts + 2);
}

}  // namespace
}  // namespace sylvair
