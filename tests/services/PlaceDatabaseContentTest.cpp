// Checks the shipped data/Zonara.db: every record usable, and the reader robust on it.

#include "services/PlaceDatabase.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace zonara {
namespace {

// Returns the whole file as bytes. A missing file gives an empty vector, which ParsePlaceDatabase
// then reports as an error.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// ZONARA_SOURCE_DIR is defined by the build.
const std::string ShippedDb = std::string(ZONARA_SOURCE_DIR) + "/data/Zonara.db";
const std::string ZoneInfo = "/usr/share/zoneinfo/";

// Refuses an empty id or any id containing "..", so the path cannot leave the zoneinfo folder.
// Then it checks for the four-byte TZif magic that starts compiled zone files.
bool isTzif(const std::string& zone) {
    if (zone.empty() || zone.find("..") != std::string::npos)
        return false;
    std::ifstream file(ZoneInfo + zone, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, 4) && std::string(magic, 4) == "TZif";
}

// Width and height from a PNG's IHDR chunk; {0, 0} when it is no PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::vector<uint8_t>& png) {
    static const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 24 || !std::equal(std::begin(signature), std::end(signature), png.begin()))
        return {0, 0};
    auto be32 = [&](std::size_t at) {
        return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 |
               png[at + 3];
    };
    return {be32(16), be32(20)};
}

class ShippedPlaceDatabase : public ::testing::Test {
protected:
    // The shipped file is read and parsed once for the whole suite. The static pointers hold the
    // results until TearDownTestSuite.
    static void SetUpTestSuite() {
        bytes = new std::vector<uint8_t>(readFile(ShippedDb));
        parsed = new PlaceDatabaseParse(ParsePlaceDatabase(*bytes, ShippedDb, {}, 2026));
    }
    static void TearDownTestSuite() {
        delete parsed;
        delete bytes;
    }
    static const std::vector<TPlaceRec>& places() { return parsed->content.places; }
    static const std::vector<TCountryRec>& countries() { return parsed->content.countries; }
    static std::vector<uint8_t>* bytes;
    static PlaceDatabaseParse* parsed;
};
std::vector<uint8_t>* ShippedPlaceDatabase::bytes = nullptr;
PlaceDatabaseParse* ShippedPlaceDatabase::parsed = nullptr;

TEST_F(ShippedPlaceDatabase, ReadsCleanly) {
    // The streamed describe() is evaluated only when the assertion fails, which is when error
    // holds a value.
    ASSERT_FALSE(parsed->error) << parsed->error->describe();
    EXPECT_TRUE(parsed->content.warnings.empty());
    EXPECT_GE(places().size(), 2000u);
    EXPECT_GE(countries().size(), 249u);
}

TEST_F(ShippedPlaceDatabase, EveryPlaceHasAKnownZoneCountryAndPosition) {
    std::set<std::string> codes;
    for (const TCountryRec& country : countries())
        codes.insert(country.ISO3166Code);
    std::map<int, int> perRegion;
    std::set<std::string> displayNames;
    for (std::size_t i = 0; i < places().size(); ++i) {
        const TPlaceRec& place = places()[i];
        SCOPED_TRACE("place " + std::to_string(i + 1) + " " + place.Name);
        // The ASSERT keeps an out-of-range Region from entering perRegion and spoiling the final
        // count.
        ASSERT_LT(place.Region, PlaceRegionNames.size());
        ++perRegion[place.Region];
        EXPECT_FALSE(place.Name.empty());
        EXPECT_TRUE(std::isfinite(place.Latitude) && std::abs(place.Latitude) <= 90);
        EXPECT_TRUE(std::isfinite(place.Longitude) && std::abs(place.Longitude) <= 180);
        EXPECT_TRUE(isTzif(place.TimeZoneId)) << place.TimeZoneId;
        // insert().second is false on a repeat, so no two places may share a display name.
        EXPECT_TRUE(displayNames.insert(PlaceDisplayName(place)).second) << "duplicate";
        // Region 10 places carry no country code and are exempt from the country checks below.
        if (place.Region == 10) {
            EXPECT_TRUE(place.ISO3166Code.empty());
            continue;
        }
        EXPECT_TRUE(codes.count(place.ISO3166Code)) << place.ISO3166Code;
        EXPECT_FALSE(place.Country.empty());
        // US and Canadian places need a two-letter state code and must sit in region 9 (US) or
        // region 2 (CA).
        if (place.ISO3166Code == "US" || place.ISO3166Code == "CA") {
            EXPECT_EQ(place.StateCode.size(), 2u);
            EXPECT_EQ(place.Region, place.ISO3166Code == "US" ? 9 : 2);
        }
    }
    // Every region name has at least one place.
    EXPECT_EQ(perRegion.size(), PlaceRegionNames.size()) << "a region group is empty";
}

TEST_F(ShippedPlaceDatabase, EveryZoneOfTheSystemTableHasAPlace) {
    std::set<std::string> zones;
    for (const TPlaceRec& place : places())
        zones.insert(place.TimeZoneId);
    // Lines are tab-separated: country codes, coordinates, zone id. Lines starting with '#' are
    // comments.
    std::ifstream table(ZoneInfo + "zone1970.tab");
    ASSERT_TRUE(table);
    std::string line;
    int checked = 0;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string codes, position, zone;
        std::getline(fields, codes, '\t');
        std::getline(fields, position, '\t');
        std::getline(fields, zone, '\t');
        EXPECT_TRUE(zones.count(zone)) << zone;
        ++checked;
    }
    // The count guards against a missing or near-empty table passing with no checks.
    EXPECT_GT(checked, 300);
}

TEST_F(ShippedPlaceDatabase, FirstRunPanelsAreFourMajorCitiesOnDifferentContinents) {
    struct Panel {
        std::size_t number; // 1-based, as the settings store it
        const char* name;
        const char* country;
    };
    // The numbers are 1-based, so the record read is places()[number - 1].
    const Panel panels[] = {{188, "Tokyo", "JP"},
                            {725, "London", "GB"},
                            {769, "Sydney", "AU"},
                            {1187, "New York", "US"}};
    std::set<int> regions;
    for (const Panel& panel : panels) {
        ASSERT_LE(panel.number, places().size());
        const TPlaceRec& place = places()[panel.number - 1];
        EXPECT_EQ(place.Name, panel.name);
        EXPECT_EQ(place.ISO3166Code, panel.country);
        regions.insert(place.Region);
    }
    // Four distinct region values means four continents.
    EXPECT_EQ(regions.size(), 4u);
}

TEST_F(ShippedPlaceDatabase, EveryCountryHasFactsAFlagAndItsCapitalAsAPlace) {
    std::set<std::string> seen;
    std::map<std::string, std::set<std::string>> placesOf;
    for (const TPlaceRec& place : places())
        placesOf[place.ISO3166Code].insert(place.Name);
    for (const TCountryRec& country : countries()) {
        SCOPED_TRACE(country.ISO3166Code + " " + country.Name);
        EXPECT_EQ(country.ISO3166Code.size(), 2u);
        EXPECT_TRUE(seen.insert(country.ISO3166Code).second) << "duplicate code";
        EXPECT_FALSE(country.Name.empty());
        EXPECT_TRUE(country.DriveSide.empty() || country.DriveSide == "Left" ||
                    country.DriveSide == "Right");
        // FlagSize must match the bytes actually read, and each flag must be a 64 x 48 PNG.
        EXPECT_EQ(country.FlagSize, int32_t(country.FlagBytes.size()));
        EXPECT_EQ(pngSize(country.FlagBytes), std::make_pair(64u, 48u));
        ASSERT_TRUE(placesOf.count(country.ISO3166Code)) << "no place";
        // A country without a capital is allowed. When a capital is named, it must be one of that
        // country's places.
        if (!country.Capital.empty()) {
            EXPECT_TRUE(placesOf[country.ISO3166Code].count(country.Capital)) << country.Capital;
        }
    }
    for (const char* code : {"CA", "US", "GB", "JP", "AU", "BR", "ZA", "AQ"})
        EXPECT_TRUE(seen.count(code)) << code;
}

// Every prefix of the real file is damaged: reported at an offset inside the prefix, with
// no records handed out, and (under AddressSanitizer) never read past its end.
TEST_F(ShippedPlaceDatabase, EveryTruncationIsReportedInsideTheFile) {
    ASSERT_FALSE(parsed->error);
    const std::size_t size = bytes->size();
    std::set<std::size_t> cuts;
    // The cuts cover every byte of the first 1024, a sparse stride through the middle, and the
    // last 24 bytes.
    for (std::size_t cut = 0; cut < 1024 && cut < size; ++cut)
        cuts.insert(cut); // header, counts and the first records field by field
    for (std::size_t cut = 0; cut < size; cut += 24593)
        cuts.insert(cut);
    for (std::size_t cut = size > 24 ? size - 24 : 0; cut < size; ++cut)
        cuts.insert(cut); // inside the last flag, up to the end of the file
    for (std::size_t cut : cuts) {
        // A copy of exactly `cut` bytes, so a read past it is a heap overflow.
        std::vector<uint8_t> prefix(bytes->begin(), bytes->begin() + std::ptrdiff_t(cut));
        // Each prefix must fail at or before its own end and hand out no places or countries.
        PlaceDatabaseParse result = ParsePlaceDatabase(prefix, "cut.db", {}, 2026);
        ASSERT_TRUE(result.error) << "cut at " << cut;
        EXPECT_LE(result.error->offset, cut);
        EXPECT_TRUE(result.content.places.empty());
        EXPECT_TRUE(result.content.countries.empty());
    }
}

} // namespace
} // namespace zonara
