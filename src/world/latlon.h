// latlon.h -- conversions between latitude/longitude and the local metre frame of the region
// (x east, y north). Each quadrant keeps its own reference meridian, so terrain placed before
// a region move stays where it was.
#pragma once

namespace sylvair {

float x_with_latlon(float lat, float lon);  // m east
float y_with_lat(float lat);                 // m north
float lon_with_xy(float x, float y);         // deg east
float lat_with_y(float y);                   // deg north

}  // namespace sylvair
