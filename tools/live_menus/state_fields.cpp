// state_fields.cpp -- prints where the live run of every menu and key finds the state it checks
// in the running simulator: "record field offset type count" per line (type i int, f float,
// d double). Built and run by try_everything.sh against the same headers as the simulator.
#include <cstddef>
#include <cstdio>
#include <type_traits>

#include "atc/atc_state.h"
#include "core/records.h"
#include "output/output_state.h"
#include "panel/panel_state.h"
#include "platform/platform_state.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"
#include "render/render_state.h"
#include "world/world_state.h"

using namespace sylvair;

template <typename T>
static char type_of()
{
    using E = std::remove_all_extents_t<T>;
    return std::is_same_v<E, double> ? 'd' : std::is_same_v<E, float> ? 'f' : 'i';
}

#define FIELD(record, type, field)                                                                  \
    std::printf("%s %s %zu %c %zu\n", #record, #field, offsetof(type, field),                       \
                type_of<decltype(type::field)>(), sizeof(type::field) / sizeof(std::remove_all_extents_t<decltype(type::field)>))

int main()
{
    FIELD(flt, flightstruct, x);
    FIELD(flt, flightstruct, y);
    FIELD(flt, flightstruct, z);
    FIELD(flt, flightstruct, flaprequest);
    FIELD(flt, flightstruct, slatrequest);
    FIELD(flt, flightstruct, sbrk);
    FIELD(flt, flightstruct, trim);
    FIELD(flt, flightstruct, ail_trim);
    FIELD(flt, flightstruct, rud_trim);
    FIELD(flt, flightstruct, throrequest);
    FIELD(flt, flightstruct, mixt);
    FIELD(flt, flightstruct, prop);
    FIELD(flt, flightstruct, revving_thrust);
    FIELD(flt, flightstruct, cat_stage);
    FIELD(set, settingstruct, view_type);
    FIELD(set, settingstruct, view_is_fullscreen);
    FIELD(set, settingstruct, MK_ptch);
    FIELD(set, settingstruct, MK_roll);
    FIELD(set, settingstruct, MK_hdng);
    FIELD(set, settingstruct, parkbrake);
    FIELD(set, settingstruct, gear_handle);
    FIELD(set, settingstruct, OS_ptch);
    FIELD(msc, miscstruct, paused);
    FIELD(msc, miscstruct, typestart);
    FIELD(msc, miscstruct, freeviewxy);
    FIELD(msc, miscstruct, freeviewz);
    FIELD(msc, miscstruct, logtime);
    FIELD(msc, miscstruct, timer_running);
    FIELD(msc, miscstruct, timr_time);
    FIELD(ott, ottostruct, HDSLCT);
    FIELD(ott, ottostruct, NAV);
    FIELD(ott, ottostruct, ALHOLD);
    FIELD(ott, ottostruct, VVHOLD);
    FIELD(ott, ottostruct, GS2);
    FIELD(ott, ottostruct, ASHOLD);
    FIELD(nav, navstruct, cf);
    FIELD(nav, navstruct, cf100);
    FIELD(nav, navstruct, nf);
    FIELD(nav, navstruct, nf100);
    FIELD(nav, navstruct, adf1);
    FIELD(nav, navstruct, adf2);
    FIELD(nav, navstruct, adf3);
    FIELD(nav, navstruct, tran1);
    FIELD(nav, navstruct, tran2);
    FIELD(nav, navstruct, tran3);
    FIELD(nav, navstruct, tran4);
    FIELD(nav, navstruct, obs);
    FIELD(nav, navstruct, hdsel);
    FIELD(ins, inststruct, baro);
    FIELD(ins, inststruct, thro);
    FIELD(scn, scenerystruct, lamp);
    FIELD(atc, atcstruct, menu_up);
    FIELD(con, constantstruct, zom_pp45);
    FIELD(pat, pathstruct, cntr_record);
    FIELD(mnw, menuwindowstruct, up);
    FIELD(mnw, menuwindowstruct, x);
    FIELD(mnw, menuwindowstruct, y);
    FIELD(mnw, menuwindowstruct, dx);
    FIELD(scn, scenerystruct, time);
    FIELD(msc, miscstruct, elap_time);
    FIELD(atm, atmospherestruct, cld_type);
    FIELD(atm, atmospherestruct, wndspd);
    FIELD(atm, atmospherestruct, meteorite_code);
    FIELD(atm, atmospherestruct, rway_fric_code);
    FIELD(atm, atmospherestruct, wave_dir);
    FIELD(set, settingstruct, damp);
    FIELD(set, settingstruct, joy_rat_ptch);
    FIELD(flt, flightstruct, m_fuel);
    FIELD(flt, flightstruct, m_fixed);
    FIELD(rel, relstruct, ss_asi);
    FIELD(rel, relstruct, fail_type);
    FIELD(rel, relstruct, total_fail_entry);
    FIELD(msc, miscstruct, warn_bb);
    FIELD(msc, miscstruct, warn_flaps);
    FIELD(msc, miscstruct, loc_index);
    FIELD(env, environmentstruct, lat_sou);
    FIELD(env, environmentstruct, lon_wes);
    FIELD(env, environmentstruct, apt_list_max);
    FIELD(env, environmentstruct, vor_list_max);
    FIELD(env, environmentstruct, ndb_list_max);
    return 0;
}
