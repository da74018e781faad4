// The time-zone database file: round trip through the writer, aliases, and files rejected
// as a whole when truncated, damaged or inconsistent.

#include "zrnet/TimeZoneTestSupport.h"
#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/TzdbBundle.h"

#include <cstring>
#include <gtest/gtest.h>

namespace zonara::net::tz {
namespace {

using testing::buildTzif;
using testing::TzifSpec;

// Builds a TZif image with a single local-time type and no transitions. The footer puts the
// abbreviation in angle brackets, so abbreviations with digits and signs such as "+0545" are
// allowed in it.
std::vector<uint8_t> fixedZone(int32_t offsetSec, const std::string& abbr) {
    TzifSpec spec;
    spec.types = {{offsetSec, false, abbr}};
    spec.footer = "<" + abbr + ">0";
    return buildTzif(spec);
}

// The damage cases below patch fixed byte offsets in this bundle's output, which is two zones
// followed by two aliases. Adding or removing a zone or alias here moves what those offsets hit.
std::vector<uint8_t> smallBundle() {
    TzdbBundleWriter writer;
    writer.setDataVersion("2099z");
    writer.addZone("Etc/UTC", fixedZone(0, "UTC"));
    writer.addZone("Asia/Kathmandu", fixedZone(20700, "+0545"));
    writer.addAlias("UTC", "Etc/UTC");
    writer.addAlias("Asia/Katmandu", "Asia/Kathmandu");
    return writer.build();
}

TEST(TimeZoneBundle, RoundTripWithAliases) {
    std::string error;
    const auto bundle = TzdbBundle::openOwned(smallBundle(), &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->dataVersion(), "2099z");
    EXPECT_EQ(bundle->zoneCount(), 2u);
    EXPECT_EQ(bundle->aliasCount(), 2u);
    // identifiers() lists zones and aliases together in byte order. "Asia/Kathmandu" sorts before
    // "Asia/Katmandu" because 'h' precedes 'm', and "Etc/UTC" sorts before "UTC".
    EXPECT_EQ(bundle->identifiers(),
              (std::vector<std::string>{"Asia/Kathmandu", "Asia/Katmandu", "Etc/UTC", "UTC"}));
    const auto alias = bundle->zoneData("Asia/Katmandu");
    const auto zone = bundle->zoneData("Asia/Kathmandu");
    ASSERT_TRUE(alias && zone);
    // Comparing pointers rather than contents shows the alias resolves to the very bytes of its
    // target zone.
    EXPECT_EQ(alias->data(), zone->data());           // one copy of the data
    EXPECT_FALSE(bundle->contains("asia/kathmandu")); // identifiers are case-sensitive
    EXPECT_FALSE(bundle->contains(""));
    EXPECT_TRUE(bundle->validateAllZones(&error)) << error;
    // Decodes the zone's TZif bytes from the bundle. At time 0 it must give the single type's
    // offset: 20700 s is 5 h 45 min.
    const auto kathmandu = TimeZone::fromTzifBytes("Asia/Kathmandu", zone->data(), zone->size());
    ASSERT_TRUE(kathmandu);
    EXPECT_EQ(kathmandu->offsetAt(0), 20700);
}

// build() validates only when called, so each writer below is accepted while being filled and
// throws at the end. The cases are an alias whose target zone is absent, an alias with the same
// name as a zone, a zone name with a parent-directory segment, and a writer with no zones at all.
TEST(TimeZoneBundle, WriterRefusesInconsistentInput) {
    TzdbBundleWriter dangling;
    dangling.addZone("Etc/UTC", fixedZone(0, "UTC"));
    dangling.addAlias("Zulu", "Etc/Nowhere");
    EXPECT_THROW(dangling.build(), std::invalid_argument);

    TzdbBundleWriter twice;
    twice.addZone("Etc/UTC", fixedZone(0, "UTC"));
    twice.addAlias("Etc/UTC", "Etc/UTC");
    EXPECT_THROW(twice.build(), std::invalid_argument);

    TzdbBundleWriter traversal;
    traversal.addZone("../etc/passwd", fixedZone(0, "UTC"));
    EXPECT_THROW(traversal.build(), std::invalid_argument);

    EXPECT_THROW(TzdbBundleWriter().build(), std::invalid_argument);
}

// Writes v little-endian: 0x01020304 at offset 16 puts bytes 04 03 02 01 at offsets 16 to 19.
void setU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
// Rewrites the checksum so that a test reaches the check behind it.
void reseal(std::vector<uint8_t>& b) {
    // The CRC-32 stored at offset 12 covers every byte from offset 16 to the end, so header bytes
    // before 16 are outside it.
    setU32(b, 12, crc32Ieee(std::span<const uint8_t>(b).subspan(16)));
}

// Cases without reseal show which check fires first: the magic at byte 0, then the length, then
// the checksum. The resealed cases get past the checksum and reach the layout checks. As the cases
// use it, offset 16 holds the zone count and the index starts at 48 with 16-byte entries, zones
// before aliases. Within a zone entry, +4 is the name offset and +12 the data offset; in an alias
// entry, +8 is the target.
TEST(TimeZoneBundle, DamagedFilesAreRejected) {
    const struct {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* expected;
    } cases[] = {
        {"other file", [](auto& b) { b[0] = 'X'; }, "not a time-zone database"},
        {"truncated", [](auto& b) { b.pop_back(); }, "truncated"},
        {"bit flip", [](auto& b) { b[b.size() - 3] ^= 1; }, "checksum"},
        {"zone count beyond the index", [](auto& b) { setU32(b, 16, 1000), reseal(b); },
         "inconsistent"},
        {"strings beyond the file", [](auto& b) { setU32(b, 28, 0xFFFFFFF0u), reseal(b); },
         "inconsistent"},
        {"name beyond the strings", [](auto& b) { setU32(b, 48 + 4, 10000), reseal(b); },
         "bad zone name"},
        {"zone data beyond the data", [](auto& b) { setU32(b, 48 + 12, 0xFFFFFF00u), reseal(b); },
         "bad zone data"},
        {"alias to a zone that is not there",
         [](auto& b) { setU32(b, 48 + 2 * 16 + 8, 9), reseal(b); }, "alias without zone"},
        {"unsorted index",
         [](auto& b) {
             // Swap the two zone entries.
             std::vector<uint8_t> first(b.begin() + 48, b.begin() + 64);
             // The first entry was copied out beforehand because this copy overwrites bytes 48 to
             // 64.
             std::copy(b.begin() + 64, b.begin() + 80, b.begin() + 48);
             std::copy(first.begin(), first.end(), b.begin() + 64);
             // Without resealing, the swap would be reported as a checksum failure and the sort
             // check would never run.
             reseal(b);
         },
         "not sorted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages a fresh copy, so one case's change cannot leak into the next.
        auto bytes = smallBundle();
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(TzdbBundle::openOwned(bytes, &error));
        // Only a substring of the error is checked, so wording around it may change.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// Every prefix is tried, from 0 bytes up to one byte short of the full file. Each must fail to
// open, whichever header or index field the cut lands in.
TEST(TimeZoneBundle, EveryTruncationIsRejected) {
    const auto bytes = smallBundle();
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(TzdbBundle::openBorrowed({bytes.data(), size})) << size;
}

// Opening checks the index layout and checksum only. A zone whose footer is not a valid rule opens
// fine, and only validateAllZones, which decodes each zone, reports it by name.
TEST(TimeZoneBundle, ZoneDataThatDoesNotDecodeFailsValidation) {
    TzdbBundleWriter writer;
    TzifSpec spec;
    spec.types = {{0, false, "UTC"}};
    spec.footer = "not a rule";
    writer.addZone("Etc/Broken", buildTzif(spec));
    std::string error;
    const auto bundle = TzdbBundle::openOwned(writer.build(), &error);
    ASSERT_TRUE(bundle) << error; // the index is sound
    EXPECT_FALSE(bundle->validateAllZones(&error));
    EXPECT_NE(error.find("Etc/Broken"), std::string::npos) << error;
}

} // namespace
} // namespace zonara::net::tz
