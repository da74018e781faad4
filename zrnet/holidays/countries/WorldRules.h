#pragma once
// Date rules shared by the rule sets of the Americas, Africa, Asia and Oceania: moving laws
// that the engine's rows do not spell out, and year-by-year tables for holidays of lunar
// calendars.

#include "zrnet/holidays/HolidayRule.h"

namespace zonara::net::holidays::world {

// One year's date of a holiday that follows a calendar the engine cannot compute.
struct YearDate {
    int year;
    unsigned month;
    unsigned day;
};

namespace detail {

template <const DateRule& R, DayOfWeek W> std::optional<HolidayDate> onOrAfter(int year) {
    const auto date = R.at(year);
    if (!date)
        return date;
    const int ahead = (static_cast<int>(W) - static_cast<int>(dayOfWeek(*date)) + 7) % 7;
    return *date + std::chrono::days{ahead};
}

template <const auto& Table> std::optional<HolidayDate> fromTable(int year) {
    for (const YearDate& row : Table)
        if (row.year == year)
            return dateOf(year, row.month, row.day);
    return std::nullopt;
}

template <const auto& Table, int Offset> std::optional<HolidayDate> fromTablePlus(int year) {
    const auto date = fromTable<Table>(year);
    if (!date)
        return date;
    return *date + std::chrono::days{Offset};
}

template <const DateRule& R> std::optional<HolidayDate> mondayAfterSunday(int year) {
    const auto date = R.at(year);
    if (!date || dayOfWeek(*date) != Sunday)
        return std::nullopt;
    return *date + std::chrono::days{1};
}

template <const DateRule& R> std::optional<HolidayDate> onlyOnSunday(int year) {
    const auto date = R.at(year);
    if (!date || dayOfWeek(*date) != Sunday)
        return std::nullopt;
    return date;
}

template <const DateRule& R> std::optional<HolidayDate> onlyOnWeekend(int year) {
    const auto date = R.at(year);
    if (!date || (dayOfWeek(*date) != Saturday && dayOfWeek(*date) != Sunday))
        return std::nullopt;
    return date;
}

} // namespace detail

// R, or the first weekday W after it when R is not a W (Colombia's Monday law).
template <const DateRule& R, DayOfWeek W>
inline constexpr DateRule onOrAfter{&detail::onOrAfter<R, W>, false};

// R moved to the Monday after when it falls on a Sunday.
template <const DateRule& R>
inline constexpr DateRule sundayToMonday = weekendMoved<R, nullptr, &plusDays<1>>;

// R moved to the Monday after when it falls on a Saturday or a Sunday.
template <const DateRule& R>
inline constexpr DateRule weekendToMonday = weekendMoved<R, &plusDays<2>, &plusDays<1>>;

// The Monday after R when R falls on a Sunday; no holiday otherwise. For laws that keep the
// Sunday a holiday and add the Monday.
template <const DateRule& R>
inline constexpr DateRule mondayAfterSunday{&detail::mondayAfterSunday<R>, false};

// R when it falls on a Sunday; no holiday otherwise. Beside sundayToMonday<R>, for laws that
// keep the Sunday a holiday and give the Monday as well.
template <const DateRule& R>
inline constexpr DateRule onlyOnSunday{&detail::onlyOnSunday<R>, R.fixed};

// R when it falls on a Saturday or a Sunday; no holiday otherwise. Beside a row that moves R
// off the weekend, for laws that keep the real date a holiday as well.
template <const DateRule& R>
inline constexpr DateRule onlyOnWeekend{&detail::onlyOnWeekend<R>, R.fixed};

// The date a table lists for the year; no holiday in years the table does not list.
template <const auto& Table> inline constexpr DateRule fromTable{&detail::fromTable<Table>, false};

// The same plus Offset days (the second day of a two-day feast).
template <const auto& Table, int Offset>
inline constexpr DateRule fromTablePlus{&detail::fromTablePlus<Table, Offset>, false};

} // namespace zonara::net::holidays::world
