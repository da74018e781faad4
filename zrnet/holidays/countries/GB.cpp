// United Kingdom: bank holidays of England, Wales, Scotland and Northern Ireland.

#include "zrnet/holidays/CountyMaps.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Nation codes. Rows with no list apply across the whole United Kingdom.
constexpr std::string_view kNir[] = {"GB-NIR"};
constexpr std::string_view kSct[] = {"GB-SCT"};
constexpr std::string_view kEngWls[] = {"GB-ENG", "GB-WLS"};
constexpr std::string_view kEngWlsNir[] = {"GB-ENG", "GB-WLS", "GB-NIR"};

// Asks the GB weekend provider, rather than testing for a fixed Saturday or Sunday, whether 1
// January is a weekend day.
bool newYearOnWeekend(int year) {
    return WeekendProvider::of(CountryCode::GB).IsWeekend(dateOf(year, January, 1));
}

// New Year's Day on a weekday is one national holiday. On a weekend Northern Ireland keeps
// the day itself, England and Wales take the first Monday of January, Scotland the second.
std::optional<HolidayDate> newYearOnWeekday(int year) {
    // On a weekday, this single nationwide row holds 1 January, and the three regional functions
    // below return nothing that year, so no date is listed twice.
    if (newYearOnWeekend(year))
        return std::nullopt;
    return dateOf(year, January, 1);
}
std::optional<HolidayDate> newYearNorthernIreland(int year) {
    if (!newYearOnWeekend(year))
        return std::nullopt;
    return dateOf(year, January, 1);
}
std::optional<HolidayDate> newYearEnglandWales(int year) {
    if (!newYearOnWeekend(year))
        return std::nullopt;
    return DateSystem::FindDay(year, January, Monday, First);
}
std::optional<HolidayDate> newYearScotland(int year) {
    if (!newYearOnWeekend(year))
        return std::nullopt;
    return DateSystem::FindDay(year, January, Monday, Second);
}

// Moved to 8 May in 2020 for the 75th anniversary of VE Day.
std::optional<HolidayDate> earlyMayBankHoliday(int year) {
    // May 2020 began on a Friday, so the second Friday is 8 May.
    if (year == 2020)
        return DateSystem::FindDay(year, May, Friday, Second);
    return DateSystem::FindDay(year, May, Monday, First);
}

// Moved to 2 June in 2022 for the Platinum Jubilee.
std::optional<HolidayDate> springBankHoliday(int year) {
    // No date is returned for 2022; the onlyIn(2022) row for 2 June supplies it instead.
    if (year == 2022)
        return std::nullopt;
    return DateSystem::FindLastDay(year, May, Monday);
}

// weekendMoved takes the Saturday shift first and the Sunday shift second. Christmas on a Saturday
// goes to Monday 27 and on a Sunday to Tuesday 27. Boxing Day on a Saturday or Sunday goes to
// Monday or Tuesday 28. Scotland's 2 January goes to the Monday either way, as Saturday plus two
// or Sunday plus one. Summer Bank Holiday is the first Monday of August in Scotland and the last
// elsewhere.
constexpr HolidayRule kRules[] = {
    {DateRule{&newYearOnWeekday, true}, "New Year's Day", same},
    {DateRule{&newYearNorthernIreland, true}, "New Year's Day", same, kNir},
    {DateRule{&newYearEnglandWales, false}, "New Year's Day", same, kEngWls},
    {DateRule{&newYearScotland, false}, "New Year's Day", same, kSct},
    {weekendMoved<on<January, 2>, &plusDays<2>, &plusDays<1>>, "New Year's Day", same, kSct},
    {on<March, 17>, "Saint Patrick's Day", same, kNir},
    {easter<0>, "Easter Sunday", "Easter Sunday"},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday", kEngWlsNir},
    {on<November, 30>, "Saint Andrew's Day", same, kSct},
    {on<July, 12>, "Battle of the Boyne", same, kNir},
    {.date = nth<August, Monday, First>,
     .localName = "Summer Bank Holiday",
     .counties = kSct,
     .launchYear = 1971},
    {.date = last<August, Monday>,
     .localName = "Summer Bank Holiday",
     .counties = kEngWlsNir,
     .launchYear = 1971},
    {.date = DateRule{&earlyMayBankHoliday, false},
     .localName = "Early May Bank Holiday",
     .launchYear = 1978},
    {.date = DateRule{&springBankHoliday, false},
     .localName = "Spring Bank Holiday",
     .launchYear = 1971},
    {.date = on<June, 2>, .localName = "Spring Bank Holiday", .years = onlyIn(2022)},
    {.date = on<June, 3>, .localName = "Queen\u2019s Platinum Jubilee", .years = onlyIn(2022)},
    {.date = on<September, 19>, .localName = "Queen\u2019s State Funeral", .years = onlyIn(2022)},
    {weekendMoved<on<December, 25>, &plusDays<2>, &plusDays<2>>, "Christmas Day", same},
    {weekendMoved<on<December, 26>, &plusDays<2>, &plusDays<2>>, "Boxing Day", "St. Stephen's Day"},
};

} // namespace

// Passes the GB county map so that the nation codes named in the rows resolve.
UnitedKingdomProvider::UnitedKingdomProvider()
    : RuleTableProvider(CountryCode::GB, kRules, countyMap(CountryCode::GB)) {}

} // namespace zonara::net::holidays
