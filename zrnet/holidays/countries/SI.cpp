// Slovenia: the work-free holidays of the Zakon o praznikih in dela prostih dnevih; 2 January
// was a working day from 2013 to 2016 and is free again since 2017.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "novo leto", "New Year's Day"},
    {.date = on<January, 2>,
     .localName = "novo leto",
     .englishName = "New Year's Day",
     .years = until(2012)},
    {.date = on<January, 2>,
     .localName = "novo leto",
     .englishName = "New Year's Day",
     .years = from(2017)},
    {on<February, 8>, "Prešernov dan", "Prešeren Day"},
    {easter<0>, "velikonočna nedelja", "Easter Sunday"},
    {easter<1>, "velikonočni ponedeljek", "Easter Monday"},
    {on<April, 27>, "dan upora proti okupatorju", "Day of Uprising Against Occupation"},
    {on<May, 1>, "praznik dela", "Labour Day"},
    {on<May, 2>, "praznik dela", "Labour Day"},
    {easter<49>, "binkoštna nedelja", "Pentecost"},
    {on<June, 25>, "dan državnosti", "Statehood Day"},
    {on<August, 15>, "Marijino vnebovzetje", "Assumption Day"},
    {on<October, 31>, "dan reformacije", "Reformation Day"},
    {on<November, 1>, "dan spomina na mrtve", "Remembrance Day"},
    {on<December, 25>, "božič", "Christmas Day"},
    {on<December, 26>, "dan samostojnosti in enotnosti", "Independence and Unity Day"},
};

} // namespace

SloveniaProvider::SloveniaProvider() : RuleTableProvider(CountryCode::SI, kRules, {}) {}

} // namespace zonara::net::holidays
