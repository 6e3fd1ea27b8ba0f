// menu_commands.cpp -- performs the menu commands: aircraft loading, exit, start positions,
// location and output windows, views and zoom, instructions. Writes msc, set, scn, grf.
#include "ui/menu_commands.h"

#include <cstdio>

#include "aircraft/aircraft_load.h"
#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "flightmodel/ground_contact.h"
#include "output/flight_path.h"
#include "output/output_state.h"
#include "platform/file_dialog.h"
#include "platform/menus.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "prefs/preferences.h"
#include "prefs/situation.h"
#include "render/render_state.h"
#include "render/view_geometry.h"
#include "sound/sound.h"
#include "ui/go_to_field.h"
#include "ui/menu_bar.h"
#include "world/latlon.h"
#include "world/world_state.h"

namespace sylvair {

// handlemenu closes each open sub-window numbered from 1 to this value before it acts on a
// command.
constexpr int LAST_SUB_WINDOW = 27;
// The window numbers the code refers to by name; the other windows appear as plain numbers in
// window_commands.
constexpr int WIN_MAP = 3, WIN_WORLD = 4, WIN_GRAPH = 23, WIN_ISOMETRIC = 25, WIN_PLATE = 26;

// The airport start-position families: identifier range, submenu base and start type.
struct start_family {
    // Identifiers first to last, inclusive, belong to the family; base is the submenu index of
    // list position 0, and typestart goes to msc.typestart when the family's start is chosen.
    int first, last, base, typestart;
};
// Each range spans 70 submenus, the gap between the bases 15, 85 and 155: 1500 / 100 - 15 is
// position 0, and 8499 / 100 - 15 is position 69.
static const start_family start_families[] = {
    {TAK1, TAK2, TAKEOFF_BASE, TYPESTART_RUNWAY},
    {VFR1, VFR2, VFR_BASE, TYPESTART_FINAL},
    {IFR1, IFR2, ILS_BASE, TYPESTART_LONG_FINAL},
};

// Location and output commands that open a window.
struct window_command {
    int id, window, map_type;   // map_type 0 leaves msc.map_type as it is
};
// Enroute (311) and Low Enroute (503) both open the map window with map type 503, and Local VR
// (312) and Local Virtual-World (504) both use 504, so the Location and Output entries show the
// same maps.
static const window_command window_commands[] = {
    {309, 1, 0}, {310, 2, 0}, {311, WIN_MAP, 503}, {312, WIN_MAP, 504}, {313, WIN_WORLD, 0},
    {314, 5, 0}, {322, 6, 0}, {325, 7, 0},
    {401, 8, 0}, {403, 9, 0}, {405, 10, 0}, {406, 11, 0}, {407, 12, 0}, {408, 13, 0},
    {410, 14, 0}, {411, 15, 0}, {413, 16, 0}, {414, 17, 0}, {416, 18, 0}, {417, 19, 0},
    {418, 20, 0}, {420, 21, 0}, {422, 22, 0},
    {503, WIN_MAP, 503}, {504, WIN_MAP, 504}, {505, WIN_MAP, 505}, {507, WIN_ISOMETRIC, 0},
    {508, WIN_WORLD, 0},
};

struct favorite {
    int id;
    const char* airport;
    int rway_end;
};
// Identifiers match favorites_rows in menu_bar.cpp; airport and rway_end are passed to gotofield.
static const favorite favorites[] = {
    {1401, "KSBD", 0}, {1402, "KTRM", 0}, {1403, "KBKL", 0}, {1404, "KCGX", 1},
};

struct instruction {
    int id;
    const char* lines[4];
};
// The four strings of each entry become the four lines of a single MACIBM_alert.
static const instruction instructions[] = {
    {705,
     {"The joystick or yoke will the operate ailerons and elevator. Rudder pedals will operate the rudder. "
      "(Rudder will stay centered if you don't have pedals).",
      "If you have a Thrust-Master throttle or a throttle wheel on your joystick, it will operate the aircraft "
      "throttle.",
      "If you have no joystick or yoke, the mouse will work instead... just click in the center of the windshield "
      "to actviate mouse control.",
      "Go to the 'Settings' menu and select 'Set Flight Mode...' to assign nosewheel steering."}},
    {706,
     {"Instructions are hardly needed. Just point and click to operate controls.",
      "Click above radio frequency knobs to increase frequency, below them to decrease.",
      "Click on the left and right side of the HSI OBS button to change the HSI OBS. Same with the "
      "pressure-setting on the altimeter.",
      "Just click the mouse wherever you want the throttle, flaps, etc to be to move them."}},
    {707,
     {"You never have to use the keyboard.",
      "If you want to use the keyboard, equivalents are available for almost everything.",
      "See the manual for a complete list of keyboard equivalents.",
      "You can also hit all the keys listed in the view menu to select views."}},
    {708,
     {"Just hit the space bar to bring up the air traffic control menu.",
      "Then point and click with the mouse to make your selection. (Selection in pulsing yellow recommended).",
      "Go to the 'Set Sound' option in the 'Settings' menu to select ATC audio output.",
      "Spoken ATC needs the speech synthesizer (espeak-ng) installed on this machine."}},
    {709,
     {"For tech support, call your Sylvair distributor during their business hours.",
      "If they are unable to help you, ask them to referr you to Tessmark.",
      "Want to keep up with Sylvair developments? Get free updates? Download new aircraft and scenery files?",
      "Visit the Tessmark web page for news, updates and new aircraft."}},
};

// View commands that hide the panel behind a full-screen outside view.
static int view_is_full_screen(int id)
{
    // Forwards, Down 4 Deg, Down 8 Deg and Chase return 0; every other view returns 1.
    return !(id == 601 || id == 602 || id == 603 || id == 619);
}

// Most starts go through here: set_fltvars places the aircraft by selector, then window 0 is
// invalidated so the main window is redrawn.
static void restart_flight(int selector)
{
    set_fltvars(selector);
    MACIBM_invalwind(0);
}

static void open_aircraft()
{
    // The old name and path are copied first and written back when MACIBM_open returns 0, so a
    // zero return leaves pln.C_file and pln.C_path as they were.
    char file[400], path[400];
    C_to_C(pln.C_file, file);
    C_to_C(pln.C_path, path);
    if (!MACIBM_open(pln.C_file, pln.C_path, KIND_AIRCRAFT)) {
        C_to_C(file, pln.C_file);
        C_to_C(path, pln.C_path);
        return;
    }
    // Engine and wind-rain sounds stop before load_plane and restart after it; the new aircraft
    // then starts on a runway.
    stop_engine_and_windrain();
    load_plane();
    play_engine_and_windrain();
    msc.typestart = TYPESTART_RUNWAY;
    restart_flight(START_CHOSEN);
}

// Before any location is loaded there is neither a flight to keep nor output to close.
static void exit_command()
{
    // apt_list_max stays below 0 until a region's lists exist, so preferences are written and the
    // output file gets its closing line only after a location has loaded.
    if (env.apt_list_max >= 0) {
        write_prefs();
        if (sylvair_out) std::fputs("\n\nend simulation.", sylvair_out);
    }
    MACIBM_exitalert(nullptr, nullptr, nullptr, nullptr);
}

static void start_at_airport(int id, const start_family& f)
{
    // For id 8601 in the VFR family, position is 86 - 85 = 1 and rway is 0: the first item of the
    // second airport's submenu.
    int position = id / 100 - f.base;
    int rway = id % 100 - 1;
    // position is checked before it indexes apt_to_index; each check reports the bad value through
    // MACIBM_numberexitalert.
    if (position < 0 || position >= LIST_DIM) MACIBM_numberexitalert("Apt sel out of range!", position);
    msc.typestart = f.typestart;
    msc.loc_index = apt_to_index[position];
    msc.rway_sel = rway;
    if (msc.loc_index < 0 || msc.loc_index > env.aptmax) MACIBM_numberexitalert("loc_index out of range!", msc.loc_index);
    // Three runway slots with two ends each give runway ends 0 to 5.
    if (rway < 0 || rway > 5) MACIBM_numberexitalert("rway_sel out of range!", rway);
    restart_flight(START_CHOSEN);
}

// A start 1000 m above navaid n at one and a half times the stall speed, heading north.
static void start_over_navaid(int n)
{
    set.cus_x = x_with_latlon(nav_lat[n], nav_lon[n]);
    set.cus_y = y_with_lat(nav_lat[n]);
    set.cus_z = nav_z[n] + 1000.0f;
    set.cus_psi = 0.0f;
    set.cus_v = 1.5f * msc.est_Vs;
    restart_flight(START_CUSTOM_AIR);
}

static void get_me_lost()
{
    // The point is random within the rectangle spanned by the first and last terrain grid points,
    // and h is the terrain height there, so the start is 1000 to 3000 above the ground;
    // find_local_h also fills i, j and t, which are not used.
    set.cus_x = fltrand(planex[0][0], planex[GRID_I - 1][GRID_J - 1]);
    set.cus_y = fltrand(planey[0][0], planey[GRID_I - 1][GRID_J - 1]);
    float h;
    int i, j, t;
    find_local_h(set.cus_x, set.cus_y, h, i, j, t);
    set.cus_z = h + fltrand(1000.0f, 3000.0f);
    set.cus_psi = fltrand(0.0f, 360.0f);
    // The aircraft starts at 1.3 times the stall speed on a random heading; unlike restart_flight,
    // this path does not invalidate window 0.
    set.cus_v = 1.3f * msc.est_Vs;
    set_fltvars(START_CUSTOM);
}

static void open_window(int window)
{
    // The window is started and then invalidated so that its contents are drawn.
    MACIBM_startwind(window, 1);
    MACIBM_invalwind(window);
}

static void graphic_flight_record()
{
    // grfsel holds four selections, -1 meaning none; when all four are -1 there is nothing to
    // plot, so an alert explains how to choose data instead of opening the graph.
    if (set.grfsel[0] == -1 && set.grfsel[1] == -1 && set.grfsel[2] == -1 && set.grfsel[3] == -1) {
        MACIBM_alert("You have not selected any data to view!",
                     "Go to the 'Settings' menu, and select 'Set Data Output'.",
                     "Then select whatever data you want to view... the middle column selects data for graphical viewing.",
                     "Then fly around for awhile and then view the data with this menu item.", 0);
        return;
    }
    grf.lefttime = 0;
    open_window(WIN_GRAPH);
}

static void airport_chart(int position)
{
    // position is a list position from the Output menu; its airport record becomes
    // msc.plate_index, and the title, name then id in brackets, is cut to 63 characters.
    int a = apt_to_index[position];
    msc.map_type = 999;
    msc.plate_index = a;
    char title[64];
    std::snprintf(title, sizeof title, "%s (%s)", apt_name[a], apt_id[a]);
    MACIBM_startwind(WIN_PLATE, 1);
    set_win_title(WIN_PLATE, title);
    MACIBM_invalwind(WIN_PLATE);
}

static void choose_view(int id)
{
    // Check marks cover only 601 to 626; zoom and light amplification (628 to 631) are not views,
    // and 631 keeps its own mark.
    for (int v = 601; v <= 626; v++) MACIBM_check_menu(MENU_VIEW, v, v == id);
    // The old flag is kept so that leaving full screen for a panel view invalidates window 0 and
    // the panel is redrawn.
    int was_full_screen = set.view_is_fullscreen;
    set.view_is_fullscreen = view_is_full_screen(id);
    if (id == 617) {
        // Spot view fixes the camera 20 units along x from the aircraft's position at the moment
        // of the click.
        msc.spotview_x = static_cast<float>(flt.x) + 20.0f;
        msc.spotview_y = static_cast<float>(flt.y);
        msc.spotview_z = static_cast<float>(flt.z);
    }
    set.view_type = id;
    set_mon(0, 0.0f);  // every view starts at the widest zoom
    if (was_full_screen && !set.view_is_fullscreen) MACIBM_invalwind(0);
}

static int run_table_command(int id)
{
    // The three tables are searched in turn; the first match runs and returns 1, and a return of 0
    // sends handlemenu on to its switch.
    for (const window_command& c : window_commands)
        if (c.id == id) {
            // A map_type of 0 leaves msc.map_type unchanged, so windows without a map keep the
            // last map type.
            if (c.map_type) msc.map_type = c.map_type;
            open_window(c.window);
            return 1;
        }
    for (const favorite& f : favorites)
        if (f.id == id) {
            gotofield(f.airport, f.rway_end);
            MACIBM_invalwind(0);
            return 1;
        }
    for (const instruction& t : instructions)
        if (t.id == id) {
            MACIBM_alert(t.lines[0], t.lines[1], t.lines[2], t.lines[3], 0);
            return 1;
        }
    return 0;
}

// Commands are tried in a fixed order: about, aircraft, exit, airport and navaid starts, the
// tables, the switch, then airport charts, Reset Flight Path and views.
void handlemenu(int id)
{
    // Every command first closes the sub-windows, which applies their settings.
    for (int w = 1; w <= LAST_SUB_WINDOW; w++)
        if (mnw.up[w]) MACIBM_killwind(w);

    if (id == 801) { MACIBM_aboutalert(); return; }
    if (id == 201) { open_aircraft(); return; }
    if (id == 206) exit_command();
    for (const start_family& f : start_families)
        if (id >= f.first && id <= f.last) { start_at_airport(id, f); return; }
    // Only identifiers up to the current list maximum count here: 1203 starts over
    // vor_to_index[2], and an identifier past the list does nothing in this branch.
    if (id >= VOR_ITEM_BASE && id <= VOR_ITEM_BASE + env.vor_list_max) {
        start_over_navaid(vor_to_index[id - VOR_ITEM_BASE]);
        return;
    }
    if (id >= NDB_ITEM_BASE && id <= NDB_ITEM_BASE + env.ndb_list_max) {
        start_over_navaid(ndb_to_index[id - NDB_ITEM_BASE]);
        return;
    }
    if (run_table_command(id)) return;
    switch (id) {
    case 203: load_situation(); return;
    case 204: save_situation(); return;
    case 318: restart_flight(START_SHIP); return;
    case 319: restart_flight(START_CARRIER); return;
    case 320: restart_flight(START_CATAPULT); return;
    case 323: get_me_lost(); return;
    case 501: graphic_flight_record(); return;
    case 506: start_movie(); return;
    case 628: set_mon(0, 2.0f); return;
    case 629: set_mon(0, 0.5f); return;
    case 631:
        // The Light-Amplification check mark follows scn.lamp after each toggle, as the Report
        // Logged Time mark follows msc.logtime.
        scn.lamp = !scn.lamp;
        MACIBM_check_menu(MENU_VIEW, 631, scn.lamp);
        return;
    case 701:
        // Only the request is flagged here; this function does not write the dump itself.
        set.cycoutwaiting = 1;
        MACIBM_alert("I will dump all the data for the next cycle of Sylvair to the file 'Sylvair.out'.",
                     "This will include all the angles of attack, forces, velocities, etc. for this instant in time.",
                     "Quit Sylvair and open the file Sylvair.out' with a word processor to read the resultant file.",
                     "Be sure to turn off text-wrapping in your word processor or allow very wide text area for the file to look right.",
                     0);
        return;
    case 703:
        MACIBM_exitalert("I have disabled the preferences file.",
                         "The next time you start Sylvair or, it will revert to the factory settings.",
                         "This should allow normal operation if the preferences file has become corrupted somehow.",
                         "I will now terminate the program. Run Sylvair again to start in the standard condition.");
    case 711:
        msc.logtime = !msc.logtime;
        MACIBM_check_menu(MENU_SPECIAL, 711, msc.logtime);
        return;
    default: break;
    }
    // With apt_list_max 4, ids 510 to 514 open the charts of list positions 0 to 4, 516 clears the
    // flight path, and the separator's 515 falls through without effect.
    if (id >= OUTPUT_AIRPORT_BASE && id <= OUTPUT_AIRPORT_BASE + env.apt_list_max) {
        airport_chart(id - OUTPUT_AIRPORT_BASE);
        return;
    }
    if (id == OUTPUT_AIRPORT_BASE + 2 + env.apt_list_max) {
        clear_path();
        return;
    }
    if (id >= 601 && id <= 626) choose_view(id);
}

}  // namespace sylvair
