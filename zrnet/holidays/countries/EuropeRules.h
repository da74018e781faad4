#pragma once
// Date rules shared by the European rule sets: the Orthodox church year and weekdays found
// from a date, as laws write "the Saturday between 20 and 26 June".

#include "zrnet/holidays/HolidayRule.h"
#include "zrnet/holidays/OrthodoxProvider.h"

namespace zonara::net::holidays {
namespace europe_dates {

template <int Offset> std::optional<HolidayDate> orthodoxEaster(int year) {
    return OrthodoxProvider::EasterDate(year) + std::chrono::days{Offset};
}
template <unsigned M, unsigned D, DayOfWeek W> std::optional<HolidayDate> onOrAfter(int year) {
    return DateSystem::FindDay(year, M, D, W);
}

} // namespace europe_dates

// Orthodox Easter Sunday (Julian computus, as a Gregorian date) plus Offset days.
template <int Offset>
inline constexpr DateRule orthodoxEaster{&europe_dates::orthodoxEaster<Offset>, false};
// The first weekday W on or after day D of month M.
template <unsigned M, unsigned D, DayOfWeek W>
inline constexpr DateRule onOrAfter{&europe_dates::onOrAfter<M, D, W>, false};

} // namespace zonara::net::holidays
