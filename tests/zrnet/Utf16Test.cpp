// The UTF-16 <-> UTF-8 conversion behind every text argument and result.

#include "zrnet/Utf16.h"

#include "zrnet/ZRNet.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zonara::net {
namespace {

// A pair of equivalent texts; each table uses it in both directions or in one.
struct Utf16Row {
    const char* name;
    std::u16string utf16;
    std::string utf8;
};

// Well-formed text converts losslessly both ways.
const Utf16Row kLossless[] = {
    {"empty", u"", ""},
    {"ASCII", u"Zonara 42", "Zonara 42"},
    {"two-byte UTF-8", u"\u00FCber",
     "\xC3\xBC"
     "ber"},
    {"three-byte UTF-8", u"\u20AC\uFFFD", "\xE2\x82\xAC\xEF\xBF\xBD"},
    {"surrogate pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
    {"highest code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
    {"embedded NUL survives views", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
};

// The embedded NUL row shows that the explicit lengths, not terminators, bound the conversion.
TEST(Utf16Test, WellFormedTextRoundTrips) {
    for (const auto& row : kLossless) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fromUtf16(row.utf16), row.utf8);
        EXPECT_EQ(toUtf16(row.utf8), row.utf16);
    }
}

// Only UTF-16 to UTF-8 is checked here. Each unpaired surrogate becomes one replacement character,
// and a valid pair right after it still combines, as the last row shows.
TEST(Utf16Test, UnpairedSurrogatesBecomeReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    const Utf16Row rows[] = {
        {"lone high at the end", {u'a', char16_t(0xD83D)}, "a" + fffd},
        {"lone low", {char16_t(0xDE00), u'b'}, fffd + "b"},
        {"high before a non-surrogate", {char16_t(0xD83D), u'x'}, fffd + "x"},
        {"pair in the wrong order", {char16_t(0xDE00), char16_t(0xD83D)}, fffd + fffd},
        {"two highs then a low",
         {char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDE00)},
         fffd + "\xF0\x9F\x98\x80"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fromUtf16(row.utf16), row.utf8);
    }
}

// Each malformed sequence yields one U+FFFD. The byte that cuts a sequence short is then decoded
// on its own, not swallowed.
TEST(Utf16Test, MalformedUtf8BecomesReplacementCharacters) {
    const Utf16Row rows[] = {
        {"stray continuation byte", u"a\uFFFDb",
         "a\x80"
         "b"},
        {"truncated sequence keeps the next letter", u"\uFFFDA",
         "\xE2\x82"
         "A"},
        {"truncated at the end", u"a\uFFFD", "a\xF0\x9F\x98"},
        {"overlong slash", u"\uFFFD", "\xC0\xAF"},
        {"encoded surrogate", u"\uFFFD", "\xED\xA0\x80"},
        {"beyond U+10FFFF", u"\uFFFD", "\xF4\x90\x80\x80"},
        {"invalid lead byte", u"\uFFFDz",
         "\xFF"
         "z"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toUtf16(row.utf8), row.utf16);
    }
}

TEST(Utf16Test, TextResultsAreFreshTerminatedTaskMemoryAndNullArgumentsAreEmpty) {
    EXPECT_EQ(fromUtf16(static_cast<const char16_t*>(nullptr)), "");

    // Text results are freed with CoTaskMemFree, so the unique_ptr deleter has to call it.
    struct TaskMemFree {
        void operator()(char16_t* text) const { CoTaskMemFree(text); }
    };
    using TextResult = std::unique_ptr<char16_t, TaskMemFree>;
    const TextResult converted(newTextResult(std::string_view("\xF0\x9F\x98\x80!")));
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(std::u16string(converted.get()), u"\U0001F600!");

    // Even a null argument yields an allocated, terminated empty string.
    const TextResult empty(copyTextResult(nullptr));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty.get()[0], u'\0');

    const char16_t argument[] = u"key";
    const TextResult copy(copyTextResult(argument));
    ASSERT_NE(copy, nullptr);
    // A different pointer shows that the copy is new memory, not the argument handed back.
    EXPECT_NE(copy.get(), argument);
    EXPECT_EQ(std::u16string(copy.get()), u"key");
}

} // namespace
} // namespace zonara::net
