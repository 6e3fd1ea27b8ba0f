// world_state.cpp -- the one definition of the world records.
#include "world/world_state.h"

namespace sylvair {

environmentstruct env;
runwaystruct rwy;

}  // namespace sylvair
