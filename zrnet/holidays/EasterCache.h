#pragma once
// A per-year memo of Easter dates that several threads may fill at once: each slot is one
// atomic word, and two threads computing the same year store the same value. EasterReckoning
// is the shell the Western and the Orthodox church years share around their computus.

#include "zrnet/holidays/HolidayDate.h"
#include "zrnet/holidays/PublicHoliday.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace zonara::net::holidays {

class EasterCache {
public:
    using Compute = HolidayDate (*)(int year);

    constexpr explicit EasterCache(Compute compute) : m_compute(compute) {}

    HolidayDate dateIn(int year) {
        if (year < kMinYear || year > kMaxYear)
            return m_compute(year);
        auto& slot = m_monthDay[year];
        std::uint16_t packed = slot.load(std::memory_order_relaxed);
        if (packed == 0) {
            const HolidayDate date = m_compute(year);
            const std::chrono::year_month_day ymd{date};
            packed = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month()) * 32 +
                                                static_cast<unsigned>(ymd.day()));
            slot.store(packed, std::memory_order_relaxed);
        }
        return dateOf(year, packed / 32, packed % 32);
    }

private:
    Compute m_compute;
    std::array<std::atomic<std::uint16_t>, kMaxYear + 1>
        m_monthDay{}; // month * 32 + day; 0: not yet
};

// Easter Sunday by one computus, remembered per year, and the holidays that hang on it.
template <HolidayDate (*Computus)(int year)> struct EasterReckoning {
    static HolidayDate date(int year) {
        static EasterCache cache(Computus);
        return cache.dateIn(year);
    }

    // The holiday offsetDays after Easter Sunday, with a fixed English name.
    static PublicHoliday holiday(int year, int offsetDays, std::string_view localName,
                                 std::string_view englishName, CountryCode country) {
        return PublicHoliday(date(year) + std::chrono::days{offsetDays}, localName, englishName,
                             country);
    }
};

} // namespace zonara::net::holidays
