// Haiti: jours fériés (Code du travail, article 137, and the decrees on national holidays).
// No holiday moves off a weekend.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Every row here applies in every year, with no year spans and no weekend moves. The Easter
// offsets put Lundi Gras and Mardi Gras on the Monday and Tuesday before Ash Wednesday. For
// example, Easter 2024 falls on 31 March, which gives 12 and 13 February. Ascension (+39) and
// Fête-Dieu (+60) land on Thursdays.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Fête de l'Indépendance", "Independence Day"},
    {on<January, 2>, "Jour des Aïeux", "Ancestry Day"},
    {easter<-48>, "Lundi Gras", "Carnival Monday"},
    {easter<-47>, "Mardi Gras", "Carnival Tuesday"},
    {easter<-2>, "Vendredi Saint", "Good Friday"},
    {on<May, 1>, "Fête du Travail et de l'Agriculture", "Labour and Agriculture Day"},
    {easter<39>, "Ascension", "Ascension Day"},
    {on<May, 18>, "Fête du Drapeau et de l'Université", "Flag and University Day"},
    {easter<60>, "Fête-Dieu", "Corpus Christi"},
    {on<August, 15>, "Assomption de Marie", "Assumption Day"},
    {on<October, 17>, "Anniversaire de la mort de Dessalines", "Death of Dessalines"},
    {on<November, 1>, "Toussaint", "All Saints' Day"},
    {on<November, 2>, "Fête des Morts", "All Souls' Day"},
    {on<November, 18>, "Vertières", "Battle of Vertières Day"},
    {on<December, 25>, "Noël", "Christmas Day"},
};

} // namespace

// Built like the other providers: the country code, the table above and empty braces go to
// RuleTableProvider.
HaitiProvider::HaitiProvider() : RuleTableProvider(CountryCode::HT, kRules, {}) {}

} // namespace zonara::net::holidays
