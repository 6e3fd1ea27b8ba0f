// buttons.h -- the click-driven buttons of the settings windows. Each reads the mouse state
// of the main loop (msc.mx, msc.my, msc.mousedown), changes its variable when hit, and
// returns 1 when it changed the variable or was asked to redraw, having redrawn itself.
#pragma once

namespace sylvair {

void block(int x, int y, int on);                       // 9 x 9 check box
int inboolbtn(int x, int y, int* flag);
int inonebool(int x, int y, int* variable, int value);  // radio button
int in2textbtn(int x, int y, const char* l1, const char* l2, int a, int w, int* variable, int redraw);
int in3textbtn(int x, int y, const char* l1, const char* l2, const char* l3, int a, int w, int* variable, int redraw);
int in4textbtn(int x, int y, const char* l1, const char* l2, const char* l3, const char* l4, int a, int w,
               int* variable, int redraw);
int in5textbtn(int x, int y, const char* l1, const char* l2, const char* l3, const char* l4, const char* l5, int a,
               int w, int* variable, int redraw);
int in6textbtn(int x, int y, const char* l1, const char* l2, const char* l3, const char* l4, const char* l5,
               const char* l6, int a, int w, int* variable, int redraw);
int in7textbtn(int x, int y, const char* l1, const char* l2, const char* l3, const char* l4, const char* l5,
               const char* l6, const char* l7, int a, int w, int* variable, int redraw);
int in8textbtn(int x, int y, const char* l1, const char* l2, const char* l3, const char* l4, const char* l5,
               const char* l6, const char* l7, const char* l8, int a, int w, int* variable, int redraw);
int instdbtn(int col, int x, int y, float* value, int n, int k, int redraw, int is_signed);
int instdbtn_range(int col, int x, int y, float* value, int n, int k, int redraw, int is_signed, float lo, float hi);
int in4charbtn(int col, int x, int y, char chars[4], int redraw);
void plot4char(int col, int x, int y, const char chars[4]);
int instringbtn(int x, int y, char* name, char* path, int redraw, int kind);
int plot_name_list(int x, int y, const char (*names)[40], const char (*ids)[5], int* index, int lowest, int highest,
                   int clickable);

}  // namespace sylvair
