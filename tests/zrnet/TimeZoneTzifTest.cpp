// TZif decoding: what each version carries, and files rejected by kind of defect.

#include "zrnet/TimeZoneTestSupport.h"
#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/TzdbBundle.h"
#include "zrnet/tz/TzifReader.h"
#include "zrnet/tz/ZoneProvider.h"

#include <gtest/gtest.h>
#include <random>

namespace zonara::net::tz {
namespace {

using testing::buildTzif;
using testing::TzifSpec;
using testing::utc;

// Every version gets the same spec, so the version tests differ only in what each decoder pulls
// out.
TzifSpec newYorkLike(int version) {
    TzifSpec spec;
    spec.version = version;
    spec.types = {{-17762, false, "LMT"}, {-14400, true, "EDT"}, {-18000, false, "EST"}};
    // One transition before 1901 only fits the 64-bit block.
    spec.transitions = {{-2717650800, 2}, {utc(2007, 3, 11, 7), 1}, {utc(2007, 11, 4, 6), 2}};
    spec.footer = "EST5EDT,M3.2.0,M11.1.0";
    return spec;
}

TEST(TimeZoneTzif, VersionOneReadsTheThirtyTwoBitBlockOnly) {
    TzifData data;
    const auto result = parseTzif(buildTzif(newYorkLike(1)), data);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(data.version, 1);
    ASSERT_EQ(data.transitions.size(), 2u); // the pre-1901 one does not fit 32 bits
    EXPECT_EQ(data.transitions[0].atSec, utc(2007, 3, 11, 7));
    // Version 1 files carry no footer, so none is read.
    EXPECT_TRUE(data.footer.empty());
}

TEST(TimeZoneTzif, LaterVersionsReadSixtyFourBitTimesAndTheFooter) {
    // Each later version is built and decoded from the same spec; SCOPED_TRACE names the version
    // that fails.
    for (int version : {2, 3, 4}) {
        SCOPED_TRACE(version);
        TzifData data;
        const auto result = parseTzif(buildTzif(newYorkLike(version)), data);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(data.version, version);
        ASSERT_EQ(data.transitions.size(), 3u);
        EXPECT_EQ(data.transitions[0].atSec, -2717650800);
        // Type 2 is EST, which the November transition switches to.
        EXPECT_EQ(data.transitions[2].typeIndex, 2);
        ASSERT_EQ(data.types.size(), 3u);
        EXPECT_EQ(data.types[0].abbreviation, "LMT");
        EXPECT_EQ(data.types[0].utOffsetSec, -17762);
        EXPECT_TRUE(data.types[1].isDst);
        EXPECT_EQ(data.footer, "EST5EDT,M3.2.0,M11.1.0");
    }
}

TEST(TimeZoneTzif, EmptyFooterMeansNoRule) {
    TzifSpec spec = newYorkLike(2);
    spec.footer.clear();
    TzifData data;
    ASSERT_TRUE(parseTzif(buildTzif(spec), data).ok);
    EXPECT_TRUE(data.footer.empty());
}

// The footer rules only after the file's last change. A last change dated beyond any calendar
// year (it repeats the type before it) keeps the last period in force, without overflow.
TEST(TimeZoneTzif, LastChangeBeyondTheCalendarKeepsTheLastPeriod) {
    TzifSpec spec = newYorkLike(2);
    spec.transitions.push_back({INT64_MAX - 26, 2});
    const auto bytes = buildTzif(spec);
    const auto zone = TimeZone::fromTzifBytes("Test/Far", bytes.data(), bytes.size());
    // All three query times lie before the far last change, so each must give EST's -18000 from
    // the file's periods; the footer rule would give summer time in July.
    ASSERT_TRUE(zone);
    for (const int64_t at : {utc(2030, 7, 1), utc(9999, 7, 1), INT64_MAX})
        EXPECT_EQ(zone->offsetAt(at), -18000) << at;
}

// Byte offsets into a version 2 file built from newYorkLike(2).
struct Corruption {
    // name labels the trace, damage edits a fresh copy in place, and expectedError is a substring
    // the parser's error must contain.
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* expectedError;
};

std::vector<uint8_t> v2() {
    return buildTzif(newYorkLike(2));
}
// The 32-bit block holds only the two post-1901 transitions (4 time bytes plus 1 index byte each),
// so the 64-bit header starts at 44 + 10 + 18 + 12 = 84.
size_t secondHeader() {
    // 44-byte header + 2 transitions * 5 + 3 types * 6 + "LMT\0EDT\0EST\0"
    return 44 + 2 * 5 + 3 * 6 + 12;
}
// Overwrites four bytes in place, big-endian, to match the header layout.
void setU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v >> 24), b[at + 1] = static_cast<uint8_t>(v >> 16);
    b[at + 2] = static_cast<uint8_t>(v >> 8), b[at + 3] = static_cast<uint8_t>(v);
}

TEST(TimeZoneTzif, DefectsAreRejectedBeforeAnythingIsSized) {
    const size_t h2 = secondHeader();
    const size_t data2 = h2 + 44; // 64-bit block: 3 times, 3 indices, 3 types, chars
    // The header counts sit at 20, 24, 28, 32, 36 and 40 (UT indicators, standard indicators,
    // leap, transitions, types, chars). So offset 32 is the 32-bit block's transition count and h2
    // + 32 the 64-bit one's. In the 64-bit data, data2 + 8 is the second time's top byte, data2 +
    // 24 the first type index, and data2 + 27 the first type record. Its DST flag is at +4 and its
    // abbreviation index at +5. The footer with its newlines is 24 bytes. An indicator count of 2
    // is neither 0 nor the type count 3.
    const Corruption cases[] = {
        {"empty file", [](auto& b) { b.clear(); }, "truncated header"},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }, "missing TZif magic"},
        {"unknown version", [](auto& b) { b[4] = '9'; }, "unknown TZif version"},
        {"huge transition count", [](auto& b) { setU32(b, 32, 0xFFFFFFFF); },
         "transition count out of range"},
        {"no types", [](auto& b) { setU32(b, 36, 0); }, "type count out of range"},
        {"counts beyond the file", [&](auto& b) { setU32(b, h2 + 32, 1000); },
         "truncated data block"},
        {"indicator count mismatch", [](auto& b) { setU32(b, 20, 2); }, "indicator count differs"},
        {"leap seconds", [&](auto& b) { setU32(b, h2 + 28, 1); }, "leap-second records"},
        {"type index out of range", [&](auto& b) { b[data2 + 3 * 8] = 7; },
         "transition type index out of range"},
        {"transitions out of order", [&](auto& b) { b[data2 + 8] = 0xF0; },
         "transitions out of order"},
        {"abbreviation index out of range", [&](auto& b) { b[data2 + 3 * 8 + 3 + 5] = 200; },
         "abbreviation index out of range"},
        {"DST flag not 0 or 1", [&](auto& b) { b[data2 + 3 * 8 + 3 + 4] = 2; },
         "bad DST indicator"},
        {"footer without newline", [](auto& b) { b.pop_back(); }, "unterminated footer"},
        {"footer missing", [](auto& b) { b.resize(b.size() - 24); }, "missing footer"},
        {"headers disagree", [&](auto& b) { b[h2 + 4] = '3'; }, "headers disagree"},
    };
    // Each case starts from a new copy, so defects never combine.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = v2();
        c.damage(bytes);
        TzifData data;
        const auto result = parseTzif(bytes, data);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.expectedError), std::string::npos) << result.error;
    }
}

TEST(TimeZoneTzif, EveryTruncationOfAValidFileFailsCleanly) {
    const auto bytes = v2();
    // Every cut shorter than the full file fails, down to the last footer newline; size 0 is the
    // empty file.
    for (size_t size = 0; size < bytes.size(); ++size) {
        TzifData data;
        EXPECT_FALSE(parseTzif({bytes.data(), size}, data).ok) << "size " << size;
    }
}

} // namespace
} // namespace zonara::net::tz

namespace zonara::net::tz {
namespace {

// Randomly damaged real files either fail to decode or give a zone that answers every
// query; run under the sanitizers this finds out-of-bounds reads and endless loops.
TEST(TimeZoneTzif, RandomDamageIsRejectedOrHarmless) {
    const auto provider = ZoneProvider::builtIn();
    const auto original = provider->bundle().zoneData("Australia/Lord_Howe");
    ASSERT_TRUE(original);
    // The fixed seed makes the damage repeat from run to run.
    std::mt19937 random(20261214);
    int decoded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes(original->begin(), original->end());
        // One to four random bytes are overwritten, and one round in eight also cuts the file to a
        // shorter random length.
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i)
            bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        if (random() % 8 == 0)
            bytes.resize(random() % bytes.size());
        const auto zone = TimeZone::fromTzifBytes("Fuzz/Zone", bytes.data(), bytes.size());
        if (!zone)
            continue;
        ++decoded;
        // Lookups at the int64 extremes and around the table only have to return; no result is
        // checked.
        for (int64_t t : {int64_t{INT64_MIN}, utc(1900, 1, 1), utc(2024, 6, 1), utc(2100, 1, 1),
                          int64_t{INT64_MAX}}) {
            zone->intervalAt(t);
            zone->mapLocalLeniently(t);
        }
        // A decade of intervals must stay under 1000, so a damaged rule cannot run away.
        EXPECT_LT(zone->intervalsOverlapping(utc(2020, 1, 1), utc(2030, 1, 1)).size(), 1000u);
    }
    EXPECT_GT(decoded, 0); // some damage (in abbreviations, say) still decodes
}

} // namespace
} // namespace zonara::net::tz
