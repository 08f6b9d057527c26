/*
 * Pins the version string, so changing the version means changing this too.
 */
#include "platform/version.hpp"

#include <gtest/gtest.h>

TEST(Version, MatchesTheBuild)
{
    EXPECT_EQ(zr::version(), "6.2.0");
}
