// own_aircraft.h -- the user's aircraft seen from outside, built from the loaded design.
#pragma once

namespace sylvair {

// Draws the aircraft at con.PLAN_loc_x.. with the attitude of con.sinPLANthe.. into the view
// gworld: fuselage, nacelles and other bodies, wings and tails, propeller or rotor discs.
void plot_plane();

}  // namespace sylvair
