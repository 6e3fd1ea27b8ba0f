// output_art.h -- the pictures of the data-output windows.
#pragma once

namespace sylvair {

// Draws pictures 134, 200, 201 and 205 into folder; 0 when one could not be written.
int draw_output_art(const char* folder);

}  // namespace sylvair
