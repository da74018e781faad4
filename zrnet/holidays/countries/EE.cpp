// Estonia: the rahvuspühad and riigipühad of the Pühade ja tähtpäevade seadus (1998);
// Restoration of Independence Day since 1998, Christmas Eve since 2005.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Every row is either fixed to the calendar or tied to Western Easter. Only Restoration of
// Independence Day and Christmas Eve carry a range, each with launchYear equal to its first year,
// so years before 1998 and 2005 respectively omit them.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "uusaasta", "New Year's Day"},
    {on<February, 24>, "iseseisvuspäev", "Independence Day"},
    {easter<-2>, "suur reede", "Good Friday"},
    {easter<0>, "ülestõusmispühade 1. püha", "Easter Sunday"},
    {on<May, 1>, "kevadpüha", "Spring Day"},
    {easter<49>, "nelipühade 1. püha", "Pentecost"},
    {on<June, 23>, "võidupüha", "Victory Day"},
    {on<June, 24>, "jaanipäev", "Midsummer Day"},
    {.date = on<August, 20>,
     .localName = "taasiseseisvumispäev",
     .englishName = "Day of Restoration of Independence",
     .launchYear = 1998,
     .years = from(1998)},
    {.date = on<December, 24>,
     .localName = "jõululaupäev",
     .englishName = "Christmas Eve",
     .launchYear = 2005,
     .years = from(2005)},
    {on<December, 25>, "esimene jõulupüha", "Christmas Day"},
    {on<December, 26>, "teine jõulupüha", "St. Stephen's Day"},
};

} // namespace

// No row names a region, so the county map is left empty.
EstoniaProvider::EstoniaProvider() : RuleTableProvider(CountryCode::EE, kRules, {}) {}

} // namespace zonara::net::holidays
