// graphs.h -- the graph history of up to four channels (a ring of 1800 frames) and the
// "Graphics Output" window (23) that shows ten seconds of it. Writes grf.
#pragma once

namespace sylvair {

// One sample of every graphed channel (every frame while set.grfout is 1).
void grfload();
// Empties the history.
void cleargraph();

// The graphics window: picture, data, clicks that move the time window, and the read-out of
// the values under the mouse (every frame while the window is open).
void grfplot();
void graphdata();
void grfclick();
void grfdrag();
// The labels of channel ch beside graph strip s.
void graph_labels(int ch, int s);

// History sample under pixel column x - 105 of the graph, and the x of a sample (both set by
// graphdata).
int graph_sample_at(int column);
int graph_sample_x(int sample);
// The vertical scale of strip s: pixels per unit of its channel.
float graph_scale(int s);

}  // namespace sylvair
