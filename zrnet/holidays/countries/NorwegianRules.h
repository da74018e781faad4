#pragma once
// Norway's holidays: the helligdager of Lov om helligdager og helligdagsfred (1995) and the
// two høytidsdager of Lov om 1. og 17. mai som høgtidsdager (1947). Svalbard and Jan Mayen
// keep them too, as Norwegian law applies there.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays::norway {

inline constexpr HolidayRule kRules[] = {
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

} // namespace zonara::net::holidays::norway
