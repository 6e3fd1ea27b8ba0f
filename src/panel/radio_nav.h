// radio_nav.h -- the navigation receivers: station search by frequency, VOR, localizer and
// glideslope deviations, the GPS course and distance, the marker beacons, the Morse
// identifier schedule and the sound requests of the radios.
#pragma once

#include <type_traits>

namespace sylvair {

// Receiver indices of the nav arrays, the readouts and the tuning steps.
constexpr int RX_NAV0 = 0;   // upper NAV receiver: VOR/glideslope indicator, RMI, autopilot NAV 1
constexpr int RX_NAV1 = 1;   // lower NAV receiver: the HSI
constexpr int RX_COM0 = 2;
constexpr int RX_COM1 = 3;
constexpr int RX_ADF = 4;
constexpr int RX_GPS = 5;
constexpr int RX_XPDR = 6;

constexpr int MORSE_SLOTS = 24;
constexpr int MORSE_QUIET = 0;
constexpr int MORSE_DOT = 1;
constexpr int MORSE_DASH = 2;

// The sounds the radios have played, counted: each count goes up by one as its sound starts.
// The panel cycle plays them (Morse and markers in update_morse, minimums in update_radalt);
// the glideslope callout comes from the per-event deviation step.
struct navsoundstruct {
    int dots;        // Morse and marker dots: sound 25 (beepme 8)
    int dashes;      // Morse and marker dashes: sound 26 (beepme 9)
    int glideslope;  // glideslope callouts: sound 15
    int minimums;    // minimums callouts: sound 16
    int key;         // what the Morse key sent last: MORSE_QUIET, MORSE_DOT or MORSE_DASH
};
static_assert(std::is_trivially_copyable_v<navsoundstruct>);
extern navsoundstruct nsnd;

// True bearing (deg -180..180) from the aircraft to the world point (x, y).
float bearing_to(float x, float y);
// Height of the main gear above the ground in feet, as the radar altimeter reads it (0..2500).
float radalt_height_ft();
// Finds the station for receiver 0, 1 (NAV), 4 (ADF) or 5 (GPS waypoint) at its frequency.
void setnav(int receiver);
// 1, lowering *best, when navaid n is on frequency (f1, f2) (a negative part matches
// anything), within range degrees and nearer than *best degrees; else 0.
int check_nav(int n, int f1, int f2, float* best, float range);
// True course (deg 0..360) and horizontal distance (m) from the aircraft to the GPS waypoint.
void get_gps_data(float* crs, float* dis);
// The GPS identifier code of a character: 0 blank, 1..10 the digits, 11..36 the letters.
int gps_letter_code(char c);
// The once-a-second radio step: every sixth call re-tunes the receivers the panel has.
void tune_radios();
// Re-tunes every receiver the panel has now (a new flight, a new frequency from a script).
void tune_all_radios();
// The per-event step: deviations and TO/FROM flags of both NAV receivers, the glideslope
// callout and, with a GPS, its cross-track deviation in hdef[0].
void nav_deviations();

// 1 while the aircraft is over a marker of kind NAV_OM, NAV_MM or NAV_IM of the loaded region.
int over_marker(int kind);
// The marker receiver at event tick 0..9: at tick 9 (airborne) it finds which markers it is over;
// each one received beeps and flashes in its own rhythm of the ten-tick cycle.
void marker_step(int tick);
// 1 while the light of marker 0 (outer), 1 (middle) or 2 (inner) is lit.
int marker_lit(int m);
// The Morse schedule of a four-character identifier from time now (s): slot kinds and start times.
void build_morse_id(const char* id, float now, int kinds[MORSE_SLOTS], float times[MORSE_SLOTS]);
// The Morse key, once a frame: when the identifier of the receiver the audio panel selects
// (NAV 0, NAV 1 or the ADF, with a station) is free, it starts again (every 10 s); each due
// dot or dash is sent.
void key_morse();
// Sends one dot or dash (MORSE_DOT, MORSE_DASH) to the sound engine; MORSE_QUIET sends nothing.
void key_beep(int kind);
// The receivers' startup state: no signal, no identifier keyed, no callout pending.
void reset_radios();

}  // namespace sylvair
