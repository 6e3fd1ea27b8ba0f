// palette.cpp -- the program colours 11..245 in pe, passed through the renderer's adjustment
// for the lighting conditions, the push to the display palette and the bitmap resources.
// Writes pe and hw_palette.
#include "platform/palette.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/helpers.h"
#include "platform/gworld.h"
#include "platform/platform_state.h"

namespace sylvair {

// Program colour c lives at pe[c - 11], written only through MACIBM_assigncolor; push_palette
// copies the first three bytes of each entry into hw_palette 11..245 and leaves the flag byte
// behind.
unsigned char pe[PROGRAM_COLOURS][4];

// Stored as the fourth byte of every entry MACIBM_assigncolor writes; push_palette copies only
// red, green and blue, so this byte never reaches hw_palette.
constexpr unsigned char PC_NOCOLLAPSE = 4;  // flag: each entry gets its own hardware slot

// The fixed program colours 11..61 (fractions red, green, blue).
static const float xsys_colors[][3] = {
    {0, 0, 0},                 // 11 black, the transparent colour
    {0.2f, 0.8f, 0.2f},        // 12
    {0, 0.6667f, 0},           // 13
    {0, 0.3333f, 0},           // 14
    {0, 0.2667f, 0},           // 15
    {0, 0.1333f, 0},           // 16
    {1.0f, 1.0f, 0},           // 17 yellow
    {1.0f, 0, 0},              // 18 red
    {0.9333f, 0, 0},           // 19
    {0.7333f, 0, 0},           // 20
    {0.5333f, 0, 0},           // 21
    {0.0667f, 0.0667f, 0.0667f},  // 22 grey ramp
    {0.1333f, 0.1333f, 0.1333f},  // 23
    {0.2f, 0.2f, 0.2f},        // 24
    {0.2667f, 0.2667f, 0.2667f},  // 25
    {0.3333f, 0.3333f, 0.3333f},  // 26
    {0.4f, 0.4f, 0.4f},        // 27
    {0.4667f, 0.4667f, 0.4667f},  // 28
    {0.5333f, 0.5333f, 0.5333f},  // 29
    {0.6f, 0.6f, 0.6f},        // 30
    {0.7333f, 0.7333f, 0.7333f},  // 31
    {0.8667f, 0.8667f, 0.8667f},  // 32
    {1.0f, 1.0f, 1.0f},        // 33 white that dims
    {0.047f, 0.0633f, 0.035f}, // 34
    {0.2667f, 0, 0},           // 35
    {1.0f, 0.2f, 0.2f},        // 36
    {1.0f, 1.0f, 0.6f},        // 37
    {0.8f, 0.8f, 0},           // 38
    {0.11f, 0.22f, 0.55f},     // 39
    {0.08f, 0.16f, 0.4f},      // 40
    {0.66f, 0.44f, 0.22f},     // 41
    {0.48f, 0.32f, 0.16f},     // 42
    {0.2f, 0.6f, 0.8f},        // 43
    {0.4f, 0.4f, 0.8f},        // 44
    {0, 0, 0.4f},              // 45
    {0.2f, 0.2f, 0.4f},        // 46
    {0.2f, 0.4f, 0.8f},        // 47
    {1.0f, 0.8f, 0.2f},        // 48
    {0.2f, 0.2f, 0.6f},        // 49
    {0.2f, 0.2f, 0.8f},        // 50
    {0.4f, 0.2f, 0.8f},        // 51
    {0, 0, 0.3333f},           // 52
    {0.4f, 1.0f, 0.6f},        // 53
    {1.0f, 0.85f, 0},          // 54
    {1.0f, 1.0f, 1.0f},        // 55 white that never dims
    {0.7f, 0.7f, 0.7f},        // 56
    {0.2f, 0.8f, 0.2f},        // 57
    {0.1f, 0.4f, 0.1f},        // 58
    {1.0f, 1.0f, 0.6f},        // 59
    {1.0f, 0.4f, 0},           // 60
    {0.4f, 0.4f, 1.0f},        // 61
};
// One row per colour 11..61 inclusive, 51 rows, because set_xsys_colors reads row c - 11 for each
// c in that range.
static_assert(std::size(xsys_colors) == 61 - 11 + 1);

// The window system's static colours, entries 0..9 and 246..255, never written by the program.
static const unsigned char system_colors[20][3] = {
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128},
    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},
    {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

// The muted violet-grey tones 59..245 shown with the start-up picture: the given first and
// last rows, and between them a ramp of decreasing red on the same component levels.
static const unsigned char startup_head[][3] = {
    {173, 148, 173}, {165, 140, 173}, {165, 140, 165}, {165, 132, 165}, {165, 132, 156}, {156, 132, 165},
};
// startup_head gives colours 59..64 and startup_tail colours 241..245; the ramp between them
// starts from the head's last row and runs toward the tail's first row.
static const unsigned char startup_tail[][3] = {
    {33, 24, 33}, {33, 16, 33}, {33, 16, 24}, {24, 24, 41}, {24, 16, 41},
};
// Every ramp component is snapped to one of these values; 0 is also the starting guess of
// nearest_level, so it must stay in the list.
static const int startup_levels[] = {0, 16, 24, 33, 41, 49, 57, 66, 74, 82, 90, 99,
                                     107, 115, 123, 132, 140, 148, 156, 165, 173, 181, 189, 255};

// Returns the listed level closest to v; the strict comparison keeps the earlier, lower level on a
// tie, e.g. v = 20 is 4 from both 16 and 24 and gives 16.
static int nearest_level(float v)
{
    int best = 0;
    for (int l : startup_levels)
        if (std::fabs(v - static_cast<float>(l)) < std::fabs(v - static_cast<float>(best))) best = l;
    return best;
}

// Scales a fraction, rounds and clamps to 0..255, so components above 1 or below 0 saturate rather
// than wrap; with scale 256 a fraction of 1.0 gives 256 and is clamped to 255.
static unsigned char to_byte(float x, float scale)
{
    return static_cast<unsigned char>(intlim(round(x * scale), 0, 255));
}

// Null until set_colour_adjustment installs one; while null every colour is stored as given.
// Bitmap colours pass through it with index 0.
static colour_adjustment adjust_for_conditions;  // installed by the renderer

void set_colour_adjustment(colour_adjustment adjust) { adjust_for_conditions = adjust; }

// Indices outside 11..245 are dropped without any effect. The adjustment works on the copies r, g,
// b, so it changes what is stored but never the caller's values.
void MACIBM_assigncolor(int index, float r, float g, float b)
{
    if (index < 11 || index > 245) return;  // the system's entries are never written
    if (adjust_for_conditions) adjust_for_conditions(index, &r, &g, &b);
    unsigned char* e = pe[index - 11];
    e[0] = to_byte(r, 255.0f);
    e[1] = to_byte(g, 255.0f);
    e[2] = to_byte(b, 255.0f);
    // Every written entry gets the same flag, whatever its colour.
    e[3] = PC_NOCOLLAPSE;
}

// Goes through MACIBM_assigncolor, so the adjustment in force at the time is applied; colours
// 62..245 are left as they were.
void set_xsys_colors()
{
    for (int c = 11; c <= 61; c++)
        MACIBM_assigncolor(c, xsys_colors[c - 11][0], xsys_colors[c - 11][1], xsys_colors[c - 11][2]);
}

// Overwrites 56..61 of the fixed colours as well as 62..245, so a later set_xsys_colors puts
// 56..61 back but not the rest. Colour 56 becomes black, 57 and 58 white, 59..64 the head rows,
// 65..240 the ramp and 241..245 the tail rows.
void set_startup_colors()
{
    MACIBM_assigncolor(56, 0.0f, 0.0f, 0.0f);
    MACIBM_assigncolor(57, 1.0f, 1.0f, 1.0f);
    MACIBM_assigncolor(58, 1.0f, 1.0f, 1.0f);
    const int head = static_cast<int>(std::size(startup_head));
    const int tail = static_cast<int>(std::size(startup_tail));
    // The ramp's end points, which are not themselves part of the ramp.
    const unsigned char* from = startup_head[head - 1];
    const unsigned char* to = startup_tail[0];
    for (int c = 59; c <= 245; c++) {
        float rgb[3];
        for (int k = 0; k < 3; k++) {
            if (c < 59 + head) {
                rgb[k] = startup_head[c - 59][k];
            } else if (c > 245 - tail) {
                // c runs 241..245 here, giving rows 0..4 of the tail.
                rgb[k] = startup_tail[c - (246 - tail)][k];
            } else {
                // t runs from 1/177 at c = 65 to 176/177 at c = 240. E.g. red at c = 152: t =
                // 88/177 = 0.497, 156 + (33 - 156) x 0.497 = 94.8, snapped to 99 (4.2 away,
                // against 4.8 for 90).
                float t = static_cast<float>(c - (58 + head)) / static_cast<float>(246 - tail - (58 + head));
                rgb[k] = static_cast<float>(nearest_level(from[k] + (to[k] - from[k]) * t));
            }
        }
        // Back to fractions because MACIBM_assigncolor takes fractions and multiplies by 255
        // again; without an adjustment each level comes out unchanged.
        MACIBM_assigncolor(c, rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f);
    }
}

// hw_palette index 10 is not written here, so it keeps whatever it already held.
void push_palette()
{
    // Rows 0..9 of system_colors go to indices 0..9, and rows 10..19 go to 246..255.
    for (int k = 0; k < 10; k++) std::memcpy(hw_palette[k], system_colors[k], 3);
    for (int k = 0; k < 10; k++) std::memcpy(hw_palette[246 + k], system_colors[10 + k], 3);
    for (int c = 11; c <= 245; c++) std::memcpy(hw_palette[c], pe[c - 11], 3);
}

void restore_sys_palette() {}

// Bitmap resources ---------------------------------------------------------------------------

constexpr long BMP_FILE_MAX = 2 * 1024 * 1024;
// One buffer shared by every MACIBM_bitmap call; fread stops at BMP_FILE_MAX, so a file that long
// or longer reads as exactly BMP_FILE_MAX bytes and fails the size check.
static unsigned char bmp_file[BMP_FILE_MAX];

static int rd16(const unsigned char* p) { return p[0] | (p[1] << 8); }
// Little-endian; the result is taken as signed, so a stored value with the top bit set, such as
// the height of a top-down bitmap, reads as negative.
static long rd32(const unsigned char* p)
{
    return static_cast<int>(static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8) |
                            (static_cast<unsigned>(p[2]) << 16) | (static_cast<unsigned>(p[3]) << 24));
}

// header is the info header that follows the 14-byte file header: the colours-used count at offset
// 32 wins when non-zero, otherwise the count follows from the bit depth at offset 14, and 24 bits
// gives 0, no table.
int DIBNumColors(const unsigned char* header)
{
    long used = rd32(header + 32);
    if (used != 0) return static_cast<int>(used);
    switch (rd16(header + 14)) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

// Four bytes per table entry: blue, green, red and one unused byte.
int PaletteSize(const unsigned char* header) { return 4 * DIBNumColors(header); }

// Takes the pixels to follow the header and colour table directly; the pixel offset stored in the
// file header is not read.
const unsigned char* FindDIBBits(const unsigned char* header)
{
    return header + rd32(header) + PaletteSize(header);
}

// The nearest colour of the display palette, the lowest index on a tie.
static int nearest_index(int r, int g, int b)
{
    // 2^30 exceeds any squared distance (at most 3 x 255^2 = 195075), so entry 0 is always taken
    // first. All 256 entries are searched, the system colours included.
    int best = 0;
    long best_d = 1L << 30;
    for (int c = 0; c < 256; c++) {
        long dr = r - hw_palette[c][0], dg = g - hw_palette[c][1], db = b - hw_palette[c][2];
        long d = dr * dr + dg * dg + db * db;
        if (d < best_d) {
            best_d = d;
            best = c;
        }
    }
    return best;
}

// A colour of the picture with the time-of-day dimming applied (fractions of 256).
static void dim_color(unsigned char* bgr)
{
    // Divides by 256 and multiplies back by 256, so with no adjustment each byte b in 0..255
    // returns as b.
    float b = bgr[0] / 256.0f, g = bgr[1] / 256.0f, r = bgr[2] / 256.0f;
    if (adjust_for_conditions) adjust_for_conditions(0, &r, &g, &b);
    bgr[0] = to_byte(b, 256.0f);
    bgr[1] = to_byte(g, 256.0f);
    bgr[2] = to_byte(r, 256.0f);
}

// Does nothing while a gworld is locked; otherwise draws through dc_pixel into active_dc, clipped
// to dc_clip. A missing or malformed file ends the program through MACIBM_numberexitalert, which
// does not return, so the code after each check runs only on success.
void MACIBM_bitmap(int x, int y, int id)
{
    if (locked) return;
    // Room for the 400-byte folder, "bitmaps/", the number and ".bmp"; snprintf truncates anything
    // longer.
    char path[440];
    std::snprintf(path, sizeof path, "%sbitmaps/%d.bmp", app_path, id);
    std::FILE* f = std::fopen(path, "rb");
    if (!f) MACIBM_numberexitalert("Can't find resource bitmap!", id);
    long size = static_cast<long>(std::fread(bmp_file, 1, BMP_FILE_MAX, f));
    std::fclose(f);
    const unsigned char* h = bmp_file + 14;
    // Everything read from the file is checked before it is used as a size or an offset.
    int ok = size > 54 && bmp_file[0] == 'B' && bmp_file[1] == 'M' && size < BMP_FILE_MAX;
    long hsize = ok ? rd32(h) : 0, w = ok ? rd32(h + 4) : 0, ht = ok ? rd32(h + 8) : 0;
    int bpp = ok ? rd16(h + 14) : 0;
    // Accepts header sizes 40..124 bytes, width 1..4096 and height up to 4096 either way (negative
    // for top-down rows), only compression 0 and only 4, 8 or 24 bits.
    ok = ok && hsize >= 40 && hsize <= 124 && w > 0 && w <= 4096 && ht != 0 && ht <= 4096 && ht >= -4096 &&
         rd32(h + 16) == 0 && (bpp == 4 || bpp == 8 || bpp == 24);
    int ncol = ok ? DIBNumColors(h) : 0;
    // The colour table must hold at most 256 entries and, for 4 and 8 bits, no more than the depth
    // can address; 24-bit files may carry a table, which only fills map.
    ok = ok && ncol >= 0 && ncol <= 256 && (bpp == 24 || ncol <= (1 << bpp));
    long height = ht < 0 ? -ht : ht;
    // Rows are padded to whole 4-byte words: w = 3 at 24 bits is 72 bits, (72 + 31) / 32 = 3
    // words, 12 bytes.
    long stride = ((w * bpp + 31) / 32) * 4;
    const unsigned char* bits = ok ? FindDIBBits(h) : bmp_file;
    // Header, table and all rows must lie within the bytes read; FindDIBBits uses the same hsize +
    // 4 x ncol, so every row read below is covered.
    ok = ok && 14 + hsize + 4L * ncol + stride * height <= size;
    if (!ok) MACIBM_numberexitalert("Can't load resource bitmap!", id);

    // The colour table dimmed for the time of day, entries 11 on (0..10 stay as they are),
    // each entry then mapped to the nearest colour of the display palette.
    unsigned char table[256][4];
    // Entries past ncol stay black, so a pixel value beyond the table still maps to the nearest
    // black.
    std::memset(table, 0, sizeof table);
    std::memcpy(table, h + hsize, static_cast<size_t>(4 * ncol));
    int map[256];
    for (int k = 0; k < 256; k++) {
        // Entries 0..10 keep their file colours; map covers all 256 values so any pixel byte can
        // index it. Table entries are blue, green, red, hence the reversed order.
        if (k >= 11 && k < ncol) dim_color(table[k]);
        map[k] = nearest_index(table[k][2], table[k][1], table[k][0]);
    }
    // Runs of equal 24-bit colours reuse the previous search; -1 can never equal a packed 24-bit
    // value, so the first pixel always searches.
    int last_rgb = -1, last_index = 0;
    for (long r = 0; r < height; r++) {
        // A positive height means rows are stored bottom-up, so drawn row r reads stored row
        // height - 1 - r.
        const unsigned char* src = bits + stride * (ht > 0 ? height - 1 - r : r);
        for (long c = 0; c < w; c++) {
            int col;
            if (bpp == 24) {
                unsigned char bgr[3] = {src[3 * c], src[3 * c + 1], src[3 * c + 2]};
                dim_color(bgr);
                int rgb = bgr[2] << 16 | bgr[1] << 8 | bgr[0];
                if (rgb != last_rgb) {
                    last_rgb = rgb;
                    last_index = nearest_index(bgr[2], bgr[1], bgr[0]);
                }
                col = last_index;
            } else if (bpp == 8) {
                col = map[src[c]];
            } else {
                // Two pixels per byte, high nibble first: c = 4 reads src[2] >> 4 and c = 5 reads
                // src[2] & 15.
                col = map[c & 1 ? src[c / 2] & 15 : src[c / 2] >> 4];
            }
            dc_pixel(x + static_cast<int>(c), y + static_cast<int>(r), col);
        }
    }
}

}  // namespace sylvair
