// world_fixture.h -- small worlds for the world tests: database files and terrain quadrants
// (binary in either byte order, or text) written into the sandbox's program folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/sandbox.h"

namespace sylvair {

// One terrain point of a generated quadrant.
struct test_point {
    float lat, lon, z;
    int flags[5];  // diagonal, water in triangle 0, water in triangle 1, two unused
};
using point_maker = std::function<test_point(int L, int M, int i, int j)>;

// Level dry land at height z.
point_maker flat_land(float z);
// A tilted plane z = a (lat - 30) + b (lon + 120), dry, continuous across quadrants.
point_maker tilted_land(float a, float b);

struct test_object {
    int type;
    float lat, lon, height_ft;
    int i, j;
};

class world_sandbox : public sandbox {
protected:
    void SetUp() override;
    // Writes "additional nav data/NAME" with the record format header, the value line, the
    // given lines and the terminator record.
    void write_database(const char* name, const std::vector<std::string>& lines, int version = 354,
                        bool terminate = true);
    // Writes the quadrant L, M in the binary layout (order 'i' or 'a') under DATA/<block>/.
    void write_binary_quadrant(int L, int M, const point_maker& make, char order = 'i',
                               const std::vector<test_object>& objects = {}, int version = 4);
    // Writes the quadrant L, M in the text layout under DATA/United States/.
    void write_text_quadrant(int L, int M, const point_maker& make, const std::vector<test_object>& objects = {},
                             int checkpoint = 1);
    // The path a quadrant of the given layout is read from.
    std::string quadrant_path(int L, int M, bool text);
};

// An airport record line: one runway at lat, lon with heading (deg), length and width (ft).
std::string airport_line(const char* id4, const char* name, float lat, float lon, int number, char letter,
                         int heading, int length_ft, int width_ft, float elev_ft);

}  // namespace sylvair
