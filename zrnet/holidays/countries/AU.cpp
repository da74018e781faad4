// Australia: national holidays and those of the states and territories (their Public
// Holidays Acts). Regional show days and proclaimed local holidays are left out, as is
// Western Australia's King's Birthday, which its Governor proclaims each year.

#include "zrnet/holidays/CountyMaps.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

constexpr std::string_view kAct[] = {"AUS-ACT"};
constexpr std::string_view kNt[] = {"AUS-NT"};
constexpr std::string_view kQld[] = {"AUS-QLD"};
constexpr std::string_view kSa[] = {"AUS-SA"};
constexpr std::string_view kTas[] = {"AUS-TAS"};
constexpr std::string_view kVic[] = {"AUS-VIC"};
constexpr std::string_view kWa[] = {"AUS-WA"};
constexpr std::string_view kActNswSa[] = {"AUS-ACT", "AUS-NSW", "AUS-SA"};
constexpr std::string_view kEasterSaturday[] = {"AUS-ACT", "AUS-NSW", "AUS-NT",
                                                "AUS-QLD", "AUS-SA",  "AUS-VIC"};
constexpr std::string_view kEasterSunday[] = {"AUS-ACT", "AUS-NSW", "AUS-VIC"};
constexpr std::string_view kKingsBirthday[] = {"AUS-ACT", "AUS-NSW", "AUS-NT",
                                               "AUS-SA",  "AUS-TAS", "AUS-VIC"};

// A day that falls on a weekend gives the following weekday as an additional holiday;
// Christmas and Boxing Day on a weekend give Monday 27 and Tuesday 28 December.
template <unsigned M, unsigned D, int OnSaturday, int OnSunday>
std::optional<HolidayDate> additionalDay(int year) {
    const HolidayDate date = dateOf(year, M, D);
    switch (dayOfWeek(date)) {
    case Saturday:
        return date + std::chrono::days{OnSaturday};
    case Sunday:
        return date + std::chrono::days{OnSunday};
    default:
        return std::nullopt;
    }
}

// Queensland kept the sovereign's birthday on the first Monday of October in 2012 and from
// 2016, on the second Monday of June otherwise.
std::optional<HolidayDate> queenslandKingsBirthday(int year) {
    if (year == 2012 || year >= 2016)
        return DateSystem::FindDay(year, October, Monday, First);
    return DateSystem::FindDay(year, June, Monday, Second);
}

// Queensland held Labour Day on the first Monday of October from 2013 to 2015.
std::optional<HolidayDate> queenslandLabourDay(int year) {
    if (year >= 2013 && year <= 2015)
        return DateSystem::FindDay(year, October, Monday, First);
    return DateSystem::FindDay(year, May, Monday, First);
}

// Canberra Day: the third Monday of March until 2007, the second from 2008.
std::optional<HolidayDate> canberraDay(int year) {
    return DateSystem::FindDay(year, March, Monday, year >= 2008 ? Second : Third);
}

constexpr DateRule kReconciliationBase = on<May, 27>;

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "New Year's Day", same},
    {DateRule{&additionalDay<January, 1, 2, 1>, false}, "New Year's Day", same},
    {weekendToMonday<on<January, 26>>, "Australia Day", same},
    {nth<March, Monday, First>, "Labour Day", same, kWa},
    {DateRule{&canberraDay, false}, "Canberra Day", same, kAct},
    {.date = nth<March, Monday, Second>,
     .localName = "Adelaide Cup Day",
     .counties = kSa,
     .years = from(2006)},
    {nth<March, Monday, Second>, "Eight Hours Day", same, kTas},
    {nth<March, Monday, Second>, "Labour Day", same, kVic},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<-1>, "Easter Saturday", "Holy Saturday", kEasterSaturday},
    {easter<0>, "Easter Sunday", "Easter Sunday", kEasterSunday},
    // Queensland made Easter Sunday a holiday in 2017, Western Australia in 2022.
    {.date = easter<0>, .localName = "Easter Sunday", .counties = kQld, .years = from(2017)},
    {.date = easter<0>, .localName = "Easter Sunday", .counties = kWa, .years = from(2022)},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {on<April, 25>, "Anzac Day", same},
    {DateRule{&queenslandLabourDay, false}, "Labour Day", same, kQld},
    {nth<May, Monday, First>, "May Day", same, kNt},
    {.date = onOrAfter<kReconciliationBase, Monday>,
     .localName = "Reconciliation Day",
     .counties = kAct,
     .launchYear = 2018,
     .years = from(2018)},
    {nth<June, Monday, First>, "Western Australia Day", same, kWa},
    {.date = nth<June, Monday, Second>,
     .localName = "Queen's Birthday",
     .counties = kKingsBirthday,
     .years = until(2022)},
    {.date = nth<June, Monday, Second>,
     .localName = "King's Birthday",
     .counties = kKingsBirthday,
     .years = from(2023)},
    {.date = DateRule{&queenslandKingsBirthday, false},
     .localName = "Queen's Birthday",
     .counties = kQld,
     .years = until(2022)},
    {.date = DateRule{&queenslandKingsBirthday, false},
     .localName = "King's Birthday",
     .counties = kQld,
     .years = from(2023)},
    {nth<August, Monday, First>, "Picnic Day", same, kNt},
    {.date = on<September, 22>,
     .localName = "National Day of Mourning for Queen Elizabeth II",
     .years = onlyIn(2022)},
    {nth<October, Monday, First>, "Labour Day", same, kActNswSa},
    {nth<November, Tuesday, First>, "Melbourne Cup", same, kVic},
    {on<December, 25>, "Christmas Day", same},
    {on<December, 26>, "Boxing Day", "St. Stephen's Day"},
    {DateRule{&additionalDay<December, 25, 2, 2>, false}, "Christmas Day", same},
    {DateRule{&additionalDay<December, 26, 2, 2>, false}, "Boxing Day", "St. Stephen's Day"},
};

} // namespace

AustraliaProvider::AustraliaProvider()
    : RuleTableProvider(CountryCode::AU, kRules, countyMap(CountryCode::AU)) {}

} // namespace zonara::net::holidays
