// screenshot.h -- writes the 800 x 604 logical screen as a PNG through the current palette.
#pragma once

namespace sylvair {

int write_screenshot(const char* path);  // 1 on success

}  // namespace sylvair
