// The code-point steps every converter of the program shares: what counts as valid UTF-8,
// and that a broken sequence or a value no encoding may carry comes out as U+FFFD.
#include "platform/Utf16.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace zonara::platform {
namespace {

struct ValidityRow {
    const char* name;
    std::string_view bytes;
    bool valid;
};

const ValidityRow kValidity[] = {
    {"ascii", "plain", true},
    {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x8D", true},
    {"replacement character itself", "\xEF\xBF\xBD", true},
    {"lone continuation byte", "a\x80", false},
    {"overlong slash", "\xC0\xAF", false},
    {"encoded surrogate", "\xED\xA0\x80", false},
    {"above U+10FFFF", "\xF4\x90\x80\x80", false},
    {"cut short at the end", "\xE2\x82", false},
    {"five-byte lead", "\xF8\x88\x80\x80\x80", false},
};

TEST(Utf16Test, ValidityOfUtf8) {
    for (const auto& row : kValidity) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isValidUtf8(row.bytes), row.valid);
        // Decoding never fails: a broken sequence is one U+FFFD where it starts.
        size_t at = 0;
        bool replaced = false;
        while (at < row.bytes.size())
            replaced |= decodeUtf8(row.bytes, at) == 0xFFFD;
        EXPECT_EQ(replaced, !row.valid || row.bytes == "\xEF\xBF\xBD");
    }
}

TEST(Utf16Test, CodePointsNoEncodingCarriesBecomeReplacementCharacters) {
    for (const char32_t bad : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)}) {
        std::string utf8;
        appendUtf8(utf8, bad);
        EXPECT_EQ(utf8, "\xEF\xBF\xBD");
        std::u16string utf16;
        appendUtf16(utf16, bad);
        EXPECT_EQ(utf16, u"\uFFFD");
    }
    std::u16string pair;
    appendUtf16(pair, U'\U0001F30D');
    EXPECT_EQ(fromUtf16(pair), "\xF0\x9F\x8C\x8D");
}

} // namespace
} // namespace zonara::platform
