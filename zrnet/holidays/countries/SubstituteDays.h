#pragma once
// Days in lieu for holidays that fall on a rest day, for laws that give the next working day
// off (the day after that when it is a holiday itself).

#include "zrnet/holidays/HolidayRule.h"
#include "zrnet/holidays/PublicHoliday.h"

#include <optional>
#include <vector>

namespace zonara::net::holidays::substitute {

struct SubstitutePolicy {
    bool saturdayToo = false; // a holiday on a Saturday gets a day in lieu as well
    int firstYear = kMinYear; // first year the law gives days in lieu
    bool (*qualifies)(const PublicHoliday&) = nullptr; // null: every national public holiday
    // Laws that move the rest day itself give one day in lieu for a rest day that carries
    // two holidays (Ukraine, 1 May 2016: Labour Day and Easter).
    bool onePerRestDay = false;
};

// The list with a day in lieu added after each national public holiday that falls on a
// Sunday (or a Saturday, when the policy says so): the first following weekday that is not a
// holiday itself. The list stays sorted by date; days in lieu outside the year are dropped.
std::vector<PublicHoliday> withSubstituteDays(std::vector<PublicHoliday> holidays, int year,
                                              const SubstitutePolicy& policy);

namespace detail {

template <const DateRule& R> std::optional<HolidayDate> mondayInLieu(int year) {
    const auto date = R.at(year);
    if (!date)
        return date;
    switch (dayOfWeek(*date)) {
    case Saturday:
        return *date + std::chrono::days{2};
    case Sunday:
        return *date + std::chrono::days{1};
    default:
        return std::nullopt;
    }
}

} // namespace detail

// The Monday after R when R falls on a weekend; no holiday otherwise.
template <const DateRule& R>
inline constexpr DateRule mondayInLieu{&detail::mondayInLieu<R>, false};

} // namespace zonara::net::holidays::substitute
