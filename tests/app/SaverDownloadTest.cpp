// The saver's frames while the weather and cloud servers stall: every minute composes at once
// from the caches, the weather panel shows the cached weather, and a download that ends
// brings one frame by itself.
#include "SaverTestSupport.h"
#include "render/CloudImageDownload.h"
#include "services/ServiceSettings.h"
#include "support/HttpTestServer.h"
#include "weather/WeatherModel.h"
#include "weather/WeatherServices.h"

#include <chrono>
#include <filesystem>

namespace zonara {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class SaverDownloads : public test::SaverTest {
protected:
    void SetUp() override {
        SaverTest::SetUp();
        useScreens({{0, 0, 640, 480}});
        // A cache two hours old: the first frame asks for new weather.
        useWeatherServicesAndCache(m_server.url(""), 2h);
        steps = TFrameSteps::Standard();
        adjustSettings = [](TSettings& s) {
            s.FDrawWeather = true;
            s.FWeatherAPI = waTomorrowIo;
            s.FWeatherAPIKey = "test-key";
            s.FWeatherUpdateInterval = 30;
            s.FWeatherPos = 0;
            s.FPaintClouds = true;
        };
        clock.now = LocalNow();
    }

    test::HttpTestServer m_server{[](const test::HttpTestRequest&) {
        test::HttpTestReply reply;
        reply.hang = true;
        return reply;
    }};
};

TEST_F(SaverDownloads, MinuteFramesComeFromTheCachesWhileTheServersNeverAnswer) {
    const int rc = run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(test::WaitUntil([&] { return form.framesComposed() > 0; }, 60000));
        ASSERT_TRUE(test::WaitUntil([&] { return m_server.requests().size() >= 2; }))
            << "the weather and cloud downloads did not start";
        EXPECT_TRUE(WeatherData.Parsed) << "the first frame did not show the cache";
        // The panel stands at its corner, its main icon sticking out above and left.
        const TBitmap32& frame = form.windowBitmap();
        EXPECT_NE(frame.pixel(40, 40), frame.pixel(40, 479)) << "no panel at the top left";

        for (int minute = 1; minute <= 3; ++minute) {
            const int before = form.framesComposed();
            const auto start = Clock::now();
            TickAt(form, clock, clock.now + 1.0 / 1440.0);
            EXPECT_LT(Clock::now() - start, 1500ms) << "minute " << minute << " waited";
            EXPECT_EQ(form.framesComposed(), before + 1) << "minute " << minute;
        }
        EXPECT_TRUE(WeatherData.Parsed);
    });
    EXPECT_EQ(rc, 0);
}

} // namespace
} // namespace zonara
