// France: the jours fériés of the Code du travail (art. L3133-1); Alsace and Moselle keep
// Good Friday and St. Stephen's Day from their local law (art. L3134-13).

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr std::string_view kAlsaceMoselle[] = {"FR-57", "FR-67", "FR-68"};

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Jour de l'an", "New Year's Day"},
    {easter<-2>, "Vendredi saint", "Good Friday", kAlsaceMoselle},
    {easter<1>, "Lundi de Pâques", "Easter Monday"},
    {on<May, 1>, "Fête du Travail", "Labour Day"},
    // Restored as a holiday by the law of 2 October 1981.
    {.date = on<May, 8>,
     .localName = "Victoire 1945",
     .englishName = "Victory in Europe Day",
     .launchYear = 1982},
    {easter<39>, "Ascension", "Ascension Day"},
    {easter<50>, "Lundi de Pentecôte", "Whit Monday"},
    {on<July, 14>, "Fête nationale", "Bastille Day"},
    {on<August, 15>, "Assomption", "Assumption Day"},
    {on<November, 1>, "Toussaint", "All Saints' Day"},
    {on<November, 11>, "Armistice 1918", "Armistice Day"},
    {on<December, 25>, "Noël", "Christmas Day"},
    {on<December, 26>, "Saint-Étienne", "St. Stephen's Day", kAlsaceMoselle},
};

} // namespace

FranceProvider::FranceProvider() : RuleTableProvider(CountryCode::FR, kRules, {}) {}

} // namespace zonara::net::holidays
