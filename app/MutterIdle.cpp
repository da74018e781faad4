/*
 * Builds an idle sampler from two blocking session-bus calls. GetIdletime on the idle monitor
 * gives the milliseconds since the last input, and the session manager's IsInhibited says whether
 * idle is held back. MutterIdleSampler probes the monitor once before handing out a sampler; the
 * returned closure repeats both calls on every sample.
 */
#include "app/MutterIdle.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariant>

namespace zonara {

namespace {

constexpr const char* kIdleService = "org.gnome.Mutter.IdleMonitor";
constexpr const char* kIdlePath = "/org/gnome/Mutter/IdleMonitor/Core";
constexpr const char* kSessionService = "org.gnome.SessionManager";
constexpr const char* kSessionPath = "/org/gnome/SessionManager";
constexpr uint32_t kInhibitIdle = 8;
// Each call waits at most this long, so a hung service delays a sample by up to two seconds
// instead of blocking it forever.
constexpr int kCallTimeoutMs = 2000;

std::optional<uint64_t> IdleTimeMs(const QDBusConnection& bus) {
    const QDBusMessage call = QDBusMessage::createMethodCall(kIdleService, kIdlePath, kIdleService,
                                                             QStringLiteral("GetIdletime"));
    const QDBusReply<qulonglong> reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    // An error reply or a timeout leaves the reply invalid, and the sample is skipped.
    if (!reply.isValid())
        return std::nullopt;
    return reply.value();
}

// No session manager (a bare mutter) holds nothing back.
bool IdleInhibited(const QDBusConnection& bus) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kSessionService, kSessionPath, kSessionService, QStringLiteral("IsInhibited"));
    call << kInhibitIdle;
    const QDBusReply<bool> reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    // An error reply or a missing session manager counts as not inhibited.
    return reply.isValid() && reply.value();
}

} // namespace

std::optional<TIdleSampler> MutterIdleSampler() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(kIdleService).value())
        return std::nullopt;
    // A trial call, so that a service that is registered but does not answer GetIdletime yields no
    // sampler at all.
    if (!IdleTimeMs(bus))
        return std::nullopt;
    // The connection is captured by value. When the idle time cannot be read, the inhibit query is
    // skipped and that sample is nullopt.
    return TIdleSampler([bus]() -> std::optional<TIdleSample> {
        const auto idle = IdleTimeMs(bus);
        if (!idle)
            return std::nullopt;
        return TIdleSample{std::chrono::milliseconds(static_cast<int64_t>(*idle)),
                           IdleInhibited(bus)};
    });
}

} // namespace zonara
