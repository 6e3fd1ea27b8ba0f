// lifting_surfaces.h -- the force accumulators, the first half of the force pass (propulsion,
// rockets, puffers and every lifting-surface element), the element force, and the downwash
// estimator used when the aircraft geometry is derived.
#pragma once

namespace sylvair {

// Wind-axis force (axial forward, side right, normal up) applied at body point (x, y, z).
void addFaero(float axial, float side, float normal, float x, float y, float z);
// Body-axis propulsive forces and their moments.
void addFaprop(float axial, float y, float z);
void addFsprop(float side, float x, float z);
void addFnprop(float normal, float x, float y);
// Contact forces in the level frame turned to the heading, with body-axis arms.
void addFagear(float axial, float y, float z);
void addFsgear(float side, float x, float z);
void addFngear(float normal, float x, float y);

// Clears the accumulators, runs propulsion, rockets and puffers, then every lifting surface.
void set_a1();
// Forgets the previous pass's downwash and which side's flaps keep working after an asymmetric
// failure (flight start).
void reset_lifting_surfaces();
// Lift, drag (N) and pitching moment (N*m) of one element, turned back through its flow-direction
// change flt.deldir, whose sine and cosine are given; returns its lift coefficient.
float F_el_force(float dcl, float dcd, float dcm, float sin_dir, float cos_dir, float& lift, float& drag, float& moment,
                 int part, int element);

// Downwash factor (deg per unit lift coefficient) from the vertical gap h and horizontal gap d in
// semispans, the aspect ratio A and taper ratio t of the wing that makes it.
float findspecwash(float h, float d, float A, float t);
// Bilinear interpolation on a 3 x 3 table v[row][column], columns at xs (rising), rows at ys
// (falling), extrapolating linearly outside the grid.
float interp9(float x, float y, const float xs[3], const float ys[3], const float v[3][3]);

// Downwash angle (deg) now applied to each element of parts 0..14 (fins and beyond get none).
extern float downwash_on[15][8];

}  // namespace sylvair
