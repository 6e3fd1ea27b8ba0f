// flight_plan_window_test.cpp -- the Flight Plan window: exclusive flight rules, identifier
// wheels and cruise altitude, and the close action that files the plan.
#include <gtest/gtest.h>

#include "atc/atc_fixture.h"
#include "platform/platform.h"
#include "ui/flight_plan_window.h"
#include "ui/window_events.h"

namespace sylvair {
namespace {

class plan_window : public atc_test {
protected:
    void SetUp() override
    {
        atc_test::SetUp();
        set_win_params(27, "Flight Plan", 589, 415, 8);
        MACIBM_set_window_proc(handle_IBM_win);
        MACIBM_startwind(27, 1);
        plnplot();
    }
    static void click(int x, int y)
    {
        msc.mx = x;
        msc.my = y;
        msc.mousedown = 1;
        plnclick();
        msc.mousedown = 0;
    }
};

TEST_F(plan_window, flight_rules_are_exclusive)
{
    fpl.ifr = 1;
    fpl.vfr = fpl.dvfr = 0;
    click(12, 40);  // VFR
    EXPECT_EQ(fpl.ifr, 0);
    EXPECT_EQ(fpl.vfr, 1);
    EXPECT_EQ(fpl.dvfr, 0);
    click(12, 57);  // DVFR
    EXPECT_EQ(fpl.vfr, 0);
    EXPECT_EQ(fpl.dvfr, 1);
    click(12, 57);  // the set box again: none
    EXPECT_EQ(fpl.ifr + fpl.vfr + fpl.dvfr, 0);
    click(12, 23);
    EXPECT_EQ(fpl.ifr, 1);
}

TEST_F(plan_window, fields_and_filing_on_close)
{
    C_to_C("KDSS", fpl.arr_id_str);
    click(26 + 31 + 2, 234 + 30);  // the last wheel's lower half: the next letter
    EXPECT_STREQ(fpl.arr_id_str, "KDST");
    fpl.cruise_alt = 6000;
    click(527 + 10 + 2, 28 + 5);  // the thousands digit up
    EXPECT_EQ(fpl.cruise_alt, 7000);
    click(527 + 10 + 2, 28 + 30);  // and down
    EXPECT_EQ(fpl.cruise_alt, 6000);
    MACIBM_killwind(27);
    EXPECT_EQ(fpl.onfile, 1);
    EXPECT_EQ(atc.plan_index, dest);
}

}  // namespace
}  // namespace sylvair
