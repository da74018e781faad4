// Andorra: the festes laborables of the Codi de relacions laborals (Llei 31/2018, art. 60)
// and its predecessor; Constitution Day since the Constitution of 14 March 1993.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Cap d'Any", "New Year's Day"},
    {on<January, 6>, "Reis", "Epiphany"},
    {.date = easter<-47>,
     .localName = "Carnaval",
     .englishName = "Carnival",
     .type = PublicHolidayType::Bank},
    {.date = on<March, 14>,
     .localName = "Dia de la Constitució",
     .englishName = "Constitution Day",
     .launchYear = 1994,
     .years = from(1994)},
    {easter<-2>, "Divendres Sant", "Good Friday"},
    {easter<1>, "Dilluns de Pasqua", "Easter Monday"},
    {on<May, 1>, "Festa del Treball", "Labour Day"},
    {easter<50>, "Dilluns de Pentecosta", "Whit Monday"},
    {on<August, 15>, "Assumpció", "Assumption Day"},
    {on<September, 8>, "Mare de Déu de Meritxell", "Our Lady of Meritxell"},
    {on<November, 1>, "Tots Sants", "All Saints' Day"},
    {on<December, 8>, "Immaculada Concepció", "Immaculate Conception"},
    {on<December, 25>, "Nadal", "Christmas Day"},
    {on<December, 26>, "Sant Esteve", "St. Stephen's Day"},
};

} // namespace

AndorraProvider::AndorraProvider() : RuleTableProvider(CountryCode::AD, kRules, {}) {}

} // namespace zonara::net::holidays
