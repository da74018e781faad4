/*
 * specialFolder maps CSIDL_APPDATA and CSIDL_COMMON_APPDATA to one and the same data folder. It
 * uses an absolute XDG_DATA_HOME with its trailing slashes dropped, or else an absolute HOME
 * followed by .local/share, or else an empty string. Ids that are not mapped also give an empty
 * string. executableDir and shippedDataDir are checked against the build tree's layout.
 */
#include "platform/SpecialFolders.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>
#include <optional>

namespace zonara::platform {
namespace {

using test::ScopedEnv;

// Each row sets both variables, with nullopt meaning unset, and gives the folder expected for both
// ids.
struct FolderRow {
    const char* name;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

TEST(SpecialFolders, BothDataFoldersFollowXdgDataHome) {
    const FolderRow rows[] = {
        {"xdg set", "/srv/data", "/home/ann", "/srv/data"},
        {"xdg trailing slashes dropped", "/srv/data//", "/home/ann", "/srv/data"},
        {"xdg unset: home default", std::nullopt, "/home/ann", "/home/ann/.local/share"},
        {"xdg empty: home default", "", "/home/ann/", "/home/ann/.local/share"},
        {"xdg relative is ignored", "data", "/home/ann", "/home/ann/.local/share"},
        {"nothing known", std::nullopt, std::nullopt, ""},
        {"relative home is no home", std::nullopt, "ann", ""},
    };
    for (const FolderRow& row : rows) {
        SCOPED_TRACE(row.name);
        ScopedEnv env;
        // set returns the ScopedEnv, so both variables are set for this iteration in one chained
        // call.
        env.set("XDG_DATA_HOME", row.xdgDataHome).set("HOME", row.home);
        EXPECT_EQ(specialFolder(CSIDL_APPDATA), row.expected);
        // The common id follows the very same rule as the per-user one.
        EXPECT_EQ(specialFolder(CSIDL_COMMON_APPDATA), row.expected);
    }
}

TEST(SpecialFolders, UnknownIdHasNoFolder) {
    ScopedEnv env("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(specialFolder(0x0005), ""); // CSIDL_PERSONAL: not mapped
    // A negative id is not mapped and gives no folder.
    EXPECT_EQ(specialFolder(-1), "");
}

TEST(SpecialFolders, ShippedDataSitsBesideTheBuildTreesBinFolder) {
    // Test executables run from <build>/bin, the same layout as the install tree.
    EXPECT_EQ(executableDir(), std::filesystem::path(ZONARA_BINARY_DIR) / "bin");
    // Shipped data sits at <build>/share/zonara, a sibling of the bin folder that holds the
    // executable.
    EXPECT_EQ(shippedDataDir(), std::filesystem::path(ZONARA_BINARY_DIR) / "share" / "zonara");
}

} // namespace
} // namespace zonara::platform
