// aircraft_state.h -- the loaded aircraft (pln) and its airfoil tables (afl).
#pragma once

#include <type_traits>

namespace sylvair {

// Written by the aircraft loader and the derived-geometry pass.
struct planestruct {
    int entype;                  // 0 none, 1 piston, 2 turboprop, 3 jet
    int numen;                   // number of engines
    float numblades[4];          // blades per propeller
    float xarm[19], yarm[19], zarm[19];  // m, root of each part (propeller hub, nacelle engine)
    float misc_x, misc_y, misc_z;        // m, miscellaneous body; left copy at -misc_y
    int paneltype;               // 1 or 2, the two panel styles
    float hstbtrimmax;           // deg, pitch trim limit
    float Vne;                   // kt, never-exceed speed
};

// Written by the airfoil reader.
struct airfoilstruct {
    char name[19][400];          // airfoil file name per part
};

static_assert(std::is_trivially_copyable_v<planestruct>);
static_assert(std::is_trivially_copyable_v<airfoilstruct>);

extern planestruct pln;
extern airfoilstruct afl;

}  // namespace sylvair
