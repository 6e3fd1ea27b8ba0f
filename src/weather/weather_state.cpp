// weather_state.cpp -- the one definition of the weather record.
#include "weather/weather_state.h"

namespace sylvair {

atmospherestruct atm;

}  // namespace sylvair
