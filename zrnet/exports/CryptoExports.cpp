// Encryption of stored setting texts. Both exports work on the argument trimmed of white
// space and answer the argument itself, untouched, when there is nothing to do or it fails.

#include "zrnet/ExportGuard.h"
#include "zrnet/NetMessages.h"
#include "zrnet/RijndaelSimple.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"

#include <exception>
#include <string>
#include <string_view>

using namespace zonara::net;

namespace {

// The Unicode white space characters (Zs, Zl, Zp and the control blanks) that settings
// editors leave around pasted keys.
bool isWhiteSpace(char16_t c) {
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u16string_view trimmed(const char16_t* text) {
    std::u16string_view view = text ? std::u16string_view(text) : std::u16string_view();
    while (!view.empty() && isWhiteSpace(view.front()))
        view.remove_prefix(1);
    while (!view.empty() && isWhiteSpace(view.back()))
        view.remove_suffix(1);
    return view;
}

void reportEncryptFailure(std::string_view description) {
    showNetMessage(NetIcon::Error, "ZRNet", std::string("EncryptString Error: ") += description);
}

char16_t* encryptTrimmed(const char16_t* plainText) {
    const std::u16string_view plain = trimmed(plainText);
    if (plain.empty())
        return copyTextResult(plainText);
    try {
        return newTextResult(RijndaelSimple::Encrypt(fromUtf16(plain)));
    } catch (const std::exception& failure) {
        reportEncryptFailure(failure.what());
    } catch (...) {
        reportEncryptFailure("unknown failure");
    }
    return copyTextResult(plainText);
}

char16_t* decryptTrimmed(const char16_t* cipherText) {
    const std::u16string_view cipher = trimmed(cipherText);
    if (cipher.empty())
        return copyTextResult(cipherText);
    try {
        return newTextResult(RijndaelSimple::Decrypt(fromUtf16(cipher)));
    } catch (const std::exception&) {
        // Texts stored before they were encrypted read back as themselves.
        return copyTextResult(cipherText);
    }
}

} // namespace

extern "C" {

ZRNET_API char16_t* EncryptString(const char16_t* plainText) {
    return guardedText([&] { return encryptTrimmed(plainText); },
                       [&] { return copyTextResult(plainText); });
}

ZRNET_API char16_t* DecryptString(const char16_t* cipherText) {
    return guardedText([&] { return decryptTrimmed(cipherText); },
                       [&] { return copyTextResult(cipherText); });
}

} // extern "C"
