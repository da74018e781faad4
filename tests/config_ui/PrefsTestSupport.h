/*
 * Prepares each preferences test with an offscreen Qt application shared by the whole run, a new
 * temporary root that the XDG variables point to, and a sink that records message boxes instead of
 * showing them. The registry file and the data folder therefore live under that root, and TearDown
 * removes them. dialog() builds the preferences dialog with fake monitors, a fake machine and a
 * recorder for opened URLs. savedSettings() reads the stored settings again, and hive() names the
 * registry file so that tests can compare its bytes. SetUp must run before any of these, since
 * they rely on m_root and on the environment it sets.
 */
#pragma once
// The preferences dialog under test: a private registry and data folder, an offscreen
// application, a scripted machine, recorded message boxes.

#include "config_ui/PrefsControls.h"
#include "config_ui/ZRPrefs.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zonara::test {

// One application for the whole run, never destroyed: Qt's input devices do not survive
// being torn down after main() has returned.
inline QApplication& TestApplication() {
    // The arguments are static because QApplication keeps references to argc and argv for as long
    // as it exists.
    static int argc = 1;
    static char name[] = "test_config_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Passing 0 as the overwrite flag leaves a platform already chosen in the environment
        // untouched.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Reads the whole file in binary mode; a file that cannot be opened gives an empty string.
inline std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        // mkdtemp replaces the XXXXXX with a unique name in place, which is why the pattern lives
        // in a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "zrprefs-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        // The XDG variables are overwritten for every test, so each test's registry and data start
        // empty under its own root.
        setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_root / "data").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (m_root / "etc").c_str(), 1);
        // Every message box is recorded in messages and answered with Ok, so no test blocks
        // waiting for a dialog.
        m_sink = std::make_unique<platform::ScopedMessageSinkForTesting>(
            [this](const platform::MessageRequest& r) {
                messages.push_back(r);
                return platform::MessageResult::Ok;
            });
    }
    // The sink is released first; owner permissions are then added back to the registry file in
    // case a test removed them, so that remove_all can delete everything, and any errors are
    // ignored.
    void TearDown() override {
        m_sink.reset();
        std::error_code error;
        std::filesystem::permissions(hive(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_root, error);
    }

    // A fake machine on which every font counts as installed and the monitor count is fixed.
    static TSettingsEnvironment machine(int monitors = 1) {
        TSettingsEnvironment env;
        env.isFontInstalled = [](const std::string&) {
            return true;
        };
        env.monitorCount = [monitors] {
            return monitors;
        };
        return env;
    }

    // Monitors of 1920 x 1080 side by side.
    static std::vector<QRect> monitors(int count) {
        // For example, a count of 2 gives rectangles at x = 0 and x = 1920.
        std::vector<QRect> rects;
        for (int i = 0; i < count; ++i)
            rects.emplace_back(i * 1920, 0, 1920, 1080);
        return rects;
    }

    // An empty monitor list is filled with count side-by-side monitors, the machine's monitor
    // count is made to match the list, and opened URLs are recorded unless the caller supplied its
    // own handler.
    std::unique_ptr<TZRPrefsF> dialog(int monitorCount = 1, TPrefsEnvironment env = {}) {
        if (env.monitors.empty())
            env.monitors = monitors(monitorCount);
        env.settings = machine(int(env.monitors.size()));
        if (!env.openUrl)
            env.openUrl = [this](const std::string& url) {
                openedUrls.push_back(url);
                return true;
            };
        return std::make_unique<TZRPrefsF>(0, std::move(env));
    }

    // Settings as the saver reads them from the registry now.
    TSettings savedSettings() const { return TSettings(false, machine()); }

    // The registry file that holds the saved settings, under the test's own root.
    std::filesystem::path hive() const { return m_root / "config" / "Zonara" / "user.reg"; }

    // A missing control adds a failure but still returns null, so the test carries on.
    template <class T> static T* find(const QWidget& parent, const char* name) {
        T* widget = parent.findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            ADD_FAILURE() << "no control " << name;
        return widget;
    }

    std::filesystem::path m_root;
    // Every message box request, in the order it was shown.
    std::vector<platform::MessageRequest> messages;
    // Every URL the dialog asked to open.
    std::vector<std::string> openedUrls;

private:
    std::unique_ptr<platform::ScopedMessageSinkForTesting> m_sink;
};

} // namespace zonara::test
