// output_state.h -- the recorded flight path pat and the graph history grf.
#pragma once

#include <type_traits>

namespace sylvair {

constexpr int PATH_POINTS = 6000;  // the recorded track is a ring of this many points

// Written by path recording and replay.
struct pathstruct {
    int cntr_record;                   // index of the newest recorded point
    int cntr_replay;                   // index of the point the replay camera last jumped to
    float xyztpp[PATH_POINTS][6];      // m east, north, height; rad pitch, heading, roll
    int inited[PATH_POINTS];           // 1 when the point holds a recorded position
    int gs_dest;                       // set to 1 at start-up
    float centroid_x, centroid_y, centroid_z;  // m, mean of the recorded points (replay start)
    float circ_rad;                    // m, widest horizontal distance from the centroid + 4000
    float visrat;                      // visibility factor of the replay view, 0.5..2.0
};

constexpr int GRAPH_SAMPLES = 1800;  // the graph history is a ring of this many frames

// Written by the graph recorder (grfload, cleargraph) and the graphics window.
struct graphstruct {
    int cntr;                            // index of the newest sample, -1 when empty
    int indexstart;                      // index of the oldest sample once the ring is full
    int graphstruct_full;                // 1 once the ring has wrapped
    int lefttime;                        // s from the oldest sample to the graph's left edge, 0..89
    float period[GRAPH_SAMPLES];         // s, frame period of each sample
    float data1[GRAPH_SAMPLES][4];       // per sample and graph strip: the channel's first value
    float data2[GRAPH_SAMPLES][4];       // second value
    float data3[GRAPH_SAMPLES][4];       // third value
    float data4[GRAPH_SAMPLES][4];       // fourth value
};

static_assert(std::is_trivially_copyable_v<pathstruct>);
static_assert(std::is_trivially_copyable_v<graphstruct>);

extern pathstruct pat;
extern graphstruct grf;

}  // namespace sylvair
