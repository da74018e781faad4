#include "support/PrivateFolders.h"

#include <fstream>
#include <sstream>

namespace zonara::test {
namespace {

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

PrivateFolders::PrivateFolders() {
    m_env.set("XDG_CONFIG_HOME", (root() / "config").string())
        .set("XDG_CONFIG_DIRS", (root() / "etc").string())
        .set("XDG_DATA_HOME", (root() / "data").string())
        .set("XDG_CACHE_HOME", (root() / "cache").string());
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
    writeFile(userHive(), text);
}

void PrivateFolders::writeMachineHive(const std::string& text) const {
    writeFile(machineHive(), text);
}

std::string readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace zonara::test
