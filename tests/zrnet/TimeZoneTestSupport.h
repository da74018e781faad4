#pragma once
// Shared by the time-zone tests: TZif bytes built in the test, a private registry and data
// folder, a recorder of the library's message boxes, and a small HTTP server on 127.0.0.1.

#include "support/HttpTestServer.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zonara::net::tz::testing {

struct TzifTypeSpec {
    int32_t utOffsetSec;
    bool isDst;
    std::string abbreviation;
};

struct TzifSpec {
    int version = 2;                                      // 1 writes the 32-bit block only
    std::vector<std::pair<int64_t, uint8_t>> transitions; // (Unix second, type index)
    std::vector<TzifTypeSpec> types;
    std::string footer;
};

// A well-formed TZif file of these types and transitions (the 32-bit block holds the
// transitions that fit).
std::vector<uint8_t> buildTzif(const TzifSpec& spec);

// Unix seconds of a UTC date-time.
int64_t utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Points HOME, XDG_CONFIG_HOME, XDG_CONFIG_DIRS and XDG_DATA_HOME at a fresh temporary folder
// and resets the time-zone services of the core for the test's lifetime.
class IsolatedTimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void setNetSetting(std::string_view name, std::string_view value);
    // <data home>/Zonara, the folder of the downloaded database.
    std::string databaseFolder() const;
    const std::string& root() const { return m_root; }

private:
    std::string m_root;
    std::vector<std::pair<std::string, std::string>> m_saved;
    std::vector<std::string> m_unset;
};

struct RecordedMessage {
    int32_t icon;
    std::string caption;
    std::string text;
};

// Records every message box of the core and of libZRNet.so until destroyed.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    std::vector<RecordedMessage> messages() const;
    std::string summary() const; // "caption: text" lines, for failure output
};

// A server on 127.0.0.1 with canned replies per path (the query is not matched).
class TestHttpServer {
public:
    struct Reply {
        Reply() = default;
        Reply(int status, std::string body,
              std::vector<std::pair<std::string, std::string>> headers = {})
            : status(status), body(std::move(body)), headers(std::move(headers)) {}
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        enum class Mode { Complete, Truncated, Silent } mode = Mode::Complete;
        // Truncated: announces the whole body, sends the first half, closes.
        // Silent: reads the request and never answers.
    };
    TestHttpServer();

    void route(const std::string& path, Reply reply);
    std::string baseUrl() const; // "http://127.0.0.1:<port>"
    int requestCount() const { return static_cast<int>(m_server.requests().size()); }
    std::vector<std::string> requestedTargets() const; // request targets in order

private:
    test::HttpTestReply answer(const test::HttpTestRequest& request);

    std::mutex m_mutex;
    std::map<std::string, Reply> m_routes;
    test::HttpTestServer m_server; // last: its thread stops before the routes go
};

} // namespace zonara::net::tz::testing
