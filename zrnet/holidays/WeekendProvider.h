#pragma once
// Which weekdays make a country's weekend.

#include "zrnet/holidays/CountryCode.h"
#include "zrnet/holidays/HolidayDate.h"

#include <cstdint>
#include <initializer_list>

namespace zonara::net::holidays {

class IWeekendProvider {
public:
    virtual ~IWeekendProvider() = default;
    virtual bool IsWeekend(HolidayDate date) const = 0;
};

class WeekendProvider final : public IWeekendProvider {
public:
    constexpr WeekendProvider(std::initializer_list<DayOfWeek> days) {
        for (DayOfWeek day : days)
            m_days |= static_cast<std::uint8_t>(1u << day);
    }

    bool IsWeekend(HolidayDate date) const override { return (m_days >> dayOfWeek(date)) & 1u; }

    // The six definitions; every country uses one of them.
    static const WeekendProvider Universal;     // Saturday, Sunday
    static const WeekendProvider SemiUniversal; // Friday, Saturday
    static const WeekendProvider FridayOnly;
    static const WeekendProvider SaturdayOnly;
    static const WeekendProvider SundayOnly;
    static const WeekendProvider FridaySunday;

    // The country's definition; Universal for every country not listed otherwise.
    static const WeekendProvider& of(CountryCode country);

private:
    std::uint8_t m_days = 0; // bit n: weekday n (Sunday 0)
};

} // namespace zonara::net::holidays
