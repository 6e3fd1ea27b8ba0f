// view_geometry.cpp -- view window size, centre, drawable box, head-up-display box and zoom.
// Writes the view fields of con.
#include "render/view_geometry.h"

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "core/records.h"

namespace sylvair {

static float zoom;  // magnification of the outside view, 1..1000

void reset_view_geometry() { zoom = 1.0f; }

static void set_hud(int lft, int rgt, int top, int bot)
{
    con.HUD_lft = lft;
    con.HUD_rgt = rgt;
    con.HUD_top = top;
    con.HUD_bot = bot;
}

void set_mon(int mode, float factor)
{
    if (mode == 1) {
        con.gwor_x_size = 579.0f;
        con.gwor_y_size = 371.0f;
        con.off_view_center_fx = 289.5f;
        con.off_view_center_fy = 185.5f;
    } else if (!set.view_is_fullscreen) {
        // The panel takes the lower part of the window; a helicopter keeps its chin window.
        con.gwor_x_size = 800.0f;
        con.gwor_y_size = pln.is_heli ? 568.0f : 235.0f;
        con.off_view_center_fx = 400.0f;
        con.off_view_center_fy = 110.0f;
        set_hud(200, 600, 10, 229);
    } else {
        con.gwor_x_size = 800.0f;
        con.gwor_y_size = 568.0f;
        con.off_view_center_fx = 400.0f;
        con.off_view_center_fy = 227.2f;
        set_hud(100, 700, 10, 558);
    }
    zoom = fltlim(zoom * factor, 1.0f, 1000.0f);
    con.zom_pp45 = zoom * 600.0f;
    con.zom_45pp = 1.0f / con.zom_pp45;

    con.off_int_lft = 0;
    con.off_int_top = 5;
    con.off_int_rgt = static_cast<int>(con.gwor_x_size);
    con.off_int_bot = static_cast<int>(con.gwor_y_size) - 5;
    con.off_flt_lft = static_cast<float>(con.off_int_lft);
    con.off_flt_top = static_cast<float>(con.off_int_top);
    con.off_flt_rgt = static_cast<float>(con.off_int_rgt);
    con.off_flt_bot = static_cast<float>(con.off_int_bot);

    con.rat_lft = (con.off_flt_lft - con.off_view_center_fx) * con.zom_45pp;
    con.rat_rgt = (con.off_flt_rgt - con.off_view_center_fx) * con.zom_45pp;
    con.rat_top = (con.off_view_center_fy - con.off_flt_bot) * con.zom_45pp;
    con.rat_bot = (con.off_view_center_fy - con.off_flt_top) * con.zom_45pp;
}

}  // namespace sylvair
