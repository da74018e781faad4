#include "render/BmpFile.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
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
    const uint32_t imageBytes = uint32_t(width) * uint32_t(height) * 4;
    std::vector<uint8_t> out;
    out.reserve(kFileHeaderBytes + kInfoHeaderBytes);
    put16(out, 0x4D42); // "BM"
    put32(out, kFileHeaderBytes + kInfoHeaderBytes + imageBytes);
    put32(out, 0);
    put32(out, kFileHeaderBytes + kInfoHeaderBytes);
    put32(out, kInfoHeaderBytes);
    put32(out, uint32_t(width));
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

bool writeAll(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0)
            return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool SaveBmpFile(const TBitmap32& bitmap, const std::filesystem::path& file) {
    if (bitmap.empty())
        return false;
    std::string temp = (file.parent_path() / (file.filename().string() + ".XXXXXX")).string();
    if (file.parent_path().empty())
        temp = file.filename().string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    ::fchmod(fd, 0644);
    const std::vector<uint8_t> head = headers(bitmap.width(), bitmap.height());
    // 0xAARRGGBB words stored little-endian are the B, G, R, A bytes of the format.
    static_assert(std::endian::native == std::endian::little);
    bool ok = writeAll(fd, head.data(), head.size());
    for (int y = 0; ok && y < bitmap.height(); ++y)
        ok = writeAll(fd, bitmap.scanLine(y), size_t(bitmap.width()) * 4);
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

} // namespace zonara
