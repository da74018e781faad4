// Montenegro: the state holidays of the Zakon o državnim i drugim praznicima (2007), with
// Independence Day from 2007, and the Yugoslav days before it. A state holiday on a Sunday
// gives the next working day off. The religious holidays are days off for those of the
// faith only and are listed as Optional.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/SubstituteDays.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

// This span starts the year after kBeforeLaw ends. As a result, 13 and 14 July are named Uprising
// Day up to 2006 and Statehood Day from 2007, and never both in one year.
constexpr YearSpan kLaw = from(2007);
// Only the Uprising Day rules use this span. Republic Day has its own span, which ends with 2001.
constexpr YearSpan kBeforeLaw = until(2006);
// Every rule with kOptional also carries kLaw, so no religious day is listed before 2007.
constexpr PublicHolidayType kOptional = PublicHolidayType::Optional;

// Each name constant below serves exactly two rules. For the fixed dates these are two consecutive
// days, and the Uprising and Statehood pairs share their dates while differing in span.
constexpr std::string_view kNewYear = "Nova godina";
constexpr std::string_view kLabourDay = "Praznik rada";
constexpr std::string_view kIndependenceDay = "Dan nezavisnosti";
constexpr std::string_view kStatehoodDay = "Dan državnosti";
constexpr std::string_view kUprisingDay = "Dan ustanka";
constexpr std::string_view kRepublicDay = "Dan Republike";
constexpr std::string_view kRamazanBajram = "Ramazanski bajram";
constexpr std::string_view kKurbanBajram = "Kurban bajram";

// The two bajrams follow the Islamic calendar table, which ends in 2035.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, kNewYear, "New Year's Day"},
    {on<January, 2>, kNewYear, "New Year's Day"},
    {.date = on<January, 7>,
     .localName = "Božić (pravoslavni)",
     .englishName = "Orthodox Christmas Day",
     .type = kOptional,
     .years = kLaw},
    {.date = easter<-2>,
     .localName = "Veliki petak (katolički)",
     .englishName = "Catholic Good Friday",
     .type = kOptional,
     .years = kLaw},
    {.date = easter<1>,
     .localName = "Uskršnji ponedjeljak (katolički)",
     .englishName = "Catholic Easter Monday",
     .type = kOptional,
     .years = kLaw},
    {.date = orthodoxEaster<-2>,
     .localName = "Veliki petak (pravoslavni)",
     .englishName = "Orthodox Good Friday",
     .type = kOptional,
     .years = kLaw},
    {.date = orthodoxEaster<1>,
     .localName = "Vaskršnji ponedjeljak (pravoslavni)",
     .englishName = "Orthodox Easter Monday",
     .type = kOptional,
     .years = kLaw},
    {on<May, 1>, kLabourDay, "Labour Day"},
    {on<May, 2>, kLabourDay, "Labour Day"},
    {.date = on<May, 21>,
     .localName = kIndependenceDay,
     .englishName = "Independence Day",
     .launchYear = 2007,
     .years = kLaw},
    {.date = on<May, 22>,
     .localName = kIndependenceDay,
     .englishName = "Independence Day",
     .launchYear = 2007,
     .years = kLaw},
    {.date = on<July, 13>,
     .localName = kUprisingDay,
     .englishName = "Uprising Day",
     .years = kBeforeLaw},
    {.date = on<July, 14>,
     .localName = kUprisingDay,
     .englishName = "Uprising Day",
     .years = kBeforeLaw},
    {.date = on<July, 13>,
     .localName = kStatehoodDay,
     .englishName = "Statehood Day",
     .years = kLaw},
    {.date = on<July, 14>,
     .localName = kStatehoodDay,
     .englishName = "Statehood Day",
     .years = kLaw},
    {.date = on<November, 29>,
     .localName = kRepublicDay,
     .englishName = "Republic Day",
     .years = until(2001)},
    {.date = on<November, 30>,
     .localName = kRepublicDay,
     .englishName = "Republic Day",
     .years = until(2001)},
    {.date = on<December, 25>,
     .localName = "Božić (katolički)",
     .englishName = "Catholic Christmas Day",
     .type = kOptional,
     .years = kLaw},
    {.date = firstIn<kEidAlFitr>,
     .localName = kRamazanBajram,
     .englishName = "Eid al-Fitr",
     .type = kOptional,
     .years = kLaw},
    {.date = secondIn<kEidAlFitr>,
     .localName = kRamazanBajram,
     .englishName = "Eid al-Fitr",
     .type = kOptional,
     .years = kLaw},
    {.date = firstIn<kEidAlAdha>,
     .localName = kKurbanBajram,
     .englishName = "Eid al-Adha",
     .type = kOptional,
     .years = kLaw},
    {.date = secondIn<kEidAlAdha>,
     .localName = kKurbanBajram,
     .englishName = "Eid al-Adha",
     .type = kOptional,
     .years = kLaw},
};

// Only public holidays reach the policy, and every public one is a state holiday.
constexpr substitute::SubstitutePolicy kDaysInLieu{.saturdayToo = false, .firstYear = 2007};

} // namespace

// The provider holds the rule table as the member m_table, built from the same arguments the
// table-only providers pass to their base. This lets GetHolidays rework the table's output before
// returning it.
MontenegroProvider::MontenegroProvider() : m_table(CountryCode::ME, kRules, {}) {}

// First takes the table's list for the year. It then passes that list, with the year, to
// withSubstituteDays under kDaysInLieu, which has saturdayToo false and firstYear 2007, the year
// kLaw starts. The table must run first so that the substitute step sees every holiday of that
// year, including the year-limited ones.
std::vector<PublicHoliday> MontenegroProvider::GetHolidays(int year) const {
    return substitute::withSubstituteDays(m_table.GetHolidays(year), year, kDaysInLieu);
}

} // namespace zonara::net::holidays
