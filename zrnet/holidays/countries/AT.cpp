// Austria: the holidays of the Arbeitsruhegesetz (§ 7) and the Länder's patron saints' days,
// which close schools but are no public holidays.

#include "zrnet/holidays/CountyMaps.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// The Länder whose schools close on each patron saint's day; holidays made from these rows borrow
// the arrays, so the arrays must stay in static storage.
constexpr std::string_view kJoseph[] = {"AT-2", "AT-6", "AT-7", "AT-8"};
constexpr std::string_view kFlorian[] = {"AT-4"};
constexpr std::string_view kRupert[] = {"AT-5"};
constexpr std::string_view kPlebiscite[] = {"AT-2"};
constexpr std::string_view kMartin[] = {"AT-1"};
// A list of two codes makes one holiday that applies in both Länder, not two rows.
constexpr std::string_view kLeopold[] = {"AT-3", "AT-9"};

// Rows are not in date order for every year. With Easter on 22 March, Ascension (easter<39>) falls
// on 30 April, before the 1 May row, so the provider's sort puts it first. A years span drops a
// row outright, so Good Friday is absent from 2019 on. National Day has no span and is listed in
// every year of the default span, with LaunchYear 1967, so launchedBy(1966) is false.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Neujahr", "New Year's Day"},
    {on<January, 6>, "Heilige Drei Könige", "Epiphany"},
    {.date = on<March, 19>,
     .localName = "Josef",
     .englishName = "Saint Joseph's Day",
     .counties = kJoseph,
     .type = PublicHolidayType::School},
    // A paid holiday for members of the Protestant and Old Catholic churches only, until the
    // 2019 amendment of the Arbeitsruhegesetz removed it.
    {.date = easter<-2>,
     .localName = "Karfreitag",
     .englishName = "Good Friday",
     .type = PublicHolidayType::Optional,
     .years = until(2018)},
    {easter<1>, "Ostermontag", "Easter Monday"},
    {on<May, 1>, "Staatsfeiertag", "National Holiday"},
    {.date = on<May, 4>,
     .localName = "Florian",
     .englishName = "Saint Florian's Day",
     .counties = kFlorian,
     .type = PublicHolidayType::School},
    {easter<39>, "Christi Himmelfahrt", "Ascension Day"},
    {easter<50>, "Pfingstmontag", "Whit Monday"},
    {easter<60>, "Fronleichnam", "Corpus Christi"},
    {on<August, 15>, "Mariä Himmelfahrt", "Assumption Day"},
    {.date = on<September, 24>,
     .localName = "Rupert",
     .englishName = "Saint Rupert's Day",
     .counties = kRupert,
     .type = PublicHolidayType::School},
    {.date = on<October, 10>,
     .localName = "Tag der Volksabstimmung",
     .englishName = "Plebiscite Day",
     .counties = kPlebiscite,
     .type = PublicHolidayType::School},
    // A public holiday since 1967.
    {.date = on<October, 26>,
     .localName = "Nationalfeiertag",
     .englishName = "National Day",
     .launchYear = 1967},
    {on<November, 1>, "Allerheiligen", "All Saints' Day"},
    {.date = on<November, 11>,
     .localName = "Martin",
     .englishName = "Saint Martin's Day",
     .counties = kMartin,
     .type = PublicHolidayType::School},
    {.date = on<November, 15>,
     .localName = "Leopold",
     .englishName = "Saint Leopold's Day",
     .counties = kLeopold,
     .type = PublicHolidayType::School},
    {on<December, 8>, "Mariä Empfängnis", "Immaculate Conception"},
    {on<December, 25>, "Christtag", "Christmas Day"},
    {on<December, 26>, "Stefanitag", "St. Stephen's Day"},
};

} // namespace

// The same county map backs GetCounties, and the table is used as it stands, with no substitute
// days added.
AustriaProvider::AustriaProvider()
    : RuleTableProvider(CountryCode::AT, kRules, countyMap(CountryCode::AT)) {}

} // namespace zonara::net::holidays
