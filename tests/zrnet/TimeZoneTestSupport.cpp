#include "zrnet/TimeZoneTestSupport.h"

#include "platform/Registry.h"
#include "zrnet/NetSettings.h"
#include "zrnet/ZRNet.h"
#include "zrnet/tz/CivilTime.h"
#include "zrnet/tz/TimeZoneServices.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <unistd.h>

namespace zonara::net::tz::testing {
namespace {

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

void putI64(std::vector<uint8_t>& out, int64_t v) {
    putU32(out, static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
    putU32(out, static_cast<uint32_t>(v));
}

void appendBlock(std::vector<uint8_t>& out, const TzifSpec& spec, int version, bool wide) {
    std::vector<std::pair<int64_t, uint8_t>> transitions;
    for (const auto& t : spec.transitions)
        if (wide || (t.first >= INT32_MIN && t.first <= INT32_MAX))
            transitions.push_back(t);
    std::string chars;
    std::vector<uint8_t> abbrIndex;
    for (const auto& type : spec.types) {
        abbrIndex.push_back(static_cast<uint8_t>(chars.size()));
        chars += type.abbreviation;
        chars += '\0';
    }
    out.insert(out.end(), {'T', 'Z', 'i', 'f'});
    out.push_back(version == 1 ? 0 : static_cast<uint8_t>('0' + version));
    out.insert(out.end(), 15, 0);
    putU32(out, 0);                                         // isutcnt
    putU32(out, 0);                                         // isstdcnt
    putU32(out, 0);                                         // leapcnt
    putU32(out, static_cast<uint32_t>(transitions.size())); // timecnt
    putU32(out, static_cast<uint32_t>(spec.types.size()));  // typecnt
    putU32(out, static_cast<uint32_t>(chars.size()));       // charcnt
    for (const auto& t : transitions) {
        if (wide)
            putI64(out, t.first);
        else
            putU32(out, static_cast<uint32_t>(static_cast<int32_t>(t.first)));
    }
    for (const auto& t : transitions)
        out.push_back(t.second);
    for (size_t i = 0; i < spec.types.size(); ++i) {
        putU32(out, static_cast<uint32_t>(spec.types[i].utOffsetSec));
        out.push_back(spec.types[i].isDst ? 1 : 0);
        out.push_back(abbrIndex[i]);
    }
    out.insert(out.end(), chars.begin(), chars.end());
}

std::vector<RecordedMessage> g_messages;
std::mutex g_messagesMutex;

void recordMessage(int32_t icon, const char16_t* caption, const char16_t* text) {
    auto narrow = [](const char16_t* s) {
        std::string out;
        for (; s && *s; ++s)
            out += static_cast<char>(*s < 0x80 ? *s : '?');
        return out;
    };
    std::lock_guard lock(g_messagesMutex);
    g_messages.push_back({icon, narrow(caption), narrow(text)});
}

// The executable holds the core statically and libZRNet.so holds its own copy: set both.
void setMessageHandlers(ZRNetMessageHandler handler) {
    ZRNetSetMessageHandler(handler);
    if (void* library = dlopen("libZRNet.so", RTLD_NOW | RTLD_NOLOAD)) {
        using Setter = void (*)(ZRNetMessageHandler);
        if (auto setter = reinterpret_cast<Setter>(dlsym(library, "ZRNetSetMessageHandler")))
            setter(handler);
        dlclose(library);
    }
}

constexpr const char* kIsolated[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME"};

} // namespace

std::vector<uint8_t> buildTzif(const TzifSpec& spec) {
    std::vector<uint8_t> out;
    appendBlock(out, spec, spec.version, false);
    if (spec.version == 1)
        return out;
    appendBlock(out, spec, spec.version, true);
    out.push_back('\n');
    out.insert(out.end(), spec.footer.begin(), spec.footer.end());
    out.push_back('\n');
    return out;
}

int64_t utc(int year, int month, int day, int hour, int minute, int second) {
    return daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

void IsolatedTimeZoneTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zonara-tz-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    for (const char* name : kIsolated) {
        if (const char* old = std::getenv(name))
            m_saved.emplace_back(name, old);
        else
            m_unset.emplace_back(name);
    }
    setenv("HOME", m_root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (m_root + "/etc").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_root + "/data").c_str(), 1);
    TimeZoneServices::instance().resetForTestOnly();
}

void IsolatedTimeZoneTest::TearDown() {
    TimeZoneServices::instance().resetForTestOnly();
    for (const auto& [name, value] : m_saved)
        setenv(name.c_str(), value.c_str(), 1);
    for (const auto& name : m_unset)
        unsetenv(name.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void IsolatedTimeZoneTest::setNetSetting(std::string_view name, std::string_view value) {
    auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, kNetSettingsKey);
    ASSERT_TRUE(key.has_value());
    ASSERT_TRUE(key->writeString(name, value));
    ASSERT_TRUE(key->flush());
}

std::string IsolatedTimeZoneTest::databaseFolder() const {
    return m_root + "/data/Zonara";
}

MessageRecorder::MessageRecorder() {
    std::lock_guard lock(g_messagesMutex);
    g_messages.clear();
    setMessageHandlers(&recordMessage);
}

MessageRecorder::~MessageRecorder() {
    setMessageHandlers(nullptr);
}

std::vector<RecordedMessage> MessageRecorder::messages() const {
    std::lock_guard lock(g_messagesMutex);
    return g_messages;
}

std::string MessageRecorder::summary() const {
    std::string out;
    for (const auto& m : messages())
        out += m.caption + ": " + m.text + "\n";
    return out.empty() ? "(no messages)" : out;
}

TestHttpServer::TestHttpServer()
    : m_server([this](const test::HttpTestRequest& request) { return answer(request); }) {}

void TestHttpServer::route(const std::string& path, Reply reply) {
    std::lock_guard lock(m_mutex);
    m_routes[path] = std::move(reply);
}

std::string TestHttpServer::baseUrl() const {
    return m_server.url("");
}

std::vector<std::string> TestHttpServer::requestedTargets() const {
    std::vector<std::string> targets;
    for (const auto& request : m_server.requests())
        targets.push_back(request.target());
    return targets;
}

test::HttpTestReply TestHttpServer::answer(const test::HttpTestRequest& request) {
    const std::string target = request.target();
    Reply reply;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_routes.find(target.substr(0, target.find('?')));
        if (it != m_routes.end())
            reply = it->second;
        else
            reply.status = 404, reply.body = "not found";
    }
    test::HttpTestReply canned;
    canned.status = reply.status;
    canned.body = reply.body;
    for (const auto& [name, value] : reply.headers)
        canned.extraHeaders += name + ": " + value + "\r\n";
    if (reply.mode == Reply::Mode::Truncated) {
        canned.body.resize(canned.body.size() / 2);
        canned.cutShort = true;
    }
    canned.hang = reply.mode == Reply::Mode::Silent;
    return canned;
}

} // namespace zonara::net::tz::testing
