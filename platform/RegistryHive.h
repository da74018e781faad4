#pragma once
// In-memory form of one ".reg" hive file, its parser and its writer. Internal to the
// registry layer; RegKey (Registry.h) is the interface for everyone else.

#include "platform/Registry.h"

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
    std::string path; // as spelled in the file
    std::vector<Entry> entries;
};

struct Damage {
    int line = 0; // 1-based
    std::string text;
    std::string reason;
};

struct Hive {
    std::vector<RawLine> preamble; // comments before the first key
    std::vector<Key> keys;         // in file order
    std::vector<Damage> damage;    // unreadable lines found by the parser
};

bool equalsIgnoreCase(std::string_view a, std::string_view b);
// True when `path` lies strictly below `ancestor`.
bool isBelow(std::string_view path, std::string_view ancestor);
// "A\\B\\C" with redundant separators removed.
std::string normalizePath(std::string_view path);

Hive parse(std::string_view text);
std::string serialize(const Hive& hive);

Key* findKey(Hive& hive, std::string_view path);
const Key* findKey(const Hive& hive, std::string_view path);
// Finds the key, adding it and its missing parents when absent.
Key& ensureKey(Hive& hive, std::string_view path);
// Removes the key and everything below it; true when something was removed.
bool removeTree(Hive& hive, std::string_view path);

NamedValue* findValue(Key& key, std::string_view name);
const NamedValue* findValue(const Key& key, std::string_view name);
void setValue(Key& key, std::string_view name, const RegValue& value);
bool removeValue(Key& key, std::string_view name);

// Names of the direct children of `path`, in file order.
std::vector<std::string> childNames(const Hive& hive, std::string_view path);

// Reads and parses a hive file; a missing file is an empty hive. Damage is reported on
// stderr once per distinct file content.
Hive load(const std::filesystem::path& file);

// Runs `change` on the hive file's current content and writes the result atomically
// (temp file, fsync, rename), holding an exclusive advisory lock for the whole
// read-modify-write. A damaged original is copied to "<file>.bak" first. `change` returns
// false to leave the file untouched. False when the file cannot be written.
bool update(const std::filesystem::path& file, const std::function<bool(Hive&)>& change);

} // namespace zonara::platform::hive
