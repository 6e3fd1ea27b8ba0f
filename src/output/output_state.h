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
};

// Written by the graph recorder.
struct graphstruct {
    int count;                   // samples held
    float lefttime;              // s, time at the left edge of the graph window
};

static_assert(std::is_trivially_copyable_v<pathstruct>);
static_assert(std::is_trivially_copyable_v<graphstruct>);

extern pathstruct pat;
extern graphstruct grf;

}  // namespace sylvair
