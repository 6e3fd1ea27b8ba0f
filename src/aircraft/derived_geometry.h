// derived_geometry.h -- what the flight model needs beyond the file, computed once per load:
// finite-wing corrections, airfoils, centre-of-gravity coordinates, body areas, radii of
// gyration, gear springs and resting attitude, propwash and downwash maps, panel scales.
#pragma once

namespace sylvair {

void finish_readin1();  // finite wings, airfoils, cg shift, masses, gear, propwash
void finish_readin2();  // panel scales and instrument geometry
void dump_geo();        // design checks, downwash map and the rest of the geometry report

}  // namespace sylvair
