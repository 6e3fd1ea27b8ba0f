// sdl_backend.cpp -- the backend on SDL2: one window showing the 800 x 604 logical screen
// scaled by a whole factor, converted through the palette at each present; mouse, keys, clock,
// joysticks and the force-feedback stick.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/platform.h"

namespace sylvair {

// Opens one resizable SDL window whose renderer uses the logical screen size with integer scaling,
// so mouse coordinates arrive in logical pixels. Each present turns palette indices into ARGB
// through a 256-entry table built from the palette passed in, uploads the result to a streaming
// texture and presents it. Events are polled and translated one at a time into platform_event, and
// Alt+Return toggles fullscreen without reaching the program. Joysticks are opened lazily on read
// and polled rather than queued. Force feedback runs on a stick already opened by
// backend_joystick_read, with one SDL effect per kind that is created on first play and updated
// afterwards.
static SDL_Window* window;
static SDL_Renderer* renderer;
static SDL_Texture* texture;
// ARGB pixels of the last present, one Uint32 per logical pixel in row order; being static, it
// needs no allocation per frame.
static Uint32 rgb_screen[SCREEN_H * SCREEN_W];
// Sticks for indices 0 and 1 only; they stay null until backend_joystick_read opens them, and a
// detached stick is closed and reopened on the next read.
static SDL_Joystick* sticks[2];
static SDL_Haptic* haptic;
static int effect_id[HAPTIC_EFFECTS];   // SDL effect of each kind, -1 before its first use
static SDL_HapticEffect effect[HAPTIC_EFFECTS];
static int has_display;           // 0 on SDL's dummy driver: nobody sees the window
// Follows Alt+Return toggles; backend_set_display(0) uses it to leave fullscreen.
static int fullscreen;

// The largest whole scale of the logical screen that fits the desktop.
static int pick_scale()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    // 40 pixels of height are kept spare; e.g. a 1920 x 1040 usable area gives sx = 2 and sy =
    // 1000 / 604 = 1, so the scale is 1.
    int sx = usable.w / SCREEN_W, sy = (usable.h - 40) / SCREEN_H;
    int s = sx < sy ? sx : sy;
    return s < 1 ? 1 : s;
}

int backend_open(const char* title)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        // No display: run on SDL's dummy video driver, which shows nothing.
        std::fprintf(stderr, "Sylvair: cannot open a display (%s); running without a window\n", SDL_GetError());
        // The variable must be set before the second SDL_Init so that the dummy driver is chosen;
        // if even that fails, the open returns 0.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return 0;
    }
    has_display = std::strcmp(SDL_GetCurrentVideoDriver(), "dummy") != 0;
    int scale = pick_scale();
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              SCREEN_W * scale, SCREEN_H * scale, SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "Sylvair: cannot create the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 0;
    }
    // SDL's default renderer is tried first, then the software one; without either, the window is
    // destroyed and SDL shut down.
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "Sylvair: cannot create a renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
    }
    // Logical size plus integer scale letterbox the image at a whole multiple when the window is
    // resized, and they also map mouse coordinates into logical pixels, which backend_next_event
    // relies on.
    SDL_RenderSetLogicalSize(renderer, SCREEN_W, SCREEN_H);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                SCREEN_W, SCREEN_H);
    // A failed texture returns 0 but leaves the window and renderer for backend_close to free.
    return texture != nullptr;
}

// Nonzero only when a real video driver is in use, not the dummy one.
int backend_interactive() { return has_display; }

// This backend has no scripted answers: always 0, and the buffer is left untouched.
int backend_script_answer(char*, int) { return 0; }

// Mode 0 leaves fullscreen if Alt+Return had entered it; mode 1 resizes the window to the current
// best whole scale; other modes do nothing.
void backend_set_display(int mode)
{
    if (!window) return;
    if (mode == 0 && fullscreen) {
        SDL_SetWindowFullscreen(window, 0);
        fullscreen = 0;
    }
    if (mode == 1) {
        int scale = pick_scale();
        SDL_SetWindowSize(window, SCREEN_W * scale, SCREEN_H * scale);
    }
}

static void toggle_fullscreen()
{
    fullscreen = !fullscreen;
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// The platform key code of an SDL key: printable keys as their unshifted US character.
static int key_code(SDL_Keycode k)
{
    // F1..F12 and keypad 1..9 map by offset from the first key of each run, so keypad 3 becomes
    // KEY_KP0 + 3.
    if (k >= SDLK_F1 && k <= SDLK_F12) return KEY_F1 + (k - SDLK_F1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return KEY_KP0 + 1 + (k - SDLK_KP_1);
    switch (k) {
    case SDLK_KP_0: return KEY_KP0;
    case SDLK_KP_ENTER: return KEY_RETURN;
    case SDLK_UP: return KEY_UP;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_HOME: return KEY_HOME;
    case SDLK_END: return KEY_END;
    case SDLK_PAGEUP: return KEY_PAGE_UP;
    case SDLK_PAGEDOWN: return KEY_PAGE_DOWN;
    default: break;
    }
    // Any other key passes through only below 128, where SDL's keycode is the character itself;
    // everything else becomes 0, which backend_next_event drops.
    return k < 128 ? static_cast<int>(k) : 0;
}



// Prints the four alert lines to stderr, with a null line printed as an empty one.
void backend_report_alert(const char* const lines[4])
{
    std::fprintf(stderr, "Corvane Message:\n");
    for (int k = 0; k < 4; k++) std::fprintf(stderr, "  %s\n", lines[k] ? lines[k] : "");
}

// The screen counts as shown once the texture exists, even on the dummy driver.
int backend_shows_screen() { return texture != nullptr; }

void backend_present(const unsigned char* pixels, const unsigned char palette[256][3])
{
    if (!texture) return;
    // Palette entries become opaque ARGB8888, e.g. (255, 128, 0) gives 0xffff8000; with the table
    // built once per present, each pixel costs one lookup.
    Uint32 lut[256];
    for (int c = 0; c < 256; c++)
        lut[c] = 0xff000000u | (Uint32(palette[c][0]) << 16) | (Uint32(palette[c][1]) << 8) | palette[c][2];
    for (int k = 0; k < SCREEN_W * SCREEN_H; k++) rgb_screen[k] = lut[pixels[k]];
    // The pitch is SCREEN_W * 4 bytes, matching the tightly packed rgb_screen.
    SDL_UpdateTexture(texture, nullptr, rgb_screen, SCREEN_W * 4);
    // Clearing first blanks the letterbox bars around the integer-scaled image.
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

int backend_next_event(platform_event& ev)
{
    SDL_Event e;
    // Events that yield nothing (other buttons, unmapped keys, Alt+Return, other window events)
    // are skipped and polling continues, so one call returns at most one event, and 0 once the
    // queue is empty.
    while (SDL_PollEvent(&e)) {
        // Each event starts from a zeroed platform_event, so fields of an earlier one never carry
        // over.
        ev = platform_event{};
        switch (e.type) {
        case SDL_QUIT:
            ev.kind = EV_QUIT;
            return 1;
        case SDL_MOUSEMOTION:
            ev.kind = EV_MOUSE_MOVE;
            ev.x = e.motion.x;  // the renderer's logical size already maps these to logical pixels
            ev.y = e.motion.y;
            return 1;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left and right buttons are reported; middle and extra buttons are dropped.
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
            ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? EV_MOUSE_DOWN : EV_MOUSE_UP;
            ev.x = e.button.x;
            ev.y = e.button.y;
            return 1;
        case SDL_KEYDOWN: {
            Uint16 mod = e.key.keysym.mod;
            // Alt+Return is consumed here and never reaches the program.
            if ((mod & KMOD_ALT) && e.key.keysym.sym == SDLK_RETURN) {
                toggle_fullscreen();
                break;
            }
            ev.kind = EV_KEY;
            ev.key = key_code(e.key.keysym.sym);
            ev.mods = ((mod & KMOD_SHIFT) ? KEYMOD_SHIFT : 0) | ((mod & KMOD_ALT) ? KEYMOD_ALT : 0) |
                      ((mod & KMOD_CTRL) ? KEYMOD_CTRL : 0);
            // Keys that key_code maps to 0 are dropped even though their modifiers were filled in.
            if (ev.key == 0) break;
            return 1;
        }
        case SDL_WINDOWEVENT:
            // Only exposure is reported, so the program can repaint; a resize needs no event
            // because the renderer rescales by itself.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                ev.kind = EV_EXPOSE;
                return 1;
            }
            break;
        default:
            break;
        }
    }
    return 0;
}

int backend_wait_event(platform_event& ev, int timeout_ms)
{
    // A pending event returns at once; otherwise it sleeps up to timeout_ms and returns 0 even if
    // an event arrived, leaving that event for the next call.
    if (backend_next_event(ev)) return 1;
    SDL_WaitEventTimeout(nullptr, timeout_ms);
    return 0;
}

// Milliseconds since SDL was initialised, narrowed to long.
long backend_clock_ms() { return static_cast<long>(SDL_GetTicks64()); }
void backend_yield() { SDL_Delay(1); }
void backend_show_cursor(int show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

// OpenAL Soft's default output (its own drivers: PulseAudio, ALSA, ... or ALSOFT_DRIVERS).
int backend_sound_device() { return SOUND_OUTPUT; }
int backend_speech() { return 1; }

int backend_joystick_count()
{
    // The joystick subsystem starts on first use, with its events disabled, so state is read only
    // through SDL_JoystickUpdate in backend_joystick_read.
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return 0;
        SDL_JoystickEventState(SDL_IGNORE);  // read by polling, kept out of the event queue
    }
    int n = SDL_NumJoysticks();
    return n < 0 ? 0 : n;
}

// SDL axis -32768..32767 to the game-port range 0..65535; a missing axis rests at the centre.
static unsigned port_axis(SDL_Joystick* j, int axis)
{
    if (axis >= SDL_JoystickNumAxes(j)) return 32767;
    // E.g. a centred SDL reading of 0 becomes 32768, and full left (-32768) becomes 0.
    return static_cast<unsigned>(SDL_JoystickGetAxis(j, axis) + 32768);
}

static unsigned port_hat(SDL_Joystick* j)
{
    // Hat directions become hundredths of a degree clockwise from up, e.g. right-down gives 13500;
    // no hat, or a centred one, gives JOY_POV_CENTRED.
    if (SDL_JoystickNumHats(j) < 1) return JOY_POV_CENTRED;
    switch (SDL_JoystickGetHat(j, 0)) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return JOY_POV_CENTRED;
    }
}

int backend_joystick_read(int index, joystick_reading& r)
{
    // Only indices 0 and 1 are served, and only while SDL still counts that many devices; the
    // count call also starts the joystick subsystem if needed.
    if (index < 0 || index > 1 || index >= backend_joystick_count()) return 0;
    SDL_Joystick*& j = sticks[index];
    // An unplugged stick is closed so that the open below picks up whichever device now holds that
    // index.
    if (j && !SDL_JoystickGetAttached(j)) {
        SDL_JoystickClose(j);
        j = nullptr;
    }
    if (!j) j = SDL_JoystickOpen(index);
    if (!j) return 0;
    // Joystick events are ignored, so the state must be refreshed explicitly before reading.
    SDL_JoystickUpdate();
    r.x = port_axis(j, 0);
    r.y = port_axis(j, 1);
    r.z = port_axis(j, 2);
    r.r = port_axis(j, 3);
    r.buttons = 0;
    int buttons = SDL_JoystickNumButtons(j);
    for (int b = 0; b < buttons && b < 12; b++)  // the program knows twelve buttons
        if (SDL_JoystickGetButton(j, b)) r.buttons |= 1u << b;
    r.pov = port_hat(j);
    return 1;
}

int backend_haptic_open(int index)
{
    // Any earlier haptic device is closed first, so at most one is open; the stick must already
    // have been opened by backend_joystick_read.
    backend_haptic_close();
    if (index < 0 || index > 1 || !sticks[index]) return 0;
    if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return 0;
    if (!SDL_JoystickIsHaptic(sticks[index])) return 0;
    haptic = SDL_HapticOpenFromJoystick(sticks[index]);
    // The slots are reset to unused because effect ids belong to the device just opened.
    for (int k = 0; k < HAPTIC_EFFECTS; k++) {
        effect_id[k] = -1;
        effect[k] = SDL_HapticEffect{};
    }
    return haptic != nullptr;
}

// Percent to SDL's magnitude scale, e.g. 50 gives 16383 and 100 gives 32767.
static Sint16 level(int strength) { return static_cast<Sint16>(strength * 32767 / 100); }

static void periodic(SDL_HapticEffect& e, int strength, int hz, int dx, int dy)
{
    e.type = SDL_HAPTIC_SINE;
    e.periodic.direction.type = SDL_HAPTIC_CARTESIAN;
    e.periodic.direction.dir[0] = dx;
    e.periodic.direction.dir[1] = dy;
    e.periodic.length = SDL_HAPTIC_INFINITY;
    // The period is in milliseconds, e.g. 12 Hz gives 83; backend_haptic_play keeps hz positive
    // for the vibrations, and buffeting fixes it at 12.
    e.periodic.period = static_cast<Uint16>(1000 / hz);
    e.periodic.magnitude = level(strength);
}

// a is the strength in percent, except for the springs, where a is the centre and b and c the
// right and left coefficients; vibrations take c as the frequency in Hz; the jolt takes b as its
// direction in degrees and c as its length in milliseconds.
void backend_haptic_play(int effect_kind, int a, int b, int c)
{
    if (!haptic || effect_kind < 0 || effect_kind >= HAPTIC_EFFECTS) return;
    if ((effect_kind == HAPTIC_VIBRATION_X || effect_kind == HAPTIC_VIBRATION_Y) && c <= 0) {
        backend_haptic_stop(effect_kind);  // a vibration of no frequency is none
        return;
    }
    // Both spring axes live in one condition effect.
    int slot = effect_kind == HAPTIC_SPRING_Y ? HAPTIC_SPRING_X : effect_kind;
    SDL_HapticEffect& e = effect[slot];
    // The periodic kinds keep the sine default; the capability query below returns early when the
    // device lacks the needed effect.
    unsigned needs = SDL_HAPTIC_SINE;
    switch (effect_kind) {
    case HAPTIC_SPRING_X:
    case HAPTIC_SPRING_Y: {
        int axis = effect_kind == HAPTIC_SPRING_X ? 0 : 1;
        needs = SDL_HAPTIC_SPRING;
        e.type = SDL_HAPTIC_SPRING;
        e.condition.length = SDL_HAPTIC_INFINITY;
        // Only this axis's fields are written; the other axis keeps whatever its last play set,
        // since both share the slot.
        e.condition.center[axis] = level(a);
        e.condition.right_coeff[axis] = level(b);
        e.condition.left_coeff[axis] = level(c);
        e.condition.right_sat[axis] = e.condition.left_sat[axis] = 0xffff;
        break;
    }
    case HAPTIC_VIBRATION_X: periodic(e, a, c, 1, 0); break;
    case HAPTIC_VIBRATION_Y: periodic(e, a, c, 0, 1); break;
    case HAPTIC_BUFFETING: periodic(e, a, 12, 1, 1); break;
    case HAPTIC_JOLT:
        needs = SDL_HAPTIC_CONSTANT;
        e.type = SDL_HAPTIC_CONSTANT;
        e.constant.direction.type = SDL_HAPTIC_POLAR;
        // A polar direction is in hundredths of a degree, so b is in degrees.
        e.constant.direction.dir[0] = b * 100;
        e.constant.length = static_cast<Uint32>(c);
        e.constant.level = level(a);
        break;
    default: break;
    }
    if (!(SDL_HapticQuery(haptic) & needs)) return;  // the stick cannot make this effect
    // The first play creates the effect and later plays update it in place; a failed creation
    // leaves -1, so the next play tries again.
    if (effect_id[slot] < 0)
        effect_id[slot] = SDL_HapticNewEffect(haptic, &e);
    else
        SDL_HapticUpdateEffect(haptic, effect_id[slot], &e);
    // Runs one iteration; springs and vibrations have infinite length and go on until stopped.
    if (effect_id[slot] >= 0) SDL_HapticRunEffect(haptic, effect_id[slot], 1);
}

void backend_haptic_stop(int effect_kind)
{
    if (!haptic) return;
    // HAPTIC_EFFECTS itself, one past the last kind, stops every effect.
    if (effect_kind == HAPTIC_EFFECTS) {
        SDL_HapticStopAll(haptic);
        return;
    }
    // Stopping either spring axis stops the shared spring effect, and both axes with it.
    int slot = effect_kind == HAPTIC_SPRING_Y ? HAPTIC_SPRING_X : effect_kind;
    if (slot >= 0 && slot < HAPTIC_EFFECTS && effect_id[slot] >= 0) SDL_HapticStopEffect(haptic, effect_id[slot]);
}

void backend_haptic_close()
{
    if (!haptic) return;
    SDL_HapticStopAll(haptic);
    SDL_HapticClose(haptic);
    haptic = nullptr;
}

void backend_close()
{
    // Haptics close before the sticks they were opened from.
    backend_haptic_close();
    for (SDL_Joystick*& j : sticks) {
        if (j) SDL_JoystickClose(j);
        j = nullptr;
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    // SDL_Quit also ends the joystick and haptic subsystems that were started on demand.
    SDL_Quit();
}

// Exits with status 0 whatever the lines say; they are not shown.
void backend_exit(const char* const[4]) { std::exit(0); }

}  // namespace sylvair
