// tzbundle: packs a compiled zoneinfo tree into one time-zone database file.
//
//   tzbundle [--data-version VERSION] --output FILE ZONEINFO_DIR
//
// Regular TZif files become zones; symbolic or hard links inside the tree become aliases of
// the zone they lead to. The "posix/" and "right/" copies, "posixrules", "localtime" and
// links leading out of the tree are left out. The data version comes from --data-version,
// else from the "# version" line of tzdata.zi, else from +VERSION. Every zone is decoded
// before anything is written, and the file is replaced atomically.

#include "platform/AtomicFile.h"
#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/TzdbBundle.h"
#include "zrnet/tz/TzifReader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using namespace zonara::net::tz;

namespace {

const std::set<std::string> kSkippedTopLevel = {"posix", "right", "posixrules", "localtime"};

struct Options {
    fs::path root;
    fs::path output;
    std::string dataVersion;
};

bool parseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--output" || arg == "-o") && i + 1 < argc)
            options.output = argv[++i];
        else if (arg == "--data-version" && i + 1 < argc)
            options.dataVersion = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && options.root.empty())
            options.root = arg;
        else
            return false;
    }
    return !options.root.empty() && !options.output.empty();
}

std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string versionOf(const fs::path& root) {
    std::ifstream zi(root / "tzdata.zi");
    std::string line;
    if (std::getline(zi, line) && line.rfind("# version ", 0) == 0)
        return line.substr(10);
    std::ifstream plain(root / "+VERSION");
    if (std::getline(plain, line) && !line.empty())
        return line;
    return "unknown";
}

// Zone names that tzdata.zi declares as zones ("Z name ..."), to pick the zone among hard
// links; empty when the file is missing.
std::set<std::string> declaredZones(const fs::path& root) {
    std::set<std::string> zones;
    std::ifstream zi(root / "tzdata.zi");
    std::string line;
    while (std::getline(zi, line)) {
        std::istringstream fields(line);
        std::string kind, name;
        if (fields >> kind >> name && kind == "Z")
            zones.insert(name);
    }
    return zones;
}

bool isTzifFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    return in.read(magic, 4) && std::string(magic, 4) == "TZif";
}

int run(const Options& options) {
    const fs::path root = fs::canonical(options.root);
    const std::set<std::string> declared = declaredZones(root);
    std::map<std::string, std::string> symlinkAliases; // alias -> target name
    std::map<std::pair<dev_t, ino_t>, std::vector<std::string>> filesByInode;

    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string name = it->path().lexically_relative(root).generic_string();
        if (it.depth() == 0 && kSkippedTopLevel.count(it->path().filename().string())) {
            if (it->is_directory() && !it->is_symlink())
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_symlink()) {
            const fs::path target = fs::weakly_canonical(it->path());
            const std::string targetName = target.lexically_relative(root).generic_string();
            if (targetName.empty() || targetName.rfind("..", 0) == 0 ||
                !fs::is_regular_file(target) || !isTzifFile(target))
                continue;
            symlinkAliases[name] = targetName;
            continue;
        }
        if (!it->is_regular_file() || !isTzifFile(it->path()))
            continue;
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0)
            continue;
        filesByInode[{st.st_dev, st.st_ino}].push_back(name);
    }

    TzdbBundleWriter writer;
    writer.setDataVersion(options.dataVersion.empty() ? versionOf(root) : options.dataVersion);
    std::map<std::string, std::string> canonicalOf; // every file name -> its zone's name
    size_t zones = 0, aliases = 0;
    for (auto& [inode, names] : filesByInode) {
        std::sort(names.begin(), names.end());
        std::string zone = names.front();
        for (const auto& n : names)
            if (declared.count(n)) {
                zone = n;
                break;
            }
        std::vector<uint8_t> bytes = readFile(root / zone);
        std::string error;
        if (!TimeZone::fromTzifBytes(zone, bytes.data(), bytes.size(), &error)) {
            std::cerr << "tzbundle: " << zone << ": " << error << "\n";
            return 1;
        }
        writer.addZone(zone, std::move(bytes));
        ++zones;
        for (const auto& n : names) {
            canonicalOf[n] = zone;
            if (n != zone) {
                writer.addAlias(n, zone);
                ++aliases;
            }
        }
    }
    for (const auto& [alias, target] : symlinkAliases) {
        const auto it = canonicalOf.find(target);
        if (it == canonicalOf.end())
            continue; // leads into a skipped part of the tree
        writer.addAlias(alias, it->second);
        ++aliases;
    }

    const std::vector<uint8_t> bundle = writer.build();
    try {
        zonara::platform::writeFileAtomically(
            options.output,
            std::string_view(reinterpret_cast<const char*>(bundle.data()), bundle.size()));
    } catch (const std::exception& e) {
        std::cerr << "tzbundle: " << e.what() << "\n";
        return 1;
    }
    std::cout << "tzbundle: " << zones << " zones, " << aliases << " aliases, version "
              << (options.dataVersion.empty() ? versionOf(root) : options.dataVersion) << ", "
              << bundle.size() << " bytes -> " << options.output.string() << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseArguments(argc, argv, options)) {
        std::cerr << "usage: tzbundle [--data-version VERSION] --output FILE ZONEINFO_DIR\n";
        return 2;
    }
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::cerr << "tzbundle: " << e.what() << "\n";
        return 1;
    }
}
