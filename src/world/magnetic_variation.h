// magnetic_variation.h -- magnetic variation from a world table.
#pragma once

namespace sylvair {

int find_var(float lat, float lon);  // whole degrees, east positive, truncated

}  // namespace sylvair
