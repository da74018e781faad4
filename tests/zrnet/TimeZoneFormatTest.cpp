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
    for (const auto& row : rows) {
        EXPECT_EQ(std::to_string(row.day) + ordinalSuffix(row.day), row.text);
        if (row.day <= 31) {
            EXPECT_EQ(formatOleDate(ole(2024, 1, row.day), "dnn", true, Culture::enUS()), row.text);
        }
    }
    EXPECT_EQ(formatOleDate(ole(2024, 6, 4), "dddd MMMM dnn", true, Culture::enUS()),
              "Tuesday June 4th");
    EXPECT_EQ(formatOleDate(ole(2024, 6, 22), "dNN", true, Culture::enUS()), "22ND");
}

TEST(TimeZoneFormat, SuffixReplacementRunsOverTheWholeText) {
    // The replacement does not know which letters came from names: the "nn" of "Sonntag"
    // turns into the suffix too.
    Culture german = Culture::enUS();
    german.dayNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                       "Donnerstag", "Freitag", "Samstag"};
    EXPECT_EQ(formatOleDate(ole(2023, 10, 1), "dddd dnn", true, german), "Sosttag 1st");
}

TEST(TimeZoneFormat, OleDatesBeforeTheEpochCountTheFractionForward) {
    // -1.25 is 29 December 1899 06:00.
    EXPECT_EQ(formatOleDate(-1.25, "yyyy-MM-dd HH:mm", false, Culture::enUS()), "1899-12-29 06:00");
    EXPECT_DOUBLE_EQ(ole(1899, 12, 29, 6), -1.25);
    EXPECT_THROW(formatOleDate(1e12, "d", false, Culture::enUS()), std::out_of_range);
    EXPECT_THROW(formatOleDate(std::nan(""), "d", false, Culture::enUS()), std::out_of_range);
}

TEST(TimeZoneFormat, CLocaleMeansEnUS) {
    const char* saved = std::setlocale(LC_TIME, nullptr);
    const std::string restore = saved ? saved : "C";
    std::setlocale(LC_TIME, "C");
    EXPECT_EQ(Culture::current().name, "en-US");
    std::setlocale(LC_TIME, restore.c_str());
}

TEST(TimeZoneFormat, OtherLocalesComeFromTheCLibrary) {
    locale_t probe = newlocale(LC_TIME_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (!probe)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    freelocale(probe);
    const Culture german = Culture::fromLocale("de_DE.UTF-8");
    EXPECT_EQ(german.dayNames[0], "Sonntag");
    EXPECT_EQ(german.dateSeparator, ".");
    EXPECT_EQ(formatOleDate(ole(2024, 3, 4), "dddd, d. MMMM yyyy", false, german),
              "Montag, 4. März 2024");
}

} // namespace
} // namespace zonara::net::tz
