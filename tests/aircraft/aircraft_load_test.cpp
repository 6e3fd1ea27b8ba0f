// aircraft_load_test.cpp -- load_plane: the sample aircraft, every design check with its alert,
// instrument placement, initial loading, slats and flaps, and a corpus of broken files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "aircraft/aircraft_file.h"
#include "aircraft/aircraft_fixture.h"
#include "aircraft/aircraft_load.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "platform/headless.h"

namespace sylvair {
namespace {

class aircraft_load : public aircraft_sandbox {
protected:
    std::string load_lines(const std::string& path)
    {
        return exit_lines([&] { load(path); });
    }
};

TEST_F(aircraft_load, every_sample_loads_without_an_alert)
{
    int alerts = headless_alert_count();
    for (const char* name : sample_files) {
        SCOPED_TRACE(name);
        std::memset(&pln, 0, sizeof pln);
        EXPECT_EQ(load_lines(sample_path(name)), "");
        EXPECT_EQ(headless_alert_count(), alerts);
        EXPECT_LT(std::fabs(fltwrap(pln.the_eqlbm, -180.0f, 180.0f)), 5.0f);
        EXPECT_GT(pln.Jyy_unitmass, 0.5f);
    }
    // The last one loaded is the glider: no flaps, so no flap tables.
    EXPECT_EQ(pln.flapEQ, 0);
}

TEST_F(aircraft_load, trainer_initial_loading_and_flaps)
{
    load(sample_path(sample_files[0]));
    EXPECT_FLOAT_EQ(flt.m_fuel, 0.5f * pln.m_fuel);
    EXPECT_FLOAT_EQ(flt.m_jettison, 0.0f);
    EXPECT_NEAR(flt.m_fixed, 0.5f * (pln.m_max - pln.m_fuel - pln.m_empty), 1e-3f);
    EXPECT_FLOAT_EQ(pln.clflap[30], 1.10f);
    EXPECT_FLOAT_EQ(pln.slat_effect[4], 1.0f);
    EXPECT_NEAR(pln.ngearx, 0.85f - 1.95f, 1e-4f);  // positions are relative to the centre of gravity
}

TEST_F(aircraft_load, initial_fixed_load_is_never_negative)
{
    load(variant(0, [] { pln.m_fuel = pln.m_max; }));
    EXPECT_FLOAT_EQ(flt.m_fixed, 0.0f);
}

TEST_F(aircraft_load, slats_stretch_the_stall_angle)
{
    load(variant(0, [] {
        pln.slat[4][5] = pln.slat[5][5] = 1;
        slat_alpha_inc = 4.0f;
    }));
    EXPECT_NEAR(pln.slat_effect[4], (pln.alpha_max[4] + 4.0f) / pln.alpha_max[4], 1e-5f);
    EXPECT_FLOAT_EQ(pln.slat_effect[8], 1.0f);
}

TEST_F(aircraft_load, flap_file_is_read_only_with_flaps)
{
    EXPECT_EQ(load_lines(variant(4, [] { C_to_C("missing.flp", flap_name); })), "");
    std::string lines = load_lines(variant(0, [] { C_to_C("missing.flp", flap_name); }));
    EXPECT_EQ(lines.substr(0, 40), "The flap file that is required by the ai");
}

TEST_F(aircraft_load, missing_aircraft_file_alerts_then_asks)
{
    std::string path = path_of("gone.acf");
    int alerts = headless_alert_count();
    std::string lines = load_lines(path);
    EXPECT_EQ(headless_alert_count(), alerts + 2);  // the not-found alert, then the exit alert
    EXPECT_EQ(lines, "File opening failed or aborted.|gone.acf|" + path + "|");

    // Choosing an aircraft in the dialog loads that one instead.
    headless_script_dialog(sample_path(sample_files[4]).c_str());
    EXPECT_EQ(load_lines(path), "");
    EXPECT_STREQ(pln.tailnum, "D-SYLV");
}

struct check_case {
    const char* name;
    int sample;
    std::function<void()> change;
    const char* lines;  // the exit alert, or "" when the load must succeed
};

TEST_F(aircraft_load, design_checks_end_the_load_with_their_alert)
{
    const check_case cases[] = {
        {"aeroplane Vs zero", 0, [] { pln.Vs = 0; }, "You entered a Vs  of zero!|You need to change this in Framewright.||"},
        {"aeroplane Vne zero", 0, [] { pln.Vne = -0.0f; }, "You entered a Vne of zero!|You need to change this in Framewright.||"},
        {"helicopter without V-speeds", 3, [] { pln.Vno = pln.Vne = 0; }, ""},
        {"four wide upper", 0, [] { ins_of_loc[4] = 5; ins_of_loc[5] = 4; },
         "Invalid panel layout!|There can only be THREE WIDE INSTRUMENTS ON EACH ROW of the panel (the fourth must be narrow to fit!)"
         "|The WIDE instruments are the 'standard six', namely the airspeed, horizon, altimeter, turn-slip, HSI, and vertical speed."
         "|Go into Framewright and select only 3 WIDE instruments for each row of instruments."},
        {"helicopter right column", 3, [] { ins_of_loc[8] = 8; },
         "You have instruments selected for the right-most column in this helicopter!|Helicopters cannot have instruments in the right-most column!"
         "|The extra space is needed for increased low-angle visibility."
         "|Go into Framewright and set the right-hand column to contain no instruments in the 'Panel' window."},
        {"instrument code out of range", 0, [] { ins_of_loc[2] = 99; },
         "Invalid panel layout!|Location 2 holds instrument code 99; the codes run from 0 to 8.|The aircraft in question is:|test.acf"},
        {"empty weight zero", 0, [] { pln.m_empty = 0; },
         "You have entered an empty weight of zero!|This defies the immutable laws of physics!|Please do not defy the immutable laws of physics!|test.acf"},
        {"maximum weight zero", 0, [] { pln.m_max = 0; },
         "You have entered a maximum weight of zero!|This defies the immutable laws of physics!|Please do not defy the immutable laws of physics!|test.acf"},
        {"stations at one x", 0, [] { pln.body_x[12][3][0] = pln.body_x[12][2][0]; },
         "You have entered a fuselage with at least two sections at the same station!"
         "|In other words, the longitudinal location of two fuselage cross-sections is the same."
         "|This is not tenable for the aerodynamics/hydrodynamics flight model.|Please chnage this in Framewright."},
        {"glass panel with weather radar", 2, [] { pln.supptype = 6; },
         "You have indicated in 'Framewright' that this aircraft has a GLASS PANEL."
         "|However, you have selected either the Argus or weather-radar as the equipment option."
         "|The glass panel contains all the information of both the Argus and weather radar systems."
         "|Therefore you need to change your equipment type to some other option."},
        {"empty above maximum", 0, [] { pln.m_empty = pln.m_max + 1; },
         "You have selected an empty weight that is greater than the maximum weight for this airplane!"
         "|Go into Framewright and set the empty weight to less than the maximum weight!|The airplane in question is:|test.acf"},
        {"stabilator with trim", 0, [] { pln.hstabtype = 1; pln.flyingstabEQ = 1; pln.hstbtrimmax = 3; },
         "There are 2 different tail-types in Sylvair: STABILIZER and STABILATOR."
         "|You select the tail type for your airplane in the Framewright Horizontal Stabilizer screen."
         "|If you select a tail-type of STABILATOR, you may NOT enter a STABILIZER trim. (Trim is automatically 40% for stabilators)."
         "|You have selected a trim, though. Go into Framewright and set the STABILIZER trim to 0, or set the tail-type to STABILIZER."},
        {"stabilator with elevators", 0, [] { pln.hstabtype = 1; },
         "There are 2 different tail-types in Sylvair: STABILIZER and STABILATOR.|With STABILIZERS, an elevator moves for pitch control."
         "|With STABILATORS, the whole tail moves for pitch control."
         "|You have selected elevators as being on a STABILATOR, which is not acceptable. Correct the design in Framewright."},
        {"propwash without propellers", 2, [] { pln.fusewash = 1; },
         "You have selected the fuselage as being in propwash, yet there are no propellers on this aircraft!|This has me very confused."
         "|Select reciprocating or turboprop engines, or select the fuselage as NOT being in propwash.|Do this in 'Framewright'."},
        {"vectored propeller without cyclic", 0, [] { pln.vectEQ = 1; },
         "This aircraft has vectored thrust, but does NOT have pitch and roll cyclic deflections or puffers!"
         "|There will be no control authority in hover!|Add pitch and roll cyclic deflections or add puffers."
         "|...or check the aircraft as being NON-VECTORED THRUST in Foilwright, 'engines' menu."},
        {"vectored jet without puffers", 2, [] { pln.vectEQ = 1; pln.puffL = 100; },
         "The puffer moments in pitch and roll are zero.|This will not allow you to manuever the aircraft in pitch or roll."
         "|Put in some puffers for pitch and roll control....|...you can use differential vectoring for rudder control."},
        {"no flying surfaces", 4, [] { for (int p = 4; p <= 11; p++) pln.semilen[p] = 0.05f; },
         "This aircraft has no flying surfaces!|You must have at least a stabilizer or something on the airplane!"
         "|Put on a wing or stabilizer or something in Framewright.|"},
        {"vectored and canted", 0, [] { pln.vectEQ = 1; pln.elevcyclic = pln.ailncyclic = 5; pln.vertcant[0] = 5; },
         "This aircraft has both vectored thrust and a canted engine! The trigonometry for this is not currently supported."
         "|You must set the thrust-vectoring option OFF OR set the engine cants to ZERO in Framewright."
         "|Call customer support if niether of these options is feasible.|"},
        {"vectored and variable sweep", 0, [] { pln.vectEQ = 1; pln.elevcyclic = pln.ailncyclic = 5; pln.varsweepEQ[4] = 1; },
         "Aircraft has vectored thrust and variable-sweep wing or stabilizer!"
         "|This is not allowed because the thrust vector and wing-sweep controls will overlap on the engine control console."
         "|Use vect thrust OR variable-sweep wings, not both.|Correct the problem in Framewright."},
        {"automatic sweep without sweep", 0, [] { pln.autosweepEQ = 1; },
         "Your aircraft has been selected to have the wings and/or horizontal stabilizer sweep automatically "
         "|...yet neither the wings nor the horizontal stabilizer are selected for variable sweep!|This is untenable."
         "|Correct the problem in Framewright."},
        {"gear both aft of the cg", 0, [] { pln.ngearx = 2.2f; },
         "The center of gravity is not between the nose gear and the main gear!"
         "|This will result in a plane that falls on it's nose or tail on the ground!"
         "|Keep the CG between the landing gear by using 'Framewright' to enter the gear and CG in the right place|"},
        {"taildragger", 0, [] { pln.ngearx = 7.0f; pln.mgearx = 1.5f; }, ""},
        {"skid behind the cg", 3, [] { pln.skidx = 3.0f; },
         "The center of gravity is not between the front and back of the skid!"
         "|This will result in a machine that falls on it's nose or tail on the ground!||"},
        {"idle above maximum rpm", 0, [] { pln.omegamin = pln.omegamax + 1; },
         "You entered an idle rpm greater then the maximum engine rpm in Framewright!"
         "|That is not possible. Go back into Framewright, select the 'Engine' screen, and enter the engine rpm data."
         "|The airplane in question is:|test.acf"},
        {"jet helicopter", 3, [] { pln.entype = 3; },
         "You are using a jet engine on this helicopter!|Helicopters may use reciprocating or turboprop engines only."
         "|Generate a turboprop engine in Foilwright, and select that engine for your helicopter in Framewright.|"},
        {"helicopter without engine", 3, [] { pln.numen = 0; },
         "You have selected no engines for your helicopter!"
         "|Make sure you have either 1 or 2 engines selected for your helicopter in Framewright||"},
    };
    for (const check_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = variant(c.sample, c.change);
        EXPECT_EQ(load_lines(path), c.lines);
    }
}

TEST_F(aircraft_load, excessive_attitude_warns_once_and_loads)
{
    // Nose gear 0.95 m longer than the mains over a 1.65 m wheelbase: about 35 degrees nose up.
    std::string path = variant(0, [] { pln.ngearz = pln.mgearz - 0.95f; });
    int alerts = headless_alert_count();
    EXPECT_EQ(load_lines(path), "");
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    EXPECT_STREQ(headless_last_alert(0), "This thing sits on the ground with an excessive attitute.");
    EXPECT_STREQ(headless_last_alert(3), "I will let you go flying, but you may encounter problems on the ground.");
}

TEST_F(aircraft_load, instrument_placement)
{
    const int codes[9] = {0, 1, 4, 2, 0, 5, 6, 7, 8};
    for (int loc = 1; loc <= 8; loc++) {
        ins_of_loc[loc] = codes[loc];
        loc_of_ins[codes[loc]] = loc;
    }
    pln.paneltype = 1;
    place_instruments();
    EXPECT_EQ(ins.x_loc[1], 66);
    EXPECT_EQ(ins.x_loc[4], 181);
    EXPECT_EQ(ins.x_loc[2], 296);
    EXPECT_EQ(ins.y_loc[2], 348);
    EXPECT_EQ(ins.y_loc[8], 496);
    EXPECT_EQ(ins.avail[3], 0);
    EXPECT_EQ(ins.avail[8], 1);
    EXPECT_EQ(ret_ins_sep(1, 2), 64 + 51);
    EXPECT_EQ(ins.x_loc[10], ins.x_loc[3] - 35);

    pln.paneltype = 2;
    pln.is_heli = 1;
    place_instruments();
    EXPECT_EQ(ins.x_loc[1], 10 + 155);
    EXPECT_EQ(ins.y_loc[1], 304);
    EXPECT_EQ(ins.avail[5], 0);
    EXPECT_EQ(ins.avail[4], 0);
    EXPECT_EQ(ins.avail[9], 1);
    EXPECT_EQ(ins.x_loc[10], 0 + 155 + 175);
    EXPECT_EQ(ins.y_loc[10], 280 + 277);
}

// Every first line the loader may end with: the program's own alerts for broken input.
const std::set<std::string> known_alerts = {
    "File-scanning error!",
    "An error occurred during read-in of the aircraft file.",
    "The following file is the wrong version for this version of Sylvair:",
    "File opening failed or aborted.",
    "An airfoil file that is required by the aircraft you are attempting to fly could not be found.",
    "An error occurred during read-in of the airfoil file.",
    "An airfoil used by this aircraft has negative drag at some angle of attack!",
    "Invalid panel layout!",
    "You have entered an empty weight of zero!",
    "You have entered a maximum weight of zero!",
    "You entered a Vso of zero!",
    "You entered a Vs  of zero!",
    "You entered a Vfe of zero!",
    "You entered a Vno of zero!",
    "You entered a Vne of zero!",
    "The aircraft file holds a value that no aircraft can have!",
    "A whole number was expected!",
};

// Reproducers of designs that loaded and then crashed or flew nonsense: each is one edit of the
// trainer (label of the line, new value) and is refused naming the line and the value.
TEST_F(aircraft_load, values_no_aircraft_can_have_are_refused_with_their_line)
{
    const struct { const char* label; const char* value; const char* line2; } cases[] = {
        {"fuselage drag coefficient", "1e30", "the fuselage drag coefficient is 1e+30; it must lie between 0 and 10."},
        {"aileron up, deg", "1e30", "the aileron up, deg is 1e+30; it must lie between -90 and 90."},
        {"root chord, ft", "-5", "the root chord, ft is -5; it must lie between 0.01 and 2000."},
        {"sweep, deg", "2147483647", "the sweep, deg is 2.14748e+09; it must lie between -360 and 360."},
        {"fuel, lb", "-10", "the fuel, lb is -10; it must lie between 0 and 2e+06."},
        {"fuel, lb", "1e30", "the fuel, lb is 1e+30; it must lie between 0 and 2e+06."},
        {"empty weight, lb", "3", "the empty weight, lb is 3; it must lie between 10 and 2e+06."},
        {"blades", "-2", "the number of blades is -2; it must lie between 1 and 20."},
        {"blades", "1000000", "the number of blades is 1e+06; it must lie between 1 and 20."},
        {"power per engine, hp", "-180", "the power per engine, hp is -180; it must lie between 0 and 200000."},
        {"minimum pitch, deg", "30", "the maximum pitch (not below the minimum), deg is 18.5; it must lie between 30 and 90."},
        {"gear drag area, sq ft", "-2.7", "the gear drag area, sq ft is -2.7; it must lie between 0 and 10000."},
        {"pilot eye z, ft", "1e30", "the pilot eye z, ft is 1e+30; it must lie between -2000 and 2000."},
    };
    std::string good = read_text(sample_path(sample_files[0]));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.value);
        write_text("test.acf", set_value(good, c.label, c.value));
        std::string lines = load_lines(path_of("test.acf"));
        size_t colon = lines.find(": ");
        ASSERT_NE(colon, std::string::npos) << lines;
        EXPECT_EQ(lines.substr(0, lines.find("Line ")), "The aircraft file holds a value that no aircraft can have!|");
        EXPECT_EQ(lines.substr(colon + 2), std::string(c.line2) + "|The aircraft in question is:|test.acf");
    }
    // The first wing cut into no elements.
    std::string text = good;
    size_t wing = text.find("106 checkpoint");
    size_t els = text.find(" elements", wing);
    size_t start = text.rfind('\n', els) + 1;
    text.replace(start, els - start, "0");
    write_text("test.acf", text);
    EXPECT_NE(load_lines(path_of("test.acf")).find("Part 4 is cut into 0 elements"), std::string::npos);
    // One line slipped into the propeller section: every value after it would shift.
    text = good;
    size_t sense = text.find(" turning sense reversed");
    text.insert(text.rfind('\n', sense) + 1, "0 slipped in\n");
    write_text("test.acf", text);
    std::string lines = load_lines(path_of("test.acf"));
    EXPECT_TRUE(lines.find("still holds data") != std::string::npos || lines.find("whole number") != std::string::npos ||
                lines.find("no aircraft can have") != std::string::npos)
        << lines;
    // An empty aircraft file is unreadable, not missing.
    write_text("test.acf", "");
    headless_script_dialog(sample_path(sample_files[4]).c_str());
    EXPECT_EQ(load_lines(path_of("test.acf")), "");
    EXPECT_EQ(headless_last_alert(2), std::string("could not be read: it is empty, unreadable or not an aircraft file."));
}

TEST_F(aircraft_load, broken_files_give_the_program_alert_and_never_crash)
{
    std::string good = read_text(sample_path(sample_files[1]));
    std::vector<std::string> corpus;
    for (size_t cut = 0; cut < good.size(); cut += 613) corpus.push_back(good.substr(0, cut));
    corpus.push_back(good.substr(0, good.size() - 1));  // no final terminator
    corpus.push_back(set_value(good, "version", "36"));
    corpus.push_back(set_value(good, "checkpoint", "107"));
    corpus.push_back(set_value(good, "engines", "99"));
    corpus.push_back(set_value(good, "engines", "-1"));
    corpus.push_back(set_value(good, "elements", "99999"));
    corpus.push_back(set_value(good, "elements", "-3"));
    corpus.push_back(set_value(good, "instrument at location 3", "2147483647"));
    corpus.push_back(set_value(good, "maximum weight, lb", "garbage"));
    corpus.push_back(set_value(good, "root chord, ft", "1e99"));
    corpus.push_back(set_value(good, "Vne", "nan"));
    std::string no_foil = good;
    no_foil.replace(no_foil.find("naca0012_re3.afl"), 16, "../../etc/passwd");
    corpus.push_back(no_foil);
    for (size_t k = 0; k < corpus.size(); k++) {
        SCOPED_TRACE(k);
        write_text("broken.acf", corpus[k]);
        std::memset(&pln, 0, sizeof pln);
        std::string lines = load_lines(path_of("broken.acf"));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(known_alerts.count(lines.substr(0, lines.find('|'))), 1u) << lines;
    }
}

TEST_F(aircraft_load, broken_airfoils_give_the_airfoil_alerts)
{
    std::string foil = std::string(dir) + "airfoils/naca0012_re3.afl";
    std::string good = read_text(foil);
    const std::string broken[] = {
        good.substr(0, good.size() / 2),                   // truncated
        set_value(good, "airfoil file", "4321"),             // not an airfoil
        good.replace(good.find("\n45.0 ") + 1, 4, "44.0"),  // misaligned row
    };
    for (const std::string& text : broken) {
        std::ofstream(foil, std::ios::binary) << text;
        std::memset(&pln, 0, sizeof pln);
        std::string lines = load_lines(sample_path(sample_files[0]));
        EXPECT_NE(lines.find("airfoil"), std::string::npos) << lines;
    }
}

}  // namespace
}  // namespace sylvair
