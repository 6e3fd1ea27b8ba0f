// cycle_dump_test.cpp -- the one-cycle dump: its header and fixed blocks against text worked by
// hand, one report per request covering one sub-step, its totals equal to the forces the step
// sums, and the helicopter's rotor headers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "aircraft/aircraft_state.h"
#include "core/records.h"
#include "flightmodel/body_forces.h"
#include "flightmodel/flight_step.h"
#include "flightmodel/lifting_surfaces.h"
#include "flightmodel/test_aircraft.h"
#include "output/cycle_dump.h"
#include "platform/platform.h"
#include "support/sandbox.h"
#include "weather/weather_state.h"

namespace sylvair {
namespace {

const std::string bullets100(100, '\xA5');

class cycle_dump : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        start_report();
    }
    // The report goes to a scratch file in place of the one start-up opened.
    static void start_report()
    {
        if (sylvair_out) std::fclose(sylvair_out);
        sylvair_out = std::tmpfile();
        ASSERT_NE(sylvair_out, nullptr);
    }
    static std::string report()
    {
        std::fflush(sylvair_out);
        std::rewind(sylvair_out);
        std::string s;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, sylvair_out)) > 0) s.append(buf, n);
        std::fseek(sylvair_out, 0, SEEK_END);
        return s;
    }
    static int count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
        return n;
    }
    // The number after the first occurrence of label in text.
    static double value_of(const std::string& text, const std::string& label)
    {
        size_t at = text.find(label);
        EXPECT_NE(at, std::string::npos) << label;
        return at == std::string::npos ? 0.0 : std::atof(text.c_str() + at + label.size());
    }
};

TEST_F(cycle_dump, header_and_fixed_blocks_as_worked_by_hand)
{
    msc.cntr = 123;
    flt.h = 1524.4f;
    atm.rho = 1.055f;
    atm.crtsig = 0.861224f;
    flt.vx = 10.26;
    flt.vy = -50.0;
    flt.vz = 1.5;
    flt.av = 51.04f;
    flt.psi = 67.0f;
    flt.the180 = 5.0f;
    flt.phi180 = -10.04f;
    flt.hpath = 66.0f;
    flt.vpath = 1.7f;
    flt.Alpha = 3.3f;
    flt.Beta = 0.0f;
    flt.Prad = 0.1f;   // 5.73 deg/s
    flt.Qrad = 0.0f;
    flt.Rrad = -0.05f;  // -2.86 deg/s
    trackdiv();
    flt.faxilaero = -812.6f;
    flt.fsideaero = 3.4f;
    flt.fnrmlaero = 9876.6f;
    flt.L = -12.0f;
    flt.M = 345.5f;
    flt.N = 0.4f;
    track(1234.4f, 56.6f, -78.0f);
    const std::string expected =
        "\n" + bullets100 + "\n" + bullets100 + "\n" +
        "\xA5\xA5\xA5" "AT TIME COUNTER    123" + std::string(75, '\xA5') + "\n" +
        bullets100 + "\n" + bullets100 + "\n" +
        "h            =  1524 meters.\n"
        "rho          =1.055000 kg/cubic meter.\n"
        "density ratio=0.861224.\n"
        "\n"
        "vx= 10.3 m/s.\n"
        "vy=-50.0 m/s.\n"
        "vz=  1.5 m/s.\n"
        "total airspeed=51.0 m/s.\n"
        "\n"
        "psi  = 67.0 degrees.\n"
        "the  =  5.0 degrees.\n"
        "phi  =-10.0 degrees.\n"
        "\n"
        "hpath= 66.0 degrees.\n"
        "vpath=  1.7 degrees.\n"
        "\n"
        "alpha=  3.3 degrees.\n"
        "beta =  0.0 degrees.\n"
        "\n"
        "P=  5.7 degrees/second.\n"
        "Q=  0.0 degrees/second.\n"
        "R= -2.9 degrees/second.\n"
        "\n" +
        "\xA5\xA5\xA5" "ELEMENT FORCES AND MOMENTS" + std::string(71, '\xA5') + "\n" +
        "   lift=     1234 N.\n"
        "   drag=       57 N.\n"
        "   momt=      -78 N-m.\n"
        "\n" +
        "\xA5\xA5\xA5" "RUNNING AERODYNAMIC FORCE AND TOTAL MOMENT TOTALS" + std::string(48, '\xA5') + "\n" +
        "   f_axil=     -813 N,   L=      -12 N-m.\n"
        "   f_side=        3 N,   M=      346 N-m.\n"
        "   f_nrml=     9877 N,   N=        0 N-m.\n"
        "\n";
    std::string got = report();
    EXPECT_EQ(got, expected);
    // Every banner line is 100 characters.
    for (size_t at = 0, end; (end = got.find('\n', at)) != std::string::npos; at = end + 1)
        if (got[at] == '\xA5') {
            EXPECT_EQ(end - at, 100u) << got.substr(at, end - at);
        }
}

TEST_F(cycle_dump, propeller_and_rotor_headers)
{
    flt.tac[0] = 250.04f;
    flt.trq[0] = 812.0f;
    flt.DVinc[0] = 7.24f;
    flt.tac[1] = 1300.0f;
    propheader(0, -1.94f, 0.0f, 0.24f, 1, 3.0f);
    std::string plane = report();
    EXPECT_NE(plane.find("\xA5\xA5\xA5PROPELLER, ENGINE #1" + std::string(77, '\xA5') + "\n"), std::string::npos);
    EXPECT_NE(plane.find("   PROP HUB LOCATION: x=-1.9 meters, y=0.0 meters, z=0.2 meters.\n"), std::string::npos);
    EXPECT_NE(plane.find("   The prop is turning clockwise at 250.0 rad per sec.\n"), std::string::npos);
    EXPECT_NE(plane.find("   The engine torque is 812 N-m.\n"), std::string::npos);
    EXPECT_NE(plane.find("is 3.0 degrees.\n"), std::string::npos);
    EXPECT_NE(plane.find("well behind prop is 7.2 m/s, pos in from ahead.\n"), std::string::npos);
    EXPECT_EQ(plane.find("cyclic"), std::string::npos);  // no thrust vectoring

    pln.is_heli = 1;
    propheader(0, 0.0f, 0.0f, 2.0f, 0, 0.0f);
    propheader(1, 7.0f, 0.3f, 1.0f, 1, 0.0f);
    std::string heli = report().substr(plane.size());
    size_t main_at = heli.find("\xA5\xA5\xA5MAIN ROTOR\xA5");
    size_t tail_at = heli.find("\xA5\xA5\xA5TAIL ROTOR\xA5");
    ASSERT_NE(main_at, std::string::npos);
    ASSERT_NE(tail_at, std::string::npos);
    EXPECT_EQ(heli.find("ENGINE #"), std::string::npos);
    EXPECT_NE(heli.find("counter-clockwise at 250.0"), std::string::npos);
    // The main rotor has its cyclic and disc lines; the tail rotor neither.
    std::string main_part = heli.substr(0, tail_at), tail_part = heli.substr(tail_at);
    EXPECT_EQ(count(main_part, " cyclic deflection:"), 2);
    EXPECT_EQ(count(main_part, "angle of attack of the prop disk"), 1);
    EXPECT_EQ(count(tail_part, "cyclic"), 0);
    EXPECT_EQ(count(tail_part, "angle of attack of the prop disk"), 0);
    EXPECT_EQ(count(tail_part, "mixed"), 0);
}

// One sub-step of the test trainer in cruise: the totals the dump writes last are the force sums
// the step hands to the accelerations.
TEST_F(cycle_dump, totals_are_the_forces_of_the_sub_step)
{
    make_test_aircraft();
    start_report();
    set_level_flight(55.0f, 1000.0f, 2.0f);
    flt.thro[0] = 0.7f;
    set.cycout = 1;
    trackdiv();
    set_a1();
    set_a2();
    set.cycout = 0;
    std::string text = report();
    // The last three totals blocks: aerodynamic, propulsive, gear.
    size_t aero = text.rfind("RUNNING AERODYNAMIC"), prop = text.rfind("RUNNING PROPULSIVE"),
           gear = text.rfind("RUNNING GEAR");
    ASSERT_NE(aero, std::string::npos);
    ASSERT_LT(aero, prop);
    ASSERT_LT(prop, gear);
    ASSERT_NE(gear, std::string::npos);
    std::string a = text.substr(aero, prop - aero), p = text.substr(prop, gear - prop), g = text.substr(gear);
    const struct {
        const std::string* block;
        const char* label;
        float sum;
    } totals[] = {
        {&a, "   f_axil=", flt.faxilaero}, {&a, "   f_side=", flt.fsideaero}, {&a, "   f_nrml=", flt.fnrmlaero},
        {&p, "   f_axil=", flt.faxilprop}, {&p, "   f_side=", flt.fsideprop}, {&p, "   f_nrml=", flt.fnrmlprop},
        {&g, "   f_axil=", flt.faxilgear}, {&g, "   f_nrml=", flt.fnrmlgear},
        {&a, "   L=", flt.L},             {&p, "   M=", flt.M},             {&p, "   N=", flt.N},
    };
    for (const auto& t : totals) {
        SCOPED_TRACE(t.label);
        EXPECT_NEAR(value_of(*t.block, t.label), t.sum, 0.51);
    }
    EXPECT_GT(flt.fnrmlaero, 1000.0f);  // a real cruise: the wing carries the weight

    // Every stage is there: propeller and its rings, rockets and puffers, each lifting element
    // with its coefficients, and the fuselage.
    EXPECT_EQ(count(text, "PROPELLER, ENGINE #1"), 1);
    EXPECT_EQ(count(text, "   RING #"), pln.els[0]);
    EXPECT_EQ(count(text, "After JATO:"), 1);
    EXPECT_EQ(count(text, "After puffers:"), 1);
    int elements = 0;
    for (int s = 4; s <= 11; s++) elements += pln.semilen[s] > 0.0f ? pln.els[s] : 0;
    EXPECT_EQ(count(text, "ELEMENT FORCES AND MOMENTS"), elements);
    EXPECT_EQ(count(text, "   element x="), elements);
    EXPECT_EQ(count(text, "   final coefficients:"), elements);
    EXPECT_EQ(count(text, " FUSELAGE:"), 1);
    EXPECT_EQ(count(text, "force=coeff*S*V*V*rho/2.0"), elements);
}

// The menu's request waits for the next flight step; two requests make one report, and it
// covers the first sub-step only.
TEST_F(cycle_dump, one_report_per_request_covering_one_sub_step)
{
    make_test_aircraft();
    start_report();
    set_level_flight(55.0f, 1000.0f, 2.0f);
    msc.evup = 1;
    set.cycoutwaiting = 1;
    set.cycoutwaiting = 1;
    deg2integ();
    EXPECT_EQ(set.cycout, 0);
    EXPECT_EQ(set.cycoutwaiting, 0);
    std::string text = report();
    EXPECT_EQ(count(text, "AT TIME COUNTER"), 1);
    EXPECT_EQ(count(text, " FUSELAGE:"), 1);  // one sub-step's bodies
    EXPECT_EQ(count(text, "RUNNING GEAR AND GROUND FORCE TOTALS"), 1);
    deg2integ();
    EXPECT_EQ(report(), text);  // the next frame writes nothing
}

}  // namespace
}  // namespace sylvair
