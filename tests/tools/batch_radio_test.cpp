// batch_radio_test.cpp -- sylvair-batch with the radios: bad frequencies are refused with status
// 2; the autopilot flies the trainer down the KSBD ILS from an intercept to 200 ft above the
// threshold, and tracks a VOR radial inbound to Paradise.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "batch_fixture.h"

namespace sylvair {
namespace {

struct radio_row {
    double t, lat, lon, h_ft, hdg, hdef1, vdef1, hdef2, vdef2;
    int ntf1, crashed;
};

class batch_radio : public batch_sandbox {
protected:
    // The trace's position, height and radio columns.
    std::vector<radio_row> read_trace(const std::string& trace)
    {
        std::vector<radio_row> rows;
        std::FILE* f = std::fopen(trace.c_str(), "r");
        EXPECT_NE(f, nullptr);
        if (!f) return rows;
        char line[1000];
        if (std::fgets(line, sizeof line, f)) {
            EXPECT_NE(std::strstr(line, ",crashed,mag_hdg,nav1_hdef,nav1_vdef,nav1_ntf,dme_nm,radalt_ft,nav2_hdef,nav2_vdef,"
                                        "nav2_ntf\n"),
                      nullptr)
                << line;
        }
        while (std::fgets(line, sizeof line, f)) {
            radio_row r{};
            double skip;
            int n = std::sscanf(line,
                                "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%d,%lf,"
                                "%lf,%lf,%d,%lf,%lf,%lf,%lf",
                                &r.t, &r.lat, &r.lon, &r.h_ft, &skip, &skip, &skip, &skip, &skip, &skip, &r.hdg, &skip,
                                &skip, &skip, &skip, &skip, &skip, &skip, &skip, &r.crashed, &skip, &r.hdef1, &r.vdef1,
                                &r.ntf1, &skip, &skip, &r.hdef2, &r.vdef2);
            EXPECT_EQ(n, 28) << line;
            rows.push_back(r);
        }
        std::fclose(f);
        return rows;
    }
};

TEST_F(batch_radio, bad_frequencies_are_refused)
{
    struct bad {
        const char* args;
        const char* script;
        const char* said;
    };
    static const bad cases[] = {
        {"--nav1 120.3", nullptr, "nav1"},         // outside the NAV band
        {"--nav2 109.72", nullptr, "nav2"},        // between channels
        {"--nav1 abc", nullptr, "nav1"},
        {"--adf 338.5", nullptr, "adf"},
        {"--adf 1200", nullptr, "adf"},
        {"--obs1 400", nullptr, "obs1"},
        {"", "0 nav2=107.95\n", "line 1"},
        {"", "0 throttle=0.5\n5 ap-nav=3\n", "line 2"},
        {"", "0 ap-gs=2\n", "ap-gs"},
    };
    for (const bad& c : cases) {
        SCOPED_TRACE(c.args);
        std::string args = c.args;
        if (c.script) args += " --controls '" + write("bad.ctl", c.script) + "'";
        EXPECT_EQ(run(args + " --seconds 1"), 2);
        EXPECT_NE(read("err.txt").find(c.said), std::string::npos) << read("err.txt");
    }
    EXPECT_EQ(run("--nav1 117.95 --nav2 108.00 --adf 338 --obs1 360 --seconds 1"), 0) << read("err.txt");
}

// Metres right of the inbound course (true deg) through the antenna at (lat, lon).
double cross_track(const radio_row& r, double lat, double lon, double course)
{
    const double pi = 3.14159265358979, k = 1852.0 * 60.0;
    double dy = (r.lat - lat) * k, dx = (r.lon - lon) * k * std::cos(r.lat * pi / 180.0);
    double c = course * pi / 180.0;
    return dx * std::cos(c) - dy * std::sin(c);
}

// 9 nm out on the ILS start, 30 degrees off to the left for 25 s, then NAV 1 and the glideslope:
// the localizer is captured from the side and both needles stay within a dot to 200 ft above
// the threshold (1159 ft), where the aircraft is within 30 m of the centreline.
TEST_F(batch_radio, autopilot_flies_the_ksbd_ils_to_200_ft)
{
    std::string controls = write("ils.ctl",
                                 "0 ap-hdg=37 ap-alt=4000 throttle=0.35 flaps=0.3\n"
                                 "25 ap-nav=1 ap-gs=1\n");
    std::string trace = std::string(dir) + "ils.csv";
    ASSERT_EQ(run("--start ils --controls '" + controls + "' --seconds 340 --every 10 --trace '" + trace + "'"), 0)
        << read("err.txt");
    std::vector<radio_row> rows = read_trace(trace);
    ASSERT_GT(rows.size(), 600u);
    int reached = 0;
    for (const radio_row& r : rows) {
        SCOPED_TRACE(r.t);
        ASSERT_EQ(r.crashed, 0);
        EXPECT_EQ(r.ntf1, 1);  // the localizer is heard all the way
        double above = r.h_ft - 1159.0;
        if (above < 200.0) {
            reached = 1;
            EXPECT_LT(std::fabs(cross_track(r, 34.101831, -117.216604, 67.0)), 30.0);
            EXPECT_LT(std::fabs(r.hdef1), 1.0);
            EXPECT_LT(std::fabs(r.vdef2), 1.0);
            break;
        }
        if (r.t > 120.0) {  // captured
            EXPECT_LT(std::fabs(r.hdef1), 1.0);
            EXPECT_LT(std::fabs(r.vdef2), 1.0);
        }
    }
    EXPECT_EQ(reached, 1);
}

// The night IFR flight of the trainer from San Bernardino to Ontario in a low overcast with
// rain: the plan filed, the clearance and the take-off asked for, the controller's vectors
// followed, both NAV receivers on the Ontario 26R ILS from the start (its localizer shares no
// frequency with San Bernardino's, whose it would hear first), NAV 1 and the glideslope coupled
// 12 nm out, the autopilot off at about 200 ft, the landing by hand. Both needles stay within
// a dot from 800 s (established) to 200 ft, over the centreline there, and the aircraft stops
// on runway 26R without a crash.
TEST_F(batch_radio, night_ifr_flight_from_san_bernardino_lands_on_ontario_26r)
{
    std::string controls = write("ifr.ctl",
                                 "0 plan=KONT/4000/ifr nav1=108.3 nav2=108.3 obs1=252 obs2=252\n"
                                 "2 atc-menu=4\n"
                                 "8 atc-menu=10\n"
                                 "12 throttle=1 brakes=0 hold-hdg=67 hold-ias=75 follow-atc=1\n"
                                 "240 follow-atc=0 hold-hdg=off hold-alt=off ap-hdg=264 ap-alt=4000 throttle=0.6\n"
                                 "245 ap-nav=1\n"
                                 "246 atc-menu=6\n"
                                 "470 throttle=0.3 flaps=0.5 ap-gs=1\n"
                                 "981 ap-nav=off ap-gs=off hold-hdg=266 hold-vs=-400\n"
                                 "1006 throttle=0 hold-vs=-100\n"
                                 "1020 brakes=1 hold-vs=off elevator=0\n");
    std::string trace = std::string(dir) + "ifr.csv";
    ASSERT_EQ(run("--time 4 --clouds 1800/7000 --precip 3 --controls '" + controls +
                  "' --seconds 1060 --every 20 --trace '" + trace + "'"),
              0)
        << read("err.txt");
    std::string out = read("out.txt");
    EXPECT_NE(out.find("intercept localizer altimeter 29 92 cleared KONT 26R ILS contact tower."), std::string::npos)
        << out;
    EXPECT_NE(out.find("cleared to land runway 2 6 right."), std::string::npos) << out;
    std::vector<radio_row> rows = read_trace(trace);
    ASSERT_GT(rows.size(), 1000u);
    int minimums = 0;
    for (const radio_row& r : rows) {
        SCOPED_TRACE(r.t);
        ASSERT_EQ(r.crashed, 0);
        if (r.t < 800.0 || minimums) continue;
        EXPECT_LT(std::fabs(r.hdef1), 1.0);
        EXPECT_LT(std::fabs(r.vdef2), 1.0);
        if (r.h_ft - 944.0 < 200.0) {
            minimums = 1;
            EXPECT_LT(std::fabs(cross_track(r, 34.057104, -117.624853, 266.0)), 30.0);
        }
    }
    EXPECT_EQ(minimums, 1);
    const radio_row& end = rows.back();
    EXPECT_LT(std::fabs(cross_track(end, 34.057104, -117.624853, 266.0)), 20.0);
    EXPECT_LT(end.h_ft - 944.0, 10.0);  // on the runway, whose far end is the localizer antenna's
    double east_of_antenna = (end.lon + 117.624853) * 1852.0 * 60.0 * std::cos(end.lat * 3.14159265 / 180.0);
    EXPECT_GT(east_of_antenna, 300.0);
    EXPECT_LT(east_of_antenna, 3700.0);
}

// Over KSBD at 4000 ft, NAV 1 on Paradise (112.20) with course 220 magnetic: the autopilot turns
// onto the radial (232 true with the variation of 12 degrees east) and holds it within a degree
// (half a dot) once captured: on the course's heading with the needle within half a dot.
TEST_F(batch_radio, autopilot_tracks_a_vor_radial)
{
    std::string controls = write("vor.ctl", "0 throttle=0.6 ap-alt=4000 obs1=220 ap-nav=1\n");
    std::string trace = std::string(dir) + "vor.csv";
    ASSERT_EQ(run("--start air --alt 4000 --speed 90 --nav1 112.20 --controls '" + controls +
                  "' --seconds 400 --every 20 --trace '" + trace + "'"),
              0)
        << read("err.txt");
    std::vector<radio_row> rows = read_trace(trace);
    ASSERT_GT(rows.size(), 390u);
    int captured = 0;
    for (const radio_row& r : rows) {
        SCOPED_TRACE(r.t);
        EXPECT_EQ(r.ntf1, 1);
        if (std::fabs(r.hdef1) < 0.5 && std::fabs(r.hdg - 232.0) < 15.0) captured = 1;
        if (captured) {
            EXPECT_LT(std::fabs(r.hdef1), 0.5);
        }
    }
    EXPECT_EQ(captured, 1);
}

}  // namespace
}  // namespace sylvair
