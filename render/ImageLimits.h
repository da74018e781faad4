#pragma once
// The largest images the program accepts. Sizes are checked against these before anything
// is allocated, so a small damaged file cannot ask for gigabytes.

#include <cstdint>
#include <string>

namespace zonara {

struct TImageLimits {
    int maxWidth;
    int maxHeight;
    const char* kind; // "a map image", "an icon": for the message
};

// Earth and cloud maps (equirectangular, 2:1).
inline constexpr TImageLimits kMapImageLimits{16384, 8192, "a map image"};
// Icons, flags and clock faces.
inline constexpr TImageLimits kIconImageLimits{2048, 2048, "an icon or clock face"};

// Compressed JPEG files larger than this are refused unread.
inline constexpr uint64_t kMaxJpegFileBytes = uint64_t(128) << 20;

// "" when width x height is within the limits; otherwise the sentence saying it is not.
inline std::string ImageSizeProblem(int width, int height, const TImageLimits& limits) {
    if (width <= 0 || height <= 0)
        return "it declares an empty picture of " + std::to_string(width) + " x " +
               std::to_string(height) + " pixels";
    if (width <= limits.maxWidth && height <= limits.maxHeight)
        return {};
    return "it declares " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than the " + std::to_string(limits.maxWidth) + " x " +
           std::to_string(limits.maxHeight) + " " + limits.kind + " may have";
}

} // namespace zonara
