#pragma once
// Small pieces the fuzz targets share: a private scratch folder per process, files written
// there, and an input cut into parts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zonara::fuzz {

// A folder of this process's own, created once and removed at exit; HOME and the XDG
// folders point into it so nothing a target does reaches the user's files.
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "zonara-fuzz-XXXXXX").string();
            if (!mkdtemp(pattern.data()))
                std::abort();
            path = pattern;
            for (const char* sub : {"config", "data", "etc", "cache", "runtime"})
                std::filesystem::create_directories(path / sub);
            setenv("HOME", path.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (path / "config").c_str(), 1);
            setenv("XDG_DATA_HOME", (path / "data").c_str(), 1);
            setenv("XDG_CONFIG_DIRS", (path / "etc").c_str(), 1);
            setenv("XDG_CACHE_HOME", (path / "cache").c_str(), 1);
            setenv("XDG_RUNTIME_DIR", (path / "runtime").c_str(), 1);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

// Writes bytes to a file in the scratch folder and returns its path.
inline std::filesystem::path WriteScratchFile(std::string_view name,
                                              std::span<const uint8_t> bytes) {
    const auto path = ScratchFolder() / std::string(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at each occurrence of separator, at most `parts` pieces (the last keeps the
// rest); missing pieces are empty. Lets one input carry several documents.
inline std::vector<std::string> SplitInput(std::string_view input, std::string_view separator,
                                           size_t parts) {
    std::vector<std::string> pieces;
    while (pieces.size() + 1 < parts) {
        const size_t at = input.find(separator);
        if (at == std::string_view::npos)
            break;
        pieces.emplace_back(input.substr(0, at));
        input.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(input);
    pieces.resize(parts);
    return pieces;
}

} // namespace zonara::fuzz
