/*
 * Checks that TLocaleDates, always built from a named locale, writes dates, long-date patterns,
 * weekday and month names and the choice of hour clock the way each locale does, and that
 * LibraryPatternOfIcuPattern turns ICU date patterns into the library's own pattern language. The
 * tests are table-driven: each row holds a locale, an input and the expected text, and a failing
 * row prints its locale so one bad locale does not hide the others.
 */
#include "platform/LocaleDates.h"

#include <gtest/gtest.h>

namespace zonara {
namespace {

// Builds the civil-time value that the formatters take, so that table rows can name a date by
// year, month and day.
TCivilTime Day(int year, int month, int day) {
    return TLocalTime::FromDate(year, month, day).Civil();
}

// The locale is always named: the machine's own never enters these tables.
TEST(LocaleDates, DateTextsTable) {
    // Chooses which of four formatter calls a row checks; TitleWithDay and Title are the same
    // CalendarTitle call with its flag set to true or false.
    enum TText { Medium, TitleWithDay, Title, MonthDay };
    const struct {
        TText text;
        const char* locale;
        TCivilTime date;
        const char* expected;
    } rows[] = {
        {Medium, "C", Day(2026, 12, 24), "Thu Dec 24, 2026"},
        {Medium, "en_US.UTF-8", Day(2026, 12, 24), "Thu Dec 24, 2026"},
        {Medium, "POSIX", Day(2026, 6, 1), "Mon Jun 1, 2026"},
        {Medium, "de_DE.UTF-8", Day(2026, 12, 24), "Do., 24. Dez. 2026"},
        {Medium, "de_DE.UTF-8", Day(2026, 12, 27), "So., 27. Dez. 2026"},
        {Medium, "fr_FR.UTF-8", Day(2026, 12, 24), "jeu. 24 déc. 2026"},
        {Medium, "ja_JP.UTF-8", Day(2026, 12, 24), "2026年12月24日(木)"},
        {TitleWithDay, "C", Day(2026, 12, 24), "December 24, 2026"},
        {TitleWithDay, "de_DE.UTF-8", Day(2026, 1, 4), "4. Januar 2026"},
        {TitleWithDay, "ja_JP.UTF-8", Day(2026, 12, 24), "2026年12月24日"},
        {Title, "C", Day(2026, 12, 24), "December 2026"},
        {Title, "de_DE.UTF-8", Day(2026, 1, 4), "Januar 2026"},
        {Title, "fr_FR.UTF-8", Day(2026, 8, 4), "août 2026"},
        {MonthDay, "C", Day(2026, 1, 5), "Jan 05"},
        {MonthDay, "C", Day(2026, 12, 24), "Dec 24"},
        {MonthDay, "de_DE.UTF-8", Day(2026, 1, 5), "05. Jan."},
        {MonthDay, "ja_JP.UTF-8", Day(2026, 1, 5), "1月05日"},
    };
    for (const auto& row : rows) {
        const TLocaleDates locale(row.locale);
        // The chained conditional maps each kind to its call. MonthDay is the final fallback, so a
        // kind added to the enum without a branch of its own would be checked against MonthDay.
        const std::string text = row.text == Medium         ? locale.MediumDate(row.date)
                                 : row.text == TitleWithDay ? locale.CalendarTitle(row.date, true)
                                 : row.text == Title        ? locale.CalendarTitle(row.date, false)
                                                            : locale.MonthDay(row.date);
        // row.text streams as its enum number, for example 2 for Title. MonthDay pads the day
        // ("Jan 05"), while Medium does not ("Mon Jun 1, 2026").
        EXPECT_EQ(text, row.expected) << row.locale << " " << row.text;
    }
}

// In each expected pattern, "dnn" marks where the locale writes the day of the month, and quoted
// text such as 'de' stays literal; the ja_JP pattern puts month, day and weekday in its own order.
TEST(LocaleDates, LongDatePatternsCarryTheOrdinalWhereTheLocaleWritesTheDay) {
    const struct {
        const char* locale;
        const char* pattern;
    } rows[] = {
        {"C", "dddd MMMM dnn"},
        {"en_US.UTF-8", "dddd MMMM dnn"},
        {"de_DE.UTF-8", "dddd, dnn MMMM"},
        {"fr_FR.UTF-8", "dddd dnn MMMM"},
        {"es_ES.UTF-8", "dddd, dnn 'de' MMMM"},
        {"ja_JP.UTF-8", "M月dnn日dddd"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TLocaleDates(row.locale).LongDatePattern(), row.pattern) << row.locale;
}

TEST(LocaleDates, IcuPatternsInTheLibraryLanguage) {
    // EEEE becomes dddd and the single d becomes dnn; the comma and spaces pass through unchanged.
    EXPECT_EQ(LibraryPatternOfIcuPattern("EEEE, MMMM d"), "dddd, MMMM dnn");
    // The standalone cccc maps to dddd the same way EEEE does, y widens to yyyy, and the quoted
    // literal with its trailing period is kept.
    EXPECT_EQ(LibraryPatternOfIcuPattern("cccc, d MMMM y 'г'."), "dddd, dnn MMMM yyyy 'г'.");
    // EEE gives ddd and LLL gives MMM. The period written after d does not appear in the result,
    // because dnn stands for the whole day.
    EXPECT_EQ(LibraryPatternOfIcuPattern("EEE, d. LLL"), "ddd, dnn MMM");
    EXPECT_EQ(LibraryPatternOfIcuPattern("d 'de' MMMM 'de' y"), "dnn 'de' MMMM 'de' yyyy");
    // The ICU escaped quote '' becomes a backslash-escaped quote, and yy stays two digits.
    EXPECT_EQ(LibraryPatternOfIcuPattern("d MMM ''yy"), "dnn MMM \\'yy");
    // A slash is escaped with a backslash in the library language.
    EXPECT_EQ(LibraryPatternOfIcuPattern("d/M"), "dnn\\/M");
}

// Weekday indexes count from Sunday as 0, so 4 is Thursday. The tag can differ from the
// abbreviation ("Thu" and "Th" in C) or match it ("So." in de_DE), and the initial is upper case
// even where the name is not ("jeudi" gives "J").
TEST(LocaleDates, NamesAndTheHourClock) {
    const struct {
        const char* locale;
        int weekday;
        const char* name;
        const char* abbreviation;
        const char* tag;
        const char* initial;
        bool clock24;
    } rows[] = {
        {"C", 4, "Thursday", "Thu", "Th", "T", false},
        {"en_US.UTF-8", 0, "Sunday", "Sun", "Su", "S", false},
        {"de_DE.UTF-8", 0, "Sonntag", "So.", "So.", "S", true},
        {"de_DE.UTF-8", 4, "Donnerstag", "Do.", "Do.", "D", true},
        {"fr_FR.UTF-8", 4, "jeudi", "jeu.", "je", "J", true},
        {"ja_JP.UTF-8", 4, "木曜日", "木", "木", "木", true},
    };
    for (const auto& row : rows) {
        const TLocaleDates locale(row.locale);
        EXPECT_EQ(locale.WeekdayName(row.weekday), row.name) << row.locale;
        EXPECT_EQ(locale.WeekdayAbbreviation(row.weekday), row.abbreviation) << row.locale;
        EXPECT_EQ(locale.WeekdayTag(row.weekday), row.tag) << row.locale;
        EXPECT_EQ(locale.WeekdayInitial(row.weekday), row.initial) << row.locale;
        EXPECT_EQ(locale.Uses24HourClock(), row.clock24) << row.locale;
    }
    // Month numbers count from 1: month 1 is January and month 12 is December.
    EXPECT_EQ(TLocaleDates("de_DE.UTF-8").MonthName(1), "Januar");
    EXPECT_EQ(TLocaleDates("ja_JP.UTF-8").MonthName(12), "12月");
}

} // namespace
} // namespace zonara
