// The time-zone exports as a caller of libZRNet.so sees them: UTF-16 in, CoTaskMemAlloc
// text out, failure values and the "ZRNet" error boxes.

#include "support/LibraryMessages.h"
#include "zrnet/TimeZoneTestSupport.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"
#include "zrnet/tz/CivilTime.h"
#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/ZoneProvider.h"

#include <clocale>
#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>

namespace zonara::net::tz {
namespace {

// Results from the exports are released with CoTaskMemFree, the allocator the exports' text is
// freed with.
struct TextDeleter {
    void operator()(char16_t* p) const { CoTaskMemFree(p); }
};

// The unique_ptr frees the text even after a failed expectation. Each UTF-16 unit is narrowed to
// one char, so only ASCII results compare correctly, and a null result reads as "".
std::string take(char16_t* text) {
    EXPECT_NE(text, nullptr);
    std::unique_ptr<char16_t, TextDeleter> owned(text);
    std::string out;
    for (const char16_t* p = text; p && *p; ++p)
        out += static_cast<char>(*p);
    return out;
}

// Widens each byte into one unit, which holds only for ASCII zone identifiers.
std::u16string u16(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(TimeZoneExports, OffsetsOfTheEdgeCaseZones) {
    // Offsets are in hours as a double: 20700 s / 3600 = 5.75.
    EXPECT_DOUBLE_EQ(GetTimeZoneOffsetFromUTC(u"Asia/Kathmandu"), 5.75);
    EXPECT_DOUBLE_EQ(GetTimeZoneOffsetFromUTC(u"Asia/Kolkata"), 5.5);
    EXPECT_DOUBLE_EQ(GetTimeZoneOffsetFromUTC(u"Asia/Tokyo"), 9.0);
    EXPECT_DOUBLE_EQ(GetTimeZoneOffsetFromUTC(u"UTC"), 0.0);
}

TEST(TimeZoneExports, DaylightSavingShiftOfAYear) {
    const struct {
        const char16_t* zone;
        int year;
        double shift;
    } rows[] = {
        {u"Australia/Lord_Howe", 2023, 0.5},
        {u"Australia/Lord_Howe", 2030, 0.5},
        {u"America/New_York", 2023, 1.0},
        {u"Europe/London", 2024, 1.0},
        {u"Asia/Tokyo", 2023, 0.0},
        {u"UTC", 2023, 0.0},
        // The southern period that ends in the year counts: Sydney's ends in April.
        {u"Australia/Sydney", 2023, 1.0},
        // Double summer time: the last period ending in 1941 was two hours ahead.
        {u"Europe/London", 1941, 2.0},
    };
    // The shift is in hours. Lord Howe's daylight time is only half an hour ahead, and years with
    // no daylight period give 0.
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(GetTimeZoneOffsetDST(row.zone, row.year), row.shift)
            << fromUtf16(row.zone) << " " << row.year;
}

TEST(TimeZoneExports, TimeZoneInfoOfAYear) {
    // Each entry is "S" or "D", the abbreviation, then start and end in that interval's own wall
    // time, with entries separated by semicolons. EST starts at 01:00 because 02:00 EDT becomes
    // 01:00 EST. The list runs from the interval holding the start of the year to the one holding
    // its end.
    EXPECT_EQ(take(GetTimeZoneInfo(u"America/New_York", 2023)),
              "S,EST,2022-11-06 01:00,2023-03-12 02:00;D,EDT,2023-03-12 03:00,2023-11-05 "
              "02:00;S,EST,2023-11-05 01:00,2024-03-10 02:00");
    EXPECT_EQ(take(GetTimeZoneInfo(u"UTC", 2023)), ""); // a single interval
    EXPECT_EQ(take(GetTimeZoneInfo(u"Asia/Tokyo", 2023)), "");
    // Cuba changes its clocks at midnight: 00:00 prints as "12:00" on the 12-hour clock.
    const std::string havana = take(GetTimeZoneInfo(u"America/Havana", 2023));
    EXPECT_NE(havana.find("D,CDT,2023-03-12 01:00,2023-11-05 01:00"), std::string::npos) << havana;
    EXPECT_NE(havana.find("S,CST,2022-11-06 12:00,2023-03-12 12:00"), std::string::npos) << havana;
}

TEST(TimeZoneExports, UnknownZonesGiveTheFailureValueAndOneErrorBox) {
    test::LibraryMessages recorder;
    // IsDaylightSavingTime answers 0 without any message box.
    EXPECT_EQ(IsDaylightSavingTime(u"Mars/Olympus_Mons"), 0);
    EXPECT_TRUE(recorder.messages().empty()) << "IsDaylightSavingTime fails silently";

    EXPECT_DOUBLE_EQ(GetTimeZoneOffsetFromUTC(u"Mars/Olympus_Mons"), 0.0);
    EXPECT_DOUBLE_EQ(GetTimeZoneOffsetFromLocal(u"Mars/Olympus_Mons"), 0.0);
    EXPECT_DOUBLE_EQ(GetTimeZoneOffsetDST(u"Mars/Olympus_Mons", 2023), 0.0);
    EXPECT_DOUBLE_EQ(GetTimeZoneLocalTime(u"Mars/Olympus_Mons"), 0.0);
    // A null zone identifier is a failure too, and it adds the fifth box.
    EXPECT_EQ(take(GetTimeZoneInfo(nullptr, 2023)), "");
    const auto messages = recorder.messages();
    const char* prefixes[] = {
        "GetTimeZoneOffsetFromUTC error: ", "GetTimeZoneOffsetFromLocal error: ",
        "GetTimeZoneOffsetDST error: ", "GetTimeZoneLocalTime error: ", "GetTimeZoneInfo error: "};
    // Exactly one box per failing call, in call order, so index i matches prefixes[i].
    ASSERT_EQ(messages.size(), std::size(prefixes)) << recorder.summary();
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].icon, ZRNET_ICON_ERROR);
        EXPECT_EQ(messages[i].caption, "ZRNet");
        // rfind(prefix, 0) == 0 tests that the text starts with the prefix.
        EXPECT_EQ(messages[i].text.rfind(prefixes[i], 0), 0u) << messages[i].text;
    }
    EXPECT_NE(messages[0].text.find("Mars/Olympus_Mons"), std::string::npos);

    EXPECT_EQ(take(UnixUtcToTimezone(0, u"Mars/Olympus_Mons", 1)), "");
    // UnixUtcToTimezone fails with "" and, unlike the calls above, adds no message.
    EXPECT_EQ(recorder.messages().size(), messages.size());
}

TEST(TimeZoneExports, InfoForAYearWhoseLastPeriodNeverEndsIsAFailure) {
    // Sao Paulo gave up daylight-saving time in 2019: the year's last period has no end.
    test::LibraryMessages recorder;
    EXPECT_EQ(take(GetTimeZoneInfo(u"America/Sao_Paulo", 2019)), "");
    // The failure must produce exactly one box, whose text says why.
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_NE(recorder.messages()[0].text.find("has no end"), std::string::npos);
}

TEST(TimeZoneExports, CurrentAnswersMatchTheEngine) {
    const auto provider = ZoneProvider::builtIn();
    for (const char* id : {"America/New_York", "Australia/Sydney", "Europe/Berlin", "UTC"}) {
        SCOPED_TRACE(id);
        const auto zone = provider->get(id);
        // before and after bracket the three calls, so the local time they report must lie between
        // the two bounds shifted by the zone's offset.
        const int64_t before = utcNowMillis();
        const double local = GetTimeZoneLocalTime(u16(id).c_str());
        const ZRBOOL dst = IsDaylightSavingTime(u16(id).c_str());
        const double offset = GetTimeZoneOffsetFromUTC(u16(id).c_str());
        const int64_t after = utcNowMillis();
        const ZoneInterval iv = zone->intervalAt(before / 1000);
        EXPECT_EQ(dst, iv.isDaylightSaving() ? 1 : 0);
        EXPECT_DOUBLE_EQ(offset, iv.wallOffsetSec / 3600.0);
        // The local time, as an OLE date, is UTC milliseconds plus the wall offset.
        const double earliest = millisToOleDate(before + iv.wallOffsetSec * 1000LL);
        const double latest = millisToOleDate(after + iv.wallOffsetSec * 1000LL);
        EXPECT_GE(local, earliest);
        EXPECT_LE(local, latest);
        const int64_t now = after / 1000;
        const std::time_t t = static_cast<std::time_t>(now);
        std::tm tm{};
        localtime_r(&t, &tm);
        // GetTimeZoneOffsetFromLocal is the zone's offset minus this machine's own offset from
        // localtime_r, in hours. With New York at −18000 and a machine at +3600, that is (−18000 −
        // 3600) / 3600 = −6.
        EXPECT_DOUBLE_EQ(GetTimeZoneOffsetFromLocal(u16(id).c_str()),
                         (zone->offsetAt(now) - tm.tm_gmtoff) / 3600.0);
    }
}

TEST(TimeZoneExports, UnixUtcToTimezone) {
    // The C locale stands for en-US.
    std::setlocale(LC_TIME, "C");
    // Flags 1 and 256 give the 24-hour clock, and 0 gives the 12-hour clock with AM or PM. At the
    // epoch, London's offset was +1 hour.
    EXPECT_EQ(take(UnixUtcToTimezone(0, u"Europe/London", 1)), "1970-01-01 01:00");
    EXPECT_EQ(take(UnixUtcToTimezone(0, u"Europe/London", 0)), "1970-01-01 01:00 AM");
    // 1700000000 is 2023-11-14 22:13:20 UTC, and New York at −5 hours shows 17:13.
    EXPECT_EQ(take(UnixUtcToTimezone(1700000000, u"America/New_York", 256)), "2023-11-14 17:13");
    EXPECT_EQ(take(UnixUtcToTimezone(1700000000, u"America/New_York", 0)), "2023-11-14 05:13 PM");
    // An instant beyond the representable range gives "".
    EXPECT_EQ(take(UnixUtcToTimezone(INT64_MAX, u"UTC", 1)), "");
}

TEST(TimeZoneExports, CSFormatDateTime) {
    std::setlocale(LC_TIME, "C");
    // Whole days times milliseconds per day gives midnight of 4 June.
    const double june4 = millisToOleDate(daysFromCivil(2024, 6, 4) * kMillisPerDay);
    EXPECT_EQ(take(CSFormatDateTime(june4, u"dddd MMMM dnn", 1)), "Tuesday June 4th");
    // Without flag 1 there are no ordinal suffixes, and "nn" stays as literal text.
    EXPECT_EQ(take(CSFormatDateTime(june4, u"dddd MMMM dnn", 0)), "Tuesday June 4nn");
    // A single letter is looked up as a standard pattern; with no such pattern the export gives
    // "".
    EXPECT_EQ(take(CSFormatDateTime(june4, u"n", 1)), ""); // no such standard pattern
    EXPECT_EQ(take(CSFormatDateTime(1e300, u"d", 1)), "");
    // A null pattern gives the general date and long time form.
    EXPECT_EQ(take(CSFormatDateTime(june4, nullptr, 0)), "6/4/2024 12:00:00 AM");
}

} // namespace
} // namespace zonara::net::tz
