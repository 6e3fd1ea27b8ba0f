// radio_nav_test.cpp -- the receivers over a small navaid database: station choice, VOR and ILS
// deflections with TO/FROM, markers, the ADF needle, GPS course and distance, the Morse
// schedule, the tuning steps and the radar altimeter's dial and callout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "panel/panel_draw.h"
#include "panel/panel_fixture.h"
#include "panel/radio_nav.h"
#include "panel/radio_stack.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {
namespace {

class radio_test : public panel_test {
protected:
    void SetUp() override
    {
        panel_test::SetUp();
        env.lat_sou = 34;
        env.lon_wes = -118;
        for (auto& col : env.lonwes_ref)
            for (float& ref : col) ref = -118.0f;
        navaids = 0;
        env.navmax = -1;
        reset_radios();
    }

    // A navaid of the database; returns its index.
    int add(int type, float lat, float lon, float elev_m, int f1, int f2, int hdng, const char* id)
    {
        int n = navaids++;
        nav_type[n] = type;
        nav_lat[n] = lat;
        nav_lon[n] = lon;
        nav_z[n] = elev_m;
        nav_f1[n] = f1;
        nav_f2[n] = f2;
        nav_hdng[n] = hdng;
        std::memcpy(nav_id[n], id, 4);
        nav_id[n][4] = 0;
        nav_inreg[n] = 1;
        env.navmax = n;
        return n;
    }

    // The aircraft at (lat, lon), h metres above sea level, heading psi true.
    static void place(float lat, float lon, float h, float psi)
    {
        flt.lat = lat;
        flt.lon = lon;
        flt.x = x_with_latlon(lat, lon);
        flt.y = y_with_lat(lat);
        flt.h = h;
        flt.z = h;
        flt.psi = psi;
    }

    // The point d nautical miles from (lat, lon) on true bearing b in the local frame.
    static void offset(float lat, float lon, float b, float d, float& out_lat, float& out_lon)
    {
        float x = x_with_latlon(lat, lon) + d * con.nmtomtrs * std::sin(b * con.degtorad);
        float y = y_with_lat(lat) + d * con.nmtomtrs * std::cos(b * con.degtorad);
        out_lat = lat_with_y(y);
        out_lon = -118.0f + x / (con.nmtomtrs * 60.0f * std::cos(out_lat * con.degtorad));
    }

    int navaids;
};

constexpr float VOR_LAT = 34.5f, VOR_LON = -117.5f;

TEST_F(radio_test, vor_deflection_and_to_from_around_the_station)
{
    add(NAV_VOR, VOR_LAT, VOR_LON, 300.0f, 112, 20, 0, "PDZ ");
    nav.nf[1] = 112;
    nav.nf100[1] = 20;
    struct row {
        float bearing_from_station, nm;  // where the aircraft is
        float obs;                       // deg magnetic
        int mvar;                        // deg east
        int ntf;
        float hdef;
        const char* what;
    };
    static const row rows[] = {
        {180.0f, 10.0f, 0.0f, 0, 1, 0.0f, "south on the inbound course"},
        {180.0f, 10.0f, 348.0f, 12, 1, 0.0f, "the same with 12 deg east: magnetic 348 is true 360"},
        {177.0f, 10.0f, 0.0f, 0, 1, -3.0f, "east of the course: needle left"},
        {183.0f, 10.0f, 0.0f, 0, 1, 3.0f, "west of the course: needle right"},
        {170.0f, 10.0f, 0.0f, 0, 1, -5.0f, "far off: needle on its stop"},
        {0.0f, 10.0f, 0.0f, 0, 2, 0.0f, "north on the outbound course: FROM"},
        {3.0f, 10.0f, 0.0f, 0, 2, -3.0f, "east of the outbound course: FROM, needle left"},
        {90.0f, 10.0f, 0.0f, 0, 1, -5.0f, "abeam at exactly 90 deg: still TO"},
        {89.0f, 10.0f, 0.0f, 0, 2, -5.0f, "just past abeam: FROM"},
        {180.0f, 80.0f, 0.0f, 0, 0, 0.0f, "beyond range at 1000 m (68 nm): no signal"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        float lat, lon;
        offset(VOR_LAT, VOR_LON, r.bearing_from_station, r.nm, lat, lon);
        place(lat, lon, 1000.0f, 0.0f);
        nav.obs[1] = r.obs;
        env.mvar = r.mvar;
        setnav(RX_NAV1);
        nav_deviations();
        EXPECT_EQ(nav.ntf[1], r.ntf);
        EXPECT_NEAR(nav.hdef[1], r.hdef, 0.15f);
        if (r.ntf) {
            EXPECT_EQ(nav.ilsgs[1], 9);
            EXPECT_EQ(std::strncmp(nav.nav_id[1], "PDZ ", 4), 0);
        }
    }
}

TEST_F(radio_test, vor_range_grows_with_height)
{
    add(NAV_VOR, VOR_LAT, VOR_LON, 300.0f, 112, 20, 0, "PDZ ");
    nav.nf[1] = 112;
    nav.nf100[1] = 20;
    float lat, lon;
    offset(VOR_LAT, VOR_LON, 180.0f, 100.0f, lat, lon);  // 100 nm: beyond the 53 nm of sea level
    place(lat, lon, 0.0f, 0.0f);
    setnav(RX_NAV1);
    EXPECT_EQ(nav.goodnav[1], 0);
    place(lat, lon, 20000.0f * con.fttomtrs, 0.0f);  // about 133 nm at 20,000 ft
    setnav(RX_NAV1);
    EXPECT_EQ(nav.goodnav[1], 1);
}

// An ILS like KSBD's runway 06: localizer beyond the far end, course 067 true, the glideslope
// antenna on the centreline 1.7 nm before it.
constexpr float LOC_LAT = 34.101831f, LOC_LON = -117.216604f;
constexpr float GS_NM = 1.7f;
constexpr float FIELD = 353.0f;  // m

TEST_F(radio_test, localizer_and_glideslope_deflections_on_and_off_the_approach)
{
    float gs_lat, gs_lon;
    offset(LOC_LAT, LOC_LON, 247.0f, GS_NM, gs_lat, gs_lon);
    add(NAV_ILS, LOC_LAT, LOC_LON, FIELD, 109, 70, 67, "ISBD");
    add(NAV_GS, gs_lat, gs_lon, FIELD, 109, 70, 67, "ISBD");
    nav.nf[1] = 109;
    nav.nf100[1] = 70;
    struct row {
        float bearing_from_loc, gs_nm, angle;  // where: from the localizer, then path angle
        float psi;
        int ntf, ilsgs;
        float hdef, vdef;
        const char* what;
    };
    static const row rows[] = {
        {247.0f, 5.0f, 3.0f, 67.0f, 1, 3, 0.0f, 0.0f, "on the localizer and on the glide path"},
        {247.0f, 5.0f, 4.0f, 67.0f, 1, 3, 0.0f, 1.0f, "a degree high"},
        {247.0f, 5.0f, 2.5f, 67.0f, 1, 3, 0.0f, -0.5f, "half a degree low"},
        {247.0f, 5.0f, 8.0f, 67.0f, 1, 3, 0.0f, 2.0f, "far above: on the stop"},
        {250.0f, 5.0f, 3.0f, 67.0f, 1, 3, 3.0f, 0.0f, "north of the centreline: needle right"},
        {244.0f, 5.0f, 3.0f, 67.0f, 1, 3, -3.0f, 0.0f, "south of the centreline: needle left"},
        {230.0f, 5.0f, 3.1f, 67.0f, 1, 3, -5.0f, 0.0f, "far south, a little further from the glideslope: needle on its stop"},
        {247.0f, 5.0f, 3.0f, 247.0f, 1, 0, 0.0f, 0.0f, "heading away: the glideslope is not taken"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        float lat, lon;
        offset(LOC_LAT, LOC_LON, r.bearing_from_loc, GS_NM + r.gs_nm, lat, lon);
        place(lat, lon, FIELD + r.gs_nm * con.nmtomtrs * std::tan(r.angle * con.degtorad), r.psi);
        setnav(RX_NAV1);
        nav_deviations();
        EXPECT_EQ(nav.goodnav[1], 1);
        EXPECT_EQ(nav.ntf[1], r.ntf);
        EXPECT_EQ(nav.ilsgs[1], r.ilsgs);
        EXPECT_NEAR(nav.hdef[1], r.hdef, 0.05f);
        EXPECT_NEAR(nav.vdef[1], r.vdef, 0.05f);
    }
    // Past the localizer antenna, flying on: no localizer is heard at all.
    float lat, lon;
    offset(LOC_LAT, LOC_LON, 67.0f, 2.0f, lat, lon);
    place(lat, lon, FIELD + 300.0f, 67.0f);
    setnav(RX_NAV1);
    nav_deviations();
    EXPECT_EQ(nav.goodnav[1], 0);
    EXPECT_EQ(nav.ntf[1], 0);
    EXPECT_EQ(nav.hdef[1], 0.0f);
    // Tuned on the approach side, then flown past the antenna: behind it the signal is gone.
    offset(LOC_LAT, LOC_LON, 247.0f, 1.0f, lat, lon);
    place(lat, lon, FIELD + 300.0f, 67.0f);
    setnav(RX_NAV1);
    offset(LOC_LAT, LOC_LON, 67.0f, 1.0f, lat, lon);
    place(lat, lon, FIELD + 300.0f, 67.0f);
    nav_deviations();
    EXPECT_EQ(nav.ntf[1], 0);
    EXPECT_EQ(nav.hdef[1], 0.0f);
    EXPECT_EQ(nav.vdef[1], 0.0f);
}

TEST_F(radio_test, station_choice_on_a_shared_frequency)
{
    int far_vor = add(NAV_VOR, 34.9f, -117.5f, 0.0f, 113, 60, 0, "FAR ");
    int near_vor = add(NAV_VOR, 34.3f, -117.5f, 0.0f, 113, 60, 0, "NEAR");
    add(NAV_VOR, 34.1f, -117.5f, 0.0f, 113, 65, 0, "OTHR");  // nearest, but on another channel
    nav.nf[1] = 113;
    nav.nf100[1] = 60;
    place(34.0f, -117.5f, 500.0f, 0.0f);
    setnav(RX_NAV1);
    EXPECT_EQ(std::strncmp(nav.nav_id[1], "NEAR", 4), 0);
    EXPECT_FLOAT_EQ(nav.vory[1], y_with_lat(nav_lat[near_vor]));
    // Past the nearer one's range the far one is still out of range: nothing.
    place(33.0f, -117.5f, 0.0f, 0.0f);
    setnav(RX_NAV1);
    EXPECT_EQ(nav.goodnav[1], 0);
    (void)far_vor;
    // A VOR and a localizer on one frequency: the VOR is reported.
    add(NAV_ILS, 34.05f, -117.5f, 0.0f, 113, 60, 0, "ILOC");
    place(34.0f, -117.5f, 500.0f, 0.0f);
    setnav(RX_NAV1);
    EXPECT_EQ(nav.ilsgs[1], 9);
    EXPECT_EQ(std::strncmp(nav.nav_id[1], "NEAR", 4), 0);
}

TEST_F(radio_test, markers_light_and_beep_in_their_rhythm)
{
    add(NAV_OM, 34.2f, -117.4f, 0.0f, 75, 0, 67, "ISBD");
    add(NAV_MM, 34.3f, -117.4f, 0.0f, 75, 0, 67, "ISBD");
    EXPECT_EQ(over_marker(NAV_OM), 0);
    place(34.203f, -117.403f, 500.0f, 67.0f);
    EXPECT_EQ(over_marker(NAV_OM), 1);
    EXPECT_EQ(over_marker(NAV_MM), 0);
    place(34.302f, -117.4f, 500.0f, 67.0f);
    EXPECT_EQ(over_marker(NAV_MM), 1);
    place(34.304f, -117.4f, 500.0f, 67.0f);
    EXPECT_EQ(over_marker(NAV_MM), 0);  // the middle marker's box is 0.003 degrees

    // Over the outer marker: one dash per ten-tick cycle, the light lit for ticks 0..4.
    place(34.2f, -117.4f, 500.0f, 67.0f);
    flt.onsurface = 0;
    nav.radout = RX_COM0;  // no identifier
    int lit = 0, dark = 0;
    ins.tickle_all = 1;
    for (int pass = 0; pass < 30; pass++) {
        msc.cntr10 = (9 + pass) % 10;
        update_morse();
        ins.tickle_all = 0;
        if (msc.cntr10 == 2) lit += marker_lit(0);
        if (msc.cntr10 == 7) dark += marker_lit(0);
    }
    EXPECT_EQ(nsnd.dashes, 3);  // tick 0 of each cycle once the flags are found at tick 9
    EXPECT_EQ(nsnd.dots, 0);
    EXPECT_EQ(lit, 3);
    EXPECT_EQ(dark, 0);
    EXPECT_EQ(marker_lit(1), 0);
}

TEST_F(radio_test, morse_identifier_schedule_and_repeat)
{
    int kinds[MORSE_SLOTS];
    float times[MORSE_SLOTS];
    build_morse_id("IAD ", 5.0f, kinds, times);
    struct slot {
        int kind;
        float t;
    };
    // I: dot dot; A: dot dash; D: dash dot dot; each followed by a 1 s gap, the blank by one too.
    static const slot want[] = {
        {MORSE_DOT, 0.0f},  {MORSE_DOT, 0.3f},  {MORSE_QUIET, 0.6f}, {MORSE_DOT, 1.6f},
        {MORSE_DASH, 1.9f}, {MORSE_QUIET, 2.4f}, {MORSE_DASH, 3.4f}, {MORSE_DOT, 3.9f},
        {MORSE_DOT, 4.2f},  {MORSE_QUIET, 4.5f}, {MORSE_QUIET, 5.5f},
    };
    for (int s = 0; s < static_cast<int>(std::size(want)); s++) {
        SCOPED_TRACE(s);
        EXPECT_EQ(kinds[s], want[s].kind);
        EXPECT_NEAR(times[s], 5.0f + want[s].t, 1e-4f);
    }
    for (int s = static_cast<int>(std::size(want)); s < MORSE_SLOTS; s++) EXPECT_EQ(kinds[s], MORSE_QUIET);

    // Selected and received, it plays every 10 s: three starts in 25 s.
    add(NAV_VOR, 34.2f, -117.5f, 0.0f, 112, 20, 0, "IAD ");
    nav.nf[0] = 112;
    nav.nf100[0] = 20;
    place(34.0f, -117.5f, 500.0f, 0.0f);
    setnav(RX_NAV0);
    nav.radout = RX_NAV0;
    for (int f = 0; f <= 500; f++) {
        msc.elap_time = 0.05f * static_cast<float>(f);
        update_morse();
    }
    EXPECT_EQ(nsnd.dots, 15);
    EXPECT_EQ(nsnd.dashes, 6);
    // Not selected: silence.
    nav.radout = RX_NAV1;
    int dots = nsnd.dots;
    for (int f = 501; f <= 800; f++) {
        msc.elap_time = 0.05f * static_cast<float>(f);
        update_morse();
    }
    EXPECT_EQ(nsnd.dots, dots);
}

TEST_F(radio_test, adf_needle_points_at_the_ndb)
{
    int ndb = add(NAV_NDB, 34.0f, -117.4f, 0.0f, 338, 0, 0, "SB  ");
    add(NAV_NDB, 34.0f, -117.0f, 0.0f, 339, 0, 0, "XX  ");
    nav.adf1 = 3;
    nav.adf2 = 3;
    nav.adf3 = 8;
    place(34.0f, -117.5f, 500.0f, 0.0f);  // heading north, the NDB due east
    setnav(RX_ADF);
    ASSERT_EQ(nav.goodnav[RX_ADF], 1);
    EXPECT_FLOAT_EQ(nav.adfx, x_with_latlon(nav_lat[ndb], nav_lon[ndb]));
    EXPECT_EQ(std::strncmp(nav.nav_id[RX_ADF], "SB  ", 4), 0);
    paint_window(MARK);
    ins.tickle_all = 1;
    for (int f = 0; f < 30; f++) {  // the needle turns at 90 deg/s
        update_ADF();
        ins.tickle_all = 0;
    }
    int x = ins.x_loc[8], cy = ins.y_loc[8] - 14;
    EXPECT_EQ(at(x + 20, cy), PCOL_YELLOW);  // the shaft, right of the centre
    EXPECT_EQ(at(x - 20, cy), PCOL_YELLOW);  // and its tail
    EXPECT_NE(at(x, cy - 20), PCOL_YELLOW);
    // Retuned to nothing: no signal, but the needle keeps the last station.
    nav.adf3 = 0;
    setnav(RX_ADF);
    EXPECT_EQ(nav.goodnav[RX_ADF], 0);
    EXPECT_FLOAT_EQ(nav.adfx, x_with_latlon(nav_lat[ndb], nav_lon[ndb]));
}

TEST_F(radio_test, gps_course_and_distance_are_great_circle)
{
    // References: the aviation formulary's LAX to JFK (course 66 deg, 2144 nm on a sphere of 60 nm
    // to the degree) and short legs along the axes.
    struct row {
        float lat1, lon1, lat2, lon2, crs, nm;
    };
    static const row rows[] = {
        {33.95f, -118.4f, 40.633333f, -73.783333f, 65.89f, 2143.6f},
        {0.0f, 0.0f, 0.0f, 1.0f, 90.0f, 60.0f},
        {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 60.0f},
        {60.0f, 10.0f, 60.0f, 9.0f, 270.43f, 30.0f},
        {34.1f, -117.2f, 33.9f, -117.2f, 180.0f, 12.0f},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.lat2);
        flt.lat = r.lat1;
        flt.lon = r.lon1;
        nav.gps_lat = r.lat2;
        nav.gps_lon = r.lon2;
        float crs, dis;
        get_gps_data(&crs, &dis);
        EXPECT_NEAR(crs, r.crs, 0.05f);
        EXPECT_NEAR(dis * con.mtrstonm, r.nm, 0.01f * r.nm + 0.01f);
    }
}

TEST_F(radio_test, gps_locks_the_course_and_shows_cross_track)
{
    pln.supptype = 4;  // a panel with a GPS receiver
    int vor = add(NAV_VOR, 34.5f, -117.5f, 0.0f, 112, 20, 0, "PDZ ");
    nav.gps_index_mode = 3;
    nav.gps_index = vor;
    ins.lock_GPS = 1;
    place(34.0f, -117.5f, 1000.0f, 0.0f);
    tune_all_radios();
    EXPECT_EQ(ins.lock_GPS, 0);
    EXPECT_NEAR(nav.gps_lock_crs, 0.0f, 0.01f);
    // 15 nm out, half a degree east of the line: the needle shows the course to the left.
    float east_nm = 15.0f * std::tan(0.5f * con.degtorad);
    place(34.25f, -117.5f + east_nm / 60.0f / std::cos(34.375f * con.degtorad), 1000.0f, 0.0f);
    nav_deviations();
    EXPECT_NEAR(nav.hdef[0], -0.5f * 15.0f / 57.3f * 4.0f, 0.02f);
}

TEST_F(radio_test, gps_index_of_another_database_moves_to_the_first_waypoint)
{
    pln.supptype = 4;
    env.aptmax = 2;
    apt_type[0] = 2;  // not a waypoint kind
    apt_type[1] = apt_type[2] = 1;
    apt_lat[1][0] = 34.1f;
    apt_lon[1][0] = -117.2f;
    std::memcpy(apt_id[1], "KSBD", 5);
    nav.gps_index_mode = 1;
    nav.gps_index = 1600;  // the factory index of a bigger database
    place(34.0f, -117.2f, 500.0f, 0.0f);
    tune_all_radios();
    EXPECT_EQ(nav.gps_index, 1);
    EXPECT_EQ(nav.gps_id[0], 11 + 'K' - 'A');
    EXPECT_EQ(nav.gps_id[3], 11 + 'D' - 'A');
    EXPECT_NEAR(nav.gps_lock_crs, 0.0f, 0.01f);  // locked on the new waypoint, due north
    EXPECT_NEAR(nav.gps_dis * con.mtrstonm, 6.0f, 0.01f);
}

TEST_F(radio_test, tuning_steps_wrap_at_the_band_edges)
{
    struct row {
        void (*step)(int*, int, int);
        int from, by, to;
    };
    static const row rows[] = {
        {NAVinc, 117, 1, 108}, {NAVinc, 108, -1, 117}, {NAVinc, 112, 1, 113},
        {HUNinc, 95, 5, 0},    {HUNinc, 0, -5, 95},    {HUNinc, 45, 5, 50},
        {COMinc, 134, 1, 118}, {COMinc, 118, -1, 134}, {ADFinc, 9, 1, 0},
        {ADFinc, 0, -1, 9},    {XPNinc, 7, 1, 0},      {XPNinc, 0, -1, 7},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.from);
        int v = r.from;
        r.step(&v, RX_NAV1, r.by);
        EXPECT_EQ(v, r.to);
    }
    nav.vol[1] = 0.95f;
    VOLinc(1, 0.1f);
    EXPECT_FLOAT_EQ(nav.vol[1], 1.0f);
    VOLinc(1, -0.1f);
    EXPECT_FLOAT_EQ(nav.vol[1], 0.9f);
}

TEST_F(radio_test, radio_stack_knobs_step_by_mouse)
{
    pln.supptype = 1;
    nav.nf[0] = 117;
    nav.nf100[1] = 95;
    nav.tran3 = 7;
    radio_clicks(osrad + 600, 352);  // upper half of NAV 1's megahertz knob
    EXPECT_EQ(nav.nf[0], 108);
    radio_clicks(osrad + 620, 415);  // lower half of NAV 2's hundredths knob
    EXPECT_EQ(nav.nf100[1], 90);
    radio_clicks(osrad + 605, 447);  // upper half of the third transponder digit
    EXPECT_EQ(nav.tran3, 0);
    radio_clicks(osrad + 590, 282);  // the audio panel: NAV 2
    EXPECT_EQ(nav.radout, RX_NAV1);
    radio_clicks(osrad + 545, 282);  // ADF
    EXPECT_EQ(nav.radout, RX_ADF);
    radio_clicks(osrad + 630, 305);  // DME from NAV 2
    EXPECT_EQ(nav.dmesel, 1);
}

TEST_F(radio_test, radar_altimeter_dial_and_minimums_callout)
{
    struct row {
        float ft;
        int angle;
    };
    static const row rows[] = {{0.0f, 0}, {250.0f, 90}, {500.0f, 180}, {1500.0f, 216}, {2500.0f, 252}, {9000.0f, 252}};
    for (const row& r : rows) EXPECT_EQ(radalt_dial_angle(r.ft), r.angle) << r.ft;

    pln.supptype = 4;
    pln.mgearz = -1.0f;
    ins.radalt_ft = 200.0f;
    env.localh = 300.0f;
    float heights[] = {400.0f, 250.0f, 150.0f, 100.0f, 150.0f, 300.0f, 190.0f};
    int calls[] = {0, 0, 1, 1, 1, 1, 2};
    for (int k = 0; k < 7; k++) {
        flt.h = env.localh + 1.0f + heights[k] * con.fttomtrs;
        update_radalt();
        EXPECT_EQ(nsnd.minimums, calls[k]) << heights[k];
    }
}

TEST_F(radio_test, glideslope_callout_when_low_on_the_ils)
{
    float gs_lat, gs_lon;
    offset(LOC_LAT, LOC_LON, 247.0f, GS_NM, gs_lat, gs_lon);
    add(NAV_ILS, LOC_LAT, LOC_LON, FIELD, 109, 70, 67, "ISBD");
    add(NAV_GS, gs_lat, gs_lon, FIELD, 109, 70, 67, "ISBD");
    pln.bitchinbettyEQ = 1;
    msc.warn_bb = 1;
    nav.nf[1] = 109;
    nav.nf100[1] = 70;
    float lat, lon;
    offset(gs_lat, gs_lon, 247.0f, 2.0f, lat, lon);
    env.localh = FIELD;
    flt.vu = -3.0f;
    place(lat, lon, FIELD + 2.0f * con.nmtomtrs * std::tan(3.0f * con.degtorad), 67.0f);
    setnav(RX_NAV1);
    msc.elap_time = 100.0f;
    nav_deviations();  // established
    EXPECT_EQ(nsnd.glideslope, 0);
    place(lat, lon, FIELD + 2.0f * con.nmtomtrs * std::tan(1.5f * con.degtorad), 67.0f);  // 1.5 deg low
    for (int k = 0; k < 30; k++) {  // 3 s of events
        msc.elap_time = 100.0f + 0.1f * static_cast<float>(k);
        nav_deviations();
    }
    EXPECT_EQ(nsnd.glideslope, 2);  // at most every 2 s
}

}  // namespace
}  // namespace sylvair
