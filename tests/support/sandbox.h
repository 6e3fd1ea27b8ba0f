// sandbox.h -- test fixture: zeroed records, constants, and a private program folder with
// XDG_CONFIG_HOME inside it, so that no test touches the user's files.
#pragma once

#include <gtest/gtest.h>

namespace sylvair {

// The build's program folder, holding the staged and generated data.
const char* build_app_dir();

class sandbox : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    char dir[128];  // the temporary program folder, ending in '/'
};

}  // namespace sylvair
