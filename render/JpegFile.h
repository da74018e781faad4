#pragma once
// JPEG files: the quick header test and decoding (with DCT down-scaling for big maps).

#include "render/Bitmap32.h"

#include <string>

namespace zonara {

// True when the file's first 16 bytes could be read, start FF D8, bytes 6..9 spell "JFIF"
// or "EXIF" in any case and byte 10 is 0.
bool IsValidJpegFile(const std::string& path);

// Decodes a JPEG file into an opaque bitmap, using the largest DCT scale-down that keeps the
// image at least minWidth wide (0: full size). Returns false and leaves bitmap untouched
// when the file cannot be read or decoded.
bool LoadJpegFile(const std::string& path, TBitmap32& bitmap, int minWidth = 0);

} // namespace zonara
