/*
 * Tests the text helpers and the ZRNetInterface wrappers: trimming and blank checks, string
 * encryption and decryption, zone offsets and local times, date and time texts, country, county
 * and holiday lists, title case, and XML checking, formatting and merging. Times are compared as
 * day counts from 1899-12-30 through dateTimeOf. The XML tests write files under a scratch folder
 * with a non-ASCII name and read them back as raw bytes.
 */
#include "services/ZRNetInterface.h"

#include "services/TextTrim.h"
#include "support/ScopedEnv.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace zonara {
namespace {

TEST(TextTrim, SpacesAndControlCharactersGoAtBothEndsOnly) {
    struct Row {
        const char* text;
        const char* trimmed;
    };
    // Only leading and trailing spaces and control characters are removed; inner runs of spaces
    // stay, and multibyte UTF-8 sequences are kept whole.
    const Row rows[] = {
        {"", ""},
        {" \t\r\n\x01\x1f ", ""},
        {"  two  words\t", "two  words"},
        {"\xc2\xa0nbsp\xc2\xa0", "\xc2\xa0nbsp\xc2\xa0"}, // U+00A0 is no control character
        {" Grüße ", "Grüße"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(trimmedText(row.text), row.trimmed);
        // isBlank must be true exactly when trimming leaves nothing.
        EXPECT_EQ(isBlank(row.text), std::string(row.trimmed).empty());
    }
}

// The library answers a text that is not in encrypted form with the text itself, so an
// empty answer for a blank text shows that the wrapper did not call it.
TEST(ZRNetInterface, BlankTextsSkipTheLibrary) {
    // Each of these texts trims to nothing, so all three wrappers must answer with an empty text.
    for (const char* blank : {"", "   ", "\t\r\n", " \x01 "}) {
        SCOPED_TRACE(testing::PrintToString(blank));
        EXPECT_EQ(NetDecryptString(blank), "");
        EXPECT_EQ(NetEncryptString(blank), "");
        EXPECT_EQ(NetToTitleCase(blank, "en-US"), "");
    }
}

TEST(ZRNetInterface, PlainTextDecryptsToItselfUntrimmedAndIntact) {
    // Non-ASCII and a character outside the BMP cross the UTF-16 boundary both ways.
    for (const char* plain :
         {"hello", "  padded plain text  ", "Grüße aus 東京 \xf0\x9f\x8c\x8d"}) {
        SCOPED_TRACE(plain);
        // Decryption leaves plain text as it is, including its surrounding spaces.
        EXPECT_EQ(NetDecryptString(plain), plain);
    }
}

TEST(ZRNetInterface, EncryptionRoundTripsTheTrimmedText) {
    // Encryption trims first: the stored text is not empty, does not show the plain words, comes
    // out the same on a second call, and decrypts to the text without its spaces.
    const std::string stored = NetEncryptString("  weather key \xe2\x82\xac  ");
    EXPECT_NE(stored, "");
    EXPECT_EQ(stored.find("weather"), std::string::npos) << stored;
    EXPECT_EQ(NetEncryptString("  weather key \xe2\x82\xac  "), stored);
    EXPECT_EQ(NetDecryptString(stored), "weather key \xe2\x82\xac");
}

// Days since 1899-12-30, the saver's date-time form.
double dateTimeOf(std::chrono::sys_seconds instant) {
    using namespace std::chrono;
    // With this epoch, dateTimeOf gives 1970-01-01 00:00 UTC as 25569.0, and a time of 15:00 adds
    // 0.625.
    constexpr sys_days kEpoch = year(1899) / December / 30;
    return duration<double, days::period>(instant - kEpoch).count();
}

TEST(ZRNetInterface, ZoneOffsetsArriveAsHours) {
    struct Row {
        const char* zone;
        int year;
        double dstShift;
    };
    const Row rows[] = {
        {"Asia/Tokyo", 2024, 0.0},
        {"Australia/Lord_Howe", 2024, 0.5},
        {"America/New_York", 2023, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.zone);
        // Offsets are given in hours, so a half-hour shift shows as 0.5.
        EXPECT_DOUBLE_EQ(NetTimeZoneOffsetDST(row.zone, row.year), row.dstShift);
    }
    EXPECT_DOUBLE_EQ(NetTimeZoneOffsetFromUTC("Asia/Kathmandu"), 5.75);
    // A 45-minute part shows as .75, and a zone the library does not know gives 0.
    EXPECT_DOUBLE_EQ(NetTimeZoneOffsetFromUTC("No/Such_Zone"), 0.0);
    EXPECT_FALSE(NetIsDaylightSavingTime("Asia/Tokyo"));
    // Whichever season it is, the Boolean must agree with the offset.
    EXPECT_EQ(NetIsDaylightSavingTime("America/New_York"),
              NetTimeZoneOffsetFromUTC("America/New_York") == -4.0);
}

TEST(ZRNetInterface, LocalTimeIsADateTimeValue) {
    using namespace std::chrono;
    // Rounding down and up to whole seconds brackets the call; Tokyo's nine hours ahead are 0.375
    // of a day, with a tolerance of 1e-6 day, about 0.09 seconds.
    const double before = dateTimeOf(floor<seconds>(system_clock::now()));
    const double tokyo = NetTimeZoneLocalTime("Asia/Tokyo");
    const double after = dateTimeOf(ceil<seconds>(system_clock::now()));
    EXPECT_GE(tokyo, before + 9.0 / 24 - 1e-6);
    EXPECT_LE(tokyo, after + 9.0 / 24 + 1e-6);
}

TEST(ZRNetInterface, TextsOfTimes) {
    // Unix time 0 shown in the London zone gives 01:00 rather than 00:00, so the zone's offset at
    // that instant is applied.
    EXPECT_EQ(NetUnixUtcToTimezone("Europe/London", true, 0), "1970-01-01 01:00");
    using namespace std::chrono;
    const double june4 = dateTimeOf(sys_days(year(2024) / June / 4) + hours(15));
    EXPECT_EQ(NetFormatDateTime("dddd MMMM dnn", true, june4), "Tuesday June 4th");
    // With the flag false, nn is not turned into an ordinal suffix and stays in the text as
    // written.
    EXPECT_EQ(NetFormatDateTime("dnn", false, june4), "4nn");
}

TEST(ZRNetInterface, CountryListsAndCountyHolidays) {
    std::vector<std::string> lines;
    std::string countries = NetGetCountries("");
    // Lines are split at CRLF. Because start may equal the size, a final CRLF produces a trailing
    // empty line, and start then jumps past the end, which stops the loop.
    for (size_t start = 0, end; start <= countries.size(); start = end + 2) {
        end = countries.find("\r\n", start);
        if (end == std::string::npos)
            end = countries.size();
        lines.push_back(countries.substr(start, end - start));
    }
    EXPECT_EQ(lines.size(), 250u);
    EXPECT_EQ(lines.back(), "");

    EXPECT_NE(NetGetCounties("CA").find("CA-QC,"), std::string::npos);
    EXPECT_TRUE(NetIsPublicHolidayByCounty("CA", "CA-QC", 2024, 6, 24));
    EXPECT_FALSE(NetIsPublicHolidayByCounty("CA", "CA-QC", 2024, 6, 25));
    // An empty county gives no holiday, even on a date that is a holiday in CA-QC.
    EXPECT_FALSE(NetIsPublicHolidayByCounty("CA", "", 2024, 6, 24));
}

TEST(ZRNetInterface, TitleCaseGetsTheUntrimmedText) {
    EXPECT_EQ(NetToTitleCase("light rain", "en-US"), "Light Rain");
    // Unlike encryption, title case keeps the surrounding whitespace.
    EXPECT_EQ(NetToTitleCase(" HEAVY INTENSITY RAIN\t", "en-US"), " Heavy Intensity Rain\t");
}

TEST(ZRNetInterface, XmlValidityIsABool) {
    EXPECT_TRUE(NetIsXmlValid("<a/>"));
    EXPECT_TRUE(NetIsXmlValid("<wetter ort=\"M\u00fcnchen\"/>"));
    EXPECT_FALSE(NetIsXmlValid("<a>"));
    EXPECT_FALSE(NetIsXmlValid(""));
}

class XmlFiles : public testing::Test {
protected:
    static void write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test::ScratchDir m_dir;
    // Non-ASCII names show that file names cross the UTF-16 boundary intact.
    std::filesystem::path m_folder = m_dir.path() / "Wetter M\u00fcnchen";
    void SetUp() override { std::filesystem::create_directories(m_folder); }
};

TEST_F(XmlFiles, FormatXmlReportsSuccessAsEmptyTextAndFailureAsText) {
    const auto file = m_folder / "cache\u00e9.xml";
    write(file, "<r xmlns=\"urn:x\"><c>1</c></r>");
    // Success comes back as an empty text, and the file is rewritten without its namespace
    // declaration.
    EXPECT_EQ(NetFormatXml(file.string()), "");
    EXPECT_EQ(read(file).find("xmlns"), std::string::npos) << read(file);

    const auto missing = m_folder / "fehlt.xml";
    EXPECT_EQ(NetFormatXml(missing.string()),
              "FormatXml error: The file " + missing.string() + " does not exist.");
}

TEST_F(XmlFiles, MergeXmlAnswersWhetherTheThirdFileWasWritten) {
    const auto first = m_folder / "cc.xml", second = m_folder / "fc.xml",
               merged = m_folder / "wetter.xml";
    write(first, "<weather><cc/></weather>");
    write(second, "<forecast/>");
    ASSERT_TRUE(NetMergeXml(first.string(), second.string(), merged.string()));
    EXPECT_NE(read(merged).find("<forecast"), std::string::npos) << read(merged);

    write(merged, "previous");
    EXPECT_FALSE(NetMergeXml(first.string(), (m_folder / "none.xml").string(), merged.string()));
    // When the second file is missing, the merge fails and the third file keeps its previous
    // content.
    EXPECT_EQ(read(merged), "previous");
}

} // namespace
} // namespace zonara
