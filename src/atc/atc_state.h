// atc_state.h -- air-traffic-control dialogue state atc and the flight plan fpl.
#pragma once

#include <type_traits>

namespace sylvair {

// Written by ATC, the flight start and the preferences.
struct atcstruct {
    int menu_up;                 // the ATC menu is shown
    int menu_level;              // 5 main menu; 6, 9, 10 airport lists; 11 ILS list; 12 localizer list
    int ils_vec_in_progress;     // the controller is vectoring the aircraft onto an ILS
    char ils_command[400];       // the request that started the vectoring
    char response[400];          // the controller's last message
    float response_timeout;      // s of elapsed time until which the message stays up
    int voice_out, text_out;     // speak messages; show them as text
    int plan_phase;              // flight-plan phase
    int plan_index;              // destination airport index
    int waiting_new_frq;         // waiting for the pilot to check in on the next frequency
};

// Written by the flight-plan window and ATC.
struct flightplanstruct {
    int onfile, activated;       // a plan is filed, and activated
    int ifr, vfr, dvfr;          // flight rules
    char dep_id_str[400], arr_id_str[400];  // departure and arrival identifiers
    int init_alt;                // ft, initial altitude of the clearance
    int cruise_alt;              // ft
};

static_assert(std::is_trivially_copyable_v<atcstruct>);
static_assert(std::is_trivially_copyable_v<flightplanstruct>);

extern atcstruct atc;
extern flightplanstruct fpl;

}  // namespace sylvair
