// A child process for the kill tests: replaces one kind of file over and over until it is
// killed. It prints "ready" once the first replacement is complete, so the parent kills it
// while later replacements run. The environment (XDG folders) comes from the parent.
//
//   durability_writer settings              the settings hive, one key of many values
//   durability_writer tzdb                  the time-zone database through its updater
//   durability_writer weather URL1 URL2     the JSON weather cache through its download
//   durability_writer atomic FILE           any file through the shared atomic replacement

#include "platform/AtomicFile.h"
#include "platform/Registry.h"
#include "settings/ZRSettings.h"
#include "weather/WeatherProviders.h"
#include "zrnet/tz/TzdbUpdater.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kDurabilityKey = "Software\\Kestrelworks\\Zonara ScreenSaver\\Durability";
constexpr int kValueCount = 100;

void signalReady() {
    static bool said = false;
    if (!said) {
        said = true;
        (void)!::write(STDOUT_FILENO, "ready\n", 6);
    }
}

// Every value of one generation carries the same text, so a torn write shows as a mix.
int writeSettingsForever() {
    for (long generation = 0;; ++generation) {
        auto key = zonara::platform::RegKey::create(zonara::platform::RegRoot::CurrentUser,
                                                    kDurabilityKey);
        if (!key)
            return 3;
        const std::string text = "generation " + std::to_string(::getpid()) + "-" +
                                 std::to_string(generation) + std::string(400, '.');
        for (int i = 0; i < kValueCount; ++i)
            key->writeString("V" + std::to_string(i), text);
        if (!key->flush())
            return 4;
        signalReady();
    }
}

int updateTimeZoneDatabaseForever() {
    for (;;) {
        if (zonara::net::tz::setupTzdbProvider(true) ==
            zonara::net::tz::TzdbSetupStatus::Downloaded)
            signalReady();
    }
}

int downloadWeatherForever(const std::string& current, const std::string& forecast) {
    zonara::TSettingsEnvironment machine;
    machine.monitorCount = [] {
        return 1;
    };
    zonara::TSettings settings(false, machine);
    settings.FWeatherPopupUpdateAlert = false;
    for (;;) {
        std::string error;
        if (zonara::FetchWeatherJSON(settings, current, forecast, error) && error.empty())
            signalReady();
    }
}

// Each generation is one repeated line, large enough that most kills land between the
// write and the rename.
int replaceFileForever(const std::filesystem::path& file) {
    for (long generation = 0;; ++generation) {
        std::string line =
            "generation " + std::to_string(::getpid()) + "-" + std::to_string(generation) + "\n";
        std::string content;
        for (int i = 0; i < 20000; ++i)
            content += line;
        zonara::platform::writeFileAtomically(file, content);
        signalReady();
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "settings")
        return writeSettingsForever();
    if (mode == "tzdb")
        return updateTimeZoneDatabaseForever();
    if (mode == "weather" && argc == 5) {
        zonara::WeatherCacheFile = argv[4];
        zonara::WeatherCCFile = std::filesystem::path(argv[4]).replace_extension(".cc").string();
        zonara::WeatherFCFile = std::filesystem::path(argv[4]).replace_extension(".fc").string();
        return downloadWeatherForever(argv[2], argv[3]);
    }
    if (mode == "atomic" && argc == 3)
        return replaceFileForever(argv[2]);
    std::fprintf(
        stderr,
        "usage: durability_writer settings | tzdb | weather URL1 URL2 CACHE | atomic FILE\n");
    return 2;
}
