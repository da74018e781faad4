/*
 * Checks how serviceSetting picks a named value: the user hive first, then the machine hive, then
 * the default passed in, with names matched regardless of case.
 */
#include "services/ServiceSettings.h"

#include "ServiceTestEnv.h"

#include <gtest/gtest.h>

namespace zonara {
namespace {

TEST(ServiceSettings, UserValueOverMachineValueOverBuiltInDefault) {
    test::ServiceTestEnv env;
    EXPECT_EQ(serviceSetting("Host", "https://default.example/"), "https://default.example/");

    env.setMachineValue("Host", "https://machine.example/");
    EXPECT_EQ(serviceSetting("Host", "https://default.example/"), "https://machine.example/");
    EXPECT_EQ(serviceSetting("host", "x"), "https://machine.example/"); // names ignore case

    env.setUserValue("Host", "https://user.example/");
    EXPECT_EQ(serviceSetting("Host", "https://default.example/"), "https://user.example/");
    EXPECT_EQ(serviceSetting("Other", "fallback"), "fallback");
}

TEST(ServiceSettings, EmptyUserValueDisablesInsteadOfFallingThrough) {
    test::ServiceTestEnv env;
    env.setMachineValue("Key", "machine-key");
    // An empty user value is returned as it is, so it hides the machine value instead of counting
    // as unset.
    env.setUserValue("Key", "");
    EXPECT_EQ(serviceSetting("Key", "built-in"), "");
}

} // namespace
} // namespace zonara
