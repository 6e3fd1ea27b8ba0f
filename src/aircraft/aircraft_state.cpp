// aircraft_state.cpp -- the one definition of the aircraft records.
#include "aircraft/aircraft_state.h"

namespace sylvair {

planestruct pln;
airfoilstruct afl;

}  // namespace sylvair
