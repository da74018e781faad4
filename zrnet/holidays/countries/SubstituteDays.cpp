/*
 * Adds substitute days off for public holidays that fall on a rest day. withSubstituteDays copies
 * each qualifying holiday onto the next weekday that is not already a countable day off, within
 * the same year, then re-sorts by date. The policy sets the first year, whether Saturday is a rest
 * day, an optional filter, and whether one rest day yields only one substitute.
 */
#include "zrnet/holidays/countries/SubstituteDays.h"

#include <algorithm>

namespace zonara::net::holidays::substitute {
namespace {

bool isRestDay(HolidayDate date, bool saturdayToo) {
    const DayOfWeek weekday = dayOfWeek(date);
    return weekday == Sunday || (saturdayToo && weekday == Saturday);
}

bool countsAsDayOff(const PublicHoliday& holiday, int year) {
    return hasFlag(holiday.Type, PublicHolidayType::Public) && holiday.Global() &&
           holiday.launchedBy(year);
}

} // namespace

std::vector<PublicHoliday> withSubstituteDays(std::vector<PublicHoliday> holidays, int year,
                                              const SubstitutePolicy& policy) {
    if (year < policy.firstYear)
        return holidays;
    // Weekends always count as taken, even without saturdayToo. Substitutes already added count
    // too, so two Sunday holidays land on Monday and Tuesday.
    const auto isTaken = [&](HolidayDate date) {
        const DayOfWeek weekday = dayOfWeek(date);
        if (weekday == Saturday || weekday == Sunday)
            return true;
        return std::any_of(holidays.begin(), holidays.end(), [&](const PublicHoliday& holiday) {
            return holiday.Date == date && countsAsDayOff(holiday, year);
        });
    };
    const size_t listed = holidays.size();
    std::vector<HolidayDate> restDaysMoved;
    for (size_t i = 0; i < listed; ++i) {
        // Copied: emplacing below may move the list.
        const PublicHoliday holiday = holidays[i];
        if (!countsAsDayOff(holiday, year) || !isRestDay(holiday.Date, policy.saturdayToo))
            continue;
        if (policy.qualifies && !policy.qualifies(holiday))
            continue;
        if (policy.onePerRestDay) {
            if (std::find(restDaysMoved.begin(), restDaysMoved.end(), holiday.Date) !=
                restDaysMoved.end())
                continue;
            restDaysMoved.push_back(holiday.Date);
        }
        HolidayDate dayOff = holiday.Date + std::chrono::days{1};
        while (isTaken(dayOff))
            dayOff += std::chrono::days{1};
        // A substitute pushed past 31 December is dropped, not carried forward.
        if (yearOf(dayOff) != year)
            continue;
        PublicHoliday& added = holidays.emplace_back(holiday);
        added.Date = dayOff;
        added.Fixed = false;
    }
    // The sort is stable, so entries on the same date keep their order.
    std::stable_sort(
        holidays.begin(), holidays.end(),
        [](const PublicHoliday& a, const PublicHoliday& b) { return a.Date < b.Date; });
    return holidays;
}

} // namespace zonara::net::holidays::substitute
