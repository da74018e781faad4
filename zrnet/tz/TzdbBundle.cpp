/*
 * Reads and writes the single-file time-zone database whose layout TzdbBundle.h describes.
 * openBorrowed and openOwned point m_bytes at the file and run parse. parse checks the size, the
 * checksum and every offset, and builds the two sorted name indexes that find searches for
 * zoneData, contains and identifiers. TzdbBundleWriter collects zones and aliases in sorted maps,
 * and build lays them out in the same format.
 */
#include "zrnet/tz/TzdbBundle.h"

#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/TzifReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace zonara::net::tz {
namespace {

constexpr char kMagic[8] = {'Z', 'R', 'T', 'Z', 'D', 'B', '1', '\n'};
constexpr size_t kHeaderSize = 48;
constexpr size_t kZoneEntrySize = 16;
constexpr size_t kAliasEntrySize = 12;
constexpr size_t kMaxNameLength = 255;

// Little-endian: the bytes 01 00 00 00 read as 1.
uint32_t readU32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// Writes into a buffer that is already sized, at a fixed position. The 64-bit parameter lets build
// pass size_t values, so an oversized value is rejected instead of being cut off.
void putU32(std::vector<uint8_t>& out, size_t at, uint64_t value) {
    if (value > std::numeric_limits<uint32_t>::max())
        throw std::invalid_argument("time-zone database too large");
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Rejects empty or over-long names, a leading or trailing "/", any "..", and any character other
// than ASCII letters, digits and "/_-+.". "America/New_York" and "Etc/GMT+5" pass.
bool validName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '/' || name.back() == '/' ||
        name.find("..") != std::string_view::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '/' || c == '_' || c == '-' || c == '+' || c == '.';
    });
}

bool setError(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    return false;
}

// Checks that [offset, offset + length) lies within [0, limit).
bool inRange(uint64_t offset, uint64_t length, uint64_t limit) {
    // Written as a subtraction so that offset + length is never formed. An empty range at the very
    // end passes: offset 100, length 0, limit 100.
    return offset <= limit && length <= limit - offset;
}

} // namespace

uint32_t crc32Ieee(std::span<const uint8_t> bytes) {
    // The 256-entry table is built once, on the first call; C++ initialises a function-local
    // static safely across threads.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::shared_ptr<const TzdbBundle> TzdbBundle::openBorrowed(std::span<const uint8_t> bytes,
                                                           std::string* error) {
    // Created with new because the constructor is private and make_shared could not reach it.
    std::shared_ptr<TzdbBundle> bundle(new TzdbBundle());
    bundle->m_bytes = bytes;
    if (!bundle->parse(error))
        return nullptr;
    return bundle;
}

std::shared_ptr<const TzdbBundle> TzdbBundle::openOwned(std::vector<uint8_t> bytes,
                                                        std::string* error) {
    std::shared_ptr<TzdbBundle> bundle(new TzdbBundle());
    bundle->m_owned = std::move(bytes);
    // m_bytes views m_owned's buffer. The bundle stays behind the shared_ptr and is only read
    // afterwards, so the view stays valid for the bundle's life.
    bundle->m_bytes = bundle->m_owned;
    if (!bundle->parse(error))
        return nullptr;
    return bundle;
}

bool TzdbBundle::parse(std::string* error) {
    const uint8_t* b = m_bytes.data();
    const uint64_t size = m_bytes.size();
    if (size < kHeaderSize || std::memcmp(b, kMagic, sizeof kMagic) != 0)
        return setError(error, "not a time-zone database file");
    // The declared size must equal the real size exactly, so a cut-off download fails here, and so
    // does a file with trailing bytes.
    if (readU32(b + 8) != size)
        return setError(error, "time-zone database file is truncated or too long");
    // The checksum covers everything from the zone count on. The magic, size and checksum fields
    // lie outside it; the size field is checked just above.
    if (readU32(b + 12) != crc32Ieee(m_bytes.subspan(16)))
        return setError(error, "time-zone database file is damaged (checksum)");
    const uint64_t zoneCount = readU32(b + 16), aliasCount = readU32(b + 20);
    const uint64_t stringsOffset = readU32(b + 24), stringsSize = readU32(b + 28);
    const uint64_t dataOffset = readU32(b + 32), dataSize = readU32(b + 36);
    const uint64_t versionOffset = readU32(b + 40), versionLength = readU32(b + 44);
    // Computed in 64 bits from 32-bit counts, so it cannot wrap. The conditions below require the
    // index, the strings and the data to follow one another in that order without overlapping, and
    // the version to lie inside the strings.
    const uint64_t indexEnd =
        kHeaderSize + zoneCount * kZoneEntrySize + aliasCount * kAliasEntrySize;
    if (zoneCount == 0 || indexEnd > stringsOffset || !inRange(stringsOffset, stringsSize, size) ||
        dataOffset < stringsOffset + stringsSize || !inRange(dataOffset, dataSize, size) ||
        !inRange(versionOffset, versionLength, stringsSize) || versionLength > 64)
        return setError(error, "time-zone database layout is inconsistent");
    const auto* strings = reinterpret_cast<const char*>(b + stringsOffset);
    m_version.assign(strings + versionOffset, versionLength);
    if (!std::all_of(m_version.begin(), m_version.end(), [](char c) { return c > ' ' && c < 127; }))
        return setError(error, "bad data version in time-zone database");

    // Name offsets are relative to the strings section and are range-checked before a view into it
    // is taken.
    auto readName = [&](const uint8_t* entry, std::string_view& name) {
        const uint64_t offset = readU32(entry), length = readU32(entry + 4);
        if (!inRange(offset, length, stringsSize))
            return false;
        name = std::string_view(strings + offset, length);
        return validName(name);
    };
    m_zones.resize(zoneCount);
    for (uint64_t i = 0; i < zoneCount; ++i) {
        const uint8_t* e = b + kHeaderSize + i * kZoneEntrySize;
        Entry& zone = m_zones[i];
        if (!readName(e, zone.name))
            return setError(error, "bad zone name in time-zone database");
        zone.dataOffset = readU32(e + 8);
        zone.dataLength = readU32(e + 12);
        // Here the zone's offset is relative to the data section. After the checks it becomes
        // absolute within the file, and it still fits 32 bits because it lies inside a file whose
        // size fits them.
        if (!inRange(zone.dataOffset, zone.dataLength, dataSize) ||
            !looksLikeTzif(m_bytes.subspan(dataOffset + zone.dataOffset, zone.dataLength)))
            return setError(error, "bad zone data for " + std::string(zone.name));
        zone.dataOffset += static_cast<uint32_t>(dataOffset);
        // Strictly increasing names make the binary searches in find valid and rule out a name
        // listed twice within the zone index.
        if (i > 0 && !(m_zones[i - 1].name < zone.name))
            return setError(error, "zone index of time-zone database is not sorted");
    }
    m_aliases.resize(aliasCount);
    for (uint64_t i = 0; i < aliasCount; ++i) {
        const uint8_t* e = b + kHeaderSize + zoneCount * kZoneEntrySize + i * kAliasEntrySize;
        Entry& alias = m_aliases[i];
        if (!readName(e, alias.name))
            return setError(error, "bad alias name in time-zone database");
        const uint32_t target = readU32(e + 8);
        if (target >= zoneCount)
            return setError(error, "alias without zone: " + std::string(alias.name));
        // An alias carries its zone's absolute range directly, so a lookup never goes back through
        // the zone index.
        alias.dataOffset = m_zones[target].dataOffset;
        alias.dataLength = m_zones[target].dataLength;
        if (i > 0 && !(m_aliases[i - 1].name < alias.name))
            return setError(error, "alias index of time-zone database is not sorted");
        // Together with the sort checks, this makes every name unique across both indexes.
        if (std::binary_search(m_zones.begin(), m_zones.end(), alias,
                               [](const Entry& a, const Entry& b) { return a.name < b.name; }))
            return setError(error, "name listed twice: " + std::string(alias.name));
    }
    return true;
}

// Zones are searched before aliases. parse keeps names unique across both lists, so this order
// never changes which entry is found.
const TzdbBundle::Entry* TzdbBundle::find(std::string_view id) const {
    auto byName = [](const Entry& e, std::string_view name) {
        return e.name < name;
    };
    for (const auto* list : {&m_zones, &m_aliases}) {
        const auto it = std::lower_bound(list->begin(), list->end(), id, byName);
        if (it != list->end() && it->name == id)
            return &*it;
    }
    return nullptr;
}

std::optional<std::span<const uint8_t>> TzdbBundle::zoneData(std::string_view id) const {
    const Entry* e = find(id);
    if (!e)
        return std::nullopt;
    return m_bytes.subspan(e->dataOffset, e->dataLength);
}

std::vector<std::string> TzdbBundle::identifiers() const {
    std::vector<std::string> ids;
    ids.reserve(m_zones.size() + m_aliases.size());
    for (const auto* list : {&m_zones, &m_aliases})
        for (const Entry& e : *list)
            ids.emplace_back(e.name);
    // Each list is sorted on its own, but zones and aliases interleave, so the merged list needs
    // its own sort.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Only zones are decoded, because every alias shares a zone's bytes.
bool TzdbBundle::validateAllZones(std::string* error) const {
    for (const Entry& zone : m_zones) {
        std::string why;
        if (!TimeZone::fromTzifBytes(std::string(zone.name), m_bytes.data() + zone.dataOffset,
                                     zone.dataLength, &why))
            return setError(error, "zone " + std::string(zone.name) + ": " + why);
    }
    return true;
}

// A second call with the same id replaces the earlier bytes; addAlias likewise replaces an earlier
// target.
void TzdbBundleWriter::addZone(std::string id, std::vector<uint8_t> tzif) {
    m_zones[std::move(id)] = std::move(tzif);
}

void TzdbBundleWriter::addAlias(std::string id, std::string targetId) {
    m_aliases[std::move(id)] = std::move(targetId);
}

std::vector<uint8_t> TzdbBundleWriter::build() const {
    if (m_zones.empty())
        throw std::invalid_argument("no zones");
    // The version goes first into the strings, which is why its offset is written as 0 below.
    std::string strings = m_version;
    std::vector<uint8_t> data;
    std::map<std::string, uint32_t> zoneIndex;
    struct Ref {
        size_t offset, length;
    };
    std::vector<Ref> zoneNames, aliasNames;
    std::vector<Ref> zoneData;
    // std::map iterates in std::string order, which compares bytes as unsigned values. That
    // matches the string_view comparison parse uses to require sorted indexes.
    for (const auto& [name, bytes] : m_zones) {
        if (!validName(name))
            throw std::invalid_argument("bad zone name: " + name);
        zoneIndex[name] = static_cast<uint32_t>(zoneNames.size());
        zoneNames.push_back({strings.size(), name.size()});
        strings += name;
        zoneData.push_back({data.size(), bytes.size()});
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    std::vector<uint32_t> aliasTargets;
    for (const auto& [name, target] : m_aliases) {
        // An alias may point only at a zone, not at another alias, and may not share a zone's
        // name, since parse would reject that.
        if (!validName(name) || m_zones.count(name))
            throw std::invalid_argument("bad or duplicate alias: " + name);
        const auto it = zoneIndex.find(target);
        if (it == zoneIndex.end())
            throw std::invalid_argument("alias " + name + " names no zone: " + target);
        aliasNames.push_back({strings.size(), name.size()});
        aliasTargets.push_back(it->second);
        strings += name;
    }
    // For one zone "UTC" of 100 bytes, no alias and a five-character version: the strings start at
    // 48 + 16 = 64 and hold 8 bytes, so the data starts at 72 and the file is 172 bytes.
    const size_t stringsOffset =
        kHeaderSize + zoneNames.size() * kZoneEntrySize + aliasNames.size() * kAliasEntrySize;
    const size_t dataOffset = stringsOffset + strings.size();
    std::vector<uint8_t> out(dataOffset + data.size());
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    putU32(out, 8, out.size());
    putU32(out, 16, zoneNames.size());
    putU32(out, 20, aliasNames.size());
    putU32(out, 24, stringsOffset);
    putU32(out, 28, strings.size());
    putU32(out, 32, dataOffset);
    putU32(out, 36, data.size());
    putU32(out, 40, 0);
    putU32(out, 44, m_version.size());
    size_t at = kHeaderSize;
    for (size_t i = 0; i < zoneNames.size(); ++i, at += kZoneEntrySize) {
        putU32(out, at, zoneNames[i].offset);
        putU32(out, at + 4, zoneNames[i].length);
        putU32(out, at + 8, zoneData[i].offset);
        putU32(out, at + 12, zoneData[i].length);
    }
    for (size_t i = 0; i < aliasNames.size(); ++i, at += kAliasEntrySize) {
        putU32(out, at, aliasNames[i].offset);
        putU32(out, at + 4, aliasNames[i].length);
        putU32(out, at + 8, aliasTargets[i]);
    }
    std::memcpy(out.data() + stringsOffset, strings.data(), strings.size());
    if (!data.empty())
        std::memcpy(out.data() + dataOffset, data.data(), data.size());
    // Computed last, once every byte from offset 16 on is in place.
    putU32(out, 12, crc32Ieee(std::span<const uint8_t>(out).subspan(16)));
    return out;
}

} // namespace zonara::net::tz
