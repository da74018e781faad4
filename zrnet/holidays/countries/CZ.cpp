// Czechia: the holidays of Zákon č. 245/2000 Sb. and the earlier law it replaced; Good Friday
// added by Zákon č. 359/2015 Sb. Victory Day moved from 9 to 8 May in 1992.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Positional rows give date, local name and English name and apply every year, while designated
// rows add a year range. The two Liberation Day rows share one English name but split at
// 1991/1992, so each year gets 9 May or 8 May, not both. Good Friday, St. Wenceslas Day and 17
// November set launchYear to the same year their range starts from.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nový rok", "New Year's Day"},
    {.date = easter<-2>,
     .localName = "Velký pátek",
     .englishName = "Good Friday",
     .launchYear = 2016,
     .years = from(2016)},
    {easter<1>, "Velikonoční pondělí", "Easter Monday"},
    {on<May, 1>, "Svátek práce", "Labour Day"},
    {.date = on<May, 9>,
     .localName = "Den osvobození",
     .englishName = "Liberation Day",
     .years = until(1991)},
    {.date = on<May, 8>,
     .localName = "Den vítězství",
     .englishName = "Liberation Day",
     .years = from(1992)},
    {on<July, 5>, "Den slovanských věrozvěstů Cyrila a Metoděje", "Saints Cyril and Methodius Day"},
    {on<July, 6>, "Den upálení mistra Jana Husa", "Jan Hus Day"},
    {.date = on<September, 28>,
     .localName = "Den české státnosti",
     .englishName = "St. Wenceslas Day",
     .launchYear = 2000,
     .years = from(2000)},
    {on<October, 28>, "Den vzniku samostatného československého státu",
     "Independent Czechoslovak State Day"},
    {.date = on<November, 17>,
     .localName = "Den boje za svobodu a demokracii",
     .englishName = "Struggle for Freedom and Democracy Day",
     .launchYear = 2000,
     .years = from(2000)},
    {on<December, 24>, "Štědrý den", "Christmas Eve"},
    {on<December, 25>, "1. svátek vánoční", "Christmas Day"},
    {on<December, 26>, "2. svátek vánoční", "St. Stephen's Day"},
};

} // namespace

// No row here names a region, so the county map passed is empty.
CzechRepublicProvider::CzechRepublicProvider() : RuleTableProvider(CountryCode::CZ, kRules, {}) {}

} // namespace zonara::net::holidays
