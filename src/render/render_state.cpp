// render_state.cpp -- the one definition of the rendering records.
#include "render/render_state.h"

namespace sylvair {

scenerystruct scn;
starstruct sta;
carrierstruct car;
int obs_type[OBS_DIM];
float obs_x[OBS_DIM], obs_y[OBS_DIM], obs_z[OBS_DIM];
float obs_dx[OBS_DIM][4], obs_dy[OBS_DIM][4], obs_dz[OBS_DIM][4];
float twr_type[TWR_DIM];
float twr_x[TWR_DIM], twr_y[TWR_DIM], twr_z[TWR_DIM], twr_dz[TWR_DIM];
int invrange[178][159];
int obs_ind[OBS_DIM];
int twr_inrange[TWR_DIM];
int obs_twr_update;
float traf_x[TRAFFIC_COUNT][4], traf_y[TRAFFIC_COUNT][4], traf_z[TRAFFIC_COUNT][4];
float traf_v[TRAFFIC_COUNT];
int traf_h[TRAFFIC_COUNT];

}  // namespace sylvair
