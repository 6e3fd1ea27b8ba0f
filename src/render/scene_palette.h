// scene_palette.h -- the colours of the scene for the lighting conditions: the time-of-day,
// cockpit-light and light-amplification adjustment of every program colour, and the sky,
// cloud and terrain ramps rebuilt for the time of day and the weather.
#pragma once

namespace sylvair {

void change_colors_for_time(int index, float* r, float* g, float* b);
void build_pal(float r, float g, float b, float light);
void set_palette_for_conditions(int map);

}  // namespace sylvair
