#pragma once
// UTF-8 <-> UTF-16 conversion shared by the registry hives and ZRNet's C interface.
// Unpaired surrogates and invalid UTF-8 bytes become U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace zonara::platform {

std::string fromUtf16(std::u16string_view text);
std::u16string toUtf16(std::string_view utf8);

// Code-point steps for the converters of other encodings and case mappings. A surrogate or a
// value above U+10FFFF is appended as U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);
void appendUtf16(std::u16string& out, char32_t codePoint);
// Decodes the sequence at utf8[at] and advances `at` past it; an invalid sequence gives
// U+FFFD.
char32_t decodeUtf8(std::string_view utf8, size_t& at);
// No invalid sequence at all (a U+FFFD written as such is valid).
bool isValidUtf8(std::string_view bytes);

} // namespace zonara::platform
