// test_main.cpp -- test entry: the headless exit routine throws so fatal errors are testable.
#include <gtest/gtest.h>

#include "platform/headless.h"

int main(int argc, char** argv)
{
    sylvair::headless_throw_on_exit = 1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
