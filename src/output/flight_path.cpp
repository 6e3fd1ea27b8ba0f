// flight_path.cpp -- records the flight's track into the ring of points. Writes pat.
#include "output/flight_path.h"

#include <cmath>
#include <cstring>

#include "core/helpers.h"
#include "core/records.h"
#include "output/output_state.h"

namespace sylvair {

constexpr float PATH_STEP = 10.0f;  // m east or north between recorded points

void record_path()
{
    const float* last = pat.xyztpp[pat.cntr_record];
    if (std::fabs(static_cast<float>(flt.x) - last[0]) <= PATH_STEP &&
        std::fabs(static_cast<float>(flt.y) - last[1]) <= PATH_STEP)
        return;
    pat.cntr_record = intwrap(pat.cntr_record + 1, 0, PATH_POINTS - 1);
    float* p = pat.xyztpp[pat.cntr_record];
    p[0] = static_cast<float>(flt.x);
    p[1] = static_cast<float>(flt.y);
    p[2] = static_cast<float>(flt.z);
    p[3] = flt.the180 * con.degtorad;
    p[4] = flt.psi180 * con.degtorad;
    p[5] = flt.phi180 * con.degtorad;
    pat.inited[pat.cntr_record] = 1;
    // The empty point ahead keeps the newest point from being joined to the oldest.
    pat.inited[intwrap(pat.cntr_record + 1, 0, PATH_POINTS - 1)] = 0;
}

void clear_path()
{
    pat.cntr_record = 0;
    std::memset(pat.xyztpp, 0, sizeof pat.xyztpp);
    std::memset(pat.inited, 0, sizeof pat.inited);
}

}  // namespace sylvair
