// Belgium: the ten legal holidays of the Royal Decree of 18 April 1974 (Easter Sunday and
// Whit Sunday are not among them). Names in Dutch.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nieuwjaar", "New Year's Day"},
    {easter<1>, "Paasmaandag", "Easter Monday"},
    {on<May, 1>, "Dag van de Arbeid", "Labour Day"},
    {easter<39>, "Onze Lieve Heer Hemelvaart", "Ascension Day"},
    {easter<50>, "Pinkstermaandag", "Whit Monday"},
    {on<July, 21>, "Nationale feestdag", "Belgian National Day"},
    {on<August, 15>, "Onze Lieve Vrouw Hemelvaart", "Assumption Day"},
    {on<November, 1>, "Allerheiligen", "All Saints' Day"},
    {on<November, 11>, "Wapenstilstand", "Armistice Day"},
    {on<December, 25>, "Kerstmis", "Christmas Day"},
};

} // namespace

BelgiumProvider::BelgiumProvider() : RuleTableProvider(CountryCode::BE, kRules, {}) {}

} // namespace zonara::net::holidays
