#pragma once
// Trimming as the saver's checks use it: spaces and control characters (code points up to
// U+0020) go at both ends; everything else, non-ASCII text included, stays.

#include <string>
#include <string_view>

namespace zonara {

std::string_view trimmedView(std::string_view text);
inline std::string trimmedText(std::string_view text) {
    return std::string(trimmedView(text));
}
inline bool isBlank(std::string_view text) {
    return trimmedView(text).empty();
}

} // namespace zonara
