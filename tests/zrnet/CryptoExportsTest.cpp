// EncryptString/DecryptString through the C interface: trimming, the argument itself as the
// answer when there is nothing to do or it fails, and the error report of EncryptString.

#include "support/LibraryMessages.h"
#include "support/PrivateFolders.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zonara::net {
namespace {

using test::LibraryMessages;
using test::setNetSetting;

// The text exports return memory to be released with CoTaskMemFree; this deleter lets unique_ptr
// do that.
struct TaskMemFree {
    void operator()(char16_t* text) const { CoTaskMemFree(text); }
};
using TextResult = std::unique_ptr<char16_t, TaskMemFree>;

// A null result is recorded as a failure and becomes "", so the comparison that follows still
// runs. The text is copied up to its terminating zero and then freed.
std::u16string take(char16_t* result) {
    TextResult owned(result);
    EXPECT_NE(owned, nullptr) << "a text export returned null";
    return owned ? std::u16string(owned.get()) : std::u16string();
}

std::u16string encrypt(const char16_t* text) {
    return take(EncryptString(text));
}
std::u16string decrypt(const char16_t* text) {
    return take(DecryptString(text));
}

// The expected cipher text of "secret" under the built-in parameters.
constexpr const char16_t* kSecretCipher = u"IZYePNrDkFgHJi+VzDHTSQ==";

// No user or machine settings leak in.
class CryptoExportsTest : public test::PrivateFoldersTest {
protected:
    CryptoExportsTest() : PrivateFoldersTest({.home = true}) {}
};

TEST_F(CryptoExportsTest, EncryptsTheTrimmedTextAndDecryptsItBack) {
    struct Row {
        const char* name;
        const char16_t* plain;
    };
    // Every row trims to "secret", so all of them must give the same cipher. The last row shows
    // that trimming also removes U+00A0, U+3000 and U+2029.
    const Row rows[] = {
        {"no blanks", u"secret"},
        {"blanks both sides", u"  secret  "},
        {"tabs and line breaks", u"\t\r\nsecret\r\n"},
        {"no-break and ideographic spaces", u"\u00A0\u3000secret\u2029"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::u16string cipher = encrypt(row.plain);
        EXPECT_EQ(cipher, kSecretCipher);
        EXPECT_EQ(decrypt(cipher.c_str()), u"secret");
    }
    // DecryptString trims its argument as well, before deciphering.
    EXPECT_EQ(decrypt(u" \tIZYePNrDkFgHJi+VzDHTSQ==\r\n"), u"secret");
}

TEST_F(CryptoExportsTest, KeepsInnerBlanksAndTextBeyondTheBmp) {
    // The blanks inside the text and a character written as a surrogate pair must both survive the
    // round trip.
    const std::u16string plain = u"my pass \u00E9\U0001F600 word";
    EXPECT_EQ(decrypt(encrypt(plain.c_str()).c_str()), plain);
}

TEST_F(CryptoExportsTest, UnpairedSurrogateIsStoredAsReplacementCharacter) {
    // A lone high surrogate between 'a' and 'b'; the round trip gives back U+FFFD in its place.
    const char16_t plain[] = {u'a', 0xD800, u'b', 0};
    EXPECT_EQ(decrypt(encrypt(plain).c_str()), u"a\uFFFDb");
}

TEST_F(CryptoExportsTest, AnswersTheArgumentItselfWhenThereIsNothingToDo) {
    LibraryMessages recorder;
    // Empty and all-blank texts give the argument back unchanged, with no message box.
    const char16_t* const blanks[] = {u"", u"   ", u"\t\r\n", u"\u3000"};
    for (const char16_t* text : blanks) {
        EXPECT_EQ(encrypt(text), text);
        EXPECT_EQ(decrypt(text), text);
    }
    // A null argument gives "", not null, because take would flag a null result.
    EXPECT_EQ(encrypt(nullptr), u"");
    EXPECT_EQ(decrypt(nullptr), u"");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(CryptoExportsTest, DecryptStringReturnsTextsThatAreNotOursUnchangedAndSilently) {
    LibraryMessages recorder;
    // Each text fails to decipher and comes back exactly as given, with no message.
    const char16_t* const texts[] = {
        u"hello",                          // a setting stored before encryption
        u"  hello  ",                      // answered untrimmed
        u"0123456789abcdef0123456789abcd", // hex key: Base64 letters, not whole blocks
        u"t+/tdIBh1P6Fl9kk5hvv9w==",       // whole block, bad padding
        u"IZYePNrDkFgHJi+VzDHT\u00E9==",   // "é" is two UTF-8 bytes outside the alphabet
    };
    for (const char16_t* text : texts)
        EXPECT_EQ(decrypt(text), text);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(CryptoExportsTest, EncryptFailureIsReportedAndAnswersTheArgument) {
    // The bad setting is written before the recorder exists, so exactly one message must follow,
    // from the encryption.
    setNetSetting("InitVector", "too short");
    LibraryMessages recorder;
    EXPECT_EQ(encrypt(u"  secret  "), u"  secret  ");
    ASSERT_EQ(recorder.messages().size(), 1u);
    const auto message = recorder.messages().front();
    EXPECT_EQ(message.icon, ZRNET_ICON_ERROR);
    EXPECT_EQ(message.caption, "ZRNet");
    EXPECT_TRUE(message.text.starts_with("EncryptString Error: ")) << message.text;
    EXPECT_GT(message.text.size(), std::string_view("EncryptString Error: ").size());

    // Decryption fails silently under the same misconfiguration.
    EXPECT_EQ(decrypt(kSecretCipher), kSecretCipher);
    // The failed decryption added no message of its own.
    EXPECT_EQ(recorder.messages().size(), 1u);
}

} // namespace
} // namespace zonara::net
