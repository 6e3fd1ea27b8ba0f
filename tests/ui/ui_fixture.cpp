// ui_fixture.cpp -- start-up of the user-interface tests and their menu and input helpers.
#include "ui/ui_fixture.h"

#include <cstdio>

#include "app/initgen.h"
#include "core/records.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "world/nav_database.h"
#include "world/terrain_region.h"
#include "world/world_state.h"

namespace sylvair {

// With headless_throw_on_exit set, a statement that would end the program throws
// exit_alert_exception instead, which exit_lines catches; the main window, index 0, is started
// before initgen runs.
void ui_test::SetUp()
{
    world_sandbox::SetUp();
    headless_throw_on_exit = 1;
    headless_clear_script();
    set_win_params(0, "Sylvair", 800, 580, 6);
    MACIBM_startwind(0, 1);
    initgen();
}

void ui_test::TearDown()
{
    // Only the up flags of windows 1 and above are cleared, leaving the main window open; the exit
    // flag is reset before the sandbox is torn down.
    for (int w = 1; w < WINDOW_COUNT; w++) mnw.up[w] = 0;
    headless_throw_on_exit = 0;
    world_sandbox::TearDown();
}

std::vector<std::string> ui_test::entries(int menu)
{
    std::vector<std::string> out;
    menu_entry_info e;
    // Reads positions from 0 until menu_entry reports none; labels longer than the 120-byte buffer
    // are cut short by snprintf.
    for (int k = 0; menu_entry(menu, k, e); k++) {
        char text[120];
        if (e.kind == ITEM_SUBMENU)
            std::snprintf(text, sizeof text, "[%d]%s", e.submenu, e.label);
        else
            std::snprintf(text, sizeof text, "%d:%s", e.id, e.label);
        out.push_back(text);
    }
    return out;
}

menu_entry_info ui_test::entry(int menu, int position)
{
    menu_entry_info e{-1, 0, 0, 0, 0, 0, 0, ""};
    menu_entry(menu, position, e);
    return e;
}

menu_entry_info ui_test::find(int menu, int id)
{
    menu_entry_info e;
    // Submenus are skipped, so an id shared with a submenu number never matches; the first
    // matching entry wins.
    for (int k = 0; menu_entry(menu, k, e); k++)
        if (e.kind != ITEM_SUBMENU && e.id == id) return e;
    return menu_entry_info{-1, 0, 0, 0, 0, 0, 0, ""};
}

void ui_test::load_world(int lat_sou, int lon_wes)
{
    init_country_data();
    env.lat_sou = lat_sou;
    env.lon_wes = lon_wes;
    load_region();
}

void ui_test::key(int platform_key, int mods)
{
    // Pumping right after the push means the key has acted when this returns.
    headless_push_event(platform_event{EV_KEY, 0, 0, platform_key, mods});
    MACIBM_pump_messages();
}

std::vector<std::string> exit_lines(void (*statement)(int), int arg)
{
    try {
        statement(arg);
    } catch (const exit_alert_exception& e) {
        return {e.lines[0], e.lines[1], e.lines[2], e.lines[3]};
    }
    // A statement that returns normally gives an empty vector.
    return {};
}

}  // namespace sylvair
