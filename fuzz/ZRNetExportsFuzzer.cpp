// The library's exports that take text, called through the C interface with arbitrary
// UTF-16: unpaired surrogates, embedded nulls, anything. Exports that reach the network,
// other processes or files named by the caller are left out.

#include "fuzz/FuzzSupport.h"
#include "zrnet/ZRNet.h"

#include <cstring>
#include <vector>

namespace {

void Drop(char16_t* text) {
    if (text)
        CoTaskMemFree(text);
}

void Quiet(int32_t, const char16_t*, const char16_t*) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zonara::fuzz::ScratchFolder();
    ZRNetSetMessageHandler(Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    // First byte picks the year and date; the rest is two texts split at the first U+0001.
    const int32_t year = 1900 + data[0] % 250;
    const int32_t month = 1 + data[1] % 12;
    const int32_t day = 1 + data[1] % 31;
    std::vector<char16_t> units((size - 2) / 2 + 1, u'\0');
    std::memcpy(units.data(), data + 2, (size - 2) / 2 * 2);
    std::vector<char16_t> second{u'\0'};
    for (size_t i = 0; i + 1 < units.size(); ++i) {
        if (units[i] == u'\u0001') {
            second.assign(units.begin() + std::ptrdiff_t(i) + 1, units.end());
            units[i] = u'\0';
            break;
        }
    }
    const char16_t* text = units.data();
    const char16_t* other = second.data();

    (void)IsDaylightSavingTime(text);
    Drop(GetTimeZoneInfo(text, year));
    (void)GetTimeZoneLocalTime(text);
    (void)GetTimeZoneOffsetFromLocal(text);
    (void)GetTimeZoneOffsetFromUTC(text);
    (void)GetTimeZoneOffsetDST(text, year);
    (void)IsXmlValid(text);
    Drop(GetCounties(text));
    Drop(GetPublicHolidaysByYear(text, year));
    (void)IsPublicHoliday(text, year, month, day);
    Drop(IsPublicHolidayGet(text, year, month, day));
    (void)IsPublicHolidayByCounty(text, other, year, month, day);
    (void)IsWeekend(text, year, month, day);
    Drop(EncryptString(text));
    Drop(DecryptString(text));
    Drop(UnixUtcToTimezone(int64_t(year) * 1000003, text, data[0] & 1));
    Drop(GetPublicHolidaysByDateRange(text, year, month, day, year + data[0] % 3, 12, 31));
    Drop(CSFormatDateTime(46370.5 + year, text, data[0] & 1));
    Drop(ToTitleCase(text, other));
    return 0;
}
