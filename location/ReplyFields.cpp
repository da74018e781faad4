/*
 * Checks and normalises single fields taken from location-service replies before they go into
 * match lines. Coordinates must be plain decimals within plus or minus 180, and identifiers must
 * be place codes. Display text has its control characters and the field separator replaced.
 * ParseJsonReply turns malformed JSON into an exception that the parsers pass on.
 */
#include "location/ReplyFields.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace zonara {

namespace {

// Accepts an optional sign, then digits with at most one point, and needs at least one digit. So
// "-12.5", ".5" and "5." pass, while "1e3", "+" and "1.2.3" fail.
bool isDecimal(std::string_view text) {
    if (text.empty() || text.size() > 32)
        return false;
    size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

bool plausibleCoordinate(double value) {
    // One bound serves latitude and longitude alike, so a latitude of 120 still passes.
    return std::isfinite(value) && std::fabs(value) <= 180.0;
}

} // namespace

std::string CleanServiceText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '|')
            c = ' ';
    }
    return out;
}

bool IsPlaceCode(std::string_view text) {
    if (text.empty() || text.size() > 64)
        return false;
    for (const char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':';
        if (!ok)
            return false;
    }
    // Rejecting ".." also refuses a code made only of allowed characters, such as "a..b".
    return text.find("..") == std::string_view::npos;
}

bool IsZoneName(std::string_view text) {
    if (text.size() > 64)
        return false;
    for (const char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '+' || c == '-';
        if (!ok)
            return false;
    }
    return text.find("..") == std::string_view::npos;
}

std::optional<std::string> CoordinateText(const nlohmann::json& value) {
    if (value.is_number()) {
        const double number = value.get<double>();
        if (!plausibleCoordinate(number))
            return std::nullopt;
        return value.dump();
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (!isDecimal(text))
            return std::nullopt;
        double number = 0.0;
        // std::from_chars does not accept a leading '+', so parsing starts after it. The returned
        // text keeps the sign: "+12.5" comes back as "+12.5".
        const char* first = text.data() + (text[0] == '+' ? 1 : 0);
        const auto [end, error] = std::from_chars(first, text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() ||
            !plausibleCoordinate(number))
            return std::nullopt;
        return text;
    }
    return std::nullopt;
}

std::optional<std::string> IdentifierText(const nlohmann::json& value) {
    std::string text;
    // An integer such as 2643743 becomes "2643743". A fractional number is refused, and a negative
    // integer passes because "-" is a place-code character.
    if (value.is_number_integer())
        text = value.dump();
    else if (value.is_string())
        text = value.get<std::string>();
    else
        return std::nullopt;
    if (!IsPlaceCode(text))
        return std::nullopt;
    return text;
}

nlohmann::json ParseJsonReply(std::string_view text) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded())
        throw std::runtime_error("the service's reply is not JSON");
    return document;
}

} // namespace zonara
