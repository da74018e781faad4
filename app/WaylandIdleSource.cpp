/*
 * Watches for user idle through the Wayland compositor on a private connection. Open binds the
 * seat and an idle notifier from the registry during one roundtrip, preferring ext-idle-notify
 * over the KDE protocol when both exist. watch then asks for one notification object per timeout.
 * A QSocketNotifier on the display fd drives dispatch from the Qt event loop. Compositor events go
 * through the listeners to TGlobals::owner, which the constructor sets before any watch call can
 * attach a listener.
 */
#include "app/WaylandIdleSource.h"

#include "ext-idle-notify-v1-client-protocol.h"
#include "kde-idle-client-protocol.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <wayland-client.h>

namespace zonara {

// Registry and listener user data, shared by every callback. owner stays null until the
// constructor runs, and Raise ignores events while it is null.
struct TWaylandIdleSource::TGlobals {
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    ext_idle_notifier_v1* notifier = nullptr;
    org_kde_kwin_idle* kdeIdle = nullptr;
    ext_idle_notification_v1* notification = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout = nullptr;
    TWaylandIdleSource* owner = nullptr;
};

namespace {

using TGlobals = TWaylandIdleSource::TGlobals;

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t /*version*/) {
    auto* g = static_cast<TGlobals*>(data);
    // Only the first seat announced is bound. A later notifier announcement replaces the stored
    // pointer.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && g->seat == nullptr)
        g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
        g->notifier = static_cast<ext_idle_notifier_v1*>(
            wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
        g->kdeIdle = static_cast<org_kde_kwin_idle*>(
            wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
}

// Removed globals are ignored, so bound objects stay as they are until the destructor.
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

// Calls the std::function member of TIdleSource named by event on the owner. It does nothing when
// there is no owner or the callback is empty.
template <class Source> void Raise(void* data, std::function<void()> Source::*event) {
    auto* owner = static_cast<TGlobals*>(data)->owner;
    if (owner && owner->*event)
        (owner->*event)();
}

void OnExtIdled(void* data, ext_idle_notification_v1*) {
    Raise<TIdleSource>(data, &TIdleSource::onIdle);
}
void OnExtResumed(void* data, ext_idle_notification_v1*) {
    Raise<TIdleSource>(data, &TIdleSource::onResumed);
}
const ext_idle_notification_v1_listener kExtListener{OnExtIdled, OnExtResumed};

void OnKdeIdle(void* data, org_kde_kwin_idle_timeout*) {
    Raise<TIdleSource>(data, &TIdleSource::onIdle);
}
void OnKdeResumed(void* data, org_kde_kwin_idle_timeout*) {
    Raise<TIdleSource>(data, &TIdleSource::onResumed);
}
const org_kde_kwin_idle_timeout_listener kKdeListener{OnKdeIdle, OnKdeResumed};

} // namespace

std::unique_ptr<TWaylandIdleSource> TWaylandIdleSource::Open() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return nullptr;
    auto globals = std::make_unique<TGlobals>();
    globals->registry = wl_display_get_registry(display);
    wl_registry_add_listener(globals->registry, &kRegistryListener, globals.get());
    // After the roundtrip every global has been announced, so the checks here are final. A seat
    // and at least one idle protocol are both needed.
    if (wl_display_roundtrip(display) < 0 || globals->seat == nullptr ||
        (globals->notifier == nullptr && globals->kdeIdle == nullptr)) {
        // Failure path: destroys whatever was bound, then the registry, then the connection.
        if (globals->seat)
            wl_seat_destroy(globals->seat);
        if (globals->notifier)
            ext_idle_notifier_v1_destroy(globals->notifier);
        if (globals->kdeIdle)
            org_kde_kwin_idle_destroy(globals->kdeIdle);
        wl_registry_destroy(globals->registry);
        wl_display_disconnect(display);
        return nullptr;
    }
    return std::unique_ptr<TWaylandIdleSource>(new TWaylandIdleSource(display, std::move(globals)));
}

TWaylandIdleSource::TWaylandIdleSource(wl_display* display, std::unique_ptr<TGlobals> globals)
    : m_display(display), m_globals(std::move(globals)) {
    // Listener data is TGlobals, so this back pointer is how idle events reach the object.
    m_globals->owner = this;
    m_notifier =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(m_display), QSocketNotifier::Read);
    // Readable fd means events are waiting; dispatch reads and runs them.
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { dispatch(); });
}

TWaylandIdleSource::~TWaylandIdleSource() {
    // Dropped first so no dispatch runs while the protocol objects below are destroyed.
    m_notifier.reset();
    releaseNotification();
    if (m_globals->notifier)
        ext_idle_notifier_v1_destroy(m_globals->notifier);
    if (m_globals->kdeIdle)
        org_kde_kwin_idle_destroy(m_globals->kdeIdle);
    if (m_globals->seat)
        wl_seat_destroy(m_globals->seat);
    wl_registry_destroy(m_globals->registry);
    // Sends the queued destroy requests before the connection closes.
    wl_display_flush(m_display);
    wl_display_disconnect(m_display);
}

std::string TWaylandIdleSource::name() const {
    // Reports the protocol watch will use, because watch makes the same choice: ext when bound,
    // else KDE.
    return m_globals->notifier ? ext_idle_notifier_v1_interface.name
                               : org_kde_kwin_idle_interface.name;
}

void TWaylandIdleSource::releaseNotification() {
    if (m_globals->notification) {
        ext_idle_notification_v1_destroy(m_globals->notification);
        m_globals->notification = nullptr;
    }
    if (m_globals->kdeTimeout) {
        org_kde_kwin_idle_timeout_release(m_globals->kdeTimeout);
        m_globals->kdeTimeout = nullptr;
    }
}

void TWaylandIdleSource::watch(std::chrono::milliseconds timeout) {
    // Any earlier notification is released first, so only one is live at a time. The flush sends
    // the release even when no new one follows.
    releaseNotification();
    wl_display_flush(m_display);
    // A zero or negative timeout only stops watching. Longer ones are clamped, for example 60 days
    // = 5 184 000 000 ms becomes 4 294 967 295.
    if (timeout <= std::chrono::milliseconds(0))
        return;
    // The protocols count in 32-bit milliseconds (49 days).
    const auto ms = static_cast<uint32_t>(
        std::min<int64_t>(timeout.count(), std::numeric_limits<uint32_t>::max()));
    if (m_globals->notifier) {
        m_globals->notification =
            ext_idle_notifier_v1_get_idle_notification(m_globals->notifier, ms, m_globals->seat);
        ext_idle_notification_v1_add_listener(m_globals->notification, &kExtListener,
                                              m_globals.get());
    } else {
        m_globals->kdeTimeout =
            org_kde_kwin_idle_get_idle_timeout(m_globals->kdeIdle, m_globals->seat, ms);
        org_kde_kwin_idle_timeout_add_listener(m_globals->kdeTimeout, &kKdeListener,
                                               m_globals.get());
    }
    // Sends the request now instead of waiting for the next dispatch.
    wl_display_flush(m_display);
}

void TWaylandIdleSource::dispatch() {
    // A negative result is a connection error, not an empty read.
    if (wl_display_dispatch(m_display) < 0) {
        // The compositor went away: the session has ended.
        std::fprintf(stderr, "zonara-idle: the Wayland connection was lost\n");
        // Disabled so the still-readable fd does not call dispatch again before the loop exits.
        m_notifier->setEnabled(false);
        QCoreApplication::exit(1);
        return;
    }
    // Sends requests queued by callbacks during dispatch, such as a new watch from onIdle.
    wl_display_flush(m_display);
}

} // namespace zonara
