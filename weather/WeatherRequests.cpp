/*
 * Builds what the app sends to the weather providers. WeatherRequestUrls picks the provider from
 * FWeatherAPI and joins a service-setting host with query parameters. It returns empty URLs when a
 * host or key is missing. WeatherHttpOptions and SpacesToPlus prepare those URLs for download, and
 * WeatherDownloadErrorText turns a failed outcome into notice text. HttpGetText is a separate
 * blocking text request with its own options and the same proxy.
 */
#include "weather/WeatherRequests.h"

#include "platform/LocaleDates.h"
#include "platform/Translations.h"
#include "services/ServiceSettings.h"
#include "services/UrlEncode.h"
#include "weather/WeatherDownload.h"
#include "weather/WeatherModel.h"
#include "weather/WeatherServices.h"

#include <string_view>

namespace zonara {
namespace {

// FWeatherUnitsIdx 1 picks the metric word, and any other index picks the imperial one; for The
// Weather Company, index 1 gives "units=m" and index 0 gives "units=e".
std::string unitsWord(const TSettings& settings, const char* imperial, const char* metric) {
    return settings.FWeatherUnitsIdx == 1 ? metric : imperial;
}

// Both option builders call this, so provider downloads and HttpGetText take the same proxy route.
HttpProxy weatherProxy(const TSettings& settings) {
    return HttpProxyFromSettings(settings.FUseProxy, settings.FProxyType, settings.FProxyServer,
                                 settings.FProxyPort, settings.FProxyUserName,
                                 settings.FProxyPassword);
}

} // namespace

long WeatherHttpTimeoutMs() {
    return ServiceTimeoutMs(kWeatherHttpTimeoutSetting, 5000);
}

// Uses the LC_MESSAGES locale name, so condition phrases follow the user's message language rather
// than the number format.
TWeatherRequest WeatherRequestUrls(const TSettings& settings) {
    return WeatherRequestUrls(settings, UserLocaleName("LC_MESSAGES"));
}

// Latitude and longitude are only used by The Weather Company and Tomorrow.io; OpenWeatherMap and
// the XML service ask by city code instead.
TWeatherRequest WeatherRequestUrls(const TSettings& settings, std::string_view localeName) {
    const TServiceLanguage language = ServiceLanguageOf(localeName);
    const std::string lat = ShortestDecimal(settings.FWeatherCityLatitude);
    const std::string lon = ShortestDecimal(settings.FWeatherCityLongitude);
    auto setting = [](std::string_view name, std::string_view fallback) {
        return serviceSetting(name, fallback);
    };
    // Stored codes and keys are encoded: none of their characters can end their value, add a
    // parameter or change the path; a space stays the "+" the providers have always had.
    switch (settings.FWeatherAPI) {
    case waOpenWeatherMap: {
        const std::string host = setting(kOpenWeatherMapUrlSetting, kOpenWeatherMapUrlDefault);
        // OpenWeatherMap takes the user's own FWeatherAPIKey, not a service setting, so an empty
        // user key gives {} (both URLs empty).
        if (host.empty() || settings.FWeatherAPIKey.empty())
            return {};
        // Both OpenWeatherMap URLs share one tail, so current conditions and the forecast ask for
        // the same city, units, language and key.
        const std::string tail = "?id=" + QueryEncode(settings.FWeatherCityCode) +
                                 "&units=" + unitsWord(settings, "imperial", "metric") +
                                 "&lang=" + language.code +
                                 "&appid=" + QueryEncode(settings.FWeatherAPIKey) + "&mode=json";
        return {host + "/data/2.5/weather" + tail, host + "/data/2.5/forecast" + tail};
    }
    case waTheWeatherCompany: {
        const std::string host = setting(kWeatherCompanyUrlSetting, kWeatherCompanyUrlDefault);
        const std::string key = setting(kWeatherCompanyKeySetting, "");
        if (host.empty() || key.empty())
            return {};
        // This provider takes the BCP 47 form of the language, while OpenWeatherMap takes
        // language.code; lat and lon go in unencoded as the digits ShortestDecimal produced.
        const std::string tail = "?geocode=" + lat + "," + lon + "&language=" + language.bcp47 +
                                 "&units=" + unitsWord(settings, "e", "m") +
                                 "&format=json&apiKey=" + QueryEncode(key);
        return {host + "/v3/wx/observations/current" + tail,
                host + "/v3/wx/forecast/daily/10day" + tail};
    }
    case waTomorrowIo: {
        const std::string host = setting(kTomorrowIoUrlSetting, kTomorrowIoUrlDefault);
        if (host.empty() || settings.FWeatherAPIKey.empty())
            return {};
        // The tail starts with "&" because base already opened the query with "?location=".
        const std::string tail = "&units=" + unitsWord(settings, "imperial", "metric") +
                                 "&apikey=" + QueryEncode(settings.FWeatherAPIKey);
        const std::string base = host + "/v4/timelines?location=" + lat + "," + lon;
        // url1 asks for the current timestep, url2 for daily (1d) values; the field lists differ
        // because the daily timeline reports averages, extremes and sun times.
        return {base +
                    "&fields=dewPoint,humidity,precipitationProbability,pressureSurfaceLevel,"
                    "temperature,temperatureApparent,uvIndex,visibility,weatherCode,"
                    "windDirection,windGust,windSpeed&timesteps=current" +
                    tail,
                base +
                    "&fields=weatherCodeDay,weatherCodeNight,temperatureMax,temperatureMin,"
                    "temperatureApparentMax,temperatureApparentMin,humidityAvg,"
                    "precipitationProbabilityAvg,pressureSurfaceLevelAvg,visibilityAvg,"
                    "windDirectionAvg,windGustAvg,windSpeedAvg,uvIndex,sunriseTime,sunsetTime"
                    "&timesteps=1d" +
                    tail};
    }
    // Any FWeatherAPI value not named above lands here; this service needs host, partner and key
    // all non-empty and answers in a single document, so url2 is "".
    default: {
        const std::string host = setting(kWeatherChannelUrlSetting, kWeatherChannelUrlDefault);
        const std::string partner = setting(kWeatherChannelPartnerSetting, "");
        const std::string key = setting(kWeatherChannelKeySetting, "");
        if (host.empty() || partner.empty() || key.empty())
            return {};
        return {host + "/wxdata/weather/local/" + QueryEncode(settings.FWeatherCityCode) +
                    "?cc=*&dayf=10&unit=" + unitsWord(settings, "e", "m") +
                    "&link=xoap&prod=xoap&par=" + QueryEncode(partner) + "&key=" + QueryEncode(key),
                ""};
    }
    }
}

// Timeout and proxy are read at each call, so a changed "Weather HTTP Timeout" or proxy takes
// effect on the next download.
HttpOptions WeatherHttpOptions(const TSettings& settings) {
    HttpOptions options;
    options.userAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, "
                        "like Gecko) Chrome/86.0.4240.111 Safari/537.36";
    options.timeoutMs = WeatherHttpTimeoutMs();
    options.proxy = weatherProxy(settings);
    return options;
}

// Works on its own copy; only spaces change, e.g. "New York" becomes "New+York", and other
// characters are left to the caller's encoding.
std::string SpacesToPlus(std::string url) {
    for (char& c : url)
        if (c == ' ')
            c = '+';
    return url;
}

// Three cases in order: a transport failure shows its message, a status of 400 or more shows the
// response body, and anything else gets the generic sentence ending in the code.
std::string WeatherDownloadErrorText(const HttpOutcome& outcome) {
    const std::string code = std::to_string(outcome.status);
    using platform::FillArgs;
    using platform::TranslateText;
    // Checked first, so a failed connection reports its message even when a status is also set.
    if (outcome.transportFailed)
        return FillArgs(TranslateText("WeatherProviders",
                                      "An error has occurred downloading weather "
                                      "info: %1. Status Code: %2"),
                        {outcome.message, code});
    if (outcome.status >= 400)
        return FillArgs(TranslateText("WeatherProviders",
                                      "An error has occurred downloading weather "
                                      "info: %1. Status Code: %2"),
                        {outcome.responseText, code});
    // Reached only for statuses below 400 without a transport failure, e.g. 302 gives the sentence
    // followed by "302".
    return TranslateText("WeatherProviders",
                         "Weather data service website returned an error status code: ") +
           code;
}

std::string HttpGetText(const std::string& url, const TSettings& settings) {
    WaitCursor wait;
    HttpOptions options;
    // A different user agent from WeatherHttpOptions, so this request and the provider downloads
    // identify themselves differently.
    options.userAgent = "Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; MANM; MANM; rv:11.0) "
                        "like Gecko";
    options.timeoutMs = WeatherHttpTimeoutMs();
    // Behind a proxy the other requests work, so the key test must too.
    options.proxy = weatherProxy(settings);
    // Trimming an all-blank URL is safe: find_first_not_of gives npos and erases everything, then
    // find_last_not_of on "" gives npos, and npos + 1 wraps to 0, which erases nothing.
    std::string trimmed = url;
    trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
    trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
    return HttpGetString(SpacesToPlus(trimmed), options);
}

} // namespace zonara
