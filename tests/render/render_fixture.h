// render_fixture.h -- a sandbox with the main window, the full-screen view geometry, gworld 0
// and a flat test grid of 1 km cells around the origin.
#pragma once

#include <cstdint>
#include <string>

#include "support/sandbox.h"

namespace sylvair {

constexpr int FILL = 11;  // background of the test surface

class render_test : public sandbox {
protected:
    void SetUp() override;
    // Flat ground at height z: grid point (i, j) at ((i - 89) km, (j - 79) km), colour 65, no
    // city lights or beacons.
    static void flat_grid(float z);
    // The eye at (x, y, z) looking along heading psi, pitch the (deg), no roll.
    static void look(float x, float y, float z, float psi, float the);
    // Locks gworld 0 filled with FILL and sets the clip box to the view.
    static void lock_view();
    // Pixels of the drawable box not equal to FILL, and those equal to col.
    static int drawn_pixels();
    static int pixels_of(int col);
    static uint32_t view_checksum();
    // Shows gworld 0 in the main window and writes the screen to NAME.png in the build folder.
    static void save_view(const char* name);
    static void save_view_as(const std::string& path);
};

}  // namespace sylvair
