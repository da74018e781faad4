// The OpenWeatherMap city find replies.

#include "fuzz/LocationReplyFuzzer.h"
#include "location/OpenWeatherMapCitySearch.h"

// Runs the OpenWeatherMap city find parser through the shared checks on list lengths and line
// shapes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return zonara::fuzz::RunCitySearchParser(data, size, zonara::ParseOpenWeatherMapCitySearch);
}
