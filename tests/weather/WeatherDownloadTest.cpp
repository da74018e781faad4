// UpdateWeather against providers served from 127.0.0.1: downloads, the cache files, the
// fallback to the cache when a download fails, and the notices.

#include "WeatherTestSupport.h"
#include "support/HttpTestServer.h"
#include "weather/WeatherServices.h"

#include <chrono>
#include <filesystem>

namespace zonara::test {
namespace {

namespace fs = std::filesystem;

// Points every provider at the local server, gives it the Tomorrow.io documents and turns on both
// notice kinds. Tests that change the provider call SelectWeatherCache again afterwards, as SetUp
// does last.
class WeatherDownload : public WeatherTest {
protected:
    void SetUp() override {
        setServiceSetting(kTomorrowIoUrlSetting, m_server.baseUrl());
        setServiceSetting(kOpenWeatherMapUrlSetting, m_server.baseUrl());
        setServiceSetting(kWeatherChannelUrlSetting, m_server.baseUrl());
        setServiceSetting(kWeatherChannelPartnerSetting, "1234567890");
        setServiceSetting(kWeatherChannelKeySetting, "0123456789abcdef");
        // The 400 ms time-out ends the row whose server stalls 2000 ms well inside the 1500 ms
        // bound checked in HalfFailedDownloadsLeaveTheLastGoodCache.
        setServiceSetting(kWeatherHttpTimeoutSetting, "400");
        settings().FWeatherAPI = waTomorrowIo;
        settings().FWeatherAPIKey = "test-key";
        settings().FWeatherPopupUpdateAlert = true;
        settings().FWeatherPopupUpdateErrorAlert = true;
        serveTomorrowIo();
        SelectWeatherCache(settings());
    }

    void serveTomorrowIo() {
        // The tests expect the current-conditions request to receive tio_current.json (its -2°C)
        // and the daily request tio_daily.json.
        m_server.route("/v4/timelines", {200, fixtureText("tio_daily.json")});
        m_server.route("/v4/timelines?location=45.4501,-73.6391&fields=dewPoint",
                       {200, fixtureText("tio_current.json")});
    }
    // Replaces only the plain /v4/timelines route. The current-conditions route set by
    // serveTomorrowIo stays, so only one of the two downloads fails.
    void failForecast(HttpTestReply reply) { m_server.route("/v4/timelines", std::move(reply)); }

    // Both flags ask for a download and then a parse. requestRefresh sets only the refresh flag,
    // which the tests expect to parse the cache with no request.
    bool requestDownload() {
        WeatherRefreshPending = WeatherDownloadPending = true;
        return UpdateWeather(settings());
    }
    bool requestRefresh() {
        WeatherRefreshPending = true;
        return UpdateWeather(settings());
    }

    fs::path cache() const { return WeatherCacheFile; }
    fs::path cc() const { return fs::path(WeatherCacheFile).replace_extension(".cc"); }
    fs::path fc() const { return fs::path(WeatherCacheFile).replace_extension(".fc"); }

    // Cache age in minutes against the fixed clock.
    double cacheAgeMinutes() const { return (LocalNow() - FileModifiedLocal(cache())) * 1440; }

    // Keeps only notices with the error caption, so "Updated at" notices are not counted here.
    std::vector<std::string> errorNotices() const {
        std::vector<std::string> texts;
        for (const auto& m : m_messages)
            if (m.caption == kWeatherUpdateErrorCaption)
                texts.push_back(m.text);
        return texts;
    }

    HttpTestServer m_server;
};

TEST_F(WeatherDownload, FirstDownloadFillsTheCacheAndNotifiesOnce) {
    ASSERT_TRUE(requestDownload());
    EXPECT_TRUE(WeatherData.Parsed);
    EXPECT_EQ(WeatherData.CCTemperature, "-2°C");
    // Two requests are made, current conditions first and then the daily forecast.
    ASSERT_EQ(m_server.requestHeads().size(), 2u);
    const std::string first = m_server.requestHeads()[0];
    EXPECT_EQ(
        first.rfind("GET /v4/timelines?location=45.4501,-73.6391&fields=dewPoint,humidity,", 0), 0u)
        << first;
    EXPECT_NE(first.find("&timesteps=current&units=metric&apikey=test-key HTTP/1.1"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("User-Agent: Mozilla/5.0 (Windows NT 10.0; Win64; x64)"),
              std::string::npos);
    EXPECT_NE(m_server.requestHeads()[1].find("&timesteps=1d&units=metric"), std::string::npos);

    EXPECT_TRUE(fs::exists(cc()));
    EXPECT_TRUE(fs::exists(fc()));
    EXPECT_EQ(readFile(cache()), readFile(cc()));
    // The cache is stored re-indented at 4 spaces, the same width FormatJsonFile uses in its own
    // test.
    EXPECT_NE(readFile(cc()).find("\n    \"data\""), std::string::npos); // re-indented by 4
    // A tolerance of 1/86400 day is one second.
    EXPECT_NEAR(WeatherCacheTime, LocalNow(), 1.0 / 86400);

    EXPECT_EQ(countMessages("Updated at 10:00:00 AM\r\nMontréal, CA: -2°C and Clear, Sunny"), 1);
    EXPECT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].caption, kWeatherUpdateCaption);
    // The update notice carries a 4000 ms time-out.
    EXPECT_EQ(m_messages[0].timeout, std::chrono::milliseconds(4000));
    EXPECT_FALSE(WeatherRefreshPending);
    EXPECT_FALSE(WeatherDownloadPending);
}

TEST_F(WeatherDownload, RefreshParsesTheCacheWithoutNetworkOrNotice) {
    ASSERT_TRUE(requestDownload());
    m_messages.clear();
    // Clearing the temperature means only a fresh parse of the cache can bring "-2°C" back.
    WeatherData.CCTemperature.clear();
    ASSERT_TRUE(requestRefresh());
    EXPECT_EQ(WeatherData.CCTemperature, "-2°C");
    EXPECT_EQ(m_server.requestHeads().size(), 2u); // nothing new asked
    EXPECT_EQ(countMessages("Updated at "), 0);
    // The earlier calls cleared both flags (see the first test), so this call neither parses nor
    // downloads.
    ASSERT_TRUE(UpdateWeather(settings())); // no refresh pending: nothing happens
    EXPECT_EQ(m_server.requestHeads().size(), 2u);
}

TEST_F(WeatherDownload, MissingCurrentDocumentTriggersADownload) {
    ASSERT_TRUE(requestDownload());
    // Without the .cc file a refresh downloads again: 2 + 2 = 4 requests and a second "Updated at"
    // notice.
    fs::remove(cc());
    ASSERT_TRUE(requestRefresh());
    EXPECT_EQ(m_server.requestHeads().size(), 4u);
    EXPECT_TRUE(WeatherData.Parsed);
    EXPECT_TRUE(fs::exists(cc()));
    EXPECT_EQ(countMessages("Updated at "), 2);
}

// After a failed download the cache is kept with unchanged contents. Its file time is set to
// interval − 1 minutes old (29 or 179), and WeatherCacheTime follows the file time. Only the
// 30-minute row shows it and returns true.
TEST_F(WeatherDownload, FailedDownloadKeepsAndRestampsTheCache) {
    const struct {
        const char* name;
        int interval;
        bool shown;
    } rows[] = {{"30 minutes: cache re-stamped and shown", 30, true},
                {"180 minutes: cache too old to show", 180, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        settings().FWeatherUpdateInterval = row.interval;
        serveTomorrowIo();
        ASSERT_TRUE(requestDownload());
        const std::string good = readFile(cc());
        failForecast({500, "boom", "text/plain"});
        WeatherData.Parsed = false;
        // The result of requestDownload matches whether the kept cache was shown.
        EXPECT_EQ(requestDownload(), row.shown);
        EXPECT_EQ(WeatherData.Parsed, row.shown);
        EXPECT_NEAR(cacheAgeMinutes(), row.interval - 1, 0.01);
        EXPECT_NEAR(WeatherCacheTime, FileModifiedLocal(cache()), 1e-9);
        EXPECT_EQ(readFile(cc()), good);
        EXPECT_EQ(readFile(cache()), good);
    }
    // Only the download whose cache could not stand in is reported.
    const auto errors = errorNotices();
    // Only the 180-minute row produces an error notice.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Failed to download weather data file. Error message: An error has "
                         "occurred downloading weather info: boom. Status Code: 500");
}

TEST_F(WeatherDownload, HalfFailedDownloadsLeaveTheLastGoodCache) {
    // With a 180-minute interval no failure can fall back to the cache, so each row must return
    // false and report.
    settings().FWeatherUpdateInterval = 180; // the cache cannot stand in, so errors are reported
    ASSERT_TRUE(requestDownload());
    const std::string goodCc = readFile(cc()), goodFc = readFile(fc());
    const std::string html = "<html><head><title>502</title></head><body>Bad gateway</body></html>";
    const std::string daily = fixtureText("tio_daily.json");
    const struct {
        const char* name;
        HttpTestReply forecast;
        const char* errorStart;
    } rows[] = {
        {"error status",
         {404, "not here", "text/plain"},
         "An error has occurred downloading weather info: not here. Status Code: 404"},
        {"redirect status",
         {302, "", "text/plain"},
         "Weather data service website returned an error status code: 302"},
        {"HTML page with 200",
         {200, html, "text/html"},
         "Failed to load/parse cached weather data file. (1)"},
        {"truncated JSON with 200",
         {200, daily.substr(0, daily.size() / 2)},
         "Failed to load/parse cached weather data file. (1)"},
        {"connection cut halfway",
         {200, daily, "application/json", 0, true},
         "An error has occurred downloading weather info: "},
        {"server stalls past the time-out",
         {200, daily, "application/json", 2000},
         "An error has occurred downloading weather info: "},
    };
    // For each failure kind the row checks these things. The call takes under 1500 ms, and the
    // .cc, .fc and cache files keep their last good contents. No .part file remains, exactly one
    // error notice starts with the expected text, and no "Updated at" notice appears.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_messages.clear();
        failForecast(row.forecast);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(requestDownload());
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
        EXPECT_EQ(readFile(cc()), goodCc);
        EXPECT_EQ(readFile(fc()), goodFc);
        EXPECT_EQ(readFile(cache()), goodCc);
        EXPECT_FALSE(fs::exists(cc().string() + ".part"));
        const auto errors = errorNotices();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("Failed to download weather data file. Error message: " +
                                      std::string(row.errorStart),
                                  0),
                  0u)
            << errors[0];
        EXPECT_EQ(countMessages("Updated at "), 0);
    }
}

TEST_F(WeatherDownload, NoNetworkAndNoCacheShowsNoData) {
    setServiceSetting(kTomorrowIoUrlSetting, "http://127.0.0.1:1");
    EXPECT_TRUE(requestDownload());
    EXPECT_FALSE(WeatherData.Parsed);
    EXPECT_EQ(WeatherCacheTime, 0.0);
    EXPECT_EQ(countMessages("Updated at "), 0);
    EXPECT_EQ(errorNotices().size(), 0u); // the fallback succeeded: nothing to report
}

// With an empty Tomorrow.io key no request or notice is made, yet the call returns true. With an
// empty Weather Channel key it returns false.
TEST_F(WeatherDownload, EmptyKeySkipsTheRequest) {
    settings().FWeatherAPIKey.clear();
    EXPECT_TRUE(requestDownload());
    EXPECT_FALSE(WeatherData.Parsed);
    EXPECT_TRUE(m_server.requestHeads().empty());
    EXPECT_TRUE(m_messages.empty());

    settings().FWeatherAPI = waTheWeatherChannel;
    SelectWeatherCache(settings());
    setServiceSetting(kWeatherChannelKeySetting, "");
    EXPECT_FALSE(requestDownload()); // no document
    EXPECT_TRUE(m_server.requestHeads().empty());
}

// Without a city code the call returns false and makes no request, and the pending download stays
// set.
TEST_F(WeatherDownload, CityCodeRequiredByCityCodeProviders) {
    settings().FWeatherAPI = waOpenWeatherMap;
    settings().FWeatherCityCode.clear();
    SelectWeatherCache(settings());
    EXPECT_FALSE(requestDownload());
    EXPECT_TRUE(WeatherDownloadPending); // left for the next attempt
    EXPECT_TRUE(m_server.requestHeads().empty());
}

// The XML feed is stored in the single cache file alone, with no .cc or .fc. The city code's space
// is sent as '+', as in CAXX+0301.
TEST_F(WeatherDownload, XmlFeedDownloadReplacesItsSingleCacheFile) {
    settings().FWeatherAPI = waTheWeatherChannel;
    settings().FWeatherCityCode = "CAXX 0301";
    SelectWeatherCache(settings());
    m_server.route("/wxdata/", {200, fixtureText("xoap.xml"), "text/xml"});
    ASSERT_TRUE(requestDownload());
    EXPECT_TRUE(WeatherData.Parsed);
    EXPECT_EQ(WeatherData.PlaceName, "Montreal, Canada");
    ASSERT_EQ(m_server.requestHeads().size(), 1u);
    EXPECT_EQ(m_server.requestHeads()[0].rfind(
                  "GET /wxdata/weather/local/CAXX+0301?cc=*&dayf=10&unit=m&link=xoap&prod=xoap"
                  "&par=1234567890&key=0123456789abcdef HTTP/1.1",
                  0),
              0u)
        << m_server.requestHeads()[0];
    EXPECT_TRUE(fs::exists(cache()));
    EXPECT_FALSE(fs::exists(cc()));
    EXPECT_FALSE(fs::exists(fc()));
    EXPECT_EQ(countMessages("Updated at "), 1);

    // An HTML page instead of the feed keeps the previous document and shows it.
    const std::string good = readFile(cache());
    // A malformed HTML page with status 200 leaves the file unchanged. The call returns true with
    // the old place name and no new "Updated at" notice.
    m_server.route("/wxdata/", {200, "<html><body>Oops</body></html", "text/html"});
    WeatherData.PlaceName.clear();
    EXPECT_TRUE(requestDownload());
    EXPECT_EQ(readFile(cache()), good);
    EXPECT_EQ(WeatherData.PlaceName, "Montreal, Canada");
    EXPECT_EQ(countMessages("Updated at "), 1);

    // From the cache: parsed again, no request, no notice.
    EXPECT_TRUE(requestRefresh());
    // Two requests in all, the feed and the HTML page; the refresh adds none.
    EXPECT_EQ(m_server.requestHeads().size(), 2u);
    EXPECT_EQ(countMessages("Updated at "), 1);
}

TEST_F(WeatherDownload, TextRequestReturnsBodiesOfErrorStatuses) {
    m_server.route("/key", {401, R"({"code":401001,"message":"Invalid key"})"});
    // HttpGetText trims the spaces around the URL and sends the inner space as '+'. It returns the
    // body of a 401 instead of throwing, and throws std::runtime_error only when the connection
    // fails.
    EXPECT_EQ(HttpGetText("  " + m_server.baseUrl() + "/key test ", settings()),
              R"({"code":401001,"message":"Invalid key"})");
    EXPECT_NE(m_server.requestHeads().back().find("GET /key+test HTTP/1.1"), std::string::npos);
    EXPECT_NE(m_server.requestHeads().back().find("Trident/7.0"), std::string::npos);
    EXPECT_THROW(HttpGetText("http://127.0.0.1:1/", settings()), std::runtime_error);
}

// FormatJsonFile rewrites valid JSON at the given indent. It leaves text it cannot parse unchanged
// and does not create a missing file.
TEST_F(WeatherDownload, FormatJsonFileLeavesOtherFilesAlone) {
    const fs::path path = m_folders.root() / "doc.json";
    writeFile(path, R"({"a":[1,2]})");
    FormatJsonFile(path.string(), 4);
    EXPECT_EQ(readFile(path), "{\n    \"a\": [\n        1,\n        2\n    ]\n}");
    writeFile(path, "{broken");
    FormatJsonFile(path.string(), 4);
    EXPECT_EQ(readFile(path), "{broken");
    FormatJsonFile((m_folders.root() / "missing.json").string(), 4);
    EXPECT_FALSE(fs::exists(m_folders.root() / "missing.json"));
}

// Each row checks the language parameter derived from a locale, and both URLs must carry it. "C"
// and "POSIX" give English. OpenWeatherMap takes the bare language, except zh_TW, which gives
// zh_tw. The Weather Company takes language-REGION. The codeset and "@euro" suffixes are dropped.
TEST_F(WeatherDownload, ServicesThatTakeALanguageAreAskedForTheLocalesOne) {
    setServiceSetting(kWeatherCompanyUrlSetting, m_server.baseUrl());
    setServiceSetting(kWeatherCompanyKeySetting, "company-key");
    settings().FWeatherCityCode = "6077243";
    const struct {
        TWeatherAPI provider;
        const char* locale;
        const char* parameter;
    } rows[] = {
        {waOpenWeatherMap, "C", "&lang=en&"},
        {waOpenWeatherMap, "de_DE.UTF-8", "&lang=de&"},
        {waOpenWeatherMap, "zh_TW.UTF-8", "&lang=zh_tw&"},
        {waOpenWeatherMap, "ja_JP", "&lang=ja&"},
        {waTheWeatherCompany, "POSIX", "&language=en-US&"},
        {waTheWeatherCompany, "fr_FR.UTF-8", "&language=fr-FR&"},
        {waTheWeatherCompany, "es_ES.UTF-8@euro", "&language=es-ES&"},
    };
    for (const auto& row : rows) {
        settings().FWeatherAPI = row.provider;
        const TWeatherRequest request = WeatherRequestUrls(settings(), row.locale);
        EXPECT_NE(request.url1.find(row.parameter), std::string::npos) << request.url1;
        EXPECT_NE(request.url2.find(row.parameter), std::string::npos) << request.url2;
    }
}

} // namespace
} // namespace zonara::test
