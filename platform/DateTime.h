#pragma once
// The one time value of the program and the library: an instant in UTC and a wall-clock
// (civil) time are distinct types, though both keep the serial form that settings, files and
// the C interface use (days since 30 December 1899 00:00, the time of day as the fraction).
// Before 1899-12-30 the integer part counts days backwards while the fraction still moves
// forwards in the day (-1.25 is 1899-12-29 06:00). Every split of a serial into fields rounds
// to the nearest millisecond, so 11:59:59.9996 reads 12:00:00.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace zonara {

inline constexpr int64_t kSecondsPerDay = 86400;
inline constexpr int64_t kMillisPerDay = kSecondsPerDay * 1000;
// The serial of 1970-01-01 00:00.
inline constexpr int64_t kUnixEpochSerialDays = 25569;

// A date and time of day split into fields.
struct TCivilTime {
    int year = 1899;
    int month = 12; // 1..12
    int day = 30;   // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 6; // 0 = Sunday .. 6 = Saturday

    bool operator==(const TCivilTime&) const = default;
};

// Days since 1970-01-01 of a proleptic Gregorian date (month and day may overflow, as in
// mktime: month 13 is January of the next year). Hinnant's days_from_civil over 400-year eras.
constexpr int64_t DaysFromCivil(int64_t year, int month, int day) {
    auto floorDiv = [](int64_t a, int64_t b) {
        const int64_t q = a / b;
        return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
    };
    year += floorDiv(month - 1, 12);
    month = static_cast<int>(month - 1 - 12 * floorDiv(month - 1, 12)) + 1;
    year -= month <= 2;
    const int64_t era = floorDiv(year, 400);
    const int64_t yoe = year - era * 400;
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
// The serial of midnight at the start of a date.
constexpr double SerialOfDate(int year, int month, int day) {
    return static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochSerialDays);
}
// 0 = Sunday .. 6 = Saturday of a day count since 1970-01-01.
int WeekdayOfUnixDays(int64_t days);
// Milliseconds since 1970-01-01 of some clock split into fields (floor division, so negative
// counts land in the right day) and back.
TCivilTime CivilOfUnixMillis(int64_t millis);
int64_t UnixMillisOfCivil(const TCivilTime& civil);

// Serial <-> milliseconds since 1970-01-01, rounded to the nearest millisecond. Values that
// are not finite read as the serial's zero; values beyond about 27000 years are clamped.
int64_t UnixMillisOfSerial(double serial);
double SerialOfUnixMillis(int64_t millis);

// A wall-clock time of some place: no zone, no instant.
class TLocalTime {
public:
    constexpr TLocalTime() = default;
    static constexpr TLocalTime FromSerial(double serial) { return TLocalTime(serial); }
    static TLocalTime FromCivil(const TCivilTime& civil);
    // Midnight at the start of a date.
    static TLocalTime FromDate(int year, int month, int day);

    constexpr double Serial() const { return m_serial; }
    TCivilTime Civil() const;
    // The midnight that starts this day.
    TLocalTime Date() const;

    auto operator<=>(const TLocalTime&) const = default;

private:
    explicit constexpr TLocalTime(double serial) : m_serial(serial) {}
    double m_serial = 0;
};

// An instant, counted in UTC.
class TUtcTime {
public:
    constexpr TUtcTime() = default;
    static constexpr TUtcTime FromSerial(double serial) { return TUtcTime(serial); }
    static TUtcTime FromUnixSeconds(double seconds);
    static TUtcTime FromUnixMillis(int64_t millis);
    // The UTC instant whose fields are these.
    static TUtcTime FromCivil(const TCivilTime& civil);
    // The system clock.
    static TUtcTime Now();

    constexpr double Serial() const { return m_serial; }
    double UnixSeconds() const;
    int64_t UnixMillis() const;
    // The fields of the instant on the UTC clock.
    TCivilTime Civil() const;
    // The wall clock of a zone that is offsetSeconds east of UTC at this instant.
    TLocalTime ToLocal(int64_t offsetSeconds) const;

    auto operator<=>(const TUtcTime&) const = default;

private:
    explicit constexpr TUtcTime(double serial) : m_serial(serial) {}
    double m_serial = 0;
};

// The computer's zone (TZ, else /etc/localtime) at an instant.
struct TZoneReading {
    TLocalTime local;
    int64_t offsetSeconds = 0; // east of UTC, daylight saving included
};
TZoneReading ComputerZoneAt(TUtcTime instant);
// The instant at which the computer's clock shows this wall-clock time; inside the hour a
// clock change skips or repeats, either reading.
TUtcTime ComputerZoneToUtc(TLocalTime local);

// Clock texts with the fixed designators "AM" and "PM".
enum class THourDigits { One, Two }; // "9:05 PM" or "09:05 PM" on the 12-hour clock
struct TClockStyle {
    bool time24 = false; // "21:05" (always two hour digits)
    THourDigits hourDigits = THourDigits::One;
    bool seconds = false;   // "21:05:09"
    bool designator = true; // " AM"/" PM" after a 12-hour time
};
std::string ClockText(const TCivilTime& civil, TClockStyle style);
// "AM" before noon, else "PM".
std::string_view Designator(const TCivilTime& civil);

// What follows a day number written as an ordinal in a language (ISO 639 code, "" or "C"
// for the English reference): English "st"/"nd"/"rd"/"th" (11th to 13th included); the
// period of German and the other languages that write "24." for the 24th; French "er" on the
// first only ("1er", "2"); nothing in languages whose dates use the bare number.
std::string DayOrdinalSuffix(std::string_view language, int day);
// The language part of a locale name: "de" of "de_DE.UTF-8", "" of "C" and "POSIX".
std::string LanguageOfLocale(std::string_view localeName);

} // namespace zonara
