// Denmark: the helligdage of the Lov om helligdage; Great Prayer Day was abolished from 2024
// (Lov nr. 131 of 28 February 2023). Constitution Day is no holiday by law, but banks close.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nytårsdag", "New Year's Day"},
    {easter<-3>, "Skærtorsdag", "Maundy Thursday"},
    {easter<-2>, "Langfredag", "Good Friday"},
    {easter<0>, "Påskedag", "Easter Sunday"},
    {easter<1>, "Anden påskedag", "Easter Monday"},
    {.date = easter<26>,
     .localName = "Store bededag",
     .englishName = "General Prayer Day",
     .years = until(2023)},
    {easter<39>, "Kristi himmelfartsdag", "Ascension Day"},
    {easter<49>, "Pinsedag", "Pentecost"},
    {easter<50>, "Anden pinsedag", "Whit Monday"},
    {.date = on<June, 5>,
     .localName = "Grundlovsdag",
     .englishName = "Constitution Day",
     .type = PublicHolidayType::Bank},
    {on<December, 25>, "Juledag", "Christmas Day"},
    {on<December, 26>, "Anden juledag", "St. Stephen's Day"},
};

} // namespace

DenmarkProvider::DenmarkProvider() : RuleTableProvider(CountryCode::DK, kRules, {}) {}

} // namespace zonara::net::holidays
