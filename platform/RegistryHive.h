#pragma once
// In-memory form of one ".reg" hive file, its parser and its writer. Internal to the
// registry layer; RegKey (Registry.h) is the interface for everyone else.

#include "platform/Registry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zonara::platform::hive {

struct NamedValue {
    std::string name; // "" is the key's default value ("@")
    RegValue value;
};

// A line kept verbatim: a comment, or a line the parser could not read (kept as a comment
// so that a save never throws away what a person wrote).
struct RawLine {
    std::string text;
};

using Entry = std::variant<NamedValue, RawLine>;

struct Key {
    // Below the hive's own root, without it ("Software\\Kestrelworks"), as first spelled.
    // A key under another root ("HKEY_CLASSES_ROOT\\...") is kept as `foreign`: its path is
    // the bracketed text and its lines are raw, written back exactly as read.
    std::string path;
    std::vector<Entry> entries;
    bool foreign = false;
};

struct Damage {
    int line = 0; // 1-based
    std::string text;
    std::string reason;
};

struct Hive {
    RegRoot root = RegRoot::CurrentUser; // the root the file's keys lie under
    std::vector<RawLine> preamble;       // comments before the first key
    std::vector<Key> keys;               // in file order; a parent that has keys below it
                                         // exists even without a line of its own
    std::vector<Damage> damage;          // unreadable lines found by the parser
    std::string unreadable; // why a file that exists could not be read; the hive is then empty
};

// Keys deeper or key lines longer than these are refused as unreadable lines: far beyond
// any real key (the deepest tree a Windows registry allows is 512 levels).
inline constexpr size_t kMaxKeyDepth = 512;
inline constexpr size_t kMaxKeyLineLength = 64 * 1024;
// A file larger than this is not a settings hive and counts as unreadable.
inline constexpr std::uintmax_t kMaxHiveFileSize = 16 * 1024 * 1024;

bool equalsIgnoreCase(std::string_view a, std::string_view b);
// True when `path` lies strictly below `ancestor`.
bool isBelow(std::string_view path, std::string_view ancestor);
// "A\\B\\C" with redundant separators removed.
std::string normalizePath(std::string_view path);

// The spelling of a root in key lines ("HKEY_CURRENT_USER").
std::string_view rootName(RegRoot root);

// Reads keys under the hive's root in the full form ("[HKEY_CURRENT_USER\\Software]"), the
// short form ("[HKCU\\Software]") and the bare form of older files ("[Software]"), the root's
// letter case not mattering. Takes time linear in the length of the text.
Hive parse(std::string_view text, RegRoot root = RegRoot::CurrentUser);
// Writes every own key in the full form.
std::string serialize(const Hive& hive);

// The key with a line of its own; nullptr when absent (even if keys lie below it).
Key* findKey(Hive& hive, std::string_view path);
const Key* findKey(const Hive& hive, std::string_view path);
// True when the key has a line of its own or keys lie below it.
bool keyExists(const Hive& hive, std::string_view path);
// The key's spelling as stored ("" when it does not exist).
std::string storedSpelling(const Hive& hive, std::string_view path);
// Finds the key, adding it (and parents that do not exist at all) when absent.
Key& ensureKey(Hive& hive, std::string_view path);
// Removes the key and everything below it; true when something was removed.
bool removeTree(Hive& hive, std::string_view path);

NamedValue* findValue(Key& key, std::string_view name);
const NamedValue* findValue(const Key& key, std::string_view name);
void setValue(Key& key, std::string_view name, const RegValue& value);
bool removeValue(Key& key, std::string_view name);

// Names of the direct children of `path`, in file order, once each.
std::vector<std::string> childNames(const Hive& hive, std::string_view path);

// Reads and parses a hive file; a missing file is an empty hive. A file that exists but
// cannot be read (no permission, a folder or other non-file in its place, an I/O error, an
// absurd size) is an empty hive with `unreadable` set. Damage and unreadable files are
// reported on stderr once per distinct case.
Hive load(const std::filesystem::path& file, RegRoot root);

// Runs `change` on the hive file's current content and writes the result atomically
// (temp file, fsync, rename), holding an exclusive advisory lock for the whole
// read-modify-write. A damaged original is copied to "<file>.bak" first. `change` returns
// false to leave the file untouched. False when the file cannot be written, and always
// when it exists but cannot be read: such a file is never written over.
bool update(const std::filesystem::path& file, RegRoot root,
            const std::function<bool(Hive&)>& change);

} // namespace zonara::platform::hive
