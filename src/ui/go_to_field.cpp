// go_to_field.cpp -- the go-to-field operation of the Favorites and airport-identifier windows:
// find the airport, centre the region on it and start on its runway. Writes env, msc.
#include "ui/go_to_field.h"

#include <cstring>

#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "platform/platform.h"
#include "world/nav_database.h"
#include "world/terrain_region.h"
#include "world/world_state.h"

namespace sylvair {

int get_index_from_id(const char* id, int kind)
{
    // Identifiers are stored padded to four characters; a shorter request is padded alike.
    char want[5] = {' ', ' ', ' ', ' ', 0};
    for (int k = 0; k < 4 && id[k]; k++) want[k] = id[k];
    if (kind == 1) return find_airport(want);
    int found = -1;
    for (int n = 0; n <= env.navmax && n < NAV_DIM; n++)
        if (std::strncmp(nav_id[n], want, 4) == 0) found = n;
    return found;
}

void gotofield(const char* id, int rway_end)
{
    int a = get_index_from_id(id, 1);
    if (a < 0) {
        MACIBM_alert("I could not find an airport with this ID anywhere in the country!",
                     "Small airports (with a NUMBER for the first digit) are not simulated.",
                     "There are still over 3,100 airports simulated by Sylvair.", "", 0);
        return;
    }
    msc.loc_index = a;
    place_region(a);
    msc.typestart = TYPESTART_RUNWAY;
    msc.rway_sel = rway_end;
    load_region();
    set_fltvars(START_CHOSEN);
}

// The airport nearest, in degrees, to the centre of the region; -1 when there is none.
static int airport_nearest_region_centre()
{
    float lat = static_cast<float>(env.lat_sou) + 1.0f, lon = static_cast<float>(env.lon_wes) + 1.5f;
    int best = -1;
    float best_d = 0.0f;
    for (int a = 0; a <= env.aptmax && a < APT_DIM; a++) {
        float d = pythag(apt_lat[a][0] - lat, apt_lon[a][0] - lon);
        if (best < 0 || d < best_d) {
            best = a;
            best_d = d;
        }
    }
    return best;
}

void start_near_region_centre()
{
    int a = airport_nearest_region_centre();
    if (a < 0) return;
    msc.loc_index = a;
    msc.typestart = TYPESTART_RUNWAY;
    load_region();
    set_fltvars(START_CHOSEN);
}

}  // namespace sylvair
