// Encryption exports. Not built yet: each answers its failure value (the argument itself).

#include "zrnet/ExportGuard.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"

using namespace zonara::net;

extern "C" {

ZRNET_API char16_t* EncryptString(const char16_t* plainText) {
    return guardedText([&] { return copyTextResult(plainText); }, [] { return nullptr; });
}
ZRNET_API char16_t* DecryptString(const char16_t* cipherText) {
    return guardedText([&] { return copyTextResult(cipherText); }, [] { return nullptr; });
}

} // extern "C"
