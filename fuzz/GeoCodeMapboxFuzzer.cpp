// The Mapbox places replies.

#include "fuzz/LocationReplyFuzzer.h"
#include "location/MapboxGeoCode.h"

// Runs the Mapbox places parser through the shared check of three fields per match line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return zonara::fuzz::RunGeoCodeReplyParser(data, size, zonara::ParseMapboxGeoCodeReply);
}
