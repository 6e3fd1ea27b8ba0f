// scene_polygons.h -- the terrain, the top of the overcast deck, runway surfaces and markings,
// buildings and towers, drawn into the locked view gworld.
#pragma once

namespace sylvair {

void plot_terrain();      // terrain cells inside the drawing bounds, far to near, with ships
void plot_ocastclouds();  // the top of the overcast deck
// Slots first..last of runway r (0..2) in col; split cuts them into strips.
void plot_runway(int first, int last, int r, int col, int split);
void plot_a_bldng(int n);  // building n
// Every frame, drawn or not: env.over_obs and env.obsz for the highest landing roof (lit
// building styles) under the aircraft.
void find_roof();
void plot_a_tower(int n);  // tower n

}  // namespace sylvair
