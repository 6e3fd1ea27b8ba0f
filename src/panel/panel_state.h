// panel_state.h -- panel state ins and radio navigation state nav.
#pragma once

#include <type_traits>

namespace sylvair {

// Written by the panel, the panel controls and the start-up defaults.
struct inststruct {
    int tickle_all;              // redraw every dynamic element on the next update
    int HUD_on, HOOP_on, radar_on;  // panel switch states
    int map_mode, arg_mode;      // EFIS map and moving-map modes
    float map_range, arg_range, rad_range;  // nm, display ranges
    int ecam_mode;               // ECAM page
    int hud_brt, hud_col;        // head-up display brightness and colour
};

// Written by the radios and the panel controls.
struct navstruct {
    int radout;                  // audio selection: 0, 1 NAV; 2, 3 COM; 4 ADF
    int tran1, tran2, tran3, tran4;  // transponder code digits 0..7
};

static_assert(std::is_trivially_copyable_v<inststruct>);
static_assert(std::is_trivially_copyable_v<navstruct>);

extern inststruct ins;
extern navstruct nav;

}  // namespace sylvair
