// Database update, clock adjustment and GeoNames against HTTP servers on 127.0.0.1.

#include "support/HttpTestServer.h"
#include "support/LibraryMessages.h"
#include "zrnet/TimeZoneTestSupport.h"
#include "zrnet/ZRNet.h"
#include "zrnet/tz/CivilTime.h"
#include "zrnet/tz/EmbeddedTzdb.h"
#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/TimeZoneServices.h"
#include "zrnet/tz/TzdbBundle.h"
#include "zrnet/tz/TzdbUpdater.h"
#include "zrnet/tz/ZoneProvider.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zonara::net::tz {
namespace {

namespace fs = std::filesystem;
using test::HttpTestReply;
using test::HttpTestServer;
using test::LibraryMessages;
using test::setNetSetting;

// A database with every built-in zone plus "Zonara/Marker" at +3:30 (so that a test can tell
// which database is in use without upsetting others that share the process).
std::string markerDatabase(const std::string& version, int32_t markerOffsetSec = 12600) {
    // Builds the bundle by copying the bytes of each identifier in the embedded database, then
    // adds the marker zone under a version string chosen by the test. The default of 12600 seconds
    // is 3.5 hours, so markerOffsetHours reports 3.5.
    const auto builtIn = TzdbBundle::openBorrowed(embeddedTzdbBytes());
    TzdbBundleWriter writer;
    writer.setDataVersion(version);
    for (const auto& id : builtIn->identifiers()) {
        const auto data = builtIn->zoneData(id);
        writer.addZone(id, {data->begin(), data->end()});
    }
    testing::TzifSpec marker;
    marker.types = {{markerOffsetSec, false, "MRK"}};
    marker.footer = "<MRK>-3:30";
    writer.addZone("Zonara/Marker", testing::buildTzif(marker));
    const auto bytes = writer.build();
    return {bytes.begin(), bytes.end()};
}

// Looks up the marker in whatever provider TimeZoneServices holds now and turns its offset at Unix
// time 0 into hours, e.g. 7200 / 3600 = 2.0. When the marker is absent, as with the built-in
// database, the -99 result makes any offset check fail.
double markerOffsetHours() {
    const auto zone = TimeZoneServices::instance().provider()->find("Zonara/Marker");
    return zone ? zone->offsetAt(0) / 3600.0 : -99.0;
}

// Each test gets its own HttpTestServer, and SetUp points the database host at it, so no test
// depends on a real server.
class TimeZoneNetwork : public testing::IsolatedTimeZoneTest {
protected:
    void SetUp() override {
        // The base setup runs first, so the settings below are applied on top of the isolated
        // state it prepares.
        IsolatedTimeZoneTest::SetUp();
        setNetSetting("TZDB Host", server.baseUrl());
        // A short timeout keeps the cases that hang the server within the five-second bound
        // checked in FailedUpdatesKeepTheOldDatabase.
        setNetSetting("Time Zone Timeout", "0.5");
        // The folder must exist beforehand: writeFile's ofstream does not create directories, and
        // directory_iterator in databaseFiles throws on a missing folder.
        fs::create_directories(userDataFolder());
    }
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(userDataFolder() / name, std::ios::binary) << bytes;
    }
    // Lists only the bare file names and sorts them, so comparing against an expected vector does
    // not depend on the order the file system returns.
    std::vector<std::string> databaseFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(userDataFolder()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The pointer file answers with the absolute link plus a newline. For example,
    // publish("tzdb2099b.nzd", …) makes /tzdb/latest.txt return "<base>/files/tzdb2099b.nzd\n",
    // and that link then serves the bytes.
    void publish(const std::string& fileName, const std::string& bytes) {
        server.route("/tzdb/latest.txt", {200, server.baseUrl() + "/files/" + fileName + "\n"});
        server.route("/files/" + fileName, {200, bytes});
    }

    HttpTestServer server;
};

// A present file and no explicit check give a load from disk with no HTTP traffic and no message
// box.
TEST_F(TimeZoneNetwork, StartUpWithAFilePresentMakesNoRequestAndLoadsIt) {
    writeFile("TZDB2099A.nzd", markerDatabase("2099a"));
    LibraryMessages recorder;
    EXPECT_EQ(setupTzdbProvider(false), TzdbSetupStatus::NoNewFile);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(recorder.messages().empty()) << recorder.summary();
    EXPECT_EQ(TimeZoneServices::instance().provider()->dataVersion(), "2099a");
    EXPECT_DOUBLE_EQ(markerOffsetHours(), 3.5);
}

// The link names the file in lower case, but the saved copy is expected under the upper-case stem
// TZDB2099B.nzd, replacing nothing because the folder was empty.
TEST_F(TimeZoneNetwork, StartUpWithoutAFileDownloadsTheNewestQuietly) {
    publish("tzdb2099b.nzd", markerDatabase("2099b"));
    LibraryMessages recorder;
    EXPECT_EQ(setupTzdbProvider(false), TzdbSetupStatus::Downloaded);
    EXPECT_EQ(server.requestTargets(),
              (std::vector<std::string>{"/tzdb/latest.txt", "/files/tzdb2099b.nzd"}));
    EXPECT_TRUE(recorder.messages().empty()) << recorder.summary();
    EXPECT_EQ(databaseFiles(), std::vector<std::string>{"TZDB2099B.nzd"});
    EXPECT_EQ(TimeZoneServices::instance().provider()->dataVersion(), "2099b");
}

// The new database carries the marker at 7200 seconds, so reading 2.0 instead of 3.5 proves the
// downloaded file is the one in use, not just the one on disk.
TEST_F(TimeZoneNetwork, CheckReplacesTheOldFileAndReportsSuccess) {
    writeFile("TZDB2099A.nzd", markerDatabase("2099a"));
    publish("tzdb2099c.nzd", markerDatabase("2099c", 7200));
    LibraryMessages recorder;
    EXPECT_EQ(setupTzdbProvider(true), TzdbSetupStatus::Downloaded);
    EXPECT_EQ(databaseFiles(), std::vector<std::string>{"TZDB2099C.nzd"});
    EXPECT_DOUBLE_EQ(markerOffsetHours(), 2.0);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].caption, "Zonara");
    EXPECT_EQ(recorder.messages()[0].text,
              "Successfully retrieved the latest timezone database file (TZDB2099C.nzd).");
}

// With the same name already on disk, only the pointer is fetched, and the existing file and
// database stay in place.
TEST_F(TimeZoneNetwork, CheckWithTheNewestFilePresentAnswersTwoAndDeletesNothing) {
    writeFile("TZDB2099A.nzd", markerDatabase("2099a"));
    publish("tzdb2099a.nzd", markerDatabase("2099a"));
    LibraryMessages recorder;
    EXPECT_EQ(setupTzdbProvider(true), TzdbSetupStatus::AlreadyNewest);
    EXPECT_EQ(server.requestTargets(), std::vector<std::string>{"/tzdb/latest.txt"});
    EXPECT_EQ(databaseFiles(), std::vector<std::string>{"TZDB2099A.nzd"});
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].icon, ZRNET_ICON_INFORMATION);
    EXPECT_EQ(recorder.messages()[0].text, "You already have the latest timezone database file.");
    EXPECT_EQ(TimeZoneServices::instance().provider()->dataVersion(), "2099a");
}

// Failed updates of every kind keep the old file on disk and the old database in use.
TEST_F(TimeZoneNetwork, FailedUpdatesKeepTheOldDatabase) {
    const std::string good = markerDatabase("2099d");
    std::string corrupt = good;
    // XOR with 0x55 changes one byte in the middle but keeps the length. Only a check of the
    // content can reject the file, not a size check.
    corrupt[corrupt.size() / 2] ^= 0x55;
    // Each case pairs the routes it installs with the expected start of the single message it
    // should produce.
    struct Case {
        const char* name;
        std::function<void(HttpTestServer&)> arrange;
        const char* expectedMessage;
    } cases[] = {
        {"pointer missing (404)", [](HttpTestServer&) {},
         "Error in SetupTZDBProvider: the server answered HTTP 404"},
        {"empty pointer",
         [](HttpTestServer& s) {
             s.route("/tzdb/latest.txt", {200, " \r\n"});
         },
         "Failed to retrieve the download link for the latest timezone database file."},
        {"file missing (404)",
         [](HttpTestServer& s) {
             s.route("/tzdb/latest.txt", {200, s.baseUrl() + "/files/tzdb2099d.nzd"});
         },
         "Error in SetupTZDBProvider: the server answered HTTP 404"},
        {"empty file",
         [&](HttpTestServer& s) {
             s.route("/tzdb/latest.txt", {200, s.baseUrl() + "/files/tzdb2099d.nzd"});
             s.route("/files/tzdb2099d.nzd", {200, ""});
         },
         "Failed to retrieve the latest timezone database file."},
        {"download breaks halfway",
         [&](HttpTestServer& s) {
             s.route("/tzdb/latest.txt", {200, s.baseUrl() + "/files/tzdb2099d.nzd"});
             // Announces the whole file, sends the first half, closes.
             s.route("/files/tzdb2099d.nzd",
                     {.body = good.substr(0, good.size() / 2), .cutShort = true});
         },
         "Error in SetupTZDBProvider: "},
        {"damaged file",
         [&](HttpTestServer& s) {
             s.route("/tzdb/latest.txt", {200, s.baseUrl() + "/files/tzdb2099d.nzd"});
             s.route("/files/tzdb2099d.nzd", {200, corrupt});
         },
         "Error in SetupTZDBProvider: the downloaded database is unusable"},
        {"link names a path outside the folder",
         [&](HttpTestServer& s) {
             s.route("/tzdb/latest.txt", {200, s.baseUrl() + "/files/"});
         },
         "Error in SetupTZDBProvider: the download link names no usable file"},
        {"link is not http",
         [&](HttpTestServer& s) {
             s.route("/tzdb/latest.txt", {200, "file:///etc/passwd"});
         },
         "Error in SetupTZDBProvider: "},
        {"server never answers",
         [&](HttpTestServer& s) { s.route("/tzdb/latest.txt", {.hang = true}); },
         "Error in SetupTZDBProvider: Timeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server per case keeps routes from an earlier case from answering in a later one,
        // and the host setting is pointed at it each time.
        HttpTestServer local;
        setNetSetting("TZDB Host", local.baseUrl());
        c.arrange(local);
        writeFile("TZDB2099A.nzd", markerDatabase("2099a"));
        // The reset and the unchecked setup put 2099a in use before every case. The ASSERT stops
        // the case if that baseline cannot be set up.
        TimeZoneServices::instance().resetForTestOnly();
        ASSERT_EQ(setupTzdbProvider(false), TzdbSetupStatus::NoNewFile); // loads 2099a
        LibraryMessages recorder;
        // Timing the checked call catches a case that waits past the configured timeout, as
        // "server never answers" would.
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(setupTzdbProvider(true), TzdbSetupStatus::NoNewFile);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_EQ(databaseFiles(), std::vector<std::string>{"TZDB2099A.nzd"});
        EXPECT_EQ(TimeZoneServices::instance().provider()->dataVersion(), "2099a");
        ASSERT_EQ(recorder.messages().size(), 1u) << recorder.summary();
        // rfind(prefix, 0) == 0 is a starts-with test. Cases whose expected text is only "Error in
        // SetupTZDBProvider: " therefore accept any detail after it.
        EXPECT_EQ(recorder.messages()[0].text.rfind(c.expectedMessage, 0), 0u)
            << recorder.messages()[0].text;
        // Failures carry the caption "Zonara.Net", while the success message in
        // CheckReplacesTheOldFileAndReportsSuccess uses "Zonara".
        EXPECT_EQ(recorder.messages()[0].caption, "Zonara.Net");
    }
}

// With no host configured, start-up stays silent and keeps the built-in provider. Only the
// explicit check raises a warning.
TEST_F(TimeZoneNetwork, WithoutAHostOnlyAnExplicitCheckComplains) {
    setNetSetting("TZDB Host", "");
    LibraryMessages recorder;
    EXPECT_EQ(setupTzdbProvider(false), TzdbSetupStatus::NoNewFile);
    EXPECT_TRUE(recorder.messages().empty()) << recorder.summary();
    EXPECT_EQ(TimeZoneServices::instance().provider(), ZoneProvider::builtIn());
    EXPECT_EQ(setupTzdbProvider(true), TzdbSetupStatus::NoNewFile);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].icon, ZRNET_ICON_WARNING);
}

TEST_F(TimeZoneNetwork, ADamagedFileOnDiskLeavesTheBuiltInDatabase) {
    // The content starts with text that looks like a header, so the file must be rejected by
    // reading further in, not by the first bytes alone.
    writeFile("TZDB2099A.nzd", "ZRTZDB1\nnot really");
    LibraryMessages recorder;
    EXPECT_EQ(setupTzdbProvider(false), TzdbSetupStatus::NoNewFile);
    EXPECT_EQ(TimeZoneServices::instance().provider(), ZoneProvider::builtIn());
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].text.rfind("Error in SetupTZDBProvider: ", 0), 0u);
}

TEST_F(TimeZoneNetwork, ExportLoadsTheFileIntoTheLibrary) {
    writeFile("TZDB2099A.nzd", markerDatabase("2099a"));
    // The exported entry point is called with 0, and the assertions check that it makes no request
    // and loads the file from disk.
    EXPECT_EQ(SetupTZDBProvider(0), 0);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_DOUBLE_EQ(GetTimeZoneOffsetFromUTC(u"Zonara/Marker"), 3.5);
    // The Unix-time conversion keeps to the built-in database.
    char16_t* text = UnixUtcToTimezone(0, u"Zonara/Marker", 1);
    ASSERT_NE(text, nullptr);
    // An empty result shows that this conversion does not know the marker zone, which exists only
    // in the loaded file. The returned buffer is released with CoTaskMemFree.
    EXPECT_EQ(text[0], u'\0');
    CoTaskMemFree(text);
}

// Formats an HTTP Date header value with a two-digit day and a zero-padded time. The weekday
// indexes the array from Sunday, and the month is one-based, hence month - 1. For example, 0 gives
// "Thu, 01 Jan 1970 00:00:00 GMT".
std::string httpDate(int64_t unixSeconds) {
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const CivilDateTime c = civilFromSeconds(unixSeconds);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[c.weekday], c.day,
                  months[c.month - 1], c.year, c.hour, c.minute, c.second);
    return buf;
}

TEST_F(TimeZoneNetwork, ClockAdjustmentIsMeasuredOnceUnlessForced) {
    setNetSetting("Clock Reference Host", server.baseUrl());
    const int64_t now = utcNowMillis() / 1000;
    // The server claims a time two hours ahead. The upper-case header name checks that the header
    // is found regardless of case.
    server.route("/", {.body = "ok", .extraHeaders = "DATE: " + httpDate(now + 2 * 3600) + "\r\n"});
    auto& services = TimeZoneServices::instance();
    EXPECT_NEAR(services.utcAdjustHours(false), 2.0, 0.01);
    server.route("/", {.body = "ok", .extraHeaders = "Date: " + httpDate(now + 3600) + "\r\n"});
    // The unforced call returns the first result even though the server now reports one hour, and
    // the request count confirms no new request went out.
    EXPECT_NEAR(services.utcAdjustHours(false), 2.0, 0.01); // cached
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_NEAR(services.utcAdjustHours(true), 1.0, 0.01);
    EXPECT_EQ(server.requests().size(), 2u);

    // Each case must give 0: a difference under 36 seconds, a server behind the computer, a day
    // that is not two digits, and a weekday that does not match the date.
    const struct {
        const char* name;
        std::string date;
    } zeroCases[] = {
        {"within 36 seconds", httpDate(now + 20)},
        {"computer clock ahead", httpDate(now - 3600)},
        {"not the exact pattern", "Mon, 1 Jan 2024 00:00:00 GMT"},
        {"wrong day name", "Mon, 02 Jan 2024 00:00:00 GMT"},
    };
    for (const auto& c : zeroCases) {
        server.route("/", {.body = "ok", .extraHeaders = "Date: " + c.date + "\r\n"});
        EXPECT_DOUBLE_EQ(services.utcAdjustHours(true), 0.0) << c.name;
    }
    server.route("/", {.hang = true});
    setNetSetting("Time Zone Timeout", "0.3");
    // A hanging server with a 0.3-second timeout gives 0. That failed result is then cached like a
    // successful one, so the unforced call sends nothing.
    EXPECT_DOUBLE_EQ(services.utcAdjustHours(true), 0.0);
    const size_t before = server.requests().size();
    EXPECT_DOUBLE_EQ(services.utcAdjustHours(false), 0.0); // the failure is not retried
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(TimeZoneNetwork, GeoNamesTimezone) {
    setNetSetting("GeoNames Host", server.baseUrl());
    setNetSetting("GeoNames Account", "zonara test");
    server.route("/timezoneJSON",
                 {200, R"({"sunrise":"2024-06-04 05:12","lng":16.37,"countryCode":"AT",)"
                       R"("timezoneId":"Europe/Vienna","dstOffset":2,"lat":48.2})"});
    auto& services = TimeZoneServices::instance();
    // The reply carries other fields around timezoneId, so only that field is taken from it.
    EXPECT_EQ(services.geoNamesTimezone("48.2", "16.37"), "Europe/Vienna");
    EXPECT_EQ(server.requestTargets().back(),
              "/timezoneJSON?lat=48.2&lng=16.37&username=zonara%20test");
    // Coordinates cannot add query keys of their own.
    services.geoNamesTimezone("1&username=other", "2");
    EXPECT_EQ(server.requestTargets().back(),
              "/timezoneJSON?lat=1%26username%3Dother&lng=2&username=zonara%20test");

    const size_t before = server.requests().size();
    EXPECT_EQ(services.geoNamesTimezone("{0}", "1"), ""); // a brace fails before any request
    EXPECT_EQ(server.requests().size(), before);

    // An identifier the provider does not know gives an empty result, as do a body that is not
    // JSON, a 500 status despite a valid body, and an empty account.
    server.route("/timezoneJSON", {200, R"({"timezoneId":"Mars/Olympus_Mons"})"});
    EXPECT_EQ(services.geoNamesTimezone("1", "2"), "");
    server.route("/timezoneJSON", {200, "not json"});
    EXPECT_EQ(services.geoNamesTimezone("1", "2"), "");
    server.route("/timezoneJSON", {500, R"({"timezoneId":"Europe/Vienna"})"});
    EXPECT_EQ(services.geoNamesTimezone("1", "2"), "");
    setNetSetting("GeoNames Account", "");
    EXPECT_EQ(services.geoNamesTimezone("48.2", "16.37"), "");
}

} // namespace
} // namespace zonara::net::tz
