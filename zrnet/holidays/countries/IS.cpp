// Iceland: the almennir frídagar of Lög um 35 stunda vinnuviku / Lög um orlof as listed by
// the unions' agreements; Christmas Eve and New Year's Eve are holidays from 13:00 only.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nýársdagur", "New Year's Day"},
    {easter<-3>, "Skírdagur", "Maundy Thursday"},
    {easter<-2>, "Föstudagurinn langi", "Good Friday"},
    {easter<0>, "Páskadagur", "Easter Sunday"},
    {easter<1>, "Annar í páskum", "Easter Monday"},
    // The Thursday between 19 and 25 April.
    {onOrAfter<April, 19, Thursday>, "Sumardagurinn fyrsti", "First Day of Summer"},
    {on<May, 1>, "Verkalýðsdagurinn", "May Day"},
    {easter<39>, "Uppstigningardagur", "Ascension Day"},
    {easter<49>, "Hvítasunnudagur", "Pentecost"},
    {easter<50>, "Annar í hvítasunnu", "Whit Monday"},
    {on<June, 17>, "Þjóðhátíðardagurinn", "Icelandic National Day"},
    {nth<August, Monday, First>, "Frídagur verslunarmanna", "Commerce Day"},
    {.date = on<December, 24>,
     .localName = "Aðfangadagur",
     .englishName = "Christmas Eve",
     .type = PublicHolidayType::Bank},
    {on<December, 25>, "Jóladagur", "Christmas Day"},
    {on<December, 26>, "Annar í jólum", "St. Stephen's Day"},
    {.date = on<December, 31>,
     .localName = "Gamlársdagur",
     .englishName = "New Year's Eve",
     .type = PublicHolidayType::Bank},
};

} // namespace

IcelandProvider::IcelandProvider() : RuleTableProvider(CountryCode::IS, kRules, {}) {}

} // namespace zonara::net::holidays
