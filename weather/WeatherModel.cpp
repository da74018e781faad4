#include "weather/WeatherModel.h"

#include "astro/Sun.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace zonara {

TWeatherAPIRec WeatherData;

namespace {

constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Calendar fields of a date-time value, read as if it were UTC (no zone applied).
std::tm fieldsOf(double dateTime) {
    double seconds = std::floor(DateTimeToUnix(dateTime) + 0.5e-3);
    if (!std::isfinite(seconds))
        seconds = 0;
    const time_t t = static_cast<time_t>(
        std::clamp(seconds, -1.0e13, 1.0e13)); // keeps gmtime_r inside its year range
    std::tm fields{};
    gmtime_r(&t, &fields);
    return fields;
}

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}

int hour12(int hour) {
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

} // namespace

int64_t RoundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double limit = 9.0e18;
    if (value >= limit)
        return static_cast<int64_t>(limit);
    if (value <= -limit)
        return -static_cast<int64_t>(limit);
    return static_cast<int64_t>(std::nearbyint(value)); // default rounding: half to even
}

std::string RoundText(double value) {
    return std::to_string(RoundHalfEven(value));
}

int64_t IntOrZero(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return 0;
    return value;
}

std::string ShortestDecimal(double value) {
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string WindCompass8(double d) {
    if (d <= 23 || d > 338)
        return "N";
    if (d <= 68)
        return "NE";
    if (d <= 113)
        return "E";
    if (d <= 158)
        return "SE";
    if (d <= 203)
        return "S";
    if (d <= 248)
        return "SW";
    if (d <= 293)
        return "W";
    return "NW";
}

std::string WindPhrase(const std::string& speedText, const std::string& speedNumber,
                       const std::string& compass, const std::string& gust,
                       const std::string& unitsS) {
    if (IntOrZero(speedNumber) == 0)
        return "Calm";
    std::string phrase = speedText;
    if (!compass.empty())
        phrase += " from " + compass;
    if (IntOrZero(gust) != 0)
        phrase += " gusting to " + gust + " " + unitsS;
    return phrase;
}

std::string BarometerConditions(const std::string& reading, const std::string& unitsP,
                                const std::string& tendency) {
    if (reading.empty())
        return "--";
    std::string text = reading + " " + unitsP;
    if (!tendency.empty())
        text += " and " + tendency;
    return text;
}

TWeatherUnits WeatherUnitsFor(TWeatherAPI provider, int unitsIdx) {
    const bool metric = unitsIdx == 1;
    switch (provider) {
    case waOpenWeatherMap:
        return metric ? TWeatherUnits{"°C", "m", "kph", "mb", "mm"}
                      : TWeatherUnits{"°F", "mi", "mph", "mb", "mm"};
    case waTomorrowIo:
        return metric ? TWeatherUnits{"°C", "km", "kph", "kPa", "cm"}
                      : TWeatherUnits{"°F", "mi", "mph", "inHg", "in"};
    default: // The Weather Company; the XML feed brings its own units
        return metric ? TWeatherUnits{"°C", "km", "kph", "mb", "mm"}
                      : TWeatherUnits{"°F", "mi", "mph", "inHg", "in"};
    }
}

void ApplyUnits(TWeatherAPIRec& record, const TWeatherUnits& units) {
    record.UnitsT = units.T;
    record.UnitsD = units.D;
    record.UnitsS = units.S;
    record.UnitsP = units.P;
    record.UnitsR = units.R;
}

double UnixToDateTime(double unixSeconds) {
    return kUnixEpochDays + unixSeconds / 86400.0;
}

double DateTimeToUnix(double dateTime) {
    return (dateTime - kUnixEpochDays) * 86400.0;
}

double UtcToLocal(double utcDateTime) {
    const double seconds = DateTimeToUnix(utcDateTime);
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1.0e13)
        return utcDateTime;
    const time_t t = static_cast<time_t>(std::floor(seconds));
    std::tm local{};
    if (!localtime_r(&t, &local))
        return utcDateTime;
    return utcDateTime + static_cast<double>(local.tm_gmtoff) / 86400.0;
}

double LocalToUtc(double localDateTime) {
    // The offset at the UTC guess is right except inside the hour a clock change skips or
    // repeats, where either reading is acceptable for weather texts.
    const double guess = localDateTime - (UtcToLocal(localDateTime) - localDateTime);
    return localDateTime - (UtcToLocal(guess) - guess);
}

double LocalNow() {
    return UtcToLocal(UtcNow());
}

std::string WeatherTimeText(double dateTime, bool showTime24) {
    const std::tm f = fieldsOf(dateTime);
    if (showTime24)
        return twoDigits(f.tm_hour) + ":" + twoDigits(f.tm_min);
    return std::to_string(hour12(f.tm_hour)) + ":" + twoDigits(f.tm_min) +
           (f.tm_hour < 12 ? " AM" : " PM");
}

std::string NoticeTimeText(double dateTime) {
    const std::tm f = fieldsOf(dateTime);
    return twoDigits(hour12(f.tm_hour)) + ":" + twoDigits(f.tm_min) + ":" + twoDigits(f.tm_sec) +
           (f.tm_hour < 12 ? " AM" : " PM");
}

std::string WeatherDateText(double dateTime) {
    const std::tm f = fieldsOf(dateTime);
    return std::string(kMonthNames.at(static_cast<size_t>(f.tm_mon))) + " " + twoDigits(f.tm_mday);
}

std::string EnglishDayName(double dateTime) {
    return kDayNames.at(static_cast<size_t>(fieldsOf(dateTime).tm_wday));
}

bool ParseIso8601Utc(std::string_view text, double& utcDateTime) {
    auto number = [&](size_t pos, size_t len, int& out) {
        if (pos + len > text.size())
            return false;
        const auto [end, error] = std::from_chars(text.data() + pos, text.data() + pos + len, out);
        return error == std::errc() && end == text.data() + pos + len;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!number(0, 4, year) || text.size() < 16 || text[4] != '-' || !number(5, 2, month) ||
        text[7] != '-' || !number(8, 2, day) || (text[10] != 'T' && text[10] != ' ') ||
        !number(11, 2, hour) || text[13] != ':' || !number(14, 2, minute))
        return false;
    size_t pos = 16;
    if (pos < text.size() && text[pos] == ':') {
        if (!number(pos + 1, 2, second))
            return false;
        pos += 3;
        if (pos < text.size() && text[pos] == '.')
            for (++pos; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]));)
                ++pos;
    }
    int offsetMinutes = 0;
    if (pos < text.size()) {
        const char sign = text[pos];
        int oh = 0, om = 0;
        if (sign == 'Z' && pos + 1 == text.size()) {
        } else if ((sign == '+' || sign == '-') && number(pos + 1, 2, oh)) {
            const size_t rest = pos + 3;
            if (rest < text.size() && !number(rest + (text[rest] == ':' ? 1 : 0), 2, om))
                return false;
            offsetMinutes = (sign == '-' ? -1 : 1) * (oh * 60 + om);
        } else {
            return false;
        }
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return false;
    using namespace std::chrono;
    const sys_days date{year_month_day{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                       std::chrono::day(unsigned(day))}};
    const double days = static_cast<double>(date.time_since_epoch().count());
    utcDateTime = kUnixEpochDays + days + (hour * 3600.0 + minute * 60.0 + second) / 86400.0 -
                  offsetMinutes / 1440.0;
    return true;
}

} // namespace zonara
