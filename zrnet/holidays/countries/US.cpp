// United States: federal holidays and a few of the states'. No county map: state codes
// ("US-TX") only mark regional holidays.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Federal observance: a Saturday holiday moves to the Friday before, a Sunday one to the
// Monday after. New Year's Day on a Saturday lands on 31 December of the previous year
// and stays in this year's list.
template <unsigned M, unsigned D>
inline constexpr DateRule observed = weekendMoved<on<M, D>, &plusDays<-1>, &plusDays<1>>;

constexpr std::string_view kGoodFriday[] = {"US-CT", "US-DE", "US-HI", "US-IN", "US-KY",
                                            "US-LA", "US-NC", "US-ND", "US-NJ", "US-TN"};
constexpr std::string_view kTexas[] = {"US-TX"};
constexpr std::string_view kColumbusDay[] = {
    "US-AL", "US-AZ", "US-CO", "US-CT", "US-DC", "US-GA", "US-ID", "US-IL", "US-IN",
    "US-IA", "US-KS", "US-KY", "US-LA", "US-ME", "US-MD", "US-MA", "US-MS", "US-MO",
    "US-MT", "US-NE", "US-NH", "US-NJ", "US-NM", "US-NY", "US-NC", "US-OH", "US-OK",
    "US-PA", "US-RI", "US-SC", "US-TN", "US-UT", "US-VA", "US-WV"};
constexpr std::string_view kInaugurationDay[] = {"US-DC", "US-LA", "US-MD", "US-VA"};

// Every fourth year after a presidential election: 20 January since 1937 (Twentieth
// Amendment), 4 March before.
std::optional<HolidayDate> inaugurationDay(int year) {
    if (year % 4 != 1)
        return std::nullopt;
    return year >= 1937 ? dateOf(year, January, 20) : dateOf(year, March, 4);
}

constexpr HolidayRule kRules[] = {
    {observed<January, 1>, "New Year's Day", same},
    {nth<January, Monday, Third>, "Martin Luther King, Jr. Day", same},
    {nth<February, Monday, Third>, "Presidents Day", "Washington's Birthday"},
    {last<May, Monday>, "Memorial Day", same},
    {easter<-2>, "Good Friday", "Good Friday", kGoodFriday},
    {easter<-2>, "Good Friday", "Good Friday", kTexas, PublicHolidayType::Optional},
    {easter<0>, "Easter Sunday", "Easter Sunday"},
    {.date = observed<June, 19>,
     .localName = "Juneteenth",
     .launchYear = 2021,
     .years = from(2021)},
    {observed<July, 4>, "Independence Day", same},
    {nth<September, Monday, First>, "Labor Day", "Labour Day"},
    {nth<October, Monday, Second>, "Columbus/Indigenous Peoples' Day", same, kColumbusDay},
    {observed<November, 11>, "Veterans Day", same},
    {.date = nth<November, Thursday, Fourth>, .localName = "Thanksgiving Day", .launchYear = 1863},
    {observed<December, 25>, "Christmas Day", same},
    {DateRule{&inaugurationDay, true}, "Inauguration Day", same, kInaugurationDay},
};

} // namespace

UnitedStatesProvider::UnitedStatesProvider() : RuleTableProvider(CountryCode::US, kRules, {}) {}

} // namespace zonara::net::holidays
