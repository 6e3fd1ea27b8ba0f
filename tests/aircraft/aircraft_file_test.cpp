// aircraft_file_test.cpp -- the aircraft file reader and writer: round trips of the sample
// aircraft, unit conversions and the values derived while reading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "aircraft/aircraft_file.h"
#include "aircraft/aircraft_fixture.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "core/records.h"

namespace sylvair {
namespace {

class aircraft_file : public aircraft_sandbox {
protected:
    // Reads the aircraft file at path into pln, as the loader does before deriving anything.
    void read(const std::string& path)
    {
        C_to_C("test.acf", pln.C_file);
        ASSERT_EQ(inf_open(path.c_str(), KIND_AIRCRAFT, ACF_VERSION, 1), 1);
        read_plane_file();
        inf.close();
    }
    // Reads the trainer with one labelled value changed.
    void read_trainer_with(const std::string& label, const std::string& value)
    {
        std::string text = read_text(sample_path(sample_files[0]));
        write_text("test.acf", set_value(text, label, value));
        read(path_of("test.acf"));
    }
};

TEST_F(aircraft_file, writer_reproduces_every_sample_and_reads_back_equal)
{
    static planestruct first;
    for (const char* name : sample_files) {
        SCOPED_TRACE(name);
        std::memset(&pln, 0, sizeof pln);
        read(sample_path(name));
        first = pln;
        ASSERT_EQ(write_plane_file(path_of("copy.acf").c_str()), 1);
        EXPECT_EQ(read_text(path_of("copy.acf")), read_text(sample_path(name)));
        std::memset(&pln, 0, sizeof pln);
        read(path_of("copy.acf"));
        EXPECT_EQ(std::memcmp(&first, &pln, sizeof pln), 0);
    }
}

TEST_F(aircraft_file, values_are_converted_to_si)
{
    read(sample_path(sample_files[0]));
    EXPECT_EQ(pln.is_heli, 0);
    EXPECT_STREQ(pln.tailnum, "N180SY");
    EXPECT_NEAR(pln.pmax, 180.0f * 745.7f, 20.0f);
    EXPECT_NEAR(pln.omegamax, 2700.0f * 2.0f * 3.14159265f / 60.0f, 0.01f);
    EXPECT_NEAR(pln.m_max, 2550.0f * 0.45359f, 0.1f);
    EXPECT_NEAR(pln.semilen[4], 5.5f, 1e-4f);
    EXPECT_NEAR(pln.des_adv[0], 60.0f * 0.0254f, 1e-4f);
    EXPECT_EQ(pln.els[4], 6);
    EXPECT_EQ(std::string(pln.Rafl0[4]), std::string(dir) + "airfoils/naca2412_re3.afl");
    EXPECT_EQ(pln.flapEQ, 1);
    EXPECT_EQ(pln.ailnEQ, 1);
    EXPECT_EQ(pln.elevEQ, 1);
    EXPECT_EQ(pln.ruddEQ, 1);
    EXPECT_EQ(pln.slatEQ, 0);
    EXPECT_STREQ(flap_name, "slotted30.flp");
    EXPECT_EQ(pln.collectEQ, 0);
    EXPECT_NEAR(cgx, 1.95f, 1e-4f);
}

TEST_F(aircraft_file, turning_sense_and_engine_count_rules)
{
    read_trainer_with("turning sense reversed", "2");
    EXPECT_EQ(pln.propdir[0], -1);
    read_trainer_with("turning sense reversed", "0");
    EXPECT_EQ(pln.propdir[0], 1);
    read_trainer_with("engines", "0");
    EXPECT_EQ(pln.entype, 0);
}

TEST_F(aircraft_file, aeroplane_engines_share_the_first_engine_cants)
{
    std::string text = read_text(sample_path(sample_files[0]));
    text = set_value(text, "engine 1 vertical cant, deg", "3");
    text = set_value(text, "engine 2 vertical cant, deg", "-4");
    text = set_value(text, "engine 2 side cant, deg", "2");
    write_text("test.acf", text);
    read(path_of("test.acf"));
    for (int n = 0; n < 4; n++) {
        EXPECT_FLOAT_EQ(pln.vertcant[n], 3.0f);
        EXPECT_FLOAT_EQ(pln.sidecant[n], 0.0f);
    }
    read(sample_path(sample_files[3]));  // the helicopter keeps its tail rotor's own cants
    EXPECT_FLOAT_EQ(pln.vertcant[0], 85.0f);
    EXPECT_FLOAT_EQ(pln.sidecant[1], 90.0f);
    EXPECT_EQ(pln.collectEQ, 1);
}

TEST_F(aircraft_file, stabiliser_trim_threshold)
{
    read_trainer_with("stabiliser trim, deg", "0.005");
    EXPECT_EQ(pln.flyingstabEQ, 0);
    EXPECT_FLOAT_EQ(pln.hstbtrimmax, 0.5f);
    read_trainer_with("stabiliser trim, deg", "3");
    EXPECT_EQ(pln.flyingstabEQ, 1);
    EXPECT_FLOAT_EQ(pln.hstbtrimmax, 3.0f);
    read(sample_path(sample_files[3]));
    EXPECT_FLOAT_EQ(pln.hstbtrimmax, 1.0f);
}

TEST_F(aircraft_file, tail_wheel_steering_is_negated)
{
    read_trainer_with("steerable wheel x, ft", "20");
    EXPECT_FLOAT_EQ(pln.nwsteer, -10.0f);
    EXPECT_EQ(pln.nwsteerEQ, 1);
}

TEST_F(aircraft_file, stability_blend_speeds_are_kept_apart)
{
    std::string text = read_text(sample_path(sample_files[0]));
    text = set_value(text, "stability blend low speed", "120");
    text = set_value(text, "stability blend high speed", "120");
    write_text("test.acf", text);
    read(path_of("test.acf"));
    EXPECT_FLOAT_EQ(pln.AShiV, 121.0f);
}

TEST_F(aircraft_file, glider_has_airbrakes_and_no_flaps)
{
    read(sample_path(sample_files[4]));
    EXPECT_EQ(pln.flapEQ, 0);
    EXPECT_EQ(pln.splrEQ, 1);
}

}  // namespace
}  // namespace sylvair
