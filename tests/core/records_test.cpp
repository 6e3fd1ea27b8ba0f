// records_test.cpp -- start-up zero fill and the constants.
#include <gtest/gtest.h>

#include <cmath>

#include "app/main_loop.h"
#include "core/records.h"
#include "support/sandbox.h"

namespace sylvair {
namespace {

using records = sandbox;

TEST_F(records, zero_fill_clears_every_field_but_constants)
{
    // One field is set in each of four records so the clear is seen in every one of them.
    flt.P = 3.0f;
    msc.paused = 1;
    set.dskout = 1;
    ott.ALHOLD = 1;
    clear_records();
    EXPECT_EQ(flt.P, 0.0f);
    EXPECT_EQ(msc.paused, 0);
    EXPECT_EQ(set.dskout, 0);
    EXPECT_EQ(ott.ALHOLD, 0);
    // A constant still above 9 shows con kept its start-up values through the clear.
    EXPECT_GT(con.g, 9.0f);  // con is not cleared
}

TEST_F(records, constants_carry_single_precision_derivations)
{
    struct row {
        const char* name;
        float value, expected, tolerance;
    };
    // Each tolerance is sized to the constant's magnitude and single-precision rounding.
    const row rows[] = {
        {"g", con.g, 9.79830f, 0.0001f},
        {"endtomed", con.endtomed, 514.94f, 0.01f},
        {"nmtomtrs", con.nmtomtrs, 1852.0f, 0.001f},
        {"ktstomsc", con.ktstomsc, 0.514444f, 1e-5f},
        {"radtodeg*degtorad", con.radtodeg * con.degtorad, 1.0f, 1e-6f},
        {"lbstontn", con.lbstontn, 4.44444f, 0.0001f},
        {"enptomep", con.enptomep, 47.839f, 0.002f},
        {"fpmtomsc", con.fpmtomsc, 0.00508f, 1e-7f},
        {"rpmtorsc", con.rpmtorsc, 0.1047198f, 1e-6f},
        {"mtrtoplt", con.mtrtoplt * con.plttomtr, 1.0f, 1e-6f},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(r.value, r.expected, r.tolerance);
    }
    // g is derived from the gravitational parameter, not the standard 9.80665.
    EXPECT_FLOAT_EQ(con.g, con.muearth / (con.rearth * con.rearth));
}

TEST_F(records, whole_degree_tables)
{
    // The tables run from index 0 through 360 inclusive, one entry per whole degree.
    EXPECT_FLOAT_EQ(lookup_sin[90], 1.0f);
    EXPECT_NEAR(lookup_cos[90], 0.0f, 1e-6f);
    // The last entry must come back to zero, like entry 0.
    EXPECT_NEAR(lookup_sin[360], 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(lookup_cos[0], 1.0f);
    EXPECT_NEAR(lookup_sin[30], 0.5f, 1e-6f);
    EXPECT_NEAR(lookup_cos[180], -1.0f, 1e-6f);
}

}  // namespace
}  // namespace sylvair
