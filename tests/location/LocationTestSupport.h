#pragma once
// Shared pieces of the location tests: private registry and folders, the service settings
// pointed at a loopback server, fixtures from tests/data/location.

#include "platform/Registry.h"
#include "services/ServiceSettings.h"
#include "settings/ZRSettings.h"
#include "support/HttpTestServer.h"
#include "support/PrivateFolders.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace zonara::test {

inline std::string locationFixture(const std::string& name) {
    std::ifstream in(std::string(ZONARA_TEST_DATA_DIR) + "/location/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty())
        ADD_FAILURE() << "missing fixture " << name;
    return text.str();
}

// The value of one query parameter of a request target, percent-decoded ("+" as space).
inline std::string queryValue(const std::string& target, const std::string& name) {
    const size_t query = target.find('?');
    if (query == std::string::npos)
        return {};
    std::string rest = target.substr(query + 1);
    std::stringstream parts(rest);
    std::string part;
    while (std::getline(parts, part, '&')) {
        const size_t eq = part.find('=');
        if (part.substr(0, eq) != name)
            continue;
        std::string raw = eq == std::string::npos ? "" : part.substr(eq + 1), value;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '+')
                value += ' ';
            else if (raw[i] == '%' && i + 2 < raw.size()) {
                value += char(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else
                value += raw[i];
        }
        return value;
    }
    return {};
}

class LocationTest : public PrivateFoldersTest {
protected:
    void SetUp() override {
        PrivateFoldersTest::SetUp();
        m_settings = std::make_unique<TSettings>(false, machine());
    }

    static TSettingsEnvironment machine() {
        TSettingsEnvironment env;
        env.isFontInstalled = [](const std::string&) {
            return true;
        };
        env.monitorCount = [] {
            return 1;
        };
        return env;
    }

    static void setService(std::string_view name, const std::string& value) {
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, kServiceSettingsKey);
        ASSERT_TRUE(key && key->writeString(std::string(name), value) && key->flush());
    }

    TSettings& settings() { return *m_settings; }

private:
    std::unique_ptr<TSettings> m_settings;
};

} // namespace zonara::test
