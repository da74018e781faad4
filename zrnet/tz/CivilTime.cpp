/*
 * Converts between second counts, civil years and serial dates for the zone engine; the leap-year,
 * month-length, year-finding and range rules live here, and the field conversions go to the shared
 * platform code.
 */
#include "zrnet/tz/CivilTime.h"

#include <cmath>

namespace zonara::net::tz {
namespace {

// Division rounded toward negative infinity: floorDiv(-7, 2) gives -4 where plain division gives
// -3, so instants before 1970 land in the earlier year.
int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Oldest and newest serial dates that map into years 1..9999.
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
    // NaN, infinities and both limits themselves are refused before any conversion.
    if (!std::isfinite(oleDate) || oleDate <= kMinOleDate || oleDate >= kMaxOleDate)
        return false;
    millis = UnixMillisOfSerial(oleDate);
    return true;
}

} // namespace zonara::net::tz
