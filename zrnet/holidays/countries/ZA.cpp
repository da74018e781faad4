// South Africa: Public Holidays Act 36 of 1994, in force from 1995, and the Public Holidays
// Act 5 of 1952 before it. Under both, a holiday on a Sunday stays a holiday and the Monday
// after is one as well (section 2(1) of the 1994 act). One-off days are declared under
// section 2A of the 1994 act (election days, and the days of the notices listed below).

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

constexpr YearSpan kAct = from(1995);
constexpr YearSpan kOldAct = until(1994);

constexpr std::string_view kSundayMonday = "Public Holiday";

// Days declared by the President: election days (2016, 2019, 2021, 2024), the Mondays after
// a Sunday Christmas whose Day of Goodwill fell on the Monday (2016, 2022), and the Rugby
// World Cup holiday of 2023.
constexpr YearDate kDeclared[] = {
    {2016, 8, 3},   {2016, 12, 27}, {2019, 5, 8},  {2021, 11, 1},
    {2022, 12, 27}, {2023, 12, 15}, {2024, 5, 29},
};

template <unsigned Y> std::optional<HolidayDate> declaredIn(int year) {
    int seen = 0;
    for (const YearDate& row : kDeclared)
        if (row.year == year && seen++ == static_cast<int>(Y))
            return dateOf(year, row.month, row.day);
    return std::nullopt;
}

constexpr HolidayRule kRules[] = {
    {.date = on<January, 1>, .localName = "New Year's Day", .years = kAct},
    {.date = mondayAfterSunday<on<January, 1>>, .localName = kSundayMonday, .years = kAct},
    {.date = on<March, 21>, .localName = "Human Rights Day", .years = kAct},
    {.date = mondayAfterSunday<on<March, 21>>, .localName = kSundayMonday, .years = kAct},
    {.date = easter<-2>, .localName = "Good Friday", .years = kAct},
    {.date = easter<1>, .localName = "Family Day", .years = kAct},
    {.date = on<April, 27>, .localName = "Freedom Day", .years = kAct},
    {.date = mondayAfterSunday<on<April, 27>>, .localName = kSundayMonday, .years = kAct},
    {.date = on<May, 1>, .localName = "Workers' Day", .years = kAct},
    {.date = mondayAfterSunday<on<May, 1>>, .localName = kSundayMonday, .years = kAct},
    {.date = on<June, 16>, .localName = "Youth Day", .years = kAct},
    {.date = mondayAfterSunday<on<June, 16>>, .localName = kSundayMonday, .years = kAct},
    {.date = on<August, 9>, .localName = "National Women's Day", .years = kAct},
    {.date = mondayAfterSunday<on<August, 9>>, .localName = kSundayMonday, .years = kAct},
    {.date = on<September, 24>, .localName = "Heritage Day", .years = kAct},
    {.date = mondayAfterSunday<on<September, 24>>, .localName = kSundayMonday, .years = kAct},
    {.date = on<December, 16>, .localName = "Day of Reconciliation", .years = kAct},
    {.date = mondayAfterSunday<on<December, 16>>, .localName = kSundayMonday, .years = kAct},
    {.date = on<December, 25>, .localName = "Christmas Day", .years = kAct},
    {.date = on<December, 26>, .localName = "Day of Goodwill", .years = kAct},
    {.date = mondayAfterSunday<on<December, 26>>, .localName = kSundayMonday, .years = kAct},
    {.date = DateRule{&declaredIn<0>, false}, .localName = kSundayMonday, .years = kAct},
    {.date = DateRule{&declaredIn<1>, false}, .localName = kSundayMonday, .years = kAct},
    // Public Holidays Act 5 of 1952, in force until 1994.
    {.date = on<January, 1>, .localName = "New Year's Day", .years = kOldAct},
    {.date = mondayAfterSunday<on<January, 1>>, .localName = kSundayMonday, .years = kOldAct},
    {.date = on<April, 6>, .localName = "Founders' Day", .years = kOldAct},
    {.date = mondayAfterSunday<on<April, 6>>, .localName = kSundayMonday, .years = kOldAct},
    {.date = easter<-2>, .localName = "Good Friday", .years = kOldAct},
    {.date = easter<1>, .localName = "Family Day", .years = kOldAct},
    {.date = on<May, 1>, .localName = "Workers' Day", .years = {1990, 1994}},
    {.date = mondayAfterSunday<on<May, 1>>, .localName = kSundayMonday, .years = {1990, 1994}},
    {.date = easter<39>, .localName = "Ascension Day", .years = kOldAct},
    {.date = on<May, 31>, .localName = "Republic Day", .years = kOldAct},
    {.date = mondayAfterSunday<on<May, 31>>, .localName = kSundayMonday, .years = kOldAct},
    {.date = on<October, 10>, .localName = "Kruger Day", .years = kOldAct},
    {.date = mondayAfterSunday<on<October, 10>>, .localName = kSundayMonday, .years = kOldAct},
    {.date = on<December, 16>, .localName = "Day of the Vow", .years = kOldAct},
    {.date = mondayAfterSunday<on<December, 16>>, .localName = kSundayMonday, .years = kOldAct},
    {.date = on<December, 25>, .localName = "Christmas Day", .years = kOldAct},
    {.date = on<December, 26>, .localName = "Day of Goodwill", .years = kOldAct},
    {.date = mondayAfterSunday<on<December, 26>>, .localName = kSundayMonday, .years = kOldAct},
};

} // namespace

SouthAfricaProvider::SouthAfricaProvider() : RuleTableProvider(CountryCode::ZA, kRules, {}) {}

} // namespace zonara::net::holidays
