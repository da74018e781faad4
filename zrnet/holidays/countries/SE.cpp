// Sweden: the helgdagar of Lag (1989:253) om allmänna helgdagar; National Day replaced Whit
// Monday in 2005. Midsummer Eve, Christmas Eve and New Year's Eve are no holidays by law,
// but banks and most workplaces close.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nyårsdagen", "New Year's Day"},
    {on<January, 6>, "Trettondedag jul", "Epiphany"},
    {easter<-2>, "Långfredagen", "Good Friday"},
    {easter<0>, "Påskdagen", "Easter Sunday"},
    {easter<1>, "Annandag påsk", "Easter Monday"},
    {on<May, 1>, "Första maj", "Labour Day"},
    {easter<39>, "Kristi himmelsfärdsdag", "Ascension Day"},
    {easter<49>, "Pingstdagen", "Pentecost"},
    {.date = easter<50>,
     .localName = "Annandag pingst",
     .englishName = "Whit Monday",
     .years = until(2004)},
    {.date = on<June, 6>,
     .localName = "Sveriges nationaldag",
     .englishName = "National Day of Sweden",
     .launchYear = 2005,
     .years = from(2005)},
    {.date = onOrAfter<June, 19, Friday>,
     .localName = "Midsommarafton",
     .englishName = "Midsummer Eve",
     .type = PublicHolidayType::Bank},
    {onOrAfter<June, 20, Saturday>, "Midsommardagen", "Midsummer Day"},
    {onOrAfter<October, 31, Saturday>, "Alla helgons dag", "All Saints' Day"},
    {.date = on<December, 24>,
     .localName = "Julafton",
     .englishName = "Christmas Eve",
     .type = PublicHolidayType::Bank},
    {on<December, 25>, "Juldagen", "Christmas Day"},
    {on<December, 26>, "Annandag jul", "St. Stephen's Day"},
    {.date = on<December, 31>,
     .localName = "Nyårsafton",
     .englishName = "New Year's Eve",
     .type = PublicHolidayType::Bank},
};

} // namespace

SwedenProvider::SwedenProvider() : RuleTableProvider(CountryCode::SE, kRules, {}) {}

} // namespace zonara::net::holidays
