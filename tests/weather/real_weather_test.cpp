// real_weather_test.cpp -- the observation decoder over a table of reports, and the weather-file
// step: the nearest station of the region, the 2 % approach, the slow-frame visibility rule and
// the first-detection alert.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "support/sandbox.h"
#include "weather/real_weather.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

// What the decoder wrote; NaN (or -1) where it left the value alone.
struct decoded {
    float zulu = NAN;
    int cld = -1;
    float base_ft = NAN, tops_ft = NAN, vis_nm = NAN;
    int kind = 0, intensity = 0;
    float temp = NAN, dew = NAN, dir = NAN, speed_kt = NAN, gust_kt = NAN, baro = NAN;
};

static decoded decode(const char* line, float elev_ft = 0.0f)
{
    decoded d;
    float base = NAN, tops = NAN, vis = NAN, speed = NAN, gust = NAN;
    atm.baro = NAN;
    decode_wxr(line, elev_ft * con.fttomtrs, &d.zulu, &d.cld, &base, &tops, &vis, &d.kind, &d.intensity, &d.temp,
               &d.dew, &d.dir, &speed, &gust);
    d.base_ft = base * con.mtrstoft;
    d.tops_ft = tops * con.mtrstoft;
    d.vis_nm = vis * con.mtrstonm;
    d.speed_kt = speed * con.msctokts;
    d.gust_kt = gust * con.msctokts;
    d.baro = atm.baro;
    return d;
}

static void expect_same(float got, float want, float tol, const char* what)
{
    if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got)) << what << " was written: " << got;
    else
        EXPECT_NEAR(got, want, tol) << what;
}

class real_weather : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        sim_srand(5);
        reset_real_weather();
    }
};

TEST_F(real_weather, reports_decode_to_weather)
{
    const float N = NAN;
    static const struct {
        const char* line;
        float elev_ft;
        decoded want;
    } rows[] = {
        // Clear, ten miles, no gust.
        {"KABC 1250 CLR 10 64/58/2710/992", 0,
         {46200, 0, N, N, 10, 0, 0, 64, 58, 270, 10, 0, 29.92f}},
        // Three layers, two ceilings; one and a half miles in light rain showers; pressure field skipped.
        {"KABC 1250 8 SCT 25 BKN 40 OVC 1 1/2 RW- 132/45/41/0915G25/013", 1000,
         {46200, 1, 3500, 5000, 1.5f, 4, 1, 45, 41, 90, 15, 10, 30.13f}},
        // Scattered only: no ceiling, clear of overcast; a half mile in fog and rain.
        {"KLAX 0350 15 SCT 1/2 R+F 141/58/57/2504/998", 0,
         {13800, 0, N, N, 0.5f, 3, 3, 58, 57, 250, 4, 0, 29.98f}},
        // One ceiling: base and tops equal; thunderstorm; gusts.
        {"KSBD 2150 30 BKN 3 TRW+ 70/64/3218G35/985", 1159,
         {78600, 1, 4159, 4159, 3, 1, 3, 70, 64, 320, 18, 17, 29.85f}},
        // Snow, a quarter mile, calm.
        {"KBBB 0600 5 OVC 1/4 S 28/25/0000/012", 0,
         {21600, 1, 500, 500, 0.25f, 2, 2, 28, 25, 0, 0, 0, 30.12f}},
        // Variable wind direction, missing temperature group values.
        {"KCCC 1200 CLR 7 //VR05/001", 0, {43200, 0, N, N, 7, 0, 0, N, N, -1, 5, 0, 30.01f}},
        // The second token is not a time: the pairs start there.
        {"KABC SA 1250 25 SCT 100 OVC 5 64/58/2710/992", 0,
         {N, 1, 10000, 10000, 5, 0, 0, 64, 58, 270, 10, 0, 29.92f}},
        // Temperatures at or below zero (M05, -5) leave the old values.
        {"KABC 1250 CLR 10 M05/-5/2710/992", 0, {46200, 0, N, N, 10, 0, 0, N, N, 270, 10, 0, 29.92f}},
        // No slash group: only the time.
        {"KABC 1250 25 SCT 100 OVC 5", 0, {46200, -1, N, N, N, 0, 0, N, N, N, N, N, N}},
        // Letters where digits belong, wrong lengths: those fields are skipped.
        {"KABC 1250 CLR 10 64/58/27X0/9A2", 0, {46200, 0, N, N, 10, 0, 0, 64, 58, N, N, N, N}},
        {"KABC 1250 CLR 10 64/58/27100/99", 0, {46200, 0, N, N, 10, 0, 0, 64, 58, N, N, N, N}},
        // A gust below the steady wind is no gust.
        {"KABC 1250 CLR 10 64/58/2720G10/992", 0, {46200, 0, N, N, 10, 0, 0, 64, 58, 270, 20, 0, 29.92f}},
        // An unknown weather code changes nothing.
        {"KABC 1250 20 OVC 2 XYZ 64/58/2710/992", 0, {46200, 1, 2000, 2000, 2, 0, 0, 64, 58, 270, 10, 0, 29.92f}},
        // Only the station.
        {"KABC", 0, {N, -1, N, N, N, 0, 0, N, N, N, N, N, N}},
        {"", 0, {N, -1, N, N, N, 0, 0, N, N, N, N, N, N}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        decoded d = decode(r.line, r.elev_ft);
        const decoded& w = r.want;
        expect_same(d.zulu, w.zulu, 0.5f, "time");
        EXPECT_EQ(d.cld, w.cld);
        expect_same(d.base_ft, w.base_ft, 1.0f, "base");
        expect_same(d.tops_ft, w.tops_ft, 1.0f, "tops");
        expect_same(d.vis_nm, w.vis_nm, 0.001f, "visibility");
        EXPECT_EQ(d.kind, w.kind);
        EXPECT_EQ(d.intensity, w.intensity);
        expect_same(d.temp, w.temp, 0.01f, "temperature");
        expect_same(d.dew, w.dew, 0.01f, "dew point");
        if (w.dir >= 0.0f || std::isnan(w.dir)) expect_same(d.dir, w.dir, 0.01f, "wind direction");
        expect_same(d.speed_kt, w.speed_kt, 0.01f, "wind speed");
        expect_same(d.gust_kt, w.gust_kt, 0.01f, "gust spread");
        expect_same(d.baro, w.baro, 0.001f, "altimeter");
    }
    // A variable wind blows from a whole ten degrees.
    for (int k = 0; k < 50; k++) {
        decoded d = decode("KCCC 1200 CLR 7 64/58/VR05/001");
        EXPECT_GE(d.dir, 0.0f);
        EXPECT_LE(d.dir, 350.0f);
        EXPECT_EQ(std::fmod(d.dir, 10.0f), 0.0f);
    }
}

TEST_F(real_weather, long_and_crowded_lines_stay_in_their_tables)
{
    std::string many = "KABC 1250";
    for (int k = 0; k < 60; k++) many += " 5 SCT";
    many += " 10 64/58/2710/992";
    decoded d = decode(many.c_str());
    EXPECT_EQ(d.zulu, 46200.0f);  // the slash group lies past the 40 tokens kept: sky and the rest untouched
    EXPECT_TRUE(std::isnan(d.temp));
    // More than four slashes: a pressure field is taken to lead, and five fields are kept.
    d = decode("KABC 1250 CLR 10 64/58/2710/992/1/2/3/4/5/6/7/8/9");
    EXPECT_EQ(d.temp, 58.0f);
    EXPECT_TRUE(std::isnan(d.dew));  // 2710 deg F is not believed
    EXPECT_TRUE(std::isnan(d.speed_kt));
    EXPECT_TRUE(std::isnan(d.baro));
    // Times that are no time of day are not taken.
    EXPECT_TRUE(std::isnan(decode("KABC 2460 CLR 10 64/58/2710/992").zulu));
    EXPECT_TRUE(std::isnan(decode("KABC 12-5 CLR 10 64/58/2710/992").zulu));
    EXPECT_TRUE(std::isnan(decode("KABC 1250 CLR 10 141/58/2710/992").temp));
    std::string wide(399, 'X');
    d = decode(("KABC " + wide + " " + wide).c_str());
    EXPECT_TRUE(std::isnan(d.zulu));
}

// The file step over a small region: two stations, the aircraft nearer the second.
class weather_file : public real_weather {
protected:
    void SetUp() override
    {
        real_weather::SetUp();
        add_airport(0, "KAAA", 34.0f, -117.0f, 300.0f);
        add_airport(1, "KBBB", 34.0f, -118.0f, 30.0f);
        add_airport(2, "KCCC", 40.0f, -118.0f, 30.0f);
        apt_inreg[2] = 0;  // outside the region
        env.aptmax = 2;
        flt.lat = 34.1;
        flt.lon = -117.8;
        atm.vis = 10.0f * con.nmtomtrs;
        atm.cld_type = 1;
        atm.baseMSL = 4000.0f * con.fttomtrs;
        atm.topsMSL = 5000.0f * con.fttomtrs;
        atm.rain_tstm = 1.0f;
        atm.temp_SL = 59.0f;
        atm.baro = 29.92f;
        scn.time = 1;
    }
    static void add_airport(int a, const char* id, float lat, float lon, float elev)
    {
        std::memcpy(apt_id[a], id, 5);
        apt_lat[a][0] = lat;
        apt_lon[a][0] = lon;
        apt_z[a] = elev;
        apt_inreg[a] = 1;
        apt_type[a] = 1;
    }
    void write_file(const char* text)
    {
        std::FILE* f = std::fopen((std::string(dir) + "world.rwx").c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
    }
};

TEST_F(weather_file, nearest_station_of_the_region_sets_the_weather)
{
    write_file("KAAA 1800 CLR 10 90/20/0520G40/003\n"
               "KBBB 0350 8 BKN 12 OVC 2 R 62/58/2512/995\r\n"
               "KCCC 0350 CLR 50 20/10/0000/999\n");
    int alerts = headless_alert_count();
    real_weather_step();
    EXPECT_EQ(real_weather_in_use(), 1);
    EXPECT_EQ(atm.rate_change, 4);
    EXPECT_EQ(msc.zulu_time, 3.0f * 3600.0f + 50.0f * 60.0f);
    EXPECT_EQ(atm.cld_type, 1);
    EXPECT_EQ(atm.temp_SL, 62.0f);
    EXPECT_EQ(atm.dewp_SL, 58.0f);
    EXPECT_NEAR(atm.baro, 29.95f, 0.001f);
    EXPECT_NEAR(atm.wndspd[0] * con.msctokts, 12.0f, 0.01f);
    EXPECT_EQ(atm.wnddir[0], 250.0f);
    EXPECT_NEAR(atm.tbl[0], 0.1f * atm.wndspd[0], 1e-4f);
    for (int l = 1; l < WIND_LAYERS; l++) {
        SCOPED_TRACE(l);
        EXPECT_LE(std::fabs(fltwrap(atm.wnddir[l] - 250.0f, -180.0f, 180.0f)), 30.0f);
        EXPECT_GE(atm.wndspd[l], 0.5f * atm.wndspd[0]);
        EXPECT_LE(atm.wndspd[l], 1.5f * atm.wndspd[0]);
    }
    EXPECT_EQ(atm.burst_prob, 1.0f);
    // The first detection is told once; the solar hour -117.8 / 15 + 3.83 + 3 = -1.0 (23.0) is night.
    EXPECT_EQ(headless_alert_count(), alerts + 1);
    EXPECT_STREQ(headless_last_alert(0), "I have detected the file 'world.rwx' in the Sylvair folder.");
    EXPECT_EQ(scn.time, 4);

    // Base 800 ft + 30 m, tops 1200 ft + 30 m, 2 nm, rain level 3.5: 2 % of the way each second.
    float base = 800.0f * con.fttomtrs + 30.0f, vis = 2.0f * con.nmtomtrs;
    float was_base = 4000.0f * con.fttomtrs, was_vis = 10.0f * con.nmtomtrs;
    EXPECT_NEAR(atm.baseMSL, 0.02f * base + 0.98f * was_base, 0.01f);
    EXPECT_NEAR(atm.vis, 0.02f * vis + 0.98f * was_vis, 0.1f);
    EXPECT_NEAR(atm.rain_tstm, 0.02f * 3.5f + 0.98f, 1e-4f);
    for (int k = 0; k < 300; k++) real_weather_step();
    EXPECT_NEAR(atm.baseMSL, base, 0.01f * (was_base - base));
    EXPECT_NEAR(atm.vis, vis, 0.01f * (was_vis - vis));
    EXPECT_NEAR(atm.rain_tstm, 3.5f, 0.03f);
    EXPECT_EQ(headless_alert_count(), alerts + 1);  // the file was read again, no second alert

    // Across a whole degree (east of -117) the file is read again at once; KAAA is nearer now.
    flt.lon = -116.9;
    real_weather_step();
    EXPECT_EQ(atm.cld_type, 0);
    EXPECT_EQ(atm.temp_SL, 90.0f);
    EXPECT_NEAR(atm.shrspd[0] * con.msctokts, 20.0f, 0.01f);
    EXPECT_NEAR(atm.shrdir[0], 2.0f * atm.shrspd[0], 1e-4f);
}

TEST_F(weather_file, weather_kinds_set_microbursts_and_precipitation)
{
    static const struct {
        const char* code;
        float burst, rain;
    } rows[] = {
        {"", 1.0f, 1.0f}, {"TRW-", 3.0f, 3.0f}, {"TRW+F", 5.0f, 5.0f}, {"S-", 1.0f, 2.0f},
        {"RF", 1.0f, 3.5f}, {"RW+", 1.0f, 5.0f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        reset_real_weather();
        std::string line = std::string("KBBB 0350 20 OVC 3 ") + r.code + (r.code[0] ? " " : "") + "62/58/2512/995\n";
        write_file(line.c_str());
        atm.rain_tstm = 1.0f;
        real_weather_step();
        EXPECT_EQ(atm.burst_prob, r.burst);
        for (int k = 0; k < 400; k++) real_weather_step();
        EXPECT_NEAR(atm.rain_tstm, r.rain, 0.01f);
    }
}

TEST_F(weather_file, slow_frames_keep_visibility_on_its_side_of_three_miles)
{
    write_file("KBBB 0350 CLR 1 62/58/2512/995\n");
    msc.running_slow = 1;
    atm.vis = 2.0f * con.nmtomtrs;  // below 3 nm: not lowered further
    real_weather_step();
    EXPECT_EQ(atm.vis, 2.0f * con.nmtomtrs);
    atm.vis = 8.0f * con.nmtomtrs;  // above: lowered
    real_weather_step();
    EXPECT_LT(atm.vis, 8.0f * con.nmtomtrs);
    write_file("KBBB 0350 CLR 20 62/58/2512/995\n");
    flt.lat = 35.1;  // a new degree: read again
    float was = atm.vis;
    real_weather_step();
    EXPECT_EQ(atm.vis, was);  // above 3 nm the visibility is not raised
    atm.vis = 2.0f * con.nmtomtrs;
    real_weather_step();
    EXPECT_GT(atm.vis, 2.0f * con.nmtomtrs);
}

TEST_F(weather_file, missing_empty_and_unmatched_files_leave_the_weather)
{
    real_weather_step();  // no file
    EXPECT_EQ(real_weather_in_use(), 0);
    EXPECT_EQ(atm.baseMSL, 4000.0f * con.fttomtrs);
    write_file("");
    reset_real_weather();
    real_weather_step();
    EXPECT_EQ(real_weather_in_use(), 1);  // a file is there, but no station of it is in the region
    EXPECT_FLOAT_EQ(atm.baseMSL, 4000.0f * con.fttomtrs);
    EXPECT_EQ(atm.temp_SL, 59.0f);
    // A line longer than a report: its first 399 characters are the report, the rest is skipped
    // (the KBBB text there is not read as a line of its own).
    std::string huge = "KAAA 0350 CLR 1 62/58/2512/995";
    huge += std::string(399 - huge.size(), ' ') + "KBBB 0500 CLR 3 99/60/0000/992\nKBBB 0400 CLR 3 70/60/0000/992\n";
    write_file(huge.c_str());
    reset_real_weather();
    real_weather_step();
    EXPECT_EQ(atm.temp_SL, 70.0f);
    EXPECT_EQ(msc.zulu_time, 4.0f * 3600.0f);
}

}  // namespace
}  // namespace sylvair
