// initgen.cpp -- general start-up data: density table, sub-window registrations, star
// field, factory defaults and the two data-output files. Writes atm, mnw, sta and defaults.
#include "app/initgen.h"

#include <iterator>

#include "atc/atc_state.h"
#include "atc/voice.h"
#include "core/helpers.h"
#include "core/records.h"
#include "output/data_channels.h"
#include "output/output_state.h"
#include "panel/map_displays.h"
#include "panel/panel_state.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "render/render_state.h"
#include "render/vessels.h"
#include "sound/sound.h"
#include "systems/systems_state.h"
#include "ui/menu_bar.h"
#include "ui/window_events.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {

// Fills one row of atm.hr: column 0 is the altitude, turned from thousands of feet to feet and
// then to metres through con.fttomtrs, and column 1 is the density scaled by con.endtomed. For
// example, row 3 gets 30 kft, which is 30000 ft times con.fttomtrs, and the density 0.0008907.
void assign_hr(int row, float kft, float slugs_per_ft3)
{
    atm.hr[row][0] = kft * 1000.0f * con.fttomtrs;
    atm.hr[row][1] = slugs_per_ft3 * con.endtomed;
}

// Standard-atmosphere density every 10000 ft from sea level, slug/ft^3.
static const float std_density[21] = {
    0.0023769f, 0.001756f, 0.001267f, 0.0008907f, 0.0005873f, 0.0003639f, 0.0002256f,
    0.0001399f, 0.00008594f, 0.00005253f, 0.00003211f, 0.00002001f, 0.0000127f,
    0.00000819f, 0.000005364f, 0.000003564f, 0.000002433f, 0.000001693f, 0.0000012f,
    0.0000008589f, 0.0000006061f,
};

// One sub-window registration. The index, title and size go to set_win_params unchanged.
struct sub_window {
    int index;
    const char* title;
    int width, height;
};

// Index 3 is absent from this table, and indices 18 to 20 share one title. Each entry is
// registered in table order by initgen.
static const sub_window sub_windows[] = {
    {1, "Airport by ID", 176, 440},
    {2, "Airport by Name", 351, 176},
    {4, "WORLD", 800, 450},
    {5, "Set Lat/Lon", 246, 165},
    {6, "Where Am I?", 531, 121},
    {7, "Airport IDs", 351, 176},
    {8, "Set Data Output", 620, 400},
    {9, "Set Time Of Day", 183, 128},
    {10, "Set Weather Space", 197, 84},
    {11, "Set Weather Atmosphere", 618, 527},
    {12, "Set Weather Ground", 197, 148},
    {13, "Set Weather Water", 197, 271},
    {14, "Set Flight Mode", 350, 474},
    {15, "Set Joystick Options", 539, 527},
    {16, "Set Fuel Load", 270, 131},
    {17, "Set Weights", 436, 252},
    {18, "Set Reliability", 344, 345},
    {19, "Set Reliability", 350, 481},
    {20, "Set Reliability", 682, 560},
    {21, "Set Sound", 293, 250},
    {22, "Set Warnings", 550, 172},
    {23, "Graphics Output", 620, 420},
    {24, "3-D Flight Path", 600, 419},
    {25, "Isometric Region", 760, 540},
    {26, "", 432, 494},
    {27, "Flight Plan", 589, 415},
};
// Keeps the table at 26 entries, so any entry added or removed must also be reflected here.
static_assert(std::size(sub_windows) == 26);

// Star 0 is the bright low star; no other star may sit within a degree of it.
static void make_stars()
{
    // Star 0 is drawn between 6 and 12 degrees up and at any azimuth. Both values stay in degrees
    // so the other stars can be compared with them before conversion to radians.
    float the0 = fltrand(6.0f, 12.0f);
    float psi0 = fltrand(0.0f, 360.0f);
    sta.the[0] = the0 * con.degtorad;
    sta.psi[0] = psi0 * con.degtorad;
    for (int s = 1; s < STAR_COUNT; s++) {
        float the = fltrand(0.0f, 80.0f);
        float psi = fltrand(0.0f, 360.0f);
        // A star that falls inside the one-degree box around star 0 on both angles is raised by 2
        // degrees, which puts it above the0 + 1. For example, with the0 = 8 and psi0 = 100, a draw
        // of (8.5, 100.4) becomes (10.5, 100.4). A pushed star can therefore sit up to 2 degrees
        // above the 80-degree draw range.
        if (fltrange(the, the0 - 1.0f, the0 + 1.0f) && fltrange(psi, psi0 - 1.0f, psi0 + 1.0f)) the += 2.0f;
        sta.the[s] = the * con.degtorad;
        sta.psi[s] = psi * con.degtorad;
    }
}

// Sets the factory values over the zeroed records. initgen runs it after the star field and the
// nav picture and before the carrier geometry. Altitude and speed defaults are given in feet and
// knots and converted through con.
static void set_defaults()
{
    fpl.ifr = 1;
    fpl.vfr = 0;
    fpl.dvfr = 0;
    C_to_C("KAAA", fpl.dep_id_str);
    C_to_C("KAAA", fpl.arr_id_str);
    C_to_C("KAAA", msc.apt_id_req);
    fpl.cruise_alt = 5000;
    ins.HUD_on = 1;
    ins.HOOP_on = 0;
    ins.radar_on = 1;
    ins.map_mode = 1;
    ins.arg_mode = 1;
    ins.map_range = 30.0f;
    ins.arg_range = 30.0f;
    ins.rad_range = 30.0f;
    ins.ecam_mode = 4;
    msc.typestart = 900;
    set.cus_z = 5000.0f * con.fttomtrs;
    set.cus_v = 200.0f * con.ktstomsc;
    env.i_aircraft = 89;
    env.j_aircraft = 79;
    env.t_aircraft = 0;
    nav.radout = 2;
    pat.gs_dest = 1;
    rel.ins_fail_rat = 0.0f;
    rel.eq1_fail_rat = 0.0f;
    rel.eq2_fail_rat = 0.0f;
    // Every failure kind starts with type 1 and a maximum time of 10.0.
    for (int k = 0; k < FAIL_KINDS; k++) {
        rel.fail_type[k] = 1;
        rel.fail_time_max[k] = 10.0f;
    }
    mnw.dragging_index = 0;
    msc.rtrat = 1.0f;
    msc.zulu_time = 0.0f;
    atm.rate_change = 4;
    ins.hud_brt = 1;
    ins.hud_col = 57;
    env.apt_list_max = -999;
    env.vor_list_max = -999;
    env.ndb_list_max = -999;
    nav.tran1 = 1;
    nav.tran2 = 2;
    nav.tran3 = 0;
    nav.tran4 = 0;
}

// Joins app_path and name into a 400-character buffer and opens the file for writing, which
// truncates any old file. On failure it alerts and returns null, and that null is what the caller
// stores.
static std::FILE* open_output(const char* name)
{
    char path[400];
    C_plus_C(app_path, name, path);
    std::FILE* f = std::fopen(path, "w");
    if (!f) MACIBM_alert("I could not create the output file", path, "Data output to it will be lost.", "", 0);
    return f;
}

void initgen()
{
    // Seeds from the clock modulo 32000, so each run draws a different star field and ATC chatter.
    // This replaces the seed of 1 set by clear_records.
    sim_srand(static_cast<unsigned>(MACIBM_clock() % 32000));
    msc.sound_avail = init_sound();
    if (!msc.sound_avail)
        MACIBM_alert("Sound init failure!", "Sound will not be available, but you can still fly.",
                     "Pretend you are wearing ANR headsets!", "", 0);
    msc.speech_avail = initspeechsynth();

    // Rows 0 to 20 hold sea level to 200 kft in steps of 10 kft; for example, row 5 is 50 kft with
    // 0.0003639. Row 21 closes the table at 259 kft with zero density.
    for (int r = 0; r < 21; r++) assign_hr(r, 10.0f * static_cast<float>(r), std_density[r]);
    assign_hr(21, 259.0f, 0.0f);

    for (const sub_window& w : sub_windows) set_win_params(w.index, w.title, w.width, w.height, 8);
    MACIBM_set_window_proc(handle_IBM_win);
    set_up_menus();

    make_stars();
    init_nav_pic();
    set_defaults();
    set_carrier_geometry();
    set_rlt_grf_choices();

    // Either handle may be null after a failed open, with the alert already shown.
    sylvair_box = open_output("Sylvair.box");
    sylvair_out = open_output("Sylvair.out");
}

}  // namespace sylvair
