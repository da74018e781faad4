#pragma once
// The normalised weather record every provider parser fills and the panel and the update
// notices read, plus the small formatting rules the parsers share (rounding, wind, units,
// time texts). Every value in the record is display-ready text.

#include "settings/ZRSettings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zonara {

inline constexpr int kForecastDays = 10;
using TForecastTexts = std::array<std::string, kForecastDays>;

// Field order and names follow the weather record the rest of the program refers to.
// CC: current conditions; FC: forecast, slot 0 = first forecast day.
struct TWeatherAPIRec {
    bool Parsed = false;     // last parse completed (written by ParseWeather only)
    bool ErrorReply = false; // provider reported an error / no usable data
    std::string ErrorMessage;
    std::string PlaceName;
    std::string PlaceLatitude, PlaceLongitude;
    std::string Sunrise, Sunset;
    std::string MoonPhaseNum, MoonPhaseText;
    std::string ObservationStation, ObservationLastUpdate;
    std::string UnitsT, UnitsD, UnitsS, UnitsP, UnitsR;
    std::string CCTemperature, CCTemperatureNU, CCTemperatureFL;
    std::string CCIcon, CCConditions;
    std::string CCWindSpeedSNU, CCWindSpeedS, CCWindDirectionD, CCWindDirectionC;
    std::string CCWindGusting, CCWindConditions;
    std::string CCHumidity;
    std::string CCBarometerR, CCBarometerT, CCBarometerConditions;
    std::string CCUVIndex, CCUVTrend, CCUVConditions;
    std::string CCDewPoint, CCVisibility, CCPOP;
    std::string ForecastLastUpdate;
    int ForecastNumDays = 0; // written by the Tomorrow.io parser only
    TForecastTexts FCDOW, FCDayOfWeek, FCDate, FCDayHigh, FCNightLow, FCSunrise, FCSunset;
    TForecastTexts FCDayIcon, FCDayConditions, FCDayBt, FCDayPOP, FCDayHumidity;
    TForecastTexts FCDayWindSNU, FCDayWindS, FCDayWindD, FCDayWindC, FCDayWindG;
    TForecastTexts FCDayWindConditions;
    TForecastTexts FCNightIcon, FCNightConditions, FCNightBt, FCNightPOP, FCNightHumidity;
    TForecastTexts FCNightWindSNU, FCNightWindS, FCNightWindD, FCNightWindC, FCNightWindG;
    TForecastTexts FCNightWindConditions;
};

// The one weather record of the program. Never cleared: a parse overwrites only what its
// provider fills. UI thread only.
extern TWeatherAPIRec WeatherData;

// Round half to even; NaN gives 0 and values beyond the int64 range are clamped, so hostile
// documents with huge numbers never reach undefined conversions.
int64_t RoundHalfEven(double value);
// RoundHalfEven as decimal text.
std::string RoundText(double value);

// Integer value of a text as a strict decimal ("12", " -3 "); anything else gives 0.
int64_t IntOrZero(std::string_view text);

// Shortest decimal text that reads back as the same double ("45.4501", "3", "-0.5");
// "0" for NaN and infinities.
std::string ShortestDecimal(double value);

// Eight-point compass text for a direction in degrees ("N" for d <= 23 or d > 338, ...).
std::string WindCompass8(double degrees);

// The wind phrase: "Calm" when speedNumber reads as integer 0; otherwise speedText,
// " from " + compass when compass is not empty, and " gusting to " + gust + " " + unitsS
// when gust reads as a non-zero integer.
std::string WindPhrase(const std::string& speedText, const std::string& speedNumber,
                       const std::string& compass, const std::string& gust,
                       const std::string& unitsS);

// reading + " " + unitsP [+ " and " + tendency]; "--" without a reading.
std::string BarometerConditions(const std::string& reading, const std::string& unitsP,
                                const std::string& tendency);

// The unit suffixes of the JSON providers for FWeatherUnitsIdx (0 Imperial, 1 Metric).
struct TWeatherUnits {
    std::string T, D, S, P, R;
};
TWeatherUnits WeatherUnitsFor(TWeatherAPI provider, int unitsIdx);
void ApplyUnits(TWeatherAPIRec& record, const TWeatherUnits& units);

// Date-time values are the serials of platform/DateTime.
double UnixToDateTime(double unixSeconds);
double DateTimeToUnix(double dateTime);
// The computer's local time (TZ) of a UTC date-time, and the current local time from UtcNow.
double UtcToLocal(double utcDateTime);
double LocalToUtc(double localDateTime);
double LocalNow();

// "hh:nn" (24-hour) or "h:nn AM" / "h:nn PM".
std::string WeatherTimeText(double dateTime, bool showTime24);
// "hh:mm:ss AM/PM" (12-hour, two-digit hour), as the update notice shows it.
std::string NoticeTimeText(double dateTime);
// Abbreviated month and two-digit day in the user's locale ("Jan 05", "05. Jan.").
std::string WeatherDateText(double dateTime);
// Day name ("Monday", "Montag") and its abbreviation ("Mon", "Mo.") in the user's locale.
std::string WeatherDayName(double dateTime);
std::string WeatherDayAbbreviation(double dateTime);
// The first `count` characters (not bytes) of a UTF-8 text.
std::string FirstCharacters(std::string_view text, size_t count);
// Parses "YYYY-MM-DDThh:mm[:ss[.fff]]" with "Z", "+hh:mm", "+hhmm" or no zone (taken as UTC)
// into a UTC date-time; false when the text does not have that shape.
bool ParseIso8601Utc(std::string_view text, double& utcDateTime);

} // namespace zonara
