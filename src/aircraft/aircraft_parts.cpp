// aircraft_parts.cpp -- part presence and element and station positions of the loaded aircraft.
#include "aircraft/aircraft_parts.h"

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"

namespace sylvair {

// Sweep and dihedral are whole degrees kept in 0..359, used through the tables.
float get_wing_xarm(int part, float r) { return pln.xarm[part] + isin(pln.sweepnow[part]) * r; }

float get_wing_yarm(int part, float r)
{
    // Left halves (parts 4, 6 and 8) run towards negative y, so r always measures outward from the
    // root.
    float s = (part == 4 || part == 6 || part == 8) ? -1.0f : 1.0f;
    // The span is foreshortened by both dihedral and current sweep. With both at 0, y = yarm ± r.
    return pln.yarm[part] + s * icos(pln.dihed[part]) * icos(pln.sweepnow[part]) * r;
}

float get_wing_zarm(int part, float r)
{
    // Height rises by sin(dihedral) times the sweep-projected span.
    return pln.zarm[part] + isin(pln.dihed[part]) * icos(pln.sweepnow[part]) * r;
}

int f_body_s_dim(int part)
{
    // Propellers get two stations per blade, the fuselage 9, nacelles and the misc body 5, and
    // every other part 2.
    if (part >= 0 && part <= 3) return flt_to_int(2.0f * pln.numblades[part]);
    if (part == 12) return 9;
    if (part >= 13 && part <= 18) return 5;
    return 2;
}

int f_body_r_dim(int part) { return part >= 12 && part <= 18 ? 8 : 1; }

void get_body_os(int part, float& x, float& y, float& z)
{
    // The fuselage sits at the origin, and nacelle n at the root of engine n−13. Part 17 mirrors
    // 18 to −misc_y. For other parts x, y and z are left untouched.
    if (part == 12) {
        x = y = z = 0.0f;
    } else if (part >= 13 && part <= 16) {
        x = pln.xarm[part - 13];
        y = pln.yarm[part - 13];
        z = pln.zarm[part - 13];
    } else if (part == 17) {
        x = pln.misc_x;
        y = -pln.misc_y;
        z = pln.misc_z;
    } else if (part == 18) {
        x = pln.misc_x;
        y = pln.misc_y;
        z = pln.misc_z;
    }
}

}  // namespace sylvair
