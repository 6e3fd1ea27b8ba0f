// batch_weather_test.cpp -- sylvair-batch with a real-weather file: the sample days give the
// weather their reports say at the station nearest the flight.
#include <gtest/gtest.h>

#include <string>

#include "tools/batch_fixture.h"

namespace sylvair {
namespace {

class batch_weather : public batch_sandbox {
protected:
    std::string weather_line() const
    {
        std::string out = const_cast<batch_weather*>(this)->read("out.txt");
        size_t at = out.find("weather: ");
        return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
    }
};

TEST_F(batch_weather, sample_days_at_los_angeles_and_san_bernardino)
{
    static const struct {
        const char* day;
        const char* airport;
        const char* want;
    } rows[] = {
        // 8 BKN 12 OVC 4 ... 64/58/2506/992: the tops are lifted to 2000 ft above the base.
        {"marine_layer", "KLAX", "overcast base 807 ft tops 2807 ft above KLAX, visibility 4.0 nm, precipitation "
                                 "1.00, microbursts 1, temperature 64 F, dew point 58 F, wind 250 at 6 kt gust 6 kt, "
                                 "altimeter 29.92"},
        {"marine_layer", "KSBD", "clear, visibility 10.0 nm, precipitation 1.00, microbursts 1, temperature 78 F, "
                                 "dew point 50 F, wind 230 at 6 kt gust 6 kt, altimeter 29.88"},
        {"santa_ana", "KSBD", "clear, visibility 8.0 nm, precipitation 1.00, microbursts 1, temperature 83 F, dew "
                              "point 5 F, wind 050 at 35 kt gust 55 kt, altimeter 30.31"},
        {"winter_storm", "KSBD", "overcast base 1503 ft tops 3503 ft above KSBD, visibility 2.0 nm, precipitation "
                                 "4.99, microbursts 5, temperature 49 F, dew point 47 F, wind 190 at 25 kt gust 40 kt, "
                                 "altimeter 29.73"},
        {"winter_storm", "KLAX", "overcast base 1206 ft tops 3206 ft above KLAX, visibility 2.0 nm, precipitation "
                                 "4.99, microbursts 1, temperature 54 F, dew point 52 F, wind 160 at 18 kt gust 28 kt, "
                                 "altimeter 29.78"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.day) + " " + r.airport);
        std::string file = std::string(build_app_dir()) + "weather/" + r.day + ".rwx";
        ASSERT_EQ(run(std::string("--airport ") + r.airport + " --weather-file '" + file + "' --seconds 300"), 0)
            << read("err.txt");
        EXPECT_NE(weather_line().find(r.want), std::string::npos) << weather_line();
        EXPECT_NE(read("err.txt").find("I have detected the file 'world.rwx'"), std::string::npos);
    }
    EXPECT_EQ(run("--weather-file '" + std::string(dir) + "none.rwx'"), 2);
    EXPECT_NE(read("err.txt").find("cannot read the weather file "), std::string::npos);
}

}  // namespace
}  // namespace sylvair
