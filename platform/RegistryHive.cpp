/*
 * Turns the text of a hive file into a Hive and back, answers path questions over its keys and
 * carries out locked, atomic rewrites. Reading splits the text into logical lines, joining hex
 * continuations, and feeds each to a HiveBuilder, which merges repeated key headers, keeps lines
 * it cannot read as ';' comments recorded as damage, and passes keys under other roots through
 * verbatim. serialize writes the keys back in stored order with the hive's root in each own
 * header. update locks, re-reads and parses the current file, lets the caller change the tree,
 * saves a damaged original as ".bak" and replaces the file atomically.
 */
#include "platform/RegistryHive.h"

#include "platform/AtomicFile.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace zonara::platform::hive {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kOldHeader = "REGEDIT4";
// Lines kept with this prefix start with ';', so the next parse keeps them as plain comments
// instead of reporting them again.
constexpr std::string_view kUnreadablePrefix = "; unreadable line kept: ";
// hexList breaks a long hex value after every 24th byte with a backslash, a newline and two spaces
// of indent; splitLines joins such lines back.
constexpr size_t kHexBytesPerLine = 24;

// Folds ASCII letters only; every other byte, including those of multibyte UTF-8, is left alone.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Takes every trailing `c` off a narrow or wide string.
template <typename Text> void dropTrailing(Text& text, typename Text::value_type c) {
    while (!text.empty() && text.back() == c)
        text.pop_back();
}

// Only space, tab, CR and LF count as white space.
std::string_view trim(std::string_view s) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool startsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equalsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

// Accepts both cases; -1 for any other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = lowerAscii(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Parses "aa,bb , cc" (white space allowed around bytes and commas); false on anything else.
bool parseHexBytes(std::string_view text, std::vector<uint8_t>& out) {
    // Bytes are appended to `out`, so callers pass an empty vector. Blank text is an empty list,
    // so "hex:" is a value with no bytes. Each byte must be exactly two digits: "a,b" and a
    // trailing comma as in "01," both fail.
    text = trim(text);
    if (text.empty())
        return true;
    while (true) {
        text = trim(text);
        if (text.size() < 2)
            return false;
        const int hi = hexDigit(text[0]);
        const int lo = hexDigit(text[1]);
        if (hi < 0 || lo < 0)
            return false;
        out.push_back(static_cast<uint8_t>(hi * 16 + lo));
        text.remove_prefix(2);
        text = trim(text);
        if (text.empty())
            return true;
        if (text.front() != ',')
            return false;
        text.remove_prefix(1);
    }
}

// Reads a quoted string starting at s[0] == '"'; regedit escapes only backslash and quote.
// Returns the position after the closing quote, or npos when it is not closed.
size_t parseQuoted(std::string_view s, std::string& out) {
    // A backslash takes the next character as it stands, so an escaped quote or backslash is kept
    // and any other escaped character only loses its backslash. A lone backslash at the very end
    // is kept as text and the string counts as unclosed.
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            out += s[++i];
        } else if (s[i] == '"') {
            return i + 1;
        } else {
            out += s[i];
        }
    }
    return std::string_view::npos;
}

// Pairs bytes into little-endian code units, ignoring an odd last byte, then drops trailing NUL
// units: 41 00 00 00 gives "A".
std::string utf16leToUtf8(const std::vector<uint8_t>& bytes) {
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    dropTrailing(units, u'\0');
    return fromUtf16(units);
}

// Appends one NUL unit as terminator: "A" gives 41 00 00 00, which utf16leToUtf8 reads back as
// "A".
std::vector<uint8_t> utf8ToUtf16le(std::string_view s) {
    std::vector<uint8_t> out;
    for (char16_t unit : toUtf16(s)) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    }
    out.push_back(0);
    out.push_back(0);
    return out;
}

// The value part of a line, after "=". False when it cannot be read.
bool parseValueData(std::string_view text, RegValue& out, bool& isDeletion) {
    // On failure `out` may hold partial data and callers drop it; the "-" marker sets only
    // `isDeletion` and leaves `out` untouched.
    text = trim(text);
    isDeletion = false;
    if (text == "-") {
        isDeletion = true;
        return true;
    }
    if (!text.empty() && text.front() == '"') {
        std::string s;
        const size_t end = parseQuoted(text, s);
        if (end == std::string_view::npos || !trim(text.substr(end)).empty())
            return false;
        // Trailing NULs end a text, as they do in the hex(1) form it may be saved in; kept,
        // they would be lost at the next save and load.
        dropTrailing(s, '\0');
        out.type = RegType::String;
        out.data.assign(s.begin(), s.end());
        return true;
    }
    // At most eight hex digits, so the number fits 32 bits: "dword:a" gives 10, stored as 0a 00 00
    // 00.
    if (startsWithIgnoreCase(text, "dword:")) {
        const std::string_view digits = trim(text.substr(6));
        if (digits.empty() || digits.size() > 8)
            return false;
        uint32_t v = 0;
        for (char c : digits) {
            const int d = hexDigit(c);
            if (d < 0)
                return false;
            v = v * 16 + static_cast<uint32_t>(d);
        }
        out.type = RegType::DWord;
        out.data = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                    static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
        return true;
    }
    if (startsWithIgnoreCase(text, "hex:")) {
        out.type = RegType::Binary;
        out.data.clear();
        return parseHexBytes(text.substr(4), out.data);
    }
    // The type between the parentheses is hex: "hex(b):" is 11, a QWord. The check before each
    // step keeps the number within 32 bits. hex(1) texts become UTF-8 Strings; every other type
    // keeps its bytes as written.
    if (startsWithIgnoreCase(text, "hex(")) {
        const size_t close = text.find("):");
        // close <= 4 refuses "hex():", which has no type digits.
        if (close == std::string_view::npos || close <= 4)
            return false;
        uint32_t type = 0;
        for (char c : text.substr(4, close - 4)) {
            const int d = hexDigit(c);
            if (d < 0 || type > 0x0FFFFFFF)
                return false;
            type = type * 16 + static_cast<uint32_t>(d);
        }
        std::vector<uint8_t> bytes;
        if (!parseHexBytes(text.substr(close + 2), bytes))
            return false;
        if (type == static_cast<uint32_t>(RegType::String)) {
            const std::string s = utf16leToUtf8(bytes);
            out.type = RegType::String;
            out.data.assign(s.begin(), s.end());
        } else {
            out.type = static_cast<RegType>(type);
            out.data = std::move(bytes);
        }
        return true;
    }
    return false;
}

// The inverse of parseQuoted: only backslash and quote get a backslash in front.
std::string quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

// Example: 25 bytes put 24 entries on the first line, which ends in a comma and a backslash, and
// the 25th on the next line after two spaces.
std::string hexList(std::string_view prefix, const std::vector<uint8_t>& bytes) {
    std::string out(prefix);
    char buf[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%02x", bytes[i]);
        out += buf;
        if (i + 1 < bytes.size()) {
            out += ',';
            if ((i + 1) % kHexBytesPerLine == 0)
                out += "\\\n  ";
        }
    }
    return out;
}

// Bytes from 0x80 up, as in multibyte UTF-8, do not count, so non-ASCII text still goes out
// quoted.
bool hasControlCharacter(const std::vector<uint8_t>& data) {
    return std::any_of(data.begin(), data.end(), [](uint8_t b) { return b < 0x20 || b == 0x7F; });
}

std::string formatValue(const NamedValue& v) {
    // An empty name is the key's default value and is written as "@", which readValueLine reads
    // back as the empty name.
    std::string line = v.name.empty() ? std::string("@") : quote(v.name);
    line += '=';
    const RegValue& value = v.value;
    switch (value.type) {
    case RegType::String:
        // A text with line breaks cannot stand between quotes; regedit's form for it is
        // hex(1) with UTF-16 code units.
        if (hasControlCharacter(value.data)) {
            line +=
                hexList("hex(1):",
                        utf8ToUtf16le(std::string_view(
                            reinterpret_cast<const char*>(value.data.data()), value.data.size())));
        } else {
            line += quote(std::string_view(reinterpret_cast<const char*>(value.data.data()),
                                           value.data.size()));
        }
        break;
    case RegType::DWord:
        // A DWord of any other length cannot be written as "dword:" and goes out as hex(4), which
        // is read back as type 4 with the same bytes.
        if (value.data.size() == 4) {
            char buf[16];
            const uint32_t n = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                               (static_cast<uint32_t>(value.data[3]) << 24);
            // Eight lowercase hex digits: 10 gives dword:0000000a.
            std::snprintf(buf, sizeof buf, "dword:%08x", n);
            line += buf;
        } else {
            line += hexList("hex(4):", value.data);
        }
        break;
    case RegType::Binary:
        line += hexList("hex:", value.data);
        break;
    // Every other type, such as ExpandString, MultiString, QWord or an unknown one, goes out as
    // hex(n) with n in hex, "hex(b):" for QWord, and is read back with the same type and bytes.
    default: {
        char prefix[24];
        std::snprintf(prefix, sizeof prefix, "hex(%x):", static_cast<unsigned>(value.type));
        line += hexList(prefix, value.data);
    }
    }
    return line;
}

// One entry of the file as the parser sees it: `number` is the 1-based number of its first
// physical line, used in damage reports, and `originals` is what gets kept if it cannot be read.
struct LogicalLine {
    int number = 0;
    std::string text;                   // continuation lines joined
    std::vector<std::string> originals; // the physical lines
    bool truncated = false;             // a continuation ran into the end of the file
};

std::vector<LogicalLine> splitLines(std::string_view text) {
    // A leading UTF-8 byte order mark is skipped. Text that ends in a newline yields a final empty
    // physical line, which parse skips like any blank line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::string> physical;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(start, end - start));
        // Every carriage return at the end goes: one left on a kept line would be taken off at
        // the next reading, so each save would change the file again.
        dropTrailing(line, '\r');
        physical.push_back(std::move(line));
        if (end == text.size())
            break;
        start = end + 1;
    }
    std::vector<LogicalLine> out;
    for (size_t i = 0; i < physical.size(); ++i) {
        LogicalLine logical;
        logical.number = static_cast<int>(i) + 1;
        logical.originals.push_back(physical[i]);
        std::string joined(trim(physical[i]));
        // Only a value line continues; a comment or a kept unreadable line that happens to end
        // in a backslash must not swallow the line after it when the file is read again.
        const bool isValueLine =
            !joined.empty() && (joined.front() == '"' || joined.front() == '@');
        // Example: a line `"v"=hex:01,\` followed by `  02` becomes the one logical line
        // `"v"=hex:01,02`, with both physical lines in `originals`.
        const bool isHexValue = isValueLine && (joined.find("=hex") != std::string::npos ||
                                                joined.find("= hex") != std::string::npos);
        // Whether a line continues is its own last character. A line ending in two backslashes
        // keeps one once the first is taken off; judged by the joined text, the blank line after
        // it would continue the value too and swallow the line after that.
        bool continues = isHexValue && joined.ends_with('\\');
        while (continues) {
            joined.pop_back();
            // A continuation on the last line marks the entry truncated, and parse keeps it as
            // unreadable instead of reading a cut-off list.
            if (i + 1 >= physical.size()) {
                logical.truncated = true;
                break;
            }
            ++i;
            logical.originals.push_back(physical[i]);
            const std::string_view next = trim(physical[i]);
            joined += next;
            continues = next.ends_with('\\');
        }
        logical.text = std::move(joined);
        out.push_back(std::move(logical));
    }
    return out;
}

// Lowers ASCII only, matching equalsIgnoreCase, so index keys agree with the comparisons used
// elsewhere.
std::string lowerCopy(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = lowerAscii(c);
    return out;
}

// The first component of a bracketed key path ("HKEY_CURRENT_USER" of "HKEY_CURRENT_USER\\A").
std::string_view firstComponent(std::string_view path) {
    // Leading backslashes are skipped, so readKeyLine measures where the root ends from the
    // component's own position.
    while (!path.empty() && path.front() == '\\')
        path.remove_prefix(1);
    return path.substr(0, path.find('\\'));
}

bool isOwnRootName(std::string_view name, RegRoot root) {
    if (root == RegRoot::LocalMachine)
        return equalsIgnoreCase(name, "HKEY_LOCAL_MACHINE") || equalsIgnoreCase(name, "HKLM");
    return equalsIgnoreCase(name, "HKEY_CURRENT_USER") || equalsIgnoreCase(name, "HKCU");
}

// Any name starting with "HKEY_" counts, as do the five short forms; keys under such roots are
// kept verbatim.
bool isAnyRootName(std::string_view name) {
    constexpr std::array<std::string_view, 5> kShortRoots = {"HKCR", "HKCU", "HKLM", "HKU", "HKCC"};
    return startsWithIgnoreCase(name, "HKEY_") ||
           std::any_of(kShortRoots.begin(), kShortRoots.end(),
                       [&](std::string_view r) { return equalsIgnoreCase(name, r); });
}

// Counts runs of characters between backslashes, so doubled, leading or trailing backslashes add
// nothing.
size_t componentCount(std::string_view path) {
    size_t count = 0;
    bool inComponent = false;
    for (char c : path) {
        if (c == '\\') {
            inComponent = false;
        } else if (!inComponent) {
            inComponent = true;
            ++count;
        }
    }
    return count;
}

// Builds a hive line by line. Keys and values are found through hash indexes, so the
// whole parse stays linear in the length of the text whatever the file holds.
class HiveBuilder {
public:
    // m_current indexes the hive's keys and is kNone before the first key and after a refused key
    // line; values and raw lines go to that key, raw lines outside any key to the preamble.
    explicit HiveBuilder(Hive& hive) : m_hive(hive) {}

    bool inKey() const { return m_current != kNone; }
    bool inForeignKey() const { return inKey() && m_hive.keys[m_current].foreign; }
    void leaveKey() { m_current = kNone; }

    // A header repeated in any case reopens the first key with that path, which keeps its first
    // spelling; the later section's values merge into it.
    void enterOwnKey(std::string path) {
        std::string lower = lowerCopy(path);
        const auto [it, added] = m_keyIndex.try_emplace(std::move(lower), m_hive.keys.size());
        if (added)
            addKey(Key{std::move(path), {}, false});
        m_current = it->second;
    }

    // Foreign keys are never merged: each header opens a new key whose path is the whole bracketed
    // text, root included.
    void enterForeignKey(std::string_view spelled) {
        m_current = m_hive.keys.size();
        addKey(Key{std::string(spelled), {}, true});
    }

    void keep(RawLine raw) {
        if (inKey())
            m_hive.keys[m_current].entries.emplace_back(std::move(raw));
        else
            m_hive.preamble.push_back(std::move(raw));
    }

    // Every physical line of the entry is kept in place with the comment prefix, while the damage
    // list names only the first one.
    void keepUnreadable(const LogicalLine& line, std::string reason) {
        m_hive.damage.push_back({line.number, line.originals.front(), std::move(reason)});
        for (const std::string& original : line.originals)
            keep(RawLine{std::string(kUnreadablePrefix) + original});
    }

    void keepVerbatim(const LogicalLine& line) {
        for (const std::string& original : line.originals)
            keep(RawLine{original});
    }

    // A name seen before in this key, in any case, overwrites that entry in place, so the first
    // spelling and position stay and the last value wins.
    void setValue(std::string name, RegValue value) {
        auto& index = m_valueIndex[m_current];
        auto& entries = m_hive.keys[m_current].entries;
        const auto [it, added] = index.try_emplace(lowerCopy(name), entries.size());
        if (added)
            entries.emplace_back(NamedValue{std::move(name), std::move(value)});
        else
            std::get<NamedValue>(entries[it->second]).value = std::move(value);
    }

    // A deletion line hides only a value read earlier in this key. The entry is marked rather than
    // erased so the positions held in the index stay valid until finish; with the name gone from
    // the index, a later line of that name appends a new entry.
    void removeValue(std::string_view name) {
        auto& index = m_valueIndex[m_current];
        const auto it = index.find(lowerCopy(name));
        if (it == index.end())
            return;
        m_removed[m_current].push_back(it->second);
        index.erase(it);
    }

    // Drops the entries that deletion lines removed.
    void finish() {
        // Each key with marks is rebuilt in one pass, keeping its unmarked entries in order.
        for (size_t k = 0; k < m_removed.size(); ++k) {
            if (m_removed[k].empty())
                continue;
            std::vector<bool> gone(m_hive.keys[k].entries.size(), false);
            for (size_t i : m_removed[k])
                gone[i] = true;
            std::vector<Entry> kept;
            for (size_t i = 0; i < gone.size(); ++i) {
                if (!gone[i])
                    kept.push_back(std::move(m_hive.keys[k].entries[i]));
            }
            m_hive.keys[k].entries = std::move(kept);
        }
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // Each key gets its value index and removal list at the same position, keeping the three
    // vectors aligned.
    void addKey(Key key) {
        m_hive.keys.push_back(std::move(key));
        m_valueIndex.emplace_back();
        m_removed.emplace_back();
    }

    Hive& m_hive;
    size_t m_current = kNone;
    std::unordered_map<std::string, size_t> m_keyIndex;                // lower-case path -> key
    std::vector<std::unordered_map<std::string, size_t>> m_valueIndex; // per key: name -> entry
    std::vector<std::vector<size_t>> m_removed; // per key: entries removed by deletion lines
};

// A "[...]" line: the key it names, or why it is refused.
void readKeyLine(HiveBuilder& builder, const LogicalLine& line, RegRoot root) {
    const std::string_view t = line.text;
    // parse skips blank lines, so t is never empty here. "[]" and "[-...]" deletion headers are
    // refused. Leaving the key first sends the lines after a refused header to "value outside of
    // any key" rather than into the previous key.
    if (t.back() != ']' || t.size() < 3 || t[1] == '-') {
        builder.leaveKey();
        builder.keepUnreadable(line, "not a key line");
        return;
    }
    if (t.size() > kMaxKeyLineLength) {
        builder.leaveKey();
        builder.keepUnreadable(line, "key line too long");
        return;
    }
    const std::string_view spelled = t.substr(1, t.size() - 2);
    const std::string_view first = firstComponent(spelled);
    std::string path;
    if (isOwnRootName(first, root)) {
        // "[HKCU\Software\A]" in the current user's hive gives the path "Software\A", later
        // written back under the full root name.
        const size_t afterRoot = static_cast<size_t>(first.data() - spelled.data()) + first.size();
        path = normalizePath(spelled.substr(afterRoot));
        if (path.empty()) {
            // The root itself holds nothing this program reads: keep it as it is.
            builder.enterForeignKey(spelled);
            return;
        }
    } else if (isAnyRootName(first)) {
        // A header under any other root, such as HKEY_LOCAL_MACHINE in the current user's hive, is
        // kept whole and is never matched by path lookups.
        builder.enterForeignKey(spelled);
        return;
    } else {
        // A header with no root is read as a path of this hive's root.
        path = normalizePath(spelled);
    }
    if (path.empty()) {
        builder.leaveKey();
        builder.keepUnreadable(line, "empty key name");
        return;
    }
    if (componentCount(path) > kMaxKeyDepth) {
        builder.leaveKey();
        builder.keepUnreadable(line, "key nested too deeply");
        return;
    }
    builder.enterOwnKey(std::move(path));
}

void readValueLine(HiveBuilder& builder, const LogicalLine& line) {
    const std::string_view t = line.text;
    std::string name;
    size_t pos = 0;
    // Only '@' or a quoted name can start a value; '@' leaves the name empty, the default value.
    if (t.front() == '@') {
        pos = 1;
    } else if (t.front() == '"') {
        pos = parseQuoted(t, name);
    } else {
        pos = std::string_view::npos;
    }
    if (pos == std::string_view::npos) {
        builder.keepUnreadable(line, "unreadable value name");
        return;
    }
    const std::string_view rest = trim(t.substr(pos));
    // Space is allowed between the closing quote and '='.
    if (rest.empty() || rest.front() != '=') {
        builder.keepUnreadable(line, "missing '='");
        return;
    }
    RegValue value;
    bool isDeletion = false;
    if (!parseValueData(rest.substr(1), value, isDeletion)) {
        builder.keepUnreadable(line, "unreadable value data");
        return;
    }
    if (isDeletion)
        builder.removeValue(name);
    else
        builder.setValue(std::move(name), std::move(value));
}

bool isOwnKey(const Key& key) {
    return !key.foreign;
}

} // namespace

// ASCII-only case folding; bytes of multibyte UTF-8 must match exactly.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// True for strict descendants only: "A\B" is below "a", but "AB" and "A" are not.
bool isBelow(std::string_view path, std::string_view ancestor) {
    return path.size() > ancestor.size() + 1 && path[ancestor.size()] == '\\' &&
           equalsIgnoreCase(path.substr(0, ancestor.size()), ancestor);
}

// Collapses repeated backslashes and drops leading and trailing ones: "\A\\B\" gives "A\B", and a
// path of backslashes only gives empty.
std::string normalizePath(std::string_view path) {
    std::string out;
    for (char c : path) {
        if (c == '\\' && (out.empty() || out.back() == '\\'))
            continue;
        out += c;
    }
    dropTrailing(out, '\\');
    return out;
}

// Always the long form, so a file read with "HKCU" is written with "HKEY_CURRENT_USER".
std::string_view rootName(RegRoot root) {
    return root == RegRoot::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

Hive parse(std::string_view text, RegRoot root) {
    // Every '[' line starts a new key, even inside a foreign one; inside a foreign key all other
    // lines are kept verbatim, while elsewhere comments are kept trimmed and stray or cut-off
    // values become damage. Deletion marks take effect only after the last line.
    Hive hive;
    hive.root = root;
    HiveBuilder builder(hive);
    bool sawHeader = false;
    for (const LogicalLine& line : splitLines(text)) {
        const std::string_view t = line.text;
        if (t.empty())
            continue;
        // Only the first header line is dropped; both the current and the older header are
        // accepted, and serialize always writes the current one.
        if (!sawHeader && (t == kHeader || t == kOldHeader)) {
            sawHeader = true;
            continue;
        }
        if (t.front() == '[' && !line.truncated) {
            readKeyLine(builder, line, root);
        } else if (builder.inForeignKey()) {
            builder.keepVerbatim(line);
        } else if (t.front() == ';') {
            builder.keep(RawLine{std::string(t)});
        } else if (line.truncated) {
            builder.keepUnreadable(line, "value cut off at the end of the file");
        } else if (!builder.inKey()) {
            builder.keepUnreadable(line, "value outside of any key");
        } else {
            readValueLine(builder, line);
        }
    }
    builder.finish();
    return hive;
}

std::string serialize(const Hive& hive) {
    // Own keys get the root and a backslash in front; foreign ones already carry their root. Each
    // key ends with a blank line.
    std::string out(kHeader);
    out += "\n\n";
    for (const RawLine& raw : hive.preamble)
        out += raw.text + "\n";
    if (!hive.preamble.empty())
        out += "\n";
    const std::string_view root = rootName(hive.root);
    for (const Key& key : hive.keys) {
        out += '[';
        if (!key.foreign) {
            out += root;
            out += '\\';
        }
        out += key.path + "]\n";
        for (const Entry& entry : key.entries) {
            if (const auto* v = std::get_if<NamedValue>(&entry))
                out += formatValue(*v) + "\n";
            else
                out += std::get<RawLine>(entry).text + "\n";
        }
        out += "\n";
    }
    return out;
}

// Linear, case-insensitive search over own keys; a foreign key is never found, whatever its text.
Key* findKey(Hive& hive, std::string_view path) {
    const std::string wanted = normalizePath(path);
    for (Key& key : hive.keys) {
        if (isOwnKey(key) && equalsIgnoreCase(key.path, wanted))
            return &key;
    }
    return nullptr;
}

const Key* findKey(const Hive& hive, std::string_view path) {
    // Reuses the mutable search, which changes nothing.
    return findKey(const_cast<Hive&>(hive), path);
}

bool keyExists(const Hive& hive, std::string_view path) {
    return !storedSpelling(hive, path).empty();
}

// Gives an existing key's stored spelling, or, for a key that exists only as the parent of stored
// keys, the leading part of the first such key's path: with only "Software\A\B" stored,
// "software\a" gives "Software\A". Empty means absent; an empty path is never a key.
std::string storedSpelling(const Hive& hive, std::string_view path) {
    const std::string wanted = normalizePath(path);
    if (wanted.empty())
        return {};
    if (const Key* key = findKey(hive, wanted))
        return key->path;
    for (const Key& key : hive.keys) {
        if (isOwnKey(key) && isBelow(key.path, wanted))
            return key.path.substr(0, wanted.size());
    }
    return {};
}

Key& ensureKey(Hive& hive, std::string_view path) {
    const std::string wanted = normalizePath(path);
    if (Key* key = findKey(hive, wanted))
        return *key;
    // Parents first, so a file written from this hive lists keys in tree order.
    const size_t slash = wanted.rfind('\\');
    size_t insertAt = hive.keys.size();
    if (slash != std::string::npos) {
        const std::string parent = wanted.substr(0, slash);
        if (!keyExists(hive, parent))
            ensureKey(hive, parent);
        // After the parent's last descendant.
        for (size_t i = 0; i < hive.keys.size(); ++i) {
            const Key& key = hive.keys[i];
            if (isOwnKey(key) && (equalsIgnoreCase(key.path, parent) || isBelow(key.path, parent)))
                insertAt = i + 1;
        }
    }
    auto it = hive.keys.insert(hive.keys.begin() + static_cast<std::ptrdiff_t>(insertAt),
                               Key{wanted, {}, false});
    return *it;
}

// Own keys only: foreign keys stay whatever their text.
bool removeTree(Hive& hive, std::string_view path) {
    const std::string wanted = normalizePath(path);
    const auto before = hive.keys.size();
    std::erase_if(hive.keys, [&](const Key& key) {
        return isOwnKey(key) && (equalsIgnoreCase(key.path, wanted) || isBelow(key.path, wanted));
    });
    return hive.keys.size() != before;
}

NamedValue* findValue(Key& key, std::string_view name) {
    for (Entry& entry : key.entries) {
        if (auto* v = std::get_if<NamedValue>(&entry); v && equalsIgnoreCase(v->name, name))
            return v;
    }
    return nullptr;
}

const NamedValue* findValue(const Key& key, std::string_view name) {
    return findValue(const_cast<Key&>(key), name);
}

// An existing value keeps its spelling and position; a new one goes to the end.
void setValue(Key& key, std::string_view name, const RegValue& value) {
    if (NamedValue* existing = findValue(key, name))
        existing->value = value;
    else
        key.entries.emplace_back(NamedValue{std::string(name), value});
}

// Removes every entry with the name, in any case; true when one was there.
bool removeValue(Key& key, std::string_view name) {
    const auto before = key.entries.size();
    std::erase_if(key.entries, [&](const Entry& entry) {
        const auto* v = std::get_if<NamedValue>(&entry);
        return v && equalsIgnoreCase(v->name, name);
    });
    return key.entries.size() != before;
}

// Children that exist only as parents of deeper keys are listed too, once each whatever their
// case, in the order and spelling they first appear.
std::vector<std::string> childNames(const Hive& hive, std::string_view path) {
    const std::string parent = normalizePath(path);
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const Key& key : hive.keys) {
        if (!isOwnKey(key) || !isBelow(key.path, parent))
            continue;
        const std::string_view rest = std::string_view(key.path).substr(parent.size() + 1);
        const std::string_view child = rest.substr(0, rest.find('\\'));
        if (seen.insert(lowerCopy(child)).second)
            names.emplace_back(child);
    }
    return names;
}

namespace {

struct FileContent {
    // Missing is a normal state, with empty text that parses as an empty hive; Unreadable means
    // the file is not to be written over.
    enum class State { Read, Missing, Unreadable } state = State::Missing;
    std::string text;
    std::string problem; // for Unreadable, in plain words
};

// Reads a hive file without ever blocking on or trusting what stands in its place.
FileContent readHiveFile(const std::filesystem::path& file) {
    FileContent result;
    // O_NONBLOCK keeps a FIFO put in the file's place from blocking the open; every check then
    // uses fstat on the opened descriptor, so what is checked is what gets read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return result;
        result.state = FileContent::State::Unreadable;
        result.problem = std::strerror(errno);
        return result;
    }
    result.state = FileContent::State::Unreadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.problem = std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        result.problem = "a folder stands where the file should be";
    } else if (!S_ISREG(info.st_mode)) {
        result.problem = "not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxHiveFileSize) {
        result.problem =
            "too large for a settings file (" + std::to_string(info.st_size) + " bytes)";
    } else {
        result.text.reserve(static_cast<size_t>(info.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result.problem = std::strerror(errno);
                break;
            }
            if (n == 0) {
                result.state = FileContent::State::Read;
                break;
            }
            result.text.append(buffer, static_cast<size_t>(n));
            if (result.text.size() > kMaxHiveFileSize) {
                result.problem = "too large for a settings file";
                break;
            }
        }
    }
    ::close(fd);
    // Text from a failed or partial read never reaches the parser.
    if (result.state != FileContent::State::Read)
        result.text.clear();
    return result;
}

// True the first time a given report is made in this process.
bool firstReport(const std::string& fingerprintSource) {
    // Keyed on a hash of the kind, the file and the content or problem, so the same report is
    // printed once per process however often the hive is loaded, and a changed file is reported
    // anew. The mutex guards the shared set across threads.
    static std::mutex mutex;
    static std::set<size_t> reported;
    const size_t fingerprint = std::hash<std::string>{}(fingerprintSource);
    std::lock_guard lock(mutex);
    return reported.insert(fingerprint).second;
}

void reportDamage(const std::filesystem::path& file, const std::string& content, const Hive& hive) {
    // At most 20 damaged lines are printed, each cut to 160 characters with its full length added,
    // then a count of the rest.
    constexpr size_t kShownLines = 20;
    constexpr size_t kShownText = 160;
    if (!firstReport("damage|" + file.string() + '|' + content))
        return;
    for (size_t i = 0; i < hive.damage.size() && i < kShownLines; ++i) {
        const Damage& d = hive.damage[i];
        std::string text = d.text.substr(0, kShownText);
        if (d.text.size() > kShownText)
            text += "... (" + std::to_string(d.text.size()) + " characters)";
        std::fprintf(stderr, "Zonara: %s line %d: %s, kept as a comment: %s\n", file.c_str(),
                     d.line, d.reason.c_str(), text.c_str());
    }
    if (hive.damage.size() > kShownLines) {
        std::fprintf(stderr, "Zonara: %s: %zu more unreadable lines, kept as comments\n",
                     file.c_str(), hive.damage.size() - kShownLines);
    }
}

void reportUnreadable(const std::filesystem::path& file, const std::string& problem) {
    if (!firstReport("unreadable|" + file.string() + '|' + problem))
        return;
    std::fprintf(stderr,
                 "Zonara: cannot read %s (%s); running with default settings and leaving the "
                 "file as it is\n",
                 file.c_str(), problem.c_str());
}

// Writes `content` to `target` so that readers see either the old or the new file, never a
// partial one; the temporaries of writers killed earlier go first (called under the lock).
bool replaceFileAtomically(const std::filesystem::path& target, std::string_view content) {
    // New files get mode 0600; any exception of the atomic write becomes false.
    removeAbandonedTemporaries(target);
    try {
        writeFileAtomically(target, content, AtomicFileOptions().withNewFileMode(0600));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The lock is held on a separate "<hive>.lock" file, which the rename that replaces the hive
// leaves in place. flock is retried when a signal interrupts it, and closing the descriptor
// releases it; a failed open leaves held() false and the update gives up.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& lockFile)
        : m_fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (m_fd >= 0) {
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FileLock() {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd;
};

} // namespace

// An unreadable file gives an empty hive whose `unreadable` text makes callers treat it as
// read-only; a missing file parses as empty with no problem.
Hive load(const std::filesystem::path& file, RegRoot root) {
    const FileContent content = readHiveFile(file);
    if (content.state == FileContent::State::Unreadable) {
        reportUnreadable(file, content.problem);
        Hive hive;
        hive.root = root;
        hive.unreadable = content.problem;
        return hive;
    }
    Hive hive = parse(content.text, root);
    if (!hive.damage.empty())
        reportDamage(file, content.text, hive);
    return hive;
}

bool update(const std::filesystem::path& file, RegRoot root,
            const std::function<bool(Hive&)>& change) {
    std::error_code ec;
    // Errors are ignored here; a folder that still does not exist makes the lock file's open fail
    // and the update return false.
    std::filesystem::create_directories(file.parent_path(), ec);
    FileLock lock(file.string() + ".lock");
    if (!lock.held())
        return false;
    // Reading again under the lock merges the caller's change into whatever other processes have
    // written since the caller last loaded.
    const FileContent original = readHiveFile(file);
    if (original.state == FileContent::State::Unreadable) {
        // Whatever it holds, it is the user's: never replaced by a tree made of defaults.
        reportUnreadable(file, original.problem);
        return false;
    }
    Hive hive = parse(original.text, root);
    if (!hive.damage.empty())
        reportDamage(file, original.text, hive);
    // A change that reports nothing to do leaves the file as it is and still succeeds.
    if (!change(hive))
        return true;
    // The damaged original is saved first; if that fails, the hive file stays untouched.
    if (!hive.damage.empty() && !replaceFileAtomically(file.string() + ".bak", original.text))
        return false;
    return replaceFileAtomically(file, serialize(hive));
}

} // namespace zonara::platform::hive

namespace zonara::platform {

// The deletion marker is valid syntax but no value, so it gives nullopt like unreadable text.
std::optional<RegValue> parseValueText(std::string_view text) {
    RegValue value;
    bool isDeletion = false;
    if (!hive::parseValueData(text, value, isDeletion) || isDeletion)
        return std::nullopt;
    return value;
}

} // namespace zonara::platform
