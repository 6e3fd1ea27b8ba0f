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

}  // namespace sylvair
