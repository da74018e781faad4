// TZif zone files, as a downloaded database carries them.

#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/TzifReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zonara::net::tz;
    TzifData parsed;
    (void)parseTzif({data, size}, parsed);
    const auto zone = TimeZone::fromTzifBytes("Fuzz/Zone", data, size);
    if (!zone)
        return 0;
    // Instants from before the first transition to far beyond the footer's reach.
    for (const int64_t sec : {INT64_C(-5000000000), INT64_C(0), INT64_C(1798761600),
                              INT64_C(4102444800), INT64_C(253402300799)}) {
        (void)zone->offsetAt(sec);
        (void)zone->mapLocalLeniently(sec);
    }
    (void)zone->intervalsOverlapping(INT64_C(1735689600), INT64_C(1767225600));
    return 0;
}
