#pragma once
// Reversible encryption of stored setting texts: AES-256-CBC with PKCS#7 padding, the key
// derived from a pass phrase and salt (PBKDF1-style SHA-1 derivation, 2 iterations,
// extended to 32 bytes), Base64 text. Pass phrase, salt and initialisation vector are
// library settings ("PassPhrase", "SaltValue", "InitVector") with built-in defaults.

#include <stdexcept>
#include <string>
#include <string_view>

namespace zonara::net {

struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RijndaelSimple {
public:
    // Base64 of the UTF-8 text enciphered. Throws CryptoError on failure.
    static std::string Encrypt(std::string_view plainUtf8);
    // The text deciphered from Base64. Throws CryptoError when the text is not Base64 of
    // whole blocks or the padding is wrong.
    static std::string Decrypt(std::string_view base64);
};

// For stored keys of the library itself: "" for an empty input, the input unchanged when it
// does not decrypt.
std::string decryptString(std::string_view cipherText);

} // namespace zonara::net
