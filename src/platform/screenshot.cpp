// screenshot.cpp -- the composed logical screen written as PNG (tools, tests, bug reports).
#include "platform/screenshot.h"

#include <png.h>

#include <cstdio>

#include "platform/chrome.h"
#include "platform/platform_state.h"

namespace sylvair {

// Composes the shown screen, then writes it as an 8-bit RGB PNG of SCREEN_W x SCREEN_H, converting
// each palette index through hw_palette one row at a time. It returns 0 when the file cannot be
// opened or libpng fails; libpng errors jump back to the setjmp, which frees its structures and
// closes the file. Otherwise it returns whether fclose succeeded. The row buffer is static, so
// calls must not overlap.
int write_screenshot(const char* path)
{
    compose_shown_screen();
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return 0;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, SCREEN_W, SCREEN_H, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    static png_byte line[SCREEN_W * 3];
    for (int y = 0; y < SCREEN_H; y++) {
        for (int x = 0; x < SCREEN_W; x++)
            for (int c = 0; c < 3; c++) line[3 * x + c] = hw_palette[screen[y][x]][c];
        png_write_row(png, line);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

}  // namespace sylvair
