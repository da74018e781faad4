/*
 * Tests the date-time layer built on day serials. A serial's whole part counts days, with 0 at
 * 1899-12-30, and its fraction is the time of day. Serials are split into civil fields and
 * rebuilt, and converted to and from Unix time. Non-finite input still yields a valid date. UTC
 * and local times meet only through an explicit offset. The file also covers clock texts,
 * day-ordinal suffixes and taking the language from a locale name.
 */
#include "platform/DateTime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zonara {
namespace {

// Civil fields run year, month, day, hour, minute, second, millisecond, weekday, with Sunday as 0:
// 1899-12-30 is a Saturday (6) and 1970-01-01 a Thursday (4).
TEST(DateTime, SerialsSplitIntoFieldsWithOneRoundingRule) {
    const struct {
        double serial;
        TCivilTime civil;
    } rows[] = {
        {0.0, {1899, 12, 30, 0, 0, 0, 0, 6}},
        {25569.0, {1970, 1, 1, 0, 0, 0, 0, 4}},
        {SerialOfDate(2026, 12, 24) + 15.0 / 24, {2026, 12, 24, 15, 0, 0, 0, 4}},
        // A hair under noon and under midnight reads as the full second, day included.
        {SerialOfDate(2026, 6, 21) + 0.4999999999, {2026, 6, 21, 12, 0, 0, 0, 0}},
        {SerialOfDate(2026, 6, 21) - 1e-10, {2026, 6, 21, 0, 0, 0, 0, 0}},
        {SerialOfDate(2026, 6, 21) + 0.0000115, {2026, 6, 21, 0, 0, 0, 994, 0}},
        // Before the epoch the fraction still counts forwards from the day's start.
        {-1.25, {1899, 12, 29, 6, 0, 0, 0, 5}},
        {-1.0, {1899, 12, 29, 0, 0, 0, 0, 5}},
        {SerialOfDate(2000, 2, 29) + 0.75, {2000, 2, 29, 18, 0, 0, 0, 2}},
    };
    // The 0.0000115 row is 0.0000115 × 86 400 000 = 993.6 ms, rounded to 994. The -1.25 row keeps
    // day -1 (1899-12-29) and reads 0.25 day forwards as 06:00.
    for (const auto& row : rows) {
        EXPECT_EQ(TLocalTime::FromSerial(row.serial).Civil(), row.civil) << row.serial;
        EXPECT_EQ(TUtcTime::FromSerial(row.serial).Civil(), row.civil) << row.serial;
        TCivilTime whole = row.civil;
        // A tolerance of 1e-8 day is 0.864 ms. The 994 ms row sits about 4.6e-9 day from its
        // serial, so millisecond rounding passes.
        EXPECT_NEAR(TLocalTime::FromCivil(whole).Serial(), row.serial, 1e-8) << row.serial;
    }
}

TEST(DateTime, UnixMillisAndSerialsConvertBothWays) {
    const struct {
        double serial;
        int64_t millis;
    } rows[] = {{25569.0, 0},
                {25569.5, 43'200'000},
                {0.0, -25569 * kMillisPerDay},
                {-1.25, -25570 * kMillisPerDay + 6 * 3'600'000},
                {46015.625, (46015 - 25569) * kMillisPerDay + 15 * 3'600'000}};
    for (const auto& row : rows) {
        EXPECT_EQ(UnixMillisOfSerial(row.serial), row.millis) << row.serial;
        EXPECT_DOUBLE_EQ(SerialOfUnixMillis(row.millis), row.serial) << row.millis;
    }
    // 86400 s is one whole day after the epoch, so 25569 + 1.
    EXPECT_DOUBLE_EQ(TUtcTime::FromUnixSeconds(86400.0).Serial(), 25570.0);
    EXPECT_DOUBLE_EQ(TUtcTime::FromSerial(25570.5).UnixSeconds(), 86400.0 * 1.5);
}

TEST(DateTime, GarbageSerialsGiveADateNeverUndefinedBehaviour) {
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), -1e300, 1e300}) {
        const TCivilTime c = TLocalTime::FromSerial(bad).Civil();
        EXPECT_GE(c.month, 1);
        EXPECT_LE(c.month, 12);
        EXPECT_GE(c.weekday, 0);
        EXPECT_LE(c.weekday, 6);
    }
    // NaN must give the default-constructed fields; the infinities and ±1e300 only need fields in
    // range.
    EXPECT_EQ(TLocalTime::FromSerial(std::nan("")).Civil(), TCivilTime{});
}

TEST(DateTime, UtcAndLocalStayApartUntilAnOffsetJoinsThem) {
    const TUtcTime noon = TUtcTime::FromCivil({.year = 2026, .month = 12, .day = 24, .hour = 12});
    // 12:00 UTC + 9 h = 21:00. With -5 h it is 07:00. With +13 h it is 25:00, which rolls the
    // local date to the 25th.
    const TLocalTime tokyo = noon.ToLocal(9 * 3600);
    EXPECT_EQ(tokyo.Civil().hour, 21);
    EXPECT_EQ(noon.ToLocal(-5 * 3600).Civil().hour, 7);
    EXPECT_EQ(tokyo.Date(), TLocalTime::FromDate(2026, 12, 24));
    EXPECT_EQ(noon.ToLocal(13 * 3600).Date(), TLocalTime::FromDate(2026, 12, 25));
}

TEST(DateTime, ClockTexts) {
    // By default the clock shows 12 hours with the hour unpadded and AM/PM. Hour 0 reads as 12 AM
    // and hour 12 as 12 PM.
    const auto at = [](int hour, int minute, int second = 0) {
        return TCivilTime{
            .year = 2026, .month = 1, .day = 1, .hour = hour, .minute = minute, .second = second};
    };
    const struct {
        TCivilTime civil;
        TClockStyle style;
        const char* text;
    } rows[] = {
        {at(15, 0), {}, "3:00 PM"},
        {at(15, 0), {.hourDigits = THourDigits::Two}, "03:00 PM"},
        {at(15, 0), {.time24 = true}, "15:00"},
        {at(9, 5), {.time24 = true}, "09:05"},
        {at(0, 0), {}, "12:00 AM"},
        {at(12, 0), {}, "12:00 PM"},
        {at(23, 59), {.hourDigits = THourDigits::Two}, "11:59 PM"},
        {at(7, 8, 9), {.hourDigits = THourDigits::Two, .seconds = true}, "07:08:09 AM"},
        {at(7, 8, 9), {.designator = false}, "7:08"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ClockText(row.civil, row.style), row.text) << row.text;
}

TEST(DateTime, DayOrdinalSuffixesByLanguage) {
    const struct {
        const char* language;
        int day;
        const char* suffix;
    } rows[] = {
        {"", 1, "st"},    {"", 2, "nd"},    {"", 3, "rd"},    {"", 4, "th"},    {"en", 11, "th"},
        {"en", 12, "th"}, {"en", 13, "th"}, {"en", 21, "st"}, {"en", 22, "nd"}, {"en", 23, "rd"},
        {"en", 31, "st"}, {"de", 1, "."},   {"de", 24, "."},  {"fr", 1, "er"},  {"fr", 2, ""},
        {"es", 1, ""},    {"ja", 24, ""},   {"nb", 3, "."},
    };
    // An empty language behaves as English, where 11–13 take "th" despite ending in 1–3. German
    // and Norwegian use a dot, French "er" only on the 1st.
    for (const auto& row : rows)
        EXPECT_EQ(DayOrdinalSuffix(row.language, row.day), row.suffix)
            << row.language << " " << row.day;
}

TEST(DateTime, LanguageOfLocaleNames) {
    // The language is the text before "_", "-", "." or "@". "C" and "POSIX" give an empty
    // language, with or without a codeset.
    EXPECT_EQ(LanguageOfLocale("de_DE.UTF-8"), "de");
    EXPECT_EQ(LanguageOfLocale("ja_JP"), "ja");
    EXPECT_EQ(LanguageOfLocale("sr_RS@latin"), "sr");
    EXPECT_EQ(LanguageOfLocale("C"), "");
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), "");
    EXPECT_EQ(LanguageOfLocale("POSIX"), "");
    EXPECT_EQ(LanguageOfLocale("en-US"), "en");
}

} // namespace
} // namespace zonara
