// Time-zone exports. Not built yet: each answers its failure value.

#include "zrnet/ExportGuard.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"

using namespace zonara::net;

extern "C" {

ZRNET_API int32_t SetupTZDBProvider(ZRBOOL) { return 0; }
ZRNET_API ZRBOOL IsDaylightSavingTime(const char16_t*) { return 0; }
ZRNET_API char16_t* GetTimeZoneInfo(const char16_t*, int32_t) {
    return guardedText([] { return newTextResult(std::u16string_view()); }, [] { return nullptr; });
}
ZRNET_API double GetTimeZoneLocalTime(const char16_t*) { return 0.0; }
ZRNET_API double GetUtcAdjust(ZRBOOL) { return 0.0; }
ZRNET_API double GetTimeZoneOffsetFromLocal(const char16_t*) { return 0.0; }
ZRNET_API double GetTimeZoneOffsetFromUTC(const char16_t*) { return 0.0; }
ZRNET_API double GetTimeZoneOffsetDST(const char16_t*, int32_t) { return 0.0; }
ZRNET_API char16_t* UnixUtcToTimezone(int64_t, const char16_t*, ZRBOOL) {
    return guardedText([] { return newTextResult(std::u16string_view()); }, [] { return nullptr; });
}
ZRNET_API char16_t* CSFormatDateTime(double, const char16_t*, ZRBOOL) {
    return guardedText([] { return newTextResult(std::u16string_view()); }, [] { return nullptr; });
}
ZRNET_API char16_t* GetGeoNamesTimezone(const char16_t*, const char16_t*) {
    return guardedText([] { return newTextResult(std::u16string_view()); }, [] { return nullptr; });
}

} // extern "C"
