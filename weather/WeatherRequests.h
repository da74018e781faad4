#pragma once
// What the weather providers are asked: the request URLs of the chosen provider, the
// options every weather request carries, and the short text requests of the dialog.
//
// Service settings (services/ServiceSettings.h) used here, all overridable for tests:
//   "Weather Channel URL", "Weather Company URL", "OpenWeatherMap URL", "Tomorrow.io URL"
//   (scheme and host, no trailing slash), "Weather Channel Partner Number", "Weather Channel
//   Access Key", "Weather Company Service Key", "Weather HTTP Timeout" (milliseconds, default
//   5000). An empty key or host skips that provider's request; the panel then shows "no
//   data".

#include "services/HttpClient.h"
#include "settings/ZRSettings.h"

#include <string>
#include <string_view>

namespace zonara {

// The request URLs of a provider for the current settings (empty when a host or key is
// missing). Services that take a language are asked for the one of the locale (the user's
// LC_MESSAGES locale unless named), so condition phrases arrive translated.
struct TWeatherRequest {
    std::string url1, url2;
};
TWeatherRequest WeatherRequestUrls(const TSettings& settings);
TWeatherRequest WeatherRequestUrls(const TSettings& settings, std::string_view localeName);

// User agent, time-out and proxy of the provider downloads.
HttpOptions WeatherHttpOptions(const TSettings& settings);

// Spaces of a URL become "+", as the providers expect them.
std::string SpacesToPlus(std::string url);

// The notice text of a failed download.
std::string WeatherDownloadErrorText(const HttpOutcome& outcome);

// A short text reply (HTTP error statuses return their body too), through the proxy of the
// settings. Throws std::runtime_error on network failures.
std::string HttpGetText(const std::string& url, const TSettings& settings);

} // namespace zonara
