#pragma once
// Runs the program entry in-process against a private registry, data folder, lock folder and
// an offscreen screen layout, with a fake wall clock and recorded message boxes.

#include "AppTestSupport.h"
#include "app/ZonaraMain.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "render/CloudImageDownload.h"
#include "services/ServiceSettings.h"
#include "support/PrivateFolders.h"
#include "support/ScopedEnv.h"
#include "weather/WeatherServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace zonara::test {

struct TScreenSpec {
    int x, y, width, height;
};

// Processes events until pred holds or timeoutMs passed; returns pred().
inline bool WaitUntil(const std::function<bool()>& pred, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!pred() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

// The settings tree exists already, so no first-run location lookup is made; a lookup
// would go to a closed loopback port anyway.
inline void WriteQuietSettingsTree() {
    auto key = platform::RegKey::create(platform::RegRoot::CurrentUser,
                                        "Software\\Kestrelworks\\Zonara ScreenSaver\\Services");
    if (!key || !key->writeString("IPAPI URL", "http://127.0.0.1:9/") || !key->flush())
        throw std::runtime_error("cannot write the test registry");
}

inline std::string OffscreenPlatform(const std::filesystem::path& folder,
                                     const std::vector<TScreenSpec>& screens) {
    const auto file = folder / "screens.json";
    std::ofstream out(file);
    out << "{\"screens\": [";
    for (size_t i = 0; i < screens.size(); ++i) {
        const TScreenSpec& s = screens[i];
        out << (i ? "," : "") << "{\"name\": \"S" << i << "\", \"x\": " << s.x << ", \"y\": " << s.y
            << ", \"width\": " << s.width << ", \"height\": " << s.height
            << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}";
    }
    out << "]}";
    return "offscreen:configfile=" + file.string();
}

class SaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_env.set("XDG_RUNTIME_DIR", (m_folders.root() / "run").string())
            .set("XSCREENSAVER_WINDOW", std::nullopt);
        std::filesystem::create_directories(m_folders.root() / "run");
        std::filesystem::permissions(m_folders.root() / "run", std::filesystem::perms::owner_all);
        std::filesystem::create_directories(m_folders.root() / "cwd");
        m_oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(m_folders.root() / "cwd");
        WriteQuietSettingsTree();
        useScreens({{0, 0, 320, 200}});
    }
    void TearDown() override { std::filesystem::current_path(m_oldCwd); }

    // Points the Tomorrow.io and cloud services at serverUrl and writes a Tomorrow.io weather
    // cache from the fixtures, `age` old.
    void useWeatherServicesAndCache(const std::string& serverUrl, std::chrono::seconds age) {
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, kServiceSettingsKey);
        ASSERT_TRUE(key);
        ASSERT_TRUE(key->writeString(std::string(kTomorrowIoUrlSetting), serverUrl));
        ASSERT_TRUE(key->writeString(std::string(kCloudImageUrlSetting), serverUrl));
        ASSERT_TRUE(key->flush());
        const auto folder = m_folders.root() / "data" / "Zonara";
        std::filesystem::create_directories(folder);
        for (const auto& [name, fixture] :
             {std::pair{"WeatherCacheTIO.cc", "tio_current.json"},
              std::pair{"WeatherCacheTIO.fc", "tio_daily.json"},
              std::pair{"WeatherCacheTIO.json", "tio_current.json"}}) {
            std::ifstream in(std::string(ZONARA_TEST_DATA_DIR) + "/weather/" + fixture,
                             std::ios::binary);
            std::ofstream(folder / name, std::ios::binary) << in.rdbuf();
            std::filesystem::last_write_time(folder / name,
                                             std::filesystem::file_time_type::clock::now() - age);
        }
    }

    void useScreens(const std::vector<TScreenSpec>& screens) {
        m_env.set("QT_QPA_PLATFORM", OffscreenPlatform(m_folders.root(), screens));
    }

    // Runs the entry with the arguments; scenario runs inside the event loop once the window
    // is up and must end with the window closed. A watchdog ends a run still going after
    // watchdogMs (two minutes unless a test sets it) with 99.
    int run(std::vector<std::string> arguments, std::function<void(TMainForm&)> scenario = {}) {
        arguments.insert(arguments.begin(), "zonarascr");
        std::vector<char*> argv;
        for (std::string& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(arguments.size());

        TZonaraHooks hooks;
        hooks.configureForm = [this](TMainForm::TOptions& options) {
            options.clock = clock.reader();
            options.environment = quietMachine();
            options.steps = steps;
            options.adjustSettingsForTesting = adjustSettings;
        };
        hooks.createPreferences = createPreferences;
        hooks.formCreated = [this, scenario](TMainForm& form) {
            formCreated = true;
            QTimer::singleShot(watchdogMs, &form, [] { QCoreApplication::exit(99); });
            if (scenario)
                QTimer::singleShot(0, &form, [&form, scenario] {
                    scenario(form);
                    if (form.isVisible())
                        form.close();
                });
        };
        const platform::ScopedMessageSinkForTesting sink([this](const platform::MessageRequest& r) {
            messages.push_back(r.text);
            return platform::MessageResult::Ok;
        });
        return ZonaraMain(argc, argv.data(), hooks);
    }

    static TSettingsEnvironment quietMachine() {
        TSettingsEnvironment env;
        env.isFontInstalled = [](const std::string&) {
            return true;
        };
        env.monitorCount = [] {
            return 1;
        };
        env.locationFromIP = [] {
            return std::string();
        };
        return env;
    }

    // One tick of the saver's timer at a time the test chooses.
    static void TickAt(TMainForm& form, TFakeClock& clock, double when) {
        clock.now = when;
        form.mainTimer().ProcessTick();
    }

    static void MoveMouse(TMainForm& form, QPoint global) {
        QMouseEvent move(QEvent::MouseMove, QPointF(form.mapFromGlobal(global)), QPointF(global),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &move);
    }
    static void Press(TMainForm& form, Qt::MouseButton button) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &press);
    }

    PrivateFolders m_folders;
    ScopedEnv m_env;
    std::filesystem::path m_oldCwd;
    TFakeClock clock;
    TFrameSteps steps;
    std::function<void(TSettings&)> adjustSettings;
    std::vector<std::string> messages;
    bool formCreated = false;
    // The preferences dialog of configure mode; empty: the program's own.
    std::function<std::unique_ptr<QWidget>(uint32_t parentWnd)> createPreferences;
    int watchdogMs = 120000;
};

} // namespace zonara::test
