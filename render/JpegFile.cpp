#include "render/JpegFile.h"

#include "platform/FileRead.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>
#include <memory>
#include <turbojpeg.h>
#include <vector>

namespace zonara {

namespace {

// The decoder's own working memory (a progressive image keeps all its coefficients, 400 MB
// for a colour map at the largest size the limits allow); more is refused, not swapped.
constexpr long kMaxDecoderMemory = 448L << 20;

struct TTjCloser {
    void operator()(void* h) const { tjDestroy(h); }
};

// libjpeg reports errors through a jump back to the decoding frame; nothing with a
// destructor lives between the jump and its target.
struct TJpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool warned;
    int code; // the error's message code, 0 for a warning
    char message[JMSG_LENGTH_MAX];
};

void JumpOnError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<TJpegErrors*>(cinfo->err);
    errors->code = cinfo->err->msg_code;
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (corrupt data the decoder works around) fail the decode, as they do for the
// whole-image decoder.
void NoteWarning(j_common_ptr cinfo, int level) {
    if (level >= 0)
        return;
    auto* errors = reinterpret_cast<TJpegErrors*>(cinfo->err);
    if (!errors->warned)
        (*cinfo->err->format_message)(cinfo, errors->message);
    errors->warned = true;
}

// Called as the decoder works through a multi-scan (progressive) file before its first row:
// the first sign of damage ends the work at once instead of after every scan of a huge image.
void StopAtFirstWarning(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<TJpegErrors*>(cinfo->err);
    if (errors->warned)
        std::longjmp(errors->jump, 1);
}

struct TRowDecoder {
    jpeg_decompress_struct info;
    TJpegErrors errors;
    jpeg_progress_mgr progress;
    std::vector<TColor32> row;
    bool created = false;
    ~TRowDecoder() {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

// Reads the header and starts decompression as BGRA with the accurate integer DCT, scaled by
// scaleEighths / 8.
bool StartRowDecoder(TRowDecoder& d, std::span<const uint8_t> bytes, int scaleEighths = 8) {
    d.info.err = jpeg_std_error(&d.errors.mgr);
    d.errors.mgr.error_exit = JumpOnError;
    d.errors.mgr.emit_message = NoteWarning;
    d.errors.warned = false;
    d.errors.code = 0;
    d.errors.message[0] = '\0';
    if (setjmp(d.errors.jump))
        return false;
    jpeg_create_decompress(&d.info);
    d.created = true;
    d.info.mem->max_memory_to_use = kMaxDecoderMemory;
    d.progress = {};
    d.progress.progress_monitor = StopAtFirstWarning;
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK)
        return false;
    d.info.out_color_space = JCS_EXT_BGRA;
    d.info.dct_method = JDCT_ISLOW;
    d.info.scale_num = static_cast<unsigned>(scaleEighths);
    d.info.scale_denom = 8;
    if (!jpeg_start_decompress(&d.info))
        return false;
    return !d.errors.warned && d.info.output_components == 4;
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

std::string DecodeProblem(const TRowDecoder& d) {
    if (d.errors.code == JERR_NO_BACKING_STORE || d.errors.code == JERR_OUT_OF_MEMORY)
        return "decoding it would need more than the " + std::to_string(kMaxDecoderMemory >> 20) +
               " MB of memory a map image may take";
    std::string text = "its picture data is damaged or cut short";
    if (d.errors.message[0] != '\0')
        text += std::string(" (") + d.errors.message + ")";
    return text;
}

void SetProblem(std::string* problem, std::string text) {
    if (problem != nullptr)
        *problem = std::move(text);
}

} // namespace

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    platform::TFileRead read = platform::ReadWholeFile(path, kMaxJpegFileBytes);
    return read.ok() ? std::move(read.bytes) : std::vector<uint8_t>{};
}

std::string JpegProblem(std::span<const uint8_t> bytes, const TImageLimits& limits) {
    if (bytes.empty())
        return "it is empty";
    std::unique_ptr<void, TTjCloser> tj(tjInitDecompress());
    int w = 0, h = 0, subsamp = 0, colorspace = 0;
    if (!tj || tjDecompressHeader3(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                                   &w, &h, &subsamp, &colorspace) != 0)
        return "it is not a JPEG image, or its header is damaged";
    return ImageSizeProblem(w, h, limits);
}

bool IsDecodableJpeg(std::span<const uint8_t> bytes) {
    return JpegProblem(bytes, kMapImageLimits).empty();
}

bool DecodeJpegStretched(std::span<const uint8_t> bytes, TBitmap32& dst, std::string* problem) {
    if (std::string header = JpegProblem(bytes, kMapImageLimits); !header.empty()) {
        SetProblem(problem, std::move(header));
        return false;
    }
    auto decoder = std::make_unique<TRowDecoder>();
    if (!StartRowDecoder(*decoder, bytes)) {
        SetProblem(problem, DecodeProblem(*decoder));
        return false;
    }
    const int w = static_cast<int>(decoder->info.output_width);
    const int h = static_cast<int>(decoder->info.output_height);
    decoder->row.resize(static_cast<size_t>(w));
    if (!StretchBilinearRows(
            w, h, [&](int r) { return DecodeRow(*decoder, r); }, dst)) {
        SetProblem(problem, DecodeProblem(*decoder));
        return false;
    }
    return true;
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

bool LoadJpegFile(const std::string& path, TBitmap32& bitmap, int minWidth, std::string* problem) {
    const platform::TFileRead read = platform::ReadWholeFile(path, kMaxJpegFileBytes);
    if (!read.ok()) {
        SetProblem(problem, read.problem);
        return false;
    }
    if (std::string header = JpegProblem(read.bytes, kMapImageLimits); !header.empty()) {
        SetProblem(problem, std::move(header));
        return false;
    }
    // The smallest of the DCT scales n/8 that keeps the width at least minWidth.
    auto decoder = std::make_unique<TRowDecoder>();
    int eighths = 8;
    if (minWidth > 0) {
        std::unique_ptr<void, TTjCloser> tj(tjInitDecompress());
        int w = 0, h = 0, subsamp = 0, colorspace = 0;
        if (tj && tjDecompressHeader3(tj.get(), read.bytes.data(),
                                      static_cast<unsigned long>(read.bytes.size()), &w, &h,
                                      &subsamp, &colorspace) == 0)
            while (eighths > 1 && (long(w) * (eighths - 1) + 7) / 8 >= minWidth)
                --eighths;
    }
    if (!StartRowDecoder(*decoder, read.bytes, eighths)) {
        SetProblem(problem, DecodeProblem(*decoder));
        return false;
    }
    const int outW = static_cast<int>(decoder->info.output_width);
    const int outH = static_cast<int>(decoder->info.output_height);
    TBitmap32 decoded(outW, outH);
    decoder->row.resize(static_cast<size_t>(outW));
    for (int y = 0; y < outH; ++y) {
        const TColor32* row = DecodeRow(*decoder, y);
        if (row == nullptr) {
            SetProblem(problem, DecodeProblem(*decoder));
            return false;
        }
        std::copy(row, row + outW, decoded.scanLine(y));
    }
    bitmap = std::move(decoded);
    return true;
}

} // namespace zonara
