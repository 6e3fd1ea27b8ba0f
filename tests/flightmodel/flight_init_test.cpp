// flight_init_test.cpp -- start positions, engines and gear of a new flight, and its alerts.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "flightmodel/test_aircraft.h"
#include "panel/panel_state.h"
#include "platform/headless.h"
#include "render/render_state.h"
#include "support/sandbox.h"
#include "systems/systems_state.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

class start : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        make_test_aircraft();
        pln.gearEQ = 1;
        pln.retractEQ = 1;
        pln.h_eqlbm = 1.2f;
        pln.the_eqlbm = 2.0f;
        // Airport 3: runway 0 heading 090, 2000 m; runway 1 heading 180, 1000 m.
        msc.loc_index = 3;
        apt_lat[3][0] = apt_lat[3][1] = 34.0f;
        apt_lon[3][0] = apt_lon[3][1] = -117.0f;
        apt_hdng[3][0] = 90;
        apt_len[3][0] = 2000;
        apt_hdng[3][1] = 180;
        apt_len[3][1] = 1000;
        apt_z[3] = 300.0f;
        msc.typestart = TYPESTART_RUNWAY;
        // Flat ground at sea level, 1 km a cell from the origin: below every start here.
        for (int i = 0; i < GRID_I; i++)
            for (int j = 0; j < GRID_J; j++) {
                planex[i][j] = 1000.0f * static_cast<float>(i);
                planey[i][j] = 1000.0f * static_cast<float>(j);
                planez[i][j] = 0.0f;
            }
    }
};

TEST_F(start, runway_ends)
{
    float cx = x_with_latlon(34.0f, -117.0f), cy = y_with_lat(34.0f);
    const struct { int sel, len1; float dx, dy, psi; } cases[] = {
        {0, 1000, -1000.0f, 0.0f, 90.0f},   // runway 0 from its west end
        {1, 1000, 1000.0f, 0.0f, 270.0f},   // the opposite end
        {2, 1000, 0.0f, 500.0f, 180.0f},    // runway 1 from its north end
        {3, 1000, 0.0f, -500.0f, 0.0f},     // runway 1 from its far end, heading reversed
        {3, 0, 1000.0f, 0.0f, 270.0f},      // an empty runway slot falls back to runway 0
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        apt_len[3][1] = cases[i].len1;
        msc.rway_sel = cases[i].sel;
        set_fltvars(START_CHOSEN);
        EXPECT_NEAR(flt.x - cx, cases[i].dx, 0.5);
        EXPECT_NEAR(flt.y - cy, cases[i].dy, 0.5);
        EXPECT_NEAR(flt.psi, cases[i].psi, 1e-3f);
        EXPECT_NEAR(flt.z, 301.2, 1e-3);  // resting on the gear
        EXPECT_FLOAT_EQ(flt.the, 2.0f);
        EXPECT_EQ(set.gear_handle, 1);
        EXPECT_FLOAT_EQ(set.parkbrake, 1.0f);
        EXPECT_FLOAT_EQ(flt.throrequest[0], 0.02f);
        EXPECT_FLOAT_EQ(flt.tac[0], 1.0f);  // below 0.1 throttle the engine is stopped
        EXPECT_NEAR(pythag(static_cast<float>(flt.vx), static_cast<float>(flt.vy)), 0.1f, 0.01f);
    }
}

TEST_F(start, no_gear_starts_on_final)
{
    pln.gearEQ = 0;
    pln.retractEQ = 1;
    msc.rway_sel = 0;
    msc.est_Vs = 30.0f;
    set_fltvars(START_CHOSEN);
    float cx = x_with_latlon(34.0f, -117.0f);
    // 1.5 nm (2778 m) before the threshold, 1000 m west of the centre, on a 3-degree path:
    // 300 m + 2778 m x sin 3 (0.05234) = 445.4 m.
    EXPECT_NEAR(flt.x - cx, -3778.0, 1.0);
    EXPECT_NEAR(flt.z, 445.4, 0.1);
    EXPECT_NEAR(flt.vx, 36.0, 1e-3);
    EXPECT_EQ(set.gear_handle, 0);
    EXPECT_FLOAT_EQ(flt.thro[0], 0.5f);
}

TEST_F(start, bad_runway_selection_and_no_ships_are_fatal)
{
    msc.rway_sel = 6;
    try {
        set_fltvars(START_CHOSEN);
        FAIL();
    } catch (const exit_alert_exception& e) {
        EXPECT_STREQ(e.lines[0], "rway_sel out of range!");
        EXPECT_STREQ(e.lines[3], "");
    }
    for (int sel : {START_SHIP, START_CARRIER, START_CATAPULT}) {
        try {
            set_fltvars(sel);
            FAIL();
        } catch (const exit_alert_exception& e) {
            EXPECT_STREQ(e.lines[0], "I can't find any ships in the area!");
        }
    }
}

TEST_F(start, carrier_catapult_and_ship_approach)
{
    carr_on_poly[10][20] = 1;
    carr_on_poly[100][100] = 1;
    boat_on_poly[50][50] = 1;
    car.catx = 10.0f;
    car.caty = 20.0f;
    car.catang = 45.0f;
    car.appang = 270.5f;
    pln.h_eqlbm = 1.5f;
    flt.x = 12000.0;
    flt.y = 19000.0;
    set_fltvars(START_CATAPULT);
    EXPECT_NEAR(flt.x, 10500.0 + 10.0, 1e-2);  // the nearer carrier
    EXPECT_NEAR(flt.y, 20500.0 + 20.0, 1e-2);
    EXPECT_NEAR(flt.z, 22.5, 1e-3);
    EXPECT_EQ(flt.cat_stage, 27);
    EXPECT_FLOAT_EQ(flt.psi, 45.0f);

    msc.est_Vs = 30.0f;
    set_fltvars(START_CARRIER);
    EXPECT_EQ(flt.cat_stage, 29);
    // 2 nm (3704 m) out on the approach heading 270, so from the east, on a 3.5-degree path:
    // 3704 m x sin 3.5 (0.06105) = 226.1 m.
    EXPECT_NEAR(flt.x, 14204.0, 0.5);
    EXPECT_FLOAT_EQ(flt.psi, 270.0f);
    EXPECT_NEAR(flt.z, 226.1, 0.1);

    set_fltvars(START_SHIP);
    EXPECT_NEAR(flt.y, 46796.0, 0.5);  // ships are approached heading north: 3704 m south
}

TEST_F(start, custom_starts_and_reset_state)
{
    set.cus_x = 100.0f;
    set.cus_y = 200.0f;
    set.cus_z = 1500.0f;
    set.cus_psi = 90.0f;
    msc.est_Vs = 30.0f;
    const struct { int sel; float v; int gear; float thro; } cases[] = {
        {START_CUSTOM, 20.0f, 1, 0.02f}, {START_CUSTOM, 50.0f, 0, 0.5f}, {START_CUSTOM_AIR, 20.0f, 0, 0.5f},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        flt.P = 5.0f;
        flt.faxilaero = 100.0f;
        rel.fc_thr = 0;
        msc.ice = 0.3f;
        set.cus_v = cases[i].v;
        set_fltvars(cases[i].sel);
        EXPECT_EQ(set.gear_handle, cases[i].gear);
        EXPECT_FLOAT_EQ(flt.throrequest[0], cases[i].thro);
        EXPECT_NEAR(flt.vx, cases[i].v, 1e-4);
        EXPECT_FLOAT_EQ(flt.h, 1500.0f);
        EXPECT_FLOAT_EQ(flt.P, 0.0f);
        EXPECT_FLOAT_EQ(flt.faxilaero, 0.0f);
        EXPECT_EQ(rel.fc_thr, 1);
        EXPECT_FLOAT_EQ(msc.ice, 0.0f);
        EXPECT_EQ(msc.evup, 1);
        EXPECT_EQ(msc.event, 1);
        EXPECT_FLOAT_EQ(env.localh, -999.0f);
        EXPECT_FLOAT_EQ(flt.hpath, 90.0f);
    }
}

TEST_F(start, steady_engines_and_levers)
{
    pln.numen = 2;
    pln.minpitch[1] = 10.0f;
    pln.maxpitch[1] = 30.0f;
    initpower(0.64f);
    EXPECT_FLOAT_EQ(flt.tac[1], 237.6f);  // sqrt(0.64) = 0.8 of the way from 60 to 282 rad/s
    EXPECT_FLOAT_EQ(flt.mpr[1], 22.8f);
    EXPECT_FLOAT_EQ(flt.n1_[1], 78.4f);
    EXPECT_FLOAT_EQ(flt.proppitch[1], 22.8f);
    EXPECT_FLOAT_EQ(flt.ringDVinc[1][7], 10.0f);
    EXPECT_FLOAT_EQ(flt.tac[2], 0.0f);  // engines beyond the count are untouched
    pln.is_heli = 1;
    initpower(0.3f);
    EXPECT_FLOAT_EQ(flt.tac[0], pln.omegamax);

    pln.is_heli = 0;
    pln.revthrustEQ = 1;
    set.cus_v = 50.0f;
    msc.est_Vs = 30.0f;
    set_fltvars(START_CUSTOM);  // throttle 0.5
    // With reverse the lever runs from row 563 at -0.33 to 515 at 1: 0.5 lies 0.83 / 1.33 of
    // the way, 563 - 29.95 = 533.05.
    EXPECT_EQ(ins.thro[0], 533);
    EXPECT_EQ(ins.flap, 446);
    EXPECT_EQ(ins.mixt[3], 515);
}

}  // namespace
}  // namespace sylvair
