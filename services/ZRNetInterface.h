#pragma once
// The only way the screen saver talks to libZRNet: each wrapper converts the saver's UTF-8
// strings, bools and date-times (double days since 1899-12-30) to the library's C types,
// and copies and frees every text the library returns.

#include <cstdint>
#include <string>

namespace zonara {

double NetTimeZoneOffsetFromUTC(const std::string& zoneId);
double NetTimeZoneOffsetDST(const std::string& zoneId, int year);
double NetTimeZoneLocalTime(const std::string& zoneId);
bool NetIsDaylightSavingTime(const std::string& zoneId);
std::string NetUnixUtcToTimezone(const std::string& zoneId, bool use24Hour, int64_t unixTime);
std::string NetGetCounties(const std::string& country);
std::string NetGetCountries(const std::string& dummy);
bool NetIsPublicHolidayByCounty(const std::string& country, const std::string& county, int year,
                                int month, int day);
// "" without calling the library when the text is empty after trimming.
std::string NetDecryptString(const std::string& text);
std::string NetEncryptString(const std::string& text);
std::string NetToTitleCase(const std::string& text, const std::string& culture);
// "" on success, else the library's error text.
std::string NetFormatXml(const std::string& fileName);
bool NetIsXmlValid(const std::string& xml);
bool NetMergeXml(const std::string& file1, const std::string& file2, const std::string& file3);
std::string NetFormatDateTime(const std::string& pattern, bool extended, double dateTime);
// SetupTZDBProvider: 0 no new file, 1 downloaded, 2 the newest was already there. The library
// reports outcomes itself. Safe to call from a worker thread.
int NetSetupTZDBProvider(bool update);

// The library's message boxes, for a host that shows them itself: the icon (a
// TNetMessageIcon) and the caption and text as UTF-16, as the library hands them over.
enum class TNetMessageIcon : int32_t { Error = 0, Warning = 1, Information = 2 };
using TNetMessageHandler = void (*)(int32_t icon, const char16_t* caption, const char16_t* text);
// NetSetupTZDBProvider with the library's messages going to `handler` for the call's
// duration (the library's default, stderr, again afterwards).
int NetSetupTZDBProviderShowing(bool update, TNetMessageHandler handler);

bool NetIsInternetAvailable();

// "latitude|longitude|city, region, country, postal" of the address (empty: the caller's own)
// from the IP geolocation service; "" when the reply is not an object or lacks a position.
// Throws std::runtime_error on network or protocol failures and on missing members.
std::string GetLocationFromIP(const std::string& ipAddress, bool silent);

} // namespace zonara
