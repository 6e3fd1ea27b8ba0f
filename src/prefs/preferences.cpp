// preferences.cpp -- the user's settings from one run to the next: reading, writing and the
// factory settings. Writes pln (file names), msc, set, scn, atm, ins, nav, atc, rel, env.
#include "prefs/preferences.h"

#include "aircraft/aircraft_load.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/record_file.h"
#include "atc/atc_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "output/data_channels.h"
#include "panel/panel_state.h"
#include "platform/file_dialog.h"
#include "platform/menus.h"
#include "platform/platform.h"
#include "platform/start_progress.h"
#include "render/render_state.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"
#include "world/nav_database.h"
#include "world/world_state.h"

namespace sylvair {

// Menu item whose check mark grab_prefs sets from msc.logtime, inside the MENU_SPECIAL menu.
constexpr int MENU_SPECIAL = 7;        // the menu holding "Report Logged Time on Exit"
constexpr int MENU_LOGTIME = 711;
// Each channel is one line of three flags (disk, real-time, graph) in the file; grab_prefs and
// dump_prefs both loop this count, so a file written with a different count no longer meets
// checkpoint 104 and is rejected.
constexpr int DATA_CHANNELS = 60;

// Factory action of each joystick input: hat forward, back, left, right, then buttons 1..12.
static const int factory_buttons[16] = {2, 1, 5, 6, 22, 21, 19, 20, 15, 16, 11, 12, 10, 9, 17, 18};

// Reads the layout put_checkpoint writes: a blank line, the number, a blank line. Returns 0 when
// the number differs from n, so a section with a field too many or too few is refused at the next
// checkpoint instead of being read out of step.
int PREFScheckpoint(int n)
{
    show_init();
    rln(prefs_path);
    if (intscan(prefs_path) != n) return 0;
    rln(prefs_path);
    return 1;
}

// A stored airport index or runway end outside the database is unusable: 0 when it fails.
static int start_is_valid()
{
    // Runway ends 0..5 only; the airport index must fit both the loaded database (env.aptmax) and
    // the arrays (APT_DIM), since place_region and later apt_lat lookups index with it.
    return msc.loc_index >= 0 && msc.loc_index <= env.aptmax && msc.loc_index < APT_DIM && msc.rway_sel >= 0 &&
           msc.rway_sel <= 5;
}

// GPS indices and identifier codes that would reach outside their arrays.
static int gps_is_valid()
{
    // Each index must lie in 0..NAV_DIM-1 and each identifier code in 0..36; a failure makes
    // grab_prefs return 0 and the first-run path take over.
    for (int idx : {nav.gps_index, nav.gps_apt_index, nav.gps_vor_index, nav.gps_ndb_index})
        if (idx < 0 || idx >= NAV_DIM) return 0;
    for (int c : nav.gps_id)
        if (c < 0 || c > 36) return 0;
    return 1;
}

// Fixed radio settings, shared by factory_prefs and by grab_prefs when set.eq_avi is on.
static void default_radios()
{
    nav.nf[0] = nav.nf[1] = 111;
    nav.nf100[0] = nav.nf100[1] = 70;
    nav.cf[0] = nav.cf[1] = 121;
    nav.cf100[0] = nav.cf100[1] = 0;
    nav.adf1 = 2;
    nav.adf2 = 1;
    nav.adf3 = 0;
}

// Reads the body from inf in the exact order dump_prefs writes it, in sections 100..105; inf must
// already be open. On 0 the fields read so far stay changed, so callers replace or discard them.
int grab_prefs()
{
    const char* f = prefs_path;
    // The aircraft file name and folder come first, before checkpoint 100, as the first two lines
    // dump_prefs writes.
    stringscan(pln.C_file, f, 400);
    stringscan(pln.C_path, f, 400);

    if (!PREFScheckpoint(100)) return 0;
    msc.loc_index = intscan(f);
    msc.rway_sel = intscan(f);
    // Checked before place_region, which takes the index.
    if (!start_is_valid()) return 0;
    place_region(msc.loc_index);
    scn.time = intscan(f);
    atm.temp_SL = fltscan(f);

    if (!PREFScheckpoint(101)) return 0;
    ins.baro = fltscan(f);
    atm.baro = fltscan(f);
    atm.rain_tstm = fltscan(f);
    atm.wind_tbl = fltscan(f);
    atm.burst_prob = fltscan(f);
    atm.change_clouds = bolscan(f);
    atm.change_vis = bolscan(f);
    atm.change_precip = bolscan(f);
    atm.change_turb = bolscan(f);
    atm.change_micro = bolscan(f);
    atm.cld_type = intscan(f);
    atm.topsMSL = fltscan(f);
    atm.baseMSL = fltscan(f);
    atm.vis = fltscan(f);
    // The five values of a layer share one line, so they are read with the NOSN scanners and the
    // line end is passed with rln.
    for (int r = 0; r < WIND_LAYERS; r++) {
        atm.wnddir[r] = fltscanNOSN(f);
        atm.wndspd[r] = fltscanNOSN(f);
        atm.shrdir[r] = fltscanNOSN(f);
        atm.shrspd[r] = fltscanNOSN(f);
        atm.tbl[r] = fltscanNOSN(f);
        rln(f);
    }

    if (!PREFScheckpoint(102)) return 0;
    atm.wave_amp = fltscan(f);
    atm.wave_length = fltscan(f);
    atm.wave_speed = fltscan(f);
    // Written as an int by put, read as a float and truncated back.
    atm.wave_dir = static_cast<int>(fltscan(f));
    // Not stored in the file; each read starts them at zero.
    atm.thermal_part = atm.thermal_vvi = 0.0f;
    atm.meteorite_code = intscan(f);
    atm.rway_fric_code = intscan(f);

    if (!PREFScheckpoint(103)) return 0;
    msc.sound_on = bolscan(f);
    atc.voice_out = bolscan(f);
    atc.text_out = bolscan(f);
    msc.warn_frame = bolscan(f);
    msc.warn_overspeed = bolscan(f);
    msc.warn_flaps = bolscan(f);
    msc.warn_bb = bolscan(f);
    // The disk flag is read only to keep the position; the other two become true for any nonzero
    // value.
    for (int c = 0; c < DATA_CHANNELS; c++) {
        intscanNOSN(f);  // disk output always starts off
        set.Bdsk[c] = 0;
        set.Brlt[c] = intscanNOSN(f) != 0;
        set.Bgrf[c] = intscanNOSN(f) != 0;
    }
    set.damp = fltscan(f);
    set.joy_rat_ptch = fltscan(f);
    set.joy_rat_hdng = fltscan(f);
    set.joy_rat_roll = fltscan(f);
    set.eq_ped = bolscan(f);
    set.eq_avi = bolscan(f);
    set.eq_thr = bolscan(f);
    set.eq_col = bolscan(f);
    set.fcon_force_rat = fltscan(f);
    set.NZptch = fltscan(f);
    set.NZroll = fltscan(f);
    // Reads as many entries as joy_response holds, the same count dump_prefs writes.
    for (int& b : set.joy_response) b = intscan(f);

    if (!PREFScheckpoint(104)) return 0;
    nav.vol[0] = fltscanNOSN(f);
    nav.vol[1] = fltscanNOSN(f);
    rln(f);
    // Each radio is one line of two values, nav 1 and 2 then com 1 and 2, followed by the three
    // ADF values on one line.
    for (int k = 0; k < 2; k++) {
        nav.nf[k] = intscanNOSN(f);
        nav.nf100[k] = intscanNOSN(f);
        rln(f);
    }
    for (int k = 0; k < 2; k++) {
        nav.cf[k] = intscanNOSN(f);
        nav.cf100[k] = intscanNOSN(f);
        rln(f);
    }
    nav.adf1 = intscanNOSN(f);
    nav.adf2 = intscanNOSN(f);
    nav.adf3 = intscanNOSN(f);
    rln(f);
    nav.obs[0] = fltscan(f);
    nav.obs[1] = fltscan(f);
    nav.dmesel = intscan(f);
    nav.gps_index_mode = intscan(f);
    nav.gps_index = intscan(f);
    nav.gps_apt_index = intscan(f);
    nav.gps_vor_index = intscan(f);
    nav.gps_ndb_index = intscan(f);
    for (int& c : nav.gps_id) c = intscan(f);
    // Checked only after all GPS fields are read, since the test looks at each of them.
    if (!gps_is_valid()) return 0;

    if (!PREFScheckpoint(105)) return 0;
    // Clamped to 0.01..0.1: a stored 0.5 becomes 0.1, a stored 0 becomes 0.01.
    msc.prd = fltlim(fltscan(f), 0.01f, 0.1f);
    msc.logtime = bolscan(f);
    rel.total_fail_entry = fltscan(f);

    MACIBM_check_menu(MENU_SPECIAL, MENU_LOGTIME, msc.logtime);
    // With this flag the frequencies just read are replaced by the fixed radio settings.
    if (set.eq_avi) default_radios();
    return 1;
}

void factory_prefs()
{
    // Clamped so that whatever find_airport returns, place_region and the later apt_lat lookups
    // stay inside the arrays.
    msc.loc_index = intlim(find_airport("KSBD"), 0, APT_DIM - 1);
    place_region(msc.loc_index);
    msc.rway_sel = 0;
    scn.time = 2;
    atm.temp_SL = 59.0f;
    ins.baro = atm.baro = 29.92f;
    atm.rain_tstm = atm.wind_tbl = atm.burst_prob = 1.0f;
    atm.change_clouds = atm.change_vis = atm.change_precip = atm.change_turb = atm.change_micro = 1;
    atm.cld_type = 1;
    // Tops and bases are kept in metres, visibility too; the factory values are given in feet and
    // nautical miles.
    atm.topsMSL = 5000.0f * con.fttomtrs;
    atm.baseMSL = 4000.0f * con.fttomtrs;
    atm.vis = 10.0f * con.nmtomtrs;
    for (int r = 0; r < WIND_LAYERS; r++) atm.wnddir[r] = atm.wndspd[r] = atm.shrdir[r] = atm.shrspd[r] = atm.tbl[r] = 0.0f;
    atm.wave_amp = 0.3f;
    atm.wave_length = 10.0f;
    atm.wave_speed = 2.0f;
    atm.wave_dir = 0;
    atm.thermal_part = atm.thermal_vvi = 0.0f;
    atm.meteorite_code = 2;
    atm.rway_fric_code = 1;
    msc.sound_on = atc.voice_out = atc.text_out = 1;
    msc.warn_frame = msc.warn_overspeed = msc.warn_flaps = msc.warn_bb = 1;
    // Every channel starts with disk, real-time and graph output off.
    for (int c = 0; c < DATA_CHANNELS; c++) set.Bdsk[c] = set.Brlt[c] = set.Bgrf[c] = 0;
    set.damp = 0.0f;
    set.joy_rat_ptch = set.joy_rat_hdng = set.joy_rat_roll = 1.0f;
    set.eq_ped = set.eq_avi = set.eq_thr = set.eq_col = 0;
    set.fcon_force_rat = 1.0f;
    set.NZptch = set.NZroll = 0.01f;
    // Copies the 16-entry factory table into the joystick assignments.
    for (int b = 0; b < 16; b++) set.joy_response[b] = factory_buttons[b];
    nav.vol[0] = nav.vol[1] = 0.5f;
    default_radios();
    nav.obs[0] = nav.obs[1] = 0.0f;
    nav.dmesel = 0;
    nav.gps_index_mode = 1;
    // These indices are written on exit and checked by gps_is_valid on the next read, so they must
    // stay below NAV_DIM.
    nav.gps_index = nav.gps_apt_index = 1600;
    nav.gps_vor_index = 2100;
    nav.gps_ndb_index = 700;
    for (int& c : nav.gps_id) c = 11;
    msc.prd = 0.05f;
    rel.total_fail_entry = 1.0f;
}

// The aircraft is chosen first and factory_prefs runs after; factory_prefs leaves pln.C_file and
// pln.C_path alone, so the choice survives.
void hardprefs()
{
    MACIBM_alert("Welcome to Sylvair for Linux.",
                 "Since you have never flown with us before, you will now select an aircraft to start your flying in Sylvair.",
                 "", "", 0);
    // The dialog opens in the Aircraft folder with the first aircraft (the trainer) named.
    if (!default_aircraft()) ap_dir("Aircraft", "", pln.C_path);
    if (!MACIBM_open(pln.C_file, pln.C_path, 306))
        MACIBM_exitalert("I did not get a valid aircraft from you.",
                         "If you want to try again, navigate to the same folder that this program is in.",
                         "Then select an aircraft file.", "Aircraft files have a '.acf' suffix.");
    factory_prefs();
}

void initprefs()
{
    // Without a preferences file (the batch runner) the factory settings apply, without questions.
    if (!prefs_path[0]) {
        factory_prefs();
        flt.lat = apt_lat[msc.loc_index][0];
        flt.lon = apt_lon[msc.loc_index][0];
        set_rlt_grf_choices();
        return;
    }
    // grab_prefs runs only when the file opened; a failed open, a failed checkpoint or an
    // out-of-range start or GPS value all lead to the first-run path.
    int ok = inf_open(prefs_path, KIND_ANY, PREFS_VERSION, 0) && grab_prefs();
    if (!ok) {
        // hardprefs ends in factory_prefs, which overwrites whatever grab_prefs had already read.
        hardprefs();
        MACIBM_alert("Important note for Linux users:",
                     "A desktop panel that stays on top may hide the bottom of Sylvair's instrument panel.",
                     "Let the desktop panel hide itself, or press Alt+Enter to fly full screen.",
                     "This allows access to all of Sylvair's controls.", 0);
    }
    // Closed and cleared on both paths, success or not.
    inf.close();
    inf.clear();
    // msc.loc_index is valid here either way: checked by start_is_valid when read, clamped by
    // factory_prefs otherwise.
    flt.lat = apt_lat[msc.loc_index][0];
    flt.lon = apt_lon[msc.loc_index][0];
    set_rlt_grf_choices();
}

static void put(float v, const char* label) { ouf << v << label << '\n'; }
static void put(int v, const char* label) { ouf << v << label << '\n'; }
// Any nonzero flag is written as 1.
static void put_flag(int v, const char* label) { ouf << (v ? 1 : 0) << label << '\n'; }
// Blank line, number and blank line: the layout PREFScheckpoint expects.
static void put_checkpoint(int n) { ouf << '\n' << n << " checkpoint\n\n"; }

// Writes to ouf in the order grab_prefs reads; a field added here must be added there at the same
// place, or the next checkpoint fails and the whole file is refused.
void dump_prefs()
{
    ouf << pln.C_file << '\n' << pln.C_path << '\n';
    put_checkpoint(100);
    put(msc.loc_index, " apt start ");
    put(msc.rway_sel, " rway selection");
    put(scn.time, " time");
    put(atm.temp_SL, " temp");
    put_checkpoint(101);
    put(ins.baro, " wx");
    put(atm.baro, " wx");
    put(atm.rain_tstm, " wx");
    put(atm.wind_tbl, " wx");
    put(atm.burst_prob, " wx");
    for (int v : {atm.change_clouds, atm.change_vis, atm.change_precip, atm.change_turb, atm.change_micro})
        put_flag(v, " prefs on/off");
    put(atm.cld_type, " cld type");
    put(atm.topsMSL, " tops,  m");
    put(atm.baseMSL, " bases, m");
    put(atm.vis, " vis,   km");
    // One line of five values per layer, matching the NOSN reads in grab_prefs.
    for (int r = 0; r < WIND_LAYERS; r++)
        ouf << atm.wnddir[r] << ' ' << atm.wndspd[r] << ' ' << atm.shrdir[r] << ' ' << atm.shrspd[r] << ' ' << atm.tbl[r]
            << "  wx data\n";
    put_checkpoint(102);
    put(atm.wave_amp, " wave stuff, metric");
    put(atm.wave_length, " wave stuff, metric");
    put(atm.wave_speed, " wave stuff, metric");
    put(atm.wave_dir, " wave stuff, metric");
    put(atm.meteorite_code, " more stuff");
    put(atm.rway_fric_code, " more stuff");
    put_checkpoint(103);
    for (int v : {msc.sound_on, atc.voice_out, atc.text_out, msc.warn_frame, msc.warn_overspeed, msc.warn_flaps, msc.warn_bb})
        put_flag(v, " prefs on/off");
    // One line per channel: disk, real-time and graph flags as 0 or 1.
    for (int c = 0; c < DATA_CHANNELS; c++)
        ouf << (set.Bdsk[c] ? 1 : 0) << ' ' << (set.Brlt[c] ? 1 : 0) << ' ' << (set.Bgrf[c] ? 1 : 0) << '\n';
    put(set.damp, " damping");
    put(set.joy_rat_ptch, " joystick ratio (sensitivity)");
    put(set.joy_rat_hdng, " joystick ratio (sensitivity)");
    put(set.joy_rat_roll, " joystick ratio (sensitivity)");
    put_flag(set.eq_ped, " nwheel steering type");
    put_flag(set.eq_avi, " nwheel steering type");
    put_flag(set.eq_thr, " recip hel throt type");
    put_flag(set.eq_col, " prefs on/off");
    put(set.fcon_force_rat, " force rat");
    put(set.NZptch, " nullzone");
    put(set.NZroll, " nullzone");
    for (int b : set.joy_response) put(b, " joy use");
    put_checkpoint(104);
    ouf << nav.vol[0] << ' ' << nav.vol[1] << " nav volumes\n";
    ouf << nav.nf[0] << ' ' << nav.nf100[0] << " nav 1\n";
    ouf << nav.nf[1] << ' ' << nav.nf100[1] << " nav 2\n";
    ouf << nav.cf[0] << ' ' << nav.cf100[0] << " com 1\n";
    ouf << nav.cf[1] << ' ' << nav.cf100[1] << " com 2\n";
    ouf << nav.adf1 << ' ' << nav.adf2 << ' ' << nav.adf3 << " adf\n";
    put(nav.obs[0], " obs 1");
    put(nav.obs[1], " obs 2");
    put(nav.dmesel, " dme mode");
    put(nav.gps_index_mode, " gps mode");
    for (int v : {nav.gps_index, nav.gps_apt_index, nav.gps_vor_index, nav.gps_ndb_index}) put(v, " gps index");
    for (int c : nav.gps_id) put(c, " gps id code");
    put_checkpoint(105);
    put(msc.prd, " period");
    put_flag(msc.logtime, " note time flown");
    put(rel.total_fail_entry, " total failure chance");
}

void write_prefs()
{
    // Nothing is written without an airport list or a preferences path.
    if (env.apt_list_max < 0 || !prefs_path[0]) return;
    make_folders_for(prefs_path);
    // The old file stays until the new one is complete: a full disk loses no settings.
    if (!ouf_open_whole(prefs_path, KIND_ANY, PREFS_VERSION)) return;
    dump_prefs();
    ouf_close_whole(prefs_path);
}

}  // namespace sylvair
