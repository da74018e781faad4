#pragma once
// Calendar dates of the holiday engine: whole days of the proleptic Gregorian calendar.

#include <chrono>
#include <string>

namespace zonara::net::holidays {

using HolidayDate = std::chrono::sys_days;

// The years a date may carry, as the host's date-time type allows.
inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

// Weekdays numbered Sunday 0 to Saturday 6, months January 1 to December 12.
enum DayOfWeek : unsigned { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum Month : unsigned {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
};
enum Occurrence : unsigned { First = 1, Second, Third, Fourth };

// The date of a year, month and day; throws HolidayError for an impossible date (30 February)
// or a year outside kMinYear..kMaxYear.
HolidayDate makeDate(int year, int month, int day);

// The same without checks, for rule sets whose month and day are known to be valid.
constexpr HolidayDate dateOf(int year, unsigned month, unsigned day) {
    return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month},
                                       std::chrono::day{day}};
}

constexpr int yearOf(HolidayDate date) {
    return static_cast<int>(std::chrono::year_month_day{date}.year());
}
constexpr DayOfWeek dayOfWeek(HolidayDate date) {
    return static_cast<DayOfWeek>(std::chrono::weekday{date}.c_encoding());
}

// "yyyy/MM/dd".
std::string formatDate(HolidayDate date);

} // namespace zonara::net::holidays
