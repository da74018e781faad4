#include "astro/AstroMath.h"

#include <cstdint>
#include <cstdlib>

namespace zonara::astro_detail {

namespace {
// Keeps day counts where the integer conversions below are defined (about +-27000 years);
// garbage in (NaN, infinities) gives a date, never undefined behaviour.
double ClampDayCount(double days) {
    constexpr double kLimit = 1.0e7;
    if (!(days == days)) {
        return 0.0;
    }
    return days < -kLimit ? -kLimit : (days > kLimit ? kLimit : days);
}
} // namespace

CivilDate CivilDateOfDayCount(double wholeDays) {
    using namespace std::chrono;
    const sys_days day =
        kDayCountEpoch + days{static_cast<int64_t>(std::trunc(ClampDayCount(wholeDays)))};
    const year_month_day ymd{day};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

double JulianDateAtMidnight(const CivilDate& date, int gregorianFromYear) {
    const double year = date.year;
    const double month = date.month;
    const double day = date.day;
    const double g = date.year >= gregorianFromYear ? 1.0 : 0.0;
    double j = -Int(7.0 * (Int((month + 9.0) / 12.0) + year) / 4.0);
    double j3 = 0.0;
    if (g != 0.0) {
        const double s = Sign(month - 9.0);
        const double a = std::abs(month - 9.0);
        j3 = Int(Int(year + s * Int(a / 7.0)) / 100.0);
        j3 = -Int((j3 + 1.0) * 3.0 / 4.0);
    }
    j = j + Int(275.0 * month / 9.0) + day + g * j3;
    j = j + 1721027.0 + 2.0 * g + 367.0 * year;
    return j - 0.5;
}

UtcParts SplitDateTime(double dateTime) {
    constexpr int64_t kMsPerDay = 86400000;
    // Rounded to the millisecond over the whole value, so 23:59:59.9996 rolls into the next day.
    const int64_t totalMs = std::llround(ClampDayCount(dateTime) * static_cast<double>(kMsPerDay));
    const int64_t wholeDays = totalMs / kMsPerDay;
    int64_t msOfDay = std::llabs(totalMs % kMsPerDay);
    UtcParts parts{};
    parts.date = CivilDateOfDayCount(static_cast<double>(wholeDays));
    parts.hour = static_cast<int>(msOfDay / 3600000);
    msOfDay %= 3600000;
    parts.minute = static_cast<int>(msOfDay / 60000);
    msOfDay %= 60000;
    parts.second = static_cast<int>(msOfDay / 1000);
    parts.millisecond = static_cast<int>(msOfDay % 1000);
    return parts;
}

} // namespace zonara::astro_detail
