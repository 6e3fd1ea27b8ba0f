// aircraft_state.cpp -- the one definition of the aircraft records and load-time globals.
#include "aircraft/aircraft_state.h"

#include <cstring>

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

// No aircraft: the records, the centre of gravity and the panel layout all zero.
void clear_aircraft_state()
{
    std::memset(&pln, 0, sizeof pln);
    std::memset(&afl, 0, sizeof afl);
    cgx = cgz = 0.0f;
    std::memset(loc_of_ins, 0, sizeof loc_of_ins);
    std::memset(ins_of_loc, 0, sizeof ins_of_loc);
    std::memset(C_s, 0, sizeof C_s);
    osrad = oseng = ospau = osthr = osmix = ostrm = 0;
    std::memset(thro_x, 0, sizeof thro_x);
    std::memset(prop_x, 0, sizeof prop_x);
    std::memset(mixt_x, 0, sizeof mixt_x);
    std::memset(en_x, 0, sizeof en_x);
    std::memset(en_y, 0, sizeof en_y);
}

}  // namespace sylvair
