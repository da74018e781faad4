#include "app/IdleWatcher.h"

#include "platform/Registry.h"

#include <cstdio>

namespace zonara {

namespace {

using platform::RegKey;
using platform::RegRoot;

constexpr const char* kVendorKey = "Software\\Kestrelworks\\";
constexpr const char* kIdleWaitValue = "Idle Wait Minutes";
constexpr int kDefaultIdleWaitMinutes = 10;

// The saver shares the desktop edition's tree when the edition is installed and the share
// switch is on; the wait is read where the saver reads its settings.
std::string SettingsBaseKey() {
    const auto edition = RegKey::open(RegRoot::LocalMachine, std::string(kVendorKey) + "Zonara");
    if (edition && edition->hasValue("InstallPath")) {
        const auto own =
            RegKey::open(RegRoot::CurrentUser, std::string(kVendorKey) + "Zonara ScreenSaver");
        const auto share = own ? own->readDWord("ShareSettings") : std::nullopt;
        if (share && *share != 0)
            return std::string(kVendorKey) + "Zonara";
    }
    return std::string(kVendorKey) + "Zonara ScreenSaver";
}

} // namespace

int ReadIdleWaitMinutes() {
    const auto key = RegKey::open(RegRoot::CurrentUser, SettingsBaseKey() + "\\Wallpaper");
    const auto value = key ? key->readDWord(kIdleWaitValue) : std::nullopt;
    if (!value)
        return kDefaultIdleWaitMinutes;
    const auto minutes = static_cast<int32_t>(*value);
    return minutes > 0 ? minutes : 0;
}

TIdleWatcher::TIdleWatcher(std::unique_ptr<TIdleSource> source, TOptions options)
    : m_source(std::move(source)), m_options(std::move(options)) {
    m_source->onIdle = [this] {
        startSaver();
    };
    // The saver ends itself on input; the next idle period starts it again.
    m_source->onResumed = [this] {
        m_idleWhileEnding = false;
    };
    m_saver.setProcessChannelMode(QProcess::ForwardedChannels);
    // An idle period that ended while the last saver was still ending starts the next one.
    QObject::connect(&m_saver, &QProcess::finished, [this] {
        if (m_idleWhileEnding)
            startSaver();
    });

    // The settings file is replaced on every save: watch its folder.
    const auto hive = platform::hivePath(RegRoot::CurrentUser);
    if (!m_options.wait && !hive.empty() && std::filesystem::exists(hive.parent_path()))
        m_settingsWatch.addPath(QString::fromStdString(hive.parent_path().string()));
    QObject::connect(&m_settingsWatch, &QFileSystemWatcher::directoryChanged,
                     [this] { applyWait(); });
    applyWait();
}

TIdleWatcher::~TIdleWatcher() {
    // The saver ends with its watcher (a stopped service), in order.
    if (m_saver.state() != QProcess::NotRunning) {
        m_saver.terminate();
        m_saver.waitForFinished(2000);
    }
}

bool TIdleWatcher::saverRunning() const {
    return m_saver.state() != QProcess::NotRunning;
}

void TIdleWatcher::applyWait() {
    const std::chrono::milliseconds wait =
        m_options.wait ? *m_options.wait : std::chrono::minutes(ReadIdleWaitMinutes());
    if (wait == m_wait)
        return;
    m_wait = wait;
    if (wait.count() <= 0) {
        std::fprintf(stderr, "zonara-idle: the idle wait is 0: the saver does not start\n");
        m_source->watch(std::chrono::milliseconds(0));
        return;
    }
    std::fprintf(stderr, "zonara-idle: idle from %s; the saver starts after %lld s\n",
                 m_source->name().c_str(), static_cast<long long>(wait.count() / 1000));
    m_source->watch(wait);
}

void TIdleWatcher::startSaver() {
    m_idleWhileEnding = false;
    if (m_wait.count() <= 0)
        return;
    if (saverRunning()) {
        m_idleWhileEnding = true;
        return;
    }
    ++m_started;
    m_saver.start(QString::fromStdString(m_options.saverProgram), {QStringLiteral("/s")});
}

} // namespace zonara
