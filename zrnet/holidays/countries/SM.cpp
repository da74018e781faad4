// San Marino: the holidays of Legge 7/1961 on festività as amended, with the two investitures
// of the Captains Regent on 1 April and 1 October.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// No row sets a year span or type, so every rule applies every year. Easter offsets 0, 1 and 60
// give Easter Sunday, Easter Monday and Corpus Christi: Easter on 31 March 2024 puts Corpus
// Christi on 30 May. The two investitures share one name.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Capodanno", "New Year's Day"},
    {on<January, 6>, "Epifania", "Epiphany"},
    {on<February, 5>, "Festa di Sant'Agata", "Feast of Saint Agatha"},
    {on<March, 25>, "Anniversario dell'Arengo", "Anniversary of the Arengo"},
    {easter<0>, "Pasqua", "Easter Sunday"},
    {easter<1>, "Lunedì dell'Angelo", "Easter Monday"},
    {on<April, 1>, "Investitura Capitani Reggenti", "Inauguration Ceremony"},
    {on<May, 1>, "Festa del Lavoro", "Labour Day"},
    {easter<60>, "Corpus Domini", "Corpus Christi"},
    {on<July, 28>, "Anniversario della Caduta del Fascismo", "Liberation from Fascism"},
    {on<August, 15>, "Ferragosto", "Assumption Day"},
    {on<September, 3>, "Festa di San Marino e della Repubblica", "Feast of Saint Marinus"},
    {on<October, 1>, "Investitura Capitani Reggenti", "Inauguration Ceremony"},
    {on<November, 1>, "Ognissanti", "All Saints' Day"},
    {on<November, 2>, "Commemorazione dei defunti", "All Souls' Day"},
    {on<December, 8>, "Immacolata Concezione", "Immaculate Conception"},
    {on<December, 25>, "Natale", "Christmas Day"},
    {on<December, 26>, "Santo Stefano", "St. Stephen's Day"},
};

} // namespace

// The table alone defines the holidays, and the trailing argument stays empty.
SanMarinoProvider::SanMarinoProvider() : RuleTableProvider(CountryCode::SM, kRules, {}) {}

} // namespace zonara::net::holidays
