// The GeoNames place search replies.

#include "fuzz/LocationReplyFuzzer.h"
#include "location/GeoNamesCitySearch.h"

// Runs the GeoNames city-search parser through the shared checks on list lengths and line shapes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return zonara::fuzz::RunCitySearchParser(data, size, zonara::ParseGeoNamesCitySearch);
}
