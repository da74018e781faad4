// Bosnia and Herzegovina: New Year and Labour Day are the holidays of the whole country.
// Independence Day and Statehood Day are holidays of the Federation, Victory Day and the
// Dayton Agreement day of the Republika Srpska, and the religious holidays are days off
// for those of the faith. Without an entity map those are listed as Optional.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

constexpr PublicHolidayType kOptional = PublicHolidayType::Optional;
constexpr YearSpan kIndependent = from(1993);

constexpr std::string_view kNewYear = "Nova godina";
constexpr std::string_view kLabourDay = "Praznik rada";
constexpr std::string_view kBajram = "Ramazanski bajram";
constexpr std::string_view kKurbanBajram = "Kurban-bajram";

// The two bajrams follow the Islamic calendar table, which ends in 2035.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, kNewYear, "New Year's Day"},
    {on<January, 2>, kNewYear, "New Year's Day"},
    {.date = on<January, 7>,
     .localName = "Božić (pravoslavni)",
     .englishName = "Orthodox Christmas Day",
     .type = kOptional,
     .years = kIndependent},
    {.date = on<March, 1>,
     .localName = "Dan nezavisnosti",
     .englishName = "Independence Day",
     .type = kOptional,
     .years = kIndependent},
    {.date = easter<1>,
     .localName = "Uskrsni ponedjeljak (katolički)",
     .englishName = "Catholic Easter Monday",
     .type = kOptional,
     .years = kIndependent},
    {.date = orthodoxEaster<1>,
     .localName = "Vaskrsni ponedjeljak (pravoslavni)",
     .englishName = "Orthodox Easter Monday",
     .type = kOptional,
     .years = kIndependent},
    {on<May, 1>, kLabourDay, "Labour Day"},
    {on<May, 2>, kLabourDay, "Labour Day"},
    {.date = on<May, 9>,
     .localName = "Dan pobjede nad fašizmom",
     .englishName = "Victory Day",
     .type = kOptional,
     .years = kIndependent},
    {.date = firstIn<kEidAlFitr>,
     .localName = kBajram,
     .englishName = "Eid al-Fitr",
     .type = kOptional},
    {.date = secondIn<kEidAlFitr>,
     .localName = kBajram,
     .englishName = "Eid al-Fitr",
     .type = kOptional},
    {.date = firstIn<kEidAlAdha>,
     .localName = kKurbanBajram,
     .englishName = "Eid al-Adha",
     .type = kOptional},
    {.date = secondIn<kEidAlAdha>,
     .localName = kKurbanBajram,
     .englishName = "Eid al-Adha",
     .type = kOptional},
    {.date = on<November, 21>,
     .localName = "Dan uspostave Opšteg okvirnog sporazuma za mir",
     .englishName = "Dayton Agreement Day",
     .type = kOptional,
     .years = from(1996)},
    {.date = on<November, 25>,
     .localName = "Dan državnosti",
     .englishName = "Statehood Day",
     .type = kOptional,
     .years = kIndependent},
    {.date = on<December, 25>,
     .localName = "Božić (katolički)",
     .englishName = "Catholic Christmas Day",
     .type = kOptional,
     .years = kIndependent},
};

} // namespace

BosniaAndHerzegovinaProvider::BosniaAndHerzegovinaProvider()
    : RuleTableProvider(CountryCode::BA, kRules, {}) {}

} // namespace zonara::net::holidays
