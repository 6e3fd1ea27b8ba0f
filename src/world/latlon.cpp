// latlon.cpp -- latitude/longitude to the local frame and back, through the per-quadrant
// references env.lonwes_ref and env.planex_ref. Reads env and the grid corners.
#include "world/latlon.h"

#include <cmath>

#include "core/helpers.h"
#include "core/records.h"
#include "world/world_state.h"

namespace sylvair {

static float metres_per_degree() { return con.nmtomtrs * 60.0f; }

float y_with_lat(float lat)
{
    return (lat - static_cast<float>(env.lat_sou)) * metres_per_degree() + planey[0][0];
}

float lat_with_y(float y)
{
    return (y - planey[0][0]) * con.mtrstonm / 60.0f + static_cast<float>(env.lat_sou);
}

float x_with_latlon(float lat, float lon)
{
    int c = intlim(round(lon - 0.5f) - env.lon_wes, 0, 2);
    int r = intlim(round(lat - 0.5f) - env.lat_sou, 0, 1);
    return (lon - env.lonwes_ref[c][r]) * metres_per_degree() * std::cos(lat * con.degtorad) +
           env.planex_ref[c][r];
}

float lon_with_xy(float x, float y)
{
    float width = planex[GRID_I - 1][GRID_J - 1] - planex[0][0];
    float height = planey[GRID_I - 1][GRID_J - 1] - planey[0][0];
    int c = intlim(flt_to_int(3.0f * (x - planex[0][0]) / width), 0, 2);
    int r = intlim(flt_to_int(2.0f * (y - planey[0][0]) / height), 0, 1);
    return (x - env.planex_ref[c][r]) / (metres_per_degree() * std::cos(lat_with_y(y) * con.degtorad)) +
           env.lonwes_ref[c][r];
}

}  // namespace sylvair
