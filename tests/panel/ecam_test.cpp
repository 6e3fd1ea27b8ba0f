// ecam_test.cpp -- the ECAM pages: switching to the failure page on a new failure, the fuel
// page's figures, the flight-control states and pointers, and the page buttons.
#include "panel/ecam.h"

#include "panel/panel_controls.h"
#include "panel/panel_draw.h"
#include "panel/panel_update.h"
#include "panel_fixture.h"
#include "platform/raster.h"
#include "platform/glyphs.h"
#include "systems/failures.h"

namespace sylvair {

class ecam : public panel_test {
protected:
    void SetUp() override
    {
        panel_test::SetUp();
        pln.entype = 3;
        pln.numen = 2;
        pln.tmax = 15000.0f;
        lay_out(2, 0);  // a glass-panel jet: engine data on the ECAM
        ins.ecam_mode = ECAM_ENGINES;
        repair_all();
        panplot();
        updatepanel();
    }

    // Pixels of colour col in the box x1..x2, y1..y2 (window columns from oseng).
    static int count(int col, int x1, int y1, int x2, int y2)
    {
        int n = 0;
        for (int r = y1; r <= y2; r++)
            for (int c = oseng + x1; c <= oseng + x2; c++) n += at(c, r) == col;
        return n;
    }

    // 1 when the window box at (x, y) holds exactly what fltnum draws for value there.
    static int shows_number(int x, int y, float value, int digits, int decimals, int col)
    {
        unsigned char keep[8][40];
        int w = 6 * digits + 2;
        for (int r = 0; r < 8; r++)
            for (int c = 0; c < w; c++) keep[r][c] = win_pixels[0][y + r][x + c];
        MACIBM_fillrect(PCOL_BLACK, x, y, w, 8, 0);
        fltnum(x, y, value, digits, decimals, col, 3, 0, 2);
        int same = 1;
        for (int r = 0; r < 8; r++)
            for (int c = 0; c < w; c++) same &= keep[r][c] == win_pixels[0][y + r][x + c];
        return same;
    }
};

TEST_F(ecam, a_new_failure_switches_to_the_failure_page_and_redraws_it)
{
    EXPECT_EQ(pln.ecam, 1);
    EXPECT_EQ(ins.ecam_mode, ECAM_ENGINES);
    rel.total_fail_entry = 0.0f;
    for (int k = 0; k < FAIL_KINDS; k++) rel.fail_type[k] = 1;
    const int elevators = 11;
    rel.fail_type[elevators] = 3;
    failure_pass();
    EXPECT_EQ(rel.fc_elv, 0);
    updatepanel();
    EXPECT_EQ(ins.ecam_mode, ECAM_FAILURES);
    EXPECT_EQ(ins.tickle_ecam, 0);
    EXPECT_GT(count(PCOL_RED, 657, 303, 720, 309), 0);          // ELEVATORS
    EXPECT_EQ(count(PCOL_RED, 657, 293, 720, 299), 0);          // the ailerons still work
    EXPECT_GT(count(PCOL_GREY_DARK, 657, 293, 720, 299), 0);
    EXPECT_EQ(count(PCOL_RED, 727, 293, 796, 339), 0);
    // A second failure while the page is up draws it again.
    rel.fail_type[elevators] = 1;
    rel.fail_type[FAIL_ENGINE] = 3;
    failure_pass();
    updatepanel();
    EXPECT_GT(count(PCOL_RED, 727, 293, 796, 329), 0);          // ENGINE #n
    // Nothing moves on the failure page afterwards.
    paint_window(MARK);
    updatepanel();
    EXPECT_EQ(count(MARK, 647, 291, 796, 416), 150 * 126);
}

TEST_F(ecam, page_buttons_choose_the_page)
{
    static const struct {
        int x, page;
    } buttons[] = {{650, 4}, {690, 5}, {720, 6}, {750, 7}, {780, 8}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.page);
        panclick(oseng + b.x, 430);
        EXPECT_EQ(ins.ecam_mode, b.page);
        updatepanel();
        EXPECT_EQ(ins.tickle_ecam, 0);
    }
}

TEST_F(ecam, fuel_page_figures)
{
    ins.ecam_mode = ECAM_FUEL;
    flt.m_fuel = 1000.0f;
    flt.ff_[0] = flt.ff_[1] = 0.05f;   // 0.1 kg/s in all: 10000 s, 2.8 h
    flt.v = 100.0f;
    updatepanel();
    EXPECT_TRUE(shows_number(oseng + 718, 293, 1102.0f, 6, 0, 47));  // 1000 kg: 2204.6 lb, halved
    EXPECT_TRUE(shows_number(oseng + 718, 303, 1102.0f, 6, 0, 47));
    EXPECT_TRUE(shows_number(oseng + 718, 313, 2205.0f, 6, 0, 47));
    EXPECT_TRUE(shows_number(oseng + 718, 333, 397.0f, 6, 0, 47));   // 0.05 kg/s in lb/h
    EXPECT_TRUE(shows_number(oseng + 734, 383, 2.8f, 3, 1, 47));
    EXPECT_TRUE(shows_number(oseng + 724, 393, 2.7778f * 100.0f * con.msctokts, 5, 0, 47));
    EXPECT_FLOAT_EQ(ecam_endurance(1000.0f, 0.1f), 1000.0f / 0.1f / 3600.0f);
    // Without any fuel flow there is no endurance: dashes, never a figure.
    EXPECT_LT(ecam_endurance(1000.0f, 0.0f), 0.0f);
    flt.ff_[0] = flt.ff_[1] = 0.0f;
    updatepanel();
    EXPECT_GT(count(47, 734, 386, 754, 386), 0);  // the minus bars of the dashes
    EXPECT_EQ(count(47, 734, 383, 754, 383), 0);
}

TEST_F(ecam, control_page_states_and_pointers)
{
    ins.ecam_mode = ECAM_CONTROLS;
    flt.slat = 0.5f;
    flt.slatrequest = 1.0f;     // slats moving: yellow
    flt.flap = flt.flaprequest = 20;  // flaps set: green
    flt.sbrk = 0;
    set.FC_roll = 1.0f;
    updatepanel();
    EXPECT_EQ(at(oseng + 662, 307), PCOL_YELLOW);
    EXPECT_EQ(at(oseng + 781, 308), PCOL_YELLOW);
    EXPECT_EQ(at(oseng + 675, 321), PCOL_GREEN_MED);
    EXPECT_EQ(at(oseng + 675, 314), PCOL_BLACK);
    EXPECT_EQ(at(oseng + 775, 357), PCOL_WHITE);   // roll pointer's tip at full right
    EXPECT_NE(at(oseng + 745, 357), PCOL_WHITE);
    flt.slat = 1.0f;
    set.FC_roll = 0.0f;
    updatepanel();
    EXPECT_EQ(at(oseng + 662, 307), PCOL_GREEN_MED);
    EXPECT_EQ(at(oseng + 745, 357), PCOL_WHITE);
    EXPECT_NE(at(oseng + 775, 357), PCOL_WHITE);
}

}  // namespace sylvair
