// lightning.cpp -- lightning: strikes where the storm grid is strong enough, the branching bolt,
// its flashing and the stormscope's list of recent strikes. Writes atm (strike fields), ins.
#include "weather/lightning.h"

#include <cmath>

#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "render/render_state.h"
#include "sound/sound.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {

constexpr float STRIKE_RANGE = 20.0f;   // nm around the aircraft
constexpr float SCOPE_TIME = 120.0f;    // s a strike stays on the stormscope
constexpr float BOLT_TOP = 3000.0f;     // m, where the main branch starts
constexpr int BRANCH_POINTS = 20;

static int next_strike;  // last entry written in the stormscope list, 0..59

void reset_lightning()
{
    next_strike = 0;
    for (float& t : atm.strike_t_exp) t = -1.0f;
}

void build_branch(int b, float x0, float y0, float z0)
{
    float lo = 0.025f * z0, hi = 0.1f * z0;
    float s = 0.0375f * z0 * (b > 0 ? 2.0f : 1.0f);
    atm.lightx[b][0] = x0;
    atm.lighty[b][0] = y0;
    atm.lightz[b][0] = z0;
    atm.strike_size[b] = BRANCH_POINTS - 1;
    for (int i = 1; i < BRANCH_POINTS; i++) {
        atm.lightx[b][i] = atm.lightx[b][i - 1] + fltrand(-s, s);
        atm.lighty[b][i] = atm.lighty[b][i - 1] + fltrand(-s, s);
        atm.lightz[b][i] = atm.lightz[b][i - 1] - fltrand(lo, hi);
        if (i == BRANCH_POINTS - 1) atm.lightz[b][i] = 0.0f;
        if (atm.lightz[b][i] < 0.0f) {
            atm.lightx[b][i] = atm.lightx[b][i - 1];
            atm.lighty[b][i] = atm.lighty[b][i - 1];
            atm.lightz[b][i] = atm.lightz[b][i - 1];
            atm.strike_size[b] = i;
            return;
        }
    }
}

int storm_cell(float x, float y, int& i, int& j)
{
    float w = planex[GRID_I - 1][GRID_J - 1] - planex[0][0];
    float h = planey[GRID_I - 1][GRID_J - 1] - planey[0][0];
    if (!(w > 0.0f && h > 0.0f)) return 0;  // no region loaded
    float fx = (x - planex[0][0]) / w, fy = (y - planey[0][0]) / h;
    if (!(fx >= 0.0f && fy >= 0.0f && fx < 1.0f && fy < 1.0f)) return 0;
    i = intlim(static_cast<int>(STORM_I * fx), 0, STORM_I - 1);
    j = intlim(static_cast<int>(STORM_J * fy), 0, STORM_J - 1);
    return 1;
}

void start_strike()
{
    float x = static_cast<float>(flt.x) + fltrand(-STRIKE_RANGE, STRIKE_RANGE) * con.nmtomtrs;
    float y = static_cast<float>(flt.y) + fltrand(-STRIKE_RANGE, STRIKE_RANGE) * con.nmtomtrs;
    int ci, cj;
    if (!storm_cell(x, y, ci, cj)) return;  // beyond the storm grid
    if (!(atm.wxr[ci][cj] * atm.rain_tstm > 2.0f)) return;

    // The terrain cell of the bolt: the storm grid and the terrain grid span the same region.
    float fx = static_cast<float>(ci) / STORM_I, fy = static_cast<float>(cj) / STORM_J;
    atm.i_strike = intlim(static_cast<int>((GRID_I - 1) * fx), 0, GRID_I - 1);
    atm.j_strike = intlim(static_cast<int>((GRID_J - 1) * fy), 0, GRID_J - 1);
    next_strike = intwrap(next_strike + 1, 0, 59);
    atm.strike_x[next_strike] = x;
    atm.strike_y[next_strike] = y;
    atm.strike_t_exp[next_strike] = msc.elap_time + SCOPE_TIME;
    ins.tickle_str = 1;
    if (scn.abovetops) return;  // above the deck the bolt is hidden and thunder unheard

    // Thunder as loud as the strike is near: full within 5 nm, nothing beyond about 17 nm.
    float d = std::hypot(x - static_cast<float>(flt.x), y - static_cast<float>(flt.y));
    play_thunder(5.0f * con.nmtomtrs / fltmax2(d, 1.0f));
    atm.num_branches = intrand(0, 3);
    build_branch(0, x, y, BOLT_TOP);
    for (int b = 1; b <= atm.num_branches; b++) {
        int p = atm.strike_size[b - 1] / 2;
        build_branch(b, atm.lightx[b - 1][p], atm.lighty[b - 1][p], atm.lightz[b - 1][p]);
    }
    atm.strike_up = 1;
    atm.strike_start_time = msc.elap_time;
    atm.strike_duration = fltrand(0.2f, 0.6f);
}

void manage_strike()
{
    if (!atm.strike_up) {
        atm.strike_lighting = 0;
        return;
    }
    atm.strike_lighting = !atm.strike_lighting;
    if (atm.strike_start_time < msc.elap_time - atm.strike_duration) atm.strike_up = 0;
}

}  // namespace sylvair
