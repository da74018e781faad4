// The Weather Company location search replies.

#include "fuzz/LocationReplyFuzzer.h"
#include "location/WeatherCompanyCitySearch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return zonara::fuzz::RunCitySearchParser(data, size, zonara::ParseWeatherCompanyCitySearch);
}
