// world_state.cpp -- the one definition of the world records and arrays.
#include "world/world_state.h"

#include <cstring>

namespace sylvair {

environmentstruct env;
runwaystruct rwy;
float rwayx[LIGHT_DIM][3], rwayy[LIGHT_DIM][3], rwayz[LIGHT_DIM][3];

int apt_type[APT_DIM];
float apt_lat[APT_DIM][3], apt_lon[APT_DIM][3];
int apt_num[APT_DIM][3];
char apt_lr[APT_DIM][3];
int apt_hdng[APT_DIM][3], apt_len[APT_DIM][3], apt_width[APT_DIM][3], apt_lite[APT_DIM][3];
float apt_z[APT_DIM];
int apt_twr[APT_DIM];
char apt_id[APT_DIM][5];
char apt_name[APT_DIM][40];
int apt_inreg[APT_DIM];
float beaclat[APT_DIM], beaclon[APT_DIM], beacz[APT_DIM];

int nav_type[NAV_DIM];
float nav_lat[NAV_DIM], nav_lon[NAV_DIM], nav_z[NAV_DIM];
int nav_f1[NAV_DIM], nav_f2[NAV_DIM], nav_hdng[NAV_DIM];
char nav_id[NAV_DIM][5];
char nav_name[NAV_DIM][40];
int nav_inreg[NAV_DIM];

int apt_to_index[LIST_DIM], vor_to_index[LIST_DIM], ndb_to_index[LIST_DIM];
int beacon_index[GRID_I][GRID_J];

float planex[GRID_I][GRID_J], planey[GRID_I][GRID_J], planez[GRID_I][GRID_J];
int planediv[GRID_I][GRID_J];
int planecol[GRID_I][GRID_J][2];
int on_water[GRID_I][GRID_J][2], on_field[GRID_I][GRID_J][2], on_cliff[GRID_I][GRID_J][2];
int light_on_poly[GRID_I][GRID_J][2];
float cityx[GRID_I][GRID_J][2][3], cityy[GRID_I][GRID_J][2][3], cityz[GRID_I][GRID_J][2][3];
int on_fire_now[GRID_I][GRID_J][2], was_on_fire[GRID_I][GRID_J][2];
int boat_on_poly[GRID_I][GRID_J], carr_on_poly[GRID_I][GRID_J];

float cloudx[CLOUD_I][CLOUD_J], cloudy[CLOUD_I][CLOUD_J], cloudz[CLOUD_I][CLOUD_J];
int clouddiv[CLOUD_I][CLOUD_J];
int cloudcol[CLOUD_I][CLOUD_J][2];

// The empty world: no database, no region, no clouds.
void clear_world_state()
{
    std::memset(&env, 0, sizeof env);
    std::memset(&rwy, 0, sizeof rwy);
    std::memset(rwayx, 0, sizeof rwayx);
    std::memset(rwayy, 0, sizeof rwayy);
    std::memset(rwayz, 0, sizeof rwayz);
    std::memset(apt_type, 0, sizeof apt_type);
    std::memset(apt_lat, 0, sizeof apt_lat);
    std::memset(apt_lon, 0, sizeof apt_lon);
    std::memset(apt_num, 0, sizeof apt_num);
    std::memset(apt_lr, 0, sizeof apt_lr);
    std::memset(apt_hdng, 0, sizeof apt_hdng);
    std::memset(apt_len, 0, sizeof apt_len);
    std::memset(apt_width, 0, sizeof apt_width);
    std::memset(apt_lite, 0, sizeof apt_lite);
    std::memset(apt_z, 0, sizeof apt_z);
    std::memset(apt_twr, 0, sizeof apt_twr);
    std::memset(apt_id, 0, sizeof apt_id);
    std::memset(apt_name, 0, sizeof apt_name);
    std::memset(apt_inreg, 0, sizeof apt_inreg);
    std::memset(beaclat, 0, sizeof beaclat);
    std::memset(beaclon, 0, sizeof beaclon);
    std::memset(beacz, 0, sizeof beacz);
    std::memset(nav_type, 0, sizeof nav_type);
    std::memset(nav_lat, 0, sizeof nav_lat);
    std::memset(nav_lon, 0, sizeof nav_lon);
    std::memset(nav_z, 0, sizeof nav_z);
    std::memset(nav_f1, 0, sizeof nav_f1);
    std::memset(nav_f2, 0, sizeof nav_f2);
    std::memset(nav_hdng, 0, sizeof nav_hdng);
    std::memset(nav_id, 0, sizeof nav_id);
    std::memset(nav_name, 0, sizeof nav_name);
    std::memset(nav_inreg, 0, sizeof nav_inreg);
    std::memset(apt_to_index, 0, sizeof apt_to_index);
    std::memset(vor_to_index, 0, sizeof vor_to_index);
    std::memset(ndb_to_index, 0, sizeof ndb_to_index);
    std::memset(beacon_index, 0, sizeof beacon_index);
    std::memset(planex, 0, sizeof planex);
    std::memset(planey, 0, sizeof planey);
    std::memset(planez, 0, sizeof planez);
    std::memset(planediv, 0, sizeof planediv);
    std::memset(planecol, 0, sizeof planecol);
    std::memset(on_water, 0, sizeof on_water);
    std::memset(on_field, 0, sizeof on_field);
    std::memset(on_cliff, 0, sizeof on_cliff);
    std::memset(light_on_poly, 0, sizeof light_on_poly);
    std::memset(cityx, 0, sizeof cityx);
    std::memset(cityy, 0, sizeof cityy);
    std::memset(cityz, 0, sizeof cityz);
    std::memset(on_fire_now, 0, sizeof on_fire_now);
    std::memset(was_on_fire, 0, sizeof was_on_fire);
    std::memset(boat_on_poly, 0, sizeof boat_on_poly);
    std::memset(carr_on_poly, 0, sizeof carr_on_poly);
    std::memset(cloudx, 0, sizeof cloudx);
    std::memset(cloudy, 0, sizeof cloudy);
    std::memset(cloudz, 0, sizeof cloudz);
    std::memset(clouddiv, 0, sizeof clouddiv);
    std::memset(cloudcol, 0, sizeof cloudcol);
}

}  // namespace sylvair
