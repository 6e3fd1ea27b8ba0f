// test_aircraft.h -- a small single-engine trainer built in memory for the flight-model tests:
// straight wing with ailerons, tail with elevator and rudder, one piston engine with a
// four-ring propeller, simple airfoil tables; and a standard atmosphere at sea level.
#pragma once

namespace sylvair {

// Fills one part's airfoil tables (every Reynolds set, root and tip): lift slope clm per degree,
// stall at 15 degrees, drag 0.008 + 0.0002 alpha^2, a small nose-down moment.
void make_test_airfoil(int part, float clm);
// Loads the trainer into pln/afl and sets the atmosphere, gravity and engines running.
void make_test_aircraft();
// Air data of a state at sea level: density, temperature, speed of sound, gravity.
void set_sea_level_air();
// Flat ground at sea level, a kilometre a cell, the origin in the middle of the grid.
void lay_flat_ground();
// Level flight at airspeed v (m/s), heading north, at height h (m), pitch and alpha a (deg).
void set_level_flight(float v, float h, float a);

}  // namespace sylvair
