/*
 * Tests the place database at three levels. First come the DbReader primitives ReadDbLength and
 * ReadDbString. Then ParsePlaceDatabase runs on byte streams built with DbWriter. Last,
 * LoadPlaceDatabase reads a file, fills the global PlaceList and CountryList, and on failure shows
 * a message through the platform sink and ends through an exit hook that tests replace. The
 * lookups IsPlaceOnDST, FindCountryByISO and GetPlaceDisplayName act on those globals and set
 * CurrentPlace and CurrentCountry, which FreePlaceDatabase clears. Zone offsets come from a
 * ZoneOffsetSource called with a zone id and a year.
 */
#include "services/PlaceDatabase.h"

#include "platform/Dialogs.h"
#include "services/PlaceDatabaseTestUtil.h"
#include "support/Unprivileged.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zonara {
namespace {

using testing::DbWriter;

// A source that knows no zone, so every place keeps the offsets stored in the file.
std::optional<ZoneOffsets> noOffsets(const std::string&, int) {
    return std::nullopt;
}

// The year is fixed at 2026, and errors name the file "test.db".
PlaceDatabaseParse parse(const DbWriter& writer, const ZoneOffsetSource& offsets = noOffsets) {
    return ParsePlaceDatabase(writer.bytes, "test.db", offsets, 2026);
}

TEST(PlaceDatabaseParse, EmptyAndNegativeCountsGiveEmptyLists) {
    // The lowest int32 is written as -2147483647 - 1 because 2147483648 does not fit in int. The
    // first int32 counts places and the second counts countries.
    for (int32_t count : {0, -1, -2147483647 - 1}) {
        SCOPED_TRACE(count);
        PlaceDatabaseParse result = parse(DbWriter().header().int32(count).int32(count));
        EXPECT_FALSE(result.error);
        EXPECT_TRUE(result.content.places.empty());
        EXPECT_TRUE(result.content.countries.empty());
    }
}

TEST(PlaceDatabaseParse, ReadsEveryFieldInOrderAndKeepsUtf8) {
    const std::string flag = "\x89PNG\r\n\x1a\nflag";
    DbWriter writer;
    writer.header().int32(1);
    // DbWriter fills the remaining fields with fixed texts ("Country of <name>", "State", "t0" to
    // "t21"). The checks below match those texts to prove fields are read in order.
    writer.place(4711, 5, "CH", "Z\xC3\xBCrich", "ZH", 47.37, 8.54, 1.5, 0.5, "");
    writer.int32(1).country("KR", int32_t(flag.size()), flag);

    PlaceDatabaseParse result = parse(writer);
    ASSERT_FALSE(result.error) << result.error->describe();
    ASSERT_EQ(result.content.places.size(), 1u);
    const TPlaceRec& place = result.content.places[0];
    EXPECT_EQ(place.ZRID, 4711);
    EXPECT_EQ(place.Region, 5);
    EXPECT_EQ(place.Country, "Country of Z\xC3\xBCrich");
    EXPECT_EQ(place.ISO3166Code, "CH");
    EXPECT_EQ(place.State, "State");
    EXPECT_EQ(place.StateCode, "ZH");
    EXPECT_EQ(place.Name, "Z\xC3\xBCrich");
    EXPECT_DOUBLE_EQ(place.Latitude, 47.37);
    EXPECT_DOUBLE_EQ(place.Longitude, 8.54);
    // Concatenating the four LocID fields gives "WAYO" only if each field landed in its own slot.
    EXPECT_EQ(place.LocIDW + place.LocIDA + place.LocIDY + place.LocIDO, "WAYO");
    // No zone id: the stored offsets stay.
    EXPECT_DOUBLE_EQ(place.UTCOffset, 1.5);
    EXPECT_DOUBLE_EQ(place.DSTOffset, 0.5);
    EXPECT_EQ(place.ICC, "t0");
    EXPECT_EQ(place.AreaCode, "t1");
    EXPECT_EQ(place.AP1Name, "t2");
    EXPECT_EQ(place.AP3ICAO, "t12");
    EXPECT_EQ(place.AP5Dist, "t21");

    ASSERT_EQ(result.content.countries.size(), 1u);
    const TCountryRec& country = result.content.countries[0];
    EXPECT_EQ(country.ISO3166Code, "KR");
    EXPECT_EQ(country.Name, "Name KR");
    EXPECT_EQ(country.DriveSide, "Right");
    EXPECT_EQ(country.FlagSize, int32_t(flag.size()));
    EXPECT_EQ(std::string(country.FlagBytes.begin(), country.FlagBytes.end()), flag);
}

TEST(PlaceDatabaseParse, ZoneIdReplacesStoredOffsetsAndEachZoneIsAskedOnce) {
    std::map<std::string, int> asked;
    // Counts the calls for each zone. Paris and Lyon share a zone, so one call shows that results
    // are reused.
    auto source = [&](const std::string& zone, int year) -> std::optional<ZoneOffsets> {
        ++asked[zone];
        EXPECT_EQ(year, 2026);
        if (zone == "Europe/Paris")
            return ZoneOffsets{1, 1};
        return std::nullopt; // unknown to the zone database
    };
    DbWriter writer;
    writer.header().int32(3);
    writer.place(1, 5, "FR", "Paris", "", 48.8, 2.3, 9, 9, "Europe/Paris");
    writer.place(2, 5, "FR", "Lyon", "", 45.7, 4.8, 9, 9, "Europe/Paris");
    writer.place(3, 10, "", "Nowhere", "", 0, 0, 7, 0.25, "Mars/Olympus");
    writer.int32(0);

    PlaceDatabaseParse result = parse(writer, source);
    ASSERT_FALSE(result.error);
    ASSERT_EQ(result.content.places.size(), 3u);
    // Lyon, the second place with that zone, gets 1 and 1 from the single call instead of the
    // stored 9 and 9.
    EXPECT_DOUBLE_EQ(result.content.places[1].UTCOffset, 1);
    EXPECT_DOUBLE_EQ(result.content.places[1].DSTOffset, 1);
    // A zone the source does not know keeps the stored 7 and 0.25.
    EXPECT_DOUBLE_EQ(result.content.places[2].UTCOffset, 7);
    EXPECT_DOUBLE_EQ(result.content.places[2].DSTOffset, 0.25);
    EXPECT_EQ(asked["Europe/Paris"], 1);
}

TEST(PlaceDatabaseParse, StandardOffsetIsTheSameAllYear) {
    struct Case {
        const char* what;
        double offsetNow, dst;
        bool onDst;
        double standard;
    };
    const Case cases[] = {
        {"Paris in July", 2, 1, true, 1},
        {"Paris in January", 1, 1, false, 1},
        {"Sydney in January", 11, 1, true, 10},
        {"Lord Howe in January (half-hour saving)", 11, 0.5, true, 10.5},
        {"Tokyo, no saving", 9, 0, false, 9},
        {"New York in July", -4, 1, true, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // When on daylight saving, the standard offset is the offset now minus the saving: Sydney
        // 11 - 1 = 10, Lord Howe 11 - 0.5 = 10.5, New York -4 - 1 = -5. Otherwise it is the offset
        // now. dstOffset passes through unchanged.
        ZoneOffsets offsets = StandardZoneOffsets(c.offsetNow, c.dst, c.onDst);
        EXPECT_DOUBLE_EQ(offsets.utcOffset, c.standard);
        EXPECT_DOUBLE_EQ(offsets.dstOffset, c.dst);
    }
}

TEST(PlaceDatabaseReader, LengthEncoding) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::optional<uint64_t> length;
        std::size_t offsetAfter;
    };
    // Seven bits per byte, lowest first, with the high bit meaning another byte follows. 0x80 0x01
    // = 0 + 1 * 128 = 128, and FF FF 03 = 127 + 127 * 128 + 3 * 16384 = 65535. Five bytes at most,
    // the fifth giving the top 4 bits of 32.
    const Case cases[] = {
        {{0x00}, 0, 1},
        {{0x7F}, 127, 1},
        {{0x80, 0x01}, 128, 2},
        {{0xFF, 0xFF, 0x03}, 65535, 3},
        {{0x80, 0x80, 0x80, 0x80, 0x00}, 0, 5},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 0xFFFFFFFFu, 5},
        // Errors: the offset after the attempt is where the error is reported, the length
        // itself for a sixth byte, the missing byte for a file ending inside the length.
        {{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, std::nullopt, 5},
        {{0x80}, std::nullopt, 1},
        {{}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        DbReader reader(c.bytes, "f.db");
        EXPECT_EQ(ReadDbLength(reader), c.length);
        EXPECT_EQ(reader.offset(), c.offsetAfter);
        EXPECT_EQ(reader.error().has_value(), !c.length.has_value());
        if (reader.error()) {
            // For a sixth length byte the error points at offset 0, where the length starts.
            // Otherwise it points where the missing byte would be.
            EXPECT_EQ(reader.error()->offset, c.bytes.size() > 5 ? 0u : c.offsetAfter);
        }
    }
}

TEST(PlaceDatabaseReader, StringLimitsAndDamage) {
    struct Case {
        const char* what;
        DbWriter input;
        std::optional<std::string> text;
        const char* reasonPart;
    };
    // A string is a length followed by that many bytes, 256 at most. Each input is placed after
    // three pad bytes so that error offsets are not zero.
    const Case cases[] = {
        {"empty", DbWriter().length(0), "", ""},
        {"128 bytes in two length bytes",
         DbWriter().byte(0x80).byte(0x01).raw(std::string(128, 'x')), std::string(128, 'x'), ""},
        {"256 bytes, the most allowed", DbWriter().text(std::string(256, 'y')),
         std::string(256, 'y'), ""},
        {"257 bytes", DbWriter().text(std::string(257, 'z')), std::nullopt, "257 bytes"},
        {"huge length", DbWriter().length(0xFFFFFFFFu).raw("abc"), std::nullopt, "more than 256"},
        {"length past the end", DbWriter().length(10).raw("abc"), std::nullopt,
         "file ends 3 bytes"},
        {"five-byte length not ending", DbWriter().raw("\x80\x80\x80\x80\x80\x01"), std::nullopt,
         "longer than five bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DbWriter prefixed =
            DbWriter().raw("pad").raw(std::string(c.input.bytes.begin(), c.input.bytes.end()));
        DbReader reader(prefixed.bytes, "f.db");
        // Reading starts mid-buffer at offset 3.
        ASSERT_TRUE(reader.skip(3));
        EXPECT_EQ(ReadDbString(reader), c.text);
        if (c.text) {
            EXPECT_FALSE(reader.error());
            // A good read uses up exactly the length and its bytes.
            EXPECT_EQ(reader.remaining(), 0u);
        } else {
            ASSERT_TRUE(reader.error());
            EXPECT_EQ(reader.error()->fileName, "f.db");
            EXPECT_NE(reader.error()->reason.find(c.reasonPart), std::string::npos)
                << reader.error()->reason;
            // Length errors point at the length, truncation at the text bytes.
            EXPECT_GE(reader.error()->offset, 3u);
            EXPECT_LE(reader.error()->offset, prefixed.bytes.size());
            // A failed reader stays failed.
            EXPECT_FALSE(reader.readByte());
        }
    }
}

TEST(PlaceDatabaseParse, ZeroOrNegativeFlagSizeHasNoFlagAndTheNextRecordFollows) {
    DbWriter writer;
    writer.header().int32(0).int32(3);
    // Sizes 0 and -5 read no flag bytes. "CC" is read correctly afterwards, which shows the reader
    // stays in step. Only the negative size gives a warning, and it names the value.
    writer.country("AA", 0).country("BB", -5).country("CC", 3, "PNG");
    PlaceDatabaseParse result = parse(writer);
    ASSERT_FALSE(result.error) << result.error->describe();
    ASSERT_EQ(result.content.countries.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(result.content.countries[i].FlagSize, 0);
        EXPECT_TRUE(result.content.countries[i].FlagBytes.empty());
    }
    EXPECT_EQ(result.content.countries[2].ISO3166Code, "CC");
    EXPECT_EQ(result.content.countries[2].FlagSize, 3);
    ASSERT_EQ(result.content.warnings.size(), 1u);
    EXPECT_NE(result.content.warnings[0].find("negative flag size -5"), std::string::npos);
}

TEST(PlaceDatabaseParse, DamageIsReportedWithOffsetAndNoRecords) {
    DbWriter twoCountries;
    twoCountries.header().int32(0).int32(2).country("AA", 0);
    // The second country should begin where the bytes end, so the error is expected there.
    const std::size_t secondCountry = twoCountries.bytes.size();

    DbWriter flagPastEnd;
    flagPastEnd.header().int32(0).int32(1).country("AA", 1000, "short");
    // "short" is the 5 bytes written, so the flag begins 5 bytes before the end.
    const std::size_t flagStart = flagPastEnd.bytes.size() - 5;

    DbWriter longName;
    // The start of a place record is written by hand, and the next text is 300 bytes. The error
    // must point at that text's length, not its end.
    longName.header().int32(1).int32(7).byte(0).text("Country");
    const std::size_t longNameAt = longName.bytes.size();
    longName.text(std::string(300, 'n'));

    struct Case {
        const char* what;
        const DbWriter& input;
        std::size_t offset;
    };
    const Case cases[] = {{"second country missing", twoCountries, secondCountry},
                          {"flag runs past the end", flagPastEnd, flagStart},
                          {"text longer than 256 bytes", longName, longNameAt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceDatabaseParse result = parse(c.input);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->offset, c.offset) << result.error->describe();
        EXPECT_TRUE(result.content.places.empty());
        EXPECT_TRUE(result.content.countries.empty());
    }
}

TEST(PlaceDatabaseLookups, DisplayName) {
    struct Case {
        const char* name;
        const char* stateCode;
        const char* iso;
        const char* expected;
    };
    // The state code is appended when there is one, otherwise the country code; with neither, the
    // name stands alone.
    const Case cases[] = {{"Montreal", "QC", "CA", "Montreal, QC"},
                          {"Lyon", "", "FR", "Lyon, FR"},
                          {"UTC", "", "", "UTC"}};
    for (const Case& c : cases) {
        TPlaceRec place;
        place.Name = c.name;
        place.StateCode = c.stateCode;
        place.ISO3166Code = c.iso;
        EXPECT_EQ(PlaceDisplayName(place), c.expected);
    }
}

class PlaceDatabaseLoad : public ::testing::Test {
protected:
    // The folder is named by process id, so parallel test processes do not clash.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("zonara-placedb-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // Clears the global lists so no test sees another's records.
        FreePlaceDatabase();
        std::filesystem::remove_all(dir);
    }
    std::string write(const DbWriter& writer) {
        // Always writes dir/Zonara.db, replacing any earlier file.
        std::string path = (dir / "Zonara.db").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(writer.bytes.data()),
                   std::streamsize(writer.bytes.size()));
        return path;
    }
    // Loads and returns the messages shown; an ended process shows as `ended`.
    std::vector<platform::MessageRequest> load(const std::string& path) {
        std::vector<platform::MessageRequest> messages;
        platform::ScopedMessageSinkForTesting sink([&](const platform::MessageRequest& request) {
            messages.push_back(request);
            return platform::MessageResult::Ok;
        });
        ScopedPlaceDatabaseExitForTesting exit([](int code) { throw Ended{code}; });
        // Reset on each call, because one test may call load several times.
        ended = false;
        try {
            LoadPlaceDatabase(path, noOffsets);
        } catch (const Ended& end) {
            ended = true;
            EXPECT_NE(end.code, 0);
        }
        return messages;
    }
    struct Ended {
        int code;
    };
    std::filesystem::path dir;
    bool ended = false;
};

TEST_F(PlaceDatabaseLoad, MissingFileShowsTheMessageAndEnds) {
    const std::string path = (dir / "Zonara.db").string();
    std::vector<platform::MessageRequest> messages = load(path);
    EXPECT_TRUE(ended);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(messages[0].text,
              "Error locating or reading the Zonara database file (" + path + "); cannot proceed.");
}

// A file that is there but cannot be read is named with the cause; reading never blocks on a
// pipe and never takes the whole disk's word for its size.
TEST_F(PlaceDatabaseLoad, AFileThatCannotBeReadIsNamedWithTheCauseAndEnds) {
    const std::string path = (dir / "Zonara.db").string();
    const std::string head =
        "Error locating or reading the Zonara database file (" + path + "); cannot proceed.\n\n";
    struct Row {
        const char* name;
        std::function<void()> make;
        std::string says;
    };
    const Row rows[] = {
        {"a folder", [&] { std::filesystem::create_directory(path); },
         path + ": it is a folder, not a file."},
        {"an empty file", [&] { std::ofstream(path, std::ios::binary).flush(); },
         path + ": it is empty."},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         path + ": it is not an ordinary file (a device, pipe or socket)."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes what the previous row made, since the same path serves every row.
        std::filesystem::remove_all(path);
        row.make();
        std::vector<platform::MessageRequest> messages = load(path);
        EXPECT_TRUE(ended);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, head + row.says);
    }

    // As root this runs as "nobody": root reads every file whatever its mode.
    std::filesystem::remove_all(path);
    // The file gets mode 0 and the folder 0755, so an unprivileged child can reach the path but
    // not read the file.
    std::ofstream(path, std::ios::binary) << "ZONARADB";
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    ::chmod(dir.c_str(), 0755);
    // Runs load in a child process and returns its messages followed by "|ended" or "|went on", so
    // the parent can see whether the exit hook ran.
    const test::ChildResult child = test::runInChild([&] {
        std::string text;
        for (const platform::MessageRequest& m : load(path))
            text += m.text;
        return text + (ended ? "|ended" : "|went on");
    });
    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.text, head + path + ": it may not be read (permission denied).|ended");
}

TEST_F(PlaceDatabaseLoad, DamagedFileEndsWithOffsetInTheMessage) {
    DbWriter writer;
    // The count says 2 but only one place follows, so the file ends where the second place should
    // start.
    writer.header().int32(2).place(1, 5, "FR", "Paris", "", 48.8, 2.3, 1, 1, "");
    const std::size_t secondPlace = writer.bytes.size();
    const std::string path = write(writer);
    std::vector<platform::MessageRequest> messages = load(path);
    EXPECT_TRUE(ended);
    ASSERT_EQ(messages.size(), 1u);
    // rfind(prefix, 0) == 0 tests whether the text starts with the standard header.
    EXPECT_EQ(messages[0].text.rfind("Error locating or reading the Zonara database file (" + path +
                                         "); cannot proceed.\n\n",
                                     0),
              0u);
    EXPECT_NE(
        messages[0].text.find(path + ": offset " + std::to_string(secondPlace) + ": file ends"),
        std::string::npos)
        << messages[0].text;
    // A failed load leaves PlaceList empty, with no partial records.
    EXPECT_TRUE(PlaceList.empty());
}

// Through the real library: UTCOffset is the standard offset whatever the season.
TEST_F(PlaceDatabaseLoad, ZoneOffsetsComeFromTheTimeZoneLibrary) {
    struct Case {
        const char* zone;
        double standard, saving;
    };
    const Case cases[] = {{"Europe/Paris", 1, 1},        {"Asia/Tokyo", 9, 0},
                          {"Australia/Sydney", 10, 1},   {"Asia/Kolkata", 5.5, 0},
                          {"America/St_Johns", -3.5, 1}, {"Etc/UTC", 0, 0}};
    DbWriter writer;
    writer.header().int32(int32_t(std::size(cases)));
    // Each zone id doubles as the place name. The stored 99 offsets must be replaced by values
    // from the library.
    for (const Case& c : cases)
        writer.place(1, 5, "XX", c.zone, "", 0, 0, 99, 99, c.zone);
    writer.int32(0);
    const std::string path = write(writer);
    std::vector<platform::MessageRequest> messages;
    platform::ScopedMessageSinkForTesting sink([&](const platform::MessageRequest& request) {
        messages.push_back(request);
        return platform::MessageResult::Ok;
    });
    // Called with no source, so the default zone library is used. No exit is expected, so the hook
    // is not replaced.
    LoadPlaceDatabase(path);
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(PlaceList.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].zone);
        EXPECT_DOUBLE_EQ(PlaceList[i].UTCOffset, cases[i].standard);
        EXPECT_DOUBLE_EQ(PlaceList[i].DSTOffset, cases[i].saving);
    }
}

TEST_F(PlaceDatabaseLoad, GoodFileFillsTheListsAndLookupsSelectRecords) {
    DbWriter writer;
    writer.header().int32(2);
    writer.place(10, 2, "CA", "Montreal", "QC", 45.5, -73.6, -5, 1, "");
    writer.place(11, 10, "", "UTC", "", 0, 0, 0, 0, "");
    writer.int32(3).country("CA", 0).country("FR", 0).country("JP", 0);
    std::vector<platform::MessageRequest> messages = load(write(writer));
    EXPECT_FALSE(ended);
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(PlaceList.size(), 2u);
    ASSERT_EQ(CountryList.size(), 3u);
    // Nothing is selected until a lookup runs, and the display name is then "".
    EXPECT_EQ(CurrentPlace, nullptr);
    EXPECT_EQ(GetPlaceDisplayName(), "");

    // A place without a zone id is never on daylight saving, but is selected.
    EXPECT_FALSE(IsPlaceOnDST(0));
    EXPECT_EQ(CurrentPlace, &PlaceList[0]);
    EXPECT_EQ(GetPlaceDisplayName(), "Montreal, QC");
    // Indexes outside the list return false and keep the previous selection.
    for (int outside : {-1, 2}) {
        EXPECT_FALSE(IsPlaceOnDST(outside));
        EXPECT_EQ(CurrentPlace, &PlaceList[0]);
    }

    EXPECT_EQ(FindCountryByISO("FR"), 1);
    EXPECT_EQ(CurrentCountry, &CountryList[1]);
    // On a miss the function returns -1, and CurrentCountry is left on the last country, as
    // asserted here.
    EXPECT_EQ(FindCountryByISO("ca"), -1); // case-sensitive
    EXPECT_EQ(CurrentCountry, &CountryList[2]);
    EXPECT_EQ(FindCountryByISO("CA"), 0);

    // Freeing clears both selections and empties the lists, so the same lookup that found "CA" now
    // fails.
    FreePlaceDatabase();
    EXPECT_EQ(CurrentPlace, nullptr);
    EXPECT_EQ(CurrentCountry, nullptr);
    EXPECT_EQ(FindCountryByISO("CA"), -1);
}

} // namespace
} // namespace zonara
