// wind_test.cpp -- wind layers, gusts near the ground, microbursts, the layer table and limits.
#include <gtest/gtest.h>

#include <cmath>

#include "core/helpers.h"
#include "core/records.h"
#include "support/sandbox.h"
#include "weather/weather_state.h"
#include "weather/wind.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

class wind : public sandbox {
protected:
    // Seed 3 makes the gusts repeatable. A burst_prob of 1 allows no microbursts. Turbulence level
    // 1 and rain level 1 are the mild settings. A cospsi of 1 points the aircraft north.
    void SetUp() override
    {
        sandbox::SetUp();
        sim_srand(3);
        reset_wind();
        atm.burst_prob = 1.0f;
        atm.wind_tbl = 1.0f;
        atm.rain_tstm = 1.0f;
        flt.cospsi = 1.0f;  // heading north
    }
    // Runs enough calls for the lag to settle on the current target.
    void settle(int calls)
    {
        for (int k = 0; k < calls; k++) wxcalc();
    }
};

TEST_F(wind, layer_choice)
{
    // Layer edges fall at 304.8 m (1000 ft, layer 1), 1524 m (5000 ft, layer 5) and 4572 m (15000
    // ft, layer 8). Everything above the last edge stays in layer 8.
    const struct { float h; int layer; } rows[] = {
        {0.0f, 0}, {304.79f, 0}, {304.8f, 1}, {1523.9f, 4}, {1524.0f, 5}, {4571.9f, 7}, {4572.0f, 8}, {20000.0f, 8},
    };
    for (auto r : rows) {
        SCOPED_TRACE(r.h);
        EXPECT_EQ(wind_index(r.h), r.layer);
    }
}

TEST_F(wind, steady_wind_comes_from_its_direction_and_weakens_near_the_ground)
{
    atm.wnddir[0] = 270.0f;  // from the west: the air moves east
    atm.wndspd[0] = 10.0f;
    env.localh = 0.0f;
    flt.z = 50.0f;
    // 240 calls are twenty gust periods of 12 calls, enough for the lag to reach the target.
    settle(12 * 20);
    // A wind from 270 degrees at 10 gives +10 on x (east) and nothing on y.
    EXPECT_NEAR(atm.wind_x, 10.0f, 0.05f);
    EXPECT_NEAR(atm.wind_y, 0.0f, 0.05f);
    flt.z = 0.0f;  // on the ground: half the horizontal gust target, no vertical
    // A thermal of 3 is flagged at the aircraft's cell, yet wind_z stays zero on the ground.
    atm.therm_on_poly[env.i_aircraft][env.j_aircraft] = 1;
    atm.thermal_vvi = 3.0f;
    settle(12 * 20);
    EXPECT_NEAR(atm.wind_x, 5.0f, 0.05f);
    EXPECT_NEAR(atm.wind_z, 0.0f, 1e-4f);
    flt.z = 100.0f;  // a thermal lifts in full from 100 m up
    settle(12 * 20);
    EXPECT_NEAR(atm.wind_z, 3.0f, 0.05f);
}

TEST_F(wind, first_gust_target_comes_on_the_twelfth_call)
{
    atm.wndspd[0] = 10.0f;
    flt.z = 100.0f;
    // The first eleven calls leave the wind at exactly zero. Only the twelfth sets a gust target.
    settle(11);
    EXPECT_EQ(atm.wind_x, 0.0f);
    EXPECT_EQ(atm.wind_y, 0.0f);
    settle(1);
    EXPECT_NE(atm.wind_y, 0.0f);
}

TEST_F(wind, microbursts_need_a_level_above_one_and_low_height)
{
    flt.z = 100.0f;
    for (int k = 0; k < 20000; k++) wxcalc();
    EXPECT_EQ(atm.inshear, 0);  // burst_prob 1: never
    atm.burst_prob = 5.0f;
    flt.z = 300.0f;  // at 300 m above ground: never
    for (int k = 0; k < 20000; k++) wxcalc();
    EXPECT_EQ(atm.inshear, 0);
    flt.z = 100.0f;
    int seen = 0;
    // The loop stops at the first microburst seen at 100 m with level 5.
    for (int k = 0; k < 20000 && !seen; k++) {
        wxcalc();
        seen = atm.inshear;
    }
    EXPECT_EQ(seen, 1);
}

TEST_F(wind, microburst_shapes)
{
    // Each row lists type, fraction along the burst, and the expected horizontal and vertical
    // parts. At its midpoint, type 3 is pure downdraft (-1). At a quarter it gives h 1, v -0.5,
    // and at three quarters h -1, v -0.5. A fraction of 0 gives nothing.
    const struct { int type; float f, h, v; } rows[] = {
        {1, 0.5f, 1.0f, 0.0f}, {2, 0.5f, -1.0f, 0.0f}, {3, 0.5f, 0.0f, -1.0f},
        {3, 0.25f, 1.0f, -0.5f}, {3, 0.75f, -1.0f, -0.5f}, {1, 0.0f, 0.0f, 0.0f},
    };
    for (auto r : rows) {
        // The trace key joins type and fraction, e.g. type 3 at 0.25 shows 30.25.
        SCOPED_TRACE(r.type * 10 + r.f);
        float h, v;
        shear_profile(r.type, r.f, h, v);
        EXPECT_NEAR(h, r.h, 1e-5f);
        EXPECT_NEAR(v, r.v, 1e-5f);
    }
}

TEST_F(wind, layer_table_at_level_one_calms_every_layer)
{
    for (int r = 0; r < WIND_LAYERS; r++) {
        atm.wndspd[r] = 20.0f;
        atm.shrspd[r] = 5.0f;
        atm.shrdir[r] = 90.0f;
        atm.tbl[r] = 5.0f;
    }
    // With wind_tbl 1 from SetUp, one full call and six at 0.1 bring every layer's speed, shear
    // and turbulence to exactly zero.
    assign_wind_tbl(1.0f);
    float d = atm.wnddir[0];
    for (int k = 0; k < 6; k++) assign_wind_tbl(0.1f);
    for (int r = 0; r < WIND_LAYERS; r++) {
        SCOPED_TRACE(r);
        EXPECT_EQ(atm.wndspd[r], 0.0f);
        EXPECT_EQ(atm.shrspd[r], 0.0f);
        EXPECT_EQ(atm.tbl[r], 0.0f);
        EXPECT_FLOAT_EQ(atm.wnddir[r], d);  // every layer aims at the base direction
    }
    atm.wind_tbl = 5.0f;  // severe: the layers get wind and turbulence
    assign_wind_tbl(1.0f);
    float total = 0.0f;
    for (int r = 0; r < WIND_LAYERS; r++) total += atm.tbl[r];
    // At level 5 the summed turbulence over all layers must exceed 9.
    EXPECT_GT(total, 9.0f);
}

TEST_F(wind, limits)
{
    // Airport 3 lies at 300 m. Rain level 2 turns clear sky into overcast. The base is raised to
    // 15.24 m (50 ft) above the field, and the tops to 609.6 m (2000 ft) above the base.
    // Visibility is capped at 20 nm and wind_tbl is raised to 1. A direction of -30 wraps to 330.
    // Turbulence is cut to 9, speed to 99 kt and thermal_part to 0.99.
    msc.loc_index = 3;
    apt_z[3] = 300.0f;
    atm.cld_type = 0;
    atm.rain_tstm = 2.0f;  // precipitation makes an overcast
    atm.baseMSL = 0.0f;
    atm.topsMSL = 0.0f;
    atm.vis = 1e9f;
    atm.wind_tbl = 0.0f;
    atm.wnddir[2] = -30.0f;
    atm.tbl[4] = 12.0f;
    atm.wndspd[1] = 1000.0f;
    atm.thermal_part = 2.0f;
    limwx();
    EXPECT_EQ(atm.cld_type, 1);
    EXPECT_NEAR(atm.baseMSL, 300.0f + 15.24f, 0.01f);
    EXPECT_NEAR(atm.topsMSL, atm.baseMSL + 609.6f, 0.01f);
    EXPECT_NEAR(atm.baseAGL, 15.24f, 0.01f);
    EXPECT_NEAR(atm.vis, 20.0f * 1852.0f, 0.5f);
    EXPECT_EQ(atm.wind_tbl, 1.0f);
    EXPECT_FLOAT_EQ(atm.wnddir[2], 330.0f);
    EXPECT_EQ(atm.tbl[4], 9.0f);
    EXPECT_NEAR(atm.wndspd[1], 99.0f * con.ktstomsc, 1e-3f);
    EXPECT_FLOAT_EQ(atm.thermal_part, 0.99f);
    msc.loc_index = 1 << 30;  // a corrupt airport index reads the last slot of the database
    apt_z[APT_DIM - 1] = 500.0f;
    atm.baseMSL = 0.0f;
    limwx();
    EXPECT_NEAR(atm.baseMSL, 500.0f + 15.24f, 0.01f);
    EXPECT_NEAR(atm.baseAGL, 15.24f, 0.01f);
}

TEST_F(wind, same_seed_same_weather)
{
    atm.wndspd[0] = 8.0f;
    atm.shrspd[0] = 4.0f;
    atm.tbl[0] = 3.0f;
    flt.z = 100.0f;
    // Two runs from seed 11 must match bit for bit, so the wind depends only on the seed and the
    // state restored before each run.
    sim_srand(11);
    settle(240);
    float x = atm.wind_x, z = atm.wind_z;
    reset_wind();
    // The wind components are zeroed by hand too, so both runs start from the same lag state.
    atm.wind_x = atm.wind_y = atm.wind_z = 0.0f;
    sim_srand(11);
    settle(240);
    EXPECT_EQ(atm.wind_x, x);
    EXPECT_EQ(atm.wind_z, z);
}

}  // namespace
}  // namespace sylvair
