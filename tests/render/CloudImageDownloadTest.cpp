// The cloud image refresh against a server on 127.0.0.1: the age rule, what replaces the
// image and what never does, the notices, preview, and servers that refuse or never answer
// while the frames go on.
#include "render/CloudImageDownload.h"

#include "RenderTestSupport.h"
#include "platform/Registry.h"
#include "render/WorldMap.h"
#include "services/ServiceSettings.h"
#include "support/HttpTestServer.h"

#include <QBuffer>
#include <QImage>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>

namespace zonara {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string JpegBytes(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return data.toStdString();
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void SetAgeHours(const std::string& path, double hours) {
    const auto when =
        fs::file_time_type::clock::now() - std::chrono::duration_cast<fs::file_time_type::duration>(
                                               std::chrono::duration<double>(hours * 3600.0));
    fs::last_write_time(path, when);
}

test::HttpTestReply Reply(int status, std::string body, std::string contentType) {
    test::HttpTestReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

struct TNotice {
    std::string text;
    bool error;
};

// Fixture for the refresh tests. Each test gets a map folder holding only the day and night earth
// images, so Clouds.jpg exists only when a test writes it or a download installs it.
class CloudRefresh : public test::TMapFolderTest {
protected:
    void SetUp() override {
        TMapFolderTest::SetUp();
        writeFile("EarthMapD.jpg", JpegBytes(120, 60, qRgb(20, 60, 140)));
        writeFile("EarthMapN.jpg", JpegBytes(120, 60, qRgb(5, 5, 20)));
        // Points the cloud image address at the local server's root, so every refresh request in
        // these tests reaches m_server unless a test points it elsewhere.
        setService(kCloudImageUrlSetting, m_server.url(""));
        // Clouds are drawn and shadows are off. With the update alert off, only error notices
        // reach m_notices unless a test turns the alert back on.
        m_settings.FPaintClouds = true;
        m_settings.FPaintShadow = false;
        m_settings.FWeatherPopupUpdateAlert = false;
    }
    void TearDown() override {
        // Destroys the downloader, whose callback pushes into m_notices, before the base fixture's
        // teardown runs.
        m_clouds.reset();
        TMapFolderTest::TearDown();
    }

    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(m_dataDir + name, std::ios::binary | std::ios::trunc) << bytes;
    }
    static void setService(std::string_view name, const std::string& value) {
        // Writes the setting under the current user's service settings key. Both the write and the
        // flush must succeed or the test stops.
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, kServiceSettingsKey);
        ASSERT_TRUE(key && key->writeString(std::string(name), value) && key->flush());
    }
    std::string cloudsPath() const { return m_dataDir + "Clouds.jpg"; }
    std::string tmpPath() const { return m_dataDir + "Clouds.tmp"; }

    void loadMap() {
        m_map.loadMapImages(m_dataDir);
        // The lambda reads m_clouds when the map calls it, not when it is set. A test that
        // replaces m_clouds therefore routes later refreshes to the new downloader.
        m_map.setCloudRefresh(
            [this](TWorldMap& map, const TSettings& s) { m_clouds->RefreshCloudImage(s, map); });
    }

    // One map composition; returns how long it took. The frame must come out drawn.
    std::chrono::milliseconds compose(bool preview = false) {
        TBitmap32 frame(120, 60, 0xFF000000);
        const auto start = Clock::now();
        // Fixed time and 96 ppi, so only the cloud state differs between calls.
        m_map.drawWorldMap(frame, preview, m_settings, 46194.5, 96);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        int lit = 0;
        for (const TColor32 c : frame.pixels())
            lit += (c & 0xFFFFFF) != 0;
        // More than half of the 7200 pixels (3600) must have a non-black colour, ignoring alpha.
        // This fails if a composition skipped drawing while a download was pending.
        EXPECT_GT(lit, 120 * 60 / 2) << "the frame was not drawn";
        return took;
    }
    // Blocks up to 10 s for background work to finish and fails the test if it does not.
    void waitForDownload() { ASSERT_TRUE(m_clouds->waitIdleForTesting(10s)); }
    size_t requests() const { return m_server.requests().size(); }

    // Default reply is a 200 with an empty JPEG body. Tests overwrite m_reply before composing.
    test::HttpTestReply m_reply = Reply(200, "", "image/jpeg");
    // Answers every request with whatever m_reply holds at that moment, so tests can change
    // replies between steps.
    test::HttpTestServer m_server{[this](const test::HttpTestRequest&) {
        return m_reply;
    }};
    std::vector<TNotice> m_notices;
    std::unique_ptr<TCloudImageDownload> m_clouds =
        std::make_unique<TCloudImageDownload>([this](const std::string& text, bool error) {
            m_notices.push_back({text, error});
        });
    TWorldMap m_map;
    TSettings m_settings{false, TSettingsEnvironment{}};
};

TEST_F(CloudRefresh, FourHoursOldIsKeptFourPointOneIsRefreshed) {
    const std::string fresh = JpegBytes(80, 40, qRgb(250, 250, 250));
    m_reply.body = fresh;
    struct Row {
        double hours;
        bool refreshed;
    };
    // 4.0 hours sits on the kept side. 4.1 hours plus ten seconds is just past the refresh age, so
    // the few seconds the test itself takes cannot move either row across the line.
    for (const Row row : {Row{4.0, false}, Row{4.1 + 10.0 / 3600, true}}) {
        SCOPED_TRACE(row.hours);
        const std::string old = JpegBytes(80, 40, qRgb(90, 90, 90));
        writeFile("Clouds.jpg", old);
        SetAgeHours(cloudsPath(), row.hours);
        loadMap();
        const size_t before = requests();
        // The first composition starts the download. After the wait, the second composition is
        // where a replaced file must show, and where a kept file must still cause no request.
        compose();
        waitForDownload();
        compose();
        EXPECT_EQ(requests() - before, row.refreshed ? 1u : 0u);
        // A refresh must leave exactly the served bytes in Clouds.jpg; a kept file keeps its old
        // bytes.
        EXPECT_EQ(ReadAll(cloudsPath()) == fresh, row.refreshed);
        // The temporary download file never remains, whether or not a download happened.
        EXPECT_FALSE(fs::exists(tmpPath()));
        if (row.refreshed) {
            // 0.01 hours is 36 seconds: the replaced file carries a fresh date.
            EXPECT_LT(CloudFileAgeHours(cloudsPath()), 0.01);
            const auto request = m_server.requests().back();
            EXPECT_EQ(request.target(), kCloudImagePath);
            // The header must appear exactly, ending in CRLF.
            EXPECT_NE(request.headers().find("User-Agent: Mozilla/4.0 (compatible; "
                                             "Kestrelworks/Zonara)\r\n"),
                      std::string::npos);
        }
    }
    EXPECT_TRUE(m_notices.empty()) << m_notices.front().text;
}

TEST_F(CloudRefresh, ReplacementRebuildsTheCloudLayers) {
    m_reply.body = JpegBytes(80, 40, qRgb(250, 250, 250));
    loadMap();
    // SetUp wrote no Clouds.jpg, so there is nothing to build cloud layers from yet.
    ASSERT_FALSE(m_map.hasClouds());
    compose();
    waitForDownload();
    compose();
    EXPECT_TRUE(m_map.hasClouds());
}

TEST_F(CloudRefresh, HtmlReplyWithoutAnImageDrawsNoCloudsAndTriesAgainNextTime) {
    m_reply = Reply(200, "<html><body>Not here</body></html>", "text/html");
    loadMap();
    // Each composition after a failed try asks again: after minute n the server has seen n
    // requests. No file and no temporary file are left behind.
    for (int minute = 1; minute <= 3; ++minute) {
        compose();
        waitForDownload();
        EXPECT_EQ(requests(), size_t(minute));
        EXPECT_FALSE(fs::exists(cloudsPath()));
        EXPECT_FALSE(fs::exists(tmpPath()));
        EXPECT_FALSE(m_map.hasClouds());
    }
    // With an image in place, an HTML reply stamps it so the next try waits 4.1 hours.
    writeFile("Clouds.jpg", JpegBytes(80, 40, qRgb(90, 90, 90)));
    SetAgeHours(cloudsPath(), 5);
    compose();
    waitForDownload();
    compose();
    compose();
    // The 5-hour-old image triggers a fourth request. The two compositions after it make none,
    // because the file was re-stamped.
    EXPECT_EQ(requests(), 4u);
    EXPECT_LT(CloudFileAgeHours(cloudsPath()), 0.01);
    // A 200 reply carrying HTML raises no error notice.
    EXPECT_TRUE(m_notices.empty());
}

TEST_F(CloudRefresh, UpdateAlertOffShowsOnlyErrors) {
    struct Row {
        bool alert;
        int status;
        std::vector<std::pair<std::string, bool>> notices;
    };
    const std::string failed =
        "An error has occurred downloading the latest cloud image: gone. Status Code: 404";
    const std::string starting = "Zonara is downloading the latest cloud image.";
    // The second composition after a failure starts the next try (and announces it).
    const Row rows[] = {{false, 200, {}},
                        {false, 404, {{failed, true}}},
                        {true, 200, {{starting, false}}},
                        {true, 404, {{starting, false}, {failed, true}, {starting, false}}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.alert) + " " + std::to_string(row.status));
        // A new downloader per row, so notices already shown in an earlier row do not suppress
        // this row's.
        m_clouds =
            std::make_unique<TCloudImageDownload>([this](const std::string& text, bool error) {
                m_notices.push_back({text, error});
            });
        m_notices.clear();
        // Without a Clouds.jpg the first composition downloads at once.
        fs::remove(cloudsPath());
        m_reply =
            Reply(row.status, row.status == 200 ? JpegBytes(40, 20, qRgb(200, 200, 200)) : "gone",
                  row.status == 200 ? "image/jpeg" : "text/plain");
        m_settings.FWeatherPopupUpdateAlert = row.alert;
        loadMap();
        compose();
        waitForDownload();
        compose();
        waitForDownload();
        std::vector<std::pair<std::string, bool>> shown;
        for (const TNotice& n : m_notices)
            shown.emplace_back(n.text, n.error);
        EXPECT_EQ(shown, row.notices);
    }
}

TEST_F(CloudRefresh, PreviewNeverDownloads) {
    loadMap();
    compose(true);
    compose(true);
    // Preview compositions never start the downloader. Waiting 200 ms confirms no request arrived
    // late either.
    EXPECT_FALSE(m_clouds->finished());
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(requests(), 0u);
}

// A server that refuses, and one that takes the request and never answers: every frame is
// drawn at once from the old image, the image keeps its content and date, each composition
// after a failure tries again, and the same error is shown once in the run.
TEST_F(CloudRefresh, UnreachableServerKeepsTheOldImageAndTheFrames) {
    // Bounds the try against the hanging server, so waitForDownload's 10 s limit is not reached.
    setService(kCloudImageTimeoutSetting, "700");
    int closedPort = 0;
    {
        // The server is destroyed at the end of this block, leaving a port with nothing listening,
        // so connecting to it is refused.
        test::HttpTestServer gone(
            [](const test::HttpTestRequest&) { return test::HttpTestReply{}; });
        closedPort = gone.port();
    }
    struct Row {
        const char* name;
        bool refuse;
    };
    for (const Row row : {Row{"refused", true}, Row{"never answers", false}}) {
        SCOPED_TRACE(row.name);
        m_clouds =
            std::make_unique<TCloudImageDownload>([this](const std::string& text, bool error) {
                m_notices.push_back({text, error});
            });
        m_notices.clear();
        setService(kCloudImageUrlSetting, row.refuse
                                              ? "http://127.0.0.1:" + std::to_string(closedPort)
                                              : m_server.url(""));
        // Only the "never answers" row reaches m_server. hang makes it accept the request and send
        // nothing.
        m_reply = {};
        m_reply.hang = true;
        const std::string old = JpegBytes(80, 40, qRgb(90, 90, 90));
        writeFile("Clouds.jpg", old);
        SetAgeHours(cloudsPath(), 5);
        loadMap();
        ASSERT_TRUE(m_map.hasClouds());
        for (int minute = 1; minute <= 3; ++minute) {
            // A composition that waited on the network would exceed 250 ms.
            EXPECT_LT(compose(), 250ms) << "the frame waited for the server";
            waitForDownload();
        }
        compose();
        EXPECT_EQ(ReadAll(cloudsPath()), old);
        // A failed try leaves the 5-hour age in place, unlike the HTML reply, which re-stamps the
        // file.
        EXPECT_GT(CloudFileAgeHours(cloudsPath()), 4.9);
        EXPECT_TRUE(m_map.hasClouds());
        // Three failed tries produce one notice, since the error repeats unchanged.
        ASSERT_EQ(m_notices.size(), 1u) << "one notice per distinct error";
        EXPECT_TRUE(m_notices[0].error);
        EXPECT_EQ(m_notices[0].text.rfind(
                      "An error has occurred downloading the latest cloud image: ", 0),
                  0u)
            << m_notices[0].text;
        // Status 0 means no HTTP reply was received at all.
        EXPECT_NE(m_notices[0].text.find(". Status Code: 0"), std::string::npos);
        // Lets the last try end before the next row replaces m_clouds.
        m_clouds->waitIdleForTesting(10s);
    }
}

} // namespace
} // namespace zonara
