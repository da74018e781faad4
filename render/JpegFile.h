#pragma once
// JPEG files: the quick header test and decoding (with DCT down-scaling for big maps). The
// declared size is checked against the map limits before any pixel memory is asked for, and
// the decoder's own working memory is capped, so a damaged file fails with a reason.

#include "render/Bitmap32.h"
#include "render/ImageLimits.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zonara {

// True when the file's first 16 bytes could be read, start FF D8, bytes 6..9 spell "JFIF"
// or "EXIF" in any case and byte 10 is 0.
bool IsValidJpegFile(const std::string& path);

// Decodes a JPEG file into an opaque bitmap, using the largest DCT scale-down that keeps the
// image at least minWidth wide (0: full size). Returns false and leaves bitmap untouched
// when the file cannot be read or decoded; problem (when given) then says why in plain words.
bool LoadJpegFile(const std::string& path, TBitmap32& bitmap, int minWidth = 0,
                  std::string* problem = nullptr);

// The whole file, or nothing when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// "" when bytes hold a JPEG whose header decodes with sides within limits; otherwise what is
// wrong ("it is not a JPEG image ...", "it declares 65500 x 65500 pixels, more than ...").
std::string JpegProblem(std::span<const uint8_t> bytes, const TImageLimits& limits);
// JpegProblem(bytes, kMapImageLimits) is empty.
bool IsDecodableJpeg(std::span<const uint8_t> bytes);

// Decodes JPEG bytes and stretches the image bilinearly into dst's size, exactly as
// LoadJpegFile followed by StretchBilinear would, but row by row: rows the stretch does not
// sample are skipped, and the full-size image is never held in memory. False on a decode
// error or warning (dst's pixels are then undefined; problem, when given, says why).
bool DecodeJpegStretched(std::span<const uint8_t> bytes, TBitmap32& dst,
                         std::string* problem = nullptr);

} // namespace zonara
