/*
 * Checks on X11 whether a system tray is present. It connects to $DISPLAY, interns the tray
 * selection atom for the screen xcb reports, and asks for that selection's owner. The deleters
 * give the connection to xcb_disconnect and each reply to free, so every return path releases
 * them.
 */
#include "zrnet/util/TaskbarProbe.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace zonara::net {
namespace {

struct ConnectionDeleter {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
struct ReplyDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, ReplyDeleter>;

} // namespace

bool isTaskbarAvailable() noexcept {
    try {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            return false;
        int screen = 0;
        const std::unique_ptr<xcb_connection_t, ConnectionDeleter> connection(
            xcb_connect(display, &screen));
        // The unique_ptr already holds the connection, so it is disconnected on this return as
        // well.
        if (!connection || xcb_connection_has_error(connection.get()))
            return false;
        // screen is the default screen named by DISPLAY: ":0.1" gives 1 and the selection
        // "_NET_SYSTEM_TRAY_S1".
        const std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
        // only_if_exists: an atom nobody created cannot have an owner.
        const ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
            connection.get(),
            xcb_intern_atom(connection.get(), 1, static_cast<uint16_t>(selection.size()),
                            selection.c_str()),
            nullptr));
        if (!atom || atom->atom == XCB_ATOM_NONE)
            return false;
        const ReplyPtr<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            connection.get(), xcb_get_selection_owner(connection.get(), atom->atom), nullptr));
        // A null reply, meaning the request failed, also counts as no tray.
        return owner && owner->owner != XCB_NONE;
    } catch (...) {
        return false;
    }
}

} // namespace zonara::net
