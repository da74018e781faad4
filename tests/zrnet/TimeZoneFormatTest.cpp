// Date-time patterns, ordinal suffixes and the culture behind CSFormatDateTime. The
// reference culture is en-US, built in, so these results hold on any machine.

#include "zrnet/tz/CivilTime.h"
#include "zrnet/tz/DateTimeFormat.h"
#include "zrnet/tz/TimeZoneServices.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

namespace zonara::net::tz {
namespace {

// Counts milliseconds from the civil fields, then converts them to OLE days. Day 0.0 of that scale
// is 30 December 1899.
double ole(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return millisToOleDate(
        (daysFromCivil(y, mo, d) * kSecondsPerDay + h * 3600 + mi * 60 + s) * 1000 + ms);
}

struct Row {
    const char* pattern;
    double date;
    const char* expected;
};

TEST(TimeZoneFormat, CustomPatternsInEnUS) {
    const double tuesday = ole(2024, 6, 4, 13, 5, 9, 70); // Tuesday 4 June 2024 13:05:09.070
    // From 13:05:09.070: "y" is the year mod 100, "yyyyy" pads 2024 to five digits, "ff" shows 07
    // hundredths, and "ffff" pads to 0700. "FFF" drops trailing zeros, so 070 becomes 07. "t" is
    // the first letter of PM, and "%" makes a single letter a custom pattern.
    const Row rows[] = {
        {"dddd MMMM dnn", tuesday, "Tuesday June 4nn"}, // suffixes only with useExtended
        {"d dd ddd dddd", tuesday, "4 04 Tue Tuesday"},
        {"M MM MMM MMMM", tuesday, "6 06 Jun June"},
        {"y yy yyy yyyy yyyyy", tuesday, "24 24 2024 2024 02024"},
        {"h hh H HH", tuesday, "1 01 13 13"},
        {"m mm s ss", tuesday, "5 05 9 09"},
        {"t tt", tuesday, "P PM"},
        {"f ff fff ffff", tuesday, "0 07 070 0700"},
        {"ss.FFF", tuesday, "09.07"},
        {"ss.FFF", ole(2024, 6, 4, 13, 5, 9), "09"}, // nothing left: the dot goes too
        {"yyyy/MM/dd HH:mm", tuesday, "2024/06/04 13:05"},
        {"'d' \"M\" \\y", tuesday, "d M y"},
        {"%d", tuesday, "4"},
        {"hh:mm tt", ole(2024, 6, 4, 0, 0), "12:00 AM"}, // midnight on the 12-hour clock
        {"hh:mm tt", ole(2024, 6, 4, 12, 0), "12:00 PM"},
        {"gg", tuesday, "A.D."},
        {"%K", tuesday, ""},
        {"abc-Q", tuesday, "abc-Q"}, // other letters are copied
    };
    for (const auto& row : rows)
        EXPECT_EQ(formatOleDate(row.date, row.pattern, false, Culture::enUS()), row.expected)
            << row.pattern;
}

// Alone, each letter means a whole standard en-US pattern rather than its custom meaning: "d"
// alone is the short date, not the bare day.
TEST(TimeZoneFormat, SingleLettersAreStandardPatterns) {
    const double value = ole(2024, 6, 4, 13, 5, 9);
    const Row rows[] = {
        {"d", value, "6/4/2024"},
        {"D", value, "Tuesday, June 4, 2024"},
        {"t", value, "1:05 PM"},
        {"T", value, "1:05:09 PM"},
        {"f", value, "Tuesday, June 4, 2024 1:05 PM"},
        {"g", value, "6/4/2024 1:05 PM"},
        {"M", value, "June 4"},
        {"y", value, "June 2024"},
        {"s", value, "2024-06-04T13:05:09"},
        {"u", value, "2024-06-04 13:05:09Z"},
        {"R", value, "Tue, 04 Jun 2024 13:05:09 GMT"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(formatOleDate(row.date, row.pattern, false, Culture::enUS()), row.expected)
            << row.pattern;
}

TEST(TimeZoneFormat, RejectedPatternsThrow) {
    const double value = ole(2024, 6, 4);
    // The first three are single letters without a standard pattern; "Q" and "K" are accepted
    // inside longer or %-prefixed patterns above. The rest are an unclosed quote, a trailing
    // backslash, a bare "%", and nine f's.
    for (const char* bad : {"n", "Q", "K", "'open", "abc\\", "%", "fffffffff"})
        EXPECT_THROW(formatOleDate(value, bad, false, Culture::enUS()), FormatError) << bad;
}

TEST(TimeZoneFormat, OrdinalSuffixes) {
    const struct {
        int day;
        const char* text;
    } rows[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},     {4, "4th"},     {11, "11th"},
                {12, "12th"}, {13, "13th"}, {21, "21st"},   {22, "22nd"},   {23, "23rd"},
                {30, "30th"}, {31, "31st"}, {111, "111th"}, {112, "112th"}, {101, "101st"}};
    // 11, 12, 13, 111 and 112 take "th" although their last digit would pick "st", "nd" or "rd",
    // while 101 takes "st".
    for (const auto& row : rows) {
        EXPECT_EQ(std::to_string(row.day) + ordinalSuffix(row.day), row.text);
        // Only days that exist in January are formatted as dates; the larger numbers test
        // ordinalSuffix alone.
        if (row.day <= 31) {
            EXPECT_EQ(formatOleDate(ole(2024, 1, row.day), "dnn", true, Culture::enUS()), row.text);
        }
    }
    EXPECT_EQ(formatOleDate(ole(2024, 6, 4), "dddd MMMM dnn", true, Culture::enUS()),
              "Tuesday June 4th");
    // "NN" gives the suffix in capitals.
    EXPECT_EQ(formatOleDate(ole(2024, 6, 22), "dNN", true, Culture::enUS()), "22ND");
}

TEST(TimeZoneFormat, OrdinalSuffixesReplaceOnlyThePatternsOwnLetters) {
    // Names that hold "nn" or "NN" come through whole; the suffix follows the culture.
    Culture german = Culture::enUS();
    german.name = "de_DE.UTF-8";
    german.dayNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                       "Donnerstag", "Freitag", "Samstag"};
    german.monthNames[0] = german.monthGenitiveNames[0] = "Januar";
    german.monthNames[11] = german.monthGenitiveNames[11] = "Dezember";
    Culture upper = Culture::enUS();
    upper.dayNames[0] = "SONNTAG";
    Culture spanish = Culture::enUS();
    spanish.name = "es_ES.UTF-8";
    Culture french = Culture::enUS();
    french.name = "fr_FR.UTF-8";
    const struct {
        double date;
        const char* pattern;
        const Culture& culture;
        const char* expected;
    } rows[] = {
        {ole(2023, 10, 1), "dddd dnn", german, "Sonntag 1."},
        {ole(2026, 12, 24), "dddd, dnn MMMM", german, "Donnerstag, 24. Dezember"},
        {ole(2026, 1, 4), "dnn MMMM", german, "4. Januar"},
        {ole(2023, 10, 1), "dddd dNN", upper, "SONNTAG 1ST"},
        {ole(2026, 12, 24), "dnn", spanish, "24"},
        {ole(2026, 12, 24), "nn", spanish, ""},
        {ole(2026, 1, 1), "dnn MMMM", french, "1er January"},
        {ole(2026, 1, 2), "dnn MMMM", french, "2 January"},
        {ole(2026, 6, 4), "'nn' dnn \\nnn", Culture::enUS(), "nn 4th nth"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(formatOleDate(row.date, row.pattern, true, row.culture), row.expected)
            << row.pattern << " in " << row.culture.name;
}

// The clock panel's long date in each locale's own pattern (as the saver derives it from the
// locale data) with the locale's own ordinal; the locales are named, never the machine's.
TEST(TimeZoneFormat, LongDatesInNamedLocales) {
    const struct {
        const char* pattern;
        const char* locale;
        double date;
        const char* expected;
    } rows[] = {
        {"dddd MMMM dnn", "C", ole(2026, 12, 24), "Thursday December 24th"},
        {"dddd MMMM dnn", "C", ole(2026, 1, 1), "Thursday January 1st"},
        {"dddd MMMM dnn", "C", ole(2026, 1, 2), "Friday January 2nd"},
        {"dddd MMMM dnn", "C", ole(2026, 1, 3), "Saturday January 3rd"},
        {"dddd MMMM dnn", "C", ole(2026, 1, 4), "Sunday January 4th"},
        {"dddd MMMM dnn", "C", ole(2026, 1, 11), "Sunday January 11th"},
        {"dddd MMMM dnn", "C", ole(2026, 1, 12), "Monday January 12th"},
        {"dddd MMMM dnn", "C", ole(2026, 1, 13), "Tuesday January 13th"},
        {"dddd MMMM dnn", "C", ole(2026, 1, 21), "Wednesday January 21st"},
        {"dddd MMMM dnn", "C", ole(2026, 1, 22), "Thursday January 22nd"},
        {"dddd MMMM dnn", "C", ole(2026, 1, 23), "Friday January 23rd"},
        {"dddd MMMM dnn", "en_US.UTF-8", ole(2024, 6, 4), "Tuesday June 4th"},
        {"dddd MMMM dNN", "C", ole(2026, 1, 22), "Thursday January 22ND"},
        {"dddd, dnn MMMM", "de_DE.UTF-8", ole(2026, 12, 24), "Donnerstag, 24. Dezember"},
        {"dddd, dnn MMMM", "de_DE.UTF-8", ole(2026, 1, 4), "Sonntag, 4. Januar"},
        {"dddd, dNN MMMM", "de_DE.UTF-8", ole(2026, 1, 1), "Donnerstag, 1. Januar"},
        {"dddd dnn MMMM", "fr_FR.UTF-8", ole(2026, 1, 1), "jeudi 1er janvier"},
        {"dddd dnn MMMM", "fr_FR.UTF-8", ole(2026, 12, 24), "jeudi 24 décembre"},
        {"dddd, dnn 'de' MMMM", "es_ES.UTF-8", ole(2026, 12, 24), "jueves, 24 de diciembre"},
        {"M月dnn日dddd", "ja_JP.UTF-8", ole(2026, 12, 24), "12月24日木曜日"},
        {"M月dnn日dddd", "ja_JP.UTF-8", ole(2026, 1, 1), "1月1日木曜日"},
    };
    for (const auto& row : rows) {
        // The reference locales need no locale data; the others must be there.
        const std::string_view name = row.locale;
        // C and en_US use the built-in en-US culture, so only the other locales need installed
        // data. A missing one fails the test, but the row is still formatted.
        if (name != "C" && !name.starts_with("en_US")) {
            locale_t probe = newlocale(LC_TIME_MASK, row.locale, static_cast<locale_t>(nullptr));
            if (probe)
                freelocale(probe);
            else
                ADD_FAILURE() << row.locale << " is not installed: scripts/setup.sh generates it";
        }
        EXPECT_EQ(formatOleDate(row.date, row.pattern, true, Culture::fromLocale(row.locale)),
                  row.expected)
            << row.pattern << " in " << row.locale;
    }
}

TEST(TimeZoneFormat, OleDatesBeforeTheEpochCountTheFractionForward) {
    // -1.25 is 29 December 1899 06:00.
    EXPECT_EQ(formatOleDate(-1.25, "yyyy-MM-dd HH:mm", false, Culture::enUS()), "1899-12-29 06:00");
    EXPECT_DOUBLE_EQ(ole(1899, 12, 29, 6), -1.25);
    // Values outside the supported range and NaN throw rather than format.
    EXPECT_THROW(formatOleDate(1e12, "d", false, Culture::enUS()), std::out_of_range);
    EXPECT_THROW(formatOleDate(std::nan(""), "d", false, Culture::enUS()), std::out_of_range);
}

TEST(TimeZoneFormat, CLocaleMeansEnUS) {
    const char* saved = std::setlocale(LC_TIME, nullptr);
    // The returned name is copied, since a later setlocale call may overwrite the text it points
    // to.
    const std::string restore = saved ? saved : "C";
    std::setlocale(LC_TIME, "C");
    // The C locale is reported as the culture "en-US", not by its C library name.
    EXPECT_EQ(Culture::current().name, "en-US");
    std::setlocale(LC_TIME, restore.c_str());
}

TEST(TimeZoneFormat, OtherLocalesComeFromTheCLibrary) {
    // Without de_DE.UTF-8 the checks below cannot hold, so its absence stops this test at once.
    locale_t probe = newlocale(LC_TIME_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(probe, static_cast<locale_t>(nullptr))
        << "de_DE.UTF-8 is not installed: scripts/setup.sh generates it";
    freelocale(probe);
    const Culture german = Culture::fromLocale("de_DE.UTF-8");
    EXPECT_EQ(german.dayNames[0], "Sonntag");
    // The date separator comes from the locale too, not from en-US.
    EXPECT_EQ(german.dateSeparator, ".");
    EXPECT_EQ(formatOleDate(ole(2024, 3, 4), "dddd, d. MMMM yyyy", false, german),
              "Montag, 4. März 2024");
}

} // namespace
} // namespace zonara::net::tz
