// batch_flight_test.cpp -- sylvair-batch flies the trainer round a scripted circuit; the
// trace shows the take-off, the climb at 75 kt, the level-off, the turn and the descent; the
// autopilot holds its heading and altitude.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/wav_file.h"
#include "batch_fixture.h"

namespace sylvair {
namespace {

struct trace_row {
    double t, lat, lon, h_ft, vind, vs, pitch, roll, hdg, mag_hdg, beta, rpm;
    int on_ground, crashed;
};

class batch_flight : public batch_sandbox {
protected:
    // The rows of a trace file, after checking its header.
    std::vector<trace_row> read_trace(const std::string& trace)
    {
        std::vector<trace_row> rows;
        std::FILE* f = std::fopen(trace.c_str(), "r");
        EXPECT_NE(f, nullptr);
        if (!f) return rows;
        char line[1000];
        if (std::fgets(line, sizeof line, f)) {
            // The fixed columns first; more may follow.
            EXPECT_EQ(std::strncmp(line, "t,lat,lon,h_ft,agl_ft,vind_kt,vtas_kt,vs_fpm,pitch,roll,hdg,alpha,beta,throttle,"
                                         "rpm,n1,thrust_n,fuel_kg,on_ground,crashed",
                                   121),
                      0)
                << line;
        }
        while (std::fgets(line, sizeof line, f)) {
            trace_row r{};
            double skip;
            int n = std::sscanf(line, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%d,%d,%lf",
                                &r.t, &r.lat, &r.lon, &r.h_ft, &skip, &r.vind, &skip, &r.vs, &r.pitch, &r.roll, &r.hdg,
                                &skip, &r.beta, &skip, &r.rpm, &skip, &skip, &skip, &r.on_ground, &r.crashed, &r.mag_hdg);
            EXPECT_EQ(n, 21) << line;
            // The compass heading is the true one less the east variation (14 degrees here).
            EXPECT_NEAR(std::remainder(r.hdg - r.mag_hdg, 360.0), 14.0, 1.0) << line;
            rows.push_back(r);
        }
        std::fclose(f);
        return rows;
    }
};

// The last row of a trace as numbers.
static std::vector<double> last_row(const std::string& trace)
{
    std::vector<double> v;
    std::FILE* f = std::fopen(trace.c_str(), "r");
    if (!f) return v;
    char line[2000], last[2000] = "";
    while (std::fgets(line, sizeof line, f)) std::snprintf(last, sizeof last, "%s", line);
    std::fclose(f);
    for (char* p = last; *p;) {
        v.push_back(std::strtod(p, &p));
        if (*p == ',') p++;
        else break;
    }
    return v;
}

TEST_F(batch_flight, a_situation_saved_in_a_climb_flies_on_from_there)
{
    std::string sit = std::string(dir) + "climb.sit", t1 = std::string(dir) + "t1.csv", t2 = std::string(dir) + "t2.csv";
    ASSERT_EQ(run("--start air --alt 3000 --speed 85 --heading 120 --throttle 1 --hold-ias 75 --hold-hdg 120 "
                  "--seconds 20 --trace '" + t1 + "' --save-situation '" + sit + "'"),
              0)
        << read("err.txt");
    ASSERT_EQ(run("--situation '" + sit + "' --throttle 1 --seconds 0.05 --trace '" + t2 + "'"), 0) << read("err.txt");
    std::vector<double> a = last_row(t1), b = last_row(t2);
    ASSERT_GE(a.size(), 12u);
    ASSERT_GE(b.size(), 12u);
    EXPECT_NEAR(b[1], a[1], 0.001);    // lat
    EXPECT_NEAR(b[2], a[2], 0.001);    // lon
    EXPECT_NEAR(b[3], a[3], 15.0);     // h_ft: climbing from above 3000 ft
    EXPECT_GT(b[3], 3050.0);
    EXPECT_NEAR(b[6], a[6], 2.0);      // vtas_kt
    EXPECT_NEAR(std::remainder(b[10] - a[10], 360.0), 0.0, 1.0);  // hdg
    EXPECT_NE(read("out.txt").find("airborne"), std::string::npos);
}

TEST_F(batch_flight, trainer_flies_the_circuit)
{
    std::string controls = write("circuit.txt",
                                 "0   throttle=1 brakes=0 hold-hdg=67 hold-ias=75  # take-off along runway 07\n"
                                 "120 hold-alt=3000\n"
                                 "200 throttle=0.65 hold-hdg=160\n"
                                 "320 throttle=0.25 hold-ias=80\n");
    std::string trace = std::string(dir) + "trace.csv";
    ASSERT_EQ(run("--controls '" + controls + "' --seconds 480 --every 10 --trace '" + trace + "'"), 0)
        << read("err.txt");
    std::vector<trace_row> rows = read_trace(trace);
    ASSERT_GT(rows.size(), 900u);
    double lift_off = -1.0;
    for (const trace_row& r : rows) {
        SCOPED_TRACE(r.t);
        ASSERT_EQ(r.crashed, 0);
        if (lift_off < 0.0 && !r.on_ground) lift_off = r.t;
        if (r.t < 100.0) {
            EXPECT_NEAR(r.hdg, 67.0, 2.0);  // straight down the runway and out
        }
        if (r.t > 60.0 && r.t < 120.0) {  // the climb at 75 kt
            EXPECT_NEAR(r.vind, 75.0, 2.0);
            EXPECT_GT(r.vs, 500.0);
        }
        if (r.t > 180.0 && r.t < 320.0) {
            EXPECT_NEAR(r.h_ft, 3000.0, 50.0);  // level, through the turn
        }
        if (r.t > 250.0 && r.t < 320.0) {
            EXPECT_NEAR(r.hdg, 160.0, 2.0);
        }
        if (r.t > 380.0) {  // power back, descending at 80 kt
            EXPECT_NEAR(r.vind, 80.0, 2.0);
            EXPECT_LT(r.vs, -100.0);
        }
    }
    EXPECT_GT(lift_off, 10.0);
    EXPECT_LT(lift_off, 40.0);
    std::string summary = read("out.txt");
    EXPECT_NE(summary.find("9600 frames of 0.050 s, 480.0 s simulated"), std::string::npos) << summary;
    EXPECT_NE(summary.find("airborne"), std::string::npos) << summary;
}

// The README's whole circuit of runway 06 lands on the runway (61 m wide), within 20 m of its
// centreline, and stops on it: a change of the trainer's data or of the batch pilot that moves
// the circuit shows here (a second of the turn to final moves the final 35 m sideways).
TEST_F(batch_flight, readme_circuit_lands_on_the_runway)
{
    std::string controls = write("circuit.ctl",
                                 "0 throttle=1 brakes=0 hold-hdg=67\n17 hold-ias=75\n60 hold-hdg=337\n"
                                 "80 hold-alt=2160 throttle=0.5\n92 hold-hdg=247\n170 throttle=0.15\n180 flaps=0.5\n"
                                 "230 hold-hdg=157 hold-alt=off hold-ias=68 throttle=0.2\n263 hold-hdg=67\n"
                                 "344 throttle=0 hold-vs=-100\n354 hold-vs=off elevator=0 brakes=1\n");
    std::string trace = std::string(dir) + "circuit.csv";
    ASSERT_EQ(run("--controls '" + controls + "' --seconds 380 --every 4 --trace '" + trace + "'"), 0)
        << read("err.txt");
    std::vector<trace_row> rows = read_trace(trace);
    ASSERT_GT(rows.size(), 1800u);
    // Metres along runway 06 (067 true) from the take-off point, and right of its centreline.
    const double deg = 60.0 * 1852.0, rad = 3.14159265358979 / 180.0;
    auto along_cross = [&](const trace_row& r, double& along, double& cross) {
        double north = (r.lat - rows[0].lat) * deg, east = (r.lon - rows[0].lon) * deg * std::cos(rows[0].lat * rad);
        along = east * std::sin(67.0 * rad) + north * std::cos(67.0 * rad);
        cross = east * std::cos(67.0 * rad) - north * std::sin(67.0 * rad);
    };
    double top = 0.0;
    const trace_row* touch = nullptr;
    for (const trace_row& r : rows) {
        ASSERT_EQ(r.crashed, 0) << r.t;
        top = std::max(top, r.h_ft);
        if (!touch && r.t > 300.0 && r.on_ground) touch = &r;
    }
    EXPECT_NEAR(top, 2160.0, 60.0);  // downwind 1000 ft above the field
    ASSERT_NE(touch, nullptr);
    double along, cross;
    along_cross(*touch, along, cross);
    EXPECT_GT(along, 150.0);  // past the threshold, in the first third of the 3 km runway
    EXPECT_LT(along, 1000.0);
    EXPECT_NEAR(cross, 0.0, 20.0);
    EXPECT_GT(touch->vs, -400.0);
    along_cross(rows.back(), along, cross);
    EXPECT_NEAR(cross, 0.0, 20.0);
    EXPECT_LT(rows.back().vind, 1.0);
}

// Level at 2200 ft, more power flies faster, and the altitude hold keeps the stick still: a
// pitch attitude that reverses every frame is the elevator flipping between its stops.
TEST_F(batch_flight, trainer_flies_level_faster_with_more_power)
{
    const char* throttles[3] = {"0.5", "0.8", "1"};
    double ias[3];
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(throttles[k]);
        std::string trace = std::string(dir) + "level.csv";
        ASSERT_EQ(run(std::string("--start air --alt 2200 --speed 110 --hold-alt 2200 --clouds clear --seconds 150 "
                                  "--throttle ") +
                      throttles[k] + " --trace '" + trace + "'"),
                  0)
            << read("err.txt");
        std::vector<trace_row> rows = read_trace(trace);
        ASSERT_GT(rows.size(), 2900u);
        int reversals = 0;
        for (size_t i = rows.size() - 600; i + 2 < rows.size(); i++) {
            double d1 = rows[i + 1].pitch - rows[i].pitch, d2 = rows[i + 2].pitch - rows[i + 1].pitch;
            if (d1 * d2 < 0.0 && std::fabs(d2) > 0.02) reversals++;
        }
        EXPECT_LT(reversals, 10);
        EXPECT_NEAR(rows.back().h_ft, 2200.0, 20.0);
        EXPECT_NEAR(rows.back().vs, 0.0, 50.0);
        ias[k] = rows.back().vind;
    }
    EXPECT_GT(ias[1], ias[0] + 5.0);
    EXPECT_GT(ias[2], ias[1] + 3.0);
}

// Hands off in roll and yaw (the elevator holds the speed): in cruise the trainer keeps its wings
// within 15 degrees of level for 20 s, and in a full-power climb entered from level flight at
// 75 kt it turns, if at all, slowly to the left, as a single whose propeller turns clockwise
// seen from behind does. The bare engine torque, with nothing of it given back by the slipstream
// over the wing, rolled it left into a spiral within 30 s; with the fuselage as stable in yaw as
// a second fin the spiral mode diverged and the climb turned right.
TEST_F(batch_flight, trainer_hands_off_in_roll_keeps_its_wings_near_level)
{
    struct {
        const char *throttle, *ias, *start;
        double seconds;
    } cases[] = {{"0.6", "100", "100", 20}, {"1", "75", "75", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.throttle);
        std::string controls = write("hands_off.txt", (std::string("0 throttle=") + c.throttle + " hold-ias=" + c.ias +
                                                       " aileron=0 rudder=0\n").c_str());
        std::string trace = std::string(dir) + "hands_off.csv";
        ASSERT_EQ(run(std::string("--start air --alt 5000 --clouds clear --speed ") + c.start + " --controls '" +
                      controls + "' --seconds " + std::to_string(c.seconds) + " --trace '" + trace + "'"),
                  0)
            << read("err.txt");
        std::vector<trace_row> rows = read_trace(trace);
        ASSERT_GT(rows.size(), 300u);
        for (const trace_row& r : rows) {
            ASSERT_LE(std::fabs(r.roll), 15.0) << r.t;
        }
        if (c.throttle[0] == '1') {
            EXPECT_LE(std::remainder(rows.back().hdg - rows.front().hdg, 360.0), 0.5);
        }
    }
}

// A power-off stall with the ailerons and rudder left alone: the altitude hold pulls the speed
// away at idle until the buffet, then the pilot eases the pull and the trainer mushes with its
// wings nearly level (held 4 degrees past the stall, it dropped a wing 100 degrees in 4 s).
TEST_F(batch_flight, trainer_power_off_stall_keeps_its_wings_near_level)
{
    std::string controls = write("stall.txt", "0 throttle=0 hold-alt=5000 aileron=0 rudder=0\n");
    std::string trace = std::string(dir) + "stall.csv";
    ASSERT_EQ(run("--airport KLAX --start air --alt 5000 --speed 70 --clouds clear --controls '" + controls +
                  "' --seconds 26 --trace '" + trace + "'"),
              0)
        << read("err.txt");
    std::vector<trace_row> rows = read_trace(trace);
    ASSERT_GT(rows.size(), 500u);
    double slowest = 1e9;
    for (const trace_row& r : rows) {
        slowest = std::fmin(slowest, r.vind);
        ASSERT_LE(std::fabs(r.roll), 5.0) << r.t;
    }
    EXPECT_GT(slowest, 42.0);
    EXPECT_LT(slowest, 50.0);  // stalled: the trainer's clean stall is about 48 KIAS
}

// An airspeed hold from time 0 of an air start flies the speed without pulling the nose up
// first: it takes over once the first frame has found the airspeed (it pulled 13-14 degrees
// up when it started from an airspeed of 0).
TEST_F(batch_flight, an_airspeed_hold_from_an_air_start_does_not_pitch_up)
{
    std::string trace = std::string(dir) + "air_start.csv";
    ASSERT_EQ(run("--start air --alt 3000 --speed 90 --throttle 0.7 --hold-ias 90 --clouds clear --seconds 40 --trace '" +
                  trace + "'"),
              0)
        << read("err.txt");
    std::vector<trace_row> rows = read_trace(trace);
    ASSERT_GT(rows.size(), 700u);
    for (const trace_row& r : rows) ASSERT_LT(r.pitch, 8.0) << r.t;
    EXPECT_NEAR(rows.back().vind, 90.0, 3.0);
}

// One engine of the twin cut: its propeller feathered, the other engine holds the altitude at a
// higher speed and with less sideslip than with the cut engine's propeller windmilling.
TEST_F(batch_flight, twin_flies_faster_on_one_engine_with_the_other_feathered)
{
    double ias[2];
    for (int feather = 0; feather < 2; feather++) {
        SCOPED_TRACE(feather);
        std::string controls = write("one_engine.txt", feather ? "0 throttle=1 hold-hdg=67 hold-alt=5000\n"
                                                                 "10 mixture2=0 prop2=feather\n"
                                                               : "0 throttle=1 hold-hdg=67 hold-alt=5000\n"
                                                                 "10 mixture2=0\n");
        std::string trace = std::string(dir) + "one_engine.csv";
        ASSERT_EQ(run("--aircraft 'Birch 90 Twin.acf' --start air --alt 5000 --speed 110 --clouds clear --seconds 60 "
                      "--controls '" + controls + "' --trace '" + trace + "'"),
                  0)
            << read("err.txt");
        std::vector<trace_row> rows = read_trace(trace);
        ASSERT_GT(rows.size(), 1000u);
        EXPECT_NEAR(rows.back().h_ft, 5000.0, 50.0);
        ias[feather] = rows.back().vind;
    }
    EXPECT_GT(ias[1], ias[0] + 20.0);
}

// The heading hold of an aeroplane flown with the feet on the rudder keeps the ball centred:
// the twin on one engine banks a little toward the live one, where it flew 6 to 11 degrees
// sideways off its heading; the glider turns and holds its new heading, where its ailerons'
// adverse yaw set it rocking +-16 degrees at 50 kt.
TEST_F(batch_flight, heading_holds_fly_with_the_ball_centred)
{
    const struct {
        const char* aircraft;
        const char* start;
        const char* controls;
        double heading, bank_lo, bank_hi;
    } cases[] = {
        {"Birch 90 Twin.acf", "--alt 3000 --speed 112",
         "0 throttle=1 hold-ias=112 hold-hdg=67 gear=up\n5 mixture2=0 prop2=feather\n", 67.0, -5.0, -0.5},
        {"Elm 21 Glider.acf", "--alt 6000 --speed 45", "0 hold-ias=45 hold-hdg=67\n10 hold-hdg=160\n", 160.0, -2.0, 2.0},
        {"Elm 21 Glider.acf", "--alt 6000 --speed 50", "0 hold-ias=50 hold-hdg=67\n10 hold-hdg=160\n", 160.0, -2.0, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.aircraft) + " " + c.start);
        std::string controls = write("heading.txt", c.controls);
        std::string trace = std::string(dir) + "heading.csv";
        ASSERT_EQ(run(std::string("--aircraft '") + c.aircraft + "' --start air " + c.start +
                      " --clouds clear --seconds 90 --controls '" + controls + "' --trace '" + trace + "'"),
                  0)
            << read("err.txt");
        std::vector<trace_row> rows = read_trace(trace);
        ASSERT_GT(rows.size(), 1500u);
        for (const trace_row& r : rows) {
            if (r.t < 50.0) continue;
            ASSERT_LT(std::fabs(r.beta), 1.0) << r.t;
            ASSERT_NEAR(r.hdg, c.heading, 1.0) << r.t;
            ASSERT_GE(r.roll, c.bank_lo) << r.t;
            ASSERT_LE(r.roll, c.bank_hi) << r.t;
        }
    }
}

// The jet at full thrust low down accelerates wings level right up to 1.1 times its never-exceed
// speed of 263 kt; there the overspeed warning removes its most forward lifting surface, the left
// wing, and it rolls left: the roll is the warning's, not the flight model's.
TEST_F(batch_flight, jet_flies_wings_level_until_the_overspeed_warning_takes_its_left_wing)
{
    std::string trace = std::string(dir) + "overspeed.csv";
    ASSERT_EQ(run("--aircraft 'Cedar 525 Jet.acf' --start air --alt 5000 --speed 300 --throttle 1 --hold-alt 5000 "
                  "--clouds clear --seconds 10 --trace '" + trace + "'"),
              0)
        << read("err.txt");
    EXPECT_NE(read("err.txt").find("You just busted the redline speed."), std::string::npos);
    std::vector<trace_row> rows = read_trace(trace);
    ASSERT_GT(rows.size(), 150u);
    double limit = 1.1 * 263.0, crossed = -1.0, lowest_roll = 0.0;
    for (const trace_row& r : rows) {
        if (crossed < 0.0 && r.vind > limit) crossed = r.t;
        if (crossed < 0.0) ASSERT_LT(std::fabs(r.roll), 0.5) << r.t;
        else if (r.t < crossed + 2.0) lowest_roll = std::min(lowest_roll, r.roll);
    }
    ASSERT_GT(crossed, 0.0);
    EXPECT_LT(lowest_roll, -20.0);
}

// The altitude hold of the jet at FL300, where a degree of pitch gives three times the trainer's
// vertical speed: level and steady, where it porpoised between -7 and +8 degrees of pitch.
TEST_F(batch_flight, jet_holds_fl300_without_porpoising)
{
    std::string controls = write("fl300.txt", "0 throttle=1 hold-alt=30000 hold-hdg=67\n");
    std::string trace = std::string(dir) + "fl300.csv";
    ASSERT_EQ(run("--aircraft 'Cedar 525 Jet.acf' --start air --alt 30000 --speed 250 --clouds clear --seconds 120 "
                  "--controls '" + controls + "' --trace '" + trace + "'"),
              0)
        << read("err.txt");
    std::vector<trace_row> rows = read_trace(trace);
    ASSERT_GT(rows.size(), 2000u);
    for (const trace_row& r : rows) {
        ASSERT_NEAR(r.pitch, 0.0, 3.0) << r.t;
        ASSERT_NEAR(r.h_ft, 30000.0, 50.0) << r.t;
    }
}

TEST_F(batch_flight, autopilot_holds_heading_and_altitude)
{
    std::string controls = write("otto.txt",
                                 "0  throttle=0.75 ap-hdg=90 ap-alt=3000\n"
                                 "60 ap-hdg=270\n"
                                 "150 ap-alt=3500\n");
    std::string trace = std::string(dir) + "otto.csv";
    ASSERT_EQ(run("--start air --alt 3000 --speed 90 --controls '" + controls + "' --seconds 300 --every 10 --trace '" +
                  trace + "'"),
              0)
        << read("err.txt");
    std::vector<trace_row> rows = read_trace(trace);
    ASSERT_GT(rows.size(), 500u);
    for (const trace_row& r : rows) {
        SCOPED_TRACE(r.t);
        ASSERT_EQ(r.crashed, 0);
        if (r.t > 15.0 && r.t < 150.0) {
            EXPECT_NEAR(r.h_ft, 3000.0, 50.0);  // through a half turn at standard rate too
        }
        if (r.t > 30.0 && r.t < 60.0) {
            EXPECT_NEAR(r.hdg, 90.0, 2.0);
        }
        if (r.t > 140.0) {
            EXPECT_NEAR(r.hdg, 270.0, 3.0);
        }
        if (r.t > 155.0 && r.t < 190.0) {
            EXPECT_GT(r.vs, 300.0);  // the new altitude at the set 500 ft/min or less
            EXPECT_LT(r.vs, 550.0);
        }
        if (r.t > 250.0) {
            EXPECT_NEAR(r.h_ft, 3500.0, 50.0);
        }
    }
}

// From a 1.5 nm final: a -450 ft/min descent with half flaps (15 degrees), power off and a -100 ft/min
// flare from about 20 ft, brakes after the touchdown.
TEST_F(batch_flight, trainer_lands_gently_and_stops_on_the_runway)
{
    std::string controls = write("land.txt",
                                 "0 throttle=0.3 flaps=0.5 hold-vs=-450 hold-hdg=67\n"
                                 "69 throttle=0 hold-vs=-100\n"
                                 "80 brakes=1 hold-vs=off elevator=0\n");
    std::string trace = std::string(dir) + "land.csv";
    ASSERT_EQ(run("--start final --seconds 110 --controls '" + controls + "' --trace '" + trace + "'"), 0);
    std::vector<trace_row> rows = read_trace(trace);
    ASSERT_FALSE(rows.empty());
    size_t touch = 0;
    while (touch < rows.size() && !rows[touch].on_ground) touch++;
    ASSERT_LT(touch, rows.size());
    ASSERT_GT(touch, 0u);
    EXPECT_GT(rows[touch - 1].vs, -300.0);  // sink rate at the touchdown
    for (size_t k = touch; k < rows.size(); k++) {
        EXPECT_EQ(rows[k].crashed, 0);
        EXPECT_NEAR(rows[k].hdg, 67.0, 3.0);
    }
    EXPECT_LT(rows.back().vind, 1.0);
    EXPECT_EQ(rows.back().on_ground, 1);
    // Half of the trainer's full flap travel of 30 degrees.
    EXPECT_NE(read("out.txt").find("flaps 15/50"), std::string::npos) << read("out.txt");
}

// Full brakes at 50 kt on the runway: the trainer stops with its nose a few degrees down, as on
// a real nose strut (with the main-wheel spring on the nose wheel it pitched 15 degrees down).
TEST_F(batch_flight, trainer_brakes_hard_without_burying_its_nose)
{
    std::string controls = write("brake.txt", "0 throttle=1 brakes=0 elevator=0 hold-hdg=67\n13 throttle=0 brakes=1\n");
    std::string trace = std::string(dir) + "brake.csv";
    ASSERT_EQ(run("--controls '" + controls + "' --seconds 25 --trace '" + trace + "'"), 0) << read("err.txt");
    std::vector<trace_row> rows = read_trace(trace);
    ASSERT_GT(rows.size(), 400u);
    double lowest = 0.0, at_brakes = 0.0;
    for (const trace_row& r : rows) {
        ASSERT_EQ(r.on_ground, 1) << r.t;
        if (r.t <= 13.0) at_brakes = r.vind;
        else lowest = std::min(lowest, r.pitch);
    }
    EXPECT_GT(at_brakes, 45.0);
    EXPECT_GT(lowest, -8.0);
    EXPECT_LT(lowest, -2.0);
    EXPECT_LT(rows.back().vind, 1.0);
}

// The helicopter lifts into a hover held by the cyclic, collective and pedals, stays over its spot,
// and then flies forward at 80 kt, light and at its maximum weight (which once sank into the
// ground accelerating, the rotor drooping under the collective).
TEST_F(batch_flight, helicopter_hovers_and_flies_forward)
{
    std::string controls = write("heli.txt",
                                 "0 collective=0 hold-hdg=67 hold-hover=1\n"
                                 "15 hold-vs=300\n"
                                 "25 hold-alt=1230\n"
                                 "70 hold-pitch=0\n"
                                 "80 hold-ias=80\n");
    std::string trace = std::string(dir) + "heli.csv";
    for (const char* payload : {"0", "999"}) {
        SCOPED_TRACE(payload);
        ASSERT_EQ(run("--aircraft 'Dogwood 206 Helicopter.acf' --seconds 150 --payload " + std::string(payload) +
                      " --controls '" + controls + "' --trace '" + trace + "'"),
                  0);
        std::vector<trace_row> rows = read_trace(trace);
        ASSERT_FALSE(rows.empty());
        for (const trace_row& r : rows) {
            EXPECT_EQ(r.crashed, 0);
            if (r.t > 45.0 && r.t < 70.0) {  // the hover
                EXPECT_NEAR(r.h_ft, 1230.0, 30.0);
                EXPECT_LT(r.vind, 5.0);
                EXPECT_NEAR(r.hdg, 67.0, 5.0);
            }
            if (r.t > 45.0) {
                EXPECT_EQ(r.on_ground, 0) << r.t;
                EXPECT_GT(r.h_ft, 1200.0) << r.t;
                EXPECT_GT(r.rpm, 370.0) << r.t;
            }
            if (r.t > 130.0) {
                EXPECT_NEAR(r.vind, 80.0, 5.0);
                EXPECT_NEAR(r.h_ft, 1230.0, 30.0);
            }
        }
    }
}

// At its maximum weight, asked to climb at 2000 ft/min at 60 kt, more than its power gives, the
// helicopter climbs with full power while the rotor droops a few per cent and holds (the pilot
// raises the collective no further); an earlier idle law let the rotor collapse.
TEST_F(batch_flight, helicopter_rotor_holds_at_the_power_limit)
{
    std::string controls = write("climb.txt", "0 hold-ias=60 hold-alt=3000 hold-hdg=67\n20 hold-vs=2000\n");
    std::string trace = std::string(dir) + "climb.csv";
    ASSERT_EQ(run("--aircraft 'Dogwood 206 Helicopter.acf' --payload 999 --start air --alt 3000 --speed 60 --heading 67 "
                  "--seconds 90 --controls '" + controls + "' --trace '" + trace + "'"),
              0);
    std::vector<trace_row> rows = read_trace(trace);
    ASSERT_FALSE(rows.empty());
    double lowest = 999.0;
    for (const trace_row& r : rows) {
        EXPECT_EQ(r.crashed, 0);
        if (r.t > 20.0) lowest = std::min(lowest, r.rpm);
        if (r.t > 35.0) {
            EXPECT_GT(r.vs, 800.0) << r.t;
        }
    }
    EXPECT_GT(lowest, 0.95 * 394.0);
    EXPECT_LT(lowest, 0.99 * 394.0);  // it did reach the limit
    EXPECT_GT(rows.back().h_ft, 4000.0);
}

// In forward flight the helicopter holds its heading with the cyclic's bank and keeps the slip out
// with the pedals (holding it with the pedals alone built up tens of degrees of sideslip), and at
// 50 kt and its maximum weight it flies level without a pitch and rotor-speed limit cycle.
TEST_F(batch_flight, helicopter_holds_heading_and_height_in_forward_flight)
{
    const struct { const char* speed; const char* payload; double seconds; } cases[] = {
        {"80", "0", 120.0}, {"80", "999", 120.0}, {"50", "999", 90.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + " kt, payload " + c.payload);
        std::string controls = write("level.txt", (std::string("0 hold-ias=") + c.speed + " hold-alt=3000 hold-hdg=67\n").c_str());
        std::string trace = std::string(dir) + "level.csv";
        ASSERT_EQ(run(std::string("--aircraft 'Dogwood 206 Helicopter.acf' --start air --alt 3000 --heading 67 --speed ") +
                      c.speed + " --payload " + c.payload + " --seconds " + std::to_string(c.seconds) + " --controls '" +
                      controls + "' --trace '" + trace + "'"),
                  0);
        std::vector<trace_row> rows = read_trace(trace);
        ASSERT_FALSE(rows.empty());
        EXPECT_GE(rows.back().t, c.seconds - 1.0);
        double pitch_lo = 90.0, pitch_hi = -90.0;
        for (const trace_row& r : rows) {
            if (r.t < 20.0) continue;
            EXPECT_LT(std::fabs(r.beta), 3.0) << r.t;
            EXPECT_NEAR(r.hdg, 67.0, 2.0) << r.t;
            EXPECT_NEAR(r.h_ft, 3000.0, 30.0) << r.t;
            EXPECT_GT(r.rpm, 0.98 * 394.0) << r.t;
            pitch_lo = std::min(pitch_lo, r.pitch);
            pitch_hi = std::max(pitch_hi, r.pitch);
        }
        EXPECT_LT(pitch_hi - pitch_lo, 2.0);
        EXPECT_NEAR(rows.back().vind, std::atof(c.speed), 3.0);
    }
}

// An autorotation at maximum weight (fuel cut off at 52 kt): with the collective fully down the
// rotor runs near its full speed and the helicopter sinks no faster than with it a little up.
TEST_F(batch_flight, helicopter_autorotates_with_the_collective_down)
{
    double sink[2], rpm[2];
    const char* collective[2] = {"0", "0.1"};
    for (int k = 0; k < 2; k++) {
        std::string controls = write("auto.txt", (std::string("0 collective=0.45 hold-hdg=67 hold-ias=52\n"
                                                              "5 mixture=0 collective=") + collective[k] + "\n").c_str());
        std::string trace = std::string(dir) + "auto.csv";
        ASSERT_EQ(run("--aircraft 'Dogwood 206 Helicopter.acf' --payload 999 --start air --alt 6000 --speed 52 "
                      "--seconds 60 --controls '" + controls + "' --trace '" + trace + "'"),
                  0);
        std::vector<trace_row> rows = read_trace(trace);
        ASSERT_FALSE(rows.empty());
        double vs = 0.0, n = 0.0;
        rpm[k] = 0.0;
        for (const trace_row& r : rows) {
            EXPECT_EQ(r.crashed, 0);
            if (r.t < 40.0) continue;
            vs += r.vs;
            rpm[k] += r.rpm;
            n += 1.0;
        }
        ASSERT_GT(n, 0.0);
        sink[k] = -vs / n;
        rpm[k] /= n;
    }
    EXPECT_GT(sink[0], 1000.0);
    EXPECT_LE(sink[0], sink[1] * 1.01);
    EXPECT_NEAR(rpm[0], 394.0, 0.07 * 394.0);  // the autorotation band of the real type: 90 .. 107 %
    EXPECT_LT(rpm[1], rpm[0]);
}

// Weather and failures of the command line act on the flight.
TEST_F(batch_flight, weather_and_failures_act)
{
    const std::string glider = "--aircraft 'Elm 21 Glider.acf' --start air --alt 4000 --seconds 60 "
                               "--hold-ias 55 --clouds clear";
    ASSERT_EQ(run(glider), 0);
    double still = std::atof(read("out.txt").substr(read("out.txt").find(" h ") + 3).c_str());
    ASSERT_EQ(run(glider + " --thermals 0.99/600"), 0);
    double lifted = std::atof(read("out.txt").substr(read("out.txt").find(" h ") + 3).c_str());
    EXPECT_LT(still, 4000.0);   // the glider sinks in still air
    EXPECT_GT(lifted, 4000.0);  // and climbs in the thermals

    std::string controls = write("fail.txt", "0 throttle=0.8 hold-ias=75\n5 fail=engine\n");
    ASSERT_EQ(run("--start air --seconds 15 --controls '" + controls + "'"), 0);
    EXPECT_NE(read("out.txt").find("engines running 0"), std::string::npos) << read("out.txt");

    EXPECT_NE(run("--wind 400/10"), 0);
    EXPECT_NE(read("err.txt").find("--wind must be DIR/KT"), std::string::npos) << read("err.txt");
    EXPECT_NE(run("--thermals 0.5"), 0);
    EXPECT_NE(run("--clouds low"), 0);
}

// Drawing is for the eye only: a flight traced with and without pictures is the same byte for
// byte, through the things the outside view keeps up for the flight (a carrier deck and its
// catapult, a descent through the cloud deck in rain with its random puffs, turbulence, the
// night sky's random meteors, a region of ships).
TEST_F(batch_flight, trace_is_the_same_drawn_or_not)
{
    const struct { const char* args; const char* controls; } flights[] = {
        {"--start catapult --seconds 20 --time 4", "0 throttle=1\n5 hold-ias=120\n"},
        {"--start air --alt 5500 --seconds 60 --clouds 4000/5000 --turbulence 3 --time 3",
         "0 throttle=0.3 hold-vs=-1500\n"},
    };
    for (const auto& f : flights) {
        SCOPED_TRACE(f.args);
        std::string args = std::string(f.args) + " --controls '" + write("fly.txt", f.controls) +
                           "' --every 1 --trace '" + dir;
        ASSERT_EQ(run(args + "plain.csv'"), 0) << read("err.txt");
        ASSERT_EQ(run(args + "drawn.csv' --render"), 0) << read("err.txt");
        std::string plain = read("plain.csv"), drawn = read("drawn.csv");
        EXPECT_GT(plain.size(), 10000u);
        EXPECT_TRUE(plain == drawn);
    }
}

TEST_F(batch_flight, final_start_moves_out_and_off_the_glide_path)
{
    // Runway 07L at KLAX (128 ft): 3 nm out the 3 degree path is 954 ft above the field.
    struct case_row {
        const char* offset;
        double h_ft;
    };
    static const case_row rows[] = {{"0", 1082.0}, {"200", 1282.0}, {"-200", 882.0}};
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.offset);
        ASSERT_EQ(run(std::string("--airport KLAX --runway 2 --start final --final 3 --path-offset ") + r.offset +
                      " --seconds 0.05"),
                  0)
            << read("err.txt");
        std::string out = read("out.txt");
        double h = 0.0, hdg = 0.0;
        const char* at = std::strstr(out.c_str(), " h ");
        ASSERT_NE(at, nullptr) << out;
        ASSERT_EQ(std::sscanf(at, " h %lf ft", &h), 1) << out;
        const char* heading = std::strstr(out.c_str(), "hdg ");
        ASSERT_NE(heading, nullptr) << out;
        ASSERT_EQ(std::sscanf(heading, "hdg %lf", &hdg), 1) << out;
        EXPECT_NEAR(h, r.h_ft, 6.0) << out;
        EXPECT_NEAR(hdg, 83.0, 0.5) << out;
        EXPECT_NE(out.find("airborne"), std::string::npos) << out;
    }
    EXPECT_NE(run("--final 3"), 0);
    EXPECT_NE(read("err.txt").find("--final and --path-offset need --start final"), std::string::npos) << read("err.txt");
    EXPECT_NE(run("--start final --zoom 0.5"), 0);
}

TEST_F(batch_flight, a_batch_flight_looks_for_no_joystick)
{
    ASSERT_EQ(run("--seconds 0.5"), 0) << read("err.txt");
    EXPECT_EQ(read("err.txt"), "");
}

TEST_F(batch_flight, bad_controls_file_is_refused)
{
    std::string controls = write("bad.txt", "0 throttle=1\n10 flaps=2\n");
    EXPECT_NE(run("--controls '" + controls + "'"), 0);
    EXPECT_NE(read("err.txt").find("bad.txt line 2: flaps out of range: 2"), std::string::npos) << read("err.txt");
    EXPECT_NE(run("--hold-ias fast"), 0);
    EXPECT_NE(read("err.txt").find("not a number for hold-ias: fast"), std::string::npos) << read("err.txt");
}

// The mix of the flight, frame by frame: as long as the flight, the engines heard throughout
// and the gear motor heard when the handle moves.
TEST_F(batch_flight, sound_out_writes_the_mix_of_the_flight)
{
    std::string controls = write("gear.txt", "0 throttle=0.8\n2 gear=down\n4 gear=up\n");
    std::string wav = std::string(dir) + "flight.wav";
    ASSERT_EQ(run("--aircraft 'Birch 90 Twin.acf' --start air --alt 3000 --speed 140 --seconds 6 --controls '" +
                  controls + "' --sound-out '" + wav + "'"),
              0)
        << read("err.txt");
    wav_sound w;
    ASSERT_EQ(read_wav(wav.c_str(), w), nullptr);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.rate, 44100);
    ASSERT_EQ(w.bytes, 6 * 44100 * 2);
    const short* pcm = reinterpret_cast<const short*>(w.data);
    auto level = [&](double from, double to) {
        double sum = 0;
        int a = static_cast<int>(from * 44100), b = static_cast<int>(to * 44100);
        for (int i = a; i < b; i++) sum += static_cast<double>(pcm[i]) * pcm[i];
        return std::sqrt(sum / (b - a)) / 32768.0;
    };
    for (double t = 0.5; t < 6.0; t += 0.5) EXPECT_GT(level(t - 0.5, t), 0.01) << t;
    // The gear moves once (it starts down or up) and its motor adds to the engines.
    EXPECT_GT(std::max(level(2.05, 2.6), level(4.05, 4.6)), 1.3 * level(1.2, 1.9));
}

}  // namespace
}  // namespace sylvair
