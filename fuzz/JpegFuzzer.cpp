// JPEG maps (earth, night lights, clouds) through our own decoder, whole and stretched.

#include "fuzz/FuzzSupport.h"
#include "render/JpegFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zonara;
    if (IsDecodableJpeg({data, size})) {
        TBitmap32 stretched(64, 32);
        (void)DecodeJpegStretched({data, size}, stretched);
    }
    const auto file = fuzz::WriteScratchFile("map.jpg", {data, size});
    (void)IsValidJpegFile(file.string());
    TBitmap32 loaded;
    (void)LoadJpegFile(file.string(), loaded, 16);
    return 0;
}
