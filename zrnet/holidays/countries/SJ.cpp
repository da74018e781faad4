// Svalbard and Jan Mayen: Norwegian law applies, so the holidays are those of
// Norway (Lov om helligdager og helligdagsfred, Lov om 1. og 17. mai som
// høgtidsdager).

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Første nyttårsdag", "New Year's Day"},
    {easter<-3>, "Skjærtorsdag", "Maundy Thursday"},
    {easter<-2>, "Langfredag", "Good Friday"},
    {easter<0>, "Første påskedag", "Easter Sunday"},
    {easter<1>, "Andre påskedag", "Easter Monday"},
    {on<May, 1>, "Arbeidernes dag", "Labour Day"},
    {on<May, 17>, "Grunnlovsdag", "Constitution Day"},
    {easter<39>, "Kristi himmelfartsdag", "Ascension Day"},
    {easter<49>, "Første pinsedag", "Pentecost"},
    {easter<50>, "Andre pinsedag", "Whit Monday"},
    {on<December, 25>, "Første juledag", "Christmas Day"},
    {on<December, 26>, "Andre juledag", "St. Stephen's Day"},
};

} // namespace

SvalbardAndJanMayenProvider::SvalbardAndJanMayenProvider()
    : RuleTableProvider(CountryCode::SJ, kRules, {}) {}

} // namespace zonara::net::holidays
