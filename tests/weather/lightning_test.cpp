// lightning_test.cpp -- strikes from the storm grid, the hidden bolt above the tops, branches.
#include <gtest/gtest.h>

#include <cmath>

#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "render/render_state.h"
#include "support/sandbox.h"
#include "weather/lightning.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

// A region 3 degrees by 2 (about 270 x 222 km) covered by a strong storm.
class lightning : public sandbox {
protected:
    // Seeds the generator so strike placement and duration repeat from run to run. Grid points are
    // laid 1525 m by 1400 m apart. Every storm cell gets strength 1.0, and the rain level is 3.
    // The storm product 1.0 x 3 = 3 is then above 2, so strikes can form. The aircraft sits at 135
    // km by 110 km, inside the region.
    void SetUp() override
    {
        sandbox::SetUp();
        sim_srand(5);
        for (int i = 0; i < GRID_I; i++)
            for (int j = 0; j < GRID_J; j++) {
                planex[i][j] = 1525.0f * i;
                planey[i][j] = 1400.0f * j;
            }
        for (int i = 0; i < STORM_I; i++)
            for (int j = 0; j < STORM_J; j++) atm.wxr[i][j] = 1.0f;
        atm.rain_tstm = 3.0f;
        flt.x = 135000.0;
        flt.y = 110000.0;
    }
};

TEST_F(lightning, a_strike_builds_a_bolt_and_records_it)
{
    start_strike();
    EXPECT_EQ(atm.strike_up, 1);
    EXPECT_EQ(ins.tickle_str, 1);
    EXPECT_GE(atm.strike_duration, 0.2f);
    EXPECT_LE(atm.strike_duration, 0.6f);
    // The main bolt starts at height 3000. Each branch has 1 to 19 points that never climb and end
    // at or above zero.
    EXPECT_FLOAT_EQ(atm.lightz[0][0], 3000.0f);
    for (int b = 0; b <= atm.num_branches; b++) {
        SCOPED_TRACE(b);
        int n = atm.strike_size[b];
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 19);
        for (int i = 1; i <= n; i++) EXPECT_LE(atm.lightz[b][i], atm.lightz[b][i - 1]);
        EXPECT_GE(atm.lightz[b][n], 0.0f);
    }
    // The stormscope entry goes to slot 1 with strike_t_exp above 119. Its x lies within 20 nm
    // (37,040 m, with 1 m slack) of the aircraft.
    EXPECT_GT(atm.strike_t_exp[1], 119.0f);
    EXPECT_LE(std::fabs(atm.strike_x[1] - 135000.0f), 20.0f * 1852.0f + 1.0f);
}

TEST_F(lightning, above_the_tops_a_strike_is_recorded_but_not_seen)
{
    // Above the tops the stormscope still counts the strike, but strike_up stays 0, so no bolt is
    // shown.
    scn.abovetops = 1;
    start_strike();
    EXPECT_EQ(atm.strike_up, 0);
    EXPECT_EQ(ins.tickle_str, 1);
    EXPECT_GT(atm.strike_t_exp[1], 0.0f);
}

TEST_F(lightning, weak_storms_and_places_off_the_grid_give_no_strike)
{
    atm.rain_tstm = 2.0f;  // 1.0 x 2 is not above 2
    start_strike();
    EXPECT_EQ(ins.tickle_str, 0);
    atm.rain_tstm = 3.0f;
    flt.x = -200000.0;  // far west of the region: candidates fall outside the storm grid
    // Fifty tries give the random candidate choice many chances to land on the grid.
    for (int k = 0; k < 50; k++) start_strike();
    EXPECT_EQ(ins.tickle_str, 0);
}

TEST_F(lightning, the_bolt_flashes_then_ends)
{
    start_strike();
    // An elapsed time of 0.1 is below the shortest duration of 0.2, so the bolt is still up and
    // consecutive calls change strike_lighting.
    msc.elap_time = 0.1f;
    manage_strike();
    int first = atm.strike_lighting;
    manage_strike();
    EXPECT_NE(atm.strike_lighting, first);
    // An elapsed time of 1.0 passes the longest duration of 0.6: one call takes the bolt down, and
    // the next clears the lighting.
    msc.elap_time = 1.0f;
    manage_strike();
    EXPECT_EQ(atm.strike_up, 0);
    manage_strike();
    EXPECT_EQ(atm.strike_lighting, 0);
}

TEST_F(lightning, the_stormscope_keeps_the_last_sixty)
{
    // Sixty-one strikes into sixty slots; every slot must then hold a record.
    for (int k = 0; k < 61; k++) start_strike();
    int recorded = 0;
    for (int k = 0; k < 60; k++) recorded += atm.strike_t_exp[k] > 0.0f;
    EXPECT_EQ(recorded, 60);
}

}  // namespace
}  // namespace sylvair
