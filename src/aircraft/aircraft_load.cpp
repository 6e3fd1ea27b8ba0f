// aircraft_load.cpp -- load_plane: find the aircraft file (asking for one when it is gone),
// read it, place the panel instruments, set the initial loads, derive the geometry, apply
// slats and the flap file, and reject designs the flight model cannot fly.
// Writes pln, afl, ins (placement), flt (initial loads), loc_of_ins, ins_of_loc.
#include "aircraft/aircraft_load.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "aircraft/aircraft_file.h"
#include "aircraft/aircraft_parts.h"
#include "aircraft/aircraft_state.h"
#include "aircraft/airfoil_file.h"
#include "aircraft/derived_geometry.h"
#include "aircraft/geometry_report.h"
#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "core/records.h"
#include "panel/panel_state.h"
#include "platform/file_dialog.h"
#include "platform/platform.h"

namespace sylvair {

constexpr int UPPER_ROW_Y = 348;
constexpr int LOWER_ROW_Y = 496;
constexpr int HELI_PANEL_SHIFT = 155;  // helicopters keep the right-most column clear

// Instrument codes 0, 4 and 8 take the narrow width. An empty location, code 0, also counts as
// narrow.
static int is_narrow(int code) { return code == 0 || code == 4 || code == 8; }

int ret_ins_sep(int left, int right)
{
    // Each instrument contributes its own half of the gap: 50 or 64 on the left, 51 or 65 on the
    // right. Two wide neighbours sit 64+65 = 129 pixels apart, and two narrow ones 101.
    return (is_narrow(ins_of_loc[left]) ? 50 : 64) + (is_narrow(ins_of_loc[right]) ? 51 : 65);
}

void place_instruments()
{
    // Indexed by location 1..8. Index 0 stays 0, which is where a code with no location points.
    int cx[9] = {};
    for (int row = 0; row < 2; row++) {
        // Row 0 holds locations 1..4 and row 1 holds 5..8. The first centre sits 2 pixels past its
        // own half width: 66 when wide, 52 when narrow.
        int first = 1 + 4 * row;
        cx[first] = (is_narrow(ins_of_loc[first]) ? 50 : 64) + 2;
        // Wide instruments at locations 1 and 2 give cx[1] = 66 and cx[2] = 66 + 129 = 195.
        for (int loc = first + 1; loc < first + 4; loc++) cx[loc] = cx[loc - 1] + ret_ins_sep(loc - 1, loc);
    }
    for (int code = 1; code <= 8; code++) {
        int loc = loc_of_ins[code];
        // Shown only when both maps agree. A code whose location is 0, or whose location now holds
        // another code, stays hidden.
        ins.avail[code] = loc != 0 && ins_of_loc[loc] == code;
        if (!ins.avail[code]) continue;
        ins.x_loc[code] = cx[loc];
        ins.y_loc[code] = loc <= 4 ? UPPER_ROW_Y : LOWER_ROW_Y;
    }
    // The glass panel replaces the computed positions of codes 1..9 with a fixed table, ignoring
    // ins_of_loc. Code 5 is never shown there, and helicopters also lose codes 4 and 8.
    if (pln.paneltype == 2) {
        static const int glass[10][2] = {{0, 0},    {10, 304}, {92, 355},  {151, 307}, {439, 348},
                                         {65, 496}, {92, 481}, {189, 481}, {439, 496}, {0, 280}};
        for (int code = 1; code <= 9; code++) {
            ins.x_loc[code] = glass[code][0];
            ins.y_loc[code] = glass[code][1];
            ins.avail[code] = code != 5 && !(pln.is_heli && (code == 4 || code == 8));
        }
    }
    // Applied after the glass table, so the shift moves both layouts.
    if (pln.is_heli)
        for (int code = 1; code <= 9; code++) ins.x_loc[code] += HELI_PANEL_SHIFT;
    // Code 10 is not in either layout. It is placed relative to code 3 on round gauges and
    // relative to code 9 otherwise.
    if (pln.paneltype == 1) {
        ins.x_loc[10] = ins.x_loc[3] - 35;
        ins.y_loc[10] = ins.y_loc[3] + 50;
    } else {
        ins.x_loc[10] = ins.x_loc[9] + 175;
        ins.y_loc[10] = ins.y_loc[9] + 277;
    }
}

// Opens pln.C_path, asking the user for another aircraft while it cannot be opened.
static void find_plane_file()
{
    // Retries until the open succeeds. Each failure alerts the user, then lets them pick another
    // file, which rewrites C_file and C_path. A failed or cancelled pick goes to MACIBM_exitalert.
    while (!inf_open(pln.C_path, KIND_AIRCRAFT, ACF_VERSION, 1)) {
        // The message tells a missing file apart from one that exists but fails to open.
        MACIBM_alert("The aircraft file that you last used ", pln.C_path,
                     file_exists(pln.C_path) ? "could not be read: it is empty, unreadable or not an aircraft file."
                                             : "could not be found in the same folder as the 'Sylvair' application.",
                     "I will therefore shunt you directly to the aircraft opening routine, where you will select the aircraft you want to fly.",
                     0);
        if (!MACIBM_open(pln.C_file, pln.C_path, KIND_AIRCRAFT))
            MACIBM_exitalert("File opening failed or aborted.", pln.C_file, pln.C_path, "");
    }
}

static void report_header()
{
    char bar[102];
    // A rule of 100 repeated bytes, then a newline and the terminator, printed above and below the
    // title.
    std::memset(bar, 0xA5, 100);
    bar[100] = '\n';
    bar[101] = 0;
    trk_printf("%sSylvair\nSimulating %s\n%s", bar, pln.C_file, bar);
}

static void initial_loading()
{
    // Starts half-full. The fixed load is half of the capacity left after empty mass, fuel and
    // jettison, clamped at 0. With m_max 1000, m_empty 600, m_fuel 200 and m_jettison 0: fuel 100
    // and fixed 100.
    flt.m_fuel = 0.5f * pln.m_fuel;
    flt.m_jettison = 0.5f * pln.m_jettison;
    flt.m_fixed = fltmax2(0.0f, 0.5f * (pln.m_max - pln.m_fuel - pln.m_jettison - pln.m_empty));
}

static void slat_effects()
{
    static const char* const heading[6] = {"\nFor left wing #1:\n", "\nFor right wing #1:\n",
                                           "\nFor left wing #2:\n", "\nFor right wing #2:\n",
                                           "\nFor left horizontal stab:\n", "\nFor right horizontal stab:\n"};
    // A factor of 1 means no stretch. It stays for absent parts, unslatted parts and parts with
    // zero stall angle, which are skipped to avoid dividing by zero.
    for (int part = 0; part < 19; part++) pln.slat_effect[part] = 1.0f;
    // Only wings and horizontal stabilisers (parts 4..9) are checked. heading[part - 4] names each
    // one.
    for (int part = 4; part <= 9; part++) {
        if (!have_this_part(part)) continue;
        int slatted = 0;
        for (int i = 0; i < pln.els[part]; i++) slatted |= pln.slat[part][i];
        if (!slatted || pln.alpha_max[part] == 0.0f) continue;
        // With alpha_max 15 and slat_alpha_inc 5, the factor is 20/15 = 1.333, reported as 133%.
        pln.slat_effect[part] = (pln.alpha_max[part] + slat_alpha_inc) / pln.alpha_max[part];
        trk_printf("%s", heading[part - 4]);
        trk_printf("Full slat deployment will cause coefficient data to spread out alpha-wise to %.0f%% of original.\n",
                   static_cast<double>(100.0f * pln.slat_effect[part]));
        trk_printf("Full slat deployment will also change the lift coefficient by the same amount (keeping the lift SLOPE the same).\n");
    }
}

int default_aircraft()
{
    char folder[400];
    ap_dir("", "Aircraft", folder);
    std::error_code ec;
    std::string first;
    // Errors go into ec. A missing or unreadable folder yields no entries, so the function returns
    // 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        // Keeps the byte-wise smallest name that ends in ".acf", has more than the extension, and
        // fits C_file's 400 characters.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".acf") == 0 && name.size() < 400 &&
            (first.empty() || name < first))
            first = name;
    }
    if (first.empty()) return 0;
    C_to_C(first.c_str(), pln.C_file);
    ap_dir("Aircraft", pln.C_file, pln.C_path);
    return 1;
}

void load_plane()
{
    // The file must be open before the header names it. Placement and loads use pln values that
    // the read fills in.
    find_plane_file();
    report_header();
    read_plane_file();
    place_instruments();
    initial_loading();
    // Closed once reading ends, before the derived-geometry passes.
    inf.close();
    finish_readin1();
    finish_readin2();
    slat_effects();
    if (pln.flapEQ) {
        char path[400];
        // The flap file is looked up by its bare name in the "flaps" folder, and only when some
        // part carries flaps.
        ap_dir("flaps", flap_name, path);
        read_flap_file(path);
    }
    dump_geo();
}

}  // namespace sylvair
