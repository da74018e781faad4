// A day in the life of the saver: 1,440 minute frames and 86,400 clock ticks with every panel,
// clouds, time panels and a weather cache. What one frame keeps must not grow over the day.
#include "SaverTestSupport.h"
#include "render/CloudImageDownload.h"
#include "services/ServiceSettings.h"
#include "support/HttpTestServer.h"
#include "weather/WeatherServices.h"

#include <chrono>
#include <filesystem>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; its header does not come with GCC.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zonara {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Bytes the program holds on the heap now (not what the allocator keeps for reuse).
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

size_t OpenFileDescriptors() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

class SaverSoak : public test::SaverTest {
protected:
    void SetUp() override {
        SaverTest::SetUp();
        // The services answer at once, and with an error: every retry path runs all day.
        useWeatherServicesAndCache(m_server.url(""), 0s);
        steps = TFrameSteps::Standard(clock.reader());
        adjustSettings = [](TSettings& s) {
            s.FDrawCalendar = s.FDrawWeather = s.FDrawMoon = s.FDrawClock = true;
            s.FClockStyle = 1; // an image clock: the per-second redraw runs
            s.FPaintClouds = true;
            s.FWeatherAPI = waTomorrowIo;
            s.FWeatherAPIKey = "test-key";
            s.FWeatherUpdateInterval = 30;
            const int32_t places[] = {1187, 725, 188, 769};
            for (size_t i = 0; i < s.PlacePosRec.size(); ++i)
                s.PlacePosRec[i] = TPlacePosRec{places[i], 0, 0.0, 0.0};
        };
        watchdogMs = 30 * 60 * 1000;
    }

    test::HttpTestServer m_server{[](const test::HttpTestRequest&) {
        test::HttpTestReply reply;
        reply.status = 503;
        reply.body = "busy";
        return reply;
    }};
};

TEST_F(SaverSoak, ADayOfFramesKeepsMemoryAndOpenFilesSteady) {
    clock.now = test::LocalAt(0, 0, 0);
    size_t heapAfterAnHour = 0, filesAfterAnHour = 0;
    int framesAfterAnHour = 0;
    const int rc = run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(test::WaitUntil([&] { return form.framesComposed() > 0; }, 60000));
        ASSERT_TRUE(form.secondHandlerInstalled());
        const double start = clock.now;
        for (int second = 1; second <= 86'400; ++second) {
            TickAt(form, clock, start + second / 86'400.0);
            if (second % 60 == 0)
                QCoreApplication::processEvents();
            if (second == 3'600) {
                heapAfterAnHour = HeapInUse();
                filesAfterAnHour = OpenFileDescriptors();
                framesAfterAnHour = form.framesComposed();
            }
        }
        // Every minute composes; a finished download may add a frame of its own.
        EXPECT_GE(form.framesComposed() - framesAfterAnHour, 1'440 - 60);
        const size_t heapAtTheEnd = HeapInUse();
        EXPECT_LT(heapAtTheEnd, heapAfterAnHour + (1u << 20))
            << "the heap grew from " << heapAfterAnHour << " to " << heapAtTheEnd << " bytes";
        EXPECT_EQ(OpenFileDescriptors(), filesAfterAnHour);
    });
    EXPECT_EQ(rc, 0);
}

} // namespace
} // namespace zonara
