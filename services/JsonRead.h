/*
 * Tolerant reads from JSON replies that never throw on an unexpected shape. member and element
 * fall back to a shared null value, and asNumber and asText map anything but a number or string to
 * 0 or "". Chained reads such as num(member(j, "a"), "b") therefore give 0 when any step is
 * missing.
 */
#pragma once
// Tolerant reads from service replies in JSON: a missing key, a wrong type or null gives
// 0 / "".

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zonara::jsonread {

using nlohmann::json;

// A function-local static gives one null value for the whole program, so the references returned
// by the fallbacks never dangle.
inline const json& nullJson() {
    static const json value;
    return value;
}

inline const json& member(const json& j, std::string_view key) {
    if (!j.is_object())
        return nullJson();
    const auto it = j.find(key);
    return it == j.end() ? nullJson() : *it;
}

// The index is checked against size first, so a const operator[] is never called out of range.
inline const json& element(const json& j, size_t index) {
    return j.is_array() && index < j.size() ? j[index] : nullJson();
}

inline size_t arraySize(const json& j) {
    return j.is_array() ? j.size() : 0;
}

inline double asNumber(const json& j) {
    return j.is_number() ? j.get<double>() : 0.0;
}

inline std::string asText(const json& j) {
    return j.is_string() ? j.get<std::string>() : std::string();
}

inline double num(const json& j, std::string_view key) {
    return asNumber(member(j, key));
}

inline std::string text(const json& j, std::string_view key) {
    return asText(member(j, key));
}

} // namespace zonara::jsonread
