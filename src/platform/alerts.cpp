// alerts.cpp -- the modal message box drawn in the window ("Corvane Message" with OK, the
// about box, and the question boxes of the file dialogs), each with its own event loop.
#include "platform/alerts.h"

#include <cstring>

#include "core/records.h"
#include "platform/backend.h"
#include "platform/chrome.h"
#include "platform/platform_state.h"
#include "platform/sound_device.h"
#include "platform/text.h"

namespace sylvair {

// Wrap width handed to wrap_text; the box's content width then adds 60 pixels to the widest
// wrapped line.
constexpr int BOX_TEXT_W = 520;   // widest line before wrapping
constexpr int BOX_LINES = 40;
constexpr int BUTTON_W = 75, BUTTON_H = 23;

struct boxstruct {
    int x, y, w, h;
    int nlines;
    int nbuttons;
    int button_x, button_y;  // first button
};

// Filled by layout_box and read by draw_box, so each box must be laid out before it is drawn, and
// only one box can be laid out at a time.
static char box_lines[BOX_LINES][200];

// Sizes the box from the wrapped text and the button row, then centres it on the logical screen;
// e.g. one button (75 wide) and a 300-pixel widest line give w = max(360, 75) + 40 = 400, and
// three lines of 13 pixels give h = 26 + 16 + 39 + 16 + 23 + 14 = 134, raised to the 140 minimum.
static void layout_box(boxstruct& b, const char* text, int nbuttons)
{
    b.nlines = wrap_text(text, FONT_VARIABLE, BOX_TEXT_W, box_lines, BOX_LINES);
    int tw = 0;
    for (int k = 0; k < b.nlines; k++) {
        int w = text_width(box_lines[k], FONT_VARIABLE);
        if (w > tw) tw = w;
    }
    b.nbuttons = nbuttons;
    int buttons_w = nbuttons * BUTTON_W + (nbuttons - 1) * 8;
    int content_w = 60 + tw;
    b.w = (content_w > buttons_w ? content_w : buttons_w) + 40;
    b.h = 26 + 16 + b.nlines * text_height(FONT_VARIABLE) + 16 + BUTTON_H + 14;
    if (b.h < 140) b.h = 140;
    b.x = (SCREEN_W - b.w) / 2;
    b.y = (SCREEN_H - b.h) / 2;
    // The button row is centred horizontally and sits 14 pixels above the box's bottom edge.
    b.button_x = b.x + (b.w - buttons_w) / 2;
    b.button_y = b.y + b.h - 14 - BUTTON_H;
}

static void draw_box(const boxstruct& b, const char* title, const char* const buttons[], int pressed, int focus,
                     int icon)
{
    // The program's screen is composed again under the box on every draw, so the box always shows
    // over the current picture and the whole screen is presented.
    compose_screen();
    scr_window_frame(b.x, b.y, b.w, b.h, title, 0);
    int ix = b.x + 20, iy = b.y + 38;
    if (icon) {
        // The information sign: a blue disc with a white "i".
        for (int dy = -15; dy <= 15; dy++)
            for (int dx = -15; dx <= 15; dx++)
                if (dx * dx + dy * dy <= 225) scr_fill(ix + 15 + dx, iy + 15 + dy, 1, 1, CH_BLUE);
        scr_fill(ix + 13, iy + 6, 4, 4, CH_WHITE);
        scr_fill(ix + 13, iy + 12, 4, 12, CH_WHITE);
    }
    int lh = text_height(FONT_VARIABLE);
    // With the icon, text starts 50 pixels further right to clear the disc.
    for (int k = 0; k < b.nlines; k++) scr_text(b.x + 20 + (icon ? 50 : 0), b.y + 42 + k * lh, box_lines[k], FONT_VARIABLE, CH_BLACK);
    for (int k = 0; k < b.nbuttons; k++)
        scr_button(b.button_x + k * (BUTTON_W + 8), b.button_y, BUTTON_W, BUTTON_H, buttons[k], k == pressed,
                   k == focus);
    backend_present(&screen[0][0], hw_palette);
}

// Uses the same 8-pixel spacing as draw_box; returns the button index under (x, y) or -1.
static int button_at(const boxstruct& b, int x, int y)
{
    for (int k = 0; k < b.nbuttons; k++) {
        int bx = b.button_x + k * (BUTTON_W + 8);
        if (x >= bx && x < bx + BUTTON_W && y >= b.button_y && y < b.button_y + BUTTON_H) return k;
    }
    return -1;
}

int message_box(const char* title, const char* text, const char* const buttons[], int nbuttons, int icon)
{
    backend_show_cursor(1);
    boxstruct b;
    layout_box(b, text, nbuttons);
    // dirty starts at 1 so the first pass draws the box before any event arrives.
    int focus = 0, pressed = -1, dirty = 1;
    for (;;) {
        if (dirty) draw_box(b, title, buttons, pressed, focus, icon);
        dirty = 1;
        platform_event ev;
        int got = modal_event(ev);
        // A negative result from modal_event ends the box with the last button, as Escape does.
        if (got < 0) return nbuttons - 1;
        if (got == 0) {
            // Nothing arrived: skip the redraw and wait again.
            dirty = 0;
            continue;
        }
        switch (ev.kind) {
        // The button under the press is drawn pressed; a press outside every button leaves -1.
        case EV_MOUSE_DOWN: pressed = button_at(b, ev.x, ev.y); break;
        case EV_MOUSE_UP: {
            int k = button_at(b, ev.x, ev.y);
            // A choice needs press and release on the same button; releasing anywhere else cancels
            // the press.
            if (k >= 0 && k == pressed) return k;
            pressed = -1;
            break;
        }
        case EV_KEY:
            // Return and space choose the focused button, which starts as the first.
            if (ev.key == KEY_RETURN || ev.key == ' ') return focus;
            if (ev.key == KEY_ESCAPE) return nbuttons - 1;
            // Tab, left and right all move focus forward, wrapping; with three buttons focus 2
            // goes to 0.
            if (ev.key == KEY_TAB || ev.key == KEY_LEFT || ev.key == KEY_RIGHT) focus = (focus + 1) % nbuttons;
            break;
        // Other event kinds cause no redraw.
        default: dirty = 0; break;
        }
    }
}

void MACIBM_alert(const char* l1, const char* l2, const char* l3, const char* l4, int kind)
{
    MACIBM_sound_hold();
    // kind 1 plays the about sound, any other kind the alert sound.
    MACIBM_sound_play(kind == 1 ? SOUND_ABOUT : SOUND_ALERT, 0);
    const char* lines[4] = {l1, l2, l3, l4};
    if (!backend_interactive()) {
        backend_report_alert(lines);
    } else {
        char text[2000];
        // The four lines are joined with blank lines between them, a null line counting as empty;
        // snprintf cuts the result at 1999 characters.
        std::snprintf(text, sizeof text, "%s\n\n%s\n\n%s\n\n%s", l1 ? l1 : "", l2 ? l2 : "", l3 ? l3 : "",
                      l4 ? l4 : "");
        const char* ok[1] = {"OK"};
        message_box("Corvane Message", text, ok, 1, 1);
        MACIBM_present();
    }
    MACIBM_sound_release();
    // Clears the mouse press so the click that closed the box is not taken again by the caller.
    msc.mousedown = 0;
    msc.event = 1;
}

void MACIBM_aboutalert()
{
    MACIBM_alert("The Corvane, by Tessmark. Inc.",
                 "From the makers of the Corvane design studio and the Corvane airfoil workshop.",
                 "Tessmark Inc., makers of flight software.", "Version Heritage-3.", 1);
}

}  // namespace sylvair
