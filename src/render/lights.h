// lights.h -- point lights written straight into the locked view gworld: distance thinning,
// blinking obstruction colours, crosses and 2 x 2 lights, city lights, the lights and
// glide-path indicators of the current airport, and the night sky (moon, stars, meteors).
#pragma once

namespace sylvair {

// Whether light number n is shown at view depth d (m): every light near, every second one
// beyond half the visibility, every eighth beyond the visibility, none beyond 1.5 of it.
int show_light(float d, int n);
// Blink colour of obstruction light n this cycle of scn.rb_cycle: red glow, or black (off).
int pulse_color(int n);
// A cross of 2 size + 1 pixels each way at a world point (m).
void generalplot(float x, float y, float z, int col, int size);
// A 2 x 2 light at a view-frame point (m: right, depth, up).
void heavy_light(float vx, float vy, float vz, int col);
// One pixel at a view-frame point, when it lies beyond the near plane and within 1.5 times the
// visibility, on screen.
void point_light(float vx, float vy, float vz, int col);
// City light k (0..2) of triangle t of grid cell (i, j).
void cityplot(int i, int j, int t, int k, int col);
// One pixel for each of the airport lights i0..i1 of runway r.
void rwayplot(int col, int i0, int i1, int r);
// A 2 x 2 light at airport light i of runway r.
void heavy_rway_plot(int col, int i, int r);
// Glide-path indicator of end e (0, 1) of runway r, coloured by the eye's angle above it.
void plotVASI(int r, int e);
// Edge, threshold, centreline, touchdown-zone, taxiway and approach lights of runway r and
// the sequenced flasher, for an approach to end e.
void plotrunwaylights(int r, int e);
void plotnightsky();  // moon, stars and meteors

}  // namespace sylvair
