// systems_state.cpp -- the one definition of the failure record.
#include "systems/systems_state.h"

namespace sylvair {

relstruct rel;

}  // namespace sylvair
