// traffic.cpp -- creation and lights of the other traffic. Writes traf_x, traf_y, traf_z (point
// 0), traf_v and traf_h; the flight step moves them and places their lights.
#include "render/traffic.h"

#include "core/helpers.h"
#include "core/records.h"
#include "render/lights.h"
#include "render/polygons.h"
#include "render/render_state.h"

namespace sylvair {

constexpr int COL_TAIL_LIGHT = 55;   // white
constexpr int COL_RIGHT_LIGHT = 57;  // green
constexpr int COL_LEFT_LIGHT = 18;   // red

void make_a_plane(int k, int anywhere)
{
    if (k < 0 || k >= TRAFFIC_COUNT) return;
    int a = intrand(0, 359);
    float r = (anywhere ? fltrand(0.0f, TRAFFIC_RANGE_NM) : TRAFFIC_RANGE_NM) * con.nmtomtrs;
    float h_ft = fltrand(500.0f, 30000.0f);
    traf_x[k][0] = static_cast<float>(flt.x) + r * isin(a);
    traf_y[k][0] = static_cast<float>(flt.y) + r * icos(a);
    traf_z[k][0] = h_ft * con.fttomtrs;
    // 200 kt at 500 ft up to 600 kt at 30000 ft.
    traf_v[k] = (200.0f + (h_ft - 500.0f) * 400.0f / 29500.0f) * con.ktstomsc;
    traf_h[k] = intwrap(a + 180 + intrand(-45, 45), 0, 359);
    for (int n = 1; n < 4; n++) {
        traf_x[k][n] = traf_x[k][0];
        traf_y[k][n] = traf_y[k][0];
        traf_z[k][n] = traf_z[k][0] - 2.0f;
    }
}

void draw_a_plane(int k)
{
    if (k < 0 || k >= TRAFFIC_COUNT) return;
    static const int colours[3] = {COL_LEFT_LIGHT, COL_RIGHT_LIGHT, COL_TAIL_LIGHT};  // points 1..3
    for (int n = 3; n >= 1; n--) {
        vpoint v = view_point(traf_x[k][n], traf_y[k][n], traf_z[k][n]);
        point_light(v.x, v.y, v.z, colours[n - 1]);
    }
    vpoint v = view_point(traf_x[k][0], traf_y[k][0], traf_z[k][0]);
    heavy_light(v.x, v.y, v.z, pulse_color(k));
}

}  // namespace sylvair
