// radio_stack.h -- the radio displays of the panel (VOR/glideslope indicator, DME, ADF, RMI,
// GPS receiver, radar altimeter, marker lights and Morse identifier) and the radio stack's
// tuning knobs, audio and DME selection and GPS waypoint buttons.
#pragma once

namespace sylvair {

// Panel-cycle updates; each redraws only what changed, or everything on ins.tickle_all.
void update_VORandGS(int d, int g);  // deflections in pixels: across, and below the glide path
void update_DME();
void update_ADF();
void update_RMI();
void update_GPS();
void update_radalt();
void update_morse();
void reset_radio_stack();  // forgets every drawn value and lag (start-up, each test)  // marker lights and beeps, the Morse identifier of the selected receiver

// Redraws the frequency or code digits of receiver 0..6 (5: the GPS waypoint line).
void plotnavfrq(int receiver);
// Draws (1) or erases (0) the volume pointer of NAV receiver 0 or 1.
void plotvol(int receiver, int draw);

// Tuning steps: move the field by step, wrapping in its band, and redraw receiver's digits.
void NAVinc(int* mhz, int receiver, int step);      // 108..117
void COMinc(int* mhz, int receiver, int step);      // 118..134
void HUNinc(int* hundredths, int receiver, int step);  // 0..95 in steps of 5
void ADFinc(int* digit, int receiver, int step);    // 0..9
void XPNinc(int* digit, int receiver, int step);    // 0..7
void VOLinc(int receiver, float step);              // 0..1, limited

// The radio stack's knobs and buttons under a panel click at (x, y); (-1, -1) on a full redraw
// only draws them.
void radio_clicks(int x, int y);

// Dial angle (deg) of the radar altimeter for a height in feet.
int radalt_dial_angle(float ft);

}  // namespace sylvair
