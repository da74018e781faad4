/*
 * Converts between UTF-8 and UTF-16 one code point at a time. decodeStrict reads one UTF-8
 * sequence and rejects every invalid form; appendUtf8 and appendUtf16 write one code point,
 * turning anything that is not a scalar value into U+FFFD. fromUtf16 pairs surrogates itself
 * before encoding, while toUtf16 and isValidUtf8 walk the bytes through decodeStrict.
 */
#include "platform/Utf16.h"

#include <optional>

namespace zonara::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isCodePoint(char32_t cp) {
    // Surrogates U+D800..U+DFFF are excluded because neither encoding may carry them as code
    // points.
    return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// One UTF-8 sequence at s[i], advancing i; nullopt for overlong forms, surrogates, values
// above U+10FFFF and broken sequences.
std::optional<char32_t> decodeStrict(std::string_view s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead byte's high bits give the number of continuation bytes; minimum is the smallest
    // value that needs this length, used below to reject overlong forms.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A stray continuation byte or a lead of 0xF8 or above is invalid; i has already moved
        // past it, so decoding resumes at the next byte.
        return std::nullopt;
    }
    for (int k = 0; k < extra; ++k) {
        // A sequence cut short by the end or by a non-continuation byte fails here with i left on
        // that byte, so the byte that broke it is decoded next rather than swallowed.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // For example, C0 80 decodes to 0, which is below 0x80 and so rejected as overlong.
    if (cp < minimum || !isCodePoint(cp))
        return std::nullopt;
    return cp;
}

} // namespace

void appendUtf8(std::string& out, char32_t cp) {
    if (!isCodePoint(cp))
        cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (!isCodePoint(cp))
        cp = kReplacement;
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // For example, U+1F600 minus 0x10000 is 0xF600, giving a high unit of 0xD800 + 0x3D =
        // 0xD83D and a low unit of 0xDC00 + 0x200 = 0xDE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

char32_t decodeUtf8(std::string_view utf8, size_t& at) {
    return decodeStrict(utf8, at).value_or(kReplacement);
}

bool isValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();)
        if (!decodeStrict(bytes, i))
            return false;
    return true;
}

std::string fromUtf16(std::u16string_view text) {
    std::string out;
    // Every UTF-16 unit needs at least one byte, so the input length is a lower bound for the
    // output.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // Only a high surrogate directly followed by a low one forms a code point; a lone high or
        // low surrogate becomes U+FFFD in the next branch.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            const char32_t cp = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            appendUtf8(out, cp);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    // Each UTF-8 byte yields at most one UTF-16 unit, so the input length bounds the output.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
        appendUtf16(out, decodeUtf8(utf8, i));
    return out;
}

} // namespace zonara::platform
