// aircraft_parts.h -- which parts the loaded aircraft has and where their elements and body
// stations sit, from the aircraft and flight records.
#pragma once

#include "aircraft/aircraft_state.h"
#include "core/records.h"

namespace sylvair {

// 1 when the part exists on this aircraft (inline, as the next one: the force pass asks for
// every part and element twice a frame).
inline int have_this_part(int part)
{
    if (flt.over_vne && part == pln.fwd_foil) return 0;  // the surface has departed
    int props = pln.entype != 3;
    switch (part) {
    case 0: return (props && pln.numen > 0) || pln.is_heli;
    case 1: return (props && pln.numen > 1) || pln.is_heli;
    case 2: return props && pln.numen > 2;
    case 3: return props && pln.numen > 3;
    case 12: return 1;
    case 17: return pln.misc_eq;
    case 18: return pln.misc_eq && pln.misc_y > 0.01f;
    default: break;
    }
    if (part >= 4 && part <= 11) return pln.semilen[part] > 0.05f;
    if (part >= 13 && part <= 16) return pln.nace_eq && pln.numen > part - 13;
    return 0;
}

// m from the root to the element's centre.
inline float get_wing_rarm(int part, int element)
{
    return (static_cast<float>(element) + 0.5f) / static_cast<float>(pln.els[part]) * pln.semilen[part];
}
float get_wing_xarm(int part, float r);          // position of the point at span distance r, m
float get_wing_yarm(int part, float r);
float get_wing_zarm(int part, float r);
int f_body_s_dim(int part);  // stations along a part
int f_body_r_dim(int part);  // points around a station
void get_body_os(int part, float& x, float& y, float& z);

}  // namespace sylvair
