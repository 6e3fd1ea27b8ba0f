// geometry_report.cpp -- formatted lines into the report streams; nothing is written
// while a stream is not open (tools and tests that load without the program's files).
#include "aircraft/geometry_report.h"

#include <cstdarg>
#include <cstdio>

#include "platform/platform.h"

namespace sylvair {

static void report(std::FILE* f, const char* format, va_list args)
{
    if (f) std::vfprintf(f, format, args);
}

void trk_printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    report(sylvair_out, format, args);
    va_end(args);
}

void bbx_printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    report(sylvair_box, format, args);
    va_end(args);
}

}  // namespace sylvair
