/*
 * Issues X11 requests on the xcb connection Qt already holds, so nothing here opens or closes a
 * connection. Each entry point first checks that connection and returns false, nullopt or 0 when
 * it is absent. Pictures reach the server through putArea, which splits them into request-sized
 * bands of Z-format pixels. SetForeignWindowPicture makes a one-shot background pixmap and frees
 * its own reference at once. TForeignWindowCanvas keeps a pixmap and GC across present calls and
 * rebuilds them only when the window size changes.
 */
#include "app/X11Window.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace zonara {

namespace {

// Null when the application is not a QGuiApplication or Qt's platform is not X11.
xcb_connection_t* x11Connection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr)
        return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

template <class T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> XcbReply<T> reply(T* raw) {
    return XcbReply<T>(raw, &std::free);
}

// only_if_exists = 0, so the atom is created when the server does not know it yet. A failed reply
// yields XCB_ATOM_NONE.
xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const auto r = reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Bits per pixel of the server's Z-format images of a depth, 0 when unknown.
int bitsPerPixel(xcb_connection_t* c, uint8_t depth) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Scans the pixmap formats the server listed at connection setup.
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
        if (it.data->depth == depth)
            return it.data->bits_per_pixel;
    }
    return 0;
}

bool hasLittleEndian32BitPixels(xcb_connection_t* c, uint8_t depth) {
    // Our pixels are 0xAARRGGBB words; that is the server's layout for 24- and 32-bit depths
    // at 32 bits per pixel on a little-endian server.
    return bitsPerPixel(c, depth) == 32 &&
           xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
}

// Sends rows [top, bottom) and columns [left, right) of picture to drawable at the same place,
// in bands no larger than the server's request limit.
void putArea(xcb_connection_t* c, uint32_t drawable, xcb_gcontext_t gc, uint8_t depth,
             const TBitmap32& picture, int left, int top, int right, int bottom) {
    // An empty rectangle sends nothing.
    const int width = right - left;
    if (width <= 0 || bottom <= top)
        return;
    // The maximum request length is in 4-byte units, and 64 bytes are left for the request header.
    // Example: 65535 units give 262076 bytes, and a 1920-pixel row of 7680 bytes gives 34 rows per
    // band.
    const size_t maxBytes = static_cast<size_t>(xcb_get_maximum_request_length(c)) * 4 - 64;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // At least one row per band, even when a single row exceeds the limit.
    const int bandRows = std::max<int>(1, static_cast<int>(maxBytes / rowBytes));
    std::vector<uint32_t> band;
    for (int y = top; y < bottom; y += bandRows) {
        const int rows = std::min(bandRows, bottom - y);
        // Rows are copied one by one because the band is packed at exactly width pixels per row.
        band.resize(static_cast<size_t>(rows) * static_cast<size_t>(width));
        for (int r = 0; r < rows; ++r)
            std::copy_n(picture.scanLine(y + r) + left, width,
                        band.data() + static_cast<size_t>(r) * static_cast<size_t>(width));
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, gc, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(rows), static_cast<int16_t>(left),
                      static_cast<int16_t>(y), 0, depth, static_cast<uint32_t>(band.size() * 4),
                      reinterpret_cast<const uint8_t*>(band.data()));
    }
}

} // namespace

bool RunsOnX11() {
    return x11Connection() != nullptr;
}

std::optional<TForeignWindowState> QueryForeignWindow(uint32_t window) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || window == 0)
        return std::nullopt;
    const auto geometry = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const auto attributes =
        reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!geometry || !attributes)
        return std::nullopt;
    // Position starts at 0,0 and stays there when translation to the root fails.
    TForeignWindowState state{geometry->width, geometry->height,
                              attributes->map_state == XCB_MAP_STATE_VIEWABLE};
    const auto origin = reply(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, geometry->root, 0, 0), nullptr));
    if (origin) {
        state.rootX = origin->dst_x;
        state.rootY = origin->dst_y;
    }
    return state;
}

uint32_t DefaultRootWindow() {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr)
        return 0;
    // First screen of the setup, taken as the default screen.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen != nullptr ? screen->root : 0;
}

bool SetForeignWindowPicture(uint32_t window, const TBitmap32& picture) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || window == 0 || picture.empty())
        return false;
    const auto geometry = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry)
        return false;
    // Only 32-bit little-endian pixels match TBitmap32 words, so other formats are refused instead
    // of converted.
    if (!hasLittleEndian32BitPixels(c, geometry->depth))
        return false;

    // Clipped to both sizes. Example: a 2560x1440 picture on a 1920x1080 window sends 1920x1080.
    const int width = std::min<int>(picture.width(), geometry->width);
    const int height = std::min<int>(picture.height(), geometry->height);
    if (width <= 0 || height <= 0)
        return false;

    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, geometry->depth, pixmap, window, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    putArea(c, pixmap, gc, geometry->depth, picture, 0, 0, width, height);

    // The window keeps its own reference to a background pixmap, so it outlives our
    // connection and the picture stays after we end.
    const uint32_t background = pixmap;
    xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXMAP, &background);
    // Width and height 0 clear to the window's far edges, so the server repaints it from the new
    // background.
    xcb_clear_area(c, 0, window, 0, 0, 0, 0);
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap);
    // A reply to this roundtrip means the server has handled every earlier request, so connection
    // errors show up here.
    const auto sync = reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return sync != nullptr && !xcb_connection_has_error(c);
}

// Nothing to free when present never made a pixmap or Qt's connection is gone.
TForeignWindowCanvas::~TForeignWindowCanvas() {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || m_pixmap == 0)
        return;
    // The window holds its own reference to its background: the picture stays.
    xcb_free_gc(c, m_gc);
    xcb_free_pixmap(c, m_pixmap);
    xcb_flush(c);
}

void TForeignWindowCanvas::ensurePixmap(int width, int height, uint8_t depth) {
    // Depth is not compared: an existing pixmap is reused whenever the size is unchanged.
    if (m_pixmap != 0 && width == m_width && height == m_height)
        return;
    xcb_connection_t* c = x11Connection();
    if (m_pixmap != 0) {
        xcb_free_gc(c, m_gc);
        xcb_free_pixmap(c, m_pixmap);
        m_pixmap = m_gc = 0;
    }
    m_pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, depth, m_pixmap, m_window, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height));
    m_gc = xcb_generate_id(c);
    xcb_create_gc(c, m_gc, m_pixmap, 0, nullptr);
    m_width = width;
    m_height = height;
}

bool TForeignWindowCanvas::present(const TBitmap32& picture, const TRect& area) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || m_window == 0 || picture.empty())
        return false;
    const auto geometry = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, m_window), nullptr));
    if (!geometry || !hasLittleEndian32BitPixels(c, geometry->depth))
        return false;
    // A new pixmap must be installed as the background, and the whole window must be cleared
    // before it shows.
    const bool fresh = m_pixmap == 0 || geometry->width != m_width || geometry->height != m_height;
    ensurePixmap(geometry->width, geometry->height, geometry->depth);

    // Clipped to the area, the picture and the pixmap. Example: area right 2000, picture 1920 and
    // window 1920 gives 1920.
    const int right = std::min({area.right, picture.width(), m_width});
    const int bottom = std::min({area.bottom, picture.height(), m_height});
    const int left = std::max(area.left, 0), top = std::max(area.top, 0);
    putArea(c, m_pixmap, m_gc, geometry->depth, picture, left, top, right, bottom);
    if (fresh) {
        const uint32_t background = m_pixmap;
        xcb_change_window_attributes(c, m_window, XCB_CW_BACK_PIXMAP, &background);
        xcb_clear_area(c, 0, m_window, 0, 0, 0, 0);
    } else if (right > left && bottom > top) {
        xcb_clear_area(c, 0, m_window, static_cast<int16_t>(left), static_cast<int16_t>(top),
                       static_cast<uint16_t>(right - left), static_cast<uint16_t>(bottom - top));
    }
    xcb_flush(c);
    // Reports only connection errors, because the requests are flushed, not awaited.
    return !xcb_connection_has_error(c);
}

void SetSkipTaskbar(uintptr_t window) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || window == 0)
        return;
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
    const xcb_atom_t atoms[] = {internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                internAtom(c, "_NET_WM_STATE_SKIP_PAGER")};
    // Qt merges its own states into the property when it maps the window.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window), state,
                        XCB_ATOM_ATOM, 32, 2, atoms);
    xcb_flush(c);
}

} // namespace zonara
