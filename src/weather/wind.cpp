// wind.cpp -- the weather's own dynamics: gusts, turbulence, thermals and microbursts at the
// aircraft, the random wind-layer table and the limits every weather change passes through.
// Writes atm.
#include "weather/wind.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "sound/sound.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {

// Moves the wind at the aircraft a tenth of the way each call toward a target made of a gust plus
// any active microburst shear. Every twelfth call of wxcalc draws a new gust target from the wind
// layer at the aircraft's height, its gust and turbulence spreads, precipitation and any thermal
// under the aircraft. The microburst keeps its timing in file statics between calls.
// assign_wind_tbl and draw_thermal_map rebuild the layer table and the thermal map from the
// turbulence level and thermal share, and limwx clamps the weather record into its ranges.
constexpr int GUST_CALLS = 12;          // a new gust target every twelfth call
constexpr float BURST_CEILING = 300.0f; // m above ground: no microburst starts higher
constexpr float NEVER = 9.9e9f;         // s, a time that never comes

static int gust_counter;
static float target_x, target_y, target_z;  // m/s, gust target
static int shear_type;                      // 0 none, 1 head-wind, 2 tail-wind, 3 both with downdraft
static float shear_strt_time, shear_stop_time;  // s of elapsed time
static float shear_speed, shear_vertv;      // m/s
static float base_direction;                // deg, last base direction of the layer table

void reset_wind()
{
    gust_counter = 0;
    target_x = target_y = target_z = 0.0f;
    shear_type = 0;
    shear_strt_time = shear_stop_time = NEVER;
    shear_speed = shear_vertv = 0.0f;
    base_direction = 0.0f;
}

// Layer bounds at 1000, 2000, 3000, 4000, 5000, 7000, 10000 and 15000 ft.
int wind_index(float h)
{
    // Layer k holds heights below bounds[k]; for example h 1000 m falls in layer 3, and anything
    // from 15000 ft up falls in layer 8.
    static const float bounds[8] = {304.8f, 609.6f, 914.4f, 1219.2f, 1524.0f, 2133.6f, 3048.0f, 4572.0f};
    for (int k = 0; k < 8; k++)
        if (h < bounds[k]) return k;
    return 8;
}

static void new_gust_target()
{
    int k = wind_index(flt.h);
    float s = atm.wndspd[k] + atm.shrspd[k] * fltrand(-1.0f, 1.0f);
    int d = intwrap(static_cast<int>(atm.wnddir[k] + static_cast<float>(env.mvar) +  // magnetic to true
                                     atm.shrdir[k] * fltrand(-1.0f, 1.0f)),
                    0, 359);
    // Both components are negated so the air moves away from d: with isin(90) = 1 and icos(90) =
    // 0, d 90 gives wx = -s and wy = 0, a flow toward the west.
    float wx = -s * isin(d);  // the wind comes from d
    float wy = -s * icos(d);
    int i = intlim(env.i_aircraft, 0, GRID_I - 1), j = intlim(env.j_aircraft, 0, GRID_J - 1);
    float th = atm.therm_on_poly[i][j] ? atm.thermal_vvi : 0.0f;
    // Random spread per axis: tbl 3 and level 0.2 give a = 2*3 + 10*0.2 = 8 m/s.
    float a = 2.0f * atm.tbl[k] + 10.0f * atm.level;
    float hg = static_cast<float>(flt.z) - env.localh;
    // At 10 m above ground fh is 0.5 and fv 0.1; fh reaches 1 at 20 m and fv at 100 m.
    float fh = fltlim(hg / 20.0f, 0.5f, 1.0f);  // gusts die down toward the ground
    float fv = fltlim(hg / 100.0f, 0.0f, 1.0f);
    target_x = (a * fltrand(-1.0f, 1.0f) + wx) * fh;
    target_y = (a * fltrand(-1.0f, 1.0f) + wy) * fh;
    target_z = (a * fltrand(-1.0f, 1.0f) + th) * fv;
}

void shear_profile(int type, float f, float& h, float& v)
{
    h = v = 0.0f;
    // f runs 0..1 over the burst. Types 1 and 2 peak at f 0.5; type 3 turns from head wind to tail
    // wind at mid-way, where v bottoms out at -1, a full downdraft.
    if (type == 1) h = std::sin(con.pi * f);
    if (type == 2) h = -std::sin(con.pi * f);
    if (type == 3) {
        h = std::sin(2.0f * con.pi * f);
        v = 0.5f * (std::cos(2.0f * con.pi * f) - 1.0f);
    }
}

// Starts a microburst now and then close to the ground, or gives the shear of the active one.
static void microburst(float& sx, float& sy, float& sz)
{
    sx = sy = sz = 0.0f;
    atm.inshear = 0;
    float now = msc.elap_time;
    if (shear_type == 0) {
        // burst_prob 1 gives p 300 and 5 gives 60; each call starts a burst with a chance of about
        // 0.1/p, which is 1 in 600 at level 5.
        float p = 300.0f + (atm.burst_prob - 1.0f) * (60.0f - 300.0f) / 4.0f;
        float hg = static_cast<float>(flt.z) - env.localh;
        if (atm.burst_prob > 1.0f && hg < BURST_CEILING && fltrand(0.0f, p) <= 0.1f) {
            shear_type = intrand(1, 3);
            shear_strt_time = now;
            shear_stop_time = now + fltrand(10.0f, 20.0f);
            shear_speed = fltrand(30.0f, 90.0f) * con.ktstomsc;
            shear_vertv = fltrand(2000.0f, 8000.0f) * con.fpmtomsc;
            if (pln.bitchinbettyEQ && msc.warn_bb) play_buffer(SOUND_WIND_SHEAR, 0);
        }
        return;
    }
    float h, v;
    shear_profile(shear_type, (now - shear_strt_time) / (shear_stop_time - shear_strt_time), h, v);
    // Positive h blows against the heading, giving a head wind.
    sx = -shear_speed * h * flt.sinpsi;
    sy = -shear_speed * h * flt.cospsi;
    sz = shear_vertv * v;
    atm.inshear = 1;
    if (now > shear_stop_time) shear_type = 0;
}

void wxcalc()
{
    if (++gust_counter >= GUST_CALLS) {
        gust_counter = 0;
        new_gust_target();
    }
    float sx, sy, sz;
    microburst(sx, sy, sz);
    // Each call closes 10 % of the gap, so after the 12 calls between targets the wind has covered
    // about 1 - 0.9^12 = 72 % of the way.
    atm.wind_x = 0.9f * atm.wind_x + 0.1f * (target_x + sx);
    atm.wind_y = 0.9f * atm.wind_y + 0.1f * (target_y + sy);
    atm.wind_z = 0.9f * atm.wind_z + 0.1f * (target_z + sz);
}

void draw_thermal_map()
{
    for (auto& column : atm.therm_on_poly)
        for (int& cell : column) cell = fltrand(0.0f, 0.99f) < atm.thermal_part;
}

// k 0 keeps v unchanged and k 1 sets it to target.
void transition(float& v, float target, float k) { v = (1.0f - k) * v + k * target; }

void assign_wind_tbl(float k)
{
    // Only a nearly full transition picks a new base direction, so small k keeps the layers near
    // the old one.
    if (k > 0.9f) base_direction = fltrand(0.0f, 359.0f);
    // f maps turbulence level 1..5 onto 0..1 along a curve: level 3 gives about 0.35, which caps
    // layer speeds near 32 kt.
    float f = std::pow(fltlim((atm.wind_tbl - 1.0f) / 4.0f, 0.0f, 1.0f), 1.5f);
    for (int r = 0; r < WIND_LAYERS; r++) {
        transition(atm.wnddir[r], base_direction + fltrand(-90.0f * f, 90.0f * f), k);
        transition(atm.wndspd[r], fltrand(0.0f, 90.0f * f) * con.ktstomsc, k);
        transition(atm.shrdir[r], fltrand(0.0f, 150.0f * f), k);
        transition(atm.shrspd[r], fltrand(0.0f, 30.0f * f) * con.ktstomsc, k);
        transition(atm.tbl[r], fltrand(0.0f, 15.0f * f), k);
    }
}

void limwx()
{
    if (atm.rain_tstm > 1.5f) atm.cld_type = 1;  // precipitation falls from an overcast
    float field = apt_z[intlim(msc.loc_index, 0, APT_DIM - 1)];
    // The base stays at least 50 ft above the current airport, and the tops stay at least 2000 ft
    // above the clamped base.
    atm.baseMSL = fltlim(atm.baseMSL, field + 50.0f * con.fttomtrs, 97999.0f * con.fttomtrs);
    atm.topsMSL = fltlim(atm.topsMSL, atm.baseMSL + 2000.0f * con.fttomtrs, 99999.0f * con.fttomtrs);
    atm.baseAGL = atm.baseMSL - field;
    atm.vis = fltlim(atm.vis, 0.1f * con.nmtomtrs, 20.0f * con.nmtomtrs);
    atm.rain_tstm = fltlim(atm.rain_tstm, 1.0f, 5.0f);
    atm.wind_tbl = fltlim(atm.wind_tbl, 1.0f, 5.0f);
    atm.burst_prob = fltlim(atm.burst_prob, 1.0f, 5.0f);
    for (int r = 0; r < WIND_LAYERS; r++) {
        atm.wnddir[r] = fltwrap(atm.wnddir[r], 0.0f, 360.0f);
        atm.shrdir[r] = fltlim(atm.shrdir[r], 0.0f, 180.0f);
        atm.wndspd[r] = fltlim(atm.wndspd[r], 0.0f, 99.0f * con.ktstomsc);
        atm.shrspd[r] = fltlim(atm.shrspd[r], 0.0f, 99.0f * con.ktstomsc);
        atm.tbl[r] = fltlim(atm.tbl[r], 0.0f, 9.0f);
    }
    atm.wave_amp = fltlim(atm.wave_amp, 0.0f, 9.9f);
    atm.wave_length = fltlim(atm.wave_length, 0.0f, 99.0f);
    atm.wave_speed = fltlim(atm.wave_speed, 0.0f, 99.0f);
    atm.wave_dir = intlim(atm.wave_dir, 0, 360);
    atm.thermal_part = fltlim(atm.thermal_part, 0.0f, 0.99f);
    atm.thermal_vvi = fltlim(atm.thermal_vvi, 0.0f, 999.0f * con.fpmtomsc);
}

}  // namespace sylvair
