/*
 * Holds the shared weather record and the small rules every provider parser uses to turn raw
 * values into display text: rounding, strict integer reads, shortest decimals, compass points,
 * wind and barometer phrases, unit suffixes and time texts. Parsers call these while filling
 * WeatherData, and the panel then shows the texts as they are. Date-times are day serials.
 * fieldsOf splits a serial into calendar fields as it stands, with no zone change, so callers
 * convert with UtcToLocal first when they want local texts. ParseIso8601Utc is the one way in from
 * provider timestamps.
 */
#include "weather/WeatherModel.h"

#include "astro/Sun.h"
#include "platform/LocaleDates.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace zonara {

TWeatherAPIRec WeatherData;

namespace {

// Reads the serial's fields as they are, with no zone conversion, so a UTC serial yields UTC clock
// and weekday texts.
TCivilTime fieldsOf(double dateTime) {
    return TLocalTime::FromSerial(dateTime).Civil();
}

} // namespace

int64_t RoundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    // The clamp sits just below the int64 maximum of about 9.22e18, so the cast below always stays
    // in range.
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

// Surrounding spaces and one leading '+' are dropped, then every remaining character must be read:
// " +12 " gives 12, while "12a", "", "+" and values beyond int64 all give 0.
int64_t IntOrZero(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The empty test matters because from_chars on an empty range reports an error anyway, while a
    // '+' alone is emptied above.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return 0;
    return value;
}

// std::to_chars with no format or precision gives the shortest text that reads back as the same
// double; 64 bytes is more than any double needs.
std::string ShortestDecimal(double value) {
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Each point covers about 45 degrees, with upper bounds inclusive: 23 gives "N", 23.5 gives "NE",
// 338 gives "NW" and 338.1 gives "N". Negative values give "N" through the first test.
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

// speedNumber decides calm, so any text that does not read as an integer also gives "Calm". With
// "12 mph", "12", "NW", "20" and "mph" the result is "12 mph from NW gusting to 20 mph".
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
    // Only index 1 is metric; any other index takes the imperial suffixes.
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
    return TUtcTime::FromUnixSeconds(unixSeconds).Serial();
}

double DateTimeToUnix(double dateTime) {
    return TUtcTime::FromSerial(dateTime).UnixSeconds();
}

double UtcToLocal(double utcDateTime) {
    return ComputerZoneAt(TUtcTime::FromSerial(utcDateTime)).local.Serial();
}

double LocalToUtc(double localDateTime) {
    return ComputerZoneToUtc(TLocalTime::FromSerial(localDateTime)).Serial();
}

double LocalNow() {
    return UtcToLocal(UtcNow());
}

std::string WeatherTimeText(double dateTime, bool showTime24) {
    return ClockText(fieldsOf(dateTime), {.time24 = showTime24});
}

std::string NoticeTimeText(double dateTime) {
    return ClockText(fieldsOf(dateTime), {.hourDigits = THourDigits::Two, .seconds = true});
}

std::string WeatherDateText(double dateTime) {
    return TLocaleDates::Current().MonthDay(fieldsOf(dateTime));
}

std::string WeatherDayName(double dateTime) {
    return TLocaleDates::Current().WeekdayName(fieldsOf(dateTime).weekday);
}

std::string WeatherDayAbbreviation(double dateTime) {
    return TLocaleDates::Current().WeekdayAbbreviation(fieldsOf(dateTime).weekday);
}

// Each step takes one lead byte plus its following continuation bytes (10xxxxxx), so a two-byte
// letter counts as one character. A count larger than the text returns the whole text.
std::string FirstCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t n = 0; end < text.size() && n < count; ++n) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(text.substr(0, end));
}

bool ParseIso8601Utc(std::string_view text, double& utcDateTime) {
    // Reads exactly len characters as an int and fails when they run past the end or contain
    // anything else.
    auto number = [&](size_t pos, size_t len, int& out) {
        if (pos + len > text.size())
            return false;
        const auto [end, error] = std::from_chars(text.data() + pos, text.data() + pos + len, out);
        return error == std::errc() && end == text.data() + pos + len;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The first number call guards short texts on its own; after that the size of at least 16
    // makes every fixed index up to 15 readable.
    if (!number(0, 4, year) || text.size() < 16 || text[4] != '-' || !number(5, 2, month) ||
        text[7] != '-' || !number(8, 2, day) || (text[10] != 'T' && text[10] != ' ') ||
        !number(11, 2, hour) || text[13] != ':' || !number(14, 2, minute))
        return false;
    size_t pos = 16;
    if (pos < text.size() && text[pos] == ':') {
        if (!number(pos + 1, 2, second))
            return false;
        pos += 3;
        // Fractional seconds are skipped, not added to the value.
        if (pos < text.size() && text[pos] == '.')
            for (++pos; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]));)
                ++pos;
    }
    int offsetMinutes = 0;
    if (pos < text.size()) {
        const char sign = text[pos];
        int oh = 0, om = 0;
        // "Z" is accepted only as the last character; text with no zone part leaves offsetMinutes
        // 0 and is taken as UTC.
        if (sign == 'Z' && pos + 1 == text.size()) {
        } else if ((sign == '+' || sign == '-') && number(pos + 1, 2, oh)) {
            const size_t rest = pos + 3;
            // A bare "+hh" leaves om at 0; otherwise the minutes follow directly or after a colon,
            // so "+0530" and "+05:30" both give 330.
            if (rest < text.size() && !number(rest + (text[rest] == ':' ? 1 : 0), 2, om))
                return false;
            offsetMinutes = (sign == '-' ? -1 : 1) * (oh * 60 + om);
        } else {
            return false;
        }
    }
    // Day is checked only against 31, whatever the month; a second of 60 is allowed.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return false;
    // The offset is subtracted to reach UTC: a local 10:00 with "+02:00" has offsetMinutes 120,
    // and 120/1440 of a day is taken off, which gives 08:00.
    utcDateTime = SerialOfDate(year, month, day) +
                  (hour * 3600.0 + minute * 60.0 + second) / double(kSecondsPerDay) -
                  offsetMinutes / 1440.0;
    return true;
}

} // namespace zonara
