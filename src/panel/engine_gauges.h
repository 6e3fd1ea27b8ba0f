// engine_gauges.h -- the engine gauges: round dials or, with more than two engines, vertical
// tapes for engine speed, N1, manifold pressure, torque and fuel flow, the exhaust-gas strips
// of piston engines and the afterburner labels. Deflections are whole degrees on a dial
// (zero points down, full scale 270 degrees points right) and pixels on a tape.
#pragma once

namespace sylvair {

// The static scales of every engine gauge and the moving needles, tapes and strips; called
// by the panel without an ECAM and by the ECAM's engine page.
void standard_engine_init();
void standard_engine_update();
// Forgets every drawn needle, tape, strip marker and label (start-up, each test).
void reset_engine_gauges();

// Scales of one gauge centred on (x, y) (a tape's base at y).
void init_egt(int x, int y);
void init_tac(int x, int y);
void init_n1_(int x, int y);
void init_mpr(int x, int y);
void init_trq(int x, int y);
void init_ff_(int x, int y);
// The needle or tape of engine i on the gauge at (x, y); needle style 10 doubled, 11 outlined.
void update_tac(int i, int x, int y, int style);
void update_n1_(int i, int x, int y, int style);
void update_mpr(int i, int x, int y, int style);
void update_trq(int i, int x, int y, int style);
void update_ff_(int i, int x, int y, int style);
// The exhaust-gas strip marker of piston engine i; moves flt.egt[i] towards the mixture's
// exhaust temperature first.
void update_egt(int i, int x, int y);
// "BURN" while engine i's afterburner is lit; (x, y) is its row-0 gauge position.
void update_burn(int i, int x, int y);

// Ticks and labels for the values lo, lo + step, .. hi; every value divisible by major is
// labelled with value / divisor. per_unit is the deflection per unit of the value.
void tape_arc(const char* label, int x, int y, int lo, int hi, int step, int divisor, float per_unit, int major);
void init_entick(int x, int y, int value, int label, float deflection, int major);
// A coloured band from deflection d1 to d2 between radii r_in and r_out (a bar on a tape);
// offset turns the dial's deflection into a compass angle.
void tape_arc_mark(int col, int x, int y, int r_in, int r_out, int d1, int d2, int offset);
// A radial tick from r_in to r_out at compass angle a.
void init_tickmark(int x, int y, float r_in, float r_out, int a, int col);

}  // namespace sylvair
