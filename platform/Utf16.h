#pragma once
// UTF-8 <-> UTF-16 conversion shared by the registry hives and ZRNet's C interface.
// Unpaired surrogates and invalid UTF-8 bytes become U+FFFD.

#include <string>
#include <string_view>

namespace zonara::platform {

std::string fromUtf16(std::u16string_view text);
std::u16string toUtf16(std::string_view utf8);

} // namespace zonara::platform
