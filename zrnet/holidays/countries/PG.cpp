// Papua New Guinea: Public Holidays Act (Chapter 321) with National Repentance Day from 2011.
// A holiday that falls on a Sunday is kept on the Monday after; Christmas on a Sunday goes to
// the Tuesday, behind Boxing Day.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

constexpr HolidayRule kRules[] = {
    {sundayToMonday<on<January, 1>>, "New Year's Day", same},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<-1>, "Easter Saturday", "Holy Saturday"},
    {easter<0>, "Easter Sunday", "Easter Sunday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {.date = nth<June, Monday, Second>, .localName = "Queen's Birthday", .years = until(2022)},
    {.date = nth<June, Monday, Second>, .localName = "King's Birthday", .years = from(2023)},
    {sundayToMonday<on<July, 23>>, "National Remembrance Day", same},
    {.date = sundayToMonday<on<August, 26>>,
     .localName = "National Repentance Day",
     .years = from(2011)},
    {sundayToMonday<on<September, 16>>, "Independence Day", same},
    {weekendMoved<on<December, 25>, nullptr, &plusDays<2>>, "Christmas Day", same},
    {sundayToMonday<on<December, 26>>, "Boxing Day", same},
};

} // namespace

PapuaNewGuineaProvider::PapuaNewGuineaProvider() : RuleTableProvider(CountryCode::PG, kRules, {}) {}

} // namespace zonara::net::holidays
