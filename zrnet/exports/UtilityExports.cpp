// XML, text, probe and geolocation exports. Not built yet: each answers its failure value.

#include "zrnet/ExportGuard.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"

using namespace zonara::net;

namespace {
char16_t* emptyText() {
    return guardedText([] { return newTextResult(std::u16string_view()); }, [] { return nullptr; });
}
} // namespace

extern "C" {

ZRNET_API ZRBOOL IsProgramInstalled(const char16_t*) { return 0; }
ZRNET_API char16_t* FormatXml(const char16_t*) {
    return guardedText([] { return newTextResult(std::string_view("FormatXml error: not available")); },
                       [] { return nullptr; });
}
ZRNET_API ZRBOOL IsXmlValid(const char16_t*) { return 0; }
ZRNET_API ZRBOOL MergeXml(const char16_t*, const char16_t*, const char16_t*) { return 0; }
ZRNET_API int32_t GetExifOrientation(const char16_t*) { return 1; }
ZRNET_API char16_t* GetLatLongFromIPStack(const char16_t*, ZRBOOL) { return emptyText(); }
ZRNET_API char16_t* GetLatLongFromIPAPI(const char16_t*, ZRBOOL) { return emptyText(); }
ZRNET_API ZRBOOL IsInternetAvailable(void) { return 0; }
ZRNET_API ZRBOOL IsTaskbarAvailable(void) { return 0; }
ZRNET_API ZRBOOL IsProcessRunning(const char16_t*, ZRBOOL) { return 0; }
ZRNET_API char16_t* ToTitleCase(const char16_t* text, const char16_t*) {
    return guardedText([&] { return copyTextResult(text); }, [] { return nullptr; });
}

} // extern "C"
