// flight_path_test.cpp -- recording the track into its ring of points, and clearing it.
#include <gtest/gtest.h>

#include "core/records.h"
#include "output/flight_path.h"
#include "output/output_state.h"
#include "support/sandbox.h"

namespace sylvair {
namespace {

class flight_path : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        clear_path();
    }
    static void at(double x, double y, double z)
    {
        flt.x = x;
        flt.y = y;
        flt.z = z;
        record_path();
    }
};

TEST_F(flight_path, points_every_ten_metres_east_or_north)
{
    at(5.0, 5.0, 100.0);  // within 10 m of the empty point 0: nothing
    EXPECT_EQ(pat.cntr_record, 0);
    flt.the180 = 90.0f;
    flt.psi180 = -90.0f;
    at(10.5, 0.0, 100.0);  // the first point goes to index 1
    EXPECT_EQ(pat.cntr_record, 1);
    EXPECT_EQ(pat.inited[0], 0);
    EXPECT_EQ(pat.inited[1], 1);
    EXPECT_FLOAT_EQ(pat.xyztpp[1][0], 10.5f);
    EXPECT_FLOAT_EQ(pat.xyztpp[1][2], 100.0f);
    EXPECT_NEAR(pat.xyztpp[1][3], 1.5707963f, 1e-6f);
    EXPECT_NEAR(pat.xyztpp[1][4], -1.5707963f, 1e-6f);
    at(10.5, 0.0, 900.0);  // straight up: nothing new
    EXPECT_EQ(pat.cntr_record, 1);
    at(10.5, -11.0, 900.0);  // 11 m south
    EXPECT_EQ(pat.cntr_record, 2);
}

TEST_F(flight_path, the_ring_wraps_with_a_gap_ahead_of_the_newest_point)
{
    for (int k = 1; k <= PATH_POINTS + 2; k++) at(20.0 * k, 0.0, 0.0);
    EXPECT_EQ(pat.cntr_record, 2);
    EXPECT_EQ(pat.inited[2], 1);
    EXPECT_EQ(pat.inited[3], 0);  // the oldest point is given up for the gap
    EXPECT_EQ(pat.inited[0], 1);
    EXPECT_FLOAT_EQ(pat.xyztpp[2][0], 20.0f * (PATH_POINTS + 2));
    clear_path();
    EXPECT_EQ(pat.cntr_record, 0);
    for (int k = 0; k < PATH_POINTS; k++) ASSERT_EQ(pat.inited[k], 0);
    EXPECT_EQ(pat.xyztpp[2][0], 0.0f);
}

}  // namespace
}  // namespace sylvair
