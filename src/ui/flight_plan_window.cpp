// flight_plan_window.cpp -- the Flight Plan window: writes fpl (rules, identifiers, cruise).
#include "ui/flight_plan_window.h"

#include "aircraft/aircraft_state.h"
#include "atc/atc_state.h"
#include "core/records.h"
#include "platform/buttons.h"
#include "platform/palette.h"
#include "platform/text.h"

namespace sylvair {

constexpr int PLAN_BITMAP = 204;
constexpr int COL_LABEL = 25;
constexpr int COL_FIELD = 12;

void plnplot()
{
    MACIBM_bitmap(0, 0, PLAN_BITMAP);
    // Clears the mouse position before the plnclick pass that paints the labels, rule boxes and
    // fields over the bitmap.
    msc.mx = msc.my = -1;
    plnclick();
}

void plnclick()
{
    draw_window_text(COL_LABEL, 80, 45, pln.tailnum, FONT_SYSTEM);
    draw_window_text(COL_LABEL, 160, 45, pln.C_file, FONT_SYSTEM);
    draw_window_text(COL_LABEL, 12, 382, "several shades", FONT_SYSTEM);
    draw_window_text(COL_LABEL, 12, 392, "of gray triangles", FONT_SYSTEM);

    // Flight rules: one box at most; a box turned on clears the other two.
    int* rules[3] = {&fpl.ifr, &fpl.vfr, &fpl.dvfr};
    // When a click turns box k on, the other two are cleared: clicking VFR while IFR is set leaves
    // only vfr at 1.
    for (int k = 0; k < 3; k++)
        if (inboolbtn(10, 21 + 17 * k, rules[k]) && *rules[k])
            for (int j = 0; j < 3; j++)
                if (j != k) *rules[j] = 0;
    // All three boxes are redrawn after the loop, so a box cleared by another's click shows its
    // new state.
    for (int k = 0; k < 3; k++) block(10, 21 + 17 * k, *rules[k]);

    in4charbtn(COL_FIELD, 355, 28, fpl.dep_id_str, 1);
    in4charbtn(COL_FIELD, 26, 234, fpl.arr_id_str, 1);
    // The editor works on a float, so the integer altitude goes through a copy and is truncated
    // back, e.g. 8500 stays 8500.
    float cruise = static_cast<float>(fpl.cruise_alt);
    instdbtn(COL_FIELD, 527, 28, &cruise, 5, 0, 1, 0);
    fpl.cruise_alt = static_cast<int>(cruise);
}

}  // namespace sylvair
