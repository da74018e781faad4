#pragma once
// The one place where ZRNet converts between the UTF-16 of its C interface and the UTF-8
// that its core works in (platform/Utf16.h does the conversion itself). Unpaired surrogates
// become U+FFFD; invalid UTF-8 bytes likewise.

#include <string>
#include <string_view>

namespace zonara::net {

// A borrowed UTF-16 argument as UTF-8; null gives "".
std::string fromUtf16(const char16_t* text);
std::string fromUtf16(std::u16string_view text);
std::u16string toUtf16(std::string_view utf8);

// A fresh CoTaskMemAlloc buffer holding the text as NUL-terminated UTF-16; never null
// (allocation failure throws std::bad_alloc, which the export guard turns into its failure
// value).
char16_t* newTextResult(std::string_view utf8);
char16_t* newTextResult(std::u16string_view text);
// A fresh copy of a borrowed argument (the "argument itself" failure value); null gives "".
char16_t* copyTextResult(const char16_t* text);

} // namespace zonara::net
