// atc.h -- the air-traffic controller: the request menu over the outside view, the answers to
// requests, radar and ILS vectoring, ATIS, the flight-plan phases and traffic chatter.
#pragma once

namespace sylvair {

constexpr int ATC_MAIN_MENU = 5;
constexpr int ATC_LIST_ATIS = 6;
constexpr int ATC_LIST_VECTORS = 9;
constexpr int ATC_LIST_LANDING = 10;
constexpr int ATC_LIST_ILS = 11;
constexpr int ATC_LIST_LOC = 12;

// 0 draws the menu into the outside view, 1 acts on a click at (msc.mx, msc.my).
void plot_atc_options(int click);
// Parses a request ("request vectors Ontario Intl", "declaring an emergency", ...) and answers.
void controller_respond(const char* request);
// 1: the pilot checks in on a new frequency; 0: the once-a-second upkeep of an active plan.
void handle_plan(int check_in);
void give_ATIS(int airport);
// Active runway of an airport: runway slot 0..2, end 1 or 2, whether an ILS serves it and
// that localizer's navaid index (-1 without).
void get_active_rway(int airport, int* rway, int* end, int* has_ils, int* loc);
// Phonetic word of a digit or capital letter ("" for anything else).
const char* get_phonetic(char c);

// Phrase builders: each appends to text (400 characters).
void start_command_string(char* text, int this_aircraft);
void app_freq(char* text, int mhz, int hundredths);
void app_squawk(char* text);
void app_current_rway_string(char* text, int airport);
void app_heading_string(char* text, int heading, int step);
void app_turn_string(char* text, int heading, int step);
void app_altimeter_string(char* text);
void app_wind_string(char* text, int airport);
void app_rand_plane(char* text);
// Appends a heading and altitude instruction when either changed (or force); 1 when it did.
int vector_me(char* text, int heading, int heading_step, int altitude, int altitude_step, int force);
// Traffic chatter; 1 when it vectored this aircraft around traffic.
int make_random_call(int may_address, int may_hand_off);
int use_apt(int airport);   // the airport belongs in the current menu list
int use_nav(int navaid);    // the navaid belongs in the current menu list

// Batch runner: a click on row (main menu) or entry (lists) of the menu, opening it first.
void atc_menu_pick(int row);
// The heading (deg magnetic, as said) and altitude (ft) the controller assigned last; 0 when none.
void atc_assigned(int* heading, int* altitude);
// Files the flight plan of the flight-plan window (its close action).
void file_flight_plan();
void reset_atc();

}  // namespace sylvair
