// flight_path.h -- the recorded track of the flight: a ring of points taken as the aircraft
// moves, kept for the three-dimensional replay.
#pragma once

namespace sylvair {

// Every event tick: a new point when the aircraft has moved more than 10 m east or north.
void record_path();
// Forgets the track: the next point goes to index 1.
void clear_path();

}  // namespace sylvair
