// output_state.h -- the recorded flight path pat and the graph history grf.
#pragma once

#include <type_traits>

namespace sylvair {

// Written by path recording and replay.
struct pathstruct {
    int gs_dest;                 // set to 1 at start-up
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
