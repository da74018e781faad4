// Albania: the festat zyrtare of Ligji nr. 7651 (1992) "Për festat zyrtare dhe ditët
// përkujtimore" as amended: Nevruz from 1996, Summer Day from 2004, Mother Teresa's
// beatification day from 2004 (moved to the day of her canonisation from 2017), Youth Day
// from 2010. A holiday on a Saturday or Sunday gives the next working day off; both Easters
// on one Sunday give Monday and Tuesday.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/SubstituteDays.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

// The religious holidays came with the 1992 law.
constexpr YearSpan kLaw = from(1993);

constexpr std::string_view kNewYear = "Dita e Vitit të Ri";
constexpr std::string_view kBajram = "Dita e Bajramit të Madh";
constexpr std::string_view kKurbanBajram = "Dita e Kurban Bajramit";

// Bajram and Kurban Bajram follow the Islamic calendar table, which ends in 2035.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, kNewYear, "New Year's Day"},
    {on<January, 2>, kNewYear, "New Year's Day"},
    {.date = on<March, 14>,
     .localName = "Dita e Verës",
     .englishName = "Summer Day",
     .launchYear = 2004,
     .years = from(2004)},
    {.date = on<March, 22>,
     .localName = "Dita e Sulltan Nevruzit",
     .englishName = "Nevruz Day",
     .launchYear = 1996,
     .years = from(1996)},
    {.date = easter<0>,
     .localName = "Pashkët Katolike",
     .englishName = "Catholic Easter Sunday",
     .years = kLaw},
    {.date = orthodoxEaster<0>,
     .localName = "Pashkët Ortodokse",
     .englishName = "Orthodox Easter Sunday",
     .years = kLaw},
    {on<May, 1>, "Dita Ndërkombëtare e Punëtorëve", "International Workers' Day"},
    {firstIn<kEidAlFitr>, kBajram, "Eid al-Fitr"},
    {secondIn<kEidAlFitr>, kBajram, "Eid al-Fitr"},
    {firstIn<kEidAlAdha>, kKurbanBajram, "Eid al-Adha"},
    {secondIn<kEidAlAdha>, kKurbanBajram, "Eid al-Adha"},
    {.date = on<September, 5>,
     .localName = "Dita e Shenjtërimit të Nënë Terezës",
     .englishName = "Mother Teresa Canonisation Day",
     .launchYear = 2017,
     .years = from(2017)},
    {.date = on<October, 19>,
     .localName = "Dita e Lumturimit të Nënë Terezës",
     .englishName = "Mother Teresa Beatification Day",
     .launchYear = 2004,
     .years = {2004, 2016}},
    {on<November, 28>, "Dita e Flamurit dhe e Pavarësisë", "Independence Day"},
    {on<November, 29>, "Dita e Çlirimit", "Liberation Day"},
    {.date = on<December, 8>,
     .localName = "Dita Kombëtare e Rinisë",
     .englishName = "National Youth Day",
     .launchYear = 2010,
     .years = from(2010)},
    {.date = on<December, 25>,
     .localName = "Krishtlindjet",
     .englishName = "Christmas Day",
     .years = kLaw},
};

constexpr substitute::SubstitutePolicy kDaysInLieu{.saturdayToo = true, .firstYear = 1993};

} // namespace

AlbaniaProvider::AlbaniaProvider() : m_table(CountryCode::AL, kRules, {}) {}

std::vector<PublicHoliday> AlbaniaProvider::GetHolidays(int year) const {
    return substitute::withSubstituteDays(m_table.GetHolidays(year), year, kDaysInLieu);
}

} // namespace zonara::net::holidays
