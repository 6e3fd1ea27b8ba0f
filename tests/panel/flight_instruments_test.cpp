// flight_instruments_test.cpp -- needle angles and tape positions for known values, frozen
// instruments, the dark glass panel, the course deviation bar and the glideslope pointers.
#include "panel/flight_instruments.h"

#include <cmath>

#include "panel/panel_draw.h"
#include "panel/panel_update.h"
#include "panel_fixture.h"

namespace sylvair {

using flight_instruments = panel_test;

// The pixel at the tip of a needle of length len at angle a from (x, y).
static int tip(int x, int y, int a, float len)
{
    a = ((a % 360) + 360) % 360;
    return win_pixels[0][y - static_cast<int>(len * lookup_cos[a])][x + static_cast<int>(len * lookup_sin[a])];
}

TEST_F(flight_instruments, airspeed_dial_law)
{
    pln.AStype = 2;
    finish_readin2();
    struct {
        float v;
        int angle;
    } powered[] = {{60.0f, 0}, {30.0f, 0}, {449.0f, 330}, {600.0f, 330}, {150.0f, 125}};
    for (const auto& c : powered) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(asi_dial_angle(c.v), c.angle);
    }
    pln.AStype = 1;
    pln.vectEQ = 1;
    finish_readin2();
    EXPECT_EQ(pln.Vmin, 0.0f);
    EXPECT_EQ(asi_dial_angle(0.0f), 0);
    EXPECT_EQ(asi_dial_angle(pln.Vmax), 330);
    pln.vectEQ = 0;
    finish_readin2();
    EXPECT_EQ(pln.Vmin, 40.0f);  // Vso 50 less 10
    EXPECT_EQ(pln.Vmax, 170.0f);
    EXPECT_EQ(asi_dial_angle(100.0f), 152);  // 60 kt into a 130 kt dial of 330 degrees
}

TEST_F(flight_instruments, needles_point_where_the_values_say)
{
    struct {
        const char* what;
        float vind_kt, ft, fpm;
        int asi_units, vvi_type;
        int needle, angle;
        float len;
    } cases[] = {
        {"airspeed 100 kt", 100, 0, 0, 2, 1, 1, 152, 35},
        {"airspeed 100 kt on a mph dial", 100, 0, 0, 1, 1, 1, asi_dial_angle(100.0f * 1.1507794f), 35},
        {"altimeter 1000 ft, long needle", 0, 1000, 0, 2, 1, 3, 0, 36},
        {"altimeter 1000 ft, short needle", 0, 1000, 0, 2, 1, 3, 36, 25},
        {"altimeter 2500 ft, long needle", 0, 2500, 0, 2, 1, 3, 180, 36},
        {"level flight", 0, 0, 0, 2, 1, 7, 270, 36},
        {"2000 ft/min reaches the stop", 0, 0, 2000, 2, 1, 7, 70, 36},
        {"3000 ft/min stays on the stop", 0, 0, 3000, 2, 1, 7, 70, 36},
        {"1000 ft/min down", 0, 0, -1000, 2, 1, 7, 270 - 80, 36},
        {"2500 ft/min on the wide scale", 0, 0, 2500, 2, 2, 7, 80 - 90, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pln.asi_units = c.asi_units;
        pln.VVItype = c.vvi_type;
        finish_readin2();
        flt.vind = c.vind_kt;
        flt.h_ind = c.ft * con.fttomtrs + 0.001f;
        flt.vu = c.fpm * con.fpmtomsc;
        msc.prd = 1.0f;  // the lagged needles reach their target at once
        ins.tickle_all = 1;
        paint_window(MARK);
        update_airspeed();
        update_alt();
        update_vvi();
        EXPECT_EQ(tip(ins.x_loc[c.needle], ins.y_loc[c.needle], c.angle, c.len), PCOL_WHITE);
    }
}

TEST_F(flight_instruments, a_slowly_moving_needle_keeps_up_within_its_dead_band)
{
    flt.vind = 80.0f;
    ins.tickle_all = 1;
    update_airspeed();
    ins.tickle_all = 0;
    for (int k = 0; k < 100; k++) {
        flt.vind += 0.3f;  // less than a degree of dial per frame
        update_airspeed();
    }
    int a = asi_dial_angle(flt.vind), found = 0;
    for (int d = -2; d <= 2; d++) found += tip(ins.x_loc[1], ins.y_loc[1], a + d, 35.0f) == PCOL_WHITE;
    EXPECT_GT(found, 0);
    EXPECT_NE(tip(ins.x_loc[1], ins.y_loc[1], asi_dial_angle(80.0f), 35.0f), PCOL_WHITE);
}

TEST_F(flight_instruments, altimeter_counter_reads_hundreds_of_feet)
{
    flt.h_ind = 1000.0f * con.fttomtrs + 0.001f;
    ins.tickle_all = 1;
    update_alt();
    // Drums 6 pixels apart from x - 18, y + 12: 0, 0, 1, 0.
    int x = ins.x_loc[3] - 18, y = ins.y_loc[3] + 12;
    const int digits[4] = {0, 0, 1, 0};
    for (int d = 0; d < 4; d++)
        for (int r = 0; r < 9; r++)
            for (int k = 0; k < 5; k++) {
                SCOPED_TRACE(d);
                ASSERT_EQ(at(x + 6 * d + k, y + r), ins.v_tape_col[k][9 * digits[d] + r]);
            }
}

// The drums wrap a million feet; a height no aircraft reaches, or one that is not a number,
// still draws at once.
TEST_F(flight_instruments, altimeter_draws_any_height_at_once)
{
    for (float h : {1e30f, -1e30f, 3.4e38f, INFINITY, NAN, 5.0e12f}) {
        SCOPED_TRACE(h);
        flt.h_ind = h;
        ins.tickle_all = 1;
        update_alt();
    }
}

TEST_F(flight_instruments, failed_instruments_freeze)
{
    ins.tickle_all = 1;
    flt.vind = 80.0f;
    flt.h_ind = 500.0f;
    update_airspeed();
    update_alt();
    ins.tickle_all = 0;
    rel.ss_asi = rel.ss_alt = 0;
    flt.vind = 150.0f;
    flt.h_ind = 900.0f;
    paint_window(MARK);
    update_airspeed();
    update_alt();
    EXPECT_EQ(changed_pixels(MARK), 0);
    // A full redraw shows the frozen reading, not the present one.
    ins.tickle_all = 1;
    update_airspeed();
    EXPECT_EQ(tip(ins.x_loc[1], ins.y_loc[1], asi_dial_angle(80.0f), 35.0f), PCOL_WHITE);
    EXPECT_NE(tip(ins.x_loc[1], ins.y_loc[1], asi_dial_angle(150.0f), 35.0f), PCOL_WHITE);
}

TEST_F(flight_instruments, dark_efis_draws_nothing_on_the_glass_panel)
{
    lay_out(2, 0);
    flt.vind = 120.0f;
    flt.h_ind = 1500.0f;
    flt.vu = 5.0f;
    ins.the180 = 5.0f;
    ins.psimag = 90.0f;
    for (int efis = 0; efis <= 1; efis++) {
        SCOPED_TRACE(efis);
        rel.efis_1 = efis;
        ins.tickle_all = 1;
        paint_window(MARK);
        update_airspeed();
        update_arthoriz();
        update_alt();
        update_vvi();
        update_HSI_DG();
        update_HSI_VOR(0);
        update_HSI_GS(0);
        if (efis)
            EXPECT_GT(changed_pixels(MARK), 5000);
        else
            EXPECT_EQ(changed_pixels(MARK), 0);
    }
}

TEST_F(flight_instruments, glass_speed_tape_centres_the_speed)
{
    lay_out(2, 0);
    flt.vind = 100.0f;
    ins.tickle_all = 1;
    paint_window(MARK);
    update_airspeed();
    int x = ins.x_loc[1], y = ins.y_loc[1];
    // 200 half-knots at the centre row: ticks every 5 kt, 10 rows apart, at column x + 19.
    for (int k = -40; k <= 40; k += 10) {
        SCOPED_TRACE(k);
        if (std::abs(k) <= 8) continue;  // the read-out box
        EXPECT_EQ(at(x + 20, y + 51 + k), PCOL_WHITE);
        EXPECT_EQ(at(x + 20, y + 51 + k + 5), PCOL_TAPE);
    }
    // Bugs show within 46 rows of the centre: Vno 130 kt is 60 rows above 100 kt and absent,
    // 20 rows above 120 kt (its five rows centred there).
    EXPECT_NE(at(x + 20, y + 51 - 60 + 2), PCOL_YELLOW);
    flt.vind = 120.0f;
    update_airspeed();
    EXPECT_EQ(at(x + 20, y + 51 - 20 + 2), PCOL_YELLOW);
}

TEST_F(flight_instruments, course_bar_and_to_from_chevron)
{
    ins.psimag = 0.0f;
    nav.obs[1] = 0.0f;
    int x = ins.x_loc[6], y = ins.y_loc[6];
    struct {
        int d, ntf;
        int x_on, y_on;    // a pixel of the chevron
        int x_off, y_off;  // its mirror, which must stay dark
    } cases[] = {
        {0, 1, 15, -10, 15, 10},  // TO points along the course (up)
        {0, 2, 15, 10, 15, -10},  // FROM points against it
        {0, 0, 13, 0, 15, -10},   // no signal: a flat line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ntf);
        nav.ntf[1] = c.ntf;
        ins.tickle_all = 1;
        update_HSI_DG();
        update_HSI_VOR(c.d);
        EXPECT_EQ(at(x + c.x_on, y + c.y_on), PCOL_YELLOW);
        EXPECT_NE(at(x + c.x_off, y + c.y_off), PCOL_YELLOW);
        EXPECT_EQ(at(x, y + 25), PCOL_YELLOW);  // the bar through the centre
    }
    // A deflection of 10 pixels moves the bar across the course; the old bar is erased.
    ins.tickle_all = 0;
    update_HSI_VOR(10);
    EXPECT_EQ(at(x + 10, y + 25), PCOL_YELLOW);
    EXPECT_EQ(at(x, y + 25), PCOL_BLACK);
}

TEST_F(flight_instruments, glideslope_pointer_leaves_the_centre_marks)
{
    ins.tickle_all = 1;
    paint_window(MARK);
    update_HSI_GS(-2);  // pointer rows gsyc - 3 .. gsyc - 1 straddle the mark at gsy1
    EXPECT_EQ(at(pln.gsx1, pln.gsy1), MARK);
    EXPECT_EQ(at(pln.gsx1, pln.gsyc - 3), PCOL_PALE_YELLOW);
    EXPECT_EQ(at(pln.gsx2 + pln.gsw - 1, pln.gsyc - 1), PCOL_OLIVE);
    ins.tickle_all = 0;
    update_HSI_GS(10);
    EXPECT_EQ(at(pln.gsx1, pln.gsyc - 3), PCOL_GREY_DEEP);  // erased in the scale's colour
    EXPECT_EQ(at(pln.gsx1, pln.gsyc + 10), PCOL_YELLOW);
}

TEST_F(flight_instruments, attitude_ball_shows_sky_above_and_ground_below)
{
    struct {
        float pitch, roll;
        int dx, dy, col;
    } cases[] = {
        {0, 0, 0, -20, PCOL_SKY},      {0, 0, 0, 20, PCOL_GROUND},
        {10, 0, 0, 10, PCOL_SKY},      // nose up 10 degrees: horizon 15 pixels down
        {0, 90, 20, -10, PCOL_GROUND},  // right wing down 90: the ground is on the right
        {0, 90, -20, -10, PCOL_SKY},     {0, 180, 0, -20, PCOL_GROUND},  // inverted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " " << c.roll << " " << c.dx << " " << c.dy);
        ins.the180 = c.pitch;
        ins.phi180 = c.roll;
        ins.tickle_all = 1;
        update_arthoriz();
        EXPECT_EQ(at(ins.x_loc[2] + c.dx, ins.y_loc[2] + c.dy), c.col);
    }
}

TEST_F(flight_instruments, variometer_shows_the_energy_climb)
{
    pln.supptype = 5;
    msc.prd = 1.0f;
    flt.av = 40.0f;
    struct {
        float fpm;
        int angle;
    } cases[] = {{0, -90}, {400, 38}, {1000, 38}, {-200, -154}, {-400, -218}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fpm);
        flt.h = 1000.0f;
        update_vari();  // the energy one second ago
        flt.h += c.fpm * con.fpmtomsc;
        ins.tickle_all = 1;
        update_vari();
        EXPECT_EQ(tip(ins.x_loc[4], ins.y_loc[4] - 14, c.angle, 25.0f), PCOL_WHITE);
    }
}

TEST_F(flight_instruments, airspeed_drum_scrolls_two_pixels_per_knot)
{
    pln.AStype = 3;
    init_tape();
    int x = ins.x_loc[1], y = ins.y_loc[1];
    for (float kt : {0.0f, 123.0f, 99.6f}) {
        SCOPED_TRACE(kt);
        flt.vind = kt;
        ins.tickle_all = 1;
        update_airspeed();
        int d = round(kt) % 100;
        for (int c : {-15, -8, 15})  // the needle at 0 kt runs up through columns 0 and 1
            for (int r = 0; r < 12; r++) EXPECT_EQ(at(x + c, y - 29 + r), ins.h_tape_col0[(2 * d + 5 + c + 200) % 200][r]);
    }
    // The drum turns with every knot even where the needle stays within its dead band.
    ins.tickle_all = 0;
    flt.vind = 101.0f;
    update_airspeed();
    EXPECT_EQ(at(x, y - 29 + 11), ins.h_tape_col0[2 * 1 + 5][11]);
}

TEST_F(flight_instruments, stall_light_follows_the_wing_angle_of_attack)
{
    pln.semilen[4] = 5.0f;
    flt.alpha_max[4] = 16.0f;
    msc.est_Vs = 25.0f;  // m/s: the warning is armed above 0.3 of it, about 14.6 kt
    struct {
        float kt, alpha;
        int col;
    } cases[] = {{60, 10, PCOL_LIGHT_OFF}, {60, 13.5f, PCOL_LIGHT_ON}, {10, 15, PCOL_LIGHT_OFF}, {60, 2, PCOL_LIGHT_OFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        flt.vind = c.kt;
        flt.alpha[4][0] = c.alpha;
        update_stall();
        EXPECT_EQ(at(7, 254), c.col);
        EXPECT_EQ(at(15, 262), c.col);
    }
}

TEST_F(flight_instruments, compass_swings_north_when_accelerating_east)
{
    flt.psi = flt.magpsi = 90.5f;
    flt.cospsi = 0.0f;
    struct {
        float ax;
        int tick_column;  // the 30-degree tick of 090 in the compass window, 2 degrees a pixel
    } cases[] = {
        {0.0f, 354 + 19},    // the card reads 090: under the lubber line
        {1.05f, 354 + 9},    // error -18.9: the card reads 071, 090 moves left
        {-1.05f, 354 + 28},  // error +18.9: the card reads 109, 090 moves right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ax);
        flt.ax = c.ax;
        for (int k = 0; k < 400; k++) update_compass();
        ins.tickle_all = 1;
        paint_window(MARK);
        update_compass();
        EXPECT_EQ(at(c.tick_column, 9), PCOL_GREY_LIGHT);
        EXPECT_EQ(at(c.tick_column, 12), PCOL_GREY_LIGHT);
    }
}

}  // namespace sylvair
