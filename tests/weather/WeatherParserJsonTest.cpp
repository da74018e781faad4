// The JSON provider parsers, driven through ParseWeather over cached documents with a fixed
// clock (Monday 2026-12-14 10:00 in Montréal) and the computer's zone set to Montréal.

#include "WeatherTestSupport.h"
#include "weather/WeatherParsers.h"

#include <nlohmann/json.hpp>

namespace zonara::test {
namespace {

using nlohmann::json;

class OpenWeatherMapParser : public WeatherTest {
protected:
    void SetUp() override { settings().FWeatherAPI = waOpenWeatherMap; }
    void parse(const std::string& current, const std::string& forecast) {
        useDocuments(current, forecast);
        ParseWeather(settings());
    }
    void parseFixtures() {
        parse(fixtureText("owm_current.json"), fixtureText("owm_forecast.json"));
    }
};

// Runs with the default units, Celsius with km/h, so the reply's m/s speeds are converted before
// rounding, while the temperatures are only rounded.
TEST_F(OpenWeatherMapParser, CurrentConditionsMetric) {
    parseFixtures();
    const TWeatherAPIRec& w = WeatherData;
    ASSERT_TRUE(w.Parsed);
    EXPECT_FALSE(w.ErrorReply);
    EXPECT_EQ(w.PlaceName, "Montréal, CA");
    EXPECT_EQ(w.CCTemperatureNU, "-2"); // -2.5 rounds to even
    EXPECT_EQ(w.CCTemperature, "-2°C");
    EXPECT_EQ(w.CCTemperatureFL, "-8°C");
    EXPECT_EQ(w.CCIcon, "28"); // 04d
    EXPECT_EQ(w.CCConditions, "Broken Clouds");
    EXPECT_EQ(w.CCWindSpeedSNU, "11"); // 3.0 m/s = 10.8 km/h
    // The gust is shown as converted even though it is below the sustained speed; it is not raised
    // to match the speed.
    EXPECT_EQ(w.CCWindGusting, "9");   // 2.5 m/s = 9.0 km/h
    EXPECT_EQ(w.CCWindDirectionD, "315°");
    EXPECT_EQ(w.CCWindConditions, "11 kph from NW gusting to 9 kph");
    EXPECT_EQ(w.CCHumidity, "65%");
    EXPECT_EQ(w.CCBarometerConditions, "1021 mb");
    // "--" is the placeholder for a value this reply does not yield; UV and dew point both come
    // out that way here.
    EXPECT_EQ(w.CCUVConditions, "--");
    EXPECT_EQ(w.CCDewPoint, "--");
    EXPECT_EQ(w.CCPOP, "12%"); // 12.5 rounds to even
    EXPECT_EQ(w.Sunrise, "7:21 AM");
    EXPECT_EQ(w.Sunset, "4:13 PM");
    EXPECT_EQ(w.ObservationLastUpdate, "10:00 AM");
    EXPECT_EQ(w.ObservationStation, "N/A");
}

// FWeatherUnitsIdx 0 selects imperial units, as the °F unit shows. The speeds are then taken as
// delivered, with no conversion: 3.0 stays 3 and the 2.5 gust rounds to even, giving 2.
TEST_F(OpenWeatherMapParser, ImperialKeepsDeliveredSpeeds) {
    settings().FWeatherUnitsIdx = 0;
    parseFixtures();
    EXPECT_EQ(WeatherData.CCWindSpeedSNU, "3");
    EXPECT_EQ(WeatherData.CCWindConditions, "3 mph from NW gusting to 2 mph"); // 2.5 -> 2
    EXPECT_EQ(WeatherData.UnitsT, "°F");
}

// Slot 0 is the current local day at the fixed clock, Monday, and each later slot is the following
// calendar day.
TEST_F(OpenWeatherMapParser, DayWindowsPickHighsLowsAndIcons) {
    parseFixtures();
    const TWeatherAPIRec& w = WeatherData;
    ASSERT_TRUE(w.Parsed);
    EXPECT_EQ(w.FCDayOfWeek[0], "Monday");
    EXPECT_EQ(w.FCDOW[1], "Tue");
    EXPECT_EQ(w.FCDate[1], "Dec 15");
    // Monday: highest temp_max 2.0 at 13:00, lowest temp_min -4 at 22:00 (gust 0).
    EXPECT_EQ(w.FCDayHigh[0], "2°C");
    EXPECT_EQ(w.FCNightLow[0], "-4°C");
    // The night wind comes from the lowest-temperature entry, and that entry's zero gust leaves
    // the text without a gusting clause.
    EXPECT_EQ(w.FCNightWindConditions[0], "9 kph from S");
    // Tuesday, below zero all day: its own highest (-2.5, first of a tie) with that entry's
    // snow icon, not the clear-sky icon of the tied entry after it.
    EXPECT_EQ(w.FCDayHigh[1], "-2°C");
    EXPECT_EQ(w.FCDayIcon[1], "16");
    EXPECT_EQ(w.FCDayConditions[1], "Light snow");
    EXPECT_EQ(w.FCDayPOP[1], "80%");
    EXPECT_EQ(w.FCNightLow[1], "-10°C"); // -9.5 rounds to even
    EXPECT_EQ(w.FCNightWindConditions[1], "11 kph from NW gusting to 14 kph");
    EXPECT_EQ(w.FCNightIcon[1], "16");
    // For the forecast sunrise only the presence of a morning time is checked, and the date in
    // slot 4 shows that five days were filled.
    EXPECT_FALSE(w.FCSunrise[0].empty());
    EXPECT_NE(w.FCSunrise[0].find("AM"), std::string::npos);
    EXPECT_FALSE(w.FCDate[4].empty());
}

// utcAt(15, 1) is 01:00 UTC on December 15, which is 20:00 on Monday in Montréal at UTC-5.
// Monday's window therefore reaches past midnight and takes in the Tuesday 04:00 entry.
TEST_F(OpenWeatherMapParser, LateEveningWindowReachesPastMidnight) {
    m_clock.set(utcAt(15, 1)); // Monday 20:00 local: the window end is within 8 hours
    parseFixtures();
    EXPECT_EQ(WeatherData.FCNightLow[0], "-10°C"); // Tuesday 04:00 entry belongs to Monday
}

// Each required array is emptied in turn while the other document stays intact, so either one
// alone must make Parsed false.
TEST_F(OpenWeatherMapParser, RequiredArraysMissingFailTheParse) {
    json current = json::parse(fixtureText("owm_current.json"));
    current["weather"] = json::array();
    parse(current.dump(), fixtureText("owm_forecast.json"));
    EXPECT_FALSE(WeatherData.Parsed);

    json forecast = json::parse(fixtureText("owm_forecast.json"));
    forecast["list"] = json::array();
    parse(fixtureText("owm_current.json"), forecast.dump());
    EXPECT_FALSE(WeatherData.Parsed);
}

// With "wind" and "main" erased from every forecast entry the parse still succeeds. Temperature,
// humidity and wind speed then fall back to "--", while the wind text reads "Calm".
TEST_F(OpenWeatherMapParser, EntriesWithoutObjectsGivePlaceholders) {
    json forecast = json::parse(fixtureText("owm_forecast.json"));
    for (auto& entry : forecast["list"]) {
        entry.erase("wind");
        entry.erase("main");
    }
    parse(fixtureText("owm_current.json"), forecast.dump());
    ASSERT_TRUE(WeatherData.Parsed);
    EXPECT_EQ(WeatherData.FCDayHigh[0], "--");
    EXPECT_EQ(WeatherData.FCDayHumidity[0], "--");
    EXPECT_EQ(WeatherData.FCDayWindSNU[0], "--");
    EXPECT_EQ(WeatherData.FCDayWindConditions[0], "Calm");
}

// These helpers are tested without a fixture. The icon lookup ignores the case of the day/night
// letter and returns "na" for an empty or two-character code. CapitalizeFirst trims spaces and
// lowercases the rest, but leaves a non-ASCII first letter unchanged. TimePartOf keeps what
// follows the first space, or the whole text when there is none.
TEST(OpenWeatherMapIcons, TableAndUnknowns) {
    EXPECT_EQ(OWMIconToCode("01d"), "32");
    EXPECT_EQ(OWMIconToCode("01N"), "31");
    EXPECT_EQ(OWMIconToCode("11d"), "4");
    EXPECT_EQ(OWMIconToCode("50n"), "20");
    EXPECT_EQ(OWMIconToCode(""), "na");
    EXPECT_EQ(OWMIconToCode("01"), "na");
    EXPECT_EQ(CapitalizeFirst("  LIGHT rain "), "Light rain");
    EXPECT_EQ(CapitalizeFirst("école"), "école");
    EXPECT_EQ(TimePartOf("12/14/2026 7:21 AM"), "7:21 AM");
    EXPECT_EQ(TimePartOf("12/14/2026 07:21"), "07:21");
    EXPECT_EQ(TimePartOf("07:21"), "07:21");
}

// Fixture for The Weather Company: the current document is always the stock fixture and only the
// forecast varies, so a test can feed an edited forecast and then a second one in turn.
class WeatherCompanyParser : public WeatherTest {
protected:
    void SetUp() override { settings().FWeatherAPI = waTheWeatherCompany; }
    void parse(const std::string& forecast) {
        useDocuments(fixtureText("twc_current.json"), forecast);
        ParseWeather(settings());
    }
    // The same forecast as sent in the morning, when today's day part is still there.
    static std::string morningForecast() {
        // The stock forecast leaves today's day part empty. This fills index 0 of each day-part
        // array, which the parser reads as today's day slot, and sets today's maximum too.
        json fc = json::parse(fixtureText("twc_forecast.json"));
        json& part = fc["daypart"][0];
        part["iconCode"][0] = 30;
        part["wxPhraseLong"][0] = "Partly Cloudy";
        part["precipChance"][0] = 20;
        part["relativeHumidity"][0] = 60;
        part["windSpeed"][0] = 15;
        part["windDirection"][0] = 290;
        part["windDirectionCardinal"][0] = "WNW";
        part["narrative"][0] = "Partly cloudy. High -1C.";
        fc["temperatureMax"][0] = -1;
        return fc.dump();
    }
};

TEST_F(WeatherCompanyParser, CurrentAndForecast) {
    parse(morningForecast());
    const TWeatherAPIRec& w = WeatherData;
    ASSERT_TRUE(w.Parsed);
    EXPECT_EQ(w.PlaceName, "Montréal, CA");
    EXPECT_EQ(w.CCTemperature, "-3°C");
    EXPECT_EQ(w.CCIcon, "26");
    EXPECT_EQ(w.CCWindConditions, "13 kph from NW gusting to 24 kph");
    EXPECT_EQ(w.CCHumidity, "68%");
    EXPECT_EQ(w.CCBarometerConditions, "1021.3 mb and Rising");
    EXPECT_EQ(w.CCVisibility, "14");
    EXPECT_EQ(w.CCPOP, "20%"); // the first day part replaces the 24-hour amount
    EXPECT_EQ(w.MoonPhaseText, "Waning Crescent");
    EXPECT_EQ(w.MoonPhaseNum, "25");
    EXPECT_EQ(w.Sunrise, "07:21 AM"); // the time part of the services library's text
    EXPECT_EQ(w.FCDate[0], "Dec 14");
    EXPECT_EQ(w.FCDOW[2], "Wed");
    EXPECT_EQ(w.FCDayHigh[0], "-1°C");
    EXPECT_EQ(w.FCDayIcon[0], "30");
    EXPECT_EQ(w.FCDayWindConditions[0], "15 kph from WNW");
    EXPECT_EQ(w.FCNightIcon[0], "29");
    EXPECT_EQ(w.FCNightPOP[1], "40%");
    // A day without wind reads "Calm", and a day without a gust leaves FCDayWindG empty instead of
    // holding the "--" placeholder.
    EXPECT_EQ(w.FCDayWindConditions[2], "Calm");
    EXPECT_EQ(w.FCDayWindG[1], "");
}

// Order matters here: the morning parse must run first. The afternoon document carries today's day
// part as null, and the parser then reuses the day-part values it kept from the earlier document
// of the same day.
TEST_F(WeatherCompanyParser, AfternoonKeepsTodaysMorningDayPart) {
    parse(morningForecast());
    parse(fixtureText("twc_forecast.json")); // today's day part is null now
    const TWeatherAPIRec& w = WeatherData;
    ASSERT_TRUE(w.Parsed);
    EXPECT_EQ(w.FCDayIcon[0], "30");
    EXPECT_EQ(w.FCDayConditions[0], "Partly Cloudy");
    EXPECT_EQ(w.FCDayPOP[0], "20%");
    EXPECT_EQ(w.FCDayHigh[0], "--"); // the service drops the passed maximum
    EXPECT_EQ(w.FCDayIcon[1], "14"); // other days come from the document
}

// Without an earlier document from today nothing is carried over, and the empty slot is not filled
// from another day's entries. Icon and conditions stay empty, and the chance of precipitation
// shows "--".
TEST_F(WeatherCompanyParser, EmptyDayPartNeverShowsAnotherDay) {
    parse(fixtureText("twc_forecast.json")); // no earlier document today
    EXPECT_EQ(WeatherData.FCDayIcon[0], ""); // drawn as not available
    EXPECT_EQ(WeatherData.FCDayConditions[0], "");
    EXPECT_EQ(WeatherData.FCDayPOP[0], "--");
    EXPECT_EQ(WeatherData.FCDayWindConditions[0], "Calm");
}

// Fixture for Tomorrow.io: the current document is fixed, and each test supplies the daily
// timeline, either stock or edited.
class TomorrowIoParser : public WeatherTest {
protected:
    void SetUp() override { settings().FWeatherAPI = waTomorrowIo; }
    void parse(const std::string& daily) {
        useDocuments(fixtureText("tio_current.json"), daily);
        ParseWeather(settings());
    }
};

TEST_F(TomorrowIoParser, CurrentConditionsAndDays) {
    parse(fixtureText("tio_daily.json"));
    const TWeatherAPIRec& w = WeatherData;
    ASSERT_TRUE(w.Parsed);
    EXPECT_FALSE(w.ErrorReply);
    EXPECT_EQ(w.CCTemperature, "-2°C");
    EXPECT_EQ(w.CCTemperatureFL, "-8°C");
    EXPECT_EQ(w.CCDewPoint, "-6°C");
    EXPECT_EQ(w.CCConditions, "Clear, Sunny");
    EXPECT_EQ(w.CCIcon, "32");
    EXPECT_EQ(w.CCWindDirectionC, "N"); // 338.5 degrees
    EXPECT_EQ(w.CCWindDirectionD, "338.5°");
    EXPECT_EQ(w.CCWindConditions, "9 kph from N gusting to 18 kph");
    EXPECT_EQ(w.CCBarometerR, "101.4");
    EXPECT_EQ(w.CCHumidity, "72%");
    EXPECT_EQ(w.Sunrise, "7:21 AM");
    EXPECT_EQ(w.Sunset, "4:13 PM");
    EXPECT_EQ(w.ForecastNumDays, 5);
    EXPECT_EQ(w.FCDate[0], "Dec 14");
    EXPECT_EQ(w.FCDayOfWeek[0], "Monday");
    EXPECT_EQ(w.FCDayIcon[0], "30");
    EXPECT_EQ(w.FCNightIcon[0], "29");
    EXPECT_EQ(w.FCNightConditions[0], "Partly Cloudy");
    EXPECT_EQ(w.FCDayHigh[0], "-2°C");  // -1.5 rounds to even
    EXPECT_EQ(w.FCNightLow[0], "-8°C"); // -8.5 rounds to even
    EXPECT_EQ(w.FCDayPOP[0], "12%");
    EXPECT_EQ(w.FCDayWindConditions[0], "9 kph from N gusting to 22 kph"); // 22.5 deg -> 22
    EXPECT_EQ(w.FCNightWindConditions[0], w.FCDayWindConditions[0]);
    EXPECT_EQ(w.FCDayIcon[1], ""); // thunderstorm has no day icon code
    EXPECT_EQ(w.FCDayConditions[2], "Unknown");
    EXPECT_EQ(w.FCDayIcon[2], "na");
    EXPECT_EQ(w.FCNightIcon[4], "45");
}

// Each row moves the clock and parses the same timeline again. utcAt(14, 10) is 05:00 local, which
// still reads as day with "32". utcAt(14, 21, 14) is 16:14 local, one minute after the 4:13 PM
// sunset, and reads as night with "31". utcAt(15, 3) is 22:00 local, also night.
TEST_F(TomorrowIoParser, DayOrNightByTodaysSunsetAndTomorrowsSunrise) {
    const struct {
        const char* name;
        double utc;
        const char* conditions;
        const char* icon;
    } rows[] = {
        {"22:00 between sunset and sunrise", utcAt(15, 3), "Clear", "31"},
        {"05:00 before today's sunrise", utcAt(14, 10), "Clear, Sunny", "32"},
        {"16:14 just after sunset", utcAt(14, 21, 14), "Clear", "31"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_clock.set(row.utc);
        parse(fixtureText("tio_daily.json"));
        EXPECT_EQ(WeatherData.CCConditions, row.conditions);
        EXPECT_EQ(WeatherData.CCIcon, row.icon);
    }
}

// A copy of the first interval, dated the day before the fixed clock and given another day code,
// is put in front. It must be dropped, leaving Monday in slot 0 with its own icon and the slot
// count at 5.
TEST_F(TomorrowIoParser, YesterdaysIntervalIsSkipped) {
    json daily = json::parse(fixtureText("tio_daily.json"));
    // A plain json value, so the edits below touch only this copy and not the interval it came
    // from.
    json yesterday = daily["data"]["timelines"][0]["intervals"][0];
    yesterday["startTime"] = "2026-12-13T11:00:00Z";
    yesterday["values"]["weatherCodeDay"] = 40000;
    auto& intervals = daily["data"]["timelines"][0]["intervals"];
    intervals.insert(intervals.begin(), yesterday);
    parse(daily.dump());
    EXPECT_EQ(WeatherData.FCDate[0], "Dec 14");
    EXPECT_EQ(WeatherData.FCDayIcon[0], "30");
    EXPECT_EQ(WeatherData.ForecastNumDays, 5);
}

// The timeline is padded to 15 intervals by repeating the last one, and ForecastNumDays stops at
// 10, the number of forecast slots.
TEST_F(TomorrowIoParser, MoreThanTenDaysFillTenSlots) {
    json daily = json::parse(fixtureText("tio_daily.json"));
    auto& intervals = daily["data"]["timelines"][0]["intervals"];
    while (intervals.size() < 15)
        intervals.push_back(intervals.back());
    parse(daily.dump());
    EXPECT_EQ(WeatherData.ForecastNumDays, 10);
}

// A reply without a timeline sets ErrorReply yet stays Parsed, and leaves the earlier fields
// alone: the sentinel written into CCTemperature and the earlier day count both survive.
TEST_F(TomorrowIoParser, NoTimelineSetsErrorReplyAndKeepsTheRecord) {
    parse(fixtureText("tio_daily.json"));
    WeatherData.CCTemperature = "kept";
    parse(R"({"data":{"timelines":[]}})");
    EXPECT_TRUE(WeatherData.Parsed);
    EXPECT_TRUE(WeatherData.ErrorReply);
    EXPECT_EQ(WeatherData.CCTemperature, "kept");
    EXPECT_EQ(WeatherData.ForecastNumDays, 5);
}

// ForecastNumDays still reads 5 after an OpenWeatherMap parse that follows the Tomorrow.io one.
TEST_F(TomorrowIoParser, ForecastDayCountSurvivesAProviderSwitch) {
    parse(fixtureText("tio_daily.json"));
    settings().FWeatherAPI = waOpenWeatherMap;
    useDocuments(fixtureText("owm_current.json"), fixtureText("owm_forecast.json"));
    ParseWeather(settings());
    ASSERT_TRUE(WeatherData.Parsed);
    EXPECT_EQ(WeatherData.ForecastNumDays, 5);
}

// Day and night forecast codes sit in separate tables: a code from one table reads "Unknown" in
// the other, and code 0 gets the "na" icon.
TEST(TomorrowIoCodes, TablesIncludingNightCodes) {
    EXPECT_EQ(TIOCurrentCondition(4001, true).icon, "45");
    EXPECT_EQ(TIOCurrentCondition(8000, false).icon, "3");
    EXPECT_EQ(TIOCurrentCondition(1234, false).text, "Unknown");
    EXPECT_EQ(TIOForecastDay(62030).text, "Partly Cloudy and Light Freezing Rain");
    EXPECT_EQ(TIOForecastNight(62031).text, "Partly cloudy and Light Freezing Rain");
    EXPECT_EQ(TIOForecastNight(51081).icon, "18");
    EXPECT_EQ(TIOForecastNight(0).icon, "na");
    EXPECT_EQ(TIOForecastNight(51080).text, "Unknown"); // a day code is no night code
    EXPECT_EQ(TIOForecastDay(51081).text, "Unknown");
}

// Malformed documents of every JSON provider: the parse either fails cleanly or leaves
// placeholders; nothing crashes (this suite also runs under AddressSanitizer).
TEST_F(WeatherTest, MalformedJsonDocumentsNeverCrash) {
    const std::string owmC = fixtureText("owm_current.json"),
                      owmF = fixtureText("owm_forecast.json");
    const std::string twcC = fixtureText("twc_current.json"),
                      twcF = fixtureText("twc_forecast.json");
    const std::string tioC = fixtureText("tio_current.json"), tioF = fixtureText("tio_daily.json");
    const struct {
        const char* name;
        TWeatherAPI provider;
        std::string current, forecast;
        // Parsed is false where the text cannot be read as JSON, a number literal exceeds the
        // double range, or a required array is missing, empty or not an array. It is true where
        // the documents parse but hold wrong types, missing values or extreme numbers.
        bool parsed;
    } rows[] = {
        {"owm truncated", waOpenWeatherMap, owmC.substr(0, owmC.size() / 2), owmF, false},
        {"owm list is an object", waOpenWeatherMap, owmC, R"({"list":{"dt":1}})", false},
        {"owm wrong types", waOpenWeatherMap,
         R"({"weather":[{"icon":7,"description":null}],"main":"hot","wind":[1],"timezone":"x"})",
         R"({"list":[{"dt":"soon","main":{"temp_max":"warm"},"weather":"none","pop":[]}]})", true},
        {"owm huge numbers", waOpenWeatherMap,
         R"({"weather":[{"icon":"01d"}],"main":{"temp":1e308,"humidity":-1e308},"wind":{"speed":1e308,"deg":1e308,"gust":-1e308},"timezone":1e308,"dt":1e308,"sys":{"sunrise":-1e308}})",
         R"({"list":[{"dt":1e308,"main":{"temp_max":1e308,"temp_min":-1e308},"pop":1e308}]})",
         true},
        {"owm invalid UTF-8", waOpenWeatherMap, "{\"name\":\"Montr\xe9\xff\",\"weather\":[]}", owmF,
         false},
        {"owm empty files", waOpenWeatherMap, "", "", false},
        {"twc not objects", waTheWeatherCompany, "[]", "42", true},
        {"twc daypart wrong types", waTheWeatherCompany, twcC,
         R"({"daypart":[{"iconCode":[1,2,3,4],"narrative":{"a":1},"windSpeed":"x"}],"dayOfWeek":[7],"validTimeLocal":[null]})",
         true},
        {"twc huge number text", waTheWeatherCompany,
         R"({"temperature":1)" + std::string(400, '0') + "}", twcF, false},
        {"twc truncated", waTheWeatherCompany, twcC, twcF.substr(0, 100), false},
        {"tio missing values", waTomorrowIo, R"({"data":{"timelines":[{"intervals":[{}]}]}})", tioF,
         true},
        {"tio wrong types", waTomorrowIo,
         R"({"data":{"timelines":[{"intervals":[{"startTime":5,"values":{"temperature":"cold","weatherCode":1e300}}]}]}})",
         R"({"data":{"timelines":[{"intervals":[{"startTime":"9999-99-99","values":{"sunriseTime":[],"windSpeedAvg":1e308}}]}]}})",
         true},
        {"tio invalid UTF-8", waTomorrowIo, tioC, "{\"data\":\"\xc3\x28\"}", false},
    };
    // Rows run in order over the one shared WeatherData, with the provider switched per row, so
    // each parse starts from whatever the previous row left.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        settings().FWeatherAPI = row.provider;
        useDocuments(row.current, row.forecast);
        ParseWeather(settings());
        EXPECT_EQ(WeatherData.Parsed, row.parsed);
    }
}

} // namespace
} // namespace zonara::test
