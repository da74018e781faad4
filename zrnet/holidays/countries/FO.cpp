// Faroe Islands: the Danish church holidays, which the islands keep with Great Prayer Day
// (Denmark's abolition of 2024 does not extend to them), and their own days: Flag Day and
// Saint Olaf's Day. Flag Day and Saint Olaf's Eve are half days off from noon, listed as
// Observance; Constitution Day closes banks, as in Denmark.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nýggjársdagur", "New Year's Day"},
    {easter<-3>, "Skírhósdagur", "Maundy Thursday"},
    {easter<-2>, "Langafríggjadagur", "Good Friday"},
    {easter<0>, "Páskadagur", "Easter Sunday"},
    {easter<1>, "Annar páskadagur", "Easter Monday"},
    {.date = on<April, 25>,
     .localName = "Flaggdagur",
     .englishName = "Flag Day",
     .type = PublicHolidayType::Observance},
    {easter<26>, "Dýri biðidagur", "General Prayer Day"},
    {easter<39>, "Kristi himmalsferðardagur", "Ascension Day"},
    {easter<49>, "Hvítusunnudagur", "Pentecost"},
    {easter<50>, "Annar hvítusunnudagur", "Whit Monday"},
    {.date = on<June, 5>,
     .localName = "Grundlógardagur",
     .englishName = "Constitution Day",
     .type = PublicHolidayType::Bank},
    {.date = on<July, 28>,
     .localName = "Ólavsøkuaftan",
     .englishName = "Saint Olaf's Eve",
     .type = PublicHolidayType::Observance},
    {on<July, 29>, "Ólavsøkudagur", "Saint Olaf's Day"},
    {on<December, 25>, "Jóladagur", "Christmas Day"},
    {on<December, 26>, "Annar jóladagur", "St. Stephen's Day"},
};

} // namespace

FaroeIslandsProvider::FaroeIslandsProvider() : RuleTableProvider(CountryCode::FO, kRules, {}) {}

} // namespace zonara::net::holidays
