// flight_instruments.h -- the flight instruments of both panels: airspeed, attitude, altitude,
// vertical speed, turn and slip, heading with course and glideslope bars, the magnetic
// compass, the stall warning and the variometer; the static scales of the round gauges.
#pragma once

namespace sylvair {

void update_airspeed();
void update_arthoriz();
void update_alt();
void update_vvi();
void update_turnslip();
void update_HSI_DG();
void update_HSI_VOR(int deflection);  // pixels across the course
void update_HSI_GS(int deviation);    // pixels below the glide path
void update_compass();
void update_stall();
void update_vari();
// Forgets every drawn value and lag: the next updates draw afresh (start-up, each test).
void reset_flight_instruments();

// The compass card, ticks from radius - 6 to radius, turned so that heading h is at the top,
// into the locked surface with its centre at (cx, cy).
void plot_card(int cx, int cy, int h, int radius);

// Static scales drawn by the panel's static layer.
void init_as();
void init_vvi();

// Dial angle (degrees from the scale start, 0..330) of an airspeed in indicator units.
int asi_dial_angle(float v);
// Needle angle of the vertical speed indicator for a lagged value (degrees from 12 o'clock).
int vvi_needle_angle(float lagged);
// The fixed aircraft symbol of the attitude displays, centred on (x, y), in the locked surface.
void ADD_wings(int x, int y, int col);

}  // namespace sylvair
