#pragma once
// Dates of a table corrected by the days a country actually observed: Islamic feasts after
// the Umm al-Qura calendar, for instance, where a country's own authority fixed some years a
// day later.

#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays::world {

// Where the table says `computed`, the country kept `observed`.
struct ObservedDate {
    YearDate computed;
    YearDate observed;
};

namespace detail {

constexpr HolidayDate dateOfRow(const YearDate& row) {
    return dateOf(row.year, row.month, row.day);
}

template <const auto& Corrections> constexpr HolidayDate observed(const YearDate& row) {
    for (const ObservedDate& correction : Corrections)
        if (correction.computed.year == row.year && correction.computed.month == row.month &&
            correction.computed.day == row.day)
            return dateOfRow(correction.observed);
    return dateOfRow(row);
}

// The Occurrence-th (0 or 1) corrected date plus Offset days that falls in the year.
template <const auto& Table, const auto& Corrections, int Offset, int Occurrence>
std::optional<HolidayDate> nthObservedInYear(int year) {
    int seen = 0;
    for (const YearDate& row : Table) {
        if (row.year < year - 1 || row.year > year + 1)
            continue;
        const HolidayDate date = observed<Corrections>(row) + std::chrono::days{Offset};
        if (yearOf(date) != year)
            continue;
        if (seen++ == Occurrence)
            return date;
    }
    return std::nullopt;
}

} // namespace detail

// The first date of Table in the year, corrected, plus Offset days (1 for a feast's second
// day). Lunar feasts fall twice in some Gregorian years; list secondObservedIn as well.
template <const auto& Table, const auto& Corrections, int Offset = 0>
inline constexpr DateRule firstObservedIn{&detail::nthObservedInYear<Table, Corrections, Offset, 0>,
                                          false};

// The same feast's second date in a year where it falls twice; no holiday otherwise.
template <const auto& Table, const auto& Corrections, int Offset = 0>
inline constexpr DateRule secondObservedIn{
    &detail::nthObservedInYear<Table, Corrections, Offset, 1>, false};

} // namespace zonara::net::holidays::world
