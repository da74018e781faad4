/*
 * Turns the cached current-conditions document and the three-hourly forecast list into the shared
 * WeatherData record. ParseWeatherOWM reads both files and passes the text to
 * ParseWeatherOWMDocuments. That function fills the current conditions straight from the current
 * document, then turns each forecast list item into an OwmEntry shifted to the place's local time.
 * For each of five local calendar days, scanWindow picks the entry with the highest maximum as the
 * day entry and the one with the lowest minimum as the night entry. windOf and fillSunTimes then
 * format those entries into the per-day slots. Malformed JSON, an empty weather array or an empty
 * list throws instead of returning.
 */
#include "astro/Moon.h"
#include "astro/Sun.h"
#include "services/JsonRead.h"
#include "services/ZRNetInterface.h"
#include "weather/WeatherCache.h"
#include "weather/WeatherModel.h"
#include "weather/WeatherParsers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zonara {

using namespace jsonread;

namespace {

// Used both to snap a local time down to its midnight and to step from one day window to the next.
constexpr int64_t kDaySeconds = 86400;

// One three-hour entry of the forecast list.
struct OwmEntry {
    // Because the zone offset is already added, whole multiples of kDaySeconds fall on the place's
    // local midnight rather than on UTC midnight.
    int64_t localTime = 0; // dt + timezone, seconds
    // These flags are the only record of whether main and wind were objects and whether weather
    // had an element; later formatting shows "--", "na" or "Calm" when they are false.
    bool hasMain = false, hasWind = false, hasWeather = false;
    // pop is multiplied by 100 when formatted, so a value of 0.35 is shown as "35%".
    double tempMax = 0, tempMin = 0, humidity = 0, pop = 0;
    double windSpeed = 0, windDeg = 0, windGust = 0;
    std::string icon, description;
};

// Non-finite input such as NaN or infinity becomes 0. Finite input is clamped to plus or minus
// 1e12 seconds before the cast, so the conversion to int64_t stays defined and a zone offset can
// still be added, e.g. 1e15 becomes 1000000000000.
int64_t clampedSeconds(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<int64_t>(std::clamp(value, -1.0e12, 1.0e12));
}

// Every field is read whether or not its parent exists, so callers must test the has flags before
// trusting the matching values.
OwmEntry readEntry(const json& j, int64_t zoneSeconds) {
    OwmEntry e;
    // The zone is clamped to plus or minus one day, so adding it to a clamped dt cannot overflow.
    e.localTime = clampedSeconds(num(j, "dt")) + zoneSeconds;
    const json& main = member(j, "main");
    e.hasMain = main.is_object();
    e.tempMax = num(main, "temp_max");
    e.tempMin = num(main, "temp_min");
    e.humidity = num(main, "humidity");
    const json& weather = member(j, "weather");
    e.hasWeather = arraySize(weather) > 0;
    e.icon = text(element(weather, 0), "icon");
    e.description = text(element(weather, 0), "description");
    const json& wind = member(j, "wind");
    e.hasWind = wind.is_object();
    e.windSpeed = num(wind, "speed");
    e.windDeg = num(wind, "deg");
    e.windGust = num(wind, "gust");
    e.pop = num(j, "pop");
    return e;
}

// Local seconds are passed on as if they were Unix seconds, so the date-time's clock reads the
// place's local time.
double localDateTime(int64_t localSeconds) {
    return UnixToDateTime(static_cast<double>(localSeconds));
}

struct WindTexts {
    // As filled by windOf: snu is the rounded speed without units, s is the same with units, d is
    // rounded degrees, c is the 8-point compass text, g is the rounded gust, and phrase is the
    // WindPhrase sentence.
    std::string snu, s, d, c, g, phrase;
};

// When wind is missing, the placeholder texts are returned with an empty gust and the phrase
// "Calm". Otherwise speed and gust are scaled before rounding, e.g. 5 m/s in metric becomes
// RoundText(18) and is shown with unitsS.
WindTexts windOf(const OwmEntry& e, bool metric, const std::string& unitsS) {
    if (!e.hasWind)
        return {"--", "--", "--", "--", "", "Calm"};
    const double factor = metric ? 3.6 : 1.0; // m/s to km/h
    WindTexts w;
    w.snu = RoundText(e.windSpeed * factor);
    w.g = RoundText(e.windGust * factor);
    w.d = RoundText(e.windDeg);
    w.c = WindCompass8(e.windDeg);
    w.s = w.snu + " " + unitsS;
    // The phrase is built from the already rounded strings, so it matches the separate speed,
    // compass and gust fields exactly.
    w.phrase = WindPhrase(w.s, w.snu, w.c, w.g, unitsS);
    return w;
}

// Day and night entries of one calendar day of the place (see the day windows below).
struct DayWindow {
    // The indices point into the forecast list and default to 0, so a window with no entries falls
    // back to the first list entry.
    size_t dayEntry = 0, nightEntry = 0;
    std::string dayIcon, nightIcon;
};

// The window is inclusive at both ends. The first matching entry seeds both indices. Strict
// comparisons keep the earlier entry on ties. Example: entries with max 18 at 09:00 and max 22 at
// 15:00, and min 9 at 03:00, give dayEntry at 15:00 and nightEntry at 03:00. With no match the
// icons stay empty, and OWMIconToCode maps an empty icon to "na".
DayWindow scanWindow(const std::vector<OwmEntry>& list, int64_t start, int64_t end) {
    DayWindow w;
    double highest = -std::numeric_limits<double>::infinity();
    double lowest = std::numeric_limits<double>::infinity();
    bool any = false;
    for (size_t j = 0; j < list.size(); ++j) {
        const OwmEntry& e = list[j];
        if (e.localTime < start || e.localTime > end)
            continue;
        if (!any) {
            w.dayEntry = w.nightEntry = j;
            any = true;
        }
        if (e.tempMax > highest) {
            highest = e.tempMax;
            w.dayEntry = j;
        }
        if (e.tempMin < lowest) {
            lowest = e.tempMin;
            w.nightEntry = j;
        }
    }
    if (any) {
        w.dayIcon = list[w.dayEntry].icon;
        w.nightIcon = list[w.nightEntry].icon;
    }
    return w;
}

// Flooring the local date-time gives the entry's local calendar day. The zone is passed in hours
// with its sign flipped, e.g. +7200 seconds becomes -2.0. The results are written into
// WeatherData's sunrise and sunset slots for this day.
void fillSunTimes(size_t slot, const OwmEntry& e, const TSettings& settings, int64_t zoneSeconds) {
    double rise = 0, set = 0;
    const double date = std::floor(localDateTime(e.localTime));
    const auto result =
        SunRiseSet(date, settings.FWeatherCityLatitude, settings.FWeatherCityLongitude,
                   -static_cast<double>(zoneSeconds) / 3600.0, rise, set);
    const bool h24 = settings.FShowTime24;
    std::string& sunrise = WeatherData.FCSunrise[slot];
    std::string& sunset = WeatherData.FCSunset[slot];
    // For days with no rise or no set, one slot gets a text label and the other is cleared or
    // still gets its computed time.
    switch (result) {
    case rsUpAllDay:
        sunrise = "Up All Day";
        sunset.clear();
        break;
    case rsDownAllDay:
        sunrise = "Down All Day";
        sunset.clear();
        break;
    case rsNoSet:
        sunrise = WeatherTimeText(rise, h24);
        sunset = "No Sunset";
        break;
    case rsNoRise:
        sunrise = "No Sunrise";
        sunset = WeatherTimeText(set, h24);
        break;
    default:
        sunrise = WeatherTimeText(rise, h24);
        sunset = WeatherTimeText(set, h24);
        break;
    }
}

} // namespace

// Opening in binary mode hands the bytes to the JSON parser unchanged. A file that cannot be
// opened throws with its path, and the whole file is read in one pass through rdbuf.
std::string ReadWeatherDocument(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The match ignores case, e.g. "01D" matches "01d". Any icon not in the table, including an empty
// one, gives "na".
std::string OWMIconToCode(std::string_view icon) {
    static constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
        {"01d", "32"}, {"01n", "31"}, {"02d", "30"}, {"02n", "29"}, {"03d", "28"}, {"03n", "27"},
        {"04d", "28"}, {"04n", "27"}, {"09d", "11"}, {"09n", "11"}, {"10d", "12"}, {"10n", "12"},
        {"11d", "4"},  {"11n", "4"},  {"13d", "16"}, {"13n", "16"}, {"50d", "20"}, {"50n", "20"}};
    std::string lower(icon);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, code] : kCodes)
        if (lower == name)
            return std::string(code);
    return "na";
}

// Surrounding whitespace is trimmed, the whole text is lowercased, and only an ASCII first letter
// is raised, e.g. "  light RAIN " becomes "Light rain". A leading digit is left as it is.
std::string CapitalizeFirst(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z')
        result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}

void ParseWeatherOWMDocuments(const TSettings& settings, const std::string& currentText,
                              const std::string& forecastText) {
    // Both documents are parsed before WeatherData is touched, so malformed JSON throws with the
    // record unchanged.
    const json current = json::parse(currentText);
    const json forecast = json::parse(forecastText);
    TWeatherAPIRec& w = WeatherData;
    w.ErrorReply = false;

    // Units index 1 is treated as metric, which also turns on the m/s to km/h factor below.
    const bool metric = settings.FWeatherUnitsIdx == 1;
    const bool h24 = settings.FShowTime24;
    // Seconds east of UTC; clamped so a hostile value cannot overflow the time arithmetic.
    const int64_t zone =
        std::clamp<int64_t>(clampedSeconds(num(current, "timezone")), -86400, 86400);
    // Turns a Unix timestamp from the documents into a date-time showing the place's local clock.
    auto local = [&](double unixSeconds) {
        return localDateTime(clampedSeconds(unixSeconds) + zone);
    };

    // This must run before any line below that appends w.UnitsT, w.UnitsS or w.UnitsP.
    ApplyUnits(w, WeatherUnitsFor(waOpenWeatherMap, settings.FWeatherUnitsIdx));
    const json& sys = member(current, "sys");
    std::string country = text(sys, "country");
    // If country is empty or only whitespace, find_first_not_of gives npos and the whole string is
    // erased. The next line then computes npos + 1, which wraps to 0, and erases nothing more.
    country.erase(0, country.find_first_not_of(" \t\r\n"));
    country.erase(country.find_last_not_of(" \t\r\n") + 1);
    // The result is "Name, CC" when a country is present and just the name when it is not.
    w.PlaceName = text(current, "name") + (country.empty() ? "" : ", " + country);
    w.PlaceLatitude = ShortestDecimal(num(member(current, "coord"), "lat"));
    w.PlaceLongitude = ShortestDecimal(num(member(current, "coord"), "lon"));

    w.Sunrise = WeatherTimeText(local(num(sys, "sunrise")), h24);
    w.Sunset = WeatherTimeText(local(num(sys, "sunset")), h24);
    // The moon phase comes from the moon helpers, not from either document.
    w.MoonPhaseText = std::string(MoonPhaseName());
    w.MoonPhaseNum = std::to_string(MoonPhaseIndex());
    w.ObservationStation = "N/A";
    w.ObservationLastUpdate = WeatherTimeText(local(num(current, "dt")), h24);
    // The forecast document's own time is not read; the observation time is reused for the
    // forecast update.
    w.ForecastLastUpdate = w.ObservationLastUpdate;

    const json& main = member(current, "main");
    w.CCTemperatureNU = RoundText(num(main, "temp"));
    w.CCTemperature = w.CCTemperatureNU + w.UnitsT;
    w.CCTemperatureFL = RoundText(num(main, "feels_like")) + w.UnitsT;
    const json& weather = member(current, "weather");
    // weather[0] is indexed directly below, so an empty array is rejected first.
    if (arraySize(weather) == 0)
        throw std::runtime_error("current weather without a weather entry");
    w.CCIcon = OWMIconToCode(text(weather[0], "icon"));
    w.CCConditions = NetToTitleCase(text(weather[0], "description"), "en-US");

    const double deg = num(member(current, "wind"), "deg");
    w.CCWindDirectionD = ShortestDecimal(deg) + "°";
    w.CCWindDirectionC = WindCompass8(deg);
    // This is the same scaling windOf applies to the forecast entries.
    const double factor = metric ? 3.6 : 1.0;
    w.CCWindSpeedSNU = RoundText(num(member(current, "wind"), "speed") * factor);
    w.CCWindGusting = RoundText(num(member(current, "wind"), "gust") * factor);
    w.CCWindSpeedS = w.CCWindSpeedSNU + " " + w.UnitsS;
    w.CCWindConditions =
        WindPhrase(w.CCWindSpeedS, w.CCWindSpeedSNU, w.CCWindDirectionC, w.CCWindGusting, w.UnitsS);

    const double humidity = num(main, "humidity");
    // The test uses the rounded value, so 0.4 or exactly 0.5 (half-even rounds to 0) both show
    // "--".
    w.CCHumidity = RoundHalfEven(humidity) == 0 ? "--" : RoundText(humidity) + "%";
    w.CCBarometerR = ShortestDecimal(num(main, "pressure"));
    // The trend is cleared so BarometerConditions receives an empty trend; the current document
    // supplies none.
    w.CCBarometerT.clear();
    w.CCBarometerConditions = BarometerConditions(w.CCBarometerR, w.UnitsP, w.CCBarometerT);
    w.CCVisibility = RoundText(num(current, "visibility"));
    // UV and dew point are not read from these documents, so they get empty or "--" texts.
    w.CCUVIndex.clear();
    w.CCUVTrend.clear();
    w.CCUVConditions = "--";
    w.CCDewPoint = "--";

    const json& listJson = member(forecast, "list");
    const size_t count = arraySize(listJson);
    // list[0] is used right after this, so an empty forecast is rejected.
    if (count == 0)
        throw std::runtime_error("forecast without entries");
    std::vector<OwmEntry> list;
    list.reserve(count);
    for (size_t j = 0; j < count; ++j)
        list.push_back(readEntry(listJson[j], zone));
    // The current precipitation chance comes from the first forecast entry, e.g. 0.35 becomes
    // "35%".
    w.CCPOP = RoundText(list[0].pop * 100) + "%";

    // Day windows: calendar days of the place from the first entry's date. A window whose end
    // lies within 8 hours of now is stretched by 8 hours so late-evening forecasts keep a
    // night entry from after midnight.
    const int64_t firstDay =
        list[0].localTime - ((list[0].localTime % kDaySeconds) + kDaySeconds) % kDaySeconds;
    // Converted to the same seconds scale as the entries' localTime, so the two can be compared.
    const double nowSeconds = DateTimeToUnix(LocalNow());
    for (size_t i = 0; i < 5; ++i) {
        const int64_t start = firstDay + static_cast<int64_t>(i) * kDaySeconds;
        int64_t end = start + kDaySeconds - 1;
        // Example: a window ending at 23:59:59 with now at 20:00 is 4 hours away, so its end moves
        // to 07:59:59 the next day and it overlaps the next window.
        if (std::fabs(static_cast<double>(end) - nowSeconds) / 3600.0 < 8.0)
            end += 8 * 3600;
        const DayWindow window = scanWindow(list, start, end);
        // If the window is empty, both references fall back to list[0].
        const OwmEntry& e = list[window.dayEntry];
        const OwmEntry& n = list[window.nightEntry];

        // A list shorter than five days still names each day by its window.
        const size_t dateIndex = 8 * i;
        const double dayDate =
            localDateTime(dateIndex < list.size() ? list[dateIndex].localTime : start);
        w.FCDayOfWeek[i] = WeatherDayName(dayDate);
        w.FCDOW[i] = WeatherDayAbbreviation(dayDate);
        w.FCDate[i] = WeatherDateText(dayDate);
        // Sun times use the calendar date of the day entry, which may differ from dayDate if the
        // window was empty.
        fillSunTimes(i, e, settings, zone);

        w.FCDayHigh[i] = e.hasMain ? RoundText(e.tempMax) + w.UnitsT : "--";
        w.FCDayHumidity[i] = e.hasMain ? RoundText(e.humidity) + "%" : "--";
        // There is no hasWeather check here; an empty window icon already maps to "na".
        w.FCDayIcon[i] = OWMIconToCode(window.dayIcon);
        w.FCDayConditions[i] = e.hasWeather ? CapitalizeFirst(e.description) : "--";
        const WindTexts dayWind = windOf(e, metric, w.UnitsS);
        w.FCDayWindSNU[i] = dayWind.snu;
        w.FCDayWindG[i] = dayWind.g;
        w.FCDayWindD[i] = dayWind.d;
        w.FCDayWindC[i] = dayWind.c;
        w.FCDayWindS[i] = dayWind.s;
        w.FCDayWindConditions[i] = dayWind.phrase;
        w.FCDayPOP[i] = RoundText(e.pop * 100) + "%";

        w.FCNightLow[i] = n.hasMain ? RoundText(n.tempMin) + w.UnitsT : "--";
        w.FCNightHumidity[i] = n.hasMain ? RoundText(n.humidity) + "%" : "--";
        // Unlike the day icon, a night entry without a weather array is forced to "na".
        w.FCNightIcon[i] = n.hasWeather ? OWMIconToCode(window.nightIcon) : "na";
        w.FCNightConditions[i] = n.hasWeather ? CapitalizeFirst(n.description) : "--";
        const WindTexts nightWind = windOf(n, metric, w.UnitsS);
        w.FCNightWindSNU[i] = nightWind.snu;
        w.FCNightWindG[i] = nightWind.g;
        w.FCNightWindD[i] = nightWind.d;
        w.FCNightWindC[i] = nightWind.c;
        w.FCNightWindS[i] = nightWind.s;
        w.FCNightWindConditions[i] = nightWind.phrase;
        w.FCNightPOP[i] = RoundText(n.pop * 100) + "%";
    }
}

void ParseWeatherOWM(const TSettings& settings) {
    // Either unreadable cache file throws from ReadWeatherDocument before any parsing starts.
    ParseWeatherOWMDocuments(settings, ReadWeatherDocument(WeatherCCFile),
                             ReadWeatherDocument(WeatherFCFile));
}

} // namespace zonara
