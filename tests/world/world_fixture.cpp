// world_fixture.cpp -- writers of the small test worlds.
#include "world/world_fixture.h"

#include <cstring>
#include <filesystem>

#include "core/helpers.h"
#include "world/world_state.h"

namespace sylvair {

// Builds the small worlds the terrain tests load. Point makers give each grid point of a quadrant
// its latitude, longitude, height and five flags. The world_sandbox writers turn these points,
// with optional objects, into binary quadrant files in either byte order or into text files, and
// also write nav database files, all under the sandbox folder. Points go out with j outer and i
// inner, (QUAD_I + 1) by (QUAD_J + 1) per quadrant.
point_maker flat_land(float z)
{
    return [z](int L, int M, int i, int j) {
        return test_point{L + j / 79.0f, M + i / 59.0f, z, {0, 0, 0, 0, 0}};
    };
}

// Height grows by a per degree north of 30 N and by b per degree east of 120 W: point (0, 0) of
// quadrant 33, -119 with a = 300 and b = 200 is 3 * 300 + 200 = 1100.
point_maker tilted_land(float a, float b)
{
    return [a, b](int L, int M, int i, int j) {
        float lat = L + j / 79.0f, lon = M + i / 59.0f;
        return test_point{lat, lon, a * (lat - 30.0f) + b * (lon + 120.0f), {0, 0, 0, 0, 0}};
    };
}

void world_sandbox::SetUp()
{
    sandbox::SetUp();
    // The folder is emptied and made anew so no database from an earlier test survives.
    std::filesystem::remove_all(std::string(dir) + "additional nav data");
    std::filesystem::create_directories(std::string(dir) + "additional nav data");
}

void world_sandbox::write_database(const char* name, const std::vector<std::string>& lines, int version,
                                   bool terminate)
{
    std::string path = std::string(dir) + "additional nav data/" + name;
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The header is "I", the version line and a title line; 99 ends the list only when terminate
    // is set.
    std::fprintf(f, "I\n%d version\n0 test world\n", version);
    for (const std::string& l : lines) std::fprintf(f, "%s\n", l.c_str());
    if (terminate) std::fprintf(f, "99\n");
    std::fclose(f);
}

std::string world_sandbox::quadrant_path(int L, int M, bool text)
{
    char name[40];
    // The last argument picks the binary name (1) or the text name (0); text files live one folder
    // deeper, under United States.
    return_latlon_str_ENV(L, M, name, text ? 0 : 1);
    return std::string(dir) + (text ? "DATA/United States/" : "DATA/") + name;
}

static void put4(std::FILE* f, const void* p, char order)
{
    unsigned char b[4];
    std::memcpy(b, p, 4);
    // 'a' writes the four bytes reversed; any other order writes them as they lie in memory.
    if (order == 'a') {
        std::swap(b[0], b[3]);
        std::swap(b[1], b[2]);
    }
    std::fwrite(b, 1, 4, f);
}

void world_sandbox::write_binary_quadrant(int L, int M, const point_maker& make, char order,
                                          const std::vector<test_object>& objects, int version)
{
    std::string path = quadrant_path(L, M, false);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The first byte is 'a' or 'i', matching the order put4 uses for everything after it.
    std::fputc(order == 'a' ? 'a' : 'i', f);
    put4(f, &version, order);
    for (int j = 0; j <= QUAD_J; j++)
        for (int i = 0; i <= QUAD_I; i++) {
            test_point p = make(L, M, i, j);
            int32_t bits = 0;
            // Only a flag value of exactly 1 sets bit n, so a flag of 2 reads as 0 in binary
            // files.
            for (int n = 0; n < 5; n++) bits |= (p.flags[n] == 1) << n;
            put4(f, &p.lat, order);
            put4(f, &p.lon, order);
            put4(f, &p.z, order);
            put4(f, &bits, order);
        }
    for (const test_object& o : objects) {
        put4(f, &o.type, order);
        put4(f, &o.lat, order);
        put4(f, &o.lon, order);
        put4(f, &o.height_ft, order);
        put4(f, &o.i, order);
        put4(f, &o.j, order);
    }
    // 99 in place of an object type ends the objects.
    int32_t end = 99;
    put4(f, &end, order);
    std::fclose(f);
}

void world_sandbox::write_text_quadrant(int L, int M, const point_maker& make, const std::vector<test_object>& objects,
                                        int checkpoint)
{
    std::string path = quadrant_path(L, M, true);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // Five header lines come before the points.
    std::fprintf(f, "I\n3 version\nheader one\nheader two\nheader three\n");
    for (int j = 0; j <= QUAD_J; j++)
        for (int i = 0; i <= QUAD_I; i++) {
            test_point p = make(L, M, i, j);
            std::fprintf(f, "%.9g %.9g %.9g %d %d %d %d %d\n", p.lat, p.lon, p.z, p.flags[0], p.flags[1], p.flags[2],
                         p.flags[3], p.flags[4]);
        }
    // The checkpoint value and a fixed type-7 line with a place name come before the caller's
    // objects.
    std::fprintf(f, "%d objects\n", checkpoint);
    std::fprintf(f, "7 34.5 -117.5 A place name\n");
    for (const test_object& o : objects)
        std::fprintf(f, "%d %.6f %.6f %.1f %d %d\n", o.type, o.lat, o.lon, o.height_ft, o.i, o.j);
    std::fprintf(f, "99\n");
    std::fclose(f);
}

std::string airport_line(const char* id4, const char* name, float lat, float lon, int number, char letter,
                         int heading, int length_ft, int width_ft, float elev_ft)
{
    char line[400];
    std::snprintf(line, sizeof line,
                  "1 %.6f %.6f %d %c %d %d %d 221221  0 0 0 x 0 0 0 0  0 0 0 x 0 0 0 0 %.1f 1 %s %s", lat, lon,
                  number, letter, heading, length_ft, width_ft, elev_ft, id4, name);
    return line;
}

}  // namespace sylvair
