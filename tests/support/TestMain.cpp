// The tests' main: the core is started once for the whole program, with the
// test clock, in a scratch installation, so that tests neither wait nor touch
// the source tree. Listing the tests (how ctest learns them) starts nothing.
#include "TestEnv.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    ZkTest::StartCore();
    int Result = RUN_ALL_TESTS();
    ZkTest::StopCore();
    return Result;
}
