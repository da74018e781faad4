#pragma once
// Shared pieces of the settings tests: a private registry and data folder per test, a
// scripted machine, and small registry helpers.

#include "platform/Registry.h"
#include "settings/ZRSettings.h"
#include "support/PrivateFolders.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zonara::test {

// Each test has its own hives and data folders.
using SettingsTest = PrivateFoldersTest;

// A machine with the given fonts and monitors whose IP lookup answers `location`.
inline TSettingsEnvironment fakeMachine(std::set<std::string> fonts = {}, int monitors = 1,
                                        std::string location = "") {
    TSettingsEnvironment env;
    env.isFontInstalled = [fonts](const std::string& family) {
        return fonts.count(family) > 0;
    };
    env.monitorCount = [monitors] {
        return monitors;
    };
    env.locationFromIP = [location] {
        return location;
    };
    return env;
}

inline const std::string kOwnTree = "Software\\Kestrelworks\\Zonara ScreenSaver";
inline const std::string kSharedTree = "Software\\Kestrelworks\\Zonara";
inline const std::string kTaskbarKey = "Software\\Kestrelworks\\Taskbar";

inline platform::RegKey createKey(const std::string& path) {
    auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, path);
    if (!key)
        throw std::runtime_error("cannot create " + path);
    return std::move(*key);
}

inline std::optional<platform::RegKey> openKey(const std::string& path) {
    return platform::RegKey::open(platform::RegRoot::CurrentUser, path);
}

inline std::vector<uint8_t> doubleBytes(double value) {
    std::vector<uint8_t> bytes(8);
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        bytes[i] = uint8_t(bits >> (8 * i));
    return bytes;
}

inline std::vector<uint8_t> dwordBytes(int32_t value) {
    std::vector<uint8_t> bytes(4);
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(uint32_t(value) >> (8 * i));
    return bytes;
}

inline std::vector<uint8_t> placeBytes(int32_t placeIdx, int32_t corner, double offLat,
                                       double offLon) {
    std::vector<uint8_t> bytes = dwordBytes(placeIdx);
    for (const auto& part : {dwordBytes(corner), doubleBytes(offLat), doubleBytes(offLon)})
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Every key below `path` (itself included) that exists, as paths relative to `path`.
inline std::vector<std::string> keyTree(const std::string& path) {
    std::vector<std::string> found;
    auto key = openKey(path);
    if (!key)
        return found;
    found.push_back("");
    for (const std::string& child : key->subKeyNames()) {
        for (const std::string& below : keyTree(path + "\\" + child))
            found.push_back(below.empty() ? child : child + "\\" + below);
    }
    return found;
}

} // namespace zonara::test
