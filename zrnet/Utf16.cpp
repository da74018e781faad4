/*
 * Thin wrappers over the platform UTF-8/UTF-16 conversion, plus builders of export result buffers.
 * Results come from CoTaskMemAlloc so the host releases them with CoTaskMemFree.
 */
#include "zrnet/Utf16.h"

#include "platform/Utf16.h"
#include "zrnet/ZRNet.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace zonara::net {
std::string fromUtf16(std::u16string_view text) {
    return platform::fromUtf16(text);
}

std::string fromUtf16(const char16_t* text) {
    return text ? platform::fromUtf16(std::u16string_view(text)) : std::string();
}

std::u16string toUtf16(std::string_view utf8) {
    return platform::toUtf16(utf8);
}

char16_t* newTextResult(std::u16string_view text) {
    // Counts the terminator too: "ab" needs 3 units, 6 bytes.
    const size_t bytes = (text.size() + 1) * sizeof(char16_t);
    auto* buffer = static_cast<char16_t*>(CoTaskMemAlloc(bytes));
    if (!buffer)
        throw std::bad_alloc();
    // Skipped for an empty view, whose data pointer may be null; the buffer then holds only the
    // NUL.
    if (!text.empty())
        std::memcpy(buffer, text.data(), text.size() * sizeof(char16_t));
    buffer[text.size()] = u'\0';
    return buffer;
}

char16_t* newTextResult(std::string_view utf8) {
    return newTextResult(toUtf16(utf8));
}

// A null argument becomes an empty view, giving a one-unit buffer holding just the NUL.
char16_t* copyTextResult(const char16_t* text) {
    return newTextResult(text ? std::u16string_view(text) : std::u16string_view());
}

} // namespace zonara::net
