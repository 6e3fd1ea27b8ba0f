// state_offsets.cpp -- prints where the live pilots find the flight state in the running
// simulator: "record field offset type count" per line (type i int, f float, c char). Built and
// run by fly_circuit.sh and fly_ifr.sh against the same headers as the simulator.
#include <cstddef>
#include <cstdio>
#include <type_traits>

#include "atc/atc_state.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "platform/platform_state.h"
#include "render/render_state.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

using namespace sylvair;

template <typename T>
static char type_of()
{
    using E = std::remove_all_extents_t<T>;
    return std::is_same_v<E, char> ? 'c' : std::is_same_v<E, float> ? 'f' : 'i';
}

#define FIELD(record, type, field)                                                                  \
    std::printf("%s %s %zu %c %zu\n", #record, #field, offsetof(type, field),                       \
                type_of<decltype(type::field)>(),                                                   \
                sizeof(type::field) / sizeof(std::remove_all_extents_t<decltype(type::field)>))

int main()
{
    FIELD(flt, flightstruct, h);
    FIELD(flt, flightstruct, lat);
    FIELD(flt, flightstruct, lon);
    FIELD(flt, flightstruct, vind);
    FIELD(flt, flightstruct, vu);
    FIELD(flt, flightstruct, the180);
    FIELD(flt, flightstruct, phi180);
    FIELD(flt, flightstruct, psi);
    FIELD(flt, flightstruct, P);
    FIELD(flt, flightstruct, Q);
    FIELD(flt, flightstruct, Alpha);
    FIELD(flt, flightstruct, thro);
    FIELD(flt, flightstruct, flap);
    FIELD(flt, flightstruct, onsurface);
    FIELD(env, environmentstruct, localh);
    FIELD(env, environmentstruct, mvar);
    FIELD(msc, miscstruct, mouse_is_joy);
    FIELD(msc, miscstruct, paused);
    FIELD(mnw, menuwindowstruct, up);
    FIELD(mnw, menuwindowstruct, x);
    FIELD(mnw, menuwindowstruct, y);
    FIELD(mnw, menuwindowstruct, dx);
    FIELD(scn, scenerystruct, time);
    FIELD(atm, atmospherestruct, cld_type);
    FIELD(atm, atmospherestruct, baseMSL);
    FIELD(atm, atmospherestruct, topsMSL);
    FIELD(atm, atmospherestruct, rain_tstm);
    FIELD(msc, miscstruct, elap_time);
    FIELD(msc, miscstruct, prd);
    FIELD(nav, navstruct, hdef);
    FIELD(nav, navstruct, vdef);
    FIELD(nav, navstruct, nf);
    FIELD(nav, navstruct, nf100);
    FIELD(nav, navstruct, obs);
    FIELD(nav, navstruct, hdsel);
    FIELD(nav, navstruct, goodnav);
    FIELD(nav, navstruct, ilscrs);
    FIELD(ott, ottostruct, HDSLCT);
    FIELD(ott, ottostruct, NAV);
    FIELD(ott, ottostruct, ALHOLD);
    FIELD(ott, ottostruct, VVHOLD);
    FIELD(ott, ottostruct, GS2);
    FIELD(ott, ottostruct, al_hold);
    FIELD(ott, ottostruct, vv_hold);
    FIELD(set, settingstruct, parkbrake);
    FIELD(atc, atcstruct, menu_up);
    FIELD(atc, atcstruct, response);
    FIELD(atc, atcstruct, ils_vec_in_progress);
    FIELD(atc, atcstruct, plan_phase);
    FIELD(atc, atcstruct, waiting_new_frq);
    FIELD(fpl, flightplanstruct, ifr);
    FIELD(fpl, flightplanstruct, arr_id_str);
    FIELD(fpl, flightplanstruct, cruise_alt);
    FIELD(fpl, flightplanstruct, onfile);
    FIELD(fpl, flightplanstruct, activated);
    return 0;
}
