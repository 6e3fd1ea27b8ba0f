// polygons_test.cpp -- projection, haze, near and view clipping, back faces, the whole-view
// fill and subdivision, on single polygons in the full-screen view.
#include <gtest/gtest.h>

#include <set>

#include "core/records.h"
#include "platform/gworld.h"
#include "render/polygons.h"
#include "render/render_fixture.h"
#include "render/render_state.h"
#include "weather/weather_state.h"

namespace sylvair {

using polygons = render_test;

TEST_F(polygons, find_pxy_projects_only_inside_the_ratio_bounds)
{
    // Full screen at zoom 1: centre (400, 227.2), 600 pixels per unit of tangent, box x 0..800,
    // y 5..563, so the tangents run -0.6667..0.6667 across and -0.5587..0.3703 upwards.
    struct case_row {
        float x, y, z;
        int on;
        int sx, sy;
    };
    static const case_row rows[] = {
        {0, 10, 0, 1, 400, 227},
        {1, 10, 1, 1, 460, 167},
        {-6.6, 10, 0, 1, 4, 227},
        {6.667, 10, 0, 0, 0, 0},    // at the right edge: not strictly inside
        {0, 10, 3.71, 0, 0, 0},     // above the top edge
        {0, 10, -5.6, 0, 0, 0},     // below the bottom edge
        {0, -10, 0, 0, 0, 0},       // behind the eye
        {0.0025f, 1, 0, 1, 402, 227},  // 1.5 pixels: halves round away from zero
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.x * 100 + r.z);
        int sx = -1, sy = -1;
        EXPECT_EQ(find_pxy(r.x, r.y, r.z, sx, sy), r.on);
        if (r.on) {
            EXPECT_EQ(sx, r.sx);
            EXPECT_EQ(sy, r.sy);
        }
    }
}

TEST_F(polygons, haze_level_rises_from_1_to_9_between_the_two_ranges)
{
    atm.vis1_grnd = 1000.0f;
    atm.vis2_grnd = 10000.0f;
    struct case_row {
        float d;
        int visible, added;
    };
    static const case_row rows[] = {
        {500.0f, 1, 0},  {1000.0f, 1, 0},    {1000.5f, 1, 18},  {5500.0f, 1, 5 * 18},
        {9999.0f, 1, 162}, {10000.0f, 0, 0}, {20000.0f, 0, 0},
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.d);
        int col = 65;
        EXPECT_EQ(haze_color(r.d, col), r.visible);
        if (r.visible) {
            EXPECT_EQ(col, 65 + r.added);
        }
    }
    drawing_cloud = 1;  // the cloud deck is never hazed nor cut off
    int col = 70;
    EXPECT_EQ(haze_color(50000.0f, col), 1);
    EXPECT_EQ(col, 70);
}

TEST_F(polygons, near_clip_keeps_the_part_beyond_3_m)
{
    struct case_row {
        float d1, d2;
        int visible;
        float t0, t1;
    };
    static const case_row rows[] = {
        {1, 5, 1, 0.5f, 1}, {5, 1, 1, 0, 0.5f}, {4, 9, 1, 0, 1}, {-5, 2, 0, 0, 0}, {3, 3, 1, 0, 1}, {2, 3, 0, 0, 0},
    };
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.d1 * 10 + r.d2);
        float t0 = -1, t1 = -1;
        EXPECT_EQ(thr_hither_clip(r.d1, r.d2, t0, t1), r.visible);
        if (r.visible) {
            EXPECT_FLOAT_EQ(t0, r.t0);
            EXPECT_FLOAT_EQ(t1, r.t1);
        }
    }
}

// A wall across the view at depth 100 m, clockwise as the eye sees it.
static const vpoint wall_a = {-20, 100, -10}, wall_b = {0, 100, 20}, wall_c = {20, 100, -10};

TEST_F(polygons, triangle_behind_the_eye_draws_nothing)
{
    lock_view();
    const vpoint a = {-20, -100, -10}, b = {0, -100, 20}, c = {20, -100, -10};
    manage_poly3(65, a, b, c, 1, 1);
    any_poly3_3D(65, a, b, c, 1, 1);
    EXPECT_EQ(drawn_pixels(), 0);
}

TEST_F(polygons, back_faces_are_culled_and_front_faces_drawn)
{
    lock_view();
    any_poly3_3D(65, wall_c, wall_b, wall_a, 1, 0);  // counter-clockwise: its back
    EXPECT_EQ(drawn_pixels(), 0);
    any_poly3_3D(65, wall_a, wall_b, wall_c, 1, 0);
    EXPECT_GT(pixels_of(65), 1000);
    // The direct path fills the projected corners the same way.
    int before = pixels_of(65);
    lock_view();
    manage_poly3(65, wall_a, wall_b, wall_c, 0, 0);
    EXPECT_NEAR(pixels_of(65), before, before / 50);
}

TEST_F(polygons, ground_triangle_crossing_the_near_plane_draws_below_the_horizon_only)
{
    lock_view();
    // Flat ground 10 m below the eye, from 50 m behind to 500 m ahead, looking level.
    const vpoint a = {-300, -50, -10}, b = {0, 500, -10}, c = {300, -50, -10};
    any_poly3_3D(65, a, b, c, 1, 0);
    int drawn = drawn_pixels();
    EXPECT_GT(drawn, 50000);
    for (int y = 5; y <= 230; y++)  // the horizon is row 227; the far corner lies 12 rows under it
        for (int x = 0; x < 800; x++) ASSERT_EQ(pix[y * row + x], FILL) << x << "," << y;
    EXPECT_EQ(pix[500 * row + 400], 65);  // the part near the eye reaches the bottom
}

TEST_F(polygons, polygon_straddling_every_view_edge_stays_inside_the_box)
{
    lock_view();
    // A wall far wider and taller than the view, with one corner inside it.
    const vpoint a = {-500, 100, -400}, b = {0, 100, 10}, c = {500, 100, -400};
    any_poly3_3D(65, a, b, c, 1, 0);
    for (int x = 0; x < 800; x++) {
        for (int y = 0; y < 5; y++) ASSERT_EQ(pix[y * row + x], FILL) << x << "," << y;
        for (int y = 564; y < 568; y++) ASSERT_EQ(pix[y * row + x], FILL) << x << "," << y;
    }
    EXPECT_EQ(pix[562 * row + 0], 65);    // bottom-left and bottom-right corners of the view
    EXPECT_EQ(pix[562 * row + 799], 65);
    EXPECT_EQ(pix[10 * row + 400], FILL);  // above the apex
    EXPECT_EQ(pix[200 * row + 400], 65);
}

TEST_F(polygons, eye_over_a_huge_triangle_fills_the_whole_view)
{
    // 10 m above the middle of a flat triangle 200 km across, looking 30 degrees down: every
    // edge lies outside the view.
    look(0, 0, 10, 0, -30);
    const float far = 100000.0f;
    vpoint a = view_point(-far, -far, 0), b = view_point(0, far, 0), c = view_point(far, -far, 0);
    lock_view();
    any_poly3_3D(65, a, b, c, 1, 1);
    int filled = 0;
    for (int y = 5; y <= 563; y++)
        for (int x = 0; x < 800; x++) filled += pix[y * row + x] == 65;
    EXPECT_EQ(filled, 800 * 559);
    // Without the full switch nothing is drawn.
    lock_view();
    any_poly3_3D(65, a, b, c, 1, 0);
    EXPECT_EQ(drawn_pixels(), 0);
    // Subdivided, each piece has its own outline and no piece may fill the whole view.
    lock_view();
    scn.poly_breakup = 1;
    any_poly3_3D(65, a, b, c, 1, 1);
    EXPECT_LT(drawn_pixels(), 801 * 559);
}

TEST_F(polygons, subdivided_triangle_pieces_take_their_own_haze)
{
    atm.vis1_grnd = 100.0f;
    atm.vis2_grnd = 3000.0f;
    look(0, 0, 20, 0, -5);
    // A ground triangle from beside the eye out to 2.5 km, partly off screen.
    vpoint a = view_point(-2000, 10, 0), b = view_point(0, 2500, 0), c = view_point(2000, 10, 0);
    for (int level = 0; level <= 3; level++) {
        SCOPED_TRACE(level);
        scn.poly_breakup = level;
        lock_view();
        any_poly3_3D(65, a, b, c, 1, 0);
        std::set<int> colours;
        for (int y = 5; y <= 563; y++)
            for (int x = 0; x < 800; x++)
                if (pix[y * row + x] != FILL) colours.insert(pix[y * row + x]);
        if (level == 0)
            EXPECT_EQ(colours.size(), 1u);
        else
            EXPECT_GE(colours.size(), static_cast<size_t>(level + 1));
        for (int k : colours) EXPECT_EQ((k - 65) % 18, 0) << k;  // the same shade, hazed
    }
}

}  // namespace sylvair

namespace sylvair {

TEST_F(polygons, runway_strips_follow_the_visibility)
{
    // A ramp rising from 1000 m to 1100 m ahead, with the haze going from level 1 to 9 over
    // that depth, so that each strip shows its own level and the colours count the strips.
    atm.vis1_grnd = 1000.0f;
    atm.vis2_grnd = 1100.0f;
    const vpoint a = {-50, 1000, -200}, b = {50, 1000, -200}, c = {50, 1100, 200}, d = {-50, 1100, 200};
    struct case_row {
        float vis_nm;
        size_t colours;
    };
    static const case_row rows[] = {{6.0f, 5}, {4.0f, 5}, {0.5f, 9}};
    for (const case_row& r : rows) {
        SCOPED_TRACE(r.vis_nm);
        atm.vis_effective = r.vis_nm * con.nmtomtrs;
        scn.rway_breakup = 1;
        lock_view();
        any_poly4_3D(82, a, b, c, d, 1, 0);
        std::set<int> colours;
        for (int y = 5; y <= 563; y++)
            for (int x = 0; x < 800; x++)
                if (pix[y * row + x] != FILL) colours.insert(pix[y * row + x]);
        EXPECT_EQ(colours.size(), r.colours);
    }
    scn.rway_breakup = 0;  // unsplit: one colour from the mean depth
    lock_view();
    any_poly4_3D(82, a, b, c, d, 1, 0);
    EXPECT_EQ(pixels_of(82 + 18 * 5), drawn_pixels());  // mean depth 1050 m: level 5
}

}  // namespace sylvair
