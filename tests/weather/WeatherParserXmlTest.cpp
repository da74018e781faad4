// The XML feed parser over an in-memory document.

#include "WeatherTestSupport.h"
#include "weather/WeatherParsers.h"

namespace zonara::test {
namespace {

// Fixture for the XML feed provider: parse() hands the text to useXml and runs ParseWeather.
// WeatherData and XmlNodeText then both reflect the latest feed.
class XmlFeedParser : public WeatherTest {
protected:
    void SetUp() override { settings().FWeatherAPI = waTheWeatherChannel; }
    void parse(const std::string& xml) {
        useXml(xml);
        ParseWeather(settings());
    }
    // Edits the stock feed by replacing the first occurrence of from with to. A missing from
    // records a non-fatal failure naming it and returns the feed unchanged, so the test still runs
    // and its later assertions report too.
    static std::string feedWith(const std::string& from, const std::string& to) {
        std::string xml = fixtureText("xoap.xml");
        const size_t at = xml.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? xml : xml.replace(at, from.size(), to);
    }
};

TEST_F(XmlFeedParser, CurrentConditionsAndUnits) {
    parse(fixtureText("xoap.xml"));
    const TWeatherAPIRec& w = WeatherData;
    ASSERT_TRUE(w.Parsed);
    EXPECT_FALSE(w.ErrorReply);
    EXPECT_EQ(w.PlaceName, "Montreal, Canada");
    EXPECT_EQ(w.UnitsT, "°C");
    EXPECT_EQ(w.UnitsS, " kph"); // km/h replaced
    EXPECT_EQ(w.UnitsD, " km");
    EXPECT_EQ(w.CCTemperature, "-3°C");
    EXPECT_EQ(w.CCConditions, "Partly Cloudy"); // double space collapsed
    EXPECT_EQ(w.CCWindSpeedS, "15 kph");
    EXPECT_EQ(w.CCWindConditions, "15 kph from NW"); // gust N/A reads as no gust
    EXPECT_EQ(w.CCWindDirectionD, "310°");
    EXPECT_EQ(w.CCDewPoint, "-8°C");
    EXPECT_EQ(w.CCBarometerConditions, "1021.0 mb and rising");
    EXPECT_EQ(w.CCUVConditions, "1(Low)");
    EXPECT_EQ(w.ObservationStation, "Weather Observation Station: Montreal, Canada");
    EXPECT_EQ(w.ForecastLastUpdate, "Time of Last Station Update: 12/14/26 7:08 AM EST");
    EXPECT_EQ(w.CCPOP, "10%");
    // The current chance of precipitation is day 0's forecast value.
    EXPECT_EQ(w.CCPOP, w.FCDayPOP[0]);
}

TEST_F(XmlFeedParser, ForecastPartsAndWindWords) {
    parse(fixtureText("xoap.xml"));
    const TWeatherAPIRec& w = WeatherData;
    EXPECT_EQ(w.FCDayOfWeek[1], "Tuesday");
    EXPECT_EQ(w.FCDOW[1], "Tue");
    EXPECT_EQ(w.FCDate[1], "Dec 15");
    EXPECT_EQ(w.FCDayHigh[0], "-1°C");
    EXPECT_EQ(w.FCDayHigh[2], ""); // N/A gets no unit
    EXPECT_EQ(w.FCNightLow[2], "-4°C");
    EXPECT_EQ(w.FCDayWindConditions[0], "10 kph from WNW");
    EXPECT_EQ(w.FCNightWindConditions[0], "Variable");
    EXPECT_EQ(w.FCDayWindConditions[1], "20 kph from N gusting to 30 kph");
    EXPECT_EQ(w.FCNightWindConditions[1], "Calm");
    EXPECT_EQ(w.FCDayWindConditions[2], "Calm");
    EXPECT_EQ(w.FCDayConditions[0], "Partly Cloudy");
    EXPECT_EQ(w.FCNightHumidity[0], "74%");
    EXPECT_EQ(w.FCDayOfWeek[3], ""); // the feed had three days
}

TEST_F(XmlFeedParser, ZeroHumidityFallsBackToDayThenNight) {
    parse(fixtureText("xoap.xml")); // current 0, day 0, night 74
    EXPECT_EQ(WeatherData.CCHumidity, "74%");
    // Only the day humidity becomes 55, so it is taken before the night's 74.
    parse(feedWith("<ppcp>10</ppcp><hmid>0</hmid>", "<ppcp>10</ppcp><hmid>55</hmid>"));
    EXPECT_EQ(WeatherData.CCHumidity, "55%");
    // With a non-zero current value of 48, no fallback happens.
    parse(feedWith("<hmid>0</hmid><vis>", "<hmid>48</hmid><vis>"));
    EXPECT_EQ(WeatherData.CCHumidity, "48%");
}

// XmlNodeText reads the feed parsed last, here the one whose dew point is N/A. It wraps a
// non-empty text in the given prefix and suffix, and it also reads attributes. It returns "" for
// "N/A", for no match and for an XPath that does not compile.
TEST_F(XmlFeedParser, NotAvailableTexts) {
    parse(feedWith("<t>Partly  Cloudy</t><icon>30</icon>", "<t>N/A</t><icon>30</icon>"));
    EXPECT_EQ(WeatherData.CCConditions, "N/A");
    parse(feedWith("<dewp>-8</dewp>", "<dewp>N/A</dewp>"));
    EXPECT_EQ(WeatherData.CCDewPoint, "--");
    EXPECT_EQ(XmlNodeText("//cc/dewp", "(", ")"), "");
    EXPECT_EQ(XmlNodeText("//cc/tmp", "(", ")"), "(-3)");
    EXPECT_EQ(XmlNodeText("//dayf/day[@d=\"1\"]/@dt", "", ""), "Dec 15");
    EXPECT_EQ(XmlNodeText("//nothing", "a", "b"), "");
    EXPECT_EQ(XmlNodeText("///bad[", "a", "b"), ""); // invalid XPath
}

// The error feed sets ErrorReply and the message, but keeps Parsed true and every value from the
// earlier good feed, such as the current temperature.
TEST_F(XmlFeedParser, ErrorElementStopsAndKeepsTheRecord) {
    parse(fixtureText("xoap.xml"));
    parse(R"(<error><err type="100">Invalid key</err></error>)");
    EXPECT_TRUE(WeatherData.Parsed);
    EXPECT_TRUE(WeatherData.ErrorReply);
    EXPECT_EQ(WeatherData.ErrorMessage, "Invalid key");
    EXPECT_EQ(WeatherData.CCTemperature, "-3°C");
}

// Only a day element lacking its name or its date fails the parse; empty, non-XML, truncated or
// oddly shaped documents still count as parsed.
TEST_F(XmlFeedParser, MalformedFeedsNeverCrash) {
    const struct {
        const char* name;
        std::string xml;
        bool parsed;
    } rows[] = {
        {"day without its name", feedWith(R"(t="Tuesday" )", ""), false},
        {"day without its date", feedWith(R"(dt="Dec 16")", ""), false},
        {"empty document", "", true},
        {"not XML", "<html><body>Service unavailable</body></html>", true},
        {"truncated", fixtureText("xoap.xml").substr(0, 700), true},
        {"attribute in a text path", R"(<weather><cc><tmp a="1"/></cc></weather>)", true},
        {"invalid UTF-8", "<weather><loc><dnam>\xff\xfe</dnam></loc></weather>", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        parse(row.xml);
        EXPECT_EQ(WeatherData.Parsed, row.parsed);
    }
    // After the rows the loaded document is dropped altogether, and ParseWeather with no document
    // still reports Parsed.
    WeatherXMLDoc.reset();
    ParseWeather(settings()); // no document at all
    EXPECT_TRUE(WeatherData.Parsed);
}

} // namespace
} // namespace zonara::test
