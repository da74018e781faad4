// Finland: the church holidays of the Kirkkolaki and the statutory days (Vappu, Independence
// Day). Epiphany and Ascension, kept on Saturdays from 1973, went back to their dates in 1991.
// Midsummer Eve and Christmas Eve are no holidays by law, but banks close.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Uudenvuodenpäivä", "New Year's Day"},
    {.date = onOrAfter<January, 6, Saturday>,
     .localName = "Loppiainen",
     .englishName = "Epiphany",
     .years = until(1990)},
    {.date = on<January, 6>,
     .localName = "Loppiainen",
     .englishName = "Epiphany",
     .years = from(1991)},
    {easter<-2>, "Pitkäperjantai", "Good Friday"},
    {easter<0>, "Pääsiäispäivä", "Easter Sunday"},
    {easter<1>, "2. pääsiäispäivä", "Easter Monday"},
    {on<May, 1>, "Vappu", "May Day"},
    {.date = easter<39>,
     .localName = "Helatorstai",
     .englishName = "Ascension Day",
     .years = from(1991)},
    {easter<49>, "Helluntaipäivä", "Pentecost"},
    {.date = onOrAfter<June, 19, Friday>,
     .localName = "Juhannusaatto",
     .englishName = "Midsummer Eve",
     .type = PublicHolidayType::Bank},
    {onOrAfter<June, 20, Saturday>, "Juhannuspäivä", "Midsummer Day"},
    {onOrAfter<October, 31, Saturday>, "Pyhäinpäivä", "All Saints' Day"},
    {on<December, 6>, "Itsenäisyyspäivä", "Independence Day"},
    {.date = on<December, 24>,
     .localName = "Jouluaatto",
     .englishName = "Christmas Eve",
     .type = PublicHolidayType::Bank},
    {on<December, 25>, "Joulupäivä", "Christmas Day"},
    {on<December, 26>, "Tapaninpäivä", "St. Stephen's Day"},
};

} // namespace

FinlandProvider::FinlandProvider() : RuleTableProvider(CountryCode::FI, kRules, {}) {}

} // namespace zonara::net::holidays
