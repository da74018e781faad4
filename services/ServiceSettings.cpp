#include "services/ServiceSettings.h"

#include "platform/Registry.h"

namespace zonara {

std::string serviceSetting(std::string_view valueName, std::string_view builtInDefault) {
    using platform::RegKey;
    using platform::RegRoot;
    for (RegRoot root : {RegRoot::CurrentUser, RegRoot::LocalMachine}) {
        if (auto key = RegKey::open(root, kServiceSettingsKey)) {
            if (auto text = key->readString(valueName))
                return *text;
        }
    }
    return std::string(builtInDefault);
}

} // namespace zonara
