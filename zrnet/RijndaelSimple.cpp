/*
 * Encrypts and decrypts stored texts. Each call reads the pass phrase, salt and IV from the
 * library settings and derives the AES key from the pass phrase and salt by SHA-1. The cipher runs
 * through OpenSSL's EVP interface. Encrypt returns Base64 of the ciphertext. Decrypt rejects
 * non-strict Base64, partial blocks, bad padding and non-UTF-8 results, in that order.
 * decryptString wraps Decrypt so that any text that fails comes back unchanged.
 */
#include "zrnet/RijndaelSimple.h"

#include "platform/Utf16.h"
#include "zrnet/NetSettings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <openssl/evp.h>
#include <vector>

namespace zonara::net {
namespace {

// Built-in parameters. Texts stored under other values do not decrypt and read back as
// themselves, so these must never change once texts have been stored with them.
constexpr std::string_view kDefaultPassPhrase = "Qz#Tv!Km&Rw*Hn@p"; // 16 letters/punctuation
constexpr std::string_view kDefaultSaltValue = "Lx%Bd^Gs~Yc+Nf?";   // 15 letters/punctuation
constexpr std::string_view kDefaultInitVector = "7Hq2Wm9Kx4Tz1Rb8"; // 16 letters/digits

constexpr size_t kKeyBytes = 32;   // AES-256
constexpr size_t kBlockBytes = 16; // AES block and IV size

using Bytes = std::vector<unsigned char>;
using Sha1Digest = std::array<unsigned char, 20>;
using Key = std::array<unsigned char, kKeyBytes>;
using InitVector = std::array<unsigned char, kBlockBytes>;

// Key and IV are built together per call from the current settings and never cached.
struct CipherParameters {
    Key key;
    InitVector iv;
};

// Hashes the concatenation of the parts; the unique_ptr frees the context on every path, including
// each throw.
Sha1Digest sha1(std::initializer_list<std::string_view> parts) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) != 1)
        throw CryptoError("SHA-1 is not available");
    for (std::string_view part : parts) {
        if (EVP_DigestUpdate(ctx.get(), part.data(), part.size()) != 1)
            throw CryptoError("SHA-1 failed");
    }
    Sha1Digest digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1 || length != digest.size())
        throw CryptoError("SHA-1 failed");
    return digest;
}

// A view of the digest's bytes, not a copy; it stays valid only while the digest it views lives,
// as base does inside deriveKey.
std::string_view asText(const Sha1Digest& digest) {
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

// PBKDF1 with SHA-1 and 2 iterations (so the base hash is not hashed again), stretched to
// 32 bytes the way the password-derived-bytes scheme does it: SHA-1(B), then SHA-1("1" || B).
Key deriveKey(std::string_view passPhrase, std::string_view salt) {
    const Sha1Digest base = sha1({passPhrase, salt});
    const Sha1Digest first = sha1({asText(base)});
    const Sha1Digest second = sha1({"1", asText(base)});
    Key key{};
    std::copy(first.begin(), first.end(), key.begin());
    // A SHA-1 digest is 20 bytes, so the first 12 bytes of second fill key[20..31] to reach 32.
    std::copy(second.begin(), second.begin() + (kKeyBytes - first.size()),
              key.begin() + first.size());
    return key;
}

// An empty salt is accepted; the IV setting is copied byte for byte, so a 15- or 17-character
// value throws instead of being padded or cut.
CipherParameters configuredParameters() {
    const std::string passPhrase = netSetting("PassPhrase", kDefaultPassPhrase);
    const std::string salt = netSetting("SaltValue", kDefaultSaltValue);
    const std::string initVector = netSetting("InitVector", kDefaultInitVector);
    if (passPhrase.empty())
        throw CryptoError("the pass phrase is empty");
    if (initVector.size() != kBlockBytes)
        throw CryptoError("the initialisation vector must be 16 bytes long");
    CipherParameters parameters{deriveKey(passPhrase, salt), {}};
    std::copy(initVector.begin(), initVector.end(), parameters.iv.begin());
    return parameters;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One routine serves both directions. EVP pads with PKCS#7 by default, so encrypting adds 1 to 16
// bytes: 5 input bytes give 16, and 16 give 32. The extra block in output covers that.
Bytes runCipher(bool encrypt, const CipherParameters& parameters, const unsigned char* input,
                size_t inputSize) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, parameters.key.data(),
                                  parameters.iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptoError("AES-256-CBC is not available");
    // Keeps inputSize + 16 within int, the length type EVP takes.
    if (inputSize > static_cast<size_t>(INT32_MAX) - kBlockBytes)
        throw CryptoError("the text is too long");
    Bytes output(inputSize + kBlockBytes);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), output.data(), &written, input, static_cast<int>(inputSize)) !=
        1)
        throw CryptoError("the cipher failed");
    int finalWritten = 0;
    // When decrypting, the final step checks the last block's padding, which is where a wrong key
    // or a damaged text usually fails.
    if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &finalWritten) != 1)
        throw CryptoError(encrypt ? "the cipher failed" : "the padding is invalid");
    output.resize(static_cast<size_t>(written) + static_cast<size_t>(finalWritten));
    return output;
}

std::string base64Encode(const Bytes& bytes) {
    // EVP_EncodeBlock writes 4 characters per 3 bytes, rounded up, plus a NUL and no line breaks:
    // 16 bytes give 24 characters in a 25-character buffer, and the resize drops the NUL.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

// Only the standard alphabet; the URL-safe "-" and "_" are rejected.
bool isBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// Standard alphabet, "=" padding only at the end, no blanks or line breaks. EVP_DecodeBlock
// alone would skip blanks and count the padding as data.
size_t strictBase64Padding(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0)
        throw CryptoError("the text is not Base64");
    size_t padding = 0;
    // At most two trailing "=" are counted; "Q===" counts two, then the "=" at index 1 fails the
    // letter test and throws.
    while (padding < 2 && text[text.size() - 1 - padding] == '=')
        ++padding;
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!isBase64Letter(text[i]))
            throw CryptoError("the text is not Base64");
    }
    return padding;
}

Bytes base64Decode(std::string_view text) {
    const size_t padding = strictBase64Padding(text);
    if (text.size() > static_cast<size_t>(INT32_MAX))
        throw CryptoError("the text is too long");
    // EVP_DecodeBlock writes 3 bytes for every 4 characters, padding included, so the length must
    // equal size/4*3; the padded positions are trimmed after, e.g. 24 characters with "==" decode
    // to 18 bytes, kept as 16.
    Bytes bytes(text.size() / 4 * 3);
    const int length =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (length < 0 || static_cast<size_t>(length) != bytes.size())
        throw CryptoError("the text is not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace

// An empty text still gives one padded block, i.e. 24 Base64 characters, so the result is never
// empty.
std::string RijndaelSimple::Encrypt(std::string_view plainUtf8) {
    const CipherParameters parameters = configuredParameters();
    const Bytes cipher =
        runCipher(true, parameters, reinterpret_cast<const unsigned char*>(plainUtf8.data()),
                  plainUtf8.size());
    return base64Encode(cipher);
}

// The Base64 and block checks run before the settings are read, so malformed text fails without
// consulting the registry; e.g. 18 decoded bytes are not a multiple of 16 and throw.
std::string RijndaelSimple::Decrypt(std::string_view base64) {
    const Bytes cipher = base64Decode(base64);
    if (cipher.empty() || cipher.size() % kBlockBytes != 0)
        throw CryptoError("the text is not a whole number of cipher blocks");
    const CipherParameters parameters = configuredParameters();
    const Bytes plain = runCipher(false, parameters, cipher.data(), cipher.size());
    // A wrong key passes the padding check about once in 256 tries; valid UTF-8 is what every
    // text we encrypted decrypts to, so anything else is not ours.
    if (!platform::isValidUtf8(
            std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size())))
        throw CryptoError("the deciphered text is not UTF-8");
    return {plain.begin(), plain.end()};
}

// Anything Decrypt throws that derives from std::exception, including CryptoError and allocation
// failure, returns the input as it was, so a value stored unencrypted reads back as itself.
std::string decryptString(std::string_view cipherText) {
    if (cipherText.empty())
        return {};
    try {
        return RijndaelSimple::Decrypt(cipherText);
    } catch (const std::exception&) {
        return std::string(cipherText);
    }
}

} // namespace zonara::net
