// terrain_region.cpp -- loads the six quadrants of the terrain region into the grid, flattens
// the airfields, colours the triangles, scatters night lights, ships and the carrier, moves the
// region one quadrant at a time and makes the cloud-deck relief and the storm grid.
// Writes the grid arrays, the cloud lattice, atm.wxr and the region fields of env.
#include "world/terrain_region.h"

#include <cmath>
#include <cstring>

#include "aircraft/record_file.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform.h"
#include "platform/start_progress.h"
#include "render/render_state.h"
#include "weather/weather_state.h"
#include "world/airport_scenery.h"
#include "world/nav_database.h"
#include "world/world_state.h"

namespace sylvair {

constexpr int BOX_DIM = 70;           // runway boxes per quadrant read
constexpr int STORM_PER_DEG = 200;    // storm grid cells per degree
constexpr int CLOUD_PER_DEG = 8;      // cloud lattice cells per degree
constexpr float NO_BOX = -999.0f;     // elevation of an unused runway box

// Runway boxes of the airports near the quadrant being read: extent in the local frame and
// field elevation.
static float box_x1[BOX_DIM], box_x2[BOX_DIM], box_y1[BOX_DIM], box_y2[BOX_DIM], box_z[BOX_DIM];

static float metres_per_degree() { return con.nmtomtrs * 60.0f; }

void load_region()
{
    for (int n = 0; n < OBS_DIM; n++) obs_type[n] = 0;
    obs_generation++;
    for (int n = 0; n < TWR_DIM; n++) twr_type[n] = 0.0f;
    planex[0][0] = 0.0f;
    planey[0][0] = 0.0f;
    for (int q = 0; q < 6; q++) read_quadrant(env.lat_sou + q / 3, env.lon_wes + q % 3, q);
    finish_nav_readin();
    obs_twr_update = 1;  // the renderer re-sorts the new buildings
    for (int s = 0; s < 5; s++)
        for (int u = 0; u < 4; u++) fill_a_sector_with_ocast(s, u);
}

// Boxes around the runways of every airport whose first runway lies within 0.1 degree of the
// quadrant: the runway's length by its width from half a width left to 4.5 widths right.
static void make_runway_boxes(int lat, int lon)
{
    float k = metres_per_degree();
    int slot = -1;
    for (int k2 = 0; k2 < BOX_DIM; k2++) box_z[k2] = NO_BOX;
    for (int a = 0; a <= env.aptmax; a++) {
        float la = apt_lat[a][0], lo = apt_lon[a][0];
        if (!(la > lat - 0.1f && la < lat + 1.1f && lo > lon - 0.1f && lo < lon + 1.1f)) continue;
        slot = slot < BOX_DIM - 1 ? slot + 1 : BOX_DIM - 1;
        int first = 1;
        for (int r = 0; r < 3; r++) {
            if (apt_len[a][r] <= 0) continue;
            float cx = (apt_lon[a][r] - env.lon_wes) * k * std::cos(apt_lat[a][r] * con.degtorad) + planex[0][0];
            float cy = (apt_lat[a][r] - env.lat_sou) * k + planey[0][0];
            float s = isin(apt_hdng[a][r]), c = icos(apt_hdng[a][r]);
            float half = 0.5f * apt_len[a][r], w = static_cast<float>(apt_width[a][r]);
            for (float along : {-half, half})
                for (float across : {-0.5f * w, 4.5f * w}) {
                    float x = cx + along * s + c * across;
                    float y = cy + along * c - s * across;
                    if (first) {
                        box_x1[slot] = box_x2[slot] = x;
                        box_y1[slot] = box_y2[slot] = y;
                        first = 0;
                    }
                    box_x1[slot] = fltmin2(box_x1[slot], x);
                    box_x2[slot] = fltmax2(box_x2[slot], x);
                    box_y1[slot] = fltmin2(box_y1[slot], y);
                    box_y2[slot] = fltmax2(box_y2[slot], y);
                }
            box_z[slot] = apt_z[a];
        }
    }
}

// A terrain file that is there but cannot be used is told once per run (a region move reads
// the same quadrants again); its quadrant is open sea.
static char told[16][400];
static int told_count;

static int ship_layout_count;  // counts the changes of the ships' and carriers' cells

int ship_layout() { return ship_layout_count; }

void reset_terrain_region()
{
    told_count = 0;
    ship_layout_count = 0;
}

static void tell_unusable_quadrant(const char* path, const char* why)
{
    for (int n = 0; n < told_count; n++)
        if (std::strcmp(told[n], path) == 0) return;
    if (told_count < 16) C_to_C(path, told[told_count++]);
    MACIBM_alert("A terrain file could not be used: its quadrant is shown as open sea.", why, "file:", path, 0);
}

// A value of a terrain file outside what the Earth has: 0 after telling the file once.
static int terrain_value_ok(float v, float lo, float hi, const char* what, const char* path)
{
    char text[400];
    if (value_in_range(v, lo, hi, what, text, sizeof text)) return 1;
    tell_unusable_quadrant(path, text);
    return 0;
}

// Opens the quadrant's terrain file: 1 binary, 2 text, 0 none. The text form has three header
// lines after its version.
static int open_quadrant_file(int lat, int lon, char* path)
{
    char block_file[40], file[40];
    return_latlon_str_ENV(lat, lon, block_file, 1);
    return_latlon_str_ENV(lat, lon, file, 0);
    const char* folders[3] = {"additional nav data/", "DATA/", "DATA/United States/"};
    for (int place = 0; place < 3; place++) {
        C_to_C(place == 0 ? app_path : cd_path, path);
        app_C(path, folders[place]);
        app_C(path, place == 2 ? file : block_file);
        int kind = place == 2 ? KIND_ANY : KIND_BINARY;
        if (inf_open(path, kind, 3, 0) || inf_open(path, kind, 4, 0)) {
            if (place < 2) return 1;
            for (int n = 0; n < 3; n++) rln(path);
            return 2;
        }
        if (file_exists(path)) tell_unusable_quadrant(path, "It is empty, unreadable or not a terrain file of version 3 or 4.");
    }
    inf.close();
    return 0;
}

// One object record after its type, handed to the scenery builders with the grid cell (i0 + i, j0 + j).
static void read_object(int type, const char* path, int i0, int j0)
{
    if (type == 7) {
        char label[400];
        fltscanNOSN(path);
        fltscanNOSN(path);
        stringscan(label, path, 400);
        return;
    }
    float lat = fltscanNOSN(path);
    float lon = fltscanNOSN(path);
    float h_ft = fltscanNOSN(path);
    float h = h_ft * con.fttomtrs;
    int i = intscanNOSN(path);
    int j = intscanNOSN(path);
    rln(path);
    if (i < 0 || i >= QUAD_I || j < 0 || j >= QUAD_J)
        MACIBM_exitalert("Env file object outside its quadrant!", "file:", path, "");
    // An object far from its cell or taller than any building is left out.
    float cell_lat = static_cast<float>(env.lat_sou) + static_cast<float>(j0 + j) / 79.0f;
    float cell_lon = static_cast<float>(env.lon_wes) + static_cast<float>(i0 + i) / 59.0f;
    if (!terrain_value_ok(lat, cell_lat - 1.0f, cell_lat + 1.0f, "object latitude, deg", path) ||
        !terrain_value_ok(lon, cell_lon - 1.0f, cell_lon + 1.0f, "object longitude, deg", path) ||
        !terrain_value_ok(h_ft, 0.0f, 5000.0f, "object height, ft", path))
        return;
    if (type == 2) make_a_bldng(lat, lon, h, h < 130.0f ? 2 : intrand(90, 92), i0 + i, j0 + j);
    if (type == 3 || type == 4) make_a_tower(lat, lon, h, type, i0 + i, j0 + j);
    if (type == 5 || type == 6) make_a_bldng(lat, lon, h, type, i0 + i, j0 + j);
}

// Colour and cliff flag of every triangle of the quadrant from its slope.
static void colour_quadrant(int i0, int j0)
{
    for (int i = i0; i < i0 + QUAD_I; i++)
        for (int j = j0; j < j0 + QUAD_J; j++)
            for (int t = 0; t < 2; t++) {
                if (on_water[i][j][t]) {
                    planecol[i][j][t] = 79;
                    on_cliff[i][j][t] = 0;
                    continue;
                }
                int ia, ja, ib, jb, ic, jc;
                convert_ij_dxy(i, j, t, ia, ja, ib, jb, ic, jc, planediv[i][j]);
                float slope = std::fabs((planez[ia][ja] - planez[ic][jc]) / (planey[ia][ja] - planey[ic][jc])) +
                              std::fabs((planez[ia][ja] - planez[ib][jb]) / (planex[ia][ja] - planex[ib][jb]));
                if (slope < 0.15f) {
                    on_cliff[i][j][t] = 0;
                    planecol[i][j][t] = intlim(65 + round(9.0f * slope / 0.15f), 65, 74);
                } else {
                    on_cliff[i][j][t] = 1;
                    planecol[i][j][t] = intlim(75 + round(3.0f * (slope - 0.15f) / 0.45f), 75, 78);
                }
            }
}

// Three lights in each lit triangle: near airfields always, elsewhere one triangle in ten.
static void light_quadrant(int i0, int j0, int have_file)
{
    for (int i = i0; i <= i0 + QUAD_I; i++)
        for (int j = j0; j <= j0 + QUAD_J; j++) {
            // The last grid row and column have no cell of their own.
            if (i >= GRID_I - 1 || j >= GRID_J - 1) continue;
            int near_field = 0;
            for (int a = intlim(i - 4, 0, GRID_I - 1); a <= intlim(i + 4, 0, GRID_I - 1); a++)
                for (int b = intlim(j - 4, 0, GRID_J - 1); b <= intlim(j + 4, 0, GRID_J - 1); b++)
                    if (on_field[a][b][0] || on_field[a][b][1]) near_field = 1;
            for (int t = 0; t < 2; t++) {
                int lit = have_file && (near_field || intrand(1, 10) == 1);
                if (on_water[i][j][t] || on_field[i][j][t] || on_cliff[i][j][t]) lit = 0;
                light_on_poly[i][j][t] = lit;
                if (!lit) continue;
                int ia, ja, ib, jb, ic, jc;
                convert_ij_dxy(i, j, t, ia, ja, ib, jb, ic, jc, planediv[i][j]);
                for (int n = 0; n < 3; n++) {
                    float a = fltrand(0.01f, 0.99f);
                    float px = planex[ib][jb] + a * (planex[ic][jc] - planex[ib][jb]);
                    float py = planey[ib][jb] + a * (planey[ic][jc] - planey[ib][jb]);
                    float pz = planez[ib][jb] + a * (planez[ic][jc] - planez[ib][jb]);
                    float b = fltrand(0.01f, 0.99f);
                    cityx[i][j][t][n] = planex[ia][ja] + b * (px - planex[ia][ja]);
                    cityy[i][j][t][n] = planey[ia][ja] + b * (py - planey[ia][ja]);
                    cityz[i][j][t][n] = planez[ia][ja] + b * (pz - planez[ia][ja]);
                }
            }
        }
}

static int land_triangles(int i, int j) { return !on_water[i][j][0] + !on_water[i][j][1]; }

// Ships on open water one cell off a straight shore; the first such cell that gets no ship
// holds the carrier.
static void place_ships(int i0, int j0, int have_file)
{
    for (int i = i0; i <= i0 + QUAD_I; i++)
        for (int j = j0; j <= j0 + QUAD_J; j++) {
            boat_on_poly[i][j] = 0;
            carr_on_poly[i][j] = 0;
        }
    env.boat_cgx = env.boat_cgy = env.boat_cgz = 0.0f;
    ship_layout_count++;
    if (!have_file) return;
    int carrier_placed = 0;
    for (int i = i0 + 1; i <= i0 + QUAD_I - 2; i++)
        for (int j = j0 + 1; j <= j0 + QUAD_J - 2; j++) {
            if (!on_water[i][j][0] || !on_water[i][j][1]) continue;
            int land = land_triangles(i - 1, j) + land_triangles(i + 1, j) + land_triangles(i, j - 1) +
                       land_triangles(i, j + 1);
            if (land != 1) continue;
            if (intrand(1, 10) == 1) {
                boat_on_poly[i][j] = 1;
            } else if (!carrier_placed) {
                carr_on_poly[i][j] = 1;
                carrier_placed = 1;
            }
        }
}

// The points of one quadrant from its file (kind 1 binary, 2 text) or, with kind 0, open sea at
// 0 m. A point outside its quadrant or a height the Earth does not have makes the file unusable:
// 0 after telling it once.
static int read_points(int kind, int lat, int lon, int i0, int j0, const char* path)
{
    float k = metres_per_degree();
    for (int j = 0; j <= QUAD_J; j++)
        for (int i = 0; i <= QUAD_I; i++) {
            float la = lat + j / 79.0f, lo = lon + i / 59.0f, z = 0.0f;
            int f[5] = {0, 1, 1, 0, 0};
            if (kind) {
                float want_la = la, want_lo = lo;
                la = fltscanNOSN(path);
                lo = fltscanNOSN(path);
                z = fltscanNOSN(path);
                if (kind == 2) {
                    for (int n = 0; n < 5; n++) f[n] = bolscanNOSN(path);
                } else {
                    int bits = intscanNOSN(path);
                    int_to_bol(bits & 31, f[0], f[1], f[2], f[3], f[4]);
                }
                if (!terrain_value_ok(la, want_la - 0.5f, want_la + 0.5f, "point latitude, deg", path) ||
                    !terrain_value_ok(lo, want_lo - 0.5f, want_lo + 0.5f, "point longitude, deg", path) ||
                    !terrain_value_ok(z, -1000.0f, 10000.0f, "elevation, m", path))
                    return 0;
            }
            int gi = i0 + i, gj = j0 + j;
            planex[gi][gj] = (lo - env.lon_wes) * k * std::cos(la * con.degtorad) + planex[0][0];
            planey[gi][gj] = (la - env.lat_sou) * k + planey[0][0];
            planez[gi][gj] = z;
            if (i < QUAD_I && j < QUAD_J) {
                planediv[gi][gj] = f[0];
                on_water[gi][gj][0] = f[1];
                on_water[gi][gj][1] = f[2];
                on_field[gi][gj][0] = on_field[gi][gj][1] = 0;
            }
        }
    return 1;
}

void read_quadrant(int lat, int lon, int q)
{
    int c = q % 3, r = q / 3;
    int i0 = QUAD_I * c, j0 = QUAD_J * r;
    char path[400] = "";

    make_runway_boxes(lat, lon);
    for (int n = 0; n < 4; n++) show_init();
    env.lonwes_ref[c][r] = static_cast<float>(env.lon_wes);
    env.planex_ref[c][r] = planex[0][0];

    int kind = 0;
    if (flt.h < 100000.0f * con.fttomtrs) kind = open_quadrant_file(lat, lon, path);
    if (kind && !read_points(kind, lat, lon, i0, j0, path)) {
        inf.close();
        kind = 0;
    }
    if (!kind) read_points(0, lat, lon, i0, j0, path);

    // Airfields: every cell that a runway box touches is flattened to the field elevation.
    for (int i = i0; i < i0 + QUAD_I; i++)
        for (int j = j0; j < j0 + QUAD_J; j++) {
            float x1 = fltmin2(planex[i][j], planex[i][j + 1]), x2 = fltmax2(planex[i + 1][j], planex[i + 1][j + 1]);
            float y1 = fltmin2(planey[i][j], planey[i + 1][j]), y2 = fltmax2(planey[i][j + 1], planey[i + 1][j + 1]);
            for (int b = 0; b < BOX_DIM; b++) {
                if (box_z[b] <= -998.0f) continue;
                if (box_x1[b] > x2 || x1 > box_x2[b] || box_y1[b] > y2 || y1 > box_y2[b]) continue;
                planez[i][j] = planez[i + 1][j] = planez[i][j + 1] = planez[i + 1][j + 1] = box_z[b];
                on_field[i][j][0] = on_field[i][j][1] = 1;
                on_water[i][j][0] = on_water[i][j][1] = 0;
            }
        }

    if (kind) {
        if (kind == 2 && intscan(path) != 1)
            MACIBM_exitalert("Env file checkpoint busted!", "file:", path, "");
        for (int type = intscanNOSN(path); type != 99; type = intscanNOSN(path)) {
            if (type < 2 || type > 7) MACIBM_exitalert("Env file object of unknown type!", "file:", path, "");
            read_object(type, path, i0, j0);
        }
        inf.close();
    }

    colour_quadrant(i0, j0);
    light_quadrant(i0, j0, kind != 0);
    place_ships(i0, j0, kind != 0);
    if (kind) gen_wx_for_sec(q);
}

// Copies the block i = c0..c1, j = r0..r1 of a grid to (i + di, j + dj), from the far end.
template <typename F>
static void shift_block(int c0, int c1, int r0, int r1, int di, int dj, F copy)
{
    for (int n = 0; n <= c1 - c0; n++) {
        int i = di > 0 ? c1 - n : c0 + n;
        for (int m = 0; m <= r1 - r0; m++) {
            int j = dj > 0 ? r1 - m : r0 + m;
            copy(i, j, i + di, j + dj);
        }
    }
}

void shift_geo(int c0, int c1, int r0, int r1, int di, int dj)
{
    shift_block(c0, c1, r0, r1, di, dj, [](int i, int j, int a, int b) {
        planex[a][b] = planex[i][j];
        planey[a][b] = planey[i][j];
        planez[a][b] = planez[i][j];
        planediv[a][b] = planediv[i][j];
        boat_on_poly[a][b] = boat_on_poly[i][j];
        carr_on_poly[a][b] = carr_on_poly[i][j];
        for (int t = 0; t < 2; t++) {
            planecol[a][b][t] = planecol[i][j][t];
            on_water[a][b][t] = on_water[i][j][t];
            on_field[a][b][t] = on_field[i][j][t];
            on_cliff[a][b][t] = on_cliff[i][j][t];
            light_on_poly[a][b][t] = light_on_poly[i][j][t];
            on_fire_now[a][b][t] = on_fire_now[i][j][t];
            was_on_fire[a][b][t] = was_on_fire[i][j][t];
            for (int n = 0; n < 3; n++) {
                cityx[a][b][t][n] = cityx[i][j][t][n];
                cityy[a][b][t][n] = cityy[i][j][t][n];
                cityz[a][b][t][n] = cityz[i][j][t][n];
            }
        }
    });
    ship_layout_count++;
    env.i_aircraft += di;
    env.i_viewpoint += di;
    env.j_aircraft += dj;
    env.j_viewpoint += dj;
}

void shift_weather(int c0, int c1, int r0, int r1, int di, int dj)
{
    shift_block(c0, c1, r0, r1, di, dj, [](int i, int j, int a, int b) { atm.wxr[a][b] = atm.wxr[i][j]; });
}

void shift_cloud(int c0, int c1, int r0, int r1, int di, int dj)
{
    shift_block(c0, c1, r0, r1, di, dj, [](int i, int j, int a, int b) {
        cloudz[a][b] = cloudz[i][j];
        clouddiv[a][b] = clouddiv[i][j];
        cloudcol[a][b][0] = cloudcol[i][j][0];
        cloudcol[a][b][1] = cloudcol[i][j][1];
    });
}

void shift_ref(int c, int r, int c_to, int r_to)
{
    env.lonwes_ref[c_to][r_to] = env.lonwes_ref[c][r];
    env.planex_ref[c_to][r_to] = env.planex_ref[c][r];
}

void drop_old_quadrants(int direction)
{
    const int gi = GRID_I - 1, gj = GRID_J - 1;
    const int si = 3 * STORM_PER_DEG, sj = 2 * STORM_PER_DEG;
    const int ci = CLOUD_I - 1, cj = CLOUD_J - 1;
    float k = metres_per_degree();
    switch (direction) {
    case 2:
        planex[0][0] -= k * std::cos(env.lat_sou * con.degtorad);
        planex[0][QUAD_J] -= k * std::cos((env.lat_sou + 1) * con.degtorad);
        shift_geo(0, gi - QUAD_I, 0, gj, QUAD_I, 0);
        shift_weather(0, si - STORM_PER_DEG, 0, sj, STORM_PER_DEG, 0);
        shift_cloud(0, ci - CLOUD_PER_DEG, 0, cj, CLOUD_PER_DEG, 0);
        shift_ref(1, 0, 2, 0);
        shift_ref(1, 1, 2, 1);
        shift_ref(0, 0, 1, 0);
        shift_ref(0, 1, 1, 1);
        break;
    case 3:
        shift_geo(QUAD_I, gi, 0, gj, -QUAD_I, 0);
        shift_weather(STORM_PER_DEG, si, 0, sj, -STORM_PER_DEG, 0);
        shift_cloud(CLOUD_PER_DEG, ci, 0, cj, -CLOUD_PER_DEG, 0);
        shift_ref(1, 0, 0, 0);
        shift_ref(1, 1, 0, 1);
        shift_ref(2, 0, 1, 0);
        shift_ref(2, 1, 1, 1);
        break;
    case 4:
        shift_geo(0, gi, QUAD_J, gj, 0, -QUAD_J);
        shift_weather(0, si, STORM_PER_DEG, sj, 0, -STORM_PER_DEG);
        shift_cloud(0, ci, CLOUD_PER_DEG, cj, 0, -CLOUD_PER_DEG);
        for (int c = 0; c < 3; c++) shift_ref(c, 1, c, 0);
        break;
    case 5:
        for (int c = 0; c < 3; c++) planey[QUAD_I * c][0] -= k;
        shift_geo(0, gi, 0, gj - QUAD_J, 0, QUAD_J);
        shift_weather(0, si, 0, sj - STORM_PER_DEG, 0, STORM_PER_DEG);
        shift_cloud(0, ci, 0, cj - CLOUD_PER_DEG, 0, CLOUD_PER_DEG);
        for (int c = 0; c < 3; c++) shift_ref(c, 0, c, 1);
        break;
    default:
        break;
    }
}

int move_region()
{
    int direction = 0;
    if (flt.lon < env.lon_wes + 0.95f) {
        direction = 2;
        env.lon_wes -= 1;
    } else if (flt.lon > env.lon_wes + 2.05f) {
        direction = 3;
        env.lon_wes += 1;
    } else if (flt.lat < env.lat_sou + 0.45f) {
        direction = 5;
        env.lat_sou -= 1;
    } else if (flt.lat > env.lat_sou + 1.55f) {
        direction = 4;
        env.lat_sou += 1;
    }
    if (!direction) return 0;
    drop_old_quadrants(direction);
    // Quadrants vacated by the move, read afresh, and the cloud sectors that came in with them.
    static const int new_quads[6][3] = {{}, {}, {0, 3, -1}, {2, 5, -1}, {3, 4, 5}, {0, 1, 2}};
    for (int q : new_quads[direction])
        if (q >= 0) read_quadrant(env.lat_sou + q / 3, env.lon_wes + q % 3, q);
    finish_nav_readin();
    for (int n = 0; n < 5; n++) {
        if (direction == 2 && n < 4) fill_a_sector_with_ocast(0, n);
        if (direction == 3 && n < 4) fill_a_sector_with_ocast(4, n);
        if (direction == 4) fill_a_sector_with_ocast(n, 3);
        if (direction == 5) fill_a_sector_with_ocast(n, 0);
    }
    return 1;
}

void fill_a_sector_with_ocast(int s, int u)
{
    const float h = 1000.0f * con.fttomtrs;
    int i0 = CLOUD_PER_DEG * s, j0 = CLOUD_PER_DEG * u;
    int i1 = i0 + CLOUD_PER_DEG, j1 = j0 + CLOUD_PER_DEG;
    for (int i = i0; i <= i1; i++)
        for (int j = j0; j <= j1; j++) cloudz[i][j] = -h;
    fractalize(i0, j0, i1, j1, &cloudz[0][0], CLOUD_J, -h, h, 0, 2);
    for (int i = i0; i <= i1; i++)
        for (int j = j0; j <= j1; j++) cloudz[i][j] = fltlim(cloudz[i][j], -2.0f * h, 0.0f);
    for (int i = i0; i < i1; i++)
        for (int j = j0; j < j1; j++) {
            float z00 = cloudz[i][j], z10 = cloudz[i + 1][j], z01 = cloudz[i][j + 1], z11 = cloudz[i + 1][j + 1];
            clouddiv[i][j] = std::fabs(z00 - z11) < std::fabs(z10 - z01);
            float m0 = clouddiv[i][j] ? z11 + z01 + z00 : z10 + z01 + z00;
            float m1 = clouddiv[i][j] ? z11 + z10 + z00 : z10 + z11 + z01;
            cloudcol[i][j][0] = 65 + round(180.0f * (0.33f * m0 + 2.0f * h) / (2.0f * h));
            cloudcol[i][j][1] = 65 + round(180.0f * (0.33f * m1 + 2.0f * h) / (2.0f * h));
        }
}

void gen_wx_for_sec(int q)
{
    int i0 = STORM_PER_DEG * (q % 3), j0 = STORM_PER_DEG * (q / 3);
    for (int i = i0; i <= i0 + STORM_PER_DEG; i++)
        for (int j = j0; j <= j0 + STORM_PER_DEG; j++) atm.wxr[i][j] = 0.0f;
    fractalize(i0, j0, i0 + STORM_PER_DEG, j0 + STORM_PER_DEG, &atm.wxr[0][0], 2 * STORM_PER_DEG + 1,
               -2.5f, 2.5f, 1, 4);
    for (int i = i0; i <= i0 + STORM_PER_DEG; i++)
        for (int j = j0; j <= j0 + STORM_PER_DEG; j++) atm.wxr[i][j] = fltlim(atm.wxr[i][j], 0.0f, 1.0f);
}

void fractalize(int i0, int j0, int i1, int j1, float* a, int row, float low, float high,
                int first_level, int last_level)
{
    auto at = [a, row](int i, int j) -> float& { return a[i * row + j]; };
    for (int level = first_level; level <= last_level; level++) {
        int n = 1 << level;
        int di = (i1 - i0) / n, dj = (j1 - j0) / n;
        for (int bi = 0; bi < n; bi++)
            for (int bj = 0; bj < n; bj++) {
                int ia = i0 + bi * di, ib = ia + di, ja = j0 + bj * dj, jb = ja + dj;
                int im = (ia + ib) / 2, jm = (ja + jb) / 2;
                at(im, jm) += fltrand(low, high) / static_cast<float>(n);
                for (int i = ia + 1; i < ib; i++) {
                    if (i == im) continue;
                    int is = i < im ? ia : ib;
                    at(i, jm) = interp(is, at(is, jm), im, at(im, jm), i);
                }
                for (int j = ja + 1; j < jb; j++) {
                    if (j == jm) continue;
                    int js = j < jm ? ja : jb;
                    at(im, j) = interp(js, at(im, js), jm, at(im, jm), j);
                }
                for (int i = ia + 1; i < ib; i++) {
                    if (i == im) continue;
                    int is = i < im ? ia : ib;
                    for (int j = ja + 1; j < jb; j++) {
                        if (j == jm) continue;
                        int js = j < jm ? ja : jb;
                        float along_i = interp(is, at(is, j), im, at(im, j), i);
                        float along_j = interp(js, at(i, js), jm, at(i, jm), j);
                        at(i, j) = 0.5f * (along_i + along_j);
                    }
                }
            }
    }
}

int ontri(int ia, int ja, int ib, int jb, int ic, int jc, float x, float y)
{
    float xa = planex[ia][ja], ya = planey[ia][ja];
    float xb = planex[ib][jb], yb = planey[ib][jb];
    float xc = planex[ic][jc], yc = planey[ic][jc];
    if (xa == xb || ya == yc || yc == yb) return 0;
    int e1 = static_cast<int>(interp(ya, xa, yc, xc, y));
    int e2 = static_cast<int>(interp(yc, xc, yb, xb, y));
    int xi = static_cast<int>(x);
    if (xa < xb ? !(e1 <= xi && xi <= e2) : !(e2 <= xi && xi <= e1)) return 0;
    float f = interp(xa, ya, xb, yb, x);
    return ya <= yc ? y > f : y < f;
}

}  // namespace sylvair
