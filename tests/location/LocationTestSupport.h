/*
 * Gives the location tests a fixture reader and a base fixture. The fixture runs the
 * private-folders setup first and then builds a new settings object for each test. It builds that
 * object from a fixed machine description, so the host's fonts and screens never change the
 * outcome. setService writes one value under the service settings key of the current user's
 * registry and checks that the write was flushed.
 */
#pragma once
// Shared pieces of the location tests: private registry and folders, the service settings
// pointed at a loopback server, fixtures from tests/data/location.

#include "platform/Registry.h"
#include "services/ServiceSettings.h"
#include "settings/ZRSettings.h"
#include "support/HttpTestServer.h"
#include "support/PrivateFolders.h"
#include "support/QueryValue.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace zonara::test {

// Reads the file as raw bytes; a missing file and an empty one both come back as an empty string
// with a non-fatal failure, so the calling test keeps running.
inline std::string locationFixture(const std::string& name) {
    std::ifstream in(std::string(ZONARA_TEST_DATA_DIR) + "/location/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty())
        ADD_FAILURE() << "missing fixture " << name;
    return text.str();
}

class LocationTest : public PrivateFoldersTest {
protected:
    void SetUp() override {
        PrivateFoldersTest::SetUp();
        m_settings = std::make_unique<TSettings>(false, machine());
    }

    // Every font counts as installed and exactly one monitor is reported.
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
        // ASSERT_TRUE inside a void helper leaves only this helper on failure, not the calling
        // test.
        ASSERT_TRUE(key && key->writeString(std::string(name), value) && key->flush());
    }

    TSettings& settings() { return *m_settings; }

private:
    std::unique_ptr<TSettings> m_settings;
};

} // namespace zonara::test
