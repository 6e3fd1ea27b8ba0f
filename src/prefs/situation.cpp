// situation.cpp -- situation files (".sit"): the preferences body followed by the aircraft's
// east and north offset from the terrain grid's first point, heading, height and true airspeed.
// Writes every record the preferences hold, set (custom start) and the aircraft names.
#include "prefs/situation.h"

#include <cstring>

#include "aircraft/aircraft_load.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "output/data_channels.h"
#include "output/graphs.h"
#include "platform/platform.h"
#include "prefs/preferences.h"
#include "sound/sound.h"
#include "world/terrain_region.h"
#include "world/world_state.h"

namespace sylvair {

int write_situation(const char* path)
{
    if (!ouf_open_whole(path, KIND_SITUATION, SITUATION_VERSION)) return 0;
    dump_prefs();
    ouf.precision(6);
    ouf << flt.x - static_cast<double>(planex[0][0]) << " situation data\n";
    ouf << flt.y - static_cast<double>(planey[0][0]) << " situation data\n";
    ouf << flt.psi << " situation data\n";
    ouf << flt.z << " situation data\n";
    ouf << flt.v << " situation data\n";
    return ouf_close_whole(path);
}

int read_situation(const char* path)
{
    if (!inf_open(path, KIND_ANY, SITUATION_VERSION, 1)) {
        inf.close();
        const char* slash = std::strrchr(path, '/');
        MACIBM_alert("Couldn't open file:", slash ? slash + 1 : path, "Couldn't open path:", path, 0);
        return 0;
    }
    if (!grab_prefs()) {
        inf.close();
        MACIBM_alert("Couldn't read prefs file!", "Are situation and Sylvair the same version?",
                     "I cannot read this situation.", "We will just pretend this never happened.", 0);
        return 0;
    }
    set.cus_x = fltscan(path);
    set.cus_y = fltscan(path);
    set.cus_psi = fltscan(path);
    set.cus_z = fltscan(path);
    set.cus_v = fltscan(path);
    inf.close();
    return 1;
}

void fly_situation()
{
    load_region();
    // The position was saved from the grid's first point; the new region's grid is placed anew.
    set.cus_x += planex[0][0];
    set.cus_y += planey[0][0];
    stop_engine_and_windrain();
    load_plane();
    play_engine_and_windrain();
    set_fltvars(START_CUSTOM);
    set_rlt_grf_choices();
    cleargraph();
    MACIBM_invalwind(0);
}

void save_situation()
{
    char name[400] = "Untitled.sit", path[400] = "Untitled.sit";
    if (MACIBM_save(name, path, KIND_SITUATION)) write_situation(path);
}

void load_situation()
{
    // The dialog fills the aircraft's name buffers, as the aircraft dialog does; the names come
    // back from the situation's preferences, or from here when nothing is read.
    char file[400], path[400];
    C_to_C(pln.C_file, file);
    C_to_C(pln.C_path, path);
    char chosen[400];
    if (!MACIBM_open(pln.C_file, pln.C_path, KIND_SITUATION)) {
        C_to_C(file, pln.C_file);
        C_to_C(path, pln.C_path);
        return;
    }
    C_to_C(pln.C_path, chosen);
    if (!read_situation(chosen)) {
        C_to_C(file, pln.C_file);
        C_to_C(path, pln.C_path);
        return;
    }
    fly_situation();
}

}  // namespace sylvair
