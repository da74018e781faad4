#pragma once
// Where the idle watcher learns that the session is idle. Each desktop offers its own way:
// the Wayland idle-notification protocols (ext-idle-notify-v1, or org_kde_kwin_idle on older
// wlroots and KDE compositors), GNOME's idle monitor on the session bus, and the X11
// screen-saver extension on X sessions. The compositor protocols hold back idle while an idle
// inhibitor (a video player, a presentation) is active; the polled sources ask the session
// about inhibitors themselves (TIdlePoll).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTimer;

namespace zonara {

class TIdleSource {
public:
    virtual ~TIdleSource() = default;
    // What the idle comes from, for the user ("ext-idle-notify-v1", ...).
    virtual std::string name() const = 0;
    // Watches for idle periods of the given length from now on (replacing an earlier watch):
    // onIdle once the session has been idle that long, onResumed at the next input after it.
    // A zero timeout only ends the earlier watch.
    virtual void watch(std::chrono::milliseconds timeout) = 0;

    std::function<void()> onIdle;
    std::function<void()> onResumed;
};

// One reading of a polled source: time since the last input, and whether something holds
// idle back.
struct TIdleSample {
    std::chrono::milliseconds sinceInput{0};
    bool inhibited = false;
};

// Turns readings into idle and resume events. An inhibitor counts as activity: once it is
// gone, the full idle time has to pass again before the next idle.
class TIdlePoll {
public:
    enum class TEvent { None, Idle, Resumed };

    explicit TIdlePoll(std::chrono::milliseconds timeout) : m_timeout(timeout) {}
    TEvent add(const TIdleSample& sample);

private:
    std::chrono::milliseconds m_timeout;
    std::chrono::milliseconds m_base{0}; // idle time already used up by an inhibitor
    std::chrono::milliseconds m_last{0};
    bool m_idle = false;
};

// A source read every so often: GNOME's idle monitor, the X11 screen-saver extension.
using TIdleSampler = std::function<std::optional<TIdleSample>()>;

class TPolledIdleSource : public TIdleSource {
public:
    TPolledIdleSource(std::string name, TIdleSampler sampler);
    ~TPolledIdleSource() override;
    std::string name() const override { return m_name; }
    void watch(std::chrono::milliseconds timeout) override;

private:
    void poll();

    std::string m_name;
    TIdleSampler m_sampler;
    std::unique_ptr<TIdlePoll> m_poll;
    std::unique_ptr<QTimer> m_timer;
};

// The first source the session offers, tried in the order above; null when none answers.
// Sets reason to what was missing then.
std::unique_ptr<TIdleSource> OpenIdleSource(std::string& reason);

} // namespace zonara
