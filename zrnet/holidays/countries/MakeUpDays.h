#pragma once
// Make-up days off, as East Asian laws give them: a holiday that loses its day (it falls on
// a weekly rest day, or shares its date with another holiday) is made up on the next
// working day that is not a holiday itself. Countries decide which days are lost; this
// places the make-up days.

#include "zrnet/holidays/PublicHoliday.h"

#include <span>
#include <string_view>
#include <vector>

namespace zonara::net::holidays {

struct MakeUpDayRule {
    std::string_view localName;
    std::string_view englishName;
    bool saturdayIsRestDay; // false where Saturday is a working day (before five-day weeks)
};

// Whether the date is a weekly rest day under the rule (Sunday, and Saturday when it is one).
bool isRestDay(HolidayDate date, const MakeUpDayRule& rule);

// Adds one make-up day for each lost date (ascending; a date may repeat when several
// holidays lose it) to the year's list: the first day after the lost date that is neither a
// rest day nor the date of a national public holiday or of a make-up day already placed.
// Make-up days that would fall into the next year are left out. Returns the list sorted by
// date, holidays on one date in their order.
std::vector<PublicHoliday> withMakeUpDays(std::vector<PublicHoliday> holidays,
                                          std::span<const HolidayDate> lostDates, int year,
                                          CountryCode country, const MakeUpDayRule& rule);

// The lost dates of the simplest law: every national public holiday on a rest day.
std::vector<HolidayDate> holidaysOnRestDays(std::span<const PublicHoliday> holidays,
                                            const MakeUpDayRule& rule);

} // namespace zonara::net::holidays
