// atc_test.cpp -- the controller over a small world: spoken forms, the active runway, requests
// and their answers, ILS vectoring, ATIS, the flight-plan phases and the menu's click map.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "atc/atc_fixture.h"
#include "platform/headless.h"
#include "platform/gworld.h"
#include "platform/platform_state.h"
#include "render/render_state.h"

namespace sylvair {
namespace {

static void set_wind(float dir, float kt, float gust_kt = 0.0f, float spread = 0.0f)
{
    for (int l = 0; l < WIND_LAYERS; l++) {
        atm.wnddir[l] = dir;
        atm.wndspd[l] = kt * con.ktstomsc;
        atm.shrspd[l] = gust_kt * con.ktstomsc;
        atm.shrdir[l] = spread;
    }
}

static std::string phrase(void (*build)(char*))
{
    char text[400] = "";
    build(text);
    return text;
}

TEST_F(atc_test, spoken_forms)
{
    EXPECT_STREQ(get_phonetic('9'), "niner");
    EXPECT_STREQ(get_phonetic('Z'), "zooloo");
    EXPECT_STREQ(get_phonetic('X'), "x ray");
    EXPECT_STREQ(get_phonetic('a'), "");
    EXPECT_STREQ(get_phonetic('-'), "");
    char text[400] = "";
    start_command_string(text, 1);
    EXPECT_STREQ(text, "november one two x ray ");

    static const struct {
        int heading, step;
        const char* said;
    } headings[] = {
        {270, 5, "2 7 5"}, {358, 10, "3 6 0"}, {90, 10, "1 0 0"}, {0, 10, "0 1 0"},
        {355, 5, "3 6 0"}, {-5, 10, "3 6 0"}, {725, 5, "0 1 0"}, {44, 10, "0 5 0"},
    };
    for (const auto& h : headings) {
        SCOPED_TRACE(h.heading);
        text[0] = 0;
        app_heading_string(text, h.heading, h.step);
        EXPECT_STREQ(text, h.said);
    }

    text[0] = 0;
    app_freq(text, 123, 45);
    EXPECT_STREQ(text, "1 2 3 point 4 5");
    text[0] = 0;
    app_freq(text, 121, 5);
    EXPECT_STREQ(text, "1 2 1 point 0 5");

    // The turn goes the short way from the whole magnetic heading.
    place(34.0f, -117.0f, 5000.0f, 102.0f);  // magnetic 090
    text[0] = 0;
    app_turn_string(text, 180, 10);
    EXPECT_STREQ(text, "turn right heading 1 9 0");
    text[0] = 0;
    app_turn_string(text, 0, 10);
    EXPECT_STREQ(text, "turn left heading 0 1 0");
    text[0] = 0;
    app_turn_string(text, 270, 10);  // right behind: a right turn
    EXPECT_STREQ(text, "turn right heading 2 8 0");

    text[0] = 0;
    app_squawk(text);
    ASSERT_EQ(std::string(text).size(), 7u) << text;
    for (int k = 0; k < 7; k += 2) EXPECT_TRUE(text[k] >= '0' && text[k] <= '7') << text;
}

TEST_F(atc_test, altimeter_is_standard_above_18000_ft)
{
    static const struct {
        float baro, alt_ft;
        const char* said;
    } rows[] = {
        {30.05f, 5000.0f, "altimeter 30 05"},
        {29.5f, 17999.0f, "altimeter 29 50"},
        {30.05f, 18000.0f, "altimeter 29 92"},
        {28.81f, 35000.0f, "altimeter 29 92"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.alt_ft);
        atm.baro = r.baro;
        place(34.0f, -117.0f, r.alt_ft, 0.0f);
        EXPECT_EQ(phrase(app_altimeter_string), r.said);
    }
}

TEST_F(atc_test, wind_phrases)
{
    static const struct {
        float dir, kt, gust_kt, spread, rain;
        const char* said;
    } rows[] = {
        {270, 0, 0, 0, 0, "Wind calm"},
        {270, 0, 0, 0, 1, "Wind light and variable"},  // the precipitation level adds to the gust
        {270, 4, 0, 0, 0, "Wind light and variable"},
        {265, 12.2f, 0, 5, 1, "Wind 2 7 0 at 12"},
        {270, 30.2f, 5.3f, 20, 1, "Wind shear alert. Wind 2 8 0 at 30 variable 2 6 0 to 3 0 0 gust 37"},
        {90, 20.2f, 8.0f, 0, 1, "Wind shear alert. Wind 1 0 0 at 20 gust 30"},
        {90, 20.2f, 0, 15, 1, "Wind shear alert. Wind 1 0 0 at 20 variable 0 8 0 to 1 1 0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.said);
        set_wind(r.dir, r.kt, r.gust_kt, r.spread);
        atm.rain_tstm = r.rain;
        char text[400] = "";
        app_wind_string(text, home);
        EXPECT_STREQ(text, r.said);
    }
}

TEST_F(atc_test, active_runway_follows_the_localizer_or_the_wind)
{
    // The home field: 06/24 and a longer 12/30 added; the strip: 17/35 alone. No localizer there.
    apt_num[home][1] = 12;
    apt_lr[home][1] = 'x';
    apt_hdng[home][1] = 125;
    apt_len[home][1] = 3500;
    static const struct {
        int airport;
        float wind_dir, wind_kt;
        int rway, end, has_ils;
        const char* said;
    } rows[] = {
        {0, 240, 3, 1, 1, 0, "runway 1 2"},      // light wind: the longest runway, first end
        {0, 240, 15, 0, 2, 0, "runway 2 4"},     // the end best into the wind
        {0, 300, 15, 1, 2, 0, "runway 3 0"},
        {0, 60, 6, 0, 1, 0, "runway 6"},
        {1, 80, 20, 0, 2, 1, "runway 2 6 right"},  // the ILS serves 26R, whatever the wind
        {1, 260, 2, 0, 2, 1, "runway 2 6 right"},
        {2, 350, 20, 0, 2, 0, "runway 3 5"},
    };
    int airports[3] = {home, dest, strip};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.said);
        set_wind(r.wind_dir, r.wind_kt);
        int rway, end, has_ils, loc;
        get_active_rway(airports[r.airport], &rway, &end, &has_ils, &loc);
        EXPECT_EQ(rway, r.rway);
        EXPECT_EQ(end, r.end);
        EXPECT_EQ(has_ils, r.has_ils);
        EXPECT_EQ(loc, r.has_ils ? ils : -1);
        char text[400] = "";
        app_current_rway_string(text, airports[r.airport]);
        EXPECT_STREQ(text, r.said);
    }
    // Of two localizers the one closest to the wind wins; the runway end follows its course.
    int opposite = add_nav(NAV_LOC, 34.05f, -117.56f, 290.0f, 86, "IDSE", "KDST 08L LOC");
    set_wind(100, 10);
    int rway, end, has_ils, loc;
    get_active_rway(dest, &rway, &end, &has_ils, &loc);
    EXPECT_EQ(loc, opposite);
    EXPECT_EQ(end, 1);
}

TEST_F(atc_test, requests_and_answers)
{
    set_wind(260, 10);
    on_ground_at(home);
    controller_respond("request taxi Home Intl.");
    controller_respond("request takeoff Home Intl.");
    controller_respond("please request landing Dest Intl");
    controller_respond("request clearance to Mars");
    controller_respond("request vectors Nowhere Intl");  // unknown names get no answer
    controller_respond("request I L S KDST 99 ILS");
    EXPECT_EQ(said(),
              "november one two x ray taxi runway 2 4.\n"
              "november one two x ray fly runway heading cleared for take off runway 2 4.\n"
              "november one two x ray Wind 2 7 0 at 10, cleared to land runway 2 6 right Dest Intl.\n"
              "november one two x ray say again please");
    EXPECT_STREQ(atc.response, "november one two x ray say again please");
    EXPECT_GT(atc.response_timeout, msc.elap_time + 3.0f);
}

TEST_F(atc_test, vectors_to_an_airport_from_around_it)
{
    // 20 nm north, east, south and west of the destination, flying north: the heading said is
    // the magnetic bearing to the field (true less 12 degrees east variation) raised to the next 5.
    static const struct {
        float dlat, dlon;
        const char* turn;
    } rows[] = {
        {0.333f, 0.0f, "turn right heading 1 7 0"},  // bearing 180 true, 168 magnetic
        {0.0f, 0.402f, "turn left heading 2 6 0"},   // 270 true, 258 magnetic
        {-0.333f, 0.0f, "turn left heading 3 5 0"},  // 0 true, 348 magnetic, 40 left of the nose
        {0.0f, -0.402f, "turn right heading 0 8 0"}, // 90 true, 78 magnetic
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.turn);
        place(apt_lat[dest][0] + r.dlat, apt_lon[dest][0] + r.dlon, 5000.0f, 40.0f);
        controller_respond("request vectors Dest Intl");
        std::string m = said();
        EXPECT_EQ(m.find(std::string("november one two x ray ") + r.turn + " vectors Dest Intl.. They are about "), 0u)
            << m;
        EXPECT_TRUE(m.find("about 19 miles") != std::string::npos || m.find("about 20 miles") != std::string::npos)
            << m;
    }
    // The emergency: squawk 7700 and vectors to the nearest field, the plan deactivated.
    fpl.onfile = fpl.activated = 1;
    atc.plan_phase = 6;
    place(33.85f, -117.25f, 5000.0f, 0.0f);
    controller_respond("declaring an emergency");
    std::string m = said();
    EXPECT_EQ(m.find("november one two x ray squawk 7 7 0 0 turn "), 0u) << m;
    EXPECT_NE(m.find("vectors Strip Field, they are about "), std::string::npos) << m;
    EXPECT_EQ(fpl.activated, 0);
    EXPECT_EQ(fpl.onfile, 1);
    EXPECT_EQ(atc.plan_phase, 1);
}

TEST_F(atc_test, ils_vectoring_starts_repeats_and_ends_established)
{
    msc.elap_time = 100.0f;
    flt.vind = 120.0f;
    // North of the approach course, 18 nm out, heading south.
    place(34.25f, -117.35f, 7000.0f, 180.0f, 1000.0f);
    controller_respond("request I L S KDST 26R ILS");
    std::string m = said();
    EXPECT_EQ(atc.ils_vec_in_progress, 1);
    EXPECT_STREQ(atc.ils_command, "request I L S KDST 26R ILS");
    EXPECT_NE(m.find("descend and maintain 5900 feet vectors KDST 26R ILS, if you would like another approach "
                     "instead just tell me."),
              std::string::npos)
        << m;
    int heading, altitude;
    atc_assigned(&heading, &altitude);
    EXPECT_EQ(altitude, 5900);  // 5000 ft above the localizer (954 ft), under the 6000 ft cruise
    // The aircraft is north of the course: the vector points south of west, toward the course.
    EXPECT_GT(heading, 180);
    EXPECT_LT(heading, 260);

    // Within the next 15 s nothing more is said.
    msc.elap_time = 114.0f;
    controller_respond(atc.ils_command);
    EXPECT_EQ(said(), "");

    // Later, flying the same heading, nothing changed: traffic chatter for others instead.
    msc.elap_time = 131.0f;
    controller_respond(atc.ils_command);
    m = said();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.find("november one two x ray "), std::string::npos) << m;

    // Established: on the course 10 nm out, heading along it.
    place(34.057f + 0.01f, -117.625f + 0.2f, 3000.0f, 266.0f, 1000.0f);
    controller_respond(atc.ils_command);
    m = said();
    EXPECT_EQ(m, "november one two x ray intercept localizer altimeter 29 92 cleared KDST 26R ILS contact tower.");
    EXPECT_EQ(atc.ils_vec_in_progress, 0);
    EXPECT_EQ(fpl.onfile, 1);
    EXPECT_EQ(fpl.activated, 1);
    EXPECT_EQ(atc.plan_phase, 8);
    EXPECT_EQ(atc.waiting_new_frq, 1);
    EXPECT_EQ(atc.plan_index, dest);
}

TEST_F(atc_test, atis)
{
    set_wind(260, 10);
    atm.cld_type = 1;
    atm.baseMSL = apt_z[dest] + 1234.0f * con.fttomtrs;
    atm.vis = 0.5f * con.nmtomtrs;
    atm.rain_tstm = 3.0f;
    atm.temp_SL = 31.4f;
    atm.dewp_SL = 29.6f;
    msc.zulu_time = 14.5f * 3600.0f;
    give_ATIS(dest);
    std::string m = said();
    size_t dot = m.find(". ");
    ASSERT_NE(dot, std::string::npos);
    std::string letter = m.substr(std::string("Dest Intl information ").size(),
                                  dot - std::string("Dest Intl information ").size());
    EXPECT_EQ(m, "Dest Intl information " + letter +
                     ". 14 hundred zooloo weather. Measured ceiling 1200 overcast R V R 3000, snow. Temperature 31 "
                     "dewpoint 30. Wind 2 7 0 at 10, altimeter 29 92. Arriving and "
                     "departing runway 2 6 right. Advise on initial contact you have " + letter + ".");
    atm.cld_type = 0;
    atm.vis = 12.7f * con.nmtomtrs;
    atm.rain_tstm = 1.0f;
    give_ATIS(dest);
    m = said();
    EXPECT_NE(m.find("weather. Sky clear visibility 12. Temperature"), std::string::npos) << m;
    // Only an airport with services has an ATIS.
    apt_type[strip] = 16;
    headless_throw_on_exit = 1;
    EXPECT_THROW(give_ATIS(strip), exit_alert_exception);
    headless_throw_on_exit = 0;
}

// The plan from the home field to the destination, filed and picked up on the ground.
class plan_test : public atc_test {
protected:
    void SetUp() override
    {
        atc_test::SetUp();
        set_wind(260, 8);
        on_ground_at(home);
        C_to_C("KHOM", fpl.dep_id_str);
        C_to_C("KDST", fpl.arr_id_str);
        file_flight_plan();
        fpl.activated = 1;
        atc.plan_phase = 1;
    }
    void check_in()
    {
        ASSERT_EQ(atc.waiting_new_frq, 1);
        atc.waiting_new_frq = 0;
        handle_plan(1);
    }
};

TEST_F(plan_test, phases_from_clearance_to_the_ramp)
{
    EXPECT_EQ(fpl.onfile, 1);
    EXPECT_EQ(atc.plan_index, dest);
    fpl.cruise_alt = 6400;
    handle_plan(0);
    std::string m = said();
    EXPECT_EQ(m.find("november one two x ray cleared as filed maintain at or below 2500 expect 6000 10 minutes after "
                     "departure. Departure will be on on 1 "),
              0u)
        << m;
    EXPECT_NE(m.find(" advise when ready to taxi."), std::string::npos) << m;
    EXPECT_EQ(fpl.cruise_alt, 6000);
    EXPECT_EQ(fpl.init_alt, 2500);
    EXPECT_EQ(atc.plan_phase, 4);

    handle_plan(0);  // still on the ground
    EXPECT_EQ(said(), "");
    place(34.12f, -117.20f, 985.0f + 700.0f, 67.0f, 985.0f);  // 213 m above the field
    handle_plan(0);
    EXPECT_EQ(said(), "november one two x ray contact departure.");
    EXPECT_EQ(atc.plan_phase, 5);
    check_in();
    EXPECT_EQ(said(), "november one two x ray radar contact. Climb to 6000 approved, proceed on course to Dest Intl.");
    handle_plan(0);
    EXPECT_EQ(said(), "");  // the hand-off comes 15 to 45 s later
    msc.elap_time = 46.0f;
    handle_plan(0);
    m = said();
    EXPECT_EQ(m.find("november one two x ray contact center 1 "), 0u) << m;
    EXPECT_EQ(atc.plan_phase, 6);
    handle_plan(0);  // waiting for the check-in: nothing
    EXPECT_EQ(said(), "");
    check_in();
    m = said();
    EXPECT_EQ(m.find("november one two x ray roger proceed on course to Dest Intl altimeter 29 92. "), 0u) << m;

    // Climbing through cruise at 3 m/s, far out: reminded of the plan's altitude.
    place(35.5f, -117.0f, 7000.0f, 260.0f);
    flt.vu = 3.0f;
    msc.elap_time = 92.0f;
    handle_plan(0);
    EXPECT_EQ(said(), "november one two x ray your flight plan calls for 6000 feet while enroute, sir. I will need you to "
                      "descend and maintain that altitude. You may amend your plan if you want a different altitude.");
    // Within reach of the destination: approach.
    place(34.06f, -117.40f, 6000.0f, 260.0f);
    flt.vu = 0.0f;
    msc.elap_time = 200.0f;
    handle_plan(0);
    m = said();
    EXPECT_EQ(m.find("november one two x ray contact Dest Intl approach on 1 "), 0u) << m;
    EXPECT_EQ(atc.plan_phase, 7);
    // Checking in with approach asks for the ILS: vectoring starts.
    place(34.30f, -117.40f, 6000.0f, 180.0f);
    flt.vind = 110.0f;
    check_in();
    m = said();
    EXPECT_NE(m.find("vectors KDST 26R ILS, if you would like another approach"), std::string::npos) << m;
    EXPECT_EQ(atc.ils_vec_in_progress, 1);

    // Tower, landing, ground.
    atc.ils_vec_in_progress = 0;
    atc.plan_phase = 8;
    atc.waiting_new_frq = 1;
    check_in();
    EXPECT_EQ(said(), "november one two x ray Wind 2 7 0 at 8, cleared to land runway 2 6 right.");
    EXPECT_EQ(atc.plan_phase, 9);
    on_ground_at(dest);
    flt.v = 12.0f;
    handle_plan(0);
    EXPECT_EQ(said(), "");
    flt.v = 9.0f;
    handle_plan(0);
    m = said();
    EXPECT_EQ(m.find("november one two x ray make next turn-off contact ground 1 2 1 point "), 0u) << m;
    EXPECT_NE(m.find("0 when clear."), std::string::npos) << m;
    check_in();
    EXPECT_EQ(said(), "november one two x ray taxi to the ramp.");
    EXPECT_EQ(fpl.onfile, 0);
    EXPECT_EQ(fpl.activated, 0);
}

TEST_F(plan_test, clearances_off_a_towered_field_and_approach_without_ils)
{
    // Airborne: straight to centre.
    place(34.3f, -117.2f, 4000.0f, 0.0f, 1000.0f);
    handle_plan(0);
    std::string m = said();
    EXPECT_EQ(m.find("november one two x ray cleared as filed contact center 1 "), 0u) << m;
    EXPECT_EQ(atc.plan_phase, 6);
    EXPECT_EQ(atc.waiting_new_frq, 1);

    // On the ground at a field without a tower, IFR: void time ten minutes on.
    atc.plan_phase = 1;
    atc.waiting_new_frq = 0;
    on_ground_at(strip);
    msc.zulu_time = 13.0f * 3600.0f + 55.0f * 60.0f;
    handle_plan(0);
    m = said();
    EXPECT_EQ(m.find("november one two x ray cleared as filed maintain at or below 3000 expect 6000 10 minutes after "
                     "that. Contact center on 1 "),
              0u)
        << m;
    EXPECT_NE(m.find(" time now 13 55 Z, clearance void if not off by 14 05 Z."), std::string::npos) << m;
    // VFR there.
    atc.plan_phase = 1;
    atc.waiting_new_frq = 0;
    fpl.ifr = 0;
    fpl.vfr = 1;
    handle_plan(0);
    m = said();
    EXPECT_EQ(m.find("november one two x ray cleared as filed. Contact center on 1 "), 0u) << m;

    // Approach to a field without an ILS closes the plan.
    apt_lat[dest][0] = 36.0f;  // its localizer is now far away
    apt_lat[dest][1] = 36.0f;
    atc.plan_phase = 7;
    check_in();
    EXPECT_EQ(said(), "november one two x ray cleared full approach of your choice.");
    EXPECT_EQ(fpl.onfile, 0);
}

TEST_F(plan_test, random_vector_is_followed_by_back_on_course)
{
    place(35.5f, -117.2f, 6000.0f, 260.0f);  // far from the destination
    atc.plan_phase = 6;
    atc.waiting_new_frq = 1;
    check_in();
    said();
    // Centre talks every 15 to 30 s; wait for a chatter that vectors this aircraft.
    int vectored = 0;
    for (int k = 0; k < 3000 && !vectored; k++) {
        msc.elap_time += 31.0f;
        handle_plan(0);
        std::string m = said();
        vectored = m.find("november one two x ray turn ") == 0 && m.find(" vectors around a ") != std::string::npos;
        atc.waiting_new_frq = 0;  // a hand-off to another centre sector is checked in at once
    }
    ASSERT_TRUE(vectored);
    msc.elap_time += 31.0f;
    handle_plan(0);
    EXPECT_EQ(said(), "november one two x ray proceed back on course to Dest Intl");
}

TEST_F(atc_test, filing_an_unknown_destination_is_refused)
{
    C_to_C("KZZZ", fpl.arr_id_str);
    file_flight_plan();
    EXPECT_EQ(said(), "november one two x ray I am unable to find an airport with that identifier. You will need to "
                      "file to an airport that I have in my computer.");
    EXPECT_EQ(fpl.onfile, 0);
    C_to_C("KDST", fpl.arr_id_str);
    file_flight_plan();
    EXPECT_EQ(said(), "");
    EXPECT_EQ(fpl.onfile, 1);
    fpl.activated = 1;
    C_to_C("KHOM", fpl.arr_id_str);
    file_flight_plan();
    EXPECT_EQ(said(), "november one two x ray flight plan amended as requested.");
    EXPECT_EQ(atc.plan_index, home);
}

// The menu over the outside view, clicked at its rows.
static void click_row(int row)
{
    msc.mx = 40;
    msc.my = 31 + 10 * row + 4;
    plot_atc_options(1);
}

TEST_F(atc_test, menu_click_map)
{
    on_ground_at(home);
    set_wind(260, 10);
    // Row 3 is always empty: a click there only closes the menu.
    atc.menu_up = 1;
    atc.menu_level = ATC_MAIN_MENU;
    click_row(3);
    EXPECT_EQ(atc.menu_up, 0);
    EXPECT_EQ(said(), "");
    // Airborne rows are not there on the ground.
    atc.menu_up = 1;
    click_row(16);
    EXPECT_EQ(atc.menu_up, 0);
    EXPECT_EQ(said(), "");
    // Taxi on the ground at a towered field.
    atc.menu_up = 1;
    click_row(9);
    EXPECT_EQ(atc.menu_up, 0);
    EXPECT_EQ(said(), "november one two x ray taxi runway 2 4.");
    // Say again.
    atc.menu_up = 1;
    click_row(7);
    EXPECT_EQ(said(), "november one two x ray taxi runway 2 4.");
    // Below the last row counts as the last row.
    place(34.3f, -117.3f, 6000.0f, 0.0f);
    atc.menu_up = 1;
    msc.mx = 40;
    msc.my = 400;
    plot_atc_options(1);
    EXPECT_EQ(said().find("november one two x ray squawk 7 7 0 0 "), 0u);

    // Get ATIS: the list of towered airports (the strip has no tower).
    atc.menu_up = 1;
    atc.menu_level = ATC_MAIN_MENU;
    click_row(2);
    EXPECT_EQ(atc.menu_up, 1);
    EXPECT_EQ(atc.menu_level, ATC_LIST_ATIS);
    EXPECT_EQ(use_apt(home), 1);
    EXPECT_EQ(use_apt(strip), 0);
    click_row(1);  // the second entry: the destination
    EXPECT_EQ(atc.menu_up, 0);
    EXPECT_EQ(said().find("Dest Intl information "), 0u);
    // Vectors: every airport, in columns of 15.
    atc.menu_up = 1;
    atc.menu_level = ATC_MAIN_MENU;
    click_row(11);
    EXPECT_EQ(atc.menu_level, ATC_LIST_VECTORS);
    EXPECT_EQ(use_apt(strip), 1);
    click_row(5);  // past the three entries: closes, says nothing
    EXPECT_EQ(atc.menu_up, 0);
    EXPECT_EQ(said(), "");
    atc.menu_up = 1;
    atc.menu_level = ATC_MAIN_MENU;
    atc_menu_pick(11);
    atc_menu_pick(2);
    EXPECT_EQ(said().find("november one two x ray turn "), 0u);
    // The ILS list lists the localizer with glideslope and starts the vectoring.
    atc.menu_up = 1;
    atc.menu_level = ATC_MAIN_MENU;
    click_row(13);
    EXPECT_EQ(atc.menu_level, ATC_LIST_ILS);
    msc.mx = 320;  // the second column of a navaid list is empty
    msc.my = 35;
    plot_atc_options(1);
    EXPECT_EQ(said(), "");
    atc.menu_up = 1;
    atc.menu_level = ATC_MAIN_MENU;
    atc_menu_pick(13);
    atc_menu_pick(0);
    EXPECT_NE(said().find("vectors KDST 26R ILS, if you would like"), std::string::npos);
    EXPECT_EQ(atc.ils_vec_in_progress, 1);
    // Picking up a filed plan, and closing it.
    C_to_C("KDST", fpl.arr_id_str);
    file_flight_plan();
    atc.menu_up = 1;
    atc.menu_level = ATC_MAIN_MENU;
    click_row(4);
    EXPECT_EQ(fpl.activated, 1);
    EXPECT_EQ(atc.plan_phase, 1);
    atc.menu_up = 1;
    said();
    click_row(5);
    EXPECT_EQ(said(), "N12X flight plan closed. Squawk 1 2 0 0. Good day.");
    EXPECT_EQ(fpl.onfile + fpl.activated + atc.ils_vec_in_progress, 0);
}

TEST_F(atc_test, menu_draws_rows_and_the_frame_under_the_mouse)
{
    MACIBM_initgworld(0, 800, 568);
    MACIBM_settogworld(0, 800, 568, 62, 1);
    scn.time = 4;  // night: green text
    on_ground_at(home);
    atc.menu_up = 1;
    atc.menu_level = ATC_MAIN_MENU;
    msc.mx = 40;
    msc.my = 31 + 10 * 9 + 4;  // over the taxi row
    plot_atc_options(0);
    auto row_has_text = [](int r) {
        for (int y = 15 + 10 * r; y < 22 + 10 * r; y++)
            for (int x = 12; x < 300; x++)
                if (pix[y * row + x] != 62) return true;
        return false;
    };
    for (int r = 0; r < 17; r++) {
        SCOPED_TRACE(r);
        bool shown = r == 0 || r == 2 || r == 9 || r == 10;
        EXPECT_EQ(row_has_text(r), shown);
    }
    // The frame around the taxi row: its left edge at x 10 and right edge at x 629.
    EXPECT_NE(pix[(13 + 90 + 5) * row + 10], 62);
    EXPECT_NE(pix[(13 + 90 + 5) * row + 630], 62);
    EXPECT_EQ(pix[(13 + 100 + 5) * row + 10], 62);
}

}  // namespace
}  // namespace sylvair
