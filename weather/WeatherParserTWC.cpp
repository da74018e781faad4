/*
 * Turns a pair of JSON documents from The Weather Company, one for current conditions and one for
 * the daily forecast, into the shared WeatherData record. ParseWeatherTWC reads both cached files
 * and hands their text to ParseWeatherTWCDocuments. That function parses them and fills the place,
 * sun, moon and current fields, then walks the forecast days. Each day's daypart arrays hold a day
 * entry at index 2l and a night entry at 2l+1. readDayPart turns one entry into texts, and
 * writeDay or writeNight copies them into the day-indexed arrays. A process-wide store of day
 * parts, keyed by local date, lets a day part that the service has since emptied keep showing its
 * earlier values.
 */
#include "services/JsonRead.h"
#include "services/ZRNetInterface.h"
#include "weather/WeatherCache.h"
#include "weather/WeatherModel.h"
#include "weather/WeatherParsers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace zonara {

using namespace jsonread;

namespace {

// The ten day-part texts that the service drops from the current day later in the day.
struct DayPartTexts {
    // windSNU holds the bare speed number and windS the number with its unit; windG is always left
    // empty for this service.
    std::string icon, conditions, pop, humidity, windSNU, windS, windD, windC, windG, windPhrase;
};

// Day parts seen with a narrative, by the forecast day's local date ("2026-12-14"), so a
// later document whose current day part is empty shows that same day's earlier values and
// never another day's. Only dates of the latest document are kept.
std::map<std::string, DayPartTexts>& dayPartStore() {
    // A function-local static, so it lives for the whole process and is shared by every parse;
    // ClearWeatherCompanyDayPartStoreForTesting empties it.
    static std::map<std::string, DayPartTexts> store;
    return store;
}

// A number of the document as text; "" for null or missing entries of the day-part arrays.
std::string numberText(const json& value) {
    // Anything that is not a number, including a string of digits, gives "", which percentText and
    // withUnit then show as "--".
    return value.is_number() ? ShortestDecimal(value.get<double>()) : std::string();
}

std::string percentText(const json& value) {
    const std::string number = numberText(value);
    return number.empty() ? "--" : number + "%";
}

// The service sends null for today's maximum once the day's peak has passed.
std::string withUnit(const json& value, const std::string& unit) {
    const std::string number = numberText(value);
    return number.empty() ? "--" : number + unit;
}

// Times that are not finite or exceed 1e12 seconds in magnitude become 0 before the integer cast,
// so the cast stays in range.
std::string unixTimeText(const TSettings& settings, double unixSeconds) {
    if (!std::isfinite(unixSeconds) || std::fabs(unixSeconds) > 1.0e12)
        unixSeconds = 0;
    return NetUnixUtcToTimezone(settings.FWeatherCityTimezone, settings.FShowTime24,
                                static_cast<int64_t>(unixSeconds));
}

// Reads entry v of each parallel daypart array. A missing array or index gives empty text, so an
// emptied day part yields an empty icon and "--" for chance and humidity. The speed text is built
// even from an empty number, giving just a space and the unit. No gust is passed to the phrase.
DayPartTexts readDayPart(const json& daypart, size_t v, const std::string& unitsS) {
    DayPartTexts t;
    t.icon = numberText(element(member(daypart, "iconCode"), v));
    t.conditions = asText(element(member(daypart, "wxPhraseLong"), v));
    t.pop = percentText(element(member(daypart, "precipChance"), v));
    t.humidity = percentText(element(member(daypart, "relativeHumidity"), v));
    t.windSNU = numberText(element(member(daypart, "windSpeed"), v));
    t.windS = t.windSNU + " " + unitsS;
    t.windD = numberText(element(member(daypart, "windDirection"), v));
    t.windC = asText(element(member(daypart, "windDirectionCardinal"), v));
    t.windG.clear();
    t.windPhrase = WindPhrase(t.windS, t.windSNU, t.windC, "", unitsS);
    return t;
}

// Copies all ten texts into slot l of the day arrays; writeNight does the same for the night
// arrays.
void writeDay(size_t l, const DayPartTexts& t) {
    TWeatherAPIRec& w = WeatherData;
    w.FCDayIcon[l] = t.icon;
    w.FCDayConditions[l] = t.conditions;
    w.FCDayPOP[l] = t.pop;
    w.FCDayHumidity[l] = t.humidity;
    w.FCDayWindSNU[l] = t.windSNU;
    w.FCDayWindS[l] = t.windS;
    w.FCDayWindD[l] = t.windD;
    w.FCDayWindC[l] = t.windC;
    w.FCDayWindG[l] = t.windG;
    w.FCDayWindConditions[l] = t.windPhrase;
}

void writeNight(size_t l, const DayPartTexts& t) {
    TWeatherAPIRec& w = WeatherData;
    w.FCNightIcon[l] = t.icon;
    w.FCNightConditions[l] = t.conditions;
    w.FCNightPOP[l] = t.pop;
    w.FCNightHumidity[l] = t.humidity;
    w.FCNightWindSNU[l] = t.windSNU;
    w.FCNightWindS[l] = t.windS;
    w.FCNightWindD[l] = t.windD;
    w.FCNightWindC[l] = t.windC;
    w.FCNightWindG[l] = t.windG;
    w.FCNightWindConditions[l] = t.windPhrase;
}

} // namespace

void ClearWeatherCompanyDayPartStoreForTesting() {
    dayPartStore().clear();
}

// Splits on single spaces, so a doubled space yields an empty word and changes the count. For
// example, "date 6:45 AM" gives "6:45 AM" and "date 18:45" gives "18:45".
std::string TimePartOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; std::getline(in, word, ' ');)
        words.push_back(word);
    if (words.size() == 3)
        return words[1] + " " + words[2];
    if (words.size() == 2)
        return words[1];
    return text;
}

void ParseWeatherTWCDocuments(const TSettings& settings, const std::string& currentText,
                              const std::string& forecastText) {
    // Both documents are parsed before WeatherData is touched, so a malformed one throws to
    // ParseWeather and leaves the record as it was.
    const json cc = json::parse(currentText);
    const json fc = json::parse(forecastText);
    TWeatherAPIRec& w = WeatherData;
    w.ErrorReply = false;

    // Units are applied first because the temperature, wind and pressure texts below append them.
    ApplyUnits(w, WeatherUnitsFor(waTheWeatherCompany, settings.FWeatherUnitsIdx));
    w.PlaceName = settings.FWeatherCityName;
    w.PlaceLatitude = ShortestDecimal(settings.FWeatherCityLatitude);
    w.PlaceLongitude = ShortestDecimal(settings.FWeatherCityLongitude);

    w.Sunrise = TimePartOf(unixTimeText(settings, num(cc, "sunriseTimeUtc")));
    w.Sunset = TimePartOf(unixTimeText(settings, num(cc, "sunsetTimeUtc")));
    w.MoonPhaseText = asText(element(member(fc, "moonPhase"), 0));
    w.MoonPhaseNum = ShortestDecimal(asNumber(element(member(fc, "moonPhaseDay"), 0)));
    w.ObservationStation = "Weather Observation Station: N/A";
    w.ObservationLastUpdate = unixTimeText(settings, num(cc, "validTimeUtc"));
    w.ForecastLastUpdate = "Time of Last Station Update: " + w.ObservationLastUpdate;

    w.CCTemperatureNU = ShortestDecimal(num(cc, "temperature"));
    w.CCTemperature = w.CCTemperatureNU + w.UnitsT;
    w.CCTemperatureFL = ShortestDecimal(num(cc, "temperatureFeelsLike")) + w.UnitsT;
    w.CCIcon = ShortestDecimal(num(cc, "iconCode"));
    w.CCConditions = text(cc, "wxPhraseLong");

    w.CCWindGusting = ShortestDecimal(num(cc, "windGust"));
    w.CCWindDirectionC = text(cc, "windDirectionCardinal");
    w.CCWindDirectionD = ShortestDecimal(num(cc, "windDirection")) + "°";
    w.CCWindSpeedSNU = ShortestDecimal(num(cc, "windSpeed"));
    w.CCWindSpeedS = w.CCWindSpeedSNU + " " + w.UnitsS;
    w.CCWindConditions =
        WindPhrase(w.CCWindSpeedS, w.CCWindSpeedSNU, w.CCWindDirectionC, w.CCWindGusting, w.UnitsS);

    const double humidity = num(cc, "relativeHumidity");
    // A humidity of 0, which is also what a missing value reads as, shows as "--".
    w.CCHumidity = humidity == 0 ? "--" : ShortestDecimal(humidity) + "%";
    w.CCBarometerR = ShortestDecimal(num(cc, "pressureAltimeter"));
    w.CCBarometerT = text(cc, "pressureTendencyTrend");
    w.CCBarometerConditions = BarometerConditions(w.CCBarometerR, w.UnitsP, w.CCBarometerT);
    w.CCUVIndex = ShortestDecimal(num(cc, "uvIndex"));
    w.CCUVTrend = text(cc, "uvDescription");
    w.CCUVConditions = w.CCUVIndex + w.CCUVTrend;
    w.CCDewPoint = ShortestDecimal(num(cc, "temperatureDewPoint")) + w.UnitsT;
    w.CCVisibility = RoundText(num(cc, "visibility"));
    // This value stands only when the forecast has no day parts; the loop below replaces it with
    // the first day part's chance.
    w.CCPOP = RoundText(num(cc, "precip24Hour") * 100) + w.UnitsR;

    const json& daypart = element(member(fc, "daypart"), 0);
    // Day and night entries alternate, so twelve iconCode entries give six days. An odd count
    // drops the last half-day, and the result never exceeds kForecastDays.
    const size_t count = std::min<size_t>(arraySize(member(daypart, "iconCode")) / 2,
                                          static_cast<size_t>(kForecastDays));
    auto& store = dayPartStore();
    std::set<std::string> datesSeen;
    for (size_t l = 0; l < count; ++l) {
        const size_t v = 2 * l;
        const std::string dayName = asText(element(member(fc, "dayOfWeek"), l));
        w.FCDayOfWeek[l] = dayName;
        w.FCDOW[l] = FirstCharacters(dayName, 3);
        const std::string validLocal = asText(element(member(fc, "validTimeLocal"), l));
        double utc = 0;
        // A missing or unparseable local time gives an empty date rather than a stale one.
        w.FCDate[l] = ParseIso8601Utc(validLocal, utc) ? WeatherDateText(UtcToLocal(utc)) : "";
        w.FCDayHigh[l] = withUnit(element(member(fc, "temperatureMax"), l), w.UnitsT);
        w.FCNightLow[l] = withUnit(element(member(fc, "temperatureMin"), l), w.UnitsT);
        w.FCSunrise[l] =
            TimePartOf(unixTimeText(settings, asNumber(element(member(fc, "sunriseTimeUtc"), l))));
        w.FCSunset[l] =
            TimePartOf(unixTimeText(settings, asNumber(element(member(fc, "sunsetTimeUtc"), l))));
        if (l == 0)
            w.CCPOP = percentText(element(member(daypart, "precipChance"), 0));

        // The first ten characters of the local time serve as the store key; a shorter text is
        // used whole.
        const std::string dateKey = validLocal.substr(0, 10);
        datesSeen.insert(dateKey);
        // A non-empty narrative marks a day part that the service still reports in full.
        const bool hasNarrative = !asText(element(member(daypart, "narrative"), v)).empty();
        const auto stored = store.find(dateKey);
        // Without a narrative, an earlier entry for the same date wins. Otherwise the document's
        // own values are shown, and they are remembered only when a narrative exists. Night parts
        // are always read fresh.
        if (!hasNarrative && stored != store.end()) {
            writeDay(l, stored->second);
        } else {
            const DayPartTexts day = readDayPart(daypart, v, w.UnitsS);
            writeDay(l, day);
            if (hasNarrative)
                store[dateKey] = day;
        }
        writeNight(l, readDayPart(daypart, v + 1, w.UnitsS));
    }
    // Pruning runs after the loop, so entries written in this pass for this document's dates stay.
    std::erase_if(store, [&](const auto& entry) { return !datesSeen.contains(entry.first); });
}

void ParseWeatherTWC(const TSettings& settings) {
    ParseWeatherTWCDocuments(settings, ReadWeatherDocument(WeatherCCFile),
                             ReadWeatherDocument(WeatherFCFile));
}

} // namespace zonara
