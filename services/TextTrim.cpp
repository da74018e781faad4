#include "services/TextTrim.h"

namespace zonara {

namespace {

// UTF-8 bytes of multi-byte sequences are all >= 0x80, so a byte test suffices.
bool isTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

} // namespace

std::string_view trimmedView(std::string_view text) {
    while (!text.empty() && isTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace zonara
