#pragma once
// The time-zone database file ("*.nzd"): every zone of a zoneinfo tree as its TZif bytes in
// one file, with a sorted index, the links as aliases and the data version ("2026f").
//
// Layout, integers little-endian, offsets from the start of the file:
//   0  char[8] magic "ZRTZDB1\n"
//   8  u32 file size              12 u32 CRC-32 (IEEE) of bytes 16..size
//   16 u32 zone count Z           20 u32 alias count A
//   24 u32 strings offset         28 u32 strings size
//   32 u32 data offset            36 u32 data size
//   40 u32 version offset         44 u32 version length   (within the strings)
//   48 Z zone entries  {u32 name offset, u32 name length, u32 data offset, u32 data length}
//      A alias entries {u32 name offset, u32 name length, u32 zone index}
//      strings (names, version; no terminators), then data (TZif files)
// Names are sorted by byte value within each index; a name appears once across both.
// A file that is truncated, damaged or inconsistent in any of these is rejected as a whole.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zonara::net::tz {

class TzdbBundle {
public:
    // Opens bytes that outlive the bundle (the built-in database).
    static std::shared_ptr<const TzdbBundle> openBorrowed(std::span<const uint8_t> bytes,
                                                          std::string* error = nullptr);
    // Opens bytes the bundle then owns (a file read from disk).
    static std::shared_ptr<const TzdbBundle> openOwned(std::vector<uint8_t> bytes,
                                                       std::string* error = nullptr);

    const std::string& dataVersion() const { return m_version; }
    size_t zoneCount() const { return m_zones.size(); }
    size_t aliasCount() const { return m_aliases.size(); }
    // The TZif bytes of a zone or alias; nullopt for an unknown identifier (case matters).
    std::optional<std::span<const uint8_t>> zoneData(std::string_view id) const;
    bool contains(std::string_view id) const { return zoneData(id).has_value(); }
    // Every identifier, zones and aliases, sorted.
    std::vector<std::string> identifiers() const;
    // Decodes every zone; false with the first defect in `error`.
    bool validateAllZones(std::string* error = nullptr) const;

private:
    struct Entry {
        std::string_view name;
        uint32_t dataOffset = 0;
        uint32_t dataLength = 0;
    };
    TzdbBundle() = default;
    bool parse(std::string* error);
    const Entry* find(std::string_view id) const;

    std::vector<uint8_t> m_owned;
    std::span<const uint8_t> m_bytes;
    std::string m_version;
    std::vector<Entry> m_zones;   // sorted by name
    std::vector<Entry> m_aliases; // sorted by name, data of their zone
};

// Builds a bundle file.
class TzdbBundleWriter {
public:
    void setDataVersion(std::string version) { m_version = std::move(version); }
    void addZone(std::string id, std::vector<uint8_t> tzif);
    void addAlias(std::string id, std::string targetId);
    // The file bytes; throws std::invalid_argument for an alias without its zone, a name
    // given twice, or sizes beyond the format's 32-bit fields.
    std::vector<uint8_t> build() const;

private:
    std::string m_version;
    std::map<std::string, std::vector<uint8_t>> m_zones;
    std::map<std::string, std::string> m_aliases;
};

// CRC-32 (IEEE 802.3, as zlib computes it).
uint32_t crc32Ieee(std::span<const uint8_t> bytes);

} // namespace zonara::net::tz
