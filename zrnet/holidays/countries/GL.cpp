// Greenland: the Danish church holidays, kept with Great Prayer Day (Denmark's abolition of
// 2024 does not extend to Greenland), and the National Day, Ullortuneq, on 21 June. Names as
// the Danish calendar of Greenland gives them.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nytårsdag", "New Year's Day"},
    {easter<-3>, "Skærtorsdag", "Maundy Thursday"},
    {easter<-2>, "Langfredag", "Good Friday"},
    {easter<0>, "Påskedag", "Easter Sunday"},
    {easter<1>, "Anden påskedag", "Easter Monday"},
    {easter<26>, "Store bededag", "General Prayer Day"},
    {easter<39>, "Kristi himmelfartsdag", "Ascension Day"},
    {easter<49>, "Pinsedag", "Pentecost"},
    {easter<50>, "Anden pinsedag", "Whit Monday"},
    {on<June, 21>, "Ullortuneq", "National Day"},
    {on<December, 25>, "Juledag", "Christmas Day"},
    {on<December, 26>, "Anden juledag", "St. Stephen's Day"},
};

} // namespace

GreenlandProvider::GreenlandProvider() : RuleTableProvider(CountryCode::GL, kRules, {}) {}

} // namespace zonara::net::holidays
