// aircraft_parts_test.cpp -- part presence and element and station positions of an aircraft.
#include <gtest/gtest.h>

#include <iterator>

#include "aircraft/aircraft_parts.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "support/sandbox.h"

namespace sylvair {
namespace {

using aircraft_parts = sandbox;

// Body offsets come from the arms of other parts. The dimension lookups are checked with three
// blades set on element 1.
TEST_F(aircraft_parts, body_dimensions_and_positions)
{
    pln.numblades[1] = 3.0f;
    EXPECT_EQ(f_body_s_dim(1), 6);
    EXPECT_EQ(f_body_s_dim(12), 9);
    EXPECT_EQ(f_body_s_dim(15), 5);
    EXPECT_EQ(f_body_s_dim(7), 2);
    EXPECT_EQ(f_body_r_dim(12), 8);
    EXPECT_EQ(f_body_r_dim(4), 1);
    pln.xarm[2] = 1.0f;
    pln.yarm[2] = -2.0f;
    pln.zarm[2] = 0.5f;
    pln.misc_x = 4.0f;
    pln.misc_y = 1.5f;
    pln.misc_z = -1.0f;
    // Starting every output at 9 shows whether a call wrote an output or left it alone.
    float x = 9, y = 9, z = 9;
    // Body 15 takes its x and y from the arms of part 2, so x = 1.0 and y = -2.0.
    get_body_os(15, x, y, z);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, -2.0f);
    // Bodies 17 and 18 are the two sides of the misc pair, at -misc_y and +misc_y: -1.5 and 1.5.
    get_body_os(17, x, y, z);
    EXPECT_EQ(y, -1.5f);
    get_body_os(18, x, y, z);
    EXPECT_EQ(y, 1.5f);
    get_body_os(4, x, y, z);  // not a body: unchanged
    EXPECT_EQ(y, 1.5f);
}

TEST_F(aircraft_parts, which_parts_exist)
{
    const struct {
        int entype, numen, is_heli, part, expected;
    } rows[] = {
        {1, 1, 0, 0, 1}, {1, 1, 0, 1, 0}, {3, 2, 0, 0, 0}, {1, 4, 0, 3, 1},
        {2, 0, 1, 0, 1}, {2, 0, 1, 1, 1}, {2, 0, 1, 2, 0}, {0, 0, 0, 12, 1},
    };
    // Each row sets engine type, engine count and helicopter flag from scratch, so no row depends
    // on the one before.
    for (size_t i = 0; i < std::size(rows); i++) {
        SCOPED_TRACE(i);
        pln.entype = rows[i].entype;
        pln.numen = rows[i].numen;
        pln.is_heli = rows[i].is_heli;
        EXPECT_EQ(have_this_part(rows[i].part), rows[i].expected);
    }
    // A semi-length of 0.05 reads as no surface, while 5.0 counts as one.
    pln.semilen[4] = 0.05f;
    EXPECT_EQ(have_this_part(4), 0);  // 5 cm is no wing
    pln.semilen[4] = 5.0f;
    EXPECT_EQ(have_this_part(4), 1);
    // Once over_vne is set, the part named by fwd_foil is reported absent.
    pln.fwd_foil = 4;
    flt.over_vne = 1;  // the most forward surface has departed
    EXPECT_EQ(have_this_part(4), 0);
    // With two engines and nacelles fitted, part 14 exists but part 15 does not.
    pln.numen = 2;
    pln.nace_eq = 1;
    EXPECT_EQ(have_this_part(14), 1);
    EXPECT_EQ(have_this_part(15), 0);
    pln.misc_eq = 1;
    // Even a 0.01 offset gives part 17 but not part 18.
    pln.misc_y = 0.01f;
    EXPECT_EQ(have_this_part(17), 1);
    EXPECT_EQ(have_this_part(18), 0);
}

TEST_F(aircraft_parts, wing_element_positions)
{
    pln.els[4] = 4;
    pln.semilen[4] = 8.0f;
    pln.xarm[4] = 1.0f;
    pln.yarm[4] = -0.5f;
    pln.sweepnow[4] = 30;
    pln.dihed[4] = 357;  // 3 degrees of anhedral
    // Four elements over 8 m are 2 m wide, so element 0 centres at 1 m and element 3 at 7 m.
    EXPECT_FLOAT_EQ(get_wing_rarm(4, 0), 1.0f);
    EXPECT_FLOAT_EQ(get_wing_rarm(4, 3), 7.0f);
    // At 2 m along a wing swept 30 degrees, x = 1.0 + 2.0 * sin 30 = 2.0.
    EXPECT_NEAR(get_wing_xarm(4, 2.0f), 2.0f, 1e-5f);
    EXPECT_NEAR(get_wing_yarm(4, 2.0f), -0.5f - icos(3) * icos(30) * 2.0f, 1e-5f);  // left part
    // A dihedral of 357 reads as 3 degrees of anhedral, so z goes negative.
    EXPECT_LT(get_wing_zarm(4, 2.0f), 0.0f);
    pln.dihed[4] = -3;  // a negative angle from a file is read as the same angle
    EXPECT_NEAR(get_wing_zarm(4, 2.0f), -isin(3) * icos(30) * 2.0f, 1e-5f);
}

}  // namespace
}  // namespace sylvair
