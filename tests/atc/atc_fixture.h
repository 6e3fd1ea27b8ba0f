// atc_fixture.h -- a sandbox with a small world for the controller: two towered airports and an
// untowered one, an ILS, the aircraft placed by latitude and longitude, messages read back.
#pragma once

#include <cstring>
#include <string>

#include "aircraft/aircraft_state.h"
#include "atc/atc.h"
#include "atc/atc_state.h"
#include "atc/voice.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform_fixture.h"
#include "weather/weather_state.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

class atc_test : public platform_test {
protected:
    int home = -1, dest = -1, strip = -1, ils = -1;

    void SetUp() override
    {
        platform_test::SetUp();
        env.lat_sou = 33;
        env.lon_wes = -119;
        for (auto& col : env.lonwes_ref)
            for (float& ref : col) ref = -118.0f;
        env.aptmax = env.navmax = -1;
        env.mvar = 12;
        C_to_C("N12X", pln.tailnum);
        atc.text_out = 1;
        atm.baro = 29.92f;
        atm.rain_tstm = 1.0f;
        atm.temp_SL = 59.0f;
        atm.dewp_SL = 50.0f;
        atm.vis = 20.0f * con.nmtomtrs;
        fpl.cruise_alt = 6000;
        fpl.ifr = 1;
        //   home:  runway 06/24, towered;  dest: 08L/26R and 08R/26L, towered, ILS 26R;  strip: no tower
        home = add_airport("KHOM", "Home Intl", 34.10f, -117.23f, 300.0f, 1, 6, 'x', 67, 3000);
        dest = add_airport("KDST", "Dest Intl", 34.06f, -117.60f, 290.0f, 1, 8, 'L', 86, 3700);
        apt_num[dest][1] = 8;
        apt_lr[dest][1] = 'R';
        apt_hdng[dest][1] = 86;
        apt_len[dest][1] = 3100;
        apt_lat[dest][1] = 34.055f;
        apt_lon[dest][1] = -117.59f;
        strip = add_airport("KSTR", "Strip Field", 33.80f, -117.20f, 400.0f, 0, 17, 'x', 174, 1200);
        ils = add_nav(NAV_ILS, 34.057f, -117.625f, 290.0f, 266, "IDST", "KDST 26R ILS");
        reset_atc();
        reset_voice();
    }

    int add_airport(const char* id, const char* name, float lat, float lon, float elev_m, int tower, int num,
                    char lr, int hdng, int len_m)
    {
        int a = ++env.aptmax;
        apt_type[a] = 1;
        apt_lat[a][0] = lat;
        apt_lon[a][0] = lon;
        apt_z[a] = elev_m;
        apt_twr[a] = tower;
        apt_num[a][0] = num;
        apt_lr[a][0] = lr;
        apt_hdng[a][0] = hdng;
        apt_len[a][0] = len_m;
        apt_inreg[a] = 1;
        std::memcpy(apt_id[a], id, 5);
        C_to_C(name, apt_name[a]);
        return a;
    }

    int add_nav(int type, float lat, float lon, float elev_m, int hdng, const char* id, const char* name)
    {
        int n = ++env.navmax;
        nav_type[n] = type;
        nav_lat[n] = lat;
        nav_lon[n] = lon;
        nav_z[n] = elev_m;
        nav_hdng[n] = hdng;
        std::memcpy(nav_id[n], id, 5);
        C_to_C(name, nav_name[n]);
        nav_inreg[n] = 1;
        return n;
    }

    // The aircraft at (lat, lon), alt_ft above sea level over ground at ground_ft, heading psi true.
    static void place(float lat, float lon, float alt_ft, float psi, float ground_ft = 0.0f)
    {
        flt.lat = lat;
        flt.lon = lon;
        flt.x = x_with_latlon(lat, lon);
        flt.y = y_with_lat(lat);
        flt.h = alt_ft * con.fttomtrs;
        flt.z = flt.h;
        env.localh = ground_ft * con.fttomtrs;
        flt.psi = psi;
        flt.magpsi = fltwrap(psi - static_cast<float>(env.mvar), 0.0f, 360.0f);
        flt.magpsi_int = round(flt.magpsi);
        flt.onsurface = alt_ft - ground_ft < 1.0f;
    }

    // The aircraft standing on airport a.
    static void on_ground_at(int a)
    {
        place(apt_lat[a][0], apt_lon[a][0], apt_z[a] * con.mtrstoft, 0.0f, apt_z[a] * con.mtrstoft);
        msc.loc_index = a;
        flt.v = 0.0f;
    }

    // What the controller said since the last call, one message per line.
    std::string said()
    {
        std::string s;
        while (seen < atc_message_count()) {
            if (!s.empty()) s += "\n";
            s += atc_message(++seen);
        }
        return s;
    }

    int seen = 0;
};

}  // namespace sylvair
