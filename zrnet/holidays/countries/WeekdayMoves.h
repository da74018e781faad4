#pragma once
// Moving laws of the Caribbean and Latin American rule sets that the engine's rows do not
// spell out: holidays taken on a nearby Monday, and Boxing Day after a Sunday Christmas.

#include "zrnet/holidays/HolidayRule.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays::weekday_moves {

namespace detail {

template <const DateRule& R> std::optional<HolidayDate> midweekToMonday(int year) {
    const auto date = R.at(year);
    if (!date)
        return date;
    return DateTimeExtension::ShiftWeekdays(*date, nullptr, &plusDays<-1>, &plusDays<-2>,
                                            &plusDays<4>, &plusDays<3>);
}

template <const DateRule& R> std::optional<HolidayDate> nearestMonday(int year) {
    const auto date = R.at(year);
    if (!date)
        return date;
    return DateTimeExtension::ShiftToClosest(*date, Monday);
}

template <int FirstYear, const DateRule& Before, const DateRule& After>
std::optional<HolidayDate> changedIn(int year) {
    return year < FirstYear ? Before.at(year) : After.at(year);
}

inline std::optional<HolidayDate> boxingDayAfterChristmas(int year) {
    return DateTimeExtension::Shift(dateOf(year, December, 26), nullptr, &plusDays<1>,
                                    &plusDays<1>);
}

} // namespace detail

// R taken on a Monday when it falls mid-week: Tuesday and Wednesday go back to the Monday
// before, Thursday and Friday forward to the Monday after; weekends and Mondays stay.
template <const DateRule& R>
inline constexpr DateRule midweekToMonday{&detail::midweekToMonday<R>, false};

// R taken on the nearest Monday (at most three days away).
template <const DateRule& R>
inline constexpr DateRule nearestMonday{&detail::nearestMonday<R>, false};

// Before's date until the year before FirstYear, After's from FirstYear on: a moving law
// that took effect in that year.
template <int FirstYear, const DateRule& Before, const DateRule& After>
inline constexpr DateRule changedIn{&detail::changedIn<FirstYear, Before, After>, Before.fixed};

// R moved to the Monday after when it falls on a Sunday, from FirstYear on.
template <int FirstYear, const DateRule& R>
inline constexpr DateRule sundayToMondayFrom = changedIn<FirstYear, R, world::sundayToMonday<R>>;

// R taken on a Monday as midweekToMonday does, from FirstYear on.
template <int FirstYear, const DateRule& R>
inline constexpr DateRule midweekToMondayFrom = changedIn<FirstYear, R, midweekToMonday<R>>;

// 26 December where a Sunday holiday is kept on the Monday after: a Christmas on Sunday
// takes Monday 26, so Boxing Day goes to Tuesday 27; a Boxing Day on Sunday goes to Monday 27.
inline constexpr DateRule boxingDayAfterChristmas{&detail::boxingDayAfterChristmas, true};

} // namespace zonara::net::holidays::weekday_moves
