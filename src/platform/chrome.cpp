// chrome.cpp -- frames, title bars, buttons and text drawn by the platform layer itself onto
// the composed screen, and the wait step shared by the modal loops.
#include "platform/chrome.h"

#include <cstring>

#include "platform/platform_state.h"
#include "platform/text.h"

namespace sylvair {

constexpr int TITLE_H = 18;       // title bar inside the 3-pixel border
constexpr int CLOSE_W = 16, CLOSE_H = 14;

void scr_fill(int x, int y, int w, int h, int col)
{
    for (int r = y; r < y + h; r++) {
        if (r < 0 || r >= SCREEN_H) continue;
        int a = x < 0 ? 0 : x, b = x + w > SCREEN_W ? SCREEN_W : x + w;
        if (b > a) std::memset(&screen[r][a], col, static_cast<size_t>(b - a));
    }
}

void scr_bevel(int x, int y, int w, int h, int raised)
{
    int light = raised ? CH_WHITE : CH_SHADOW, dark = raised ? CH_SHADOW : CH_WHITE;
    int outer_dark = raised ? CH_BLACK : CH_FACE;
    scr_fill(x, y, w, 1, light);
    scr_fill(x, y, 1, h, light);
    scr_fill(x, y + h - 1, w, 1, outer_dark);
    scr_fill(x + w - 1, y, 1, h, outer_dark);
    scr_fill(x + 1, y + h - 2, w - 2, 1, dark);
    scr_fill(x + w - 2, y + 1, 1, h - 2, dark);
}

void scr_text(int x, int top, const char* text, int font, int col)
{
    draw_text(&screen[0][0], SCREEN_W, rectstruct{0, 0, SCREEN_W, SCREEN_H}, x, top, text, font, col);
}

void scr_button(int x, int y, int w, int h, const char* label, int pressed, int focused)
{
    scr_fill(x, y, w, h, CH_FACE);
    scr_bevel(x, y, w, h, !pressed);
    if (focused) {
        scr_fill(x - 1, y - 1, w + 2, 1, CH_BLACK);
        scr_fill(x - 1, y + h, w + 2, 1, CH_BLACK);
        scr_fill(x - 1, y, 1, h, CH_BLACK);
        scr_fill(x + w, y, 1, h, CH_BLACK);
    }
    int tw = text_width(label, FONT_VARIABLE);
    scr_text(x + (w - tw) / 2 + pressed, y + (h - text_height(FONT_VARIABLE)) / 2 + pressed, label, FONT_VARIABLE,
             CH_BLACK);
}

void scr_window_frame(int x, int y, int w, int h, const char* title, int close_box)
{
    scr_fill(x, y, w, h, CH_FACE);
    scr_bevel(x, y, w, h, 1);
    scr_fill(x + 3, y + 3, w - 6, TITLE_H, CH_NAVY);
    scr_text(x + 8, y + 3 + (TITLE_H - text_height(FONT_SYSTEM)) / 2, title, FONT_SYSTEM, CH_WHITE);
    if (!close_box) return;
    int bx = x + w - 3 - 2 - CLOSE_W, by = y + 5;
    scr_fill(bx, by, CLOSE_W, CLOSE_H, CH_FACE);
    scr_bevel(bx, by, CLOSE_W, CLOSE_H, 1);
    // The cross, two pixels thick.
    for (int k = 0; k < 7; k++) {
        for (int t = 0; t < 2; t++) {
            scr_fill(bx + 4 + k + t, by + 3 + k, 1, 1, CH_BLACK);
            scr_fill(bx + 10 - k + t, by + 3 + k, 1, 1, CH_BLACK);
        }
    }
}

int close_box_hit(int x, int y, int w, int px, int py)
{
    int bx = x + w - 3 - 2 - CLOSE_W, by = y + 5;
    return px >= bx && px < bx + CLOSE_W && py >= by && py < by + CLOSE_H;
}

int title_bar_hit(int x, int y, int w, int px, int py)
{
    return px >= x && px < x + w && py >= y && py < y + 3 + TITLE_H;
}

// A quit (the window closed) that arrives in a modal loop closes that box as cancelled, and
// every later box at once, until the main loop takes it and ends the program.
static int quit_pending;

int modal_event(platform_event& ev)
{
    if (quit_pending) return -1;
    int got = backend_wait_event(ev, 20);
    if (got > 0 && ev.kind == EV_QUIT) {
        quit_pending = 1;
        return -1;
    }
    return got;
}

int take_pending_quit()
{
    int q = quit_pending;
    quit_pending = 0;
    return q;
}

int wrap_text(const char* text, int font, int width, char lines[][200], int max_lines)
{
    int n = 0;
    const char* p = text;
    while (*p && n < max_lines) {
        if (*p == '\n') {
            lines[n++][0] = 0;
            p++;
            continue;
        }
        // Take words while they fit; a single word wider than the line is cut.
        int len = 0, fit = 0;
        char buf[200];
        while (p[len] && p[len] != '\n' && len < 199) {
            buf[len] = p[len];
            buf[len + 1] = 0;
            if (text_width(buf, font) > width) break;
            len++;
            if (p[len] == ' ' || p[len] == 0 || p[len] == '\n') fit = len;
        }
        if (p[len] == 0 || p[len] == '\n') fit = len;
        if (fit == 0) fit = len > 0 ? len : 1;
        std::memcpy(lines[n], p, static_cast<size_t>(fit));
        lines[n][fit] = 0;
        n++;
        p += fit;
        if (*p == '\n') {
            p++;
        } else {
            while (*p == ' ') p++;
        }
    }
    return n;
}

}  // namespace sylvair
