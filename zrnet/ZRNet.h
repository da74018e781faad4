#pragma once
/**
 * @file ZRNet.h
 * The plain C interface of libZRNet.so.
 *
 * Conventions of every export:
 *  - Text arguments are NUL-terminated UTF-16 strings borrowed for the call; a null pointer
 *    counts as an absent (empty) text.
 *  - Text results are fresh NUL-terminated UTF-16 buffers from CoTaskMemAlloc; the caller
 *    owns them and releases them with CoTaskMemFree. A text result is never null.
 *  - BOOL arguments: zero is false, any other value true. BOOL results are 0 or 1.
 *  - Date-time values are days since 30 December 1899 00:00, the fraction the time of day.
 *  - No export lets a failure escape: each returns its documented failure value.
 */

#include <stddef.h>
#include <stdint.h>

#if defined(ZRNET_BUILDING)
#define ZRNET_API __attribute__((visibility("default")))
#else
#define ZRNET_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t ZRBOOL;

/** Allocates a buffer that the caller of a text export releases with CoTaskMemFree. */
ZRNET_API void* CoTaskMemAlloc(size_t size);
/** Releases a buffer from CoTaskMemAlloc; null is ignored. */
ZRNET_API void CoTaskMemFree(void* block);

/** Icons of the library's message boxes. */
enum ZRNetMessageIcon { ZRNET_ICON_ERROR = 0, ZRNET_ICON_WARNING = 1, ZRNET_ICON_INFORMATION = 2 };
/** Receives the library's message boxes (UTF-16 caption and text, valid for the call). */
typedef void (*ZRNetMessageHandler)(int32_t icon, const char16_t* caption, const char16_t* text);
/** Installs the host's handler; null restores the default, which prints "caption: text" to
 *  stderr. */
ZRNET_API void ZRNetSetMessageHandler(ZRNetMessageHandler handler);

/* The exports, in ordinal order. */
/** 0: loads the newest time-zone database on disk (downloading one when asked or when none
 *  is there); status 0, 1 or 2. Failure: 0. */
ZRNET_API int32_t SetupTZDBProvider(ZRBOOL UpdateFlag);
/** 1: whether the zone observes daylight-saving time now. Failure: 0. */
ZRNET_API ZRBOOL IsDaylightSavingTime(const char16_t* TimeZoneId);
/** 2: the zone's intervals of a year as text lines. Failure: "". */
ZRNET_API char16_t* GetTimeZoneInfo(const char16_t* TimeZoneId, int32_t Year);
/** 3: the zone's wall-clock time now. Failure: 0.0. */
ZRNET_API double GetTimeZoneLocalTime(const char16_t* TimeZoneId);
/** 4: the correction of the computer's clock in hours. Failure: 0.0. */
ZRNET_API double GetUtcAdjust(ZRBOOL forceRefresh);
/** 5: the zone's offset from the computer's zone now, hours. Failure: 0.0. */
ZRNET_API double GetTimeZoneOffsetFromLocal(const char16_t* TimeZoneId);
/** 6: the zone's offset from UTC now, hours. Failure: 0.0. */
ZRNET_API double GetTimeZoneOffsetFromUTC(const char16_t* TimeZoneId);
/** 7: the zone's daylight-saving shift in the year, hours. Failure: 0.0. */
ZRNET_API double GetTimeZoneOffsetDST(const char16_t* TimeZoneId, int32_t year);
/** 8: whether an installed program's name contains the text. Failure: 0. */
ZRNET_API ZRBOOL IsProgramInstalled(const char16_t* c_name);
/** 9: rewrites an XML file indented and without namespaces; "" on success, else an error
 *  text starting "FormatXml error: ". */
ZRNET_API char16_t* FormatXml(const char16_t* fileName);
/** 10: whether the text parses as XML. Failure: 0. */
ZRNET_API ZRBOOL IsXmlValid(const char16_t* xml);
/** 11: appends file2's root to file1's root and saves to file3. Failure: 0. */
ZRNET_API ZRBOOL MergeXml(const char16_t* file1, const char16_t* file2, const char16_t* file3);
/** 12: the counties of a country, "code,name" lines ended by CR LF. Failure: "". */
ZRNET_API char16_t* GetCounties(const char16_t* Country);
/** 13: the supported countries, "code,name" lines ended by CR LF. Failure: lines so far. */
ZRNET_API char16_t* GetCountries(const char16_t* Dummy);
/** 14: the public holidays of a year as text lines. Failure: lines so far. */
ZRNET_API char16_t* GetPublicHolidaysByYear(const char16_t* Country, int32_t Year);
/** 15: the public holidays of a date range as text lines. Failure: lines so far. */
ZRNET_API char16_t* GetPublicHolidaysByDateRange(const char16_t* Country, int32_t StartYear,
                                                 int32_t StartMonth, int32_t StartDay,
                                                 int32_t EndYear, int32_t EndMonth, int32_t EndDay);
/** 16: whether the date is a public holiday. Failure: 0. */
ZRNET_API ZRBOOL IsPublicHoliday(const char16_t* Country, int32_t Year, int32_t Month, int32_t Day);
/** 17: the public holidays on the date as text lines. Failure: lines so far. */
ZRNET_API char16_t* IsPublicHolidayGet(const char16_t* Country, int32_t Year, int32_t Month,
                                       int32_t Day);
/** 18: whether the date is a public holiday in the county. Failure: 0. */
ZRNET_API ZRBOOL IsPublicHolidayByCounty(const char16_t* Country, const char16_t* County,
                                         int32_t Year, int32_t Month, int32_t Day);
/** 19: whether the date falls on the country's weekend. Failure: 0. */
ZRNET_API ZRBOOL IsWeekend(const char16_t* Country, int32_t Year, int32_t Month, int32_t Day);
/** 20: the EXIF orientation (1 to 8) of an image file. Failure: 1. */
ZRNET_API int32_t GetExifOrientation(const char16_t* ImageFilename);
/** 21: the Base64 text of the trimmed text enciphered. Failure: the argument itself. */
ZRNET_API char16_t* EncryptString(const char16_t* plainText);
/** 22: the deciphered text. Failure (not enciphered text): the argument itself. */
ZRNET_API char16_t* DecryptString(const char16_t* cipherText);
/** 23: "lat|lon|city, region, country, zip" from the ipstack service. Failure: "". */
ZRNET_API char16_t* GetLatLongFromIPStack(const char16_t* strIPAddress, ZRBOOL silentFlag);
/** 24: "lat|lon|city, region, country, postal" from the IPAPI service. Failure: "". */
ZRNET_API char16_t* GetLatLongFromIPAPI(const char16_t* strIPAddress, ZRBOOL silentFlag);
/** 25: whether the connectivity probe answers. Failure: 0. */
ZRNET_API ZRBOOL IsInternetAvailable(void);
/** 26: whether a system tray is present on the display. Failure: 0. */
ZRNET_API ZRBOOL IsTaskbarAvailable(void);
/** 27: whether another process of that name runs. Failure: 0. */
ZRNET_API ZRBOOL IsProcessRunning(const char16_t* processName, ZRBOOL exactMatch);
/** 28: the Unix time as local date and time text of the zone. */
ZRNET_API char16_t* UnixUtcToTimezone(int64_t unixTimeStamp, const char16_t* timezone,
                                      ZRBOOL use24hour);
/** 29: the date-time formatted with a pattern. Failure: "". */
ZRNET_API char16_t* CSFormatDateTime(double dateTime, const char16_t* format, ZRBOOL useExtended);
/** 30: the IANA zone at a position from the GeoNames service. Failure: "". */
ZRNET_API char16_t* GetGeoNamesTimezone(const char16_t* latitude, const char16_t* longitude);
/** 31: the text in title case under a culture's rules. */
ZRNET_API char16_t* ToTitleCase(const char16_t* text, const char16_t* lang);

#ifdef __cplusplus
}
#endif
