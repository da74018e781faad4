/*
 * Builds an idle-time sampler for an X session on its own xcb connection. It refuses, with a
 * reason, when the display cannot be opened, when the server lacks the screen-saver extension, or
 * when the XScreenSaver daemon has marked the root window. Otherwise the connection moves into a
 * shared_ptr held by the returned closure, and each call of the closure queries the extension
 * once.
 */
#include "app/X11Idle.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

namespace zonara {

namespace {

// Deleter that closes the connection when its owner goes away.
struct TConnectionClose {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using TConnection = std::unique_ptr<xcb_connection_t, TConnectionClose>;

// xcb replies are malloc'd and must be freed with free.
template <class T> using TReply = std::unique_ptr<T, decltype(&std::free)>;

// Root window of the first screen in the setup data.
xcb_window_t RootOf(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// XScreenSaver announces itself with this property on the root window.
bool XScreenSaverRuns(xcb_connection_t* c) {
    static constexpr char kName[] = "_SCREENSAVER_VERSION";
    // only_if_exists = 1 returns XCB_ATOM_NONE when the name was never interned, so a missing
    // daemon creates no atom.
    TReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    // A zero-length read returns only the type, which is XCB_ATOM_NONE when the property is
    // absent.
    TReply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, RootOf(c), atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
            nullptr),
        &std::free);
    return property && property->type != XCB_ATOM_NONE;
}

} // namespace

std::optional<TIdleSampler> X11IdleSampler(std::string& reason) {
    TConnection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get())) {
        reason = "cannot open the X display";
        return std::nullopt;
    }
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection.get(), &xcb_screensaver_id);
    if (!extension || !extension->present) {
        reason = "the X server has no screen-saver extension";
        return std::nullopt;
    }
    if (XScreenSaverRuns(connection.get())) {
        reason = "XScreenSaver runs in this session and starts the saver itself";
        return std::nullopt;
    }
    // Shared so every copy of the sampler uses one connection, which closes when the last copy is
    // destroyed.
    auto shared = std::shared_ptr<xcb_connection_t>(connection.release(), TConnectionClose{});
    return TIdleSampler([shared]() -> std::optional<TIdleSample> {
        xcb_connection_t* c = shared.get();
        TReply<xcb_screensaver_query_info_reply_t> info(
            xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, RootOf(c)), nullptr),
            &std::free);
        // A failed query gives no sample rather than a guessed idle time.
        if (!info)
            return std::nullopt;
        // The flag is true while the server's saver is disabled, for example by a suspending
        // application.
        return TIdleSample{std::chrono::milliseconds(info->ms_since_user_input),
                           info->state == XCB_SCREENSAVER_STATE_DISABLED};
    });
}

} // namespace zonara
