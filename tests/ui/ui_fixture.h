// ui_fixture.h -- the user-interface tests: a world sandbox whose start-up has built the menus
// and installed the window procedure, with helpers to read menus and to push input.
#pragma once

#include <string>
#include <vector>

#include "platform/menus.h"
#include "world/world_fixture.h"

namespace sylvair {

class ui_test : public world_sandbox {
protected:
    void SetUp() override;
    void TearDown() override;
    // The entries of a menu as "id:label" strings; separators as "id:-", submenus as "[menu]label".
    static std::vector<std::string> entries(int menu);
    static menu_entry_info entry(int menu, int position);
    // The command or separator with identifier id in menu, or kind -1 when there is none.
    static menu_entry_info find(int menu, int id);
    // Reads the database written by the test and loads the region with this south-west corner.
    static void load_world(int lat_sou, int lon_wes);
    static void key(int platform_key, int mods);
};

// Runs a statement that must end the program and returns its four lines ("" each when none).
std::vector<std::string> exit_lines(void (*statement)(int), int arg);

}  // namespace sylvair
