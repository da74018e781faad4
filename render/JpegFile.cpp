#include "render/JpegFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <turbojpeg.h>
#include <vector>

namespace zonara {

namespace {

struct TTjCloser {
    void operator()(void* h) const { tjDestroy(h); }
};

} // namespace

bool IsValidJpegFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::array<char, 16> b{};
    in.read(b.data(), b.size());
    if (in.gcount() != 16)
        return false;
    std::string tag(b.begin() + 6, b.begin() + 10);
    std::transform(tag.begin(), tag.end(), tag.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8 && (tag == "JFIF" || tag == "EXIF") &&
           b[10] == 0;
}

bool LoadJpegFile(const std::string& path, TBitmap32& bitmap, int minWidth) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    std::unique_ptr<void, TTjCloser> tj(tjInitDecompress());
    if (!tj || bytes.empty())
        return false;
    int w = 0, h = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), bytes.data(), bytes.size(), &w, &h, &subsamp, &colorspace) !=
            0 ||
        w <= 0 || h <= 0 || w > 65535 || h > 65535)
        return false;
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    int outW = w, outH = h;
    for (int i = 0; i < count && minWidth > 0; ++i) {
        const int sw = TJSCALED(w, factors[i]), sh = TJSCALED(h, factors[i]);
        if (sw >= minWidth && sw < outW && factors[i].num <= factors[i].denom) {
            outW = sw;
            outH = sh;
        }
    }
    TBitmap32 decoded(outW, outH);
    // BGRA bytes are a little-endian 0xAARRGGBB with alpha 0xFF.
    if (tjDecompress2(tj.get(), bytes.data(), bytes.size(),
                      reinterpret_cast<unsigned char*>(decoded.pixels().data()), outW, outW * 4,
                      outH, TJPF_BGRA, TJFLAG_ACCURATEDCT) != 0)
        return false;
    bitmap = std::move(decoded);
    return true;
}

} // namespace zonara
