/*
 * Decodes PNG bytes with libpng into a TPngImage of 0xAARRGGBB pixels, which can then be resized,
 * rotated, stretched or turned into a TBitmap32 for drawing. decode checks the signature, then
 * decodeChecked drives libpng through a TReader over the byte span; RaiseError turns libpng errors
 * into C++ exceptions, and decode rewrites them as plain messages. LoadNamedImageBytes takes named
 * images from files or embedded Qt resources, and the Draw and Prepare functions chain load,
 * decode, optional resize and rotate, and a blended draw.
 */
#include "render/PngImage.h"

#include "platform/FileRead.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <png.h>
#include <stdexcept>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the embedded images are registered from
// this file-level function.
static void InitZonaraImages() {
    Q_INIT_RESOURCE(zonara_images);
}

namespace zonara {

namespace {

// Named PNG files (clock faces, icons) are small; anything larger is not one of ours.
constexpr uint64_t kMaxPngFileBytes = uint64_t(16) << 20;

// The cursor libpng reads from: the whole PNG and how many bytes of it have already been handed
// out.
struct TReader {
    std::span<const uint8_t> bytes;
    size_t offset = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<TReader*>(png_get_io_ptr(png));
    // Compares the request with the bytes left instead of adding to offset, so the test cannot
    // overflow; a short read goes through png_error and so reaches RaiseError.
    if (count > reader->bytes.size() - reader->offset)
        png_error(png, "the PNG image is cut short");
    std::memcpy(out, reader->bytes.data() + reader->offset, count);
    reader->offset += count;
}

// A libpng error handler must not return; throwing unwinds out of libpng, and TPngReadHandle frees
// the structs on the way out.
void RaiseError(png_structp, png_const_charp message) {
    throw std::runtime_error(message);
}
// Warnings are dropped, so they neither print nor stop decoding.
void IgnoreWarning(png_structp, png_const_charp) {}

// png_struct and png_info released on every path, also when libpng raises.
class TPngReadHandle {
public:
    TPngReadHandle() {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, RaiseError, IgnoreWarning);
        if (m_png == nullptr)
            throw std::runtime_error("out of memory for PNG");
        m_info = png_create_info_struct(m_png);
        if (m_info == nullptr) {
            // The constructor is about to throw, so the destructor will not run; the read struct
            // made above has to be freed here.
            png_destroy_read_struct(&m_png, nullptr, nullptr);
            throw std::runtime_error("out of memory for PNG");
        }
    }
    ~TPngReadHandle() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    TPngReadHandle(const TPngReadHandle&) = delete;
    TPngReadHandle& operator=(const TPngReadHandle&) = delete;
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

void CheckSignature(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        throw std::runtime_error("it is empty");
    // The first 8 bytes must match the PNG signature, which shorter input cannot do.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        throw std::runtime_error("it is not a PNG image");
}

// libpng's own texts ("IDAT: CRC error") as a sentence a user can act on.
std::string PlainPngError(const std::string& message) {
    // Texts that already start as plain sentences pass through unchanged; any other message is
    // wrapped as damage.
    if (message.rfind("the PNG image", 0) == 0 || message.rfind("it ", 0) == 0)
        return message;
    return "the PNG image is damaged (" + message + ")";
}

TPngColorType ColorTypeOf(int pngType) {
    switch (pngType) {
    case PNG_COLOR_TYPE_GRAY:
        return TPngColorType::Gray;
    case PNG_COLOR_TYPE_PALETTE:
        return TPngColorType::Palette;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return TPngColorType::GrayAlpha;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return TPngColorType::RGBAlpha;
    default:
        // PNG_COLOR_TYPE_RGB and any unlisted type both map to RGB.
        return TPngColorType::RGB;
    }
}

std::optional<TColor32> TransparentColorOf(png_structp png, png_infop info, int pngType,
                                           int bitDepth) {
    png_color_16p trans = nullptr;
    // Palette transparency becomes a per-pixel alpha instead, so only grey and RGB images can
    // yield a single transparent colour.
    if (pngType == PNG_COLOR_TYPE_PALETTE ||
        png_get_tRNS(png, info, nullptr, nullptr, &trans) == 0 || trans == nullptr)
        return std::nullopt;
    // The tRNS sample has the file's bit depth; compare at 8 bits like the decoded pixels.
    auto to8 = [bitDepth](int v) {
        // 16-bit samples keep their high byte, and lower depths scale to 0..255; e.g. a 2-bit grey
        // of 2 gives 2 * 255 / 3 = 170.
        return static_cast<uint8_t>(bitDepth == 16 ? v >> 8 : v * 255 / ((1 << bitDepth) - 1));
    };
    if (pngType == PNG_COLOR_TYPE_GRAY) {
        const uint8_t g = to8(trans->gray);
        return Color32(g, g, g);
    }
    return Color32(to8(trans->red), to8(trans->green), to8(trans->blue));
}

uint8_t RoundChannel(float v) {
    // Rounds to the nearest value and clamps, so float drift in a bilinear sum cannot wrap a
    // channel past 0 or 255.
    return static_cast<uint8_t>(std::clamp(std::nearbyint(v), 0.0f, 255.0f));
}

bool HasAlphaType(TPngColorType t) {
    return t == TPngColorType::GrayAlpha || t == TPngColorType::RGBAlpha;
}

} // namespace

// Every pixel starts black; types without alpha get alpha 0xFF, so they read as opaque.
TPngImage::TPngImage(int width, int height, TPngColorType type)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_type(type),
      m_hasAlpha(HasAlphaType(type)),
      m_pixels(size_t(m_width) * m_height, m_hasAlpha ? 0u : 0xFF000000u) {}

TPngImage TPngImage::decode(std::span<const uint8_t> bytes, const TImageLimits& limits) {
    CheckSignature(bytes);
    try {
        return decodeChecked(bytes, limits);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(PlainPngError(e.what()));
    }
}

TPngImage TPngImage::decodeChecked(std::span<const uint8_t> bytes, const TImageLimits& limits) {
    TPngReadHandle h;
    TReader reader{bytes, 0};
    png_set_read_fn(h.png(), &reader, ReadFromMemory);
    png_read_info(h.png(), h.info());
    const int w = static_cast<int>(png_get_image_width(h.png(), h.info()));
    const int ht = static_cast<int>(png_get_image_height(h.png(), h.info()));
    // Only the header has been read at this point, so an oversized image is rejected before any
    // pixel buffer is allocated.
    if (std::string size = ImageSizeProblem(w, ht, limits); !size.empty())
        throw std::runtime_error(size);
    const int pngType = png_get_color_type(h.png(), h.info());
    const int depth = png_get_bit_depth(h.png(), h.info());

    TPngImage image;
    image.m_width = w;
    image.m_height = ht;
    image.m_type = ColorTypeOf(pngType);
    image.m_transparent = TransparentColorOf(h.png(), h.info(), pngType, depth);
    // A palette image with a tRNS chunk gets real per-pixel alpha by expanding the palette
    // transparency.
    const bool paletteAlpha =
        pngType == PNG_COLOR_TYPE_PALETTE && png_get_valid(h.png(), h.info(), PNG_INFO_tRNS);
    image.m_hasAlpha = HasAlphaType(image.m_type) || paletteAlpha;

    // Together these transforms bring every colour type and depth to 8-bit RGB: 16-bit samples are
    // stripped, sub-byte samples are unpacked, and palette and grey are expanded.
    png_set_strip_16(h.png());
    png_set_packing(h.png());
    if (pngType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(h.png());
    if (pngType == PNG_COLOR_TYPE_GRAY || pngType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        if (depth < 8)
            png_set_expand_gray_1_2_4_to_8(h.png());
        png_set_gray_to_rgb(h.png());
    }
    // For grey and RGB the tRNS colour is not expanded into alpha; toBitmap applies it later by
    // comparing colours.
    if (paletteAlpha)
        png_set_tRNS_to_alpha(h.png());
    else if (png_get_valid(h.png(), h.info(), PNG_INFO_tRNS))
        png_set_strip_alpha(h.png()); // the single colour is kept as m_transparent
    // Images without alpha get a 0xFF filler byte after the colour, so every pixel still takes
    // four bytes.
    if (!image.m_hasAlpha)
        png_set_filler(h.png(), 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(h.png()); // bytes B, G, R, A: a little-endian 0xAARRGGBB
    // Makes png_read_image undo interlacing across its passes, so the rows come out in final
    // order.
    png_set_interlace_handling(h.png());
    png_read_update_info(h.png(), h.info());
    // After the transforms a row must be exactly four bytes per pixel to fit the TColor32 rows
    // below; any other layout would overrun or misalign them.
    if (png_get_rowbytes(h.png(), h.info()) != size_t(w) * 4)
        throw std::runtime_error("unsupported PNG layout");

    image.m_pixels.resize(size_t(w) * ht);
    std::vector<png_bytep> rows(static_cast<size_t>(ht));
    for (int y = 0; y < ht; ++y)
        rows[size_t(y)] = reinterpret_cast<png_bytep>(image.m_pixels.data() + size_t(y) * w);
    png_read_image(h.png(), rows.data());
    return image;
}

TBitmap32 TPngImage::toBitmap() const {
    TBitmap32 bitmap(m_width, m_height);
    auto out = bitmap.pixels();
    for (size_t i = 0; i < m_pixels.size(); ++i) {
        // Without an alpha channel the stored alpha is forced to 0xFF; a pixel that matches the
        // transparent colour, compared as opaque, keeps its RGB and gets alpha 0.
        TColor32 c = m_hasAlpha ? m_pixels[i] : (m_pixels[i] | 0xFF000000u);
        if (m_transparent && (c | 0xFF000000u) == *m_transparent)
            c &= 0x00FFFFFFu;
        out[i] = c;
    }
    return bitmap;
}

TPngSize PngStreamSize(std::span<const uint8_t> bytes) {
    CheckSignature(bytes);
    if (bytes.size() < 24)
        throw std::runtime_error("truncated PNG header");
    auto be32 = [&](size_t at) {
        return int((uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
                   (uint32_t(bytes[at + 2]) << 8) | uint32_t(bytes[at + 3]));
    };
    // Width and height are the big-endian words at offsets 16 and 20, after the 8-byte signature
    // and the IHDR chunk's 4-byte length and 4-byte type.
    return {be32(16), be32(20)};
}

void ResizePngBilinear(TPngImage& image, int width, int height) {
    if (image.colorType() != TPngColorType::RGB && image.colorType() != TPngColorType::RGBAlpha)
        throw std::runtime_error("Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    TPngImage result(width, height, image.colorType());
    // A source coordinate is target / scale with scale = new / (old - 1); e.g. 5 to 9 wide gives
    // sx = 9 / 4 = 2.25, so target x 8 maps to 3.56 and blends source pixels 3 and 4.
    const float sx = float(width) / float(image.width() - 1);
    const float sy = float(height) / float(image.height() - 1);
    const bool alpha = image.colorType() == TPngColorType::RGBAlpha;
    const int lastX = image.width() - 1, lastY = image.height() - 1;
    for (int y = 0; y < height; ++y) {
        const float fy = float(y) / sy;
        const int iy = static_cast<int>(fy);
        const float wy1 = fy - float(iy), wy0 = 1.0f - wy1;
        // A one-pixel side divides by zero: fy is 0 and the second sample repeats the first.
        const int iy1 = std::min(iy + 1, lastY);
        for (int x = 0; x < width; ++x) {
            const float fx = float(x) / sx;
            const int ix = static_cast<int>(fx);
            const float wx1 = fx - float(ix), wx0 = 1.0f - wx1;
            const int ix1 = std::min(ix + 1, lastX);
            const TColor32 p00 = image.pixel(ix, iy), p10 = image.pixel(ix1, iy);
            const TColor32 p01 = image.pixel(ix, iy1), p11 = image.pixel(ix1, iy1);
            auto ch = [&](int shift) {
                return RoundChannel(wx0 * wy0 * float((p00 >> shift) & 0xFF) +
                                    wx1 * wy0 * float((p10 >> shift) & 0xFF) +
                                    wx0 * wy1 * float((p01 >> shift) & 0xFF) +
                                    wx1 * wy1 * float((p11 >> shift) & 0xFF));
            };
            // Only RGBAlpha interpolates the alpha byte; RGB results get alpha 0xFF.
            result.setPixel(x, y, Color32(ch(16), ch(8), ch(0), alpha ? ch(24) : 0xFF));
        }
    }
    // The image is replaced only after the whole result has been built, so a throw earlier leaves
    // it as it was.
    image = std::move(result);
}

void RotatePng180(TPngImage& image) {
    const int w = image.width(), h = image.height();
    // Swaps top and bottom rows up to the middle, leaving an odd middle row alone; the second pass
    // mirrors each row, and together the two make a 180-degree turn.
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w; ++x) {
            const TColor32 t = image.pixel(x, y);
            image.setPixel(x, y, image.pixel(x, h - 1 - y));
            image.setPixel(x, h - 1 - y, t);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x) {
            const TColor32 t = image.pixel(x, y);
            image.setPixel(x, y, image.pixel(w - 1 - x, y));
            image.setPixel(w - 1 - x, y, t);
        }
}

void StretchPngOntoBitmap(const TPngImage& image, TBitmap32& target, uint8_t masterAlpha,
                          bool onlyVisibleTargets) {
    const TBitmap32 source = image.toBitmap();
    target.setMasterAlpha(masterAlpha);
    // Equal sizes are blended without resampling; this test comes before the empty check, so two
    // empty bitmaps also take this path.
    if (source.width() == target.width() && source.height() == target.height()) {
        TBitmap32 over = source;
        over.setDrawMode(TDrawMode::dmBlend);
        over.drawTo(target, 0, 0);
        return;
    }
    if (source.empty() || target.empty())
        return;
    // Steps are fixed point with 15 fraction bits: (source - 1) * 32768 / target; e.g. 11 source
    // pixels onto 20 give 10 * 32768 / 20 = 16384, half a source pixel per target pixel.
    const uint32_t stepX = uint32_t((int64_t(source.width() - 1) * 32768) / target.width());
    const uint32_t stepY = uint32_t((int64_t(source.height() - 1) * 32768) / target.height());
    const int lastX = source.width() - 1, lastY = source.height() - 1;
    for (int j = 0; j < target.height(); ++j) {
        const uint32_t posY = uint32_t(j) * stepY;
        const int iy = int(posY >> 15);
        const uint32_t fy = posY & 0x7FFF;
        const TColor32* r0 = source.scanLine(iy);
        const TColor32* r1 = source.scanLine(std::min(iy + 1, lastY));
        TColor32* out = target.scanLine(j);
        for (int i = 0; i < target.width(); ++i) {
            // When onlyVisibleTargets is set, target pixels with alpha 0 stay untouched, so the
            // image lands only where the target is already visible.
            if (onlyVisibleTargets && AlphaOf(out[i]) == 0)
                continue;
            const uint32_t posX = uint32_t(i) * stepX;
            const int ix = int(posX >> 15);
            const int ix1 = std::min(ix + 1, lastX);
            const uint32_t fx = posX & 0x7FFF;
            const uint32_t w01 = (fx * (32768 - fy)) >> 15;
            // w00 and w10 take what is left of their row's share, so the four weights sum to
            // exactly 32768 and a flat colour comes back unchanged.
            const uint32_t w00 = (32768 - fy) - w01;
            const uint32_t w11 = (fx * fy) >> 15;
            const uint32_t w10 = fy - w11;
            const TColor32 p00 = r0[ix], p01 = r0[ix1], p10 = r1[ix], p11 = r1[ix1];
            auto ch = [&](int shift) {
                return ((w00 * ((p00 >> shift) & 0xFF) + w01 * ((p01 >> shift) & 0xFF) +
                         w10 * ((p10 >> shift) & 0xFF) + w11 * ((p11 >> shift) & 0xFF)) >>
                        15)
                       << shift;
            };
            // Each channel is shifted back into place and the target pixel is overwritten, not
            // blended.
            out[i] = ch(24) | ch(16) | ch(8) | ch(0);
        }
    }
}

std::vector<uint8_t> LoadNamedImageBytes(const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper.find(".PNG") != std::string::npos) {
        // The read is capped at kMaxPngFileBytes, so a larger file fails here, before any
        // decoding.
        platform::TFileRead read = platform::ReadWholeFile(name, kMaxPngFileBytes);
        if (!read.ok())
            throw std::runtime_error("The image file " + name + " cannot be used: " + read.problem +
                                     ".");
        return std::move(read.bytes);
    }
    // A function-local static registers the resources once, on the first resource lookup; the
    // language makes this initialisation thread-safe.
    static const bool initialised = (InitZonaraImages(), true);
    (void)initialised;
    QFile file(QStringLiteral(":/") + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing image resource " + name);
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
}

TBitmap32 PreparePngStream(std::span<const uint8_t> bytes, int w, int h, bool rotate) {
    TPngImage image = TPngImage::decode(bytes);
    // The resize runs only when the size differs, and it needs an RGB or RGBAlpha image; rotation
    // comes after the resize.
    if (image.width() != w || image.height() != h)
        ResizePngBilinear(image, w, h);
    if (rotate)
        RotatePng180(image);
    TBitmap32 drawn = image.toBitmap();
    drawn.setDrawMode(TDrawMode::dmBlend);
    return drawn;
}

void DrawPngStream(std::span<const uint8_t> bytes, TBitmap32& bitmap, int x, int y, int w, int h,
                   bool rotate) {
    PreparePngStream(bytes, w, h, rotate).drawTo(bitmap, x, y);
}

void DrawPngNamed(const std::string& name, TBitmap32& bitmap, int x, int y, int w, int h,
                  bool rotate) {
    DrawPngStream(LoadNamedImageBytes(name), bitmap, x, y, w, h, rotate);
}

void DrawPngNamedNatural(const std::string& name, TBitmap32& bitmap, int x, int y, bool rotate) {
    const std::vector<uint8_t> bytes = LoadNamedImageBytes(name);
    // Reads the size from the header and passes it as the target size, so the image is never
    // resized.
    const TPngSize size = PngStreamSize(bytes);
    DrawPngStream(bytes, bitmap, x, y, size.width, size.height, rotate);
}

void LoadPngIntoBitmap(const std::string& name, TBitmap32& bitmap) {
    bitmap = TPngImage::decode(LoadNamedImageBytes(name)).toBitmap();
}

} // namespace zonara
