// geometry_report.cpp -- formatted lines into the report streams; nothing is written
// while a stream is not open (tools and tests that load without the program's files).
#include "aircraft/geometry_report.h"

#include <cstdarg>
#include <cstdio>

#include "platform/platform.h"

namespace sylvair {

void trk_printf(const char* format, ...)
{
    if (!sylvair_out) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(sylvair_out, format, args);
    va_end(args);
}

void bbx_printf(const char* format, ...)
{
    if (!sylvair_box) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(sylvair_box, format, args);
    va_end(args);
}

}  // namespace sylvair
