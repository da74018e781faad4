// Public-holiday exports: thin shims over the holiday engine (zrnet/holidays/).

#include "zrnet/ExportGuard.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"
#include "zrnet/holidays/DateSystem.h"
#include "zrnet/holidays/HolidayText.h"

#include <string>

using namespace zonara::net;
using namespace zonara::net::holidays;

namespace {

// Runs fill, which appends whole lines to the text; on a failure the lines completed so far
// are the answer.
template <class Fill> char16_t* linesResult(Fill&& fill) noexcept {
    // built lives outside the guarded body so the fallback can still read the lines appended
    // before a failure; if the third line's build throws, for example, the answer holds the first
    // two lines.
    std::string built;
    return guardedText(
        [&] {
            fill(built);
            return newTextResult(built);
        },
        [&] { return newTextResult(built); });
}

// For the exports whose failure value is "".
template <class Fill> char16_t* textOrEmpty(Fill&& fill) noexcept {
    return guardedText(
        [&] {
            // Local to the body, so any partial text is dropped on failure and the fallback
            // answers the empty text instead.
            std::string text;
            fill(text);
            return newTextResult(text);
        },
        [] { return newTextResult(std::string_view()); });
}

// Maps a C++ bool to the 1/0 integer the exports hand back.
ZRBOOL toBool(bool value) {
    return value ? 1 : 0;
}

// Used by the county, single-date and weekend exports; the holiday-list exports use lenientCountry
// instead, which calls DateSystem::ParseCountryCode rather than the exact parser.
CountryCode exactCountry(const char16_t* country) {
    return DateSystem::ParseCountryCodeExact(fromUtf16(country));
}

CountryCode lenientCountry(const char16_t* country) {
    return DateSystem::ParseCountryCode(fromUtf16(country));
}

} // namespace

extern "C" {

ZRNET_API char16_t* GetCounties(const char16_t* Country) {
    // Goes through textOrEmpty, so a failure partway through the county list answers "" rather
    // than the counties built so far.
    return textOrEmpty([&](std::string& text) {
        for (const County& county : DateSystem::GetCounties(exactCountry(Country)))
            text += countyLine(county);
    });
}

// The argument is unnamed and unused; every call lists DateSystem::CountryNames in its own order.
ZRNET_API char16_t* GetCountries(const char16_t*) {
    return linesResult([](std::string& text) {
        for (const CountryName& country : DateSystem::CountryNames())
            text += countryLine(country);
    });
}

ZRNET_API char16_t* GetPublicHolidaysByYear(const char16_t* Country, int32_t Year) {
    return linesResult([&](std::string& text) {
        // The country is parsed before the year check, and both run before any line is appended,
        // so a failure in either one yields an empty text rather than partial lines.
        const CountryCode country = lenientCountry(Country);
        makeDate(Year, 1, 1); // the year must be one a date can carry
        for (const PublicHoliday& holiday : DateSystem::GetPublicHolidays(Year, country))
            text += holidayLine(holiday);
    });
}

ZRNET_API char16_t* GetPublicHolidaysByDateRange(const char16_t* Country, int32_t StartYear,
                                                 int32_t StartMonth, int32_t StartDay,
                                                 int32_t EndYear, int32_t EndMonth,
                                                 int32_t EndDay) {
    return linesResult([&](std::string& text) {
        const CountryCode country = lenientCountry(Country);
        // Both ends are built before the lookup, so if makeDate rejects either one, nothing has
        // been appended yet and the answer is the empty text.
        const HolidayDate start = makeDate(StartYear, StartMonth, StartDay);
        const HolidayDate end = makeDate(EndYear, EndMonth, EndDay);
        for (const PublicHoliday& holiday : DateSystem::GetPublicHolidays(start, end, country))
            text += holidayLine(holiday);
    });
}

ZRNET_API ZRBOOL IsPublicHoliday(const char16_t* Country, int32_t Year, int32_t Month,
                                 int32_t Day) {
    // A failure answers 0, the same value as a date that is not a holiday, so the return alone
    // cannot tell the two apart.
    return guarded<ZRBOOL>(0, [&] {
        const CountryCode country = exactCountry(Country);
        return toBool(DateSystem::IsPublicHoliday(makeDate(Year, Month, Day), country));
    });
}

ZRNET_API char16_t* IsPublicHolidayGet(const char16_t* Country, int32_t Year, int32_t Month,
                                       int32_t Day) {
    return linesResult([&](std::string& text) {
        const CountryCode country = exactCountry(Country);
        // The out-parameter overload fills found completely before any line is appended, so a
        // failure inside the lookup leaves the answer empty.
        std::vector<PublicHoliday> found;
        DateSystem::IsPublicHoliday(makeDate(Year, Month, Day), country, found);
        for (const PublicHoliday& holiday : found)
            text += holidayLine(holiday);
    });
}

ZRNET_API ZRBOOL IsPublicHolidayByCounty(const char16_t* Country, const char16_t* County,
                                         int32_t Year, int32_t Month, int32_t Day) {
    return guarded<ZRBOOL>(0, [&] {
        const CountryCode country = exactCountry(Country);
        const HolidayDate date = makeDate(Year, Month, Day);
        return toBool(DateSystem::IsPublicHoliday(date, country, fromUtf16(County)));
    });
}

ZRNET_API ZRBOOL IsWeekend(const char16_t* Country, int32_t Year, int32_t Month, int32_t Day) {
    return guarded<ZRBOOL>(0, [&] {
        const CountryCode country = exactCountry(Country);
        return toBool(DateSystem::IsWeekend(makeDate(Year, Month, Day), country));
    });
}

} // extern "C"
