// systems_state.h -- failure settings and the working state of the 30 failure kinds (rel).
#pragma once

#include <type_traits>

namespace sylvair {

constexpr int FAIL_KINDS = 30;

// Written by the reliability windows, the start-up defaults and the failure draws.
struct relstruct {
    float ins_fail_rat, eq1_fail_rat, eq2_fail_rat;  // reliability sliders 0..1
    int fail_type[FAIL_KINDS];       // 1 always working, 2 mean time to fail, 3 inoperative
    float fail_time_max[FAIL_KINDS]; // min, mean time to failure (0..99)
    int clights;                     // cockpit lighting works
};

static_assert(std::is_trivially_copyable_v<relstruct>);

extern relstruct rel;

}  // namespace sylvair
