#pragma once
// Private hives and data folders for a services test, and service settings written into
// the hives.

#include "platform/Registry.h"
#include "services/ServiceSettings.h"
#include "support/PrivateFolders.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zonara::test {

class ServiceTestEnv {
public:
    void setUserValue(const std::string& name, const std::string& value) {
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, kServiceSettingsKey);
        if (!key || !key->writeString(name, value) || !key->flush())
            throw std::runtime_error("cannot write the user hive");
    }

    // The machine hive is read-only to the program, so it is written as a file.
    void setMachineValue(const std::string& name, const std::string& value) {
        m_folders.writeMachineHive("Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\" +
                                   std::string(kServiceSettingsKey) + "]\n\"" + name + "\"=\"" +
                                   value + "\"\n");
    }

    const std::filesystem::path& dir() const { return m_folders.root(); }

private:
    PrivateFolders m_folders;
};

} // namespace zonara::test
