/*
 * Renders a holiday type flag set as text for the exports.
 */
#include "zrnet/holidays/PublicHolidayType.h"

#include <array>
#include <string_view>
#include <utility>

namespace zonara::net::holidays {

std::string toText(PublicHolidayType type) {
    static constexpr std::array<std::pair<PublicHolidayType, std::string_view>, 6> kNames{{
        {PublicHolidayType::Public, "Public"},
        {PublicHolidayType::Bank, "Bank"},
        {PublicHolidayType::School, "School"},
        {PublicHolidayType::Authorities, "Authorities"},
        {PublicHolidayType::Optional, "Optional"},
        {PublicHolidayType::Observance, "Observance"},
    }};
    std::string text;
    // Table order sets the name order; Public | Bank, value 3, gives "Public, Bank".
    for (const auto& [flag, name] : kNames) {
        if (!hasFlag(type, flag))
            continue;
        if (!text.empty())
            text += ", ";
        text += name;
    }
    // With no known flag, as for 0 or 64, the number itself is returned, here "0" or "64".
    return text.empty() ? std::to_string(static_cast<std::uint32_t>(type)) : text;
}

} // namespace zonara::net::holidays
