// The Weather Channel location search (XML) replies.

#include "fuzz/LocationReplyFuzzer.h"
#include "location/WeatherChannelCitySearch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return zonara::fuzz::RunCitySearchParser(data, size, zonara::ParseWeatherChannelCitySearch);
}
