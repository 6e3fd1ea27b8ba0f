// render_state.cpp -- the one definition of the rendering records.
#include "render/render_state.h"

namespace sylvair {

scenerystruct scn;
starstruct sta;
carrierstruct car;
float traf_x[TRAFFIC_COUNT][4], traf_y[TRAFFIC_COUNT][4], traf_z[TRAFFIC_COUNT][4];
float traf_v[TRAFFIC_COUNT];
int traf_h[TRAFFIC_COUNT];

}  // namespace sylvair
