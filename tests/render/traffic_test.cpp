// traffic_test.cpp -- traffic placement within and on the 30 nm ring, its speed law, and its
// lights drawn where the projection puts them, within 1.5 times the visibility.
#include "render/traffic.h"

#include <cmath>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/gworld.h"
#include "render/polygons.h"
#include "render/render_fixture.h"
#include "render/render_state.h"
#include "weather/weather_state.h"

namespace sylvair {

using traffic = render_test;

TEST_F(traffic, placed_within_thirty_miles_or_on_the_ring_heading_roughly_home)
{
    flt.x = 5000.0;
    flt.y = -3000.0;
    for (int anywhere = 0; anywhere <= 1; anywhere++)
        for (int n = 0; n < 200; n++) {
            SCOPED_TRACE(anywhere * 1000 + n);
            int k = n % TRAFFIC_COUNT;
            make_a_plane(k, anywhere);
            float dx = traf_x[k][0] - 5000.0f, dy = traf_y[k][0] + 3000.0f;
            float nm = std::sqrt(dx * dx + dy * dy) / con.nmtomtrs;
            if (anywhere) {
                EXPECT_LE(nm, 30.0f + 1e-3f);
            } else {
                EXPECT_NEAR(nm, 30.0f, 1e-3f);
                // Within 45 degrees of the bearing back to the own aircraft.
                float home = std::atan2(-dx, -dy) * con.radtodeg;
                float off = std::fabs(fltwrap(static_cast<float>(traf_h[k]) - home, -180.0f, 180.0f));
                EXPECT_LE(off, 46.0f);
            }
            EXPECT_GE(traf_h[k], 0);
            EXPECT_LE(traf_h[k], 359);
            float ft = traf_z[k][0] * con.mtrstoft, kt = traf_v[k] * con.msctokts;
            EXPECT_GE(ft, 499.9f);
            EXPECT_LE(ft, 30000.1f);
            // 200 kt at 500 ft to 600 kt at 30000 ft: 400 kt at 15250 ft.
            EXPECT_NEAR(kt, 400.0f + (ft - 15250.0f) * 400.0f / 29500.0f, 0.05f);
        }
}

// A traffic aircraft straight ahead: its nose light a 2 x 2 block where the projection puts it,
// the wing and tail lights one pixel each; nothing beyond 1.5 times the visibility.
TEST_F(traffic, lights_stand_where_the_projection_puts_them)
{
    look(0.0f, 0.0f, 1000.0f, 0.0f, 0.0f);
    atm.vis3_lite = 1.5f * 5000.0f;
    scn.rb_cycle = 0;  // the nose light's glow is lit
    // Spread wider than an aircraft, so that no two lights share a pixel.
    const float points[4][3] = {{100.0f, 3000.0f, 1050.0f}, {60.0f, 3000.0f, 1048.0f}, {140.0f, 3000.0f, 1048.0f},
                                {100.0f, 3000.0f, 1020.0f}};
    for (int n = 0; n < 4; n++) {
        traf_x[0][n] = points[n][0];
        traf_y[0][n] = points[n][1];
        traf_z[0][n] = points[n][2];
    }
    lock_view();
    draw_a_plane(0);
    static const int colours[4] = {-1, 18, 57, 55};
    for (int n = 0; n < 4; n++) {
        SCOPED_TRACE(n);
        vpoint v = view_point(points[n][0], points[n][1], points[n][2]);
        int sx, sy;
        ASSERT_TRUE(find_pxy(v.x, v.y, v.z, sx, sy));
        if (n > 0) {
            EXPECT_EQ(pix[sy * row + sx], colours[n]);
        }
    }
    vpoint v = view_point(points[0][0], points[0][1], points[0][2]);
    int sx, sy;
    find_pxy(v.x, v.y, v.z, sx, sy);
    EXPECT_EQ(pix[sy * row + sx + 1], pix[(sy + 1) * row + sx]);
    EXPECT_NE(pix[sy * row + sx], FILL);
    EXPECT_EQ(drawn_pixels(), 4 + 3);
    // Beyond 1.5 times the visibility, by day or night, nothing.
    atm.vis3_lite = 1.5f * 1900.0f;
    lock_view();
    draw_a_plane(0);
    EXPECT_EQ(drawn_pixels(), 0);
}

}  // namespace sylvair
