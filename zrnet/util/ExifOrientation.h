#pragma once
// The EXIF orientation of an image file (JPEG, or any file libexif finds an EXIF block in).

#include <filesystem>

namespace zonara::net {

// The orientation tag (0x0112) of the main image, 1 to 8. Returns 1 when the file does not
// exist, has no EXIF block or no orientation tag, the block is damaged, or the value is not
// a valid orientation (a caller indexes its eight transforms with it).
int exifOrientation(const std::filesystem::path& imageFile) noexcept;

} // namespace zonara::net
