// window_events.cpp -- the window procedure shared by all windows: key translation and the
// simulator's keyboard commands, mouse state, click and paint dispatch, and the settings a
// sub-window applies when it closes; the replay camera keys.
// Writes msc, set, ott, atc, rel, atm, env, scn and pat (replay camera).
#include "ui/window_events.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "aircraft/aircraft_state.h"
#include "charts/charts.h"
#include "atc/atc.h"
#include "atc/atc_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "flightmodel/flight_init.h"
#include "output/data_channels.h"
#include "output/graphs.h"
#include "output/flight_path.h"
#include "output/output_state.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/panel_update.h"
#include "panel/radio_nav.h"
#include "panel/radio_stack.h"
#include "platform/backend.h"
#include "platform/menus.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "render/render_state.h"
#include "render/scene_palette.h"
#include "systems/control_laws.h"
#include "sound/sound.h"
#include "systems/joystick.h"
#include "systems/systems_state.h"
#include "ui/flight_plan_window.h"
#include "ui/go_to_field.h"
#include "ui/location_windows.h"
#include "ui/menu_commands.h"
#include "ui/settings_windows.h"
#include "weather/weather_state.h"
#include "weather/wind.h"
#include "world/nav_database.h"
#include "world/terrain_region.h"
#include "world/world_state.h"

namespace sylvair {

constexpr float PI = 3.14159265f;
constexpr int CAT_ARMED = 27, CAT_LAUNCH = 28;
constexpr int VIEW_REPLAY = 999;

// Keypad digits of the flight control, in the order of their codes 207..213.
static const int yoke_digits[] = {5, 2, 8, 4, 6, 1, 3};

// The US keyboard with Shift: digit row and punctuation.
static const char shift_from[] = "1234567890-=[];,./\\`'";
static const char shift_to[] = "!@#$%^&*()_+{}:<>?|~\"";
static_assert(std::size(shift_from) == std::size(shift_to));

int translate_key(int key, int shift, int& code)
{
    code = 0;
    if (key >= KEY_F1 && key < KEY_F1 + 12) {
        int n = key - KEY_F1 + 1;
        if (n == 10) return KEYS_NONE;  // Backspace stands in for F10
        code = 18 + n + (shift ? 12 : 0);   // F1 19 .. F9 27, F11 29, F12 30
        return KEYS_FUNCTION;
    }
    if (key == KEY_BACKSPACE) {
        code = shift ? 40 : 28;
        return KEYS_FUNCTION;
    }
    if (key >= KEY_KP0 && key <= KEY_KP0 + 9) {
        int d = key - KEY_KP0;
        for (int k = 0; k < static_cast<int>(std::size(yoke_digits)); k++)
            if (yoke_digits[k] == d) {
                code = 207 + k;
                return KEYS_YOKE;
            }
        code = '0' + d;
        return KEYS_CHAR;
    }
    switch (key) {
    case KEY_UP: code = 27; return KEYS_FREEVIEW;
    case KEY_LEFT: code = 25; return KEYS_FREEVIEW;
    case KEY_DOWN: code = 28; return KEYS_FREEVIEW;
    case KEY_RIGHT: code = 26; return KEYS_FREEVIEW;
    default: break;
    }
    if (key <= 0 || key >= 128) return KEYS_NONE;
    code = key;
    if (shift) {
        if (key >= 'a' && key <= 'z') code = key - 'a' + 'A';
        const char* at = std::strchr(shift_from, key);
        if (at) code = shift_to[at - shift_from];
    }
    return KEYS_CHAR;
}

// The view circle of the q and e keys, each step one place to the left.
static const int view_circle[] = {601, 605, 607, 609, 612, 610, 608, 606};
constexpr int CIRCLE = static_cast<int>(std::size(view_circle));

// The next view around the circle: dir 1 to the left (q), -1 to the right (e); from a view
// off the circle, the first step from forwards.
static int circle_view(int dir)
{
    int at = 0;
    for (int k = 0; k < CIRCLE; k++)
        if (view_circle[k] == set.view_type) at = k;
    return view_circle[(at + dir + CIRCLE) % CIRCLE];
}

// Keys that choose a menu command.
struct key_command {
    char key;
    int id;
};
static const key_command key_commands[] = {
    {'w', 601}, {'s', 602}, {'x', 603}, {'z', 612}, {'v', 614}, {'t', 615}, {'#', 616}, {'@', 617},
    {'a', 619}, {'c', 620}, {'|', 621}, {'r', 622}, {'f', 623}, {'_', 625}, {'+', 626}, {'=', 628},
    {'-', 629}, {'d', 503},
};

// The HSI knobs sit 27 rows lower on the glass panel.
static int hsi_g()
{
    return pln.paneltype == 2 ? 27 : 0;
}

// The radio keys: capital letters and shifted punctuation step the radio stack's digits. The
// upper row (COM 1, NAV 1) exists only beside a VOR/glideslope indicator or an RMI.
enum radio_step { STEP_NAV, STEP_COM, STEP_HUN, STEP_ADF, STEP_XPN };
struct radio_key_row {
    char key;
    int* field;
    int receiver;
    radio_step kind;
    int step;
    int upper_row;
};
static const radio_key_row radio_keys[] = {
    {'Q', &nav.cf[0], RX_COM0, STEP_COM, -1, 1},   {'W', &nav.cf[0], RX_COM0, STEP_COM, 1, 1},
    {'E', &nav.cf100[0], RX_COM0, STEP_HUN, -5, 1}, {'R', &nav.cf100[0], RX_COM0, STEP_HUN, 5, 1},
    {'T', &nav.nf[0], RX_NAV0, STEP_NAV, -1, 1},   {'Y', &nav.nf[0], RX_NAV0, STEP_NAV, 1, 1},
    {'U', &nav.nf100[0], RX_NAV0, STEP_HUN, -5, 1}, {'I', &nav.nf100[0], RX_NAV0, STEP_HUN, 5, 1},
    {'A', &nav.cf[1], RX_COM1, STEP_COM, -1, 0},   {'S', &nav.cf[1], RX_COM1, STEP_COM, 1, 0},
    {'D', &nav.cf100[1], RX_COM1, STEP_HUN, -5, 0}, {'F', &nav.cf100[1], RX_COM1, STEP_HUN, 5, 0},
    {'G', &nav.nf[1], RX_NAV1, STEP_NAV, -1, 0},   {'H', &nav.nf[1], RX_NAV1, STEP_NAV, 1, 0},
    {'J', &nav.nf100[1], RX_NAV1, STEP_HUN, -5, 0}, {'K', &nav.nf100[1], RX_NAV1, STEP_HUN, 5, 0},
    {'O', &nav.adf1, RX_ADF, STEP_ADF, -1, 0},     {'P', &nav.adf1, RX_ADF, STEP_ADF, 1, 0},
    {'L', &nav.adf2, RX_ADF, STEP_ADF, -1, 0},     {':', &nav.adf2, RX_ADF, STEP_ADF, 1, 0},
    {'>', &nav.adf3, RX_ADF, STEP_ADF, -1, 0},     {'?', &nav.adf3, RX_ADF, STEP_ADF, 1, 0},
    {'Z', &nav.tran1, RX_XPDR, STEP_XPN, -1, 0},   {'X', &nav.tran1, RX_XPDR, STEP_XPN, 1, 0},
    {'C', &nav.tran2, RX_XPDR, STEP_XPN, -1, 0},   {'V', &nav.tran2, RX_XPDR, STEP_XPN, 1, 0},
    {'B', &nav.tran3, RX_XPDR, STEP_XPN, -1, 0},   {'N', &nav.tran3, RX_XPDR, STEP_XPN, 1, 0},
    {'M', &nav.tran4, RX_XPDR, STEP_XPN, -1, 0},   {'<', &nav.tran4, RX_XPDR, STEP_XPN, 1, 0},
};

// 1 when c is a radio key (acted on, or ignored for a missing upper row).
static int radio_key(int c)
{
    for (const radio_key_row& k : radio_keys) {
        if (k.key != c) continue;
        if (k.upper_row && pln.supptype != 1 && pln.supptype != 7) return 1;
        switch (k.kind) {
        case STEP_NAV: NAVinc(k.field, k.receiver, k.step); break;
        case STEP_COM: COMinc(k.field, k.receiver, k.step); break;
        case STEP_HUN: HUNinc(k.field, k.receiver, k.step); break;
        case STEP_ADF: ADFinc(k.field, k.receiver, k.step); break;
        case STEP_XPN: XPNinc(k.field, k.receiver, k.step); break;
        }
        return 1;
    }
    return 0;
}

// Moves the replay camera to the next recorded point n points on (wrapping), and behind it:
// back and to the left, a little above, looking along its heading.
static void replay_jump(int n)
{
    int k = pat.cntr_replay;
    int found = 0;
    for (int tries = 0; tries < PATH_POINTS && !found; tries++) {
        k = (k + n) % PATH_POINTS;
        found = pat.inited[k];
    }
    if (!found) return;  // nothing recorded
    pat.cntr_replay = k;
    float d;
    if (pln.is_heli)
        d = 10.0f * std::fabs(pln.body_x[12][8][0] - pln.body_x[12][0][0]);
    else
        d = 20.0f * fltmax2(pln.semilen[4], pln.semilen[6]);
    const float* p = pat.xyztpp[k];
    float the = p[3] - 3.0f * con.degtorad, psi = p[4] - 15.0f * con.degtorad;
    msc.x_view = p[0] - d * std::cos(the) * std::sin(psi);
    msc.y_view = p[1] - d * std::cos(the) * std::cos(psi);
    msc.z_view = p[2] - d * std::sin(the);
    scn.psi180rad = p[4] - 1.0f * con.degtorad;
    scn.the180rad = p[3];
    scn.phi180rad = 0.0f;
}

// The camera keys of the flight-path replay: a step of 100 m a press, or 2000 m a second while
// the mouse button is held.
static void replay_key(int c)
{
    float step = msc.mousedown ? msc.prd * 2000.0f : 100.0f;
    float sp = std::sin(scn.psi180rad), cp = std::cos(scn.psi180rad);
    float st = std::sin(scn.the180rad), ct = std::cos(scn.the180rad);
    switch (c) {
    case 'K': case 'k': step = -step; [[fallthrough]];
    case 'I': case 'i':
        msc.x_view += step * sp * ct;
        msc.y_view += step * cp * ct;
        msc.z_view += step * st;
        break;
    case 'L': case 'l': step = -step; [[fallthrough]];
    case 'J': case 'j':
        msc.x_view -= step * cp;
        msc.y_view += step * sp;
        break;
    case 'C': case 'c': replay_orbit(); break;
    case 'F': replay_jump(4); break;
    case 'f': replay_jump(1); break;
    default: break;
    }
}

void handle_simkey(int c)
{
    if (c == ',') {
        handlemenu(631);
        return;
    }
    // The flight-path replay owns the view and its camera keys.
    if (set.view_type == VIEW_REPLAY) {
        replay_key(c);
        return;
    }
    // A key does nothing while its menu command is greyed (its window is not there).
    for (const key_command& k : key_commands)
        if (k.key == c) {
            if (!menu_item_grayed(k.id / 100, k.id)) handlemenu(k.id);
            return;
        }
    if (radio_key(c)) return;
    switch (c) {
    case ' ':
        if (flt.cat_stage == CAT_ARMED) {
            flt.cat_stage = CAT_LAUNCH;
        } else {
            atc.menu_up = !atc.menu_up;
            atc.menu_level = ATC_MAIN_MENU;
        }
        break;
    case 'q':
        handlemenu(circle_view(1));
        break;
    case 'e':
        handlemenu(circle_view(-1));
        break;
    case '/':
        cal_stick();
        break;
    case '1':
        enginecondrag(oseng + 650, ins.flap > 492 ? 484 : ins.flap > 476 ? 468 : ins.flap > 461 ? 454 : 446);
        break;
    case '2':
        enginecondrag(oseng + 650, ins.flap < 450 ? 454 : ins.flap < 461 ? 468 : ins.flap < 476 ? 484 : 500);
        break;
    case '3': enginecondrag(oseng + 688, ins.slat > 478 ? 473 : 463); break;
    case '4': enginecondrag(oseng + 688, ins.slat < 468 ? 473 : 483); break;
    case '5': enginecondrag(oseng + 726, ins.sbrk > 478 ? 473 : ins.sbrk > 468 ? 463 : 453); break;
    case '6': enginecondrag(oseng + 726, ins.sbrk < 458 ? 463 : ins.sbrk < 468 ? 473 : 483); break;
    case '[': enginecondrag(ostrm + 787, 524); break;
    case ']': enginecondrag(ostrm + 787, 564); break;
    case '.':
        // Past the reverse gate at once: below idle when stowed, back to idle when deployed.
        msc.dragtime = 2.0f;
        enginecondrag(osthr + 673, flt.revving_thrust[0] ? 558 : 570);
        break;
    case '!':
        // Autopilot disconnect (also the joystick's disconnect button and the touchdown):
        // every mode off and the mode buttons redrawn.
        otto_disconnect();
        plot_otto_modes();
        if (pln.bitchinbettyEQ && msc.warn_bb) play_buffer(SOUND_CAUTION, 0);
        break;
    case '$': panclick(osrad + 516, 481); break;
    case '%': panclick(osrad + 536, 481); break;
    case '^': panclick(osrad + 556, 481); break;
    case '&': panclick(osrad + 579, 481); break;
    case '*': panclick(osrad + 619, 481); break;
    case 'y': panclick(ins.x_loc[6] + 30, ins.y_loc[6] + 40 + hsi_g()); break;
    case 'u': panclick(ins.x_loc[6] + 65, ins.y_loc[6] + 40 + hsi_g()); break;
    case 'n': panclick(ins.x_loc[6] - 55, ins.y_loc[6] + 40 + hsi_g()); break;
    case 'm': panclick(ins.x_loc[6] - 20, ins.y_loc[6] + 40 + hsi_g()); break;
    case 'i': panclick(ins.x_loc[10], ins.y_loc[10] - 10); break;
    case 'o': panclick(ins.x_loc[10], ins.y_loc[10] + 10); break;
    case 'h': panclick(ins.x_loc[4] - 45, ins.y_loc[4] + 26); break;
    case 'j': panclick(ins.x_loc[4] - 10, ins.y_loc[4] + 26); break;
    case 'k': panclick(ins.x_loc[4] - 40, ins.y_loc[4] + 26); break;
    case 'l': panclick(ins.x_loc[4] - 30, ins.y_loc[4] + 26); break;
    case 'p': panclick(ospau + 745, 260); break;
    case 'b': panclick(osrad + 494, 560); break;
    case 'g': panclick(osrad + 609, 520); break;
    case '7': panclick(osrad + 580, 530); break;
    case '8': panclick(osrad + 590, 530); break;
    case '9': panclick(osrad + 580, 560); break;
    case '0': panclick(osrad + 590, 560); break;
    default:
        break;
    }
}

void function_key(int code)
{
    int more = code >= 31;
    int k = code - (more ? 31 : 19);  // 0..11: throttles, propellers, mixtures of engines 1..4
    if (k < 0 || k > 11) return;
    int lever = k / 4, e = k % 4;
    int x, row;
    if (!set.eq_thr) {
        // Without separate engine levers F1/F2, F5/F6 and F9/Backspace move every engine.
        if (more || e > 1) return;
        more = e;
        e = 0;
        static const int bar[3] = {673, 721, 761};
        x = (lever == 0 ? osthr : lever == 1 ? oseng : osmix) + bar[lever];
    } else {
        x = lever == 0 ? osthr + 7 + thro_x[e] : lever == 1 ? oseng + 5 + prop_x[e] : osmix + 5 + mixt_x[e];
    }
    // Aimed below the knob's top row: 2 pixels beyond the grip moves it back, 2 short moves it on.
    if (lever == 0)
        row = ins.thro[e] + (more ? 5 : 9);
    else
        row = (lever == 1 ? ins.prop[e] : ins.mixt[e]) + (more ? 9 : 13);
    enginecondrag(x, row);
}

void yoke_key(int code)
{
    switch (code) {
    case 207: set.MK_roll = set.MK_hdng = 0.0f; break;
    case 208: set.MK_ptch += 0.05f; break;
    case 209: set.MK_ptch -= 0.05f; break;
    case 210: set.MK_roll -= 0.1f; break;
    case 211: set.MK_roll += 0.1f; break;
    case 212: set.MK_hdng -= 0.1f; break;
    case 213: set.MK_hdng += 0.1f; break;
    default: break;
    }
    set.MK_ptch = fltlim(set.MK_ptch, -1.0f, 1.0f);
    set.MK_roll = fltlim(set.MK_roll, -1.0f, 1.0f);
    set.MK_hdng = fltlim(set.MK_hdng, -1.0f, 1.0f);
}

// Each press turns the free view by one frame period's worth of radians.
void freeview_key(int code)
{
    switch (code) {
    case 25: msc.freeviewxy = fltwrap(msc.freeviewxy + msc.prd, 0.0f, 2.0f * PI); break;
    case 26: msc.freeviewxy = fltwrap(msc.freeviewxy - msc.prd, 0.0f, 2.0f * PI); break;
    case 27: msc.freeviewz = fltlim(msc.freeviewz + msc.prd, 0.0f, 0.5f * PI); break;
    case 28: msc.freeviewz = fltlim(msc.freeviewz - msc.prd, 0.0f, 0.5f * PI); break;
    default: break;
    }
}

void handlewindowclick(int window)
{
    msc.event = 1;
    mnw.dragging_index = window;
    if (!winsup()) {
        panclick(msc.mx, msc.my);
        enginecondrag(msc.mx, msc.my);
        return;
    }
    if (window == 0) return;
    MACIBM_startwind(window, 1);
    switch (window) {
    case 1: id_click(); break;
    case 2: namclick(); break;
    case 3: plt_nrt_click(0, CHART_AREA); break;
    case 4: wrlclick(); break;
    case 5: latclick(0); break;
    case 7: gidclick(); break;
    case 8: datclick(); break;
    case 9: timclick(0); break;
    case 10: spaclick(0); break;
    case 11: atmclick(); break;
    case 12: gndclick(0); break;
    case 13: watclick(0); break;
    case 14: fltclick(); break;
    case 15: joyclick(); break;
    case 16: fueclick(0); break;
    case 17: wgtclick(0); break;
    case 18: relclick(); break;
    case 19: insclick(); break;
    case 20: eqpclick(); break;
    case 21: sndclick(); break;
    case 22: wrnclick(); break;
    case 23: grfclick(); break;
    case 26: plt_nrt_click(0, CHART_PLATE); break;
    case 27: plnclick(); break;
    default: break;
    }
}

void repeat_window_click(int window)
{
    switch (window) {
    case 1: id_click(); break;
    case 2: namclick(); break;
    case 7: gidclick(); break;
    case 14: fltclick(); break;
    case 15: joyclick(); break;
    case 19: insclick(); break;
    case 20: eqpclick(); break;
    case 23: grfclick(); break;
    default: break;
    }
}

void updatewin(int window)
{
    msc.event = 1;
    switch (window) {
    case 0: panplot(); break;
    case 1: id_plot(); break;
    case 2: namplot(); break;
    case 3: plt_nrt_plot(CHART_AREA, 0); break;
    case 4: wrlplot(); break;
    case 5: latplot(); break;
    case 6: whrplot(); break;
    case 7: gidplot(); break;
    case 8: datplot(); break;
    case 9: timplot(); break;
    case 10: spaplot(); break;
    case 11: atmplot(); break;
    case 12: gndplot(); break;
    case 13: watplot(); break;
    case 14: fltplot(); break;
    case 15: joyplot(); break;
    case 16: fueplot(); break;
    case 17: wgtplot(); break;
    case 18: relplot(); break;
    case 19: insplot(); break;
    case 20: eqpplot(); break;
    case 21: sndplot(); break;
    case 22: wrnplot(); break;
    case 23: grfplot(); break;
    case 25: isoplot(); break;
    case 26: plt_nrt_plot(CHART_PLATE, 0); break;
    case 27: plnplot(); break;
    default: break;
    }
}

// Starts on the runway of airport a after loading the region around it.
static void start_at_airport(int a)
{
    msc.loc_index = a;
    place_region(a);
    msc.typestart = TYPESTART_RUNWAY;
    load_region();
    set_fltvars(START_CHOSEN);
}

static void restore_instruments()
{
    rel.vacuum = rel.ss_asi = rel.ss_ahz = rel.ss_alt = rel.ss_tsi = rel.ss_dgy = rel.ss_vvi = 1;
    rel.efis_1 = rel.efis_2 = 1;
}

static void restore_equipment()
{
    for (int e = 0; e < 4; e++) rel.engine[e] = rel.thrgov[e] = rel.revlok[e] = rel.oilpmp[e] = 1;
    rel.fc_ail = rel.fc_elv = rel.fc_rud = rel.fc_flp = rel.fc_slt = rel.fc_thr = 1;
    for (int g = 0; g < 3; g++) {
        rel.lagear[g] = 1;
        set.gear_time[g] = 0.0f;
    }
    rel.hydsys = rel.stbaug = rel.symflp = rel.sttrim = rel.antice = 1;
    rel.clights = rel.otto = rel.trotor = 1;
}

void process_zap(int window)
{
    switch (window) {
    case 1:
        gotofield(msc.apt_id_req, 0);
        break;
    case 2:
        if (msc.loc_index >= 0 && msc.loc_index <= env.aptmax) start_at_airport(msc.loc_index);
        break;
    case 4:
        set_palette_for_conditions(0);
        push_palette();
        break;
    case 5:
        start_near_region_centre();
        break;
    case 8:
        set_rlt_grf_choices();  // which also empties the graph history
        break;
    case 11:
        draw_thermal_map();
        break;
    case 27:
        file_flight_plan();
        break;
    case 16:
    case 17:
        if (flt.m_total > pln.m_max)
            MACIBM_alert("Your total weight is above the maximum allowable weight for the airplane!",
                         "You will be breaking several Federal Aviation Regulations by flying this thing!",
                         "You SHOULD reduce your fuel or fixed load.", "", 0);
        break;
    case 19:
        restore_instruments();
        break;
    case 20:
        restore_equipment();
        break;
    case WIN_FLIGHT_PATH:
        stop_movie();
        break;
    default:
        break;
    }
}

static void key_down(int window, int key, int mods)
{
    if (location_window_key(window, key)) return;
    int code;
    switch (translate_key(key, mods & KEYMOD_SHIFT, code)) {
    case KEYS_YOKE: yoke_key(code); break;
    case KEYS_FREEVIEW: freeview_key(code); break;
    case KEYS_CHAR: handle_simkey(code); break;
    case KEYS_FUNCTION: function_key(code); break;
    default: break;
    }
}

void draw_in_window(int window, void (*draw)(int), int arg)
{
    int previous = active_dc;
    rectstruct clip = dc_clip;
    MACIBM_startwind(window, 0);
    draw(arg);
    if (mnw.up[previous]) {
        MACIBM_startwind(previous, 0);
        dc_clip = clip;
    }
}

// Paints a window into its own surface, leaving the current drawing context as it was.
static void paint(int window)
{
    int dragging = mnw.dragging_index;
    draw_in_window(window, updatewin, window);
    mnw.dragging_index = dragging;
}

// Flying with the mouse shows no pointer over the view and panel.
static void hide_cursor_for_flight(int window)
{
    if (window == 0 && !winsup()) MACIBM_hide_cursor();
}

void handle_IBM_win(int handle, int message, int wparam, long lparam)
{
    int window = win_to_index(handle);
    switch (message) {
    case MSG_KEY_DOWN: key_down(window, wparam, static_cast<int>(lparam)); break;
    case MSG_MOVED:
        if (window == active_dc) set_up_win_globals(window);
        break;
    case MSG_DESTROY: MACIBM_handlezap(window); break;
    case MSG_ZAP: process_zap(wparam); break;
    case MSG_COMMAND:
        MACIBM_startwind(0, 1);
        handlemenu(wparam);
        break;
    case MSG_MOUSE_MOVE:
        msc.mx = static_cast<int>(lparam & 0xffff);
        msc.my = static_cast<int>((lparam >> 16) & 0xffff);
        break;
    case MSG_BUTTON_DOWN:
        MACIBM_startwind(window, 1);
        msc.mousedown = 1;
        msc.dragtime = 0.0f;
        handlewindowclick(window);
        hide_cursor_for_flight(window);
        break;
    case MSG_BUTTON_UP:
        msc.mousedown = 0;
        hide_cursor_for_flight(window);
        break;
    case MSG_PAINT: paint(window); break;
    default: break;
    }
}

}  // namespace sylvair
