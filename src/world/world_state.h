// world_state.h -- the environment record env and the runway marking record rwy.
#pragma once

#include <type_traits>

namespace sylvair {

// Written by the region loader, the database bookkeeping and the flight step.
struct environmentstruct {
    int i_aircraft, j_aircraft, t_aircraft;  // grid cell and triangle under the aircraft
    float localh;                // m, ground or water height under the aircraft
    int mvar;                    // deg east, magnetic variation at the aircraft
    int apt_list_max, vor_list_max, ndb_list_max;  // last index of the region lists, -999 before any load
};

// Written by the airport scenery generator.
struct runwaystruct {
    float mark_x[3][173][4], mark_y[3][173][4];  // m, corners of each runway marking
};

static_assert(std::is_trivially_copyable_v<environmentstruct>);
static_assert(std::is_trivially_copyable_v<runwaystruct>);

extern environmentstruct env;
extern runwaystruct rwy;

}  // namespace sylvair
