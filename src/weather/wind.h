// wind.h -- the wind at the aircraft from the nine layers with gusts, turbulence, thermals and
// microbursts; the random wind-layer table; the weather limits.
#pragma once

namespace sylvair {

void wxcalc();                                // every event tick: atm.wind_x/y/z, atm.inshear
void assign_wind_tbl(float k);                // blend the layers toward a table for atm.wind_tbl
void transition(float& v, float target, float k);  // v = (1 - k) v + k target
void limwx();                                 // bring every weather value into its range
int wind_index(float h);                      // wind layer 0..8 for h metres above sea level
void reset_wind();                            // forgets gusts and any microburst (flight start)
// Microburst shape at fraction f of its life: head-wind share h (negative: tail wind) and
// downdraft share v of its vertical speed; type 1 head wind, 2 tail wind, 3 both.
void shear_profile(int type, float f, float& h, float& v);
void draw_thermal_map();                      // each terrain cell holds a thermal with chance thermal_part

}  // namespace sylvair
