// Åland: the holidays of Finland, in Swedish, and the Autonomy Day of the Landskapslag om
// Ålands flagga (9 June, the first sitting of the Lagting in 1922).

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// The onOrAfter rules give a named weekday on or after a date: Midsummer Eve is the Friday from 19
// to 25 June, Midsummer Day the Saturday from 20 to 26 June, and All Saints' Day the Saturday from
// 31 October to 6 November. Epiphany moves to such a Saturday only until 1990 and is fixed on 6
// January from 1991. Midsummer Eve and Christmas Eve are typed Bank.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nyårsdagen", "New Year's Day"},
    {.date = onOrAfter<January, 6, Saturday>,
     .localName = "Trettondedagen",
     .englishName = "Epiphany",
     .years = until(1990)},
    {.date = on<January, 6>,
     .localName = "Trettondedagen",
     .englishName = "Epiphany",
     .years = from(1991)},
    {easter<-2>, "Långfredagen", "Good Friday"},
    {easter<0>, "Påskdagen", "Easter Sunday"},
    {easter<1>, "Annandag påsk", "Easter Monday"},
    {on<May, 1>, "Första maj", "May Day"},
    {.date = easter<39>,
     .localName = "Kristi himmelfärdsdag",
     .englishName = "Ascension Day",
     .years = from(1991)},
    {easter<49>, "Pingstdagen", "Pentecost"},
    {on<June, 9>, "Ålands självstyrelsedag", "Autonomy Day"},
    {.date = onOrAfter<June, 19, Friday>,
     .localName = "Midsommarafton",
     .englishName = "Midsummer Eve",
     .type = PublicHolidayType::Bank},
    {onOrAfter<June, 20, Saturday>, "Midsommardagen", "Midsummer Day"},
    {onOrAfter<October, 31, Saturday>, "Alla helgons dag", "All Saints' Day"},
    {on<December, 6>, "Självständighetsdagen", "Independence Day"},
    {.date = on<December, 24>,
     .localName = "Julafton",
     .englishName = "Christmas Eve",
     .type = PublicHolidayType::Bank},
    {on<December, 25>, "Juldagen", "Christmas Day"},
    {on<December, 26>, "Annandag jul", "St. Stephen's Day"},
};

} // namespace

// The county map is empty, and no rule here names counties.
AlandIslandsProvider::AlandIslandsProvider() : RuleTableProvider(CountryCode::AX, kRules, {}) {}

} // namespace zonara::net::holidays
