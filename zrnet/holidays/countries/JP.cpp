// Japan: national holidays of the Act on National Holidays (国民の祝日に関する法律, 1948)
// with its amendments: Happy Monday (2000, 2003), Shōwa Day (2007), Mountain Day (2016),
// the Emperor's birthday (2019) and the Olympic moves of 2020 and 2021 (Act on Special
// Measures for the Tokyo Games).

#include "zrnet/holidays/countries/RuleSets.h"

#include <algorithm>
#include <cmath>

namespace zonara::net::holidays {
namespace {

// Equinox days by the National Astronomical Observatory's approximation, valid 1980-2099.
std::optional<HolidayDate> vernalEquinox(int year) {
    // n counts years from 1980; the fractional term adds about a quarter day per year and n / 4
    // takes back the leap days, e.g. 2024: n = 44, 20.8431 + 10.6565 = 31.4996 truncates to 31,
    // minus 11 gives 20 March.
    const int n = year - 1980;
    return dateOf(year, March, static_cast<unsigned>(20.8431 + 0.242194 * n) - n / 4);
}
std::optional<HolidayDate> autumnalEquinox(int year) {
    const int n = year - 1980;
    // Same scheme from 23.2488: for 2009, n = 29 gives 30 minus 7, so 23 September.
    return dateOf(year, September, static_cast<unsigned>(23.2488 + 0.242194 * n) - n / 4);
}

// Marine Day, Mountain Day and Sports Day were moved for the Tokyo Olympics.
std::optional<HolidayDate> marineDay(int year) {
    // The fixed Olympic dates are checked before the Happy Monday rule so that they win; the rule
    // table asks only from 1996, so the 20 July branch covers 1996 to 2002.
    if (year == 2020)
        return dateOf(year, July, 23);
    if (year == 2021)
        return dateOf(year, July, 22);
    if (year >= 2003)
        return DateSystem::FindDay(year, July, Monday, Third);
    return dateOf(year, July, 20);
}
std::optional<HolidayDate> mountainDay(int year) {
    // Only 2020 and 2021 differ from 11 August; the rule table asks only from 2016.
    if (year == 2020)
        return dateOf(year, August, 10);
    if (year == 2021)
        return dateOf(year, August, 8);
    return dateOf(year, August, 11);
}
std::optional<HolidayDate> sportsDay(int year) {
    if (year == 2020)
        return dateOf(year, July, 24);
    if (year == 2021)
        return dateOf(year, July, 23);
    // The Sports Day rows cover 2020, 2021 and from 2022, so this branch serves 2022 onward.
    return DateSystem::FindDay(year, October, Monday, Second);
}

// Where a holiday changed date or name the table holds one row per period with adjoining year
// ranges, e.g. 29 April is Greenery Day until 2006 and Shōwa Day from 2007, when Greenery Day
// moves to 4 May.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "元日", "New Year's Day"},
    {.date = on<January, 15>,
     .localName = "成人の日",
     .englishName = "Coming of Age Day",
     .years = until(1999)},
    {.date = nth<January, Monday, Second>,
     .localName = "成人の日",
     .englishName = "Coming of Age Day",
     .years = from(2000)},
    {on<February, 11>, "建国記念の日", "Foundation Day"},
    {.date = on<February, 23>,
     .localName = "天皇誕生日",
     .englishName = "Emperor's Birthday",
     .years = from(2020)},
    {DateRule{&vernalEquinox, false}, "春分の日", "Vernal Equinox Day"},
    {.date = on<April, 29>,
     .localName = "みどりの日",
     .englishName = "Greenery Day",
     .years = until(2006)},
    {.date = on<April, 29>,
     .localName = "昭和の日",
     .englishName = "Shōwa Day",
     .years = from(2007)},
    {.date = on<May, 1>,
     .localName = "天皇の即位の日",
     .englishName = "Enthronement Day",
     .years = onlyIn(2019)},
    {on<May, 3>, "憲法記念日", "Constitution Memorial Day"},
    {.date = on<May, 4>,
     .localName = "みどりの日",
     .englishName = "Greenery Day",
     .years = from(2007)},
    {on<May, 5>, "こどもの日", "Children's Day"},
    {.date = on<June, 9>,
     .localName = "皇太子徳仁親王の結婚の儀",
     .englishName = "Wedding of Crown Prince Naruhito",
     .years = onlyIn(1993)},
    {.date = DateRule{&marineDay, false},
     .localName = "海の日",
     .englishName = "Marine Day",
     .years = from(1996)},
    {.date = DateRule{&sportsDay, false},
     .localName = "スポーツの日",
     .englishName = "Sports Day",
     .years = {2020, 2021}},
    {.date = DateRule{&mountainDay, false},
     .localName = "山の日",
     .englishName = "Mountain Day",
     .years = from(2016)},
    {.date = on<September, 15>,
     .localName = "敬老の日",
     .englishName = "Respect for the Aged Day",
     .years = until(2002)},
    {.date = nth<September, Monday, Third>,
     .localName = "敬老の日",
     .englishName = "Respect for the Aged Day",
     .years = from(2003)},
    {DateRule{&autumnalEquinox, false}, "秋分の日", "Autumnal Equinox Day"},
    {.date = on<October, 10>,
     .localName = "体育の日",
     .englishName = "Health and Sports Day",
     .years = until(1999)},
    {.date = nth<October, Monday, Second>,
     .localName = "体育の日",
     .englishName = "Health and Sports Day",
     .years = {2000, 2019}},
    {.date = DateRule{&sportsDay, false},
     .localName = "スポーツの日",
     .englishName = "Sports Day",
     .years = from(2022)},
    {.date = on<October, 22>,
     .localName = "即位礼正殿の儀",
     .englishName = "Enthronement Ceremony",
     .years = onlyIn(2019)},
    {on<November, 3>, "文化の日", "Culture Day"},
    {.date = on<November, 12>,
     .localName = "即位礼正殿の儀",
     .englishName = "Enthronement Ceremony",
     .years = onlyIn(1990)},
    {on<November, 23>, "勤労感謝の日", "Labour Thanksgiving Day"},
    {.date = on<December, 23>,
     .localName = "天皇誕生日",
     .englishName = "Emperor's Birthday",
     .years = {1989, 2018}},
};

// Matches on the date alone; names are ignored.
bool listed(const std::vector<PublicHoliday>& holidays, HolidayDate date) {
    return std::any_of(holidays.begin(), holidays.end(),
                       [date](const PublicHoliday& h) { return h.Date == date; });
}

} // namespace

JapanProvider::JapanProvider() : m_table(CountryCode::JP, kRules, {}) {}

// Substitutes are worked out before citizens' holidays so that the second check sees them and no
// day is listed twice.
std::vector<PublicHoliday> JapanProvider::GetHolidays(int year) const {
    const std::vector<PublicHoliday> national = m_table.GetHolidays(year);
    // national stays as the table produced it: the loops iterate it while entries are appended to
    // this copy, and the citizens' rule tests the day after only against national days.
    std::vector<PublicHoliday> holidays = national;
    const std::chrono::days day{1};
    // A holiday on a Sunday gives a substitute holiday (since 1973): the Monday after when
    // that is not a holiday itself; from 2007 the next day that is not a holiday.
    if (year >= 1973) {
        for (const PublicHoliday& holiday : national) {
            if (dayOfWeek(holiday.Date) != Sunday)
                continue;
            HolidayDate substitute = holiday.Date + day;
            // Searches holidays, not national, so a substitute already added pushes the next one
            // further; e.g. 3 May 2009 fell on a Sunday with 4 and 5 May listed, giving 6 May.
            if (year >= 2007)
                while (listed(holidays, substitute))
                    substitute += day;
            // Before 2007 a Monday that is already a holiday yields no substitute; a substitute
            // falling into the next year is dropped.
            if (!listed(holidays, substitute) && yearOf(substitute) == year)
                holidays.emplace_back(substitute, "振替休日", "Substitute Holiday",
                                      CountryCode::JP);
        }
    }
    // A weekday between two national holidays is a citizens' holiday (since 1986).
    if (year >= 1986) {
        for (const PublicHoliday& holiday : national) {
            const HolidayDate between = holiday.Date + day;
            // E.g. 2009: Respect for the Aged Day on 21 September and the equinox on 23 September
            // make 22 September a citizens' holiday.
            if (dayOfWeek(between) != Sunday && !listed(holidays, between) &&
                listed(national, between + day))
                holidays.emplace_back(between, "国民の休日", "Citizens' Holiday", CountryCode::JP);
        }
    }
    // Added days sit at the end; stable sorting by date keeps table order among entries sharing a
    // date.
    std::stable_sort(
        holidays.begin(), holidays.end(),
        [](const PublicHoliday& a, const PublicHoliday& b) { return a.Date < b.Date; });
    return holidays;
}

} // namespace zonara::net::holidays
