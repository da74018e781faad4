// The Islamic-day rules that rule sets build on: the Umm al-Qura dates, a feast that falls
// twice in one Gregorian year, and offsets that carry a day across New Year.

#include "zrnet/holidays/countries/IslamicCalendar.h"

#include <gtest/gtest.h>

namespace {

using namespace zonara::net::holidays;
using namespace std::chrono;

std::string text(std::optional<HolidayDate> date) {
    if (!date)
        return "-";
    const year_month_day d{*date};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", int(d.year()), unsigned(d.month()),
                  unsigned(d.day()));
    return buffer;
}

TEST(IslamicCalendar, DatesOfTheUmmAlQuraCalendar) {
    struct Case {
        const DateRule& rule;
        int year;
        const char* expected;
    };
    // Saudi Arabia's announced dates for 2023 to 2025.
    const Case cases[] = {
        {islamic::firstIn<islamic::kEidAlFitr>, 2023, "2023-04-21"},
        {islamic::firstIn<islamic::kEidAlFitr>, 2024, "2024-04-10"},
        {islamic::firstIn<islamic::kEidAlAdha>, 2024, "2024-06-16"},
        {islamic::firstIn<islamic::kEidAlAdha>, 2025, "2025-06-06"},
        {islamic::firstIn<islamic::kMawlid>, 2023, "2023-09-27"},
        {islamic::firstIn<islamic::kRamadanStart>, 2024, "2024-03-11"},
        {islamic::firstIn<islamic::kNewYear>, 2024, "2024-07-07"},
        // Arafat day, the eve of Eid al-Adha.
        {islamic::firstIn<islamic::kEidAlAdha, -1>, 2024, "2024-06-15"},
        // Outside the tables: no date rather than a guess.
        {islamic::firstIn<islamic::kEidAlFitr>, 1999, "-"},
        {islamic::firstIn<islamic::kEidAlFitr>, 2036, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.rule.at(c.year)), c.expected) << c.year;
}

TEST(IslamicCalendar, FeastsThatFallTwiceInOneYear) {
    EXPECT_EQ(text(islamic::firstIn<islamic::kEidAlFitr>.at(2033)), "2033-01-02");
    EXPECT_EQ(text(islamic::secondIn<islamic::kEidAlFitr>.at(2033)), "2033-12-23");
    EXPECT_EQ(text(islamic::secondIn<islamic::kEidAlFitr>.at(2032)), "-");
    // Eid al-Adha on 31 December 2006: its second day belongs to 2007.
    EXPECT_EQ(text(islamic::secondIn<islamic::kEidAlAdha>.at(2006)), "2006-12-31");
    EXPECT_EQ(text(islamic::secondIn<islamic::kEidAlAdha, 1>.at(2006)), "-");
    EXPECT_EQ(text(islamic::firstIn<islamic::kEidAlAdha, 1>.at(2007)), "2007-01-01");
    EXPECT_EQ(text(islamic::secondIn<islamic::kEidAlAdha, 1>.at(2007)), "2007-12-21");
}

} // namespace
