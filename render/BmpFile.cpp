/*
 * Writes a TBitmap32 as an uncompressed 32-bit BMP file. headers builds the 54 header bytes (a
 * 14-byte file header and a 40-byte info header) as little-endian fields through put16 and put32.
 * SaveBmpFile streams those bytes and then every scan line, top row first, through an
 * AtomicFileWriter, and commits only after the last row is written.
 */
#include "render/BmpFile.h"

#include "platform/AtomicFile.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zonara {

namespace {

constexpr uint32_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

std::vector<uint8_t> headers(int width, int height) {
    // Four bytes per pixel and no row padding: a 32-bit row is always a multiple of four bytes
    // long, so the format needs none.
    const uint32_t imageBytes = uint32_t(width) * uint32_t(height) * 4;
    std::vector<uint8_t> out;
    out.reserve(kFileHeaderBytes + kInfoHeaderBytes);
    put16(out, 0x4D42); // "BM"
    put32(out, kFileHeaderBytes + kInfoHeaderBytes + imageBytes);
    put32(out, 0);
    put32(out, kFileHeaderBytes + kInfoHeaderBytes);
    put32(out, kInfoHeaderBytes);
    put32(out, uint32_t(width));
    // Two's complement turns the negative height into the unsigned field value the format expects.
    put32(out, uint32_t(-height)); // negative: rows top-down
    put16(out, 1);                 // planes
    put16(out, 32);                // bits per pixel
    put32(out, 0);                 // BI_RGB
    put32(out, imageBytes);
    put32(out, 3780); // 96 dpi in pixels per metre
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    return out;
}

} // namespace

bool SaveBmpFile(const TBitmap32& bitmap, const std::filesystem::path& file) {
    if (bitmap.empty())
        return false;
    const std::vector<uint8_t> head = headers(bitmap.width(), bitmap.height());
    // 0xAARRGGBB words stored little-endian are the B, G, R, A bytes of the format.
    static_assert(std::endian::native == std::endian::little);
    try {
        platform::AtomicFileWriter writer(file);
        writer.write(std::string_view(reinterpret_cast<const char*>(head.data()), head.size()));
        // Rows are written one at a time through scanLine, so nothing here assumes the rows are
        // contiguous in memory.
        const size_t rowBytes = size_t(bitmap.width()) * 4;
        for (int y = 0; y < bitmap.height(); ++y)
            writer.write(
                std::string_view(reinterpret_cast<const char*>(bitmap.scanLine(y)), rowBytes));
        // Nothing replaces the target file before this call; if any write throws first, commit
        // never runs.
        writer.commit();
        return true;
    } catch (const std::exception&) {
        // Any std::exception from opening, writing or committing is reported as false instead of
        // propagating.
        return false;
    }
}

} // namespace zonara
