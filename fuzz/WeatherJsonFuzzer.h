#pragma once
// One JSON weather provider's current and forecast documents, cut from one input at a line
// holding only "----".

#include "fuzz/FuzzSupport.h"
#include "settings/ZRSettings.h"
#include "weather/WeatherModel.h"
#include "weather/WeatherParsers.h"

#include <memory>

namespace zonara::fuzz {

inline TSettings& FuzzWeatherSettings() {
    static const auto settings = [] {
        ScratchFolder();
        TSettingsEnvironment machine;
        machine.monitorCount = [] {
            return 1;
        };
        auto made = std::make_unique<TSettings>(false, machine);
        made->FWeatherCityTimezone = "America/Toronto";
        return made;
    }();
    return *settings;
}

using WeatherDocumentsParser = void (*)(const TSettings&, const std::string&, const std::string&);

inline int RunWeatherJsonParser(const uint8_t* data, size_t size, WeatherDocumentsParser parser) {
    const auto documents = SplitInput(AsText(data, size), "\n----\n", 2);
    TSettings& settings = FuzzWeatherSettings();
    for (const int units : {0, 1}) {
        settings.FWeatherUnitsIdx = units;
        WeatherData = TWeatherAPIRec{};
        try {
            parser(settings, documents[0], documents[1]);
        } catch (const std::exception&) {
            // A malformed document is the parser's documented failure.
        }
    }
    return 0;
}

} // namespace zonara::fuzz
