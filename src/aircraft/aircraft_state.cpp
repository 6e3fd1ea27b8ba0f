// aircraft_state.cpp -- the one definition of the aircraft records and load-time globals.
#include "aircraft/aircraft_state.h"

namespace sylvair {

planestruct pln;
airfoilstruct afl;
float cgx, cgz;
int loc_of_ins[9];
int ins_of_loc[9];
char C_s[400];
int osrad, oseng, ospau, osthr, osmix, ostrm;
int thro_x[4], prop_x[4], mixt_x[4];
int en_x[3][4];
int en_y[3];

}  // namespace sylvair
