// Mozambique: feriados nacionais (Lei do Trabalho); a holiday on a Sunday also gives the
// Monday after.

#include "zrnet/holidays/CountyMaps.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// Subdivision codes given as the fourth member of the Maputo City Day rule, the one rule in this
// table tied to a region rather than to the whole country.
constexpr std::string_view kMaputoCidade[] = {"MZ-MP"};

// Every national holiday here is written twice, as a sundayToMonday rule and an onlyOnSunday rule
// with the same names, which together carry the header's Sunday-to-Monday law; both Peace Day
// rules start in 1993, the year after the 1992 agreement. Maputo City Day is the only plain date
// and has no such pair.
constexpr HolidayRule kRules[] = {
    {sundayToMonday<on<January, 1>>, "Dia da Fraternidade Universal", "New Year's Day"},
    {onlyOnSunday<on<January, 1>>, "Dia da Fraternidade Universal", "New Year's Day"},
    {sundayToMonday<on<February, 3>>, "Dia dos Heróis Moçambicanos", "Heroes' Day"},
    {onlyOnSunday<on<February, 3>>, "Dia dos Heróis Moçambicanos", "Heroes' Day"},
    {sundayToMonday<on<April, 7>>, "Dia da Mulher Moçambicana", "Women's Day"},
    {onlyOnSunday<on<April, 7>>, "Dia da Mulher Moçambicana", "Women's Day"},
    {sundayToMonday<on<May, 1>>, "Dia Internacional dos Trabalhadores", "Workers' Day"},
    {onlyOnSunday<on<May, 1>>, "Dia Internacional dos Trabalhadores", "Workers' Day"},
    {sundayToMonday<on<June, 25>>, "Dia da Independência Nacional", "Independence Day"},
    {onlyOnSunday<on<June, 25>>, "Dia da Independência Nacional", "Independence Day"},
    {sundayToMonday<on<September, 7>>, "Dia da Vitória", "Victory Day"},
    {onlyOnSunday<on<September, 7>>, "Dia da Vitória", "Victory Day"},
    {sundayToMonday<on<September, 25>>, "Dia das Forças Armadas de Libertação Nacional",
     "Armed Forces Day"},
    {onlyOnSunday<on<September, 25>>, "Dia das Forças Armadas de Libertação Nacional",
     "Armed Forces Day"},
    // The General Peace Agreement of 4 October 1992.
    {.date = sundayToMonday<on<October, 4>>,
     .localName = "Dia da Paz e Reconciliação",
     .englishName = "Peace and Reconciliation Day",
     .years = from(1993)},
    {.date = onlyOnSunday<on<October, 4>>,
     .localName = "Dia da Paz e Reconciliação",
     .englishName = "Peace and Reconciliation Day",
     .years = from(1993)},
    {on<November, 10>, "Dia da Cidade de Maputo", "Maputo City Day", kMaputoCidade},
    {sundayToMonday<on<December, 25>>, "Dia da Família", "Family Day"},
    {onlyOnSunday<on<December, 25>>, "Dia da Família", "Family Day"},
};

} // namespace

// Takes the MZ county map where the other providers in these files pass an empty one, matching the
// MZ-MP code used by the Maputo rule.
MozambiqueProvider::MozambiqueProvider()
    : RuleTableProvider(CountryCode::MZ, kRules, countyMap(CountryCode::MZ)) {}

} // namespace zonara::net::holidays
