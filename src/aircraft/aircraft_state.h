// aircraft_state.h -- the loaded aircraft (pln), its airfoil tables (afl) and the
// load-time globals (centre of gravity in file coordinates, panel locations).
#pragma once

#include <type_traits>

namespace sylvair {

// Part indices: 0..3 propellers (helicopter: 0 main rotor, 1 tail rotor), 4/5 wing 1,
// 6/7 wing 2, 8/9 horizontal stabiliser, 10/11 vertical stabilisers, 12 fuselage,
// 13..16 nacelles, 17/18 miscellaneous body.  Lengths m, masses kg, forces N,
// power W, rotation rad/s, angles deg.  x aft, y right, z up; after loading x and z
// are relative to the centre of gravity.
// Written by the aircraft loader (aircraft_file, aircraft_load) and the derived-geometry pass.
struct planestruct {
    int is_heli;                         // 1 for a helicopter
    char C_file[400];                    // aircraft file name without folder
    char C_path[400];                    // aircraft file full path
    char tailnum[400];                   // registration, used as call sign
    int asi_units;                       // 2 knots, else statute mph; unit of the V-speeds
    float Vso, Vs, Vfe, Vno, Vne;        // indicator units: stall landing/clean, flap, structural, never-exceed
    float Mmo;                           // maximum operating Mach number
    float pex, pey, pez;                 // m, pilot eye position
    int paneltype;                       // 1 round gauges, 2 glass panel
    int radiotype;                       // radio stack style
    int AStype;                          // airspeed scale: 1 or 3 from the V-speeds, 2 fixed
    int supptype;                        // instrument code 4: 1 VOR2/GS, 2 storm scope, 3 moving map, 4 radar alt, 5 variometer, 6 wx radar, 7 RMI
    int HUDtype;                         // head-up display style
    int VVItype;                         // vertical speed scale style
    int ecam;                            // 1 engine data on the electronic display
    int tape;                            // 1 engine data as tapes (more than 2 engines)
    float ASpwr, Vmin, Vmax;             // airspeed needle law: exponent, indicator units at scale start and end
    int gsx1, gsx2, gsw, gsy1, gsyc, gsy2;  // pixels, glide-slope bar
    int ah_dim_int, ah_semidim_int;      // pixels, artificial horizon size and half size
    float ah_semidim_flt;                // pixels, half size
    int ah_top_prim, ah_top_roll, ah_bot_prim, ah_bot_roll;  // scan lines of the horizon masks
    int ahx1_prim[118], ahx1_roll[118], ahx2_prim[118], ahx2_roll[118];  // pixels, mask limits per scan line
    int ff_hydraulic;                    // 1 hydraulic controls: the stick feels no air loads
    int ff_stickshaker;                  // 1 stick shaker through the force-feedback stick

    int entype;                          // 0 none, 1 piston, 2 turboprop, 3 jet
    int bypass;                          // jet kind 0 or 1 (thrust lapse and fuel law)
    int numen;                           // number of engines 0..4
    float pmax;                          // W per engine
    float critalt;                       // m, critical altitude
    float omegamin, omegamax;            // rad/s, idle and maximum engine speed
    float omegamingreen, omegamaxgreen;  // rad/s, tachometer green arc
    float tmax;                          // N per jet engine
    float spooltime;                     // s, jet spool-up time
    float facejet;                       // m^2, jet intake face
    float burnerinc;                     // N per engine, afterburner increment
    int revthrustEQ;                     // 1 thrust reversers fitted
    float trotor_rat;                    // tail rotor / main rotor speed
    int vectEQ;                          // 1 vectored thrust
    int varpitchEQ;                      // 1 variable-pitch propellers
    int propdir[4];                      // turning sense 1 or -1
    float numblades[4];                  // blades per propeller
    float minpitch[4], maxpitch[4];      // deg, blade pitch limits
    float sidecant[4], vertcant[4];      // deg, engine cants (vertcant moves with thrust vectoring)
    float miprop[4];                     // kg*m^2, rotating inertia of each propeller
    float discarea[4];                   // m^2, propeller disc
    float ringarea[4][8];                // m^2, annulus swept by each blade element
    float sin_vertcant[4], cos_vertcant[4], sin_sidecant[4], cos_sidecant[4];
    float des_adv[4];                    // m per revolution, geometric pitch
    float des_rpm[4];                    // rad/s, design rotation speed
    float des_vel[4];                    // m/s, design airspeed
    char Rafl0[19][400], Rafl1[19][400]; // root airfoil paths at Reynolds sets 0 and 1
    char Tafl0[19][400], Tafl1[19][400]; // tip airfoil paths at Reynolds sets 0 and 1
    int els[19];                         // spanwise elements, 1..8
    int sweep1[19], sweep2[19];          // deg, sweep unswept and fully swept
    int sweepnow[19];                    // deg, current sweep
    int dihed[19];                       // deg, dihedral
    float semilen[19];                   // m, root to tip (blade length for propellers)
    float Croot[19], Ctip[19];           // m, chords
    float xarm[19], yarm[19], zarm[19];  // m, root of each part (propeller hub, nacelle engine)
    float anginc[19][8];                 // deg, element incidence (blade twist on propellers)
    int in_wash[19][19][8];              // [upstream i][part j][element k] in the downwash of i
    int in_propwash[19][4][8];           // [part j][engine e][element k] in the slipstream of e
    float lo_washdir[19][4], hi_washdir[19][4], max_washdir[19][4];  // deg, slipstream angles [part][engine]
    int varsweepEQ[19];                  // 1 the part sweeps in flight
    float e[19];                         // Oswald efficiency
    float s[19][8];                      // m^2, element area
    float AR[19];                        // aspect ratio
    float mac[19][8];                    // m, element mean aerodynamic chord
    float delta_fac[19];                 // 0..1, aerodynamic centre shift from 25 % to 50 % chord
    float Re[19][2][2];                  // millions, Reynolds number [part][root 0/tip 1][set]
    float al_D_al0[19], cl_D_cl0[19], cm_D_cm0[19];  // finite-wing / 2-D ratios of alpha, cl, cm
    float spec_wash[19];                 // deg per unit lift coefficient, downwash produced by the part
    float alpha_max[19];                 // deg, stall angle of attack (finite wing)
    int diffRT[19];                      // 1 tip airfoils differ from the root
    int diffRe[19];                      // 1 two Reynolds sets interpolated
    float slat_effect[19];               // alpha stretch factor at full slat
    int ailn[19][8], splr[19][8], flap[19][8], slat[19][8];  // 1 element carries the control
    int sbrk[19][8], drud[19][8], elev[19][8], rudd[19][8];
    int ailnEQ, splrEQ, flapEQ, slatEQ, sbrkEQ, drudEQ, elevEQ, ruddEQ;  // 1 some existing part carries it
    int con_smooth;                      // control effectiveness law 1..3
    int fwd_foil;                        // most forward wing-like part 4..11
    int hstabtype;                       // 0 stabiliser with elevator, 1 stabilator
    float hstbtrimmax;                   // deg, pitch trim range
    float clflap[51], cdflap[51], cmflap[51];  // flap increments at 0..50 deg deflection
    int puffEQ, fbrkEQ, chuteEQ, jatoEQ, collectEQ, jettisonEQ;  // 1 present
    int flyingstabEQ;                    // 1 the stabiliser itself is trimmed
    float ailn_crat, elev_crat, rudd_crat, splr_crat, drud_crat, sbrk_crat;  // control chord / element chord
    float ailn_up, ailn_dn;              // deg, aileron travel
    float elev_up, elev_dn;              // deg, elevator travel
    float rudd_def, splr_def, drud_def, sbrk_def;  // deg, travel
    float fuse_cd;                       // fuselage drag coefficient
    int fusewash;                        // 1 fuselage in the slipstream
    float fusexcent, fusezcent;          // m, fuselage surface centroid
    float fuse_s_frn, fuse_s_sid, fuse_s_top;  // m^2, fuselage frontal, side, top areas
    float fuse_vol;                      // m^3, fuselage volume
    float nace_s;                        // m^2, frontal area of one nacelle
    int nace_eq;                         // 1 nacelles fitted
    float misc_s;                        // m^2, frontal area of the miscellaneous body
    int misc_eq;                         // 1 miscellaneous body fitted
    float misc_x, misc_y, misc_z;        // m, miscellaneous body; left copy at -misc_y
    float body_x[19][18][8], body_y[19][18][8], body_z[19][18][8];  // m, [part 12..18][station][point]
    float Jxx_unitmass, Jyy_unitmass, Jzz_unitmass;  // m^2, squared radii of gyration roll, pitch, yaw
    float m_empty, m_max, m_fuel, m_jettison;  // kg
    int gearEQ, retractEQ, skidEQ;       // wheels, retractable, skids
    float nwsteer;                       // deg, steering angle; negative for a tail wheel
    float sgear;                         // m^2, gear drag area
    float ngearx, ngearz;                // m, steerable wheel
    float mgearx, mgeary, mgearz;        // m, main gear; wheels at y = +-mgeary
    float skidx, skidy, skidz, skidl;    // m, skid front and length
    int nwsteerEQ;                       // 1 steerable wheel
    float ngearcon, ngeardmp, mgearcon, mgeardmp, skidcon, skiddmp;  // N/m, N*s/m
    float h_eqlbm, the_eqlbm;            // m and deg, resting height of the cg and pitch
    float jatox, jatoz;                  // m, JATO bottle
    float jatotheta;                     // deg, JATO thrust angle
    float jatothrust;                    // N
    float jatodur;                       // s
    float stabroll;                      // share of roll input on the stabilisers
    float ailpitch;                      // share of pitch input on the ailerons
    float ailflaps;                      // share of flap setting on the ailerons
    int antiiceEQ, arrestingEQ, bitchinbettyEQ, autosbrkEQ, autofbrkEQ, autosweepEQ, autoslatEQ;
    float speedbrake_area, chute_area;   // m^2
    float elevcyclic, ailncyclic;        // deg, cyclic range pitch and roll
    float puffL, puffM, puffN;           // N*m, puffer moments roll, pitch, yaw
    float AShiV, ASloV;                  // indicator units, artificial stability blend speeds
    float ASmaxp1, ASp1, ASmaxh1, ASh1, ASmaxr1, ASr1;  // low speed: deg/s commands and gains
    float ASmaxp2, ASp2, ASmaxh2, ASh2, ASmaxr2, ASr2;  // high speed: deg alpha, beta, deg/s roll and gains
};

// Airfoil tables per [part][Reynolds set][root 0/tip 1].  Angle grid index k: 0..200
// is k/10 deg, 201..270 is k-180 deg; lift tables start at k = 100 (position k-100).
// Written by the airfoil reader.
struct airfoilstruct {
    float clpos[19][2][2][171];          // cl at +10..+90 deg
    float cdpos[19][2][2][271];          // cd at 0..+90 deg
    float clneg[19][2][2][171];          // cl at -10..-90 deg
    float cdneg[19][2][2][271];          // cd at 0..-90 deg
    float clM[19][2][2];                 // per deg, linear lift slope
    float clB[19][2][2];                 // cl at zero alpha
    float cmal2[19][2][2], cmal3[19][2][2];  // deg, inner breaks of the moment curve
    float cm1[19][2][2];                 // cm at -20 deg
    float cm2[19][2][2], cm3[19][2][2];  // cm at cmal2 and cmal3
    float cm4[19][2][2];                 // cm at +20 deg
    float al_zl[19][2][2];               // deg, zero-lift angle
};

static_assert(std::is_trivially_copyable_v<planestruct>);
static_assert(std::is_trivially_copyable_v<airfoilstruct>);

extern planestruct pln;
extern airfoilstruct afl;

// Load-time globals.
extern float cgx, cgz;                   // m, centre of gravity in file coordinates
extern int loc_of_ins[9];                // panel location of each instrument code (0 none)
extern int ins_of_loc[9];                // instrument code at each location 1..8
extern char C_s[400];                    // scratch for names read from the aircraft file
// Panel layout of the loaded aircraft, pixels; read by the panel.
extern int osrad, oseng, ospau, osthr, osmix, ostrm;  // horizontal offsets of the console groups
extern int thro_x[4], prop_x[4], mixt_x[4];           // x of each engine's throttle, propeller, mixture lever
extern int en_x[3][4];                   // engine-gauge columns per row and engine
extern int en_y[3];                      // engine-gauge rows

// Zeroes every record and array above (start-up, each test).
void clear_aircraft_state();

}  // namespace sylvair
