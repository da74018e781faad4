// Serbia: the non-working state and religious holidays of the Закон о државним и другим
// празницима у Републици Србији (2001), in force from 2002, with Armistice Day added from
// 2012; the Yugoslav days before it. A state holiday on a Sunday gives the next working day
// off. Holidays kept at work are Observance; the days off for members of other faiths
// only are Optional.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/SubstituteDays.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

// kLaw starts in 2002 and kYugoslav ends in 2001, so the rows limited by the two never meet in one
// year. A request for 2001 yields the Yugoslav Republic Day rows and no Orthodox Christmas; a
// request for 2002 yields the reverse.
constexpr YearSpan kLaw = from(2002);
constexpr YearSpan kYugoslav = until(2001);
constexpr PublicHolidayType kOptional = PublicHolidayType::Optional;
constexpr PublicHolidayType kObservance = PublicHolidayType::Observance;

// These names are shared because isStateHoliday matches holidays by their LocalName text. The two
// New Year, two Statehood and two Labour rows, plus Armistice Day, must carry exactly these
// strings to qualify for the transfer. kRepublicDay and the bajram names also serve two rows each
// but are not in the matched set.
constexpr std::string_view kNewYear = "Нова година";
constexpr std::string_view kStatehoodDay = "Сретење – Дан државности Србије";
constexpr std::string_view kLabourDay = "Празник рада";
constexpr std::string_view kArmisticeDay = "Дан примирја у Првом светском рату";
constexpr std::string_view kRepublicDay = "Дан Републике";
constexpr std::string_view kRamazanBajram = "Рамазански бајрам";
constexpr std::string_view kKurbanBajram = "Курбански бајрам";

// The two bajrams follow the Islamic calendar table, which ends in 2035.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, kNewYear, "New Year's Day"},
    {on<January, 2>, kNewYear, "New Year's Day"},
    {.date = on<January, 7>,
     .localName = "Божић",
     .englishName = "Orthodox Christmas Day",
     .years = kLaw},
    {.date = on<January, 27>,
     .localName = "Савиндан",
     .englishName = "Saint Sava Day",
     .type = kObservance,
     .years = kLaw},
    {.date = on<February, 15>,
     .localName = kStatehoodDay,
     .englishName = "Statehood Day",
     .years = kLaw},
    {.date = on<February, 16>,
     .localName = kStatehoodDay,
     .englishName = "Statehood Day",
     .years = kLaw},
    {.date = easter<-2>,
     .localName = "Велики петак (католички)",
     .englishName = "Catholic Good Friday",
     .type = kOptional,
     .years = kLaw},
    {.date = easter<1>,
     .localName = "Други дан Ускрса (католички)",
     .englishName = "Catholic Easter Monday",
     .type = kOptional,
     .years = kLaw},
    {.date = orthodoxEaster<-2>,
     .localName = "Велики петак",
     .englishName = "Good Friday",
     .years = kLaw},
    {.date = orthodoxEaster<-1>,
     .localName = "Велика субота",
     .englishName = "Holy Saturday",
     .years = kLaw},
    {.date = orthodoxEaster<0>,
     .localName = "Васкрс",
     .englishName = "Easter Sunday",
     .years = kLaw},
    {.date = orthodoxEaster<1>,
     .localName = "Други дан Васкрса",
     .englishName = "Easter Monday",
     .years = kLaw},
    {on<May, 1>, kLabourDay, "Labour Day"},
    {on<May, 2>, kLabourDay, "Labour Day"},
    {.date = on<May, 9>,
     .localName = "Дан победе",
     .englishName = "Victory Day",
     .type = kObservance,
     .years = kLaw},
    {.date = on<June, 28>,
     .localName = "Видовдан",
     .englishName = "Vidovdan",
     .type = kObservance,
     .years = kLaw},
    {.date = on<July, 4>,
     .localName = "Дан борца",
     .englishName = "Fighters' Day",
     .years = kYugoslav},
    {.date = on<July, 7>,
     .localName = "Дан устанка народа Србије",
     .englishName = "Uprising Day",
     .years = kYugoslav},
    {.date = on<November, 11>,
     .localName = kArmisticeDay,
     .englishName = "Armistice Day",
     .launchYear = 2012,
     .years = from(2012)},
    {.date = on<November, 29>,
     .localName = kRepublicDay,
     .englishName = "Republic Day",
     .years = kYugoslav},
    {.date = on<November, 30>,
     .localName = kRepublicDay,
     .englishName = "Republic Day",
     .years = kYugoslav},
    {.date = on<December, 25>,
     .localName = "Божић (католички)",
     .englishName = "Catholic Christmas Day",
     .type = kOptional,
     .years = kLaw},
    {.date = firstIn<kEidAlFitr>,
     .localName = kRamazanBajram,
     .englishName = "Eid al-Fitr",
     .type = kOptional},
    {.date = secondIn<kEidAlFitr>,
     .localName = kRamazanBajram,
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
};

// The transfer covers the state holidays, not Christmas or Easter.
bool isStateHoliday(const PublicHoliday& holiday) {
    // The test compares text, not dates, so a matching row qualifies on whatever day it lands. In
    // 2026, 15 February is a Sunday, and that row's LocalName equals kStatehoodDay, so the
    // function returns true for it.
    for (std::string_view name : {kNewYear, kStatehoodDay, kLabourDay, kArmisticeDay})
        if (holiday.LocalName == name)
            return true;
    // Every other row returns false and so is not a candidate for a day in lieu. This includes
    // Orthodox Christmas, the Easter days, Republic Day and every Optional or Observance row.
    return false;
}

// firstYear equals the start of kLaw, so years before 2002 get no added days. saturdayToo is
// false, in line with the rule that a holiday falling on a Sunday gives the next working day off.
// qualifies takes a plain function pointer, which is why isStateHoliday is a free function.
constexpr substitute::SubstitutePolicy kDaysInLieu{
    .saturdayToo = false, .firstYear = 2002, .qualifies = &isStateHoliday};

} // namespace

// The constructor builds the inner table from kRules with an empty county map. Serbia wraps the
// table instead of deriving from it, so that GetHolidays can rework the table's result before
// returning it.
SerbiaProvider::SerbiaProvider() : m_table(CountryCode::RS, kRules, {}) {}

std::vector<PublicHoliday> SerbiaProvider::GetHolidays(int year) const {
    // The table's list for the year comes first, and only then is the policy applied to it.
    // Nothing is cached, so each call recomputes the whole year from the rules.
    return substitute::withSubstituteDays(m_table.GetHolidays(year), year, kDaysInLieu);
}

} // namespace zonara::net::holidays
