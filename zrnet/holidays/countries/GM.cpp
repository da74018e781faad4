// The Gambia: Public Holidays Act with its changes: Revolution Day (22 July) from 1995 until
// 2016, when the new government dropped it. The Islamic feasts carry their Gambian names.

#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

// Islamic feasts from the Umm al-Qura table; it ends in 2035, so later years list none.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "New Year's Day", same},
    {on<February, 18>, "Independence Day", same},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<1>, "Easter Monday", "Easter Monday"},
    {on<May, 1>, "Labour Day", same},
    {on<May, 25>, "Africa Liberation Day", same},
    {.date = on<July, 22>, .localName = "Revolution Day", .years = {1995, 2016}},
    {on<August, 15>, "Assumption Day", same},
    {on<December, 25>, "Christmas Day", same},
    {firstIn<kAshura>, "Tamkharit", "Ashura"},
    {secondIn<kAshura>, "Tamkharit", "Ashura"},
    {firstIn<kMawlid>, "Maulud Nabi", "Prophet's Birthday"},
    {secondIn<kMawlid>, "Maulud Nabi", "Prophet's Birthday"},
    {firstIn<kEidAlFitr>, "Koriteh", "Eid al-Fitr"},
    {secondIn<kEidAlFitr>, "Koriteh", "Eid al-Fitr"},
    {firstIn<kEidAlAdha>, "Tobaski", "Eid al-Adha"},
    {secondIn<kEidAlAdha>, "Tobaski", "Eid al-Adha"},
};

} // namespace

GambiaProvider::GambiaProvider() : RuleTableProvider(CountryCode::GM, kRules, {}) {}

} // namespace zonara::net::holidays
