// cycle_dump.h -- the one-cycle dump: a readable account of one flight-model sub-step (every
// element's flow, coefficients and forces, every propeller ring, the bodies and the running
// force totals) written to "Sylvair.out" while set.cycout is 1.
#pragma once

namespace sylvair {

// The report header (time counter, height, density, velocities, attitude, path, rates).
void trackdiv();
// The force block of one lifting-surface element, then the running aerodynamic totals.
void track(float lift, float drag, float moment);
// The running totals of the aerodynamic or the propulsive force, with the total moments.
void aeroforcerep();
void propforcerep();
// The header of propeller or rotor engine with its hub at (x, y, z) m; dir 0 turns
// counter-clockwise; disc_angle in degrees (0 normal to the flight path).
void propheader(int engine, float x, float y, float z, int dir, float disc_angle);

// The narrative lines of the force stages: a banner with a title, and one formatted line (the
// line end is added).
void dump_banner(const char* title);
void dump_line(const char* format, ...) __attribute__((format(printf, 1, 2)));
void dump_blank();

}  // namespace sylvair
