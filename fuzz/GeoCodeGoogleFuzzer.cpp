// The Google geocoding replies.

#include "fuzz/LocationReplyFuzzer.h"
#include "location/GoogleGeoCode.h"

// Runs the Google geocoding parser through the shared check of three fields per match line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return zonara::fuzz::RunGeoCodeReplyParser(data, size, zonara::ParseGoogleGeoCodeReply);
}
