// Luxembourg: the jours fériés légaux of the Code du travail (art. L.232-2); Europe Day added
// by the law of 19 June 2019. Names in Luxembourgish.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Neijoerschdag", "New Year's Day"},
    {easter<1>, "Ouschterméindeg", "Easter Monday"},
    {on<May, 1>, "Dag vun der Aarbecht", "Labour Day"},
    {.date = on<May, 9>,
     .localName = "Europadag",
     .englishName = "Europe Day",
     .launchYear = 2019,
     .years = from(2019)},
    {easter<39>, "Christi Himmelfaart", "Ascension Day"},
    {easter<50>, "Péngschtméindeg", "Whit Monday"},
    {on<June, 23>, "Nationalfeierdag", "National Day"},
    {on<August, 15>, "Léiffrawëschdag", "Assumption Day"},
    {on<November, 1>, "Allerhellgen", "All Saints' Day"},
    {on<December, 25>, "Chrëschtdag", "Christmas Day"},
    {on<December, 26>, "Stiefesdag", "St. Stephen's Day"},
};

} // namespace

LuxembourgProvider::LuxembourgProvider() : RuleTableProvider(CountryCode::LU, kRules, {}) {}

} // namespace zonara::net::holidays
