/*
 * Builds and runs a single-request check of a weather API key: OpenWeatherMap is asked when it is
 * the chosen provider and Tomorrow.io for any other, and the key counts as working when the reply
 * contains a keyword of that service.
 */
#include "weather/WeatherKeyTest.h"

#include "services/ServiceSettings.h"
#include "services/UrlEncode.h"
#include "weather/WeatherServices.h"

#include <algorithm>
#include <cctype>

namespace zonara {
namespace {

// A working key brings a small document; anything larger is refused unread.
constexpr size_t kKeyTestReplyLimit = 2u << 20;

} // namespace

TWeatherKeyTest PrepareWeatherKeyTest(const TSettings& settings, const std::string& key) {
    TWeatherKeyTest test;
    test.openWeatherMap = settings.FWeatherAPI == waOpenWeatherMap;
    // The key is percent-encoded so that reserved characters do not break the query string.
    if (test.openWeatherMap)
        test.url = RequiredServiceSetting(kOpenWeatherMapUrlSetting, kOpenWeatherMapUrlDefault,
                                          "OpenWeatherMap") +
                   "/data/2.5/weather?id=6077243&appid=" + PercentEncode(key);
    else
        test.url =
            RequiredServiceSetting(kTomorrowIoUrlSetting, kTomorrowIoUrlDefault, "Tomorrow.io") +
            "/v4/timelines?location=montreal&fields=temperature&apikey=" + PercentEncode(key);
    test.options.userAgent =
        "Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; MANM; MANM; rv:11.0) like Gecko";
    test.options.timeoutMs = WeatherHttpTimeoutMs();
    test.options.proxy = HttpProxyFromSettings(settings.FUseProxy, settings.FProxyType,
                                               settings.FProxyServer, settings.FProxyPort,
                                               settings.FProxyUserName, settings.FProxyPassword);
    return test;
}

bool WeatherKeyReplyWorks(bool openWeatherMap, std::string_view reply) {
    // Lowercased first, so "Coord" matches "coord"; an empty reply always fails.
    std::string lower(reply);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(openWeatherMap ? "coord" : "timelines") != std::string::npos;
}

bool RunWeatherKeyTest(const TWeatherKeyTest& test, const std::atomic<bool>* cancel) {
    // A copy, so the prepared test stays unchanged between runs; the cancel flag and a body limit
    // of 2 MiB (2 << 20 bytes) are added for this run.
    HttpOptions options = test.options;
    options.cancel = cancel;
    options.maxBodyBytes = kKeyTestReplyLimit;
    return WeatherKeyReplyWorks(test.openWeatherMap, HttpGetReply(test.url, options).body);
}

} // namespace zonara
