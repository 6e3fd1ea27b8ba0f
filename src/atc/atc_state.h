// atc_state.h -- air-traffic-control dialogue state atc and the flight plan fpl.
#pragma once

#include <type_traits>

namespace sylvair {

// Written by ATC.
struct atcstruct {
    int ils_vec_in_progress;     // the controller is vectoring the aircraft onto an ILS
    char ils_command[400];       // the request that started the vectoring
    int menu_up;                 // the ATC menu is shown
    int menu_level;              // 5 main menu, 6.. airport and approach lists
    float response_timeout;      // s of elapsed time until which the message stays up
    int plan_phase;              // flight-plan phase
    int waiting_new_frq;         // waiting for the pilot to tune the next frequency
};

// Written by the flight-plan window and ATC.
struct flightplanstruct {
    int ifr, vfr, dvfr;          // flight rules
    char dep_id_str[400], arr_id_str[400];  // departure and arrival identifiers
    float cruise_alt;            // ft
    int onfile, activated;       // a plan is filed, and activated
};

static_assert(std::is_trivially_copyable_v<atcstruct>);
static_assert(std::is_trivially_copyable_v<flightplanstruct>);

extern atcstruct atc;
extern flightplanstruct fpl;

}  // namespace sylvair
