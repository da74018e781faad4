/*
 * Implements TBitmap32's storage, blending and stretching. Pixels live in a vector whose allocator
 * takes 2 MB-aligned blocks for frame-sized buffers and advises huge pages for them. drawTo clips
 * the source against the target, then chooses once per call between a plain copy, an opaque blend,
 * a straight-alpha merge and a source-over blend from the draw mode, combine mode and master
 * alpha; the rect overload first stretches into a temporary bitmap. The bilinear stretch
 * precomputes index and weight tables per axis, stretches each needed source row horizontally
 * once, then blends pairs of those rows vertically, four pixels at a time with SSE2 and a scalar
 * tail.
 */
#include "render/Bitmap32.h"

#include <algorithm>
#include <cstdint>
#include <emmintrin.h>
#include <new>
#include <sys/mman.h>

namespace zonara {

namespace {

// x * y / 255 rounded, exact for 0..255 operands.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
    // For example, 255 * 255: t = 65153, t + (t >> 8) = 65153 + 254 = 65407, and 65407 >> 8 = 255.
    const uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t Lerp(uint32_t from, uint32_t to, uint32_t weight) {
    // Both ends are weighted and rounded separately, so weight 0 gives from and weight 255 gives
    // to exactly.
    return Mul255(to, weight) + Mul255(from, 255 - weight);
}

struct TClip {
    int srcX, srcY, dstX, dstY, width, height;
};

// Clips a w x h block placed at (x, y) against a target of tw x th; width 0 when nothing shows.
TClip ClipBlock(int w, int h, int x, int y, int tw, int th) {
    // For example, a 10-wide block at x = -3 on an 8-wide target gives srcX 3, dstX 0 and width
    // min(7, 8) = 7.
    TClip c{0, 0, x, y, w, h};
    if (x < 0) {
        c.srcX = -x;
        c.width += x;
        c.dstX = 0;
    }
    if (y < 0) {
        c.srcY = -y;
        c.height += y;
        c.dstY = 0;
    }
    c.width = std::min(c.width, tw - c.dstX);
    c.height = std::min(c.height, th - c.dstY);
    // Both sizes are zeroed so that callers can test width alone.
    if (c.width <= 0 || c.height <= 0)
        c.width = c.height = 0;
    return c;
}

struct TAxisTable {
    std::vector<int> i0, i1;
    std::vector<uint32_t> f; // weight of i1, 0..256
};

TAxisTable AxisTable(int srcSize, int dstSize) {
    TAxisTable t;
    t.i0.resize(dstSize);
    t.i1.resize(dstSize);
    t.f.resize(dstSize);
    const double scale = double(srcSize) / dstSize;
    for (int i = 0; i < dstSize; ++i) {
        // Target pixel centres map onto source positions; for 2 source pixels into 4 target pixels
        // this gives -0.25 (clamped to 0), 0.25, 0.75 and 1.25 (clamped to 1), so the weights are
        // 0, 64, 192 and 0.
        const double pos = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(srcSize - 1));
        const int p0 = static_cast<int>(pos);
        t.i0[i] = p0;
        // At the last source pixel both indices are the same, so the weight has no effect there.
        t.i1[i] = std::min(p0 + 1, srcSize - 1);
        t.f[i] = static_cast<uint32_t>((pos - p0) * 256.0 + 0.5);
    }
    return t;
}

inline uint32_t Channel(TColor32 c, int shift) {
    return (c >> shift) & 0xFF;
}

} // namespace

void AdviseHugePages(const void* data, size_t bytes) {
    constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
    const auto begin = reinterpret_cast<uintptr_t>(data);
    // The start is rounded up and the end down to 2 MB boundaries, so only whole huge pages inside
    // the range are advised; for example, a 3 MB range starting 1 MB into a page covers just the
    // page from 2 MB to 4 MB.
    const uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

template <typename T> T* TPixelAllocator<T>::allocate(size_t n) {
    constexpr size_t kHugePage = size_t(2) << 20;
    const size_t bytes = n * sizeof(T);
    if (n > SIZE_MAX / sizeof(T))
        throw std::bad_alloc();
    void* p = nullptr;
    // Frame-sized blocks are rounded up to whole 2 MB pages and aligned to 2 MB, so the advice
    // below covers the entire block.
    if (bytes >= kHugePage) {
        const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        p = std::aligned_alloc(kHugePage, rounded);
        if (p != nullptr)
            AdviseHugePages(p, rounded); // a hint: without huge pages all still works
    } else {
        // One byte is requested for a zero-sized request, because malloc(0) may return null, which
        // the check below would treat as failure.
        p = std::malloc(bytes == 0 ? 1 : bytes);
    }
    if (p == nullptr)
        throw std::bad_alloc();
    return static_cast<T*>(p);
}
// allocate is defined only in this file, so the allocator for the pixel type TBitmap32 uses has to
// be instantiated here.
template struct TPixelAllocator<TColor32>;

TColor32 BlendPixel(TColor32 src, TColor32 dst, uint32_t weight) {
    // The effective alpha is the source alpha scaled by weight; for example, alpha 128 at weight
    // 128 becomes 64.
    const uint32_t a = Mul255(AlphaOf(src), weight);
    if (a == 0)
        return dst;
    if (a == 255)
        return src | 0xFF000000u;
    // The target alpha moves toward 255 by a, so an opaque target stays opaque, and each colour
    // channel moves toward the source by a.
    return (Lerp(Channel(dst, 24), 255, a) << 24) |
           (Lerp(Channel(dst, 16), Channel(src, 16), a) << 16) |
           (Lerp(Channel(dst, 8), Channel(src, 8), a) << 8) |
           Lerp(Channel(dst, 0), Channel(src, 0), a);
}

TColor32 MergePixel(TColor32 src, TColor32 dst, uint32_t weight) {
    const uint32_t fa = Mul255(AlphaOf(src), weight);
    if (fa == 0)
        return dst;
    const uint32_t ba = AlphaOf(dst);
    // A fully covering source or a fully transparent backdrop gives the source colour with alpha
    // fa.
    if (fa == 255 || ba == 0)
        return (src & 0x00FFFFFFu) | (fa << 24);
    // Result alpha and each colour as the alpha-weighted mean of source and backdrop.
    const uint32_t ra = fa + Mul255(ba, 255 - fa);
    // For example, fa 128 over ba 255 gives bw = 127 and ra = 255, so each channel becomes (src *
    // 128 + dst * 127 + 127) / 255.
    const uint32_t bw = Mul255(ba, 255 - fa);
    auto mix = [&](int shift) {
        // Adding ra / 2 rounds the division; ra is at least fa, which is not 0 here, so the
        // division is always defined.
        return (Channel(src, shift) * fa + Channel(dst, shift) * bw + ra / 2) / ra;
    };
    return (ra << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

TBitmap32::TBitmap32(int width, int height, TColor32 fill) {
    setSize(width, height);
    // setSize leaves the contents undefined, so the fill is what gives a new bitmap defined
    // pixels.
    clear(fill);
}

void TBitmap32::setSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size keeps the buffer and its pixels as they are.
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    // The product is taken in size_t so that large bitmaps do not overflow int.
    m_pixels.resize(static_cast<size_t>(width) * height);
}

void TBitmap32::clear(TColor32 color) {
    std::fill(m_pixels.begin(), m_pixels.end(), color);
}

TColor32 TBitmap32::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return scanLine(y)[x];
}

void TBitmap32::setPixel(int x, int y, TColor32 color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    scanLine(y)[x] = color;
}

void TBitmap32::drawTo(TBitmap32& target, int x, int y) const {
    const TClip c = ClipBlock(m_width, m_height, x, y, target.width(), target.height());
    if (c.width == 0)
        return;
    // The modes are read once per call, so every row takes the same branch below.
    const bool opaque = m_drawMode == TDrawMode::dmOpaque;
    const bool merge = m_combineMode == TCombineMode::cmMerge;
    const uint32_t weight = m_masterAlpha;
    for (int row = 0; row < c.height; ++row) {
        const TColor32* s = scanLine(c.srcY + row) + c.srcX;
        TColor32* d = target.scanLine(c.dstY + row) + c.dstX;
        // An opaque draw at full weight is a straight copy, and the source alpha is ignored.
        if (opaque && weight == 255) {
            std::copy(s, s + c.width, d);
        } else if (opaque) {
            for (int i = 0; i < c.width; ++i)
                d[i] = BlendPixel(s[i] | 0xFF000000u, d[i], weight);
        } else if (merge) {
            for (int i = 0; i < c.width; ++i)
                d[i] = MergePixel(s[i], d[i], weight);
        } else {
            for (int i = 0; i < c.width; ++i)
                d[i] = BlendPixel(s[i], d[i], weight);
        }
    }
}

void TBitmap32::drawTo(TBitmap32& target, const TRect& rect) const {
    if (rect.width() <= 0 || rect.height() <= 0 || empty())
        return;
    // A rect of the bitmap's own size needs no stretch.
    if (rect.width() == m_width && rect.height() == m_height) {
        drawTo(target, rect.left, rect.top);
        return;
    }
    TBitmap32 stretched(rect.width(), rect.height());
    StretchBilinear(*this, stretched);
    // The temporary takes over this bitmap's master alpha and modes, so the stretched copy is
    // combined exactly as this bitmap itself would be.
    stretched.setMasterAlpha(m_masterAlpha);
    stretched.setDrawMode(m_drawMode);
    stretched.setCombineMode(m_combineMode);
    stretched.drawTo(target, rect.left, rect.top);
}

void TBitmap32::rollHorizontal(int dx) {
    if (m_width == 0)
        return;
    // dx is normalised into 0..width-1; for example, width 10 and dx -3 give (-3 + 10) % 10 = 7,
    // so a move right by 7 is the same as a move left by 3.
    const int shift = ((dx % m_width) + m_width) % m_width;
    if (shift == 0)
        return;
    for (int y = 0; y < m_height; ++y) {
        TColor32* row = scanLine(y);
        // Rotating the last shift pixels to the front moves the row right by shift.
        std::rotate(row, row + (m_width - shift), row + m_width);
    }
}

QImage TBitmap32::image() {
    // The QImage shares this buffer without copying it, and Format_ARGB32 reads each pixel as the
    // same 0xAARRGGBB word.
    return QImage(reinterpret_cast<uchar*>(m_pixels.data()), m_width, m_height,
                  m_width * int(sizeof(TColor32)), QImage::Format_ARGB32);
}

namespace {

// (a * (256 - f) + b * f) >> 8 for each 8-bit channel of four pixels, with a per-pixel
// weight f (0..256) in the 16-bit lanes of w01 (pixels 0 and 1) and w23 (pixels 2 and 3).
// The products and their sum stay below 65536, so 16-bit lanes hold them exactly.
inline __m128i LerpChannels(__m128i a, __m128i b, __m128i w01, __m128i w23) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256);
    const __m128i lo = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), _mm_sub_epi16(full, w01)),
                      _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), w01)),
        8);
    const __m128i hi = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), _mm_sub_epi16(full, w23)),
                      _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), w23)),
        8);
    // Channels are widened to 16 bits, weighted, summed and shifted down by 8; packus then narrows
    // them back to bytes, which already fit in 0..255.
    return _mm_packus_epi16(lo, hi);
}

inline TColor32 LerpPixel(TColor32 a, TColor32 b, uint32_t f) {
    // Two channels at a time: 0x00FF00FF lanes leave 8 spare bits for the weights.
    const uint32_t rb = ((a & 0x00FF00FFu) * (256 - f) + (b & 0x00FF00FFu) * f) >> 8;
    const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * (256 - f) + ((b >> 8) & 0x00FF00FFu) * f) >> 8;
    // The masks drop the bits shifted down from the channel above, so each channel is truncated
    // just as the SSE2 path truncates it; for example, f = 128 mixes red 0xFF with 0 into 0x7F.
    return (rb & 0x00FF00FFu) | ((ag & 0x00FF00FFu) << 8);
}

// One source row stretched across the target width: the horizontal half of the bilinear
// stretch, truncated per channel, as the vertical half expects it.
void StretchRowHorizontally(const TColor32* src, const TAxisTable& cols, TColor32* out, int w) {
    const int* i0 = cols.i0.data();
    const int* i1 = cols.i1.data();
    const uint32_t* f = cols.f.data();
    int x = 0;
    // The neighbouring source pixels of four target pixels are gathered one by one, because their
    // indices are not contiguous.
    for (; x + 4 <= w; x += 4) {
        const __m128i a = _mm_set_epi32(int(src[i0[x + 3]]), int(src[i0[x + 2]]),
                                        int(src[i0[x + 1]]), int(src[i0[x]]));
        const __m128i b = _mm_set_epi32(int(src[i1[x + 3]]), int(src[i1[x + 2]]),
                                        int(src[i1[x + 1]]), int(src[i1[x]]));
        const __m128i weights = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + x));
        const __m128i pairs = _mm_packs_epi32(weights, weights);  // f0 f1 f2 f3 f0 f1 f2 f3
        const __m128i doubled = _mm_unpacklo_epi16(pairs, pairs); // f0 f0 f1 f1 f2 f2 f3 f3
        // Repeating the doubled weights spreads each pixel's weight over the four 16-bit lanes of
        // its channels: w01 covers pixels 0 and 1, w23 covers pixels 2 and 3.
        const __m128i w01 = _mm_unpacklo_epi32(doubled, doubled);
        const __m128i w23 = _mm_unpackhi_epi32(doubled, doubled);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), LerpChannels(a, b, w01, w23));
    }
    // The remaining 0 to 3 pixels go through the scalar LerpPixel.
    for (; x < w; ++x)
        out[x] = LerpPixel(src[i0[x]], src[i1[x]], f[x]);
}

void BlendRowsVertically(const TColor32* top, const TColor32* bottom, uint32_t fy, TColor32* out,
                         int w) {
    // One weight serves the whole row, so both halves of LerpChannels take the same vector.
    const __m128i weight = _mm_set1_epi16(static_cast<int16_t>(fy));
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), LerpChannels(a, b, weight, weight));
    }
    for (; x < w; ++x)
        out[x] = LerpPixel(top[x], bottom[x], fy);
}

} // namespace

bool StretchBilinearRows(int srcWidth, int srcHeight,
                         const std::function<const TColor32*(int row)>& sourceRow, int dstWidth,
                         int dstHeight,
                         const std::function<void(int y, const TColor32* row)>& targetRow) {
    // An empty source or target leaves nothing to do and counts as success.
    if (srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0)
        return true;
    const TAxisTable cols = AxisTable(srcWidth, dstWidth);
    const TAxisTable rows = AxisTable(srcHeight, dstHeight);
    const int w = dstWidth;
    std::vector<TColor32> out(static_cast<size_t>(w));
    // The two most recent source rows, already stretched across; rows are sampled in
    // increasing order, so each is stretched once however many target rows use it.
    std::vector<TColor32> cache[2] = {std::vector<TColor32>(size_t(w)),
                                      std::vector<TColor32>(size_t(w))};
    // -1 marks an empty slot, since no real row has that index.
    int cachedRow[2] = {-1, -1};
    // Row r stretched across, loaded into the slot that does not hold row keep.
    auto stretchedRow = [&](int r, int keep) -> const TColor32* {
        for (int i = 0; i < 2; ++i)
            if (cachedRow[i] == r)
                return cache[i].data();
        const TColor32* src = sourceRow(r);
        if (src == nullptr)
            return nullptr;
        // The slot holding keep survives. When the bottom row is loaded, keep is the top row just
        // returned, so the two rows blended together never share a slot.
        const int slot = cachedRow[0] == keep ? 1 : 0;
        StretchRowHorizontally(src, cols, cache[slot].data(), w);
        cachedRow[slot] = r;
        return cache[slot].data();
    };
    for (int y = 0; y < dstHeight; ++y) {
        const TColor32* top = stretchedRow(rows.i0[y], rows.i0[y] - 1);
        const TColor32* bottom = top == nullptr ? nullptr : stretchedRow(rows.i1[y], rows.i0[y]);
        // A null row ends the stretch at once; the target rows already delivered stay delivered.
        if (bottom == nullptr)
            return false;
        BlendRowsVertically(top, bottom, rows.f[y], out.data(), w);
        targetRow(y, out.data());
    }
    return true;
}

bool StretchBilinearRows(int srcWidth, int srcHeight,
                         const std::function<const TColor32*(int row)>& sourceRow, TBitmap32& dst) {
    return StretchBilinearRows(
        srcWidth, srcHeight, sourceRow, dst.width(), dst.height(),
        [&dst](int y, const TColor32* row) { std::copy(row, row + dst.width(), dst.scanLine(y)); });
}

void StretchBilinear(const TBitmap32& src, TBitmap32& dst) {
    if (src.empty())
        return;
    // The source's own scan lines are handed out, so no row is ever null and the stretch runs to
    // the end.
    StretchBilinearRows(
        src.width(), src.height(), [&](int r) { return src.scanLine(r); }, dst);
}

} // namespace zonara
