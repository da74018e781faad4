// North Macedonia: the državni and religious non-working days of the Закон за празниците
// (1998) as amended in 2007, which added 24 May, 23 October and 8 December. A holiday on a
// Sunday gives the Monday after (the next working day). The days off for members of one
// faith or community only are listed as Optional.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/SubstituteDays.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

constexpr PublicHolidayType kOptional = PublicHolidayType::Optional;
constexpr YearSpan kAmendment = from(2007);

constexpr std::string_view kRamazanBajram = "Рамазан Бајрам";
constexpr std::string_view kKurbanBajram = "Курбан Бајрам";

// The two bajrams follow the Islamic calendar table, which ends in 2035.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Нова Година", "New Year's Day"},
    {.date = on<January, 6>,
     .localName = "Бадник",
     .englishName = "Orthodox Christmas Eve",
     .type = kOptional},
    {on<January, 7>, "Божиќ", "Orthodox Christmas Day"},
    {.date = easter<1>,
     .localName = "Велигден (католички)",
     .englishName = "Catholic Easter Monday",
     .type = kOptional},
    {orthodoxEaster<1>, "Велигден", "Orthodox Easter Monday"},
    {on<May, 1>, "Ден на трудот", "Labour Day"},
    {.date = on<May, 24>,
     .localName = "Св. Кирил и Методиј - Ден на сесловенските просветители",
     .englishName = "Saints Cyril and Methodius Day",
     .launchYear = 2007,
     .years = kAmendment},
    {firstIn<kEidAlFitr>, kRamazanBajram, "Eid al-Fitr"},
    {secondIn<kEidAlFitr>, kRamazanBajram, "Eid al-Fitr"},
    {.date = firstIn<kEidAlAdha>,
     .localName = kKurbanBajram,
     .englishName = "Eid al-Adha",
     .type = kOptional},
    {.date = secondIn<kEidAlAdha>,
     .localName = kKurbanBajram,
     .englishName = "Eid al-Adha",
     .type = kOptional},
    {on<August, 2>, "Ден на Републиката", "Republic Day"},
    {.date = on<September, 8>,
     .localName = "Ден на независноста",
     .englishName = "Independence Day",
     .launchYear = 1992,
     .years = from(1992)},
    {on<October, 11>, "Ден на народното востание", "Day of the People's Uprising"},
    {.date = on<October, 23>,
     .localName = "Ден на македонската револуционерна борба",
     .englishName = "Day of the Macedonian Revolutionary Struggle",
     .launchYear = 2007,
     .years = kAmendment},
    {.date = on<December, 8>,
     .localName = "Св. Климент Охридски",
     .englishName = "Saint Clement of Ohrid Day",
     .launchYear = 2007,
     .years = kAmendment},
    {.date = on<December, 25>,
     .localName = "Божиќ (католички)",
     .englishName = "Catholic Christmas Day",
     .type = kOptional},
};

constexpr substitute::SubstitutePolicy kDaysInLieu{.saturdayToo = false, .firstYear = 1998};

} // namespace

NorthMacedoniaProvider::NorthMacedoniaProvider() : m_table(CountryCode::MK, kRules, {}) {}

std::vector<PublicHoliday> NorthMacedoniaProvider::GetHolidays(int year) const {
    return substitute::withSubstituteDays(m_table.GetHolidays(year), year, kDaysInLieu);
}

} // namespace zonara::net::holidays
