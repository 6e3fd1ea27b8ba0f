// panel_state.h -- panel state ins and radio navigation state nav.
#pragma once

#include <type_traits>

namespace sylvair {

// Written by the panel, the panel controls, the aircraft loader and the start-up defaults.
struct inststruct {
    int v_tape_col[5][90];       // colour table of vertical tape displays
    int h_tape_col0[200][12], h_tape_col1[360][12], h_tape_col2[360][12];  // horizontal tapes
    int nav_pic[4][10][10];      // one-bit symbol pictures of the map displays
    float indtoASI;              // airspeed-needle deg per unit of powered airspeed
    float msctoVVI;              // vertical-speed-needle deg per m/s
    float tactoINS, n1_toINS, mprtoINS, trqtoINS, ff_toINS;  // engine-gauge deflection per unit
    int avail[11];               // 1 if instrument i is on this panel
    int x_loc[11], y_loc[11];    // pixels, screen centre of instrument i
    int slat, sbrk, swee, vect, collect, thro[4], prop[4], mixt[4], flap;  // lever knob rows as drawn
    int tickle_all;              // redraw every dynamic element on the next update
    int tickle_gps, tickle_str, tickle_map, tickle_arg, tickle_rad, tickle_ecam;  // redraw requests
    int lock_GPS;                // GPS course lock
    int reply_level;             // transponder reply light state 0..3
    float reply_time1, reply_time2;  // s of elapsed time, start and end of the current reply
    int HUD_on, HOOP_on, radar_on, chute_on, jato_on, hook_down, antiice_on;  // panel switches
    int map_mode, arg_mode;      // EFIS map and moving-map modes
    float map_range, arg_range, rad_range;  // nm, display ranges
    int EFIS_wxr, EFIS_tcas;     // weather and traffic overlays of the EFIS map
    int ecam_mode;               // ECAM page
    float baro;                  // altimeter setting
    float radalt_ft;             // ft, radar-altimeter decision height bug
    int adf_card;                // rotatable ADF card setting
    float the180, phi180, psimag;  // deg, attitude and magnetic heading as the gyros show them
    int hud_brt, hud_col;        // head-up display brightness and colour
};

// Written by the radios, the panel controls, the autopilot and the preferences.
struct navstruct {
    float vorx[2], vory[2], vorz[2];  // m, VOR or localizer antenna received by NAV 0 / NAV 1
    float gsx[2], gsy[2], gsz[2];     // m, glideslope antenna
    float adfx, adfy;                 // m, NDB received by the ADF
    float ilscrs[2];                  // deg true, localizer course
    int ilsgs[2];                     // 9 VOR; else localizer with glide-slope angle deg (3, or 0 without)
    float hdef[2];                    // deg, lateral deviation -5..5 (NAV 0 with a GPS: cross-track)
    float vdef[2];                    // deg above the glide path, -2..2
    int ntf[2];                       // 0 no signal, 1 TO, 2 FROM
    float gps_lock_crs, gps_crs;      // deg true, locked and current course to the GPS waypoint
    float gps_dis;                    // m, horizontal distance to the GPS waypoint
    float vol[2];                     // volume knobs of the two NAV receivers 0..1
    int cf[2], cf100[2];              // COM frequency: MHz 118..134 and hundredths
    int nf[2], nf100[2];              // NAV frequency: MHz 108..117 and hundredths
    int adf1, adf2, adf3;             // ADF frequency digits, hundreds, tens, units of kHz
    int tran1, tran2, tran3, tran4;   // transponder code digits 0..7
    int goodnav[5];                   // receiver i found a station
    char nav_id[5][4];                // identifier of the station of receiver i
    float obs[2];                     // deg magnetic, selected course of each NAV receiver
    int hdsel;                        // deg, heading bug
    int dmesel;                       // NAV receiver whose station the DME reads
    int radout;                       // audio selection: 0, 1 NAV; 2, 3 COM; 4 ADF
    int gps_index_mode;               // GPS waypoint kind: 1 airport, 2 NDB, 3 VOR
    int gps_scroll_mode;              // GPS identifier editing: 0 off, 1..4 the letter changed
    int gps_index;                    // GPS waypoint in the airport or navaid arrays
    int gps_id[4];                    // identifier letters: 0 blank, 1..10 digits, 11..36 A..Z
    int gps_apt_index, gps_vor_index, gps_ndb_index;  // last waypoint of each kind
    float gps_lat, gps_lon;           // deg, waypoint position
};

static_assert(std::is_trivially_copyable_v<inststruct>);
static_assert(std::is_trivially_copyable_v<navstruct>);

extern inststruct ins;
extern navstruct nav;

}  // namespace sylvair
