// render_state.h -- scenery drawing state scn, the star field sta and the carrier geometry car.
#pragma once

#include <type_traits>

namespace sylvair {

constexpr int STAR_COUNT = 2000;
constexpr int OBS_DIM = 800;      // buildings, filled as a ring
constexpr int TWR_DIM = 1200;     // towers, filled as a ring

// Written by the frame renderer, the palette builder, the airport scenery (flasher starts) and
// the systems model (blink counter).
struct scenerystruct {
    int abovetops;               // the eye is above the overcast tops
    int belowbases;              // the eye is below the cloud bases
    int time;                    // 1 day, 2 late dawn, 3 early dawn, 4 night; 0 before preferences
    int lamp;                    // light-amplification view
    int starmax;                 // index of the last star drawn
    int draw_lights;             // ground lights are drawn
    int rb_cycle;                // blink and flasher counter 0..60, advanced every event tick
    float the180rad, psi180rad, phi180rad;  // rad, view pitch, heading and roll
    int base_color;              // colour the view is filled with before drawing
    int poly_breakup;            // level of detail 0..3: terrain triangles cut into 1, 6, 12, 24
    int rway_breakup;            // 1 cuts runway quadrilaterals into strips
    int straightin[3];           // view heading within 90 deg of runway r's heading
    int i1_plot_bound, j1_plot_bound, i2_plot_bound, j2_plot_bound;  // grid (or lattice) index box
    int plot_i_start, plot_i_stop, plot_j_start, plot_j_stop;  // far-to-near sweep, stops exclusive
    int i_inc, j_inc;            // sweep steps, +1 or -1
    int sweepcon;                // view quadrant: 1 north-east, 2 south-east, 3 south-west, 4 north-west
    int vlines;                  // 1: the sweep's outer loop runs over grid columns
    int obs_max;                 // index of the last building in obs_ind, -1 none
    // Scenery colours, fractions 0..1 (red, green, blue), written by build_pal.
    float r_csky, g_csky, b_csky;  // clear sky
    float r_ctop, g_ctop, b_ctop;  // top of the cloud deck
    float r_cbot, g_cbot, b_cbot;  // underside of the cloud deck
    float r_ocen, g_ocen, b_ocen;  // open water
    float r_levl, g_levl, b_levl;  // level ground
    float r_hill, g_hill, b_hill;  // hillsides
    float rgb_lit, rgb_med, rgb_drk;  // three greys
    float rabbitsx[3][2], rabbitsy[3][2], rabbitsz[3][2];  // m, start of the sequenced flasher [runway][end]
    float rabbitdx[3][2], rabbitdy[3][2];  // m east, north: its step towards the runway per event tick
};

// Written by the start-up.
struct starstruct {
    float the[STAR_COUNT];       // rad, elevation
    float psi[STAR_COUNT];       // rad, azimuth
};

// Written by the start-up (deck geometry) and the ground contact (cable).
struct carrierstruct {
    float trap_accel;            // m/s^2, deceleration of the arresting cable
    float appang;                // deg, approach heading to the carrier
    float catx, caty;            // m east, north: catapult start from the carrier's centre
    float catang;                // deg, catapult heading
};

static_assert(std::is_trivially_copyable_v<scenerystruct>);
static_assert(std::is_trivially_copyable_v<starstruct>);
static_assert(std::is_trivially_copyable_v<carrierstruct>);

extern scenerystruct scn;
extern starstruct sta;
extern carrierstruct car;

// Buildings and towers of the loaded region and the current airport, written by the terrain
// reader and the airport scenery generator; type 0 marks an empty entry.
extern int obs_type[OBS_DIM];                // building style 1, 2, 5, 6, 90, 91, 92, 93
extern float obs_x[OBS_DIM], obs_y[OBS_DIM]; // m east, north: centre
extern float obs_z[OBS_DIM];                 // m above sea level, ground under the centre
extern float obs_dx[OBS_DIM][4];             // m, half-width east of each level
extern float obs_dy[OBS_DIM][4];             // m, half-depth north of each level
extern float obs_dz[OBS_DIM][4];             // m, height of each level above obs_z
extern int obs_generation;                   // counts the changes of the building list
extern float twr_type[TWR_DIM];              // tower style 3 lit mast, 4 lattice
extern float twr_x[TWR_DIM], twr_y[TWR_DIM]; // m east, north: foot of the tower
extern float twr_z[TWR_DIM];                 // m above sea level, foot of the tower
extern float twr_dz[TWR_DIM];                // m, height of the tower

// Drawing order of the frame renderer.
extern int invrange[178][159];               // grid point within the drawing radius of the eye
extern int obs_ind[OBS_DIM];                 // buildings within visibility, nearest first
extern int twr_inrange[TWR_DIM];             // tower within visibility
extern int obs_twr_update;                   // 1 asks for a new building order

// Ten traffic aircraft: point 0 the aircraft, 1 and 2 its left and right wing lights, 3 its tail
// light; created and drawn with the traffic, moved by the flight step.
constexpr int TRAFFIC_COUNT = 10;
extern float traf_x[TRAFFIC_COUNT][4], traf_y[TRAFFIC_COUNT][4], traf_z[TRAFFIC_COUNT][4];  // m, world
extern float traf_v[TRAFFIC_COUNT];  // m/s
extern int traf_h[TRAFFIC_COUNT];    // deg, heading

// Zeroes every record and array above (start-up, each test).
void clear_render_state();

}  // namespace sylvair
