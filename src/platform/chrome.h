// chrome.h -- the platform layer's own drawing on the screen: window frames, title bars, the
// menu bar and boxes of modal dialogs, in the window system's static colours (which never
// change with the program palette). Used by the window, menu, alert and file-dialog modules.
#pragma once

#include "platform/backend.h"

namespace sylvair {

// Static colours of the display palette.
constexpr int CH_BLACK = 0;
constexpr int CH_NAVY = 4;
constexpr int CH_FACE = 7;
constexpr int CH_SHADOW = 248;
constexpr int CH_BLUE = 252;
constexpr int CH_WHITE = 255;

void scr_fill(int x, int y, int w, int h, int col);
void scr_bevel(int x, int y, int w, int h, int raised);   // two-pixel 3-D border inside the box
void scr_text(int x, int top, const char* text, int font, int col);
void scr_button(int x, int y, int w, int h, const char* label, int pressed, int focused);
// A captioned frame of w x h with its title; close box at the right when asked.
void scr_window_frame(int x, int y, int w, int h, const char* title, int close_box);
int close_box_hit(int x, int y, int w, int px, int py);  // px, py in screen pixels
// Title bar rectangle hit (frame at x, y of width w).
int title_bar_hit(int x, int y, int w, int px, int py);

// Composes main window, menu bar and sub-windows into the screen (an alert or a dialog then
// draws itself over them).
void compose_screen();
// The screen as a window shows it: composed, with the open menus over it.
void compose_shown_screen();
void draw_menu_bar();                  // menus.cpp
void draw_open_menus();                // menus.cpp
int menu_bar_mnemonic(int key);        // menus.cpp: bar menu with that Alt letter, 0 when none
int track_menu(int bar_item, int from_keyboard);  // menus.cpp: the chosen command or 0
int menu_bar_hit(int x);               // menus.cpp: bar item under x, -1 when none

// One step of a modal loop: 1 with an event, 0 after a short wait, -1 when nobody can answer
// or the window was closed.
int modal_event(platform_event& ev);
int take_pending_quit();               // 1 once when a modal loop saw the window closed
// Splits text into lines no wider than width; returns the count (at most max_lines).
int wrap_text(const char* text, int font, int width, char lines[][200], int max_lines);

}  // namespace sylvair
