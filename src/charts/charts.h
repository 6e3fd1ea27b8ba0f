// charts.h -- the aeronautical charts of the loaded region: the area chart (window 3, in the
// "Low Enroute", "Local Virtual-World" and "Weather Radar Map" styles) and the airport chart
// (window 26), with their control strips, vertical-profile strips, the recorded path and the
// aircraft symbol; a click on a chart starts the flight there.
#pragma once

namespace sylvair {

// Chart kinds (as map display kinds: 19 is also the full-window map of the glass displays).
constexpr int CHART_PLATE = 18;
constexpr int CHART_AREA = 19;
constexpr int WIN_AREA_CHART = 3;
constexpr int WIN_AIRPORT_CHART = 26;

// Draws a chart window: partial 0 repaints everything, 1 the chart after a control click.
void plt_nrt_plot(int kind, int partial);
// The click handler of a chart window (redraw 1 only redraws the controls).
void plt_nrt_click(int redraw, int kind);
// Draws the chart contents into the area (l, t)..(r, b), inclusive.
void plot_sea_and_navaids(int kind, int l, int t, int r, int b);
// Chart area of a kind (inclusive window pixels).
void chart_area(int kind, int& l, int& t, int& r, int& b);
// World point (m east, north) under a window pixel of the chart, from the region's corners.
void chart_pixel_to_world(int kind, int px, int py, float& x, float& y);
// Symbol colour of a chart kind for navaids (airport 0) or airports (1).
int ret_col(int kind, int airport);
void plot_apt(int x, int y, int a, int kind, int diagram);
void plot_navaid(int x, int y, int n, int kind);
void plot_freqbox(int x, int y, int n, int kind, int type, int angle);
void plot_name(int x, int y, int index, int kind, int airport);
// The aircraft symbol at (x, y) turned to the heading (deg); flash draws it six times in
// alternating colours with a pause after each.
void flashplane(int x, int y, float heading, int flash);
// One line of a symbol in symbol coordinates (x right, y down, nose up) turned by the heading.
void plane_line(int col, float heading, int x, int y, int x1, int y1, int x2, int y2);
int twodxcalc(float s, float c, int x, int y);
int twodycalc(float s, float c, int x, int y);
// One segment of the recorded path to (x, y) for ring point k; first starts a new line.
void plot_path(int first, int x, int y, int k);
// Forgets the path line's end and colour (start-up, each test).
void reset_charts();

}  // namespace sylvair
