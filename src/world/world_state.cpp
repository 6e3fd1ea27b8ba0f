// world_state.cpp -- the one definition of the world records and arrays.
#include "world/world_state.h"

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

}  // namespace sylvair
