// output_state.cpp -- the one definition of the recording records.
#include "output/output_state.h"

namespace sylvair {

pathstruct pat;
graphstruct grf;

}  // namespace sylvair
