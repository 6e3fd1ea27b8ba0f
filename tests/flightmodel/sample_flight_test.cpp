// sample_flight_test.cpp -- the sample aircraft in the air, through the whole chain (aircraft
// file, derived geometry, control laws, flight step): each answers its controls in the right
// sense and none goes numerically wild.
#include <gtest/gtest.h>

#include <cmath>

#include "aircraft/aircraft_fixture.h"
#include "aircraft/aircraft_state.h"
#include "app/initgen.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "flightmodel/flight_step.h"
#include "flightmodel/test_aircraft.h"
#include "panel/panel_state.h"
#include "systems/control_laws.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

class sample_flight : public aircraft_sandbox {
protected:
    // The sample in level flight at 5000 ft and 1.5 times its stall speed, throttles at 0.7.
    void start(int sample)
    {
        initgen();
        lay_flat_ground();
        load(sample_path(sample_files[sample]));
        atm.temp_SL = 59.0f;
        atm.baro = ins.baro = 29.92f;
        set.cus_z = 5000.0f * con.fttomtrs;
        set.cus_v = 1.5f * msc.est_Vs;
        set_fltvars(START_CUSTOM_AIR);
        for (float& t : flt.throrequest) t = 0.7f;
        set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = 1.0f;
        set.eq_ped = 1;
        msc.prd = 0.05f;
    }
    // Flies for the given time with the stick and pedals held.
    void fly(float seconds, float pitch, float roll, float yaw)
    {
        set.MK_ptch = pitch;
        set.MK_roll = roll;
        set.MK_hdng = yaw;
        for (int f = 0; f < static_cast<int>(seconds / msc.prd + 0.5f); f++) {
            msc.cntr++;
            control();
            for (float& t : flt.throrequest) t = 0.7f;
            deg2integ();
        }
    }
};

TEST_F(sample_flight, controls_answer_in_the_right_sense)
{
    // The rates half a second after the stick moves, against the same half second hands off.
    for (int k = 0; k < 5; k++) {
        SCOPED_TRACE(sample_files[k]);
        start(k);
        fly(0.5f, 0.0f, 0.0f, 0.0f);
        const float q = flt.Q, p = flt.P, r = flt.R;
        start(k);
        fly(0.5f, 0.5f, 0.0f, 0.0f);  // pull
        EXPECT_GT(flt.Q, q + 2.0f);
        start(k);
        fly(0.5f, 0.0f, 0.5f, 0.0f);  // stick right
        EXPECT_GT(flt.P, p + 5.0f);
        if (pln.is_heli) continue;    // the tail rotor is the helicopter's own matter
        start(k);
        fly(0.5f, 0.0f, 0.0f, 0.7f);  // right pedal
        EXPECT_GT(flt.R, r + 2.0f);
    }
}

TEST_F(sample_flight, hands_off_stays_finite)
{
    for (int k = 0; k < 5; k++) {
        SCOPED_TRACE(sample_files[k]);
        start(k);
        fly(30.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_TRUE(std::isfinite(flt.vx) && std::isfinite(flt.vy) && std::isfinite(flt.vz));
        EXPECT_TRUE(std::isfinite(flt.P) && std::isfinite(flt.Q) && std::isfinite(flt.R));
        EXPECT_LT(flt.av, 300.0f);
        EXPECT_GT(flt.tac[0] * con.rsctorpm, pln.entype == 3 || pln.entype == 0 ? -1.0f : 100.0f);
    }
}

// A new flight carries nothing over from the one before: after a rough flight (stick thrown
// about, autopilot and autothrottle on, strong gusts and microbursts), the same calm seconds from
// the same start give exactly the state they gave after the first start. The shared records are
// put back as the first start left them, so only what the modules keep to themselves is left.
TEST_F(sample_flight, a_new_flight_starts_from_nothing_the_last_one_left)
{
    for (int k : {0, 3}) {  // the trainer and the helicopter
        SCOPED_TRACE(sample_files[k]);
        start(k);
        const settingstruct settings = set;
        const atmospherestruct weather = atm;
        const flightstruct started = flt;
        const miscstruct misc = msc;
        const inststruct panel = ins;
        const ottostruct autopilot = ott;
        const relstruct reliability = rel;
        const environmentstruct world = env;
        const planestruct plane = pln;
        sim_srand(9);
        fly(3.0f, 0.1f, 0.05f, 0.0f);
        const flightstruct calm = flt;

        ott.ALHOLD = ott.ASHOLD = 1;
        ott.al_hold = 2000.0f;
        ott.vv_hold = 5.0f;
        ott.as_hold = 90.0f;
        atm.level = 4.0f;
        atm.burst_prob = 5.0f;
        for (int f = 0; f < 10; f++) fly(1.0f, f % 2 ? 1.0f : -1.0f, f % 3 ? 0.8f : -0.8f, 0.5f);

        set = settings;
        atm = weather;
        flt = started;
        msc = misc;
        ins = panel;
        ott = autopilot;
        rel = reliability;
        env = world;
        pln = plane;
        set_fltvars(START_CUSTOM_AIR);
        for (float& t : flt.throrequest) t = 0.7f;
        sim_srand(9);
        fly(3.0f, 0.1f, 0.05f, 0.0f);
        EXPECT_EQ(flt.x, calm.x);
        EXPECT_EQ(flt.y, calm.y);
        EXPECT_EQ(flt.z, calm.z);
        EXPECT_EQ(flt.vz, calm.vz);
        EXPECT_EQ(flt.P, calm.P);
        EXPECT_EQ(flt.Q, calm.Q);
        EXPECT_EQ(flt.R, calm.R);
        EXPECT_EQ(flt.trim, calm.trim);
        EXPECT_EQ(flt.tac[0], calm.tac[0]);
    }
}

}  // namespace
}  // namespace sylvair
