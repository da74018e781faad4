#include "render/JpegFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <memory>
#include <turbojpeg.h>
#include <vector>

namespace zonara {

namespace {

struct TTjCloser {
    void operator()(void* h) const { tjDestroy(h); }
};

// libjpeg reports errors through a jump back to the decoding frame; nothing with a
// destructor lives between the jump and its target.
struct TJpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool warned;
};

void JumpOnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<TJpegErrors*>(cinfo->err)->jump, 1);
}

// Warnings (corrupt data the decoder works around) fail the decode, as they do for the
// whole-image decoder.
void NoteWarning(j_common_ptr cinfo, int level) {
    if (level < 0)
        reinterpret_cast<TJpegErrors*>(cinfo->err)->warned = true;
}

struct TRowDecoder {
    jpeg_decompress_struct info;
    TJpegErrors errors;
    std::vector<TColor32> row;
};

// Reads the header and starts decompression as BGRA with the accurate integer DCT.
bool StartRowDecoder(TRowDecoder& d, std::span<const uint8_t> bytes) {
    d.info.err = jpeg_std_error(&d.errors.mgr);
    d.errors.mgr.error_exit = JumpOnError;
    d.errors.mgr.emit_message = NoteWarning;
    d.errors.warned = false;
    if (setjmp(d.errors.jump))
        return false;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK)
        return false;
    d.info.out_color_space = JCS_EXT_BGRA;
    d.info.dct_method = JDCT_ISLOW;
    if (!jpeg_start_decompress(&d.info))
        return false;
    return !d.errors.warned;
}

// Row r of the image (rows asked in increasing order), skipping the rows in between.
const TColor32* DecodeRow(TRowDecoder& d, int r) {
    if (setjmp(d.errors.jump))
        return nullptr;
    const auto target = static_cast<JDIMENSION>(r);
    if (target > d.info.output_scanline)
        jpeg_skip_scanlines(&d.info, target - d.info.output_scanline);
    JSAMPROW out = reinterpret_cast<JSAMPROW>(d.row.data());
    if (d.info.output_scanline != target || jpeg_read_scanlines(&d.info, &out, 1) != 1 ||
        d.errors.warned)
        return nullptr;
    return d.row.data();
}

} // namespace

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    const std::streamoff size = in.tellg();
    if (size <= 0)
        return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return {};
    return bytes;
}

bool IsDecodableJpeg(std::span<const uint8_t> bytes) {
    std::unique_ptr<void, TTjCloser> tj(tjInitDecompress());
    int w = 0, h = 0, subsamp = 0, colorspace = 0;
    return tj && !bytes.empty() &&
           tjDecompressHeader3(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), &w,
                               &h, &subsamp, &colorspace) == 0 &&
           w > 0 && h > 0 && w <= 65535 && h <= 65535;
}

bool DecodeJpegStretched(std::span<const uint8_t> bytes, TBitmap32& dst) {
    if (!IsDecodableJpeg(bytes))
        return false;
    auto decoder = std::make_unique<TRowDecoder>();
    struct TDestroy {
        TRowDecoder& d;
        ~TDestroy() { jpeg_destroy_decompress(&d.info); }
    } destroy{*decoder};
    if (!StartRowDecoder(*decoder, bytes) || decoder->info.output_components != 4)
        return false;
    const int w = static_cast<int>(decoder->info.output_width);
    const int h = static_cast<int>(decoder->info.output_height);
    decoder->row.resize(static_cast<size_t>(w));
    return StretchBilinearRows(
        w, h, [&](int r) { return DecodeRow(*decoder, r); }, dst);
}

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
