// Liechtenstein: the Sundays-equal holidays of the Arbeitsgesetz (Art. 18) and the
// Arbeitsverordnung; Good Friday closes banks and offices only.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Each entry pairs a date rule with its local and English name. easter<N> counts N days from
// Easter Sunday, so with Easter on 31 March 2024, easter<39> gives Thursday 9 May and easter<60>
// gives Thursday 30 May. Only Good Friday sets a type, Bank; the other entries leave it unset. No
// entry carries a year span.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Neujahr", "New Year's Day"},
    {on<January, 6>, "Heilige Drei Könige", "Epiphany"},
    {on<February, 2>, "Mariä Lichtmess", "Candlemas"},
    {on<March, 19>, "Josefstag", "Saint Joseph's Day"},
    {.date = easter<-2>,
     .localName = "Karfreitag",
     .englishName = "Good Friday",
     .type = PublicHolidayType::Bank},
    {easter<0>, "Ostersonntag", "Easter Sunday"},
    {easter<1>, "Ostermontag", "Easter Monday"},
    {on<May, 1>, "Tag der Arbeit", "Labour Day"},
    {easter<39>, "Auffahrt", "Ascension Day"},
    {easter<49>, "Pfingstsonntag", "Pentecost"},
    {easter<50>, "Pfingstmontag", "Whit Monday"},
    {easter<60>, "Fronleichnam", "Corpus Christi"},
    {on<August, 15>, "Staatsfeiertag", "National Day"},
    {on<September, 8>, "Mariä Geburt", "Nativity of Mary"},
    {on<November, 1>, "Allerheiligen", "All Saints' Day"},
    {on<December, 8>, "Mariä Empfängnis", "Immaculate Conception"},
    {on<December, 25>, "Weihnachten", "Christmas Day"},
    {on<December, 26>, "Stephanstag", "St. Stephen's Day"},
};

} // namespace

// kRules has static storage, so whatever the base keeps of it stays valid for the provider's whole
// life.
LiechtensteinProvider::LiechtensteinProvider() : RuleTableProvider(CountryCode::LI, kRules, {}) {}

} // namespace zonara::net::holidays
