// weather_state.h -- the weather record atm: clouds, visibility, precipitation, wind layers,
// the air at the aircraft, thermals, the storm grid and lightning.
#pragma once

#include <type_traits>

namespace sylvair {

constexpr int WIND_LAYERS = 9;
constexpr int STORM_I = 601;    // storm-grid cells east
constexpr int STORM_J = 401;    // storm-grid cells north

// Written by the start-up, the weather windows, the weather drift and limits, the real-weather
// step, the flight step (air at the aircraft) and lightning.
struct atmospherestruct {
    int cld_type;                    // 0 clear sky, 1 overcast layer
    float baseMSL, topsMSL;          // m, cloud base and tops above sea level
    float baseAGL;                   // m, cloud base above the current airport
    float vis;                       // m, visibility
    float vis_effective, vis1_grnd, vis2_grnd, vis1_lite, vis2_lite, vis3_lite;  // m, as seen this frame
    float rain_tstm;                 // precipitation level 1 none .. 5 severe
    float wind_tbl;                  // turbulence level 1..5
    float burst_prob;                // microburst level 1..5
    int rate_change;                 // trend 1 deteriorating .. 7 improving, 4 steady, 8 random
    int change_clouds, change_vis, change_precip, change_turb, change_micro;  // the trend may change them
    float crtsig;                    // density ratio at the aircraft
    float rho;                       // kg/m^3 at the aircraft
    float a;                         // m/s, speed of sound at the aircraft
    float g;                         // m/s^2, gravity at the aircraft
    float T;                         // K, temperature at the aircraft
    float wnddir[WIND_LAYERS];       // deg, wind direction of each layer
    float shrdir[WIND_LAYERS];       // deg, gust direction spread 0..180
    float wndspd[WIND_LAYERS];       // m/s, wind speed of each layer
    float shrspd[WIND_LAYERS];       // m/s, gust speed spread
    float tbl[WIND_LAYERS];          // turbulence of each layer 0..9
    float wave_amp, wave_length, wave_speed;  // m, m, m/s: sea waves
    int wave_dir;                    // deg, wave direction
    float temp_SL, dewp_SL;          // deg F, sea-level temperature and dew point
    float thermal_part;              // share of terrain cells holding a thermal 0..0.99
    float thermal_vvi;               // m/s, climb inside a thermal
    int meteorite_code;              // meteor-shower strength 1..4
    int rway_fric_code;              // runway surface 1..3
    float level;                     // precipitation level around the aircraft
    char info;                       // letter of the current airport information broadcast
    float hr[22][2];                 // standard density table: m, kg/m^3
    float wind_x, wind_y, wind_z;    // m/s, wind at the aircraft, east, north, up
    int inshear;                     // a microburst acts on the aircraft
    float rain_rat;                  // rain intensity on the windscreen
    float baro;                      // inHg, sea-level pressure
    int therm_on_poly[178][159];     // terrain cells holding a thermal
    float wxr[STORM_I][STORM_J];     // storm grid
    int strike_up, strike_lighting;  // a bolt is visible; the sky is lit this frame
    float strike_start_time, strike_duration;  // s of elapsed time, s
    int i_strike, j_strike;          // terrain cell of the bolt
    int num_branches;                // branches besides the main one 0..3
    int strike_size[4];              // segments of each branch
    float lightx[4][20], lighty[4][20], lightz[4][20];  // m, world points of each branch
    float strike_x[60], strike_y[60], strike_t_exp[60];  // last strikes and their expiry times
};

static_assert(std::is_trivially_copyable_v<atmospherestruct>);

extern atmospherestruct atm;

}  // namespace sylvair
