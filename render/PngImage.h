#pragma once
// PNG images as the panels use them: decoded with libpng to 8 bits per channel, keeping the
// file's colour type (the resize accepts only RGB and RGB with alpha) and its single
// transparent colour. Loading and the operations raise std::runtime_error on bad input;
// a failed operation leaves the image unchanged.

#include "render/Bitmap32.h"
#include "render/ImageLimits.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zonara {

enum class TPngColorType : uint8_t { Gray, RGB, Palette, GrayAlpha, RGBAlpha };

struct TPngSize {
    int width = 0;
    int height = 0;
    bool operator==(const TPngSize&) const = default;
};

class TPngImage {
public:
    // Decodes a PNG held in memory. Raises std::runtime_error saying in plain words what is
    // wrong ("it is not a PNG image", "the PNG image is cut short", "it declares 32768 x
    // 32768 pixels, more than ...") for anything but a whole PNG within limits; the size is
    // checked before any pixel memory is asked for. The caller adds which file it was.
    static TPngImage decode(std::span<const uint8_t> bytes,
                            const TImageLimits& limits = kIconImageLimits);
    // A blank (black, transparent where there is alpha) image.
    TPngImage(int width, int height, TPngColorType type);

    int width() const { return m_width; }
    int height() const { return m_height; }
    TPngColorType colorType() const { return m_type; }
    // Alpha per pixel: grey-with-alpha, RGB with alpha, or a palette with transparency.
    bool hasAlphaChannel() const { return m_hasAlpha; }
    // The one colour a grey or RGB image declares transparent (opaque ARGB), if any.
    std::optional<TColor32> transparentColor() const { return m_transparent; }

    // 0xAARRGGBB of (x, y); alpha 0xFF when the image has no alpha channel.
    TColor32 pixel(int x, int y) const { return m_pixels[size_t(y) * m_width + x]; }
    void setPixel(int x, int y, TColor32 c) { m_pixels[size_t(y) * m_width + x] = c; }

    // The image as ARGB: alpha from the alpha channel, 0 for the transparent colour, else 0xFF.
    TBitmap32 toBitmap() const;

private:
    TPngImage() = default;
    static TPngImage decodeChecked(std::span<const uint8_t> bytes, const TImageLimits& limits);
    int m_width = 0;
    int m_height = 0;
    TPngColorType m_type = TPngColorType::RGB;
    bool m_hasAlpha = false;
    std::optional<TColor32> m_transparent;
    std::vector<TColor32> m_pixels;
};

// Width and height from the PNG header; raises std::runtime_error when it is not a PNG.
TPngSize PngStreamSize(std::span<const uint8_t> bytes);

// Bilinear resize with scale factors newSize / (oldSize - 1) in single precision, each
// channel rounded. Only RGB and RGB-with-alpha images: others raise
// "Only COLOR_RGBALPHA and COLOR_RGB formats are supported".
void ResizePngBilinear(TPngImage& image, int width, int height);
// Turns the image by 180 degrees (vertical flip, then horizontal mirror).
void RotatePng180(TPngImage& image);

// Sets the target's master alpha, then: an image of the target's size is blended over it;
// any other size replaces every target pixel by a 15-bit fixed-point bilinear sample, with
// onlyVisibleTargets leaving target pixels of alpha 0 alone.
void StretchPngOntoBitmap(const TPngImage& image, TBitmap32& target, uint8_t masterAlpha,
                          bool onlyVisibleTargets);

// The bytes of a named image: a file path when its upper-cased text contains ".PNG",
// otherwise an embedded resource (":/NAME"). Raises std::runtime_error naming the file or
// resource and what is wrong with it.
std::vector<uint8_t> LoadNamedImageBytes(const std::string& name);

// The PNG resized (bilinear) to w x h when it differs and turned by 180 degrees when rotate,
// as a bitmap in blend mode: what DrawPngStream puts down, for callers that draw it often.
// Raises what TPngImage::decode and ResizePngBilinear raise.
TBitmap32 PreparePngStream(std::span<const uint8_t> bytes, int w, int h, bool rotate);
// Draws the PNG resized (bilinear) to w x h when it differs, turned by 180 degrees when
// rotate, blended by its alpha into (x, y, x + w, y + h).
void DrawPngStream(std::span<const uint8_t> bytes, TBitmap32& bitmap, int x, int y, int w, int h,
                   bool rotate);
void DrawPngNamed(const std::string& name, TBitmap32& bitmap, int x, int y, int w, int h,
                  bool rotate);
// The same at the image's own size.
void DrawPngNamedNatural(const std::string& name, TBitmap32& bitmap, int x, int y, bool rotate);
// Sizes the bitmap to the image and draws the image into it.
void LoadPngIntoBitmap(const std::string& name, TBitmap32& bitmap);

} // namespace zonara
