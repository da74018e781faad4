#pragma once
// The kinds of holiday, as a set of flags. Only holidays that include Public make a day a
// public holiday; the year lists show every kind.

#include <cstdint>
#include <string>

namespace zonara::net::holidays {

enum class PublicHolidayType : std::uint32_t {
    Public = 1,
    Bank = 2,
    School = 4,
    Authorities = 8,
    Optional = 16,
    Observance = 32,
};

constexpr PublicHolidayType operator|(PublicHolidayType a, PublicHolidayType b) {
    return static_cast<PublicHolidayType>(static_cast<std::uint32_t>(a) |
                                          static_cast<std::uint32_t>(b));
}

constexpr bool hasFlag(PublicHolidayType value, PublicHolidayType flag) {
    return (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(flag)) != 0;
}

// The names of the flags in ascending order joined by ", " (Bank | School gives
// "Bank, School"); a value without any known flag gives its number.
std::string toText(PublicHolidayType type);

} // namespace zonara::net::holidays
