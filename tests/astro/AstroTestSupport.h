#pragma once
// Places, dates and small helpers shared by the astronomy tests.

#include <chrono>
#include <cmath>

namespace zonara::astro_test {

// Date-time value (days since 1899-12-30) of a civil date and time.
inline double DateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                       double second = 0.0) {
    using namespace std::chrono;
    const sys_days d = sys_days{std::chrono::year{year} / month / day};
    const sys_days epoch = sys_days{std::chrono::year{1899} / December / 30};
    return static_cast<double>((d - epoch).count()) +
           (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

// a - b in degrees, brought into -180..180.
inline double AngleDiff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    else if (d < -180.0)
        d += 360.0;
    return d;
}

inline double Minutes(double days) {
    return days * 1440.0;
}

struct Place {
    const char* name;
    double latitude;
    double longitude;
};

inline constexpr Place kMontreal{"Montreal", 45.5017, -73.5673};
inline constexpr Place kTromso{"Tromso", 69.6492, 18.9553};
inline constexpr Place kQuito{"Quito", -0.1807, -78.4678};
inline constexpr Place kSydney{"Sydney", -33.8688, 151.2093};

// A place on a date with the local clock's tz (hours to add to local time to get UTC).
struct PlaceDay {
    Place place;
    double date;
    double tz;
};

} // namespace zonara::astro_test
