#pragma once
// The place and country database "Zonara.db": a read-only binary file of place records
// (cities and special zones with coordinates and IANA zone ids) and country records (facts
// and a PNG flag). Loaded once per process into PlaceList and CountryList; texts stay UTF-8.
//
// File layout (little-endian, no padding): 8 header bytes (ignored), int32 place count,
// the place records, int32 country count, the country records. Every text is a LEB128 byte
// length (at most five bytes) followed by that many bytes of UTF-8, at most 256 bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zonara {

// Region groups, the top level of the place tree, in file value order.
inline constexpr std::array<const char*, 11> PlaceRegionNames = {
    "Africa",      "Asia",    "Canada",        "Caribbean",     "Central America/Mexico", "Europe",
    "Middle East", "Oceania", "South America", "United States", "Special Time Zones"};

struct TPlaceRec {
    int32_t ZRID = 0;
    uint8_t Region = 0; // index into PlaceRegionNames
    std::string Country;
    std::string ISO3166Code; // two letters; links to TCountryRec::ISO3166Code
    std::string State;
    std::string StateCode;
    std::string Name;
    double Latitude = 0;  // degrees, north positive
    double Longitude = 0; // degrees, east positive
    std::string LocIDW;
    std::string LocIDA;
    std::string LocIDY;
    std::string LocIDO;
    double UTCOffset = 0;   // hours, the zone's standard offset
    double DSTOffset = 0;   // hours of daylight saving this year
    std::string TimeZoneId; // IANA id; empty keeps the stored offsets
    std::string ICC;
    std::string AreaCode;
    std::string AP1Name, AP1IATA, AP1ICAO, AP1Dist;
    std::string AP2Name, AP2IATA, AP2ICAO, AP2Dist;
    std::string AP3Name, AP3IATA, AP3ICAO, AP3Dist;
    std::string AP4Name, AP4IATA, AP4ICAO, AP4Dist;
    std::string AP5Name, AP5IATA, AP5ICAO, AP5Dist;
};

struct TCountryRec {
    std::string ISO3166Code;
    std::string Name;
    std::string Capital;
    std::string Population;
    std::string CurrencyCode;
    std::string Currency;
    std::string CurrencyUnicode;
    std::string Languages;
    std::string DriveSide;
    int32_t FlagSize = 0;           // bytes in FlagBytes; 0 without a flag
    std::vector<uint8_t> FlagBytes; // PNG image, empty without a flag
};

// The loaded database, in file order. A place's index + 1 is its place number in the
// settings. Records are never added after loading, so pointers into the lists stay valid
// until the next LoadPlaceDatabase or FreePlaceDatabase.
extern std::vector<TPlaceRec> PlaceList;
extern std::vector<TCountryRec> CountryList;
// The record the last lookup selected, or null. Not owning.
extern TPlaceRec* CurrentPlace;
extern TCountryRec* CurrentCountry;

// Longest text the format allows, in bytes.
inline constexpr std::size_t MaxDbStringBytes = 256;

// A damaged file: where reading stopped and why.
struct DbReadError {
    std::string fileName;
    std::uint64_t offset = 0; // byte offset of the field that could not be read
    std::string reason;
    std::string describe() const; // "<file>: offset <n>: <reason>"
};

// A bounds-checked cursor over the file's bytes. Every read either succeeds completely or
// leaves an error (and then fails every later read); nothing is read past the end.
class DbReader {
public:
    DbReader(std::span<const uint8_t> bytes, std::string fileName);

    bool skip(std::size_t count);
    std::optional<int32_t> readInt32();
    std::optional<uint8_t> readByte();
    std::optional<double> readDouble();
    std::optional<std::vector<uint8_t>> readBytes(std::size_t count);
    std::optional<std::string> readText(std::size_t count); // bytes as they are

    std::size_t offset() const { return m_offset; }
    std::size_t remaining() const { return m_bytes.size() - m_offset; }
    const std::optional<DbReadError>& error() const { return m_error; }
    const std::string& fileName() const { return m_fileName; }
    // Records the first error at the given offset; later calls keep the first.
    void fail(std::size_t at, std::string reason);

private:
    std::span<const uint8_t> m_bytes;
    std::string m_fileName;
    std::size_t m_offset = 0;
    std::optional<DbReadError> m_error;
};

// The LEB128 length of a text. Fails (with the error left in the reader) when the file ends
// inside it or when the fifth byte still announces another one.
std::optional<uint64_t> ReadDbLength(DbReader& reader);
// A text of at most MaxDbStringBytes bytes, kept as UTF-8. Fails on a longer length or one
// that runs past the end of the file.
std::optional<std::string> ReadDbString(DbReader& reader);

// A zone's offsets in hours: the standard offset and this year's daylight saving.
struct ZoneOffsets {
    double utcOffset = 0;
    double dstOffset = 0;
};
// Offsets for a zone id and year; nullopt keeps the offsets stored in the file.
using ZoneOffsetSource = std::function<std::optional<ZoneOffsets>(const std::string&, int)>;

// The standard offset from the offset in force now: during daylight saving the saving is
// taken off, so UTCOffset means the same all year.
ZoneOffsets StandardZoneOffsets(double offsetNow, double dstOffset, bool onDst);
// Offsets through the ZRNet binding (three queries per zone).
std::optional<ZoneOffsets> NetZoneOffsets(const std::string& zoneId, int year);

struct PlaceDatabaseContent {
    std::vector<TPlaceRec> places;
    std::vector<TCountryRec> countries;
    std::vector<std::string> warnings; // harmless oddities, e.g. a negative flag size
};

// Parses a whole file. On damage returns the error and no records: callers need complete
// lists, and place numbers are positions, so a partial list would silently renumber places.
// Offsets of places with a zone id come from `offsets` for `year` (each zone asked once).
struct PlaceDatabaseParse {
    PlaceDatabaseContent content;
    std::optional<DbReadError> error;
};
PlaceDatabaseParse ParsePlaceDatabase(std::span<const uint8_t> bytes, const std::string& fileName,
                                      const ZoneOffsetSource& offsets, int year);

// Fills PlaceList and CountryList from "<common data folder>/Zonara.db".
void LoadPlaceDatabase();
// Same from a given file. A missing or unreadable file shows "Error locating or reading the
// Zonara database file (<path>); cannot proceed." plus a line saying what is wrong with the
// file ("<path>: it is a folder, not a file."), and ends the process; a damaged file shows
// the same text plus a line with the offset and reason, and ends the process too.
// Warnings go to stderr.
void LoadPlaceDatabase(const std::string& path, const ZoneOffsetSource& offsets = NetZoneOffsets);
// Empties both lists and clears CurrentPlace and CurrentCountry.
void FreePlaceDatabase();

// Name + ", " + StateCode, else Name + ", " + ISO3166Code, else Name.
std::string PlaceDisplayName(const TPlaceRec& place);
// PlaceDisplayName of CurrentPlace; "" when there is none.
std::string GetPlaceDisplayName();
// Index of the first country whose code equals `code` exactly (case-sensitive), or -1.
// CurrentCountry is left at the last record examined.
int FindCountryByISO(const std::string& code);
// Selects PlaceList[index] as CurrentPlace and tells whether its zone is on daylight saving
// now. False (and CurrentPlace untouched) for an index outside the list.
bool IsPlaceOnDST(int index);

// Test hook: while installed, the fatal end of LoadPlaceDatabase calls `handler` instead of
// ending the process. The handler must not return (throw from it).
class ScopedPlaceDatabaseExitForTesting {
public:
    explicit ScopedPlaceDatabaseExitForTesting(std::function<void(int exitCode)> handler);
    ~ScopedPlaceDatabaseExitForTesting();
    ScopedPlaceDatabaseExitForTesting(const ScopedPlaceDatabaseExitForTesting&) = delete;
    ScopedPlaceDatabaseExitForTesting& operator=(const ScopedPlaceDatabaseExitForTesting&) = delete;

private:
    std::function<void(int)> m_previous;
};

} // namespace zonara
