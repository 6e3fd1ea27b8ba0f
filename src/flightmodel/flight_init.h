// flight_init.h -- the starting condition of a flight: position, attitude, speed, engines, gear,
// and the reset of every flight, panel-lever, failure and dialogue state that a new flight needs.
#pragma once

namespace sylvair {

// Start selectors of set_fltvars.
constexpr int START_CHOSEN = 10;     // as msc.typestart: runway, short or long final
constexpr int START_CUSTOM = 11;     // custom position, airborne or on the ground by speed
constexpr int START_CUSTOM_AIR = 12; // custom position airborne, dropped to the ground if below it
constexpr int START_SHIP = 13;       // approach to the nearest ship
constexpr int START_CARRIER = 14;    // approach to the nearest carrier
constexpr int START_CATAPULT = 15;   // held on the catapult of the nearest carrier

// Start types of msc.typestart.
constexpr int TYPESTART_RUNWAY = 900;
constexpr int TYPESTART_FINAL = 1000;     // 1.5 nm out
constexpr int TYPESTART_LONG_FINAL = 1100;  // 9 nm out

void set_fltvars(int selector);
void reset_flight_modules();      // the state of one flight in every module, as at a fresh start
void initpower(float throttle);      // every engine steady at this throttle
void setgear(int down);              // gear handle, legs and parking brake

}  // namespace sylvair
