// force_reference_test.cpp -- the forces and moments of one flight step in a table of flight
// states, against the values the flight step gave when the table was made, so that work on
// the step's speed is seen to change nothing beyond float rounding. The aircraft, airfoils and
// flaps are frozen copies under reference/, so that retuned sample data does not move them.
// SYLVAIR_WRITE_REFERENCE=1 writes reference/forces.txt anew (only when the flight model is
// meant to change).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "aircraft/aircraft_fixture.h"
#include "aircraft/aircraft_state.h"
#include "app/initgen.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "flightmodel/flight_step.h"
#include "flightmodel/test_aircraft.h"
#include "panel/panel_state.h"
#include "systems/control_laws.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

const std::string reference_dir = std::string(SYLVAIR_SOURCE_DIR) + "tests/flightmodel/reference/";

struct flight_state {
    const char* name;
    int sample;             // index into sample_files
    float alt_ft;           // below the ground: standing on it
    float speed_vs;         // speed as a multiple of the estimated stall speed
    float sink, slip;       // m/s added downward and to the right: angle of attack and sideslip
    float throttle, pitch, roll, yaw;
    int frames;             // frames flown before the step that is compared
};

const flight_state states[] = {
    {"trainer_cruise", 0, 5000, 1.8f, 0, 0, 0.6f, 0, 0, 0, 1},
    {"trainer_climb", 0, 5000, 1.3f, 0, 0, 1.0f, 0.3f, 0, 0, 3},
    {"trainer_stall", 0, 5000, 1.0f, 12, 0, 0.2f, 0.8f, 0, 0, 2},
    {"trainer_sideslip", 0, 5000, 1.5f, 0, 8, 0.5f, 0, 0.2f, -0.8f, 2},
    {"trainer_runway", 0, -100, 0.5f, 0, 0, 1.0f, 0, 0, 0, 3},
    {"twin_cruise", 1, 8000, 1.8f, 0, 2, 0.7f, 0, 0, 0, 1},
    {"jet_cruise", 2, 25000, 2.5f, 0, 0, 0.8f, 0, 0, 0, 1},
    {"helicopter_hover", 3, 300, 0.05f, 0, 0, 0.6f, 0, 0, 0, 3},
    {"helicopter_forward", 3, 2000, 1.0f, 0, 1, 0.6f, -0.1f, 0, 0, 2},
    {"glider_turn", 4, 3000, 1.5f, 0, 0, 0, 0.1f, 0.4f, 0.2f, 3},
};

constexpr int VALUES = 15;
const char* const value_names[VALUES] = {"faxilaero", "fsideaero", "fnrmlaero", "faxilprop", "fsideprop",
                                         "fnrmlprop", "faxilgear", "fsidegear", "fnrmlgear", "L",
                                         "M", "N", "ax", "ay", "az"};

class force_reference : public aircraft_sandbox {
protected:
    void SetUp() override
    {
        aircraft_sandbox::SetUp();
        for (const char* folder : {"airfoils", "flaps"})
            for (const auto& entry : std::filesystem::directory_iterator(reference_dir + folder))
                std::filesystem::copy_file(entry.path(), std::string(dir) + folder + "/" + entry.path().filename().string(),
                                           std::filesystem::copy_options::overwrite_existing);
    }

    void fly(const flight_state& s, double out[VALUES])
    {
        // Every state starts from a clean slate, whatever was flown before it in this
        // process: a new flight keeps engine and element values of the last one, the
        // stalled wing's flutter follows program time and the periodic systems the frame count.
        flt = flightstruct{};
        pln = planestruct{};
        initgen();
        sim_srand(1);
        msc.elap_time = 0.0f;
        msc.cntr = 0;
        lay_flat_ground();
        load(reference_dir + "Aircraft/" + sample_files[s.sample]);
        atm.temp_SL = 59.0f;
        atm.baro = ins.baro = 29.92f;
        set.cus_z = s.alt_ft * con.fttomtrs;
        set.cus_v = s.speed_vs * msc.est_Vs;
        set.cus_psi = 0.0f;
        set_fltvars(START_CUSTOM_AIR);
        flt.vz -= s.sink;
        flt.vx += s.slip;
        set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = 1.0f;
        set.eq_ped = 1;
        set.MK_ptch = s.pitch;
        set.MK_roll = s.roll;
        set.MK_hdng = s.yaw;
        msc.prd = 0.05f;
        for (int f = 0; f <= s.frames; f++) {
            msc.cntr++;
            control();
            for (float& t : flt.throrequest) t = s.throttle;
            deg2integ();
        }
        const double v[VALUES] = {flt.faxilaero, flt.fsideaero, flt.fnrmlaero, flt.faxilprop, flt.fsideprop,
                                  flt.fnrmlprop, flt.faxilgear, flt.fsidegear, flt.fnrmlgear, flt.L,
                                  flt.M, flt.N, flt.ax, flt.ay, flt.az};
        for (int k = 0; k < VALUES; k++) out[k] = v[k];
    }
};

TEST_F(force_reference, one_step_agrees_with_the_reference_table)
{
    std::string path = reference_dir + "forces.txt";
    if (std::getenv("SYLVAIR_WRITE_REFERENCE")) {
        std::FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        for (const flight_state& s : states) {
            double v[VALUES];
            fly(s, v);
            std::fprintf(f, "%s", s.name);
            for (double x : v) std::fprintf(f, " %.9g", x);
            std::fprintf(f, "\n");
        }
        std::fclose(f);
    }
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr) << path;
    for (const flight_state& s : states) {
        SCOPED_TRACE(s.name);
        char name[64];
        double want[VALUES];
        ASSERT_EQ(std::fscanf(f, "%63s", name), 1);
        ASSERT_STREQ(name, s.name);
        for (double& w : want) ASSERT_EQ(std::fscanf(f, "%lf", &w), 1);
        double got[VALUES];
        fly(s, got);
        // Relative 1e-5 of the larger of the value and the state's largest force or moment
        // of its kind, so that a component that is nearly zero is not held to its rounding. An
        // acceleration is what is left of the forces and the weight, which nearly cancel in steady
        // flight: it is held to the largest force over the mass.
        double force_scale = 1.0, moment_scale = 1.0;
        for (int k = 0; k < 9; k++) force_scale = std::fmax(force_scale, std::fabs(want[k]));
        for (int k = 9; k < 12; k++) moment_scale = std::fmax(moment_scale, std::fabs(want[k]));
        double accel_scale = std::fmax(1.0, force_scale / flt.m_total);
        for (int k = 12; k < 15; k++) accel_scale = std::fmax(accel_scale, std::fabs(want[k]));
        for (int k = 0; k < VALUES; k++) {
            double scale = k < 9 ? force_scale : k < 12 ? moment_scale : accel_scale;
            EXPECT_NEAR(got[k], want[k], 1e-5 * scale) << value_names[k];
        }
    }
    std::fclose(f);
}

}  // namespace
}  // namespace sylvair
