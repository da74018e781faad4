// The cipher core: known answers pin the stored format (computed independently with the
// openssl command line from the derived key), round trips, and the rejection of texts that
// are not ours.

#include "support/LibraryMessages.h"
#include "support/PrivateFolders.h"
#include "zrnet/RijndaelSimple.h"

#include <gtest/gtest.h>

namespace zonara::net {
namespace {

using test::setNetSetting;

// No user or machine settings leak in.
class RijndaelSimpleTest : public test::PrivateFoldersTest {
protected:
    // Only the home folder is private.
    RijndaelSimpleTest() : PrivateFoldersTest({.home = true}) {}
};

// A plain UTF-8 text and its Base64 cipher. The rows show that empty text becomes one 16-byte
// block (24 characters) and a 16-byte text becomes two blocks (44 characters).
struct KnownAnswer {
    const char* name;
    const char* plain;
    const char* base64;
};

// Built-in parameters; changing them would make every stored secret unreadable.
const KnownAnswer kBuiltInAnswers[] = {
    {"empty text is one padding block", "", "LNV6nVC3qojpHGOjiiZuvA=="},
    {"one letter", "a", "PPKK5M6vbKj5iRcY/jqavw=="},
    {"short secret", "secret", "IZYePNrDkFgHJi+VzDHTSQ=="},
    {"exactly one block gains a padding block", "0123456789abcdef",
     "IcwNi439VxAVuVt8TyrY0Z712Ttxb6wtQ0pTKNQtmWM="},
    {"UTF-8 beyond ASCII and the BMP",
     "\xC3\x9Cn\xC3\xAF\x63\xC3\xB6\x64\xC3\xA9 \xE2\x9C\x93 "
     "\xF0\x9F\x98\x80",
     "r11iJR3XTgXfPIO3PmQIFdx0P9Z1XMWdyzx/BbUPCoI="},
};

// Each row is checked in both directions.
TEST_F(RijndaelSimpleTest, BuiltInParametersGiveKnownCipherTexts) {
    for (const auto& row : kBuiltInAnswers) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RijndaelSimple::Encrypt(row.plain), row.base64);
        EXPECT_EQ(RijndaelSimple::Decrypt(row.base64), row.plain);
    }
}

TEST_F(RijndaelSimpleTest, RoundTripsTextsOfEveryPaddingLength) {
    std::string plain;
    for (int length = 0; length <= 33; ++length) {
        SCOPED_TRACE(length);
        const std::string cipher = RijndaelSimple::Encrypt(plain);
        EXPECT_EQ(cipher.size() % 4, 0u);
        // Padding always adds at least one byte, giving length/16 + 1 blocks. Worked: length 0
        // gives 16 bytes and 4*((16+2)/3) = 24 characters; length 16 gives 32 bytes and 44
        // characters; length 33 gives 48 bytes and 64 characters.
        EXPECT_EQ(cipher.size(), 4 * ((16 * (length / 16 + 1) + 2) / 3));
        EXPECT_EQ(RijndaelSimple::Decrypt(cipher), plain);
        // The letter is added after the checks, so the pass for a given length tests a text of
        // exactly that many characters.
        plain += static_cast<char>('A' + length % 26);
    }
}

// All three settings are replaced together. After that, the cipher made under the built-in
// parameters must throw.
TEST_F(RijndaelSimpleTest, ConfiguredParametersReplaceTheBuiltInOnes) {
    setNetSetting("PassPhrase", "Mn;Op:Qr,St.Uv-W");
    setNetSetting("SaltValue", "Xy_Za!Bc#De$Fg%");
    setNetSetting("InitVector", "ABCDEFGH12345678");
    EXPECT_EQ(RijndaelSimple::Encrypt("secret"), "MwK4x/4iyv0N398G8GuubF==");
    EXPECT_EQ(RijndaelSimple::Decrypt("MwK4x/4iyv0N398G8GuubF=="), "secret");
    // A text stored under the built-in parameters no longer deciphers.
    EXPECT_THROW(RijndaelSimple::Decrypt("IZYePNrDkFgHJi+VzDHTSQ=="), CryptoError);
}

TEST_F(RijndaelSimpleTest, MisconfiguredParametersFailInsteadOfCrashing) {
    struct Row {
        const char* name;
        const char* setting;
        const char* value;
    };
    // An initialisation vector of 15 or of 17 characters is rejected like an empty one, with a
    // CryptoError thrown rather than a crash.
    const Row rows[] = {
        {"empty pass phrase", "PassPhrase", ""},
        {"initialisation vector too short", "InitVector", "ABCDEFGH1234567"},
        {"initialisation vector too long", "InitVector", "ABCDEFGH123456789"},
        {"empty initialisation vector", "InitVector", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        freshTree();
        setNetSetting(row.setting, row.value);
        EXPECT_THROW(RijndaelSimple::Encrypt("secret"), CryptoError);
        EXPECT_THROW(RijndaelSimple::Decrypt("IZYePNrDkFgHJi+VzDHTSQ=="), CryptoError);
    }
}

TEST_F(RijndaelSimpleTest, RejectsTextsThatAreNotBase64OfWholeBlocks) {
    struct Row {
        const char* name;
        const char* text;
    };
    // Decrypt is strict. No blanks or line breaks, the standard alphabet only, padding only at the
    // end and at most two characters of it, a decoded length that is a whole number of 16-byte
    // blocks (15 and 17 bytes both fail), consistent pad bytes, and a result that is UTF-8.
    const Row rows[] = {
        {"plain word", "hello"},
        {"empty", ""},
        {"length not a multiple of four", "IZYePNrDkFgHJi+VzDHTSQ="},
        {"blank inside", "IZYePNrDkFgH Ji+VzDHTSQ=="},
        {"line break inside", "IZYePNrDkFgHJi+V\nzDHTSQ=="},
        {"URL-safe alphabet", "IZYePNrDkFgHJi-VzDHTSQ=="},
        {"padding in the middle", "IZYe=NrDkFgHJi+VzDHTSQ=="},
        {"three padding characters", "IZYePNrDkFgHJi+VzDHTS==="},
        {"only padding", "===="},
        {"Base64 of 15 bytes", "MDEyMzQ1Njc4OWFiY2Rl"},
        {"Base64 of 17 bytes", "MDEyMzQ1Njc4OWFiY2RlZmc="},
        {"pad byte larger than a block", "t+/tdIBh1P6Fl9kk5hvv9w=="},
        {"pad bytes that disagree", "1B5IsXwx8DjwmWfqpYhcug=="},
        {"deciphers to bytes that are not UTF-8", "iatJADW8qMIaK7TN5MYkWA=="},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(RijndaelSimple::Decrypt(row.text), CryptoError);
    }
}

// Where Decrypt would throw, decryptString returns its input unchanged. That covers text that is
// not a cipher and parameters that are misconfigured; empty text stays empty.
TEST_F(RijndaelSimpleTest, DecryptStringKeepsWhatItCannotDecipher) {
    EXPECT_EQ(decryptString(""), "");
    EXPECT_EQ(decryptString("IZYePNrDkFgHJi+VzDHTSQ=="), "secret");
    EXPECT_EQ(decryptString("not-a-secret"), "not-a-secret");
    setNetSetting("InitVector", "short");
    EXPECT_EQ(decryptString("IZYePNrDkFgHJi+VzDHTSQ=="), "IZYePNrDkFgHJi+VzDHTSQ==");
}

} // namespace
} // namespace zonara::net
