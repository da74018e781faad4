#pragma once
// TBitmap32: a 32-bit ARGB off-screen bitmap (0xAARRGGBB, straight alpha, rows top-down,
// no padding) with the blend modes, master alpha, stretch and roll the panels and the map
// need. Shapes and text go through QPainter on image(), a QImage view of the same pixels.

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <vector>

namespace zonara {

using TColor32 = uint32_t;

constexpr uint8_t AlphaOf(TColor32 c) {
    return static_cast<uint8_t>(c >> 24);
}
constexpr uint8_t RedOf(TColor32 c) {
    return static_cast<uint8_t>(c >> 16);
}
constexpr uint8_t GreenOf(TColor32 c) {
    return static_cast<uint8_t>(c >> 8);
}
constexpr uint8_t BlueOf(TColor32 c) {
    return static_cast<uint8_t>(c);
}
constexpr TColor32 Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0xFF) {
    return (TColor32(a) << 24) | (TColor32(r) << 16) | (TColor32(g) << 8) | TColor32(b);
}

// How a bitmap is put onto another: copied, or blended by its pixels' alpha.
enum class TDrawMode : uint8_t { dmOpaque, dmBlend };
// Blend: the colour moves toward the source by its alpha and the target's alpha toward 255
// (an opaque target stays opaque). Merge: straight-alpha "over", for translucent targets.
enum class TCombineMode : uint8_t { cmBlend, cmMerge };

// Straight mix of two opaque pixels, weight a (0..255) of src and 255 - a of dst, each
// channel divided by 255 exactly and rounded: a = 0 gives dst, 255 gives src, bit for bit.
// No branch and no division, so loops of it vectorise.
constexpr TColor32 MixOpaque(TColor32 src, TColor32 dst, uint32_t a) {
    const uint32_t na = 255 - a;
    // Red and blue share a word: each 16-bit lane holds at most 255 * 255 + 128 + 255, so
    // nothing carries into the other lane. (x + 128 + ((x + 128) >> 8)) >> 8 is x / 255
    // rounded for x up to 255 * 255.
    const uint32_t rb = (src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * na + 0x00800080u;
    const uint32_t g = ((src >> 8) & 0xFFu) * a + ((dst >> 8) & 0xFFu) * na + 0x80u;
    return 0xFF000000u | (((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu) |
           ((g + (g >> 8)) & 0x0000FF00u);
}

// Source-over of one pixel with an extra weight (0..255) applied to the source alpha.
TColor32 BlendPixel(TColor32 src, TColor32 dst, uint32_t weight);
TColor32 MergePixel(TColor32 src, TColor32 dst, uint32_t weight);

struct TRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const TRect&) const = default;
};

// Asks the kernel to back the whole 2 MB pages inside [data, data + bytes) with huge pages
// when they are first touched: a hint for frame-sized buffers, ignored where unsupported.
void AdviseHugePages(const void* data, size_t bytes);

// Pixel storage: frame-sized buffers ask the kernel for huge pages, which spares most of the
// page faults of filling a 44 MB map layer; small ones come from the heap as usual.
template <typename T> struct TPixelAllocator {
    using value_type = T;
    TPixelAllocator() = default;
    template <typename U> TPixelAllocator(const TPixelAllocator<U>&) {}
    T* allocate(size_t n);
    void deallocate(T* p, size_t) { std::free(p); }
    template <typename U> bool operator==(const TPixelAllocator<U>&) const { return true; }
};

class TBitmap32 {
public:
    TBitmap32() = default;
    TBitmap32(int width, int height, TColor32 fill = 0);

    // Resizes when the size differs (contents then undefined), keeping the buffer otherwise.
    // Negative sizes count as 0.
    void setSize(int width, int height);
    void clear(TColor32 color);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }

    TColor32* scanLine(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
    const TColor32* scanLine(int y) const {
        return m_pixels.data() + static_cast<size_t>(y) * m_width;
    }
    std::span<TColor32> pixels() { return m_pixels; }
    std::span<const TColor32> pixels() const { return m_pixels; }
    // Bounds-checked access: outside the bitmap reads 0 and writes nothing.
    TColor32 pixel(int x, int y) const;
    void setPixel(int x, int y, TColor32 color);

    // Opacity (0..255) applied to every pixel when this bitmap is drawn onto another.
    uint8_t masterAlpha() const { return m_masterAlpha; }
    void setMasterAlpha(uint8_t alpha) { m_masterAlpha = alpha; }
    TDrawMode drawMode() const { return m_drawMode; }
    void setDrawMode(TDrawMode mode) { m_drawMode = mode; }
    TCombineMode combineMode() const { return m_combineMode; }
    void setCombineMode(TCombineMode mode) { m_combineMode = mode; }

    // Draws this bitmap with its top-left at (x, y) of target, clipped to the target, by
    // this bitmap's draw and combine modes and master alpha.
    void drawTo(TBitmap32& target, int x, int y) const;
    // Bilinear stretch of this bitmap into rect of target (clipped), then combined as drawTo.
    void drawTo(TBitmap32& target, const TRect& rect) const;

    // Moves every row right by dx pixels (left when negative), columns wrapping around.
    void rollHorizontal(int dx);

    // A QImage over this bitmap's pixels (Format_ARGB32). Valid until the next setSize.
    QImage image();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<TColor32, TPixelAllocator<TColor32>> m_pixels;
    uint8_t m_masterAlpha = 0xFF;
    TDrawMode m_drawMode = TDrawMode::dmOpaque;
    TCombineMode m_combineMode = TCombineMode::cmBlend;
};

// Bilinear stretch of src (whole) into a dst-sized buffer: dst(x, y) samples src at
// ((x + 0.5) * srcW / dstW - 0.5, likewise y), clamped at the edges. dst keeps its size.
void StretchBilinear(const TBitmap32& src, TBitmap32& dst);

// The same stretch from a source of srcWidth x srcHeight delivered row by row: sourceRow(r)
// returns row r (srcWidth pixels, valid until the next call) and is asked for rows in
// increasing order, each at most once; rows the stretch does not sample are never asked for.
// A null row stops the stretch and makes the call return false.
bool StretchBilinearRows(int srcWidth, int srcHeight,
                         const std::function<const TColor32*(int row)>& sourceRow, TBitmap32& dst);
// The same for a dstWidth x dstHeight target delivered row by row, top to bottom, to
// targetRow(y, row) (row valid during the call).
bool StretchBilinearRows(int srcWidth, int srcHeight,
                         const std::function<const TColor32*(int row)>& sourceRow, int dstWidth,
                         int dstHeight,
                         const std::function<void(int y, const TColor32* row)>& targetRow);

} // namespace zonara
