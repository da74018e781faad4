#pragma once
// Idle from the Wayland compositor, on a connection of its own: ext-idle-notify-v1 where the
// compositor offers it, else org_kde_kwin_idle (wlroots before 0.17, KDE Plasma 5). The
// compositor holds idle back while an idle inhibitor is active.

#include "app/IdleSource.h"

#include <memory>

class QSocketNotifier;
struct wl_display;

namespace zonara {

class TWaylandIdleSource : public TIdleSource {
public:
    // Connects to WAYLAND_DISPLAY; null when it cannot or the compositor offers neither
    // protocol or no seat.
    static std::unique_ptr<TWaylandIdleSource> Open();
    ~TWaylandIdleSource() override;

    std::string name() const override;
    void watch(std::chrono::milliseconds timeout) override;

    struct TGlobals; // the bound protocol objects

private:
    TWaylandIdleSource(wl_display* display, std::unique_ptr<TGlobals> globals);
    void dispatch();
    void releaseNotification();

    wl_display* m_display;
    std::unique_ptr<TGlobals> m_globals;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace zonara
