// Niger: jours fériés of the Code du travail and the decree that lists them, with Concord
// Day (24 April, the peace accord of 1995) from 1996. Names in French.

#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

// Islamic feasts from the Umm al-Qura table; it ends in 2035, so later years list none.
// Laylat al-Qadr is kept on the day of 27 Ramadan.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Jour de l'an", "New Year's Day"},
    {easter<1>, "Lundi de Pâques", "Easter Monday"},
    {.date = on<April, 24>,
     .localName = "Fête de la Concorde",
     .englishName = "Concord Day",
     .years = from(1996)},
    {on<May, 1>, "Fête du Travail", "Labour Day"},
    {on<August, 3>, "Fête de l'Indépendance", "Independence Day"},
    {on<December, 18>, "Fête de la République", "Republic Day"},
    {on<December, 25>, "Noël", "Christmas Day"},
    {firstIn<kNewYear>, "Nouvel An musulman", "Islamic New Year"},
    {secondIn<kNewYear>, "Nouvel An musulman", "Islamic New Year"},
    {firstIn<kMawlid>, "Mouloud", "Prophet's Birthday"},
    {secondIn<kMawlid>, "Mouloud", "Prophet's Birthday"},
    {firstIn<kRamadanStart, 26>, "Laylat al-Qadr", "Night of Destiny"},
    {secondIn<kRamadanStart, 26>, "Laylat al-Qadr", "Night of Destiny"},
    {firstIn<kEidAlFitr>, "Korité", "Eid al-Fitr"},
    {secondIn<kEidAlFitr>, "Korité", "Eid al-Fitr"},
    {firstIn<kEidAlAdha>, "Tabaski", "Eid al-Adha"},
    {secondIn<kEidAlAdha>, "Tabaski", "Eid al-Adha"},
};

} // namespace

NigerProvider::NigerProvider() : RuleTableProvider(CountryCode::NE, kRules, {}) {}

} // namespace zonara::net::holidays
