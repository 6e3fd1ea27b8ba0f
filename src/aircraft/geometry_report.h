// geometry_report.h -- writing the aircraft's geometry report to "Sylvair.out" (trk) and
// "Sylvair.box" (bbx).
#pragma once

namespace sylvair {

void trk_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace sylvair
