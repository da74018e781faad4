#pragma once
// Points both registry hives at a scratch folder and writes service settings into them.

#include "platform/Registry.h"
#include "platform/ScopedEnv.h"
#include "services/ServiceSettings.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace zonara::test {

class ServiceTestEnv {
public:
    ServiceTestEnv() {
        m_env.set("XDG_CONFIG_HOME", (m_dir.path() / "user").string())
            .set("XDG_CONFIG_DIRS", (m_dir.path() / "machine").string());
    }

    void setUserValue(const std::string& name, const std::string& value) {
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, kServiceSettingsKey);
        if (!key || !key->writeString(name, value) || !key->flush())
            throw std::runtime_error("cannot write the user hive");
    }

    // The machine hive is read-only to the program, so it is written as a file.
    void setMachineValue(const std::string& name, const std::string& value) {
        const auto folder = m_dir.path() / "machine" / "Zonara";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "machine.reg")
            << "Windows Registry Editor Version 5.00\n\n[" << kServiceSettingsKey << "]\n\"" << name
            << "\"=\"" << value << "\"\n";
    }

    const std::filesystem::path& dir() const { return m_dir.path(); }

private:
    ScratchDir m_dir;
    ScopedEnv m_env;
};

} // namespace zonara::test
