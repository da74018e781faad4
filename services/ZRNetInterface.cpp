/*
 * Wraps each ZRNet C function for the saver. Strings go in as temporary UTF-16 copies, bools go in
 * as 0 or 1, and non-zero integer results come back as true. Every returned text buffer is copied
 * to UTF-8 and then freed with CoTaskMemFree. The IP lookup alone does not use the library: it
 * builds a URL from a service setting, fetches a JSON reply over HTTP and parses it.
 */
#include "services/ZRNetInterface.h"

#include "platform/Utf16.h"
#include "services/IpGeolocation.h"
#include "services/ServiceSettings.h"
#include "services/TextTrim.h"
#include "zrnet/ZRNet.h"

#include <memory>

namespace zonara {

namespace {

// A string argument: the text's own UTF-16 characters with a terminating NUL; "" stays a
// pointer to an empty text, never null.
class Utf16Arg {
public:
    explicit Utf16Arg(const std::string& utf8) : m_text(platform::toUtf16(utf8)) {}
    // The pointer belongs to m_text, so it stays valid only while this object lives, which for the
    // temporaries below is until the end of the full call expression.
    operator const char16_t*() const { return m_text.c_str(); }

private:
    std::u16string m_text;
};

struct TaskMemFree {
    void operator()(char16_t* text) const { CoTaskMemFree(text); }
};

// Copies a text result and releases the library's buffer.
std::string takeText(char16_t* result) {
    // Ownership is taken before the null check, so a non-null buffer is freed on every path,
    // including when the UTF-16 conversion throws.
    const std::unique_ptr<char16_t, TaskMemFree> owned(result);
    if (!owned)
        return {};
    return platform::fromUtf16(owned.get());
}

ZRBOOL toBool32(bool value) {
    return value ? 1 : 0;
}

} // namespace

double NetTimeZoneOffsetFromUTC(const std::string& zoneId) {
    return GetTimeZoneOffsetFromUTC(Utf16Arg(zoneId));
}

double NetTimeZoneOffsetDST(const std::string& zoneId, int year) {
    return GetTimeZoneOffsetDST(Utf16Arg(zoneId), year);
}

double NetTimeZoneLocalTime(const std::string& zoneId) {
    return GetTimeZoneLocalTime(Utf16Arg(zoneId));
}

int NetSetupTZDBProvider(bool update) {
    return SetupTZDBProvider(toBool32(update));
}

// Icons are passed to the host handler as the library's raw codes, so the enum values must equal
// the library's constants; the build fails if they drift apart.
static_assert(static_cast<int32_t>(TNetMessageIcon::Error) == ZRNET_ICON_ERROR &&
              static_cast<int32_t>(TNetMessageIcon::Warning) == ZRNET_ICON_WARNING &&
              static_cast<int32_t>(TNetMessageIcon::Information) == ZRNET_ICON_INFORMATION);

int NetSetupTZDBProviderShowing(bool update, TNetMessageHandler handler) {
    // Set just before and reset to nullptr just after the single call, so only this call's
    // messages reach handler.
    ZRNetSetMessageHandler(handler);
    const int status = SetupTZDBProvider(toBool32(update));
    ZRNetSetMessageHandler(nullptr);
    return status;
}

bool NetIsInternetAvailable() {
    return IsInternetAvailable() != 0;
}

bool NetIsDaylightSavingTime(const std::string& zoneId) {
    return IsDaylightSavingTime(Utf16Arg(zoneId)) != 0;
}

std::string NetUnixUtcToTimezone(const std::string& zoneId, bool use24Hour, int64_t unixTime) {
    return takeText(UnixUtcToTimezone(unixTime, Utf16Arg(zoneId), toBool32(use24Hour)));
}

std::string NetGetCounties(const std::string& country) {
    return takeText(GetCounties(Utf16Arg(country)));
}

std::string NetGetCountries(const std::string& dummy) {
    return takeText(GetCountries(Utf16Arg(dummy)));
}

bool NetIsPublicHolidayByCounty(const std::string& country, const std::string& county, int year,
                                int month, int day) {
    return IsPublicHolidayByCounty(Utf16Arg(country), Utf16Arg(county), year, month, day) != 0;
}

std::string NetDecryptString(const std::string& text) {
    if (isBlank(text))
        return {};
    return takeText(DecryptString(Utf16Arg(text)));
}

std::string NetEncryptString(const std::string& text) {
    if (isBlank(text))
        return {};
    return takeText(EncryptString(Utf16Arg(text)));
}

std::string NetToTitleCase(const std::string& text, const std::string& culture) {
    if (isBlank(text))
        return {};
    return takeText(ToTitleCase(Utf16Arg(text), Utf16Arg(culture)));
}

std::string NetFormatXml(const std::string& fileName) {
    return takeText(FormatXml(Utf16Arg(fileName)));
}

bool NetIsXmlValid(const std::string& xml) {
    return IsXmlValid(Utf16Arg(xml)) != 0;
}

bool NetMergeXml(const std::string& file1, const std::string& file2, const std::string& file3) {
    return MergeXml(Utf16Arg(file1), Utf16Arg(file2), Utf16Arg(file3)) != 0;
}

std::string NetFormatDateTime(const std::string& pattern, bool extended, double dateTime) {
    return takeText(CSFormatDateTime(dateTime, Utf16Arg(pattern), toBool32(extended)));
}

// The base URL is read again at every call, so a changed setting takes effect without a restart;
// silent has no effect here.
std::string GetLocationFromIP(const std::string& ipAddress, bool /*silent*/) {
    const std::string baseUrl = serviceSetting(kIpGeolocationUrlSetting, kIpGeolocationUrlDefault);
    return locationFromIpReply(httpGetJson(ipGeolocationUrl(baseUrl, ipAddress)));
}

} // namespace zonara
