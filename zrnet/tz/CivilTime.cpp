#include "zrnet/tz/CivilTime.h"

#include <cmath>

namespace zonara::net::tz {
namespace {

int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Oldest and newest OLE dates that map into years 1..9999.
constexpr double kMinOleDate = -657435.0;
constexpr double kMaxOleDate = 2958466.0;

} // namespace

bool isLeapYear(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int64_t year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Hinnant's days_from_civil over 400-year eras.
int64_t daysFromCivil(int64_t year, int month, int day) {
    year += floorDiv(month - 1, 12);
    month = static_cast<int>(month - 1 - 12 * floorDiv(month - 1, 12)) + 1;
    year -= month <= 2;
    const int64_t era = floorDiv(year, 400);
    const int64_t yoe = year - era * 400;
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int weekdayOfDays(int64_t daysSinceEpoch) {
    return static_cast<int>(daysSinceEpoch - 7 * floorDiv(daysSinceEpoch + 4, 7) + 4);
}

CivilDateTime civilFromSeconds(int64_t seconds) {
    return civilFromMillis(seconds * 1000);
}

CivilDateTime civilFromMillis(int64_t millis) {
    const int64_t days = floorDiv(millis, kMillisPerDay);
    int64_t msOfDay = millis - days * kMillisPerDay;
    // Hinnant's civil_from_days.
    const int64_t z = days + 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    CivilDateTime c;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2));
    c.hour = static_cast<int>(msOfDay / 3600000);
    msOfDay %= 3600000;
    c.minute = static_cast<int>(msOfDay / 60000);
    msOfDay %= 60000;
    c.second = static_cast<int>(msOfDay / 1000);
    c.millisecond = static_cast<int>(msOfDay % 1000);
    c.dayOfWeek = weekdayOfDays(days);
    return c;
}

int64_t secondsFromCivil(const CivilDateTime& c) {
    return daysFromCivil(c.year, c.month, c.day) * kSecondsPerDay + c.hour * 3600 + c.minute * 60 +
           c.second;
}

int64_t yearOfSeconds(int64_t seconds) {
    // Approximate, then correct by at most one year.
    int64_t year = 1970 + floorDiv(seconds, 31556952);
    while (daysFromCivil(year, 1, 1) * kSecondsPerDay > seconds)
        --year;
    while (daysFromCivil(year + 1, 1, 1) * kSecondsPerDay <= seconds)
        ++year;
    return year;
}

bool oleDateToMillis(double oleDate, int64_t& millis) {
    if (!std::isfinite(oleDate) || oleDate <= kMinOleDate || oleDate >= kMaxOleDate)
        return false;
    auto ms = static_cast<int64_t>(oleDate * kMillisPerDay + (oleDate >= 0 ? 0.5 : -0.5));
    if (ms < 0) // the fraction counts forward from the (negative) day
        ms -= (ms % kMillisPerDay) * 2;
    millis = ms - kOleEpochToUnixDays * kMillisPerDay;
    return true;
}

double millisToOleDate(int64_t millis) {
    int64_t ms = millis + kOleEpochToUnixDays * kMillisPerDay;
    if (ms < 0) {
        const int64_t frac = ms % kMillisPerDay;
        if (frac != 0)
            ms -= (kMillisPerDay + frac) * 2;
    }
    return static_cast<double>(ms) / static_cast<double>(kMillisPerDay);
}

int64_t utcNowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace zonara::net::tz
