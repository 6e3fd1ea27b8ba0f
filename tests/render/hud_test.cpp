// hud_test.cpp -- the normal head-up display's tapes, boresight, flight-path marker, landing
// bars and indexer, and the approach display's gates.
#include "render/hud.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "platform/gworld.h"
#include "platform/raster.h"
#include "render/render_fixture.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int HUD = 57;

class hud : public render_test {
protected:
    void SetUp() override
    {
        render_test::SetUp();
        lock_view();
        ins.hud_col = HUD;
        pln.HUDtype = 2;
        flt.vind = 100.0f;
        flt.h = 1000.0f;
        flt.magpsi = 10.0f;
        cx = static_cast<int>(con.off_view_center_fx);
        cy = static_cast<int>(con.off_view_center_fy);
    }

    int cx = 0, cy = 0;

    static int at(int x, int y) { return pix[y * row + x]; }

    // 1 when the big pixel digits of value drawn at (x, y) are what the view shows there: the
    // reference is drawn at a free place left of the HUD box and compared pixel by pixel.
    static int shows_label(int x, int y, int value)
    {
        const int rx = 10, ry = 400;
        for (int r = 0; r < 7; r++)
            for (int c = 0; c < 14; c++) pix[(ry + r) * row + rx + c] = FILL;
        ADD_bne(HUD, rx, ry, value);
        int same = 1;
        for (int r = 0; r < 7; r++)
            for (int c = 0; c < 14; c++) same &= (at(rx + c, ry + r) == HUD) == (at(x + c, y + r) == HUD);
        return same;
    }
};

// At 120 knots the centre row shows 120 beside its tick, 140 forty rows up, 100 forty down.
TEST_F(hud, speed_tape_labels_around_the_centre)
{
    flt.vind = 120.0f;
    plot_nrml_hud();
    int lx = con.HUD_lft + 2;
    EXPECT_TRUE(shows_label(lx, cy - 3, 120));
    EXPECT_TRUE(shows_label(lx, cy - 40 - 3, 140));
    EXPECT_TRUE(shows_label(lx, cy + 40 - 3, 100));
    EXPECT_FALSE(shows_label(lx, cy - 20 - 3, 130));        // ticks every 10 kt, labels every 20
    EXPECT_EQ(at(con.HUD_lft + 20, cy), HUD);                // the centre tick
    EXPECT_EQ(at(con.HUD_lft + 20, cy - 20), HUD);
    EXPECT_NE(at(con.HUD_lft + 20, cy - 10), HUD);
}

TEST_F(hud, heading_tape_for_a_table_of_headings)
{
    static const struct {
        float heading;
        int offset, label;  // a labelled tick's column from the centre, and its label
    } cases[] = {{0.0f, 0, 360}, {92.4f, -12, 90}, {359.0f, 5, 360}, {45.0f, -25, 40}, {45.0f, 25, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        lock_view();
        flt.magpsi = c.heading;
        plot_nrml_hud();
        EXPECT_EQ(at(cx + c.offset, con.HUD_top + 10), HUD);
        EXPECT_TRUE(shows_label(cx + c.offset - 7, con.HUD_top + 2, c.label));
    }
}

TEST_F(hud, altitude_tape_reads_hundreds_of_feet)
{
    flt.h = 5000.5f * con.fttomtrs;
    plot_nrml_hud();
    EXPECT_TRUE(shows_label(con.HUD_rgt - 17, cy - 3, 50));
    EXPECT_TRUE(shows_label(con.HUD_rgt - 17, cy - 50 - 3, 55));
}

// The boresight stands 41 rows higher in view 602 and 83 in view 603.
TEST_F(hud, boresight_follows_the_view)
{
    static const struct {
        int view, p;
    } cases[] = {{601, 0}, {602, -41}, {603, -83}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        lock_view();
        set.view_type = c.view;
        plot_nrml_hud();
        EXPECT_EQ(at(cx - 8, cy + c.p), HUD);
        EXPECT_EQ(at(cx, cy + c.p - 9), HUD);
        EXPECT_EQ(at(cx - 105, cy + c.p), HUD);                 // 10 degrees left
        EXPECT_EQ(at(cx + 105, cy + c.p + 4), HUD);
        EXPECT_EQ(at(cx, cy + 105 + c.p), HUD);                 // 10 degrees below
        if (c.p != 0) {
            EXPECT_NE(at(cx - 8, cy), HUD);
        }
    }
}

// The marker's centre is tan(angle) x 600 pixels from the boresight at zoom 1: below for a
// positive angle of attack, left for a positive sideslip; held inside the HUD box.
TEST_F(hud, flight_path_marker_for_a_table_of_velocity_vectors)
{
    ASSERT_FLOAT_EQ(con.zom_pp45, 600.0f);
    static const struct {
        float alpha, beta;
        int dx, dy;
    } cases[] = {{5.0f, 0.0f, 0, 52}, {-3.0f, 4.0f, -41, -31}, {0.0f, -6.0f, 63, 0}, {80.0f, 0.0f, 0, 9999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha * 100 + c.beta);
        lock_view();
        flt.Alpha = c.alpha;
        flt.Beta = c.beta;
        plot_nrml_hud();
        int x = cx + c.dx, y = c.dy == 9999 ? con.HUD_bot - 2 : cy + c.dy;
        EXPECT_EQ(at(x - 2, y - 2), HUD);
        EXPECT_EQ(at(x + 1, y + 1), HUD);
        EXPECT_EQ(at(x - 2, y + 1), HUD);
        EXPECT_NE(at(x, y - 3), HUD);
    }
}

// Without a station neither bars nor indexer; with one, the indexer lights one element.
TEST_F(hud, landing_bars_and_indexer)
{
    const int mark = 200;
    int X = con.HUD_lft + 50, Y = con.HUD_bot - 50;
    auto paint_indexer = [&] {
        for (int r = Y - 16; r <= Y + 16; r++)
            for (int c = X - 6; c <= X + 6; c++) pix[r * row + c] = mark;
    };
    nav.goodnav[1] = 0;
    paint_indexer();
    plot_nrml_hud();
    EXPECT_EQ(at(X, Y - 8), mark);
    EXPECT_EQ(at(X - 5, Y - 5), mark);
    EXPECT_NE(at(cx, cy - 40), HUD);   // no localizer bar

    static const struct {
        float alpha;
        int high, square, low;
    } cases[] = {{9.0f, 0, 1, 0}, {9.01f, 1, 0, 0}, {7.0f, 0, 1, 0}, {6.9f, 0, 0, 1}};
    nav.goodnav[1] = 1;
    nav.hdef[1] = 2.5f;    // half scale right: 26 pixels
    nav.vdef[1] = -1.0f;   // half scale up
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        lock_view();
        paint_indexer();
        flt.Alpha = c.alpha;
        plot_nrml_hud();
        EXPECT_EQ(at(X, Y - 8) == HUD, c.high);
        EXPECT_EQ(at(X - 5, Y - 5) == HUD, c.square);
        EXPECT_EQ(at(X, Y + 8) == HUD, c.low);
        EXPECT_EQ(at(X, Y - 8) == 11, !c.high);   // an unlit element is drawn black
        EXPECT_EQ(at(cx + 26, cy - 40), HUD);
        EXPECT_EQ(at(cx - 40, cy - 26), HUD);
    }
    pln.HUDtype = 3;   // the approach display's aircraft have no landing bars here
    lock_view();
    plot_nrml_hud();
    EXPECT_NE(at(cx + 26, cy - 40), HUD);
}

// Gates mark the approach only within 15 nm of the runway; the outline shows from further.
TEST_F(hud, approach_gates_only_within_fifteen_miles)
{
    flat_grid(0.0f);
    env.lat_sou = 34;
    env.lon_wes = -118;
    for (int c = 0; c < 3; c++)
        for (int r = 0; r < 2; r++) env.lonwes_ref[c][r] = -118.0f + static_cast<float>(c);  // x 0 at -118
    apt_to_index[0] = 0;
    env.apt_list_max = 0;
    apt_lat[0][0] = 34.0f + 79.0f / 111.12f;   // y 0: the grid's middle
    apt_lon[0][0] = -118.0f;
    apt_hdng[0][0] = 0;
    apt_len[0][0] = 3000;
    apt_width[0][0] = 45;
    apt_z[0] = 0.0f;
    float rx = x_with_latlon(apt_lat[0][0], apt_lon[0][0]), ry = y_with_lat(apt_lat[0][0]);
    env.i_aircraft = 89;
    env.j_aircraft = 79;
    auto pixels_at = [&](float nm) {
        float d = nm * con.nmtomtrs;
        look(rx, ry - d, d * std::tan(3.0f * con.degtorad), 0.0f, 0.0f);
        lock_view();
        plot_cool_hud();
        return pixels_of(HUD);
    };
    int near = pixels_at(14.9f), far = pixels_at(15.1f), farther = pixels_at(16.0f);
    EXPECT_GT(far, 0);         // the outline
    EXPECT_GT(farther, 0);
    EXPECT_GT(near, far + 20); // and the gates
    EXPECT_GT(pixels_of(58), 0);  // the terrain wire-frame
    EXPECT_EQ(X_LFT, con.off_int_lft);  // the clip box is the view's again
}

}  // namespace sylvair
