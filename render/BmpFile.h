#pragma once
// Bitmaps as files: a 32-bit uncompressed Windows bitmap (BITMAPINFOHEADER, BI_RGB) with
// top-down rows (negative height), pixels as B, G, R, A bytes, written straight from the
// bitmap's rows (the snapshot mode's picture and zonara-render's BMP output).

#include "render/Bitmap32.h"

#include <filesystem>

namespace zonara {

// Writes the bitmap, replacing the file atomically (a reader never sees half a picture).
// False when the file cannot be written; the old file then stays.
bool SaveBmpFile(const TBitmap32& bitmap, const std::filesystem::path& file);

} // namespace zonara
