/*
 * Checks whether the Internet can be reached. The user-interface language from the locale
 * variables picks a probe URL setting, and one GET of that URL decides. isInternetAvailable chains
 * uiCultureName, internetProbeUrl and probeUrl, and every exception becomes false.
 */
#include "zrnet/util/InternetProbe.h"

#include "zrnet/NetSettings.h"
#include "zrnet/util/HttpFetch.h"

#include <cstdlib>

namespace zonara::net {
namespace {

constexpr std::string_view kProbeUserAgent =
    "Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; rv:11.0) like Gecko";
// 4 << 20 is 4 MiB; only the status is looked at, so this just caps what one probe reads.
constexpr size_t kProbeBodyLimit = 4u << 20;

} // namespace

std::string uiCultureName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is skipped, so LC_ALL="" falls through to LC_MESSAGES.
        if (value && *value)
            return value;
    }
    return {};
}

std::string internetProbeUrl(std::string_view uiCulture) {
    if (uiCulture.starts_with("fa"))
        return netSetting("Internet Probe URL fa", "http://www.aparat.com/");
    if (uiCulture.starts_with("zh"))
        return netSetting("Internet Probe URL zh", "http://www.baidu.com/");
    return netSetting("Internet Probe URL", "http://connectivitycheck.gstatic.com/generate_204");
}

bool probeUrl(const std::string& url, std::chrono::milliseconds timeout) noexcept {
    try {
        HttpRequest request;
        request.url = url;
        request.userAgent = std::string(kProbeUserAgent);
        request.timeout = timeout;
        request.keepAlive = false;
        request.maxBodyBytes = kProbeBodyLimit;
        // Any status below 400 counts as reachable, so 200 and 204 both give true.
        return httpGet(request).status < 400;
    } catch (...) {
        return false;
    }
}

bool isInternetAvailable() noexcept {
    try {
        // The try catches exceptions from building the culture and URL strings, which are not
        // noexcept.
        return probeUrl(internetProbeUrl(uiCultureName()), kInternetProbeTimeout);
    } catch (...) {
        return false;
    }
}

} // namespace zonara::net
