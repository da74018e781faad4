// A process replacing a file the program keeps (the settings, the time-zone database, the
// weather cache) is killed with SIGKILL at random moments. After every kill the file must be
// whole, the old version or the new one, and the program must start with it.

#include "platform/AtomicFile.h"
#include "platform/Registry.h"
#include "platform/RegistryHive.h"
#include "settings/ZRSettings.h"
#include "support/HttpTestServer.h"
#include "support/ScopedEnv.h"
#include "zrnet/tz/EmbeddedTzdb.h"
#include "zrnet/tz/TzdbUpdater.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <random>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zonara::test {
namespace {

namespace fs = std::filesystem;

// Each test starts and kills the writer this many times, and every file is checked after each
// kill, so a tear at any point in a replacement fails the test at that kill's number.
constexpr int kKills = 200;
// The key the writer fills in settings mode, with values V0 to V99; it must match the writer's key
// character for character or the check finds nothing.
constexpr const char* kDurabilityKey = "Software\\Kestrelworks\\Zonara ScreenSaver\\Durability";

// Reads the file in binary so the bytes come back exactly as stored; a file that cannot be opened
// gives an empty string.
std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Private XDG folders for the test and every child it starts.
class DurabilityTest : public ::testing::Test {
protected:
    // mkdtemp replaces the trailing XXXXXX of the writable buffer in place and returns null on
    // failure, so the constructor throws before any variable is changed. HOME and all four XDG
    // variables then point into the folder, so the test and every child it spawns read and write
    // only there.
    DurabilityTest() {
        std::string pattern = (fs::temp_directory_path() / "zonara-kill-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp");
        m_dir = pattern;
        m_env.set("XDG_CONFIG_HOME", (m_dir / "config").string())
            .set("XDG_DATA_HOME", (m_dir / "data").string())
            .set("XDG_CONFIG_DIRS", (m_dir / "etc").string())
            .set("XDG_CACHE_HOME", (m_dir / "cache").string())
            .set("HOME", m_dir.string());
    }
    // Removes the whole folder; failures are put into the error code and ignored, so a destructor
    // never throws.
    ~DurabilityTest() override {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    // Starts the writer, waits for its first complete replacement, lets it run a random
    // moment longer and kills it.
    void runAndKill(const std::vector<std::string>& arguments) {
        // O_CLOEXEC keeps the original pipe ends out of the child; there the write end exists only
        // as stdout, through the dup2 below.
        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        // The writer's error output is thrown away so it does not flood the test log over hundreds
        // of runs.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string program = std::string(ZONARA_BINARY_DIR) + "/bin/durability_writer";
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        ASSERT_EQ(spawned, 0) << program;

        char buffer[16] = {};
        pollfd ready{pipeFds[0], POLLIN, 0};
        // Waits up to 30 s for the writer's "ready\n", reading at most those 6 bytes. A read of 0,
        // meaning end-of-file from a child that exited, counts as not ready.
        const bool gotReady = ::poll(&ready, 1, 30000) == 1 && ::read(pipeFds[0], buffer, 6) > 0;
        ::close(pipeFds[0]);
        // The random pause only follows a complete first replacement, so the kill lands during a
        // later one while the file already exists.
        if (gotReady)
            std::this_thread::sleep_for(std::chrono::microseconds(m_delay(m_random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(gotReady) << "the writer never completed a first replacement";
        // The writer loops forever and returns only on a failure (codes 3 or 4 in settings mode),
        // so anything but a signal means it stopped on its own.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
    }

    // Files in a folder whose name starts with `stem` (the file and what its writers leave).
    static std::vector<fs::path> filesStartingWith(const fs::path& folder,
                                                   const std::string& stem) {
        // rfind(stem, 0) == 0 is a prefix test; an empty stem matches every entry in the folder.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind(stem, 0) == 0)
                found.push_back(entry.path());
        return found;
    }

    fs::path m_dir;
    ScopedEnv m_env;
    // A fixed seed gives the same delays on every run, so a failure at a given kill number can be
    // repeated.
    std::mt19937 m_random{20261214};
    // Up to 15 ms after the first replacement: several more replacements are under way by then.
    std::uniform_int_distribution<int> m_delay{0, 15000};
};

// A key written before any writer runs must survive every kill, which shows a replacement never
// loses the parts of the hive it does not touch.
TEST_F(DurabilityTest, KilledSettingsWriterLeavesAWholeHive) {
    {
        auto kept = platform::RegKey::create(platform::RegRoot::CurrentUser,
                                             "Software\\Kestrelworks\\Zonara ScreenSaver\\Kept");
        ASSERT_TRUE(kept && kept->writeString("Mine", "written before") && kept->flush());
    }
    const fs::path hiveFile = platform::hivePath(platform::RegRoot::CurrentUser);
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_NO_FATAL_FAILURE(runAndKill({"settings"}));

        // The hive bytes are parsed straight from the file. The streamed message is built only
        // when the assertion fails, so front() is never called on an empty list.
        const platform::hive::Hive hive = platform::hive::parse(readWhole(hiveFile));
        ASSERT_TRUE(hive.damage.empty()) << hive.damage.front().reason;
        auto kept = platform::RegKey::open(platform::RegRoot::CurrentUser,
                                           "Software\\Kestrelworks\\Zonara ScreenSaver\\Kept");
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->readString("Mine"), "written before");
        auto written = platform::RegKey::open(platform::RegRoot::CurrentUser, kDurabilityKey);
        ASSERT_TRUE(written);
        // Each writer generation stores one text in all 100 values, so any value that differs from
        // V0 means the file mixes two generations.
        const std::optional<std::string> first = written->readString("V0");
        ASSERT_TRUE(first);
        for (int i = 1; i < 100; ++i)
            ASSERT_EQ(written->readString("V" + std::to_string(i)), first) << "torn at V" << i;
    }
    // The program starts with what is left, and killed writers leave no litter behind.
    TSettingsEnvironment machine;
    machine.monitorCount = [] {
        return 1;
    };
    TSettings settings(false, machine);
    // The settings must load from whatever the kills left, without throwing.
    EXPECT_NO_THROW(settings.LoadRegistrySettings());
    settings.SaveRegistrySettingsAll();
    // The check comes after one more save, so by then no file named like the hive plus ".tmp" may
    // remain from any killed writer.
    EXPECT_EQ(filesStartingWith(hiveFile.parent_path(), hiveFile.filename().string() + ".tmp"),
              std::vector<fs::path>{});
}

TEST_F(DurabilityTest, KilledTimeZoneUpdateLeavesAUsableDatabase) {
    std::atomic<int> published{0};
    const auto database = net::tz::embeddedTzdbBytes();
    const std::string databaseBytes(reinterpret_cast<const char*>(database.data()),
                                    database.size());
    // The server handler reads and bumps the counter through std::atomic. latest.txt names a new
    // file on each call, and every other target gets the embedded database, so each download is a
    // valid database under a fresh name.
    HttpTestServer server([&](const HttpTestRequest& request) {
        HttpTestReply reply;
        if (request.target() == "/tzdb/latest.txt") {
            char name[32];
            // The counter is padded to six digits, for example 7 becomes tzdb000007.nzd, so
            // comparing names also orders them by publication; the newest pick below relies on
            // this.
            std::snprintf(name, sizeof name, "tzdb%06d.nzd", ++published);
            reply.body = "http://127.0.0.1:" + std::to_string(server.port()) + "/tzdb/" + name;
        } else {
            reply.body = databaseBytes;
            reply.contentType = "application/octet-stream";
        }
        return reply;
    });
    {
        // Points the updater at the local server; the writer child reads this setting from the
        // shared hive.
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser,
                                            "Software\\Kestrelworks\\ZRNet");
        ASSERT_TRUE(
            key &&
            key->writeString("TZDB Host", "http://127.0.0.1:" + std::to_string(server.port())) &&
            key->flush());
    }
    // The folder under XDG_DATA_HOME where the updater keeps databases and partial downloads.
    const fs::path folder = m_dir / "data" / "Zonara";
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_NO_FATAL_FAILURE(runAndKill({"tzdb"}));
        std::vector<fs::path> databases;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".nzd")
                databases.push_back(entry.path());
        ASSERT_FALSE(databases.empty());
        // Every database file present after a kill must load, not just the newest.
        for (const auto& file : databases)
            EXPECT_NO_THROW(net::tz::loadTzdbFile(file, true)) << file;
    }
    // Started without a host, the program takes the newest database and removes the rest,
    // and partial downloads once they are old.
    {
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser,
                                            "Software\\Kestrelworks\\ZRNet");
        // An empty host means the next setup cannot download, so it has to work with the files
        // already on disk.
        ASSERT_TRUE(key && key->writeString("TZDB Host", "") && key->flush());
    }
    fs::path newest;
    // Among database files the largest path is the newest, by the zero-padded names; every other
    // file is backdated two hours so it counts as an old partial download.
    for (const auto& file : filesStartingWith(folder, "")) {
        if (file.extension() == ".nzd")
            newest = std::max(newest, file);
        else
            fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    EXPECT_EQ(net::tz::setupTzdbProvider(false), net::tz::TzdbSetupStatus::NoNewFile);
    // The folder must end up holding only the newest database.
    EXPECT_EQ(filesStartingWith(folder, ""), std::vector<fs::path>{newest});
}

TEST_F(DurabilityTest, KilledWeatherDownloadLeavesWholeDocuments) {
    // Two versions of each document: the writer gets them alternately.
    const std::vector<std::string> currents = {R"({"name":"A","main":{"temp":1.5}})",
                                               R"({"name":"B","main":{"temp":-7.25}})"};
    // The padding of 20000 and 30000 characters gives the two versions different lengths and makes
    // each write long enough for kills to hit it.
    const std::vector<std::string> forecasts = {
        R"({"list":[{"dt":1,"main":{"temp":2}}],"note":")" + std::string(20000, 'a') + "\"}",
        R"({"list":[{"dt":2,"main":{"temp":3}}],"note":")" + std::string(30000, 'b') + "\"}"};
    std::atomic<int> served{0};
    HttpTestServer server([&](const HttpTestRequest& request) {
        HttpTestReply reply;
        // Requests are served two at a time per version: served 0 and 1 give version 0, 2 and 3
        // give 1, and 4 and 5 give 0 again.
        const int version = (served++ / 2) % 2;
        reply.body = request.target() == "/current" ? currents[version] : forecasts[version];
        reply.contentType = "application/json";
        return reply;
    });
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
    // The writer derives the .cc and .fc file names from this path.
    const fs::path cache = m_dir / "Weather.json";
    // Compares parsed JSON, so only content matters and not formatting. A truncated file makes
    // parse throw, which the ASSERT_NO_THROW below reports.
    const auto sameDocument = [](const fs::path& file, const std::vector<std::string>& versions) {
        const nlohmann::json stored = nlohmann::json::parse(readWhole(file));
        for (const auto& version : versions)
            if (stored == nlohmann::json::parse(version))
                return true;
        return false;
    };
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_NO_FATAL_FAILURE(
            runAndKill({"weather", base + "/current", base + "/forecast", cache.string()}));
        // The .cc file must hold a whole current document, the .fc file a whole forecast, and the
        // main cache file one of the current versions.
        ASSERT_NO_THROW({
            EXPECT_TRUE(sameDocument(fs::path(cache).replace_extension(".cc"), currents));
            EXPECT_TRUE(sameDocument(fs::path(cache).replace_extension(".fc"), forecasts));
            EXPECT_TRUE(sameDocument(cache, currents));
        });
    }
}

TEST_F(DurabilityTest, KilledAtomicReplacementLeavesAWholeFile) {
    const fs::path file = m_dir / "replaced.txt";
    // Takes the text up to and including the first newline as the line and requires exactly 20000
    // copies of it. With no newline, find gives npos, npos + 1 wraps to 0, and the empty line
    // fails the size check. For example, "generation 4211-0\n" is 18 bytes, so a whole file is
    // 360000 bytes.
    const auto isOneGeneration = [](const std::string& content) {
        const std::string first = content.substr(0, content.find('\n') + 1);
        if (first.size() < 2 || content.size() != first.size() * 20000)
            return false;
        for (size_t at = 0; at < content.size(); at += first.size())
            if (content.compare(at, first.size(), first) != 0)
                return false;
        return true;
    };
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_NO_FATAL_FAILURE(runAndKill({"atomic", file.string()}));
        ASSERT_TRUE(isOneGeneration(readWhole(file)));
    }
    // What the killed writers left is theirs alone and goes with one sweep.
    platform::removeAbandonedTemporaries(file);
    EXPECT_EQ(filesStartingWith(m_dir, "replaced.txt"), std::vector<fs::path>{file});
}

} // namespace
} // namespace zonara::test
