// records.h -- the five shared state records (flight state, run-time misc state,
// user settings, constants, autopilot) and the whole-degree sine and cosine tables.
#pragma once

#include <type_traits>

namespace sylvair {

// Written by the flight model, controls and systems model; read by instruments, rendering, sound, output.
struct flightstruct {
    float trim;                          // deg of stabiliser setting, limited to +-pln.hstbtrimmax
    float slat, slatrequest;             // slat deployment 0..1, actual and requested
    int sbrk;                            // speedbrake: -1 armed, 0 retracted, 1 half, 2 full
    float swee, sweerequest;             // wing sweep 0..1, actual and requested
    int vectrequest;                     // thrust-vector request
    float thro[4], throrequest[4];       // throttle 0..1 per engine, actual (lagged) and requested
    float prop[4];                       // rad/s, requested propeller speed for the governor
    int flap, flaprequest;               // flap steps 0..50 (50 = fully deployed)
    float ail_trim, rud_trim;            // aileron and rudder trim
    int wired;                           // 1 while the hook holds an arresting cable
    int cat_stage;                       // 27 held on the catapult, 28 launching, 29 free
    float faxilprop, fsideprop, fnrmlprop;  // N, body axes: axial forwards, side right, normal up
    float faxilaero, fsideaero, fnrmlaero;  // N, wind axes
    float faxilgear, fsidegear, fnrmlgear;  // N, level frame turned to the heading
    float M, N, L;                       // N*m, pitching, yawing, rolling moment, body axes
    float Pdot, Qdot, Rdot;              // deg/s^2, roll, pitch, yaw angular accelerations
    float P, Q, R;                       // deg/s, roll, pitch, yaw rates
    float Prad, Qrad, Rrad;              // rad/s, the same
    float thedot, psidot, phidot;        // deg/s, pitch, heading, roll angle rates
    float the, psi, phi;                 // deg 0..360, pitch, true heading, roll
    float the180, psi180, phi180;        // deg -180..180, the same
    float ax, ay, az;                    // m/s^2 east, north, up (gravity included)
    double vx, vy, vz;                   // m/s east, north, up
    float v;                             // m/s, speed over the ground
    float av;                            // m/s, true airspeed
    float machno;                        // av / atm.a
    float vaxial;                        // m/s, av*cos(alpha)*cos(beta)
    float vind;                          // kt, indicated airspeed, never negative
    float vu;                            // m/s, vertical speed
    float Qstatic;                       // Pa, dynamic pressure
    float Qratio;                        // (vind / pln.Vne)^2
    double x, y, z;                      // m, world position; z above sea level
    float lat, lon;                      // deg
    float h;                             // m above sea level (float copy of z)
    float h_ind;                         // m, indicated (barometric) altitude
    float dist;                          // m travelled along the body axis
    float hpath, vpath;                  // deg, ground track 0..360 and flight-path angle
    float ahpath, avpath;                // deg, the same for the air-relative path
    float Alpha, Beta;                   // deg, angle of attack and sideslip
    float sinphi, cosphi, sinthe, costhe, sinpsi, cospsi, sinalph, cosalph, sinbeta, cosbeta;
    float sinhpath, coshpath, sinvpath, cosvpath, sinahpath, cosahpath, sinavpath, cosavpath;
    float sinphi_path, cosphi_path;      // roll of the wind axes about the flight path
    int psi_int, magpsi_int;             // deg, true and magnetic heading rounded
    float magpsi;                        // deg 0..360, magnetic heading
    float CDIgrndeffect[19], CLgrndeffect[19];  // ground-effect factors per part
    float DVinc[4];                      // m/s, propwash increment behind each propeller
    float ringthrust[4][8];              // N, thrust of each blade-element ring
    float ringDVinc[4][8];               // m/s, induced inflow through each ring
    int stalled[19];                     // part's last evaluated element beyond its stall angle
    float slat_effect[19];               // lift-curve stretch by slats per part (1 = none)
    float alpha_max[19];                 // deg, current stall angle per part
    float v_el[19][8];                   // m/s, local flow speed at each element
    float alpha[19][8];                  // deg, local angle of attack of each element
    float deldir[19][8];                 // deg, local flow direction change from the free stream
    float lailndef, railndef, lsplrdef, rsplrdef;   // deg, trailing edge up positive
    float lhstbdef, rhstbdef, ldruddef, rdruddef;   // deg, trailing edge up positive
    float ailncyclic, elevcyclic;        // deg, rotor cyclic pitch, roll and pitch
    float ruddef;                        // deg, trailing edge right positive
    int onsurface;                       // some point touched ground or water in the last force pass
    float gearf[3];                      // N, normal force on nose, left main, right main gear
    int eng_running[4];
    float Dtq[4];                        // N*m, aerodynamic drag torque of each propeller or rotor
    float egt[4];                        // exhaust temperature ratio
    float mixt[4];                       // mixture lever 0..1
    float power[4];                      // W, shaft power
    float thrust[4];                     // N per engine
    float proppitch[4];                  // deg, blade pitch
    float mixt_powr_rat[4], mixt_temp_rat[4];  // 0..1
    float parteqlbmthrust[4];            // jet spool-up, fraction of full thrust 0..1
    float tac[4];                        // rad/s, propeller or rotor speed
    float n1_[4];                        // percent
    float mpr[4];                        // manifold pressure, units of atm.baro
    float trq[4];                        // N*m, engine torque
    float ff_[4];                        // kg/s, fuel flow
    float m_fixed, m_fuel, m_jettison, m_total;  // kg
    float jatoleft;                      // s of rocket-assisted take-off burn left
    int over_vfe, over_vne;              // flap limit / never-exceed speed exceeded
    int revving_thrust[4], after_burning[4];  // reverser deployed, afterburner lit
};

// Written by the main loop, the flight step, events and windows.
struct miscstruct {
    int event;                           // a stall happened: discard the next frame-time measurement
    float prd;                           // s, time step of one frame
    float rtrat;                         // measured real frame time / prd, 0.2..5
    float elap_time;                     // s, simulated time since start
    float zulu_time;                     // s, time of day
    float nigt_time;                     // s, night flying time
    float aifr_time;                     // s, time in instrument conditions
    float timr_time;                     // s, panel timer
    int cntr;                            // frame counter 0..30000
    int cntr10;                          // event-tick counter 0..9
    int evup;                            // frames per event tick, 1..99
    int ready_to_update;                 // start-up finished
    int timer_running;                   // panel timer runs
    int speech_avail, sound_avail, sound_on;
    int mx, my;                          // pixels, mouse position in the main window
    int typestart;                       // 900 runway, 1000 1.5 nm final, 1100 9 nm final
    int loc_index;                       // selected airport in the airport arrays
    int rway_sel;                        // runway end 0..5 (runway = value / 2, odd = opposite end)
    int plate_index;                     // selected chart entry
    float est_Vs;                        // m/s, estimated stall speed of the loaded aircraft
    char apt_id_req[400];                // airport identifier being entered
    int icebld;                          // ice is building
    float ice;                           // ice accumulation ratio (0 = clean)
    int mouse_is_joy;                    // the mouse flies the aircraft
    int paused;                          // simulation frozen
    int map_type;                        // selected chart kind
    float x_view, y_view, z_view;        // viewpoint offsets set from the keyboard
    int warn_frame, warn_overspeed, warn_flaps, warn_bb;  // warnings enabled
    int mousedown;                       // mouse button held
    float dragtime;                      // s the button has been held
    int logtime;                         // report logged time on exit
    float freeviewxy, freeviewz;         // deg, free-view camera angles
    float runwayview_x, runwayview_y, runwayview_z;  // m, runway view camera
    float spotview_x, spotview_y, spotview_z;        // m, spot view camera
    int running_slow;                    // the frame period is at its cap
};

// Written by the preferences, settings windows, controls and menus.
struct settingstruct {
    int controls_type;                   // 5 first joystick, 6 second joystick, -1 none
    float damp;                          // artificial rate damping
    float fcon_force_rat;                // force-feedback strength
    int fcon_input_type;                 // force-feedback input mode
    int eq_ped, eq_avi, eq_thr, eq_col, eq_toebrakes;  // equipment present
    float joy_rat_ptch, joy_rat_hdng, joy_rat_roll;    // control sensitivity ratios
    float NZptch, NZroll;                // null zones
    int use_buttons;                     // joystick buttons are used
    int joy_response[16];                // command assigned to each joystick button
    float MK_ptch, MK_roll, MK_hdng;     // mouse and keyboard control inputs
    float OS_ptch, OS_roll, OS_hdng;     // calibration centres of the axes
    float YK_ptch, YK_roll, YK_hdng, YK_thro;  // stick, pedal and throttle after calibration
    float FC_ptch, FC_roll, FC_hdng, FC_thro;  // final commands -1..1 (throttle 0..1)
    int gear_handle;                     // gear handle down
    int gear_stat[3];                    // each gear leg down and locked
    float gear_time[3];                  // s, gear transit timers
    int view_type;                       // selected view command
    int view_is_fullscreen;              // the outside view covers the panel
    float parkbrake;                     // parking/wheel brake 0..1
    float toe_brake[2];                  // left and right toe brake 0..1
    int cycout, cycoutwaiting;           // one-cycle dump in progress, requested
    int dskout, rltout, grfout;          // data output to file, screen, graphs
    int Bdsk[60], Brlt[60], Bgrf[60];    // per data channel: to file, on screen, graphed
    int rltsel[10], grfsel[4];           // selected on-screen and graph channels
    float cus_x, cus_y, cus_z;           // m, custom start position
    float cus_psi;                       // deg, custom start heading
    float cus_v;                         // m/s, custom start speed
    int ah_bar_adjust;                   // attitude-indicator reference bar setting
};

// Written by the autopilot controls and the panel.
struct ottostruct {
    int HDSLCT;                          // heading-select mode
    int NAV[2];                          // track navigation receiver 1 / 2
    int ALHOLD;                          // altitude hold
    int VVHOLD;                          // vertical-speed hold
    int GS2;                             // glideslope tracking
    int ASHOLD;                          // airspeed hold (autothrottle)
    float al_hold;                       // m, target altitude
    float vv_hold;                       // m/s, target vertical speed
    float as_hold;                       // kt, target indicated airspeed
};

// Constants written once by fill_constants; the view fields by the frame renderer.
struct constantstruct {
    float muearth, rearth, rhoSL, pSL, muair, gammaairM1;
    float pi, pim2, pid2;
    float R, e, g, rho_h20;
    float lbstokgs, kgstolbs, fttomtrs, mtrstoft, hptowatt, watttohp;
    float dgrtodgk, dgktodgr, radtodeg, degtorad;
    float ktstomsc, msctokts, rpmtorsc, rsctorpm, fpmtomsc, msctofpm;
    float nmtomtrs, mtrstonm, sftosmtr, smtrtosf;
    float lbstontn, ntntolbs, ftlbtonm, nmtoftlb;
    float endtomed, medtoend, enptomep, meptoenp, enItomtI, mtltoenl;
    float nm_to_sm, sm_to_nm, mtrtoplt, plttomtr;
    float mtrtonrt, nrttomtr;            // area chart pixels per metre and inverse, set per region

    float zom_pp45, zom_45pp;            // pixels per unit of view tangent (zoom x 600) and inverse
    float VIEW_loc_x, VIEW_loc_y, VIEW_loc_z;  // m, viewpoint
    float sinVIEWpsi, sinVIEWthe, sinVIEWphi, cosVIEWpsi, cosVIEWthe, cosVIEWphi;
    float PLAN_loc_x, PLAN_loc_y, PLAN_loc_z;  // m, aircraft
    float sinPLANpsi, sinPLANthe, sinPLANphi, cosPLANpsi, cosPLANthe, cosPLANphi;
    float BOAT_loc_x, BOAT_loc_y, BOAT_loc_z;  // m, ship
    float sinBOATpsi, sinBOATthe, sinBOATphi, cosBOATpsi, cosBOATthe, cosBOATphi;
    float off_view_center_fx, off_view_center_fy;  // pixels, view centre
    float gwor_x_size, gwor_y_size;      // pixels, view window size
    int off_int_lft, off_int_top, off_int_rgt, off_int_bot;
    float off_flt_lft, off_flt_top, off_flt_rgt, off_flt_bot;
    float rat_lft, rat_top, rat_rgt, rat_bot;  // window edges as view tangents
    int HUD_lft, HUD_top, HUD_rgt, HUD_bot;
};

static_assert(std::is_trivially_copyable_v<flightstruct>);
static_assert(std::is_trivially_copyable_v<miscstruct>);
static_assert(std::is_trivially_copyable_v<settingstruct>);
static_assert(std::is_trivially_copyable_v<ottostruct>);
static_assert(std::is_trivially_copyable_v<constantstruct>);

extern flightstruct flt;
extern miscstruct msc;
extern settingstruct set;
extern constantstruct con;
extern ottostruct ott;

extern float lookup_sin[361];            // sine of whole degrees 0..360
extern float lookup_cos[361];            // cosine of whole degrees 0..360

// Assigns the constants of con (single-precision derivations) and the sine and cosine tables.
void fill_constants();

}  // namespace sylvair
