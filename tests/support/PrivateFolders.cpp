/*
 * Points the program's XDG folders, and optionally HOME and the proxy bypass lists, at one scratch
 * tree. It derives the hive and data paths from that root, so tests read and write the same files
 * the program uses.
 */
#include "support/PrivateFolders.h"

#include <fstream>
#include <sstream>

namespace zonara::test {

PrivateFolders::PrivateFolders(Options options) {
    // The four XDG variables are set on every construction; only HOME and the proxy bypass depend
    // on the options.
    m_env.set("XDG_CONFIG_HOME", (root() / "config").string())
        .set("XDG_CONFIG_DIRS", (root() / "etc").string())
        .set("XDG_DATA_HOME", (root() / "data").string())
        .set("XDG_CACHE_HOME", (root() / "cache").string());
    if (options.home)
        m_env.set("HOME", root().string());
    // Both spellings are set because a client may read either one.
    if (options.loopbackWithoutProxy)
        m_env.set("no_proxy", "127.0.0.1,localhost").set("NO_PROXY", "127.0.0.1,localhost");
}

std::filesystem::path PrivateFolders::userHive() const {
    return root() / "config" / "Zonara" / "user.reg";
}

std::filesystem::path PrivateFolders::machineHive() const {
    return root() / "etc" / "Zonara" / "machine.reg";
}

std::filesystem::path PrivateFolders::userDataFolder() const {
    return root() / "data" / "Zonara";
}

void PrivateFolders::writeUserHive(const std::string& text) const {
    writeWholeFile(userHive(), text);
}

void PrivateFolders::writeMachineHive(const std::string& text) const {
    writeWholeFile(machineHive(), text);
}

// A missing or unreadable file gives an empty result rather than an error.
std::string readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // trunc drops any earlier contents instead of overwriting only their start.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace zonara::test
