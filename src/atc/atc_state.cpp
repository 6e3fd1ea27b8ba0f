// atc_state.cpp -- the one definition of the ATC records.
#include "atc/atc_state.h"

namespace sylvair {

atcstruct atc;
flightplanstruct fpl;

}  // namespace sylvair
