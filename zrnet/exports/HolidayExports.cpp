// Public-holiday exports. Not built yet: each answers its failure value.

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

ZRNET_API char16_t* GetCounties(const char16_t*) { return emptyText(); }
ZRNET_API char16_t* GetCountries(const char16_t*) { return emptyText(); }
ZRNET_API char16_t* GetPublicHolidaysByYear(const char16_t*, int32_t) { return emptyText(); }
ZRNET_API char16_t* GetPublicHolidaysByDateRange(const char16_t*, int32_t, int32_t, int32_t,
                                                 int32_t, int32_t, int32_t) {
    return emptyText();
}
ZRNET_API ZRBOOL IsPublicHoliday(const char16_t*, int32_t, int32_t, int32_t) { return 0; }
ZRNET_API char16_t* IsPublicHolidayGet(const char16_t*, int32_t, int32_t, int32_t) {
    return emptyText();
}
ZRNET_API ZRBOOL IsPublicHolidayByCounty(const char16_t*, const char16_t*, int32_t, int32_t,
                                         int32_t) {
    return 0;
}
ZRNET_API ZRBOOL IsWeekend(const char16_t*, int32_t, int32_t, int32_t) { return 0; }

} // extern "C"
