// The place and country database file.

#include "services/PlaceDatabase.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zonara;
    const auto fixedOffsets = [](const std::string&, int) -> std::optional<ZoneOffsets> {
        return ZoneOffsets{1.0, 1.0};
    };
    const PlaceDatabaseParse parsed =
        ParsePlaceDatabase({data, size}, "Zonara.db", fixedOffsets, 2026);
    // A damaged file gives no records at all: place numbers are positions.
    if (parsed.error && (!parsed.content.places.empty() || !parsed.content.countries.empty()))
        std::abort();
    return 0;
}
