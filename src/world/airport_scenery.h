// airport_scenery.h -- the generated scenery of the current airport (paved surfaces, markings,
// light positions, hangars and tower) and the building and tower builders of the terrain reader.
#pragma once

namespace sylvair {

void setnewlocale();  // builds the scenery of airport msc.loc_index
// Surfaces, markings and lights of runway r (0..2): centre (m), length and width (m), heading (deg).
void setuprunway(float x, float y, float z, float L, float W, int h, int r, int code);
// Adds a building of the style at the position (deg) unless one stands within 25 m.
void make_a_bldng(float lat, float lon, float height, int style, int i, int j);
// Adds a tower (style 3 lit mast, 4 lattice) unless one stands within 10 m.
void make_a_tower(float lat, float lon, float height, int style, int i, int j);
int in_runway123(float x, float y);  // 1 on or within 25 m of a runway-and-taxiway area
void reset_airport_scenery();        // building and tower lists start again (start-up, each test)

}  // namespace sylvair
