#pragma once
// A per-year memo of Easter dates that several threads may fill at once: each slot is one
// atomic word, and two threads computing the same year store the same value.

#include "zrnet/holidays/HolidayDate.h"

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

} // namespace zonara::net::holidays
