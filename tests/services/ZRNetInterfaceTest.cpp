#include "services/ZRNetInterface.h"

#include "services/TextTrim.h"

#include <gtest/gtest.h>

namespace zonara {
namespace {

TEST(TextTrim, SpacesAndControlCharactersGoAtBothEndsOnly) {
    struct Row {
        const char* text;
        const char* trimmed;
    };
    const Row rows[] = {
        {"", ""},
        {" \t\r\n\x01\x1f ", ""},
        {"  two  words\t", "two  words"},
        {"\xc2\xa0nbsp\xc2\xa0", "\xc2\xa0nbsp\xc2\xa0"}, // U+00A0 is no control character
        {" Grüße ", "Grüße"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(trimmedText(row.text), row.trimmed);
        EXPECT_EQ(isBlank(row.text), std::string(row.trimmed).empty());
    }
}

// The library answers a text that is not in encrypted form with the text itself, so an
// empty answer for a blank text shows that the wrapper did not call it.
TEST(ZRNetInterface, BlankTextsSkipTheLibrary) {
    for (const char* blank : {"", "   ", "\t\r\n", " \x01 "}) {
        SCOPED_TRACE(testing::PrintToString(blank));
        EXPECT_EQ(NetDecryptString(blank), "");
        EXPECT_EQ(NetEncryptString(blank), "");
        EXPECT_EQ(NetToTitleCase(blank, "en-US"), "");
    }
}

TEST(ZRNetInterface, PlainTextDecryptsToItselfUntrimmedAndIntact) {
    // Non-ASCII and a character outside the BMP cross the UTF-16 boundary both ways.
    for (const char* plain :
         {"hello", "  padded plain text  ", "Grüße aus 東京 \xf0\x9f\x8c\x8d"}) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(NetDecryptString(plain), plain);
    }
}

TEST(ZRNetInterface, EncryptionRoundTripsTheTrimmedText) {
    const std::string stored = NetEncryptString("  weather key \xe2\x82\xac  ");
    EXPECT_NE(stored, "");
    EXPECT_EQ(stored.find("weather"), std::string::npos) << stored;
    EXPECT_EQ(NetEncryptString("  weather key \xe2\x82\xac  "), stored);
    EXPECT_EQ(NetDecryptString(stored), "weather key \xe2\x82\xac");
}

} // namespace
} // namespace zonara
