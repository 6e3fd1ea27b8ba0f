// flight_path.h -- the recorded track of the flight: a ring of points taken as the aircraft
// moves, and the three-dimensional replay that shows it from a free camera (window 24).
#pragma once

namespace sylvair {

constexpr int WIN_FLIGHT_PATH = 24;  // the "3-D Flight Path" window
constexpr int VIEW_FLIGHT_PATH = 999;  // set.view_type of the replay

// Every event tick: a new point when the aircraft has moved more than 10 m east or north.
void record_path();
// Forgets the track: the next point goes to index 1.
void clear_path();

void reset_flight_path();  // no replay running (start-up)
// Output > "3-D Flight-Path": clear air, window 24 with its picture world, the camera on the
// circle around the track.
void start_movie();
// Each main-loop pass while window 24 is open: the joystick turns the camera, the view is drawn
// and the visibility keeps the replay near 15 frames a second.
void play_movie();
// Window 24 closed: the forward view and the weather of before.
void stop_movie();
// The track over the replay view (view gworld locked), dashed, two pixels thick.
void plot_flight_path();
// One step of the camera's orbit around the track's centroid (the replay's "C" key).
void replay_orbit();

}  // namespace sylvair
