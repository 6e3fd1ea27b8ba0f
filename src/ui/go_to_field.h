// go_to_field.h -- moving the flight to an airport given by its identifier.
#pragma once

namespace sylvair {

// Index of the airport (kind 1) or navaid (other kinds) whose identifier starts with the four
// characters of id; the last match, or -1 when there is none.
int get_index_from_id(const char* id, int kind);
// Loads the region around airport `id` and starts on runway end rway_end (0..5); alerts and
// changes nothing when the airport is unknown.
void gotofield(const char* id, int rway_end);
// Loads the region whose edges env.lat_sou and env.lon_wes hold and starts on the runway of the
// airport nearest its centre; does nothing in a world without airports.
void start_near_region_centre();

}  // namespace sylvair
