/*
 * Reads the binary place database into the global PlaceList and CountryList and answers lookups
 * over them. DbReader is a cursor whose first failure is kept and fails every later read, so the
 * parsers can read field after field and check only the optionals. readTexts fills fields listed
 * as member pointers in file order. Places with a zone id take offsets from a ZoneOffsetSource
 * through a per-parse cache. LoadPlaceDatabase frees the lists, reads and parses the file, and on
 * failure shows an error and ends the process through a replaceable exit hook.
 */
#include "services/PlaceDatabase.h"

#include "platform/Dialogs.h"
#include "platform/FileRead.h"
#include "platform/Translations.h"
#include "services/ZRGlobal.h"
#include "services/ZRNetInterface.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <utility>

namespace zonara {

std::vector<TPlaceRec> PlaceList;
std::vector<TCountryRec> CountryList;
TPlaceRec* CurrentPlace = nullptr;
TCountryRec* CurrentCountry = nullptr;

namespace {

// The memcpy reads below take the host's byte order as the file's, so only little-endian hosts are
// accepted.
static_assert(std::endian::native == std::endian::little, "the file is little-endian");

constexpr std::size_t HeaderBytes = 8;
// Five 7-bit groups carry 35 bits, enough for any length checked against MaxDbStringBytes.
constexpr int MaxLengthBytes = 5;
// The shipped file is under 1 MB; a file this large is not a place database.
constexpr uint64_t MaxDatabaseBytes = uint64_t(64) << 20;

// A function-local static exists before first use, whatever the static initialisation order. An
// empty function means no hook is installed.
std::function<void(int)>& exitHandler() {
    static std::function<void(int)> handler;
    return handler;
}

// The hook runs first. Should it return, std::exit still ends the process, which keeps
// [[noreturn]] true.
[[noreturn]] void endProcess(int exitCode) {
    if (exitHandler())
        exitHandler()(exitCode);
    std::exit(exitCode);
}

// The translated message takes the path as %1. Any detail follows after a blank line, and a
// missing file passes none.
[[noreturn]] void failFatally(const std::string& path, const std::string& detail) {
    std::string text = platform::FillArgs(
        platform::TranslateText("PlaceDatabase", "Error locating or reading the Zonara database "
                                                 "file (%1); cannot proceed."),
        {path});
    if (!detail.empty())
        text += "\n\n" + detail;
    platform::showMessage(platform::MessageKind::Error, text);
    endProcess(EXIT_FAILURE);
}

// The text fields of a place before and after its coordinates and offsets.
using PlaceText = std::string TPlaceRec::*;
// These arrays list text fields in the order the file stores them. Reordering an entry changes
// which field each text lands in.
constexpr PlaceText PlaceNamesBeforePosition[] = {&TPlaceRec::Country, &TPlaceRec::ISO3166Code,
                                                  &TPlaceRec::State, &TPlaceRec::StateCode,
                                                  &TPlaceRec::Name};
constexpr PlaceText PlaceLocationIds[] = {&TPlaceRec::LocIDW, &TPlaceRec::LocIDA,
                                          &TPlaceRec::LocIDY, &TPlaceRec::LocIDO};
constexpr PlaceText PlaceTrailingTexts[] = {
    &TPlaceRec::ICC,     &TPlaceRec::AreaCode, &TPlaceRec::AP1Name, &TPlaceRec::AP1IATA,
    &TPlaceRec::AP1ICAO, &TPlaceRec::AP1Dist,  &TPlaceRec::AP2Name, &TPlaceRec::AP2IATA,
    &TPlaceRec::AP2ICAO, &TPlaceRec::AP2Dist,  &TPlaceRec::AP3Name, &TPlaceRec::AP3IATA,
    &TPlaceRec::AP3ICAO, &TPlaceRec::AP3Dist,  &TPlaceRec::AP4Name, &TPlaceRec::AP4IATA,
    &TPlaceRec::AP4ICAO, &TPlaceRec::AP4Dist,  &TPlaceRec::AP5Name, &TPlaceRec::AP5IATA,
    &TPlaceRec::AP5ICAO, &TPlaceRec::AP5Dist};

using CountryText = std::string TCountryRec::*;
constexpr CountryText CountryTexts[] = {
    &TCountryRec::ISO3166Code,     &TCountryRec::Name,         &TCountryRec::Capital,
    &TCountryRec::Population,      &TCountryRec::CurrencyCode, &TCountryRec::Currency,
    &TCountryRec::CurrencyUnicode, &TCountryRec::Languages,    &TCountryRec::DriveSide};

// Stops at the first failed text. Earlier fields are already filled, but the caller discards the
// whole parse on false.
template <typename Record, std::size_t N>
bool readTexts(DbReader& reader, Record& record, std::string Record::*const (&fields)[N]) {
    for (auto field : fields) {
        std::optional<std::string> text = ReadDbString(reader);
        if (!text)
            return false;
        record.*field = std::move(*text);
    }
    return true;
}

// Zone offsets asked once per zone id and load.
class ZoneOffsetCache {
public:
    // Holds a reference to source, which must outlive the cache. ParsePlaceDatabase keeps both
    // within one call.
    ZoneOffsetCache(const ZoneOffsetSource& source, int year) : m_source(source), m_year(year) {}

    // A nullopt answer is cached too, so an unresolved zone is asked only once. An empty source
    // gives nullopt for every zone.
    std::optional<ZoneOffsets> get(const std::string& zoneId) {
        auto found = m_cache.find(zoneId);
        if (found == m_cache.end()) {
            std::optional<ZoneOffsets> offsets;
            if (m_source)
                offsets = m_source(zoneId, m_year);
            found = m_cache.emplace(zoneId, offsets).first;
        }
        return found->second;
    }

private:
    const ZoneOffsetSource& m_source;
    int m_year;
    std::map<std::string, std::optional<ZoneOffsets>> m_cache;
};

// Fills a record in place: a moved record costs as much as reading it.
bool readPlace(DbReader& reader, ZoneOffsetCache& zones, TPlaceRec& place) {
    // Each read needs the previous one to have succeeded, because the reader's first failure fails
    // everything after it. Record fields are assigned only after their group has been read.
    std::optional<int32_t> id = reader.readInt32();
    std::optional<uint8_t> region = reader.readByte();
    if (!id || !region || !readTexts(reader, place, PlaceNamesBeforePosition))
        return false;
    place.ZRID = *id;
    place.Region = *region;

    std::optional<double> latitude = reader.readDouble();
    std::optional<double> longitude = reader.readDouble();
    if (!latitude || !longitude || !readTexts(reader, place, PlaceLocationIds))
        return false;
    place.Latitude = *latitude;
    place.Longitude = *longitude;

    std::optional<double> utcOffset = reader.readDouble();
    std::optional<double> dstOffset = reader.readDouble();
    std::optional<std::string> zoneId;
    // The zone id is read only when both offsets were read; otherwise the reader has already
    // failed.
    if (utcOffset && dstOffset)
        zoneId = ReadDbString(reader);
    if (!zoneId)
        return false;
    place.UTCOffset = *utcOffset;
    place.DSTOffset = *dstOffset;
    place.TimeZoneId = std::move(*zoneId);
    // With an empty zone id, or a source that answers nullopt, the offsets stored in the file stay
    // in place.
    if (!place.TimeZoneId.empty()) {
        if (std::optional<ZoneOffsets> offsets = zones.get(place.TimeZoneId)) {
            place.UTCOffset = offsets->utcOffset;
            place.DSTOffset = offsets->dstOffset;
        }
    }

    return readTexts(reader, place, PlaceTrailingTexts);
}

std::optional<TCountryRec> readCountry(DbReader& reader, std::vector<std::string>& warnings) {
    TCountryRec country;
    if (!readTexts(reader, country, CountryTexts))
        return std::nullopt;
    // Kept so that a warning points at the size field rather than past it.
    const std::size_t sizeOffset = reader.offset();
    std::optional<int32_t> flagSize = reader.readInt32();
    if (!flagSize)
        return std::nullopt;
    // Example: size -4 adds "negative flag size -4 of country "AB" read as no flag". FlagSize
    // stays 0 and no bytes are consumed.
    if (*flagSize < 0) {
        // The format defines this as "no flag"; say so, since a writer never means it.
        warnings.push_back(DbReadError{reader.fileName(), sizeOffset,
                                       "negative flag size " + std::to_string(*flagSize) +
                                           " of country \"" + country.ISO3166Code +
                                           "\" read as no flag"}
                               .describe());
    } else if (*flagSize > 0) {
        // readBytes checks the remaining length before allocating, so an oversized size fails the
        // reader instead of reserving memory.
        std::optional<std::vector<uint8_t>> flag = reader.readBytes(std::size_t(*flagSize));
        if (!flag)
            return std::nullopt;
        country.FlagSize = *flagSize;
        country.FlagBytes = std::move(*flag);
    }
    return country;
}

// The local calendar year passed to the zone source. localtime_r is the POSIX reentrant form.
int currentLocalYear() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

} // namespace

std::string DbReadError::describe() const {
    return fileName + ": offset " + std::to_string(offset) + ": " + reason;
}

DbReader::DbReader(std::span<const uint8_t> bytes, std::string fileName)
    : m_bytes(bytes), m_fileName(std::move(fileName)) {}

// The first error wins, so the reported offset is where reading first went wrong.
void DbReader::fail(std::size_t at, std::string reason) {
    if (!m_error)
        m_error = DbReadError{m_fileName, at, std::move(reason)};
}

// Once failed, even skip(0) fails. Comparing count with remaining() before moving the offset means
// the offset can never pass the end or overflow.
bool DbReader::skip(std::size_t count) {
    if (m_error)
        return false;
    if (count > remaining()) {
        fail(m_offset, "file ends " + std::to_string(remaining()) + " bytes into a field of " +
                           std::to_string(count) + " bytes");
        return false;
    }
    m_offset += count;
    return true;
}

// start is captured before skip, because skip moves the offset.
std::optional<std::vector<uint8_t>> DbReader::readBytes(std::size_t count) {
    const std::size_t start = m_offset;
    if (!skip(count))
        return std::nullopt;
    return std::vector<uint8_t>(m_bytes.begin() + std::ptrdiff_t(start),
                                m_bytes.begin() + std::ptrdiff_t(start + count));
}

std::optional<std::string> DbReader::readText(std::size_t count) {
    const std::size_t start = m_offset;
    if (!skip(count))
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(m_bytes.data()) + start, count);
}

std::optional<uint8_t> DbReader::readByte() {
    const std::size_t start = m_offset;
    if (!skip(1))
        return std::nullopt;
    return m_bytes[start];
}

std::optional<int32_t> DbReader::readInt32() {
    const std::size_t start = m_offset;
    if (!skip(sizeof(int32_t)))
        return std::nullopt;
    int32_t value;
    std::memcpy(&value, m_bytes.data() + start, sizeof value);
    return value;
}

std::optional<double> DbReader::readDouble() {
    const std::size_t start = m_offset;
    if (!skip(sizeof(double)))
        return std::nullopt;
    double value;
    std::memcpy(&value, m_bytes.data() + start, sizeof value);
    return value;
}

// Low group first. Example: 0x85 0x02 gives 5 | (2 << 7) = 261, which ReadDbString then rejects as
// more than 256. Five bytes with the high bit still set fail at the length's first byte.
std::optional<uint64_t> ReadDbLength(DbReader& reader) {
    const std::size_t start = reader.offset();
    uint64_t length = 0;
    for (int i = 0; i < MaxLengthBytes; ++i) {
        std::optional<uint8_t> byte = reader.readByte();
        if (!byte)
            return std::nullopt;
        length |= uint64_t(*byte & 0x7F) << (7 * i);
        if ((*byte & 0x80) == 0)
            return length;
    }
    reader.fail(start, "text length longer than five bytes");
    return std::nullopt;
}

// start is kept so that an overlong length is reported at its own offset.
std::optional<std::string> ReadDbString(DbReader& reader) {
    const std::size_t start = reader.offset();
    std::optional<uint64_t> length = ReadDbLength(reader);
    if (!length)
        return std::nullopt;
    if (*length > MaxDbStringBytes) {
        reader.fail(start, "text of " + std::to_string(*length) + " bytes, more than " +
                               std::to_string(MaxDbStringBytes));
        return std::nullopt;
    }
    return reader.readText(std::size_t(*length));
}

// Example: offsetNow 2 with dstOffset 1 on daylight saving gives utcOffset 1. Off daylight saving
// it stays 2.
ZoneOffsets StandardZoneOffsets(double offsetNow, double dstOffset, bool onDst) {
    return {onDst ? offsetNow - dstOffset : offsetNow, dstOffset};
}

// Three queries per call. The cache in ParsePlaceDatabase makes it one call per distinct zone.
std::optional<ZoneOffsets> NetZoneOffsets(const std::string& zoneId, int year) {
    const double dstOffset = NetTimeZoneOffsetDST(zoneId, year);
    const double offsetNow = NetTimeZoneOffsetFromUTC(zoneId);
    return StandardZoneOffsets(offsetNow, dstOffset, NetIsDaylightSavingTime(zoneId));
}

PlaceDatabaseParse ParsePlaceDatabase(std::span<const uint8_t> bytes, const std::string& fileName,
                                      const ZoneOffsetSource& offsets, int year) {
    PlaceDatabaseParse result;
    DbReader reader(bytes, fileName);
    ZoneOffsetCache zones(offsets, year);
    // Copies the reader's error and drops every record read so far, so a damaged file never yields
    // a partial list.
    auto damaged = [&]() {
        result.error = reader.error();
        result.content = {};
        return result;
    };

    // The result is ignored. A file shorter than the header leaves the reader failed, and the
    // place-count read below then fails too.
    reader.skip(HeaderBytes);
    std::optional<int32_t> placeCount = reader.readInt32();
    if (!placeCount)
        return damaged();
    // Room for every record at once (a record takes well over 32 bytes, so a damaged count
    // cannot ask for more than the file could hold).
    result.content.places.reserve(
        std::min<std::size_t>(std::size_t(std::max(*placeCount, 0)), bytes.size() / 32));
    for (int32_t i = 0; i < *placeCount; ++i) {
        // The record is filled in the vector slot itself, so no move is needed after reading it.
        if (!readPlace(reader, zones, result.content.places.emplace_back()))
            return damaged();
    }

    std::optional<int32_t> countryCount = reader.readInt32();
    if (!countryCount)
        return damaged();
    // A negative count reads no countries.
    for (int32_t i = 0; i < *countryCount; ++i) {
        std::optional<TCountryRec> country = readCountry(reader, result.content.warnings);
        if (!country)
            return damaged();
        result.content.countries.push_back(std::move(*country));
    }
    return result;
}

// The pointers are cleared before the vectors, so they never point into freed storage.
void FreePlaceDatabase() {
    CurrentPlace = nullptr;
    CurrentCountry = nullptr;
    PlaceList.clear();
    CountryList.clear();
}

void LoadPlaceDatabase() {
    LoadPlaceDatabase(GetCommonDataPath() + "Zonara.db");
}

void LoadPlaceDatabase(const std::string& path, const ZoneOffsetSource& offsets) {
    FreePlaceDatabase();
    // MaxDatabaseBytes bounds how much is read. A missing file gets the message without a detail
    // line.
    const platform::TFileRead read = platform::ReadWholeFile(path, MaxDatabaseBytes);
    if (!read.ok())
        failFatally(path, read.missing ? std::string() : path + ": " + read.problem + ".");

    PlaceDatabaseParse parsed = ParsePlaceDatabase(read.bytes, path, offsets, currentLocalYear());
    if (parsed.error)
        failFatally(path, parsed.error->describe());
    for (const std::string& warning : parsed.content.warnings)
        std::cerr << warning << '\n';
    // The globals change only after a complete parse; on a failure the lists stay empty from
    // FreePlaceDatabase.
    PlaceList = std::move(parsed.content.places);
    CountryList = std::move(parsed.content.countries);
}

// Example: Name "Lyon", StateCode "", ISO3166Code "FR" gives "Lyon, FR".
std::string PlaceDisplayName(const TPlaceRec& place) {
    if (!place.StateCode.empty())
        return place.Name + ", " + place.StateCode;
    if (!place.ISO3166Code.empty())
        return place.Name + ", " + place.ISO3166Code;
    return place.Name;
}

std::string GetPlaceDisplayName() {
    return CurrentPlace ? PlaceDisplayName(*CurrentPlace) : std::string();
}

// Linear scan. CurrentCountry moves on every step, so after a miss it is the last record, or
// unchanged for an empty list.
int FindCountryByISO(const std::string& code) {
    for (std::size_t i = 0; i < CountryList.size(); ++i) {
        CurrentCountry = &CountryList[i];
        if (CountryList[i].ISO3166Code == code)
            return int(i);
    }
    return -1;
}

// Bounds are checked before the pointer is taken. CurrentPlace is set even when the zone id is
// empty and false is returned.
bool IsPlaceOnDST(int index) {
    if (index < 0 || std::size_t(index) >= PlaceList.size())
        return false;
    CurrentPlace = &PlaceList[std::size_t(index)];
    if (CurrentPlace->TimeZoneId.empty())
        return false;
    return NetIsDaylightSavingTime(CurrentPlace->TimeZoneId);
}

// std::exchange installs the new handler and keeps the old one. The destructor puts it back, so
// nested scopes restore in reverse order.
ScopedPlaceDatabaseExitForTesting::ScopedPlaceDatabaseExitForTesting(
    std::function<void(int)> handler)
    : m_previous(std::exchange(exitHandler(), std::move(handler))) {}

ScopedPlaceDatabaseExitForTesting::~ScopedPlaceDatabaseExitForTesting() {
    exitHandler() = std::move(m_previous);
}

} // namespace zonara
