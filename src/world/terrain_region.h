// terrain_region.h -- the terrain region of six one-degree quadrants around the aircraft: load,
// quadrant read, one-quadrant moves, the cloud-deck sectors and the storm grid.
#pragma once

namespace sylvair {

void load_region();                          // builds the region at env.lat_sou, env.lon_wes
void reset_terrain_region();                 // forgets the unusable terrain files already told
int ship_layout();                           // changes whenever ships or carriers change cells
void read_quadrant(int lat, int lon, int q); // reads (or makes open sea of) quadrant q 0..5
// Moves the region one quadrant when the aircraft nears its edge; 1 when it moved.
int move_region();
void drop_old_quadrants(int direction);      // 2 west, 3 east, 4 north, 5 south
// Block moves: points i = c0..c1, j = r0..r1 of each grid go to (i + di, j + dj).
void shift_geo(int c0, int c1, int r0, int r1, int di, int dj);
void shift_weather(int c0, int c1, int r0, int r1, int di, int dj);
void shift_cloud(int c0, int c1, int r0, int r1, int di, int dj);
void shift_ref(int c, int r, int c_to, int r_to);
void fill_a_sector_with_ocast(int s, int u);  // cloud-deck sector s 0..4 east, u 0..3 north
void gen_wx_for_sec(int q);                   // storm grid of quadrant q
// Midpoint-displacement relief added to the block i0..i1, j0..j1 of a [..][row] float array.
void fractalize(int i0, int j0, int i1, int j1, float* a, int row, float low, float high,
                int first_level, int last_level);
// 1 when (x, y) lies in the grid triangle A, B, C (right angle at A, B beside it in i, C in j).
int ontri(int ia, int ja, int ib, int jb, int ic, int jc, float x, float y);

}  // namespace sylvair
