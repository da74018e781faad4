#include "tools/zonara-render/SettingsSnapshot.h"

#include "platform/Registry.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace zonara::cli {

namespace {

namespace fs = std::filesystem;

// A fresh private folder, removed with everything in it.
class TTempDir {
public:
    TTempDir() {
        std::string pattern = (fs::temp_directory_path() / "zonara-render-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder in " +
                                     fs::temp_directory_path().string());
        m_path = pattern;
    }
    ~TTempDir() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Sets an environment variable for the lifetime of the object.
class TScopedEnv {
public:
    TScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~TScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TSettings LoadSettingsSnapshot(int monitorCount, const std::vector<TSettingOverride>& overrides) {
    const TTempDir sandbox;
    // A settings file that cannot be read (the registry layer says why on stderr) renders
    // with the defaults, as the saver runs with them: the registry then starts empty.
    std::optional<TScopedEnv> emptyConfig;
    if (platform::hiveProblem(platform::RegRoot::CurrentUser))
        emptyConfig.emplace("XDG_CONFIG_HOME", (sandbox.path() / "config").string());
    // Whatever loading saves (first-run defaults, migrations, the --set values) changes only
    // the copy in memory: a render reads the settings and never writes them.
    const platform::RegMemorySession readOnly;
    // The weather migration clears caches in the user data folder: a folder of our own.
    const TScopedEnv dataHome("XDG_DATA_HOME", (sandbox.path() / "data").string());
    TSettingsEnvironment environment = TSettingsEnvironment::System();
    environment.monitorCount = [monitorCount] {
        return monitorCount;
    };
    environment.locationFromIP = nullptr;
    TSettings settings(false, std::move(environment));
    if (overrides.empty())
        return settings;
    for (const TSettingOverride& o : overrides) {
        const auto value = platform::parseValueText(o.value);
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser,
                                            settings.cRegBaseKey + "\\" + o.key);
        if (!value || !key || !key->setValue(o.name, *value) || !key->flush())
            throw std::runtime_error("cannot apply --set " + o.key + "\\" + o.name);
    }
    settings.LoadRegistrySettings();
    return settings;
}

} // namespace zonara::cli
