// The holiday engine below the exports: church-year calculators, date finding, weekend
// moving, code parsing and the engine's failures.

#include "zrnet/holidays/CatholicProvider.h"
#include "zrnet/holidays/DateSystem.h"
#include "zrnet/holidays/HolidayError.h"
#include "zrnet/holidays/OrthodoxProvider.h"

#include <gtest/gtest.h>
#include <thread>

using namespace zonara::net::holidays;

namespace {

// Each row holds plain numbers so a table reads like a list of published dates; at() turns a row
// into a HolidayDate through dateOf.
struct DateRow {
    int year;
    unsigned month, day;
};

HolidayDate at(const DateRow& row) {
    return dateOf(row.year, row.month, row.day);
}

// Turns an optional result into comparable text, with "none" for an empty result, so a lookup that
// should find no day can be checked with EXPECT_EQ like any other.
std::string text(std::optional<HolidayDate> date) {
    return date ? formatDate(*date) : "none";
}

// Runs body and returns the HolidayError it throws; fails the test when it throws none.
template <class Body> HolidayError errorOf(Body&& body) {
    try {
        body();
    } catch (const HolidayError& error) {
        return error;
    }
    // Reached only when body returned normally; ADD_FAILURE records a non-fatal failure, so the
    // test goes on to its next check.
    ADD_FAILURE() << "no HolidayError";
    // An error with an empty message still gives the caller's what() and parameter() checks an
    // object to read; they then mismatch and add their own failures.
    return HolidayError("");
}

} // namespace

// Published Easter tables; 1818 and 2285 are the earliest possible date (22 March), 1943
// and 2038 the latest (25 April).
TEST(HolidayEaster, WesternMatchesPublishedDates) {
    // Rows compare formatDate strings rather than HolidayDate values, so a failing row prints two
    // readable dates, and SCOPED_TRACE names its year.
    const DateRow kEaster[] = {{1583, 4, 10}, {1818, 3, 22}, {1943, 4, 25}, {2000, 4, 23},
                               {2008, 3, 23}, {2011, 4, 24}, {2019, 4, 21}, {2023, 4, 9},
                               {2024, 3, 31}, {2025, 4, 20}, {2038, 4, 25}, {2285, 3, 22}};
    for (const auto& row : kEaster) {
        SCOPED_TRACE(row.year);
        EXPECT_EQ(formatDate(CatholicProvider::EasterDate(row.year)), formatDate(at(row)));
    }
}

// Orthodox Easter as a Gregorian date. In 2100 the Julian calendar falls 14 days behind,
// which the common 1900-2099 shortcut would get wrong by a day.
TEST(HolidayEaster, OrthodoxMatchesPublishedDates) {
    // 2025 is in both tables with 20 April, a year in which the two Easters coincide; 2100 is the
    // century case described above.
    const DateRow kEaster[] = {{1900, 4, 22}, {2008, 4, 27}, {2010, 4, 4},  {2016, 5, 1},
                               {2021, 5, 2},  {2022, 4, 24}, {2023, 4, 16}, {2024, 5, 5},
                               {2025, 4, 20}, {2100, 5, 2}};
    for (const auto& row : kEaster) {
        SCOPED_TRACE(row.year);
        EXPECT_EQ(formatDate(OrthodoxProvider::EasterDate(row.year)), formatDate(at(row)));
    }
}

// Moveable feasts hang on 2024's Western Easter, 31 March: Maundy Thursday is 3 days before (28
// March), Ascension 39 after (9 May), Whit Monday 50 after (20 May) and Corpus Christi 60 after
// (30 May). The "x" local names play no part in the dates.
TEST(HolidayEaster, HolidaysHangOnEaster) {
    const auto country = CountryCode::DE;
    EXPECT_EQ(formatDate(CatholicProvider::MaundyThursday(2024, "x", country).Date), "2024/03/28");
    EXPECT_EQ(formatDate(CatholicProvider::AscensionDay(2024, "x", country).Date), "2024/05/09");
    EXPECT_EQ(formatDate(CatholicProvider::CorpusChristi(2024, "x", country).Date), "2024/05/30");
    // WhitMonday keeps the local name passed in and sets the English name itself; the holiday is
    // not Fixed, and with no county list it is Global.
    const PublicHoliday whit = CatholicProvider::WhitMonday(2024, "Pfingstmontag", country);
    EXPECT_EQ(formatDate(whit.Date), "2024/05/20");
    EXPECT_EQ(whit.Name, "Whit Monday");
    EXPECT_EQ(whit.LocalName, "Pfingstmontag");
    EXPECT_FALSE(whit.Fixed);
    EXPECT_TRUE(whit.Global());
    // Orthodox Easter 2024 is 5 May, so Holy Saturday is 4 May.
    EXPECT_EQ(formatDate(OrthodoxProvider::HolySaturday(2024, "x", country).Date), "2024/05/04");
    // Passing a county list makes the Orthodox Whit Monday regional, so Global() is false.
    const std::string_view kCounties[] = {"XX-1"};
    EXPECT_FALSE(OrthodoxProvider::WhitMonday(2024, "x", country, kCounties).Global());
    // First Sunday of Advent; in 2017 Christmas Eve itself was a Sunday.
    EXPECT_EQ(formatDate(CatholicProvider::AdventSunday(2023)), "2023/12/03");
    // 24 December is a Sunday in 2023 and 2017, and Advent Sunday is 21 days earlier, 3 December;
    // in 2022 it is a Saturday, and the result is 27 November.
    EXPECT_EQ(formatDate(CatholicProvider::AdventSunday(2022)), "2022/11/27");
    EXPECT_EQ(formatDate(CatholicProvider::AdventSunday(2017)), "2017/12/03");
}

// Many threads filling the memo at once must all see the same dates.
TEST(HolidayEaster, MemoIsSafeAcrossThreads) {
    // Even threads walk years 7999 down to 5000 and odd threads 5000 up to 7999, so every year is
    // computed from both ends at once.
    constexpr int kThreads = 8;
    std::vector<std::vector<HolidayDate>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &seen] {
            for (int i = 0; i < 3000; ++i) {
                const int year = t % 2 ? 5000 + i : 7999 - i; // two directions, overlapping
                seen[t].push_back(CatholicProvider::EasterDate(year));
                seen[t].push_back(OrthodoxProvider::EasterDate(year));
                // The result is discarded; the call only runs full holiday lists for DE and CA
                // alongside the Easter lookups.
                DateSystem::GetPublicHolidays(2000 + i % 50,
                                              t % 2 ? CountryCode::DE : CountryCode::CA);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Threads of the same parity visit years in the same order, so each sequence must equal thread
    // 0's or thread 1's element by element.
    for (int t = 2; t < kThreads; ++t)
        EXPECT_EQ(seen[t], seen[t % 2]) << "thread " << t;
    // Meeus/Jones/Butcher gives 30 March 5000.
    EXPECT_EQ(formatDate(CatholicProvider::EasterDate(5000)), "5000/03/30");
}

// February 2023 starts on a Wednesday, so its Mondays are the 6th, 13th, 20th and 27th; the third
// is the 20th, and a fifth does not exist. May 2023 starts on a Monday, which makes its fifth
// Wednesday the 31st.
TEST(HolidayDateFinding, WeekdayOfMonth) {
    EXPECT_EQ(text(DateSystem::FindDay(2023, February, Monday, Third)), "2023/02/20");
    EXPECT_EQ(text(DateSystem::FindDay(2023, May, Monday, First)), "2023/05/01"); // the 1st
    EXPECT_EQ(text(DateSystem::FindDay(2023, May, Wednesday, 5)), "2023/05/31");
    EXPECT_EQ(text(DateSystem::FindDay(2023, February, Monday, 5)), "none");
    // FindLastDay counts back from the month's end: 28 February 2023 is a Tuesday, and in leap
    // year 2024 the 29th is a Thursday.
    EXPECT_EQ(text(DateSystem::FindLastDay(2023, May, Monday)), "2023/05/29");
    EXPECT_EQ(text(DateSystem::FindLastDay(2023, February, Tuesday)), "2023/02/28");
    EXPECT_EQ(text(DateSystem::FindLastDay(2024, February, Thursday)), "2024/02/29");
    // 0 and 6 lie on either side of the accepted 1 to 5; both throw instead of returning none, and
    // the message text is matched exactly.
    for (unsigned occurrence : {0u, 6u}) {
        const HolidayError error =
            errorOf([&] { DateSystem::FindDay(2023, May, Monday, occurrence); });
        EXPECT_STREQ(error.what(), "Occurance is invalid");
        EXPECT_EQ(error.parameter(), "occurrence");
    }
}

TEST(HolidayDateFinding, WeekdayAroundADate) {
    // On or after: the date itself when it is that weekday.
    EXPECT_EQ(text(DateSystem::FindDay(2023, May, 1, Monday)), "2023/05/01");
    // 2 May 2023 is a Tuesday, so the next Monday is the 8th.
    EXPECT_EQ(text(DateSystem::FindDay(2023, May, 2, Monday)), "2023/05/08");
    // Strictly before: a full week back when the date is that weekday (25 May 2020 was a
    // Monday, so Victoria Day fell on the 18th).
    EXPECT_EQ(text(DateSystem::FindDayBefore(2020, May, 25, Monday)), "2020/05/18");
    // 25 May 2023 is a Thursday, so the Monday before it is the 22nd.
    EXPECT_EQ(text(DateSystem::FindDayBefore(2023, May, 25, Monday)), "2023/05/22");
    // The end date is included: Sunday 7 May is found. Ending on Saturday the 6th leaves no Sunday
    // after Tuesday the 2nd.
    EXPECT_EQ(text(DateSystem::FindDayBetween(dateOf(2023, 5, 2), dateOf(2023, 5, 7), Sunday)),
              "2023/05/07");
    EXPECT_EQ(text(DateSystem::FindDayBetween(dateOf(2023, 5, 2), dateOf(2023, 5, 6), Sunday)),
              "none");
}

TEST(HolidayDateFinding, WeekendMoving) {
    // 1 January 2022 is a Saturday, so the four dates cover Saturday, Sunday, Monday and Friday.
    const HolidayDate saturday = dateOf(2022, 1, 1);
    const HolidayDate sunday = dateOf(2022, 1, 2);
    const HolidayDate monday = dateOf(2022, 1, 3);
    const HolidayDate friday = dateOf(2022, 1, 7);
    using namespace DateTimeExtension;
    // Shift chooses its function by the date's weekday, Saturday's slot first and Sunday's second.
    // Saturday goes back a day and Sunday forward a day, while Monday has no rule and stays.
    EXPECT_EQ(formatDate(Shift(saturday, &plusDays<-1>, &plusDays<1>)), "2021/12/31");
    EXPECT_EQ(formatDate(Shift(sunday, &plusDays<-1>, &plusDays<1>)), "2022/01/03");
    EXPECT_EQ(formatDate(Shift(monday, &plusDays<-1>, &plusDays<1>)), "2022/01/03");
    // The third slot of Shift applies to Mondays; a null slot, like Sunday's rule applied to a
    // Saturday, leaves the date unchanged.
    EXPECT_EQ(formatDate(Shift(monday, nullptr, nullptr, &plusDays<1>)), "2022/01/04");
    EXPECT_EQ(formatDate(Shift(saturday, nullptr, &plusDays<1>)), "2022/01/01");
    // ShiftWeekdays has one slot per weekday starting with Monday, so the fifth moves Friday the
    // 7th by three days to Monday the 10th; a Saturday stays put even with a Monday rule.
    EXPECT_EQ(formatDate(ShiftWeekdays(friday, nullptr, nullptr, nullptr, nullptr, &plusDays<3>)),
              "2022/01/10");
    EXPECT_EQ(formatDate(ShiftWeekdays(saturday, &plusDays<1>)), "2022/01/01");
    // Nearest weekday, never more than three days away.
    EXPECT_EQ(formatDate(ShiftToClosest(saturday, Friday)), "2021/12/31");
    // Friday the 7th goes forward 3 days to Monday the 10th rather than back 4; Thursday the 6th
    // goes back 3 to Monday the 3rd; a Monday stays as it is.
    EXPECT_EQ(formatDate(ShiftToClosest(friday, Monday)), "2022/01/10");
    EXPECT_EQ(formatDate(ShiftToClosest(dateOf(2022, 1, 6), Monday)), "2022/01/03");
    EXPECT_EQ(formatDate(ShiftToClosest(monday, Monday)), "2022/01/03");
}

TEST(HolidayDateFinding, ChainedModifiers) {
    const std::string_view kCounties[] = {"GB-SCT"};
    // A holiday built from year, month and day is Fixed. 2 January 2022 is a Sunday, so the Sunday
    // rule plusDays<1> moves it to the 3rd and the Saturday rule goes unused; each setter returns
    // the holiday, which lets the calls chain.
    PublicHoliday holiday(2022, 1, 2, "New Year's Day", "New Year's Day", CountryCode::GB);
    EXPECT_TRUE(holiday.Fixed);
    holiday.Shift(&plusDays<2>, &plusDays<1>)
        .SetCounties(kCounties)
        .SetType(PublicHolidayType::Bank | PublicHolidayType::School)
        .SetLaunchYear(1971);
    EXPECT_EQ(formatDate(holiday.Date), "2022/01/03");
    EXPECT_FALSE(holiday.Global());
    EXPECT_TRUE(holiday.appliesIn("GB-SCT"));
    EXPECT_FALSE(holiday.appliesIn("GB-ENG"));
    EXPECT_EQ(toText(holiday.Type), "Bank, School");
    // launchedBy(y) holds once y reaches the launch year, so 1971 counts and 1970 does not.
    EXPECT_FALSE(holiday.launchedBy(1970));
    EXPECT_TRUE(holiday.launchedBy(1971));
    // 29 February 2023 does not exist, and the constructor throws rather than rolling over to
    // March.
    EXPECT_THROW(PublicHoliday(2023, 2, 29, "x", "x", CountryCode::GB), HolidayError);
}

TEST(HolidayTypes, TextListsFlagsInAscendingOrder) {
    using T = PublicHolidayType;
    EXPECT_EQ(toText(T::Public), "Public");
    // Flags print in one fixed order however they were combined, so Observance | Public still
    // reads "Public, Observance".
    EXPECT_EQ(toText(T::Observance | T::Public), "Public, Observance");
    EXPECT_EQ(
        toText(T::Public | T::Bank | T::School | T::Authorities | T::Optional | T::Observance),
        "Public, Bank, School, Authorities, Optional, Observance");
}

TEST(HolidayCountryCodes, ExactAndLenientParsing) {
    // The lenient parser ignores case. The exact one accepts only a known code as written, and for
    // any other input it returns CountryCode::AD instead of throwing: lowercase, unknown, empty,
    // too long or short, a digit or non-ASCII bytes.
    EXPECT_EQ(DateSystem::ParseCountryCode("ca"), CountryCode::CA);
    EXPECT_EQ(DateSystem::ParseCountryCode("cA"), CountryCode::CA);
    EXPECT_EQ(DateSystem::ParseCountryCodeExact("CA"), CountryCode::CA);
    for (const char* notACode : {"ca", "XX", "", "CAN", "C", "1A", "\xC3\x85X"}) {
        SCOPED_TRACE(notACode);
        EXPECT_EQ(DateSystem::ParseCountryCodeExact(notACode), CountryCode::AD);
    }
    // The lenient parser throws for an unknown code, with the code named in the message.
    EXPECT_STREQ(errorOf([] { DateSystem::ParseCountryCode("XX"); }).what(),
                 "Country code XX is not valid according to ISO 3166-1 ALPHA-2");
    EXPECT_THROW(DateSystem::ParseCountryCode(""), HolidayError);
    EXPECT_THROW(DateSystem::ParseCountryCode("CAN"), HolidayError);
    // Every row's code round-trips.
    for (const CountryName& row : DateSystem::CountryNames())
        EXPECT_EQ(DateSystem::ParseCountryCodeExact(codeText(row.code)), row.code);
}

TEST(HolidayQueries, EngineFailures) {
    // An unknown county code throws, and the message names it.
    EXPECT_STREQ(errorOf([] {
                     DateSystem::IsPublicHoliday(dateOf(2023, 6, 24), CountryCode::CA, "CA-XX");
                 }).what(),
                 "Invalid countyCode CA-XX");
    // A range that ends before it starts fails, and the error names endDate as the bad parameter.
    const HolidayError range = errorOf([] {
        DateSystem::GetPublicHolidays(dateOf(2023, 1, 2), dateOf(2023, 1, 1), CountryCode::CA);
    });
    EXPECT_STREQ(range.what(), "endDate is before startDate");
    EXPECT_EQ(range.parameter(), "endDate");
}

TEST(HolidayQueries, CountriesWithoutRuleSetsHaveNoHolidays) {
    // These codes are in the country table but have no rule set, so their lists are empty and no
    // date is a holiday there.
    for (const CountryCode country : {CountryCode::AQ, CountryCode::BV, CountryCode::HM}) {
        EXPECT_TRUE(DateSystem::GetPublicHolidays(2023, country).empty());
        EXPECT_FALSE(DateSystem::IsPublicHoliday(dateOf(2023, 1, 1), country));
    }
    // Austria has a nine-entry county map and France has none.
    EXPECT_EQ(DateSystem::GetCounties(CountryCode::AT).size(), 9u);
    EXPECT_TRUE(DateSystem::GetCounties(CountryCode::FR).empty());
}
