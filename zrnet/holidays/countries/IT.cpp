// Italy: the festività of Legge 260/1949 as amended (Legge 54/1977, Legge 336/2000), and
// St. Francis' Day, national again from 2026.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Capodanno", "New Year's Day"},
    {on<January, 6>, "Epifania", "Epiphany"},
    {easter<0>, "Pasqua", "Easter Sunday"},
    {easter<1>, "Lunedì dell'Angelo", "Easter Monday"},
    {on<April, 25>, "Festa della Liberazione", "Liberation Day"},
    {on<May, 1>, "Festa del Lavoro", "Labour Day"},
    // From 1977 to 2000 kept on the first Sunday of June; back on 2 June since 2001.
    {.date = nth<June, Sunday, First>,
     .localName = "Festa della Repubblica",
     .englishName = "Republic Day",
     .years = {1977, 2000}},
    {.date = on<June, 2>,
     .localName = "Festa della Repubblica",
     .englishName = "Republic Day",
     .years = from(2001)},
    {on<August, 15>, "Ferragosto", "Assumption Day"},
    {.date = on<October, 4>,
     .localName = "San Francesco d'Assisi",
     .englishName = "Saint Francis of Assisi's Day",
     .launchYear = 2026,
     .years = from(2026)},
    {on<November, 1>, "Ognissanti", "All Saints' Day"},
    {on<December, 8>, "Immacolata Concezione", "Immaculate Conception"},
    {on<December, 25>, "Natale", "Christmas Day"},
    {on<December, 26>, "Santo Stefano", "St. Stephen's Day"},
};

} // namespace

ItalyProvider::ItalyProvider() : RuleTableProvider(CountryCode::IT, kRules, {}) {}

} // namespace zonara::net::holidays
