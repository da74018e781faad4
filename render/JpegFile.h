#pragma once
// JPEG files: the quick header test and decoding (with DCT down-scaling for big maps).

#include "render/Bitmap32.h"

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
// when the file cannot be read or decoded.
bool LoadJpegFile(const std::string& path, TBitmap32& bitmap, int minWidth = 0);

// The whole file, or nothing when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// True when bytes hold a JPEG whose header decodes, with sides of 1..65535 pixels.
bool IsDecodableJpeg(std::span<const uint8_t> bytes);

// Decodes JPEG bytes and stretches the image bilinearly into dst's size, exactly as
// LoadJpegFile followed by StretchBilinear would, but row by row: rows the stretch does not
// sample are skipped, and the full-size image is never held in memory. False on a decode
// error or warning (dst's pixels are then undefined).
bool DecodeJpegStretched(std::span<const uint8_t> bytes, TBitmap32& dst);

} // namespace zonara
