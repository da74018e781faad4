#pragma once
// The registry sandbox of every suite: private folders for the registry hives, the data
// folders and the runtime folder of one test, through the XDG variables the program reads.
//   XDG_CONFIG_HOME -> <root>/config   (user hive: config/Zonara/user.reg)
//   XDG_CONFIG_DIRS -> <root>/etc      (machine hive: etc/Zonara/machine.reg)
//   XDG_DATA_HOME   -> <root>/data     (user and common data folders: data/Zonara)
//   XDG_CACHE_HOME  -> <root>/cache    (map layers: cache/zonara)
// and, when asked, HOME -> <root> (nothing read through the home folder leaks in) and
// no_proxy / NO_PROXY for loopback (a proxy of the machine never sees the test servers).
// The previous values come back and the folder goes when the sandbox ends.

#include "support/ScopedEnv.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace zonara::test {

class PrivateFolders {
public:
    struct Options {
        bool home = false;
        bool loopbackWithoutProxy = false;
    };

    PrivateFolders() : PrivateFolders(Options{}) {}
    explicit PrivateFolders(Options options);
    PrivateFolders(const PrivateFolders&) = delete;
    PrivateFolders& operator=(const PrivateFolders&) = delete;

    const std::filesystem::path& root() const { return m_dir.path(); }
    std::filesystem::path userHive() const;
    std::filesystem::path machineHive() const;
    std::filesystem::path userDataFolder() const;

    // Writes a hive file as a person or another program would (creating its folder).
    void writeUserHive(const std::string& text) const;
    void writeMachineHive(const std::string& text) const;

private:
    ScratchDir m_dir;
    ScopedEnv m_env;
};

// A test with its own PrivateFolders; freshTree() starts over with empty ones (for the next
// row of a table of cases).
class PrivateFoldersTest : public ::testing::Test {
protected:
    PrivateFoldersTest() = default;
    explicit PrivateFoldersTest(PrivateFolders::Options options) : m_options(options) {}

    void SetUp() override { freshTree(); }
    void TearDown() override { m_folders.reset(); }

    void freshTree() {
        m_folders.reset();
        m_folders = std::make_unique<PrivateFolders>(m_options);
        m_root = m_folders->root();
    }

    PrivateFolders& folders() const { return *m_folders; }
    std::filesystem::path userHive() const { return m_folders->userHive(); }
    std::filesystem::path machineHive() const { return m_folders->machineHive(); }
    std::filesystem::path userDataFolder() const { return m_folders->userDataFolder(); }

    std::filesystem::path m_root;

private:
    PrivateFolders::Options m_options;
    std::unique_ptr<PrivateFolders> m_folders;
};

// The whole text of a file ("" when it cannot be read).
std::string readWholeFile(const std::filesystem::path& file);
// Writes the bytes as the whole file, creating its folder.
void writeWholeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace zonara::test
