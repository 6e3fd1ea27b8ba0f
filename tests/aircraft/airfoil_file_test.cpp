// airfoil_file_test.cpp -- the airfoil and flap readers: row check, negative-drag rule,
// Reynolds spacing, zero-lift angle, missing and corrupted files.
#include <gtest/gtest.h>

#include <string>

#include "aircraft/aircraft_fixture.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/airfoil_file.h"
#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "platform/platform.h"

namespace sylvair {

namespace {

// The fixture builds paths into the sample airfoil folder and writes edited copies into the
// sandbox.
class airfoil_file : public aircraft_sandbox {
protected:
    std::string foil(const char* name) const { return std::string(dir) + "airfoils/" + name; }
    // A copy of a generated airfoil file with the row that starts "angle " replaced.
    std::string edited(const char* name, const std::string& row_start, const std::string& row)
    {
        std::string text = read_text(foil(name));
        // The leading newline and trailing space anchor the match to a whole row start, so "5.0"
        // cannot match "-5.0" or "15.0".
        size_t at = text.find("\n" + row_start + " ");
        // A missing row is reported here, but the edit still runs and the test goes on.
        EXPECT_NE(at, std::string::npos) << row_start;
        size_t end = text.find('\n', at + 1);
        // The replacement covers the old row up to its newline and keeps that newline.
        text.replace(at + 1, end - at - 1, row);
        write_text("edited.afl", text);
        return path_of("edited.afl");
    }
};

TEST_F(airfoil_file, generated_section_reads_into_its_slot)
{
    // The third argument picks Reynolds slot 1, so this 6-million section lands in Re[4][0][1].
    grabafoil(foil("naca2412_re6.afl").c_str(), 4, 1, 0);
    EXPECT_FLOAT_EQ(pln.Re[4][0][1], 6.0f);
    EXPECT_FLOAT_EQ(pln.alpha_max[4], 16.0f);
    EXPECT_FLOAT_EQ(afl.clM[4][1][0], 0.105f);
    EXPECT_NEAR(afl.al_zl[4][1][0], -2.1f, 1e-4f);
    // Data index 0 is +10 degrees, as the inline comments note.
    EXPECT_NEAR(afl.clpos[4][1][0][0], 0.105f * 12.1f, 0.02f);  // +10 deg, on the lift line
    EXPECT_NEAR(afl.cdpos[4][1][0][270], 1.82f, 0.01f);          // +90 deg, flat plate
    EXPECT_NEAR(afl.clneg[4][1][0][170], 0.0f, 1e-3f);           // -90 deg
    EXPECT_GT(afl.cdneg[4][1][0][0], 0.0f);
}

TEST_F(airfoil_file, zero_lift_angle_from_slope_and_intercept)
{
    std::string text = read_text(foil("naca2412_re3.afl"));
    size_t at = text.find("0.104000 lift slope");
    // Both replaced numbers are 8 characters wide, so the rest of the file is unchanged. The
    // zero-lift angle is -intercept / slope = -0.25 / 0.1 = -2.5 degrees.
    text.replace(at, 8, "0.100000");
    at = text.find("0.218400 lift at zero");
    text.replace(at, 8, "0.250000");
    write_text("edited.afl", text);
    grabafoil(path_of("edited.afl").c_str(), 4, 0, 0);
    EXPECT_FLOAT_EQ(afl.al_zl[4][0][0], -2.5f);
}

TEST_F(airfoil_file, negative_drag_is_tolerated_only_just_below_zero_angle)
{
    // A drag of -0.005 at -5 degrees is kept as read and lands at cdneg index 50.
    grabafoil(edited("naca0012_re3.afl", "-5.0", "-5.0 -0.005").c_str(), 10, 0, 0);
    EXPECT_FLOAT_EQ(afl.cdneg[10][0][0][50], -0.005f);
    // The same small negative drag at +5 degrees stops the load. Slot 10 is named "vertical stab
    // number one" in the message.
    std::string path = edited("naca0012_re3.afl", "5.0", "5.0 -0.005");
    std::string lines = exit_lines([&] { grabafoil(path.c_str(), 10, 0, 0); });
    EXPECT_EQ(lines, "An airfoil used by this aircraft has negative drag at some angle of attack!|"
                     "The name of the airfoil file is: " + path +
                     "|The foil file is used by vertical stab number one."
                     "|This is not possible! Modify the airfoil in 'Foilwright' to have positive drag.");
    // At -5 degrees, -0.02 is already too negative to tolerate.
    path = edited("naca0012_re3.afl", "-5.0", "-5.0 -0.02");
    EXPECT_NE(exit_lines([&] { grabafoil(path.c_str(), 0, 0, 0); }).find("negative drag"), std::string::npos);
}

TEST_F(airfoil_file, misaligned_row_is_reported_with_the_report_line)
{
    // Writing 10.1 where 10.0 is expected breaks the angle sequence.
    std::string path = edited("naca0012_re3.afl", "10.0", "10.1 1.0 0.02");
    // exit_lines joins the exit messages with '|'.
    std::string lines = exit_lines([&] { grabafoil(path.c_str(), 8, 0, 0); });
    EXPECT_EQ(lines, "An error occurred during read-in of the airfoil file.|"
                     "Either the file has been corrupted, or it is not really an airfoil file.|"
                     "The corrupted file is:|" + path);
    // Two values per line instead of rows read the same as long as the order holds.
    std::string text = read_text(foil("naca0012_re3.afl"));
    size_t at = text.find("\n-20.0 ");
    // Turning the newline before -20.0 into a space puts two rows on one line.
    text[at] = ' ';
    write_text("joined.afl", text);
    grabafoil(path_of("joined.afl").c_str(), 8, 0, 0);
    EXPECT_FLOAT_EQ(pln.alpha_max[8], 15.0f);
}

TEST_F(airfoil_file, reynolds_sets_must_be_a_million_apart)
{
    C_to_C(foil("naca2412_re3.afl").c_str(), pln.Rafl0[4]);
    C_to_C(foil("naca2412_re6.afl").c_str(), pln.Rafl1[4]);
    // diffRe makes load_part_airfoils read both Rafl0 and Rafl1 for part 4.
    pln.diffRe[4] = 1;
    load_part_airfoils(4);  // 3 and 6 million
    pln.Re[4][0][0] = 3.0f;
    pln.Re[4][0][1] = 4.0f;
    // Values of 3.0 and 4.0 are exactly 1 million apart and pass.
    checkRediff("a", "b", 4, 0);
    // At 3.5, the 0.5 million gap makes checkRediff exit with the message below.
    pln.Re[4][0][1] = 3.5f;
    std::string lines = exit_lines([] { checkRediff("a", "b", 4, 0); });
    EXPECT_EQ(lines, "You are attempting Reynolds number interpolation with two airfoils of similar Reynolds numbers.|a|b|"
                     "You must use Reynolds numbers at lest 1 meg apart for Re interpolation.");
}

TEST_F(airfoil_file, missing_and_corrupted_airfoils)
{
    std::string missing = foil("nothing.afl");
    // Slot 0 is named "prop 1" in the missing-file message.
    EXPECT_EQ(exit_lines([&] { grabafoil(missing.c_str(), 0, 0, 0); }),
              "An airfoil file that is required by the aircraft you are attempting to fly could not be found.|"
              "The name of the airfoil file is: " + missing + "|The foil file is used by prop 1.|"
              "Make sure the missing airfoil file is in the 'airfoils' folder.");
    // A flap file saved under an airfoil name is found but rejected as corrupted. Slot 6 is named
    // "wing number two".
    write_text("flap.afl", read_text(std::string(dir) + "flaps/slotted.flp"));
    std::string path = path_of("flap.afl");
    EXPECT_EQ(exit_lines([&] { grabafoil(path.c_str(), 6, 0, 0); }),
              "An airfoil file that is required by the aircraft you are attempting to fly is corrupted.|"
              "The name of the airfoil file is: " + path + "|The foil file is used by wing number two.|Revert to back-up.");
}

TEST_F(airfoil_file, flap_file_reads_fifty_one_rows)
{
    // The flap file fills 51 rows of lift, drag and moment, indices 0 to 50.
    read_flap_file((std::string(dir) + "flaps/slotted.flp").c_str());
    EXPECT_FLOAT_EQ(pln.clflap[10], 0.40f);
    EXPECT_FLOAT_EQ(pln.cdflap[30], 0.045f);
    EXPECT_FLOAT_EQ(pln.cmflap[50], -0.30f);
    // Row 15 is compared with a tolerance rather than exactly.
    EXPECT_NEAR(pln.clflap[15], 0.60f, 1e-5f);

    std::string missing = path_of("none.flp");
    EXPECT_EQ(exit_lines([&] { read_flap_file(missing.c_str()); }),
              "The flap file that is required by the aircraft you are attempting to fly could not be found.|"
              "The name of the missing flap file is: |" + missing + "|Make sure the missing flap file is in the 'flaps' folder.");
    std::string text = read_text(std::string(dir) + "flaps/slotted.flp");
    // Overwriting the "20" that starts a row with "xx" makes that row unreadable.
    text.replace(text.find("\n20 ") + 1, 2, "xx");
    write_text("bad.flp", text);
    std::string bad = path_of("bad.flp");
    EXPECT_EQ(exit_lines([&] { read_flap_file(bad.c_str()); }),
              "An error occurred during read-in of the flaps file.|"
              "Either the file has been corrupted, or it is not really a flaps file. The corrupted flaps file is: |" +
                  bad + "|Re-generate the flaps file by opening it up with the 'Foilwright' application and then saving it.");
}

}  // namespace
}  // namespace sylvair
