/*
 * Keeps only the digits of a text, splits a text on one delimiter character, and right-aligns
 * integers with blanks.
 */
#include "render/TextHelpers.h"

#include <algorithm>

namespace zonara {

std::string DigitsOnly(const std::string& text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

void SplitDelimited(const std::string& text, char delimiter, std::vector<std::string>& list) {
    list.clear();
    if (text.empty())
        return;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(delimiter, start);
        // With npos, substr takes the rest of the text, so a trailing delimiter gives a final
        // empty field: "a," gives "a" and "".
        list.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

// The minus sign counts toward the width, and longer values are not cut: (-5, 4) gives "  -5" and
// (12345, 3) gives "12345".
std::string PadIntToWidth(long long value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), ' ');
    return digits;
}

} // namespace zonara
