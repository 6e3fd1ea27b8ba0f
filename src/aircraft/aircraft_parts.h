// aircraft_parts.h -- which parts the loaded aircraft has and where their elements and body
// stations sit, from the aircraft and flight records.
#pragma once

namespace sylvair {

int have_this_part(int part);                    // 1 when the part exists on this aircraft
float get_wing_rarm(int part, int element);      // m from the root to the element's centre
float get_wing_xarm(int part, float r);          // position of the point at span distance r, m
float get_wing_yarm(int part, float r);
float get_wing_zarm(int part, float r);
int f_body_s_dim(int part);  // stations along a part
int f_body_r_dim(int part);  // points around a station
void get_body_os(int part, float& x, float& y, float& z);

}  // namespace sylvair
