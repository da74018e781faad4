#pragma once
// The holiday engine's registry and queries: country codes to rule sets and weekend
// definitions, the questions the exports ask, and the date-finding functions rule sets use.
//
// Rule sets are created on first use and shared; that and the Easter memo are safe from
// several threads. Every failure is a HolidayError with the text given below.

#include "zrnet/holidays/CountryCode.h"
#include "zrnet/holidays/HolidayProvider.h"
#include "zrnet/holidays/PublicHoliday.h"
#include "zrnet/holidays/WeekendProvider.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zonara::net::holidays {

class DateSystem {
public:
    DateSystem() = delete;

    // ---- Countries ----
    static std::span<const CountryName> CountryNames() { return countryNames(); }
    // Letter case ignored; fails with "Country code {text} is not valid according to
    // ISO 3166-1 ALPHA-2".
    static CountryCode ParseCountryCode(std::string_view text);
    // Letter case included; any text that is not a code selects AD, the first code.
    static CountryCode ParseCountryCodeExact(std::string_view text);

    // ---- Registry ----
    // The country's rule set, or the empty one.
    static const IPublicHolidayProvider& GetPublicHolidayProvider(CountryCode country);
    static const IWeekendProvider& GetWeekendProvider(CountryCode country);
    // The county map of the country's rule set; empty without counties.
    static std::span<const County> GetCounties(CountryCode country);

    // ---- Queries ----
    // The rule set's list of the year, every type and launch year included.
    static std::vector<PublicHoliday> GetPublicHolidays(int year, CountryCode country);
    // Every holiday dated from start to end, both included, in date order. Fails with
    // "endDate is before startDate" (parameter "endDate") when start lies after end.
    static std::vector<PublicHoliday> GetPublicHolidays(HolidayDate start, HolidayDate end,
                                                        CountryCode country);
    // Whether a national public holiday falls on the date: one of the whole country, or
    // county holidays that together cover every county of the country's map.
    static bool IsPublicHoliday(HolidayDate date, CountryCode country);
    // The same, with those holidays in found (cleared first).
    static bool IsPublicHoliday(HolidayDate date, CountryCode country,
                                std::vector<PublicHoliday>& found);
    // Whether a public holiday of the whole country or of the county falls on the date. For
    // a country with counties, a code not in its map fails with "Invalid countyCode {code}";
    // without counties any code simply selects the national holidays.
    static bool IsPublicHoliday(HolidayDate date, CountryCode country, std::string_view countyCode);
    static bool IsWeekend(HolidayDate date, CountryCode country);

    // ---- Date finding (weekdays Sunday 0 to Saturday 6) ----
    // The occurrence-th weekday of the month (occurrence 1 to 5), or nullopt when the month
    // has no such day. Occurrence 0 or above 5 fails with "Occurance is invalid".
    static std::optional<HolidayDate> FindDay(int year, unsigned month, DayOfWeek weekday,
                                              unsigned occurrence);
    // The last such weekday of the month.
    static HolidayDate FindLastDay(int year, unsigned month, DayOfWeek weekday);
    // The first such weekday on or after the date.
    static HolidayDate FindDay(int year, unsigned month, unsigned day, DayOfWeek weekday);
    // The last such weekday strictly before the date.
    static HolidayDate FindDayBefore(int year, unsigned month, unsigned day, DayOfWeek weekday);
    // The first such weekday from start to end inclusive, or nullopt.
    static std::optional<HolidayDate> FindDayBetween(HolidayDate start, HolidayDate end,
                                                     DayOfWeek weekday);
};

} // namespace zonara::net::holidays
