// weather_state.h -- the weather record atm: visibility, clouds, density table, wind.
#pragma once

#include <type_traits>

namespace sylvair {

// Written by the start-up, the weather windows, the weather drift and limits, and the flight step.
struct atmospherestruct {
    float hr[22][2];             // standard density table: m, kg/m^3
    int cld_type;                // 0 clear sky, 1 overcast layer
    float vis;                   // m, visibility
    int rate_change;             // weather trend 1..7, 4 stagnant, 8 random
    float temp_SL;               // deg F, sea-level temperature
};

static_assert(std::is_trivially_copyable_v<atmospherestruct>);

extern atmospherestruct atm;

}  // namespace sylvair
