/*
 * Process-wide time-zone services. They resolve zones by id; report offsets, daylight saving and
 * year summaries for the current instant; correct the clock against a remote host's Date header;
 * and look up a zone id from coordinates over HTTP. One mutex guards the replaceable provider, the
 * test clock and the cached clock adjustment. Each member copies what it needs under the lock and
 * does slow work, such as running the clock or calling the network, after releasing it. Free
 * functions at the end format OLE dates with the computer's own zone and parse HTTP dates.
 */
#include "zrnet/tz/TimeZoneServices.h"

#include "zrnet/NetSettings.h"
#include "zrnet/tz/CivilTime.h"
#include "zrnet/tz/DateTimeFormat.h"
#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/TzHttp.h"
#include "zrnet/tz/ZoneProvider.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

namespace zonara::net::tz {
namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr std::string_view kDefaultClockHost = "http://example.com";
constexpr std::string_view kDefaultGeoNamesHost = "http://api.geonames.org";
constexpr std::string_view kDefaultGeoNamesAccount = "demo";

// Floors toward negative infinity where plain division truncates: -1 ms gives -1 s, -1000 gives -1
// and -1001 gives -2.
int64_t floorDivMillis(int64_t ms) {
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

// Instants of local midnight on 1 January of a year and of the next one.
std::pair<int64_t, int64_t> yearRange(const TimeZone& zone, int year) {
    // Midnight in wall time is mapped leniently, so a year that starts inside a gap begins at the
    // first instant after the gap.
    const int64_t start = zone.mapLocalLeniently(daysFromCivil(year, 1, 1) * kSecondsPerDay);
    const int64_t end = zone.mapLocalLeniently(daysFromCivil(year + 1, 1, 1) * kSecondsPerDay);
    return {start, end};
}

std::string formatInvariantLocal(int64_t localSec) {
    return formatDateTime(civilFromSeconds(localSec), "yyyy-MM-dd hh:mm", Culture::invariant());
}

// Keeps RFC 3986 unreserved characters and writes every other byte as %XX in upper-case hex, e.g.
// a space becomes %20; each byte of a multibyte UTF-8 character is encoded separately.
std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

} // namespace

TimeZoneServices& TimeZoneServices::instance() {
    static TimeZoneServices services;
    return services;
}

TimeZoneServices::TimeZoneServices() = default;

// The lock is released before falling back to the built-in provider. The returned pointer shares
// ownership, so a later setProvider does not invalidate it.
std::shared_ptr<ZoneProvider> TimeZoneServices::provider() const {
    {
        std::lock_guard lock(m_mutex);
        if (m_provider)
            return m_provider;
    }
    return ZoneProvider::builtIn();
}

void TimeZoneServices::setProvider(std::shared_ptr<ZoneProvider> provider) {
    std::lock_guard lock(m_mutex);
    m_provider = std::move(provider);
}

int64_t TimeZoneServices::nowMillis() const {
    std::function<int64_t()> clock;
    {
        std::lock_guard lock(m_mutex);
        clock = m_testClock;
    }
    // The clock runs after the lock is released, so the mutex is not held while it executes.
    return clock ? clock() : utcNowMillis();
}

void TimeZoneServices::setClockForTestOnly(std::function<int64_t()> clock) {
    std::lock_guard lock(m_mutex);
    m_testClock = std::move(clock);
}

void TimeZoneServices::resetForTestOnly() {
    std::lock_guard lock(m_mutex);
    m_provider.reset();
    m_testClock = nullptr;
    // Also clears the cached adjustment, so the next utcAdjustHours call queries the host again.
    m_utcAdjustDone = false;
    m_utcAdjustHours = 0.0;
}

std::shared_ptr<const TimeZone> TimeZoneServices::zone(std::string_view id) const {
    return provider()->get(id);
}

bool TimeZoneServices::isDaylightSavingTime(std::string_view id) const {
    // Reads the interval holding the current instant, floored to whole seconds.
    return zone(id)->intervalAt(floorDivMillis(nowMillis())).isDaylightSaving();
}

std::string TimeZoneServices::timeZoneInfo(std::string_view id, int year) const {
    const auto z = zone(id);
    const auto [start, end] = yearRange(*z, year);
    const auto intervals = z->intervalsOverlapping(start, end);
    // A single interval means no change within the year and gives an empty string. Otherwise each
    // interval becomes "D,name,start,end" or "S,name,start,end", joined by ';', with times from
    // localStartSec and localEndSec in the invariant culture.
    if (intervals.size() <= 1)
        return {};
    std::string out;
    for (const ZoneInterval& iv : intervals) {
        // Every listed interval must be bounded on both sides; a missing bound throws rather than
        // writing a partial summary.
        if (!iv.hasStart)
            throw std::runtime_error("zone interval " + std::string(iv.name) + " has no start");
        if (!iv.hasEnd)
            throw std::runtime_error("zone interval " + std::string(iv.name) + " has no end");
        if (!out.empty())
            out += ';';
        out += iv.isDaylightSaving() ? "D," : "S,";
        out += iv.name;
        out += ',' + formatInvariantLocal(iv.localStartSec());
        out += ',' + formatInvariantLocal(iv.localEndSec());
    }
    return out;
}

double TimeZoneServices::localTimeOleDate(std::string_view id) const {
    const auto z = zone(id);
    const int64_t now = nowMillis();
    // The offset is looked up at the floored second and added in milliseconds before conversion,
    // giving the zone's wall time now.
    return millisToOleDate(now + int64_t{z->offsetAt(floorDivMillis(now))} * 1000);
}

double TimeZoneServices::offsetFromUtcHours(std::string_view id) const {
    return zone(id)->offsetAt(floorDivMillis(nowMillis())) / kSecondsPerHour;
}

double TimeZoneServices::offsetFromLocalHours(std::string_view id) const {
    const auto z = zone(id);
    const int64_t now = floorDivMillis(nowMillis());
    // Example: a zone at +19800 (5:30) while the computer is at +3600 gives 4.5 hours.
    return (z->offsetAt(now) - computerZoneOffsetSec(now)) / kSecondsPerHour;
}

double TimeZoneServices::daylightSavingShiftHours(std::string_view id, int year) const {
    const auto z = zone(id);
    const auto [start, end] = yearRange(*z, year);
    double shift = 0.0;
    for (const ZoneInterval& iv : z->intervalsOverlapping(start, end)) {
        // The last daylight interval whose local end falls in the year wins; a year with no such
        // end gives 0.
        if (iv.isDaylightSaving() && iv.hasEnd && yearOfSeconds(iv.localEndSec()) == year)
            shift = iv.savingsSec / kSecondsPerHour;
    }
    return shift;
}

double TimeZoneServices::utcAdjustHours(bool forceRefresh) {
    {
        std::lock_guard lock(m_mutex);
        if (m_utcAdjustDone && !forceRefresh)
            return m_utcAdjustHours;
        // Marked before the attempt: a failure is not retried without forceRefresh.
        m_utcAdjustDone = true;
    }
    double adjust = 0.0;
    try {
        const std::string base = baseUrlOf(netSetting("Clock Reference Host", kDefaultClockHost));
        if (!base.empty()) {
            const HttpReply reply = httpGet(base + "/", timeZoneHttpOptions());
            int64_t serverSec = 0;
            const auto date = reply.header("date");
            if (date && parseHttpDate(*date, serverSec)) {
                // Hours by which the host's clock leads this one. Only a lead above 0.01 hours (36
                // s) is kept, so a lag, a small difference or NaN all give 0. Example: a host 120
                // s ahead gives 0.0333.
                adjust = (serverSec * 1000.0 - static_cast<double>(nowMillis())) / 3600000.0;
                if (!(adjust > 0.01))
                    adjust = 0.0;
            }
        }
    } catch (...) {
        // Any exception from the request or the header handling counts as no adjustment, and that
        // 0 is still cached.
        adjust = 0.0;
    }
    // The result is stored under a fresh lock, after the network call has finished.
    std::lock_guard lock(m_mutex);
    m_utcAdjustHours = adjust;
    return adjust;
}

std::string TimeZoneServices::unixUtcToTimezone(int64_t unixSeconds, std::string_view id,
                                                bool use24Hour) const {
    // Always uses the built-in provider here, not one set with setProvider.
    const auto z = ZoneProvider::builtIn()->get(id);
    // ±2^50 seconds keeps the addition of a zone offset far from int64 overflow; the resulting
    // wall time must also fall in years 1 to 9999.
    constexpr int64_t kLimit = int64_t{1} << 50;
    if (unixSeconds < -kLimit || unixSeconds > kLimit)
        throw std::out_of_range("timestamp out of range");
    const CivilDateTime local = civilFromSeconds(unixSeconds + z->offsetAt(unixSeconds));
    if (local.year < 1 || local.year > 9999)
        throw std::out_of_range("timestamp out of range");
    return formatDateTime(local, use24Hour ? "yyyy-MM-dd HH:mm" : "yyyy-MM-dd hh:mm tt",
                          Culture::current());
}

std::string TimeZoneServices::geoNamesTimezone(std::string_view latitude,
                                               std::string_view longitude) const {
    try {
        const std::string base = baseUrlOf(netSetting("GeoNames Host", kDefaultGeoNamesHost));
        const std::string account = netSetting("GeoNames Account", kDefaultGeoNamesAccount);
        // Empty settings disable the lookup and return an empty string, as does every other
        // failure in this function.
        if (base.empty() || account.empty())
            return {};
        // The request text went through composite formatting, where a brace is an error.
        for (std::string_view part : {latitude, longitude})
            if (part.find_first_of("{}") != std::string_view::npos)
                return {};
        // Each value is percent-encoded, so a coordinate such as "-33.87" passes unchanged and a
        // space becomes %20.
        const std::string url = base + "/timezoneJSON?lat=" + percentEncode(latitude) +
                                "&lng=" + percentEncode(longitude) +
                                "&username=" + percentEncode(account);
        const HttpReply reply = httpGet(url, timeZoneHttpOptions());
        if (reply.status < 200 || reply.status > 299)
            return {};
        // With exceptions off, bad JSON parses to a discarded value, which fails is_object.
        const auto json = nlohmann::json::parse(reply.body, nullptr, false);
        if (!json.is_object() || !json.contains("timezoneId") || !json["timezoneId"].is_string())
            return {};
        const std::string id = json["timezoneId"].get<std::string>();
        // Only ids the built-in database knows are returned; any other id gives an empty string.
        return ZoneProvider::builtIn()->contains(id) ? id : std::string();
    } catch (...) {
        return {};
    }
}

std::string formatOleDate(double oleDate, std::string_view pattern, bool useExtended,
                          const Culture& culture) {
    int64_t millis = 0;
    if (!oleDateToMillis(oleDate, millis))
        throw std::out_of_range("date-time out of range");
    const CivilDateTime value = civilFromMillis(millis);
    // Finds the computer's offset for a wall time in two steps. It first reads the wall time as
    // UTC to get a guess, then reads the offset at the instant that guess implies. Example: wall
    // 12:00 at +3600 gives 11:00 UTC and offset 3600.
    auto localOffset = [](const CivilDateTime& wall) {
        const int64_t wallSec = secondsFromCivil(wall);
        return computerZoneOffsetSec(wallSec - computerZoneOffsetSec(wallSec));
    };
    if (!useExtended)
        return formatDateTime(value, pattern, culture, localOffset);
    // A one-letter standard pattern holds no "nn" of its own.
    if (pattern.size() == 1)
        return formatDateTime(value, pattern, culture, localOffset);
    // Extended patterns get ordinal suffixes for the day, inserted by patternWithOrdinalSuffixes
    // before formatting.
    return formatDateTime(value, patternWithOrdinalSuffixes(pattern, culture, value.day), culture,
                          localOffset);
}

int32_t computerZoneOffsetSec(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm))
        return 0;
    // tm_gmtoff, a glibc and BSD field, holds seconds east of UTC including daylight saving; a
    // failed conversion gives 0.
    return static_cast<int32_t>(tm.tm_gmtoff);
}

bool parseHttpDate(std::string_view s, int64_t& unixSeconds) {
    // "ddd, dd MMM yyyy HH:mm:ss 'GMT'" in the invariant culture: 29 characters exactly.
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Fixed positions: day name 0-2, day 5-6, month 8-10, year 12-15, hour 17-18, minute 20-21 and
    // second 23-24, as in "Sun, 06 Nov 1994 08:49:37 GMT".
    if (s.size() != 29 || s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' ||
        s[19] != ':' || s[22] != ':' || s.substr(25) != " GMT")
        return false;
    // Reads exactly n decimal digits; a sign, space or letter fails.
    auto digits = [&](size_t at, size_t n, int& value) {
        value = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (s[i] < '0' || s[i] > '9')
                return false;
            value = value * 10 + (s[i] - '0');
        }
        return true;
    };
    int day, year, hour, minute, second;
    if (!digits(5, 2, day) || !digits(12, 4, year) || !digits(17, 2, hour) ||
        !digits(20, 2, minute) || !digits(23, 2, second))
        return false;
    int month = 0;
    for (int m = 0; m < 12; ++m)
        if (s.substr(8, 3) == kMonths[m])
            month = m + 1;
    // Range checks reject dates such as 31 Apr or 24:00:00, and a second of 60 is rejected too.
    if (month == 0 || year < 1 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return false;
    const int64_t days = daysFromCivil(year, month, day);
    // The day name must match the computed weekday, index 0 being Sunday, so "Mon, 06 Nov 1994"
    // fails.
    if (s.substr(0, 3) != kDays[weekdayOfDays(days)])
        return false;
    unixSeconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return true;
}

} // namespace zonara::net::tz
