/*
 * Turns the cached current and daily timeline documents into the shared WeatherData record.
 * ParseWeatherTIO reads both cache files and passes the text to ParseWeatherTIODocuments. That
 * function takes the first interval's values from each timeline and fills the current conditions,
 * choosing day or night wording from today's sunset and the next day's sunrise. It then walks the
 * forecast intervals from today onward until kForecastDays slots are full. Numeric weather codes
 * become text and icon through linear searches of two constant tables: one of current codes with
 * day and night columns, and one keyed by the forecast day code whose night columns serve the code
 * one higher. In each forecast slot, the day and night halves share the same humidity,
 * precipitation and wind values.
 */
#include "astro/Moon.h"
#include "services/JsonRead.h"
#include "weather/WeatherCache.h"
#include "weather/WeatherModel.h"
#include "weather/WeatherParsers.h"

#include <cmath>
#include <cstdio>

namespace zonara {

using namespace jsonread;

namespace {

// One row per current-conditions code. The night flag chooses between the two text and icon pairs.
struct TIOCurrentRow {
    // This is matched exactly against the half-even-rounded weatherCode value.
    long long code;
    const char* dayText;
    const char* nightText;
    const char* dayIcon;
    const char* nightIcon;
};

// Rows are keyed by the forecast day code. TIOForecastNight reaches the night text and icon
// columns through a night code one greater than dayCode.
struct TIOForecastRow {
    long long dayCode;
    const char* dayText;
    const char* dayIcon;
    const char* nightText;
    const char* nightIcon;
};

// code, day text, night text, day icon, night icon
constexpr TIOCurrentRow kCurrentRows[] = {
    {0, "Unknown", "Unknown", "na", "na"},
    {1000, "Clear, Sunny", "Clear", "32", "31"},
    {1001, "Cloudy", "Cloudy", "26", "26"},
    {1100, "Mostly Clear", "Mostly Clear", "34", "33"},
    {1101, "Partly Cloudy", "Partly Cloudy", "30", "29"},
    {1102, "Mostly Cloudy", "Mostly Cloudy", "28", "27"},
    {2000, "Fog", "Fog", "20", "20"},
    {2100, "Light Fog", "Light Fog", "20", "20"},
    {4000, "Drizzle", "Drizzle", "11", "45"},
    {4001, "Rain", "Rain", "12", "45"},
    {4200, "Light Rain", "Light Rain", "11", "45"},
    {4201, "Heavy Rain", "Heavy Rain", "12", "45"},
    {5000, "Snow", "Snow", "16", "46"},
    {5001, "Flurries", "Flurries", "16", "46"},
    {5100, "Light Snow", "Light Snow", "16", "46"},
    {5101, "Heavy Snow", "Heavy Snow", "16", "46"},
    {6000, "Freezing Drizzle", "Freezing Drizzle", "35", "35"},
    {6001, "Freezing Rain", "Freezing Rain", "35", "35"},
    {6200, "Light Freezing Rain", "Light Freezing Rain", "35", "35"},
    {6201, "Heavy Freezing Rain", "Heavy Freezing Rain", "35", "35"},
    {7000, "Ice Pellets", "Ice Pellets", "17", "17"},
    {7101, "Heavy Ice Pellets", "Heavy Ice Pellets", "17", "17"},
    {7102, "Light Ice Pellets", "Light Ice Pellets", "17", "17"},
    {8000, "Thunderstorm", "Thunderstorm", "3", "47"},
};
// day code, day text, day icon, night text, night icon
constexpr TIOForecastRow kForecastRows[] = {
    {0, "Unknown", "na", "Unknown", "na"},
    {10000, "Clear, Sunny", "32", "Clear", "31"},
    {10010, "Cloudy", "26", "Cloudy", "26"},
    {11000, "Mostly Clear", "34", "Mostly Clear", "33"},
    {11010, "Partly Cloudy", "30", "Partly Cloudy", "29"},
    {11020, "Mostly Cloudy", "28", "Mostly Cloudy", "27"},
    {11030, "Partly Cloudy and Mostly Clear", "30", "Partly Cloudy and Mostly Clear", "33"},
    {20000, "Fog", "20", "Fog", "20"},
    {21000, "Light Fog", "20", "Light Fog", "20"},
    {21010, "Mostly Clear and Light Fog", "34", "Mostly Clear and Light Fog", "33"},
    {21020, "Partly Cloudy and Light Fog", "30", "Partly Cloudy and Light Fog", "29"},
    {21030, "Mostly Cloudy and Light Fog", "28", "Mostly Cloudy and Light Fog", "27"},
    {21060, "Mostly Clear and Fog", "34", "Mostly Clear and Fog", "33"},
    {21070, "Partly Cloudy and Fog", "30", "Partly Cloudy and Fog", "29"},
    {21080, "Mostly Cloudy and Fog", "28", "Mostly Cloudy and Fog", "27"},
    {40000, "Drizzle", "11", "Drizzle", "45"},
    {40010, "Rain", "12", "Rain", "45"},
    {42000, "Light Rain", "11", "Light Rain", "45"},
    {42010, "Heavy Rain", "12", "Heavy Rain", "45"},
    {42020, "Partly Cloudy and Heavy Rain", "30", "Partly Cloudy and Heavy Rain", "29"},
    {42030, "Mostly Clear and Drizzle", "34", "Mostly Clear and Drizzle", "33"},
    {42040, "Partly Cloudy and Drizzle", "30", "Partly Cloudy and Drizzle", "29"},
    {42050, "Mostly Cloudy and Drizzle", "28", "Mostly Cloudy and Drizzle", "27"},
    {42080, "Partly Cloudy and Rain", "30", "Partly Cloudy and Rain", "29"},
    {42090, "Mostly Clear and Rain", "34", "Mostly Clear and Rain", "33"},
    {42100, "Mostly Cloudy and Rain", "28", "Mostly Cloudy and Rain", "27"},
    {42110, "Mostly Clear and Heavy Rain", "34", "Mostly Clear and Heavy Rain", "33"},
    {42120, "Mostly Cloudy and Heavy Rain", "28", "Mostly Cloudy and Heavy Rain", "27"},
    {42130, "Mostly Clear and Light Rain", "34", "Mostly Clear and Light Rain", "33"},
    {42140, "Partly Cloudy and Light Rain", "30", "Partly Cloudy and Light Rain", "29"},
    {42150, "Mostly Cloudy and Light Rain", "28", "Mostly Cloudy and Light Rain", "27"},
    {50000, "Snow", "14", "Snow", "46"},
    {50010, "Flurries", "13", "Flurries", "46"},
    {51000, "Light Snow", "13", "Light Snow", "46"},
    {51010, "Heavy Snow", "14", "Heavy Snow", "46"},
    {51020, "Mostly Clear and Light Snow", "34", "Mostly Clear and Light Snow", "33"},
    {51030, "Partly Cloudy and Light Snow", "30", "Partly Cloudy and Light Snow", "29"},
    {51040, "Mostly Cloudy and Light Snow", "28", "Mostly Cloudy and Light Snow", "27"},
    {51050, "Mostly Clear and Snow", "34", "Mostly Clear and Snow", "33"},
    {51060, "Partly Cloudy and Snow", "30", "Partly Cloudy and Snow", "29"},
    {51070, "Mostly Cloudy and Snow", "28", "Mostly Cloudy and Snow", "27"},
    {51080, "Rain and Snow", "18", "Rain and Snow", "18"},
    {51100, "Drizzle and Snow", "18", "Drizzle and Snow", "18"},
    {51120, "Snow and Ice Pellets", "16", "Snow and Ice Pellets", "18"},
    {51140, "Snow and Freezing Rain", "16", "Snow and Freezing Rain", "18"},
    {51150, "Mostly Clear and Flurries", "34", "Mostly Clear and Flurries", "33"},
    {51160, "Partly Cloudy and Flurries", "30", "Partly Cloudy and Flurries", "29"},
    {51170, "Mostly Cloudy and Flurries", "28", "Mostly Cloudy and Flurries", "27"},
    {51190, "Mostly Clear and Heavy Snow", "34", "Mostly Clear and Heavy Snow", "33"},
    {51200, "Partly Cloudy and Heavy Snow", "30", "Partly Cloudy and Heavy Snow", "29"},
    {51210, "Mostly Cloudy and Heavy Snow", "28", "Mostly Cloudy and Heavy Snow", "27"},
    {51220, "Drizzle and Light Snow", "13", "Drizzle and Light Snow", "46"},
    {60000, "Freezing Drizzle", "17", "Freezing Drizzle", "17"},
    {60010, "Freezing Rain", "35", "Freezing Rain", "35"},
    {60020, "Partly Cloudy and Freezing drizzle", "30", "Partly Cloudy and Freezing drizzle", "29"},
    {60030, "Mostly Clear and Freezing drizzle", "34", "Mostly Clear and Freezing drizzle", "33"},
    {60040, "Mostly Cloudy and Freezing drizzle", "28", "Mostly Cloudy and Freezing drizzle", "27"},
    {62000, "Light Freezing Rain", "35", "Light Freezing Rain", "35"},
    {62010, "Heavy Freezing Rain", "35", "Heavy Freezing Rain", "35"},
    {62020, "Partly Cloudy and Heavy Freezing Rain", "30", "Partly Cloudy and Heavy Freezing Rain",
     "29"},
    {62030, "Partly Cloudy and Light Freezing Rain", "30", "Partly cloudy and Light Freezing Rain",
     "29"},
    {62040, "Drizzle and Freezing Drizzle", "17", "Drizzle and Freezing Drizzle", "17"},
    {62050, "Mostly Clear and Light Freezing Rain", "34", "Mostly Clear and Light Freezing Rain",
     "33"},
    {62060, "Light Rain and Freezing Drizzle", "17", "Light Rain and Freezing Drizzle", "17"},
    {62070, "Mostly Clear and Heavy Freezing Rain", "34", "Mostly Clear and Heavy Freezing Rain",
     "33"},
    {62080, "Mostly Cloudy and Heavy Freezing Rain", "28", "Mostly Cloudy and Heavy Freezing Rain",
     "27"},
    {62090, "Mostly Cloudy and Light Freezing Rain", "28", "Mostly Cloudy and Light Freezing Rain",
     "27"},
    {62120, "Drizzle and Freezing Rain", "35", "Drizzle and Freezing Rain", "35"},
    {62130, "Mostly Clear and Freezing Rain", "34", "Mostly Clear and Freezing Rain", "33"},
    {62140, "Partly Cloudy and Freezing Rain", "30", "Partly Cloudy and Freezing Rain", "29"},
    {62150, "Mostly Cloudy and Freezing Rain", "28", "Mostly Cloudy and Freezing Rain", "27"},
    {62200, "Light Rain and Freezing Rain", "35", "Light Rain and Freezing Rain", "35"},
    {62220, "Rain and Freezing Rain", "35", "Rain and Freezing Rain", "35"},
    {70000, "Ice Pellets", "17", "Ice Pellets", "17"},
    {71010, "Heavy Ice Pellets", "17", "Heavy Ice Pellets", "17"},
    {71020, "Light Ice Pellets", "17", "Light Ice Pellets", "17"},
    {71030, "Freezing Rain and Heavy Ice Pellets", "17", "Freezing Rain and Heavy Ice Pellets",
     "17"},
    {71050, "Drizzle and Ice Pellets", "17", "Drizzle and Ice Pellets", "17"},
    {71060, "Freezing Rain and Ice Pellets", "17", "Freezing Rain and Ice Pellets", "17"},
    {71070, "Partly Cloudy and Ice Pellets", "30", "Partly Cloudy and Ice Pellets", "29"},
    {71080, "Mostly Clear and Ice Pellets", "34", "Mostly Clear and Ice Pellets", "33"},
    {71090, "Mostly Cloudy and Ice Pellets", "28", "Mostly Cloudy and Ice Pellets", "27"},
    {71100, "Mostly Clear and Light Ice Pellets", "34", "Mostly Clear and Light", "33"},
    {71110, "Partly Cloudy and Light Ice Pellets", "30", "Partly Cloudy and Light", "29"},
    {71120, "Mostly Cloudy and Light Ice Pellets", "28", "Mostly Cloudy and Light", "27"},
    {71130, "Mostly Clear and Heavy Ice Pellets", "34", "Mostly Clear and Heavy Ice Pellets", "33"},
    {71140, "Partly Cloudy and Heavy Ice Pellets", "30", "Partly Cloudy and Heavy Ice Pellets",
     "29"},
    {71150, "Light Rain and Ice Pellets", "17", "Light Rain and Ice Pellets", "17"},
    {71160, "Mostly Cloudy and Heavy Ice Pellets", "28", "Mostly Cloudy and Heavy Ice Pellets",
     "27"},
    {71170, "Rain and Ice Pellets", "17", "Rain and Ice Pellets", "17"},
    {80000, "Thunderstorm", "", "Thunderstorm", ""},
    {80010, "Mostly Clear and Thunderstorm", "34", "Mostly Clear and Thunderstorm", "33"},
    {80020, "Mostly Cloudy and Thunderstorm", "28", "Mostly Cloudy and Thunderstorm", "27"},
    {80030, "Partly Cloudy and Thunderstorm", "30", "Partly Cloudy and Thunderstorm", "29"},
};

// Codes outside the tables read as "Unknown" with the not-available icon, so the panel
// never asks the icon archive for an image that does not exist.
const TWeatherCodeText kUnknown{"Unknown", "na"};

// UTC ISO text to local date-time; 0 when absent or malformed.
double localTimeOf(const json& values, std::string_view key) {
    // A result of 0 is passed unchanged to WeatherTimeText and to the day/night test. For example,
    // a missing sunsetTime makes sunsetToday <= now true.
    double utc = 0;
    return ParseIso8601Utc(text(values, key), utc) ? UtcToLocal(utc) : 0.0;
}

// Follows data, then timelines[0], then intervals[interval], then values. ParseWeatherTIODocuments
// tests is_object on the interval-0 result to detect a document lacking this path.
const json& firstValues(const json& document, size_t interval = 0) {
    const json& timeline = element(member(member(document, "data"), "timelines"), 0);
    return member(element(member(timeline, "intervals"), interval), "values");
}

// Unlike RoundText used elsewhere, the value is not rounded before formatting.
std::string percent(double value) {
    return ShortestDecimal(value) + "%";
}

} // namespace

// The first row with an equal code wins. Code 0 has its own row, whose texts match the fallback
// kUnknown.
TWeatherCodeText TIOCurrentCondition(long long code, bool night) {
    for (const auto& row : kCurrentRows)
        if (row.code == code)
            return night ? TWeatherCodeText{row.nightText, row.nightIcon}
                         : TWeatherCodeText{row.dayText, row.dayIcon};
    return kUnknown;
}

// Exact match on the day code, e.g. 11010 gives the day text "Partly Cloudy" and that row's day
// icon.
TWeatherCodeText TIOForecastDay(long long dayCode) {
    for (const auto& row : kForecastRows)
        if (row.dayCode == dayCode)
            return {row.dayText, row.dayIcon};
    return kUnknown;
}

// A night code is its day code plus one. For example, 10001 looks up row 10000 and returns "Clear"
// with the night icon. Code 0 maps to row 0.
TWeatherCodeText TIOForecastNight(long long nightCode) {
    const long long dayCode = nightCode == 0 ? 0 : nightCode - 1;
    // Any nonzero code whose last digit is not 1 is rejected, e.g. 10000 or 10002. A negative code
    // also fails, because C++ % keeps the sign.
    if (nightCode != 0 && nightCode % 10 != 1)
        return kUnknown;
    for (const auto& row : kForecastRows)
        if (row.dayCode == dayCode)
            return {row.nightText, row.nightIcon};
    return kUnknown;
}

void ParseWeatherTIODocuments(const TSettings& settings, const std::string& currentText,
                              const std::string& forecastText) {
    // Both documents are parsed first, so malformed JSON throws before WeatherData changes.
    const json current = json::parse(currentText);
    const json forecast = json::parse(forecastText);
    TWeatherAPIRec& w = WeatherData;
    w.ErrorReply = false;

    const json& c = firstValues(current);
    const json& f0 = firstValues(forecast);
    // Here a missing values object is reported through ErrorReply and an early return, not an
    // exception. Every other field of WeatherData keeps its earlier value.
    if (!c.is_object() || !f0.is_object()) {
        w.ErrorReply = true;
        return;
    }
    // Units index 1 is treated as metric; it picks the wind factor and the pressure format below.
    const bool metric = settings.FWeatherUnitsIdx == 1;
    const bool h24 = settings.FShowTime24;
    // now is a local date-time, compared directly with localTimeOf results and floored to find
    // today's date.
    const double now = LocalNow();

    // This must run before the first use of w.UnitsT, w.UnitsS or w.UnitsP below.
    ApplyUnits(w, WeatherUnitsFor(waTomorrowIo, settings.FWeatherUnitsIdx));
    // Place name and coordinates come from the settings, not from either document.
    w.PlaceName = settings.FWeatherCityName;
    w.PlaceLatitude = ShortestDecimal(settings.FWeatherCityLatitude);
    w.PlaceLongitude = ShortestDecimal(settings.FWeatherCityLongitude);

    // Today's sunrise and sunset come from the first forecast interval.
    w.Sunrise = WeatherTimeText(localTimeOf(f0, "sunriseTime"), h24);
    w.Sunset = WeatherTimeText(localTimeOf(f0, "sunsetTime"), h24);
    w.MoonPhaseText = std::string(MoonPhaseName());
    w.MoonPhaseNum = std::to_string(MoonPhaseIndex());
    w.ObservationStation = "N/A";
    // This is the same path as firstValues(current) without the final values step; its startTime
    // becomes the observation time.
    const json& currentInterval =
        element(member(element(member(member(current, "data"), "timelines"), 0), "intervals"), 0);
    w.ObservationLastUpdate = WeatherTimeText(localTimeOf(currentInterval, "startTime"), h24);
    w.ForecastLastUpdate = w.ObservationLastUpdate;

    w.CCTemperatureNU = RoundText(num(c, "temperature"));
    w.CCTemperature = w.CCTemperatureNU + w.UnitsT;
    w.CCTemperatureFL = RoundText(num(c, "temperatureApparent")) + w.UnitsT;

    // Night runs from today's sunset to tomorrow's sunrise; the hours before today's sunrise
    // count as day.
    const double sunsetToday = localTimeOf(f0, "sunsetTime");
    // This reads interval 1. If the forecast has only one interval, the time is 0, so sunriseNext
    // >= now is false and the current conditions read as day.
    const double sunriseNext = localTimeOf(firstValues(forecast, 1), "sunriseTime");
    const bool night = sunsetToday <= now && sunriseNext >= now;
    const TWeatherCodeText condition =
        TIOCurrentCondition(RoundHalfEven(num(c, "weatherCode")), night);
    w.CCConditions = condition.text;
    w.CCIcon = condition.icon;

    const double direction = num(c, "windDirection");
    w.CCWindDirectionD = ShortestDecimal(direction) + "°";
    w.CCWindDirectionC = WindCompass8(direction);
    // The same factor scales the forecast averages in the loop below.
    const double factor = metric ? 3.6 : 1.0; // m/s to km/h
    w.CCWindSpeedSNU = RoundText(num(c, "windSpeed") * factor);
    w.CCWindGusting = RoundText(num(c, "windGust") * factor);
    // Metric pressure is divided by 10 and printed with one decimal place, e.g. 1013.2 becomes
    // "101.3".
    if (metric) {
        char reading[64];
        std::snprintf(reading, sizeof reading, "%.1f", num(c, "pressureSurfaceLevel") / 10.0);
        w.CCBarometerR = reading;
    } else {
        w.CCBarometerR = ShortestDecimal(num(c, "pressureSurfaceLevel"));
    }
    // The speed text is built only after both the speed and the units are set.
    w.CCWindSpeedS = w.CCWindSpeedSNU + " " + w.UnitsS;
    w.CCWindConditions =
        WindPhrase(w.CCWindSpeedS, w.CCWindSpeedSNU, w.CCWindDirectionC, w.CCWindGusting, w.UnitsS);

    const double humidity = num(c, "humidity");
    // Only an exact 0 shows "--", so 0.2 still shows as a percentage, unlike the rounded test in
    // the other parser.
    w.CCHumidity = humidity == 0 ? "--" : percent(humidity);
    w.CCPOP = percent(num(c, "precipitationProbability"));
    w.CCBarometerT.clear();
    // The trend is cleared so BarometerConditions receives an empty trend.
    w.CCBarometerConditions = BarometerConditions(w.CCBarometerR, w.UnitsP, w.CCBarometerT);
    w.CCVisibility = ShortestDecimal(num(c, "visibility"));
    w.CCUVIndex = ShortestDecimal(num(c, "uvIndex"));
    w.CCUVTrend.clear();
    // The UV conditions text simply repeats the index.
    w.CCUVConditions = w.CCUVIndex;
    w.CCDewPoint = RoundText(num(c, "dewPoint")) + w.UnitsT;

    const json& intervals =
        member(element(member(member(forecast, "data"), "timelines"), 0), "intervals");
    // Flooring the local date-time drops the time of day, giving today's date for the skip test
    // below.
    const double today = std::floor(now);
    size_t k = 0;
    // i walks the intervals while k counts filled slots. The loop ends at the end of the array or
    // when kForecastDays slots are written.
    for (size_t i = 0; i < arraySize(intervals) && k < kForecastDays; ++i) {
        const json& interval = intervals[i];
        const double start = localTimeOf(interval, "startTime");
        // Intervals dated before today are skipped, e.g. yesterday's interval in a document
        // fetched just after midnight. An interval without a startTime reads as 0 and is skipped
        // as well.
        if (std::floor(start) < today)
            continue;
        const json& v = member(interval, "values");
        w.FCDayOfWeek[k] = WeatherDayName(start);
        w.FCDOW[k] = WeatherDayAbbreviation(start);
        w.FCDate[k] = WeatherDateText(start);
        w.FCSunrise[k] = WeatherTimeText(localTimeOf(v, "sunriseTime"), h24);
        w.FCSunset[k] = WeatherTimeText(localTimeOf(v, "sunsetTime"), h24);

        const auto day = TIOForecastDay(RoundHalfEven(num(v, "weatherCodeDay")));
        // The night code is a separate field, looked up through its day code minus one.
        const auto dusk = TIOForecastNight(RoundHalfEven(num(v, "weatherCodeNight")));
        w.FCDayIcon[k] = day.icon;
        w.FCDayConditions[k] = day.text;
        w.FCNightIcon[k] = dusk.icon;
        w.FCNightConditions[k] = dusk.text;

        w.FCDayHigh[k] = RoundText(num(v, "temperatureMax")) + w.UnitsT;
        w.FCNightLow[k] = RoundText(num(v, "temperatureMin")) + w.UnitsT;
        // The provider gives one daily average, so the day and night slots get identical humidity
        // and precipitation texts.
        w.FCDayHumidity[k] = w.FCNightHumidity[k] = RoundText(num(v, "humidityAvg")) + "%";
        w.FCDayPOP[k] = w.FCNightPOP[k] = RoundText(num(v, "precipitationProbabilityAvg")) + "%";

        const std::string snu = RoundText(num(v, "windSpeedAvg") * factor);
        const std::string gust = RoundText(num(v, "windGustAvg") * factor);
        // Direction is rounded to whole degrees before the compass lookup so the degree and
        // compass texts agree, e.g. 202.6 becomes 203.
        const int64_t degrees = RoundHalfEven(num(v, "windDirectionAvg"));
        const std::string compass = WindCompass8(static_cast<double>(degrees));
        const std::string speed = snu + " " + w.UnitsS;
        const std::string phrase = WindPhrase(speed, snu, compass, gust, w.UnitsS);
        w.FCDayWindSNU[k] = w.FCNightWindSNU[k] = snu;
        w.FCDayWindG[k] = w.FCNightWindG[k] = gust;
        w.FCDayWindD[k] = w.FCNightWindD[k] = std::to_string(degrees);
        w.FCDayWindC[k] = w.FCNightWindC[k] = compass;
        w.FCDayWindS[k] = w.FCNightWindS[k] = speed;
        w.FCDayWindConditions[k] = w.FCNightWindConditions[k] = phrase;
        ++k;
    }
    // This can be less than kForecastDays when too few intervals are dated today or later. Slots
    // at k and beyond are not rewritten by this call.
    w.ForecastNumDays = static_cast<int>(k);
}

void ParseWeatherTIO(const TSettings& settings) {
    // Either unreadable cache file throws from ReadWeatherDocument before any parsing starts.
    ParseWeatherTIODocuments(settings, ReadWeatherDocument(WeatherCCFile),
                             ReadWeatherDocument(WeatherFCFile));
}

} // namespace zonara
