// batch_flight_test.cpp -- sylvair-batch flies the trainer round a scripted circuit; the
// trace shows the take-off, the climb at 75 kt, the level-off, the turn and the descent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/sandbox.h"

namespace sylvair {
namespace {

struct trace_row {
    double t, h_ft, vind, vs, hdg;
    int on_ground, crashed;
};

class batch_flight : public sandbox {
protected:
    std::string write(const char* name, const char* text)
    {
        std::string path = std::string(dir) + name;
        std::FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
        return path;
    }
    int run(const std::string& args)
    {
        std::string command = std::string("'") + build_app_dir() + "sylvair-batch' " + args + " >'" + dir +
                              "out.txt' 2>'" + dir + "err.txt'";
        return std::system(command.c_str());
    }
    std::string read(const char* name)
    {
        std::string text;
        std::FILE* f = std::fopen((std::string(dir) + name).c_str(), "r");
        if (!f) return text;
        char buf[4096];
        while (std::fgets(buf, sizeof buf, f)) text += buf;
        std::fclose(f);
        return text;
    }
};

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
    std::FILE* f = std::fopen(trace.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[1000];
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "t,lat,lon,h_ft,agl_ft,vind_kt,vtas_kt,vs_fpm,pitch,roll,hdg,alpha,beta,throttle,rpm,n1,"
                       "thrust_n,fuel_kg,on_ground,crashed\n");
    std::vector<trace_row> rows;
    while (std::fgets(line, sizeof line, f)) {
        trace_row r{};
        double skip;
        int n = std::sscanf(line, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%d,%d",
                            &r.t, &skip, &skip, &r.h_ft, &skip, &r.vind, &skip, &r.vs, &skip, &skip, &r.hdg,
                            &skip, &skip, &skip, &skip, &skip, &skip, &skip, &r.on_ground, &r.crashed);
        ASSERT_EQ(n, 20) << line;
        rows.push_back(r);
    }
    std::fclose(f);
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

TEST_F(batch_flight, bad_controls_file_is_refused)
{
    std::string controls = write("bad.txt", "0 throttle=1\n10 flaps=2\n");
    EXPECT_NE(run("--controls '" + controls + "'"), 0);
    EXPECT_NE(read("err.txt").find("bad.txt line 2: flaps out of range: 2"), std::string::npos) << read("err.txt");
    EXPECT_NE(run("--hold-ias fast"), 0);
    EXPECT_NE(read("err.txt").find("not a number for hold-ias: fast"), std::string::npos) << read("err.txt");
}

}  // namespace
}  // namespace sylvair
