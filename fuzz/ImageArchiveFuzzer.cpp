// The image archives ("Images.*", ZIP files of PNG entries) through our own reader.

#include "fuzz/FuzzSupport.h"
#include "render/ImageArchive.h"
#include "render/PngImage.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zonara;
    const auto archive = fuzz::WriteScratchFile("Images.Fuzz", {data, size});
    for (const char* entry : {"0.png", "1.png", "Moon00.png", "a"}) {
        try {
            const auto bytes = ExtractArchiveEntry(archive.string(), entry);
            (void)PreparePngStream(bytes, 0, 0, false);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
