// Guyana: Public Holidays Act (Cap. 19:07). A holiday on a Sunday also gives the Monday
// after. Arrival Day dates from 2004. The Hindu and Islamic holidays are listed from 2000 to
// 2035 (tables in HinduFestivalDates.h and IslamicCalendar.h); Guyana begins the Islamic
// month on the crescent sighted locally, as a rule a day after the Umm al-Qura calendar.

#include "zrnet/holidays/countries/HinduFestivalDates.h"
#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WeekdayMoves.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;
using weekday_moves::boxingDayAfterChristmas;

constexpr int kSighting = 1;

template <const auto& Table>
inline constexpr DateRule firstIslamic = sundayToMonday<islamic::firstIn<Table, kSighting>>;
template <const auto& Table>
inline constexpr DateRule secondIslamic = sundayToMonday<islamic::secondIn<Table, kSighting>>;

constexpr HolidayRule kRules[] = {
    {sundayToMonday<on<January, 1>>, "New Year's Day", same},
    {onlyOnSunday<on<January, 1>>, "New Year's Day", same},
    {sundayToMonday<on<February, 23>>, "Republic Day", same},
    {onlyOnSunday<on<February, 23>>, "Republic Day", same},
    {sundayToMonday<fromTable<hindu::kPhagwah>>, "Phagwah", "Holi"},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {sundayToMonday<on<May, 1>>, "Labour Day", same},
    {onlyOnSunday<on<May, 1>>, "Labour Day", same},
    {.date = sundayToMonday<on<May, 5>>, .localName = "Arrival Day", .years = from(2004)},
    {.date = onlyOnSunday<on<May, 5>>, .localName = "Arrival Day", .years = from(2004)},
    {sundayToMonday<on<May, 26>>, "Independence Day", same},
    {onlyOnSunday<on<May, 26>>, "Independence Day", same},
    {nth<July, Monday, First>, "CARICOM Day", same},
    {sundayToMonday<on<August, 1>>, "Emancipation Day", same},
    {onlyOnSunday<on<August, 1>>, "Emancipation Day", same},
    {firstIslamic<islamic::kMawlid>, "Youman Nabi", "Mawlid"},
    {secondIslamic<islamic::kMawlid>, "Youman Nabi", "Mawlid"},
    {firstIslamic<islamic::kEidAlAdha>, "Eid ul-Adha", "Eid al-Adha"},
    {secondIslamic<islamic::kEidAlAdha>, "Eid ul-Adha", "Eid al-Adha"},
    {sundayToMonday<fromTable<hindu::kDeepavali>>, "Deepavali", "Diwali"},
    {sundayToMonday<on<December, 25>>, "Christmas Day", same},
    {onlyOnSunday<on<December, 25>>, "Christmas Day", same},
    {boxingDayAfterChristmas, "Boxing Day", "St. Stephen's Day"},
    {onlyOnSunday<on<December, 26>>, "Boxing Day", "St. Stephen's Day"},
};

} // namespace

GuyanaProvider::GuyanaProvider() : RuleTableProvider(CountryCode::GY, kRules, {}) {}

} // namespace zonara::net::holidays
