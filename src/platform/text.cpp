// text.cpp -- the stock window fonts, rendered once per glyph by SDL_ttf from the DejaVu faces
// without anti-aliasing and then copied as palette indices.
#include "platform/text.h"

#include <SDL_ttf.h>

#include <cstring>

namespace sylvair {

// Only printable ASCII from 32 to 126 has glyphs: the table holds 95 entries indexed by c -
// GLYPH_FIRST, and draw_text and text_width draw or measure any other byte as '?'.
constexpr int GLYPH_FIRST = 32, GLYPH_LAST = 126;
constexpr int GLYPH_MAX_W = 24, GLYPH_MAX_H = 24;

// One glyph cell. Its on grid is 1 where the rendered pixel was nonzero, and w and h are cut to
// 24, so a larger rendered surface loses its right and bottom parts.
struct glyphstruct {
    int w, h;                 // pixels of the glyph cell
    int advance;              // pixels to the next pen position
    unsigned char on[GLYPH_MAX_H][GLYPH_MAX_W];
};

struct fontfacestruct {
    const char* file;
    int size;                 // pixels
    int loaded;
    int height;
    glyphstruct glyph[GLYPH_LAST - GLYPH_FIRST + 1];
};

// Font 6 picks entry 1 and every other font number picks entry 0, so fonts 4 and 5 both draw in
// the bold face.
static fontfacestruct faces[2] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 12, 0, 0, {}},  // font 4, system
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 11, 0, 0, {}},       // font 6, variable pitch
};

// Only draw_window_text changes this, and only when it is given font 4 or 6.
static int dc_font = FONT_SYSTEM;  // the font the window context holds

// The face is built on first use and kept: SDL_ttf is started if needed, each glyph is rendered
// once, and the font is closed again. A missing file ends the program through MACIBM_exitalert. A
// glyph whose metrics or rendering fail stays zeroed, with no pixels and an advance of 0.
static fontfacestruct& load_face(int font)
{
    fontfacestruct& f = faces[font == FONT_VARIABLE ? 1 : 0];
    if (f.loaded) return f;
    if (!TTF_WasInit() && TTF_Init() != 0) MACIBM_exitalert("Can't start the font renderer.", TTF_GetError(), "", "");
    TTF_Font* ttf = TTF_OpenFont(f.file, f.size);
    if (!ttf) MACIBM_exitalert("Can't load the window font:", f.file, "", "");
    // Mono hinting together with Solid rendering gives unsmoothed glyphs, so each pixel is either
    // on or off and the nonzero test below holds.
    TTF_SetFontHinting(ttf, TTF_HINTING_MONO);
    f.height = TTF_FontHeight(ttf);
    SDL_Color white = {255, 255, 255, 255};
    for (int c = GLYPH_FIRST; c <= GLYPH_LAST; c++) {
        glyphstruct& g = f.glyph[c - GLYPH_FIRST];
        std::memset(&g, 0, sizeof g);
        int minx, maxx, miny, maxy;
        if (TTF_GlyphMetrics(ttf, static_cast<Uint16>(c), &minx, &maxx, &miny, &maxy, &g.advance) != 0) continue;
        SDL_Surface* s = TTF_RenderGlyph_Solid(ttf, static_cast<Uint16>(c), white);
        if (!s) continue;
        g.w = s->w < GLYPH_MAX_W ? s->w : GLYPH_MAX_W;
        g.h = s->h < GLYPH_MAX_H ? s->h : GLYPH_MAX_H;
        SDL_LockSurface(s);
        for (int y = 0; y < g.h; y++)
            for (int x = 0; x < g.w; x++)
                g.on[y][x] = static_cast<const unsigned char*>(s->pixels)[y * s->pitch + x] != 0;
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    TTF_CloseFont(ttf);
    f.loaded = 1;
    return f;
}

// The pen starts at x and moves right by each glyph's advance. Pixels are tested against clip one
// by one, with the right and bottom edges excluded. Off pixels never touch dst, so the background
// stays as it was.
void draw_text(unsigned char* dst, int pitch, rectstruct clip, int x, int top, const char* text, int font, int col)
{
    fontfacestruct& f = load_face(font);
    for (const char* p = text; *p; p++) {
        int c = static_cast<unsigned char>(*p);
        if (c < GLYPH_FIRST || c > GLYPH_LAST) c = '?';
        const glyphstruct& g = f.glyph[c - GLYPH_FIRST];
        for (int y = 0; y < g.h; y++) {
            int sy = top + y;
            if (sy < clip.top || sy >= clip.bottom) continue;
            for (int gx = 0; gx < g.w; gx++) {
                int sx = x + gx;
                if (g.on[y][gx] && sx >= clip.left && sx < clip.right)
                    dst[sy * pitch + sx] = static_cast<unsigned char>(col);
            }
        }
        x += g.advance;
    }
}

// This is the same sum of advances that moves the pen in draw_text. For example, two glyphs with
// advance 7 measure 14.
int text_width(const char* text, int font)
{
    fontfacestruct& f = load_face(font);
    int w = 0;
    for (const char* p = text; *p; p++) {
        int c = static_cast<unsigned char>(*p);
        if (c < GLYPH_FIRST || c > GLYPH_LAST) c = '?';
        w += f.glyph[c - GLYPH_FIRST].advance;
    }
    return w;
}

int text_height(int font) { return load_face(font).height; }

// Rows of win_pixels are always WIN_MAX_W bytes wide, whatever the window's own width, and dc_clip
// is in the active window's client coordinates.
void draw_window_text(int col, int x, int top, const char* text, int font)
{
    if (font == FONT_SYSTEM || font == FONT_VARIABLE) dc_font = font;
    draw_text(&win_pixels[active_dc][0][0], WIN_MAX_W, dc_clip, x, top, text, dc_font, col);
}

}  // namespace sylvair
