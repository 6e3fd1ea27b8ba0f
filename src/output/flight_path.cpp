// flight_path.cpp -- records the flight's track into the ring of points, and replays it: the
// outside-view renderer draws the terrain and the track from a free camera into window 24.
// Writes pat, the replay's view and camera, and (while the replay runs) the weather's clouds.
#include "output/flight_path.h"

#include <cmath>
#include <cstring>

#include "core/helpers.h"
#include "core/records.h"
#include "output/output_state.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "render/frame.h"
#include "render/render_state.h"
#include "systems/joystick.h"
#include "weather/weather_state.h"
#include "weather/wind.h"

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

constexpr int VIEW_FORWARD = 601;
constexpr float ORBIT_MARGIN = 4000.0f;   // m beyond the widest point of the track
constexpr int VIS_FRAMES = 15;            // frames between visibility adjustments
constexpr float MIN_REPLAY_VIS_NM = 7.0f;
constexpr float NEAR_PLANE = 3.0f;        // m, points nearer in front are not drawn
constexpr int COL_TRACK = 19, COL_TRACK_DASH = 23;  // every third segment in the dash colour

static int replaying;          // the replay has started and not yet stopped
static float saved_rain_tstm;  // weather of before the replay
static int saved_cld_type;
static int vis_frames;         // frames since the last visibility adjustment
static long vis_clock;         // clock at the last adjustment, ms

void replay_orbit()
{
    scn.psi180rad = fltwrap(scn.psi180rad + msc.prd * 0.5f, -con.pi, con.pi);
    msc.x_view = pat.centroid_x - std::sin(scn.psi180rad) * pat.circ_rad;
    msc.y_view = pat.centroid_y - std::cos(scn.psi180rad) * pat.circ_rad;
}

// The centroid of the recorded points and the circle around them; without any point, the first
// point's place and the bare margin.
static void track_circle()
{
    double sx = 0.0, sy = 0.0, sz = 0.0;
    int n = 0;
    for (int k = 0; k < PATH_POINTS; k++) {
        if (!pat.inited[k]) continue;
        sx += pat.xyztpp[k][0];
        sy += pat.xyztpp[k][1];
        sz += pat.xyztpp[k][2];
        n++;
    }
    if (n == 0) {
        pat.centroid_x = pat.xyztpp[0][0];
        pat.centroid_y = pat.xyztpp[0][1];
        pat.centroid_z = pat.xyztpp[0][2];
    } else {
        pat.centroid_x = static_cast<float>(sx / n);
        pat.centroid_y = static_cast<float>(sy / n);
        pat.centroid_z = static_cast<float>(sz / n);
    }
    float widest = 0.0f;
    for (int k = 0; k < PATH_POINTS; k++)
        if (pat.inited[k])
            widest = fltmax2(widest, pythag(pat.xyztpp[k][0] - pat.centroid_x, pat.xyztpp[k][1] - pat.centroid_y));
    pat.circ_rad = widest + ORBIT_MARGIN;
}

void reset_flight_path() { replaying = 0; }

void start_movie()
{
    replaying = 1;
    saved_rain_tstm = atm.rain_tstm;
    saved_cld_type = atm.cld_type;
    atm.rain_tstm = 1.0f;
    atm.cld_type = 0;
    limwx();

    MACIBM_startwind(WIN_FLIGHT_PATH, 1);
    if (!gw_inuse[1]) MACIBM_initgworld(1, 579, 371);
    MACIBM_bitmap(0, 0, 201);
    set.view_type = VIEW_FLIGHT_PATH;
    set.view_is_fullscreen = 1;

    const float* p0 = pat.xyztpp[0];
    const float* p10 = pat.xyztpp[10];
    msc.x_view = p0[0];
    msc.y_view = p0[1];
    msc.z_view = p0[2];
    scn.the180rad = scn.phi180rad = 0.0f;
    scn.psi180rad = std::atan2(p10[0] - p0[0], p10[1] - p0[1]);

    pat.visrat = 1.0f;
    track_circle();
    pat.cntr_replay = pat.cntr_record;
    for (int k = 0; k < 5; k++) replay_orbit();
    msc.z_view = pat.centroid_z + 0.1f * pat.circ_rad;
    // The eye starts at the camera instead of gliding there from the cockpit.
    con.VIEW_loc_x = msc.x_view;
    con.VIEW_loc_y = msc.y_view;
    con.VIEW_loc_z = msc.z_view;
    vis_frames = 0;
    vis_clock = MACIBM_clock();
    cal_stick();
}

void play_movie()
{
    float pitch, roll, yaw, throttle;
    MACIBM_getjoy(pitch, roll, yaw, throttle, 0, 0, 0);
    scn.the180rad = fltlim(scn.the180rad + pitch * msc.prd * 2.0f, -con.pid2, con.pid2);
    scn.psi180rad = fltwrap(scn.psi180rad + roll * msc.prd * 4.0f, -con.pi, con.pi);
    start_looking();

    // About 15 frames a second: the visibility of the replay follows the frame time, never
    // below 7 nm.
    if (++vis_frames < VIS_FRAMES) return;
    long now = MACIBM_clock();
    float t = fltmax2(static_cast<float>(now - vis_clock) / 1000.0f, 0.001f);
    vis_frames = 0;
    vis_clock = now;
    pat.visrat = fltlim(pat.visrat / std::sqrt(t), 0.5f, 2.0f);
    if (atm.vis * pat.visrat < MIN_REPLAY_VIS_NM * con.nmtomtrs && atm.vis > 0.0f)
        pat.visrat = MIN_REPLAY_VIS_NM * con.nmtomtrs / atm.vis;
}

void stop_movie()
{
    if (!replaying) return;
    replaying = 0;
    if (gw_inuse[1]) MACIBM_disposegworld(1);
    set.view_type = VIEW_FORWARD;
    set.view_is_fullscreen = 0;
    atm.rain_tstm = saved_rain_tstm;
    atm.cld_type = saved_cld_type;
    limwx();
    cal_stick();
}

// A point of the track in the view: tangents across and up, 0 when it is not 3 m in front.
static int track_point(const float* p, float& rx, float& rz)
{
    float x, y, z;
    xfrm_SCENE(p[0] - con.VIEW_loc_x, p[1] - con.VIEW_loc_y, p[2] - con.VIEW_loc_z, x, y, z);
    if (y <= NEAR_PLANE) return 0;
    rx = x / y;
    rz = z / y;
    return 1;
}

static int in_view(float rx, float rz)
{
    return rx > con.rat_lft && rx < con.rat_rgt && rz > con.rat_top && rz < con.rat_bot;
}

// Moves end (x, z) of a segment from (ox, oz) onto the view's edges it lies beyond.
static void clip_end(float& x, float& z, float ox, float oz)
{
    if (x > con.rat_rgt) {
        z = interp(ox, oz, x, z, con.rat_rgt);
        x = con.rat_rgt;
    }
    if (x < con.rat_lft) {
        z = interp(ox, oz, x, z, con.rat_lft);
        x = con.rat_lft;
    }
    if (z < con.rat_top) {
        x = interp(oz, ox, z, x, con.rat_top);
        z = con.rat_top;
    }
    if (z > con.rat_bot) {
        x = interp(oz, ox, z, x, con.rat_bot);
        z = con.rat_bot;
    }
}

void plot_flight_path()
{
    // The last column and the row below the last drawn one stay inside the picture world.
    int right = static_cast<int>(con.gwor_x_size) - 1, bottom = static_cast<int>(con.gwor_y_size) - 2;
    for (int i = 1; i < PATH_POINTS; i++) {
        if (!pat.inited[i - 1] || !pat.inited[i]) continue;
        float ax, az, bx, bz;
        if (!track_point(pat.xyztpp[i - 1], ax, az) || !track_point(pat.xyztpp[i], bx, bz)) continue;
        if (!in_view(ax, az) && !in_view(bx, bz)) continue;
        float a0x = ax, a0z = az;
        clip_end(ax, az, bx, bz);
        clip_end(bx, bz, a0x, a0z);
        int x1 = intlim(XFRM_x(ax), 0, right), y1 = intlim(XFRM_y(az), 0, bottom);
        int x2 = intlim(XFRM_x(bx), 0, right), y2 = intlim(XFRM_y(bz), 0, bottom);
        int col = i % 3 == 0 ? COL_TRACK_DASH : COL_TRACK;
        MACIBM_line(col, x1, y1, x2, y2, 0);
        MACIBM_line(col, x1, y1 + 1, x2, y2 + 1, 0);
    }
}

}  // namespace sylvair
