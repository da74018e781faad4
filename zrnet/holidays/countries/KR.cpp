// South Korea: 관공서의 공휴일에 관한 규정 (Regulation on Holidays of Government Offices)
// and, from 2021, 공휴일에 관한 법률 (Public Holidays Act), with election days of the Public
// Official Election Act and the temporary holidays the government declared.
//
// Substitute holidays (대체공휴일): from 2014 for the Seollal and Chuseok days that fall on
// a Sunday or on another holiday, and for Children's Day on a Saturday, a Sunday or another
// holiday; from 2021 also for Independence Movement Day, Liberation Day, National
// Foundation Day and Hangul Day; from 2023 for Buddha's Birthday and Christmas. The
// substitute is the next weekday that is not a holiday.

#include "zrnet/holidays/countries/MakeUpDays.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

#include <algorithm>

namespace zonara::net::holidays {
namespace {

using namespace world;

// Korean calendar (the Chinese rule reckoned in UTC+9) from tools/holidaytables/
// lunisolar.py; the tables end in 2035, before 2000 the lunar holidays are not listed.
constexpr YearDate kSeollal[] = {
    {2000, 2, 5},  {2001, 1, 24}, {2002, 2, 12}, {2003, 2, 1},  {2004, 1, 22}, {2005, 2, 9},
    {2006, 1, 29}, {2007, 2, 18}, {2008, 2, 7},  {2009, 1, 26}, {2010, 2, 14}, {2011, 2, 3},
    {2012, 1, 23}, {2013, 2, 10}, {2014, 1, 31}, {2015, 2, 19}, {2016, 2, 8},  {2017, 1, 28},
    {2018, 2, 16}, {2019, 2, 5},  {2020, 1, 25}, {2021, 2, 12}, {2022, 2, 1},  {2023, 1, 22},
    {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17}, {2027, 2, 7},  {2028, 1, 27}, {2029, 2, 13},
    {2030, 2, 3},  {2031, 1, 23}, {2032, 2, 11}, {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 8},
};
constexpr YearDate kBuddhasBirthday[] = {
    {2000, 5, 11}, {2001, 5, 1},  {2002, 5, 19}, {2003, 5, 8},  {2004, 5, 26}, {2005, 5, 15},
    {2006, 5, 5},  {2007, 5, 24}, {2008, 5, 12}, {2009, 5, 2},  {2010, 5, 21}, {2011, 5, 10},
    {2012, 5, 28}, {2013, 5, 17}, {2014, 5, 6},  {2015, 5, 25}, {2016, 5, 14}, {2017, 5, 3},
    {2018, 5, 22}, {2019, 5, 12}, {2020, 4, 30}, {2021, 5, 19}, {2022, 5, 8},  {2023, 5, 27},
    {2024, 5, 15}, {2025, 5, 5},  {2026, 5, 24}, {2027, 5, 13}, {2028, 5, 2},  {2029, 5, 20},
    {2030, 5, 9},  {2031, 5, 28}, {2032, 5, 16}, {2033, 5, 6},  {2034, 5, 25}, {2035, 5, 15},
};
constexpr YearDate kChuseok[] = {
    {2000, 9, 12}, {2001, 10, 1}, {2002, 9, 21}, {2003, 9, 11}, {2004, 9, 28}, {2005, 9, 18},
    {2006, 10, 6}, {2007, 9, 25}, {2008, 9, 14}, {2009, 10, 3}, {2010, 9, 22}, {2011, 9, 12},
    {2012, 9, 30}, {2013, 9, 19}, {2014, 9, 8},  {2015, 9, 27}, {2016, 9, 15}, {2017, 10, 4},
    {2018, 9, 24}, {2019, 9, 13}, {2020, 10, 1}, {2021, 9, 21}, {2022, 9, 10}, {2023, 9, 29},
    {2024, 9, 17}, {2025, 10, 6}, {2026, 9, 25}, {2027, 9, 15}, {2028, 10, 3}, {2029, 9, 22},
    {2030, 9, 12}, {2031, 10, 1}, {2032, 9, 19}, {2033, 9, 8},  {2034, 9, 27}, {2035, 9, 16},
};

// Election days up to the 2028 National Assembly election; later ones follow the election
// calendar and are added when it is set.
constexpr YearDate kPresidentialElections[] = {
    {1992, 12, 18}, {1997, 12, 18}, {2002, 12, 19}, {2007, 12, 19},
    {2012, 12, 19}, {2017, 5, 9},   {2022, 3, 9},   {2025, 6, 3},
};
constexpr YearDate kNationalAssemblyElections[] = {
    {1992, 3, 24}, {1996, 4, 11}, {2000, 4, 13}, {2004, 4, 15}, {2008, 4, 9},
    {2012, 4, 11}, {2016, 4, 13}, {2020, 4, 15}, {2024, 4, 10}, {2028, 4, 12},
};
constexpr YearDate kLocalElections[] = {
    {1995, 6, 27}, {1998, 6, 4},  {2002, 6, 13}, {2006, 5, 31}, {2010, 6, 2},
    {2014, 6, 4},  {2018, 6, 13}, {2022, 6, 1},  {2026, 6, 3},
};
constexpr YearDate kTemporaryHolidays[] = {
    {2002, 7, 1},  {2015, 8, 14}, {2016, 5, 6},  {2017, 10, 2},
    {2020, 8, 17}, {2023, 10, 2}, {2024, 10, 1}, {2025, 1, 27},
};

constexpr std::string_view kSeollalName = "설날";
constexpr std::string_view kChuseokName = "추석";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "신정", "New Year's Day"},
    {.date = on<January, 2>,
     .localName = "신정",
     .englishName = "New Year's Day",
     .years = until(1998)},
    {fromTable<kTemporaryHolidays>, "임시공휴일", "Temporary Public Holiday"},
    {fromTablePlus<kSeollal, -1>, kSeollalName, "Korean New Year"},
    {fromTable<kSeollal>, kSeollalName, "Korean New Year"},
    {fromTablePlus<kSeollal, 1>, kSeollalName, "Korean New Year"},
    {on<March, 1>, "3·1절", "Independence Movement Day"},
    {fromTable<kNationalAssemblyElections>, "국회의원 선거일", "National Assembly Election Day"},
    {.date = on<April, 5>, .localName = "식목일", .englishName = "Arbor Day", .years = until(2005)},
    {on<May, 5>, "어린이날", "Children's Day"},
    {.date = fromTable<kBuddhasBirthday>,
     .localName = "석가탄신일",
     .englishName = "Buddha's Birthday",
     .years = until(2017)},
    {.date = fromTable<kBuddhasBirthday>,
     .localName = "부처님오신날",
     .englishName = "Buddha's Birthday",
     .years = from(2018)},
    {fromTable<kLocalElections>, "전국동시지방선거일", "Local Elections Day"},
    {on<June, 6>, "현충일", "Memorial Day"},
    {.date = on<July, 17>,
     .localName = "제헌절",
     .englishName = "Constitution Day",
     .years = until(2007)},
    {on<August, 15>, "광복절", "Liberation Day"},
    {fromTablePlus<kChuseok, -1>, kChuseokName, "Chuseok"},
    {fromTable<kChuseok>, kChuseokName, "Chuseok"},
    {fromTablePlus<kChuseok, 1>, kChuseokName, "Chuseok"},
    {.date = on<October, 1>,
     .localName = "국군의 날",
     .englishName = "Armed Forces Day",
     .years = until(1990)},
    {on<October, 3>, "개천절", "National Foundation Day"},
    {.date = on<October, 9>,
     .localName = "한글날",
     .englishName = "Hangul Day",
     .years = until(1990)},
    {.date = on<October, 9>,
     .localName = "한글날",
     .englishName = "Hangul Day",
     .years = from(2013)},
    {fromTable<kPresidentialElections>, "대통령 선거일", "Presidential Election Day"},
    {on<December, 25>, "기독탄신일", "Christmas Day"},
};

constexpr MakeUpDayRule kSubstitute{"대체공휴일", "Substitute Holiday", true};

enum class SubstituteKind { None, SundayOrOverlap, WeekendOrOverlap };

// Which substitute rule covers the holiday in the year.
SubstituteKind substituteKind(const PublicHoliday& holiday, int year) {
    const std::string_view name = holiday.LocalName;
    const std::string_view english = holiday.Name;
    if (year < 2014)
        return SubstituteKind::None;
    if (name == kSeollalName || name == kChuseokName)
        return SubstituteKind::SundayOrOverlap;
    if (english == "Children's Day")
        return SubstituteKind::WeekendOrOverlap;
    if (year >= 2021 && (english == "Independence Movement Day" || english == "Liberation Day" ||
                         english == "National Foundation Day" || english == "Hangul Day"))
        return SubstituteKind::WeekendOrOverlap;
    if (year >= 2023 && (english == "Buddha's Birthday" || english == "Christmas Day"))
        return SubstituteKind::WeekendOrOverlap;
    return SubstituteKind::None;
}

// The days lost on each date: on a Sunday every covered holiday loses its day; on a
// Saturday those covered on weekends, and Seollal or Chuseok when another holiday shares
// the date; on a weekday the day itself is kept once, so holidays sharing it lose one day
// fewer than their number.
std::vector<HolidayDate> lostDates(const std::vector<PublicHoliday>& holidays, int year) {
    std::vector<HolidayDate> lost;
    for (auto first = holidays.begin(); first != holidays.end();) {
        const HolidayDate date = first->Date;
        const auto end = std::find_if(first, holidays.end(),
                                      [date](const PublicHoliday& h) { return h.Date != date; });
        const long sharing = end - first;
        long covered = 0;
        long coveredOnWeekends = 0;
        for (auto it = first; it != end; ++it) {
            const SubstituteKind kind = substituteKind(*it, year);
            covered += kind != SubstituteKind::None;
            coveredOnWeekends += kind == SubstituteKind::WeekendOrOverlap;
        }
        long days = 0;
        switch (dayOfWeek(date)) {
        case Sunday:
            days = covered;
            break;
        case Saturday:
            days = sharing > 1 ? covered : coveredOnWeekends;
            break;
        default:
            days = std::min(covered, sharing - 1);
            break;
        }
        lost.insert(lost.end(), static_cast<size_t>(days), date);
        first = end;
    }
    return lost;
}

} // namespace

SouthKoreaProvider::SouthKoreaProvider() : m_table(CountryCode::KR, kRules, {}) {}

std::vector<PublicHoliday> SouthKoreaProvider::GetHolidays(int year) const {
    std::vector<PublicHoliday> holidays = m_table.GetHolidays(year);
    const std::vector<HolidayDate> lost = lostDates(holidays, year);
    return withMakeUpDays(std::move(holidays), lost, year, CountryCode::KR, kSubstitute);
}

} // namespace zonara::net::holidays
