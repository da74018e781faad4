#pragma once
// Keeps WeatherData current: decides between the cached provider documents
// (weather/WeatherCache.h) and a new download (weather/WeatherDownload.h of the requests in
// weather/WeatherRequests.h), commits what arrived, and runs the provider's parser.

#include "settings/ZRSettings.h"
#include "weather/WeatherCache.h"
#include "weather/WeatherDownload.h"
#include "weather/WeatherRequests.h"

#include <QtGlobal>
#include <string>

namespace zonara {

inline constexpr const char* kWeatherUpdateCaption =
    QT_TRANSLATE_NOOP("WeatherProviders", "Zonara Weather Update");
inline constexpr const char* kWeatherUpdateErrorCaption =
    QT_TRANSLATE_NOOP("WeatherProviders", "Zonara Weather Update Error");

// Dispatches on FWeatherAPI. True: the panel may be drawn from WeatherData. Never throws.
// Without downloads the update blocks (Mode::Blocking).
bool UpdateWeather(const TSettings& settings, TWeatherDownloads* downloads = nullptr);
bool UpdateWeatherOWM(const TSettings& settings, TWeatherDownloads* downloads = nullptr);
bool UpdateWeatherTWC(const TSettings& settings, TWeatherDownloads* downloads = nullptr);
bool UpdateWeatherTIO(const TSettings& settings, TWeatherDownloads* downloads = nullptr);
bool UpdateWeatherXML(const TSettings& settings, TWeatherDownloads* downloads = nullptr);

// Runs FWeatherAPI's parser; Parsed := it returned. Never throws.
void ParseWeather(const TSettings& settings);

// Downloads URL1 (and URL2 when not empty; spaces become "+") and, when every request
// answered 200 with a well-formed document, replaces the cache and parses it. On failure the
// existing cache is re-stamped to FWeatherUpdateInterval - 1 minutes old (so the next attempt
// comes a minute later) and parsed when that age is at most two hours; without a cache the
// result is true with WeatherCacheTime 0 and Parsed false ("no data"). errorText gets the
// reason of a failure ("" otherwise). Never throws.
bool FetchWeatherJSON(const TSettings& settings, const std::string& url1, const std::string& url2,
                      std::string& errorText);
bool FetchWeatherXML(const TSettings& settings, const std::string& url1, const std::string& url2,
                     std::string& errorText);

enum class TWeatherPopupIcon { Error, Warning, Information };
// A notice that closes itself after 4 s; the caller does not wait for it.
void ShowWeatherPopup(const std::string& caption, const std::string& text, TWeatherPopupIcon icon);

} // namespace zonara
