// record_file_test.cpp -- the record-format scanners: value and row lines, strings, terminators,
// binary byte orders, checkpoints, headers and the scan-error alerts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "aircraft/aircraft_fixture.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace sylvair {
namespace {

// Test fixture for the record-format scanners. Each test writes a small file into the sandbox and
// opens it as the input stream `inf`, which the scanner calls then read from.
class record_file : public aircraft_sandbox {
protected:
    // Writes text as file "f" and opens it in text mode for version 35.
    int open_text(const std::string& text, int must_match = 1)
    {
        write_text("f", text);
        C_to_C("f", pln.C_file);
        // Returns 1 when the header letter and version 35 are accepted and 0 otherwise. With
        // must_match 1, a wrong version ends the program instead of returning, as the
        // wrong-version test shows.
        return inf_open(path_of("f").c_str(), KIND_ANY, 35, must_match);
    }
    void TearDown() override
    {
        // `inf` can still be open when a test body ends, so it is closed here before the sandbox's
        // own teardown runs.
        inf.close();
        aircraft_sandbox::TearDown();
    }
};

TEST_F(record_file, value_lines_read_a_number_and_skip_the_comment)
{
    // Trace of the reads: intscan takes 1 and drops "deg", then takes 7. It skips the two blank
    // lines to reach -3. bolscan gives 0 for 2 and for -1, and 1 only for 1. fltscan reads 0.25e1
    // as 2.5.
    ASSERT_EQ(open_text("I\n35 version\n1 deg\n7 next\n\n\n  -3   after blank lines\n2\n-1\n1\n0.25e1 x\n"), 1);
    EXPECT_EQ(intscan("f"), 1);  // the label goes with the rest of the line
    EXPECT_EQ(intscan("f"), 7);
    EXPECT_EQ(intscan("f"), -3);
    EXPECT_EQ(bolscan("f"), 0);  // only 1 is true
    EXPECT_EQ(bolscan("f"), 0);
    EXPECT_EQ(bolscan("f"), 1);
    EXPECT_FLOAT_EQ(fltscan("f"), 2.5f);
}

// A whole-number field holding a fraction or an exponent is refused, naming the line and the
// value, rather than read as its leading digits (3.4e38 would read 3 and leave .4e38 behind).
TEST_F(record_file, whole_numbers_refuse_fractions_and_exponents)
{
    const struct { const char* body; int nosn; const char* line2; } cases[] = {
        {"1.5 deg\n", 0, "Line 3 holds 1.5 where a whole number belongs."},
        {"\n\n1e39\n", 0, "Line 5 holds 1e39 where a whole number belongs."},
        {"3.4e38 -1 2\n", 1, "Line 3 holds 3.4e38 where a whole number belongs."},
        {"7 12E2\n", 2, "Line 3 holds 12E2 where a whole number belongs."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        ASSERT_EQ(open_text(std::string("I\n35 version\n") + c.body), 1);
        // exit_lines runs the call and returns the exit alert's lines joined by '|'. That is the
        // form the expected strings are written in.
        std::string lines = exit_lines([&] {
            if (c.nosn == 2) intscanNOSN("f");
            c.nosn ? intscanNOSN("f") : intscan("f");
        });
        EXPECT_EQ(lines, std::string("A whole number was expected!|") + c.line2 + "|file:|f");
    }
}

TEST_F(record_file, rows_hold_several_values_on_one_line)
{
    // The NOSN readers take successive values from one line without moving on. rln then drops the
    // rest of that line, so stringscan starts on the next line.
    ASSERT_EQ(open_text("I\n35 version\n1 2.5 1 extra values ignored\nnext 9\n"), 1);
    EXPECT_EQ(intscanNOSN("f"), 1);
    EXPECT_FLOAT_EQ(fltscanNOSN("f"), 2.5f);
    EXPECT_EQ(bolscanNOSN("f"), 1);
    rln("f");
    char s[400];
    stringscan(s, "f", 400);
    EXPECT_STREQ(s, "next 9");
}

TEST_F(record_file, strings_keep_blanks_and_are_cut_to_the_buffer)
{
    std::string long_line(450, 'x');
    ASSERT_EQ(open_text("I\n35 version\n\n  two blanks  \n" + long_line + "\nend\n"), 1);
    char s[400];
    // Filling the buffer with '?' means the empty line has to be written as a terminated empty
    // string for the check below to pass.
    std::memset(s, '?', sizeof s);
    stringscan(s, "f", 400);
    EXPECT_STREQ(s, "");
    stringscan(s, "f", 400);
    EXPECT_STREQ(s, "  two blanks  ");
    stringscan(s, "f", 400);
    // A 450-character line is cut so that a 400-byte buffer holds 398 characters. The next read
    // still starts on the following line, "end".
    EXPECT_EQ(std::strlen(s), 398u);
    stringscan(s, "f", 400);
    EXPECT_STREQ(s, "end");
}

TEST_F(record_file, carriage_return_and_crlf_terminators)
{
    // Header "A" with lone carriage returns; x_eln records which terminator the open found.
    ASSERT_EQ(open_text("A\r35 version\r12 a\rname line\r4\r"), 1);
    EXPECT_EQ(x_eln, '\r');
    EXPECT_EQ(intscan("f"), 12);
    char s[400];
    stringscan(s, "f", 400);
    EXPECT_STREQ(s, "name line");
    EXPECT_EQ(intscan("f"), 4);
    inf.close();

    // With CRLF terminators the same reads give the same values, so the '\n' after each '\r' is
    // not left behind as an empty line.
    ASSERT_EQ(open_text("I\r\n35 version\r\n12 a\r\nname line\r\n4\r\n"), 1);
    EXPECT_EQ(intscan("f"), 12);
    stringscan(s, "f", 400);
    EXPECT_STREQ(s, "name line");
    EXPECT_EQ(intscan("f"), 4);
}

TEST_F(record_file, unrecognised_headers_and_versions_return_zero_without_alert)
{
    int alerts = headless_alert_count();
    EXPECT_EQ(open_text("X\n35 version\n"), 0);
    EXPECT_EQ(open_text("I\n34 version\n", 0), 0);
    // A binary header whose letter is neither of the recognised byte-order letters is refused with
    // 0.
    write_text("b", std::string("z\x23\0\0\0", 5));
    EXPECT_EQ(inf_open(path_of("b").c_str(), KIND_BINARY, 35, 1), 0);
    EXPECT_EQ(inf_open(path_of("missing").c_str(), KIND_ANY, 35, 1), 0);
    // None of the four refusals above raises an alert.
    EXPECT_EQ(headless_alert_count(), alerts);
}

TEST_F(record_file, wrong_version_with_must_match_ends_the_program)
{
    std::string lines = exit_lines([&] { open_text("I\n34 version\n"); });
    EXPECT_EQ(lines, "The following file is the wrong version for this version of Sylvair:|" + path_of("f") +
                         "|Throw that file away. You should only use the files that came with the program."
                         "|You may have to build Sylvair again (./sylvair.sh) to restore its files.");
}

TEST_F(record_file, binary_files_in_both_byte_orders_read_the_same_values)
{
    float f = 1.225f;
    unsigned char fb[4];
    std::memcpy(fb, &f, 4);
    // Header letter 'i', version 35 as four bytes least significant first, the value 7, then the
    // float's bytes in host order.
    std::string little("i\x23\0\0\0\x07\0\0\0", 9);
    little.append(reinterpret_cast<char*>(fb), 4);
    std::string big("a\0\0\0\x23\0\0\0\x07", 9);
    // The 'a' file stores every field most significant byte first, so the float's bytes are
    // reversed here.
    for (int k = 3; k >= 0; k--) big.push_back(static_cast<char>(fb[k]));
    for (const std::string& bytes : {little, big}) {
        write_text("b", bytes);
        ASSERT_EQ(inf_open(path_of("b").c_str(), KIND_BINARY, 35, 1), 1);
        char s[400] = "kept";
        // In binary mode stringscan and rln consume nothing, so s keeps "kept" and the next
        // intscan still finds 7.
        stringscan(s, "b", 400);  // nothing is consumed in binary mode
        rln("b");
        EXPECT_STREQ(s, "kept");
        EXPECT_EQ(intscan("b"), 7);
        EXPECT_FLOAT_EQ(fltscanNOSN("b"), 1.225f);
        inf.close();
    }
}

TEST_F(record_file, binary_writer_header_reads_back)
{
    // ouf_open writes a binary header that inf_open accepts. The 99 is written raw in host byte
    // order.
    ASSERT_EQ(ouf_open(path_of("w").c_str(), KIND_BINARY, 35), 1);
    int v = 99;
    ouf.write(reinterpret_cast<char*>(&v), 4);
    ouf.close();
    ASSERT_EQ(inf_open(path_of("w").c_str(), KIND_BINARY, 35, 1), 1);
    EXPECT_EQ(intscan("w"), 99);
}

TEST_F(record_file, scan_errors_name_their_place)
{
    struct {
        const char* body;
        int reader;  // 0 intscan, 1 fltscan, 2 fltscanNOSN, 3 intscanNOSN, 4 bolscanNOSN, 5 stringscan
        const char* place;
    } cases[] = {
        {"12", 0, "rln middle"},        // no terminator after the last value
        {"abc\n", 0, "rln finish"},     // the number does not parse; the line skip reports first
        {"x.5\n", 1, "rln finish"},
        {"abc\n", 2, "fltscanNOSN"},
        {"abc\n", 3, "intscanNOSN"},
        {"\n", 4, "bolscanNOSN"},
        {"no terminator", 5, "stringscan"},
        {"99999999999\n", 0, "rln finish"},  // out of range for an int
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        ASSERT_EQ(open_text(std::string("I\n35 version\n") + c.body), 1);
        std::string lines = exit_lines([&] {
            char s[400];
            switch (c.reader) {
            case 0: intscan("f"); break;
            case 1: fltscan("f"); break;
            case 2: fltscanNOSN("f"); break;
            case 3: intscanNOSN("f"); break;
            case 4: bolscanNOSN("f"); break;
            default: stringscan(s, "f", 400); break;
            }
        });
        // Each scan error ends the program with this four-line alert naming the routine that
        // failed.
        EXPECT_EQ(lines, std::string("File-scanning error!|") + c.place + "|file:|f");
    }
}

TEST_F(record_file, checkpoints_carry_their_number)
{
    // The first checkpoint(101) matches. The next number in the file is 101 again, so asking for
    // 102 reports the number actually found.
    ASSERT_EQ(open_text("I\n35 version\n\n101 checkpoint\n\n\n101 checkpoint\n\n"), 1);
    checkpoint(101);
    std::string lines = exit_lines([] { checkpoint(102); });
    EXPECT_EQ(lines, "An error occurred during read-in of the aircraft file.|"
                     "Either the file has been corrupted,or it is not really an aircraft file.|"
                     "Wanted checkpoint 102, but got point 101.|");
    // A line slipped into the section before: the checkpoint's empty line holds data.
    ASSERT_EQ(open_text("I\n35 version\n\n101 checkpoint\n\n0 0 1 rudder\n\n102 checkpoint\n\n"), 1);
    checkpoint(101);
    lines = exit_lines([] { checkpoint(102); });
    EXPECT_EQ(lines, "An error occurred during read-in of the aircraft file.|"
                     "Either the file has been corrupted,or it is not really an aircraft file.|"
                     "Wanted checkpoint 102, but line 6 still holds data of the section before it.|");
}

TEST_F(record_file, writer_header_and_fixed_notation)
{
    // A text writer starts with "I" and the version line. Floats come out in fixed notation with
    // six decimals, so 1.225f is written as 1.225000.
    ASSERT_EQ(ouf_open(path_of("w").c_str(), KIND_ANY, 38), 1);
    ouf << 1.225f << " density\n" << 7 << " count\n";
    ouf.close();
    EXPECT_EQ(read_text(path_of("w")), "I\n38 version\n1.225000 density\n7 count\n");
}

TEST_F(record_file, unwritable_output_shows_the_save_alert)
{
    std::string bad = path_of("no such folder/w");
    int alerts = headless_alert_count();
    EXPECT_EQ(ouf_open(bad.c_str(), KIND_ANY, 38), 0);
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    EXPECT_STREQ(headless_last_alert(0), "I could not save the file! Could your disk be full?");
    EXPECT_EQ(headless_last_alert(1), bad);
    EXPECT_STREQ(headless_last_alert(3), "Try alt-tab to put this app in the background, make it writable (chmod u+w), "
                                         "and save again.");
}

TEST_F(record_file, ap_dir_builds_program_relative_paths)
{
    char out[400];
    // The result is dir, then the folder, then '/', then the file name. An empty folder adds no
    // slash, as the second call shows.
    ap_dir("airfoils", "naca0012_re3.afl", out);
    EXPECT_EQ(std::string(out), std::string(dir) + "airfoils/naca0012_re3.afl");
    ap_dir("", "world.rwx", out);
    EXPECT_EQ(std::string(out), std::string(dir) + "world.rwx");
}

}  // namespace
}  // namespace sylvair
