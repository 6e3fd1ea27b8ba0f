// menu_commands.h -- the commands of the menu bar, each arriving as its identifier.
#pragma once

namespace sylvair {

// Start-position identifiers: submenu x 100 + runway end + 1 for the three airport submenus.
constexpr int TAK1 = 1500, TAK2 = 8499;     // takeoff
constexpr int VFR1 = 8500, VFR2 = 15499;    // VFR final
constexpr int IFR1 = 15500, IFR2 = 22499;   // ILS final

void handlemenu(int id);

}  // namespace sylvair
