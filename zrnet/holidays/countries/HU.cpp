// Hungary: the holidays of the Munka törvénykönyve (2012. évi I. törvény, 102. §) and its
// predecessor; 23 October since 1990, All Saints' Day since 2000, Good Friday since 2017.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Újév", "New Year's Day"},
    {on<March, 15>, "Nemzeti ünnep", "1848 Revolution Memorial Day"},
    {.date = easter<-2>,
     .localName = "Nagypéntek",
     .englishName = "Good Friday",
     .launchYear = 2017,
     .years = from(2017)},
    {easter<0>, "Húsvétvasárnap", "Easter Sunday"},
    {easter<1>, "Húsvéthétfő", "Easter Monday"},
    {on<May, 1>, "A munka ünnepe", "Labour Day"},
    {easter<49>, "Pünkösdvasárnap", "Pentecost"},
    {easter<50>, "Pünkösdhétfő", "Whit Monday"},
    {on<August, 20>, "Az államalapítás ünnepe", "State Foundation Day"},
    {on<October, 23>, "Nemzeti ünnep", "1956 Revolution Memorial Day"},
    {.date = on<November, 1>,
     .localName = "Mindenszentek",
     .englishName = "All Saints' Day",
     .launchYear = 2000,
     .years = from(2000)},
    {on<December, 25>, "Karácsony", "Christmas Day"},
    {on<December, 26>, "Karácsony másnapja", "St. Stephen's Day"},
};

} // namespace

HungaryProvider::HungaryProvider() : RuleTableProvider(CountryCode::HU, kRules, {}) {}

} // namespace zonara::net::holidays
