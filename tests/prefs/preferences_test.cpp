// preferences_test.cpp -- factory settings, writing and reading back, the reading rules and
// the lenient fall-backs of the preferences file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
#include "atc/atc_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "prefs/preferences.h"
#include "prefs/situation.h"
#include "render/render_state.h"
#include "support/sandbox.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

// A database of three airports, KSBD the second.
class preferences : public sandbox {
protected:
    // Airport ids are copied with 5 bytes, four letters plus the terminator. aptmax is the last
    // valid index, so only indexes 0 to 2 are used.
    void SetUp() override
    {
        sandbox::SetUp();
        const char* ids[3] = {"KLAX", "KSBD", "KTRM"};
        const float lat[3] = {33.94f, 34.1f, 33.63f}, lon[3] = {-118.41f, -117.2f, -116.16f};
        for (int a = 0; a < 3; a++) {
            std::memcpy(apt_id[a], ids[a], 5);
            apt_lat[a][0] = lat[a];
            apt_lon[a][0] = lon[a];
        }
        env.aptmax = 2;
        env.apt_list_max = 5;
    }
    std::string read_file(const char* path)
    {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write_file(const char* path, const std::string& text)
    {
        std::ofstream out(path);
        out << text;
    }
    // Writes the current settings to the preferences file, forgets every record the file
    // carries, and reads them back: each value checked afterwards came from the file.
    void round_trip()
    {
        // Every record the file carries is zeroed before reading, so a value checked afterwards
        // cannot be left over from before the write.
        write_prefs();
        std::memset(&set, 0, sizeof set);
        std::memset(&msc, 0, sizeof msc);
        std::memset(&atm, 0, sizeof atm);
        std::memset(&nav, 0, sizeof nav);
        std::memset(&rel, 0, sizeof rel);
        std::memset(&atc, 0, sizeof atc);
        std::memset(&scn, 0, sizeof scn);
        std::memset(&ins, 0, sizeof ins);
        std::memset(&pln, 0, sizeof pln);
        env.lat_sou = env.lon_wes = 0;
        ASSERT_TRUE(inf_open(prefs_path, KIND_ANY, PREFS_VERSION, 0));
        ASSERT_EQ(grab_prefs(), 1);
        // The stream is closed and cleared so the next inf_open starts with no error flags left
        // from this read.
        inf.close();
        inf.clear();
    }
};

TEST_F(preferences, factory_settings_start_at_ksbd)
{
    // KSBD sits at index 1, so factory settings start there.
    factory_prefs();
    EXPECT_EQ(msc.loc_index, 1);
    EXPECT_EQ(env.lat_sou, 33);
    EXPECT_EQ(env.lon_wes, -119);
    EXPECT_EQ(scn.time, 2);
    EXPECT_NEAR(atm.vis, 18520.0f, 0.5f);
    EXPECT_NEAR(atm.baseMSL, 1219.2f, 0.01f);
    EXPECT_EQ(set.joy_response[0], 2);
    EXPECT_EQ(set.joy_response[15], 18);
    EXPECT_EQ(nav.nf[0], 111);
    EXPECT_EQ(nav.gps_id[3], 11);
    EXPECT_FLOAT_EQ(msc.prd, 0.05f);
    // With KSBD renamed, no airport matches, and factory_prefs falls back to index 0.
    std::memcpy(apt_id[1], "KXXX", 5);  // no KSBD: the first airport
    factory_prefs();
    EXPECT_EQ(msc.loc_index, 0);
}

TEST_F(preferences, written_settings_read_back)
{
    factory_prefs();
    C_to_C("Alder 180 Trainer.acf", pln.C_file);
    C_to_C("/somewhere/Aircraft/Alder 180 Trainer.acf", pln.C_path);
    msc.loc_index = 2;
    msc.rway_sel = 3;
    atm.temp_SL = 75.5f;
    atm.wnddir[4] = 270.0f;
    atm.wndspd[4] = 12.5f;
    atm.wave_dir = 45;
    set.Bdsk[7] = 1;
    set.Brlt[7] = 1;
    set.Bgrf[59] = 1;
    set.joy_response[6] = 3;
    nav.nf[1] = 113;
    nav.nf100[1] = 45;
    nav.gps_id[2] = 30;
    msc.prd = 0.03f;
    msc.logtime = 1;
    rel.total_fail_entry = 2.5f;
    atc.voice_out = 0;
    round_trip();
    EXPECT_STREQ(pln.C_file, "Alder 180 Trainer.acf");
    EXPECT_STREQ(pln.C_path, "/somewhere/Aircraft/Alder 180 Trainer.acf");
    EXPECT_EQ(msc.loc_index, 2);
    EXPECT_EQ(env.lat_sou, 33);  // 33.63 - 1 rounds to 33
    EXPECT_EQ(env.lon_wes, -118);
    EXPECT_EQ(msc.rway_sel, 3);
    EXPECT_FLOAT_EQ(atm.temp_SL, 75.5f);
    EXPECT_FLOAT_EQ(atm.wnddir[4], 270.0f);
    EXPECT_FLOAT_EQ(atm.wndspd[4], 12.5f);
    EXPECT_EQ(atm.wave_dir, 45);
    EXPECT_EQ(set.Bdsk[7], 0);  // disk output always comes back off
    EXPECT_EQ(set.Brlt[7], 1);
    EXPECT_EQ(set.Bgrf[59], 1);
    EXPECT_EQ(set.joy_response[6], 3);
    EXPECT_EQ(nav.nf[1], 113);
    EXPECT_EQ(nav.nf100[1], 45);
    EXPECT_EQ(nav.gps_id[2], 30);
    EXPECT_FLOAT_EQ(msc.prd, 0.03f);
    EXPECT_EQ(msc.logtime, 1);
    EXPECT_FLOAT_EQ(rel.total_fail_entry, 2.5f);
    EXPECT_EQ(atc.voice_out, 0);
    std::string text = read_file(prefs_path);
    // Each value is written on its own line followed by a label. The start-airport line has a
    // space before its newline, and the wind line holds the five values of entry 4.
    EXPECT_NE(text.find("\n2 apt start \n"), std::string::npos);
    EXPECT_NE(text.find("\n100 checkpoint\n"), std::string::npos);
    EXPECT_NE(text.find("270.000000 12.500000 0.000000 0.000000 0.000000  wx data\n"), std::string::npos);
    EXPECT_NE(text.find("\n1 1 0\n"), std::string::npos);
}

TEST_F(preferences, avionics_stack_restores_default_radios)
{
    factory_prefs();
    // With eq_avi set, the read restores the default frequencies (111, 121, 2) but keeps the
    // volume that was saved.
    set.eq_avi = 1;
    nav.nf[0] = 115;
    nav.cf[1] = 130;
    nav.adf1 = 9;
    nav.vol[0] = 0.9f;
    round_trip();
    EXPECT_EQ(nav.nf[0], 111);
    EXPECT_EQ(nav.cf[1], 121);
    EXPECT_EQ(nav.adf1, 2);
    EXPECT_FLOAT_EQ(nav.vol[0], 0.9f);
}

TEST_F(preferences, frame_period_is_limited_and_flags_read_only_one_as_on)
{
    factory_prefs();
    write_prefs();
    std::string text = read_file(prefs_path);
    auto replace = [&](const std::string& from, const std::string& to) {
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // A 0.5 period is brought down to 0.1, the top of the range the fuzz test also checks.
    replace("0.050000 period", "0.500000 period");
    // The first two flags become 2 and -1, and the third stays 1. Only the value 1 reads as on, so
    // clouds and visibility come back off and precipitation on.
    replace("1 prefs on/off\n1 prefs on/off\n1 prefs on/off\n1 prefs on/off\n1 prefs on/off\n1 cld",
            "2 prefs on/off\n-1 prefs on/off\n1 prefs on/off\n1 prefs on/off\n1 prefs on/off\n1 cld");
    write_file(prefs_path, text);
    ASSERT_TRUE(inf_open(prefs_path, KIND_ANY, PREFS_VERSION, 0));
    ASSERT_EQ(grab_prefs(), 1);
    inf.close();
    EXPECT_FLOAT_EQ(msc.prd, 0.1f);
    EXPECT_EQ(atm.change_clouds, 0);
    EXPECT_EQ(atm.change_vis, 0);
    EXPECT_EQ(atm.change_precip, 1);
}

TEST_F(preferences, a_wrong_checkpoint_or_start_airport_stops_reading)
{
    factory_prefs();
    write_prefs();
    std::string good = read_file(prefs_path);
    // Each edit is read on its own from the good file: a checkpoint off by one, a start airport
    // past aptmax, a runway past 5 and a negative GPS index. Any one of them makes grab_prefs
    // return 0.
    const struct { const char* from; const char* to; } cases[] = {
        {"\n103 checkpoint\n", "\n104 checkpoint\n"},
        {"\n1 apt start \n", "\n9999 apt start \n"},
        {"\n0 rway selection\n", "\n6 rway selection\n"},
        {"\n1600 gps index\n", "\n-5 gps index\n"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = good;
        size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(c.from), c.to);
        write_file(prefs_path, text);
        ASSERT_TRUE(inf_open(prefs_path, KIND_ANY, PREFS_VERSION, 0));
        EXPECT_EQ(grab_prefs(), 0);
        inf.close();
        inf.clear();
    }
}

TEST_F(preferences, a_letter_for_a_number_is_the_fatal_scan_error)
{
    factory_prefs();
    write_prefs();
    std::string text = read_file(prefs_path);
    size_t at = text.find("59.000000 temp");
    ASSERT_NE(at, std::string::npos);
    // The nine characters of "59.000000" become "abc", a word where a number should be. That is
    // the scanner's fatal error, thrown as an exit alert rather than returned.
    text.replace(at, 9, "abc");
    write_file(prefs_path, text);
    ASSERT_TRUE(inf_open(prefs_path, KIND_ANY, PREFS_VERSION, 0));
    EXPECT_THROW(grab_prefs(), exit_alert_exception);
    inf.close();
    inf.clear();
}

// Cut and damaged copies of a written file: each is read through, refused (the factory settings
// follow), or ends in the scanner's own alert; what is read through is in range.
TEST_F(preferences, cut_and_damaged_files_read_through_fall_back_or_end_in_the_scan_alert)
{
    factory_prefs();
    write_prefs();
    const std::string whole = read_file(prefs_path);
    ASSERT_GT(whole.size(), 1000u);
    // The fixed seed makes the 60 damaged copies the same on every run.
    sim_srand(13);
    int outcomes[3] = {0, 0, 0};  // refused, read through, scan alert
    for (int n = 0; n < 60; n++) {
        SCOPED_TRACE(n);
        std::string bad = whole;
        // Odd n cut the file to a random length below its full size. Even n XOR 8 random bytes
        // with 0x5a.
        if (n % 2)
            bad.resize(static_cast<size_t>(fltrand(0.0f, 0.999f) * static_cast<float>(whole.size())));
        else
            for (int k = 0; k < 8; k++) bad[static_cast<size_t>(fltrand(0.0f, 0.999f) * static_cast<float>(bad.size()))] ^= 0x5a;
        write_file(prefs_path, bad);
        int read = 0;
        try {
            // A failed open skips grab_prefs, so read is 0 (refused) or 1 (read through) and
            // doubles as the outcomes index.
            read = inf_open(prefs_path, KIND_ANY, PREFS_VERSION, 0) && grab_prefs();
            outcomes[read]++;
        } catch (const exit_alert_exception& e) {
            EXPECT_STREQ(e.lines[0], "File-scanning error!");
            outcomes[2]++;
        }
        inf.close();
        inf.clear();
        // Only a file that was read through must leave values inside the ranges the reader
        // enforces.
        if (read) {
            EXPECT_TRUE(intrange(msc.loc_index, 0, env.aptmax));
            EXPECT_TRUE(intrange(msc.rway_sel, 0, 5));
            EXPECT_GE(msc.prd, 0.01f);
            EXPECT_LE(msc.prd, 0.1f);
        }
    }
    // The corpus reaches every outcome.
    EXPECT_GT(outcomes[0], 0);
    EXPECT_GT(outcomes[1], 0);
    EXPECT_GT(outcomes[2], 0);
}

TEST_F(preferences, a_save_that_cannot_be_finished_keeps_the_old_file_and_tells)
{
    factory_prefs();
    write_prefs();
    std::string old = read_file(prefs_path);
    ASSERT_GT(old.size(), 2000u);
    scn.time = 4;
    // A disk that fills up after 1024 bytes: the write fails part-way through.
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1024;
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    int alerts = headless_alert_count();
    write_prefs();
    // The old limit and signal handler are restored before anything is checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    EXPECT_STREQ(headless_last_alert(0), "I could not save the file! Could your disk be full?");
    // The old file is unchanged and no .tmp file is left beside it.
    EXPECT_EQ(read_file(prefs_path), old);
    EXPECT_FALSE(file_exists((std::string(prefs_path) + ".tmp").c_str()));
    // A folder that is a file: nothing can be created there, and the user is told.
    write_file((std::string(dir) + "plain").c_str(), "x");
    char kept[400];
    C_to_C(prefs_path, kept);
    std::snprintf(prefs_path, sizeof prefs_path, "%splain/prefs.prf", dir);
    write_prefs();
    EXPECT_EQ(headless_alert_count(), alerts + 2);
    C_to_C(kept, prefs_path);
    // Once there is room again the new settings are saved.
    write_prefs();
    EXPECT_NE(read_file(prefs_path), old);
}

TEST_F(preferences, situation_files_that_cannot_be_read_are_told_or_end_the_program)
{
    std::string junk = std::string(dir) + "junk.sit", old = std::string(dir) + "old.sit";
    write_file(junk.c_str(), "hello\n");
    // The file has the "I" header line but a version of 37, so reading it ends in the
    // wrong-version exit alert.
    write_file(old.c_str(), "I\n37 version\n");
    int alerts = headless_alert_count();
    // The junk file and the missing file each produce one alert and a 0 return. The fourth line of
    // the second alert is the full path.
    EXPECT_EQ(read_situation(junk.c_str()), 0);
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    EXPECT_STREQ(headless_last_alert(0), "Couldn't open file:");
    EXPECT_STREQ(headless_last_alert(1), "junk.sit");
    EXPECT_EQ(read_situation((std::string(dir) + "none.sit").c_str()), 0);
    EXPECT_STREQ(headless_last_alert(3), (std::string(dir) + "none.sit").c_str());
    try {
        read_situation(old.c_str());
        FAIL() << "expected the wrong-version alert";
    } catch (const exit_alert_exception& e) {
        EXPECT_STREQ(e.lines[0], "The following file is the wrong version for this version of Sylvair:");
    }
    // A preferences body cut at a wrong checkpoint: the situation is not flown.
    factory_prefs();
    write_prefs();
    std::string body = read_file(prefs_path);
    // Checkpoint 103 becomes 104, so the preferences body inside the situation stops being read.
    body.replace(body.find("103 checkpoint"), 3, "104");
    std::string cut = std::string(dir) + "cut.sit";
    write_file(cut.c_str(), body);
    EXPECT_EQ(read_situation(cut.c_str()), 0);
    EXPECT_STREQ(headless_last_alert(0), "Couldn't read prefs file!");
}

TEST_F(preferences, a_spoiled_file_runs_the_first_run_sequence)
{
    try {
        // The exit alert spoils the preferences file, so initprefs takes the first-run path.
        MACIBM_exitalert("oops", "", "", "");
    } catch (const exit_alert_exception&) {
    }
    // No answer to the aircraft dialog: the program ends with its own message.
    try {
        // With no scripted answer to the aircraft dialog, initprefs ends in an exit alert.
        initprefs();
        FAIL() << "expected the exit alert";
    } catch (const exit_alert_exception& e) {
        EXPECT_STREQ(e.lines[0], "I did not get a valid aircraft from you.");
    }
}

}  // namespace
}  // namespace sylvair
