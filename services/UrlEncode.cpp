/*
 * Percent-encodes text byte by byte and keeps only letters, digits and "-._~" as they are. A
 * single loop does the work, and its flag decides whether a space becomes '+' or %20.
 */
#include "services/UrlEncode.h"

namespace zonara {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string encode(std::string_view text, bool spaceAsPlus) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else if (c == ' ' && spaceAsPlus) {
            out += '+';
        } else {
            // Each byte splits into its high and low four bits as two upper-case hex digits: a
            // space (0x20) gives %20, the UTF-8 byte 0xC3 gives %C3.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

} // namespace

std::string PercentEncode(std::string_view text) {
    return encode(text, false);
}

std::string QueryEncode(std::string_view text) {
    return encode(text, true);
}

} // namespace zonara
