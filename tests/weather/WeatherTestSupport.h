/*
 * Gives each weather test its own state. The fixture constructor clears the global weather record,
 * the pending flags, the XML document and the day-part store, sets TZ and a fixed clock, and then
 * builds a TSettings filled with one city. The helpers write service settings to the registry,
 * write cache files and load XML for the code under test to read; tests set these after
 * construction. Every message box goes to m_sink, which stores the request and answers Ok, so
 * tests can count notices by their opening text.
 */
#pragma once
// Shared pieces of the weather tests: a private registry, data folder, clock and time zone
// per test, fixtures from tests/data/weather, and a capture of the weather notices.

#include "astro/Sun.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "services/ServiceSettings.h"
#include "settings/ZRSettings.h"
#include "support/PrivateFolders.h"
#include "support/ScopedEnv.h"
#include "weather/WeatherModel.h"
#include "weather/WeatherParsers.h"
#include "weather/WeatherProviders.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace zonara::test {

// 2026-12-14 15:00 UTC, 10:00 in Montréal (EST, UTC-5).
inline constexpr double kMondayTenAmUtc = 46370.0 + 15.0 / 24.0;

// Whole days plus a fraction of a day, counted from day 14. Example: utcAt(14, 15) = 46370 +
// 15/24, the same as kMondayTenAmUtc, and utcAt(15, 9, 30) = 46371 + 9.5/24.
inline double utcAt(int day, int hour, int minute = 0) {
    return 46370.0 + (day - 14) + (hour + minute / 60.0) / 24.0; // 46370 = 2026-12-14
}

// Reads the whole file as bytes. A missing file and an empty file are both recorded as a failure,
// and the function returns "" so the test still runs to the end.
inline std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(ZONARA_TEST_DATA_DIR) + "/weather/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty())
        ADD_FAILURE() << "missing fixture " << name;
    return text.str();
}

// Replaces any earlier content, because of trunc.
inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class WeatherTest : public ::testing::Test {
protected:
    WeatherTest()
        : m_clock(kMondayTenAmUtc), m_sink([this](const platform::MessageRequest& request) {
              m_messages.push_back(request);
              return platform::MessageResult::Ok;
          }) {
        // TZ must be set before tzset, so that local-time conversions in the C library use this
        // zone.
        m_env.set("TZ", "America/Toronto");
        tzset();
        // The globals are reset before the settings exist, so nothing from an earlier test is seen
        // while TSettings is built.
        WeatherData = TWeatherAPIRec{};
        WeatherRefreshPending = WeatherDownloadPending = false;
        WeatherXMLDoc.reset();
        ClearWeatherCompanyDayPartStoreForTesting();
        TSettingsEnvironment machine;
        // The settings see a machine with one monitor.
        machine.monitorCount = [] {
            return 1;
        };
        m_settings = std::make_unique<TSettings>(false, machine);
        settings().FWeatherCityName = "Montréal, CA";
        settings().FWeatherCityCode = "6077243";
        settings().FWeatherCityLatitude = 45.4501;
        settings().FWeatherCityLongitude = -73.6391;
        settings().FWeatherCityTimezone = "America/Toronto";
        settings().FWeatherUnitsIdx = 1;
        settings().FShowTime24 = false;
    }
    ~WeatherTest() override {
        WeatherXMLDoc.reset();
        tzset();
    }

    TSettings& settings() { return *m_settings; }

    // The ASSERT returns only from this helper, so the calling test carries on after a failed
    // write.
    void setServiceSetting(std::string_view name, const std::string& value) {
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, kServiceSettingsKey);
        ASSERT_TRUE(key && key->writeString(std::string(name), value) && key->flush());
    }

    // Points the companion files at a scratch cache and writes the documents there.
    void useDocuments(const std::string& current, const std::string& forecast) {
        // All three paths lie under this test's private folder. Only the current and forecast
        // files are written; the cache path is only set.
        WeatherCacheFile = (m_folders.root() / "WeatherCacheTest.json").string();
        WeatherCCFile = (m_folders.root() / "WeatherCacheTest.cc").string();
        WeatherFCFile = (m_folders.root() / "WeatherCacheTest.fc").string();
        writeFile(WeatherCCFile, current);
        writeFile(WeatherFCFile, forecast);
    }

    void useXml(const std::string& xml) {
        // Any earlier document is replaced.
        WeatherXMLDoc = std::make_unique<pugi::xml_document>();
        WeatherXMLDoc->load_string(xml.c_str());
    }

    // Messages whose text starts with `prefix`.
    int countMessages(const std::string& prefix) const {
        int count = 0;
        for (const auto& m : m_messages)
            count += m.text.rfind(prefix, 0) == 0;
        return count;
    }

    PrivateFolders m_folders; // the hives and data folders of this test
    ScopedEnv m_env;
    ScopedUtcNowOverride m_clock;
    std::vector<platform::MessageRequest> m_messages;
    // Declared after m_messages, so it is destroyed first, and its lambda can never push into a
    // vector that is already gone.
    platform::ScopedMessageSinkForTesting m_sink;
    std::unique_ptr<TSettings> m_settings;
};

} // namespace zonara::test
