// The XML weather feed, loaded as the cache loader loads it.

#include "fuzz/WeatherJsonFuzzer.h"
#include "weather/WeatherProviders.h"

#include <pugixml.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zonara;
    TSettings& settings = fuzz::FuzzWeatherSettings();
    // The document lives in the shared WeatherXMLDoc, and the parser is given only the settings.
    WeatherXMLDoc = std::make_unique<pugi::xml_document>();
    // A buffer pugixml cannot load ends the run with the shared document cleared.
    if (!WeatherXMLDoc->load_buffer(data, size)) {
        WeatherXMLDoc.reset();
        return 0;
    }
    for (const int units : {0, 1}) {
        settings.FWeatherUnitsIdx = units;
        // Reset on each pass, so each units setting starts from an empty record.
        WeatherData = TWeatherAPIRec{};
        try {
            ParseWeatherXOAP(settings);
        } catch (const std::exception&) {
        }
    }
    // Cleared, so no document outlives its own input.
    WeatherXMLDoc.reset();
    return 0;
}
