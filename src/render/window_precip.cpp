// window_precip.cpp -- how hard it rains on the windscreen (atm.rain_rat, heard by the sound
// engine) and the rain streaks and snowflakes drawn for it.
#include "render/window_precip.h"

#include "core/helpers.h"
#include "core/records.h"
#include "platform/raster.h"
#include "weather/weather_state.h"

namespace sylvair {

constexpr int COL_RAIN = 56;       // light grey
constexpr int COL_RAIN_DARK = 34;  // dim streak edge
constexpr int COL_SNOW = 55;       // white
constexpr float FREEZING_F = 32.0f;

void set_rain_rate()
{
    float a = atm.level / 4.0f;
    float b = (atm.rain_tstm - 1.0f) / 4.0f;
    float c = 1.0f;
    if (atm.topsMSL > atm.baseMSL) c = fltlim(interp(atm.baseMSL, 1.0f, atm.topsMSL, 0.0f, con.VIEW_loc_z), 0.0f, 1.0f);
    else if (con.VIEW_loc_z > atm.baseMSL) c = 0.0f;
    atm.rain_rat = 0.5f * (a + b) * c;
}

void do_window_precip()
{
    int drops = intlim(static_cast<int>(400.0f * atm.rain_rat), 0, 399);
    int snow = atm.temp_SL <= FREEZING_F;
    // Streaks lengthen and lean back with speed.
    int len = intlim(2 + static_cast<int>(flt.av / 15.0f), 2, 12);
    for (int k = 0; k < drops; k++) {
        int x = picture_rand(con.off_int_lft, con.off_int_rgt - 2);
        int y = picture_rand(con.off_int_top, con.off_int_bot - 2);
        if (snow) {
            MACIBM_hsclippedline(COL_SNOW, x, y, x + 2, y);
            MACIBM_hsclippedline(COL_SNOW, x, y + 1, x + 2, y + 1);
        } else {
            int lean = x < 400 ? -len / 3 : len / 3;
            MACIBM_hsclippedline(COL_RAIN, x, y, x + lean, y + len);
            MACIBM_hsclippedline(COL_RAIN_DARK, x + 1, y, x + 1 + lean, y + len);
        }
    }
}

}  // namespace sylvair
