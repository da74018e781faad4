#pragma once
// For the suites that link the library: a recorder of its message boxes and a writer of its
// settings. A test executable holds the core statically and libZRNet.so holds its own copy,
// each with its own message handler: the recorder sets both, so that messages of core calls
// and of exports are both seen.

#include "platform/Registry.h"
#include "zrnet/NetSettings.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"

#include <cstdint>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zonara::test {

struct LibraryMessage {
    int32_t icon;
    std::string caption; // UTF-8
    std::string text;    // UTF-8
};

// Records every message box of the core and of libZRNet.so while alive.
class LibraryMessages {
public:
    LibraryMessages() {
        std::lock_guard lock(mutex());
        current() = this;
        setHandlers(&record);
    }
    ~LibraryMessages() {
        setHandlers(nullptr);
        std::lock_guard lock(mutex());
        current() = nullptr;
    }
    LibraryMessages(const LibraryMessages&) = delete;
    LibraryMessages& operator=(const LibraryMessages&) = delete;

    std::vector<LibraryMessage> messages() const {
        std::lock_guard lock(mutex());
        return m_messages;
    }
    // "caption: text" of each message.
    std::vector<std::string> lines() const {
        std::vector<std::string> lines;
        for (const LibraryMessage& message : messages())
            lines.push_back(message.caption + ": " + message.text);
        return lines;
    }
    // The lines one below another, for failure output.
    std::string summary() const {
        std::string out;
        for (const std::string& line : lines())
            out += line + "\n";
        return out.empty() ? "(no messages)" : out;
    }
    void clear() {
        std::lock_guard lock(mutex());
        m_messages.clear();
    }

private:
    static std::mutex& mutex() {
        static std::mutex guard;
        return guard;
    }
    static LibraryMessages*& current() {
        static LibraryMessages* recorder = nullptr;
        return recorder;
    }
    static void record(int32_t icon, const char16_t* caption, const char16_t* text) {
        std::lock_guard lock(mutex());
        if (LibraryMessages* recorder = current())
            recorder->m_messages.push_back(
                {icon, caption ? net::fromUtf16(caption) : "", text ? net::fromUtf16(text) : ""});
    }
    static void setHandlers(ZRNetMessageHandler handler) {
        ZRNetSetMessageHandler(handler);
        if (void* library = ::dlopen("libZRNet.so", RTLD_NOW | RTLD_NOLOAD)) {
            using Setter = void (*)(ZRNetMessageHandler);
            if (auto setter = reinterpret_cast<Setter>(::dlsym(library, "ZRNetSetMessageHandler")))
                setter(handler);
            ::dlclose(library);
        }
    }

    std::vector<LibraryMessage> m_messages;
};

// Stores a text value under the library's settings key in the current user's hive.
inline void setNetSetting(std::string_view name, std::string_view value) {
    auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, net::kNetSettingsKey);
    ASSERT_TRUE(key.has_value());
    ASSERT_TRUE(key->writeString(name, value));
    ASSERT_TRUE(key->flush());
}

} // namespace zonara::test
