// scene_palette.cpp -- the program colours for the lighting conditions: the adjustment every
// colour and bitmap passes through, and the scenery ramps. Writes the scenery colour fields of
// scn, scn.starmax and scn.draw_lights (and pe through the platform).
#include "render/scene_palette.h"

#include <cmath>

#include "aircraft/aircraft_state.h"
#include "core/helpers.h"
#include "platform/gworld.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "systems/systems_state.h"
#include "weather/weather_state.h"

namespace sylvair {

void change_colors_for_time(int index, float* r, float* g, float* b)
{
    float m = fltmax3(*r, *g, *b);
    if (scn.lamp == 0 && index >= 53) return;
    if (scn.time == 2) {
        *r *= 0.9f;
        *g *= 0.9f;
        *b *= 0.9f;
    } else if (scn.time == 3) {
        if (rel.clights == 0) *r *= 0.6f;
        *g *= rel.clights == 0 ? 0.6f : 0.7f;
        *b *= rel.clights == 0 ? 0.6f : 0.7f;
    } else if (scn.time == 4) {
        if (rel.clights == 0) {
            *r *= 0.1f;
            *g *= 0.1f;
            *b *= 0.1f;
        } else if (pln.paneltype == 1) {
            // Red cockpit lighting: every colour becomes red of its own lightness, so that colours
            // of one brightest component but different hues (the attitude indicator's blue sky
            // and brown ground, red lettering on yellow) stay apart; a red keeps at least half.
            *r = fltmax2(0.299f * *r + 0.587f * *g + 0.114f * *b, 0.5f * *r);
            *g = 0.0f;
            *b = 0.0f;
        } else if (pln.paneltype == 2) {
            *r *= 0.8f;
            *g *= 0.6f;
            *b *= 0.6f;
        }
    }
    if (scn.lamp != 0) {
        // Light amplification shows everything as shades of green.
        *r = 0.0f;
        *g = std::pow(m, 0.4f);
        if (index < 53) *g *= 0.6f;
        *b = 0.0f;
    }
    *r = fltlim(*r, 0.0f, 0.99f);
    *g = fltlim(*g, 0.0f, 0.99f);
    *b = fltlim(*b, 0.0f, 0.99f);
}

// The platform passes every colour it is given, and every colour of a bitmap it draws, through
// this adjustment; installed before main() runs, so that every program and test has it.
static const bool adjustment_installed = (set_colour_adjustment(change_colors_for_time), true);

void build_pal(float r, float g, float b, float light)
{
    if (atm.cld_type == 1) light *= 0.8f;
    float f = atm.cld_type == 0 ? 1.0f : 0.6f;
    scn.r_csky = r * 1.2f;
    scn.g_csky = g * 1.2f;
    scn.b_csky = b * 1.2f;
    scn.r_ctop = scn.g_ctop = scn.b_ctop = light * 0.7f;
    scn.r_cbot = scn.g_cbot = scn.b_cbot = light * 0.4f;
    scn.r_ocen = light * 0.05f;
    scn.g_ocen = light * 0.1f;
    scn.b_ocen = light * 0.2f;
    if (atm.temp_SL > 32.0f) {
        scn.r_levl = light * f * 0.4f;
        scn.g_levl = light * f * 0.8f;
        scn.b_levl = light * f * 0.3f;
        scn.r_hill = light * f * 0.52f;
        scn.g_hill = light * f * 0.45f;
        scn.b_hill = light * f * 0.07f;
    } else {
        // Snow on the level ground.
        scn.r_levl = scn.g_levl = scn.b_levl = fltlim(light * 1.1f, 0.0f, 1.0f);
        scn.r_hill = light * 0.3f;
        scn.g_hill = light * 0.6f;
        scn.b_hill = light * 0.2f;
    }
    scn.rgb_lit = light * (atm.cld_type == 0 ? 0.6f : 0.3f);
    scn.rgb_med = light * (atm.cld_type == 0 ? 0.4f : 0.2f);
    scn.rgb_drk = light * (atm.cld_type == 0 ? 0.16f : 0.08f);
}

// The base colour of a terrain shade 0..17 before haze.
static void terrain_base(int shade, float c[3])
{
    if (shade <= 9) {
        float k = 0.6f - 0.5f * static_cast<float>(shade) / 9.0f;
        c[0] = scn.r_levl * k;
        c[1] = scn.g_levl * k;
        c[2] = scn.b_levl * k;
    } else if (shade <= 13) {
        float k = 0.6f - 0.5f * static_cast<float>(shade - 9) / 4.0f;
        c[0] = scn.r_hill * k;
        c[1] = scn.g_hill * k;
        c[2] = scn.b_hill * k;
    } else if (shade == 14) {
        c[0] = scn.r_ocen;
        c[1] = scn.g_ocen;
        c[2] = scn.b_ocen;
    } else {
        float grey = shade == 15 ? scn.rgb_lit : shade == 16 ? scn.rgb_med : scn.rgb_drk;
        c[0] = c[1] = c[2] = grey;
    }
}

void set_palette_for_conditions(int map)
{
    scn.starmax = scn.time == 2 ? 999 : 1999;
    scn.draw_lights = scn.time == 2 || scn.time == 3 || scn.time == 4;
    set_xsys_colors();
    switch (scn.time) {
    case 1: build_pal(0.3f, 0.5f, 1.0f, 1.2f); break;
    case 2: build_pal(0.12f, 0.2f, 0.35f, 0.6f); break;
    case 3: build_pal(0.06f, 0.1f, 0.2f, 0.3f); break;
    case 4: build_pal(0.02f, 0.04f, 0.08f, 0.2f); break;
    default: break;
    }
    MACIBM_assigncolor(COL_CLOUD_TOP, scn.r_ctop, scn.g_ctop, scn.b_ctop);
    MACIBM_assigncolor(COL_CLOUD_BOTTOM, scn.r_cbot, scn.g_cbot, scn.b_cbot);
    MACIBM_assigncolor(COL_SKY, scn.r_csky, scn.g_csky, scn.b_csky);
    if (map) {
        MACIBM_assigncolor(65, 0.0f, 0.15f, 0.3f);
        for (int i = 66; i <= 155; i++) {
            float k = 1.0f - 0.5f * static_cast<float>(i - 66) / 89.0f;
            MACIBM_assigncolor(i, k * 0.2f, k * 0.6f, k * 0.15f);
        }
        for (int i = 156; i <= 245; i++) {
            float k = 1.0f - 0.5f * static_cast<float>(i - 156) / 89.0f;
            MACIBM_assigncolor(i, k * 0.4f, k * 0.35f, k * 0.05f);
        }
    } else if (atm.cld_type == 1 && scn.abovetops) {
        for (int i = 65; i <= 245; i++) {
            float k = 1.0f + static_cast<float>(i - 65) / 180.0f;
            MACIBM_assigncolor(i, scn.r_ctop * k, scn.g_ctop * k, scn.b_ctop * k);
        }
    } else {
        float haze[3] = {scn.r_csky, scn.g_csky, scn.b_csky};
        if (atm.cld_type == 1) {
            haze[0] = scn.r_cbot;
            haze[1] = scn.g_cbot;
            haze[2] = scn.b_cbot;
        }
        for (int h = 0; h <= 9; h++) {
            for (int s = 0; s <= 17; s++) {
                float c[3];
                terrain_base(s, c);
                // Haze -1 is the base colour, haze 10 the haze colour itself.
                float t = static_cast<float>(h + 1) / 11.0f;
                MACIBM_assigncolor(COL_TERRAIN + 18 * h + s, c[0] + (haze[0] - c[0]) * t,
                                   c[1] + (haze[1] - c[1]) * t, c[2] + (haze[2] - c[2]) * t);
            }
        }
    }
    push_palette();
    if (!map) MACIBM_invalwind(gw_inuse[1] ? 24 : 0);
}

}  // namespace sylvair
