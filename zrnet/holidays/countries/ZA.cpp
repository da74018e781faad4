// South Africa: Public Holidays Act 36 of 1994, in force from 1995, and the 1952 act before
// it; a holiday on a Sunday gives the Monday after.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

constexpr YearSpan kAct = from(1995);
constexpr YearSpan kOldAct = until(1994);

constexpr HolidayRule kRules[] = {
    {.date = sundayToMonday<on<January, 1>>, .localName = "New Year's Day", .years = kAct},
    {.date = sundayToMonday<on<March, 21>>, .localName = "Human Rights Day", .years = kAct},
    {.date = easter<-2>, .localName = "Good Friday", .years = kAct},
    {.date = easter<1>, .localName = "Family Day", .years = kAct},
    {.date = sundayToMonday<on<April, 27>>, .localName = "Freedom Day", .years = kAct},
    {.date = sundayToMonday<on<May, 1>>, .localName = "Workers' Day", .years = kAct},
    {.date = sundayToMonday<on<June, 16>>, .localName = "Youth Day", .years = kAct},
    {.date = sundayToMonday<on<August, 9>>, .localName = "National Women's Day", .years = kAct},
    {.date = sundayToMonday<on<September, 24>>, .localName = "Heritage Day", .years = kAct},
    {.date = sundayToMonday<on<December, 16>>, .localName = "Day of Reconciliation", .years = kAct},
    {.date = on<December, 25>, .localName = "Christmas Day", .years = kAct},
    {.date = sundayToMonday<on<December, 26>>, .localName = "Day of Goodwill", .years = kAct},
    // Public Holidays Act 5 of 1952, in force until 1994.
    {.date = sundayToMonday<on<January, 1>>, .localName = "New Year's Day", .years = kOldAct},
    {.date = sundayToMonday<on<April, 6>>, .localName = "Founders' Day", .years = kOldAct},
    {.date = easter<-2>, .localName = "Good Friday", .years = kOldAct},
    {.date = easter<1>, .localName = "Family Day", .years = kOldAct},
    {.date = sundayToMonday<on<May, 1>>, .localName = "Workers' Day", .years = {1990, 1994}},
    {.date = easter<39>, .localName = "Ascension Day", .years = kOldAct},
    {.date = sundayToMonday<on<May, 31>>, .localName = "Republic Day", .years = kOldAct},
    {.date = sundayToMonday<on<October, 10>>, .localName = "Kruger Day", .years = kOldAct},
    {.date = sundayToMonday<on<December, 16>>, .localName = "Day of the Vow", .years = kOldAct},
    {.date = on<December, 25>, .localName = "Christmas Day", .years = kOldAct},
    {.date = sundayToMonday<on<December, 26>>, .localName = "Day of Goodwill", .years = kOldAct},
};

} // namespace

SouthAfricaProvider::SouthAfricaProvider() : RuleTableProvider(CountryCode::ZA, kRules, {}) {}

} // namespace zonara::net::holidays
