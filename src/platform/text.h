// text.h -- window-system texts: the stock fonts 4 (system) and 6 (variable pitch) rendered
// without smoothing into palette indices, the same pixels on every backend.
#pragma once

#include "platform/platform_state.h"

namespace sylvair {

constexpr int FONT_SYSTEM = 4;
constexpr int FONT_OWN = 5;          // the program's 5 x 7 font
constexpr int FONT_VARIABLE = 6;

// Draws text with its top-left at (x, top) into the current window, transparent background.
// Fonts other than 4 and 6 keep the font the window context already holds.
void draw_window_text(int col, int x, int top, const char* text, int font);
// Draws text into any 8-bit surface (pitch bytes per row), clipped to clip.
void draw_text(unsigned char* dst, int pitch, rectstruct clip, int x, int top, const char* text, int font, int col);
int text_width(const char* text, int font);
int text_height(int font);

}  // namespace sylvair
