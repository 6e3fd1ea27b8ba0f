// platform_fixture.h -- a sandbox with the main window up, no gworld in use, nothing scripted,
// and helpers to look at small surfaces.
#pragma once

#include <cstring>
#include <string>

#include "core/records.h"
#include "platform/gworld.h"
#include "platform/headless.h"
#include "platform/platform_state.h"
#include "support/sandbox.h"

namespace sylvair {

class platform_test : public sandbox {
protected:
    void SetUp() override
    {
        sandbox::SetUp();
        headless_clear_script();
        gworld_reset();
        set_win_params(0, "Sylvair", 800, 580, 6);
        MACIBM_startwind(0, 1);
    }

    // Locks gworld 4 as a w x h surface filled with fill.
    static void lock_small(int w, int h, int fill)
    {
        MACIBM_initgworld(4, w, h);
        MACIBM_settogworld(4, w, h, fill, 1);
    }

    // Rows of the locked surface as text: '.' for fill, '#' for anything else.
    static std::string locked_rows(int x, int y, int w, int h, int fill)
    {
        std::string s;
        for (int r = y; r < y + h; r++) {
            for (int c = x; c < x + w; c++) s += pix[r * row + c] == fill ? '.' : '#';
            s += '\n';
        }
        return s;
    }

    // The same for the current window's surface.
    static std::string window_rows(int x, int y, int w, int h, int fill)
    {
        std::string s;
        for (int r = y; r < y + h; r++) {
            for (int c = x; c < x + w; c++) s += win_pixels[active_dc][r][c] == fill ? '.' : '#';
            s += '\n';
        }
        return s;
    }

    static void clear_window(int col)
    {
        for (int r = 0; r < win_h[active_dc]; r++) std::memset(win_pixels[active_dc][r], col, WIN_MAX_W);
    }

    static void click(int x, int y)
    {
        headless_push_event(platform_event{EV_MOUSE_DOWN, x, y, 0, 0});
        headless_push_event(platform_event{EV_MOUSE_UP, x, y, 0, 0});
    }
};

// Runs a statement that must end the program and returns the four lines it showed.
#define EXPECT_EXIT_LINES(statement, l1, l2)                  \
    do {                                                      \
        try {                                                 \
            statement;                                        \
            ADD_FAILURE() << "no exit alert";                 \
        } catch (const exit_alert_exception& e) {             \
            EXPECT_STREQ(e.lines[0], l1);                     \
            EXPECT_STREQ(e.lines[1], l2);                     \
        }                                                     \
    } while (0)

}  // namespace sylvair
