/*
 * Builds checked dates from numbers and formats dates as text. makeDate rejects years outside
 * kMinYear..kMaxYear and impossible dates with HolidayError("Invalid date").
 */
#include "zrnet/holidays/HolidayDate.h"

#include "zrnet/holidays/HolidayError.h"

#include <cstdio>

namespace zonara::net::holidays {

HolidayDate makeDate(int year, int month, int day) {
    // The year range is enforced here because year_month_day::ok() accepts years far outside
    // 1..9999.
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 || day > 31)
        throw HolidayError("Invalid date");
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // Catches real month lengths, such as 31 April or 29 February 2023.
    if (!ymd.ok())
        throw HolidayError("Invalid date");
    return ymd;
}

std::string formatDate(HolidayDate date) {
    const std::chrono::year_month_day ymd{date};
    // 32 bytes holds "yyyy/MM/dd" and its terminating null byte.
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

} // namespace zonara::net::holidays
