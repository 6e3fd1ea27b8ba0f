// render_state.cpp -- the one definition of the rendering records.
#include "render/render_state.h"

#include <cstring>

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
int obs_generation;
float traf_x[TRAFFIC_COUNT][4], traf_y[TRAFFIC_COUNT][4], traf_z[TRAFFIC_COUNT][4];
float traf_v[TRAFFIC_COUNT];
int traf_h[TRAFFIC_COUNT];

// No scenery, buildings, towers or traffic.
void clear_render_state()
{
    std::memset(&scn, 0, sizeof scn);
    std::memset(&sta, 0, sizeof sta);
    std::memset(&car, 0, sizeof car);
    std::memset(obs_type, 0, sizeof obs_type);
    std::memset(obs_x, 0, sizeof obs_x);
    std::memset(obs_y, 0, sizeof obs_y);
    std::memset(obs_z, 0, sizeof obs_z);
    std::memset(obs_dx, 0, sizeof obs_dx);
    std::memset(obs_dy, 0, sizeof obs_dy);
    std::memset(obs_dz, 0, sizeof obs_dz);
    std::memset(twr_type, 0, sizeof twr_type);
    std::memset(twr_x, 0, sizeof twr_x);
    std::memset(twr_y, 0, sizeof twr_y);
    std::memset(twr_z, 0, sizeof twr_z);
    std::memset(twr_dz, 0, sizeof twr_dz);
    std::memset(invrange, 0, sizeof invrange);
    std::memset(obs_ind, 0, sizeof obs_ind);
    std::memset(twr_inrange, 0, sizeof twr_inrange);
    obs_twr_update = 0;
    obs_generation++;
    std::memset(traf_x, 0, sizeof traf_x);
    std::memset(traf_y, 0, sizeof traf_y);
    std::memset(traf_z, 0, sizeof traf_z);
    std::memset(traf_v, 0, sizeof traf_v);
    std::memset(traf_h, 0, sizeof traf_h);
}

}  // namespace sylvair
