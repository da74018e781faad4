/*
 * Decides whether a program is installed by searching desktop-entry files for a Name that contains
 * a text. applicationFolders builds the XDG "applications" folders. isProgramInstalled walks each
 * of them recursively, and desktopEntryName reads the Name key of a file's [Desktop Entry] group
 * using trimmed and unescaped. Errors skip the file or folder instead of ending the search.
 */
#include "zrnet/util/ProgramProbe.h"

#include <cstdlib>
#include <fstream>

namespace zonara::net {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxDesktopFileBytes = 1u << 20;

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    // Only spaces, tabs and carriage returns are cut, so CRLF lines lose their '\r'; an all-blank
    // line gives "".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Desktop-entry escapes: \s \n \t \r \\.
std::string unescaped(std::string_view value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // A backslash as the last character is kept as it stands.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        // Unknown escapes keep both characters: "\x" stays "\x".
        default:
            out += '\\';
            out += value[i];
            break;
        }
    }
    return out;
}

std::vector<fs::path> splitFolders(const char* list, std::string_view fallback) {
    const std::string_view text = list && *list ? std::string_view(list) : fallback;
    std::vector<fs::path> folders;
    size_t start = 0;
    // The loop runs while start <= size so the part after the last ':' is taken; empty parts are
    // skipped, so "a::b:" gives "a" and "b".
    while (start <= text.size()) {
        const size_t end = std::min(text.find(':', start), text.size());
        if (end > start)
            folders.emplace_back(std::string(text.substr(start, end - start)));
        start = end + 1;
    }
    return folders;
}

} // namespace

std::vector<fs::path> applicationFolders() {
    std::vector<fs::path> folders;
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        folders.emplace_back(dataHome);
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(fs::path(home) / ".local/share");
    }
    for (fs::path& folder :
         splitFolders(std::getenv("XDG_DATA_DIRS"), "/usr/local/share:/usr/share"))
        folders.push_back(std::move(folder));
    for (fs::path& folder : folders)
        folder /= "applications";
    return folders;
}

std::optional<std::string> desktopEntryName(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // A file larger than 1 MiB, or one whose size cannot be read, is never opened.
    if (error || size > kMaxDesktopFileBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    bool inMainGroup = false;
    for (std::string line; std::getline(in, line);) {
        const std::string_view text = trimmed(line);
        if (text.starts_with('[')) {
            // Once the main group ends without a Name, later groups are not searched.
            if (inMainGroup)
                return std::nullopt; // the group ended without a Name
            inMainGroup = text == "[Desktop Entry]";
            continue;
        }
        // Lines before the first group header are ignored, and so are comment lines.
        if (!inMainGroup || text.starts_with('#'))
            continue;
        const size_t equals = text.find('=');
        // The key must be exactly "Name" after trimming, so localized keys such as "Name[de]" are
        // passed over.
        if (equals != std::string_view::npos && trimmed(text.substr(0, equals)) == "Name")
            return unescaped(trimmed(text.substr(equals + 1)));
    }
    return std::nullopt;
}

bool isProgramInstalled(std::string_view namePart, const std::vector<fs::path>& folders) noexcept {
    try {
        for (const fs::path& folder : folders) {
            std::error_code error;
            // skip_permission_denied and the error_code overloads make an unreadable or missing
            // folder end only its own walk instead of throwing.
            for (fs::recursive_directory_iterator it(
                     folder, fs::directory_options::skip_permission_denied, error);
                 !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
                std::error_code typeError;
                // is_regular_file follows symlinks, so a link to a desktop file counts and a
                // broken link is skipped.
                if (it->path().extension() != ".desktop" || !it->is_regular_file(typeError))
                    continue;
                const auto name = desktopEntryName(it->path());
                if (name && name->find(namePart) != std::string::npos)
                    return true;
            }
        }
        return false;
    } catch (...) {
        return false;
    }
}

bool isProgramInstalled(std::string_view namePart) noexcept {
    return isProgramInstalled(namePart, applicationFolders());
}

} // namespace zonara::net
