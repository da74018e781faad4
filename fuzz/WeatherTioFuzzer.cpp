// The Tomorrow.io weather documents.

#include "fuzz/WeatherJsonFuzzer.h"

// Hands both split documents to the Tomorrow.io parser, once per units setting.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return zonara::fuzz::RunWeatherJsonParser(data, size, zonara::ParseWeatherTIODocuments);
}
