// The POSIX TZ string at the end of a TZif file.

#include "fuzz/FuzzSupport.h"
#include "zrnet/tz/CivilTime.h"
#include "zrnet/tz/PosixTzRule.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zonara::net::tz;
    const auto zone = parsePosixTz(zonara::fuzz::AsText(data, size));
    if (!zone || !zone->hasDst)
        return 0;
    for (const int64_t year : {1970, 2000, 2026, 2400, 9999}) {
        (void)posixTransitionsOfYear(*zone, year);
        // A rule's day lies inside the year it is asked for.
        for (const auto* rule : {&zone->dstStart, &zone->dstEnd}) {
            const int64_t day = ruleDayOfYear(*rule, year);
            if (day < daysFromCivil(year, 1, 1) || day >= daysFromCivil(year + 1, 1, 1))
                std::abort();
        }
    }
    return 0;
}
