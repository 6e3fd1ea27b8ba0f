// panel_state.cpp -- the one definition of the panel records.
#include "panel/panel_state.h"

namespace sylvair {

inststruct ins;
navstruct nav;

}  // namespace sylvair
