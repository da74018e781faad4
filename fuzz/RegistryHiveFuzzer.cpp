// The settings hive text: whatever a person or another tool wrote must parse, and what we
// write back must read back as the same keys and values.

#include "fuzz/FuzzSupport.h"
#include "platform/RegistryHive.h"
#include "platform/Utf16.h"

#include <cstdlib>
#include <tuple>
#include <vector>

namespace {

using namespace zonara::platform;

// A text's bytes as valid UTF-8: a text that needs the hex form is written as UTF-16, where
// bytes that were never UTF-8 become U+FFFD.
std::vector<uint8_t> comparable(const RegValue& value) {
    if (value.type != RegType::String)
        return value.data;
    const std::string text(value.data.begin(), value.data.end());
    const std::string valid = fromUtf16(toUtf16(text));
    return {valid.begin(), valid.end()};
}

// Every value of every key, in order: what a save must never change.
std::vector<std::tuple<std::string, bool, std::string, RegType, std::vector<uint8_t>>>
ValuesOf(const hive::Hive& tree) {
    std::vector<std::tuple<std::string, bool, std::string, RegType, std::vector<uint8_t>>> out;
    for (const hive::Key& key : tree.keys)
        for (const hive::Entry& entry : key.entries)
            if (const auto* value = std::get_if<hive::NamedValue>(&entry))
                out.emplace_back(key.path, key.foreign, value->name, value->value.type,
                                 comparable(value->value));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const RegRoot root : {RegRoot::CurrentUser, RegRoot::LocalMachine}) {
        const hive::Hive first = hive::parse(zonara::fuzz::AsText(data, size), root);
        const std::string written = hive::serialize(first);
        const hive::Hive reread = hive::parse(written, root);
        if (ValuesOf(reread) != ValuesOf(first))
            std::abort(); // a save followed by a load changed a value
        // Kept lines may lose trailing blanks once; after that a save changes nothing.
        const std::string rewritten = hive::serialize(reread);
        if (hive::serialize(hive::parse(rewritten, root)) != rewritten)
            std::abort();
    }
    return 0;
}
