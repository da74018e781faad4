/*
 * Implements the fixture and recorder of the encryption tests. SetUp makes a temporary folder with
 * mkdtemp, remembers each of the three configuration variables or that it was unset, and points
 * all three into the folder; TearDown restores them and deletes the folder. setNetSetting writes
 * one text value to the current user's hive and asserts each step. MessageRecorder clears one
 * global list and installs recordMessage as the message handler, so every recorder shares that
 * list and the newest one starts it empty.
 */
#include "zrnet/CryptoTestSupport.h"

#include "platform/Registry.h"
#include "zrnet/NetSettings.h"
#include "zrnet/ZRNet.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

namespace zonara::net::testing {
namespace {

// Their old values are saved in SetUp before they are overwritten.
constexpr const char* kIsolatedVariables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "HOME"};

std::vector<RecordedMessage> g_recorded;

void recordMessage(int32_t icon, const char16_t* caption, const char16_t* text) {
    // A null caption or text is stored as empty.
    g_recorded.push_back({icon, caption ? caption : u"", text ? text : u""});
}

// test_zrnet links the core statically and libZRNet.so as well, so each holds its own
// handler: set both, so that messages of core calls and of exports are both seen.
void setMessageHandlers(ZRNetMessageHandler handler) {
    ZRNetSetMessageHandler(handler);
    // RTLD_NOLOAD returns a handle only if the library is already loaded and never loads it;
    // dlclose then drops the extra reference that dlopen took.
    if (void* library = dlopen("libZRNet.so", RTLD_NOW | RTLD_NOLOAD)) {
        using Setter = void (*)(ZRNetMessageHandler);
        if (auto setter = reinterpret_cast<Setter>(dlsym(library, "ZRNetSetMessageHandler")))
            setter(handler);
        dlclose(library);
    }
}

} // namespace

void IsolatedRegistryTest::SetUp() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zonara-crypto-XXXXXX").string();
    // mkdtemp replaces the X's in place, which is why the writable buffer of the string is passed.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    for (const char* name : kIsolatedVariables) {
        if (const char* old = std::getenv(name))
            m_savedEnvironment.emplace_back(name, old);
        else
            m_unsetEnvironment.emplace_back(name);
    }
    setenv("HOME", m_root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (m_root + "/etc").c_str(), 1);
}

void IsolatedRegistryTest::TearDown() {
    for (const auto& [name, value] : m_savedEnvironment)
        setenv(name.c_str(), value.c_str(), 1);
    for (const auto& name : m_unsetEnvironment)
        unsetenv(name.c_str());
    // The error_code overload keeps TearDown from throwing if the folder cannot be removed.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void IsolatedRegistryTest::setNetSetting(std::string_view name, std::string_view value) {
    auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, kNetSettingsKey);
    ASSERT_TRUE(key.has_value());
    ASSERT_TRUE(key->writeString(name, value));
    ASSERT_TRUE(key->flush());
}

MessageRecorder::MessageRecorder() {
    g_recorded.clear();
    setMessageHandlers(&recordMessage);
}

MessageRecorder::~MessageRecorder() {
    ZRNetSetMessageHandler(nullptr);
}

const std::vector<RecordedMessage>& MessageRecorder::messages() const {
    return g_recorded;
}

} // namespace zonara::net::testing
