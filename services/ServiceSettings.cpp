/*
 * Reads the screen saver's service settings through the platform registry helper and adds two
 * stricter readers on top of it. One rejects an empty value with TServiceNotConfigured. The other
 * turns the text into a positive millisecond time-out.
 */
#include "services/ServiceSettings.h"

#include "platform/Registry.h"

namespace zonara {

std::string serviceSetting(std::string_view valueName, std::string_view builtInDefault) {
    return platform::readUserOrMachineString(kServiceSettingsKey, valueName, builtInDefault);
}

std::string RequiredServiceSetting(std::string_view name, std::string_view builtInDefault,
                                   std::string_view service) {
    std::string value = serviceSetting(name, builtInDefault);
    // Only a truly empty value fails; a value made only of spaces passes unchanged.
    if (value.empty())
        throw TServiceNotConfigured("The " + std::string(service) +
                                    " service is not set up: its setting \"" + std::string(name) +
                                    "\" is empty.");
    return value;
}

long ServiceTimeoutMs(std::string_view name, long fallback) {
    try {
        // std::stol stops at the first non-digit, so "30s" gives 30; text with no leading number
        // throws, and so does an out-of-range value, and the catch below returns fallback.
        const long value = std::stol(serviceSetting(name, std::to_string(fallback)));
        // A parsed zero or a negative value such as "-5" also gives the fallback.
        return value > 0 ? value : fallback;
    } catch (...) {
        return fallback;
    }
}

} // namespace zonara
