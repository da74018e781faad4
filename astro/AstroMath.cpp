/*
 * Converts day counts into civil dates and civil dates into Julian Dates for the rise/set and map
 * models, using the platform's local and UTC time types for the calendar breakdown.
 */
#include "astro/AstroMath.h"

#include <cmath>

namespace zonara::astro_detail {

CivilDate CivilDateOfDayCount(double wholeDays) {
    const TCivilTime c = TLocalTime::FromSerial(std::trunc(wholeDays)).Civil();
    return {c.year, c.month, c.day};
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
    // For 2000-01-01 the sum is 2451545, the Julian Day at that date's noon, and subtracting 0.5
    // gives 2451544.5 for 0 h.
    return j - 0.5;
}

UtcParts SplitDateTime(double dateTime) {
    const TCivilTime c = TUtcTime::FromSerial(dateTime).Civil();
    return {{c.year, c.month, c.day}, c.hour, c.minute, c.second, c.millisecond};
}

} // namespace zonara::astro_detail
