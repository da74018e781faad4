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
    const fs::path userHive = platform::hivePath(platform::RegRoot::CurrentUser);
    const TTempDir sandbox;
    const fs::path config = sandbox.path() / "config";
    fs::create_directories(config / "Zonara");
    // A settings file that cannot be read (the registry layer says why on stderr) renders
    // with the defaults, as the saver runs with them.
    std::error_code ec;
    if (!userHive.empty() && fs::exists(userHive, ec) &&
        !platform::hiveProblem(platform::RegRoot::CurrentUser))
        fs::copy_file(userHive, config / "Zonara" / "user.reg", ec);

    // The registry and the user data folder (the weather migration clears caches there) both
    // point into the sandbox while the settings load.
    const TScopedEnv configHome("XDG_CONFIG_HOME", config.string());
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
