// raster.h -- raster primitives: points, lines, rectangles and polygons in one palette colour.
#pragma once

namespace sylvair {

// Fills a rectangle of the current window: w x h pixels from (x, y).
void MACIBM_fillrect(int col, int x, int y, int w, int h, int spare);

}  // namespace sylvair
