/*
 * Maps shell folder ids and the program's own folders onto Linux paths taken from the environment
 * and from /proc. Data folders come from XDG_DATA_HOME, or from HOME plus .local/share, through
 * absoluteEnv, with trailing slashes trimmed; shipped data is found relative to the executable's
 * folder.
 */
#include "platform/SpecialFolders.h"

#include <cstdlib>
#include <system_error>

namespace zonara::platform {

namespace {

// An unset, empty or relative variable counts as unset (XDG base directory rules).
std::string absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/')
        return {};
    return value;
}

// The size check keeps a lone "/" so the root never becomes empty: "/home/u//" becomes "/home/u",
// while "/" stays "/".
std::string withoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string xdgDataHome() {
    if (std::string dataHome = absoluteEnv("XDG_DATA_HOME"); !dataHome.empty())
        return withoutTrailingSeparators(std::move(dataHome));
    if (std::string home = absoluteEnv("HOME"); !home.empty())
        return withoutTrailingSeparators(std::move(home)) + "/.local/share";
    return {};
}

} // namespace

std::string specialFolder(int csidl) {
    switch (csidl) {
    case CSIDL_APPDATA:
    case CSIDL_COMMON_APPDATA:
        return xdgDataHome();
    default:
        return {};
    }
}

std::filesystem::path executableDir() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // When /proc/self/exe cannot be read, the current directory is used instead; error is reused,
    // so a second failure gives an empty path.
    if (error)
        return std::filesystem::current_path(error);
    return exe.parent_path();
}

std::filesystem::path shippedDataDir() {
    return (executableDir() / ".." / "share" / "zonara").lexically_normal();
}

} // namespace zonara::platform
