#pragma once
// Shared by the encryption tests: a private registry (so no user or machine settings leak
// in) and a recorder for the library's message boxes.

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace zonara::net::testing {

// Points XDG_CONFIG_HOME, XDG_CONFIG_DIRS and HOME at a fresh temporary folder for the
// test's lifetime and restores them afterwards.
class IsolatedRegistryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Stores a text value of the library's settings key in the current user's hive.
    void setNetSetting(std::string_view name, std::string_view value);

private:
    std::string m_root;
    std::vector<std::pair<std::string, std::string>> m_savedEnvironment;
    std::vector<std::string> m_unsetEnvironment;
};

struct RecordedMessage {
    int32_t icon;
    std::u16string caption;
    std::u16string text;
};

// Installs a handler that records every message box until destroyed.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    const std::vector<RecordedMessage>& messages() const;
};

} // namespace zonara::net::testing
