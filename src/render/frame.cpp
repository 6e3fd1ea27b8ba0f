// frame.cpp -- the outside view: what the flight needs of it every frame (region moves, eye,
// cloud situation, visibility, current airport, decks, roofs, rain, lightning) and the frame
// renderer. Writes the view fields of con, the frame fields of scn, the visibility ranges and
// rain rate of atm, invrange, obs_ind, twr_inrange, env's eye cell and deck flags,
// msc.loc_index, and draws into view gworld 0 (1 in the replay).
#include "render/frame.h"

#include <algorithm>
#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/ground_contact.h"
#include "atc/atc.h"
#include "atc/atc_state.h"
#include "output/data_channels.h"
#include "output/flight_path.h"
#include "output/output_state.h"
#include "panel/panel_draw.h"
#include "panel/panel_state.h"
#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "render/hud.h"
#include "render/lights.h"
#include "render/own_aircraft.h"
#include "render/polygons.h"
#include "render/render_state.h"
#include "render/scene_palette.h"
#include "render/scene_polygons.h"
#include "render/traffic.h"
#include "render/vessels.h"
#include "render/view_geometry.h"
#include "render/window_precip.h"
#include "systems/systems_state.h"
#include "weather/lightning.h"
#include "weather/weather_state.h"
#include "world/airport_scenery.h"
#include "world/latlon.h"
#include "world/terrain_region.h"
#include "world/world_state.h"

namespace sylvair {

// is_cockpit_view treats VIEW_FORWARD..VIEW_BACK as one range, so the cockpit view numbers must
// stay inside it and the outside ones outside it.
constexpr int VIEW_FORWARD = 601, VIEW_DOWN4 = 602, VIEW_DOWN8 = 603;
constexpr int VIEW_LEFT45 = 605, VIEW_RIGHT45 = 606, VIEW_LEFT90 = 607, VIEW_RIGHT90 = 608;
constexpr int VIEW_LEFT135 = 609, VIEW_RIGHT135 = 610, VIEW_BACK = 612;
constexpr int VIEW_SATELLITE = 614, VIEW_TOWER = 615, VIEW_RUNWAY = 616, VIEW_SPOT = 617;
constexpr int VIEW_CHASE = 619, VIEW_CIRCLE = 620, VIEW_FREE = 621, VIEW_ABOVE40 = 622, VIEW_ABOVE10 = 623;
constexpr int VIEW_HUD_FULL = 625, VIEW_FULL = 626, VIEW_REPLAY = 999;

// Also the radius of terrain drawn in the satellite view and the span of cloud lattice it keeps.
constexpr float SATELLITE_Z = 20000.0f;    // m
constexpr float EYE_CLEARANCE = 2.0f;      // m above the ground
constexpr float RESORT_MOVE = 200.0f;      // m of eye travel before the buildings are re-sorted
constexpr int COL_HUD_FRAME = 25;
constexpr int COL_RUNWAY = 82, COL_MARKING = 80;

// Memory of the last frame.
static int pal_above, pal_cld, pal_time, pal_temp, pal_lamp, pal_clights, pal_panel;
// Cloud situation of the previous frame: a change forces new drawing bounds and may change the
// frame period.
static int last_above, last_below, last_cld;
// Inputs the drawing bounds were last computed for; any difference sets bounds_stale.
static int bound_i, bound_j, bound_octant, bound_view, bound_vis_nm;
static int bounds_stale;  // the scene moved since the drawing bounds were last set
// Replay and helicopter state set_mon was last called for; -1 forces a call.
static int geo_replay, geo_heli;
// Eye position at the last building sort; 1e30 forces a sort.
static float sort_x, sort_y;
// South-west corner of the region last seen, to catch region changes move_region does not report.
static int region_lat, region_lon;
static int puff_active;
static int eye_view;  // the view the eye was placed for last frame
static float puff_duration, puff_time, puff_depth;

// Sets every remembered value to one no real frame has (-9999, -1, 1e30), so the next frame
// rebuilds the palette, bounds, sort and window geometry, and an outside view starts at its target
// instead of gliding there.
void forget_last_frame()
{
    pal_above = pal_cld = pal_time = pal_temp = pal_lamp = pal_clights = pal_panel = -9999;
    last_above = last_below = last_cld = -1;
    bound_i = bound_j = bound_octant = bound_view = bound_vis_nm = -1;
    bounds_stale = 1;
    geo_replay = geo_heli = -1;
    sort_x = sort_y = 1e30f;
    region_lat = region_lon = -9999;
    puff_active = 0;
    eye_view = -1;
}

// Numbers below VIEW_FORWARD count as cockpit views too.
static int is_cockpit_view(int v) { return (v >= VIEW_FORWARD && v <= VIEW_BACK) || v == VIEW_HUD_FULL || v == VIEW_FULL || v < VIEW_FORWARD; }

// Distance of the eye in outside views. Example: semilen[4] = 5 and semilen[6] = 3 give 20 × 5 =
// 100 m; helicopters take 10 times the spread of two body points instead.
static float pilot_distance()
{
    if (pln.is_heli) return 10.0f * (pln.body_x[12][8][0] - pln.body_x[12][0][0]);
    return 20.0f * fltmax2(pln.semilen[4], pln.semilen[6]);
}

static void set_view_angles(float the, float psi, float phi)
{
    scn.the180rad = the;
    scn.psi180rad = psi;
    scn.phi180rad = phi;
}

// Pitch, heading and roll of a cockpit view from the aircraft's, radians.
static void cockpit_angles(int v, float t, float p, float f)
{
    float d4 = 4.0f * con.degtorad, d45 = 0.25f * con.pi, d90 = 0.5f * con.pi, d135 = 0.75f * con.pi;
    switch (v) {
    case VIEW_DOWN4: set_view_angles(t - d4, p, f); break;
    case VIEW_DOWN8: set_view_angles(t - 2.0f * d4, p, f); break;
    // Looking sideways, the aircraft's roll shows as pitch and its pitch as roll; the 45 and 135
    // degree views blend the two. Example: left 45 with pitch 0.1 and roll 0.2 gives pitch 0.15
    // and roll 0.05.
    case VIEW_LEFT45: set_view_angles((t + f) / 2.0f, p - d45, (f - t) / 2.0f); break;
    case VIEW_RIGHT45: set_view_angles((t - f) / 2.0f, p + d45, (f + t) / 2.0f); break;
    case VIEW_LEFT90: set_view_angles(f, p - d90, -t); break;
    case VIEW_RIGHT90: set_view_angles(-f, p + d90, t); break;
    case VIEW_LEFT135: set_view_angles((f - t) / 2.0f, p - d135, (-f - t) / 2.0f); break;
    case VIEW_RIGHT135: set_view_angles((-t - f) / 2.0f, p + d135, (t - f) / 2.0f); break;
    case VIEW_BACK: set_view_angles(-t, p + con.pi, -f); break;
    default: set_view_angles(t, p, f); break;
    }
}

// Where the eye of an outside view is heading for.
static void outside_target(int v, float D, float k, float& tx, float& ty, float& tz)
{
    float x = static_cast<float>(flt.x), y = static_cast<float>(flt.y), z = static_cast<float>(flt.z);
    // Lead ahead along the horizontal flight path, added to the chase, circle, free and above
    // views. Example: v = 50, level flight, k = 0.05 gives 47.5 m.
    float L = flt.v * flt.cosvpath * (1.0f - k);
    float lead_x = L * flt.sinhpath, lead_y = L * flt.coshpath;
    tx = x;
    ty = y;
    tz = z;
    switch (v) {
    case VIEW_SATELLITE: tz = SATELLITE_Z; break;
    case VIEW_TOWER:
        // Without a valid airport the tower view's target stays at the aircraft.
        if (msc.loc_index >= 0 && msc.loc_index < APT_DIM) {
            int a = msc.loc_index;
            tx = x_with_latlon(beaclat[a], beaclon[a]);
            ty = y_with_lat(beaclat[a]);
            tz = beacz[a];
        }
        break;
    case VIEW_RUNWAY:
        tx = msc.runwayview_x;
        ty = msc.runwayview_y;
        tz = msc.runwayview_z;
        break;
    case VIEW_SPOT:
        tx = msc.spotview_x;
        ty = msc.spotview_y;
        tz = msc.spotview_z;
        break;
    case VIEW_CHASE:
        tx = x - D * flt.sinhpath + lead_x;
        ty = y - D * flt.coshpath + lead_y;
        tz = z - D * flt.sinvpath;
        break;
    case VIEW_CIRCLE:
        // The angle is msc.elap_time in radians, so the eye circles as time passes; its height
        // stays at the aircraft's.
        tx = x - D * std::sin(msc.elap_time) + lead_x;
        ty = y - D * std::cos(msc.elap_time) + lead_y;
        break;
    case VIEW_FREE: {
        float a = msc.freeviewxy, e = msc.freeviewz;
        tx = x - D * std::cos(e) * std::sin(a) + lead_x;
        ty = y - D * std::cos(e) * std::cos(a) + lead_y;
        tz = z + D * std::sin(e);
        break;
    }
    // ABOVE40 and every other outside view not listed above; all but ABOVE40 look down 10 degrees.
    // Example: D = 100 at 40 degrees puts the eye 76.6 m behind and 64.3 m plus flt.vu above.
    default: {  // above 40 / above 10
        float A = (v == VIEW_ABOVE40 ? 40.0f : 10.0f) * con.degtorad;
        tx = x - D * flt.sinpsi * std::cos(A) + lead_x;
        ty = y - D * flt.cospsi * std::cos(A) + lead_y;
        tz = z + D * std::sin(A) + flt.vu;
        break;
    }
    }
}

static void approach_eye(float tx, float ty, float tz, float k)
{
    con.VIEW_loc_x = closer_assymp(con.VIEW_loc_x, tx, k);
    con.VIEW_loc_y = closer_assymp(con.VIEW_loc_y, ty, k);
    con.VIEW_loc_z = closer_assymp(con.VIEW_loc_z, tz, k);
}

// Step 3 and 4: view angles and the eye, kept above the ground.
static void place_eye(int v)
{
    // The frame period serves as the glide rate of the eye.
    float k = msc.prd;
    float the = flt.the180 * con.degtorad, psi = flt.psi180 * con.degtorad, phi = flt.phi180 * con.degtorad;
    con.PLAN_loc_x = static_cast<float>(flt.x);
    con.PLAN_loc_y = static_cast<float>(flt.y);
    con.PLAN_loc_z = static_cast<float>(flt.z);
    if (is_cockpit_view(v)) {
        cockpit_angles(v, the, psi, phi);
    } else if (v == VIEW_REPLAY) {
        // Replay eye glides at ten times the frame period, at most 1: 0.05 gives 0.5.
        approach_eye(msc.x_view, msc.y_view, msc.z_view, fltmin2(10.0f * k, 1.0f));
    } else {
        float tx, ty, tz;
        outside_target(v, pilot_distance(), k, tx, ty, tz);
        // The eye glides after its moving place, but a view just chosen starts there: from the
        // cockpit its first frames looked at the fuselage from inside, a grey screen.
        approach_eye(tx, ty, tz, v == eye_view ? k : 1.0f);
        float dx = con.PLAN_loc_x - con.VIEW_loc_x, dy = con.PLAN_loc_y - con.VIEW_loc_y;
        float dz = con.PLAN_loc_z - con.VIEW_loc_z;
        // Aims the eye at the aircraft: pitch from the height difference over the horizontal
        // distance, heading from north toward east, no roll.
        set_view_angles(std::atan2(dz, pythag(dx, dy)), std::atan2(dx, dy), 0.0f);
    }
    eye_view = v;
    float ground;
    int t;
    // Ground height under the eye; also stores the eye's grid cell in env.i_viewpoint and
    // env.j_viewpoint, which update_scene compares with bound_i and bound_j.
    find_local_h(con.VIEW_loc_x, con.VIEW_loc_y, ground, env.i_viewpoint, env.j_viewpoint, t);
    if (con.VIEW_loc_z < ground + EYE_CLEARANCE) con.VIEW_loc_z = ground + EYE_CLEARANCE;
    // Cockpit eye: the pilot's offset in the aircraft is turned into east, north and up and added
    // to the aircraft position.
    if (is_cockpit_view(v)) {
        float e, n, u;
        xfrm_VIEWP(pln.pey, -pln.pex, pln.pez, e, n, u);
        con.VIEW_loc_x = con.PLAN_loc_x + e;
        con.VIEW_loc_y = con.PLAN_loc_y + n;
        con.VIEW_loc_z = con.PLAN_loc_z + u;
    }
    // Sines and cosines cached once per frame for the renderer.
    con.sinVIEWthe = std::sin(scn.the180rad);
    con.cosVIEWthe = std::cos(scn.the180rad);
    con.sinVIEWpsi = std::sin(scn.psi180rad);
    con.cosVIEWpsi = std::cos(scn.psi180rad);
    con.sinVIEWphi = std::sin(scn.phi180rad);
    con.cosVIEWphi = std::cos(scn.phi180rad);
}

// Whole-degree view heading 0..359.
static int view_heading(int v)
{
    // Example: psi_int 350 in the right 45 view gives 395, wrapped to 35; psi_int 10 in the left
    // 135 view gives -125, then 235.
    int h;
    switch (v) {
    case VIEW_LEFT45: h = flt.psi_int - 45; break;
    case VIEW_RIGHT45: h = flt.psi_int + 45; break;
    case VIEW_LEFT90: h = flt.psi_int - 90; break;
    case VIEW_RIGHT90: h = flt.psi_int + 90; break;
    case VIEW_LEFT135: h = flt.psi_int - 135; break;
    case VIEW_RIGHT135: h = flt.psi_int + 135; break;
    case VIEW_BACK: h = flt.psi_int + 180; break;
    case VIEW_TOWER:
    case VIEW_RUNWAY:
    case VIEW_SPOT:
    case VIEW_CIRCLE:
    case VIEW_FREE:
    // Views aimed by place_eye use their aim heading; the rest, chase and satellite included, use
    // the aircraft's.
    case VIEW_REPLAY: h = static_cast<int>(scn.psi180rad * con.radtodeg); break;
    default: h = flt.psi_int; break;
    }
    h %= 360;
    return h < 0 ? h + 360 : h;
}

// Number of runways to draw: 0 without a valid airport, else env.rwaymax clamped to -1..2 plus
// one, so 0..3. Example: rwaymax 5 gives 3.
static int runway_count()
{
    if (msc.loc_index < 0 || msc.loc_index >= APT_DIM) return 0;
    return intlim(env.rwaymax, -1, 2) + 1;
}

// Puff of cloud passing the aircraft just under the base; factor on the visibility.
static float cloud_puff(float z, float low, float base)
{
    // A puff starts when a draw in 0..2 falls below the frame period, so a longer period makes a
    // start likelier per frame.
    if (!puff_active) {
        if (fltrand(0.0f, 2.0f) >= msc.prd) return 1.0f;
        puff_active = 1;
        puff_time = 0.0f;
        puff_duration = fltrand(0.5f, 3.0f);
        // Linear in height: 0 at the base, the random draw at the low limit. Example: low 900,
        // base 1000, draw 0.6, z 950 gives 0.3.
        puff_depth = interp(base, 0.0f, low, fltrand(0.0f, 1.0f), z);
    }
    float T = puff_duration, t = puff_time, d = puff_depth;
    // Ramps from 1 down to d over the first tenth of the puff and back up to 1 over its last
    // fifth. Example: T = 2, d = 0.3, t = 0.1 gives 0.65.
    float f = t < T - t ? interp(0.0f, 1.0f, 0.1f * T, d, t) : interp(0.8f * T, d, T, 1.0f, t);
    // The clamp holds the factor at d between the two ramps, where the formulas run past it.
    f = fltlim(f, fltmin2(d, 1.0f), 1.0f);
    puff_time += msc.prd;
    if (puff_time > T) puff_active = 0;
    return f;
}

static void set_visibility()
{
    // The replay trades visibility for frame rate.
    atm.vis_effective = set.view_type == VIEW_REPLAY ? atm.vis * pat.visrat : atm.vis;
    if (atm.cld_type == 1 && scn.belowbases) {
        float base = atm.baseMSL;
        // Fading starts 50 m below the base, or halfway between ground and base if that is higher.
        // Example: base 1000, ground 0 gives 950; at z = 975, f = 0.5² = 0.25.
        float low = fltmax2(base - 50.0f, 0.5f * (env.localh + base));
        float z = static_cast<float>(flt.z);
        if (z > low && base > low) {
            float f = sqr(1.0f - (z - low) / (base - low));
            atm.vis_effective *= f * cloud_puff(z, low, base);
        }
        // Below the bases the visibility is also divided by atm.level + 1.
        atm.vis_effective /= atm.level + 1.0f;
    }
    atm.vis1_grnd = 0.1f * atm.vis_effective;
    atm.vis2_grnd = 1.5f * atm.vis_effective;
    atm.vis1_lite = 0.5f * atm.vis_effective;
    atm.vis2_lite = atm.vis_effective;
    atm.vis3_lite = 1.5f * atm.vis_effective;

    // More breakup at lower visibility: above the tops or beyond 3 nm none, 1.5 nm gives 2, under
    // 1 nm gives 3. draw_runways splits polygons when it is nonzero.
    float nm = atm.vis_effective * con.mtrstonm;
    if (scn.abovetops || nm > 3.0f)
        scn.poly_breakup = 0;
    else if (nm > 2.0f)
        scn.poly_breakup = 1;
    else if (nm > 1.0f)
        scn.poly_breakup = 2;
    else
        scn.poly_breakup = 3;
}

// Frame period on crossing the deck: the view above the tops is cheap, under the base dear.
static void nudge_frame_period()
{
    // Only while a type 1 deck was present last frame too, and never on the first frame.
    if (atm.cld_type != 1 || last_cld != 1 || msc.cntr <= 0) return;
    if (scn.abovetops != last_above)
        msc.prd = scn.abovetops ? fltmin2(msc.prd * 2.0f, 0.1f) : fltmax2(msc.prd * 0.5f, 0.025f);
    if (scn.belowbases != last_below)
        msc.prd = scn.belowbases ? fltmin2(msc.prd * 4.0f, 0.1f) : fltmax2(msc.prd * 0.25f, 0.025f);
}

// Painter's order: the first pass draws parts 6, 3..5 and 7 of every runway, the second then draws
// parts 0, 1..2 and the markings of every runway on top.
static void draw_runways()
{
    int count = runway_count();
    int split = scn.poly_breakup != 0;
    for (int r = 0; r < count; r++) {
        if (env.tway[r]) plot_runway(6, 6, r, COL_RUNWAY, split);
        plot_runway(3, 5, r, COL_RUNWAY, 0);
        if (env.tway[r]) plot_runway(7, 7, r, COL_RUNWAY, split);
    }
    for (int r = 0; r < count; r++) {
        plot_runway(0, 0, r, COL_RUNWAY, split);
        if (env.runoff[r]) plot_runway(1, 2, r, COL_RUNWAY, split);
        plot_runway(8, 9, r, COL_MARKING, split);
        plot_runway(10, rwy.max[r], r, COL_MARKING, 0);
    }
}

// Glide-path indicators always; the other airport lights from dusk to dawn and in poor
// visibility; each runway's lights for the end that lies ahead in the view.
static void draw_airport_lights()
{
    int count = runway_count();
    // Lit from scn.time 2 to 4, or when visibility is under 5 nm.
    int lit = (scn.time >= 2 && scn.time <= 4) || atm.vis_effective < 5.0f * con.nmtomtrs;
    for (int r = 0; r < count; r++) {
        // End 0 when the runway lies straight ahead in the view, end 1 otherwise.
        int e = 1 - (scn.straightin[r] != 0);
        plotVASI(r, e);
        if (lit) plotrunwaylights(r, e);
    }
}

static void draw_scene(int v)
{
    int clear = atm.cld_type == 0;
    // Night sky only at time 3 or 4, and only above the tops or in clear air with more than 3 nm
    // visibility.
    if ((scn.time == 3 || scn.time == 4) &&
        ((clear && atm.vis_effective > 3.0f * con.nmtomtrs) || scn.abovetops))
        plotnightsky();
    // Ground, airports, buildings and towers only where they can be seen: in clear air or under
    // the bases.
    if (clear || scn.belowbases) {
        plot_terrain();
        draw_runways();
        draw_airport_lights();
        drawing_cloud = 0;
        // obs_ind is nearest first, so walking it backwards draws far to near; obs_max -1 draws
        // none.
        for (int k = intlim(scn.obs_max, -1, OBS_DIM - 1); k >= 0; k--) plot_a_bldng(obs_ind[k]);
        for (int n = 0; n < TWR_DIM; n++)
            if (twr_inrange[n]) plot_a_tower(n);
    }
    if (scn.abovetops)
        plot_ocastclouds();
    else if (atm.rain_rat > 0.0f)
        do_window_precip();
    // Traffic on the same side of the overcast deck as the eye.
    for (int k = 0; k < TRAFFIC_COUNT; k++)
        if (clear || (scn.abovetops && traf_z[k][0] > atm.topsMSL) || (scn.belowbases && traf_z[k][0] < atm.baseMSL))
            draw_a_plane(k);
    // The own aircraft only from outside views.
    if (!is_cockpit_view(v)) plot_plane();
}

// Head-up-display frame, yaw string and the mouse-flying box of the cockpit views.
static void draw_overlays(int v)
{
    // Only the views looking forward out of the cockpit carry the HUD frame and yaw string.
    if (v == VIEW_FORWARD || v == VIEW_DOWN4 || v == VIEW_DOWN8 || v == VIEW_HUD_FULL || v == VIEW_FULL) {
        if (pln.HUDtype != 1 || v == VIEW_HUD_FULL)
            MACIBM_framerect(COL_HUD_FRAME, con.HUD_lft, con.HUD_top, con.HUD_rgt - con.HUD_lft,
                             con.HUD_bot - con.HUD_top, 0);
        if (v != VIEW_FULL && pln.HUDtype == 3 && ins.HOOP_on) plot_cool_hud();
        if (v != VIEW_FULL && (v == VIEW_HUD_FULL || (pln.HUDtype != 1 && ins.HUD_on))) plot_nrml_hud();
        if ((pln.entype == 0 || pln.is_heli || pln.vectEQ) && flt.v > 1.0f && v != VIEW_FULL) {
            // Colour by time of day: 11 at time 1, 29 up to time 3, 27 later; the HUD colour in
            // the full HUD view.
            int col = scn.time == 1 ? 11 : scn.time <= 3 ? 29 : 27;
            if (v == VIEW_HUD_FULL) col = ins.hud_col;
            int x2 = 400 + round(50.0f * flt.sinbeta);
            // The string hangs from (400, 230) with length 50 along the sideslip angle; its end is
            // kept at or above row 230.
            int y2 = std::min(230, 230 - round(50.0f * flt.cosbeta));
            MACIBM_hsclippedline(col, 400, 230, x2, y2);
        }
    }
    // Mouse flying box: a small cross at (400, 110) inside a 200 by 200 frame from (300, 10).
    if (msc.mouse_is_joy && v != VIEW_REPLAY) {
        MACIBM_hshline(COL_WHITE_FIXED, 397, 110, 7);
        MACIBM_hsvline(COL_WHITE_FIXED, 400, 107, 7);
        MACIBM_hshline(COL_WHITE_FIXED, 300, 10, 201);
        MACIBM_hshline(COL_WHITE_FIXED, 300, 210, 201);
        MACIBM_hsvline(COL_WHITE_FIXED, 300, 10, 200);
        MACIBM_hsvline(COL_WHITE_FIXED, 500, 10, 200);
    }
}

// Controller message, or the catapult prompt, over the view.
static void draw_texts()
{
    // The controller menu replaces every other text.
    if (atc.menu_up) {
        plot_atc_options(0);
        return;
    }
    // The controller's reply shows until its timeout, then the catapult prompt at stage 27, then
    // the readout.
    if (msc.elap_time < atc.response_timeout)
        HS_plot_string(6, 25, text_col(0), atc.response, 635, 1);
    else if (flt.cat_stage == 27)
        HS_plot_string(345, 80, text_col(1), "Space bar to launch.", 800, 0);
    else if (set.rltout && set.view_type != VIEW_REPLAY)
        draw_readout();
}

// The replay copies gworld 1 into the flight path window; the flight copies gworld 0: its top 230
// rows when windowed, plus a lower right block for helicopters, all 563 rows full screen.
static void show_picture(int replay)
{
    MACIBM_startwind(replay ? WIN_FLIGHT_PATH : 0, 0);
    if (replay) {
        MACIBM_copytoport(1, 11, 6, 0, 5, 579, 361, 1);
        return;
    }
    if (!set.view_is_fullscreen) {
        MACIBM_copytoport(0, 0, 17, 0, 5, 800, 230, 1);
        if (pln.is_heli) MACIBM_copytoport(0, 0, 17, 629, 230, 800, 563, 1);
    } else {
        MACIBM_copytoport(0, 0, 17, 0, 5, 800, 563, 1);
    }
}

static void choose_current_airport(int heading);

// Rain on the windscreen (and in the ears) under the tops, in the eye's views of this flight.
static void rain_on_the_windscreen(int v)
{
    atm.rain_rat = 0.0f;
    // Rain only under the tops, in storms above level 1, with the eye below the tops and outside
    // the replay; otherwise the rate stays 0.
    if (!scn.abovetops && atm.rain_tstm > 1.0f && con.VIEW_loc_z < atm.topsMSL && v != VIEW_REPLAY) set_rain_rate();
}

// Terrain is drawn in clear air, under the bases, or between the layers while not climbing;
// otherwise the cloud lattice.
static int uses_terrain() { return atm.cld_type == 0 || scn.belowbases || (!scn.abovetops && flt.vu <= 0.0f); }

// Everything a frame needs before drawing; must run before draw_outside_view, as start_looking
// does. Eye placement comes first, since the cloud flags, heading and bounds all use the new eye.
void update_scene()
{
    int v = set.view_type;
    int moved = move_region();
    // A new region corner counts as a move and asks for a new building sort.
    if (env.lat_sou != region_lat || env.lon_wes != region_lon) {
        region_lat = env.lat_sou;
        region_lon = env.lon_wes;
        moved = 1;
        obs_twr_update = 1;
    }
    place_eye(v);

    int overcast = atm.cld_type != 0;
    scn.abovetops = overcast && con.VIEW_loc_z > atm.topsMSL;
    scn.belowbases = overcast && con.VIEW_loc_z < atm.baseMSL;
    int h = view_heading(v);
    // Octant 1..8 of the view heading: 0..44 gives 1, 315..359 gives 8.
    int octant = 1 + h / 45;

    // Whole nautical miles, so the bounds change only when visibility crosses a whole mile.
    int vis_nm = static_cast<int>(atm.vis * con.mtrstonm);
    if (scn.abovetops != last_above || scn.belowbases != last_below || atm.cld_type != last_cld ||
        env.i_viewpoint != bound_i || env.j_viewpoint != bound_j || octant != bound_octant || v != bound_view ||
        vis_nm != bound_vis_nm || moved) {
        bound_i = env.i_viewpoint;
        bound_j = env.j_viewpoint;
        bound_octant = octant;
        bound_view = v;
        bound_vis_nm = vis_nm;
        bounds_stale = 1;
        // The airport is re-chosen only on a bounds change; the tower view is left out, since its
        // eye is placed from msc.loc_index.
        if (uses_terrain() && v != VIEW_TOWER && v != VIEW_RUNWAY && v != VIEW_CIRCLE) choose_current_airport(h);
    }

    // Before last_above and last_below are updated, since it compares with them.
    nudge_frame_period();
    last_above = scn.abovetops;
    last_below = scn.belowbases;
    last_cld = atm.cld_type;

    set_visibility();
    rain_on_the_windscreen(v);
    find_decks();
    find_roof();
    // Lightning only in storms above level 1.
    if (atm.rain_tstm > 1.0f) manage_strike();
}

static void draw_outside_view()
{
    int v = set.view_type;
    int overcast = atm.cld_type != 0;
    int temp = static_cast<int>(atm.temp_SL);
    // The palette is rebuilt only when one of its inputs changes; temperature counts in whole
    // degrees.
    if (scn.abovetops != pal_above || atm.cld_type != pal_cld || scn.time != pal_time || temp != pal_temp ||
        scn.lamp != pal_lamp || rel.clights != pal_clights || pln.paneltype != pal_panel) {
        set_palette_for_conditions(0);
        pal_above = scn.abovetops;
        pal_cld = atm.cld_type;
        pal_time = scn.time;
        pal_temp = temp;
        pal_lamp = scn.lamp;
        pal_clights = rel.clights;
        pal_panel = pln.paneltype;
    }

    // Buildings are re-sorted when asked, or when the eye has moved more than 200 m on either axis
    // since the last sort, and only when they are drawn.
    if ((scn.belowbases || !overcast) &&
        (obs_twr_update || std::fabs(con.VIEW_loc_x - sort_x) > RESORT_MOVE ||
         std::fabs(con.VIEW_loc_y - sort_y) > RESORT_MOVE)) {
        sort_obs_twr();
        obs_twr_update = 0;
    }
    // Bounds are computed here from the octant update_scene stored, and only after it marked them
    // stale.
    if (bounds_stale) {
        set_bounds(bound_octant);
        bounds_stale = 0;
    }

    // A runway is straight in when the view heading is within 90 degrees of its heading. Example:
    // view 10, runway 350 gives -340, wrapped to 20: straight in.
    if (env.apt_list_max >= 0) {
        int h = view_heading(v);
        int count = runway_count();
        for (int r = 0; r < count; r++)
            scn.straightin[r] = std::abs(intwrap(h - apt_hdng[msc.loc_index][r], -179, 180)) < 90;
    }

    // Lightning lights the cloud from below; above the tops the sky stays as it is.
    scn.base_color = !overcast || scn.abovetops ? COL_SKY : COL_CLOUD_BOTTOM;
    // A strike lights the view white, but only below the tops.
    if (atm.strike_lighting && !scn.abovetops) scn.base_color = COL_WHITE_FIXED;

    int replay = v == VIEW_REPLAY;
    // Window geometry is redone only when the replay or helicopter state changes.
    if (replay != geo_replay || pln.is_heli != geo_heli) {
        set_mon(replay, 1.0f);
        geo_replay = replay;
        geo_heli = pln.is_heli;
    }
    // Draws into gworld 1 in the replay, 0 otherwise, cleared to the base colour.
    MACIBM_settogworld(replay, static_cast<int>(con.gwor_x_size), static_cast<int>(con.gwor_y_size), scn.base_color, 1);
    X_LFT = con.off_int_lft;
    Y_TOP = con.off_int_top;
    X_RGT = con.off_int_rgt;
    Y_BOT = con.off_int_bot;

    draw_scene(v);
    if (replay) plot_flight_path();
    draw_overlays(v);
    draw_texts();
    show_picture(replay);
}

void start_looking()
{
    update_scene();
    draw_outside_view();
}

// Index box of the terrain grid to draw: points within radius R, cut behind the eye.
static void terrain_bounds(int octant, int v)
{
    // Radius of terrain drawn: 20 km from the satellite, 1.5 times the reduced visibility in the
    // replay, else 1.5 times visibility plus one second of flight. Example: 10 nm (18520 m) gives
    // 27780 m plus flt.v. Never under 1 nm.
    float R;
    if (v == VIEW_SATELLITE)
        R = SATELLITE_Z;
    else if (v == VIEW_REPLAY)
        R = atm.vis_effective * 1.5f;
    else
        R = atm.vis * 1.5f + flt.v;
    R = fltmax2(R, con.nmtomtrs);
    // Starts inverted so the first point in range sets each bound; row and column 0 are never in
    // range.
    int i1 = GRID_I - 2, i2 = 0, j1 = GRID_J - 2, j2 = 0;
    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++) {
            float dx = planex[i][j] - con.VIEW_loc_x, dy = planey[i][j] - con.VIEW_loc_y;
            // Square test first; invrange then keeps only points inside the circle.
            if (i == 0 || j == 0 || std::fabs(dx) >= R || std::fabs(dy) >= R) {
                invrange[i][j] = 0;
                continue;
            }
            i1 = i < i1 ? i : i1;
            i2 = i > i2 ? i : i2;
            j1 = j < j1 ? j : j1;
            j2 = j > j2 ? j : j2;
            invrange[i][j] = pythag(dx, dy) < R;
        }
    // Cuts the half behind the eye, one point past the eye's cell; the satellite view keeps the
    // whole circle.
    if (v != VIEW_SATELLITE) {
        if (octant == 2 || octant == 3) i1 = env.i_viewpoint - 1;
        if (octant == 4 || octant == 5) j2 = env.j_viewpoint + 1;
        if (octant == 6 || octant == 7) i2 = env.i_viewpoint + 1;
        if (octant == 1 || octant == 8) j1 = env.j_viewpoint - 1;
    }
    // Widened by one point and clamped to 0..GRID_I-2, the range of cell corners.
    scn.i1_plot_bound = intlim(i1 - 1, 0, GRID_I - 2);
    scn.i2_plot_bound = intlim(i2 + 1, 0, GRID_I - 2);
    scn.j1_plot_bound = intlim(j1 - 1, 0, GRID_J - 2);
    scn.j2_plot_bound = intlim(j2 + 1, 0, GRID_J - 2);
}

static void lattice_bounds(int octant, int v)
{
    // Approximate lattice cell size: the span of the first row and column divided by the point
    // count.
    float width = (cloudx[CLOUD_I - 1][0] - cloudx[0][0]) / static_cast<float>(CLOUD_I);
    float height = (cloudy[0][CLOUD_J - 1] - cloudy[0][0]) / static_cast<float>(CLOUD_J);
    int ic = 0, jc = 0;
    // With zero or negative cell size the eye's cell stays at 0.
    if (width > 0.0f && height > 0.0f) {
        ic = flt_to_int((con.VIEW_loc_x - cloudx[0][0]) / width);
        jc = flt_to_int((con.VIEW_loc_y - cloudy[0][0]) / height);
    }
    int i1 = 0, i2 = CLOUD_I - 1, j1 = 0, j2 = CLOUD_J - 1;
    if (v == VIEW_SATELLITE && width > 0.0f && height > 0.0f) {
        // Satellite: cells within SATELLITE_Z of the eye on each side.
        int ni = flt_to_int(SATELLITE_Z / width) + 1, nj = flt_to_int(SATELLITE_Z / height) + 1;
        i1 = ic - ni;
        i2 = ic + ni;
        j1 = jc - nj;
        j2 = jc + nj;
    } else if (v != VIEW_SATELLITE) {
        if (octant == 2 || octant == 3) i1 = ic - 2;
        if (octant == 4 || octant == 5) j2 = jc + 2;
        if (octant == 6 || octant == 7) i2 = ic + 2;
        if (octant == 1 || octant == 8) j1 = jc - 2;
    }
    scn.i1_plot_bound = intlim(i1, 0, CLOUD_I - 2);
    scn.i2_plot_bound = intlim(i2, 0, CLOUD_I - 2);
    scn.j1_plot_bound = intlim(j1, 0, CLOUD_J - 2);
    scn.j2_plot_bound = intlim(j2, 0, CLOUD_J - 2);
}

// The airport ahead (bearing within 45 deg of the view) or within 3 nm that is nearest.
static void choose_current_airport(int heading)
{
    int best = -1;
    float best_d = 0.0f;
    for (int a = 0; a <= env.aptmax && a < APT_DIM; a++) {
        if (!apt_inreg[a]) continue;
        float dx = x_with_latlon(apt_lat[a][0], apt_lon[a][0]) - con.VIEW_loc_x;
        float dy = y_with_lat(apt_lat[a][0]) - con.VIEW_loc_y;
        float d = pythag(dx, dy);
        // Bearing in whole degrees from north toward east.
        int bearing = static_cast<int>(std::atan2(dx, dy) * con.radtodeg);
        int ahead = std::abs(intwrap(bearing - heading, -179, 180)) <= 45;
        // An airport outside the 45 degree cone counts only within 3 nm.
        if (!ahead && d >= 3.0f * con.nmtomtrs) continue;
        if (best >= 0 && d >= best_d) continue;
        best = a;
        best_d = d;
    }
    // setnewlocale runs only when the choice changes.
    if (best >= 0 && best != msc.loc_index) {
        msc.loc_index = best;
        setnewlocale();
        obs_twr_update = 1;  // its hangars and tower join the building order next frame
    }
}

// Far-to-near sweep of one axis over lo..hi: ascending when far is at the low end.
static void sweep_axis(int lo, int hi, int far_low, int& start, int& stop, int& inc)
{
    // Covers cells lo..hi-1 from the far end. Example: lo 2, hi 10, far low gives start 2, stop
    // 10, step 1; far high gives start 9, stop 1, step -1.
    start = far_low ? lo : hi - 1;
    stop = far_low ? hi - 1 : lo;
    inc = stop > start ? 1 : -1;
    stop += inc;
}

void set_bounds(int octant)
{
    int v = set.view_type;
    octant = intlim(octant, 1, 8);
    // Octants 2, 3, 6 and 7 sweep with the i axis outer.
    scn.vlines = octant == 2 || octant == 3 || octant == 6 || octant == 7;
    // Pairs of octants: 1-2 give 1, 3-4 give 2, 5-6 give 3, 7-8 give 4. The i axis is far at its
    // low end for 3 and 4, the j axis for 2 and 3.
    scn.sweepcon = (octant + 1) / 2;

    if (uses_terrain()) {
        terrain_bounds(octant, v);
    } else {
        lattice_bounds(octant, v);
    }

    int cs, ce, ci, rs, re, ri;
    sweep_axis(scn.i1_plot_bound, scn.i2_plot_bound, scn.sweepcon >= 3, cs, ce, ci);
    sweep_axis(scn.j1_plot_bound, scn.j2_plot_bound, scn.sweepcon == 2 || scn.sweepcon == 3, rs, re, ri);
    if (scn.vlines) {
        scn.plot_i_start = cs, scn.plot_i_stop = ce, scn.i_inc = ci;
        scn.plot_j_start = rs, scn.plot_j_stop = re, scn.j_inc = ri;
    } else {
        scn.plot_i_start = rs, scn.plot_i_stop = re, scn.i_inc = ri;
        scn.plot_j_start = cs, scn.plot_j_stop = ce, scn.j_inc = ci;
    }
}

// Lists every building within atm.vis nearest first in obs_ind, with obs_max one less than their
// count (-1 for none), and flags towers within atm.vis; records the eye position for the 200 m
// resort test.
void sort_obs_twr()
{
    static float dist[OBS_DIM];
    sort_x = con.VIEW_loc_x;
    sort_y = con.VIEW_loc_y;
    int count = 0;
    for (int n = 0; n < OBS_DIM; n++) {
        if (obs_type[n] == 0) continue;
        float d = pythag(obs_x[n] - sort_x, obs_y[n] - sort_y);
        // Buildings beyond visibility are left out of the list altogether.
        if (d >= atm.vis) continue;
        // Insertion keeps equal distances in index order.
        int k = count;
        while (k > 0 && dist[k - 1] > d) {
            dist[k] = dist[k - 1];
            obs_ind[k] = obs_ind[k - 1];
            k--;
        }
        dist[k] = d;
        obs_ind[k] = n;
        count++;
    }
    scn.obs_max = count - 1;
    for (int n = 0; n < TWR_DIM; n++)
        twr_inrange[n] = twr_type[n] != 0.0f && pythag(twr_x[n] - sort_x, twr_y[n] - sort_y) < atm.vis;
}

}  // namespace sylvair
