#pragma once
// One holiday of one year, as rule sets produce it.

#include "zrnet/holidays/CountryCode.h"
#include "zrnet/holidays/DateTimeExtension.h"
#include "zrnet/holidays/HolidayDate.h"
#include "zrnet/holidays/PublicHolidayType.h"

#include <optional>
#include <span>
#include <string_view>

namespace zonara::net::holidays {

// County codes ("CA-QC", "US-TX"). Rule sets keep their lists and names in static storage,
// so a holiday borrows them and copies cheaply.
using CountyList = std::span<const std::string_view>;

struct PublicHoliday {
    // From a year, month and day (Fixed is true); throws HolidayError for an impossible date.
    PublicHoliday(int year, int month, int day, std::string_view localName,
                  std::string_view englishName, holidays::CountryCode countryCode,
                  std::optional<int> launchYear = std::nullopt, CountyList counties = {},
                  PublicHolidayType type = PublicHolidayType::Public);
    // From a computed date (Fixed is false).
    PublicHoliday(HolidayDate date, std::string_view localName, std::string_view englishName,
                  holidays::CountryCode countryCode, std::optional<int> launchYear = std::nullopt,
                  CountyList counties = {}, PublicHolidayType type = PublicHolidayType::Public);

    HolidayDate Date;           // after any weekend moving
    std::string_view LocalName; // in the country's language
    std::string_view Name;      // English
    holidays::CountryCode CountryCode;
    bool Fixed;          // made from a year, month and day
    CountyList Counties; // empty: the whole country
    PublicHolidayType Type;
    std::optional<int> LaunchYear; // first year it counts; none: always

    bool Global() const { return Counties.empty(); }
    // Whether the holiday counts in that year (its launch year is not later).
    bool launchedBy(int year) const { return !LaunchYear || *LaunchYear <= year; }
    bool appliesIn(std::string_view countyCode) const;

    PublicHoliday& SetCounties(CountyList counties);
    PublicHoliday& SetType(PublicHolidayType type);
    PublicHoliday& SetLaunchYear(std::optional<int> launchYear);
    PublicHoliday& Shift(DateMove onSaturday, DateMove onSunday);
    PublicHoliday& ShiftWeekdays(DateMove onMonday, DateMove onTuesday = nullptr,
                                 DateMove onWednesday = nullptr, DateMove onThursday = nullptr,
                                 DateMove onFriday = nullptr);
};

} // namespace zonara::net::holidays
