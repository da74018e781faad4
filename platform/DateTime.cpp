/*
 * Converts between day serials, Unix milliseconds and calendar fields, and formats clock texts. A
 * serial counts days as a double, with the time of day as its fraction. For negative days that
 * fraction still counts forward, and UnixMillisOfSerial and SerialOfUnixMillis map it to and from
 * a linear count. TUtcTime and TLocalTime wrap a serial, get their calendar fields through
 * CivilOfUnixMillis, and read the computer's zone through localtime_r.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace zonara {

namespace {

// Rounds the quotient toward negative infinity, unlike C++ division: FloorDiv(-1, 1000) is -1, not
// 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// About 27000 years either way: the integer conversions below stay defined.
constexpr double kSerialLimit = 1.0e7;

} // namespace

int WeekdayOfUnixDays(int64_t days) {
    // Computes (days + 4) mod 7 as a value from 0 to 6, with 0 for Sunday. Day 0, a Thursday,
    // gives 4, and day -1 gives 3.
    return static_cast<int>(days - 7 * FloorDiv(days + 4, 7) + 4);
}

TCivilTime CivilOfUnixMillis(int64_t millis) {
    const int64_t days = FloorDiv(millis, kMillisPerDay);
    // Floor division keeps msOfDay non-negative, so millis -1 gives day -1 at 23:59:59.999.
    int64_t msOfDay = millis - days * kMillisPerDay;
    // Hinnant's civil_from_days.
    const int64_t z = days + 719468;
    // The 719468-day shift makes z count from 0000-03-01, so the leap day falls at the end of each
    // year. An era is a 400-year cycle of 146097 days, yoe is the year within it, doy the day
    // counted from 1 March, and mp the month counted from March as 0.
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    TCivilTime c;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2));
    c.hour = static_cast<int>(msOfDay / 3600000);
    msOfDay %= 3600000;
    c.minute = static_cast<int>(msOfDay / 60000);
    msOfDay %= 60000;
    c.second = static_cast<int>(msOfDay / 1000);
    c.millisecond = static_cast<int>(msOfDay % 1000);
    c.weekday = WeekdayOfUnixDays(days);
    return c;
}

int64_t UnixMillisOfCivil(const TCivilTime& c) {
    return DaysFromCivil(c.year, c.month, c.day) * kMillisPerDay +
           ((int64_t(c.hour) * 60 + c.minute) * 60 + c.second) * 1000 + c.millisecond;
}

int64_t UnixMillisOfSerial(double serial) {
    if (!std::isfinite(serial))
        serial = 0;
    // A non-finite serial becomes 0, and the clamp to plus or minus kSerialLimit days keeps the
    // product in range for llround.
    serial = std::fmax(-kSerialLimit, std::fmin(kSerialLimit, serial));
    int64_t ms = std::llround(serial * static_cast<double>(kMillisPerDay));
    // For example, serial -1.25 is day -1 plus a quarter day forward, which is -0.75 in linear
    // days. Here ms % day is -0.25 day, and subtracting twice that gives -0.75 day.
    if (ms < 0) // the fraction counts forward from the (negative) day
        ms -= (ms % kMillisPerDay) * 2;
    return ms - kUnixEpochSerialDays * kMillisPerDay;
}

double SerialOfUnixMillis(int64_t millis) {
    int64_t ms = millis + kUnixEpochSerialDays * kMillisPerDay;
    if (ms < 0) {
        // This reverses the step in UnixMillisOfSerial. A linear -0.75 day has a fraction of
        // -0.75, and subtracting 2 * 0.25 day gives the serial -1.25.
        const int64_t fraction = ms % kMillisPerDay;
        if (fraction != 0)
            ms -= (kMillisPerDay + fraction) * 2;
    }
    return static_cast<double>(ms) / static_cast<double>(kMillisPerDay);
}

namespace {

// Date plus time of day as a serial: the date's whole days, the time as the fraction (which
// moves forwards in the day also before 1899-12-30).
double SerialOfCivil(const TCivilTime& c) {
    const double date = SerialOfDate(c.year, c.month, c.day);
    const int64_t msOfDay =
        ((int64_t(c.hour) * 60 + c.minute) * 60 + c.second) * 1000 + c.millisecond;
    const double fraction = static_cast<double>(msOfDay) / static_cast<double>(kMillisPerDay);
    return date < 0 ? date - fraction : date + fraction;
}

} // namespace

TLocalTime TLocalTime::FromCivil(const TCivilTime& civil) {
    return TLocalTime(SerialOfCivil(civil));
}

TLocalTime TLocalTime::FromDate(int year, int month, int day) {
    return TLocalTime(SerialOfDate(year, month, day));
}

TCivilTime TLocalTime::Civil() const {
    return CivilOfUnixMillis(UnixMillisOfSerial(m_serial));
}

TLocalTime TLocalTime::Date() const {
    const TCivilTime c = Civil();
    return FromDate(c.year, c.month, c.day);
}

TUtcTime TUtcTime::FromUnixSeconds(double seconds) {
    return TUtcTime(static_cast<double>(kUnixEpochSerialDays) +
                    seconds / static_cast<double>(kSecondsPerDay));
}

TUtcTime TUtcTime::FromUnixMillis(int64_t millis) {
    return TUtcTime(SerialOfUnixMillis(millis));
}

TUtcTime TUtcTime::FromCivil(const TCivilTime& civil) {
    return TUtcTime(SerialOfCivil(civil));
}

TUtcTime TUtcTime::Now() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return TUtcTime(static_cast<double>(kUnixEpochSerialDays) +
                    static_cast<double>(ms) / static_cast<double>(kMillisPerDay));
}

double TUtcTime::UnixSeconds() const {
    return (m_serial - static_cast<double>(kUnixEpochSerialDays)) *
           static_cast<double>(kSecondsPerDay);
}

int64_t TUtcTime::UnixMillis() const {
    return UnixMillisOfSerial(m_serial);
}

TCivilTime TUtcTime::Civil() const {
    return CivilOfUnixMillis(UnixMillis());
}

TLocalTime TUtcTime::ToLocal(int64_t offsetSeconds) const {
    return TLocalTime::FromSerial(m_serial + static_cast<double>(offsetSeconds) /
                                                 static_cast<double>(kSecondsPerDay));
}

TZoneReading ComputerZoneAt(TUtcTime instant) {
    // Adding 500 before the floor division rounds to the nearest second, for negative times as
    // well.
    const auto t = static_cast<std::time_t>(FloorDiv(instant.UnixMillis() + 500, 1000));
    std::tm local{};
    TZoneReading r{TLocalTime::FromSerial(instant.Serial()), 0};
    // When localtime_r fails, the reading keeps the UTC serial with an offset of 0.
    if (localtime_r(&t, &local) == nullptr)
        return r;
    r.offsetSeconds = local.tm_gmtoff;
    r.local = instant.ToLocal(r.offsetSeconds);
    return r;
}

TUtcTime ComputerZoneToUtc(TLocalTime local) {
    // The offset at the first guess is right except near a clock change; a second reading
    // there settles on one side.
    const auto offsetAt = [](double serial) {
        return static_cast<double>(ComputerZoneAt(TUtcTime::FromSerial(serial)).offsetSeconds) /
               static_cast<double>(kSecondsPerDay);
    };
    // For example, local 12:00 where the offset is +2 hours gives a guess of 10:00 UTC. The offset
    // at 10:00 UTC is still +2 hours, so the result is 10:00.
    const double guess = local.Serial() - offsetAt(local.Serial());
    return TUtcTime::FromSerial(local.Serial() - offsetAt(guess));
}

std::string_view Designator(const TCivilTime& civil) {
    return civil.hour < 12 ? "AM" : "PM";
}

std::string ClockText(const TCivilTime& c, TClockStyle style) {
    // In the 12-hour style, hour 0 shows as 12 and hour 13 as 1; Designator still reads the
    // 24-hour value.
    const int hour = style.time24 ? c.hour : (c.hour % 12 == 0 ? 12 : c.hour % 12);
    const int hourDigits = style.time24 || style.hourDigits == THourDigits::Two ? 2 : 1;
    char text[32];
    // A width of 1 prints 9:05 unpadded, and a width of 2 prints 09:05.
    int n = std::snprintf(text, sizeof text, "%0*d:%02d", hourDigits, hour, c.minute);
    if (style.seconds)
        n += std::snprintf(text + n, sizeof text - size_t(n), ":%02d", c.second);
    std::string result(text, size_t(n));
    if (!style.time24 && style.designator)
        result.append(" ").append(Designator(c));
    return result;
}

std::string DayOrdinalSuffix(std::string_view language, int day) {
    // Languages that mark a day ordinal with a period after the number.
    static constexpr std::string_view kPeriodLanguages[] = {"cs", "da", "de", "et", "fi", "fo",
                                                            "hr", "hu", "is", "lv", "nb", "nn",
                                                            "no", "sk", "sl", "sr", "tr"};
    if (language.empty() || language == "en") {
        // Checking the last two digits first sends 11, 12, 13 and 111 to "th", before a day such
        // as 21 reaches "st".
        const int tens = day % 100;
        if (tens >= 11 && tens <= 13)
            return "th";
        switch (day % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
        }
    }
    for (const std::string_view period : kPeriodLanguages)
        if (language == period)
            return ".";
    // French gives "er" only for the first ("1er"). Other days, and languages not listed here, get
    // no suffix.
    if (language == "fr")
        return day == 1 ? "er" : "";
    return {};
}

std::string LanguageOfLocale(std::string_view localeName) {
    // The language ends at the first "_", "-", "." or "@". So "en_US.UTF-8" gives "en", "C.UTF-8"
    // gives an empty result, and "DE-de" gives "de".
    const size_t end = localeName.find_first_of("_-.@");
    std::string language(localeName.substr(0, end));
    if (language == "C" || language == "POSIX")
        return {};
    for (char& ch : language)
        ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return language;
}

} // namespace zonara
