// The XML utilities on documents of outside origin: validity, clean-up in place, merging.
// The input holds two documents cut at a line holding only "----".

#include "fuzz/FuzzSupport.h"
#include "zrnet/util/XmlTools.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zonara;
    const auto documents = fuzz::SplitInput(fuzz::AsText(data, size), "\n----\n", 2);
    const bool firstValid = net::isXmlValid(documents[0]);
    const auto bytesOf = [](const std::string& text) {
        return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    };
    const auto first = fuzz::WriteScratchFile("first.xml", bytesOf(documents[0]));
    const auto second = fuzz::WriteScratchFile("second.xml", bytesOf(documents[1]));
    const auto merged = fuzz::ScratchFolder() / "merged.xml";
    std::error_code ignored;
    std::filesystem::remove(merged, ignored);
    if (net::mergeXml(first, second, merged) && !std::filesystem::exists(merged))
        std::abort(); // a merge reported as done wrote nothing
    try {
        const std::string error = net::formatXml(first);
        // Formatting a valid document must keep it valid.
        if (firstValid && error.empty()) {
            std::ifstream in(first, std::ios::binary);
            const std::string formatted{std::istreambuf_iterator<char>(in), {}};
            if (!net::isXmlValid(formatted))
                std::abort();
        }
    } catch (const std::exception&) {
    }
    return 0;
}
