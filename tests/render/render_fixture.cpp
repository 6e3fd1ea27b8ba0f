// render_fixture.cpp -- the render tests' view, surface and flat grid.
#include "render/render_fixture.h"

#include <cmath>
#include <string>

#include "core/records.h"
#include "platform/gworld.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "platform/screenshot.h"
#include "render/frame.h"
#include "render/polygons.h"
#include "render/render_state.h"
#include "render/view_geometry.h"
#include "weather/weather_state.h"
#include "world/world_state.h"

namespace sylvair {

void render_test::SetUp()
{
    sandbox::SetUp();
    headless_clear_script();
    gworld_reset();
    set_win_params(0, "Sylvair", 800, 580, 6);
    MACIBM_startwind(0, 1);
    MACIBM_initgworld(0, 800, 568);
    set.view_is_fullscreen = 1;
    set.view_type = 626;
    set_mon(0, 0.0f);
    drawing_cloud = 0;
    scn.poly_breakup = 0;
    scn.rway_breakup = 0;
    atm.vis = atm.vis_effective = 20000.0f;
    atm.vis1_grnd = 2000.0f;
    atm.vis2_grnd = 30000.0f;
    msc.prd = 0.05f;
    msc.loc_index = -1;
    env.apt_list_max = -1;
    env.aptmax = -1;
    forget_last_frame();
}

void render_test::flat_grid(float z)
{
    for (int i = 0; i < GRID_I; i++)
        for (int j = 0; j < GRID_J; j++) {
            planex[i][j] = 1000.0f * static_cast<float>(i - 89);
            planey[i][j] = 1000.0f * static_cast<float>(j - 79);
            planez[i][j] = z;
            planediv[i][j] = (i + j) & 1;
            planecol[i][j][0] = planecol[i][j][1] = 65;
            light_on_poly[i][j][0] = light_on_poly[i][j][1] = 0;
            beacon_index[i][j] = -1;
        }
}

void render_test::look(float x, float y, float z, float psi, float the)
{
    con.VIEW_loc_x = x;
    con.VIEW_loc_y = y;
    con.VIEW_loc_z = z;
    float p = psi * con.degtorad, t = the * con.degtorad;
    con.sinVIEWpsi = std::sin(p);
    con.cosVIEWpsi = std::cos(p);
    con.sinVIEWthe = std::sin(t);
    con.cosVIEWthe = std::cos(t);
    con.sinVIEWphi = 0.0f;
    con.cosVIEWphi = 1.0f;
}

void render_test::lock_view()
{
    MACIBM_settogworld(0, 800, 568, FILL, 1);
    X_LFT = con.off_int_lft;
    Y_TOP = con.off_int_top;
    X_RGT = con.off_int_rgt;
    Y_BOT = con.off_int_bot;
}

int render_test::drawn_pixels() { return 568 * 800 - pixels_of(FILL); }

int render_test::pixels_of(int col)
{
    int n = 0;
    for (int y = 0; y < 568; y++)
        for (int x = 0; x < 800; x++) n += pix[y * row + x] == col;
    return n;
}

uint32_t render_test::view_checksum()
{
    uint32_t h = 2166136261u;  // FNV-1a over the view rows
    for (int y = 0; y < 568; y++)
        for (int x = 0; x < 800; x++) h = (h ^ pix[y * row + x]) * 16777619u;
    return h;
}

}  // namespace sylvair

namespace sylvair {

void render_test::save_view(const char* name) { save_view_as(std::string(build_app_dir()) + name + ".png"); }

void render_test::save_view_as(const std::string& path)
{
    MACIBM_startwind(0, 0);
    MACIBM_copytoport(0, 0, 0, 0, 0, 800, 568, 1);
    MACIBM_present();
    write_screenshot(path.c_str());
}

}  // namespace sylvair
