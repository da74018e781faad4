#pragma once
// The time-zone side of the library: its state (the zone provider in use and the measured
// clock adjustment) and the operations behind the time-zone exports. Operations throw
// std::exception subclasses with a readable description; the exports turn those into their
// failure values and message boxes.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace zonara::net::tz {

class ZoneProvider;
class TimeZone;
struct Culture;

class TimeZoneServices {
public:
    static TimeZoneServices& instance();

    // The provider of every zone query except unixUtcToTimezone and geoNamesTimezone; the
    // built-in database until SetupTZDBProvider replaces it.
    std::shared_ptr<ZoneProvider> provider() const;
    void setProvider(std::shared_ptr<ZoneProvider> provider);

    // The system clock in Unix milliseconds, or the test clock.
    int64_t nowMillis() const;
    void setClockForTestOnly(std::function<int64_t()> clock);
    // Back to the built-in provider, the real clock and an unmeasured clock adjustment.
    void resetForTestOnly();

    bool isDaylightSavingTime(std::string_view id) const;
    // "S,EST,2022-11-06 01:00,2023-03-12 02:00;D,EDT,..." or "" for at most one interval.
    std::string timeZoneInfo(std::string_view id, int year) const;
    double localTimeOleDate(std::string_view id) const;
    double offsetFromUtcHours(std::string_view id) const;
    double offsetFromLocalHours(std::string_view id) const;
    double daylightSavingShiftHours(std::string_view id, int year) const;
    // How far the computer clock runs behind the "Date" header of the home page of setting
    // "Clock Reference Host" (default http://example.com), in hours; differences of 0.01 h or
    // less and a clock that runs ahead give 0.0. Measured once per process unless
    // forceRefresh, also when the attempt failed; never throws (0.0 on failure).
    double utcAdjustHours(bool forceRefresh);
    std::string unixUtcToTimezone(int64_t unixSeconds, std::string_view id, bool use24Hour) const;
    // The zone id the GeoNames "timezoneJSON" call of setting "GeoNames Host" (default
    // http://api.geonames.org) reports for a position under setting "GeoNames Account"
    // (default "demo"; empty switches the service off); "" when that id is not in the built-in
    // database or on any failure. The coordinates are percent-encoded into the query.
    std::string geoNamesTimezone(std::string_view latitude, std::string_view longitude) const;

private:
    TimeZoneServices();
    std::shared_ptr<const TimeZone> zone(std::string_view id) const;

    mutable std::mutex m_mutex;
    std::shared_ptr<ZoneProvider> m_provider;
    std::function<int64_t()> m_testClock;
    bool m_utcAdjustDone = false;
    double m_utcAdjustHours = 0.0;
};

// CSFormatDateTime: formats an OLE Automation date with a pattern in a culture and, when
// `useExtended`, replaces the pattern's own "nn"/"NN" (never letters of a name it fills in)
// by the day's ordinal suffix in the culture's language. Throws on a bad date or pattern.
std::string formatOleDate(double oleDate, std::string_view pattern, bool useExtended,
                          const Culture& culture);

// Seconds east of UTC of the computer's own zone (TZ or /etc/localtime, as the C library
// sees it) at a Unix second.
int32_t computerZoneOffsetSec(int64_t unixSeconds);

// Parses an HTTP date "Tue, 15 Nov 1994 08:12:31 GMT" (exactly that form, day name
// checked) to Unix seconds; false when it does not match.
bool parseHttpDate(std::string_view text, int64_t& unixSeconds);

} // namespace zonara::net::tz
