/*
 * Tells whether another process with a given name runs by walking the numeric entries of a
 * /proc-style folder. For each process, processNames gathers the command name, the executable's
 * base name and argv[0]'s base name. isProcessRunning compares these names with the wanted one,
 * either exactly or as a case-insensitive prefix through toLowerInvariant. A read failure gives an
 * empty name, and any exception gives false.
 */
#include "zrnet/util/ProcessProbe.h"

#include "zrnet/util/TitleCase.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <unistd.h>

namespace zonara::net {
namespace {

namespace fs = std::filesystem;

constexpr std::streamsize kMaxNameRead = 4096;

std::string readHead(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(kMaxNameRead), '\0');
    in.read(text.data(), kMaxNameRead);
    // gcount is the count actually read; a file that did not open gives 0 and so "".
    text.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return text;
}

std::string baseName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::array<std::string, 3> processNames(const fs::path& processDir) {
    std::string command = readHead(processDir / "comm");
    // comm ends in a newline that would otherwise spoil an exact comparison.
    if (!command.empty() && command.back() == '\n')
        command.pop_back();

    std::error_code error;
    // The error_code form makes an unreadable link, as with other users' processes, give an empty
    // path instead of throwing.
    std::string executable = fs::read_symlink(processDir / "exe", error).string();
    constexpr std::string_view kDeleted = " (deleted)";
    // A link to an executable removed since the process started ends in " (deleted)", which is cut
    // off here.
    if (executable.ends_with(kDeleted))
        executable.resize(executable.size() - kDeleted.size());

    const std::string commandLine = readHead(processDir / "cmdline");
    // cmdline holds NUL-separated arguments; the text up to the first NUL is argv[0], or all of it
    // when there is no NUL.
    const std::string argument0 = commandLine.substr(0, commandLine.find('\0'));
    return {command, baseName(executable), baseName(argument0)};
}

bool isPid(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool isProcessRunning(std::string_view processName, bool exactMatch, const fs::path& procRoot,
                      pid_t ownPid) noexcept {
    try {
        const std::string ownName = std::to_string(ownPid);
        const std::string wanted =
            exactMatch ? std::string(processName) : toLowerInvariant(processName);
        const auto matches = [&](const std::string& name) {
            // An empty name never matches, so a prefix search for "" still needs a non-empty name.
            if (name.empty())
                return false;
            return exactMatch ? name == wanted : toLowerInvariant(name).starts_with(wanted);
        };
        std::error_code error;
        // An unreadable procRoot sets error and leaves an empty range, which gives false.
        for (const fs::directory_entry& entry : fs::directory_iterator(procRoot, error)) {
            const std::string pid = entry.path().filename().string();
            // Non-numeric entries such as "self" are skipped, and so is the own pid.
            if (!isPid(pid) || pid == ownName)
                continue;
            const auto names = processNames(entry.path());
            if (std::any_of(names.begin(), names.end(), matches))
                return true;
        }
        return false;
    } catch (...) {
        return false;
    }
}

bool isProcessRunning(std::string_view processName, bool exactMatch) noexcept {
    return isProcessRunning(processName, exactMatch, "/proc", ::getpid());
}

} // namespace zonara::net
