/*
 * Detects idle by polling, and chooses where the session's idle information comes from. TIdlePoll
 * turns successive time-since-input readings into Idle and Resumed events. TPolledIdleSource reads
 * its sampler from a QTimer, feeds the readings to TIdlePoll and calls onIdle or onResumed.
 * OpenIdleSource tries the Wayland protocols, then GNOME's idle monitor, then the X11 extension,
 * and writes the cause of failure to reason.
 */
#include "app/IdleSource.h"

#include "app/MutterIdle.h"
#include "app/WaylandIdleSource.h"
#include "app/X11Idle.h"

#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace zonara {

namespace {

using std::chrono::milliseconds;

// Often enough to start within a quarter of the wait, rarely enough to cost nothing.
milliseconds PollInterval(milliseconds timeout) {
    // A 10-minute timeout gives 600000 / 4 = 150000 ms, clamped to 5000. A 200 ms timeout gives
    // 50, raised to 100.
    return std::clamp(timeout / 4, milliseconds(100), milliseconds(5000));
}

bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

TIdlePoll::TEvent TIdlePoll::add(const TIdleSample& sample) {
    // The counter restarts at each input, so a reading below the previous one means input
    // happened. The first reading compares against 0 and never counts as input.
    const bool input = sample.sinceInput < m_last;
    m_last = sample.sinceInput;
    if (input) {
        m_base = milliseconds(0);
        if (m_idle) {
            m_idle = false;
            return TEvent::Resumed;
        }
    }
    if (m_idle)
        return TEvent::None;
    if (sample.inhibited) {
        // Moves the start of the count up to now. With a 60 s timeout and an inhibitor still
        // present when sinceInput is 100 s, idle comes at 160 s.
        m_base = sample.sinceInput;
        return TEvent::None;
    }
    if (sample.sinceInput - m_base >= m_timeout) {
        m_idle = true;
        return TEvent::Idle;
    }
    return TEvent::None;
}

TPolledIdleSource::TPolledIdleSource(std::string name, TIdleSampler sampler)
    : m_name(std::move(name)), m_sampler(std::move(sampler)), m_timer(std::make_unique<QTimer>()) {
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { poll(); });
}

TPolledIdleSource::~TPolledIdleSource() = default;

void TPolledIdleSource::watch(milliseconds timeout) {
    m_timer->stop();
    // Throws away the previous counters, so a new watch starts from a clean state. A zero or
    // negative timeout leaves no poll, and later readings are ignored.
    m_poll.reset();
    if (timeout <= milliseconds(0))
        return;
    m_poll = std::make_unique<TIdlePoll>(timeout);
    m_timer->start(PollInterval(timeout));
    // Reads once at once instead of waiting a full interval. This first reading only sets m_last.
    poll();
}

void TPolledIdleSource::poll() {
    const std::optional<TIdleSample> sample = m_sampler();
    // A failed read gives no sample and is skipped. The state stays unchanged until the next
    // reading.
    if (!sample || !m_poll)
        return;
    switch (m_poll->add(*sample)) {
    case TIdlePoll::TEvent::Idle:
        if (onIdle)
            onIdle();
        break;
    case TIdlePoll::TEvent::Resumed:
        if (onResumed)
            onResumed();
        break;
    case TIdlePoll::TEvent::None:
        break;
    }
}

std::unique_ptr<TIdleSource> OpenIdleSource(std::string& reason) {
    reason.clear();
    if (HasEnvironment("WAYLAND_DISPLAY")) {
        if (auto source = TWaylandIdleSource::Open())
            return source;
        reason = "the Wayland compositor offers neither ext-idle-notify-v1 nor org_kde_kwin_idle";
    }
    if (auto sampler = MutterIdleSampler())
        return std::make_unique<TPolledIdleSource>("org.gnome.Mutter.IdleMonitor",
                                                   std::move(*sampler));
    // Skipped when a Wayland display is present, even if DISPLAY is also set.
    if (!HasEnvironment("WAYLAND_DISPLAY") && HasEnvironment("DISPLAY")) {
        std::string x11Reason;
        if (auto sampler = X11IdleSampler(x11Reason))
            return std::make_unique<TPolledIdleSource>("X11 screen-saver extension",
                                                       std::move(*sampler));
        reason = x11Reason;
    }
    // Reached only when every source failed. A failed Mutter probe sets no reason, so this text
    // stands in only when no other step wrote one.
    if (reason.empty())
        reason = "no Wayland compositor, GNOME session or X display to ask";
    return nullptr;
}

} // namespace zonara
