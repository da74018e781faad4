// UpdateWeather with its downloads beside the frames: an update never waits for the server,
// shows the caches as they are meanwhile, and the first update after the download ended
// commits it as a blocking update would (files, cache time, notices).

#include "WeatherTestSupport.h"
#include "support/HttpTestServer.h"
#include "weather/WeatherServices.h"

#include <chrono>
#include <filesystem>

namespace zonara::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class WeatherBackground : public WeatherTest {
protected:
    void SetUp() override {
        setServiceSetting(kTomorrowIoUrlSetting, m_server.baseUrl());
        setServiceSetting(kWeatherHttpTimeoutSetting, "3000");
        settings().FWeatherAPI = waTomorrowIo;
        settings().FWeatherAPIKey = "test-key";
        settings().FWeatherPopupUpdateAlert = true;
        settings().FWeatherPopupUpdateErrorAlert = true;
        SelectWeatherCache(settings());
    }

    // A cache from an earlier download, its current temperature changed to tell it apart.
    void writeOldCache() {
        std::string current = fixtureText("tio_current.json");
        const size_t at = current.find("\"temperature\":");
        ASSERT_NE(at, std::string::npos);
        current.insert(at + 14, "-30.0, \"was\":");
        writeFile(fs::path(WeatherCacheFile).replace_extension(".cc"), current);
        writeFile(fs::path(WeatherCacheFile).replace_extension(".fc"),
                  fixtureText("tio_daily.json"));
        writeFile(WeatherCacheFile, current);
        SelectWeatherCache(settings());
    }

    void serve(int stallMs) {
        m_server.route("/v4/timelines",
                       {200, fixtureText("tio_daily.json"), "application/json", stallMs});
        m_server.route("/v4/timelines?location=45.4501,-73.6391&fields=dewPoint",
                       {200, fixtureText("tio_current.json"), "application/json", stallMs});
    }

    // One frame's update; returns how long it took.
    std::chrono::milliseconds frame(bool download, bool& result) {
        WeatherRefreshPending = true;
        WeatherDownloadPending = download;
        const auto start = Clock::now();
        result = UpdateWeather(settings(), &m_downloads);
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }

    HttpTestServer m_server;
    TWeatherDownloads m_downloads{TWeatherDownloads::Mode::Background};
};

TEST_F(WeatherBackground, FrameShowsTheCacheWhileTheServerStallsThenTheNewDocuments) {
    writeOldCache();
    serve(600);
    const double before = WeatherCacheTime;
    bool result = false;
    EXPECT_LT(frame(true, result), 300ms) << "the update waited for the server";
    EXPECT_TRUE(result);
    EXPECT_TRUE(WeatherData.Parsed);
    EXPECT_EQ(WeatherData.CCTemperature, "-30°C");
    EXPECT_EQ(countMessages("Updated at "), 0);

    // Minute frames while the download runs start nothing new and keep the cache on show.
    EXPECT_LT(frame(true, result), 300ms);
    EXPECT_EQ(WeatherData.CCTemperature, "-30°C");

    ASSERT_TRUE(m_downloads.task().waitIdle(10s));
    EXPECT_TRUE(m_downloads.finished());
    EXPECT_EQ(WeatherCacheTime, before) << "nothing is committed before the next frame";
    frame(false, result);
    EXPECT_TRUE(result);
    EXPECT_EQ(WeatherData.CCTemperature, "-2°C");
    EXPECT_NE(WeatherCacheTime, before);
    EXPECT_EQ(countMessages("Updated at "), 1);
    EXPECT_FALSE(fs::exists(fs::path(WeatherCacheFile).replace_extension(".cc.part")));
    EXPECT_EQ(m_server.requests().size(), 2u);
}

TEST_F(WeatherBackground, NoCacheShowsTheNoDataBoxUntilTheDownloadFails) {
    m_server.route("/v4/timelines", {503, "busy", "text/plain", 300});
    bool result = false;
    EXPECT_LT(frame(true, result), 300ms);
    EXPECT_TRUE(result);
    EXPECT_FALSE(WeatherData.Parsed);
    ASSERT_TRUE(m_downloads.task().waitIdle(10s));
    frame(false, result);
    EXPECT_TRUE(result);
    EXPECT_FALSE(WeatherData.Parsed);
    EXPECT_EQ(WeatherCacheTime, 0.0) << "the next minute asks again";
    // Without a cache the failed download ends as "nothing to show": the no-data box tells.
    EXPECT_EQ(countMessages("Failed to download weather data file. Error message: "), 0);
    EXPECT_FALSE(fs::exists(WeatherCacheFile));
}

TEST_F(WeatherBackground, OfflineUpdatesNeverAskTheServer) {
    writeOldCache();
    serve(0);
    TWeatherDownloads offline(TWeatherDownloads::Mode::Offline);
    WeatherRefreshPending = WeatherDownloadPending = true;
    EXPECT_TRUE(UpdateWeather(settings(), &offline));
    EXPECT_EQ(WeatherData.CCTemperature, "-30°C");
    fs::remove(WeatherCacheFile);
    WeatherRefreshPending = true;
    EXPECT_TRUE(UpdateWeather(settings(), &offline));
    EXPECT_FALSE(WeatherData.Parsed) << "no cache: the no-data box";
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(m_server.requests().empty());
}

} // namespace
} // namespace zonara::test
