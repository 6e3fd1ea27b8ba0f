// sdl_backend.cpp -- the backend on SDL2: one window showing the 800 x 604 logical screen
// scaled by a whole factor, converted through the palette at each present; mouse, keys, clock.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/platform.h"

namespace sylvair {

static SDL_Window* window;
static SDL_Renderer* renderer;
static SDL_Texture* texture;
static Uint32 rgb_screen[SCREEN_H * SCREEN_W];

// The largest whole scale of the logical screen that fits the desktop.
static int pick_scale()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    int sx = usable.w / SCREEN_W, sy = (usable.h - 40) / SCREEN_H;
    int s = sx < sy ? sx : sy;
    return s < 1 ? 1 : s;
}

int backend_open(const char* title)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        // No display: run on SDL's dummy video driver, which shows nothing.
        std::fprintf(stderr, "Sylvair: cannot open a display (%s); running without a window\n", SDL_GetError());
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return 0;
    }
    int scale = pick_scale();
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              SCREEN_W * scale, SCREEN_H * scale, SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "Sylvair: cannot create the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 0;
    }
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "Sylvair: cannot create a renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
    }
    SDL_RenderSetLogicalSize(renderer, SCREEN_W, SCREEN_H);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                SCREEN_W, SCREEN_H);
    return texture != nullptr;
}

int backend_interactive() { return 0; }

void backend_report_alert(const char* const lines[4])
{
    std::fprintf(stderr, "Corvane Message:\n");
    for (int k = 0; k < 4; k++) std::fprintf(stderr, "  %s\n", lines[k] ? lines[k] : "");
}

void backend_present(const unsigned char* pixels, const unsigned char palette[256][3])
{
    if (!texture) return;
    Uint32 lut[256];
    for (int c = 0; c < 256; c++)
        lut[c] = 0xff000000u | (Uint32(palette[c][0]) << 16) | (Uint32(palette[c][1]) << 8) | palette[c][2];
    for (int k = 0; k < SCREEN_W * SCREEN_H; k++) rgb_screen[k] = lut[pixels[k]];
    SDL_UpdateTexture(texture, nullptr, rgb_screen, SCREEN_W * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

int backend_next_event(platform_event& ev)
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ev = platform_event{};
        switch (e.type) {
        case SDL_QUIT:
            ev.kind = EV_QUIT;
            return 1;
        case SDL_MOUSEMOTION:
            ev.kind = EV_MOUSE_MOVE;
            ev.x = e.motion.x;
            ev.y = e.motion.y;
            return 1;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? EV_MOUSE_DOWN : EV_MOUSE_UP;
            ev.x = e.button.x;
            ev.y = e.button.y;
            return 1;
        case SDL_KEYDOWN:
            ev.kind = EV_KEY;
            ev.key = e.key.keysym.sym;
            return 1;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_RenderPresent(renderer);
            break;
        default:
            break;
        }
    }
    return 0;
}

long backend_clock_ms() { return static_cast<long>(SDL_GetTicks64()); }
void backend_yield() { SDL_Delay(1); }

void backend_close()
{
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    SDL_Quit();
}

void backend_exit(const char* const[4]) { std::exit(0); }

}  // namespace sylvair
