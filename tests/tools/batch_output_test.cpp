// batch_output_test.cpp -- the data-output options of sylvair-batch refuse channel lists that
// name no channel.
#include <gtest/gtest.h>

#include <string>

#include "batch_fixture.h"

namespace sylvair {
namespace {

class batch_output : public batch_sandbox {};

TEST_F(batch_output, channel_lists_name_channels_0_to_50)
{
    static const char* const bad[] = {"--channels 1,51", "--channels 1,,2", "--channels 3,", "--readout -1",
                                      "--graphs x", "--graphs 2.5"};
    for (const char* args : bad) {
        SCOPED_TRACE(args);
        EXPECT_EQ(run(std::string(args) + " --seconds 0"), 2);
        EXPECT_NE(read("err.txt").find("channel numbers 0..50"), std::string::npos) << read("err.txt");
    }
}

}  // namespace
}  // namespace sylvair
