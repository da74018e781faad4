#pragma once
// Helpers of the utility tests: temporary folders, scoped environment variables, a private
// registry for the library's settings, export results as UTF-8, and a tiny HTTP server on
// 127.0.0.1.

#include "platform/Registry.h"
#include "support/HttpTestServer.h"
#include "zrnet/NetSettings.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zonara::net::utiltest {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "zrutil-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return m_path; }
    fs::path operator/(std::string_view name) const { return m_path / name; }

private:
    fs::path m_path;
};

inline void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets (or with nullopt unsets) an environment variable until destroyed.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value) : m_name(std::move(name)) {
        if (const char* old = std::getenv(m_name.c_str()))
            m_old = old;
        if (value)
            ::setenv(m_name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// Gives the test an empty registry of its own (and keeps proxies away from loopback).
class PrivateRegistry {
public:
    PrivateRegistry()
        : m_config("XDG_CONFIG_HOME", (m_dir / "config").string()),
          m_configDirs("XDG_CONFIG_DIRS", (m_dir / "etc").string()),
          m_noProxy("no_proxy", "127.0.0.1,localhost"),
          m_noProxyUpper("NO_PROXY", "127.0.0.1,localhost") {}

    void set(std::string_view name, std::string_view value) {
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, kNetSettingsKey);
        ASSERT_TRUE(key.has_value());
        ASSERT_TRUE(key->writeString(name, value));
        ASSERT_TRUE(key->flush());
    }

private:
    TempDir m_dir;
    ScopedEnv m_config, m_configDirs, m_noProxy, m_noProxyUpper;
};

inline std::u16string u16(std::string_view utf8) {
    return toUtf16(utf8);
}

// Takes ownership of an export's text result.
inline std::string takeText(char16_t* text) {
    EXPECT_NE(text, nullptr);
    if (!text)
        return {};
    std::string utf8 = fromUtf16(text);
    CoTaskMemFree(text);
    return utf8;
}

// Records the library's message boxes while alive.
class MessageLog {
public:
    MessageLog() {
        instance() = this;
        ZRNetSetMessageHandler(&record);
    }
    ~MessageLog() {
        ZRNetSetMessageHandler(nullptr);
        instance() = nullptr;
    }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;
    std::vector<std::string> texts; // "caption: text"

private:
    static MessageLog*& instance() {
        static MessageLog* current = nullptr;
        return current;
    }
    static void record(int32_t, const char16_t* caption, const char16_t* text) {
        if (MessageLog* log = instance())
            log->texts.push_back(fromUtf16(caption) + ": " + fromUtf16(text));
    }
};

struct HttpExchange {
    std::string requestLine; // "GET /path?query HTTP/1.1"
    std::string headers;     // raw header block
};

struct CannedResponse {
    int status = 200;
    std::string body;
    std::string extraHeaders; // each ending in "\r\n"
    bool hang = false;        // never answer
};

inline CannedResponse cannedReply(int status, std::string body = {},
                                  std::string extraHeaders = {}) {
    return CannedResponse{status, std::move(body), std::move(extraHeaders), false};
}
inline CannedResponse noReply() {
    return CannedResponse{200, {}, {}, true};
}

// Serves one canned response per request, chosen by a handler; records every request.
class LoopbackHttpServer {
public:
    using Handler = std::function<CannedResponse(const HttpExchange&)>;

    explicit LoopbackHttpServer(Handler handler)
        : m_server([handler = std::move(handler)](const test::HttpTestRequest& request) {
              const CannedResponse response = handler(exchangeOf(request));
              test::HttpTestReply canned;
              canned.status = response.status;
              canned.body = response.body;
              canned.extraHeaders = response.extraHeaders;
              canned.hang = response.hang;
              return canned;
          }) {}

    std::string url(std::string_view path = "/") const { return m_server.url(path); }
    std::vector<HttpExchange> exchanges() const {
        std::vector<HttpExchange> exchanges;
        for (const auto& request : m_server.requests())
            exchanges.push_back(exchangeOf(request));
        return exchanges;
    }

private:
    static HttpExchange exchangeOf(const test::HttpTestRequest& request) {
        return {request.requestLine(), request.headers()};
    }

    test::HttpTestServer m_server;
};

// The path and query of a recorded request line.
inline std::string requestTarget(const HttpExchange& exchange) {
    const size_t start = exchange.requestLine.find(' ');
    const size_t end = exchange.requestLine.rfind(' ');
    if (start == std::string::npos || end <= start)
        return {};
    return exchange.requestLine.substr(start + 1, end - start - 1);
}

} // namespace zonara::net::utiltest
