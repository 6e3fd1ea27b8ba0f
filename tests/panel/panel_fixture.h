// panel_fixture.h -- a sandbox with the main window up and a round-gauge panel laid out as the
// aircraft loader lays it out, every instrument working, and helpers to read the window.
#pragma once

#include <cstring>

#include "aircraft/aircraft_load.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/derived_geometry.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "platform/platform_fixture.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"

namespace sylvair {

constexpr int MARK = 200;  // a colour no panel element draws

class panel_test : public platform_test {
protected:
    void SetUp() override
    {
        platform_test::SetUp();
        msc.ready_to_update = 1;
        msc.prd = 0.05f;
        msc.evup = 2;
        rel.vacuum = rel.ss_asi = rel.ss_ahz = rel.ss_alt = rel.ss_tsi = rel.ss_dgy = rel.ss_vvi = 1;
        rel.efis_1 = rel.efis_2 = 1;
        for (int e = 0; e < 4; e++) rel.oilpmp[e] = 1;
        ins.baro = 29.92f;
        atm.T = 288.15f;
        lay_out(1, 0);
    }

    // Instruments 1..8 in the loader's order (airspeed, attitude, altimeter, supplementary;
    // turn, heading, vertical speed, ADF), then the derived scales and geometry.
    static void lay_out(int paneltype, int is_heli)
    {
        pln.paneltype = paneltype;
        pln.is_heli = is_heli;
        pln.asi_units = 2;
        pln.AStype = 1;
        pln.VVItype = 1;
        pln.supptype = 1;
        pln.Vso = 50.0f;
        pln.Vs = 55.0f;
        pln.Vfe = 100.0f;
        pln.Vno = 130.0f;
        pln.Vne = 160.0f;
        static const int codes[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        for (int loc = 1; loc <= 8; loc++) {
            ins_of_loc[loc] = codes[loc];
            loc_of_ins[codes[loc]] = loc;
        }
        place_instruments();
        finish_readin2();
    }

    static void paint_window(int col)
    {
        for (int r = 0; r < win_h[0]; r++) std::memset(win_pixels[0][r], col, WIN_MAX_W);
    }

    // Pixels of window 0 that differ from col.
    static int changed_pixels(int col)
    {
        int n = 0;
        for (int r = 0; r < win_h[0]; r++)
            for (int c = 0; c < win_w[0]; c++) n += win_pixels[0][r][c] != col;
        return n;
    }

    static int at(int x, int y) { return win_pixels[0][y][x]; }
};

}  // namespace sylvair
