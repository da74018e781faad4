// Slovakia: the štátne sviatky and dni pracovného pokoja of zákon č. 241/1993 Z. z. as
// amended, and the Czechoslovak zákon č. 204/1990 Zb. before it. 17 November is a day of rest
// from 2001; from 2025 it and Constitution Day stay state holidays but are working days, as
// is 28 October, a state holiday again from 2021. Those are listed as Observance.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Rules tagged with kSlovakLaw or kCzechoslovakLaw split at the 1992/1993 boundary, so 1 January
// carries "Nový rok" in 1992 and the Slovak Republic's establishment day in 1993, never both.
constexpr YearSpan kSlovakLaw = from(1993);
constexpr YearSpan kCzechoslovakLaw = until(1992);
// From 2025 some state holidays keep their names but are working days, so they are listed with
// this type in a separate rule instead of the default type.
constexpr PublicHolidayType kObservance = PublicHolidayType::Observance;

// Each of these names is shared by two rules for the same date, so the earlier default entry and
// the later Observance entry carry identical local names.
constexpr std::string_view kConstitutionDay = "Deň Ústavy Slovenskej republiky";
constexpr std::string_view kCzechoslovakStateDay =
    "Deň vzniku samostatného česko-slovenského štátu";
constexpr std::string_view kFreedomDay = "Deň boja za slobodu a demokraciu";

// Rows without a year span, such as Easter Monday, Labour Day and the Christmas days, apply under
// both laws. Same-date pairs are split by year: 1 September is a default-type entry through 2024
// and an Observance from 2025. 28 October is absent from 1993 to 2020. 9 May until 1991 and 8 May
// from 1992 give one victory holiday each year. Easter offsets count days, so easter<-2> is Good
// Friday.
constexpr HolidayRule kRules[] = {
    {.date = on<January, 1>,
     .localName = "Deň vzniku Slovenskej republiky",
     .englishName = "Day of the Establishment of the Slovak Republic",
     .years = kSlovakLaw},
    {.date = on<January, 1>,
     .localName = "Nový rok",
     .englishName = "New Year's Day",
     .years = kCzechoslovakLaw},
    {.date = on<January, 6>,
     .localName = "Zjavenie Pána (Traja králi)",
     .englishName = "Epiphany",
     .years = kSlovakLaw},
    {.date = easter<-2>,
     .localName = "Veľký piatok",
     .englishName = "Good Friday",
     .years = kSlovakLaw},
    {easter<1>, "Veľkonočný pondelok", "Easter Monday"},
    {on<May, 1>, "Sviatok práce", "Labour Day"},
    {.date = on<May, 8>,
     .localName = "Deň víťazstva nad fašizmom",
     .englishName = "Victory over Fascism Day",
     .years = from(1992)},
    {.date = on<May, 9>,
     .localName = "Deň oslobodenia",
     .englishName = "Liberation Day",
     .years = until(1991)},
    {on<July, 5>, "Sviatok svätého Cyrila a svätého Metoda", "Saints Cyril and Methodius Day"},
    {.date = on<July, 6>,
     .localName = "Deň upálenia majstra Jána Husa",
     .englishName = "Jan Hus Day",
     .years = kCzechoslovakLaw},
    {.date = on<August, 29>,
     .localName = "Výročie Slovenského národného povstania",
     .englishName = "Slovak National Uprising Anniversary",
     .years = kSlovakLaw},
    {.date = on<September, 1>,
     .localName = kConstitutionDay,
     .englishName = "Constitution Day",
     .years = {1993, 2024}},
    {.date = on<September, 1>,
     .localName = kConstitutionDay,
     .englishName = "Constitution Day",
     .type = kObservance,
     .years = from(2025)},
    {.date = on<September, 15>,
     .localName = "Sedembolestná Panna Mária",
     .englishName = "Our Lady of Sorrows",
     .years = kSlovakLaw},
    {.date = on<October, 28>,
     .localName = kCzechoslovakStateDay,
     .englishName = "Independent Czechoslovak State Day",
     .years = kCzechoslovakLaw},
    {.date = on<October, 28>,
     .localName = kCzechoslovakStateDay,
     .englishName = "Independent Czechoslovak State Day",
     .type = kObservance,
     .years = from(2021)},
    {.date = on<November, 1>,
     .localName = "Sviatok Všetkých svätých",
     .englishName = "All Saints' Day",
     .years = kSlovakLaw},
    {.date = on<November, 17>,
     .localName = kFreedomDay,
     .englishName = "Struggle for Freedom and Democracy Day",
     .launchYear = 2001,
     .years = {2001, 2024}},
    {.date = on<November, 17>,
     .localName = kFreedomDay,
     .englishName = "Struggle for Freedom and Democracy Day",
     .type = kObservance,
     .years = from(2025)},
    {on<December, 24>, "Štedrý deň", "Christmas Eve"},
    {on<December, 25>, "Prvý sviatok vianočný", "Christmas Day"},
    {on<December, 26>, "Druhý sviatok vianočný", "St. Stephen's Day"},
};

} // namespace

// All date logic lives in RuleTableProvider over kRules, and the trailing argument stays empty.
SlovakiaProvider::SlovakiaProvider() : RuleTableProvider(CountryCode::SK, kRules, {}) {}

} // namespace zonara::net::holidays
