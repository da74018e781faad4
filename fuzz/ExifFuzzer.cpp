// The EXIF orientation of an image file.

#include "fuzz/FuzzSupport.h"
#include "zrnet/util/ExifOrientation.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = zonara::fuzz::WriteScratchFile("image.jpg", {data, size});
    const int orientation = zonara::net::exifOrientation(file);
    if (orientation < 1 || orientation > 8)
        std::abort(); // callers index eight transforms with it
    return 0;
}
