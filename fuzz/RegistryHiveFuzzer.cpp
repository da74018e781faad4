// The settings hive text: whatever a person or another tool wrote must parse, and what we
// write back must read back as the same tree.

#include "fuzz/FuzzSupport.h"
#include "platform/RegistryHive.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zonara::platform;
    const hive::Hive first = hive::parse(zonara::fuzz::AsText(data, size));
    const std::string written = hive::serialize(first);
    const std::string rewritten = hive::serialize(hive::parse(written));
    if (rewritten != written)
        std::abort(); // a save followed by a load changed the tree
    return 0;
}
