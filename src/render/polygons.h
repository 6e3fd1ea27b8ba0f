// polygons.h -- the 3-D polygon pipeline of the outside view: projection tables, near-plane
// and view clipping, back-face test, haze, level-of-detail subdivision and the whole-view fill.
#pragma once

namespace sylvair {

constexpr float HITHER = 3.0f;  // m, near plane in front of the eye

// Projection tables indexed like the terrain grid; the cloud deck and each building reuse them.
extern float ax[178][159], ay[178][159], az[178][159];  // m, view frame: right, depth, up
extern int in_front[178][159];   // depth beyond the near plane
extern int point_os[178][159];   // in front and on screen
extern int px[178][159], py[178][159];  // pixels, valid when point_os
extern int drawing_cloud;        // 1 while the cloud deck is drawn: no haze

// Outline of the near-clipped edges, kept for the whole-view fill.
extern float hc_poly_x[24], hc_poly_y[24];
extern int hc_ctr;
extern float hc_xmin, hc_xmax, hc_ymin, hc_ymax;

// A view-frame point (right, depth, up), m.
struct vpoint {
    float x, y, z;
};

// Projects a view-frame point strictly inside the view's ratio bounds; 1 when it did.
int find_pxy(float x, float y, float z, int& sx, int& sy);
// Fills table entry (i, j) from a world offset from the eye.
void assign_pxy(float dx, float dy, float dz, int i, int j);
// Transforms a world point (m) into the view frame around the eye.
vpoint view_point(float x, float y, float z);
vpoint table_point(int i, int j);
// Adds the haze level of a polygon of mean depth d to col; 0 when beyond visibility.
int haze_color(float d, int& col);
// Visible parameter range [t0, t1] of an edge from its two depths; 0 when wholly behind.
int thr_hither_clip(float d1, float d2, float& t0, float& t1);
void clipline(vpoint p, vpoint q, int full);
void full_screen_poly(int col);
void manage_poly3(int col, vpoint a, vpoint b, vpoint c, int clip, int full);
void manage_poly4(int col, vpoint a, vpoint b, vpoint c, vpoint d, int clip, int full);
void any_poly3_3D(int col, vpoint a, vpoint b, vpoint c, int clip, int full);
void any_poly4_3D(int col, vpoint a, vpoint b, vpoint c, vpoint d, int clip, int full);
// Quadrilateral or triangle of view-frame points drawn when it faces the eye; 1 when drawn.
int poly4_facing(vpoint a, vpoint b, vpoint c, vpoint d, int col, int full);
int poly3_facing(vpoint a, vpoint b, vpoint c, int col, int full);
// The same for four entries of the projection tables.
int poly4_normal(int c1, int l1, int c2, int l2, int c3, int l3, int c4, int l4, int col, int full);
// A near-clipped line between two world points.
void thr_line(float x1, float y1, float z1, float x2, float y2, float z2, int col);

}  // namespace sylvair
