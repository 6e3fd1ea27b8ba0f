// aircraft_load.h -- loading the aircraft named in pln.C_path: finding the file, reading
// and validating it, panel placement, initial loading, derived geometry and the report.
#pragma once

namespace sylvair {

// Reads pln.C_path; on return pln, afl, the instrument placement and the initial loads are
// complete.  A design the flight model cannot fly ends the program.
void load_plane();
// Names the default aircraft, the first ".acf" file of the "Aircraft" folder in name order,
// in pln.C_path and pln.C_file; 0 when the folder holds none.
int default_aircraft();
// Centre-to-centre spacing of two neighbouring panel locations, pixels.
int ret_ins_sep(int left, int right);
// Instrument centres and availability from ins_of_loc, paneltype and is_heli.
void place_instruments();

}  // namespace sylvair
