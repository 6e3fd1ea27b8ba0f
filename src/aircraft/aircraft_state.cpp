// aircraft_state.cpp -- the one definition of the aircraft records and load-time globals.
#include "aircraft/aircraft_state.h"

namespace sylvair {

planestruct pln;
airfoilstruct afl;
float cgx, cgz;
int loc_of_ins[9];
int ins_of_loc[9];
char C_s[400];

}  // namespace sylvair
