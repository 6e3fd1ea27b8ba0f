// sound_test.cpp -- what a listener hears: the mix of the loopback device rendered in
// memory while the engine, wind, callouts, pause and alerts do their work; the sound files
// the build generates; loading failures and a machine without a sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "app/main_loop.h"
#include "core/records.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/sound_device.h"
#include "platform/wav_file.h"
#include "sound/sound.h"
#include "systems/systems_model.h"
#include "render/render_state.h"
#include "weather/weather_state.h"
#include "world/world_state.h"
#include "support/sandbox.h"

namespace sylvair {
namespace {

using samples = std::vector<short>;

// The device dithers its output: silence is below half a step of 16 bits (-80 dB).
constexpr double QUIET = 1.0e-4;

samples render(double seconds)
{
    samples s(static_cast<size_t>(seconds * LOOPBACK_RATE));
    EXPECT_EQ(MACIBM_sound_render(s.data(), static_cast<int>(s.size())), 1);
    return s;
}

double rms(const samples& s)
{
    double sum = 0;
    for (short x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
}

// Zero crossings per second over two: the frequency of a pure tone; for any sound it grows
// in proportion to the playback rate.
double crossing_rate(const samples& s)
{
    int crossings = 0, last = 0;
    for (short x : s) {
        int sign = x > 0 ? 1 : x < 0 ? -1 : 0;
        if (sign && last && sign != last) crossings++;
        if (sign) last = sign;
    }
    return crossings / 2.0 / (static_cast<double>(s.size()) / LOOPBACK_RATE);
}

std::string sound_path(const char* file) { return std::string(build_app_dir()) + "sounds/" + file; }

// Duration in seconds and root mean square level of a generated sound file.
struct file_info {
    double seconds, rms;
    std::vector<int> pcm;
};
file_info read_sound(const char* file)
{
    wav_sound w;
    const char* error = read_wav(sound_path(file).c_str(), w);
    EXPECT_EQ(error, nullptr) << file;
    file_info f{0, 0, {}};
    if (error) return f;
    EXPECT_EQ(w.channels, 1) << file;
    EXPECT_EQ(w.bits, 16) << file;
    EXPECT_EQ(w.rate, 22050) << file;
    double sum = 0;
    for (int i = 0; i + 1 < w.bytes; i += 2) {
        int v = static_cast<short>(w.data[i] | w.data[i + 1] << 8);
        f.pcm.push_back(v);
        sum += static_cast<double>(v) * v;
    }
    f.seconds = static_cast<double>(f.pcm.size()) / w.rate;
    f.rms = std::sqrt(sum / static_cast<double>(f.pcm.size())) / 32768.0;
    return f;
}

class sound_engine : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        set_win_params(0, "Sylvair", 800, 580, 6);
        MACIBM_startwind(0, 1);
        char saved[400];
        C_to_C(prefs_path, saved);
        prefs_path[0] = 0;  // factory settings: sound on
        simulate_start();
        C_to_C(saved, prefs_path);
        ASSERT_EQ(msc.sound_avail, 1);
        ASSERT_EQ(msc.sound_on, 1);
        for (int n = 0; n < SOUND_COUNT; n++) stop_buffer(n);
        // A single piston engine of 180 hp; a never-exceed speed of 160 kt.
        pln.is_heli = 0;
        pln.entype = 1;
        pln.numen = 1;
        pln.pmax = 180.0f * con.hptowatt;
        pln.Vne = 160.0f;
        pln.Vfe = 100.0f;
        flt.vind = 0.0f;
    }
    void TearDown() override
    {
        headless_set_sound_device(SOUND_LOOPBACK);
        sandbox::TearDown();
    }
};

TEST_F(sound_engine, pitch_and_loudness_of_a_tone)
{
    double file_rms = read_sound("DASH.WAV").rms;
    struct {
        float f, v, lo, hi;
        double hz, gain;
    } const cases[] = {
        {1.0f, 1.0f, 0.0f, 1.0f, 1020.0, 0.352},   // a = 0.67: -907 hundredths of a decibel
        {0.5f, 1.0f, 0.0f, 1.0f, 510.0, 0.352},
        {1.0f, 1.0f, 1.0f, 1.0f, 1020.0, 0.352},
        {1.0f, 1.0f / 0.67f, 0.0f, 1.0f, 1020.0, 1.0},  // a = 1: full loudness
        {1.0f, 0.0f, 0.0f, 1.0f, 0.0, 0.0},        // silence
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        SCOPED_TRACE(c.v);
        stop_buffer(SOUND_DASH);
        set_frq_vol(c.f, c.v, c.lo, c.hi, SOUND_DASH);
        play_buffer(SOUND_DASH, 0);
        samples s = render(0.2);  // inside the dash at either pitch
        samples middle(s.begin() + 441, s.end() - 441);
        if (c.gain == 0.0) {
            EXPECT_LT(rms(middle), QUIET);
            continue;
        }
        EXPECT_NEAR(crossing_rate(middle), c.hz, c.hz * 0.02);
        EXPECT_NEAR(rms(middle) / file_rms, c.gain, c.gain * 0.08);
    }
}

TEST_F(sound_engine, engine_pitch_follows_rpm_for_every_kind)
{
    struct {
        const char* what;
        int is_heli, entype;
        float hp, natural, half;   // speed at the natural pitch and at half pitch
        int sound;
    } const cases[] = {
        {"piston", 0, 1, 180, 2500, 1250, SOUND_RECIP},
        {"small piston", 0, 1, 8, 7000, 3500, SOUND_RECIP},
        {"turboprop", 0, 2, 600, 1900, 950, SOUND_TURBO},
        {"jet", 0, 3, 0, 100, 25, SOUND_JET},  // pitch follows the square root of N1
        {"piston helicopter", 1, 1, 180, 500, 250, SOUND_HELI_RECIP},
        {"turbine helicopter", 1, 2, 400, 400, 200, SOUND_HELI_TURBO},
    };
    const char* files[] = {"SV_RECIP.WAV", "SV_TURBO.WAV", "SV_JET.WAV", "SH_RECIP.WAV", "SH_TURBO.WAV"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pln.is_heli = c.is_heli;
        pln.entype = c.entype;
        pln.pmax = c.hp * con.hptowatt;
        ASSERT_EQ(ret_engsnd_en(), c.sound);
        double loop = read_sound(files[c.sound]).seconds;
        double rate[2], level[2];
        for (int k = 0; k < 2; k++) {
            float speed = k == 0 ? c.natural : c.half;
            flt.thro[0] = k == 0 ? 1.0f : 0.2f;
            flt.mixt_powr_rat[0] = 1.0f;
            flt.n1_[0] = speed;
            flt.tac[0] = speed * con.rpmtorsc;
            stop_engine_and_windrain();
            play_engine_and_windrain();
            ASSERT_EQ(MACIBM_sound_playing(c.sound), 1);
            samples s = render(loop / (k == 0 ? 1.0 : 0.5));  // one whole loop at either pitch
            rate[k] = crossing_rate(s);
            level[k] = rms(s);
        }
        EXPECT_NEAR(rate[1] / rate[0], 0.5, 0.05);
        EXPECT_GT(level[0], level[1]);
    }
}

TEST_F(sound_engine, wind_grows_with_airspeed)
{
    pln.entype = 0;
    double level[3];
    const float speeds[3] = {0.0f, 50.0f, 130.0f};
    for (int k = 0; k < 3; k++) {
        flt.vind = speeds[k];
        stop_engine_and_windrain();
        play_engine_and_windrain();
        EXPECT_EQ(MACIBM_sound_playing(SOUND_WIND), 1);
        EXPECT_EQ(MACIBM_sound_playing(SOUND_RECIP), 0);  // no engines, no engine sound
        level[k] = rms(render(3.0));
    }
    EXPECT_LT(level[0], QUIET);
    EXPECT_GT(level[1], QUIET);
    EXPECT_GT(level[2], 4.0 * level[1]);
}

// Renders one frame of sound per 0.05 s of flight while the warning system watches.
std::vector<double> fly_callouts(int frames)
{
    std::vector<double> level;
    for (int k = 0; k < frames; k++) {
        update_GPWS();
        level.push_back(rms(render(0.05)));
        msc.elap_time += 0.05f;
    }
    return level;
}

int onsets(const std::vector<double>& level)
{
    int n = 0;
    for (size_t k = 0; k < level.size(); k++)
        if (level[k] > QUIET && (k == 0 || level[k - 1] < QUIET)) n++;
    return n;
}

TEST_F(sound_engine, callouts_play_once_per_trigger)
{
    pln.bitchinbettyEQ = 1;
    msc.warn_bb = 1;
    pln.mgearx = pln.mgearz = 0.0f;
    flt.sinthe = 0.0f;
    flt.costhe = 1.0f;
    env.localh = 0.0f;
    set.gear_handle = 1;
    struct {
        const char* what;
        float h_ft, vs_fpm, kt;
        int gear_handle, sound;
    } const cases[] = {
        {"sink rate", 1000, -3000, 120, 1, SOUND_SINK_RATE},
        {"pull up", 1000, -4000, 120, 1, SOUND_PULL_UP},
        {"too low, gear", 300, -500, 90, 0, SOUND_TOO_LOW_GEAR},
        {"too low, terrain", 300, -500, 150, 0, SOUND_TOO_LOW_TERRAIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int n = 0; n < SOUND_COUNT; n++) stop_buffer(n);
        flt.h = c.h_ft * con.fttomtrs;
        flt.vu = c.vs_fpm * con.fpmtomsc;
        flt.vind = c.kt;
        set.gear_handle = c.gear_handle;
        msc.elap_time += 10.0f;
        update_GPWS();
        for (int n = SOUND_SINK_RATE; n <= SOUND_10_FT; n++) EXPECT_EQ(MACIBM_sound_playing(n), n == c.sound) << n;
    }
    // Descending at 2000 ft/min through 1000 ft says nothing.
    for (int n = 0; n < SOUND_COUNT; n++) stop_buffer(n);
    flt.vu = -2000.0f * con.fpmtomsc;
    flt.h = 1000.0f * con.fttomtrs;
    msc.elap_time += 10.0f;
    EXPECT_EQ(onsets(fly_callouts(20)), 0);
    // A steady sink rate is spoken once, then again only every 2 s: in 4.5 s three times,
    // each utterance heard whole and followed by silence.
    flt.vu = -3000.0f * con.fpmtomsc;
    double said = read_sound("SINKRATE.WAV").seconds;
    ASSERT_LT(said, 1.8);
    std::vector<double> level = fly_callouts(90);
    EXPECT_EQ(onsets(level), 3);
    size_t end = static_cast<size_t>(said / 0.05);
    EXPECT_GT(level[end - 2], QUIET);
    for (size_t k = end + 1; k < 39; k++) EXPECT_LT(level[k], QUIET) << k;
    EXPECT_GT(level[40] + level[41], QUIET);
}

TEST_F(sound_engine, height_callouts_once_per_descent)
{
    pln.bitchinbettyEQ = 1;
    msc.warn_bb = 1;
    flt.costhe = 1.0f;
    flt.vu = -2.0f;  // about 400 ft/min
    flt.vind = 70.0f;
    flt.onsurface = 0;
    set.gear_handle = 1;
    // Down from 80 ft at 5 ft/s, slow enough for each callout to be heard.
    int heard[SOUND_COUNT] = {};
    for (float h = 80.0f; h >= 2.0f; h -= 0.5f) {
        flt.h = h * con.fttomtrs;
        msc.elap_time += 0.1f;
        update_GPWS();
        for (int n = SOUND_50_FT; n <= SOUND_10_FT; n++)
            if (MACIBM_sound_playing(n) && !heard[n]) heard[n] = 1;
        render(0.1);
    }
    EXPECT_EQ(heard[SOUND_50_FT] + heard[SOUND_25_FT] + heard[SOUND_10_FT], 3);
    // Climbing back above 50 ft re-arms them.
    for (int n = 0; n < SOUND_COUNT; n++) stop_buffer(n);
    flt.h = 60.0f * con.fttomtrs;
    msc.elap_time += 5.0f;
    update_GPWS();
    flt.h = 45.0f * con.fttomtrs;
    msc.elap_time += 5.0f;
    update_GPWS();
    EXPECT_EQ(MACIBM_sound_playing(SOUND_50_FT), 1);
}

// Rain that is already falling when the systems first look (the batch runner sets its weather
// after the start) is heard from the next second on, and stops with the rain.
TEST_F(sound_engine, rain_loop_follows_the_rain_on_the_aircraft)
{
    atm.rain_tstm = 1.0f;
    play_engine_and_windrain();
    EXPECT_EQ(MACIBM_sound_playing(SOUND_RAIN), 0);
    atm.rain_tstm = 3.0f;
    atm.temp_SL = 59.0f;
    scn.abovetops = 0;
    mod_sec();
    EXPECT_EQ(MACIBM_sound_playing(SOUND_RAIN), 1);
    mod_sec();
    EXPECT_EQ(MACIBM_sound_playing(SOUND_RAIN), 1);
    atm.rain_tstm = 1.0f;
    mod_sec();
    EXPECT_EQ(MACIBM_sound_playing(SOUND_RAIN), 0);
}

TEST_F(sound_engine, alert_holds_loops_and_cuts_no_one_shot)
{
    flt.tac[0] = 2500.0f * con.rpmtorsc;
    flt.thro[0] = flt.mixt_powr_rat[0] = 1.0f;
    play_engine_and_windrain();
    play_buffer(SOUND_GEAR_MOTOR, 0);
    render(0.5);
    MACIBM_alert("line 1", "line 2", "", "", 0);
    // The alert played its own sound, the loops went on after it, and the gear motor runs
    // to its end.
    EXPECT_EQ(MACIBM_sound_playing(SOUND_ALERT), 1);
    EXPECT_EQ(MACIBM_sound_playing(SOUND_RECIP), 1);
    double gear = read_sound("GEARACT.WAV").seconds;
    render(gear - 0.6);
    EXPECT_EQ(MACIBM_sound_playing(SOUND_GEAR_MOTOR), 1);
    render(0.2);
    EXPECT_EQ(MACIBM_sound_playing(SOUND_GEAR_MOTOR), 0);
    // While an alert or a sub-window holds the sound, loops are silent and one-shots play.
    MACIBM_sound_hold();
    EXPECT_EQ(MACIBM_sound_playing(SOUND_RECIP), 0);
    play_buffer(SOUND_SQUEAK, 0);
    EXPECT_GT(rms(render(0.1)), QUIET);
    MACIBM_sound_hold();
    MACIBM_sound_release();
    EXPECT_EQ(MACIBM_sound_playing(SOUND_RECIP), 0);  // the outer hold still holds
    MACIBM_sound_release();
    EXPECT_EQ(MACIBM_sound_playing(SOUND_RECIP), 1);
}

TEST_F(sound_engine, pause_silences_everything_until_resumed)
{
    flt.tac[0] = 2500.0f * con.rpmtorsc;
    flt.thro[0] = flt.mixt_powr_rat[0] = 1.0f;
    flt.vind = 100.0f;
    play_engine_and_windrain();
    play_buffer(SOUND_THUNDER, 0);
    EXPECT_GT(rms(render(0.2)), QUIET);
    headless_push_event(platform_event{EV_KEY, 0, 0, 'p', 0});
    simulate_pass();
    ASSERT_EQ(msc.paused, 1);
    render(0.02);  // the device fades the voices out over a few milliseconds
    EXPECT_LT(rms(render(1.0)), QUIET);
    // An alert while paused brings nothing back.
    MACIBM_alert("paused", "", "", "", 0);
    render(1.0);
    EXPECT_LT(rms(render(0.5)), QUIET);
    headless_push_event(platform_event{EV_KEY, 0, 0, 'p', 0});
    simulate_pass();
    ASSERT_EQ(msc.paused, 0);
    for (int n : {SOUND_RECIP, SOUND_WIND, SOUND_THUNDER}) EXPECT_EQ(MACIBM_sound_playing(n), 1) << n;
    EXPECT_GT(rms(render(0.2)), QUIET);
}

TEST_F(sound_engine, thunder_needs_a_near_strike)
{
    play_thunder(0.2f);
    EXPECT_EQ(MACIBM_sound_playing(SOUND_THUNDER), 0);
    play_thunder(std::nanf(""));
    EXPECT_EQ(MACIBM_sound_playing(SOUND_THUNDER), 0);
    play_thunder(0.8f);
    EXPECT_EQ(MACIBM_sound_playing(SOUND_THUNDER), 1);
    EXPECT_GT(rms(render(1.0)), QUIET);
}

TEST_F(sound_engine, sound_switch_off_plays_nothing)
{
    msc.sound_on = 0;
    play_engine_and_windrain();
    beepme(8);
    EXPECT_LT(rms(render(0.3)), QUIET);
    msc.sound_on = 1;
    beepme(9);
    EXPECT_EQ(MACIBM_sound_playing(SOUND_DASH), 1);
}

TEST_F(sound_engine, speech_streams_through_the_device)
{
    std::vector<short> tone(22050 / 5);
    for (size_t i = 0; i < tone.size(); i++) tone[i] = static_cast<short>(10000 * std::sin(2 * M_PI * 440 * i / 22050.0));
    ASSERT_EQ(MACIBM_speech_queue(tone.data(), static_cast<int>(tone.size()), 22050), 1);
    ASSERT_EQ(MACIBM_speech_queue(tone.data(), static_cast<int>(tone.size()), 22050), 1);
    EXPECT_EQ(MACIBM_speech_playing(), 1);
    samples s = render(0.38);
    EXPECT_NEAR(crossing_rate(s), 440.0, 10.0);
    render(0.1);
    EXPECT_EQ(MACIBM_speech_playing(), 0);
}

TEST_F(sound_engine, sound_numbers_and_files_are_checked)
{
    EXPECT_THROW(play_buffer(27, 0), exit_alert_exception);
    try {
        set_frq_vol(1, 1, 0, 1, -1);
    } catch (const exit_alert_exception& e) {
        EXPECT_STREQ(e.lines[0], "Requested sound out of range!");
        EXPECT_STREQ(e.lines[1], "-1");
    }
    // A sounds folder of this program folder's own, with a missing and a broken file.
    std::filesystem::remove(std::string(dir) + "sounds");
    std::filesystem::create_directory(std::string(dir) + "sounds");
    std::string broken = std::string(dir) + "sounds/CAUTION.WAV";
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    std::fwrite("RIFF\x04\0\0\0WAVE", 1, 12, f);
    std::fclose(f);
    try {
        fill_buffer(SOUND_CAUTION);
        ADD_FAILURE() << "no exit alert";
    } catch (const exit_alert_exception& e) {
        EXPECT_STREQ(e.lines[0], "WAVE file is corrupted.");
        EXPECT_EQ(std::string(e.lines[1]), broken);
    }
    try {
        fill_buffer(SOUND_STALL);
        ADD_FAILURE() << "no exit alert";
    } catch (const exit_alert_exception& e) {
        EXPECT_STREQ(e.lines[0], "Failed to open sound file:");
        EXPECT_EQ(std::string(e.lines[1]), std::string(dir) + "sounds/STALL.WAV");
        EXPECT_STREQ(e.lines[2], "Make sure the sounds are in the folder called 'sounds'.");
        EXPECT_STREQ(e.lines[3], "If you messed up the sounds, copy them over from the cd-rom.");
    }
}

TEST_F(sound_engine, no_sound_device_alerts_once_and_flies_silently)
{
    headless_set_sound_device(SOUND_NONE);
    clear_records();
    fill_constants();
    set_win_params(0, "Sylvair", 800, 580, 6);
    MACIBM_startwind(0, 1);
    prefs_path[0] = 0;
    ::testing::internal::CaptureStderr();
    simulate_start();
    for (int k = 0; k < 30; k++) {
        headless_advance_clock(50);
        simulate_pass();
    }
    play_buffer(SOUND_STALL, 1);
    std::string shown = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(msc.sound_avail, 0);
    EXPECT_GT(msc.cntr, 25);  // the passes flew
    EXPECT_EQ(MACIBM_sound_playing(SOUND_STALL), 0);
    size_t at = shown.find("Corvane Message:\n  Sound init failure!\n"
                           "  Sound will not be available, but you can still fly.\n"
                           "  Pretend you are wearing ANR headsets!\n");
    ASSERT_NE(at, std::string::npos) << shown;
    EXPECT_EQ(shown.find("Sound init failure!", at + 30), std::string::npos);  // once
}

TEST(generated_sounds, loops_join_without_a_jump)
{
    for (const char* file : {"SV_RECIP.WAV", "SV_TURBO.WAV", "SV_JET.WAV", "SH_RECIP.WAV", "SH_TURBO.WAV", "WIND.WAV",
                             "RAIN.WAV", "STALL.WAV"}) {
        SCOPED_TRACE(file);
        file_info f = read_sound(file);
        ASSERT_GT(f.pcm.size(), 11000u);
        EXPECT_GT(f.rms, 0.05);
        // Going round from the last sample to the first neither steps nor bends more sharply
        // than anywhere inside the loop: a click would stand out from both.
        const std::vector<int>& x = f.pcm;
        size_t n = x.size();
        int max_step = 0, max_bend = 0;
        for (size_t i = 2; i < n; i++) {
            max_step = std::max(max_step, std::abs(x[i] - x[i - 1]));
            max_bend = std::max(max_bend, std::abs(x[i] - 2 * x[i - 1] + x[i - 2]));
        }
        EXPECT_LE(std::abs(x[0] - x[n - 1]), max_step);
        EXPECT_LE(std::abs(x[0] - 2 * x[n - 1] + x[n - 2]), max_bend);
        EXPECT_LE(std::abs(x[1] - 2 * x[0] + x[n - 1]), max_bend);
    }
}

TEST(generated_sounds, one_shots_and_callouts_are_whole)
{
    struct {
        const char* file;
        double min_s, max_s;
    } const cases[] = {
        {"THUNDER.WAV", 3, 8}, {"GEARACT.WAV", 2, 5}, {"SQUEAK.WAV", 0.2, 1}, {"BOOM.WAV", 0.5, 3},
        {"SINKRATE.WAV", 0.3, 1.8}, {"PULLUP.WAV", 0.3, 1.8}, {"GEAR.WAV", 0.5, 1.8}, {"TERRAIN.WAV", 0.5, 1.8},
        {"GLIDESLP.WAV", 0.3, 1.8}, {"MINIMUMS.WAV", 0.3, 1.8}, {"WNDSHEAR.WAV", 0.5, 2.5}, {"CAUTION.WAV", 0.2, 2},
        {"ALERT.WAV", 0.2, 2}, {"ABOUT.WAV", 0.2, 2}, {"50.WAV", 0.2, 1.2}, {"25.WAV", 0.3, 1.5},
        {"10.WAV", 0.15, 1.2}, {"DOT.WAV", 0.08, 0.15}, {"DASH.WAV", 0.25, 0.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        file_info f = read_sound(c.file);
        EXPECT_GE(f.seconds, c.min_s);
        EXPECT_LE(f.seconds, c.max_s);
        EXPECT_GT(f.rms, 0.03);
        // Sounds end in silence rather than stop mid-wave.
        EXPECT_LT(std::abs(f.pcm.back()), 200);
    }
}

}  // namespace
}  // namespace sylvair
