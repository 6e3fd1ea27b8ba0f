// output_art.cpp -- the pictures of the data-output windows: the "Set Data Output" background
// (134) with the heads of its check-box columns, the "Graphics Output" background (200) with its
// time-window buttons, the graph strip (205) with its one-second grid, and the "3-D Flight Path"
// background (201) with the replay camera's keys.
#include <cstdio>

#include "platform/glyphs.h"
#include "platform/gworld.h"
#include "platform/raster.h"
#include "output_art.h"
#include "panel_art.h"

namespace sylvair {
namespace {

constexpr int INK = 11, GREEN_DIM = 14, YELLOW = 17, GREY_DEEP = 23, GREY = 25, GREY_MID = 29;
constexpr int GREY_LIGHT = 31;

int draw(const char* folder, int id, int w, int h, void (*paint)(int w, int h))
{
    MACIBM_initgworld(3, w, h);
    MACIBM_settogworld(3, w, h, INK, 1);
    paint(w, h);
    char path[600];
    std::snprintf(path, sizeof path, "%s/%d.bmp", folder, id);
    int ok = write_bmp(path, w, h);
    MACIBM_disposegworld(3);
    return ok;
}

// Three column groups; above each the heads of its boxes: file, graph, screen read-out.
void data_output(int w, int h)
{
    MACIBM_framerect(GREY_MID, 0, 0, w, h, 0);
    static const int group_x[3] = {4, 236, 430};
    for (int x : group_x) {
        HS_plot_string(x + 7, 8, YELLOW, "F", w, 0);
        HS_plot_string(x + 24, 8, YELLOW, "G", w, 0);
        HS_plot_string(x + 41, 8, YELLOW, "S", w, 0);
        HS_plot_string(x + 54, 8, GREEN_DIM, "CHANNEL", w, 0);
        MACIBM_hshline(GREY, x, 20, 180);
    }
    HS_plot_string(440, 280, GREEN_DIM, "F  TO THE FILES", w, 0);
    HS_plot_string(440, 292, GREEN_DIM, "G  TO THE GRAPHS", w, 0);
    HS_plot_string(440, 304, GREEN_DIM, "S  ON THE SCREEN", w, 0);
}

// Four strip places, the time axis and the buttons that move the time window: +10/-10 s in the
// left column, +1/-1 s in the right, upper half forward.
void graphics_output(int w, int h)
{
    MACIBM_framerect(GREY_MID, 0, 0, w, h, 0);
    for (int s = 0; s < 4; s++) MACIBM_framerect(GREY, 104, 23 + 90 * s, 503, 83, 0);
    MACIBM_fillrect(GREY_DEEP, 110, 380, 20, 36, 0);
    MACIBM_hshline(GREY_MID, 110, 398, 20);
    MACIBM_hsvline(GREY_MID, 120, 380, 36);
    for (int c = 0; c < 2; c++) {
        int cx = 114 + 10 * c;
        for (int k = 0; k < 3; k++) {
            MACIBM_hshline(GREY_LIGHT, cx + 1 - k, 383 + k, 1 + 2 * k);  // up arrow
            MACIBM_hshline(GREY_LIGHT, cx + 1 - k, 412 - k, 1 + 2 * k);  // down arrow
        }
    }
    HS_plot_string(136, 388, GREEN_DIM, "LEFT EDGE, SEC", w, 0);
    HS_plot_string(136, 400, GREEN_DIM, "ARROWS 10 AND 1 SEC", w, 0);
    HS_plot_string(350, 394, GREEN_DIM, "CURSOR", w, 0);
    HS_plot_string(427, 394, GREEN_DIM, "SEC", w, 0);
}

// The replay window: a frame round the picture at (11, 6) and the camera's keys below it.
void flight_path(int w, int h)
{
    MACIBM_fillrect(GREY_DEEP, 0, 0, w, h, 0);
    MACIBM_framerect(GREY_MID, 0, 0, w, h, 0);
    MACIBM_framerect(GREY_LIGHT, 9, 4, 583, 365, 0);
    MACIBM_fillrect(INK, 11, 6, 579, 361, 0);
    HS_plot_string(14, 378, YELLOW, "I K  FORWARD, BACK     J L  LEFT, RIGHT     C  ORBIT THE TRACK", w, 0);
    HS_plot_string(14, 392, YELLOW, "F  NEXT POINT     SHIFT F  FOUR POINTS ON     JOYSTICK  TURNS THE CAMERA", w, 0);
    HS_plot_string(14, 406, GREEN_DIM, "HOLD THE MOUSE BUTTON FOR A FAST CAMERA", w, 0);
}

// Black with a grey line each second and a brighter zero line.
void strip(int w, int h)
{
    for (int x = 0; x < w; x += 50) MACIBM_hsvline(GREY_DEEP, x, 0, h);
    for (int y = 0; y < h; y += 20) MACIBM_hshline(GREY_DEEP, 0, y, w);
    MACIBM_hshline(GREY, 0, 40, w);
    MACIBM_framerect(GREY, 0, 0, w, h, 0);
}

}  // namespace

int draw_output_art(const char* folder)
{
    return draw(folder, 134, 620, 400, data_output) && draw(folder, 200, 620, 420, graphics_output) &&
           draw(folder, 205, 501, 81, strip) && draw(folder, 201, 600, 419, flight_path);
}

}  // namespace sylvair
