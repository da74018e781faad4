// Latvia: the svētku dienas of the likums "Par svētku, atceres un atzīmējamām dienām" (1990)
// as amended: Restoration of Independence Day from 2002, Christmas Eve and New Year's Eve
// from 2007, and from 2007 the Monday after 4 May or 18 November when either falls on a
// weekend. The closing day of the Song and Dance Festival is left out; of the one-off days
// the Saeima declares, 29 May 2023 (the ice hockey bronze medal) is listed.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/SubstituteDays.h"

namespace zonara::net::holidays {
namespace {

using substitute::mondayInLieu;

constexpr std::string_view kRestorationDay = "Latvijas Republikas Neatkarības atjaunošanas diena";
constexpr std::string_view kProclamationDay = "Latvijas Republikas proklamēšanas diena";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Jaungada diena", "New Year's Day"},
    {.date = on<May, 29>,
     .localName = "Svētku diena",
     .englishName = "Public holiday",
     .years = onlyIn(2023)},
    {easter<-2>, "Lielā Piektdiena", "Good Friday"},
    {easter<0>, "Pirmās Lieldienas", "Easter Sunday"},
    {easter<1>, "Otrās Lieldienas", "Easter Monday"},
    {on<May, 1>, "Darba svētki", "Labour Day"},
    {.date = on<May, 4>,
     .localName = kRestorationDay,
     .englishName = "Restoration of Independence Day",
     .launchYear = 2002,
     .years = from(2002)},
    {.date = mondayInLieu<on<May, 4>>,
     .localName = kRestorationDay,
     .englishName = "Restoration of Independence Day",
     .years = from(2007)},
    {easter<49>, "Vasarsvētki", "Pentecost"},
    {on<June, 23>, "Līgo diena", "Midsummer Eve"},
    {on<June, 24>, "Jāņu diena", "Midsummer Day"},
    {on<November, 18>, kProclamationDay, "Proclamation Day"},
    {.date = mondayInLieu<on<November, 18>>,
     .localName = kProclamationDay,
     .englishName = "Proclamation Day",
     .years = from(2007)},
    {.date = on<December, 24>,
     .localName = "Ziemassvētku vakars",
     .englishName = "Christmas Eve",
     .launchYear = 2007,
     .years = from(2007)},
    {on<December, 25>, "Pirmie Ziemassvētki", "Christmas Day"},
    {on<December, 26>, "Otrie Ziemassvētki", "Second Day of Christmas"},
    {.date = on<December, 31>,
     .localName = "Vecgada diena",
     .englishName = "New Year's Eve",
     .launchYear = 2007,
     .years = from(2007)},
};

} // namespace

LatviaProvider::LatviaProvider() : RuleTableProvider(CountryCode::LV, kRules, {}) {}

} // namespace zonara::net::holidays
