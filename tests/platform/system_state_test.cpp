// The environment, memory and rights queries of the build's own system.
#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace tavrix {
namespace {

TEST(SystemStateTest, EnvironmentIsSetReplacedAndRemoved) {
    test::RealSystemInfo system;
    const std::string name = "TAVRIX_STATE_TEST";
    ASSERT_TRUE(system.SetEnvironment(name, std::string("first value")));
    EXPECT_EQ(system.Environment(name).value_or("<unset>"), "first value");
    ASSERT_TRUE(system.SetEnvironment(name, std::string("second")));
    EXPECT_EQ(system.Environment(name).value_or("<unset>"), "second");
    ASSERT_TRUE(system.SetEnvironment(name, std::nullopt));
    EXPECT_FALSE(system.Environment(name).has_value());
}

TEST(SystemStateTest, NamesTheSystemCannotHoldAreRefused) {
    test::RealSystemInfo system;
    EXPECT_FALSE(system.SetEnvironment("", std::string("x")));
    EXPECT_FALSE(system.SetEnvironment("A=B", std::string("x")));
}

TEST(SystemStateTest, MemoryFiguresAreConsistent) {
    test::RealSystemInfo system;
    MemoryStatus m = system.Memory();
    EXPECT_GT(m.totalPhysical, 0u);
    EXPECT_LE(m.availablePhysical, m.totalPhysical);
    EXPECT_GE(m.totalPageFile, m.availablePageFile);
    EXPECT_GT(m.totalVirtual, 0u);
    EXPECT_LE(m.availableVirtual, m.totalVirtual);
    EXPECT_GE(m.loadPercent, 0);
    EXPECT_LE(m.loadPercent, 100);
}

TEST(SystemStateTest, EnvironmentBroadcastSucceeds) {
    test::RealSystemInfo system;
    EXPECT_TRUE(system.BroadcastEnvironmentChange());
}

}  // namespace
}  // namespace tavrix
