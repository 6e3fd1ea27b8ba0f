// world_state.h -- the world records: the environment record env, the runway marking record
// rwy, the airport and navaid database, the region lists, the terrain grid of the loaded
// region and the cloud-deck lattice around it.
#pragma once

#include <type_traits>

namespace sylvair {

constexpr int APT_DIM = 10000;        // airports the database holds
constexpr int NAV_DIM = 20000;        // navaid slots, the last two beyond the file for the carrier
constexpr int NAV_FILE_DIM = 19997;   // navaids accepted from the file
constexpr int LIST_DIM = 70;          // airports, VORs and NDBs listed per region
constexpr int GRID_I = 178;           // terrain grid points west to east (3 quadrants of 59 cells)
constexpr int GRID_J = 159;           // terrain grid points south to north (2 quadrants of 79 cells)
constexpr int QUAD_I = 59;            // cells per quadrant west to east
constexpr int QUAD_J = 79;            // cells per quadrant south to north
constexpr int CLOUD_I = 41;           // cloud-deck lattice points west to east, 1/8 degree apart
constexpr int CLOUD_J = 33;           // cloud-deck lattice points south to north
constexpr int MARK_DIM = 173;         // runway marking slots per runway
constexpr int LIGHT_DIM = 812;        // light positions per runway
constexpr int END_LIGHTS = 311;       // the second end's approach lights follow the first's by this
constexpr int RABBIT_LIGHT = 280;     // the first end's sequenced flasher

// Navaid types of nav_type.
constexpr int NAV_NDB = 2;
constexpr int NAV_VOR = 3;
constexpr int NAV_ILS = 4;            // localizer of an ILS
constexpr int NAV_LOC = 5;            // localizer without glide slope
constexpr int NAV_GS = 6;
constexpr int NAV_OM = 7;
constexpr int NAV_MM = 8;
constexpr int NAV_IM = 9;

// Written by the database reader and region bookkeeping (lists), the region loader (region,
// quadrant references, ship), the flight step (aircraft cell, ground height, variation, ship
// motion), the frame renderer (eye cell, deck and roof flags), the airport scenery (runway
// lights) and the charts (zoom and corner).
struct environmentstruct {
    int aptmax;                       // index of the last airport read
    int navmax;                       // index of the last navaid slot in use (last read + 2)
    int lat_sou, lon_wes;             // deg, south and west edge of the loaded region
    float lonwes_ref[3][2];           // deg, reference longitude of quadrant [column][row]
    float planex_ref[3][2];           // m east, x at which that reference longitude lies
    int apt_list_max, vor_list_max, ndb_list_max;  // last index of the region lists, -1 empty, -999 before any load
    int i_aircraft, j_aircraft, t_aircraft;  // grid cell and triangle under the aircraft
    int i_viewpoint, j_viewpoint;     // grid cell under the eye
    float localh;                     // m above sea level, ground under the aircraft
    int mvar;                         // deg east, magnetic variation at the aircraft
    float boat_the, boat_psi, boat_phi;   // rad, ship pitch, heading and roll
    float boat_cgx, boat_cgy, boat_cgz;   // m, centre of the ship under the aircraft
    int over_carr, over_boat, over_obs;   // the aircraft is over the carrier deck, a ship, a roof
    float carrz;                      // m above sea level, carrier deck
    float obsz;                       // m above sea level, roof under the aircraft
    int rwaymax;                      // highest runway index of the current airport
    int rwaymax1[3], rwaymax2[3];     // last left and right edge light of each runway
    int twaymax1[3], twaymax2[3];     // last inner and outer taxiway light
    int RCLSmax[3];                   // last centreline light
    int amber1[3], amber2[3], amber3[3], amber4[3];  // caution-zone edge light bounds
    int red1[3], red2[3], altred1[3], altred2[3];    // centreline colour zone bounds
    int tway[3];                      // the runway has taxiways
    int runoff[3];                    // the runway has shoulders and overruns
    int lgt_gls[3][2];                // glide-path indicator per end: 1 none, 2 two-bar, 3 four-light
    int lgt_rwy[3][2];                // runway light type 1..5 per end
    int lgt_app[3][2];                // approach light type 1..6 per end
    float zoom_rat;                   // chart zoom 1..11.39
    float os_x_plan, os_y_plan;       // m, local frame: lower-left corner of the chart
    float os_x_gs;                    // m, horizontal shift of the chart's profile strip
};

// Written by the airport scenery generator.
struct runwaystruct {
    int max[3];                       // last used marking slot of each runway, -1 none
    float markx[MARK_DIM][4][3];      // m east: [slot][corner][runway]
    float marky[MARK_DIM][4][3];      // m north
    float markz[MARK_DIM][4][3];      // m up
};

static_assert(std::is_trivially_copyable_v<environmentstruct>);
static_assert(std::is_trivially_copyable_v<runwaystruct>);

extern environmentstruct env;
extern runwaystruct rwy;

// Lights of the current airport, written by the airport scenery generator; a light at x = y = 0
// has been removed.
extern float rwayx[LIGHT_DIM][3];            // m east: [light][runway]
extern float rwayy[LIGHT_DIM][3];            // m north
extern float rwayz[LIGHT_DIM][3];            // m above sea level

// Airport database, written once by the database reader.
extern int apt_type[APT_DIM];                // record type, 1 = airport with services
extern float apt_lat[APT_DIM][3];            // deg north, centre of each runway
extern float apt_lon[APT_DIM][3];            // deg east
extern int apt_num[APT_DIM][3];              // runway number of the first end, 1..36
extern char apt_lr[APT_DIM][3];              // letter after the number, 'x' for none
extern int apt_hdng[APT_DIM][3];             // deg true 0..359, heading of the first end
extern int apt_len[APT_DIM][3];              // m; 0 or 1 marks an empty slot
extern int apt_width[APT_DIM][3];            // m
extern int apt_lite[APT_DIM][3];             // runway lighting code
extern float apt_z[APT_DIM];                 // m above sea level, field elevation
extern int apt_twr[APT_DIM];                 // 1 with a control tower
extern char apt_id[APT_DIM][5];              // four characters and terminator
extern char apt_name[APT_DIM][40];
extern int apt_inreg[APT_DIM];               // 1 while in the loaded region
extern float beaclat[APT_DIM], beaclon[APT_DIM];  // deg, rotating beacon
extern float beacz[APT_DIM];                 // m above sea level

// Navaid database, written once by the database reader (the two carrier slots by the carrier).
extern int nav_type[NAV_DIM];                // NAV_NDB .. NAV_IM
extern float nav_lat[NAV_DIM], nav_lon[NAV_DIM];  // deg
extern float nav_z[NAV_DIM];                 // m above sea level
extern int nav_f1[NAV_DIM];                  // whole MHz (VHF) or kHz (NDB)
extern int nav_f2[NAV_DIM];                  // hundredths of a MHz (VHF)
extern int nav_hdng[NAV_DIM];                // deg true 0..359, course or marker orientation
extern char nav_id[NAV_DIM][5];
extern char nav_name[NAV_DIM][40];
extern int nav_inreg[NAV_DIM];               // 1 while in the loaded region

// Region lists, written by the region bookkeeping.
extern int apt_to_index[LIST_DIM], vor_to_index[LIST_DIM], ndb_to_index[LIST_DIM];
extern int beacon_index[GRID_I][GRID_J];     // listed airport whose beacon stands in the cell, -1 none

// Terrain grid of the loaded region, written by the region loader and moved with it.
extern float planex[GRID_I][GRID_J];         // m east, local frame
extern float planey[GRID_I][GRID_J];         // m north
extern float planez[GRID_I][GRID_J];         // m above sea level
extern int planediv[GRID_I][GRID_J];         // diagonal of the cell: 0 (i+1,j)-(i,j+1), 1 (i,j)-(i+1,j+1)
extern int planecol[GRID_I][GRID_J][2];      // colour index per triangle: 65..74 level, 75..78 hill, 79 water
extern int on_water[GRID_I][GRID_J][2];
extern int on_field[GRID_I][GRID_J][2];      // flattened airfield
extern int on_cliff[GRID_I][GRID_J][2];      // slope of 0.15 or more
extern int light_on_poly[GRID_I][GRID_J][2]; // the triangle carries three night lights
extern float cityx[GRID_I][GRID_J][2][3];    // m east, the three lights of a triangle
extern float cityy[GRID_I][GRID_J][2][3];    // m north
extern float cityz[GRID_I][GRID_J][2][3];    // m above sea level
extern int on_fire_now[GRID_I][GRID_J][2];   // burning
extern int was_on_fire[GRID_I][GRID_J][2];   // put out
extern int boat_on_poly[GRID_I][GRID_J];     // a ship sits in this water cell
extern int carr_on_poly[GRID_I][GRID_J];     // the carrier sits in this water cell

// Cloud-deck lattice, one degree beyond the region on every side.
extern float cloudx[CLOUD_I][CLOUD_J];       // m east
extern float cloudy[CLOUD_I][CLOUD_J];       // m north
extern float cloudz[CLOUD_I][CLOUD_J];       // m, relief of the deck surface, -2000 ft .. 0
extern int clouddiv[CLOUD_I][CLOUD_J];       // diagonal of each cell
extern int cloudcol[CLOUD_I][CLOUD_J][2];    // colour index per triangle 65..245

// Zeroes every record and array above (start-up, each test).
void clear_world_state();

}  // namespace sylvair
