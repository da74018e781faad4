#pragma once
// Bank holiday dates the Crown Dependencies and Gibraltar share with England: the weekend
// moves of New Year, Christmas and Boxing Day, and the years a Monday holiday was moved.

#include "zrnet/holidays/HolidayRule.h"

namespace zonara::net::holidays::british {

namespace detail {

// The early May bank holiday moved to Friday 8 May in 2020 for the 75th anniversary of VE Day.
inline std::optional<HolidayDate> earlyMay(int year) {
    if (year == 2020)
        return dateOf(year, May, 8);
    return DateSystem::FindDay(year, May, Monday, First);
}

// The spring bank holiday moved to Thursday 2 June in 2022 for the Platinum Jubilee.
inline std::optional<HolidayDate> springBank(int year) {
    if (year == 2022)
        return dateOf(year, June, 2);
    return DateSystem::FindLastDay(year, May, Monday);
}

} // namespace detail

// 1 January, or the Monday after when it falls on a weekend.
inline constexpr DateRule newYear = weekendMoved<on<January, 1>, &plusDays<2>, &plusDays<1>>;
inline constexpr DateRule earlyMay{&detail::earlyMay, false};
inline constexpr DateRule springBank{&detail::springBank, false};
// 25 and 26 December; one on a weekend moves two days on, so both land on weekdays.
inline constexpr DateRule christmas = weekendMoved<on<December, 25>, &plusDays<2>, &plusDays<2>>;
inline constexpr DateRule boxingDay = weekendMoved<on<December, 26>, &plusDays<2>, &plusDays<2>>;

} // namespace zonara::net::holidays::british
