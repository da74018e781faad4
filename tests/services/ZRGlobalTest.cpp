/*
 * Tests the data folder lookups and the linking of shipped files into a data folder. Each
 * DataFolders test points XDG_DATA_HOME or HOME at a scratch folder through ScopedEnv, records
 * every message the code would show, and checks both the returned path text and those messages.
 * ShippedDataLinks builds its own shipped folder and data folder and calls linkShippedData
 * directly, checking which entries become links and which are left alone.
 */
#include "services/ZRGlobal.h"

#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"
#include "services/ShippedData.h"
#include "support/ScopedEnv.h"

#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace zonara {
namespace {

namespace fs = std::filesystem;
using platform::MessageRequest;
using test::ScopedEnv;
using test::ScratchDir;

// Both data path functions return this folder when they cannot use the one under XDG_DATA_HOME:
// the executable's Data folder with a trailing slash.
std::string fallbackFolder() {
    return (platform::executableDir() / "Data").string() + "/";
}

class DataFolders : public testing::Test {
protected:
    std::vector<MessageRequest> m_messages;
    // Every message request is recorded instead of shown and is answered with Ok, so tests can
    // count and inspect the warnings.
    platform::ScopedMessageSinkForTesting m_sink{[this](const MessageRequest& request) {
        m_messages.push_back(request);
        return platform::MessageResult::Ok;
    }};
    ScratchDir m_dir;
};

TEST_F(DataFolders, SpecialFolderPathEndsWithSeparator) {
    ScopedEnv env("XDG_DATA_HOME", m_dir.str());
    EXPECT_EQ(GetSpecialFolderPath(platform::CSIDL_APPDATA), m_dir.str() + "/");
    // The other folder id tested here yields an empty text rather than a path.
    EXPECT_EQ(GetSpecialFolderPath(0x0005), "");
}

TEST_F(DataFolders, FirstCallCreatesTheFolderAndLaterCallsAgree) {
    // Neither "not yet" nor "share" exists yet, so the first call has to create the whole chain
    // down to Zonara.
    const fs::path dataHome = m_dir.path() / "not yet" / "share";
    ScopedEnv env("XDG_DATA_HOME", dataHome.string());
    const std::string expected = dataHome.string() + "/Zonara/";

    EXPECT_EQ(GetUserDataPath(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(GetCommonDataPath(), expected);
    EXPECT_EQ(GetUserDataPath(), expected);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(DataFolders, NothingIsCachedBetweenCalls) {
    ScopedEnv env("XDG_DATA_HOME", (m_dir.path() / "a").string());
    EXPECT_EQ(GetUserDataPath(), (m_dir.path() / "a").string() + "/Zonara/");
    // Changing the variable between calls changes the answer, and a folder removed between calls
    // is created again on the next call.
    env.set("XDG_DATA_HOME", (m_dir.path() / "b").string());
    EXPECT_EQ(GetUserDataPath(), (m_dir.path() / "b").string() + "/Zonara/");
    fs::remove_all(m_dir.path() / "b");
    EXPECT_EQ(GetUserDataPath(), (m_dir.path() / "b").string() + "/Zonara/");
    EXPECT_TRUE(fs::is_directory(m_dir.path() / "b" / "Zonara"));
}

TEST_F(DataFolders, UncreatableFolderWarnsEveryTimeAndFallsBack) {
    // A file where the folder should be blocks creation even for root.
    std::ofstream(m_dir.path() / "Zonara") << "in the way";
    ScopedEnv env("XDG_DATA_HOME", m_dir.str());

    EXPECT_EQ(GetCommonDataPath(), fallbackFolder());
    EXPECT_EQ(GetUserDataPath(), fallbackFolder());
    EXPECT_EQ(GetCommonDataPath(), fallbackFolder());
    // Each of the three calls posts its own error, so a warning is not shown once and then
    // suppressed.
    ASSERT_EQ(m_messages.size(), 3u);
    EXPECT_EQ(m_messages[0].text, "Could not create common data path.");
    EXPECT_EQ(m_messages[1].text, "Could not create user data path.");
    EXPECT_EQ(m_messages[2].text, "Could not create common data path.");
    for (const MessageRequest& message : m_messages) {
        EXPECT_EQ(message.kind, platform::MessageKind::Error);
        EXPECT_EQ(message.buttons, platform::MessageButtons::Ok);
        EXPECT_EQ(message.caption, "Error");
    }
    EXPECT_TRUE(fs::is_regular_file(m_dir.path() / "Zonara"));
}

TEST_F(DataFolders, NoShellFolderFallsBackSilently) {
    ScopedEnv env;
    // With neither variable set there is no folder to build on, and the fallback comes back
    // without any message.
    env.set("XDG_DATA_HOME", std::nullopt).set("HOME", std::nullopt);
    EXPECT_EQ(GetUserDataPath(), fallbackFolder());
    EXPECT_EQ(GetCommonDataPath(), fallbackFolder());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(DataFolders, CommonFolderOffersEveryShippedFile) {
    ScopedEnv env("XDG_DATA_HOME", m_dir.str());
    const fs::path common = GetCommonDataPath();
    std::vector<fs::directory_entry> shipped;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(platform::shippedDataDir(), none))
        if (entry.is_regular_file())
            shipped.push_back(entry);
    // A build tree with no shipped files leaves nothing to compare, so the test is skipped instead
    // of passing with no checks.
    if (shipped.empty())
        GTEST_SKIP() << "this build tree ships no data yet";
    for (const auto& entry : shipped) {
        SCOPED_TRACE(entry.path().filename().string());
        const fs::path offered = common / entry.path().filename();
        EXPECT_TRUE(fs::is_symlink(offered));
        EXPECT_TRUE(fs::equivalent(offered, entry.path()));
    }
}

// Linking on its own, with a shipped folder the test controls.
class ShippedDataLinks : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_shipped);
        // A subfolder among the shipped files, which linking must leave out.
        fs::create_directories(m_shipped / "help");
        fs::create_directories(m_data);
        for (const char* name : {"Zonara.db", "EarthMapD.jpg", "Clouds.jpg", "Images.Weather.B&W"})
            write(m_shipped / name, std::string("shipped ") + name);
    }

    static void write(const fs::path& file, const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    ScratchDir m_dir;
    // These paths are built from m_dir, which is declared before them and is therefore constructed
    // first.
    fs::path m_shipped = m_dir.path() / "share" / "zonara";
    fs::path m_data = m_dir.path() / "Zonara";
};

TEST_F(ShippedDataLinks, MissingFilesBecomeLinksAndRealFilesStay) {
    write(m_data / "Clouds.jpg", "downloaded clouds");
    // A link whose target does not exist, standing for a data folder still pointing into a deleted
    // shipped tree.
    fs::create_symlink(m_dir.path() / "removed build" / "Zonara.db", m_data / "Zonara.db");
    write(m_dir.path() / "own.jpg", "user's own picture");
    // A working link to a file outside the shipped folder, which linking must keep.
    fs::create_symlink(m_dir.path() / "own.jpg", m_data / "EarthMapD.jpg");

    linkShippedData(m_shipped, m_data);

    EXPECT_FALSE(fs::is_symlink(m_data / "Clouds.jpg"));
    EXPECT_EQ(read(m_data / "Clouds.jpg"), "downloaded clouds");
    EXPECT_EQ(read(m_shipped / "Clouds.jpg"), "shipped Clouds.jpg");

    ASSERT_TRUE(fs::is_symlink(m_data / "Zonara.db")) << "a dangling link is replaced";
    EXPECT_EQ(read(m_data / "Zonara.db"), "shipped Zonara.db");

    EXPECT_EQ(fs::read_symlink(m_data / "EarthMapD.jpg"), m_dir.path() / "own.jpg")
        << "a live link is somebody's choice";

    ASSERT_TRUE(fs::is_symlink(m_data / "Images.Weather.B&W"));
    EXPECT_TRUE(fs::read_symlink(m_data / "Images.Weather.B&W").is_absolute());
    EXPECT_EQ(read(m_data / "Images.Weather.B&W"), "shipped Images.Weather.B&W");

    EXPECT_FALSE(fs::exists(fs::symlink_status(m_data / "help"))) << "folders are not linked";
}

TEST_F(ShippedDataLinks, RepeatedLinkingChangesNothing) {
    linkShippedData(m_shipped, m_data);
    const auto first = fs::read_symlink(m_data / "Zonara.db");
    linkShippedData(m_shipped, m_data);
    EXPECT_EQ(fs::read_symlink(m_data / "Zonara.db"), first);
    // Only the four shipped files are present: the second run adds no entries, and the help folder
    // is not linked.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_data), fs::directory_iterator()), 4);
}

TEST_F(ShippedDataLinks, MissingShippedFolderIsHarmless) {
    // A shipped folder that does not exist leaves the data folder empty and raises nothing.
    linkShippedData(m_dir.path() / "nowhere", m_data);
    EXPECT_TRUE(fs::is_empty(m_data));
}

} // namespace
} // namespace zonara
