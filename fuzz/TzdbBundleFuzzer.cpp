// The time-zone database file ("*.nzd") with its index, as a download hands it over.

#include "zrnet/tz/TzdbBundle.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zonara::net::tz;
    std::string error;
    const auto bundle = TzdbBundle::openBorrowed({data, size}, &error);
    if (!bundle)
        return 0;
    for (const std::string& id : bundle->identifiers())
        if (!bundle->contains(id))
            std::abort(); // the index lists a name it cannot find
    (void)bundle->validateAllZones(&error);
    return 0;
}
