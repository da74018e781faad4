// PNG images (icons, flags, clock faces, moon phases) through our own decoder.

#include "render/PngImage.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zonara;
    try {
        (void)PngStreamSize({data, size});
        // Natural size, then a stretch and the turn the panels use.
        (void)PreparePngStream({data, size}, 0, 0, false);
        (void)PreparePngStream({data, size}, 7, 5, true);
    } catch (const std::exception&) {
        // Refusing a broken image is its documented failure.
    }
    return 0;
}
