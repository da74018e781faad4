#pragma once
// Checks on the fields that the location services answer. What a reply gives ends up in the
// settings and, for place codes, in later requests and page addresses; a field that does not
// look like what it claims to be drops its match instead of travelling on.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zonara {

// Display text: control characters and "|" (the field separator of the match lines) become
// spaces; invalid UTF-8 is kept as it is (the dialog shows it as replacement characters).
std::string CleanServiceText(std::string_view text);

// A place code or identifier: 1 to 64 letters, digits, "-", "_", "." or ":".
bool IsPlaceCode(std::string_view text);

// An IANA time-zone name: up to 64 letters, digits, "/", "_", "+" or "-" (may be empty).
bool IsZoneName(std::string_view text);

// A coordinate as the decimal text the service returned: a JSON number (its shortest text)
// or a string holding a plain decimal number; nothing when absent, not a number, not finite
// or beyond +-180.
std::optional<std::string> CoordinateText(const nlohmann::json& value);

// An identifier sent as a JSON number (integer) or string; nothing when neither or when it
// is not a place code.
std::optional<std::string> IdentifierText(const nlohmann::json& value);

// A parsed JSON document; throws std::runtime_error when the text is not JSON.
nlohmann::json ParseJsonReply(std::string_view text);

} // namespace zonara
