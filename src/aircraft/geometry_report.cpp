// geometry_report.cpp -- formatted lines into both report streams; nothing is written while
// a stream is not open (tools and tests that load without the program's files).
#include "aircraft/geometry_report.h"

#include <cstdarg>
#include <cstdio>
#include <initializer_list>

#include "platform/platform.h"

namespace sylvair {

void trk_printf(const char* format, ...)
{
    for (std::FILE* f : {sylvair_out, sylvair_box}) {
        if (!f) continue;
        va_list args;
        va_start(args, format);
        std::vfprintf(f, format, args);
        va_end(args);
    }
}

}  // namespace sylvair
