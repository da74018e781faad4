/*
 * Reads one library setting string: current user's hive first, then the machine's, else the
 * built-in default.
 */
#include "zrnet/NetSettings.h"

#include "platform/Registry.h"

namespace zonara::net {

std::string netSetting(std::string_view valueName, std::string_view builtInDefault) {
    return platform::readUserOrMachineString(kNetSettingsKey, valueName, builtInDefault);
}

} // namespace zonara::net
