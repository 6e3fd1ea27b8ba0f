// flight_plan_window.h -- the Flight Plan window (27): flight rules, departure and arrival
// identifiers and the cruise altitude of fpl; closing it files the plan with the controller.
#pragma once

namespace sylvair {

void plnplot();
void plnclick();

}  // namespace sylvair
