// Canada: national holidays and those of the provinces and territories.

#include "zrnet/holidays/CountyMaps.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// English-named provinces and territories, paired with a kQc row on the same date that carries the
// French local name, as with New Year's Day and Jour de l'An.
constexpr std::string_view kAllButQc[] = {"CA-AB", "CA-BC", "CA-MB", "CA-NB", "CA-NL", "CA-NS",
                                          "CA-ON", "CA-PE", "CA-SK", "CA-NT", "CA-NU", "CA-YT"};
// Quebec gets its own rows so that its local name can be French while the English name matches the
// kAllButQc row.
constexpr std::string_view kQc[] = {"CA-QC"};
// kAb is used only for the Monday 2 July Canada Day row.
constexpr std::string_view kAb[] = {"CA-AB"};
// kBc is used only for the second-Monday Family Day row up to 2018.
constexpr std::string_view kBc[] = {"CA-BC"};
constexpr std::string_view kMb[] = {"CA-MB"};
constexpr std::string_view kNb[] = {"CA-NB"};
constexpr std::string_view kNl[] = {"CA-NL"};
constexpr std::string_view kNs[] = {"CA-NS"};
constexpr std::string_view kNt[] = {"CA-NT"};
constexpr std::string_view kPe[] = {"CA-PE"};
constexpr std::string_view kYt[] = {"CA-YT"};
// Easter Monday is limited to these three; Good Friday and Easter Sunday rows carry no list.
constexpr std::string_view kAbPeQc[] = {"CA-AB", "CA-PE", "CA-QC"};
constexpr std::string_view kAbYt[] = {"CA-AB", "CA-YT"};
// The first Monday of August appears in four rows with disjoint lists (this one, kAbYt, kNb and
// kNs), so no province gets it twice; PE, QC and SK are in none of them.
constexpr std::string_view kCivicHoliday[] = {"CA-BC", "CA-MB", "CA-NL", "CA-NT", "CA-NU", "CA-ON"};
// NL is left out because it has its own Armistice Day row on 11 November.
constexpr std::string_view kRemembranceDay[] = {"CA-AB", "CA-BC", "CA-NB", "CA-NT", "CA-NS",
                                                "CA-NU", "CA-PE", "CA-SK", "CA-YT"};
// Quebec's Boxing Day comes from its separate Lendemain de Noël row, not from this list.
constexpr std::string_view kBoxingDay[] = {"CA-AB", "CA-NB", "CA-NS", "CA-ON", "CA-PE"};
// Every code but CA-AB: together with kAb it names each of the 13 codes exactly once in a year
// when 1 July is a Sunday.
constexpr std::string_view kCanadaDayOnSunday[] = {"CA-BC", "CA-MB", "CA-NB", "CA-NL",
                                                   "CA-NS", "CA-ON", "CA-PE", "CA-QC",
                                                   "CA-SK", "CA-NT", "CA-NU", "CA-YT"};
// Family Day from 2019; MB, PE and NS keep the same third Monday under their own names in separate
// rows.
constexpr std::string_view kFamilyDay[] = {"CA-AB", "CA-BC", "CA-NB", "CA-ON", "CA-SK"};
// The pre-2019 third-Monday set, kFamilyDay without BC, which used the second Monday, and NB,
// which has no Family Day row before 2019.
constexpr std::string_view kFamilyDayThirdMonday[] = {"CA-AB", "CA-ON", "CA-SK"};

// Chooses which of the three Canada Day rules yields a date: 1 July 2018 is a Sunday, so canadaDay
// gives nullopt, canadaDaySunday gives 1 July and canadaDayAlbertaMonday gives 2 July; in 2019 (a
// Monday) only canadaDay gives a date.
bool canadaDayOnSunday(int year) {
    return dayOfWeek(dateOf(year, July, 1)) == Sunday;
}

// Canada Day is one national holiday, except when 1 July is a Sunday: then Alberta keeps
// it on Monday 2 July and everyone else on the Sunday.
std::optional<HolidayDate> canadaDay(int year) {
    // Dropping the national row here keeps Alberta from getting both the Sunday and the Monday.
    if (canadaDayOnSunday(year))
        return std::nullopt;
    return dateOf(year, July, 1);
}
// Exactly one of canadaDay and canadaDaySunday returns a date in any year.
std::optional<HolidayDate> canadaDaySunday(int year) {
    if (!canadaDayOnSunday(year))
        return std::nullopt;
    return dateOf(year, July, 1);
}
std::optional<HolidayDate> canadaDayAlbertaMonday(int year) {
    if (!canadaDayOnSunday(year))
        return std::nullopt;
    return dateOf(year, July, 2);
}

constexpr DateRule kCanadaDay{&canadaDay, true};
constexpr DateRule kCanadaDaySunday{&canadaDaySunday, true};
constexpr DateRule kCanadaDayAlbertaMonday{&canadaDayAlbertaMonday, true};

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "New Year's Day", "New Year's Day", kAllButQc},
    {on<January, 1>, "Jour de l'An", "New Year's Day", kQc},
    {nth<February, Monday, Third>, "Louis Riel Day", same, kMb},
    {nth<February, Monday, Third>, "Islander Day", same, kPe},
    {nth<February, Monday, Third>, "Heritage Day", same, kNs},
    {on<March, 17>, "Saint Patrick's Day", same, kNl},
    {easter<-2>, "Good Friday", "Good Friday"},
    {easter<0>, "Easter Sunday", "Easter Sunday"},
    {easter<1>, "Easter Monday", "Easter Monday", kAbPeQc},
    {on<April, 23>, "Saint George's Day", same, kNl},
    {weekdayBefore<May, 25, Monday>, "Journée Nationale des Patriotes", "National Patriots' Day",
     kQc},
    {weekdayBefore<May, 25, Monday>, "Victoria Day", same},
    {on<June, 21>, "National Aboriginal Day", same, kNt},
    {on<June, 24>, "Discovery Day", same, kNl},
    {on<June, 24>, "Fête nationale du Québec", "Québec National Holiday", kQc},
    {on<July, 12>, "Orangemen's Day", same, kNl},
    {nth<August, Monday, First>, "Civic Holiday", same, kCivicHoliday},
    {nth<August, Monday, First>, "Heritage Day", same, kAbYt},
    {nth<August, Monday, First>, "New Brunswick Day", same, kNb},
    {nth<August, Monday, First>, "Natal Day", same, kNs},
    {nth<August, Monday, Third>, "Gold Cup Parade Day", same, kPe},
    {nth<August, Monday, Third>, "Discovery Day", same, kYt},
    {nth<September, Monday, First>, "Labour Day", same, kAllButQc},
    {nth<September, Monday, First>, "Fête du Travail", "Labour Day", kQc},
    {on<September, 30>, "National Day for Truth and Reconciliation", same, kAllButQc},
    {on<September, 30>, "Journée nationale de la vérité et de la réconciliation",
     "National Day for Truth and Reconciliation", kQc},
    {nth<October, Monday, Second>, "Thanksgiving Day", same, kAllButQc},
    {nth<October, Monday, Second>, "Action de Grâce", "Thanksgiving Day", kQc},
    {on<November, 11>, "Armistice Day", same, kNl},
    {on<November, 11>, "Remembrance Day", same, kRemembranceDay},
    {on<December, 25>, "Christmas Day", same, kAllButQc},
    {on<December, 25>, "Noël", "Christmas Day", kQc},
    {on<December, 26>, "Boxing Day", same, kBoxingDay},
    {on<December, 26>, "Lendemain de Noël", "Boxing Day", kQc},
    // Computed per year.
    {kCanadaDay, "Fête du Canada", "Canada Day"},
    {kCanadaDaySunday, "Fête du Canada", "Canada Day", kCanadaDayOnSunday},
    {kCanadaDayAlbertaMonday, "Fête du Canada", "Canada Day", kAb},
    {.date = nth<February, Monday, Third>,
     .localName = "Family Day",
     .counties = kFamilyDay,
     .years = from(2019)},
    // British Columbia kept Family Day on the second Monday until 2018, from 2013 on.
    {.date = nth<February, Monday, Second>,
     .localName = "Family Day",
     .counties = kBc,
     .launchYear = 2013,
     .years = until(2018)},
    {.date = nth<February, Monday, Third>,
     .localName = "Family Day",
     .counties = kFamilyDayThirdMonday,
     .years = until(2018)},
    {.date = on<September, 19>,
     .localName = "State Funeral of Queen Elizabeth II",
     .years = onlyIn(2022)},
};

} // namespace

// Unlike the Colombian and Cypriot providers, which pass {}, this one passes
// countyMap(CountryCode::CA), since its rows are limited to province and territory codes.
CanadaProvider::CanadaProvider()
    : RuleTableProvider(CountryCode::CA, kRules, countyMap(CountryCode::CA)) {}

} // namespace zonara::net::holidays
