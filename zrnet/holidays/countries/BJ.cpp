// Benin: fêtes légales of loi 90-019 (1990) with loi 97-031, which added the day of the
// traditional religions (10 January) from 1998. Names in French.

#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

// Islamic feasts from the Umm al-Qura table; it ends in 2035, so later years list none.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Jour de l'an", "New Year's Day"},
    {.date = on<January, 10>,
     .localName = "Fête des religions traditionnelles",
     .englishName = "Vodun Day",
     .years = from(1998)},
    {easter<1>, "Lundi de Pâques", "Easter Monday"},
    {on<May, 1>, "Fête du Travail", "Labour Day"},
    {easter<39>, "Ascension", "Ascension Day"},
    {easter<50>, "Lundi de Pentecôte", "Whit Monday"},
    {on<August, 1>, "Fête de l'Indépendance", "Independence Day"},
    {on<August, 15>, "Assomption", "Assumption Day"},
    {on<November, 1>, "Toussaint", "All Saints' Day"},
    {on<December, 25>, "Noël", "Christmas Day"},
    {firstIn<kMawlid>, "Maouloud", "Prophet's Birthday"},
    {secondIn<kMawlid>, "Maouloud", "Prophet's Birthday"},
    {firstIn<kEidAlFitr>, "Ramadan", "Eid al-Fitr"},
    {secondIn<kEidAlFitr>, "Ramadan", "Eid al-Fitr"},
    {firstIn<kEidAlAdha>, "Tabaski", "Eid al-Adha"},
    {secondIn<kEidAlAdha>, "Tabaski", "Eid al-Adha"},
};

} // namespace

BeninProvider::BeninProvider() : RuleTableProvider(CountryCode::BJ, kRules, {}) {}

} // namespace zonara::net::holidays
